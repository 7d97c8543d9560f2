#include "ui/window/fiches/OrdreFenetres.h"

#include <QWidget>
#include <algorithm>

#include "ui/window/fiches/Fiche.h"
#include "ui/window/messages/Fenetres.h"

namespace vx {

namespace {

struct TEtatFenetres {
    std::vector<TCustomForm*> Ordre;  // first = front
    TCustomForm* Active = nullptr;
};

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

}  // namespace

std::vector<TCustomForm*> FormesVivantes() {
    return Etat().Ordre;
}

TCustomForm* FormePremierPlan() {
    for (TCustomForm* f : Etat().Ordre)
        if (f->Visible() && f->Widget() && f->Widget()->isVisible()) return f;
    return nullptr;
}

TCustomForm* FormeActive() {
    return Etat().Active;
}

bool EnableWindow(HWND AFenetre, bool AActiver) {
    QWidget* w = WidgetDe(AFenetre);
    if (!w) return false;
    const bool etaitDesactivee = !w->isEnabled();
    w->setEnabled(AActiver);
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
    for (HWND h : AFenetres.Fenetres) EnableWindow(h, true);
    if (QWidget* w = WidgetDe(AFenetres.Active); w && w->isVisible()) w->activateWindow();
}

void InscrireForme(TCustomForm* AForme) {
    Etat().Ordre.push_back(AForme);
}

void RetirerForme(TCustomForm* AForme) {
    auto& etat = Etat();
    std::erase(etat.Ordre, AForme);
    if (etat.Active == AForme) etat.Active = nullptr;
}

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
    if (AActive)
        etat.Active = AForme;
    else if (etat.Active == AForme)
        etat.Active = nullptr;
}

}  // namespace vx
