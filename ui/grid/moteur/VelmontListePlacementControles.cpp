// The grid's drawn controls as the column descriptors and the list views
// use them: the standard button sizes, the lookups by name and class, the
// area a control lives in, its placement in a cell, the ready-made
// settings and options buttons, and the shared drop-down list's state.
#include <algorithm>
#include <array>

#include "ui/controls/dessines/DrawButton.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/colonnes/BoutonCellule.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

constexpr TypeCodeChar kGlypheParametres = 0xF013;
constexpr TypeCodeChar kGlypheOptions = 0xF107;

// The margin taken on each side of the standard square, per size class, in
// 96-DPI pixels.
constexpr std::array<std::int32_t, 4> kMargesTailleStandard{1, 3, 4, 5};

// Where a control goes along one axis of its cell.
enum : std::int32_t { kPlacementDebut = 0, kPlacementFin = 1, kPlacementCentre = 2 };

}  // namespace

std::int32_t TVelmontListe::CoteTailleStandard(std::int32_t AClasse) const {
    const std::size_t classe = static_cast<std::size_t>(
        std::clamp<std::int32_t>(AClasse, 0, kMargesTailleStandard.size() - 1));
    // The row height is already at the grid's resolution and zoom: the
    // bound of 22 and the 2 pixels are brought to them, not the height.
    const std::int32_t base = std::min(ValeurZoomDPI(22), FDefaultRowHeight) - ValeurZoomDPI(2);
    return base - 2 * VXDPI::ValeurSelonDPIDonne(kMargesTailleStandard[classe], CurrentPPI());
}

TDrawControl* TVelmontListe::TrouverDrawControl(const String& ANom,
                                                const TPredicatDrawControl& AClasse) {
    for (Possede<TDrawControl>& controle : FDrawControls)
        if (controle && AClasse(*controle) && controle->GetNom() == ANom) return controle.get();
    return nullptr;
}

TDrawButton* TVelmontListe::TrouverDrawButton(const String& ANom) {
    return TrouverDrawControl<TDrawButton>(ANom);
}

TypeDrawCtrlKind TVelmontListe::GetTypeDrawControl(TDrawControl* AControl) {
    if (ControleDeLaGrille(AControl))
        return AControl->Direct() ? dckInnerCellsOverlay : dckInnerCells;
    if (ControleDuPanneau(AControl)) {
        // Asked without making the picture: a control can only paint on
        // one that exists.
        const TCanvas* bas = FListe->CanvasImageFixedBottomRows(false);
        if (bas && AControl->UtiliseCanvas(bas)) return dckFixedBottomCells;
    }
    return dckInnerCells;
}

TRect TVelmontListe::PlacerDrawControl(TDrawControl& AControl, const TRect& ACellRect,
                                       std::int32_t AHorz, bool AAvecMarge, std::int32_t AVert) {
    const std::int32_t margeCellule = GetMargeCellule();
    const std::int32_t marge = AAvecMarge                 ? margeCellule
                               : AControl.GetAvecMarges() ? margeCellule / 2
                                                          : 0;
    // Never smaller than the smallest standard square.
    const std::int32_t minimum = CoteTailleStandard(3);
    AControl.SetWidth(std::max(AControl.GetWidth(), minimum));
    AControl.SetHeight(std::max(AControl.GetHeight(), minimum));

    std::int32_t largeur = ACellRect.Largeur() - 2 * marge;
    if (AControl.FillWidth()) {
        AHorz = kPlacementCentre;
    } else {
        const std::int32_t naturelle = AControl.GetLargeurNaturelle();
        largeur = std::min(largeur, naturelle > 0 ? naturelle : AControl.GetWidth());
    }
    AControl.SetWidth(largeur);
    std::int32_t x = ACellRect.Left + marge;
    if (AHorz == kPlacementFin)
        x = ACellRect.Right - largeur - marge;
    else if (AHorz == kPlacementCentre)
        x = (ACellRect.Largeur() - largeur) / 2 + ACellRect.Left;

    const std::int32_t ecart = AControl.GetAvecMarges() ? margeCellule / 2 : 0;
    const std::int32_t hauteur = std::min(CoteTailleStandard(0), AControl.GetHeight());
    AControl.SetHeight(hauteur);
    std::int32_t y = ecart + ACellRect.Top;
    if (AVert == kPlacementFin)
        y = ACellRect.Bottom - hauteur - ecart;
    else if (AVert == kPlacementCentre)
        y = (ACellRect.Hauteur() - hauteur) / 2 + ACellRect.Top;

    const TRect place{x, y, x + largeur, y + hauteur};
    AControl.SetVisible(true);
    AControl.SetBoundsRect(place);
    return place;
}

void TVelmontListe::BoutonInfoCaractere(const TypeInfoChar& AInfo, const String& AHint,
                                        TNotifyEventCmd ASurClic, const String& ACaption,
                                        TDrawButton*& AButton) {
    if (!AButton)
        AButton =
            AjouterBoutonInfoCaractere({}, AInfo, AHint, std::move(ASurClic), 0, 0, dckInnerCells);
    else
        AButton->SetHint(AHint);
    AButton->SetCaption(ACaption);
}

void TVelmontListe::BoutonParametres(const String& AHint, TNotifyEventCmd ASurClic,
                                     TDrawButton*& AButton) {
    const String hint =
        AHint.empty() ? ChargerChaineRessource(VXSkinListe_RS_ParametresHint) : AHint;
    if (!AButton)
        AButton = AjouterBoutonCaractere({}, kGlypheParametres, hint, std::move(ASurClic), 0, 0,
                                         dckInnerCells);
    else
        AButton->SetHint(hint);
}

void TVelmontListe::BoutonOptions(TPopupMenu* APopupMenu, const String& AHint,
                                  TNotifyEventCmd ASurClic, TDrawButton*& AButton) {
    const String hint = AHint.empty() ? ChargerChaineRessource(VXSkinListe_RS_PopupHint) : AHint;
    if (AButton) {
        AButton->SetHint(hint);
        return;
    }
    AButton =
        AjouterBoutonCaractere({}, kGlypheOptions, hint, std::move(ASurClic), 0, 0, dckInnerCells);
    // Only the lists' own menus drop from a cell's button: they prepare
    // their items before showing.
    if (auto* bouton = dynamic_cast<TCellButton*>(AButton)) bouton->SetPopupMenu(APopupMenu);
}

bool TVelmontListe::ListeDeroulanteVisible() const {
    return FListeDeroulante && FListeDeroulante->DroppedDown();
}

void TVelmontListe::MasquerListeDeroulante() {
    if (ListeDeroulanteVisible()) FListeDeroulante->Hide();
}

}  // namespace vx
