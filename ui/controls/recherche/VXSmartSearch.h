#pragma once
// TVXSmartSearch: an incremental search field. A skinned edit holding a
// list of items (strings, each with an object that is not owned); every
// change of the text posts a search, which ranks the matching items
// (ClassementRecherche.h) and shows the best ones in a drop-down under the
// edit (TVXListBoxForm), or only hands them to OnSearchDone when
// AcceptDropDown is off (a grid's search bar).
//
// Keys: Return takes the item selected in the shown list; Escape closes it;
// Up and Down move the selection (Down opens the list when it has rows,
// Up on the first row closes it); Page Up and Page Down move by MaxResults.
// A click on a row takes it. The list also closes when the edit loses the
// focus to another window, on WM_CANCELMODE, and when the application is
// deactivated.
//
// Side button (ShowResetButton): the reset glyph while the text is not
// empty (always with AlwaysShowButton); a press clears the text and, with
// OnSearchDone, reports an empty search.
//
// A new control has MaxResults 8 (12 is only the value a stored form
// omits).
//
//   auto* r = new TVXSmartSearch(this);
//   r->SetParent(panneau);
//   r->DebutMajElements();
//   for (const auto& v : villes) r->AjouterElement(v.Nom, v.Objet);
//   r->FinMajElements();
//   r->OnItemSelected = [r](TControl*) { Ouvrir(r->ObjetSelectionne()); };

#include <cstdint>
#include <functional>

#include "ui/controls/recherche/ClassementRecherche.h"
#include "ui/controls/recherche/I_SmartSearch.h"
#include "ui/controls/recherche/ResultatsRecherche.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/controles/DessinLignes.h"

namespace vx {

class TGraphic;
class TVXListBoxForm;
class TVXSmartSearch;

using TUpdateValueEvent = std::function<void(TVXSmartSearch* ASender, const String& AText)>;
using TDropDownChangeEvent =
    std::function<void(TVXSmartSearch* ASender, const String& AItemString, TObject* AItemObject,
                       TObject* APreviewer, int& APreviewHeight)>;
using TAddNewEntryEvent = std::function<bool(TVXSmartSearch* ASender, const String& ANewEntry)>;
// AItemGraphic: a picture drawn before the text, kept by the handler until
// the row is drawn (nullptr: none).
using TDropDownDrawItemEvent = std::function<void(
    TVXSmartSearch* ASender, TCanvas& ACnvs, int AItemIndex, const String& AItemString,
    TObject* AItemObject, const TRect& ATxtRect, TOwnerDrawState AState,
    const TGraphic*& AItemGraphic, TypeInfoChar& AOrnafontInfo, bool& ADefaultDrawing)>;
using TSearchDoneEvent = std::function<void(TVXSmartSearch* ASender, const String& AText,
                                            const TSearchResults& ASearchResults)>;

// The reset glyph of the side button.
inline constexpr Char kGlypheReinitialiser = 0xE98A;

class TVXSmartSearch : public TVXEdit, public IAccesSmartSearch {
public:
    using TypeSearchDepth = vx::TypeSearchDepth;

    explicit TVXSmartSearch(TComponent* AOwner);
    ~TVXSmartSearch() override;

    // IAccesSmartSearch. A counted reference does not keep the control alive.
    void DebutMajElements() override;
    void ViderElements() override;
    void FinMajElements() override;
    void AjouterElement(const String& AString, TObject* AObject) override;
    void LancerRecherche() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // Closes the shown list; AValider takes its selection.
    virtual void FermerListe(bool AValider);
    // Sets the text without searching.
    void SetTexteSansRecherche(const String& AText);

    int DropDownItemHeight() const { return FDropDownItemHeight; }
    // At least 16.
    void SetDropDownItemHeight(int A);
    int MaxResults() const { return FMaxResults; }
    void SetMaxResults(int A) { FMaxResults = A; }
    bool AutosizeListWidth() const { return FAutosizeListWidth; }
    void SetAutosizeListWidth(bool A) { FAutosizeListWidth = A; }
    TypeSearchDepth SearchDepth() const { return FSearchDepth; }
    void SetSearchDepth(TypeSearchDepth A) { FSearchDepth = A; }
    bool AcceptDropDown() const { return FAcceptDropDown; }
    void SetAcceptDropDown(bool A) { FAcceptDropDown = A; }
    bool AutoComplete() const { return FAutoComplete; }
    void SetAutoComplete(bool A) { FAutoComplete = A; }
    bool ShowResetButton() const { return FShowResetButton; }
    void SetShowResetButton(bool A);
    bool HighLightWords() const { return FHighLightWords; }
    void SetHighLightWords(bool A) { FHighLightWords = A; }
    int MinSearchLength() const { return FMinSearchLength; }
    void SetMinSearchLength(int A) { FMinSearchLength = A; }
    bool AlwaysShowButton() const { return FAlwaysShowButton; }
    void SetAlwaysShowButton(bool A);
    // False: the results are not copied into the drop-down's list (an owner
    // that shows them itself).
    bool RemplirListe() const { return FRemplirListe; }
    void SetRemplirListe(bool A) { FRemplirListe = A; }

    // The last choice taken from the drop-down.
    const String& TexteSelectionne() const { return FTexteSelectionne; }
    TObject* ObjetSelectionne() const { return FObjetSelectionne; }
    const String& DernierTexte() const { return FDernierTexte; }
    TVXListBoxForm* Liste() const { return FListe.get(); }
    bool ListeAffichee() const;
    // Whether the side button shows now.
    bool BoutonActif() { return ActiverBouton(); }

    TUpdateValueEvent OnUpdateValueNeeded;
    TNotifyEvent OnItemSelected;
    TDropDownChangeEvent OnDropDownChange;
    TDropDownDrawItemEvent OnDropDownDrawItem;
    // Kept for owners; the control never calls it.
    TAddNewEntryEvent OnAddNewEntry;
    TSearchDoneEvent OnSearchDone;
    // OnButtonDown stays silent: a press on the reset button only resets.
    // The loss of the focus is the skinned edit's OnPerteFocus.
    TNotifyEvent OnButtonDown, OnButtonUp;

protected:
    virtual bool ActiverBouton();
    virtual void BoutonEnfonce();
    bool ZoneInfoVisible() override { return ActiverBouton(); }
    void AppuiZoneInfo() override { BoutonEnfonce(); }
    void RelachementZoneInfo() override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void Dispatch(TMessage& AMessage) override;
    // Each change of the text: a search, unless the control set the text.
    virtual void Change();

private:
    friend class TVXListBoxForm;

    void MettreAJourBouton();
    void AppliquerBouton();
    void SurRecherche();
    void SurSelection(WPARAM APrise, LPARAM AIndex);
    void PrendreSelection();
    void Valider();
    void DeplacerSelection(int AIndex);
    void CurseurALaFin();

    String FTexteSelectionne;
    TObject* FObjetSelectionne = nullptr;
    bool FChangementInterne = false;
    bool FRemplirListe = true;
    std::unique_ptr<TVXListBoxForm> FListe;
    String FDernierTexte;
    int FDropDownItemHeight = 16;
    int FMaxResults = 8;
    bool FAutosizeListWidth = true;
    TypeSearchDepth FSearchDepth = sdPosIndependant;
    bool FAcceptDropDown = true;
    bool FAutoComplete = false;
    bool FShowResetButton = true;
    bool FHighLightWords = true;
    int FMinSearchLength = 2;
    bool FAlwaysShowButton = false;
};

}  // namespace vx
