/*
 * Builds the spell-check dialog and runs its loop: find an error, select it in the editor, list
 * suggestions, let a command act on the selection, then look again. The editor's selection is the
 * state the commands share: PresenterErreurSuivante sets it, and applying, ignoring and adding
 * work on whatever it holds by then. MettreAJourBoutons derives the buttons from the corrective
 * action and the list, so suggestions must be in the list before it gets an action. The loop ends
 * in BtnFermerClick, reached from the user or from Next, where the length limit and the validation
 * handler are applied.
 */
#include "ui/forms/orthographe/FicheSpellRichEdit.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/shell/OuvertureShell.h"
#include "foundation/systeme/RestrictionsApiWindows.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ChainesStd.h"
#include "foundation/text/Format.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/forms/orthographe/FicheEditCustomDicts.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/forms/orthographe/VXSpellRichEditMenusChaines.h"
#include "ui/window/Fenetres.h"

namespace vx {

namespace {

// Sizes at 96 DPI.
constexpr int kLargeurClient = 585, kHauteurClient = 242;
constexpr int kGaucheConception = 537, kHautConception = 259;
constexpr int kHauteurBoutons = 25, kMargeBoutons = 6;
constexpr int kLargeurBoutonsDroite = 185, kLargeurFermer = 80;
constexpr int kLargeurDicos = 162, kLargeurLangues = 140, kHauteurBoutonPlat = 19;
constexpr int kMargeDicos = 9, kMargeTexte = 10, kMargeLibellePlat = 3;
constexpr int kLargeurSuggestions = 223;
constexpr int kHauteurLibelle = 18, kHauteurListe = 97, kHauteurLigneListe = 20;
constexpr int kHauteurCommande = 22;

}  // namespace

// The order of the body matters: CreerComposants makes the controls, FormCreate captions them, and
// the text, limit and counter then go to an editor that exists. AOnCountChar is read here and the
// pointer itself is not kept; the two other handlers are moved into fields and run later, during
// the walk and at closing.
TFormSpellRichEdit::TFormSpellRichEdit(TComponent* AOwner, const TRect& ARect, TAlignment AAlignH,
                                       TVerticalAlignment AAlignV, const String& AText,
                                       int AAllowedLength, const TOnCountCharEvent* AOnCountChar,
                                       TOnValiderCorrecteur AOnValider,
                                       TNotifyEvent AOnErreurTrouvee, bool AModal)
    : TVXSkinForm(AOwner, 1),
      FRectPlacement(ARect),
      FAlignH(AAlignH),
      FAlignV(AAlignV),
      FOnValider(std::move(AOnValider)),
      FOnErreurTrouvee(std::move(AOnErreurTrouvee)),
      FModal(AModal) {
    EditerDictionnaires = [this] {
        // The unique_ptr frees the dictionary form once ShowModal has returned, although this
        // dialog is also its owner.
        std::unique_ptr<TFormEditCustomDicts> LEditeur(CreerVXForm<TFormEditCustomDicts>(this));
        LEditeur->ShowModal();
    };
    OuvrirAideLangues = [] {
        OuvrirLienWeb(ChargerChaineRessource(MoteurOrthographe_RS_LienAideDictionnaires));
    };
    CreerComposants();
    FormCreate();
    RichEditCorrecteurSaisie->ChargerTexte(AText);
    RichEditCorrecteurSaisie->SetAllowedLength(AAllowedLength);
    if (AOnCountChar) RichEditCorrecteurSaisie->OnCountChar = *AOnCountChar;
}

TFormSpellRichEdit::~TFormSpellRichEdit() = default;

// Builds the control tree without captions, which FormCreate sets. Sizes and bounds are given
// before a control gets its parent and alignment, because the alignment then works from them.
void TFormSpellRichEdit::CreerComposants() {
    SetName(u"FormSpellRichEdit");
    SetClientSize(kLargeurClient, kHauteurClient);
    // Width and Height are read back after the client size was set, so this call moves the form
    // and keeps its outer size.
    SetBounds(kGaucheConception, kHautConception, Width(), Height());
    SetPosition(poDesigned);
    DefaultMonitor = dmDesktop;
    SetResizeable(true);
    SetMaximiser(false);
    KeyPreview = true;
    ShowHint = true;
    SetPadding({3, 0, 3, 0});
    OnActivate = [this](TControl* S) { VXSkinFormActivate(S); };

    auto placer = [](TControl* C, const char16_t* ANom, TWinControl* AParent, TAlign AAlign) {
        C->SetName(ANom);
        C->SetParent(AParent);
        C->SetAlign(AAlign);
    };
    auto marges = [](TControl* C, const TMargins& AMarges) {
        C->SetMargins(AMarges);
        C->SetAlignWithMargins(true);
    };

    PanelButtons = new TVXSkinPanel(this);
    PanelButtons->SetHeight(kHauteurBoutons);
    marges(PanelButtons, {0, kMargeBoutons, 0, 0});
    placer(PanelButtons, u"PanelButtons", this, alBottom);
    PanelBoutonAlRight = new TVXSkinPanel(PanelButtons);
    PanelBoutonAlRight->SetWidth(kLargeurBoutonsDroite);
    placer(PanelBoutonAlRight, u"PanelBoutonAlRight", PanelButtons, alRight);
    BtnFermer = new TVXButton(PanelBoutonAlRight);
    BtnFermer->SetBounds(0, 0, kLargeurFermer, kHauteurBoutons);
    placer(BtnFermer, u"BtnFermer", PanelBoutonAlRight, alRight);
    BtnFermer->OnClick = [this](TControl* S) { BtnFermerClick(S); };
    PanelBoutonAlClient = new TVXSkinPanel(PanelButtons);
    placer(PanelBoutonAlClient, u"PanelBoutonAlClient", PanelButtons, alClient);
    // Takes the button pointer by reference, so the member is set before anything else uses it,
    // and ALeft decides the button's rank in the row.
    auto boutonPlat = [&](TVXFlatBoutonImage*& AButton, const char16_t* ANom, int ALeft, int AWidth,
                          TypeCodeChar AGlyphe, TNotifyEvent AClic) {
        AButton = new TVXFlatBoutonImage(PanelBoutonAlClient);
        // Its own sizes, not its content's.
        AButton->SetAutosize(false);
        AButton->SetBounds(ALeft, 0, AWidth, kHauteurBoutonPlat);
        AButton->SetCaptionLayout(ftlRight);
        AButton->SetCaptionLineCount(1);
        AButton->SetInfoCaractere(TypeInfoChar::CreateBasic(AGlyphe, clNone, efsNormal, rNormal));
        placer(AButton, ANom, PanelBoutonAlClient, alLeft);
        AButton->OnClick = std::move(AClic);
    };
    // Left-aligned controls line up in the order of their left edges.
    boutonPlat(BtnDicos, u"BtnDicos", 0, kLargeurDicos, kGlypheDictionnaires,
               [this](TControl* S) { BtnDicosClick(S); });
    marges(BtnDicos, {0, 0, kMargeDicos, 0});
    // The left edge is 162 + 9 = 171, just past BtnDicos and its right margin, which ranks this
    // button second.
    boutonPlat(BtnLangues, u"BtnLangues", kLargeurDicos + kMargeDicos, kLargeurLangues,
               kGlypheLangues, [this](TControl* S) { BtnLanguesClick(S); });

    PanelAlRight = new TVXSkinPanel(this);
    PanelAlRight->SetWidth(kLargeurSuggestions);
    placer(PanelAlRight, u"PanelAlRight", this, alRight);
    // Top-aligned controls stack in the order of their top edges.
    int LHaut = 0;
    // LHaut grows with each control, so the order of the calls is the order on screen: label at 0,
    // list at 18, then the three buttons at 115, 137 and 159, ending at 181. Moving a call moves
    // its control.
    auto empiler = [&](TControl* C, const char16_t* ANom, int AHauteur) {
        C->SetBounds(0, LHaut, kLargeurSuggestions, AHauteur);
        LHaut += AHauteur;
        placer(C, ANom, PanelAlRight, alTop);
    };
    LblSuggestions = new TVXLabel(PanelAlRight);
    LblSuggestions->SetAutoSize(false);
    LblSuggestions->SetLayout(tlCenter);
    empiler(LblSuggestions, u"LblSuggestions", kHauteurLibelle);
    ListboxSuggestions = new TVXListBox(PanelAlRight);
    // With an owner-drawn style the rows are painted by OnDrawItem below, which leads to
    // DessinerSuggestion.
    ListboxSuggestions->SetStyle(lbOwnerDrawVariable);
    ListboxSuggestions->SetItemHeight(kHauteurLigneListe);
    empiler(ListboxSuggestions, u"ListboxSuggestions", kHauteurListe);
    // The window layer's list keeps its clicks to itself (no OnDblClick):
    // its double click comes as a press marked ssDouble.
    ListboxSuggestions->OnMouseDown = [this](TControl* S, TMouseButton B, TShiftState E, int, int) {
        if (B == mbLeft && (E & ssDouble) != 0) ListboxSuggestionsDblClick(S);
    };
    ListboxSuggestions->OnKeyDown = [this](TControl* S, WORD& K, TShiftState E) {
        ListboxSuggestionsKeyDown(S, K, E);
    };
    ListboxSuggestions->OnDrawItem = [this](TControl*, int AIndex, const TRect& R,
                                            TOwnerDrawState) {
        DessinerSuggestion(ListboxSuggestions->Canvas(), AIndex, R);
    };
    // Creates a command button under the previous one; these calls must follow the list's to land
    // below it.
    auto commande = [&](TVXButton*& AButton, const char16_t* ANom, TNotifyEvent AClic) {
        AButton = new TVXButton(PanelAlRight);
        empiler(AButton, ANom, kHauteurCommande);
        AButton->OnClick = std::move(AClic);
    };
    commande(BtnAppliquerCorrection, u"BtnAppliquerCorrection",
             [this](TControl* S) { BtnAppliquerCorrectionClick(S); });
    commande(BtnIgnoreAll, u"BtnIgnoreAll", [this](TControl* S) { BtnIgnoreAllClick(S); });
    commande(BtnAdd, u"BtnAdd", [this](TControl* S) { BtnAddClick(S); });

    PanelAlClient = new TVXSkinPanel(this);
    marges(PanelAlClient, {0, 0, kMargeTexte, 0});
    placer(PanelAlClient, u"PanelAlClient", this, alClient);
    LblNotFoundText = new TVXLabel(PanelAlClient);
    LblNotFoundText->SetAutoSize(false);
    LblNotFoundText->SetHeight(kHauteurLibelle);
    LblNotFoundText->SetLayout(tlCenter);
    placer(LblNotFoundText, u"LblNotFoundText", PanelAlClient, alTop);
    RichEditCorrecteurSaisie = new TVXSpellRichEdit(PanelAlClient);
    RichEditCorrecteurSaisie->SetWantReturns(false);
    placer(RichEditCorrecteurSaisie, u"RichEditCorrecteurSaisie", PanelAlClient, alClient);
    // These handlers keep the suggestion list in step with the user: a change empties it, while
    // arrow keys and double clicks fill it for the new selection.
    RichEditCorrecteurSaisie->OnChange = [this](TControl* S) { RichEditChange(S); };
    RichEditCorrecteurSaisie->OnKeyUp = [this](TControl* S, WORD& K, TShiftState E) {
        RichEditKeyUp(S, K, E);
    };
    RichEditCorrecteurSaisie->OnMouseDown = [this](TControl* S, TMouseButton B, TShiftState E,
                                                   int X,
                                                   int Y) { RichEditMouseDown(S, B, E, X, Y); };
    RichEditCorrecteurSaisie->OnMouseUp = [this](TControl* S, TMouseButton B, TShiftState E, int X,
                                                 int Y) { RichEditMouseUp(S, B, E, X, Y); };
}

void TFormSpellRichEdit::FormCreate() {
    SetCaption(ChargerChaineRessource(FicheCP_SpellRichEdit_RS_Spelling));
    LblNotFoundText->SetCaption(ChargerChaineRessource(FicheCP_SpellRichEdit_RS_TexteErreurs));
    LblSuggestions->SetCaption(ChargerChaineRessource(FicheCP_SpellRichEdit_RS_Suggestions));
    BtnDicos->SetCaption(ChargerChaineRessource(VXSpellRichEdit_RS_EditDictionaries));
    BtnLangues->SetCaption(ChargerChaineRessource(VXSpellRichEdit_RS_OpenLanguageSettings));
    BtnFermer->SetCaption(ChargerChaineRessource(ChainesStd_RS_Fermer));
    BtnAppliquerCorrection->SetCaption(ChargerChaineRessource(ChainesStd_RS_AppliquerCorrection));
    BtnIgnoreAll->SetCaption(ChargerChaineRessource(FicheCP_SpellRichEdit_RS_IgnoreAll));
    // Needs the captions set above, since it measures them.
    ElargirBoutonsPlats();
    LibelleBoutonAjouter();
    // The flag says the spelling factory is not available, hence the negation. Hiding the two
    // panels takes away all the spelling commands at once, while BtnFermer, which sits in another
    // panel, stays usable.
    const bool LAvecCorrecteur = !RestrictionsApiWindows().SpellCheckerFactoryNonRecense;
    PanelAlRight->SetVisible(LAvecCorrecteur);
    PanelBoutonAlClient->SetVisible(LAvecCorrecteur);
    // The editor is the dialog's own: it offers no dialog over itself.
    RichEditCorrecteurSaisie->SetAdvancedCorrectorOffered(false);
}

// The sizes were made for a smaller font: a caption that would be cut
// widens its button (measured again once the skin's font is there).
void TFormSpellRichEdit::ElargirBoutonsPlats() {
    // Each button is paired with its design width, the floor it never goes below.
    const std::pair<TVXFlatBoutonImage*, int> LBoutonsPlats[] = {{BtnDicos, kLargeurDicos},
                                                                 {BtnLangues, kLargeurLangues}};
    for (const auto& [LBouton, LLargeur] : LBoutonsPlats) {
        TCanvas& LCanvas = LBouton->CanvasFenetre();
        // The text must be measured in the button's own font, whatever font the canvas held
        // before.
        LCanvas.Font = LBouton->Font();
        // The caption starts right of the glyph and keeps a margin each side.
        const int LBesoin = LBouton->RectImage().Right + LCanvas.TextWidth(LBouton->Caption()) +
                            2 * kMargeLibellePlat;
        // The comparison is with the design width, not the current one, so a second call can also
        // narrow a button again. With a glyph ending at 20 and a text of 150, BtnDicos needs 20 +
        // 150 + 6 = 176 and gets it; with a text of 100 it needs 126 and keeps 162.
        LBouton->SetWidth(std::max(LLargeur, LBesoin));
    }
}

// The caption names the active dictionary, so this has to run again whenever that dictionary may
// have changed: at the start and after the language help.
void TFormSpellRichEdit::LibelleBoutonAjouter() {
    BtnAdd->SetCaption(Format(ChargerChaineRessource(FicheCP_SpellRichEdit_RS_AddToDict),
                              {RichEditCorrecteurSaisie->ActiveDictionaryName()}));
    // The hint repeats the whole caption, dictionary name included; ShowHint is on for the form.
    BtnAdd->Hint = BtnAdd->Caption();
}

// ---- ISpellRichEditDialog ----

void TFormSpellRichEdit::SetTexte(const String& AText) {
    RichEditCorrecteurSaisie->ChargerTexte(AText);
}

// Returns the text cut to the allowed length, so a caller gets a fitting text even though the
// editor may hold a longer one.
String TFormSpellRichEdit::GetTexte() {
    return RichEditCorrecteurSaisie->GetTexteTronque();
}

bool TFormSpellRichEdit::GetModifie() {
    return RichEditCorrecteurSaisie->EstModifie();
}

void TFormSpellRichEdit::SetLongueurAutorisee(int ALength) {
    RichEditCorrecteurSaisie->SetAllowedLength(ALength);
}

// AObjet must not be null: it is written on success and on failure. The cast matters because the
// class has two bases, and the interface part need not lie at the address of the form. No
// reference is counted, in line with _AddRef and _Release.
HRESULT TFormSpellRichEdit::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == ISpellRichEditDialog::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<ISpellRichEditDialog*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// ---- Placement ----

void TFormSpellRichEdit::PositionnerSelonProprietaire() {
    // The base class places the form first; when a rectangle was given, the bounds set below
    // replace that result.
    TVXSkinForm::PositionnerSelonProprietaire();
    // No rectangle (a caller without control): the usual placement stays.
    if (FRectPlacement.EstVide()) return;
    // Aligns the dialog's present size against the rectangle; only the resulting corner is used,
    // so the size does not change.
    const TRect LRect = AlignerRect(Width(), Height(), FRectPlacement, FAlignH, FAlignV);
    const TPoint LCoin{LRect.Left, LRect.Top};
    SetPositionEcran(LCoin);
    SetBounds(LCoin.X, LCoin.Y, Width(), Height());
}

// ---- Start and walk through the errors ----

void TFormSpellRichEdit::VXSkinFormActivate(TControl*) {
    // Once: the dialog is activated again after each box it shows (the
    // truncation question, the dictionaries), and starting again then would
    // take the user's selection away.
    if (FDemarre) return;
    FDemarre = true;
    // Posted rather than called, so that activation is over before Demarrer runs: it may hide the
    // form or even close it.
    PostMessage(Handle(), kMsgDemarrerCorrection, 0, 0);
}

// The private start message is consumed here; everything else must reach the base class, or the
// form would lose its normal message handling.
void TFormSpellRichEdit::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == kMsgDemarrerCorrection) {
        Demarrer();
        return;
    }
    TVXSkinForm::Dispatch(AMessage);
}

void TFormSpellRichEdit::Demarrer() {
    // The editor's engine chose its dictionary with its window, and the
    // skin gave its font, after the captions were set.
    LibelleBoutonAjouter();
    ElargirBoutonsPlats();
    // A modal dialog looks for an error before calling Next, because Next clicks BtnFermer when it
    // finds none and a correct text would close the dialog as soon as it opened.
    if (FModal) {
        TSpellingErrorRec LErreur;
        if (RichEditCorrecteurSaisie->FindNextError(LErreur)) Next();
    } else {
        // Hidden first, the form comes back through MettreAJourBoutons when there is an error to
        // show. With no error, Next reaches BtnFermerClick while the form is invisible, and the
        // truncation question is then skipped.
        Hide();
        Next();
    }
}

// Returns false without touching the selection or the list when there is no error. Callers choose
// what that means: Next closes, while BtnFermerClick keeps the dialog open.
bool TFormSpellRichEdit::PresenterErreurSuivante() {
    TSpellingErrorRec LErreur;
    if (!RichEditCorrecteurSaisie->FindNextError(LErreur)) return false;
    // Selecting the word is what gives the commands their target: replacing, deleting, ignoring
    // and adding all go through the selection.
    RichEditCorrecteurSaisie->SetSel(static_cast<int>(LErreur.Start),
                                     static_cast<int>(LErreur.Length));
    ListboxSuggestions->Clear();
    std::vector<String> LSuggestions;
    RichEditCorrecteurSaisie->GetSuggestions(LErreur.Word, LSuggestions);
    for (String& LSuggestion : LSuggestions) ListboxSuggestions->Add(std::move(LSuggestion));
    // Called once the list is filled, because it counts the rows and may put the deletion entry on
    // top. CORRECTIVE_ACTION_NONE is kept out since it would empty the list again.
    if (LErreur.CorrectiveAction != CORRECTIVE_ACTION_NONE)
        MettreAJourBoutons(LErreur.CorrectiveAction);
    // With the focus in the list, Return applies the selected suggestion straight away.
    ListboxSuggestions->EssayerDonnerFocus();
    return true;
}

// Goes through the button's click, so an automatic end passes the same length and validation
// checks as a click by the user.
void TFormSpellRichEdit::Next() {
    if (!PresenterErreurSuivante()) BtnFermer->Click();
}

// Sets the buttons for an action and, with it, the state of the dialog: any action but
// CORRECTIVE_ACTION_NONE shows a non-modal form and calls FOnErreurTrouvee, and
// CORRECTIVE_ACTION_NONE empties the list. The handlers therefore also use it as a reset.
void TFormSpellRichEdit::MettreAJourBoutons(int AAction) {
    if (AAction == CORRECTIVE_ACTION_DELETE) {
        std::vector<TTexteObjet> LItems = ListboxSuggestions->Items();
        // Inserted at the front, the deletion is row 0, the one selected by default below. Its
        // object, not its text, is what Appliquer recognises.
        LItems.insert(LItems.begin(),
                      {ChargerChaineRessource(FicheCP_SpellRichEdit_RS_DeleteDuplicateWord),
                       kObjetSupprimerDoublon});
        ListboxSuggestions->SetItems(std::move(LItems));
    }
    BtnIgnoreAll->SetEnabled(AAction == CORRECTIVE_ACTION_GET_SUGGESTIONS ||
                             AAction == CORRECTIVE_ACTION_REPLACE);
    if (AAction != CORRECTIVE_ACTION_NONE) {
        if (!FModal) Show();
        if (FOnErreurTrouvee) FOnErreurTrouvee(this);
        // A row already selected is kept; otherwise the first becomes the default, so that Return
        // has something to apply.
        if (ListboxSuggestions->Count() > 0 && ListboxSuggestions->ItemIndex() < 0)
            ListboxSuggestions->SetItemIndex(0);
    } else {
        ListboxSuggestions->Clear();
    }
    // Comes last because it depends on the rows and the selection settled above. Three
    // replacements with row 0 selected enable the button; an empty list disables it. For a doubled
    // word it stays disabled, and the deletion is applied from the list by a double click or
    // Return.
    BtnAppliquerCorrection->SetEnabled(AAction != CORRECTIVE_ACTION_DELETE &&
                                       ListboxSuggestions->Count() > 0 &&
                                       ListboxSuggestions->ItemIndex() >= 0);
}

// ---- The user's own selection ----

void TFormSpellRichEdit::SuggestionsSelection() {
    // The list is emptied first: the arrow keys would otherwise pile up the
    // same suggestions at each key.
    MettreAJourBoutons(CORRECTIVE_ACTION_NONE);
    TCorrectiveAction LAction = CORRECTIVE_ACTION_NONE;
    std::vector<String> LSuggestions = RichEditCorrecteurSaisie->SuggestionsForSelection(LAction);
    // The reset above has already run, so a selection without suggestions leaves an empty list and
    // disabled buttons.
    if (LSuggestions.empty()) return;
    for (String& LSuggestion : LSuggestions) ListboxSuggestions->Add(std::move(LSuggestion));
    int LActionBoutons = LAction;
    // The buttons know the actions up to CORRECTIVE_ACTION_DELETE, which is 3. A higher value, say
    // 4, is treated as no action, and the next call then empties the list just filled.
    if (LActionBoutons > CORRECTIVE_ACTION_DELETE) LActionBoutons = CORRECTIVE_ACTION_NONE;
    MettreAJourBoutons(LActionBoutons);
}

void TFormSpellRichEdit::RichEditMouseDown(TControl*, TMouseButton, TShiftState AShift, int, int) {
    // Noted at the press because the release handler relies on it; every press rewrites it, so a
    // single click clears the mark of an earlier double click.
    FDoubleClic = (AShift & ssDouble) != 0;
}

void TFormSpellRichEdit::RichEditMouseUp(TControl*, TMouseButton, TShiftState, int, int) {
    // A plain click drops the suggestions of the former selection; a double click then asks for
    // those of the new one.
    MettreAJourBoutons(CORRECTIVE_ACTION_NONE);
    if (FDoubleClic) SuggestionsSelection();
}

void TFormSpellRichEdit::RichEditKeyUp(TControl*, WORD& AKey, TShiftState) {
    // Handled on key up, when the caret has already moved, so the suggestions match the new
    // position. Typing is left to RichEditChange.
    switch (AKey) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            SuggestionsSelection();
            break;
        default:
            break;
    }
}

void TFormSpellRichEdit::RichEditChange(TControl*) {
    // The listed suggestions were made for the text before the change, and applying one now could
    // replace the wrong characters.
    MettreAJourBoutons(CORRECTIVE_ACTION_NONE);
}

// ---- Commands ----

void TFormSpellRichEdit::Appliquer() {
    // The index is negative when no row is selected, in which case the text and the walk stay as
    // they are.
    const int LIndex = ListboxSuggestions->ItemIndex();
    if (LIndex < 0) return;
    // The deletion entry is told apart by its object because its text is a translatable resource,
    // which must never be written into the user's text.
    if (ListboxSuggestions->Objet(LIndex) == kObjetSupprimerDoublon)
        RichEditCorrecteurSaisie->ClearSelection();
    else
        RichEditCorrecteurSaisie->ReplaceSelection(ListboxSuggestions->Item(LIndex), true);
    // Every applied correction moves the walk on, and the last one leads to closing.
    Next();
}

void TFormSpellRichEdit::BtnAppliquerCorrectionClick(TControl*) {
    Appliquer();
}

void TFormSpellRichEdit::ListboxSuggestionsDblClick(TControl*) {
    Appliquer();
}

void TFormSpellRichEdit::ListboxSuggestionsKeyDown(TControl*, WORD& AKey, TShiftState AShift) {
    // Shift+Return is left alone, with its key code unchanged.
    if (AKey != VK_RETURN || (AShift & ssShift) != 0) return;
    // Zeroing the key, which is passed by reference, marks it as handled before Appliquer runs, so
    // Return does not also act elsewhere in the form.
    AKey = 0;
    Appliquer();
}

void TFormSpellRichEdit::BtnIgnoreAllClick(TControl*) {
    // Takes the current selection as it stands, which is the presented error unless the user has
    // selected something else since. An empty one ignores nothing and the walk still moves on.
    const String LMot = RichEditCorrecteurSaisie->SelText();
    if (!LMot.empty()) RichEditCorrecteurSaisie->IgnoreWords({LMot});
    Next();
}

void TFormSpellRichEdit::BtnAddClick(TControl*) {
    // An empty selection would put an empty word into the user's file.
    const String LMot = Trim(RichEditCorrecteurSaisie->SelText());
    // The trimmed word is used, so a selection of " mot " adds "mot"; a selection made of blanks
    // adds nothing and goes straight to Next.
    if (!LMot.empty()) {
        RichEditCorrecteurSaisie->AddWordToDictionary(LMot);
        TSpellingErrorRec LErreur;
        RichEditCorrecteurSaisie->FindNextError(LErreur);
    }
    Next();
}

void TFormSpellRichEdit::BtnLanguesClick(TControl*) {
    // The command is a replaceable std::function, and calling an empty one would throw, hence the
    // test.
    if (OuvrirAideLangues) OuvrirAideLangues();
    // The available dictionaries may differ after the help was followed, so the text is checked
    // again and the add button gets its dictionary name afresh.
    RichEditCorrecteurSaisie->CheckSpelling();
    LibelleBoutonAjouter();
}

void TFormSpellRichEdit::BtnDicosClick(TControl*) {
    if (EditerDictionnaires) EditerDictionnaires();
    // The default command returns when its modal form is closed, so this check already works with
    // the edited dictionaries.
    RichEditCorrecteurSaisie->CheckSpelling();
}

// ---- Closing ----

void TFormSpellRichEdit::BtnFermerClick(TControl*) {
    TVXSpellRichEdit& LEditeur = *RichEditCorrecteurSaisie;
    const int LLimite = LEditeur.CountLimit();
    const int LLongueur = LEditeur.TextLength();
    // Asked only of a visible dialog and when a limit exists, 0 meaning none. With a limit of 200
    // and 230 characters, the selection starts at 200 and covers the 30 that would be lost;
    // exactly 200 characters pass without a question.
    if (Visible() && LLimite > 0 && LLimite < LLongueur) {
        LEditeur.SetSel(LLimite, LLongueur - LLimite);
        if (I_MessageSimple::DemanderConfirmation(
                ChargerChaineRessource(FicheCP_SpellRichEdit_RS_ReplacementExceedsMaxLength),
                Caption()) != mrYes) {
            // The extra part is still selected, so with the focus in the editor the user can
            // shorten or delete it at once.
            LEditeur.TryFocus();
            return;
        }
    }
    // Without a handler the close is accepted. A refusal goes back to the start of the text and
    // must not call Next, which would click BtnFermer and come back here.
    if (FOnValider && !FOnValider(this)) {
        // A non-modal form disappears until an error is presented, which shows it again.
        if (!FModal) Hide();
        LEditeur.SetSelStart(0);
        // No error left: clicking "Fermer" again would ask the same question
        // for ever. The dialog stays, in sight, for the user to decide.
        if (!PresenterErreurSuivante() && !Visible()) Show();
        return;
    }
    SetModalResult(mrOk);
}

// ---- Suggestion list ----

void TFormSpellRichEdit::DessinerSuggestion(TCanvas& ACanvas, int AIndex, const TRect& ARect) {
    // Guards the item lookups below against a row that is no longer in the list.
    if (AIndex < 0 || AIndex >= ListboxSuggestions->Count()) return;
    // Two pixels are left free above and below: a row from 40 to 60 is filled from 42 to 58, and
    // the separator, drawn at 59, stays clear of the text.
    const TRect LRect{ARect.Left, ARect.Top + 2, ARect.Right, ARect.Bottom - 2};
    ACanvas.FillRect(LRect);
    // Suggestions are added as plain texts, so an object marks the deletion entry.
    const bool LMarque = ListboxSuggestions->Objet(AIndex) != nullptr;
    // The canvas may serve the next rows: its font is given back as it was.
    const TFontStyles LStyle = ACanvas.Font.Style();
    if (LMarque) ACanvas.Font.SetStyle(TFontStyles{fsBold, fsItalic});
    // The text is indented by half the inner height, 8 pixels for a row of 20.
    const TRect LTexte{LRect.Left + LRect.Hauteur() / 2, LRect.Top, LRect.Right, LRect.Bottom};
    VXDrawText::DessinerTexteAligneDansRect(ACanvas, LTexte, ListboxSuggestions->Item(AIndex),
                                            taLeftJustify, {}, clNone);
    if (LMarque) {
        ACanvas.Pen.Color = VXJeuxCouleurs::CouleurBordure();
        ACanvas.Pen.Style = psSolid;
        ACanvas.MoveTo(LRect.Left + 2, ARect.Bottom - 1);
        ACanvas.LineTo(LRect.Right - 2, ARect.Bottom - 1);
    }
    ACanvas.Font.SetStyle(LStyle);
}

}  // namespace vx
