/*
 * Feeds a selection list with the articles of a table, preceded by optional special rows that are
 * plain labels. Remplir decides which article stands at which row and records it in
 * FNumerosAffiches; the other methods translate rows through that record, so it has to match what
 * the list shows. Choices are kept as article numbers rather than rows, since a sort, a filter or
 * a new fill moves the rows. The initial selection is held apart from the current choice: check
 * lists show the first as the starting state of the boxes and track changes against it. Cell
 * requests are split by row kind, articles going on to the methods that take an article number.
 */
#include "ui/selection/tables/ContenuSelecXi.h"

#include <algorithm>

#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

// The numbers are copied, so the caller's span need not outlive the call. ASelection seeds both
// the initial state, which later calls here leave alone, and the current choice, which SetChoix
// and Valider replace.
TContenuSelecXi::TContenuSelecXi(TSurTable, TCustomXi* AXi, TIndexComparaison_* AIndex,
                                 std::span<const std::uint32_t> ANumeros,
                                 std::span<const std::uint32_t> ASelection)
    : FXi(AXi),
      FOrdre(AIndex),
      FNumeros(ANumeros.begin(), ANumeros.end()),
      FSelectionInitiale(ASelection),
      FNumerosChoisis(ASelection) {
    // No grouping rows: the interfacer's cumul question is left unanswered,
    // which the list reads as an empty description.
    FInterfaceur = Creer<TInterfaceurListe>(AXi);
}

// The table is taken from the index, which therefore must not be null.
TContenuSelecXi::TContenuSelecXi(TSurOrdre, TIndexComparaison_* AIndex,
                                 std::span<const std::uint32_t> ANumeros,
                                 std::span<const std::uint32_t> ASelection)
    : TContenuSelecXi(SurTable, AIndex->GetXi(), AIndex, ANumeros, ASelection) {}

TContenuSelecXi::TContenuSelecXi(TSurOrdreComplet, TIndexComparaison_* AIndex,
                                 std::span<const std::uint32_t> ASelection)
    : TContenuSelecXi(SurOrdre, AIndex, AIndex->GetNumeros(), ASelection) {
    // Makes GetNumerosAffiches ask the index for its numbers again at each fill, instead of using
    // the copy made at construction.
    FTousLesArticles = true;
}

TContenuSelecXi::~TContenuSelecXi() {
    // Whoever still holds the interfacer (the grid) must not reach the table.
    if (FInterfaceur) FInterfaceur->Detacher();
}

// An index over another table is not adopted, yet its table is returned, so the caller can
// compare. A null index changes nothing and gives null. The new order shows at the next fill.
TCustomXi* TContenuSelecXi::SetOrdre(TIndexComparaison_* AIndex) {
    if (AIndex && AIndex->GetXi() == FXi) FOrdre = AIndex;
    return AIndex ? AIndex->GetXi() : nullptr;
}

// A special row is identified by its position in ALibelles, and the articles start right after the
// last one. The current special choice is reset to ACochees. Once a fill has been done, Remplir no
// longer reads that choice until SetChoix lowers FRempli.
void TContenuSelecXi::DefinirLignesSpeciales(std::vector<String> ALibelles,
                                             std::span<const std::int32_t> ACochees,
                                             bool ACompatibles) {
    FLignesSpeciales = std::move(ALibelles);
    FSpecialesInitiales = TypeEnsemble<std::int32_t>(ACochees);
    FSpecialesCompatibles = ACompatibles;
    FSpecialesChoisies = FSpecialesInitiales;
}

void TContenuSelecXi::SetChoix(TListeSelec* AListe, std::span<const std::uint32_t> ANumeros,
                               std::span<const std::int32_t> ASpeciales) {
    // The next fill takes the choice as the first one does.
    FNumerosAffiches.clear();
    // Remplir takes up the stored choice only while this is false and it is not asked to keep the
    // list's selection. Without a list, the choice waits for the next fill.
    FRempli = false;
    FNumerosChoisis = TypeEnsemble<std::uint32_t>(ANumeros);
    FSpecialesChoisies = TypeEnsemble<std::int32_t>(ASpeciales);
    if (AListe) AListe->Actualiser(false);
}

// Articles deleted from the table since they were chosen are dropped from the answer.
TNumerosXi TContenuSelecXi::GetNumerosChoisis() const {
    const std::vector<std::uint32_t> choisis = FNumerosChoisis.Items();
    return FXi ? FXi->FiltrerNumerosExistants(choisis) : TNumerosXi{};
}

// With 2 special rows and articles 40, 12, 7 displayed, row 3 gives k = 1 and article 12, while
// row 1 gives k = -1 and False. ANumero is 0 whenever the answer is False, and callers rely on
// that.
bool TContenuSelecXi::EstLigneArticle(std::int32_t ALigne, std::uint32_t& ANumero) const {
    ANumero = 0;
    const std::int32_t k = ALigne - GetNombreLignesSpeciales();
    if (ALigne < 0 || k < 0 || k >= static_cast<std::int32_t>(FNumerosAffiches.size()))
        return false;
    ANumero = FNumerosAffiches[static_cast<std::size_t>(k)];
    return true;
}

// Rows are read against the current FNumerosAffiches, so this must run before a new fill replaces
// it. Both sets are emptied first, and a row that is not an article keeps its row number as its
// identity.
void TContenuSelecXi::SeparerLignes(std::span<const std::int32_t> ALignes,
                                    TypeEnsemble<std::uint32_t>& ANumeros,
                                    TypeEnsemble<std::int32_t>& ASpeciales) const {
    ANumeros.Clear();
    ASpeciales.Clear();
    for (const std::int32_t ligne : ALignes) {
        std::uint32_t n = 0;
        if (EstLigneArticle(ligne, n))
            ANumeros.Add(n);
        else
            ASpeciales.Add(ligne);
    }
}

RefPtr<IInterfaceurListe> TContenuSelecXi::GetInterfaceurListe() {
    return RefPtr<IInterfaceurListe>(FInterfaceur.get());
}

// Stores the final state of the boxes as well as the two lists of changes, all turned into numbers
// now because the rows lose their meaning at the next fill.
bool TContenuSelecXi::Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                              const TLignesSelec& ADecoches) {
    SeparerLignes(AListe->GetLignesCochees(), FNumerosChoisis, FSpecialesChoisies);
    SeparerLignes(ACoches, FNumerosValides, FSpecialesValidees);
    SeparerLignes(ADecoches, FNumerosDecochesValides, FSpecialesDecocheesValidees);
    return true;
}

// Without an order the numbers keep the sequence they were given in. The sort direction is not
// applied here but in Remplir.
TNumerosXi TContenuSelecXi::GetNumerosAffiches() {
    if (!FOrdre) return FNumeros;
    if (FTousLesArticles) {
        const TNumerosXi tous = FOrdre->GetNumeros();
        return FOrdre->TrierNumeros(tous, false);
    }
    return FOrdre->TrierNumeros(FNumeros, false);
}

// Rebuilds the rows and carries the ticks over by article number. If article 12 was ticked at row
// 3 and now comes out at row 5, ACoches goes in with 3 and comes back with 5. A ticked article
// that the filter hides or that is gone drops out of the sets. When nothing is to be kept and a
// fill was already done, the sets come back empty.
bool TContenuSelecXi::Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                              std::int32_t& ANbLignes, bool AGarderSelection) {
    TypeEnsemble<std::uint32_t> choisis, decoches;
    TypeEnsemble<std::int32_t> speciales, specialesDecochees;
    if (AGarderSelection) {
        // The incoming rows belong to the previous fill, so they are converted before
        // FNumerosAffiches is cleared below.
        SeparerLignes(ACoches, choisis, speciales);
        SeparerLignes(ADecoches, decoches, specialesDecochees);
    } else if (!FRempli) {
        choisis = FNumerosChoisis;
        speciales = FSpecialesChoisies;
    }
    // In a check list the rows chosen at first show ticked by their
    // initial state: the list's sets hold the user's changes only.
    if (AListe->AOption(cSelecAvecCheck)) {
        // With 7 and 12 selected initially and 7, 12, 40 chosen, only the row of 40 goes into
        // ACoches.
        choisis.Remove(FSelectionInitiale);
        speciales.Remove(FSpecialesInitiales);
    }

    ANbLignes = 0;
    ACoches.clear();
    ADecoches.clear();
    FNumerosAffiches.clear();
    const std::int32_t nbSpeciales = GetNombreLignesSpeciales();
    for (std::int32_t i = 0; i < nbSpeciales; ++i) {
        if (speciales.Contains(i)) ACoches.push_back(i);
        if (specialesDecochees.Contains(i)) ADecoches.push_back(i);
        ++ANbLignes;
    }

    TNumerosXi numeros = GetNumerosAffiches();
    // Only the articles are turned over; the special rows were counted before and stay on top in
    // their own order.
    if (FInterfaceur && FInterfaceur->GetSensTri()[0] < 0)
        std::reverse(numeros.begin(), numeros.end());
    FNumerosAffiches.reserve(numeros.size());
    for (const std::uint32_t n : numeros) {
        if (FFiltre && !FFiltre(n)) continue;
        // ANbLignes is at this point the row the article is about to take. The filter has already
        // skipped hidden articles, so the counter and FNumerosAffiches advance together, which is
        // what EstLigneArticle depends on.
        if (choisis.Contains(n)) ACoches.push_back(ANbLignes);
        if (decoches.Contains(n)) ADecoches.push_back(ANbLignes);
        FNumerosAffiches.push_back(n);
        ++ANbLignes;
    }
    FRempli = true;
    return false;
}

bool TContenuSelecXi::LigneEnNumero(std::int32_t ALigne, std::uint32_t& ANumero) {
    return EstLigneArticle(ALigne, ANumero);
}

// Answers from the initial selection alone, whatever the user has ticked since.
TypeEtatCoche TContenuSelecXi::GetEtatCocheInitial(TListeSelec*, std::int32_t ALigne) {
    std::uint32_t n = 0;
    if (EstLigneArticle(ALigne, n))
        return FSelectionInitiale.Contains(n) ? cEtatCoche : cEtatDecoche;
    return FSpecialesInitiales.Contains(ALigne) ? cEtatCoche : cEtatDecoche;
}

TypeEtatCoche TContenuSelecXi::GetEtatCocheGeneral(TListeSelec* AListe) {
    // Every article row with a box ticked and nothing else: the special
    // rows do not count towards "all".
    TLignesSelec attendues;
    const std::int32_t nbSpeciales = GetNombreLignesSpeciales();
    const std::int32_t nbLignes = AListe->GetNbLignes();
    for (std::int32_t l = nbSpeciales; l < nbLignes; ++l)
        if (AvecCoche(l)) attendues.push_back(l);
    // Without this test, a list with no article to tick and nothing ticked would compare two empty
    // sets and report everything ticked.
    if (!attendues.empty()) {
        TLignesSelec cochees = AListe->GetLignesCochees();
        // The expected rows were gathered in ascending order, so the ticked ones must be sorted
        // for the comparison to hold. With 2 special rows and boxes on rows 2 and 4, ticks 4, 2
        // match; ticks 0, 2, 4 do not and go to the inherited answer.
        std::sort(cochees.begin(), cochees.end());
        if (cochees == attendues) return cEtatCoche;
    }
    return TContenuSelec::GetEtatCocheGeneral(AListe);
}

// Starts from the inherited rows and removes the special ones when they may not be ticked together
// with articles. With 2 special rows, 0, 1, 2, 3 becomes 2, 3. For a state other than unticked or
// mixed, the inherited rows stand.
bool TContenuSelecXi::GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat,
                                             TLignesSelec& ALignes) {
    const bool resultat = TContenuSelec::GetLignesCocheGenerale(AListe, AEtat, ALignes);
    const std::int32_t nbSpeciales = GetNombreLignesSpeciales();
    if (FSpecialesCompatibles || nbSpeciales == 0) return resultat;
    if (AEtat != cEtatDecoche && AEtat != cEtatMixte) return resultat;
    // From nothing ticked back to a first choice, that choice stands as it
    // was, special rows included.
    const bool choixInitial = !FSelectionInitiale.IsEmpty() || !FSpecialesInitiales.IsEmpty();
    if (AEtat == cEtatDecoche && choixInitial) return resultat;
    std::erase_if(ALignes, [nbSpeciales](std::int32_t l) { return l >= 0 && l < nbSpeciales; });
    return resultat;
}

// ALignes refers to the fill still recorded, so this has to come before the next one.
// FNumerosAffiches is left intact, which keeps the remaining rows of the loop readable. An article
// that still exists in the table stays in FNumeros.
void TContenuSelecXi::ApresSuppression(TListeSelec*, const TLignesSelec& ALignes) {
    for (const std::int32_t ligne : ALignes) {
        std::uint32_t n = 0;
        if (EstLigneArticle(ligne, n) && FXi && !FXi->ArticleExiste(n)) std::erase(FNumeros, n);
    }
}

std::int32_t TContenuSelecXi::DeplacerLigne(TListeSelec* AListe,
                                            const TypeCoordListeSelec& AOrigine,
                                            const TypeCoordListeSelec& ADestination) {
    // Working copies, because DeplacerArticle receives them by reference and may adjust them; the
    // row selected afterwards is the destination as it left it. A special row is not moved, but
    // the destination is still selected.
    TypeCoordListeSelec origine = AOrigine;
    TypeCoordListeSelec destination = ADestination;
    std::uint32_t n = 0;
    if (EstLigneArticle(origine.Rang, n)) DeplacerArticle(AListe, n, origine, destination);
    const std::int32_t ligneGrille = AListe->GetLigneGrille(destination.Rang);
    AListe->SelectionnerLignes({ligneGrille});
    return -1;
}

bool TContenuSelecXi::SontCompatibles(TListeSelec*, std::int32_t ALigneCochee,
                                      std::int32_t ALigneNouvelle) {
    if (FSpecialesCompatibles) return true;
    std::uint32_t n = 0;
    // Two articles go together, and so do two special rows, but not one of each. Only the two
    // answers matter; the number is overwritten.
    return EstLigneArticle(ALigneCochee, n) == EstLigneArticle(ALigneNouvelle, n);
}

String TContenuSelecXi::GetTexteCellule(TListeSelec*, std::int32_t AColonne, std::int32_t ALigne) {
    std::uint32_t n = 0;
    if (EstLigneArticle(ALigne, n)) return GetTexteCelluleArticle(n, AColonne);
    // A special row gives the same label for any column; GetOptionsAffichageCellule merges the row
    // into one cell.
    if (ALigne >= 0 && ALigne < GetNombreLignesSpeciales())
        return FLignesSpeciales[static_cast<std::size_t>(ALigne)];
    return {};
}

bool TContenuSelecXi::GetOptionsAffichageCellule(TListeSelec* AListe, std::int32_t AColonne,
                                                 std::int32_t ALigne,
                                                 TypeOptionsAffichageCellule& AOptions) {
    std::uint32_t n = 0;
    if (!EstLigneArticle(ALigne, n)) AOptions.FusionLigneEntiere = true;
    // Called for special rows as well, with article number 0, so an implementation must accept 0.
    // The image, glyph and drawing methods below are reached for article rows only.
    return GetOptionsAffichageCelluleArticle(AListe, n, AColonne, AOptions);
}

TGraphic* TContenuSelecXi::GetImageCellule(TListeSelec* AListe, std::int32_t AColonne,
                                           std::int32_t ALigne,
                                           TypeOptionsAffichageImageCellule& AOptions) {
    std::uint32_t n = 0;
    if (!EstLigneArticle(ALigne, n)) return nullptr;
    return GetImageCelluleArticle(AListe, n, AColonne, AOptions);
}

TypeInfoChar TContenuSelecXi::GetInfoCharCellule(TListeSelec* AListe, std::int32_t AColonne,
                                                 std::int32_t ALigne,
                                                 TypeOptionsAffichageImageCellule& AOptions) {
    std::uint32_t n = 0;
    if (!EstLigneArticle(ALigne, n)) return TypeInfoChar{};
    return GetInfoCharCelluleArticle(AListe, n, AColonne, AOptions);
}

void TContenuSelecXi::DessinerCellulePersonnalise(TListeSelec* AListe, std::int32_t AColonne,
                                                  std::int32_t ALigne,
                                                  const TypeOptionsAffichageCellule& AOptions,
                                                  TCanvas* ACanvas, const TRect& ARect) {
    std::uint32_t n = 0;
    if (EstLigneArticle(ALigne, n))
        DessinerCellulePersonnaliseArticle(AListe, n, AColonne, ALigne, AOptions, ACanvas, ARect);
}

// Leaves the options untouched, so the merging requested for a special row stands.
bool TContenuSelecXi::GetOptionsAffichageCelluleArticle(TListeSelec*, std::uint32_t, std::int32_t,
                                                        TypeOptionsAffichageCellule&) {
    return true;
}

TGraphic* TContenuSelecXi::GetImageCelluleArticle(TListeSelec*, std::uint32_t, std::int32_t,
                                                  TypeOptionsAffichageImageCellule&) {
    return nullptr;
}

TypeInfoChar TContenuSelecXi::GetInfoCharCelluleArticle(TListeSelec*, std::uint32_t, std::int32_t,
                                                        TypeOptionsAffichageImageCellule&) {
    return TypeInfoChar{};
}

void TContenuSelecXi::DessinerCellulePersonnaliseArticle(TListeSelec*, std::uint32_t, std::int32_t,
                                                         std::int32_t,
                                                         const TypeOptionsAffichageCellule&,
                                                         TCanvas*, const TRect&) {}

// Leaves both coordinates as they are, so DeplacerLigne selects the destination it was given.
void TContenuSelecXi::DeplacerArticle(TListeSelec*, std::uint32_t, TypeCoordListeSelec&,
                                      TypeCoordListeSelec&) {}

}  // namespace vx
