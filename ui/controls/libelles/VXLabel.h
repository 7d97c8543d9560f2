#pragma once
// TVXCustomLabel, TVXLabel: the label of the screens, in the skin font,
// in one of five text styles (LblStyle): plain, link (underlined while the
// mouse is over it and it is enabled, with the click cursor), main
// information (bold), dark (opaque on the medium grey) and warning (bold,
// red). Its hint repeats its caption when the caption does not fit, and
// is whatever SetHint gave once given.
//
//   auto* lien = new TVXLabel(cadre);
//   lien->SetParent(cadre);
//   lien->SetCaption(u"Voir le journal");
//   lien->SetLblStyle(lHyperText);
//   lien->OnClick = [this](TControl*) { OuvrirJournal(); };
//
// A label has a window of its own (so that it takes the mouse, its cursor
// and its hint); transparent, it paints its parent's colour under its
// text. AutoSize (on at first) fits it to its caption: to the caption's
// width on one line, or to its height within the width with WordWrap.

#include <cstdint>
#include <functional>

#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

enum TypeLblStyle : std::uint8_t { lDefault, lHyperText, LMainInformation, lDark, lWarning };
enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

class TVXCustomLabel : public TCustomControl {
public:
    using TOnHint = std::function<void(THintInfo& AMsg)>;

    explicit TVXCustomLabel(TComponent* AOwner);

    TypeLblStyle LblStyle() const { return FLblStyle; }
    void SetLblStyle(TypeLblStyle AStyle);
    // From now on the hint is this text, whatever the caption.
    void SetHint(String AHint);
    // The hint still follows the caption (shown only when it does not
    // fit): no SetHint yet.
    bool AutoShowHint() const { return FHintAuto; }
    TOnHint OnHint;

    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool A);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool A);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout A);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment A);
    // A caption wider than the label ends with "..." on each line it cuts.
    bool PointsDeSuspension() const { return FPointsDeSuspension; }
    void SetPointsDeSuspension(bool A);
    // Access-key markers are never interpreted: "&" is drawn as written.
    bool ShowAccelChar = false;
    // The cursor follows the style (the click cursor for links).
    bool CurseurAuto() const { return FCurseurAuto; }
    void SetCurseurAuto(bool A) { FCurseurAuto = A; }

    // The bounds the caption needs, at AWidth when not 0 (and the alignment
    // lets the width be set), Align freed meanwhile when asked; the label
    // keeps its own bounds, AutoSize and Align.
    void CalculerTaille(TRect& ARect, int AWidth, bool ALibererAlign);

    void Dispatch(TMessage& AMessage) override;
    void ChangeScale(int AM, int AD) override;

protected:
    void Paint() override;
    bool CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;
    // The font, transparency and cursor of the style; AHot: the mouse is over it.
    void AppliquerStyle(bool AHot);

private:
    std::uint32_t FlagsTexte() const;
    // The caption laid out from ARect's top-left (DT_CALCRECT).
    TRect MesurerCaption(const TRect& ARect, bool AAvecRetour);
    void HintShow(TMessage& AMessage);

    TypeLblStyle FLblStyle = lDefault;
    bool FHintAuto = true;
    bool FCurseurAuto = true;
    bool FEnApplication = false;
    bool FSurvol = false;
    bool FWordWrap = false;
    bool FPointsDeSuspension = false;
    bool FTransparent = true;
    TTextLayout FLayout = tlTop;
    TAlignment FAlignment = taLeftJustify;
};

class TVXLabel : public TVXCustomLabel {
public:
    using TVXCustomLabel::TVXCustomLabel;
};

}  // namespace vx
