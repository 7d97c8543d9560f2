// Between the content's coordinates (row, column number) and the grid's
// (grid row, grid column), and the rectangles of cells and rows.

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

std::int32_t TListeSelec::GetLigneGrille(std::int32_t ALigne) const {
    return ALigne + ListeChoix->FixedRows();
}

std::int32_t TListeSelec::GetRangColonne(std::int32_t AColonne) const {
    // The list answers -(Count + 1) for a missing element.
    const std::int32_t rang = FColonnesAffichees.IndexOf(AColonne);
    return rang < 0 ? -1 : rang;
}

std::int32_t TListeSelec::RangEnColonneGrille(std::int32_t ARang) const {
    return AOption(cSelecAvecCheck) ? ARang + 1 : ARang;
}

std::int32_t TListeSelec::ColonneGrilleEnRang(std::int32_t AColonneGrille) const {
    return AOption(cSelecAvecCheck) ? AColonneGrille - 1 : AColonneGrille;
}

std::int32_t TListeSelec::GetColonneGrille(std::int32_t AColonne) const {
    // A hidden column has no grid column (in a check list its rank + 1
    // would name the check column).
    const std::int32_t rang = GetRangColonne(AColonne);
    return rang < 0 ? -1 : RangEnColonneGrille(rang);
}

std::int32_t TListeSelec::GetColonneDeColonneGrille(std::int32_t AColonneGrille) const {
    const std::int32_t rang = ColonneGrilleEnRang(AColonneGrille);
    if (rang < 0 || rang >= FColonnesAffichees.Count()) return -1;
    return FColonnesAffichees[rang];
}

bool TListeSelec::EstColonneAffichee(std::int32_t AColonne) const {
    return GetRangColonne(AColonne) >= 0;
}

TLignesSelec TListeSelec::GetColonnesAffichees() const {
    return FColonnesAffichees.Items();
}

TLignesSelec TListeSelec::GetColonnes() const {
    return FColonnes.Items();
}

std::int32_t TListeSelec::GetNbColonnes() const {
    return FColonnes.Count();
}

std::int32_t TListeSelec::GetNbColonnesAffichees() const {
    return FColonnesAffichees.Count();
}

TRect TListeSelec::GetRectCellule(std::int32_t ALigne, std::int32_t AColonne) {
    return FMoteurListe->CellRect(GetColonneGrille(AColonne), GetLigneGrille(ALigne));
}

TRect TListeSelec::GetRectLigne(std::int32_t ALigne) {
    const std::int32_t ligne = GetLigneGrille(ALigne);
    return FMoteurListe->BoxRect(AOption(cSelecAvecCheck) ? 1 : 0, ligne,
                                 ListeChoix->ColCount() - 1, ligne, false, true);
}

TRect TListeSelec::GetRectCelluleVisible(std::int32_t AColonneGrille, std::int32_t ALigneGrille) {
    // Past the rows whose cell does not show, then down until the cell's
    // bottom fits the grid.
    const std::int32_t derniere = ListeChoix->RowCount() - 1;
    while (FMoteurListe->CellRect(AColonneGrille, ALigneGrille).EstVide() &&
           ListeChoix->GetTopRow() < std::min(ALigneGrille, derniere))
        ListeChoix->SetTopRow(ListeChoix->GetTopRow() + 1);
    while (FMoteurListe->CellRect(AColonneGrille, ALigneGrille, false).Bottom >
               FMoteurListe->ClientHeight() &&
           ListeChoix->GetTopRow() < std::min(ALigneGrille, derniere))
        ListeChoix->SetTopRow(ListeChoix->GetTopRow() + 1);
    const TRect ecran = FMoteurListe->CellRectEcran(AColonneGrille, ALigneGrille);
    const TPoint hautGauche = ScreenToClient({ecran.Left, ecran.Top});
    return {hautGauche.X, hautGauche.Y, hautGauche.X + ecran.Largeur(),
            hautGauche.Y + ecran.Hauteur()};
}

}  // namespace vx
