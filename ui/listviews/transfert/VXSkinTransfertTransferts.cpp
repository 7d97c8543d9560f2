// The four transfers between the sides, the buttons' states, the refresh
// and the moves of the destination's selection.

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "ui/controls/boutons/VXButton.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"

namespace vx {

// The host may be asked about the same element many times: at each refresh of the buttons, while
// rows are dragged over a list, and again in the transfer itself. The answer given for a button is
// not kept for the click.
bool TVXSkinTransfert::Accepte(std::uint32_t AElement, TypeRequete ARequete) {
    return !SurRequetePassage || SurRequetePassage(this, AElement, ARequete);
}

void TVXSkinTransfert::TransfererSelectionVersDestination() {
    Transferer(SelecVersDest);
}
void TVXSkinTransfert::TransfererSelectionVersOrigine() {
    Transferer(SelecVersOrig);
}
void TVXSkinTransfert::TransfererToutVersDestination() {
    Transferer(ToutVersDest);
}
void TVXSkinTransfert::TransfererToutVersOrigine() {
    Transferer(ToutVersOrig);
}

// Taken from the list's current selection, so it must be read before that selection is emptied or
// the side changes. Selected rows past the side's last element are skipped; without the test they
// would come out as element 0.
std::vector<std::uint32_t> TVXSkinTransfert::ElementsSelectionnes(bool ADansDestination) const {
    const TVXSkinListe& liste = ADansDestination ? *FListeDestination : *FListeOrigine;
    std::vector<std::uint32_t> elements;
    for (const std::uint32_t l : liste.GetEnsembleSelection().Items()) {
        const auto ligne = static_cast<std::int32_t>(l);
        if (EstLigneDElement(ADansDestination, ligne))
            elements.push_back(ElementDeLigne(ADansDestination, ligne));
    }
    return elements;
}

// The rows come out in the order of AElements, not in row order, and an element absent from the
// origin gives no row. FindPos counts from 0 and the list's rows from 1, hence the added one.
std::vector<std::uint32_t> TVXSkinTransfert::LignesOrigine(
    const std::vector<std::uint32_t>& AElements) const {
    std::vector<std::uint32_t> lignes;
    lignes.reserve(AElements.size());
    for (const std::uint32_t e : AElements) {
        std::int32_t i = -1;
        if (FOrigine.FindPos(e, i)) lignes.push_back(static_cast<std::uint32_t>(i + 1));
    }
    return lignes;
}

std::vector<std::uint32_t> TVXSkinTransfert::LignesDestination(
    const std::vector<std::uint32_t>& AElements) const {
    // One pass over the destination: each element's first row.
    const TypeEnsemble<std::uint32_t> cherches(AElements);
    // Add tells whether the element is new here, so a repeated element counts once: looking for 5
    // in the destination 5, 7, 5 gives row 1 only. The rows come out in increasing order, whatever
    // the order of AElements.
    TypeEnsemble<std::uint32_t> trouves;
    std::vector<std::uint32_t> lignes;
    for (std::int32_t i = 0; i < FDestination.Count(); ++i)
        if (cherches.Contains(FDestination[i]) && trouves.Add(FDestination[i]))
            lignes.push_back(static_cast<std::uint32_t>(i + 1));
    return lignes;
}

// The sides change first, then the row counts, then the target's selection. A transfer the host
// refuses still runs to the end with nothing accepted, so the lists are refreshed and
// OnListeChange is heard all the same.
void TVXSkinTransfert::Transferer(TypeRequete ARequete) {
    const bool versDestination = ARequete == SelecVersDest || ARequete == ToutVersDest;
    const bool selection = TypesTransfertVelmont::EstRequeteSelection(ARequete);
    TVXSkinListe& source = versDestination ? *FListeOrigine : *FListeDestination;

    // 1. The "all" transfers may first select every source row.
    if (!selection && ToutSelectionnerSurToutTransferer) source.SelectionnerTout();

    // 2. The candidates, sorted into accepted and refused.
    std::vector<std::uint32_t> candidats;
    // The source side is the opposite of the target, hence the negation. The candidates are
    // gathered before the selections are emptied further down, or there would be none left.
    if (selection) {
        candidats = ElementsSelectionnes(!versDestination);
    } else if (versDestination) {
        candidats = FOrigine.Items();
    } else if (!FListeDestination->EstRechercheVisible()) {
        // While a search shows, the rows shown are not the whole destination.
        candidats = FDestination.Items();
    }
    std::vector<std::uint32_t> acceptes, refuses;
    for (const std::uint32_t e : candidats)
        (Accepte(e, ARequete) ? acceptes : refuses).push_back(e);
    // Elements arrive in increasing order, not in the order of the rows they left: the appended
    // block in the destination is therefore sorted, and so are the rows LignesOrigine finds for
    // them.
    std::sort(acceptes.begin(), acceptes.end());

    // The selections that stay, by their elements (their rows move with
    // the elements that come and go).
    if (ARequete == SelecVersDest) FListeDestination->ViderSelection();
    if (ARequete == SelecVersOrig) {
        FListeOrigine->ViderSelection();
        FListeDestination->ViderSelection();
    }
    std::vector<std::uint32_t> gardesCible;
    if (ARequete == ToutVersDest) gardesCible = ElementsSelectionnes(true);
    // Kept as elements because an arrival shifts the rows: in an origin holding 2 and 5 with 5
    // selected (row 2), the arrival of 3 puts 5 on row 3.
    if (ARequete == ToutVersOrig) gardesCible = ElementsSelectionnes(false);

    // 3. The transfer itself.
    const bool aLieu = !SurRequeteTransfert ||
                       SurRequeteTransfert(this, static_cast<std::uint32_t>(candidats.size()),
                                           static_cast<std::uint32_t>(acceptes.size()));
    // Emptied so that the steps shared by both outcomes select no arrival in the target.
    if (!aLieu) acceptes.clear();
    if (aLieu && versDestination) {
        FOrigine.Remove(std::span<const std::uint32_t>(acceptes));
        FDestination.Append(std::span<const std::uint32_t>(acceptes));
    } else if (aLieu) {
        // The destination may hold an element twice: each accepted
        // occurrence takes away one row of it, the first ones, in one pass.
        std::unordered_map<std::uint32_t, std::size_t> partants;
        // Counts the occurrences to take away. With 5 accepted once, the destination 5, 8, 5
        // becomes 8, 5; accepted twice, it becomes 8.
        for (const std::uint32_t e : acceptes) ++partants[e];
        std::vector<std::uint32_t> restants;
        restants.reserve(static_cast<std::size_t>(FDestination.Count()));
        for (const std::uint32_t e : FDestination) {
            const auto it = partants.find(e);
            if (it != partants.end() && it->second > 0) {
                --it->second;
                continue;
            }
            restants.push_back(e);
        }
        FDestination.Assign(std::move(restants));
        FOrigine.Add(std::span<const std::uint32_t>(acceptes));
    }
    // The passage event comes when the sides are already changed but the lists still have their
    // old row counts. The refused elements' rows are looked up in the changed source: if 2 leaves
    // the origin 1, 2, 3 and 3 is refused, row 2 is selected.
    if (aLieu) {
        Declencher(versDestination ? SurPassageVersDestination : SurPassageVersOrigine, this,
                   acceptes);
        // Only the refused elements stay selected in the source list.
        source.Grille()->SetLignesSelectionnees(TypeEnsemble<std::uint32_t>(
            versDestination ? LignesOrigine(refuses) : LignesDestination(refuses)));
    }

    // 4. The lists get their new numbers of rows, the host hears, and the
    // moved rows are selected in the target list.
    DonnerNombresLignes();
    // Looked up after the transfer, so that the kept elements give their new rows.
    std::vector<std::uint32_t> lignesCibles =
        versDestination ? LignesDestination(gardesCible) : LignesOrigine(gardesCible);
    if (versDestination) {
        // The accepted elements were appended in this order.
        const auto premiere =
            static_cast<std::uint32_t>(FDestination.Count() - acceptes.size() + 1);
        // Rows come from the position, not from a search: LignesDestination would give the earlier
        // row of an element the destination already held. With 5 elements after 2 arrivals, the
        // first is row 5 - 2 + 1 = 4.
        for (std::size_t i = 0; i < acceptes.size(); ++i)
            lignesCibles.push_back(premiere + static_cast<std::uint32_t>(i));
    } else {
        const std::vector<std::uint32_t> arrivees = LignesOrigine(acceptes);
        lignesCibles.insert(lignesCibles.end(), arrivees.begin(), arrivees.end());
    }
    TVXSkinListe& cible = versDestination ? *FListeDestination : *FListeOrigine;
    // Here the target's rows are selected after the refresh, so the button states it computed are
    // out of date and are computed again.
    if (ARequete == SelecVersOrig) {
        ListeChange();
        RafraichirApresTransfert();
        cible.Grille()->SetLignesSelectionnees(TypeEnsemble<std::uint32_t>(lignesCibles));
        ActualiserBoutons();
    } else if (ARequete == ToutVersOrig) {
        // Selected before the refresh, which reads the selections for the buttons and scrolls to
        // them; the host hears once both lists are settled.
        cible.Grille()->SetLignesSelectionnees(TypeEnsemble<std::uint32_t>(lignesCibles));
        RafraichirApresTransfert();
        ListeChange();
    } else {
        // The host hears before the arrivals are selected in the destination, so a handler reading
        // that selection does not find them yet.
        ListeChange();
        cible.Grille()->SetLignesSelectionnees(TypeEnsemble<std::uint32_t>(lignesCibles));
        RafraichirApresTransfert();
    }
}

void TVXSkinTransfert::RafraichirApresTransfert() {
    // The lists have their numbers of rows already: giving them again
    // would lay each out once more over all its rows, for the same result
    // as bringing the selections into view.
    ActualiserBoutons();
    for (TVXSkinListe* liste : {FListeOrigine, FListeDestination}) {
        liste->RendreSelectionVisible();
        // The vertical bar takes its width from the cells when it shows, and a new number of rows
        // can make it appear or vanish.
        RepartirColonnes(*liste);
    }
}

void TVXSkinTransfert::ListeChange() {
    Declencher(OnListeChange, this);
}

// --- Buttons and refresh -------------------------------------------------------

bool TVXSkinTransfert::SelectionTransferable(bool ADepuisDestination, TypeRequete ARequete) {
    const TVXSkinListe& liste = ADepuisDestination ? *FListeDestination : *FListeOrigine;
    const TypeEnsemble<std::uint32_t>& selection = liste.Grille()->LignesSelectionnees();
    if (!SurRequetePassage) return selection.Count() > 0;
    const std::int32_t nombre = ADepuisDestination ? FDestination.Count() : FOrigine.Count();
    for (std::int32_t i = 0; i < selection.Count(); ++i) {
        const auto ligne = static_cast<std::int32_t>(selection[i]);
        // The selection is in increasing order, so the first row past the side ends the search:
        // with 3 elements and rows 2 and 5 selected, only row 2 is asked about.
        if (ligne > nombre) break;
        if (ligne >= 1 && Accepte(ElementDeLigne(ADepuisDestination, ligne), ARequete)) return true;
    }
    return false;
}

// Stops at the first accepted element, but asks the host about every one when all are refused: a
// slow SurRequetePassage is felt at each refresh of the buttons.
bool TVXSkinTransfert::ToutTransferable(bool ADepuisDestination, TypeRequete ARequete) {
    const std::int32_t nombre = ADepuisDestination ? FDestination.Count() : FOrigine.Count();
    if (!SurRequetePassage) return nombre > 0;
    for (std::int32_t l = 1; l <= nombre; ++l)
        if (Accepte(ElementDeLigne(ADepuisDestination, l), ARequete)) return true;
    return false;
}

void TVXSkinTransfert::ActualiserBoutons() {
    BoutonVersDestination()->SetEnabled(SelectionTransferable(false, SelecVersDest));
    BoutonVersOrigine()->SetEnabled(SelectionTransferable(true, SelecVersOrig));
    BoutonToutVersDestination()->SetEnabled(ToutTransferable(false, ToutVersDest));
    // Matches Transferer, which takes no candidates for this request while the search shows.
    BoutonToutVersOrigine()->SetEnabled(ToutTransferable(true, ToutVersOrig) &&
                                        !FListeDestination->EstRechercheVisible());
}

void TVXSkinTransfert::DonnerNombresLignes() {
    FListeOrigine->SetNombreLignes(FOrigine.Count(), 2, 0);
    FListeDestination->SetNombreLignes(FDestination.Count(), 2, 0);
}

// For changes made outside a transfer: unlike RafraichirApresTransfert, it gives the lists their
// row counts itself. The columns come last because their widths depend on whether the vertical bar
// shows.
void TVXSkinTransfert::Actualiser() {
    ActualiserBoutons();
    DonnerNombresLignes();
    RepartirColonnes(*FListeOrigine);
    RepartirColonnes(*FListeDestination);
}

// --- Moves inside the destination ------------------------------------------------

void TVXSkinTransfert::DeplacerSelection(std::int32_t ADecalage) {
    const std::vector<std::uint32_t> lignes = FListeDestination->GetEnsembleSelection().Items();
    const std::int32_t n = FDestination.Count();
    // All or nothing: with 5 rows, moving rows 2 and 5 down by one would need row 6, so neither
    // moves. An empty selection passes this test.
    const bool dedans = std::all_of(lignes.begin(), lignes.end(), [&](std::uint32_t l) {
        const auto r = static_cast<std::int32_t>(l);
        return r >= 1 && r <= n && r + ADecalage >= 1 && r + ADecalage <= n;
    });
    if (!dedans) return;

    FListeDestination->ViderSelection();
    // Moving up, the first rows go first, so that each takes a place the
    // previous one left; moving down, the last ones.
    std::vector<std::uint32_t> ordre = lignes;
    // Moving rows 2 and 3 down by one handles 3 first, then 2 into the place left. The other way
    // round, row 2 would go to row 3 and then be carried on to row 4.
    if (ADecalage >= 0) std::reverse(ordre.begin(), ordre.end());
    for (const std::uint32_t l : ordre) {
        const auto r = static_cast<std::int32_t>(l);
        // FDestination is not written here: the reordering is left to the handler, which receives
        // the two elements, not their rows. Each call reads the rows afresh, so it depends on what
        // the previous one changed.
        if (FOnMoveItem)
            FOnMoveItem(this, ElementDeLigne(true, r), ElementDeLigne(true, r + ADecalage));
    }
    TypeEnsemble<std::uint32_t> selection;
    // The selection follows the moved rows: rows 2 and 3 moved by -1 become 1 and 2. It is set
    // before Actualiser, which reads it for the buttons.
    for (const std::uint32_t l : lignes)
        selection.Add(static_cast<std::uint32_t>(static_cast<std::int32_t>(l) + ADecalage));
    FListeDestination->Grille()->SetLignesSelectionnees(selection);
    Actualiser();
    ListeChange();
}

void TVXSkinTransfert::EtatFleches(bool& ABas, bool& AHaut) {
    const TypeEnsemble<std::uint32_t>& selection =
        FListeDestination->Grille()->LignesSelectionnees();
    const bool avecSelection = selection.Count() > 0;
    // The lowest selected row decides for up and the highest for down, the same limits
    // DeplacerSelection applies to a move by one. With rows 1 and 3 selected out of 4, only down
    // can be allowed. The host is asked only when the position permits the move.
    AHaut = avecSelection && selection[0] >= 2 &&
            (!SurAutoriserBoutonHaut || SurAutoriserBoutonHaut(this));
    ABas = avecSelection &&
           static_cast<std::int32_t>(selection[selection.Count() - 1]) < FDestination.Count() &&
           (!SurAutoriserBoutonBas || SurAutoriserBoutonBas(this));
}

}  // namespace vx
