/*
 * Gives the native edit a skin: a fixed height, a hint text, a zone on the right holding text or a
 * picture, and an information tip beside the field. The zone lies outside the client area:
 * WM_NCCALCSIZE reserves its room, RectZoneInfo places it, PeindreCadre paints it, and the
 * non-client mouse messages turn presses on it into events. The tip and a pressed zone each own a
 * bit in FEtat and share one timer, started by Armer and stopped by Desarmer when no bit is left.
 * KeyPress explains refused input through the tip, and descendants add their own messages after
 * calling it.
 */
#include "ui/controls/saisies/EditionSkin.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/time/VXTickCount.h"
#include "ui/controls/bulles/VXHint.h"
#include "ui/controls/styles/CrochetsSaisies.h"
#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Ecrans.h"
#include "ui/window/Fenetres.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/Souris.h"
#include "ui/window/messages/Minuteries.h"
#include "ui/window/pressepapiers/PressePapiers.h"
#include "ui/window/saisie/Focus.h"

namespace vx {

namespace {

const TInscriptionCrochetStyle kCrochetEdit{u"TVXEdit", kCrochetStyleEdition};

}  // namespace

namespace VXComCtrls {

int HauteurStandard(const TControl* AControl) {
    // The height is 20 before scaling to the control's resolution; without a control, 96 is used.
    return VXDPI::ValeurSelonDPIDonne(20, AControl ? AControl->CurrentPPI() : 96);
}

int EpaisseurBordure(TFormBorderStyle ABorderStyle) {
    return ABorderStyle == bsSingle ? 2 : 0;
}

void RecalculerCadre(TVXCustomEdit* AEdit) {
    // While the control is loading or being destroyed the frame is left alone; a null edit is
    // accepted and ignored.
    if (!AEdit || AEdit->EtatContient(csReading) || AEdit->EtatContient(csDestroying)) return;
    AEdit->RecalculerCadre();
}

bool DonnerFocus(TWinControl* AControl) {
    return EssayerDonnerFocus(AControl);
}

}  // namespace VXComCtrls

TVXCustomEdit::TVXCustomEdit(TComponent* AOwner) : TEdit(AOwner) {
    VXDPI::PreparerControleSkinTaille(this, StyleElementsBordure);
    SetColor(VXJeuxCouleurs::CouleurFondSaisie(false));
    // The height is imposed by CanResize and CanAutoSize, not by the font.
    SetAutoSize(false);
}

TVXCustomEdit::~TVXCustomEdit() {
    // Comes first: under csDestroying, ZoneInfoPresente answers false and the frame is no longer
    // recalculated. The tip was built on this control and must go while the control is still
    // whole.
    Destroying();
    FInfoBulle.reset();
}

// Construction and sizing.

void TVXCustomEdit::CreateWnd() {
    TEdit::CreateWnd();
    Font().SetPixelsPerInch(CurrentPPI());
    // A colour the code gave the edit's own font before its window was made
    // (an address shown in red) stays; otherwise the skin's text colour.
    VXJeuxCouleurs::InitialiserPoliceGras(&Font(), ParentFont() ? clWindowText : Font().Color());
    FontChanged();
    SetHeight(VXComCtrls::HauteurStandard(this));
}

void TVXCustomEdit::DestroyWnd() {
    // The window's timers go with it.
    FInfoBulle.reset();
    FTexteInfoBulle.clear();
    FEtat = 0;
    // If this stayed true, Armer would take the lost timer for a running one after the window is
    // made again, and neither the tip nor a pressed zone would time out.
    FMinuterieActive = false;
    TEdit::DestroyWnd();
}

bool TVXCustomEdit::CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    const bool r = TEdit::CanResize(ANouvelleLargeur, ANouvelleHauteur);
    // Whatever height is asked for, the standard one replaces it; the width passes through.
    ANouvelleHauteur = VXComCtrls::HauteurStandard(this);
    return r;
}

bool TVXCustomEdit::CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    const bool r = TEdit::CanAutoSize(ANouvelleLargeur, ANouvelleHauteur);
    ANouvelleHauteur = VXComCtrls::HauteurStandard(this);
    return r;
}

// Properties.

void TVXCustomEdit::SetTexteIndicatif(String ATexte) {
    FTexteIndicatif = std::move(ATexte);
    if (HandleAllocated()) Invalidate();
}

void TVXCustomEdit::SetReadOnly(bool A) {
    TEdit::SetReadOnly(A);
    // Sets the background on each call, so a colour of one's own must be given after SetReadOnly.
    SetColor(VXJeuxCouleurs::CouleurFondSaisie(A));
}

void TVXCustomEdit::DefinirZoneInfo(String AText, TColor AColor) {
    // The zone holds either a text or a picture: setting one drops the other.
    FImageZone.reset();
    FTexteZone = std::move(AText);
    FCouleurTexteZone = AColor;
    VXComCtrls::RecalculerCadre(this);
}

void TVXCustomEdit::EffacerZoneInfo() {
    FImageZone.reset();
    FTexteZone.clear();
    VXComCtrls::RecalculerCadre(this);
}

void TVXCustomEdit::SetImageZoneInfo(std::unique_ptr<TGraphic> AImage) {
    FImageZone = std::move(AImage);
    // Null removes the picture but leaves the zone's text in place.
    if (FImageZone) FTexteZone.clear();
    VXComCtrls::RecalculerCadre(this);
}

void TVXCustomEdit::TransformerEnLibelle() {
    // There is no way back, and a second call must do nothing, or the control would move down 3
    // more pixels.
    if (FEstLibelle) return;
    FEstLibelle = true;
    SetReadOnly(true);
    // After SetReadOnly, which has just set the entry's own background.
    SetColor(VXJeuxCouleurs::CouleurFond());
    SetBorderStyle(bsNone);
    SetTop(Top() + 3);
}

TColor TVXCustomEdit::CouleurBordure() const {
    return VXJeuxCouleurs::CouleurBordure();
}

// Information zone.

bool TVXCustomEdit::ZoneInfoPresente() const {
    if (EtatContient(csDestroying)) return false;
    // A picture decides alone: an empty one means no zone.
    if (FImageZone) return !FImageZone->Empty();
    return !FTexteZone.empty();
}

TRect TVXCustomEdit::RectZoneInfo() const {
    if (!ZoneInfoPresente()) return {};
    const int b = VXComCtrls::EpaisseurBordure(BorderStyle());
    if (FImageZone) {
        // In window coordinates, with the same margin at the left and at the top. For a client
        // height of 16, a picture 10 high and a border of 2, v is 3 + 2 = 5: the picture runs from
        // 5 to 15 down and starts 5 past the client width.
        const int v = std::max(0, (ClientHeight() - FImageZone->Height()) / 2) + b;
        return {ClientWidth() + v, v, ClientWidth() + v + FImageZone->Width(),
                v + FImageZone->Height()};
    }
    // Takes what WM_NCCALCSIZE left free between the client area and the right border.
    return {b + ClientWidth(), b, Width() - b, Height() - b};
}

int TVXCustomEdit::LargeurTexteZone() const {
    TFont police(CurrentPPI());
    VXJeuxCouleurs::InitialiserPoliceGras(&police, clWindowText);
    const int h = VXDrawText::TaillePoliceSelonDPI(&police, u"0", CurrentPPI()).cy;
    // This bitmap is never shown; it lends a canvas for measuring. The glyph starts from a box
    // twice as wide as the height of a "0" and AjusterTailleGlyphe adjusts it.
    TBitmap mesure(1, 1);
    mesure.Canvas().Font.Assign(police);
    TSize taille{2 * h, h};
    AjusterTailleGlyphe(mesure.Canvas(), taille, FTexteZone);
    return taille.cx;
}

void TVXCustomEdit::AppuiZoneInfo() {
    Declencher(OnAppuiZoneInfo, this);
}

void TVXCustomEdit::RelachementZoneInfo() {
    FPointAppui = {0, 0};
    Declencher(OnRelachementZoneInfo, this);
}

void TVXCustomEdit::RelacherZone() {
    // Mouse release, timer and exit all come here; the test lets the first one through, so that
    // one press gives one release event.
    if (!ZoneInfoEnfoncee()) return;
    // The bit is cleared before the event, so a handler that leads back here finds the zone
    // already released.
    Desarmer(kBitZoneEnfoncee);
    RelachementZoneInfo();
}

// Information tip.

void TVXCustomEdit::AfficherInfoBulle(const String& AText) {
    const String texte = Trim(AText);
    if (texte.empty()) {
        CacherInfoBulle();
        return;
    }
    // Without the focus or a visible form no new tip is shown, but one already up is not removed.
    if (!Focused()) return;
    TCustomForm* forme = FormeParente();
    if (!forme || !forme->HandleAllocated() || !forme->Showing()) return;

    const TPoint origine = ClientOrigin();
    const int b = VXComCtrls::EpaisseurBordure(BorderStyle());
    const int barre = GetSystemMetricsForDpi(SM_CXVSCROLL, CurrentPPI());
    // Just right of the field, one scroll bar width further.
    int x = origine.X + Width() + barre;
    if (b == 0) {
        const TSize e = VXDrawText::TaillePoliceSelonDPI(&Font(), Text(), CurrentPPI());
        // Without a border the field's edge cannot be seen, so the tip follows the text. With a
        // text 60 wide and 15 high in a field of 200 and a bar of 17, the offset is min(217, 75) =
        // 75.
        x = origine.X + std::min(Width() + barre, e.cx + e.cy);
    }
    const int y = origine.Y - b;
    const auto moniteur =
        Screen::MonitorFromPoint({origine.X + Width(), origine.Y + Height()}, mdNull);
    // The field's lower right corner is on no monitor: there is no screen area to fit the tip
    // into.
    if (!moniteur) return;

    if (!FInfoBulle) FInfoBulle = std::make_unique<TInfoTipWindow>(this);
    const TPoint place = FInfoBulle->DisplayHint(texte, moniteur->BoundsRect, {x, y});
    FTexteInfoBulle = texte;
    // The distance between the field and the tip as placed; SurMinuterie compares it later to
    // notice that one of them has moved.
    FDecalageInfoBulle = {origine.X - place.X, origine.Y - place.Y};
    Armer(kBitInfoBulle);
}

void TVXCustomEdit::CacherInfoBulle() {
    FInfoBulle.reset();
    FTexteInfoBulle.clear();
    // The timer goes on if the zone is still pressed.
    Desarmer(kBitInfoBulle);
}

void TVXCustomEdit::Armer(std::uint8_t ABit) {
    FEtat |= ABit;
    // One start time serves both bits: arming either one restarts the full duration for both.
    FDebutMinuterie = VXTickCount::TickCount64();
    if (!FMinuterieActive && HandleAllocated()) {
        SetTimer(Handle(), kMinuterie, kPeriodeMinuterieMs);
        FMinuterieActive = true;
    }
}

void TVXCustomEdit::Desarmer(std::uint8_t ABit) {
    FEtat &= static_cast<std::uint8_t>(~ABit);
    // The timer is killed only once both the tip and the zone are done with it.
    if (FEtat != 0 || !FMinuterieActive) return;
    FMinuterieActive = false;
    if (HandleAllocated()) KillTimer(Handle(), kMinuterie);
}

void TVXCustomEdit::SurMinuterie() {
    // Time is up for both: the tip goes, and a zone whose release was not seen is released.
    if (VXTickCount::TickCount64() - FDebutMinuterie >= kDureeInfoBulleMs) {
        CacherInfoBulle();
        RelacherZone();
        return;
    }
    if (InfoBulleAffichee()) {
        bool cacher = !FInfoBulle || !Showing();
        if (!cacher) {
            const QPoint coin = FInfoBulle->mapToGlobal(QPoint(0, 0));
            const TPoint origine = ClientOrigin();
            // A tip is a window of its own and does not follow the form; once the distance differs
            // from the recorded one, it is hidden rather than moved.
            cacher = origine.X - coin.x() != FDecalageInfoBulle.X ||
                     origine.Y - coin.y() != FDecalageInfoBulle.Y;
        }
        if (cacher) CacherInfoBulle();
    }
    if (ZoneInfoEnfoncee()) {
        const TPoint curseur = GetCursorPos();
        // A pointer that strays from the press point by more than the system's double-click
        // distance, in either direction, ends the press even without a button message.
        if (std::abs(curseur.X - FPointAppui.X) >
                GetSystemMetricsForDpi(SM_CXDOUBLECLK, CurrentPPI()) ||
            std::abs(curseur.Y - FPointAppui.Y) >
                GetSystemMetricsForDpi(SM_CYDOUBLECLK, CurrentPPI()))
            RelacherZone();
    }
}

// Keys.

void TVXCustomEdit::KeyPress(Char& AKey) {
    TEdit::KeyPress(AKey);
    if (AKey == 0) {  // a handler dropped it: nothing was typed
        FEtatsDerniereTouche = 0;
        return;
    }
    String messages;
    auto ajouter = [&messages](const String& AMessage) {
        if (!messages.empty()) messages += u"\r\n";
        messages += AMessage;
    };
    // Shortcuts (Ctrl+C in a read-only edit) are no typing. The state is
    // the key press's own, taken once (a character that came without a
    // key, from an input method, has none).
    const bool sansRaccourci = (std::exchange(FEtatsDerniereTouche, 0) & (ssCtrl | ssAlt)) == 0;
    if (ReadOnly() && sansRaccourci && AKey != 27 && AKey != 13 && AKey != 9)
        ajouter(ChargerChaineRessource(VXComCtrls_RS_ReadOnly));
    // The paste is not blocked here, only explained. With a limit of 10, a text of 8, 1 character
    // selected and 4 in the clipboard, 8 + 4 - 1 = 11 exceeds it and the message appears. Signed
    // 64-bit sizes keep the subtraction from wrapping.
    if (!ReadOnly() && AKey == 22 && MaxLength() > 0) {
        const auto colle = static_cast<long long>(Clipboard().AsText().size());
        const auto longueur = static_cast<long long>(Text().size());
        if (longueur + colle - SelLength() > MaxLength())
            ajouter(Format(ChargerChaineRessource(VXComCtrls_RS_MaxLengthClip), {MaxLength()}));
    }
    // Called even without a message, which hides the previous tip. A descendant must therefore
    // show its own explanation after this method, as TVXNumericEdit does.
    AfficherInfoBulle(messages);
}

void TVXCustomEdit::KeyUp(WORD& AKey, TShiftState AShift) {
    // A key that gave no character (Shift while Ctrl is held) leaves its
    // state to no other.
    FEtatsDerniereTouche = 0;
    TEdit::KeyUp(AKey, AShift);
}

// True means the key is consumed. On VK_RETURN, OnModalResult may change the result: mrNone
// consumes the key, mrOk runs OnExit although the focus has not moved, and any other result lets
// the key go on without OnExit.
bool TVXCustomEdit::SurCnKeyDown(WORD AKey) {
    if (AKey != VK_RETURN) return false;
    TModalResult resultat = mrOk;
    Declencher(OnModalResult, this, resultat);
    if (resultat == mrNone) return true;
    if (resultat == mrOk) Declencher(OnExit, this);
    return false;
}

// Painting.

void TVXCustomEdit::PeindreSurNatif(TCanvas& ACanvas) {
    // The hint text appears only while the field is empty.
    if (!Text().empty() || FTexteIndicatif.empty()) return;
    ACanvas.Font.SetPixelsPerInch(CurrentPPI());
    VXJeuxCouleurs::InitialiserPolice(&ACanvas.Font, TFontStyles{fsItalic}, 8,
                                      VXJeuxCouleurs::CouleurTexte(false));
    TRect r = ClientRect();
    const int y = r.Top + 1;
    int x = r.Left + 2;
    r.Right -= 2;
    const TPoint e = ACanvas.TextExtent(FTexteIndicatif);
    switch (Alignment()) {
        case taLeftJustify:
            x = r.Left + 4;
            break;
        case taRightJustify:
            x = r.Right - e.X - 1;
            break;
        case taCenter:
            x = x + r.Largeur() / 2 - e.X / 2 - 2;
            break;
    }
    // Over the native picture, which has the background and the caret.
    ACanvas.Brush.Style = bsClear;
    ACanvas.TextRect(r, x, y + (r.Hauteur() - e.Y) / 2 - 1, FTexteIndicatif);
}

void TVXCustomEdit::PeindreCadre() {
    TCanvas& canvas = SurfaceFenetre().Canvas();
    // The focus frame covers the outer edge alone; the zone fill below stays within the border for
    // a text and within the picture's rectangle for a picture.
    if (BorderStyle() == bsSingle && Focused()) {
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = CouleurCadreFocus;
        canvas.FrameRect({0, 0, Width(), Height()});
    }
    // Filled even when ZoneInfoVisible says no, so that a hidden zone shows plain background
    // instead of its former content.
    if (!FTexteZone.empty() || FImageZone) {
        canvas.Brush.Style = bsSolid;
        // The background the native entry shows: a disabled entry is drawn
        // over the button face, like the native one.
        canvas.Brush.Color =
            Enabled() ? VXJeuxCouleurs::CouleurFondSaisie(ReadOnly()) : TColor(clBtnFace);
        canvas.FillRect(RectZoneInfo());
    }
    if (!ZoneInfoPresente() || !ZoneInfoVisible()) return;
    const TRect zone = RectZoneInfo();
    if (!FTexteZone.empty()) {
        canvas.Font.SetPixelsPerInch(CurrentPPI());
        // clNone means that the caller chose no colour, so the skin's is used.
        canvas.Font.SetColor(FCouleurTexteZone == clNone ? VXJeuxCouleurs::CouleurTexte(false)
                                                         : FCouleurTexteZone);
        canvas.Brush.Style = bsClear;
        DessinerCaracteresOrnafont(
            canvas, {zone.Left + 1, zone.Top + 1, zone.Right - 1, zone.Bottom - 1}, FTexteZone,
            taCenter, vaCenter, fsNone, fcNone, efsNormal, vaTop, clNone, clNone);
    } else if (FImageZone) {
        DessinerGraphicAjuste(canvas, zone, FImageZone.get(), taCenter, vaCenter);
    }
}

// Messages.

void TVXCustomEdit::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case CN_KEYDOWN:
            // Kept for KeyPress, which receives no modifiers of its own and uses this state to
            // tell a shortcut from typing.
            FEtatsDerniereTouche = static_cast<TShiftState>(AMessage.LParam);
            if (SurCnKeyDown(static_cast<WORD>(AMessage.WParam))) {
                AMessage.Result = 1;
                return;
            }
            AMessage.Result = 0;
            TEdit::Dispatch(AMessage);
            return;
        case WM_NCCALCSIZE: {
            // The native calculation runs first and leaves the client rectangle in LParam; the
            // zone is then cut from its right side, so that typed text cannot run under it.
            TEdit::Dispatch(AMessage);
            if (!ZoneInfoPresente()) return;
            auto* r = reinterpret_cast<TRect*>(AMessage.LParam);
            const int b = VXComCtrls::EpaisseurBordure(BorderStyle());
            if (!FTexteZone.empty()) {
                r->Right = std::max(r->Left, r->Right - (LargeurTexteZone() + 2 * b));
            } else {
                r->Bottom = r->Top + VXComCtrls::HauteurStandard(this) - 2 * b;
                const int hauteur = r->Bottom - r->Top;
                // Besides its width, the picture takes the height left over as side margins. At a
                // client height of 16, a 10 by 10 picture takes 10 + 6 = 16, which leaves 3 on
                // each side, matching RectZoneInfo. The max keeps a very narrow field from getting
                // a negative width.
                r->Right = std::max(
                    r->Left,
                    r->Right - (FImageZone->Width() + std::max(0, hauteur - FImageZone->Height())));
            }
            AMessage.Result = 0;
            return;
        }
        case WM_NCHITTEST: {
            TEdit::Dispatch(AMessage);
            const int x = LoWord(AMessage.LParam);
            // Right of the client area counts as border, so that a press there arrives as
            // WM_NCLBUTTONDOWN.
            if (x - ClientOrigin().X > ClientWidth()) AMessage.Result = HTBORDER;
            return;
        }
        case WM_NCPAINT:
            TEdit::Dispatch(AMessage);
            PeindreCadre();
            return;
        case WM_NCLBUTTONDOWN:
            if (ZoneInfoPresente()) {
                const int b = VXComCtrls::EpaisseurBordure(BorderStyle());
                // The border is added because RectZoneInfo counts from the window's corner while
                // ClientOrigin lies inside the border: a press 70 right of the client origin with
                // a border of 2 is compared as 72.
                FPointAppui = {LoWord(AMessage.LParam) + b, HiWord(AMessage.LParam) + b};
                const TPoint origine = ClientOrigin();
                const TRect zone = RectZoneInfo();
                const int px = FPointAppui.X - origine.X, py = FPointAppui.Y - origine.Y;
                if (px >= zone.Left && px < zone.Right && py >= zone.Top && py < zone.Bottom)
                    PostMessage(Handle(), WM_APPUI_ZONE_INFO, 0, 0);
            }
            TEdit::Dispatch(AMessage);
            return;
        case WM_APPUI_ZONE_INFO:
            // A disabled field ignores the press. Otherwise the handler runs first and the zone is
            // armed afterwards, so the time-out counts from the handler's return.
            if (Enabled()) {
                CacherInfoBulle();
                AppuiZoneInfo();
                Armer(kBitZoneEnfoncee);
            }
            return;
        case WM_NCLBUTTONUP:
            if (!ZoneInfoPresente()) break;
            AMessage.Result = 0;
            // Posted like the press, so the two are handled in the order they were made; the focus
            // is taken without waiting for the release event.
            PostMessage(Handle(), WM_RELACHEMENT_ZONE_INFO, 0, 0);
            VXComCtrls::DonnerFocus(this);
            return;
        case WM_RELACHEMENT_ZONE_INFO:
            RelacherZone();
            return;
        case WM_TIMER:
            // Other timers of the window go on to the native edit.
            if (AMessage.WParam != kMinuterie) break;
            SurMinuterie();
            return;
        case WM_LBUTTONDBLCLK:
            TEdit::Dispatch(AMessage);
            FDernierDoubleClic = VXTickCount::TickCount64();
            return;
        case WM_LBUTTONDOWN: {
            TEdit::Dispatch(AMessage);
            const std::int64_t maintenant = VXTickCount::TickCount64();
            // Posted: the native edit handles the press after this message
            // and would put the caret over the selection.
            if (FDernierDoubleClic != 0 && maintenant - FDernierDoubleClic <= GetDoubleClickTime())
                PostMessage(Handle(), EM_SETSEL, 0, static_cast<LPARAM>(-1));
            FDernierDoubleClic = 0;
            return;
        }
        case WM_SETFOCUS:
            TEdit::Dispatch(AMessage);
            if (HandleAllocated()) Invalidate();  // the focus frame
            return;
        case WM_KILLFOCUS:
            TEdit::Dispatch(AMessage);
            // Removes the focus frame, unless the window is already going away.
            if (HandleAllocated() && !EtatContient(csDestroying)) Invalidate();
            Declencher(OnPerteFocus, this);
            return;
        case CM_EXIT:
            // The tip and the pressed zone are cleared before the exit is passed on, so the
            // release event comes before anything the native edit does on leaving.
            CacherInfoBulle();
            RelacherZone();
            TEdit::Dispatch(AMessage);
            AMessage.Result = 0;
            return;
        default:
            break;
    }
    TEdit::Dispatch(AMessage);
}

}  // namespace vx
