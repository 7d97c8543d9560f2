// The selection list and the grid's selection: whether a cell may become
// current, what a change of the grid's selection does to the choice, how a
// cell selects, the grid rows selected without asking the content, and the
// refresh that follows a choice the content rewrote.

#include <span>
#include <vector>

#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/SansRequeteSelection.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/messages/Timer.h"

namespace vx {

// --- Binding ------------------------------------------------------------------------

void TListeSelec::AppliquerEvenementsSourisOptions() {
    ListeChoix->SurRequeteSelection = [this](TComponent* ASender, TListCoord ACellule) {
        return ListeChoixSurRequeteSelection(ASender, ACellule);
    };
    ListeChoix->SurSelection = [this](TControl* ASender) { ListeChoixSurSelection(ASender); };
    ListeChoix->SurRequeteSelectionBloc = [this](TControl* ASender) {
        ListeChoixSurRequeteSelectionBloc(ASender);
    };
    // The content chooses a cell's kind only in cell-selection lists;
    // otherwise the grid's own kind holds.
    if (AOption(cSelecSelectionCellule))
        ListeChoix->OnSelectKind = [this](TComponent* ASender, std::int32_t ACol, std::int32_t ARow,
                                          TypeCellSelectKind& AKind) {
            ListeChoixSelectKind(ASender, ACol, ARow, AKind);
        };
    else
        ListeChoix->OnSelectKind = nullptr;
}

// --- Kinds of lists -----------------------------------------------------------------

bool TListeSelec::EstExtensionSelectionShift() const {
    return !AOption(cSelecAvecCheck) && AOption(cSelecAvecMultiSelection) &&
           (ModificateursEnfonces() & ssShift) != 0;
}

bool TListeSelec::EstSelectionUnique() const {
    return !AOption(cSelecAvecCheck) && !AOption(cSelecAvecMultiSelection);
}

TypeEtatCoche TListeSelec::CalculerEtatCocheGeneral() {
    const TLignesSelec lignes = GetLignesCochees();
    const TypeEnsemble<std::int32_t> cochees{std::span<const std::int32_t>(lignes)};
    if (cochees.IsEmpty()) return cEtatDecoche;
    for (const std::int32_t ligne : FiltrerLignesVisibles(GetLignesAvecCoche()))
        if (!cochees.Contains(ligne)) return cEtatMixte;
    return cEtatCoche;
}

// --- The grid's questions -----------------------------------------------------------

bool TListeSelec::ListeChoixSurRequeteSelection(TComponent*, TListCoord ACellule) {
    if (AOption(cSelecSansColorierSelection) || !FContenu) return true;
    FLigneCourante = ACellule.Y - ListeChoix->FixedRows();
    FRangCourant = ColonneGrilleEnRang(ACellule.X);
    // Rank -1 (the check column) reads the last shown column, as the list
    // of shown columns counts negative positions from its end.
    const std::int32_t affichees = FColonnesAffichees.Count();
    if (affichees == 0 || FRangCourant >= affichees || FRangCourant < -1) return false;
    const std::int32_t colonne = FColonnesAffichees[FRangCourant];
    bool autorise = FContenu->EstEditable(this, FLigneCourante, colonne);
    if (!EstExtensionSelectionShift())
        FContenu->AutoriserEdition(this, FLigneCourante, colonne, autorise);
    return autorise;
}

void TListeSelec::ListeChoixSelectKind(TComponent*, std::int32_t ACol, std::int32_t ARow,
                                       TypeCellSelectKind& AKind) {
    if (!FContenu) return;
    const std::int32_t colonne = GetColonneDeColonneGrille(ACol);
    const std::int32_t ligne = ARow - ListeChoix->FixedRows();
    // The first data row is a data row like the others.
    if (colonne != -1 && ligne >= 0)
        FContenu->GetGenreSelectionCellule(this, colonne, ligne, AKind);
}

void TListeSelec::ListeChoixSurRequeteSelectionBloc(TControl*) {
    FContenuHtmlSelectionne = nullptr;
}

// --- The grid's selection changed -----------------------------------------------------

void TListeSelec::ListeChoixSurSelection(TControl*) {
    if (!FContenu) return;
    FContenu->SurSelection(this);
    if (AOption(cSelecSansColorierSelection)) {
        ListeChoix->ViderSelection();
        return;
    }
    if (FAvecSelectionLignes) {
        MajBoutons();
        SignalerChangementSelection();
        return;
    }

    FCellulesSelectionnees.clear();
    const bool parCellules = ListeChoix->Options().Contient(goCellSelect);
    if (parCellules)
        for (const TListCoord& cellule : FMoteurListe->CellulesSelectionnees())
            FCellulesSelectionnees.push_back(CoordonneesEnCellule(cellule));

    const TypeEnsemble<std::int32_t> precedentes = FCoches;
    FCoches.Clear();
    FDecoches.Clear();
    std::vector<std::int32_t> aDeselectionner;
    if (!(parCellules && !FCellulesSelectionnees.empty())) {
        for (const std::uint32_t numero : ListeChoix->GetEnsembleSelection()) {
            if (static_cast<std::int64_t>(numero) > FNbLignes) continue;
            const std::int32_t ligne = NumeroSelectionEnLigne(numero);
            if (AOption(cSelecAvecCheck) && ligne != FLigneCourante &&
                !FContenu->SontCompatibles(this, FLigneCourante, ligne))
                aDeselectionner.push_back(static_cast<std::int32_t>(numero));
            else
                FCoches.Add(ligne);
        }
    }
    for (const std::int32_t numero : aDeselectionner) FMoteurListe->DeselectionnerLigne(numero);

    const bool agrandi = FCoches.Count() == 1 ? !precedentes.Contains(FCoches[0])
                                              : FCoches.Count() >= precedentes.Count();
    if (SurChangementCoches(agrandi, false)) DiffererActualisation();
}

// --- Selecting without a request ------------------------------------------------------

void TListeSelec::SelectionnerLigneGrilleSansRequete(std::int32_t ALigne) {
    TSansRequeteSelection sansRequete(*ListeChoix);
    FMoteurListe->SelectionnerLigne(ALigne + 1);
}

void TListeSelec::SelectionnerLignesGrilleSansRequete(const TLignesSelec& ALignes) {
    SelectionnerGrilleSansRequete(ALignes);
}

void TListeSelec::ReselectionnerLignes(const TLignesSelec& ALignes) {
    SelectionnerLignesGrilleSansRequete(ALignes);
    MajBoutons();
    SignalerChangementSelection();
}

void TListeSelec::SignalerChangementSelection() {
    if (FContainer && !AOption(cSelecEditionPure)) FContainer->SurChangementSelection(this);
}

// --- The refresh after a rewritten choice ---------------------------------------------

void TListeSelec::DiffererActualisation() {
    const std::uint32_t delai =
        OptionsLibrairies().GuiVelmont.DelaiEditabiliteDoubleClicMultilignes;
    if (delai == 0) {
        Actualiser(true);
        return;
    }
    if (!FTimerActualisation) {
        // Owned by the frame: freed with it, so that no refresh reaches a
        // list that is gone.
        FTimerActualisation = new TTimer(this);
        FTimerActualisation->SetEnabled(false);
        FTimerActualisation->SetOnTimer([this](TTimer* ATimer) {
            ATimer->SetEnabled(false);
            Actualiser(true);
        });
    }
    FTimerActualisation->SetInterval(delai);
    // Enabled again: a second rewrite within the delay starts it over.
    FTimerActualisation->SetEnabled(false);
    FTimerActualisation->SetEnabled(true);
}

void TListeSelec::AbandonnerActualisationDifferee() {
    if (FTimerActualisation) FTimerActualisation->SetEnabled(false);
}

}  // namespace vx
