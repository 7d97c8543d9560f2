// TVXCustomForm's placement: the screen fit with its scroll bars, the
// first-show placement relative to the form in front, and keeping a shown
// form inside its work area.

#include <algorithm>

#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/Souris.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/fiches/PlacementFiche.h"

namespace vx {

namespace {

TRect ZoneDe(const TCustomForm& AForme) {
    return MoniteurDeFiche(AForme).WorkareaRect;
}

bool Centree(TPosition APosition) {
    return APosition == poScreenCenter || APosition == poMainFormCenter ||
           APosition == poOwnerFormCenter;
}

}  // namespace

// Measures at the form's own DPI, so bar sizes match the monitor it is scaled for.
int TVXCustomForm::Metrique(int AIndex) const {
    return GetSystemMetricsForDpi(AIndex, CurrentPPI());
}

// The show sequence.

void TVXCustomForm::VisibleChanging() {
    TCustomForm::VisibleChanging();
    // This runs before Visible changes, so true here means the form is about to hide and needs no
    // layout.
    if (Visible()) return;
    const TPoint avant{Left(), Top()};
    AvantAjustement();
    if (Parent()) return;
    // If AvantAjustement moved the form before its first show, the move counts as a requested
    // position. A form moved from (0, 0) to (300, 200) is then fitted and placed from there.
    if (!FDejaAffichee && (Left() != avant.X || Top() != avant.Y))
        SetPositionEcran({Left(), Top()});
    AjusterAEcran();
}

void TVXCustomForm::CapturerProprietaire() {
    // Without a request, the fallback point lies just right of the pointer: a cursor at (500, 300)
    // that is 32 wide gives (532, 300). FAvecPositionDemandee stays false, so this point is used
    // only where PositionnerSelonProprietaire chooses it. With a request, the mode becomes
    // poDesigned.
    if (FPositionDemandee == TPoint{0, 0}) {
        FModePositionProprietaire = Position;
        const TPoint curseur = GetCursorPos();
        FPositionDemandee = {curseur.X + Metrique(SM_CXCURSOR), curseur.Y};
    } else {
        FModePositionProprietaire = poDesigned;
    }
    // The old form must be released before the pointer is overwritten, or its notification could
    // no longer be withdrawn.
    if (FProprietaire) FProprietaire->RemoveFreeNotification(this);
    FProprietaire = VXControlsUtils::GetFormePremierPlan(this);
    // The form in front may be the form itself when it is the main one: a
    // form is never placed relative to itself.
    if (FProprietaire == this) FProprietaire = nullptr;
    if (FProprietaire) FProprietaire->FreeNotification(this);
}

bool TVXCustomForm::ProprietaireEstModal() const {
    return FProprietaire && FProprietaire->EstModale();
}

// Chooses by priority: a requested point, then centring when no form is in front, then rules that
// depend on which form is modal. When neither the form in front nor this one is modal, nothing is
// moved.
void TVXCustomForm::PositionnerSelonProprietaire() {
    // A position asked for in code (or restored) holds even when no form is
    // in front: centring it would undo the request.
    if (FAvecPositionDemandee) {
        PlacerA(FPositionDemandee);
    } else if (!FProprietaire) {
        CentrerSurProprietaire(nullptr);
    } else if (ProprietaireEstModal()) {
        // Over a modal form, poScreenCenter is left where it already is; the non-centred modes
        // open beside the pointer.
        if (FModePositionProprietaire == poMainFormCenter ||
            FModePositionProprietaire == poOwnerFormCenter)
            CentrerSurProprietaire(FProprietaire);
        else if (FModePositionProprietaire != poScreenCenter)
            PlacerA(FPositionDemandee);
    } else if (TCustomForm::EstModale()) {
        if (Centree(FModePositionProprietaire))
            CentrerSurProprietaire(FProprietaire);
        else
            PlacerA(FPositionDemandee);
    }
}

void TVXCustomForm::GarderDansZone() {
    if (WindowState() == wsMaximized) return;
    const TRect zone = ZoneDe(*this);
    // The size is capped to the work area before the right and bottom edges are corrected, so
    // those corrections cannot push the form past the left or top. With a zone from 0 to 1920, a
    // form at 1800 that is 400 wide moves to 1520.
    int l = std::max(Left(), zone.Left);
    int t = std::max(Top(), zone.Top);
    const int w = std::min(Width(), zone.Largeur());
    const int h = std::min(Height(), zone.Hauteur());
    if (l + w > zone.Right) l = zone.Right - w;
    if (t + h > zone.Bottom) t = zone.Bottom - h;
    SetBounds(l, t, w, h);
}

// Requested positions.

void TVXCustomForm::SetPositionEcran(TPoint APoint) {
    // A maximised form ignores the request. Before the first show the point is only stored, for
    // AjusterAEcran and PositionnerSelonProprietaire to use; afterwards the form moves at once.
    if (WindowState() == wsMaximized) return;
    FPositionDemandee = APoint;
    FAvecPositionDemandee = true;
    if (FDejaAffichee)
        PlacerA(APoint);
    else
        DefaultMonitor = dmDesktop;
}

bool TVXCustomForm::PlacerA(TPoint APoint) {
    // Since (0, 0) stands for no position, a caller that wants that exact corner has to use
    // PlacerDansEcran.
    if (APoint == TPoint{0, 0}) return false;
    PlacerDansEcran(APoint.X, APoint.Y);
    return true;
}

void TVXCustomForm::PlacerDansEcran(int X, int Y) {
    // The captured form decides the monitor, so a form opens on the same screen as the one it was
    // called from. Each axis gets a single correction, which expects the form to be no larger than
    // the zone.
    const TCustomForm* reference = FProprietaire ? FProprietaire : FormePrincipale();
    const TRect zone = ZoneDe(reference ? *reference : *this);
    if (X < zone.Left)
        X = zone.Left;
    else if (X + Width() > zone.Right)
        X = zone.Right - Width();
    if (Y < zone.Top)
        Y = zone.Top;
    else if (Y + Height() > zone.Bottom)
        Y = zone.Bottom - Height();
    SetBounds(X, Y, Width(), Height());
}

void TVXCustomForm::CentrerSurProprietaire(TCustomForm* AForm) {
    if (Parent()) return;
    if (!AForm) {
        TCustomForm* principale = FormePrincipale();
        // The main form is used only when visible and distinct from this one; a form cannot be
        // centred on itself.
        if (principale && principale != this && principale->Visible()) AForm = principale;
    }
    if (!AForm) {
        const TRect zone = ZoneDe(*this);
        // This path moves the form without recording a request, whereas centring on another form
        // goes through SetPositionEcran and does record one.
        PlacerDansEcran(zone.Left + (zone.Largeur() - Width()) / 2,
                        zone.Top + (zone.Hauteur() - Height()) / 2);
        return;
    }
    // With AForm at 100 and 800 wide, a form 400 wide gets 100 + (800 - 400) / 2 = 300.
    SetPositionEcran({AForm->Left() + (AForm->Width() - Width()) / 2,
                      AForm->Top() + (AForm->Height() - Height()) / 2});
}

TRect TVXCustomForm::ZoneDeTravail() const {
    // A form whose window does not exist yet is passed over as a reference for the monitor.
    if (PopupParent && PopupParent->HandleAllocated()) return ZoneDe(*PopupParent);
    TCustomForm* devant = VXControlsUtils::GetFormePremierPlan();
    if (devant && devant->HandleAllocated()) return ZoneDe(*devant);
    return ZoneDe(*this);
}

// The screen fit.

void TVXCustomForm::AutoriserBarresDefilement(bool& AAutoriser) {
    if (WindowState() == wsMaximized) AAutoriser = false;
}

void TVXCustomForm::PreparerBarresDefilement() {
    // There is one style engine and it never draws a form's border, so the
    // form only takes the wheel over for its vertical bar.
    FDefilementParMolette = true;
}

// Compares the current rectangle r with a target n, which is shrunk to the work area, widened or
// heightened for new bars and pulled back inside. The window is touched only at the end, apart
// from bar changes, so the ranges are read at the old size. An embedded form is left to its
// parent.
void TVXCustomForm::AjusterAEcran() {
    if (Parent()) return;
    bool autoriser = true;
    AutoriserBarresDefilement(autoriser);
    TRect r = BoundsRect();
    // Before the first show a requested point is only stored, so the fit has to start from it
    // rather than from the current corner.
    if (!FDejaAffichee && FAvecPositionDemandee)
        r = {FPositionDemandee.X, FPositionDemandee.Y, FPositionDemandee.X + r.Largeur(),
             FPositionDemandee.Y + r.Hauteur()};
    TRect n = r;
    const TRect z = ZoneDeTravail();
    auto poser = [](TRect& ARect, int ALeft, int ATop, int ALargeur, int AHauteur) {
        ARect = {ALeft, ATop, ALeft + ALargeur, ATop + AHauteur};
    };

    // The height the form would need with its horizontal bar: capped to the
    // work area, it must still call for the vertical bar, or the content
    // under the cut would be out of reach.
    int hauteurVoulue = n.Hauteur();
    // In a 1920 × 1040 zone with bars 17 thick, a 2000 × 1030 form needs a horizontal bar, so its
    // wanted height is 1047. The target is capped at 1040, but 1047 still exceeds the zone and
    // brings the vertical bar as well.
    if (n.Largeur() > z.Largeur()) {
        if (autoriser) {
            PreparerBarresDefilement();
            if (!HorzScrollBar().Visible()) {
                hauteurVoulue += Metrique(SM_CYHSCROLL);
                poser(n, n.Left, n.Top, n.Largeur(), std::min(z.Hauteur(), hauteurVoulue));
            }
            HorzScrollBar().SetVisible(true);
            // The range takes the client width before the window shrinks, so it still covers the
            // full content.
            HorzScrollBar().SetRange(ClientWidth());
            HorzScrollBar().SetPosition(0);
        }
        poser(n, z.Left, n.Top, z.Largeur(), n.Hauteur());
    } else if (HorzScrollBar().Visible() && HorzScrollBar().Range() <= ClientWidth()) {
        SupprimerBarreHorizontale();
    }

    if (std::max(n.Hauteur(), hauteurVoulue) > z.Hauteur()) {
        if (autoriser) {
            PreparerBarresDefilement();
            if (!VertScrollBar().Visible())
                poser(n, n.Left, n.Top, std::min(z.Largeur(), n.Largeur() + Metrique(SM_CXVSCROLL)),
                      n.Hauteur());
            VertScrollBar().SetVisible(true);
            VertScrollBar().SetRange(ClientHeight());
            VertScrollBar().SetPosition(0);
        }
        poser(n, n.Left, z.Top, n.Largeur(), z.Hauteur());
    } else if (VertScrollBar().Visible() && VertScrollBar().Range() <= ClientHeight()) {
        SupprimerBarreVerticale();
    }

    // Centred modes skip this step, as their corner comes from the centring. Otherwise a 500-wide
    // form ending at 2000 in a zone ending at 1920 gets its left edge at 1420.
    if (!Centree(Position)) {
        if (n.Right > z.Right) poser(n, z.Right - n.Largeur(), n.Top, n.Largeur(), n.Hauteur());
        if (n.Bottom > z.Bottom) poser(n, n.Left, z.Bottom - n.Hauteur(), n.Largeur(), n.Hauteur());
    }

    // Equal rectangles leave the bounds untouched, even when r came from a stored request: the
    // first-show placement applies that point later.
    if (n == r) return;
    // Recording the moved corner makes the first-show placement keep it. For these two centred
    // modes it is not recorded, since a request takes precedence over centring.
    if ((n.Left != r.Left || n.Top != r.Top) && Position != poScreenCenter &&
        Position != poMainFormCenter)
        SetPositionEcran({n.Left, n.Top});
    SetBoundsRect(n);
    Realign();
}

void TVXCustomForm::SupprimerBarreHorizontale() {
    const bool visible = HorzScrollBar().Visible();
    // Gives back the height added for the bar. The range is then zeroed before the bar is hidden,
    // so MettreAJourBarresDefilement finds no reason to show it again.
    if (visible) SetHeight(Height() - Metrique(SM_CYHSCROLL));
    HorzScrollBar().SetPosition(0);
    HorzScrollBar().SetRange(0);
    HorzScrollBar().SetVisible(false);
    if (visible) Realign();
}

void TVXCustomForm::SupprimerBarreVerticale() {
    const bool visible = VertScrollBar().Visible();
    if (visible) SetWidth(Width() - Metrique(SM_CXVSCROLL));
    VertScrollBar().SetPosition(0);
    VertScrollBar().SetRange(0);
    VertScrollBar().SetVisible(false);
    if (visible) Realign();
}

// The bars' Visible follows whether they are needed once the client changed.

void TVXCustomForm::MettreAJourBarresDefilement() {
    // Showing or hiding a bar changes the client area and can lead back here through the
    // alignment; the flag stops that recursion.
    if (FMiseAJourBarres || EtatContient(csDesigning)) return;
    FMiseAJourBarres = true;
    // Both needs are worked out before either bar changes. The test is strict: a range of 2000
    // shows the bar at a client width of 1920 and hides it at 2000.
    const bool horz = HorzScrollBar().Range() > ClientWidth();
    const bool vert = VertScrollBar().Range() > ClientHeight();
    if (HorzScrollBar().Visible() != horz) HorzScrollBar().SetVisible(horz);
    if (VertScrollBar().Visible() != vert) VertScrollBar().SetVisible(vert);
    FMiseAJourBarres = false;
}

void TVXCustomForm::AdjustClientRect(TRect& ARect) {
    TCustomForm::AdjustClientRect(ARect);
    MettreAJourBarresDefilement();
}

void TVXCustomForm::AlignControls(TControl* AControl, TRect& ARect) {
    TCustomForm::AlignControls(AControl, ARect);
    MettreAJourBarresDefilement();
}

void TVXCustomForm::ChangeScale(int AM, int AD) {
    // The bars are checked after the base has scaled the form, against the new client size.
    TCustomForm::ChangeScale(AM, AD);
    MettreAJourBarresDefilement();
}

}  // namespace vx
