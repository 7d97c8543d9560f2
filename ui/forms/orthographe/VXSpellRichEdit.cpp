/*
 * Wraps a Qt text edit as a multi-line entry that underlines spelling errors. The text exists
 * twice: in the Qt document and, with CR LF line ends, in the base control's caption, which still
 * holds it when there is no window. Once the window exists, a write goes to the document first;
 * its contentsChange signal then brings the text back into the caption and raises Change. The
 * spelling engine sees the editor through a small host object that reads the text, replaces
 * selections, sets timers and hands over underlines. Messages are offered to the frame, then to
 * the menus, and only then handled here or by the base class.
 */
#include "ui/forms/orthographe/VXSpellRichEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "foundation/text/ChainesBase.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/forms/orthographe/HoteRichEdit.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/CodeDialogueEdition.h"
#include "ui/window/controles/FinsDeLigneNatives.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {

namespace {

// Magenta is the one colour told apart: a mark of any other colour is drawn red. In the same way,
// any type but Pointille gives a wavy line.
QTextCharFormat FormatSoulignement(const TSoulignement& S) {
    QTextCharFormat f;
    f.setUnderlineStyle(S.Type == TTypeSoulignement::Pointille ? QTextCharFormat::DotLine
                                                               : QTextCharFormat::WaveUnderline);
    f.setUnderlineColor(S.Couleur == kCouleurSoulignementMagenta ? QColor(255, 0, 255)
                                                                 : QColor(255, 0, 0));
    return f;
}

}  // namespace

// What the engine sees of the editor.
class TVXSpellRichEdit::THote final : public IHoteMoteurOrthographe {
public:
    // Only the reference is stored, because the host is made while the editor's other members are
    // still under construction.
    explicit THote(TVXSpellRichEdit& AEditeur) : FEditeur(AEditeur) {}

    // The untrimmed text: trimmed, the positions the checker gives would
    // no longer be the editor's when the text starts with blanks.
    String GetTexte() override { return FEditeur.TexteBrut(); }
    bool Enabled() override { return FEditeur.Enabled(); }
    bool ReadOnly() override { return FEditeur.ReadOnly(); }
    bool SpellCheckingVelmont() override { return FEditeur.SpellCheckingVelmont(); }
    bool FenetreExiste() override { return FEditeur.HandleAllocated(); }
    int SelStart() override { return FEditeur.SelStart(); }
    int SelLength() override { return FEditeur.SelLength(); }
    String SelText() override { return FEditeur.SelText(); }
    void SetSelection(int AStart, int ALength) override { FEditeur.SetSel(AStart, ALength); }
    void RemplacerSelection(const String& ATexte) override {
        // A counter rather than a flag, so that a replacement made during a check does not release
        // the hold that DebutVerification took. The insertion raises contentsChange before it
        // returns, so Change runs while the count is still up. The count must come down on an
        // exception too, or OnChange would stay held back.
        ++FEditeur.FSansOnChange;
        try {
            FEditeur.RemplacerSelection(ATexte);
        } catch (...) {
            --FEditeur.FSansOnChange;
            throw;
        }
        --FEditeur.FSansOnChange;
    }
    // Must be paired with FinVerification: each call raises the hold on OnChange by one, and only
    // the matching end lowers it.
    void DebutVerification() override {
        ++FEditeur.FSansOnChange;
        FEditeur.FVerificationEnCours = true;
    }
    void FinVerification() override {
        FEditeur.FVerificationEnCours = false;
        --FEditeur.FSansOnChange;
    }
    // The list is stored before it is applied, since AppliquerSoulignements works from the stored
    // copy.
    void Souligner(const std::vector<TSoulignement>& ASoulignements) override {
        FEditeur.FSoulignements = ASoulignements;
        FEditeur.AppliquerSoulignements();
    }
    // The timer belongs to the window, so without a handle the request is dropped and not kept for
    // later.
    void SetTimer(std::uintptr_t AId, std::uint32_t APeriodeMs) override {
        if (FEditeur.HandleAllocated()) vx::SetTimer(FEditeur.Handle(), AId, APeriodeMs);
    }
    void KillTimer(std::uintptr_t AId) override {
        if (FEditeur.HandleAllocated()) vx::KillTimer(FEditeur.Handle(), AId);
    }

private:
    TVXSpellRichEdit& FEditeur;
};

TVXSpellRichEdit::TVXSpellRichEdit(TComponent* AOwner)
    : TWinControl(AOwner),
      FHote(std::make_unique<THote>(*this)),
      FMoteur(std::make_unique<TMoteurOrthographe>(*FHote)) {
    TabStop = true;
    ShowHint = true;
    VXDPI::PreparerControleSkinTaille(this, {});
    SetBounds(Left(), Top(), 185, 89);
    VXJeuxCouleurs::InitialiserPolice(&Font(), {}, 8, VXJeuxCouleurs::CouleurTexte(true));
    SetColor(VXJeuxCouleurs::CouleurFondSaisie(FReadOnly));
    // The glyph button of the counter band opens the dictionaries' menu at
    // the button's top right corner.
    FSurClicGlyphe = [this] {
        // RectGlyphe is relative to the window, while the menu wants a screen point. Taking
        // Cadre's left and top from the client origin gives the window's corner on the screen.
        // With a client origin of (210, 330), a Cadre starting at (2, 20) and a glyph whose right
        // is 180 and top 70, the menu opens at (388, 380).
        const TRect glyphe = RectGlyphe();
        const TPoint client = ClientOrigin();
        OuvrirMenuGlyphe(
            {client.X - Cadre().Left + glyphe.Right, client.Y - Cadre().Top + glyphe.Top});
    };
}

TVXSpellRichEdit::~TVXSpellRichEdit() {
    // The handle goes here and not in the base destructor: by then FMoteur would be gone and this
    // class's DestroyWnd override could no longer be reached.
    Destroying();
    DestroyHandle();
}

// The cast is unchecked and relies on CreerWidget being what makes the widget. Callers test for
// null, as there is no edit without a window.
QTextEdit* TVXSpellRichEdit::Edition() const {
    return static_cast<QTextEdit*>(Widget());
}

QWidget* TVXSpellRichEdit::CreerWidget(QWidget* AParent) {
    auto* edition = new THoteRichEdit(this, AParent);
    edition->setFocusPolicy(Qt::StrongFocus);
    edition->setFrameShape(QFrame::NoFrame);
    edition->setAcceptRichText(false);
    edition->setAcceptDrops(false);
    AppliquerReglagesSur(*edition);
    // The text is set before the signal is connected, so filling a new window does not count as a
    // change.
    edition->setPlainText(TexteVersNatif(TControl::Caption()));
    QObject::connect(edition->document(), &QTextDocument::contentsChange, edition,
                     [this, edition](int, int, int) {
                         if (edition->Controle() != this) return;
                         Application().Proteger([&] { TexteNatifChange(); });
                     });
    return edition;
}

// Takes the edit as a parameter because CreerWidget calls it before the new edit has been returned
// as the control's widget.
void TVXSpellRichEdit::AppliquerReglagesSur(QTextEdit& E) const {
    E.setReadOnly(FReadOnly);
    E.setTabChangesFocus(!FWantTabs);
    E.setOverwriteMode(FOverwrite);
    E.setLineWrapMode(FWordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    const bool verticale = FScrollBars == ssVertical || FScrollBars == ssBoth;
    // Wrapped text has nothing to scroll sideways, so ssBoth with word wrap shows the vertical bar
    // only.
    const bool horizontale = !FWordWrap && (FScrollBars == ssHorizontal || FScrollBars == ssBoth);
    // Bars only when the text needs them, as the rich edit hides them.
    E.setVerticalScrollBarPolicy(verticale ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    E.setHorizontalScrollBarPolicy(horizontale ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The text keeps 2 pixels from the edges.
    static_cast<THoteRichEdit&>(E).DefinirMarges(Cadre(), MulDiv(2, CurrentPPI(), 96));
}

void TVXSpellRichEdit::AppliquerReglages() {
    if (QTextEdit* e = Edition()) AppliquerReglagesSur(*e);
}

void TVXSpellRichEdit::CreateWnd() {
    TWinControl::CreateWnd();
    AppliquerReglages();
    // Restores the text kept by DestroyWnd when the window is made again. An empty FSavedText
    // counts as nothing saved and does not clear the edit. This comes before CreationFenetreCadre,
    // which expects the edit to have its text.
    if (FSavedText != TexteBrut() && !FSavedText.empty()) EcrireTexte(FSavedText);
    CreationFenetreCadre();
    Initialiser();
}

void TVXSpellRichEdit::DestroyWnd() {
    // The text is saved and the engine released while the window still exists; afterwards, the
    // host's KillTimer would find no handle.
    if (HandleAllocated()) FSavedText = TexteBrut();
    FMoteur->Liberer();
    TWinControl::DestroyWnd();
}

// May be called repeatedly: it does nothing while the control is being read, designed or
// destroyed, nor once the engine has its factory. A call that came too early is made up for by
// CM_SHOWINGCHANGED.
void TVXSpellRichEdit::Initialiser() {
    if (!Parent() || !HandleAllocated() ||
        (ComponentState() & (csReading | csDestroying | csDesigning)))
        return;
    if (FMoteur->HasSpellCheckerFactory()) return;
    FMoteur->Initialiser();
    InitialisationMenus();
}

// ---- Text ----

String TVXSpellRichEdit::TexteBrut() const {
    return TControl::Caption();
}

// Positions do not index this string when leading blanks are trimmed: in " ab", the a is at
// position 1 for SelStart but at index 0 here.
String TVXSpellRichEdit::GetTexte() const {
    return FAutoTrim ? Trim(TexteBrut()) : TexteBrut();
}

void TVXSpellRichEdit::SetTexte(const String& AText) {
    const String texte = FAutoTrim ? Trim(AText) : AText;
    FSavedText = texte;
    EcrireTexte(texte);
}

void TVXSpellRichEdit::ChargerTexte(const String& AText) {
    ++FSansOnChange;
    try {
        SetTexte(AText);
    } catch (...) {
        --FSansOnChange;
        throw;
    }
    --FSansOnChange;
    // Reset after the write, because the write itself goes through Change.
    FModifiedState = 0;
}

// The limit counts a paragraph end as one, but the string holds two characters for it, so the
// count must be turned into an index. For "ab", CR LF, "cd" and a limit of 3, TextLength is 5 and
// the cut falls at index 4, after the CR LF.
String TVXSpellRichEdit::GetTexteTronque() const {
    const String texte = GetTexte();
    if (FAllowedLength <= 0 || FAllowedLength >= TextLength()) return texte;
    return texte.substr(0, FinApresCaracteres(texte, FAllowedLength));
}

// With an edit, setPlainText also clears the undo history and puts the caret back at the start.
void TVXSpellRichEdit::EcrireTexte(const String& ATexte) {
    const QString natif = TexteVersNatif(ATexte);
    if (QTextEdit* e = Edition()) {
        e->setPlainText(natif);  // comes back through contentsChange
        return;
    }
    // Without an edit, the trip to the native form and back gives the same CR LF line ends that
    // the edit would have produced. An unchanged text raises no Change.
    const String texte = TexteDepuisNatif(natif);
    if (texte == TexteBrut()) return;
    TControl::SetCaption(texte);
    Change();
}

void TVXSpellRichEdit::TexteNatifChange() {
    QTextEdit* e = Edition();
    if (!e) return;
    // toRawText keeps no-break spaces, which toPlainText would turn into ordinary ones.
    String texte = TexteDepuisNatif(e->document()->toRawText());
    if (texte == TexteBrut()) return;  // a change of format only
    // The caption is updated before Change, so that handlers read the new text, and so that the
    // comparison under CM_TEXTCHANGED finds both copies equal and does not write back.
    TControl::SetCaption(std::move(texte));
    // The underlines follow their words as Qt moves the selections; a
    // check will set them right.
    Change();
}

int TVXSpellRichEdit::TextLength() const {
    // Qt counts the end of the last paragraph too: an empty document has 1 character, hence the
    // subtraction.
    if (const QTextEdit* e = Edition()) return e->document()->characterCount() - 1;
    return NombreCaracteresCrLf(TControl::Caption());
}

int TVXSpellRichEdit::LineCount() const {
    if (const QTextEdit* e = Edition()) return e->document()->blockCount();
    return NombreLignesCrLf(TControl::Caption());
}

// ---- Selection ----

int TVXSpellRichEdit::SelStart() const {
    const QTextEdit* e = Edition();
    return e ? e->textCursor().selectionStart() : 0;
}

int TVXSpellRichEdit::SelLength() const {
    const QTextEdit* e = Edition();
    if (!e) return 0;
    const QTextCursor c = e->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

// Out-of-range values are clamped, not refused. With 10 characters, (8, 5) selects 8 to 10, and
// (-3, 5) selects 0 to 5, the length not being shortened. The caret ends up at the end of the
// selection.
void TVXSpellRichEdit::SetSel(int AStart, int ALength) {
    QTextEdit* e = Edition();
    if (!e) return;
    const int n = TextLength();
    const int debut = std::clamp(AStart, 0, n);
    const int fin = std::clamp(debut + std::max(0, ALength), debut, n);
    QTextCursor c = e->textCursor();
    c.setPosition(debut);
    c.setPosition(fin, QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

// Collapses the selection, so to select a range set the start first and the length after it.
void TVXSpellRichEdit::SetSelStart(int APosition) {
    SetSel(APosition, 0);
}

void TVXSpellRichEdit::SetSelLength(int ALength) {
    SetSel(SelStart(), ALength);
}

String TVXSpellRichEdit::SelText() const {
    const QTextEdit* e = Edition();
    if (!e) return {};
    String r = e->textCursor().selectedText().toStdU16String();
    // Each native line end is replaced one for one, which keeps the string as long as SelLength.
    for (Char& c : r)
        if (EstFinLigneNative(c)) c = u'\r';
    return r;
}

// insertText replaces the cursor's selection. Qt does not block cursor edits in a read-only edit,
// so a caller that must respect FReadOnly tests it first, as ClearSelection does. textCursor
// returns a copy, which has to be set back to move the visible caret.
void TVXSpellRichEdit::RemplacerSelection(const String& ATexte) {
    QTextEdit* e = Edition();
    if (!e) return;
    QTextCursor c = e->textCursor();
    c.insertText(TexteVersNatif(ATexte));
    e->setTextCursor(c);
}

void TVXSpellRichEdit::SetSelText(const String& AText) {
    RemplacerSelection(AText);
}

TPoint TVXSpellRichEdit::CaretPos() const {
    const QTextEdit* e = Edition();
    if (!e) return {};
    const QTextCursor c = e->textCursor();
    return {c.positionInBlock(), c.blockNumber()};
}

int TVXSpellRichEdit::LineIndex(int ALine) const {
    const QTextEdit* e = Edition();
    if (!e) return ALine == 0 ? 0 : -1;
    const QTextBlock b = e->document()->findBlockByNumber(ALine);
    return b.isValid() ? b.position() : -1;
}

int TVXSpellRichEdit::CharFromPos(TPoint AClientPoint) const {
    const QTextEdit* e = Edition();
    return e ? e->cursorForPosition(QPoint(AClientPoint.X, AClientPoint.Y)).position() : 0;
}

TPoint TVXSpellRichEdit::PosFromChar(int APosition) const {
    const QTextEdit* e = Edition();
    if (!e) return {};
    // A separate cursor, so that measuring does not move the user's caret or selection.
    QTextCursor c(e->document());
    c.setPosition(std::clamp(APosition, 0, TextLength()));
    const QRect r = e->cursorRect(c);
    return {r.left(), r.top()};
}

// ---- Editing commands ----

bool TVXSpellRichEdit::CanUndo() const {
    const QTextEdit* e = Edition();
    return e && !FReadOnly && e->document()->isUndoAvailable();
}

void TVXSpellRichEdit::Undo() {
    if (QTextEdit* e = Edition(); e && !FReadOnly) e->undo();
}

void TVXSpellRichEdit::CutToClipboard() {
    if (QTextEdit* e = Edition(); e && !FReadOnly) e->cut();
}

void TVXSpellRichEdit::CopyToClipboard() {
    if (QTextEdit* e = Edition()) e->copy();
}

void TVXSpellRichEdit::PasteFromClipboard() {
    if (QTextEdit* e = Edition(); e && !FReadOnly) e->paste();
}

void TVXSpellRichEdit::ClearSelection() {
    if (FReadOnly || SelLength() == 0) return;
    RemplacerSelection({});
}

void TVXSpellRichEdit::TryFocus() {
    VXControlsUtils::EssayerDonnerFocus(this);
}

// ---- Properties ----

void TVXSpellRichEdit::SetReadOnly(bool A) {
    FReadOnly = A;
    SetColor(VXJeuxCouleurs::CouleurFondSaisie(FReadOnly));
    AppliquerReglages();
}

void TVXSpellRichEdit::SetMaxLength(int ALength) {
    // A negative value becomes 0, which means no limit of its own: CountLimit then falls back to
    // FAllowedLength.
    FMaxLength = std::max(0, ALength);
    UpdateCharCount();
    RepeindreCadre();
}

void TVXSpellRichEdit::SetWantTabs(bool A) {
    FWantTabs = A;
    AppliquerReglages();
}

void TVXSpellRichEdit::SetWordWrap(bool A) {
    FWordWrap = A;
    AppliquerReglages();
}

void TVXSpellRichEdit::SetScrollBars(TScrollStyle A) {
    FScrollBars = A;
    AppliquerReglages();
}

// At design time the property's own value is returned, whatever CorrecteurAutorise says.
bool TVXSpellRichEdit::SpellCheckingVelmont() const {
    if (ComponentState() & csDesigning) return FSpellCheckingVelmont;
    return FSpellCheckingVelmont && CorrecteurAutorise;
}

void TVXSpellRichEdit::SetSpellCheckingVelmont(bool A) {
    FSpellCheckingVelmont = A;
    GlyphSelonCorrection();
}

void TVXSpellRichEdit::SetAutoTrim(bool A) {
    FAutoTrim = A;
    // The flag is already set, so GetTexte returns the trimmed text and SetTexte writes it as an
    // ordinary change. Turning the option off does not bring removed blanks back.
    if (A) SetTexte(GetTexte());
}

void TVXSpellRichEdit::SetAllowedLength(int A) {
    FAllowedLength = std::max(0, A);
    UpdateCharCount();
    RepeindreCadre();
}

// ---- Underlines ----

void TVXSpellRichEdit::AppliquerSoulignements() {
    QTextEdit* e = Edition();
    if (!e) return;
    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(static_cast<qsizetype>(FSoulignements.size()));
    const int n = TextLength();
    for (const TSoulignement& s : FSoulignements) {
        // The marks may date from before an edit that shortened the text. With 10 characters, a
        // mark at 8 of length 5 is cut to 8 to 10, and one starting at 10 is skipped.
        if (s.Length <= 0 || s.Start >= n) continue;
        QTextEdit::ExtraSelection sel;
        sel.cursor = QTextCursor(e->document());
        sel.cursor.setPosition(s.Start);
        sel.cursor.setPosition(std::min(n, s.Start + s.Length), QTextCursor::KeepAnchor);
        sel.format = FormatSoulignement(s);
        selections.push_back(sel);
    }
    // Extra selections are not in the document: no undo step, no change.
    e->setExtraSelections(selections);
}

// ---- Messages ----

void TVXSpellRichEdit::Dispatch(TMessage& AMessage) {
    // The frame and the menus come first: a message either of them handles, a paste or a timer
    // included, never reaches the switch below.
    if (DispatchCadre(AMessage)) return;
    if (DispatchMenus(AMessage)) return;
    switch (AMessage.Msg) {
        case WM_TIMER:
            if (AMessage.WParam == kMinuterieVerification) {
                FMoteur->SurMinuterie(static_cast<std::uintptr_t>(AMessage.WParam));
                return;
            }
            break;
        case CM_SHOWINGCHANGED:
            // The base class goes first so that Showing is up to date. A missing factory means
            // that Initialiser has not succeeded yet; once it has been tried, the caret goes to
            // the start.
            TWinControl::Dispatch(AMessage);
            if (Showing() && HandleAllocated() && !FMoteur->HasSpellCheckerFactory()) {
                Initialiser();
                SetSel(0, 0);
            }
            return;
        case WM_GETDLGCODE:
            TWinControl::Dispatch(AMessage);
            CompleterCodeDialogueEdition(AMessage, FWantTabs);
            return;
        case CM_TEXTCHANGED:
            // A text given through the base control's SetText reaches the
            // native edit too (the edit's own changes are there already).
            if (QTextEdit* e = Edition();
                e && TexteDepuisNatif(e->document()->toRawText()) != TexteBrut())
                EcrireTexte(TexteBrut());
            break;
        // The clipboard and undo messages use the public commands, so the read-only tests there
        // apply to them too.
        case WM_UNDO:
            Undo();
            return;
        case WM_CUT:
            CutToClipboard();
            return;
        case WM_COPY:
            CopyToClipboard();
            return;
        case WM_PASTE:
            PasteFromClipboard();
            return;
        case WM_CLEAR:
            ClearSelection();
            return;
        case EM_SETSEL: {
            const int debut = static_cast<int>(AMessage.WParam);
            const int fin = static_cast<int>(static_cast<std::intptr_t>(AMessage.LParam));
            const int n = TextLength();
            const int a = std::clamp(debut, 0, n);
            // A negative end means the end of the text, and an end before the start gives an empty
            // selection. With 10 characters, (3, -1) becomes SetSel(3, 7), and (7, 2) puts the
            // caret at 7.
            const int b = fin < 0 ? n : std::clamp(fin, a, n);
            SetSel(a, b - a);
            return;
        }
        default:
            break;
    }
    TWinControl::Dispatch(AMessage);
}

}  // namespace vx
