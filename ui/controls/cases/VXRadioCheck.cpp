/*
 * Shows a check box or radio button with a caption drawn as HTML, and turns clicks and Space into
 * a change of state. The shared base lays out, paints and sorts the clicks, while the two derived
 * controls change the state in Bascule and describe it in EtatGlyphe. One routine measures on a
 * separate canvas and later paints. It leaves the caption's place in FCaptionRect, which the mouse
 * handling tests, so a change of text, font or size must be followed by a new layout.
 */
#include "ui/controls/cases/VXRadioCheck.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "foundation/shell/OuvertureShell.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/Bitmap.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/bulles/Bulles.h"

namespace vx {

namespace {

constexpr Char kMarqueurRaccourci = u'\u255A';

}  // namespace

// A single "&" underlines the next letter and "&&" shows one "&": "&A&B && C" reads "AB & C" with
// only the A underlined. An HTML caption is returned untouched, its "&" included.
String CaptionVersHTML(StringView ACaption, bool AIsHtml) {
    if (AIsHtml) return String(ACaption);
    String texte;
    bool marque = false;
    for (std::size_t i = 0; i < ACaption.size(); ++i) {
        const Char c = ACaption[i];
        if (c != u'&') {
            texte += c;
            continue;
        }
        if (i + 1 == ACaption.size()) break;  // a final "&" is dropped
        if (ACaption[i + 1] == u'&') {
            texte += u'&';
            ++i;
        } else if (!marque) {
            texte += kMarqueurRaccourci;
            marque = true;
        }
        // A later single "&" is deleted.
    }
    // The marker goes through the conversion as an ordinary character and the span is put in
    // afterwards; put in before, its tags would be converted as caption text.
    String html = VXHTMLUtils::TexteMultiligneVersHTML(texte);
    const auto m = html.find(kMarqueurRaccourci);
    if (m != String::npos) {
        std::size_t fin = m + 1;
        if (fin < html.size()) {
            // The letter may have become an entity or a line break.
            if (html[fin] == u'&') {
                const auto pv = html.find(u';', fin);
                fin = pv == String::npos ? fin + 1 : pv + 1;
            } else if (html[fin] == u'<') {
                const auto sup = html.find(u'>', fin);
                fin = sup == String::npos ? fin + 1 : sup + 1;
            } else {
                ++fin;
            }
            const String lettre = html.substr(m + 1, fin - m - 1);
            html.replace(m, fin - m,
                         u"<span style=\"text-decoration: underline;\">" + lettre + u"</span>");
        } else {
            // Nothing to underline: the marker must not show.
            html.erase(m, 1);
        }
    }
    return u"<pre style=\"font-family: Arial;\">" + html + u"</pre>";
}

TVXCaseHtml::TVXCaseHtml(TComponent* AOwner, bool ARond)
    : TCustomControl(AOwner),
      FRond(ARond),
      FTaille(TypeTailleSelonDPI::Create(this)),
      FDocument(std::make_unique<THtmlDocument>(&HoteMesure())) {
    TabStop = true;
    // The click is ours (a click on a link is not one), and every press is
    // a press: a quick second click toggles again.
    ControlStyle = csCaptureMouse | csOpaque;
    FDocument->FDocMargin = 0;
    FDocument->FLineSpacing = lsMemo;
    FDocument->SetCouleursAuto(false);
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    SetParentFont(false);
    SetBounds(Left(), Top(), 17, 17);
    FCaptionRect = {17, 0, 17, Height()};
    SetParentColor(true);
}

TVXCaseHtml::~TVXCaseHtml() = default;

QWidget* TVXCaseHtml::CreerWidget(QWidget* AParent) {
    QWidget* w = TCustomControl::CreerWidget(AParent);
    w->setFocusPolicy(Qt::StrongFocus);
    return w;
}

void TVXCaseHtml::SetAutoSize(bool A) {
    FAutoSize = A;
    if (A) Redisposer();
}

void TVXCaseHtml::SetHTMLCaption(bool A) {
    FHTMLCaption = A;
    ReconstruireHTML();
}

void TVXCaseHtml::SetWordWrap(bool A) {
    FWordWrap = A;
    Redisposer();
    Invalidate();
}

void TVXCaseHtml::SetAlignment(TAlignment A) {
    FAlignment = A;
    Redisposer();
    Invalidate();
}

void TVXCaseHtml::SetTargetWidth(int A) {
    FTaille.SetLargeur(A);
    Redisposer();
}

void TVXCaseHtml::SetTargetHeight(int A) {
    FTaille.SetHauteur(A);
    Redisposer();
}

void TVXCaseHtml::ReconstruireHTML() {
    // FHoveredLink points into the document's tree, so it is dropped before the nodes are
    // replaced; otherwise the next click could follow a node that is gone.
    FHoveredLink = nullptr;
    FDocument->SetHTMLString(CaptionVersHTML(Caption(), FHTMLCaption));
    Redisposer();
    Invalidate();
}

void TVXCaseHtml::Redisposer() {
    // Resizing the control during a layout comes back here through Resize; the flag stops that
    // loop.
    if (FEnDisposition) return;
    MettreEnPageEtPeindre(CanvasMesure(), FAutoSize);
}

// Serves both measuring and painting, told apart by the address of ACanvas. ADisposer lets it
// resize the control; Paint passes false, so drawing keeps the size.
void TVXCaseHtml::MettreEnPageEtPeindre(TCanvas& ACanvas, bool ADisposer) {
    TWinControl* parent = Parent();
    if (!parent || FEnDisposition) return;
    FEnDisposition = true;
    // Clears the flag on every way out, including the early return after measuring and exceptions;
    // left set, it would block all later layouts and paints.
    struct TFin {
        bool& Drapeau;
        ~TFin() { Drapeau = false; }
    } fin{FEnDisposition};
    const int ppi = CurrentPPI();
    auto S = [ppi](int N) { return VXDPI::ValeurSelonDPIDonne(N, ppi); };
    const int g = FRond ? S(12) : S(11);
    const int gap = S(2), pad = S(1), m = S(17);
    const int parentL = parent->ClientWidth(), parentH = parent->ClientHeight();
    const TPadding& padding = parent->Padding();

    // Without a target, the width offered is what the parent has left, but at least the present
    // one: parent 300, Left 40 and padding 10 offer 250, or 280 if the control is already 280
    // wide.
    int aw = Width(), ah = Height();
    if (Align() == alTop || Align() == alBottom)
        aw = Width();
    else if (ADisposer)
        aw = TargetWidth() != 0 ? TargetWidth()
                                : std::max(Width(), parentL - Left() - padding.Right);
    if (Align() == alLeft || Align() == alRight)
        ah = Height();
    else if (ADisposer)
        ah = TargetHeight() != 0 ? TargetHeight()
                                 : std::max(Height(), parentH - Top() - padding.Bottom);

    ACanvas.Font = Font();
    const String& source = FDocument->HTMLString();
    // Without wrapping, the width is overestimated so that no line has to break: 20 characters of
    // source at a font height of 13 allow 260. Tags count too, which only adds room.
    TRect l =
        FWordWrap
            ? TRect{0, 0, aw, ah}
            : TRect{0, 0,
                    std::max<int>(aw, static_cast<int>(source.size()) * std::abs(Font().Height())),
                    m};
    FDocument->FColors[fcsFont] = Font().Color();
    FDocument->FColors[fcsBkg] = VXJeuxCouleurs::CouleurFond();
    FDocument->SetDefaultFont(Font().Name(), Font().Size(), Font().Style());
    FGlyphRect = {0, 0, g, 0};
    l.Left = g + (FRond ? S(4) : S(5));

    THoteCanvas hote(ACanvas);
    const TPretHote pret(*FDocument, hote);
    TypeDrawErrors erreurs;
    l = FDocument->Draw(
        l, {doCalcSize, doForceFontSize, doCompactMode, doViewerMode, doDoNotEraseBkg}, erreurs);

    if (ADisposer) {
        const int largeur = source.empty() ? g : l.Right + gap;
        const int hauteur = std::max(m, l.Bottom + 2 * pad);
        switch (Align()) {
            case alTop:
            case alBottom:
                SetHeight(hauteur);
                break;
            case alLeft:
            case alRight:
                SetWidth(largeur);
                break;
            case alClient:
                break;
            default:
                SetBounds(Left(), Top(), largeur, hauteur);
        }
    }
    // Widened by gap and pad around the text for the focus frame: {16, 0, 80, 15} with gap 2 and
    // pad 1 gives {14, 1, 82, 16}, whose right edge is the width computed above.
    FCaptionRect = source.empty() ? TRect{l.Left, pad, l.Left, l.Bottom + pad}
                                  : TRect{l.Left - gap, pad, l.Right + gap, l.Bottom + pad};
    // The glyph goes to the right edge, so Width() must be read after the resizing above: at 82
    // wide with g 11 it spans 71 to 82, and the caption moves from 14..82 to 0..68.
    if (FAlignment == taLeftJustify) {
        FGlyphRect.Left = Width() - g;
        FGlyphRect.Right = Width();
        const int decalage = FCaptionRect.Left;
        FCaptionRect.Left -= decalage;
        FCaptionRect.Right -= decalage;
    }
    // Measuring ends here, with FCaptionRect updated and nothing painted.
    if (&ACanvas == &CanvasMesure()) return;

    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = Color();
    ACanvas.FillRect(ClientRect());
    // Centres the glyph on the first line, not on the whole caption: with top 1, g 11 and a digit
    // height of 15 it starts at 1 + 2 = 3. A negative top is held at 0.
    const int h = ACanvas.TextHeight(u"0");
    FGlyphRect.Top = std::max(0, FCaptionRect.Top - (g - h) / 2);
    FGlyphRect.Bottom = FGlyphRect.Top + g;
    const TypeEtatCase etat = EtatGlyphe();
    {
        TGPGraphics graphics = CreerGraphicsLisse(ACanvas);
        if (FRond)
            DessinerBoutonRadio(graphics, ACanvas, FGlyphRect, etat);
        else
            DessinerCaseACocher(graphics, ACanvas, FGlyphRect, etat);
    }
    FDocument->FVClEnabled = etat.Actif;
    FDocument->Draw(FCaptionRect, {doForceFontSize, doCompactMode, doViewerMode, doDoNotEraseBkg},
                    erreurs);
    if (Focused() && !FCaptionRect.EstVide()) ACanvas.DrawFocusRect(FCaptionRect);
}

void TVXCaseHtml::Paint() {
    MettreEnPageEtPeindre(*Canvas(), false);
}

void TVXCaseHtml::Resize() {
    TCustomControl::Resize();
    Redisposer();
}

void TVXCaseHtml::ChangeScale(int AM, int AD) {
    TCustomControl::ChangeScale(AM, AD);
    Redisposer();
}

void TVXCaseHtml::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case CM_HINTSHOW:
            TCustomControl::Dispatch(AMessage);
            InfoBulleNoeud(AMessage);
            return;
        case CM_TEXTCHANGED:
            TCustomControl::Dispatch(AMessage);
            ReconstruireHTML();
            return;
        case CM_FONTCHANGED: {
            TCustomControl::Dispatch(AMessage);
            // A copy, taken before Reset. It is already HTML, so it goes back without passing
            // through CaptionVersHTML again.
            const String source = FDocument->HTMLString();
            FHoveredLink = nullptr;
            FDocument->Reset();
            FDocument->SetHTMLString(source);
            Redisposer();
            Invalidate();
            return;
        }
        case CM_ENABLEDCHANGED:
            TCustomControl::Dispatch(AMessage);
            Invalidate();
            return;
        default:
            TCustomControl::Dispatch(AMessage);
    }
}

void TVXCaseHtml::InfoBulleNoeud(TMessage& AMessage) {
    auto* info = reinterpret_cast<THintInfo*>(AMessage.LParam);
    if (!info) return;
    std::vector<THtmlBlock*> blocs;
    std::vector<THtmlInLine*> inlines;
    FDocument->GetContentsAt({info->CursorPos.X, info->CursorPos.Y}, blocs, inlines);
    auto titre = [&](THtmlContent* AHC) {
        const String t = AHC->GetTitle();
        if (t.empty()) return false;
        info->HintStr = t;
        info->ReshowTimeout = 300;
        return true;
    };
    // Inline nodes come first, so the title on a word wins over that of the block around it.
    for (THtmlInLine* i : inlines)
        if (titre(i)) return;
    for (THtmlBlock* b : blocs)
        if (titre(b)) return;
}

// False when there is no handler or nothing under the point; otherwise the handler's own answer,
// which only ClicSurLien uses.
bool TVXCaseHtml::DeclencherHitNode(const THitNodeEvent& AEvent, TShiftState AShift, int X, int Y) {
    if (!AEvent) return false;
    std::vector<THtmlBlock*> blocs;
    std::vector<THtmlInLine*> inlines;
    FDocument->GetContentsAt({X, Y}, blocs, inlines);
    if (blocs.empty() && inlines.empty()) return false;
    return AEvent(this, AShift, blocs, inlines);
}

void TVXCaseHtml::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TCustomControl::MouseDown(AButton, AShift, X, Y);
    FMouseDownPoint = {X, Y};
    if (AButton == mbLeft) FAppui = true;
    DeclencherHitNode(HitNodeMouseDown, AShift, X, Y);
}

void TVXCaseHtml::MouseMove(TShiftState AShift, int X, int Y) {
    TCustomControl::MouseMove(AShift, X, Y);
    TCursor curseur = crDefault;
    THtmlContent* noeud = nullptr;
    if (Dedans(FCaptionRect, X, Y) && FDocument->HitTest(X, Y, noeud) && noeud) {
        if (THtmlContent* lien = THtmlDocument::GetAHrefParent(noeud);
            lien && !lien->FURL.empty()) {
            FHoveredLink = lien;
            curseur = crCurseurClic;
        } else if (THtmlDocument::TestInLineType(noeud, {hiInput})) {
            curseur = crCurseurClic;
        } else {
            noeud = nullptr;
        }
    } else {
        noeud = nullptr;
    }
    if (!noeud) {
        FHoveredLink = nullptr;
        DeclencherHitNode(HitNodeMouseMove, AShift, X, Y);
    }
    Cursor = curseur;
}

// True means the click is used up and MouseUp must not toggle. A link click gives true unless
// OnBeforeBrowse sets cocher, which lets the box toggle as well; clearing executer keeps the link
// closed. A release too far from the press returns false, so the box still toggles.
bool TVXCaseHtml::ClicSurLien(TShiftState AShift, int X, int Y) {
    if (!Dedans(FCaptionRect, X, Y)) return false;
    if (std::abs(X - FMouseDownPoint.X) > GetSystemMetrics(SM_CXDOUBLECLK) ||
        std::abs(Y - FMouseDownPoint.Y) > GetSystemMetrics(SM_CYDOUBLECLK))
        return false;
    if (FHoveredLink && (AShift & ssLeft)) {
        bool executer = true, cocher = false;
        if (OnBeforeBrowse) OnBeforeBrowse(this, FHoveredLink, executer, cocher);
        // Only web links open, never through a shell: the caption may hold
        // text from outside.
        if (executer) OuvrirLienWeb(FHoveredLink->FURL);
        return !cocher;
    }
    return DeclencherHitNode(HitNodeMouseUp, AShift, X, Y);
}

void TVXCaseHtml::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TCustomControl::MouseUp(AButton, AShift, X, Y);
    if (AButton != mbLeft) {
        ClicSurLien(AShift, X, Y);
        return;
    }
    // Cleared on every left release, so a press counts for one click at most and a release without
    // a press in this control does nothing.
    const bool appui = std::exchange(FAppui, false);
    if (!appui || X < 0 || Y < 0 || X >= Width() || Y >= Height() || !Enabled()) return;
    // ssLeft is added because ClicSurLien follows a link only when that bit is set. For the other
    // buttons its result is ignored, so they never toggle.
    if (!ClicSurLien(static_cast<TShiftState>(AShift | ssLeft), X, Y)) Bascule();
}

void TVXCaseHtml::KeyPress(Char& AKey) {
    TCustomControl::KeyPress(AKey);
    if (AKey == u' ') AKey = 0;  // the click comes when Space is let go
}

void TVXCaseHtml::KeyUp(WORD& AKey, TShiftState AShift) {
    TCustomControl::KeyUp(AKey, AShift);
    if (AKey == VK_SPACE && Enabled()) Bascule();
}

TVXCustomCheckBox::TVXCustomCheckBox(TComponent* AOwner) : TVXCaseHtml(AOwner, false) {}

// The state is stored before Click, so a handler reads the new one. A change made by code clicks
// too; setting the present state again does nothing.
void TVXCustomCheckBox::SetState(TCheckBoxState AState) {
    if (AState == FState) return;
    FState = AState;
    Invalidate();
    Click();
}

// Takes the handler away during the change; retour puts it back on every exit, exceptions
// included. A handler assigned to OnClick meanwhile is overwritten.
void TVXCustomCheckBox::SetCheckedSansEvenement(bool AValue) {
    TNotifyEvent clic = std::move(OnClick);
    OnClick = nullptr;
    struct TRetour {
        TNotifyEvent& Cible;
        TNotifyEvent& Source;
        ~TRetour() { Cible = std::move(Source); }
    } retour{OnClick, clic};
    SetChecked(AValue);
}

TypeEtatCase TVXCustomCheckBox::EtatGlyphe() const {
    TypeEtatCase e;
    e.Coche = FState != cbUnchecked;
    e.Partiel = FState == cbGrayed;
    e.Actif = Enabled();
    return e;
}

void TVXCustomCheckBox::Bascule() {
    switch (FState) {
        case cbUnchecked:
            SetState(cbChecked);
            break;
        case cbChecked:
            // With AllowGrayed the cycle is unchecked, checked, grayed, unchecked. Without it, a
            // grayed state set by code still leaves for unchecked at the next click.
            SetState(AllowGrayed ? cbGrayed : cbUnchecked);
            break;
        case cbGrayed:
            SetState(cbUnchecked);
            break;
    }
}

TVXRadioButton::TVXRadioButton(TComponent* AOwner) : TVXCaseHtml(AOwner, true) {}

void TVXRadioButton::SetChecked(bool AValue) {
    if (AValue == FChecked) return;
    FChecked = AValue;
    // Tab then reaches the checked button of a group and skips those it unchecked.
    TabStop = AValue;
    Invalidate();
    if (AValue) {
        if (TWinControl* parent = Parent())
            for (int i = 0; i < parent->ControlCount(); ++i) {
                auto* pair = dynamic_cast<TVXRadioButton*>(parent->Controls(i));
                // The call with false neither loops nor clicks, so the recursion ends one level
                // down and the unchecked buttons stay silent. Click comes after the loop, once the
                // others are unchecked.
                if (pair && pair != this && pair->GroupeIndex == GroupeIndex)
                    pair->SetChecked(false);
            }
        if (!FClicksDisabled) Click();
    }
}

void TVXRadioButton::SetCheckedSansEvenement(bool AValue) {
    // The earlier value is restored rather than false, so a call nested in another muted one does
    // not turn the clicks back on early.
    const bool avant = std::exchange(FClicksDisabled, true);
    struct TRetour {
        bool& Drapeau;
        bool Valeur;
        ~TRetour() { Drapeau = Valeur; }
    } retour{FClicksDisabled, avant};
    SetChecked(AValue);
}

TypeEtatCase TVXRadioButton::EtatGlyphe() const {
    TypeEtatCase e;
    e.Coche = FChecked;
    e.Actif = Enabled();
    e.Rond = true;
    return e;
}

void TVXRadioButton::Bascule() {
    // A click checks, then tells OnClick once.
    SetCheckedSansEvenement(true);
    // Reached even when the button was already checked and SetChecked did nothing. Without the
    // muting, SetChecked would call Click itself and a newly checked button would report twice.
    Click();
}

}  // namespace vx
