/*
 * Builds the dictionary editor and keeps all edits in memory until OK is clicked. The constructor
 * creates the controls, then loads the dictionaries; FDictionaries owns them, while the combo box
 * entries and FCurrent only point to them. Choosing an entry copies its words into the list, and
 * each edit changes FileLines and the list at the same row, sets Modified and refreshes the
 * buttons. BtnOKClick writes the modified dictionaries and closes the form only when all of them
 * were saved.
 */
#include "ui/forms/orthographe/FicheEditCustomDicts.h"

#include <algorithm>

#include "foundation/paths/VXDirectory.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ChainesStd.h"
#include "foundation/text/Format.h"
#include "foundation/text/Normalisation.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/dialogues/VXBoiteSaisie.h"

namespace vx {

namespace {

// Sizes at 96 DPI.
constexpr int kLargeurClient = 484, kHauteurClient = 221;
constexpr int kLargeurMin = 500, kHauteurMin = 260;
constexpr int kHauteurLigne = 22;
constexpr int kLargeurCommandes = 138;
constexpr int kHauteurBoutons = 24;
constexpr int kLargeurBouton = 69;

}  // namespace

TFormEditCustomDicts::TFormEditCustomDicts(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheEditCustomDicts_RS_TitleCustomDictionaries),
                  1) {
    // The add and modify handlers ask for words through this member, so replacing it after
    // construction changes the prompt for both.
    SaisirMot = [this](StringView ATitre, StringView AInvite, String& AValeur) {
        return InputQuery(this, ATitre, AInvite, AValeur);
    };
    // The controls must exist first: VXSkinFormCreate sets their captions and fills them.
    CreerComposants();
    VXSkinFormCreate();
}

// Unsaved changes go with the dictionaries.
TFormEditCustomDicts::~TFormEditCustomDicts() = default;

void TFormEditCustomDicts::CreerComposants() {
    SetClientSize(kLargeurClient, kHauteurClient);
    SetConstraints({kLargeurMin, kHauteurMin, 0, 0});
    SetPadding({5, 5, 5, 5});
    SetPosition(poOwnerFormCenter);
    DefaultMonitor = dmDesktop;
    SetResizeable(true);
    SetMaximiser(false);
    // Lets the form see keys before the focused control, which the shortcuts in VXSkinFormKeyUp
    // depend on.
    KeyPreview = true;
    OnKeyUp = [this](TControl* S, WORD& K, TShiftState E) { VXSkinFormKeyUp(S, K, E); };

    auto placer = [](TControl* C, const char16_t* ANom, TWinControl* AParent, TAlign AAlign) {
        C->SetName(ANom);
        C->SetParent(AParent);
        C->SetAlign(AAlign);
    };

    // The top and bottom panels take the full width, the command panel the right side of what
    // remains, and the word list the rest: 484 less 10 of padding and 138 of commands leaves it
    // 336 wide.
    PanelObject = new TVXSkinPanel(this);
    PanelObject->SetHeight(kHauteurLigne);
    placer(PanelObject, u"PanelObject", this, alTop);
    LblDictNames = new TVXLabel(PanelObject);
    LblDictNames->SetConstraints({100, 0, 0, 0});
    LblDictNames->SetLayout(tlCenter);
    // A gap between the caption and the list it names.
    LblDictNames->SetMargins({0, 0, 6, 0});
    LblDictNames->SetAlignWithMargins(true);
    placer(LblDictNames, u"LblDictNames", PanelObject, alLeft);
    CBDictNames = new TVXComboBox(PanelObject);
    placer(CBDictNames, u"CBDictNames", PanelObject, alClient);
    CBDictNames->OnChange = [this](TControl* S) { CBDictNamesChange(S); };

    PanelBtns = new TVXSkinPanel(this);
    PanelBtns->SetHeight(kHauteurBoutons);
    placer(PanelBtns, u"PanelBtns", this, alBottom);
    BtnOK = new TVXButton(PanelBtns);
    BtnOK->SetWidth(kLargeurBouton);
    placer(BtnOK, u"BtnOK", PanelBtns, alRight);
    // Enter triggers this button. It has no ModalResult, unlike BtnCancel, because a click must
    // not close the form before the files are written; BtnOKClick sets the result itself.
    BtnOK->Default = true;
    BtnOK->OnClick = [this](TControl* S) { BtnOKClick(S); };
    BtnCancel = new TVXButton(PanelBtns);
    BtnCancel->SetWidth(kLargeurBouton);
    // Placed left of OK: right-aligned controls line up from the right
    // edge in the order of their left edges.
    BtnCancel->SetLeft(0);
    placer(BtnCancel, u"BtnCancel", PanelBtns, alRight);
    BtnCancel->Cancel = true;
    BtnCancel->ModalResult = mrCancel;

    PanelCmd = new TVXSkinPanel(this);
    PanelCmd->SetWidth(kLargeurCommandes);
    placer(PanelCmd, u"PanelCmd", this, alRight);
    // Top-aligned buttons stack in the order of their top edges.
    int LHaut = 0;
    // LHaut moves down by one row per call, giving tops of 0, 22 and 44, so the order of the calls
    // below is the order on screen.
    auto bouton = [&](TVXButton*& AButton, const char16_t* ANom, TNotifyEvent AClic) {
        AButton = new TVXButton(PanelCmd);
        AButton->SetBounds(0, LHaut, kLargeurCommandes, kHauteurLigne);
        LHaut += kHauteurLigne;
        placer(AButton, ANom, PanelCmd, alTop);
        AButton->OnClick = std::move(AClic);
    };
    bouton(BtnAdd, u"BtnAdd", [this](TControl* S) { BtnAddClick(S); });
    bouton(BtnMod, u"BtnMod", [this](TControl* S) { BtnModClick(S); });
    bouton(BtnDel, u"BtnDel", [this](TControl* S) { BtnDelClick(S); });

    LBWords = new TVXListBox(this);
    LBWords->SetMultiSelect(true);
    LBWords->SetItemHeight(14);
    placer(LBWords, u"LBWords", this, alClient);
    LBWords->OnClick = [this](TControl* S) { LBWordsClick(S); };
}

void TFormEditCustomDicts::VXSkinFormCreate() {
    LblDictNames->SetCaption(ChargerChaineRessource(FicheEditCustomDicts_RS_DictionariesList));
    BtnOK->SetCaption(ChargerChaineRessource(ChainesStd_RS_Valider));
    BtnCancel->SetCaption(ChargerChaineRessource(ChainesStd_RS_Annuler));
    BtnAdd->SetCaption(ChargerChaineRessource(FicheEditCustomDicts_RS_AddWord));
    BtnMod->SetCaption(ChargerChaineRessource(FicheEditCustomDicts_RS_ModWord));
    BtnDel->SetCaption(ChargerChaineRessource(FicheEditCustomDicts_RS_DelWord));

    // Without the folder nothing is loaded: FCurrent stays null, the three word buttons are
    // disabled and the form still opens.
    if (!TDirectory::Exists(DossierDictionnairesUtilisateur())) {
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(FicheEditCustomDicts_RS_DictionaryFolderNotFound));
        MettreAJourBoutons();
        return;
    }
    FDictionaries =
        ListeDictionnairesUtilisateur(kDictionnaireParDefautEnTete | kChargerLignesDictionnaires);
    // The combo box receives bare pointers, valid as long as FDictionaries keeps its elements;
    // removing one from it would leave a dangling entry here and perhaps in FCurrent.
    for (const auto& LDico : FDictionaries) {
        String LNom = LDico->UIName;
        if (LDico->Default)
            LNom += u" " + ChargerChaineRessource(VXSpellCheckingUtils_RS_DefaultDetected);
        CBDictNames->Add(std::move(LNom), LDico.get());
    }
    if (CBDictNames->Count() > 0) CBDictNames->SetItemIndex(0);
    // Called directly so that FCurrent, the list and the buttons are set even when there is no
    // dictionary to select.
    CBDictNamesChange(CBDictNames);
}

void TFormEditCustomDicts::CBDictNamesChange(TControl*) {
    const int LIndex = CBDictNames->ItemIndex();
    FCurrent = LIndex < 0 ? nullptr : static_cast<TFileDicObj*>(CBDictNames->Objet(LIndex));
    std::vector<TTexteObjet> LMots;
    // The list gets copies of the words, so a later edit has to be made in both places. Changing
    // dictionary loses nothing: the edits stay in the FileLines of the one left.
    if (FCurrent)
        for (const String& LMot : FCurrent->FileLines) LMots.push_back({LMot, nullptr});
    LBWords->SetItems(std::move(LMots));
    MettreAJourBoutons();
}

void TFormEditCustomDicts::LBWordsClick(TControl*) {
    MettreAJourBoutons();
}

// Has to be called after any change of selection or content, since the states are computed from
// the list here. With three words selected, Delete is enabled but Modify is not, as it works on
// exactly one.
void TFormEditCustomDicts::MettreAJourBoutons() {
    const int LChoisis = LBWords->SelCount();
    BtnAdd->SetEnabled(FCurrent != nullptr);
    BtnMod->SetEnabled(LChoisis == 1);
    BtnDel->SetEnabled(LChoisis > 0);
    const bool LAvecMots = LBWords->Count() > 0;
    LBWords->SetEnabled(LAvecMots);
    LBWords->SetColor(VXJeuxCouleurs::CouleurFondSaisie(!LAvecMots));
}

// Returns the first match in file order. The key is computed once and each word is converted for
// the comparison: with "Paris" at index 4 and no earlier match, "PARIS" gives 4.
int TFormEditCustomDicts::IndexMot(StringView AMot) const {
    if (!FCurrent) return -1;
    const String LCle = MajusculesInvariantes(AMot);
    const auto& LMots = FCurrent->FileLines;
    const auto LTrouve = std::find_if(LMots.begin(), LMots.end(), [&](const String& LMot) {
        return MajusculesInvariantes(LMot) == LCle;
    });
    return LTrouve == LMots.end() ? -1 : static_cast<int>(LTrouve - LMots.begin());
}

void TFormEditCustomDicts::BtnAddClick(TControl*) {
    if (!FCurrent) return;
    String LSaisie;
    if (!SaisirMot(ChargerChaineRessource(FicheEditCustomDicts_RS_AddDicoItemTitle),
                   ChargerChaineRessource(FicheEditCustomDicts_RS_Mot), LSaisie))
        return;
    const String LMot = Trim(LSaisie);
    // The check uses the trimmed word: typing "  école " when "École" is present finds it and
    // changes nothing.
    if (LMot.empty() || IndexMot(LMot) >= 0) return;
    // Appended to both sides so the indexes stay equal; this requires the list box to stay
    // unsorted.
    FCurrent->FileLines.push_back(LMot);
    const int LIndex = LBWords->Add(LMot);
    FCurrent->Modified = true;
    MettreAJourBoutons();  // the list is enabled before it takes the focus
    // The list is multi-select: without this, rows chosen earlier would stay selected beside the
    // new word and Modify would be disabled.
    LBWords->ClearSelection();
    LBWords->SetItemIndex(LIndex);
    LBWords->SetSelected(LIndex, true);
    LBWords->EssayerDonnerFocus();
    // Needed a second time because the new selection, made after the first call, is what enables
    // Modify and Delete.
    MettreAJourBoutons();
}

void TFormEditCustomDicts::BtnDelClick(TControl*) {
    if (!FCurrent) return;
    int LPlusBas = -1;
    // Goes from the end so that a removal does not shift the rows still to be examined. With rows
    // 1 and 3 of five selected, 3 goes first, then 1; LPlusBas ends at 1 and the word formerly at
    // row 2 becomes selected.
    for (int i = LBWords->Count() - 1; i >= 0; --i) {
        if (!LBWords->Selected(i)) continue;
        FCurrent->FileLines.erase(FCurrent->FileLines.begin() + i);
        LBWords->Delete(i);
        FCurrent->Modified = true;
        LPlusBas = i;
    }
    // When the last rows were deleted, LPlusBas equals the new count and nothing is selected.
    if (LPlusBas >= 0 && LPlusBas < LBWords->Count()) {
        LBWords->SetItemIndex(LPlusBas);
        LBWords->SetSelected(LPlusBas, true);
    }
    MettreAJourBoutons();
}

void TFormEditCustomDicts::BtnModClick(TControl*) {
    if (!FCurrent) return;
    int LIndex = -1;
    // Stops at the first selected row; the button is enabled for a single selection, but the
    // handler does not rely on it.
    for (int i = 0; i < LBWords->Count() && LIndex < 0; ++i)
        if (LBWords->Selected(i)) LIndex = i;
    if (LIndex < 0) return;
    // A copy, because the prompt writes into LSaisie and the result is then compared with the word
    // as it was.
    const String LAncien = FCurrent->FileLines[static_cast<std::size_t>(LIndex)];
    String LSaisie = LAncien;
    if (!SaisirMot(ChargerChaineRessource(FicheEditCustomDicts_RS_ModDicoItemTitle),
                   ChargerChaineRessource(FicheEditCustomDicts_RS_Mot), LSaisie))
        return;
    const String LMot = Trim(LSaisie);
    // The old word itself counts: changing only its case is no change.
    if (LMot.empty() || LMot == LAncien || IndexMot(LMot) >= 0) return;
    LBWords->ClearSelection();
    // The word is replaced in place, so its row and its position in the file do not change.
    FCurrent->FileLines[static_cast<std::size_t>(LIndex)] = LMot;
    LBWords->SetItem(LIndex, LMot);
    LBWords->SetItemIndex(LIndex);
    LBWords->SetSelected(LIndex, true);
    FCurrent->Modified = true;
    MettreAJourBoutons();
}

void TFormEditCustomDicts::VXSkinFormKeyUp(TControl*, WORD& AKey, TShiftState AShift) {
    // Shortcuts go through the button so that its enabled state applies: Delete with no word
    // selected does nothing.
    auto cliquer = [](TVXButton* AButton) {
        if (AButton->Enabled()) AButton->Click();
    };
    switch (AKey) {
        case VK_INSERT:
            cliquer(BtnAdd);
            break;
        case VK_DELETE:
            cliquer(BtnDel);
            break;
        case VK_F2:
            cliquer(BtnMod);
            break;
        case 'A':
            // A plain A returns with the key untouched, leaving it to the focused control.
            if ((AShift & ssCtrl) == 0) return;
            LBWords->SelectAll();
            MettreAJourBoutons();
            break;
        default:
            // The selection may have moved with the keys (Shift+arrows,
            // Space): the buttons follow it.
            MettreAJourBoutons();
            return;
    }
    // Handled: neither the focused control nor the form sees it again.
    AKey = 0;
}

// Stops at the first failure. If the second of three changed dictionaries cannot be written, the
// first is already saved and no longer marked, so another click starts again at the second.
void TFormEditCustomDicts::BtnOKClick(TControl*) {
    for (int i = 0; i < CBDictNames->Count(); ++i) {
        auto* LDico = static_cast<TFileDicObj*>(CBDictNames->Objet(i));
        if (!LDico || !LDico->Modified) continue;
        // The header goes back first only when the file had one: an empty
        // line in its place would be read back as a word at the next load.
        const bool LEntete = !LDico->DicFileHeaderLangID.empty();
        // While the header is in place every word sits one row further than in the list, so it is
        // removed right after the save, before success is tested; a failed save then leaves the
        // indexes matching too.
        if (LEntete) LDico->FileLines.insert(LDico->FileLines.begin(), LDico->DicFileHeaderLangID);
        LDico->EcrireEnUtf8();
        const bool LEcrit = LDico->SaveDic();
        if (LEntete) LDico->FileLines.erase(LDico->FileLines.begin());
        if (!LEcrit) {
            I_MessageSimple::AfficherErreur(
                Format(ChargerChaineRessource(FicheEditCustomDicts_RS_EchecEnregistrement_S),
                       {LDico->FilePath}));
            return;
        }
        LDico->Modified = false;
    }
    // Reached when every changed dictionary was written, or when none had changed.
    SetModalResult(mrOk);
}

}  // namespace vx
