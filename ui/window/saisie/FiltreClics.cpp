/*
 * Offers mouse presses to the registered filters through one event filter on the application,
 * created and installed at first use. A press becomes a TClicVu record, and the popup lists
 * registered here serve to fill one field of it. A swallowed press leaves its button in Avales, so
 * that the matching release goes the same way.
 */
#include "ui/window/saisie/FiltreClics.h"

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/saisie/ListeFiltres.h"

namespace vx {

namespace {

class TFiltre : public QObject {
public:
    TListeFiltres<TFiltreClics> Filtres;
    std::vector<QWidget*> Listes;
    Qt::MouseButtons Avales;  // presses swallowed whose release is still to come

protected:
    bool eventFilter(QObject* AObjet, QEvent* E) override {
        const auto type = E->type();
        // Settled before the list of filters is looked at: a filter that removed itself while
        // swallowing the press still has the release swallowed.
        if (type == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(E);
            if (Avales & m->button()) {
                Avales &= ~m->button();
                return true;
            }
            return false;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
        // Qt also delivers the press to the QWindow, which is no widget: that pass is let through.
        auto* widget = qobject_cast<QWidget*>(AObjet);
        if (!widget || Filtres.Vide()) return false;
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
        // The press usually lands on a child of the registered window, hence the climb through the
        // parents.
        for (QWidget* w = widget; w && !clic.DansListeSurgissante; w = w->parentWidget())
            clic.DansListeSurgissante = std::find(Listes.begin(), Listes.end(), w) != Listes.end();
        clic.MenuOuvert = QApplication::activePopupWidget() != nullptr;
        if (!Filtres.Avaler(clic)) return false;
        Avales |= m->button();
        return true;
    }
};

// The first call needs qApp to exist, since the filter is installed on it only then.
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
    return Filtre().Filtres.Ajouter(std::move(AFiltre));
}

void RetirerFiltreClics(int ANumero) {
    Filtre().Filtres.Retirer(ANumero);
}

void InscrireListeSurgissante(QWidget* AListe) {
    Filtre().Listes.push_back(AListe);
}

void RetirerListeSurgissante(QWidget* AListe) {
    std::erase(Filtre().Listes, AListe);
}

bool ListeSurgissanteAffichee() {
    // Tested before Filtre(), which would otherwise install its filter on a null qApp.
    if (!qApp) return false;
    const auto& listes = Filtre().Listes;
    return std::any_of(listes.begin(), listes.end(), [](QWidget* W) { return W->isVisible(); });
}

}  // namespace vx
