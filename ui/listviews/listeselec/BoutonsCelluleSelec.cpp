#include "ui/listviews/listeselec/BoutonsCelluleSelec.h"

#include "foundation/text/Format.h"
#include "ui/controls/dessines/DrawButton.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/listviews/listeselec/InfoColonneListeSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// The title buttons' handlers are told their sender as an object.
TClicBoutonTitre ClicTitre(const TNotifyEvent& AOnClick) {
    if (!AOnClick) return {};
    return [AOnClick](TObject* ASender) { AOnClick(dynamic_cast<TControl*>(ASender)); };
}

TNotifyEventCmd ClicControle(const TNotifyEvent& AOnClick) {
    if (!AOnClick) return {};
    return [AOnClick](TObject* ASender) { AOnClick(dynamic_cast<TControl*>(ASender)); };
}

// The pictogram of ABouton in cell (AColonne, ARang): the one made before,
// its hint refreshed, or a new one (none while the grid exports).
TDrawButton* PictogrammeCellule(TVelmontListe& AGrille, const TypeBoutonCellule& ABouton,
                                std::int32_t AColonne, std::int32_t ARang) {
    const String nom = Format(u"%d %d %s", {AColonne, ARang, ABouton.Nom});
    if (TDrawButton* existant = AGrille.TrouverDrawButton(nom)) {
        existant->SetHint(ABouton.Hint);
        return existant;
    }
    if (AGrille.EstCanvasExport()) return nullptr;
    const TNotifyEventCmd clic = ClicControle(ABouton.OnClick);
    if (ABouton.Ornafont != 0) {
        const int cote = AGrille.CoteTailleStandard(0);
        return AGrille.AjouterBoutonCaractere(nom, ABouton.Ornafont, ABouton.Hint, clic, cote, cote,
                                              dckInnerCells);
    }
    TDrawButton* bouton = AGrille.AjouterBoutonCellule(
        nom, ABouton.Btn3Pts ? String() : ABouton.Image5Etats, ABouton.Hint, clic, dckInnerCells);
    if (bouton && ABouton.Btn3Pts) bouton->SetTroisPoints(true);
    return bouton;
}

// Places APicto in ARect by APosition and narrows ARect to the text's part.
void PlacerPictogramme(TVelmontListe& AGrille, TDrawButton& APicto, TPicTextPosition APosition,
                       TRect& ARect) {
    // No room: hidden, or one shown before would stay where the cell
    // was wider.
    if (APicto.GetWidth() >= ARect.Largeur()) {
        APicto.SetVisible(false);
        return;
    }
    const std::int32_t ecart = VXDPI::ValeurSelonDPI(2);
    TRect zone = ARect;
    TRect place;
    switch (APosition) {
        case ptpLeftPicCenterTxt:
            zone.Left += ecart;
            place = AGrille.PlacerDrawControl(APicto, zone, 0, false, 2);
            ARect.Left = place.Right;
            break;
        case ptpRightPicCenterTxt:
            zone.Right -= ecart;
            place = AGrille.PlacerDrawControl(APicto, zone, 1, false, 2);
            ARect.Right = place.Left;
            break;
        case ptpCenterPicLeftTxt:
            place = AGrille.PlacerDrawControl(APicto, zone, 2, false, 2);
            ARect.Right = place.Left;
            break;
        case ptpCenterPicRightTxt:
            place = AGrille.PlacerDrawControl(APicto, zone, 2, false, 2);
            ARect.Left = place.Right;
            break;
    }
    APicto.SetVisible(true);
}

}  // namespace

void DeclarerBoutonsCellule(TInfoColonneListeSelec& AColonneListe,
                            const std::vector<TypeBoutonCellule>& ABoutons, std::int32_t AColonne,
                            std::int32_t ARang, TRect& ARect) {
    TVelmontListe& grille = *AColonneListe.ListeSelec()->GetMoteurListe();
    for (const TypeBoutonCellule& bouton : ABoutons) {
        switch (bouton.GenreBouton) {
            case GB_Action:
                AColonneListe.DeclarerBtnTitreAction(bouton.InfoChar, bouton.Hint,
                                                     ClicTitre(bouton.OnClick), bouton.Nom);
                break;
            case GB_Parametre:
                AColonneListe.DeclarerBtnTitreParametre(bouton.Hint, ClicTitre(bouton.OnClick));
                break;
            case GB_Popup:
                AColonneListe.DeclarerBtnTitrePopup(dynamic_cast<TVXPopupMenu*>(bouton.PopupMenu),
                                                    bouton.Hint, ClicTitre(bouton.OnClick));
                break;
            case GB_Autre:
                if (TDrawButton* picto = PictogrammeCellule(grille, bouton, AColonne, ARang))
                    PlacerPictogramme(grille, *picto, bouton.Pos, ARect);
                break;
        }
    }
}

}  // namespace vx
