#pragma once
// TVXCustomCheckBox (TVXCheckBox) and TVXRadioButton: the check box and
// radio button of the screens, with a skinned glyph and a caption laid out
// by the HTML engine. A caption is plain text, its first "&" underlining
// the next letter ("&&" is one "&"), or HTML source when HTMLCaption is on.
//
//   auto* c = new TVXCheckBox(cadre);
//   c->SetParent(cadre);
//   c->SetHTMLCaption(true);
//   c->SetCaption(u"J'accepte les <a href=\"https://exemple.fr/cgu\">conditions</a>");
//   c->OnClick = [this](TControl*) { MettreAJour(); };
//
// Life: the document of the caption is owned; it is rebuilt when the
// caption, HTMLCaption or the font change, and laid out again on every
// change of size, target size, parent or scale.
//
// Size: AutoSize (on at first) fits the control to its caption: on one line
// unless WordWrap, within TargetWidth (96-DPI pixels, 0 none) or what the
// parent leaves right of the control.
//
// Mouse: a link under the mouse shows the click cursor; a click on it
// opens it (http, https and mailto only, never through a shell) and does
// not toggle, unless OnBeforeBrowse says so. The title attribute of a node
// is its hint. Presses and moves on the caption reach the hit-node events.
//
// Radio buttons uncheck the radio buttons of the same GroupeIndex among
// their parent's children when checked.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

class THtmlDocument;
class THtmlContent;
class THtmlBlock;
class THtmlInLine;

enum TCheckBoxState : std::uint8_t { cbUnchecked, cbChecked, cbGrayed };

using THitNodeEvent = std::function<bool(TControl* ASender, TShiftState AShiftState,
                                         const std::vector<THtmlBlock*>& AHtmlBlocks,
                                         const std::vector<THtmlInLine*>& AHtmlInlines)>;
using TOnBeforeBrowse =
    std::function<void(TControl* ASender, THtmlContent* AHC, bool& AExecute, bool& ACheck)>;

// The HTML of a caption: as is when AIsHtml, else escaped, its hotkey
// letter underlined, in a pre of Arial.
String CaptionVersHTML(StringView ACaption, bool AIsHtml);

// What the check box and the radio button share: the caption's document,
// its layout and painting, links, hit-node events and title hints.
class TVXCaseHtml : public TCustomControl {
public:
    TVXCaseHtml(TComponent* AOwner, bool ARond);
    ~TVXCaseHtml() override;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool A);
    bool HTMLCaption() const { return FHTMLCaption; }
    void SetHTMLCaption(bool A);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool A);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment A);
    int TargetWidth() const { return FTaille.GetLargeur(); }
    void SetTargetWidth(int A);
    int TargetHeight() const { return FTaille.GetHauteur(); }
    void SetTargetHeight(int A);

    THitNodeEvent HitNodeMouseDown, HitNodeMouseMove, HitNodeMouseUp;
    TOnBeforeBrowse OnBeforeBrowse;

    const TRect& CaptionRect() const { return FCaptionRect; }
    const TRect& GlyphRect() const { return FGlyphRect; }
    THtmlDocument& Document() { return *FDocument; }
    THtmlContent* HoveredLink() const { return FHoveredLink; }

    void ReconstruireHTML();
    void Redisposer();
    // Changes the state without OnClick.
    virtual void SetCheckedSansEvenement(bool AValue) = 0;
    void Dispatch(TMessage& AMessage) override;
    void ChangeScale(int AM, int AD) override;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    void Paint() override;
    void Resize() override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void KeyUp(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;
    // The glyph's state now.
    virtual TypeEtatCase EtatGlyphe() const = 0;
    // A click of the button: what a press and release on it, or Space, do.
    virtual void Bascule() = 0;

private:
    void MettreEnPageEtPeindre(TCanvas& ACanvas, bool ADisposer);
    bool DeclencherHitNode(const THitNodeEvent& AEvent, TShiftState AShift, int X, int Y);
    bool ClicSurLien(TShiftState AShift, int X, int Y);
    void InfoBulleNoeud(TMessage& AMessage);
    bool Dedans(const TRect& R, int X, int Y) const {
        return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
    }

    bool FRond;
    bool FAutoSize = true;
    bool FHTMLCaption = false;
    bool FWordWrap = false;
    TAlignment FAlignment = taRightJustify;
    TypeTailleSelonDPI FTaille;
    TRect FCaptionRect;
    TRect FGlyphRect;
    std::unique_ptr<THtmlDocument> FDocument;
    TPoint FMouseDownPoint;
    bool FAppui = false;
    THtmlContent* FHoveredLink = nullptr;
    bool FEnDisposition = false;
};

class TVXCustomCheckBox : public TVXCaseHtml {
public:
    explicit TVXCustomCheckBox(TComponent* AOwner);
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState AState);
    bool Checked() const { return FState != cbUnchecked; }
    void SetChecked(bool AValue) { SetState(AValue ? cbChecked : cbUnchecked); }
    bool AllowGrayed = false;
    void SetCheckedSansEvenement(bool AValue) override;

protected:
    TypeEtatCase EtatGlyphe() const override;
    void Bascule() override;

private:
    TCheckBoxState FState = cbUnchecked;
};

class TVXCheckBox : public TVXCustomCheckBox {
public:
    using TVXCustomCheckBox::TVXCustomCheckBox;
};

class TVXRadioButton : public TVXCaseHtml {
public:
    explicit TVXRadioButton(TComponent* AOwner);
    bool Checked() const { return FChecked; }
    // Checking unchecks the radio buttons of the same GroupeIndex on the
    // same parent; then OnClick unless clicks are disabled.
    void SetChecked(bool AValue);
    int GroupeIndex = 0;
    void SetCheckedSansEvenement(bool AValue) override;

protected:
    TypeEtatCase EtatGlyphe() const override;
    void Bascule() override;

private:
    bool FChecked = false;
    bool FClicksDisabled = false;
};

}  // namespace vx
