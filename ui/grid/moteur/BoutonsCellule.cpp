/*
 * Builds the debug button as a cell button showing one icon-font glyph, drawn on the two canvases
 * the grid supplies, and stores the given document as a plain pointer.
 */
#include "ui/grid/moteur/BoutonsCellule.h"

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

VX_RESOURCESTRING(VelmontListe_RS_VoirSourceHtml, u"Voir le source HTML de la cellule");

namespace {

// The icon-font glyph of the HTML debug button, and its colour.
constexpr char16_t kGlypheDebugHtml = 0xF188;
constexpr TColor kPoliceDebugHtml{0x0000FF};

}  // namespace

THtmlDebugButton::THtmlDebugButton(TVelmontListe& AGrille, THtmlDocument* ADocument)
    : TCellButton(
          &AGrille, AGrille.GetCanvasDessin(), AGrille.GetCanvasControle(),
          TypeInfoChar::CreateBasic(kGlypheDebugHtml, kPoliceDebugHtml, efsNormal, rNormal)),
      FDocument(ADocument) {
    // The inherited field holds the same pointer as FDocument, so both must change together.
    FInfoObjet = ADocument;
    SetName(u"DebugHtml");
    SetHint(ChargerChaineRessource(VelmontListe_RS_VoirSourceHtml));
    SetCouleurs(TCtrlColors::CreateMulti(kPoliceDebugHtml, clWhite, clDefault));
}

}  // namespace vx
