// The selection list's check model: the ticks the user changed over the
// content's initial states (FCoches: ticked or chosen, FDecoches: unticked
// although proposed ticked or mixed), the operations that change them, the
// queries over check states, the check box's picture and the validation
// request.
//
// Every row query walks 0..FNbLignes-1 once in increasing order (rows the
// sets hold beyond it are ignored); membership in the sorted sets is read
// by forward cursors rather than a bisection per row.

#include <algorithm>
#include <span>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/CurseurEnsemble.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

constexpr bool EstCocheOuMixte(TypeEtatCoche AEtat) {
    return AEtat == cEtatCoche || AEtat == cEtatMixte;
}

// Every state but cEtatDecoche shows a tick of some kind.
constexpr bool CompteCommeCoche(TypeEtatCoche AEtat) {
    return AEtat != cEtatDecoche;
}

constexpr TypeEtatsCoches kEtatsAvecCoche{cEtatCoche, cEtatMixte, cEtatPseudoCoche,
                                          cEtatPseudoMixte};

TypeCocheSelec ImageDeCoche(TypeEtatCoche AEtat, bool AInactif) {
    switch (AEtat) {
        case cEtatDecoche:
            return AInactif ? csCocheVideInactiveAvecCadre : csCocheVideAvecCadre;
        case cEtatCoche:
        case cEtatPseudoCoche:
            return AInactif ? csCocheVerteInactiveAvecCadre : csCocheVerteAvecCadre;
        case cEtatMixte:
        case cEtatPseudoMixte:
            return AInactif ? csCocheGriseInactiveAvecCadre : csCocheGriseAvecCadre;
    }
    return csPasDeCoche;
}

TypeEnsemble<std::int32_t> EnsembleDe(const TLignesSelec& ALignes) {
    return TypeEnsemble<std::int32_t>(std::span<const std::int32_t>(ALignes));
}

}  // namespace

// --- The sets -----------------------------------------------------------------

void TListeSelec::GetCoches(TLignesSelec& ACoches, TLignesSelec& ADecoches) const {
    ACoches = FCoches.Items();
    ADecoches = FDecoches.Items();
}

void TListeSelec::SetCoches(const TLignesSelec& ACoches, const TLignesSelec& ADecoches) {
    FCoches.Assign(std::span<const std::int32_t>(ACoches));
    FDecoches.Assign(std::span<const std::int32_t>(ADecoches));
}

void TListeSelec::SetEtatsCoches(const TLignesSelec& ACoches, const TLignesSelec& ADecoches) {
    SetCoches(ACoches, ADecoches);
    SurChangementCoches(true, true);
}

TypeEnsemble<std::int32_t> TListeSelec::GetEnsembleCoches() {
    return FCoches;
}

TypeEnsemble<std::int32_t> TListeSelec::GetEnsembleDecoches() {
    return FDecoches;
}

bool TListeSelec::EstSansModification() const {
    return FCoches.IsEmpty() && FDecoches.IsEmpty();
}

// --- States -------------------------------------------------------------------

void TListeSelec::ReprendreEtatsCochesInitiaux() {
    // A refill may have moved the records (a re-sort refills in the new
    // order) and added or dropped rows: the states taken before would be
    // read for other records.
    if (FInitialisee && EstListeCoches()) InitialiserEtatsCochesInitiaux();
}

// Inline: the row walks read it for nearly every row.
inline bool TListeSelec::LireEtatInitialPris(std::int32_t ALigne, TypeEtatCoche& AEtat) const {
    if (ALigne < 0 || static_cast<std::size_t>(ALigne) >= FEtatsCochesInitiaux.size()) return false;
    const std::optional<TypeEtatCoche>& etat =
        FEtatsCochesInitiaux[static_cast<std::size_t>(ALigne)];
    if (!etat) return false;
    AEtat = *etat;
    return true;
}

inline TypeEtatCoche TListeSelec::EtatInitialRetenu(std::int32_t ALigne) {
    TypeEtatCoche etat;
    if (LireEtatInitialPris(ALigne, etat)) return etat;
    return FContenu->GetEtatCocheInitial(this, ALigne);
}

TypeEtatCoche TListeSelec::GetEtatCoche(std::int32_t ALigne) {
    if (!FContenu) return cEtatDecoche;
    if (ALigne < 0) return FContenu->GetEtatCocheGeneral(this);
    if (FCoches.Contains(ALigne)) return cEtatCoche;
    if (FDecoches.Contains(ALigne)) return cEtatDecoche;
    return FContenu->GetEtatCocheInitial(this, ALigne);
}

bool TListeSelec::EstCochee(std::int32_t ALigne) {
    if (!FContenu || ALigne < 0 || ALigne >= FNbLignes) return false;
    if (FCoches.Contains(ALigne)) return true;
    return EstListeCoches() && !FDecoches.Contains(ALigne) &&
           EtatInitialRetenu(ALigne) == cEtatCoche;
}

// --- Changing ticks -------------------------------------------------------------

void TListeSelec::ChangerEtatCoche(std::int32_t ALigne, std::int32_t AMode, std::int32_t AAffichage,
                                   bool AExclusif) {
    if (!FContenu) return;
    const TypeEtatCoche initial = FContenu->GetEtatCocheInitial(this, ALigne);
    switch (AMode) {
        case 0:
            FCoches.Remove(ALigne);
            // Unticking a row proposed unticked (or with a pseudo tick)
            // leaves it showing its initial state.
            if (EstCocheOuMixte(initial)) FDecoches.Add(ALigne);
            break;
        case 1:
            FDecoches.Remove(ALigne);
            if (initial != cEtatCoche) FCoches.Add(ALigne);
            if (AExclusif) DecocherIncompatibles(ALigne);
            break;
        case 2:
            FCoches.Remove(ALigne);
            FDecoches.Remove(ALigne);
            if (AExclusif) DecocherIncompatibles(ALigne);
            break;
        default:
            break;
    }
    if (AAffichage != 2) MajAffichageCoches(AMode == 1);
}

void TListeSelec::InverserCoche(std::int32_t ALigne, std::int32_t AMode) {
    if (!FContenu) return;
    // SetLignesCochees (mode 1) sets the ticks it is given as they are.
    const bool exclusif = AMode != 1 && EstListeCoches();
    if (!FContenu->EstCocheModifiable(ALigne)) return;
    const TLignesSelec liees = FContenu->GetLignesLiees(ALigne);
    const TypeEtatCoche initial = FContenu->GetEtatCocheInitial(this, ALigne);
    auto cocherLiees = [&] {
        for (const std::int32_t l : liees) {
            FCoches.Add(l);
            if (exclusif) DecocherIncompatibles(l);
        }
    };
    // What the row was: 0 unticked by the user, 1 ticked by the user, else
    // its initial state.
    std::int32_t avant;
    if (FCoches.Remove(ALigne)) {
        for (const std::int32_t l : liees) FCoches.Remove(l);
        avant = 1;
    } else if (FDecoches.Remove(ALigne)) {
        for (const std::int32_t l : liees) FDecoches.Remove(l);
        if (exclusif) DecocherIncompatibles(ALigne);
        avant = 0;
    } else {
        avant = initial;
    }
    switch (avant) {
        case 0:
            // A row proposed ticked or mixed is back to its proposal.
            if (initial == cEtatDecoche) cocherLiees();
            break;
        case 1:
            if (initial != cEtatDecoche)
                for (const std::int32_t l : liees) FDecoches.Add(l);
            break;
        case cEtatMixte:
            cocherLiees();
            break;
        default:
            // Pseudo states are the content's to change, not the user's.
            break;
    }
    if (AMode == 0)
        for (std::size_t i = 0; i < liees.size(); ++i)
            MajAffichageCoches(avant == 0 || avant == cEtatMixte);
}

void TListeSelec::DecocherIncompatibles(std::int32_t ALigne) {
    for (const std::int32_t ligne : GetLignesDEtatsCoches(kEtatsAvecCoche))
        if (ligne != ALigne) DecocherSiIncompatible(ligne, ALigne);
}

void TListeSelec::DecocherSiIncompatible(std::int32_t ALigneCochee, std::int32_t ALigneNouvelle) {
    if (!FContenu || FContenu->SontCompatibles(this, ALigneCochee, ALigneNouvelle)) return;
    FContenu->SurDecocherLigneIncompatible(this, ALigneCochee);
    ChangerEtatCoche(ALigneCochee, 0, 2, true);
}

void TListeSelec::MajAffichageCoches(bool ACoche) {
    if (SurChangementCoches(ACoche, true))
        Actualiser(true);
    else
        Rafraichir();
    AfficherLibelleSelection();
    MajBoutons();
}

void TListeSelec::SetLignesCochees(const TLignesSelec& ALignes) {
    if (!FContenu) return;
    const TypeEnsemble<std::int32_t> cibles = EnsembleDe(ALignes);
    // Only the rows whose tick differs from the target are visited.
    const TypeEnsemble<std::int32_t> aChanger = cibles ^ EnsembleDe(GetLignesCochees());
    // The rows a linked row already settled, one flag per row: marking a
    // row costs the same however many are marked (a sorted set grown by a
    // merge per row made ticking many rows quadratic). Only rows of the
    // list are visited, so linked rows outside it need no mark.
    std::vector<bool> faites(static_cast<std::size_t>(std::max(FNbLignes, 0)));
    auto estFaite = [&faites](std::int32_t ALigne) {
        return static_cast<std::size_t>(ALigne) < faites.size() &&
               faites[static_cast<std::size_t>(ALigne)];
    };
    for (const std::int32_t ligne : aChanger) {
        if (ligne < 0 || ligne >= FNbLignes || estFaite(ligne)) continue;
        if (EstListeCoches()) {
            bool autorise = FContenu->EstEditable(this, ligne, -1);
            FContenu->AutoriserEdition(this, ligne, -1, autorise);
            if (!autorise) continue;
        }
        // A linked row toggled earlier may already have settled this one.
        if (EstCochee(ligne) != cibles.Contains(ligne)) InverserCoche(ligne, 1);
        for (const std::int32_t liee : FContenu->GetLignesLiees(ligne))
            if (liee >= 0 && static_cast<std::size_t>(liee) < faites.size())
                faites[static_cast<std::size_t>(liee)] = true;
    }
    SurChangementCoches(true, true);
    AfficherLibelleSelection();
    Rafraichir();
}

void TListeSelec::ChoisirTout() {
    SetLignesCochees(GetLignesChoisissables());
}

// --- The selection label ----------------------------------------------------------

String TListeSelec::TexteLibelleSelection() {
    if (FContenu && FContenu->FLibelleSelection) return FContenu->FLibelleSelection();
    return GetLibelleSelectionAvecCheck();
}

void TListeSelec::AfficherLibelleSelection() {
    if (!EstListeCoches()) return;
    TInfosLibelle* libelle = ListeChoix->GetLibelleSelection();
    // An automatic label is the panel's: it writes its own count there.
    if (!libelle || !libelle->Visible() || libelle->Automatique()) return;
    // The label's current provider (a screen's, or the one the grid's
    // label refresh gave it), read again: the ticks just changed.
    libelle->SetCaption(FTexteSelection ? FTexteSelection() : TexteLibelleSelection());
    ColorerLibelleSelection();
}

// --- Row queries ------------------------------------------------------------------

template <class TPredicat, class TVisiteur>
void TListeSelec::ParcourirLignes(TPredicat&& APredicat, TVisiteur&& AVisiteur) {
    if (!FContenu) return;
    // Read once: the content's calls could otherwise make the compiler
    // read it again for every row.
    const std::int32_t nombre = FNbLignes;
    for (std::int32_t ligne = 0; ligne < nombre; ++ligne)
        if (APredicat(ligne) && !AVisiteur(ligne)) return;
}

template <class TPredicat>
TLignesSelec TListeSelec::FiltrerLignes(TPredicat&& APredicat, std::size_t AReserve) {
    TLignesSelec lignes;
    lignes.reserve(std::min(AReserve, static_cast<std::size_t>(std::max(FNbLignes, 0))));
    ParcourirLignes(APredicat, [&](std::int32_t ALigne) {
        lignes.push_back(ALigne);
        return true;
    });
    return lignes;
}

template <class TPredicat>
std::int32_t TListeSelec::CompterLignes(TPredicat&& APredicat) {
    std::int32_t nombre = 0;
    ParcourirLignes(APredicat, [&](std::int32_t) {
        ++nombre;
        return true;
    });
    return nombre;
}

TLignesSelec TListeSelec::GetLignesFiltrees(const TFiltreLigneSelec& APredicat) {
    return FiltrerLignes(APredicat, static_cast<std::size_t>(std::max(FNbLignes, 0)));
}

TLignesSelec TListeSelec::GetLignesCochees() {
    TCurseurEnsemble coches(FCoches);
    TCurseurEnsemble decoches(FDecoches);
    const bool listeCoches = EstListeCoches();
    const std::size_t borne =
        static_cast<std::size_t>(FCoches.Count()) + (listeCoches ? FNbEtatsCochesInitiaux : 0);
    return FiltrerLignes(
        [&](std::int32_t ALigne) {
            if (coches.Contient(ALigne)) return true;
            return listeCoches && !decoches.Contient(ALigne) &&
                   EtatInitialRetenu(ALigne) == cEtatCoche;
        },
        borne);
}

bool TListeSelec::AuMoinsUneCoche() {
    if (!FContenu) return false;
    // A row the user ticked within the rows answers at once.
    std::int32_t position = 0;
    FCoches.FindPos(0, position);
    if (position < FCoches.Count() && FCoches[position] < FNbLignes) return true;
    if (!EstListeCoches()) return false;
    TCurseurEnsemble decoches(FDecoches);
    bool trouvee = false;
    ParcourirLignes(
        [&](std::int32_t ALigne) {
            return !decoches.Contient(ALigne) && CompteCommeCoche(EtatInitialRetenu(ALigne));
        },
        [&](std::int32_t) {
            trouvee = true;
            return false;
        });
    return trouvee;
}

std::int32_t TListeSelec::CompterLignesCommeCochees() {
    TCurseurEnsemble coches(FCoches);
    TCurseurEnsemble decoches(FDecoches);
    const bool listeCoches = EstListeCoches();
    return CompterLignes([&](std::int32_t ALigne) {
        if (coches.Contient(ALigne)) return true;
        return listeCoches && !decoches.Contient(ALigne) &&
               CompteCommeCoche(EtatInitialRetenu(ALigne));
    });
}

String TListeSelec::GetLibelleSelectionAvecCheck() {
    return IntToStr(CompterLignesCommeCochees());
}

std::int32_t TListeSelec::GetNbChoix() {
    return CompterLignes(
        [this](std::int32_t ALigne) { return FContenu->EstCocheModifiable(ALigne); });
}

TLignesSelec TListeSelec::GetLignesAvecCoche() {
    return GetLignesFiltrees([this](std::int32_t ALigne) { return FContenu->AvecCoche(ALigne); });
}

TLignesSelec TListeSelec::GetLignesCochesEditables() {
    return GetLignesFiltrees(
        [this](std::int32_t ALigne) { return FContenu->EstCocheModifiable(ALigne); });
}

TLignesSelec TListeSelec::GetLignesCocheesNonEditables() {
    return FiltrerLignes(
        [this](std::int32_t ALigne) {
            TypeEtatCoche etat;
            return LireEtatInitialPris(ALigne, etat) && etat == cEtatCoche &&
                   FContenu->AvecCoche(ALigne) && !FContenu->EstCocheModifiable(ALigne);
        },
        FNbEtatsCochesInitiaux);
}

TLignesSelec TListeSelec::GetLignesDEtatCocheInitial(TypeEtatCoche AEtatInitial) {
    return FiltrerLignes(
        [&](std::int32_t ALigne) {
            TypeEtatCoche etat;
            return LireEtatInitialPris(ALigne, etat) && etat == AEtatInitial &&
                   FContenu->AvecCoche(ALigne);
        },
        FNbEtatsCochesInitiaux);
}

TLignesSelec TListeSelec::GetLignesDEtatsCoches(const TypeEtatsCoches& AEtats) {
    TCurseurEnsemble coches(FCoches);
    TCurseurEnsemble decoches(FDecoches);
    return FiltrerLignes(
        [&](std::int32_t ALigne) {
            if (!FContenu->AvecCoche(ALigne)) return false;
            // GetEtatCoche, with the sets read by the cursors.
            if (coches.Contient(ALigne)) return AEtats.Contient(cEtatCoche);
            if (decoches.Contient(ALigne)) return AEtats.Contient(cEtatDecoche);
            return AEtats.Contient(FContenu->GetEtatCocheInitial(this, ALigne));
        },
        static_cast<std::size_t>(std::max(FNbLignes, 0)));
}

TLignesSelec TListeSelec::GetLignesChoisissables() {
    const std::int32_t affichees = FColonnesAffichees.Count();
    // Without a current cell, the last shown column.
    if (affichees == 0 || FRangCourant >= affichees) return {};
    const std::int32_t colonne = FColonnesAffichees[FRangCourant];
    return FiltrerLignesVisibles(GetLignesFiltrees([this, colonne](std::int32_t ALigne) {
        return FContenu->EstEditable(this, ALigne, colonne);
    }));
}

TLignesSelec TListeSelec::FiltrerLignesVisibles(const TLignesSelec& ALignes) {
    // The search bar hides the rows it does not match by giving them no
    // height.
    if (!ListeChoix->EstRechercheVisible()) return ALignes;
    TLignesSelec visibles;
    visibles.reserve(ALignes.size());
    for (const std::int32_t ligne : ALignes)
        if (ListeChoix->GetRowHeight(GetLigneGrille(ligne)) > 0) visibles.push_back(ligne);
    return visibles;
}

// --- Drawing ----------------------------------------------------------------------

void TListeSelec::DessinerCoche(const TRect& ARect, TypeEtatCoche AEtat, bool AParam, bool AInactif,
                                bool ATitre) {
    const TypeCocheSelec image = ImageDeCoche(AEtat, AInactif);
    if (ATitre)
        FMoteurListe->DrawStdCocheTitle(ARect, image);
    else
        FMoteurListe->DrawStdCoche(ARect, image, AParam);
}

// --- Validation -------------------------------------------------------------------

bool TListeSelec::EstValidable() {
    const bool choixSuffisant = !AOption(cSelecSelectionVideNonValidable) || AuMoinsUneCoche();
    if (!choixSuffisant || AOption(cSelecLectureSeule)) return false;
    if (AOption(cSelecToujoursValidable)) return true;
    if (!FContenu) return false;
    TLignesSelec coches, decoches;
    GetCoches(coches, decoches);
    return FContenu->EstModifie(this, coches, decoches);
}

void TListeSelec::SignalerValidation(TypeEtatValidation AEtat) {
    if (FContainer && !AOption(cSelecEditionPure)) FContainer->SurValidation(this, AEtat);
}

void TListeSelec::DemanderValidation() {
    if (!FContenu) return;
    TypeEtatValidation issue = cValidationOk;
    try {
        TLignesSelec coches, decoches;
        GetCoches(coches, decoches);
        if (!FContenu->Valider(this, coches, decoches)) {
            // Refused: the content refills and the user goes on choosing,
            // unless it has nothing left to show.
            if (FContenu->Remplir(this, coches, decoches, FNbLignes, false)) {
                issue = cValidationAbort;
            } else {
                issue = cValidationDebut;
                SetCoches(coches, decoches);
                ReprendreEtatsCochesInitiaux();
                Reorganiser();
            }
        }
    } catch (...) {
        // A validation that raised did not succeed: the container must not
        // close as if it had (it hears the outcome before the exception).
        SignalerValidation(cValidationAbort);
        throw;
    }
    SignalerValidation(issue);
}

}  // namespace vx
