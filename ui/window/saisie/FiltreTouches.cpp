/*
 * Shows key releases to the registered filters through one event filter, installed on the
 * application by the first call to Filtre(), which therefore needs qApp. A release is turned into
 * a TToucheVue, and the answer of the filters decides whether Qt goes on delivering it.
 */
#include "ui/window/saisie/FiltreTouches.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <utility>

#include "ui/window/saisie/ListeFiltres.h"

namespace vx {

namespace {

class TFiltre : public QObject {
public:
    TListeFiltres<TFiltreTouches> Filtres;

protected:
    bool eventFilter(QObject* AObjet, QEvent* E) override {
        if (E->type() != QEvent::KeyRelease || Filtres.Vide()) return false;
        auto* k = static_cast<QKeyEvent*>(E);
        if (k->isAutoRepeat()) return false;
        auto* widget = qobject_cast<QWidget*>(AObjet);
        if (!widget) return false;
        // A release nobody accepts climbs to the parents, and each step
        // passes here again: the filters see it once.
        if (E == FVu && k->timestamp() == FHeureVue) return false;
        // A later event may be allocated at the same address, so the timestamp is kept beside it.
        // Both are stored before the filters run.
        FVu = E;
        FHeureVue = k->timestamp();
        TToucheVue vue;
        vue.Widget = widget;
        vue.Touche = ToucheVirtuelle(k->key(), (k->modifiers() & Qt::KeypadModifier) != 0);
        vue.Etat = EtatTouches(static_cast<int>(k->modifiers()),
                               static_cast<int>(QGuiApplication::mouseButtons()));
        // A key without a virtual code is passed on and no filter is asked.
        if (vue.Touche == 0) return false;
        return Filtres.Avaler(vue);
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
    return Filtre().Filtres.Ajouter(std::move(AFiltre));
}

void RetirerFiltreToucheRelachee(int ANumero) {
    Filtre().Filtres.Retirer(ANumero);
}

}  // namespace vx
