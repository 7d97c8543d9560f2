#pragma once
// TContenuSelecAff<T>: the user's choice sets, taken from the list, changed
// by the general box, saved as true numbers and found back from them.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/selection/contenu/ContenuSelecAff.h"

namespace vx {

template <class T>
typename TContenuSelecAff<T>::TNumeros TContenuSelecAff<T>::NumerosChoisis() const {
    return (FNumerosCoches + FNumerosCochesInitiaux) - FNumerosDecoches;
}

template <class T>
void TContenuSelecAff<T>::SauverRefs() {
    FRefsCochees = RefsDeNumeros(FNumerosCoches);
    FRefsDecochees = RefsDeNumeros(FNumerosDecoches);
}

// --- Taking the list's choices ------------------------------------------------------------------

template <class T>
void TContenuSelecAff<T>::AppliquerChoix(TListeSelec* AListe, bool ACocher, bool AGarderCaches,
                                         TNumeros& AEnsemble,
                                         const std::vector<std::uint32_t>& ANumeros) {
    TNumeros demandes = Ensemble(ANumeros);
    const bool listeSimple = !AListe->AOption(cSelecAvecCheck);
    // What leaves the set and the request is gathered, then taken out at
    // once: one difference per set rather than one per number.
    std::vector<std::uint32_t> retires, nonDemandes;
    for (const std::uint32_t m : AEnsemble) {
        if (!Contenu(m)) {
            retires.push_back(m);
            continue;
        }
        const std::uint32_t numeros[] = {m};
        const std::vector<std::uint32_t> memeRef = FTableAff->NumerosDeMemeRef(numeros);
        // A plain list unchooses an object as a whole: one of its rows left
        // out drops the others from the request.
        if (listeSimple && !ACocher &&
            std::any_of(memeRef.begin(), memeRef.end(),
                        [&](std::uint32_t r) { return !demandes.Contains(r); }))
            nonDemandes.insert(nonDemandes.end(), memeRef.begin(), memeRef.end());
        // Hidden choices survive when asked.
        const bool cache = !FTableAff->CalculerVisibilite(m);
        if (!(cache && AGarderCaches))
            retires.insert(retires.end(), memeRef.begin(), memeRef.end());
    }
    AEnsemble.Remove(Ensemble(retires));
    demandes.Remove(Ensemble(nonDemandes));
    const std::vector<std::uint32_t> requis = demandes.Items();
    AEnsemble.Add(Ensemble(FTableAff->NumerosDeMemeRef(requis)));
}

template <class T>
bool TContenuSelecAff<T>::AjusterChoix(TListeSelec* AListe, bool ACocher, bool AGarderCaches,
                                       TLignesSelec& ALignesChoisies,
                                       TLignesSelec& ALignesDecochees) {
    const TNumeros avant = FTableAff->ArticlesNonSelectionnables();
    const std::vector<std::uint32_t> choisis = FTableAff->LignesEnNumeros(ALignesChoisies).Items();
    const std::vector<std::uint32_t> decoches =
        FTableAff->LignesEnNumeros(ALignesDecochees).Items();
    AppliquerChoix(AListe, ACocher, AGarderCaches, FNumerosCoches, choisis);
    AppliquerChoix(AListe, ACocher, AGarderCaches, FNumerosDecoches, decoches);
    SurChangementChoix(AListe);
    const bool reecrit = !AListe->AOption(cSelecAvecCheck) &&
                         (static_cast<std::int32_t>(choisis.size()) != FNumerosCoches.Count() ||
                          static_cast<std::int32_t>(decoches.size()) != FNumerosDecoches.Count());
    if (!reecrit && (avant ^ FTableAff->ArticlesNonSelectionnables()).Count() > 0)
        // A row whose selectability changed shows another box.
        AListe->Rafraichir();
    SauverRefs();
    ALignesChoisies = LignesDe(FNumerosCoches);
    ALignesDecochees = LignesDe(FNumerosDecoches);
    return reecrit;
}

// --- The general box
// ------------------------------------------------------------------------------

template <class T>
std::vector<std::uint32_t> TContenuSelecAff<T>::GetNumerosVisibles(TListeSelec* AListe) {
    std::vector<std::uint32_t> visibles;
    for (const std::uint32_t n : FTableAff->XiAff()->GetNumerosArticles()) {
        const T* contenu = Contenu(n);
        if (contenu && FTableAff->CalculerVisibiliteArticle(*contenu)) visibles.push_back(n);
    }
    if (!AListe->ListeChoix->EstRechercheVisible()) return visibles;
    // The search shows some rows only: the others do not count.
    const TypeEnsemble<std::int32_t> montrees(
        std::span<const std::int32_t>(AListe->FiltrerLignesVisibles(LignesDe(visibles))));
    std::vector<std::uint32_t> gardes;
    for (const std::uint32_t n : visibles)
        if (montrees.Contains(FTableAff->NumeroEnLigne(n))) gardes.push_back(n);
    return gardes;
}

template <class T>
TypeEtatCoche TContenuSelecAff<T>::GetEtatCocheGeneral(TListeSelec* AListe) {
    bool coche = false, decoche = false;
    for (const std::uint32_t n : GetNumerosVisibles(AListe)) {
        const T& contenu = *Contenu(n);
        switch (GetEtatCocheCourant(AListe, n, contenu)) {
            case cEtatMixte:
            case cEtatPseudoMixte:
                return cEtatMixte;
            case cEtatCoche:
            case cEtatPseudoCoche:
                coche = true;
                break;
            case cEtatDecoche:
                if (EstConcerneParCocheGenerale(contenu) &&
                    EstSelectionnableArticle(AListe, n, contenu, -1))
                    decoche = true;
                break;
        }
        if (coche && decoche) return cEtatMixte;
    }
    return coche ? cEtatCoche : cEtatDecoche;
}

template <class T>
bool TContenuSelecAff<T>::GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtatGeneral,
                                                 TLignesSelec& ALignes) {
    std::int32_t action = 2;
    if (AEtatGeneral == cEtatCoche || AEtatGeneral == cEtatPseudoCoche)
        action = 0;
    else if (AEtatGeneral == cEtatMixte || AEtatGeneral == cEtatPseudoMixte)
        action = 1;
    std::vector<std::uint32_t> visibles = GetNumerosVisibles(AListe);
    if (AEtatGeneral == cEtatMixte || action == 2) {
        bool initialCoche = false, initialDecoche = false, initialAutre = false;
        for (const std::uint32_t n : visibles) {
            const TypeEtatCoche e = GetEtatCoche(AListe, *Contenu(n), n, true);
            (e == cEtatCoche     ? initialCoche
             : e == cEtatDecoche ? initialDecoche
                                 : initialAutre) = true;
        }
        // Mixed over rows that were all ticked: back to none; unticked over
        // rows none of which was: every row.
        if (AEtatGeneral == cEtatMixte && initialCoche && !initialDecoche && !initialAutre)
            action = 0;
        else if (action == 2 && initialDecoche && !initialCoche && !initialAutre)
            action = 1;
    }
    const bool resultat = GetNumerosCocheGenerale(AListe, action, visibles);
    ALignes = LignesDe(visibles);
    return resultat;
}

template <class T>
bool TContenuSelecAff<T>::GetNumerosCocheGenerale(TListeSelec* AListe, std::int32_t AAction,
                                                  std::vector<std::uint32_t>& ANumeros) {
    // The numbers given are articles: one that is gone raises (the table's
    // raising read) rather than being read through a null record.
    const TXiTableAffListeSelec<T>* xi = FTableAff->XiAff();
    TNumeros s = Ensemble(ANumeros);
    switch (AAction) {
        case 0: {
            FNumerosDecoches.Remove(s);
            for (const std::uint32_t b : s) {
                const T contenu = xi->LireExistant(b);
                const bool groupe = EstGroupePropageant(b, contenu);
                const bool cumulAvecCoche = EstCumulAvecCoche(b, contenu);
                if (!groupe && !cumulAvecCoche &&
                    GetEtatCoche(AListe, contenu, b, true) != cEtatDecoche &&
                    EstSelectionnableArticle(AListe, b, contenu, -1))
                    FNumerosDecoches.Add(b);
                if (!(groupe && !cumulAvecCoche)) FNumerosCoches.Remove(b);
            }
            ANumeros = (FNumerosCoches - s).Items();
            return true;
        }
        case 1: {
            std::vector<std::uint32_t> l;
            for (const std::uint32_t n : FNumerosCoches)
                if (const T* contenu = Contenu(n); contenu && EstConcerneParCocheGenerale(*contenu))
                    l.push_back(n);
            TNumeros groupes;
            for (const std::uint32_t p : s.Items()) {
                const T contenu = xi->LireExistant(p);
                if (!AvecFils(p) || !PropageCoche(p, contenu)) continue;
                for (const std::uint32_t d : FTableAff->GetListeFils(p, false))
                    if (const T* fils = Contenu(d);
                        fils && FTableAff->CalculerVisibiliteArticle(*fils))
                        s.Add(d);
                if (EstCumulAvecCoche(p, contenu))
                    s.Remove(p);
                else
                    groupes.Add(p);
            }
            s.Remove(FNumerosCoches);
            FNumerosDecoches.Remove(s);
            for (const std::uint32_t n : OrdreDeTri(s.Items())) {
                const T contenu = xi->LireExistant(n);
                if (!EstSelectionnableArticle(AListe, n, contenu, -1) ||
                    !EstConcerneParCocheGenerale(contenu))
                    continue;
                DecocherIncompatibles(AListe, contenu, n, 1);
                if (!groupes.Contains(n)) FNumerosCoches.Add(n);
                l.push_back(n);
                ApresChangementCoche(AListe);
            }
            ANumeros = std::move(l);
            return true;
        }
        default:
            FNumerosCoches.Remove(s);
            FNumerosDecoches.Remove(s);
            FRefsCochees.clear();
            FRefsDecochees.clear();
            AListe->Actualiser(true);
            return false;
    }
}

// --- Saving and restoring
// ----------------------------------------------------------------------------

template <class T>
std::vector<std::uint32_t> TContenuSelecAff<T>::RefsDeNumeros(const TNumeros& ANumeros) {
    TNumeros refs;
    for (const std::uint32_t n : ANumeros)
        if (const T* contenu = Contenu(n)) refs.Add(FTableAff->GetNumeroArticleRef(*contenu));
    return refs.Items();
}

template <class T>
std::vector<std::uint32_t> TContenuSelecAff<T>::NumerosDeRefs(
    const std::vector<std::uint32_t>& ARefs) {
    std::vector<std::uint32_t> numeros;
    T cle{};
    for (const std::uint32_t ref : ARefs) {
        FTableAff->RemplirContenuRef(cle, ref);
        for (const std::uint32_t n : FTableAff->IndexRef().RechercherTous(cle, 0))
            if (const T* contenu = Contenu(n); contenu && !EstCumulAvecCoche(n, *contenu))
                numeros.push_back(n);
    }
    return Ensemble(numeros).Items();
}

template <class T>
void TContenuSelecAff<T>::RestaurerChoix() {
    const std::vector<std::uint32_t> decoches = NumerosDeRefs(FRefsDecochees);
    const std::vector<std::uint32_t> coches = NumerosDeRefs(FRefsCochees);
    FNumerosDecoches.Assign(std::span<const std::uint32_t>(decoches));
    FNumerosCoches.Assign(std::span<const std::uint32_t>(coches));
}

template <class T>
void TContenuSelecAff<T>::ReinitialiserChoix() {
    FNumerosDecoches.Clear();
    const std::vector<std::uint32_t> coches = NumerosDeRefs(FRefsAChoisir.Items());
    FNumerosCoches.Assign(std::span<const std::uint32_t>(coches));
}

template <class T>
void TContenuSelecAff<T>::SurChangementChoix(TListeSelec*) {}

// --- Queries of the screens
// -------------------------------------------------------------------------------

template <class T>
std::vector<std::uint32_t> TContenuSelecAff<T>::OrdreDeTri(
    const std::vector<std::uint32_t>& ANumeros) const {
    const TIndexComparaison<T> index = FTableAff->IndexTriSansVisibilite();
    return index ? index->TrierNumeros(ANumeros, true) : ANumeros;
}

template <class T>
std::vector<std::uint32_t> TContenuSelecAff<T>::GetNumerosRefChoisis() {
    return FTableAff->NumerosEnNumerosVrai(OrdreDeTri(NumerosChoisis().Items()));
}

template <class T>
std::uint32_t TContenuSelecAff<T>::GetPremierNumeroRefChoisi() {
    const std::vector<std::uint32_t> ordonnes = OrdreDeTri(NumerosChoisis().Items());
    return ordonnes.empty() ? 0 : FTableAff->NumeroEnNumeroVrai(ordonnes.front());
}

template <class T>
void TContenuSelecAff<T>::CocherNumeros(TListeSelec* AListe,
                                        const std::vector<std::uint32_t>& ANumeros) {
    const TNumeros s = Ensemble(ANumeros) - FTableAff->ArticlesNonSelectionnables();
    FNumerosCoches.Clear();
    FNumerosDecoches.Clear();
    if (AListe->AOption(cSelecAvecCheck)) {
        TXiTableAffListeSelec<T>* xi = FTableAff->XiAff();
        for (const std::uint32_t n : xi->GetNumerosArticles()) {
            const T contenu = xi->LireExistant(n);
            if (s.Contains(n)) {
                if (!(AvecFils(n) && PropageCoche(n, contenu))) FNumerosCoches.Add(n);
            } else if (GetEtatCocheInitialArticle(AListe, n, contenu) != cEtatDecoche &&
                       !EstCumulAvecCoche(n, contenu)) {
                FNumerosDecoches.Add(n);
            }
        }
    } else {
        FNumerosCoches = s;
    }
    SauverRefs();
    AListe->SetLignesCochees(LignesDe(FNumerosCoches));
}

}  // namespace vx
