#include "ui/window/saisie/FiltreTouches.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/window/Application.h"

namespace vx {

namespace {

class TFiltre : public QObject {
public:
    std::vector<std::pair<int, TFiltreTouches>> Filtres;
    int Dernier = 0;

protected:
    bool eventFilter(QObject* AObjet, QEvent* E) override {
        if (E->type() != QEvent::KeyRelease || Filtres.empty()) return false;
        auto* k = static_cast<QKeyEvent*>(E);
        if (k->isAutoRepeat()) return false;
        auto* widget = qobject_cast<QWidget*>(AObjet);
        if (!widget) return false;
        // A release nobody accepts climbs to the parents, and each step
        // passes here again: the filters see it once.
        if (E == FVu && k->timestamp() == FHeureVue) return false;
        FVu = E;
        FHeureVue = k->timestamp();
        TToucheVue vue;
        vue.Widget = widget;
        vue.Touche = ToucheVirtuelle(k->key(), (k->modifiers() & Qt::KeypadModifier) != 0);
        vue.Etat = EtatTouches(static_cast<int>(k->modifiers()),
                               static_cast<int>(QGuiApplication::mouseButtons()));
        if (vue.Touche == 0) return false;
        // A copy: a filter may remove itself (or another) while it runs,
        // and may run a modal loop in which this event dies.
        const auto filtres = Filtres;
        for (auto it = filtres.rbegin(); it != filtres.rend(); ++it) {
            bool avale = false;
            Application().Proteger([&] { avale = it->second(vue); });
            if (avale) return true;
        }
        return false;
    }

private:
    const QEvent* FVu = nullptr;
    quint64 FHeureVue = 0;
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

int AjouterFiltreToucheRelachee(TFiltreTouches AFiltre) {
    auto& f = Filtre();
    f.Filtres.emplace_back(++f.Dernier, std::move(AFiltre));
    return f.Dernier;
}

void RetirerFiltreToucheRelachee(int ANumero) {
    auto& f = Filtre().Filtres;
    f.erase(std::remove_if(f.begin(), f.end(), [&](const auto& p) { return p.first == ANumero; }),
            f.end());
}

}  // namespace vx
