// Sorting by a title click and the grid's typed-text search over the
// selection list: the content allows each sort and may search itself; the
// list searches by order otherwise.

#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

void TListeSelec::ListeChoixSurAutoriserTri(TComponent* /*ASender*/, std::int32_t AX,
                                            std::int32_t AY, const String& AColName,
                                            bool& AAccept) {
    // The check column is the list's, not the content's: rows never sort
    // on it.
    if (EstListeCoches() && AColName == kNomColonneCoche) {
        AAccept = false;
        return;
    }
    if (!AAccept || !FContenu) return;
    AAccept = FContenu->AutoriserTri(this, GetNumeroColonneParNom(AColName), TPoint{AX, AY});
}

std::int32_t TListeSelec::ListeChoixSurParseur(TComponent* /*ASender*/, const String& AChaine) {
    if (!FContenu || AOption(cSelecSansParseur) || FNbLignes <= 0 || AChaine.empty()) return -1;
    std::int32_t ligne = ChercherLigneDeTexte(AChaine);
    if (ligne == -2) {
        // The content leaves the search to the list: by order, on the
        // column the rows are sorted by.
        std::int32_t colonne = FColonneTri1;
        if (colonne < 0) colonne = FColonnesAffichees.IsEmpty() ? -1 : FColonnesAffichees[0];
        ligne = RechercherLigne(AChaine, true, 0, colonne, [this](std::int32_t ALigne) {
            return FContenu->EstLigneRecherchable(this, ALigne);
        });
    }
    if (ligne < 0) return ligne;
    if (!EstListeCoches()) return ligne + 1;
    FContenu->SurLigneTrouvee(this, ligne);
    return ligne;
}

}  // namespace vx
