#pragma once
// The window layer's failures and their messages.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"

namespace vx {

VX_RESOURCESTRING(Graphiques_RS_ImageIllisible, u"Les données ne sont pas une image lisible.");
VX_RESOURCESTRING(Graphiques_RS_ImageTropGrande_DDD,
                  u"L'image de %d × %d pixels dépasse la taille admise (%d pixels).");
VX_RESOURCESTRING(Graphiques_RS_PngInvalide, u"Les données ne sont pas une image PNG.");
VX_RESOURCESTRING(Graphiques_RS_BitmapImpossible_DD,
                  u"Mémoire insuffisante pour une image de %d × %d pixels.");
VX_RESOURCESTRING(Graphiques_RS_EnregistrementSansFlux,
                  u"Un enregistrement de dessin ne se lit ni ne s'écrit dans un flux.");
VX_RESOURCESTRING(Graphiques_RS_PdfImpossible_S, u"Impossible d'écrire le document PDF \"%s\".");

// Bytes that are not an image the class reads, or an image too large.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// An image the memory cannot hold.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

}  // namespace vx
