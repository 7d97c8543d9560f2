// The editor's frame: border, bands, counter, length limit, information
// tip, change and end of edit, automatic height and links.
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "foundation/shell/OuvertureShell.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/time/VXTickCount.h"
#include "ui/controls/bulles/VXHint.h"
#include "ui/controls/conteneurs/ShowCaption.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/forms/orthographe/HoteRichEdit.h"
#include "ui/forms/orthographe/LiensTexte.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/FinsDeLigneNatives.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {

namespace {

// Lays a frame around a text edit (border, caption band on top, counter band at the bottom),
// paints it and handles the window messages that concern it. BandHeight and CounterBandShown feed
// both the client area computed in WM_NCCALCSIZE and the drawing in PaintFrame, so a change to
// either moves the two together. Text changes arrive in Change, which may queue a cut to the
// length limit, marks the text modified, recounts it and arms the timer that ends in HauteurAuto.
// FModifiedState goes to 1 on a change and to 2 once FinEdition has reported the end of the edit.
// FInFrameChange, FInResize and FSansOnChange keep the editor's own adjustments from setting off
// further ones.
VX_RESOURCESTRING(VXSpellRichEdit_RS_MaxLength, u"Le nombre de caractères est limité à %d");
VX_RESOURCESTRING(VXSpellRichEdit_RS_LineBreakHint, u"Saut de ligne : Maj+Entrée");
VX_RESOURCESTRING(VXSpellRichEdit_RS_Overwrite, u"Remplacement");

// The tip's timer ticks every 100 ms and compares the elapsed time with 3000 ms, so a tip goes at
// the first tick past its three seconds, not exactly on them. The 50 ms one is the quiet time
// awaited before the height is worked out again.
constexpr std::uint32_t kPeriodeHauteurMs = 50, kPeriodeBulleMs = 100;
constexpr std::int64_t kDureeBulleMs = 3000;
constexpr TypeCodeChar kGlypheDictionnaires = 0xF013;

// The font is only read.
TFont& PoliceDe(const TControl& AControle) {
    return const_cast<TControl&>(AControle).Font();
}

int LargeurTexte(const TControl& AControle, StringView ATexte) {
    return VXDrawText::TaillePoliceSelonDPI(&PoliceDe(AControle), ATexte, AControle.CurrentPPI())
        .cx;
}

// Right and bottom are outside, so two rectangles that share an edge never both contain a point.
bool Dans(const TRect& R, TPoint P) {
    return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}

TPoint PointMessage(const TMessage& AMessage) {
    return {LoWord(AMessage.LParam), HiWord(AMessage.LParam)};
}

void TexteADroite(TCanvas& ACanvas, int AX, int AY, StringView ATexte) {
    ACanvas.TextOut(AX - ACanvas.TextWidth(ATexte), AY, ATexte);
}

}  // namespace

void TVXSpellRichEdit::TSuppressionBulle::operator()(TInfoTipWindow* ABulle) const {
    delete ABulle;
}

// ---- Measures ----

int TVXSpellRichEdit::HauteurTexte() const {
    // Zero means "not measured". The result is at least 1, so a measured height is not taken for
    // an empty cache; a new window or a new font sets the field back to 0.
    if (FTextHeight <= 0)
        FTextHeight =
            std::max(1, VXDrawText::TaillePoliceSelonDPI(&PoliceDe(*this), u"0", CurrentPPI()).cy);
    return FTextHeight;
}

// The font height may be negative, hence the absolute value. With a height of -13 at 96 DPI the
// band is 13 + 4 = 17 pixels; with -20 at 144 DPI it is 20 + 6 = 26.
int TVXSpellRichEdit::BandHeight() const {
    return std::abs(PoliceDe(*this).Height()) + MulDiv(4, CurrentPPI(), 96);
}

// The band gives way to the text in a low editor: with lines of 16 pixels, a window 48 high has no
// band and one 49 high has it. AHeight is the height of the whole window, not of the client area.
bool TVXSpellRichEdit::CounterBandShown(int AHeight) const {
    return FShowCharCount && 3 * HauteurTexte() < AHeight;
}

// In window coordinates, a square one pixel smaller than the band. For a bordered window of 300 by
// 100 with a band of 17, it goes from (280, 83) to (296, 99). An empty rectangle means that no
// glyph is there to paint or to hit.
TRect TVXSpellRichEdit::RectGlyphe() const {
    if (!FGlypheVisible || !FShowCharCount || !CounterBandShown(Height())) return {};
    const int bande = BandHeight();
    const int cote = bande - 1;
    const int droite = Width() - (FShowBorder ? 4 : 2);
    const int haut = Height() - bande;
    return {droite - cote, haut, droite, haut + cote};
}

// The client area starts inside the frame, so its left and top insets are added back. The result
// can be compared with RectGlyphe.
TPoint TVXSpellRichEdit::VersFenetre(TPoint AEcran) const {
    const TPoint client = ScreenToClient(AEcran);
    return {client.X + Cadre().Left, client.Y + Cadre().Top};
}

// ---- Window life and frame changes ----

void TVXSpellRichEdit::CreationFenetreCadre() {
    FTextHeight = 0;
    // The cut comes before FLastText is taken: Change compares against that text, and the text the
    // window starts with must not pass for a modification.
    EnforceMaxLength();
    FLastText = TexteBrut();
    GlyphSelonCorrection();
    UpdateCharCount();
}

void TVXSpellRichEdit::ChangementCadre() {
    RecalculerCadre();
    AppliquerReglages();
}

void TVXSpellRichEdit::AppliquerChangementCadre() {
    // Without a window the frame is asked for when the window is made.
    if (!HandleAllocated() || FInFrameChange) return;
    // Recomputing the frame can bring a WM_SIZE back here. While the flag is up, a nested call
    // returns at once and DemarrerHauteurAuto arms no timer; HauteurAuto is then called directly,
    // after the flag is down.
    FInFrameChange = true;
    try {
        ChangementCadre();
    } catch (...) {
        FInFrameChange = false;
        throw;
    }
    FInFrameChange = false;
    HauteurAuto();
}

void TVXSpellRichEdit::BoundsChanged() {
    TWinControl::BoundsChanged();
    AppliquerReglages();
}

void TVXSpellRichEdit::SetCaption(String A) {
    if (A == FCaption) return;
    FCaption = std::move(A);
    // At design time the frame is not recomputed for a new caption, just repainted if the caption
    // shows.
    if (ComponentState() & csDesigning) {
        if (FShowCaption) RepeindreCadre();
        return;
    }
    AppliquerChangementCadre();
}

void TVXSpellRichEdit::SetShowCaption(bool A) {
    if (A == FShowCaption) return;
    FShowCaption = A;
    AppliquerChangementCadre();
}

void TVXSpellRichEdit::SetShowCharCount(bool A) {
    if (A == FShowCharCount) return;
    FShowCharCount = A;
    if (A)
        ShowHint = true;
    else
        FGlypheVisible = false;
    // Runs after FShowCharCount is set, since the glyph's visibility is worked out from it.
    if (A) GlyphSelonCorrection();
    AppliquerChangementCadre();
}

void TVXSpellRichEdit::SetShowBorder(bool A) {
    if (A == FShowBorder) return;
    FShowBorder = A;
    AppliquerChangementCadre();
}

void TVXSpellRichEdit::SetMaxVisibleLines(int A) {
    // Zero, and any negative value brought to zero, means no maximum in HauteurAuto.
    FMaxVisibleLines = std::max(0, A);
    AppliquerChangementCadre();
}

void TVXSpellRichEdit::SetAutoSize(bool A) {
    FAutoSize = A;
    if (!A || !HandleAllocated() || !Showing()) return;
    HauteurAuto();
    if (QTextEdit* e = Edition()) e->verticalScrollBar()->setValue(0);
}

void TVXSpellRichEdit::GlyphSelonCorrection() {
    const bool visible = SpellCheckingVelmont() && FShowCharCount;
    if (visible == FGlypheVisible) return;
    FGlypheVisible = visible;
    // A hidden glyph gets no more mouse messages of its own, so its hot and pressed states are
    // dropped here; otherwise it would come back drawn as pressed.
    if (!visible) FGlypheChaud = FGlypheEnfonce = false;
    RepeindreCadre();
}

// ---- Counter ----

void TVXSpellRichEdit::UpdateCharCount() {
    if (!HandleAllocated() || (ComponentState() & csReading)) return;
    const int compte = TextLength();
    int montre = compte;
    // The handler receives the count by reference and may replace it, for example to count words
    // or leave out markup.
    if (OnCountChar) OnCountChar(this, GetTexte(), montre);
    // The owner's count is the one shown; a changed count says nothing of
    // the caret's place in it, so the position marker goes.
    FCountAdjusted = montre != compte;
    FCount = montre;
    const int limite = CountLimit();
    FCounterKind = 5;
    FCounterWidth = 0;
    if (limite <= 0) {
        FCounterText = Format(u"%d", {FCount});
    } else {
        FCounterText = Format(u"%d/%d", {FCount, limite});
        // Kind 1 paints the count in red, above nine tenths of the limit: with a limit of 100, 90
        // is still plain and 91 is red. The products are taken in 64 bits so that a very large
        // limit does not overflow.
        if (static_cast<std::int64_t>(FCount) * 10 > static_cast<std::int64_t>(limite) * 9)
            FCounterKind = 1;
        // Room for the caret position painted left of the count, measured with the limit itself in
        // its place. PaintFrame uses the total to decide whether the line break hint still fits.
        FCounterWidth = LargeurTexte(*this, Format(u"%d - ", {limite}));
    }
    FCounterWidth += LargeurTexte(*this, FCounterText);
    if (!FWantReturns)
        FHintWidth = LargeurTexte(*this, ChargerChaineRessource(VXSpellRichEdit_RS_LineBreakHint));
}

// ---- Length limit ----

void TVXSpellRichEdit::AfficherLimite() {
    if (FMaxLength > 0)
        ShowInfoTip(Format(ChargerChaineRessource(VXSpellRichEdit_RS_MaxLength), {FMaxLength}));
}

// Has a side effect besides its answer: it shows the tip at the limit and hides it otherwise. A
// selection lifts the refusal, because what is typed replaces it.
bool TVXSpellRichEdit::MaxLengthReached() {
    const bool atteint = SelLength() == 0 && FMaxLength > 0 && TextLength() >= FMaxLength;
    if (atteint)
        AfficherLimite();
    else
        HideInfoTip();
    return atteint;
}

bool TVXSpellRichEdit::EnforceMaxLength() {
    // Cleared before any test, so a cut queued by Change finds nothing to do if this one ran
    // first.
    FCoupeEnAttente = false;
    if (FMaxLength <= 0 || TextLength() <= FMaxLength) return false;
    QTextEdit* e = Edition();
    if (!e) {
        // No window yet: the stored text is cut, a CR LF counting one,
        // and so is the text the window will be given.
        const String& t = TControl::Caption();
        TControl::SetCaption(t.substr(0, FinApresCaracteres(t, FMaxLength)));
        FSavedText = TControl::Caption();
        return true;
    }
    AfficherLimite();
    // The cut belongs to the edit that went too far: one undo step with
    // it, no change event of its own, and the modified state as it was (a
    // loaded text stays unmodified).
    const int etat = FModifiedState;
    const int selection = SelStart();
    // Removing the text reports a change, and so calls Change again, while the counter is up:
    // OnChange stays quiet, but the rest of Change runs and sets FModifiedState to 1. That is why
    // the state is put back afterwards.
    ++FSansOnChange;
    try {
        QTextCursor c(e->document());
        c.joinPreviousEditBlock();
        c.setPosition(FMaxLength);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.endEditBlock();
    } catch (...) {
        --FSansOnChange;
        throw;
    }
    --FSansOnChange;
    FModifiedState = etat;
    // The caret goes back where it was, or to the new end: with a limit of 10, a caret at 12 lands
    // at 10 and one at 4 stays at 4. Any selection is dropped.
    SetSel(std::min(FMaxLength, selection), 0);
    UpdateCharCount();
    RepeindreCadre();
    return true;
}

void TVXSpellRichEdit::CollerTexte(const String& ATexte) {
    if (FReadOnly) return;
    // A CR LF is one line end of the editor; a lone CR or LF too.
    String texte;
    texte.reserve(ATexte.size());
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        // Dropping the CR and keeping the LF makes "a\r\nb" three characters, the same count as
        // the limit uses, so the room computed below is right.
        if (ATexte[i] == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') continue;
        texte += ATexte[i];
    }
    if (FMaxLength > 0) {
        // The selection is about to be replaced, so its length is room gained. With a limit of 10,
        // a text of 9 and 3 characters selected, 4 may be pasted.
        const int place = FMaxLength + SelLength() - TextLength();
        if (place <= 0) {
            AfficherLimite();
            return;
        }
        if (texte.size() > static_cast<std::size_t>(place)) {
            AfficherLimite();
            auto n = static_cast<std::size_t>(place);
            // Never half a character outside the basic plane.
            if (texte[n - 1] >= 0xD800 && texte[n - 1] <= 0xDBFF) --n;
            texte.resize(n);
            // Happens when there is room for one unit and the text starts with a surrogate pair.
            // Going on would replace the selection with nothing.
            if (texte.empty()) return;
        }
    }
    RemplacerSelection(texte);
}

// ---- Keys ----

void TVXSpellRichEdit::KeyDown(WORD& AKey, TShiftState AShift) {
    bool insertion = false;
    switch (AKey) {
        case VK_TAB:
            if (FWantTabs && MaxLengthReached()) AKey = 0;
            break;
        case VK_RETURN:
            // Without WantReturns only Shift+Return breaks the line (the
            // band says so).
            if (!FWantReturns && !(AShift & ssShift))
                AKey = 0;
            else if (MaxLengthReached())
                AKey = 0;
            break;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            // The counter band shows the caret position, which these keys move. KeyUp repaints
            // once more, when the move has been made.
            RepeindreCadre();
            break;
        case VK_INSERT:
            // Insert counts with no modifier at all, since Shift+Insert and Ctrl+Insert are the
            // paste and copy keys.
            insertion = AShift == 0;
            break;
        default:
            break;
    }
    TWinControl::KeyDown(AKey, AShift);
    // The key is tested again because the inherited method takes it by reference and may have
    // cleared it; the overwrite mode then stays as it is.
    if (insertion && AKey == VK_INSERT) {
        FOverwrite = !FOverwrite;
        AppliquerReglages();
        RepeindreCadre();
        AKey = 0;  // the native edit would toggle it once more
    }
}

void TVXSpellRichEdit::KeyPress(Char& AKey) {
    // Only what adds a character is refused at the limit: control
    // characters (Backspace, Ctrl+A/C/V/X/Z) still reach the edit.
    if ((AKey >= u' ' && AKey != 0x7F) || (AKey == u'\t' && FWantTabs)) {
        bool ajoute = true;
        // In overwrite mode a typed character takes the place of the next one and the length does
        // not grow, except at the end of a paragraph, where there is nothing to replace. So a full
        // text can still be overtyped.
        if (FOverwrite)
            if (const QTextEdit* e = Edition()) ajoute = e->textCursor().atBlockEnd();
        if (ajoute && MaxLengthReached()) AKey = 0;
    }
    TWinControl::KeyPress(AKey);
    // Tested after the inherited call, which may have changed or cleared the key.
    if (AKey == u'\r') {
        // The line break is made here: Qt's Shift+Return would give a line
        // separator inside the paragraph, not a paragraph end.
        AKey = 0;
        if (FReadOnly) return;
        RemplacerSelection(u"\r");
        if (QTextEdit* e = Edition()) e->ensureCursorVisible();
        HauteurAuto();
    }
}

void TVXSpellRichEdit::KeyUp(WORD& AKey, TShiftState AShift) {
    TWinControl::KeyUp(AKey, AShift);
    RepeindreCadre();
}

// ---- Change and end of edit ----

void TVXSpellRichEdit::Change() {
    if (FSansOnChange == 0) Declencher(OnChange, this);
    // Changes reported during a spelling pass stop here: they neither mark the text modified nor
    // start another check, which would otherwise lead to a new pass again.
    if (FVerificationEnCours) return;
    if (FMaxLength > 0 && TextLength() > FMaxLength) {
        if (QTextEdit* e = Edition()) {
            // The document cannot be edited while it reports its change:
            // the cut comes right after.
            if (!FCoupeEnAttente) {
                FCoupeEnAttente = true;
                auto* hote = static_cast<THoteRichEdit*>(e);
                // The native edit is the timer's context, so Qt drops the call if that edit is
                // destroyed first. The lambda also checks that the edit still belongs to this
                // control and that no other cut has been made meanwhile.
                QTimer::singleShot(0, hote, [this, hote] {
                    if (hote->Controle() != this || !FCoupeEnAttente) return;
                    Application().Proteger([&] { EnforceMaxLength(); });
                });
            }
        } else {
            EnforceMaxLength();
        }
    }
    const String texte = TexteBrut();
    // A change that leaves the characters alone, such as one of formatting, ends here. FLastText
    // must therefore follow each real change.
    if (texte == FLastText) return;
    if (Parent() && Parent()->HandleAllocated()) DemarrerHauteurAuto();
    FModifiedState = 1;
    StartCheckTimer();
    FLastText = texte;
    UpdateCharCount();
    if (Visible()) RepeindreCadre();
}

void TVXSpellRichEdit::FinEdition() {
    HideInfoTip();
    if (FModifiedState == 1) {
        // The state moves on before the event, so a nested or second call, such as CM_CANCELMODE
        // followed by WM_KILLFOCUS, does not raise OnEndEdit twice for the same changes.
        FModifiedState = 2;
        Declencher(OnEndEdit, this);
    }
}

// ---- Information tip ----

void TVXSpellRichEdit::ShowInfoTip(const String& AText) {
    const String texte = Trim(AText);
    if (texte.empty()) {
        HideInfoTip();
        return;
    }
    // The tip is tied to the caret, so without the focus there is nothing to show it against.
    if (!HandleAllocated() || !Focused() ||
        (ComponentState() & (csReading | csDestroying | csDesigning)))
        return;
    TCustomForm* forme = FormeParente();
    if (!forme || !forme->HandleAllocated() || !forme->Showing()) return;
    const TPoint origine = ClientOrigin();
    const auto moniteur = Screen::MonitorFromPoint(origine, mdNearest);
    if (!moniteur) return;

    const int h = std::abs(Font().Height());
    const TPoint fin = PosFromChar(SelStart() + SelLength());
    // Two font heights above the end of the selection and half a height to its right, in screen
    // coordinates, so that the tip does not cover the line being typed.
    const TPoint point{origine.X + fin.X + h / 2, origine.Y + fin.Y - 2 * h};
    if (!FTip) FTip.reset(new TInfoTipWindow(this));
    FTip->Font.SetHeight(h);
    const TPoint place = FTip->DisplayHint(texte, moniteur->BoundsRect, point);
    FTipText = texte;
    // The distance between editor and tip is kept rather than a position: SurMinuterieBulle
    // measures it again at each tick, and any difference means that the editor has moved.
    FTipOffset = {origine.X - place.X, origine.Y - place.Y};
    // A tip shown again while it is up keeps its first deadline.
    if (!FTipMinuterie) {
        SetTimer(Handle(), kMinuterieBulle, kPeriodeBulleMs);
        FTipMinuterie = true;
        FTipDebut = VXTickCount::TickCount64();
    }
}

void TVXSpellRichEdit::HideInfoTip() {
    FTip.reset();
    FTipText.clear();
    if (FTipMinuterie && HandleAllocated()) KillTimer(Handle(), kMinuterieBulle);
    // Lowering the flag is what gives the next tip a fresh start time and a full three seconds.
    FTipMinuterie = false;
}

void TVXSpellRichEdit::SurMinuterieBulle() {
    bool cacher = !FTip || !Showing() || VXTickCount::TickCount64() - FTipDebut >= kDureeBulleMs;
    if (!cacher) {
        // The form moved under the tip.
        const QPoint coin = FTip->mapToGlobal(QPoint(0, 0));
        const TPoint origine = ClientOrigin();
        cacher = origine.X - coin.x() != FTipOffset.X || origine.Y - coin.y() != FTipOffset.Y;
    }
    if (cacher) HideInfoTip();
}

// ---- Automatic height ----

void TVXSpellRichEdit::DemarrerHauteurAuto() {
    if (!FAutoSize || !HandleAllocated() || FInResize || FInFrameChange ||
        (ComponentState() & (csLoading | csReading | csWriting | csDestroying)))
        return;
    // Restarting the timer puts the computation off until 50 ms have passed without another
    // request, so a burst of typing costs one layout measure.
    KillTimer(Handle(), kMinuterieHauteur);
    SetTimer(Handle(), kMinuterieHauteur, kPeriodeHauteurMs);
}

void TVXSpellRichEdit::HauteurAuto() {
    // Makes the timer a single shot, and cancels a pending one when the method is called directly.
    if (HandleAllocated()) KillTimer(Handle(), kMinuterieHauteur);
    if (!FAutoSize || FInResize || (ComponentState() & (csLoading | csReading | csDestroying)))
        return;
    const QTextEdit* e = Edition();
    if (!e) return;
    // The lines shown, at the height Qt lays them out: a wrapped paragraph
    // takes several; at least three lines are kept.
    int lignes = 0;
    // The height of the last line seen stands in for lines that have none yet, starting from the
    // font's text height.
    qreal hauteurLignes = 0, derniere = HauteurTexte();
    const int maximum = FMaxVisibleLines > 0 ? FMaxVisibleLines : INT_MAX;
    for (QTextBlock b = e->document()->begin(); b.isValid() && lignes < maximum; b = b.next()) {
        const QTextLayout* l = b.layout();
        const int n = l ? l->lineCount() : 0;
        if (n == 0) {  // not laid out yet
            hauteurLignes += derniere;
            ++lignes;
        }
        for (int i = 0; i < n && lignes < maximum; ++i, ++lignes) {
            derniere = l->lineAt(i).height();
            hauteurLignes += derniere;
        }
    }
    // Applies even when FMaxVisibleLines is 1 or 2. A single line of 16 pixels gives 16 + 2 * 16 =
    // 48.
    if (lignes < 3) hauteurLignes += (3 - lignes) * derniere;
    const int bande = BandHeight();
    // The document keeps its margin above and below the text.
    const int marges = 2 * static_cast<int>(e->document()->documentMargin());
    // Rounded up, so that fractional line heights do not leave the last line cut by a pixel.
    const int hauteur = BorderExtent() + marges + static_cast<int>(std::ceil(hauteurLignes)) +
                        (FShowCharCount ? bande : 0) + (FShowCaption ? bande : 0);
    if (hauteur == Height()) return;
    // SetHeight brings a WM_SIZE, which asks for the automatic height again; the flag refuses that
    // request and keeps the resize from feeding itself.
    FInResize = true;
    try {
        SetHeight(hauteur);
    } catch (...) {
        FInResize = false;
        throw;
    }
    FInResize = false;
}

// ---- Painting ----

void TVXSpellRichEdit::RepeindreCadre() {
    if (!HandleAllocated()) return;
    // The bands only: the text is Qt's.
    const TRect& c = Cadre();
    const int w = Width(), h = Height();
    // InvalidateRect takes client coordinates, so the frame lies at negative positions and past
    // the client's size. For a window of 300 by 100 with insets of 1, 1, 1 and 18, the top strip
    // is (-1, -1, 299, 0) and the bottom one (-1, 81, 299, 99).
    const TRect haut{-c.Left, -c.Top, w - c.Left, 0};
    const TRect bas{-c.Left, h - c.Top - c.Bottom, w - c.Left, h - c.Top};
    InvalidateRect(&haut);
    InvalidateRect(&bas);
    const TRect gauche{-c.Left, 0, 0, h - c.Top - c.Bottom};
    const TRect droite{w - c.Left - c.Right, 0, w - c.Left, h - c.Top - c.Bottom};
    InvalidateRect(&gauche);
    InvalidateRect(&droite);
}

void TVXSpellRichEdit::PeindreGlyphe(TCanvas& ACanvas) {
    const TRect r = RectGlyphe();
    if (r.EstVide()) return;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = FGlypheEnfonce ? VXJeuxCouleurs::CouleurBordure()
                          : FGlypheChaud ? VXJeuxCouleurs::CouleurFondGrise()
                                         : VXJeuxCouleurs::CouleurGrisMoyen();
    ACanvas.FillRect(r);
    ACanvas.Font.SetColor(VXJeuxCouleurs::CouleurTexte(true));
    DessinerInfoChar(ACanvas, r,
                     TypeInfoChar::CreateBasic(kGlypheDictionnaires, clNone, efsNormal, rNormal),
                     taCenter, vaCenter, clNone);
}

// Works in window coordinates, backgrounds first and texts over them. With AFondsSeulement it
// stops before any text or glyph.
void TVXSpellRichEdit::PaintFrame(TCanvas& ACanvas, bool AFondsSeulement) {
    const int w = Width(), h = Height();
    const int bande = BandHeight();
    const bool compteur = CounterBandShown(h);
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = Color();
    ACanvas.FillRect({0, 0, w, h});
    if (FShowCaption) {
        ACanvas.Brush.Color = VXJeuxCouleurs::CouleurFond();
        ACanvas.FillRect({0, 0, w, bande});
    }
    const int hautBande = h - bande;
    if (compteur) {
        ACanvas.Brush.Color = VXJeuxCouleurs::CouleurGrisMoyen();
        ACanvas.FillRect({0, hautBande, w, h});
        ACanvas.Pen.Color = VXJeuxCouleurs::CouleurBordure();
        ACanvas.Pen.Style = psSolid;
        ACanvas.MoveTo(1, hautBande - 1);
        ACanvas.LineTo(w - 1, hautBande - 1);
    }
    if (FShowBorder) {
        ACanvas.Brush.Color = VXJeuxCouleurs::CouleurTexteContraste();
        ACanvas.FrameRect({0, FShowCaption ? bande : 0, w, h});
    }
    if (AFondsSeulement) return;

    ACanvas.Font.Assign(Font());
    if (compteur) {
        // The gaps between the band's texts, at the editor's resolution.
        const auto ecart = [this](int APixels) { return MulDiv(APixels, CurrentPPI(), 96); };
        // The right edge of the next text. The band is filled from right to left: glyph, line
        // break hint, count, then caret position, each moving the edge further left.
        int x = w - (FShowBorder ? 4 : 2);
        if (!RectGlyphe().EstVide()) {
            PeindreGlyphe(ACanvas);
            x = RectGlyphe().Left - ecart(2);
            // PeindreGlyphe changed the canvas font's colour, so the editor's font is set again
            // for the texts.
            ACanvas.Font.Assign(Font());
        }
        const bool opaque = ACanvas.FondOpaque;
        ACanvas.Brush.Style = bsClear;
        ACanvas.FondOpaque = false;
        const int y = hautBande + std::max(0, (bande - ACanvas.TextHeight(u"0")) / 2);
        const TColor secondaire = VXJeuxCouleurs::CouleurTexte(false);
        if (!FWantReturns && FHintWidth == 0)
            FHintWidth =
                LargeurTexte(*this, ChargerChaineRessource(VXSpellRichEdit_RS_LineBreakHint));
        // In a window too narrow for both, the hint is left out and the count keeps its place.
        if (!FWantReturns && FHintWidth + FCounterWidth + ecart(8) < w) {
            ACanvas.Font.SetColor(secondaire);
            TexteADroite(ACanvas, x, y, ChargerChaineRessource(VXSpellRichEdit_RS_LineBreakHint));
            x -= FHintWidth + ecart(4);
        }
        ACanvas.Font.SetColor(FCounterKind == 1 ? VXJeuxCouleurs::CouleurRouge(false) : secondaire);
        TexteADroite(ACanvas, x, y, FCounterText);
        const int debut = SelStart();
        // With the caret at 45 in a text of 95 limited to 100, the band reads "45 - 95/100". At
        // the very start of the text no position is shown.
        if (!FCountAdjusted && CountLimit() > 0 && debut > 0) {
            const String position = Format(u"%d -", {debut});
            const int xp = x - ACanvas.TextWidth(FCounterText) - ecart(4);
            ACanvas.Font.SetColor(secondaire);
            if (FAllowedLength > 0 && debut > FAllowedLength) {
                // The caret is past what the dialog lets through.
                ACanvas.Brush.Style = bsSolid;
                ACanvas.Brush.Color = VXJeuxCouleurs::CouleurRouge(false);
                ACanvas.FillRect({xp - ACanvas.TextWidth(position), hautBande + 1, xp,
                                  h - (FShowBorder ? 1 : 0)});
                ACanvas.Brush.Style = bsClear;
                ACanvas.Font.SetColor(VXJeuxCouleurs::CouleurFondInverse());
            }
            TexteADroite(ACanvas, xp, y, position);
        }
        if (FOverwrite) {
            ACanvas.Font.SetColor(VXJeuxCouleurs::CouleurTexte(true));
            ACanvas.TextOut(MulDiv(2, CurrentPPI(), 96), y,
                            ChargerChaineRessource(VXSpellRichEdit_RS_Overwrite));
        }
        ACanvas.FondOpaque = opaque;
        ACanvas.Brush.Style = bsSolid;
    }
    if (FShowCaption) {
        TRect place;
        VXShowCaption::DessinerShowCaption(ACanvas, VXJeuxCouleurs::CouleurFond(), {0, 0, w, bande},
                                           FCaption, taLeftJustify, vaCenter, pcfDefault, place);
    }
}

// ---- Mouse ----

void TVXSpellRichEdit::SurvolGlyphe(bool AChaud) {
    if (AChaud == FGlypheChaud) return;
    FGlypheChaud = AChaud;
    RepeindreCadre();
}

bool TVXSpellRichEdit::OuvrirLienEn(TPoint AClient) {
    const QTextEdit* e = Edition();
    if (!e) return false;
    const QTextCursor c = e->cursorForPosition(QPoint(AClient.X, AClient.Y));
    // The character under the point, not the caret place nearest to it:
    // a click past a line's end is on no link.
    const QRect r = e->cursorRect(c);
    // The cursor found is the nearest gap between two characters. When the click is left of gap 5,
    // the character under it is number 4; when it is right of the gap, it is number 5.
    const int position = c.position() - (AClient.X < r.left() ? 1 : 0);
    const QString brut = e->document()->toRawText();
    const String lien = LienEnPosition(brut.toStdU16String(), position);
    if (lien.empty()) return false;
    OuvrirLienWeb(lien);
    return true;
}

// ---- Messages ----

bool TVXSpellRichEdit::DispatchCadre(TMessage& AMessage) {
    // True means that the message is finished with; false leaves it to the caller for its usual
    // handling, even when something was done here.
    switch (AMessage.Msg) {
        case WM_NCCALCSIZE: {
            auto* r = reinterpret_cast<TRect*>(AMessage.LParam);
            TRect c = *r;
            if (FShowBorder)
                c = {c.Left + 1, c.Top + 1, std::max(c.Left + 1, c.Right - 1),
                     std::max(c.Top + 1, c.Bottom - 1)};
            const int bande = BandHeight();
            // Tested on the whole height, as the painting does: both must
            // agree on whether the band is there.
            if (CounterBandShown(r->Hauteur())) c.Bottom = std::max(c.Top, c.Bottom - bande);
            // For a bordered window 100 high with two bands of 17, the client area runs from 18 to
            // 82. The counter band is taken first; the caption gets what is left.
            if (FShowCaption) c.Top = std::min(c.Bottom, c.Top + bande);
            *r = c;
            AMessage.Result = 0;
            return true;
        }
        case WM_NCPAINT:
            PaintFrame(SurfaceFenetre().Canvas(), false);
            return true;
        case WM_SIZE:
            TWinControl::Dispatch(AMessage);
            if (Visible()) {
                DemarrerHauteurAuto();
                RepeindreCadre();
            }
            return true;
        case WM_TIMER:
            if (AMessage.WParam == kMinuterieHauteur) {
                HauteurAuto();
                return true;
            }
            if (AMessage.WParam == kMinuterieBulle) {
                SurMinuterieBulle();
                return true;
            }
            return false;
        case CM_FONTCHANGED:
            TWinControl::Dispatch(AMessage);
            // The cache is emptied before the frame is recomputed, as CounterBandShown would
            // otherwise decide with the old font's height.
            FTextHeight = 0;
            UpdateCharCount();
            AppliquerChangementCadre();
            return true;
        case WM_NCMOUSEMOVE:
            SurvolGlyphe(!RectGlyphe().EstVide() &&
                         Dans(RectGlyphe(), VersFenetre(PointMessage(AMessage))));
            return false;
        case WM_NCMOUSELEAVE:
        case CM_MOUSELEAVE:
            SurvolGlyphe(false);
            return false;
        // A move over the text means that the pointer is off the glyph, even if no leave message
        // came for the frame.
        case WM_MOUSEMOVE:
            SurvolGlyphe(false);
            return false;
        case WM_NCLBUTTONDOWN: {
            HideInfoTip();
            const TPoint p = VersFenetre(PointMessage(AMessage));
            if (!RectGlyphe().EstVide() && Dans(RectGlyphe(), p)) {
                FGlypheEnfonce = true;
                RepeindreCadre();
            }
            return false;
        }
        case WM_NCLBUTTONUP: {
            const TPoint p = VersFenetre(PointMessage(AMessage));
            // A click needs both the press and the release on the glyph; sliding off it before
            // releasing cancels.
            const bool clic = FGlypheEnfonce && !RectGlyphe().EstVide() && Dans(RectGlyphe(), p);
            if (FGlypheEnfonce) {
                FGlypheEnfonce = false;
                RepeindreCadre();
            }
            // Called last, with the pressed state already cleared, since the handler may open a
            // menu and not return for a while.
            if (clic && FSurClicGlyphe) FSurClicGlyphe();
            return false;
        }
        case WM_LBUTTONUP: {
            // The button was pressed on the glyph but released over the text, so the press is
            // cancelled with no click.
            if (FGlypheEnfonce) {
                FGlypheEnfonce = false;
                RepeindreCadre();
            }
            TWinControl::Dispatch(AMessage);
            RepeindreCadre();
            if (AMessage.WParam & ssCtrl) OuvrirLienEn(PointMessage(AMessage));
            return true;
        }
        case WM_CONTEXTMENU:
            HideInfoTip();
            return false;
        case WM_DESTROY:
            // The window handle still exists at this point, so the tip's timer can be stopped
            // along with the tip.
            HideInfoTip();
            return false;
        case CM_CANCELMODE:
            // LParam holds the control that asks for the cancel. When it is another one, such as a
            // button that takes no focus, the edit ends even though WM_KILLFOCUS may not come.
            if (reinterpret_cast<TControl*>(AMessage.LParam) != this) FinEdition();
            return false;
        case WM_KILLFOCUS:
            Declencher(OnKillFocus, this);
            TWinControl::Dispatch(AMessage);
            // Runs after the inherited handling, so OnKillFocus comes before OnEndEdit.
            // ShowAdvancedCorrector relies on this path: it takes OnEndEdit away while its dialog
            // is up and then sets state 2 back to 1, so the next loss of focus still reports the
            // edit.
            FinEdition();
            return true;
        default:
            return false;
    }
}

}  // namespace vx
