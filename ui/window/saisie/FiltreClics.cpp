#include "ui/window/saisie/FiltreClics.h"

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/window/Application.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

namespace {

class TFiltre : public QObject {
public:
    std::vector<std::pair<int, TFiltreClics>> Filtres;
    std::vector<QWidget*> Listes;
    int Dernier = 0;
    Qt::MouseButtons Avales;  // presses swallowed whose release is still to come

protected:
    bool eventFilter(QObject* AObjet, QEvent* E) override {
        const auto type = E->type();
        if (type == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(E);
            if (Avales & m->button()) {
                Avales &= ~m->button();
                return true;
            }
            return false;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
        auto* widget = qobject_cast<QWidget*>(AObjet);
        if (!widget || Filtres.empty()) return false;
        auto* m = static_cast<QMouseEvent*>(E);
        TClicVu clic;
        clic.Widget = widget;
        clic.Fenetre = TWinControl::ControleDeWidget(widget);
        const QPoint g = m->globalPosition().toPoint();
        clic.Ecran = {g.x(), g.y()};
        clic.Bouton = m->button() == Qt::RightButton    ? mbRight
                      : m->button() == Qt::MiddleButton ? mbMiddle
                                                        : mbLeft;
        clic.Double = type == QEvent::MouseButtonDblClick;
        for (QWidget* w = widget; w && !clic.DansListeSurgissante; w = w->parentWidget())
            clic.DansListeSurgissante = std::find(Listes.begin(), Listes.end(), w) != Listes.end();
        clic.MenuOuvert = QApplication::activePopupWidget() != nullptr;
        // A copy: a filter may remove itself (or another) while it runs.
        const auto filtres = Filtres;
        for (auto it = filtres.rbegin(); it != filtres.rend(); ++it) {
            bool avale = false;
            Application().Proteger([&] { avale = it->second(clic); });
            if (avale) {
                Avales |= m->button();
                return true;
            }
        }
        return false;
    }
};

TFiltre& Filtre() {
    static TFiltre* filtre = [] {
        auto* f = new TFiltre;  // lives as long as the process
        qApp->installEventFilter(f);
        return f;
    }();
    return *filtre;
}

}  // namespace

int AjouterFiltreClics(TFiltreClics AFiltre) {
    auto& f = Filtre();
    f.Filtres.emplace_back(++f.Dernier, std::move(AFiltre));
    return f.Dernier;
}

void RetirerFiltreClics(int ANumero) {
    auto& f = Filtre().Filtres;
    f.erase(std::remove_if(f.begin(), f.end(), [&](const auto& p) { return p.first == ANumero; }),
            f.end());
}

void InscrireListeSurgissante(QWidget* AListe) {
    Filtre().Listes.push_back(AListe);
}

void RetirerListeSurgissante(QWidget* AListe) {
    std::erase(Filtre().Listes, AListe);
}

bool ListeSurgissanteAffichee() {
    if (!qApp) return false;
    const auto& listes = Filtre().Listes;
    return std::any_of(listes.begin(), listes.end(), [](QWidget* W) { return W->isVisible(); });
}

}  // namespace vx
