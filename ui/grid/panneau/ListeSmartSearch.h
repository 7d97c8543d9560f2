#pragma once
// TListeSmartSearch: the smart-search box of a list panel's search bar.
// Each item is the text of one row of the list and carries that row's
// engine number as its object. The results are never listed under the box:
// they only decide which rows stay visible, so the box fills no drop-down,
// searches from the first character and always shows its reset button.
//
//   auto* boite = new TListeSmartSearch(barre);
//   boite->DebutMajElements();
//   boite->AjouterLigne(u"Dupont Jean", 3);
//   boite->FinMajElements();
//   boite->OnSearchDone = [](TVXSmartSearch*, const String&, const TSearchResults& R) {
//       for (const TResultInfo& r : R) Montrer(TListeSmartSearch::LigneDe(r.FObject));
//   };

#include <cstdint>

#include "ui/controls/recherche/VXSmartSearch.h"

namespace vx {

class TListeSmartSearch : public TVXSmartSearch {
public:
    explicit TListeSmartSearch(TComponent* AOwner);

    // The items' search copies (upper case, accents removed) are made here
    // rather than by the first search: with many rows the first keystroke
    // would pay for all of them.
    void FinMajElements() override;
    // An item for engine row ARow.
    void AjouterLigne(const String& ATexte, std::int32_t ARow);
    // The engine row an item's object carries (-1: none).
    static std::int32_t LigneDe(const TObject* AObjet);
    // Searches the current text now, rather than at the next turn of the
    // message loop as a typed change does.
    void RechercherMaintenant();
};

}  // namespace vx
