/*
 * Works out the tick each row shows and carries out tick changes for a list whose rows come from a
 * table. The list speaks in lines and the table in row numbers, so methods convert first, and
 * number 0 stands for no row. Clicks enter through AutoriserEdition and ticks on several lines
 * through CocherLignes; groups go on to PropagerCoche, which ends in AppliquerEtatCoche. That
 * method keeps FNumerosCoches and FNumerosDecoches as differences from the initial states, and the
 * state queries read these sets before falling back on the initial state.
 */
#pragma once
// TContenuSelecAff<T>: the states of the rows' ticks and the list's tick
// questions. Three kinds of rows are special: rows of one reference (they
// show one object and are ticked together), group rows whose tick spreads
// to their descendants, and rows the table's filter does not let be
// selected.

#include <cstdint>
#include <span>
#include <vector>

#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/selection/contenu/ContenuSelecAff.h"

namespace vx {

// --- Kinds of rows ------------------------------------------------------------------------

template <class T>
bool TContenuSelecAff<T>::PropageCoche(std::uint32_t ANumero, const T& AContenu) {
    return OptionsCumul(ANumero, AContenu).FPropagerCoche;
}

// Both options are needed. Such a row's state is computed from its descendants by
// GetEtatCocheCumul, and PropagerCoche applies no action to the row itself.
template <class T>
bool TContenuSelecAff<T>::EstCumulAvecCoche(std::uint32_t ANumero, const T& AContenu) {
    const TypeOptionsAffichageCumul options = OptionsCumul(ANumero, AContenu);
    return options.FEstUnCumul && options.FEstCheckCumul;
}

template <class T>
bool TContenuSelecAff<T>::AvecFils(std::uint32_t ANumero) const {
    return FTableAff->XiAff()->APourFils(ANumero);
}

// A row without children is treated as an ordinary row even when its options ask for spreading, so
// a click on it takes the list's normal path.
template <class T>
bool TContenuSelecAff<T>::EstGroupePropageant(std::uint32_t ANumero, const T& AContenu) {
    return static_cast<bool>(FTableAff->GetIndexParente()) && AvecFils(ANumero) &&
           PropageCoche(ANumero, AContenu);
}

// Column -1 is the tick column. When the list also selects lines, the exception for groups holds
// in that column only; otherwise it holds in whichever column is asked about.
template <class T>
bool TContenuSelecAff<T>::EstSelectionnableArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                                   const T& AContenu, std::int32_t AColonne) {
    // A group's own tick stands for its rows, whatever the filter says of
    // the group's record.
    if (AListe->AOption(cSelecAvecCheck) && (!AListe->AvecSelectionLignes() || AColonne == -1) &&
        EstGroupePropageant(ANumero, AContenu))
        return true;
    return FTableAff->EstSelectionnable(AContenu);
}

// --- States -----------------------------------------------------------------------------------

template <class T>
TypeEtatCoche TContenuSelecAff<T>::GetEtatCoche(TListeSelec* AListe, const T& AContenu,
                                                std::uint32_t ANumero, bool AInitial) {
    // AInitial matters only for these rows: true combines the descendants' initial states, false
    // their current ones. For other rows the answer is the initial state either way, and
    // GetEtatCocheCourant adds the pending changes.
    if (EstCumulAvecCoche(ANumero, AContenu)) return GetEtatCocheCumul(AListe, ANumero, AInitial);
    return GetEtatCocheInitialArticle(AListe, ANumero, AContenu);
}

template <class T>
TypeEtatCoche TContenuSelecAff<T>::GetEtatCocheCourant(TListeSelec* AListe, std::uint32_t ANumero,
                                                       const T& AContenu) {
    const TypeEtatCoche etat = GetEtatCoche(AListe, AContenu, ANumero, false);
    // A pending change counts only on a row whose tick may be modified; a locked row keeps showing
    // its initial state even if its number is in a set.
    if (EstCocheModifiableArticle(AContenu)) {
        if (FNumerosCoches.Contains(ANumero)) return cEtatCoche;
        if (FNumerosDecoches.Contains(ANumero)) return cEtatDecoche;
    }
    return etat;
}

// Unlike GetEtatCocheCourant, this neither asks whether the tick may be modified nor combines
// descendants: it gives the row's own tick. A number without content is unticked unless a set
// holds it.
template <class T>
TypeEtatCoche TContenuSelecAff<T>::GetEtatCocheArticle(TListeSelec* AListe, std::uint32_t ANumero) {
    if (FNumerosCoches.Contains(ANumero)) return cEtatCoche;
    if (FNumerosDecoches.Contains(ANumero)) return cEtatDecoche;
    const T* contenu = Contenu(ANumero);
    return contenu ? GetEtatCocheInitialArticle(AListe, ANumero, *contenu) : cEtatDecoche;
}

template <class T>
std::vector<std::uint32_t> TContenuSelecAff<T>::DescendantsComptes(TListeSelec* AListe,
                                                                   std::uint32_t ANumeroPere) {
    std::vector<std::uint32_t> descendants = FTableAff->GetListeFils(ANumeroPere, false);
    // While the search bar shows, a deployed group stands for the rows the
    // search leaves (for all of them when it leaves none).
    if (FTableAff->EstDeploye(ANumeroPere) && AListe->ListeChoix->EstRechercheVisible()) {
        // The search filter works on lines, so the numbers are turned into lines, filtered, and
        // turned back.
        const TLignesSelec montrees = AListe->FiltrerLignesVisibles(LignesDe(descendants));
        if (!montrees.empty()) {
            descendants.clear();
            for (const std::int32_t ligne : montrees) descendants.push_back(NumeroDeLigne(ligne));
        }
    }
    return descendants;
}

// The answer is a pseudo state or cEtatDecoche, never cEtatCoche, so a computed tick can be told
// from a row's own. Descendants ticked, ticked and unticked give cEtatPseudoMixte; two ticked ones
// alone give cEtatPseudoCoche; no counted descendant gives cEtatDecoche.
template <class T>
TypeEtatCoche TContenuSelecAff<T>::GetEtatCocheCumul(TListeSelec* AListe, std::uint32_t ANumeroPere,
                                                     bool AInitial) {
    bool decoche = false, coche = false, autre = false;
    for (const std::uint32_t d : DescendantsComptes(AListe, ANumeroPere)) {
        const T* contenu = Contenu(d);
        // Rows the table hides do not count, in step with PropagerCoche, which does not tick them.
        // Otherwise a group could stay mixed because of rows the user cannot see.
        if (!contenu || !FTableAff->CalculerVisibiliteArticle(*contenu)) continue;
        // For current states this recurses through GetEtatCocheCourant, so a nested group brings
        // in the state of its own descendants. A nested mixed group sets autre and makes this one
        // mixed too.
        const TypeEtatCoche e = AInitial ? GetEtatCocheInitialArticle(AListe, d, *contenu)
                                         : GetEtatCocheCourant(AListe, d, *contenu);
        // A row that may not be selected counts only when it shows a tick.
        if (e != cEtatCoche && !EstSelectionnableArticle(AListe, d, *contenu, -1)) continue;
        if (e == cEtatDecoche)
            decoche = true;
        else if (e == cEtatCoche || e == cEtatPseudoCoche)
            coche = true;
        else
            autre = true;
    }
    if (!coche && !autre) return cEtatDecoche;
    if (coche && !decoche && !autre) return cEtatPseudoCoche;
    return cEtatPseudoMixte;
}

template <class T>
TypeEtatCoche TContenuSelecAff<T>::GetEtatCocheInitial(TListeSelec* AListe, std::int32_t ALigne) {
    const std::uint32_t n = NumeroDeLigne(ALigne);
    const T* contenu = Contenu(n);
    if (!contenu) return cEtatDecoche;
    // A group with a computed tick is answered from its descendants' current states, pending
    // changes included, while an ordinary row is answered from its initial state alone.
    if (EstCumulAvecCoche(n, *contenu)) return GetEtatCocheCumul(AListe, n, false);
    return GetEtatCocheInitialArticle(AListe, n, *contenu);
}

// Returns the action for AppliquerEtatCoche and PropagerCoche: 0 unticks, 1 ticks, 2 goes back to
// the initial state. A group proposed partly ticked therefore cycles on successive clicks: mixed
// gives 1, ticked gives 0, unticked gives 2, which brings the mixed state back.
template <class T>
std::int32_t TContenuSelecAff<T>::GetEtatCocheApresClic(TListeSelec* AListe,
                                                        std::uint32_t ANumero) {
    const T* contenu = Contenu(ANumero);
    if (!contenu) return 1;
    switch (GetEtatCocheCourant(AListe, ANumero, *contenu)) {
        case cEtatDecoche:
            // A group proposed partly ticked goes back to its proposal.
            if (EstCumulAvecCoche(ANumero, *contenu) &&
                GetEtatCocheCumul(AListe, ANumero, true) == cEtatPseudoMixte)
                return 2;
            return 1;
        case cEtatMixte:
        case cEtatPseudoMixte:
            return 1;
        case cEtatCoche:
        case cEtatPseudoCoche:
            return 0;
    }
    return 1;
}

// --- Changing ticks
// -------------------------------------------------------------------------------

template <class T>
void TContenuSelecAff<T>::AppliquerEtatCoche(TListeSelec* AListe, std::uint32_t ANumero,
                                             std::int32_t AAction, std::int32_t AAffichage) {
    const std::uint32_t numeros[] = {ANumero};
    for (const std::uint32_t m : FTableAff->NumerosDeMemeRef(numeros)) {
        const T* stocke = Contenu(m);
        if (!stocke || !EstCocheModifiableArticle(*stocke) ||
            !EstSelectionnableArticle(AListe, m, *stocke, -1))
            continue;
        // The list's changes may refill the table: work on a copy.
        const T contenu = *stocke;
        // Both states are read before anything changes, because the calls below alter the sets
        // they are computed from.
        const TypeEtatCoche initial = GetEtatCoche(AListe, contenu, m, true);
        const TypeEtatCoche courant = GetEtatCocheCourant(AListe, m, contenu);
        // The cast relies on actions 0 and 1 having the values of cEtatDecoche and cEtatCoche.
        // Action 2 has no state of its own, so it is compared with the initial state instead.
        const bool change =
            AAction == 2 ? courant != initial : courant != static_cast<TypeEtatCoche>(AAction);
        const std::int32_t ligne = FTableAff->NumeroEnLigne(m);
        // A row without a line, such as one in a folded group, cannot be changed through the list,
        // but its choice is still recorded in the sets below.
        if (change && ligne >= 0) {
            DecocherIncompatibles(AListe, contenu, m, AAction);
            AListe->ChangerEtatCoche(ligne, AAction, AAffichage, false);
        }
        if (change) {
            // Removing the number from both sets first keeps it from being in both, and is all
            // that action 2 needs. The sets hold differences only: a row initially unticked enters
            // FNumerosCoches on action 1, and action 0 then takes it out without adding it to
            // FNumerosDecoches, so EstModifie sees no change left.
            FNumerosCoches.Remove(m);
            FNumerosDecoches.Remove(m);
            if (AAction == 0 && initial != cEtatDecoche) FNumerosDecoches.Add(m);
            if (AAction == 1) {
                // Rows that have a line already had this done before the list was told.
                if (ligne < 0) DecocherIncompatibles(AListe, contenu, m, AAction);
                if (initial != cEtatCoche) FNumerosCoches.Add(m);
            }
        }
        ApresChangementCoche(AListe);
    }
}

// Returns true when there was nothing to spread, so that the caller lets the list handle the
// click, and false once the spreading is done. The outer call passes AAffichage 1 and nested calls
// pass 2, so the display is refreshed once, at the end.
template <class T>
bool TContenuSelecAff<T>::PropagerCoche(TListeSelec* AListe, std::uint32_t ANumeroPere,
                                        std::int32_t AAction, std::int32_t AAffichage) {
    const T* stocke = Contenu(ANumeroPere);
    if (!stocke || !FTableAff->GetIndexParente() || !PropageCoche(ANumeroPere, *stocke))
        return true;
    // Copied because ticking can refill the table and leave the pointer stale. For the same reason
    // the loop below fetches each descendant again by its number.
    const T pere = *stocke;
    const std::vector<std::uint32_t> descendants = DescendantsComptes(AListe, ANumeroPere);
    if (descendants.empty()) return true;
    // A group that has a tick of its own takes the action as well; a computed one follows from its
    // descendants.
    if (!EstCumulAvecCoche(ANumeroPere, pere)) AppliquerEtatCoche(AListe, ANumeroPere, AAction, 1);
    for (const std::uint32_t d : descendants) {
        const T* contenu = Contenu(d);
        if (!contenu) continue;
        if (AvecFils(d) && PropageCoche(d, *contenu)) {
            PropagerCoche(AListe, d, AAction, 2);
            continue;
        }
        // Going back to the proposal touches only rows that are now unticked; a row showing
        // another state keeps it.
        if (AAction == 2 && GetEtatCocheCourant(AListe, d, *contenu) != cEtatDecoche) continue;
        if (FTableAff->CalculerVisibiliteArticle(*contenu))
            AppliquerEtatCoche(AListe, d, AAction, 2);
    }
    if (AAffichage == 1) AListe->MajAffichageCoches(AAction == 1 || AAction == 2);
    return false;
}

// Unticks the chosen rows that the comparison refuses beside the row being ticked. It calls
// AppliquerEtatCoche with action 0, which comes back here and returns at once, so the mutual
// recursion stops after one level.
template <class T>
void TContenuSelecAff<T>::DecocherIncompatibles(TListeSelec* AListe, const T&,
                                                std::uint32_t ANumero, std::int32_t AAction) {
    if (!FMethodeComparaison || AAction == 0) return;
    TArticle<T>* nouveau = nullptr;
    if (!FTableAff->XiAff()->TryGetArticle(ANumero, nouveau)) return;
    for (const std::uint32_t n : NumerosChoisis()) {
        if (n == ANumero) continue;
        TArticle<T>* coche = nullptr;
        if (!FTableAff->XiAff()->TryGetArticle(n, coche)) continue;
        // The ticked row goes first and the new one second, the same order as in SontCompatibles;
        // a comparison that is not symmetric depends on it.
        if (!FMethodeComparaison(*coche, *nouveau)) AppliquerEtatCoche(AListe, n, 0, 2);
    }
}

// --- The list's tick questions
// ----------------------------------------------------------------------

template <class T>
void TContenuSelecAff<T>::AutoriserEdition(TListeSelec* AListe, std::int32_t ALigne,
                                           std::int32_t AColonne, bool& AAutorise) {
    const std::uint32_t n = NumeroDeLigne(ALigne);
    const T* stocke = Contenu(n);
    if (!stocke) return;
    // Spreading concerns only clicks that act on a tick: with line selection on, that means column
    // -1.
    if (AAutorise && AListe->AOption(cSelecAvecCheck) &&
        (!AListe->AvecSelectionLignes() || AColonne == -1)) {
        const T contenu = *stocke;
        if (EstGroupePropageant(n, contenu)) {
            // The content spreads the click itself: the list ticks nothing.
            AAutorise = PropagerCoche(AListe, n, GetEtatCocheApresClic(AListe, n), 1);
        } else {
            // A parent with a tick of its own cannot stay ticked once one of its rows is unticked.
            // If parent and row are both ticked, this click is about to untick the row, so the
            // parent is unticked first. AppliquerEtatCoche is used rather than PropagerCoche so
            // that the sibling rows keep their ticks.
            const std::uint32_t p = FTableAff->GetNumeroParentContenu(contenu);
            const T* parent = Contenu(p);
            if (parent && PropageCoche(p, *parent) && !EstCumulAvecCoche(p, *parent) &&
                AvecFils(p) && GetEtatCocheCourant(AListe, p, *parent) == cEtatCoche &&
                GetEtatCocheCourant(AListe, n, contenu) == cEtatCoche)
                AppliquerEtatCoche(AListe, p, 0, 0);
        }
    }
    TContenuSelec::AutoriserEdition(AListe, ALigne, AColonne, AAutorise);
}

template <class T>
bool TContenuSelecAff<T>::EstEditable(TListeSelec* AListe, std::int32_t ALigne,
                                      std::int32_t AColonne) {
    // In the tick column, a negative line stands for the list's general tick rather than for a
    // row.
    if (AColonne == -1)
        return ALigne < 0 ? EstCocheGeneraleModifiable() : EstCocheModifiable(ALigne);
    const std::uint32_t n = NumeroDeLigne(ALigne);
    const T* contenu = Contenu(n);
    if (!contenu) return true;
    return TContenuSelec::EstEditable(AListe, ALigne, AColonne) &&
           EstSelectionnableArticle(AListe, n, *contenu, AColonne);
}

template <class T>
bool TContenuSelecAff<T>::EstCocheModifiable(std::int32_t ALigne) {
    const bool avecCoche = AvecCoche(ALigne);
    if (ALigne < 0) return EstCocheGeneraleModifiable();
    if (!avecCoche) return false;
    const T* contenu = Contenu(NumeroDeLigne(ALigne));
    // A line without content has no row to forbid the change, so it stays modifiable.
    return contenu ? EstCocheModifiableArticle(*contenu) : true;
}

template <class T>
void TContenuSelecAff<T>::CocherLignes(TListeSelec* AListe, TypeEtatCoche AEtat,
                                       const TLignesSelec& ALignes) {
    for (const std::int32_t ligne : ALignes) {
        const std::uint32_t n = NumeroDeLigne(ligne);
        const T* contenu = Contenu(n);
        // An unfolded group is passed over without spreading, so its rows change only if their own
        // lines are in ALignes.
        if (contenu && AvecFils(n) && PropageCoche(n, *contenu)) {
            // A group is never ticked itself: a folded one spreads the tick.
            if (!FTableAff->EstDeploye(n) && !EstCocheBloquee(ligne))
                PropagerCoche(AListe, n, AEtat, 1);
        } else if (EstEditable(AListe, ligne, -1)) {
            AListe->ChangerEtatCoche(ligne, AEtat, 1, true);
        }
        ApresChangementCoche(AListe);
    }
}

// Gives the lines that must be ticked together. A line without a row, or whose reference has a
// single row, is linked only to itself.
template <class T>
TLignesSelec TContenuSelecAff<T>::GetLignesLiees(std::int32_t ALigne) {
    const std::uint32_t n = NumeroDeLigne(ALigne);
    if (n == 0) return {ALigne};
    const std::uint32_t numeros[] = {n};
    const std::vector<std::uint32_t> memeRef = FTableAff->NumerosDeMemeRef(numeros);
    if (memeRef.size() < 2) return {ALigne};
    TypeEnsemble<std::int32_t> lignes(std::span<const std::int32_t>(LignesDe(memeRef)));
    // Makes sure the line asked about is part of the answer.
    lignes.Add(ALigne);
    return lignes.Items();
}

// Without a comparison method, or when either line has no article, nothing speaks against the pair
// and it counts as compatible.
template <class T>
bool TContenuSelecAff<T>::SontCompatibles(TListeSelec*, std::int32_t ALigneCochee,
                                          std::int32_t ALigneNouvelle) {
    if (!FMethodeComparaison) return true;
    TArticle<T>* cochee = nullptr;
    TArticle<T>* nouvelle = nullptr;
    if (!FTableAff->XiAff()->TryGetArticle(NumeroDeLigne(ALigneCochee), cochee) ||
        !FTableAff->XiAff()->TryGetArticle(NumeroDeLigne(ALigneNouvelle), nouvelle))
        return true;
    return FMethodeComparaison(*cochee, *nouvelle);
}

template <class T>
void TContenuSelecAff<T>::SurDecocherLigneIncompatible(TListeSelec* AListe, std::int32_t ALigne) {
    TContenuSelec::SurDecocherLigneIncompatible(AListe, ALigne);
    const std::uint32_t n = NumeroDeLigne(ALigne);
    if (n == 0) return;
    // Unticking a group for incompatibility takes its descendants along, including those without a
    // line, which the list could not untick itself.
    for (const std::uint32_t d : FTableAff->GetListeFils(n, false))
        AppliquerEtatCoche(AListe, d, 0, 0);
}

template <class T>
void TContenuSelecAff<T>::SurDeploiement(TListeSelec* AListe, bool ADeployer) {
    TContenuSelec::SurDeploiement(AListe, ADeployer);
    if (!AListe->AOption(cSelecAvecCheck)) {
        // A plain list's choice is what it shows: a folded group's rows
        // leave it.
        for (const std::uint32_t n : FNumerosCoches.Items())
            if (n != 0 && !FTableAff->CalculerVisibilite(n)) FNumerosCoches.Remove(n);
    }
    // Folding changes which rows have lines, so visibility is brought up to date before the
    // numbers are converted. In the opposite order the list would receive ticks for the old lines.
    FTableAff->MajVisibilite();
    AListe->SetEtatsCoches(LignesDe(FNumerosCoches), LignesDe(FNumerosDecoches));
}

template <class T>
bool TContenuSelecAff<T>::DessinerCochePersonnalisee(TListeSelec* AListe, std::int32_t ALigne,
                                                     TRect& ARect, TypeEtatCoche AEtat,
                                                     TCanvas* ACanvas) {
    const std::uint32_t n = NumeroDeLigne(ALigne);
    const T* contenu = Contenu(n);
    // True leaves the standard box to be drawn, which is also the answer for a line without
    // content.
    if (!contenu) return true;
    return DessinerCocheArticle(AListe, n, *contenu, ARect, AEtat, ACanvas);
}

template <class T>
bool TContenuSelecAff<T>::EstModifie(TListeSelec*, const TLignesSelec&, const TLignesSelec&) {
    // The lines passed in are ignored: the sets also cover rows that have no line, and a change
    // that was undone has already left them.
    return !FNumerosCoches.IsEmpty() || !FNumerosDecoches.IsEmpty();
}

// --- Defaults of the per-row operations
// ----------------------------------------------------------------

template <class T>
TypeEtatCoche TContenuSelecAff<T>::GetEtatCocheInitialArticle(TListeSelec*, std::uint32_t,
                                                              const T&) {
    // With this default, unticking never adds to FNumerosDecoches, since no row starts out ticked.
    return cEtatDecoche;
}

template <class T>
bool TContenuSelecAff<T>::DessinerCocheArticle(TListeSelec*, std::uint32_t, const T& AContenu,
                                               TRect&, TypeEtatCoche, TCanvas*) {
    // A row that may not be selected shows no standard box.
    return FTableAff->EstSelectionnable(AContenu);
}

template <class T>
bool TContenuSelecAff<T>::EstCocheModifiableArticle(const T&) {
    // Answering false for a row makes AppliquerEtatCoche skip it and GetEtatCocheCourant ignore
    // its pending changes.
    return true;
}

template <class T>
bool TContenuSelecAff<T>::EstCocheGeneraleModifiable() {
    return true;
}

// Called after each row handled, even when its tick did not change, and again for each line by
// CocherLignes, so an override should be cheap and bear repeated calls.
template <class T>
void TContenuSelecAff<T>::ApresChangementCoche(TListeSelec*) {}

template <class T>
bool TContenuSelecAff<T>::EstConcerneParCocheGenerale(const T&) {
    return true;
}

}  // namespace vx
