#pragma once
// TVXCustomEdit: the skinned one-line edit every entry field of the screens
// uses, and the base of the numeric, password and spin edits; TVXEdit is
// the same edit as the screens place it.
//
// Look: bold Arial 8 in the main text colour, the entry background of the
// colour set (the read-only one when read-only), a fixed height of 20
// pixels at 96 DPI at the control's resolution (30 at 144), a 1-pixel
// frame in the skin's border colour, in the highlight colour while the edit
// has the focus.
//
// Placeholder (SetTexteIndicatif): painted in italic Arial 8, secondary
// text colour, while the text is empty.
//
// Information tip (AfficherInfoBulle): a small tip to the right of the edit
// that tells why a key did nothing. Only while the edit has the focus and
// its form is shown. It goes after 5 seconds (measured on VXTickCount),
// when the edit's window moves away from it, when the edit is hidden or
// left, and at the next key that has nothing to say. The edit shows:
//   - "Ce champ ne peut pas être modifié" for a key typed in a read-only
//     edit (not Tab, Return, Escape, nor a key with Ctrl or Alt held);
//   - the limited-length message when a paste (Ctrl+V) would pass
//     MaxLength.
//
// Information zone (DefinirZoneInfo, or a picture a descendant sets): a
// zone in the frame at the right, showing an icon-font text (or the
// picture) centred, acting as a press button: a press in it fires
// AppuiZoneInfo, the release (or 5 seconds, or the mouse going away by more
// than the double-click rectangle) RelachementZoneInfo. The zone takes the
// width of its text fitted in a box twice as wide as the height of "0".
//
// Keys: Return asks OnModalResult what it means (mrOk to start with):
// mrNone swallows it, mrOk fires OnExit and goes on as usual (the form's
// default button), anything else goes on as usual. A quick third click
// after a double click selects the whole text.
//
// The tip and the zone press are watched by window timer 1 (100 ms), which
// runs only while one of them is active.
//
//   auto* e = new TVXEdit(this);
//   e->SetParent(panneau);
//   e->SetTexteIndicatif(u"Nom du serveur");
//   e->DefinirZoneInfo(String(1, Char(0xF002)), clNone);   // a loupe
//   e->OnAppuiZoneInfo = [this](TControl*) { Chercher(); };

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/Graphic.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class TInfoTipWindow;

VX_RESOURCESTRING(VXComCtrls_RS_ReadOnly, u"Ce champ ne peut pas être modifié");
VX_RESOURCESTRING(
    VXComCtrls_RS_MaxLengthClip,
    u"Le nombre de caractères étant limité, seuls les %d premiers ont été pris en compte");

using TModalResultProc = std::function<void(TControl* ASender, TModalResult& AModalResult)>;

// Kinds of values of the numeric edits.
enum TypeValueType : std::uint8_t { vtInteger, vtFloat, vtHours, vtTime };
// Number of decimals, 0 to 15.
using TypePrecision = std::uint8_t;

// Messages the edit posts to itself for a press and a release of its zone.
inline constexpr std::uint32_t WM_APPUI_ZONE_INFO = 0x2400;
inline constexpr std::uint32_t WM_RELACHEMENT_ZONE_INFO = 0x2401;

class TVXCustomEdit;

namespace VXComCtrls {

// The height of every entry control: 20 pixels at 96 DPI, at the
// control's resolution.
int HauteurStandard(const TControl* AControl);
// 2 for a single border, 0 without.
int EpaisseurBordure(TFormBorderStyle ABorderStyle);
// The edit's frame asked again (not while it is being read or destroyed).
void RecalculerCadre(TVXCustomEdit* AEdit);
// Gives the focus when the control can take it; never raises.
bool DonnerFocus(TWinControl* AControl);

}  // namespace VXComCtrls

class TVXCustomEdit : public TEdit {
public:
    // The delays of the tip and the zone press.
    static constexpr std::uintptr_t kMinuterie = 1;
    static constexpr std::uint32_t kPeriodeMinuterieMs = 100;
    static constexpr std::int64_t kDureeInfoBulleMs = 5000;

    explicit TVXCustomEdit(TComponent* AOwner);
    ~TVXCustomEdit() override;

    const String& TexteIndicatif() const { return FTexteIndicatif; }
    void SetTexteIndicatif(String ATexte);
    // The zone shows AText (icon-font characters) in AColor (clNone: the
    // secondary text colour); the picture, if any, goes.
    void DefinirZoneInfo(String AText, TColor AColor);
    void EffacerZoneInfo();
    // Once: the edit becomes a read-only text without frame on the
    // window's background, 3 pixels lower.
    void TransformerEnLibelle();
    bool EstLibelle() const { return FEstLibelle; }
    void SetReadOnly(bool A) override;
    TAlignment Alignment() const { return static_cast<TAlignment>(AlignementTexte()); }
    void SetAlignment(TAlignment A) { SetAlignementTexte(A); }

    // The zone is there (a picture that is not empty, or else a text).
    bool ZoneInfoPresente() const;
    // The zone's rectangle in window coordinates (frame included); empty
    // without zone.
    TRect RectZoneInfo() const;
    bool InfoBulleAffichee() const { return (FEtat & kBitInfoBulle) != 0; }
    bool ZoneInfoEnfoncee() const { return (FEtat & kBitZoneEnfoncee) != 0; }
    // The tip's window while it is shown (nullptr otherwise).
    TInfoTipWindow* FenetreInfoBulle() const { return FInfoBulle.get(); }
    // The tip's text while it is shown.
    const String& TexteInfoBulle() const { return FTexteInfoBulle; }

    TModalResultProc OnModalResult;
    TNotifyEvent OnAppuiZoneInfo, OnRelachementZoneInfo, OnPerteFocus;
    TColor CouleurCadreFocus = clHighlight;

protected:
    virtual void AppuiZoneInfo();
    virtual void RelachementZoneInfo();
    virtual bool ZoneInfoVisible() { return true; }
    // Shows AText in the tip (trimmed); an empty text hides it.
    virtual void AfficherInfoBulle(const String& AText);

    // The zone's content, for the edits built on this one.
    const String& TexteZoneInfo() const { return FTexteZone; }
    TColor CouleurTexteZoneInfo() const { return FCouleurTexteZone; }
    const TGraphic* ImageZoneInfo() const { return FImageZone.get(); }
    // Takes the picture (nullptr: none) and asks for the frame again.
    void SetImageZoneInfo(std::unique_ptr<TGraphic> AImage);

    void CreateWnd() override;
    void DestroyWnd() override;
    bool CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;
    bool CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;
    void KeyPress(Char& AKey) override;
    void KeyUp(WORD& AKey, TShiftState AShift) override;
    void Dispatch(TMessage& AMessage) override;
    void PeindreSurNatif(TCanvas& ACanvas) override;
    TColor CouleurBordure() const override;

private:
    static constexpr std::uint8_t kBitInfoBulle = 0x01, kBitZoneEnfoncee = 0x02;

    void Armer(std::uint8_t ABit);
    void Desarmer(std::uint8_t ABit);
    void CacherInfoBulle();
    void RelacherZone();
    void SurMinuterie();
    int LargeurTexteZone() const;
    void PeindreCadre();
    bool SurCnKeyDown(WORD AKey);

    std::int64_t FDernierDoubleClic = 0;
    String FTexteIndicatif;
    std::int64_t FDebutMinuterie = 0;
    bool FMinuterieActive = false;
    TPoint FDecalageInfoBulle;
    TPoint FPointAppui;
    std::uint8_t FEtat = 0;
    TShiftState FEtatsDerniereTouche = 0;
    std::unique_ptr<TInfoTipWindow> FInfoBulle;
    String FTexteInfoBulle;
    bool FEstLibelle = false;
    std::unique_ptr<TGraphic> FImageZone;
    String FTexteZone;
    TColor FCouleurTexteZone = clNone;
};

class TVXEdit : public TVXCustomEdit {
public:
    using TVXCustomEdit::TVXCustomEdit;
};

}  // namespace vx
