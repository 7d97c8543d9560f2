/*
 * Keeps one shared record of the live forms: their stacking order, the order they were made in,
 * and the main and active ones. Forms register when constructed, move forward when shown or
 * activated, and are removed from each list and pointer when destroyed. The first registration
 * also hooks Qt's application signals, which are passed on to the forms as activation messages or
 * as the closing of tool windows. The modal wait disables and enables windows through the same
 * record.
 */
#include "ui/window/fiches/OrdreFenetres.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

#include "foundation/text/ChainesBase.h"
#include "ui/window/Application.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace {

struct TEtatFenetres {
    std::vector<TCustomForm*> Ordre;     // first = front
    std::vector<TCustomForm*> Creation;  // first = made first
    TCustomForm* Principale = nullptr;   // named by the application
    TCustomForm* Active = nullptr;
    TCustomForm* DerniereActive = nullptr;
    bool ApplicationActive = false;
};

// Built at first use, so it is ready whenever the first form registers.
TEtatFenetres& Etat() {
    static TEtatFenetres etat;
    return etat;
}

bool EstAuDessus(const TCustomForm* AForme) {
    const QWidget* w = AForme->Widget();
    return w && (w->windowFlags() & Qt::WindowStaysOnTopHint);
}

QWidget* WidgetDe(HWND AFenetre) {
    IFenetreInscrite* f = TrouverFenetre(AFenetre);
    return f ? f->WidgetFenetre() : nullptr;
}

// Compares addresses without reading the form, so it can be asked about one already freed.
bool EstVivante(const TCustomForm* AForme) {
    const auto& ordre = Etat().Ordre;
    return std::find(ordre.begin(), ordre.end(), AForme) != ordre.end();
}

void ActiviteChangee(Qt::ApplicationState AEtat) {
    const bool active = AEtat == Qt::ApplicationActive;
    if (active == Etat().ApplicationActive) return;
    // Set before the messages go out: a handler calling ApplicationActive() sees the new state.
    Etat().ApplicationActive = active;
    // A copy: a handler may free a form (checked before each one).
    for (TCustomForm* f : FormesVivantes())
        if (EstVivante(f) && f->HandleAllocated())
            Application().Proteger([&] { f->Perform(WM_ACTIVATEAPP, active ? 1 : 0, 0); });
}

// The focus left a tool window for another window (or for none): the tool
// window closes, as it does when the application is deactivated.
void FocusChange(QWidget* AAncien, QWidget* ANouveau) {
    if (!AAncien) return;
    QWidget* fenetre = AAncien->window();
    // Focus moving between two controls of the same window closes nothing.
    if (ANouveau && ANouveau->window() == fenetre) return;
    for (TCustomForm* f : FormesVivantes())
        if (EstVivante(f) && f->FenetreOutil() && f->Visible() && f->Widget() == fenetre)
            Application().Proteger([&] { f->Close(); });
}

void SuivreActiviteApplication() {
    static bool suivie = false;
    // Without a Qt application nothing is marked as followed, so the next form to register tries
    // again.
    if (suivie || !qApp) return;
    suivie = true;
    Etat().ApplicationActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, &ActiviteChangee);
    if (auto* app = qobject_cast<QApplication*>(qApp))
        QObject::connect(app, &QApplication::focusChanged, app, &FocusChange);
}

}  // namespace

bool ApplicationActive() {
    return Etat().ApplicationActive;
}

std::vector<TCustomForm*> FormesVivantes() {
    // Returned by value: callers can loop over it while handlers reorder or free forms, but must
    // check a form is still alive after running one.
    return Etat().Ordre;
}

TCustomForm* FormePrincipale() {
    const auto& etat = Etat();
    if (etat.Principale) return etat.Principale;
    return etat.Creation.empty() ? nullptr : etat.Creation.front();
}

void DefinirFormePrincipale(TCustomForm* AForme) {
    Etat().Principale = AForme;
}

TCustomForm* TrouverFicheParNom(StringView ANom) {
    if (ANom.empty()) return nullptr;
    for (TCustomForm* f : Etat().Ordre)
        if (SameText(f->Name(), ANom)) return f;
    return nullptr;
}

TCustomForm* FormePremierPlan() {
    for (TCustomForm* f : Etat().Ordre)
        if (f->Visible() && f->Widget() && f->Widget()->isVisible()) return f;
    return nullptr;
}

TCustomForm* FormeActive() {
    return Etat().Active;
}

TCustomForm* DerniereFormeActive() {
    return Etat().DerniereActive;
}

bool EnableWindow(HWND AFenetre, bool AActiver) {
    QWidget* w = WidgetDe(AFenetre);
    if (!w) return false;
    const bool etaitDesactivee = !w->isEnabled();
    w->setEnabled(AActiver);
    // Tells the state before the call, not whether the call succeeded.
    return etaitDesactivee;
}

bool IsWindowEnabled(HWND AFenetre) {
    QWidget* w = WidgetDe(AFenetre);
    return w && w->isEnabled();
}

bool IsWindowVisible(HWND AFenetre) {
    QWidget* w = WidgetDe(AFenetre);
    return w && w->isVisible();
}

// Windows already disabled stay off the list. With a dialog open over the main form, a second
// dialog disables and lists the first alone; when it ends, the main form stays disabled until the
// first ends too.
TFenetresDesactivees DesactiverFenetres(const TCustomForm* ASauf) {
    TFenetresDesactivees resultat;
    if (TCustomForm* active = Etat().Active; active && active->HandleAllocated())
        resultat.Active = active->Handle();
    for (TCustomForm* f : Etat().Ordre) {
        if (f == ASauf || !f->HandleAllocated() || !f->Widget()->isVisible() ||
            !f->Widget()->isEnabled())
            continue;
        EnableWindow(f->Handle(), false);
        resultat.Fenetres.push_back(f->Handle());
    }
    return resultat;
}

void ReactiverFenetres(const TFenetresDesactivees& AFenetres) {
    // Numbers are kept rather than pointers, so a window destroyed during the wait is simply not
    // found.
    for (HWND h : AFenetres.Fenetres) EnableWindow(h, true);
    if (QWidget* w = WidgetDe(AFenetres.Active); w && w->isVisible()) w->activateWindow();
}

void InscrireForme(TCustomForm* AForme) {
    SuivreActiviteApplication();
    // At the back until it is shown: a hidden new form does not pass in front of the others.
    Etat().Ordre.push_back(AForme);
    Etat().Creation.push_back(AForme);
}

void RetirerForme(TCustomForm* AForme) {
    auto& etat = Etat();
    std::erase(etat.Ordre, AForme);
    std::erase(etat.Creation, AForme);
    if (etat.Principale == AForme) etat.Principale = nullptr;
    if (etat.Active == AForme) etat.Active = nullptr;
    if (etat.DerniereActive == AForme) etat.DerniereActive = nullptr;
}

// Takes the form out, then puts it at the front of its group. With T topmost and the order T, A,
// B, bringing B forward gives T, B, A; bringing T forward puts it first.
void MettreAuPremierPlan(TCustomForm* AForme) {
    auto& ordre = Etat().Ordre;
    std::erase(ordre, AForme);
    auto position = ordre.begin();
    // Behind the topmost windows, unless it is one of them.
    if (!EstAuDessus(AForme))
        while (position != ordre.end() && EstAuDessus(*position)) ++position;
    ordre.insert(position, AForme);
}

void FormeActivee(TCustomForm* AForme, bool AActive) {
    auto& etat = Etat();
    // DerniereActive is not cleared on deactivation. Clearing Active just for the form that holds
    // it keeps a late notice from A from erasing B, activated meanwhile.
    if (AActive)
        etat.Active = etat.DerniereActive = AForme;
    else if (etat.Active == AForme)
        etat.Active = nullptr;
}

}  // namespace vx
