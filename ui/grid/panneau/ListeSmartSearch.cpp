#include "ui/grid/panneau/ListeSmartSearch.h"

#include "ui/controls/recherche/VXListBoxForm.h"

namespace vx {

TListeSmartSearch::TListeSmartSearch(TComponent* AOwner) : TVXSmartSearch(AOwner) {
    SetAcceptDropDown(false);
    SetRemplirListe(false);
    // One typed character already filters the rows.
    SetMinSearchLength(1);
    SetAlwaysShowButton(true);
    // Nobody reads the results in order of their texts: equal ranks keep
    // the rows' order, and a keystroke that matches every row of a long
    // list does not compare their texts.
    Liste()->Results().SetComparateur([](const TResultInfo& L, const TResultInfo& R) {
        return L.FMatchLevel == R.FMatchLevel ? 0 : (L.FMatchLevel > R.FMatchLevel ? -1 : 1);
    });
}

void TListeSmartSearch::FinMajElements() {
    TVXSmartSearch::FinMajElements();
    TElementsRecherche& elements = Liste()->Items();
    if (elements.Count() > 0) elements.Normalise(0);
}

void TListeSmartSearch::AjouterLigne(const String& ATexte, std::int32_t ARow) {
    // The row number rides in the object pointer: nothing is owned or read
    // through it. It is shifted by one so that row 0 (a list without title
    // rows) is not the null object that stands for no item.
    AjouterElement(ATexte, reinterpret_cast<TObject*>(static_cast<std::intptr_t>(ARow) + 1));
}

std::int32_t TListeSmartSearch::LigneDe(const TObject* AObjet) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(AObjet) - 1);
}

void TListeSmartSearch::RechercherMaintenant() {
    Perform(WM_LANCER_RECHERCHE, 0, 0);
}

}  // namespace vx
