/*
 * Routes a host's mouse events, cursor and hints to the drawn controls it holds in FControles.
 * Painting decides what can be hit: PreparerPeinture hides the controls, Placer shows those in
 * use, and ControleA then finds only visible ones. A left press may set FCapture, which receives
 * the moves while the button is held and is let go at the release; other moves go through
 * ChangerSurvole, which keeps FSurvole. Both are plain pointers into FControles, so Retirer must
 * clear them before the control is destroyed.
 */
#include "ui/controls/dessines/HoteDrawControls.h"

#include <algorithm>

namespace vx {

void AppliquerGroupeRadio(TDrawRadioButton& ARadio,
                          const std::vector<Possede<TDrawControl>>& AControles, TControl* AHote) {
    // Only a checked button unchecks others; should unchecking one lead back here, this test ends
    // the chain and just the repaint request remains.
    if (ARadio.Checked()) {
        for (const auto& c : AControles) {
            auto* autre = dynamic_cast<TDrawRadioButton*>(c.get());
            if (autre && autre != &ARadio && autre->GetGroupe() == ARadio.GetGroupe())
                autre->SetChecked(false);
        }
    }
    if (AHote) AHote->Invalidate();
}

THoteDrawControls::THoteDrawControls(TControl* AHost) : FHost(AHost) {}

TDrawControl* THoteDrawControls::Ajouter(Possede<TDrawControl> AControle) {
    // Replaces the FOnChecked the radio button came with. The callback holds a pointer to this
    // host, so the button must not outlive it.
    if (auto* radio = dynamic_cast<TDrawRadioButton*>(AControle.get()))
        radio->FOnChecked = [this](TDrawRadioButton* ARadio) {
            AppliquerGroupeRadio(*ARadio, FControles, FHost);
        };
    FControles.push_back(std::move(AControle));
    // This address stays good as the list grows, since only the owning pointers are moved; it ends
    // with Retirer or with the host.
    return FControles.back().get();
}

void THoteDrawControls::Retirer(TDrawControl* AControle) {
    auto it = std::find_if(FControles.begin(), FControles.end(),
                           [AControle](const auto& c) { return c.get() == AControle; });
    if (it == FControles.end()) return;
    if (FSurvole == AControle) FSurvole = nullptr;
    if (FCapture == AControle) FCapture = nullptr;
    // Out of the list first: the control's destruction notice may ask for it.
    Possede<TDrawControl> controle = std::move(*it);
    FControles.erase(it);
}

TDrawControl* THoteDrawControls::ControleA(int X, int Y, bool AAvecDesactives) const {
    for (const auto& c : FControles)
        if (c->GetVisible() && (AAvecDesactives || c->GetEnabled()) && c->ContientPoint({X, Y}))
            return c.get();
    return nullptr;
}

void THoteDrawControls::PreparerPeinture(const TPoint& AOrigineEcran) {
    for (const auto& c : FControles) {
        c->SetZoneHote(AOrigineEcran);
        // A control that Placer does not show again in this paint stays hidden, and so gets no new
        // press, hover or hint.
        c->SetVisible(false);
    }
}

void THoteDrawControls::Placer(TDrawControl* AControle, const TPoint& P,
                               const TCtrlColors& ACouleurs) {
    AControle->SetWidth(AControle->AutoWidth() ? AControle->GetLargeurAuto()
                                               : AControle->GetWidth());
    AControle->SetHeight(AControle->GetHeight());
    AControle->SetPosition(P);
    AControle->SetVisible(true);
    AControle->SetCouleurs(ACouleurs);
}

void THoteDrawControls::PeindreVisibles(const TSize& ACharSize) {
    CharSize = ACharSize;
    for (const auto& c : FControles)
        if (c->GetVisible()) c->SetEtatSurvol(false, ACharSize);
}

void THoteDrawControls::SourisEnfoncee(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    if (AButton != mbLeft) return;
    if (FHost) {
        // The window may have moved since the last paint, so the screen origin is given again
        // before any control handles the press.
        const TPoint origine = FHost->ClientToScreen({0, 0});
        for (const auto& c : FControles) c->SetZoneHote(origine);
    }
    TDrawControl* controle = ControleA(X, Y, false);
    if (!controle) return;
    controle->MouseDown(AShift, X, Y);
    // Captured only if the control asks for it and really took the press.
    if (controle->CaptureSouris() && controle->Pressed()) FCapture = controle;
}

void THoteDrawControls::ChangerSurvole(TDrawControl* ANouveau) {
    // Without this test each move inside a control would send it MouseLeave and MouseEnter again.
    // Below, the order counts: the old control leaves, the normal picture is restored, then the
    // new hover look is drawn; restoring last would wipe it out.
    if (ANouveau == FSurvole) return;
    if (FSurvole) {
        FSurvole->MouseLeave();
        if (OnRestaurerEcran) OnRestaurerEcran();
    }
    FSurvole = ANouveau;
    if (FSurvole) {
        FSurvole->MouseEnter();
        FSurvole->SetEtatSurvol(true, CharSize);
    }
}

void THoteDrawControls::SourisDeplacee(TShiftState AShift, int X, int Y) {
    if (FCapture && (AShift & ssLeft) != 0) {
        int x = X;
        int y = Y;
        // The captured control may refuse the point or change it, as the drawn zones do to stay
        // within their row, so it works on copies. Hover and cursor are left alone until the
        // button is up.
        if (FCapture->AccepterPoint(x, y)) FCapture->MouseMove(AShift, x, y);
        return;
    }
    TDrawControl* controle = ControleA(X, Y, false);
    ChangerSurvole(controle);
    if (controle) {
        controle->MouseMove(AShift, X, Y);
        if (FHost) {
            // The host's own cursor is kept while a control shows its own.
            if (!FCurseurHote) FCurseurHote = FHost->Cursor;
            FHost->Cursor = controle->GetCursorAt(X, Y);
        }
    } else {
        RendreCurseur();
    }
}

void THoteDrawControls::RendreCurseur() {
    if (FHost && FCurseurHote) FHost->Cursor = *FCurseurHote;
    // Forgotten once restored, so the next entry into a control saves the cursor the host has by
    // then.
    FCurseurHote.reset();
}

void THoteDrawControls::SourisRelachee(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    if (AButton != mbLeft) return;
    TDrawControl* capture = FCapture;
    // Cleared before the control is called, so moves handled during its click are routed as plain
    // hover and Capture() answers null.
    FCapture = nullptr;
    if (capture) {
        // A press released outside its control ends without a click.
        if (capture->ContientPoint({X, Y}))
            capture->Click();
        else
            capture->MouseUp(AShift, X, Y);
    } else if (TDrawControl* controle = ControleA(X, Y, false)) {
        // With no capture, the control under the release point gets the click.
        controle->Click();
    }
    // The pressed look was drawn on the screen only: the screen is put back,
    // with the hover look of the control still under the pointer.
    if (OnRestaurerEcran) OnRestaurerEcran();
    if (FSurvole && FSurvole->ContientPoint({X, Y})) FSurvole->SetEtatSurvol(true, CharSize);
}

void THoteDrawControls::SourisSortie() {
    // A captured drag may go out of the host and come back; hover and cursor are kept meanwhile.
    if (FCapture) return;
    ChangerSurvole(nullptr);
    RendreCurseur();
}

String THoteDrawControls::HintA(int X, int Y) const {
    TDrawControl* controle = ControleA(X, Y, true);
    return controle ? controle->GetHintAt(X, Y) : String{};
}

}  // namespace vx
