// The data source bound to the grid and the column layout written to and
// read back from a column store.

#include <algorithm>
#include <memory>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

// What the grid hands its source for the controls drawn in its cells. The
// interface has no operation yet: the source only keeps it, so it holds
// nothing of the grid and may outlive it.
class TGestionnaireControlesDessines : public Implements<TObjetInterfacable, IDrawControlManager> {
};

// The source gives sort directions when it answers one for a key.
bool DonneSensTri(IInterfaceurListe& ASource) {
    const TSensTri sens = ASource.GetSensTri();
    return sens[0] != 0 || sens[1] != 0;
}

}  // namespace

// --- Binding ----------------------------------------------------------------

void TVelmontListe::SetInterfaceur(RefPtr<IInterfaceurListe> AInterfaceur) {
    if (FInterfaceur) DetacherInterfaceur();
    FInterfaceur = std::move(AInterfaceur);
    if (FInterfaceur) {
        // The handlers are cleared by DetacherInterfaceur before the grid
        // goes, so they may hold the grid.
        FInterfaceur->SetSurModification(
            [this](std::span<const std::uint32_t>, std::int32_t AGenre) {
                SurNotificationInterfaceur(AGenre);
            });
        FInterfaceur->SetSurLiberation([this](TCustomXi*) { SurDestructionInterfaceur(); });
        FInterfaceur->SetDrawControlManager(GestionnaireControlesDessines());
        FInterfaceur->SetSelectionManager(GestionnaireSelection());
        FListe->ReconstruireMenuTri(DonneSensTri(*FInterfaceur));
    }
    FListe->QuitterModeTableur();
}

void TVelmontListe::DetacherInterfaceur() {
    if (!FInterfaceur) return;
    // A source the grid lets go must not call back into it. The reference
    // is released last: the source may go with it.
    RefPtr<IInterfaceurListe> source = std::move(FInterfaceur);
    FInterfaceur = nullptr;
    source->SetDrawControlManager(nullptr);
    source->SetSelectionManager(nullptr);
    source->SetSurModification({});
    source->SetSurLiberation({});
}

RefPtr<IDrawControlManager> TVelmontListe::GestionnaireControlesDessines() {
    if (!FGestionnaireControlesDessines)
        FGestionnaireControlesDessines =
            RefPtr<IDrawControlManager>(Creer<TGestionnaireControlesDessines>());
    return FGestionnaireControlesDessines;
}

// --- What the source tells the grid -----------------------------------------

void TVelmontListe::SurNotificationInterfaceur(std::int32_t AGenre) {
    if (FListe->BarreRechercheVisible()) {
        // Rows came, went or are about to go: what the search found no
        // longer holds. A modification only makes it possibly stale.
        if (AGenre == cGenreArticlesModifies)
            FListe->ActiverRelanceRecherche();
        else
            FListe->FermerRecherche(false);
    }
    // The rows are about to be emptied: the selection is kept now, while the
    // rows are still the selected ones (as paths for a tree, as keys for a
    // flat source), and the restore waits until rows are back (the reloads
    // in between, the emptying one among them, leave the memo alone).
    if (AGenre == cGenreAvantVidage) MemoriserSelectionAvantRechargement();
    if (FListe->ModeTableurStatistiques()) FListe->RafraichirStatistiques();
}

void TVelmontListe::SurDestructionInterfaceur() {
    // The source goes whatever the store does: a store that refuses must not
    // leave the grid holding a source that is being destroyed.
    if (FPersistanceColonnes) {
        try {
            SauverDispositionColonnes();
        } catch (...) {
            AbandonnerErreur(u"TVelmontListe.SurDestructionInterfaceur");
        }
    }
    DetacherInterfaceur();
}

// --- Writing the layout -----------------------------------------------------

void TVelmontListe::EcrireColonnes(IPersistanceColonnes& AStore, std::uint8_t AFlags) {
    AStore.SetDPIMemorise(CurrentPPI());
    // The bound store gets its ranks merged with the names it already holds
    // (EcrireRangsFusionnes); any other store gets the display order.
    const bool avecRang = (AFlags & kDispositionRang) && &AStore != FPersistanceColonnes.get();
    const bool avecLargeurs = (AFlags & kDispositionLargeurs) && FOptions.Contient(goColSizing);
    const TSensTri sens = FInterfaceur ? FInterfaceur->GetSensTri() : TSensTri{1, 1};
    std::int32_t rang = 0;
    for (TAbstractInfoColonne* colonne : *FColonnesOrdonnees) {
        ++rang;
        const String& nom = colonne->Nom;
        if (avecRang) AStore.SetRang(nom, rang);
        if (avecLargeurs) {
            AStore.SetTailleEnPX(nom, colonne->Largeur);
            AStore.SetTailleEnMM(nom, colonne->LargeurMM);
        }
        if (AFlags & kDispositionVisible)
            AStore.SetVisible(nom, FColonnesVisibles->IndexOf(colonne) >= 0);
        if (AFlags & kDispositionDisponible) AStore.SetDisponible(nom, colonne->Autorisee);
        if (AFlags & kDispositionEditable) AStore.SetEditable(nom, colonne->GetEditable());
        if (AFlags & kDispositionTri) {
            std::int32_t cle = -1;
            if (!nom.empty()) {
                if (FListe->NomColonneTri(1) == nom)
                    cle = 1;
                else if (FListe->NomColonneTri(2) == nom)
                    cle = 2;
            }
            const std::int8_t sensCle = cle > 0 ? sens[static_cast<std::size_t>(cle - 1)] : 1;
            AStore.SetTri(nom, cle > 0, cle, FInterfaceur != nullptr, sensCle);
        }
    }
    if (AFlags & kDispositionCumul) AStore.SetCumul(FListe->ChoixCumul());
    if (AFlags & kDispositionNiveaux) AStore.SetNiveaux(FNombreNiveaux, FListe->NiveauCourant());
}

void TVelmontListe::EcrireRangsFusionnes(IPersistanceColonnes& AStore) {
    std::vector<String> actuels;
    actuels.reserve(static_cast<std::size_t>(FColonnesOrdonnees->Count()));
    for (TAbstractInfoColonne* colonne : *FColonnesOrdonnees) actuels.push_back(colonne->Nom);
    const std::vector<String> noms = FusionnerNomsColonnes(actuels, AStore.ListeColonnesParRang());
    for (std::size_t i = 0; i < noms.size(); ++i)
        AStore.SetRang(noms[i], static_cast<std::int32_t>(i) + 1);
}

void TVelmontListe::SauverDispositionColonnes() {
    IPersistanceColonnes* store = FPersistanceColonnes.get();
    if (!store) return;
    // kDispositionGrille carries the ranks.
    EcrireRangsFusionnes(*store);
    EcrireColonnes(*store, kDispositionGrille);
}

void TVelmontListe::SauverColonnes(IPersistanceColonnes& AStore, std::uint8_t AFlags) {
    // Into the bound store, ranks keep the stored names the list lost, as
    // the engine's own saves do.
    if ((AFlags & kDispositionRang) && &AStore == FPersistanceColonnes.get())
        EcrireRangsFusionnes(AStore);
    EcrireColonnes(AStore, AFlags);
}

std::vector<String> TVelmontListe::FusionnerNomsColonnes(const std::vector<String>& ACurrent,
                                                         const std::vector<String>& AStored) {
    // A stored name the list does not have keeps its place just after the
    // last known name that preceded it in the store; the list's own names
    // keep their current order.
    std::vector<String> resultat = ACurrent;
    std::ptrdiff_t position = -1;
    for (const String& stocke : AStored) {
        const auto it = std::find(resultat.begin(), resultat.end(), stocke);
        if (it == resultat.end()) {
            ++position;
            resultat.insert(resultat.begin() + position, stocke);
        } else {
            position = std::max(position, it - resultat.begin());
        }
    }
    return resultat;
}

// --- Applying a stored layout -----------------------------------------------

void TVelmontListe::AppliquerDispositionColonnes(
    const std::vector<std::pair<String, bool>>& AListe) {
    std::vector<std::pair<String, bool>> liste = AListe;
    // The fixed columns must have something to show.
    if (FFixedCols > 0) {
        std::int32_t visibles = 0;
        for (const auto& entree : liste)
            if (entree.second) ++visibles;
        for (auto& entree : liste) {
            if (visibles >= FFixedCols) break;
            if (entree.second) continue;
            entree.second = true;
            ++visibles;
        }
    }

    bool changement = false;
    // Inside the caller's bracket the work waits for the caller's end.
    const bool crochetOuvert = FListe->DebutMaj();
    {
        TGardeSortie fin([this, crochetOuvert] {
            if (crochetOuvert) FListe->FinMaj();
        });
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const String& nom = liste[i].first;
            const bool visible = liste[i].second;
            const std::int32_t rangVoulu = static_cast<std::int32_t>(i) + 1;
            // A name the grid does not have yet counts as hidden.
            if (ColonneVisibleParNom(nom) != visible) changement = true;
            if (GetColonneParNom(nom)) {
                SetColonneVisibleParNom(nom, visible);
                const std::int32_t rang = GetRangColonneParNom(nom);
                if (rang > 0 && rang != rangVoulu) {
                    SetRangColonneParNom(nom, rangVoulu);
                    FListe->DoColumnMoved(rang - 1, static_cast<std::int32_t>(i));
                }
                continue;
            }
            if (!FFabriqueColonnes) continue;
            TAbstractInfoColonne* colonne =
                FFabriqueColonnes(nom, FPersistanceColonnes.get(), this);
            if (!colonne) continue;
            bool editable = colonne->GetEditable();
            std::int32_t largeurMM = 0;
            if (FPersistanceColonnes) {
                if (editable) FPersistanceColonnes->GetEditable(nom, editable);
                if (FPersistanceColonnes->GetTailleEnMM(nom, largeurMM))
                    colonne->LargeurMM = largeurMM;
            }
            colonne->SetEditable(editable);
            if (colonne->Numero == 0)
                AjouterColonne(std::unique_ptr<TAbstractInfoColonne>(colonne));
            SetColonneVisible(colonne->Numero, visible);
            SetRangColonne(colonne->Numero, rangVoulu);
        }
    }

    if (!changement || !FInterfaceur) return;
    if (const TSurChangementColonnes surChangement = FInterfaceur->GetSurChangementColonnes()) {
        std::vector<String> noms;
        for (TAbstractInfoColonne* colonne : *FColonnesVisibles) noms.push_back(colonne->Nom);
        surChangement(noms);
    }
}

}  // namespace vx
