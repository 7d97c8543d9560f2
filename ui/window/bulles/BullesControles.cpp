/*
 * Watches the events of the whole application and feeds the hint manager. A mouse move is traced
 * from its widget to the control whose ShowHint is on, and that control's window gets one lasting
 * source object, kept in FSources, which the manager then questions. The manager holds only a bare
 * pointer to it, so a source is withdrawn with Oublier before it is erased.
 */
#include "ui/window/bulles/BullesControles.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "ui/window/Application.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

namespace {

// A control as the hint manager sees it, through its window: once the
// window is gone it shows no hint.
class TSourceBulleControle : public ISourceBulle {
public:
    explicit TSourceBulleControle(QWidget* AWidget) : FWidget(AWidget) {}
    String GetHint() override {
        TWinControl* c = Controle();
        return c ? c->Hint : String();
    }
    bool GetShowHint() override {
        TWinControl* c = Controle();
        return c && c->ShowHint;
    }
    TRect GetClientRect() override {
        TWinControl* c = Controle();
        return c ? c->ClientRect() : TRect{};
    }
    TPoint ClientToScreen(TPoint APoint) override {
        TWinControl* c = Controle();
        return c ? c->ClientToScreen(APoint) : APoint;
    }
    // The record goes by address, so what the control writes in it is what ActivateHint carries on
    // with. A control that is gone refuses.
    bool DemanderBulle(THintInfo& AInfo) override {
        TWinControl* c = Controle();
        return c && c->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&AInfo)) == 0;
    }

private:
    // Looked up anew at each call: the QPointer turns null when the widget is destroyed, and the
    // callers then answer with neutral values.
    TWinControl* Controle() const {
        return FWidget ? TWinControl::ControleDeWidget(FWidget) : nullptr;
    }
    QPointer<QWidget> FWidget;
};

class TFiltreBulles : public QObject {
public:
    ~TFiltreBulles() override {
        for (auto& [widget, source] : FSources) Bulles().Oublier(source.get());
    }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
        switch (AEvenement->type()) {
            case QEvent::MouseMove:
                if (auto* widget = qobject_cast<QWidget*>(AObjet)) {
                    const QPoint p =
                        static_cast<QMouseEvent*>(AEvenement)->globalPosition().toPoint();
                    Application().Proteger([&] { Survol(widget, {p.x(), p.y()}); });
                }
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::Wheel:
            case QEvent::ApplicationDeactivate:
                // A press also cancels a hint still in its pause; the other events act only on one
                // that is showing.
                if (Bulles().FenetreBulle() || AEvenement->type() == QEvent::MouseButtonPress)
                    Bulles().CancelHint();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Survol(QWidget* AWidget, TPoint AEcran) {
        TWinControl* sous = TWinControl::ControleDeWidget(AWidget);
        TControl* controle = sous ? ControleBulle(sous) : nullptr;
        auto* fenetre = dynamic_cast<TWinControl*>(controle);
        if (!fenetre || !fenetre->HandleAllocated()) {
            // A null source makes the manager cancel, so moving to a place without hints hides the
            // current one.
            Bulles().Survol(nullptr, AEcran);
            return;
        }
        Bulles().Survol(Source(fenetre->Widget()), AEcran);
    }

    // The manager compares sources by address, so a widget must get the same object each time; a
    // new one per move would restart the pause each time.
    ISourceBulle* Source(QWidget* AWidget) {
        auto& source = FSources[AWidget];
        if (!source) {
            source = std::make_unique<TSourceBulleControle>(AWidget);
            QObject::connect(AWidget, &QObject::destroyed, this, [this, AWidget] {
                // The widget is partly destroyed by now and serves only as a key. The entry must
                // go, or a later widget at the same address would inherit a source whose QPointer
                // is null.
                auto it = FSources.find(AWidget);
                if (it == FSources.end()) return;
                Bulles().Oublier(it->second.get());
                FSources.erase(it);
            });
        }
        return source.get();
    }

    std::map<const QWidget*, std::unique_ptr<TSourceBulleControle>> FSources;
};

std::unique_ptr<TFiltreBulles>& Filtre() {
    static std::unique_ptr<TFiltreBulles> filtre;
    return filtre;
}

}  // namespace

TControl* ControleBulle(TControl* AControle) {
    TControl* c = AControle;
    while (c && !c->ShowHint) c = c->Parent();
    return c;
}

void ActiverBullesControles() {
    // A filter already in place is kept, so a repeated call does not handle each event twice.
    if (Filtre() || !qApp) return;
    Filtre() = std::make_unique<TFiltreBulles>();
    qApp->installEventFilter(Filtre().get());
}

void DesactiverBullesControles() {
    if (!Filtre()) return;
    qApp->removeEventFilter(Filtre().get());
    Filtre().reset();
}

}  // namespace vx
