#pragma once
// TVXSpellRichEdit: the multi-line text entry of the skinned screens. It
// checks the spelling of its text as the user types (the engine of
// MoteurOrthographe.h, 500 ms after the last change), underlines what the
// checker reports without touching the text (no undo step, no change
// event), and offers suggestions, the user's dictionaries and the
// spell-check dialog from its menus. Around the text it draws a caption
// band, a character-counter band with the dictionaries' button, and a
// one-pixel frame; it enforces MaxLength with an information tip.
//
// Text and positions: the text is read and written with CR LF line ends
// (Text, GetTexte), but positions and lengths (SelStart, SelLength,
// TextLength, MaxLength) count a paragraph end as one character, as the
// native edit does; SelText gives a paragraph end as a lone CR. The base
// TControl::Text is the editor's text; Caption here is the caption band's.
//
//   auto* memo = new TVXSpellRichEdit(this);
//   memo->SetParent(panneau);
//   memo->SetMaxLength(500);
//   memo->ChargerTexte(u"Texte initial");   // not a modification
//   memo->OnEndEdit = [this](TControl*) { Enregistrer(); };
//
// UI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/controls/services/I_SpellRichEditDialog.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/forms/orthographe/HoteMoteurOrthographe.h"
#include "ui/forms/orthographe/MoteurOrthographe.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Memo.h"

class QTextEdit;

namespace vx {

class TInfoTipWindow;
class TVXPopupMenu;
class TMenuItem;

class TVXSpellRichEdit : public TWinControl {
public:
    explicit TVXSpellRichEdit(TComponent* AOwner);
    ~TVXSpellRichEdit() override;

    // ---- Text ----
    // The text, trimmed of blanks (characters up to the space) at both ends
    // when AutoTrim.
    String GetTexte() const;
    // The text replaced (trimmed when AutoTrim): a change like a user's.
    void SetTexte(const String& AText);
    // SetTexte without OnChange, and the editor counts as unmodified.
    void ChargerTexte(const String& AText);
    // GetTexte cut to the length the spell-check dialog allows, a CR LF
    // counting one character.
    String GetTexteTronque() const;
    bool EstModifie() const { return FModifiedState != 0; }
    void TryFocus();
    // Characters of the text, a paragraph end counting one.
    int TextLength() const;
    // The lines of the text (one for an empty text).
    int LineCount() const;

    // ---- Selection (positions of TextLength) ----
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int APosition);
    void SetSelLength(int ALength);
    void SetSel(int AStart, int ALength);
    String SelText() const;
    // Replaces the selection as typing would (a change, an undo step).
    void SetSelText(const String& AText);
    void SelectAll() { SetSel(0, TextLength()); }
    // The caret's line and column (0-based).
    TPoint CaretPos() const;
    // The first character position of line ALine (-1 when no such line).
    int LineIndex(int ALine) const;
    // The character nearest to a client point, and the client point of a
    // character (its top left corner).
    int CharFromPos(TPoint AClientPoint) const;
    TPoint PosFromChar(int APosition) const;

    // ---- Editing commands ----
    bool CanUndo() const;
    void Undo();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    // Removes the selection (nothing without one).
    void ClearSelection();

    // ---- Properties ----
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool A);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int ALength);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool A) { FWantReturns = A; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool A);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool A);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle A);
    // At run time spell checking needs CorrecteurAutorise too.
    bool SpellCheckingVelmont() const;
    void SetSpellCheckingVelmont(bool A);
    bool AutoTrim() const { return FAutoTrim; }
    void SetAutoTrim(bool A);
    const String& Caption() const { return FCaption; }
    void SetCaption(String A);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool A);
    bool ShowCharCount() const { return FShowCharCount; }
    void SetShowCharCount(bool A);
    bool ShowBorder() const { return FShowBorder; }
    void SetShowBorder(bool A);
    int MaxVisibleLines() const { return FMaxVisibleLines; }
    void SetMaxVisibleLines(int A);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool A);
    bool Overwrite() const { return FOverwrite; }
    // The length the spell-check dialog lets through (0: none).
    int AllowedLength() const { return FAllowedLength; }
    void SetAllowedLength(int A);
    // MaxLength when set, else the allowed length.
    int CountLimit() const { return FMaxLength > 0 ? FMaxLength : FAllowedLength; }
    bool AdvancedCorrectorOffered() const { return FAdvancedCorrectorOffered; }
    void SetAdvancedCorrectorOffered(bool A) { FAdvancedCorrectorOffered = A; }

    TNotifyEvent OnChange;
    // Once after the user changed the text, when the edit ends (the focus
    // goes).
    TNotifyEvent OnEndEdit;
    TNotifyEvent OnKillFocus;
    TOnCountCharEvent OnCountChar;

    // ---- Spelling ----
    TMoteurOrthographe& Moteur() { return *FMoteur; }
    const TMoteurOrthographe& Moteur() const { return *FMoteur; }
    bool CheckSpelling() { return FMoteur->CheckSpelling(); }
    bool SelectDictionary(const TFileDicObj& ADic, String& AMessage) {
        return FMoteur->SelectDictionary(ADic, AMessage);
    }
    bool GetSuggestions(const String& AWord, std::vector<String>& AList) {
        return FMoteur->GetSuggestions(AWord, AList);
    }
    std::vector<String> SuggestionsForRange(int AStart, int ALength, TCorrectiveAction& AAction) {
        return FMoteur->SuggestionsForRange(AStart, ALength, AAction);
    }
    std::vector<String> SuggestionsForSelection(TCorrectiveAction& AAction) {
        return FMoteur->SuggestionsForSelection(AAction);
    }
    bool ReplaceSelection(const String& AText, bool AKeepCaret) {
        return FMoteur->ReplaceSelection(AText, AKeepCaret);
    }
    void IgnoreWords(const std::vector<String>& AWords) { FMoteur->IgnoreWords(AWords); }
    void AddWordToDictionary(const String& AWord) { FMoteur->AddWordToDictionary(AWord); }
    bool FindNextError(TSpellingErrorRec& AError) { return FMoteur->FindNextError(AError); }
    void StartCheckTimer() { FMoteur->StartCheckTimer(); }
    const std::vector<TSpellingErrorRec>& SpellingErrors() const {
        return FMoteur->SpellingErrors();
    }
    const String& ActiveDictionaryName() const { return FMoteur->ActiveDictionaryName(); }
    // The underlines shown now.
    const std::vector<TSoulignement>& Soulignements() const { return FSoulignements; }

    // The native edit (nullptr before the window is made).
    QTextEdit* Edition() const;
    void Dispatch(TMessage& AMessage) override;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;
    void KeyUp(WORD& AKey, TShiftState AShift) override;
    void BoundsChanged() override;
    // After every change of the text, whoever made it.
    virtual void Change();

private:
    friend class THoteRichEdit;

    // What the engine sees of the editor.
    class THote;
    friend class THote;

    // The text as it stands, CR LF line ends, untrimmed.
    String TexteBrut() const;
    // Gives the native edit the whole text (CR LF, lone CR or LF line ends).
    void EcrireTexte(const String& ATexte);
    // The selection replaced by ATexte as one edit (an undo step).
    void RemplacerSelection(const String& ATexte);
    void AppliquerReglages();
    void AppliquerReglagesSur(QTextEdit& AEdition) const;
    void AppliquerSoulignements();
    void TexteNatifChange();
    void Initialiser();

    // Made in this order: the engine keeps its host.
    std::unique_ptr<THote> FHote;
    std::unique_ptr<TMoteurOrthographe> FMoteur;
    std::vector<TSoulignement> FSoulignements;

    bool FReadOnly = false;
    int FMaxLength = 0;
    bool FWantReturns = true;
    bool FWantTabs = false;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = ssVertical;
    bool FSpellCheckingVelmont = true;
    bool FAutoTrim = true;
    bool FAutoSize = false;
    bool FAdvancedCorrectorOffered = true;

    // The change event is held back (a load, a check, a correction).
    int FSansOnChange = 0;
    // A check marks the text.
    bool FVerificationEnCours = false;

    // ---- Frame, counter and length limit ----
    String FCaption;
    bool FShowCaption = false;
    bool FShowCharCount = true;
    bool FShowBorder = true;
    int FMaxVisibleLines = 0;
    String FSavedText;
    String FLastText;
    int FModifiedState = 0;  // 0 unchanged, 1 changed, 2 end of edit fired
    bool FOverwrite = false;
    int FAllowedLength = 0;

    // At window creation, after the native edit was given its text.
    void CreationFenetreCadre();
    // The frame's messages; True when handled.
    bool DispatchCadre(TMessage& AMessage);
    // A paste (the clipboard's plain text) through the length limit.
    void CollerTexte(const String& ATexte);
    // The dictionaries' button shown when spell checking is on.
    void GlyphSelonCorrection();
    // The frame asked again, and the viewport placed inside it.
    void ChangementCadre();

public:
    // The glyph button's click (the dictionaries' menu opens from it).
    std::function<void()> FSurClicGlyphe;
    // The glyph button in window coordinates (empty when it is not shown).
    TRect RectGlyphe() const;
    bool GlypheChaud() const { return FGlypheChaud; }
    bool GlypheEnfonce() const { return FGlypheEnfonce; }
    // The counter band's text ("12" or "12/100"), red past 90 % of the limit.
    const String& CounterText() const { return FCounterText; }
    bool CounterInRed() const { return FCounterKind == 1; }
    // The counter band fits in a control of that height.
    bool CounterBandShown(int AHeight) const;
    // The caption and counter bands' height.
    int BandHeight() const;
    // The information tip shown now (nullptr when none).
    TInfoTipWindow* InfoTip() const { return FTip.get(); }
    const String& InfoTipText() const { return FTipText; }

private:
    struct TSuppressionBulle {
        void operator()(TInfoTipWindow* ABulle) const;
    };
    static constexpr std::uintptr_t kMinuterieHauteur = 101, kMinuterieBulle = 102;

    mutable int FTextHeight = 0;  // of "0" in the font, at the control's resolution
    int FCount = 0;
    String FCounterText;
    int FCounterKind = 5;  // 5 normal, 1 red
    bool FCountAdjusted = false;
    int FCounterWidth = 0;
    int FHintWidth = 0;
    bool FInResize = false;
    bool FInFrameChange = false;
    bool FCoupeEnAttente = false;
    bool FGlypheVisible = false;
    bool FGlypheChaud = false;
    bool FGlypheEnfonce = false;
    std::unique_ptr<TInfoTipWindow, TSuppressionBulle> FTip;
    String FTipText;
    TPoint FTipOffset;
    std::int64_t FTipDebut = 0;
    bool FTipMinuterie = false;

    int HauteurTexte() const;
    int BorderExtent() const { return FShowBorder ? 4 : 0; }
    void UpdateCharCount();
    // Nothing selected and MaxLength reached; shows or hides the limit tip.
    bool MaxLengthReached();
    // Cuts a text longer than MaxLength (True when it did).
    bool EnforceMaxLength();
    void AfficherLimite();
    void ShowInfoTip(const String& AText);
    void HideInfoTip();
    void SurMinuterieBulle();
    void FinEdition();
    void PaintFrame(TCanvas& ACanvas, bool AFondsSeulement);
    void PeindreGlyphe(TCanvas& ACanvas);
    // The bands painted again (not the text).
    void RepeindreCadre();
    void AppliquerChangementCadre();
    void DemarrerHauteurAuto();
    void HauteurAuto();
    void SurvolGlyphe(bool AChaud);
    // The point of a message (screen) in window coordinates.
    TPoint VersFenetre(TPoint AEcran) const;
    // A Ctrl+click on a link of the text opens it.
    bool OuvrirLienEn(TPoint AClient);

    // ---- Menus ----
public:
    // The context menu made ready for a request at the screen point AEcran
    // ((-1, -1): the menu key), without showing it: the word under the
    // point selected, its spelling items and suggestions added. Returns
    // where the menu is to show.
    TPoint PreparerMenuContextuel(TPoint AEcran);
    // The glyph menu shown at a screen point (the glyph button's top right
    // corner); returns once it is closed.
    void OuvrirMenuGlyphe(TPoint AEcran);
    // Puts the dictionaries' items in the glyph menu when the counter band
    // shows (its button opens that menu), else under "Paramètres des
    // dictionnaires" of the context menu.
    void PlaceDictionaryItems();
    // The custom dictionaries editor, modal, then a check.
    void EditCustomDictionaries();
    // The help on installing dictionaries opened, then a check.
    void OpenLanguageSettings();
    // The spell-check dialog of the registered factory on the text, placed
    // in ARect (screen); True when the dialog's text replaced the editor's
    // (an ordinary change). OnEndEdit is not fired meanwhile. False without
    // a factory.
    bool ShowAdvancedCorrector(const TRect& ARect, TAlignment AAlignH, TVerticalAlignment AAlignV,
                               TOnValiderCorrecteur AOnValider = nullptr);

    TVXPopupMenu& ContextMenu();
    TVXPopupMenu& GlyphMenu();
    // The "Dictionnaire actif" submenu; nullptr when there is no dictionary.
    TMenuItem* ActiveDictionaryMenu();
    // The word of the last context-menu request; -1 when none.
    const String& Word() const { return FWord; }
    int WordStart() const { return FWordStart; }
    int WordEnd() const { return FWordEnd; }

private:
    // The menus and their items, made at the first need. A shared pointer
    // frees them without their type being known here.
    struct TMenus;
    std::shared_ptr<TMenus> FMenus;
    String FWord;
    int FWordStart = -1;
    int FWordEnd = -1;

    TMenus& Menus();
    // At each spelling initialisation (each window creation).
    void InitialisationMenus();
    // The menus' messages; True when handled.
    bool DispatchMenus(TMessage& AMessage);
    void EtatsMenuContextuel();
    // The word at the caret into FWord, FWordStart, FWordEnd.
    bool ChercherMotAuCurseur();
    void AjouterSuggestions();
    void CocherDictionnaireActif();
};

}  // namespace vx
