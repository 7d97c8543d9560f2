/*
 * Takes a snapshot of the forms that can be disabled, then later undoes exactly that snapshot.
 * FFenetres and FIndexActive are filled together by the disabling and emptied together by the
 * enabling, which the destructor also runs. The installed function wraps one such pair in a
 * closure for the main loop.
 */
#include "ui/controls/conteneurs/DesactivateurFenetres.h"

#include <QWidget>

#include "ui/window/Fenetres.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

// Goes from the handle to its Qt widget; an unregistered or hidden window is left alone.
void SetActiveWindow(HWND AFenetre) {
    IFenetreInscrite* fenetre = TrouverFenetre(AFenetre);
    QWidget* widget = fenetre ? fenetre->WidgetFenetre() : nullptr;
    if (widget && widget->isVisible()) widget->activateWindow();
}

}  // namespace

TDesactivateurFenetres::~TDesactivateurFenetres() {
    ReactiverFenetres();
}

void TDesactivateurFenetres::DesactiverFenetres() {
    FIndexActive = -1;
    FFenetres.clear();
    for (TCustomForm* forme : FormesVivantes()) {
        if (!forme->Visible() || !forme->HandleAllocated()) continue;
        const HWND fenetre = forme->Handle();
        if (!IsWindowVisible(fenetre) || !IsWindowEnabled(fenetre)) continue;
        if (auto* requete = dynamic_cast<IRequeteFenetreDesactivable*>(forme);
            requete && requete->EstNonDesactivable())
            continue;
        // Read before the push, the size is the index this form is about to get: with two handles
        // listed, the active form is number 2.
        if (forme->Active()) FIndexActive = static_cast<int>(FFenetres.size());
        FFenetres.push_back(fenetre);
    }
    // Disabling waits until the scan is over, so the enabled and active states read above are not
    // altered by this call.
    for (HWND fenetre : FFenetres) EnableWindow(fenetre, false);
}

void TDesactivateurFenetres::ReactiverFenetres() {
    for (auto it = FFenetres.rbegin(); it != FFenetres.rend(); ++it)
        if (IsWindow(*it)) EnableWindow(*it, true);
    if (FIndexActive >= 0) {
        const HWND active = FFenetres[static_cast<std::size_t>(FIndexActive)];
        // Tested again because the form may have been destroyed during the wait.
        if (IsWindow(active)) SetActiveWindow(active);
    }
    FFenetres.clear();
    FIndexActive = -1;
}

RefPtr<IDesactivateurFenetres> DesactivateurFenetres::CreerDesactivateurFenetres() {
    return RefPtr<IDesactivateurFenetres>(Creer<TDesactivateurFenetres>());
}

void InstallerDesactivateurFenetres() {
    // Each copy of the returned closure holds its own reference, so the windows stay disabled
    // until the last copy is called or destroyed.
    DefinirDesactivationFenetres([]() -> std::function<void()> {
        RefPtr<IDesactivateurFenetres> desactivateur =
            DesactivateurFenetres::CreerDesactivateurFenetres();
        desactivateur->DesactiverFenetres();
        // The windows come back when the reference goes, even if the
        // caller never asks.
        return [desactivateur]() mutable { desactivateur.reset(); };
    });
}

}  // namespace vx
