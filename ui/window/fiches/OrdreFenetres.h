#pragma once
// The top-level windows of the application: the live forms, their
// stacking order as we keep it (Qt does not tell the stacking of
// top-level windows), the active one, and windows enabled or disabled
// for a modal wait.
//
// Order: a form comes first when shown, activated or brought to front;
// topmost windows (tool windows, toasts) stay ahead of the others.
//
// UI thread only.

#include <vector>

#include "foundation/core/Types.h"
#include "ui/window/Messages.h"

namespace vx {

class TCustomForm;

// Screen.Forms: the live forms, first in the stacking order first.
std::vector<TCustomForm*> FormesVivantes();
// The live form of that name (names compare ignoring case); nullptr when none.
TCustomForm* TrouverFicheParNom(StringView ANom);
// The first visible form in the stacking order (nullptr when none).
TCustomForm* FormePremierPlan();
// Screen.ActiveForm: the form whose window is active (nullptr when none).
TCustomForm* FormeActive();
// The main form: the one the application named, else the first made of
// the live forms (nullptr when none).
TCustomForm* FormePrincipale();
void DefinirFormePrincipale(TCustomForm* AForme);
// The form active last, kept while the application itself is inactive.
TCustomForm* DerniereFormeActive();

// Whether one of the application's windows is active. Its changes reach
// every live form as WM_ACTIVATEAPP (WParam 1: became active, 0: not).
bool ApplicationActive();

// The window of a number is enabled (input reaches it) or not; returns
// True when it was disabled before. Nothing for a number that is not a window.
bool EnableWindow(HWND AFenetre, bool AActiver);
bool IsWindowEnabled(HWND AFenetre);
bool IsWindowVisible(HWND AFenetre);

// The windows disabled for a modal wait, and enabled again afterwards (the
// windows gone meanwhile are skipped; the form active before gets the
// activation back).
struct TFenetresDesactivees {
    std::vector<HWND> Fenetres;
    HWND Active = 0;
};
TFenetresDesactivees DesactiverFenetres(const TCustomForm* ASauf);
void ReactiverFenetres(const TFenetresDesactivees& AFenetres);

// Used by the forms.
void InscrireForme(TCustomForm* AForme);
void RetirerForme(TCustomForm* AForme);
void MettreAuPremierPlan(TCustomForm* AForme);
void FormeActivee(TCustomForm* AForme, bool AActive);

}  // namespace vx
