/*
 * Fills a selection list from the articles of a TTableAff and answers the list's questions about
 * its rows. The list speaks in line numbers: NumeroDeLigne turns a line into an article number,
 * Contenu turns the number into the stored content, and the overridable per-row operations receive
 * both. Remplir must run before lines mean anything, since it rebuilds the sort index that maps
 * lines to numbers, along with the sets behind the two count labels. Cell text, drawing and the
 * read-only state ask FEditeur first. Clicks work on a copy that is written back only when the
 * handler reports a change.
 */
#pragma once
// TContenuSelecAff<T>: construction, refill, rows, cells, search and clicks.

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/text/SeparateurMilliers.h"
#include "ui/selection/contenu/ContenuSelecAff.h"

namespace vx {

template <class T>
TContenuSelecAff<T>::TContenuSelecAff(TTableAff<T>* ATableAff,
                                      TMethodeSaisieCustom<T> ASaisieCustom)
    : TContenuSelec(true),
      FTableAff(ATableAff),
      FEditeur(std::make_unique<TEditeurSelecXi<T>>(this, std::move(ASaisieCustom))) {
    // The labels read the content at each refresh: the provider is made
    // once and holds no copy of what it counts.
    FLibelleExtraction = [this] { return GetTexteNombreRefsAffichees(); };
    // Both lambdas capture this, so the labels must not be asked for their text once this object
    // is destroyed.
    FLibelleSelection = [this] { return GetTexteNombreRefsChoisies(); };
}

// --- Helpers ----------------------------------------------------------------------------

template <class T>
const T* TContenuSelecAff<T>::Contenu(std::uint32_t ANumero) const {
    // Number 0 stands for "no article" and gives nil without asking the store. The pointer comes
    // from the store, so it has to be fetched again after a Modifier on the same number.
    return ANumero == 0 ? nullptr : FTableAff->XiAff()->Contenu(ANumero);
}

// A negative line gives 0, which Contenu turns into nil. Callers can therefore chain the two calls
// and test only the final pointer.
template <class T>
std::uint32_t TContenuSelecAff<T>::NumeroDeLigne(std::int32_t ALigne) const {
    return ALigne < 0 ? 0 : FTableAff->LigneEnNumero(ALigne);
}

template <class T>
TLignesSelec TContenuSelecAff<T>::LignesDe(const TNumeros& ANumeros) const {
    const std::vector<std::uint32_t> numeros = ANumeros.Items();
    return FTableAff->NumerosEnLignes(numeros);
}

template <class T>
TLignesSelec TContenuSelecAff<T>::LignesDe(const std::vector<std::uint32_t>& ANumeros) const {
    return FTableAff->NumerosEnLignes(ANumeros);
}

// Asks the table to fill in what the current sort columns need in AContenu, and writes the content
// back only when CompleterPourTri reports that it changed something. Without a list both columns
// are -1, the value for "no sort column".
template <class T>
void TContenuSelecAff<T>::CompleterTriEtStocker(TListeSelec* AListe, std::uint32_t ANumero,
                                                T& AContenu) {
    const std::int32_t tri1 = AListe ? AListe->GetColonneTri1() : -1;
    const std::int32_t tri2 = AListe ? AListe->GetColonneTri2() : -1;
    if (FTableAff->CompleterPourTri(tri1, tri2, AContenu))
        FTableAff->XiAff()->Modifier(ANumero, AContenu);
}

template <class T>
void TContenuSelecAff<T>::SetColonnesTriListe(TListeSelec* AListe,
                                              const std::vector<std::int32_t>& AColonnes) {
    // The second argument is true only for a list that exists and is already initialised; a nil
    // list counts as not initialised.
    FTableAff->SetColonnesTri(AColonnes, AListe && AListe->EstInitialisee());
}

// --- Labels -------------------------------------------------------------------------------

template <class T>
String TContenuSelecAff<T>::GetTexteNombreRefsAffichees() const {
    return FormaterAvecSeparateurMilliers(FRefsAffichees.Count());
}

// Counts the distinct references the user would end up with: the rows ticked at the start less
// those unticked since, plus the rows ticked by hand. Going through a set keeps a reference
// reached both ways from counting twice: if the first part gives references 40 and 60 and a ticked
// row refers to 60, the label shows 2.
template <class T>
String TContenuSelecAff<T>::GetTexteNombreRefsChoisies() {
    // The unticked numbers are taken off before the conversion to references, because
    // FNumerosDecoches holds article numbers and not references.
    const std::vector<std::uint32_t> proposes = (FNumerosCochesInitiaux - FNumerosDecoches).Items();
    TNumeros refs = Ensemble(FTableAff->NumerosEnNumerosVrai(proposes));
    for (const std::uint32_t n : FNumerosCoches) {
        const T* contenu = Contenu(n);
        // A ticked number may no longer have content, and a total row with its own check box is no
        // article to count; both are passed over.
        if (!contenu || EstCumulAvecCoche(n, *contenu)) continue;
        const std::uint32_t ref = FTableAff->GetNumeroArticleRef(*contenu);
        // Reference 0 means the article has none, so it must not enter the set, where it would add
        // one to the count.
        if (ref != 0) refs.Add(ref);
    }
    return FormaterAvecSeparateurMilliers(refs.Count());
}

// --- Refill ---------------------------------------------------------------------------------

template <class T>
RefPtr<IInterfaceurListe> TContenuSelecAff<T>::GetInterfaceurListe() {
    return FTableAff->GetInterfaceurListe();
}

// Only raises a flag after the base has reacted. The next Remplir sees it, restores the choices
// and lowers it again.
template <class T>
void TContenuSelecAff<T>::SurChangementTri(TListeSelec* AListe) {
    TContenuSelec::SurChangementTri(AListe);
    FTriModifie = true;
}

// Accepts every selection as it stands; the lines passed in are not looked at.
template <class T>
bool TContenuSelecAff<T>::Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) {
    return true;
}

// Rebuilds everything the list shows, in a fixed order: drop or restore the user's choices,
// complete the contents for sorting, gather the label sets, sort, and only then translate the
// ticked and unticked numbers into lines. ACoches, ADecoches and ANbLignes are outputs and are
// overwritten.
template <class T>
bool TContenuSelecAff<T>::Remplir(TListeSelec* AListe, TLignesSelec& ACoches,
                                  TLignesSelec& ADecoches, std::int32_t& ANbLignes,
                                  bool AGarderSelection) {
    AvantRemplissage(AListe, AGarderSelection);
    // A refill that does not keep the selection forgets the remembered references too, before the
    // restore below; otherwise RestaurerChoix could still find the old choices.
    if (!AGarderSelection) {
        ReinitialiserChoix();
        FRefsDecochees.clear();
        FRefsCochees.clear();
    }
    TXiTableAffListeSelec<T>* xi = FTableAff->XiAff();
    // Choices are restored when the sort changed or the store was emptied since the last refill.
    // Both flags are lowered here so that the next plain refill does not restore again.
    if (FTriModifie || xi->Videe()) {
        RestaurerChoix();
        FTriModifie = false;
        xi->SetVidee(false);
    }
    // Both sets are emptied before the loop and assigned after it, so when FCompterRefs is off
    // they stay empty and the label of displayed references shows zero.
    FRefsAffichees.Clear();
    FNumerosCochesInitiaux.Clear();
    const std::int32_t tri1 = AListe ? AListe->GetColonneTri1() : -1;
    const std::int32_t tri2 = AListe ? AListe->GetColonneTri2() : -1;
    // Both sets are gathered in number order, then made sets at once.
    std::vector<std::uint32_t> refs, initiaux;
    for (const std::uint32_t n : xi->GetNumerosArticles()) {
        const T* stocke = Contenu(n);
        // A number the store lists must have content. A missing one stops the refill with an
        // exception instead of leaving a row out silently.
        if (!stocke) throw EExceptionArticleInexistant(xi, n);
        if (tri1 != -1 || tri2 != -1) {
            // Completion works on a copy, since the stored content is changed only through
            // Modifier. The pointer is read again afterwards because the write may have replaced
            // what it pointed to.
            T complete = *stocke;
            CompleterTriEtStocker(AListe, n, complete);
            stocke = Contenu(n);
        }
        // This test comes after the sort completion on purpose: sorting needs the completed
        // contents even when nothing is counted.
        if (!FCompterRefs) continue;
        const T& contenu = *stocke;
        const TypeOptionsAffichageCumul options = OptionsCumul(n, contenu);
        const std::uint32_t ref = FTableAff->GetNumeroArticleRef(contenu);
        // A displayed reference must be non-zero, belong to an ordinary row rather than a total,
        // and pass the visibility rules. Several articles may share one reference; the set made
        // from this vector keeps it once.
        if (ref != 0 && !options.FEstUnCumul && FTableAff->CalculerVisibiliteArticle(contenu))
            refs.push_back(ref);
        const bool cumulAvecCoche = options.FEstUnCumul && options.FEstCheckCumul;
        // Visibility plays no part here: an article that is hidden but ticked at the start still
        // belongs to the initial choice. Any state other than cEtatDecoche counts as ticked.
        if (!cumulAvecCoche && GetEtatCocheInitialArticle(AListe, n, contenu) != cEtatDecoche)
            initiaux.push_back(n);
    }
    FRefsAffichees.Assign(std::span<const std::uint32_t>(refs));
    FNumerosCochesInitiaux.Assign(std::span<const std::uint32_t>(initiaux));
    // Must come before the row count and both LignesDe calls, which read the index this update
    // rebuilds. Done later, they would describe the previous order.
    FTableAff->MajVisibilitesEtTri();
    // Emptied once the update has run, so that numbers requested for this refill are not carried
    // into the next.
    FTableAff->NumerosSouhaitesVisibles().Clear();
    ANbLignes = FTableAff->IndexTri().Nombre();
    ACoches = LignesDe(FNumerosCoches);
    ADecoches = LignesDe(FNumerosDecoches);
    return false;
}

// --- Rows ---------------------------------------------------------------------------------------

template <class T>
TypeOptionsAffichageCumul TContenuSelecAff<T>::OptionsCumul(std::uint32_t ANumero,
                                                            const T& AContenu) {
    // The options are initialised before FormatCumulStd sees them, so a field it leaves alone has
    // a defined value.
    TypeOptionsAffichageCumul options;
    options.Initialiser();
    FTableAff->FormatCumulStd(ANumero, AContenu, options);
    return options;
}

template <class T>
bool TContenuSelecAff<T>::EstLigneCumul(TListeSelec*, std::int32_t ALigne) {
    const std::uint32_t n = NumeroDeLigne(ALigne);
    const T* contenu = Contenu(n);
    // A line without content is not a total row.
    return contenu && OptionsCumul(n, *contenu).FEstUnCumul;
}

template <class T>
std::int32_t TContenuSelecAff<T>::GetNbLignes(TListeSelec*) {
    // Reads the same index as Remplir, so the answer matches the ANbLignes of the last refill
    // until the index changes.
    return FTableAff->IndexTri().Nombre();
}

// ALigne is written even on failure and is then negative, so callers must test the result before
// using it.
template <class T>
bool TContenuSelecAff<T>::NumeroEnLigne(std::uint32_t ANumero, std::int32_t& ALigne) {
    ALigne = FTableAff->NumeroEnLigne(ANumero);
    return ALigne >= 0;
}

// On failure ANumero is 0, the number that stands for no article.
template <class T>
bool TContenuSelecAff<T>::LigneEnNumero(std::int32_t ALigne, std::uint32_t& ANumero) {
    ANumero = NumeroDeLigne(ALigne);
    return ANumero != 0;
}

// --- Cells
// ------------------------------------------------------------------------------------------

template <class T>
String TContenuSelecAff<T>::GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                                            std::int32_t ALigne) {
    if (AColonne == -1) return {};
    String texte;
    // The editor goes first, and before the test for negative lines, so it can supply text for a
    // line that has no article. Only when it declines does the table format the field.
    if (FEditeur->GetTexteStd(AListe, AColonne, ALigne, texte)) return texte;
    if (ALigne < 0) return {};
    const std::uint32_t n = NumeroDeLigne(ALigne);
    // DoCompleter receives just the column being shown, so a content is completed for one cell at
    // a time.
    const std::int32_t colonnes[] = {AColonne};
    return FTableAff->GetTexteChampStd(n, FTableAff->DoCompleter(n, colonnes), AColonne);
}

template <class T>
bool TContenuSelecAff<T>::GetOptionsAffichageCellule(TListeSelec* AListe, std::int32_t AColonne,
                                                     std::int32_t ALigne,
                                                     TypeOptionsAffichageCellule& AOptions) {
    // Unlike the image and character queries below, nothing stops here on missing content: for a
    // negative line the per-row operation is called with number 0.
    const std::uint32_t n = NumeroDeLigne(ALigne);
    const std::int32_t colonnes[] = {AColonne};
    return GetOptionsAffichageCelluleArticle(AListe, n, FTableAff->DoCompleter(n, colonnes),
                                             AColonne, ALigne, AOptions);
}

template <class T>
TGraphic* TContenuSelecAff<T>::GetImageCellule(TListeSelec* AListe, std::int32_t AColonne,
                                               std::int32_t ALigne,
                                               TypeOptionsAffichageImageCellule& AOptions) {
    const std::uint32_t n = NumeroDeLigne(ALigne);
    // Images are chosen from the content as stored, without completing the column first. An
    // override that needs a completed field has to obtain it itself.
    const T* contenu = Contenu(n);
    if (!contenu) return nullptr;
    return GetImageCelluleArticle(AListe, n, *contenu, AColonne, ALigne, AOptions);
}

template <class T>
TypeInfoChar TContenuSelecAff<T>::GetInfoCharCellule(TListeSelec* AListe, std::int32_t AColonne,
                                                     std::int32_t ALigne,
                                                     TypeOptionsAffichageImageCellule& AOptions) {
    const std::uint32_t n = NumeroDeLigne(ALigne);
    const T* contenu = Contenu(n);
    if (!contenu) {
        // Reset gives the empty value, the same answer as the default GetInfoCharCelluleArticle.
        TypeInfoChar vide;
        vide.Reset();
        return vide;
    }
    return GetInfoCharCelluleArticle(AListe, n, *contenu, AColonne, ALigne, AOptions);
}

template <class T>
void TContenuSelecAff<T>::DessinerCellulePersonnalise(TListeSelec* AListe, std::int32_t AColonne,
                                                      std::int32_t ALigne,
                                                      const TypeOptionsAffichageCellule& AOptions,
                                                      TCanvas* ACanvas, const TRect& ARect) {
    // When the editor has drawn the cell, the per-row drawing must not follow, or it would paint
    // over it.
    if (FEditeur->DessinerCellule(AListe, AColonne, ALigne, AOptions, ACanvas, ARect)) return;
    const std::uint32_t n = NumeroDeLigne(ALigne);
    const std::int32_t colonnes[] = {AColonne};
    DessinerCellulePersonnaliseArticle(AListe, n, FTableAff->DoCompleter(n, colonnes), AColonne,
                                       ALigne, AOptions, ACanvas, ARect);
}

template <class T>
bool TContenuSelecAff<T>::EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                                            std::int32_t ALigne) {
    // Editability is decided by the editor alone; this is its answer reversed.
    return !FEditeur->EstEditable(AListe, AColonne, ALigne);
}

template <class T>
String TContenuSelecAff<T>::GetHintCellule(TListeSelec* AListe, std::int32_t AColonne,
                                           std::int32_t ALigne, bool& AForcer) {
    const std::uint32_t n = NumeroDeLigne(ALigne);
    if (const T* contenu = Contenu(n)) {
        String hint = GetHintCelluleArticle(AListe, n, *contenu, AColonne, ALigne, AForcer);
        // An empty hint from the row means "nothing special" and hands over to the base class.
        // AForcer goes by reference to both, so a value set by the row operation is still there
        // when the base is asked.
        if (!hint.empty()) return hint;
    }
    return TContenuSelec::GetHintCellule(AListe, AColonne, ALigne, AForcer);
}

template <class T>
String TContenuSelecAff<T>::GetHintBoutonCumul(TListeSelec* AListe, std::int32_t ALigne,
                                               TypeBoutonCumul ABouton) {
    const std::uint32_t n = NumeroDeLigne(ALigne);
    const T* contenu = Contenu(n);
    return contenu ? GetHintBoutonCumulArticle(AListe, n, *contenu, ALigne, ABouton) : String();
}

// --- Clicks
// -------------------------------------------------------------------------------------------

template <class T>
template <class F>
void TContenuSelecAff<T>::ModifierParClic(TListeSelec* AListe, std::int32_t ALigne, F AClic) {
    const std::uint32_t n = NumeroDeLigne(ALigne);
    const T* stocke = Contenu(n);
    if (!stocke) return;
    // The handler edits a copy, so returning false drops its changes and the store stays as it
    // was.
    T copie = *stocke;
    if (!AClic(n, copie)) return;
    // The store is written before SurModificationArticle and the refresh, so both find the new
    // content. AListe must not be nil once a handler answers true.
    FTableAff->XiAff()->Modifier(n, copie);
    SurModificationArticle(n, copie);
    AListe->Actualiser(true);
}

template <class T>
void TContenuSelecAff<T>::SurClicBoutonCumul(TListeSelec* AListe, std::int32_t ALigne,
                                             TypeBoutonCumul ABouton, const TRect& ARect) {
    ModifierParClic(AListe, ALigne, [&](std::uint32_t ANumero, T& AContenu) {
        return SurClicBoutonCumulArticle(AListe, ANumero, AContenu, ALigne, ABouton, ARect);
    });
}

template <class T>
void TContenuSelecAff<T>::SurClicCellule(TListeSelec* AListe, std::int32_t ALigne,
                                         std::int32_t AColonne, TShiftState AShift, TPoint APoint) {
    // The base handles the click first, so the row is looked up in the state the base leaves
    // behind.
    TContenuSelec::SurClicCellule(AListe, ALigne, AColonne, AShift, APoint);
    ModifierParClic(AListe, ALigne, [&](std::uint32_t ANumero, T& AContenu) {
        return SurClicCelluleArticle(AListe, ANumero, AContenu, ALigne, AColonne, AShift, APoint);
    });
}

// --- Sort and search
// -------------------------------------------------------------------------------------

template <class T>
void TContenuSelecAff<T>::SetColonnesTri(TListeSelec* AListe, std::int32_t AColonne1,
                                         std::int32_t AColonne2) {
    SetColonnesTriListe(AListe, {AColonne1, AColonne2});
}

template <class T>
std::int32_t TContenuSelecAff<T>::GetLigneDeTexte(TListeSelec* AListe, const String& ATexte) {
    if (!AListe->AOption(cSelecParseurSurColonneDeTri))
        return TContenuSelec::GetLigneDeTexte(AListe, ATexte);
    const T cherche = GetContenuDeTexte(AListe, ATexte, AListe->GetColonneTri1());
    const std::int32_t nb = AListe->GetNbLignes();
    for (std::int32_t ligne = 0; ligne < nb; ++ligne) {
        if (!EstLigneRecherchable(AListe, ligne)) continue;
        const T* contenu = Contenu(NumeroDeLigne(ligne));
        if (contenu && FTableAff->ComparerPourTri(*contenu, cherche) >= 0) return ligne;
    }
    return nb - 1;
}

// --- Defaults of the per-row operations
// -------------------------------------------------------------------

template <class T>
String TContenuSelecAff<T>::GetHintBoutonCumulArticle(TListeSelec*, std::uint32_t, const T&,
                                                      std::int32_t, TypeBoutonCumul) {
    return {};
}

template <class T>
String TContenuSelecAff<T>::GetHintCelluleArticle(TListeSelec*, std::uint32_t, const T&,
                                                  std::int32_t, std::int32_t, bool&) {
    // Empty by default, which makes GetHintCellule fall back on the base class's hint.
    return {};
}

template <class T>
TGraphic* TContenuSelecAff<T>::GetImageCelluleArticle(TListeSelec*, std::uint32_t, const T&,
                                                      std::int32_t, std::int32_t,
                                                      TypeOptionsAffichageImageCellule&) {
    return nullptr;
}

template <class T>
TypeInfoChar TContenuSelecAff<T>::GetInfoCharCelluleArticle(TListeSelec*, std::uint32_t, const T&,
                                                            std::int32_t, std::int32_t,
                                                            TypeOptionsAffichageImageCellule&) {
    TypeInfoChar vide;
    vide.Reset();
    return vide;
}

template <class T>
bool TContenuSelecAff<T>::GetOptionsAffichageCelluleArticle(TListeSelec*, std::uint32_t, const T&,
                                                            std::int32_t, std::int32_t,
                                                            TypeOptionsAffichageCellule&) {
    return true;
}

template <class T>
void TContenuSelecAff<T>::DessinerCellulePersonnaliseArticle(TListeSelec*, std::uint32_t, const T&,
                                                             std::int32_t, std::int32_t,
                                                             const TypeOptionsAffichageCellule&,
                                                             TCanvas*, const TRect&) {}

// The default ignores the text and gives a value-initialised T. A list that turns on the search by
// sort column needs an override for the typed text to matter.
template <class T>
T TContenuSelecAff<T>::GetContenuDeTexte(TListeSelec*, const String&, std::int32_t) {
    return T{};
}

template <class T>
bool TContenuSelecAff<T>::SurClicCelluleArticle(TListeSelec*, std::uint32_t, T&, std::int32_t,
                                                std::int32_t, TShiftState, const TPoint&) {
    // False tells ModifierParClic that nothing changed, so a click neither writes to the store nor
    // refreshes the list unless a descendant overrides this.
    return false;
}

template <class T>
bool TContenuSelecAff<T>::SurClicBoutonCumulArticle(TListeSelec*, std::uint32_t, T&, std::int32_t,
                                                    TypeBoutonCumul, const TRect&) {
    return false;
}

// Called at the very start of Remplir, before any choice is dropped or restored, which lets a
// descendant prepare its data.
template <class T>
void TContenuSelecAff<T>::AvantRemplissage(TListeSelec*, bool) {}

// Called after the store has been written and before the list is refreshed; it is not called for
// the sort completion done by Remplir.
template <class T>
void TContenuSelecAff<T>::SurModificationArticle(std::uint32_t, const T&) {}

}  // namespace vx
