#include "support/espion/InstanciateurF11.h"

#include <QApplication>
#include <QWidget>

#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "support/espion/FicheEspionStructureF11.h"
#include "ui/window/Fenetres.h"
#include "ui/window/Souris.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/saisie/FiltreTouches.h"

namespace vx {

namespace {

TInstanciateurF11* GEnCours = nullptr;

// The topmost shown child of AParent at the client point, disabled and
// windowed ones included.
TControl* EnfantEn(const TWinControl& AParent, TPoint APoint) {
    for (int i = AParent.ControlCount() - 1; i >= 0; --i) {
        TControl* c = AParent.Controls(i);
        if (!c->Visible()) continue;
        const TRect r = c->BoundsRect();
        if (APoint.X >= r.Left && APoint.X < r.Right && APoint.Y >= r.Top && APoint.Y < r.Bottom)
            return c;
    }
    return nullptr;
}

}  // namespace

TControl* ControleSousPoint(TPoint APoint) {
    auto* fenetre = dynamic_cast<TWinControl*>(TrouverFenetre(WindowFromPoint(APoint)));
    if (!fenetre) return nullptr;
    TControl* c = fenetre;
    // Deeper while a child holds the point (in its parent's client coordinates).
    while (auto* w = dynamic_cast<TWinControl*>(c)) {
        TControl* enfant = EnfantEn(*w, w->ScreenToClient(APoint));
        if (!enfant) break;
        c = enfant;
    }
    return c;
}

TInstanciateurF11::TInstanciateurF11(const TypeParametresF11& AParams) : FParams(AParams) {
    FCtrlCurseur = ControleSousPoint(GetCursorPos());
    if (!FCtrlCurseur) FCtrlCurseur = TWinControl::ControleDeWidget(QApplication::activeWindow());
    FCtrlFocused = TWinControl::ControleDeWidget(QApplication::focusWidget());
}

TInstanciateurF11::TInstanciateurF11(const TypeParametresF11& AParams, TControl* ACurseur,
                                     TControl* AFocus)
    : FParams(AParams), FCtrlCurseur(ACurseur), FCtrlFocused(AFocus) {}

TInstanciateurF11::~TInstanciateurF11() = default;

void TInstanciateurF11::ShowInfos() {
    if (!FCtrlCurseur) return;
    FFiche = std::make_unique<TFicheEspionStructureF11>(nullptr, FParams);
    FFiche->SetControles(FCtrlCurseur, FCtrlFocused);
    FFiche->ShowModal();
    FFiche.reset();
}

TypeParametresF11& ParametresEspionF11() {
    static TypeParametresF11 params = [] {
        TypeParametresF11 p;
        p.Reset();
        return p;
    }();
    return params;
}

TInstanciateurF11* EspionF11EnCours() {
    return GEnCours;
}

bool TraiterToucheEspionF11(WORD AKey) {
    if (AKey != VK_F11 || !OptionsLibrairies().EspionStructureVelmont || GEnCours) return false;
    TInstanciateurF11 lanceur(ParametresEspionF11());
    GEnCours = &lanceur;
    // The settings come back and the launcher is forgotten on every way out.
    struct TRetour {
        TInstanciateurF11& Lanceur;
        ~TRetour() {
            ParametresEspionF11() = Lanceur.FParams;
            GEnCours = nullptr;
        }
    } retour{lanceur};
    lanceur.ShowInfos();
    return true;
}

void InstallerEspionF11() {
    static const bool installe = [] {
        AjouterFiltreToucheRelachee(
            [](const TToucheVue& ATouche) { return TraiterToucheEspionF11(ATouche.Touche); });
        return true;
    }();
    (void)installe;
}

}  // namespace vx
