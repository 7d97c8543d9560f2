#pragma once
// The messages of the page drawing of a document. The printing side first
// calls GetPagesHeights with the rect of one page (the page height reaches
// the measuring draw through that rect), then draws with doMultiPages on
// each page's canvas, one page per Draw, until a Draw ends without
// deNotFinished; it draws at most PagesHeights().size() pages.

#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(
    VXDrawHTML_RS_ErrorGetPagesHeights,
    u"Il faut d'abord faire appel à GetPagesHeights avant d'utiliser le mode multi-pages");
VX_RESOURCESTRING(VXDrawHTML_RS_ErrorIndexPage, u"Index page incorrect !");
VX_RESOURCESTRING(VXDrawHTML_RS_ErrorPrintOverflow,
                  u"Dépassement de taille lors de l'impression !");
// Thrown by a page break and caught by Draw: the page is complete.
VX_RESOURCESTRING(VXDrawHTML_RS_NouvellePage, u"new page !");

}  // namespace vx
