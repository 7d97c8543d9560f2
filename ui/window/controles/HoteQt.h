#pragma once
// The QWidget of a windowed control: it turns Qt's events into the
// control's messages and handlers, each run inside Application.Proteger so
// no exception crosses a Qt frame.
//
// THoteControle<QWidget> is the window of a self-painted control: its
// paint event has the control paint what waits to be painted, then copies
// the part of the control's persistent image that Qt asks for. Over a native
// widget (THoteControle<QLineEdit>…), Qt paints and the native handling
// runs after the control's (keys: only what the key pipeline leaves).
//
// A window whose control goes while one of its events runs is taken away
// after that event (deleteLater); the control is then never touched again.

#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <type_traits>
#include <utility>

#include "ui/window/Application.h"
#include "ui/window/Souris.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

// What every window of ours answers: its control.
class IHoteControle {
public:
    virtual TWinControl* Controle() const = 0;
    // The cursor shown for crDefault: the arrow over a window we paint, a
    // native control's own (the edit's I-beam) otherwise.
    virtual QCursor CurseurParDefaut() const = 0;
    // The control is going: forget it, and go too (now, or after the
    // event that runs).
    virtual void Abandonner() = 0;

protected:
    ~IHoteControle() = default;
};

template <class TBase>
class THoteControle : public TBase, public IHoteControle {
public:
    static constexpr bool kPeintParControle = std::is_same_v<TBase, QWidget>;

    template <class... A>
    explicit THoteControle(TWinControl* AControle, A&&... AArgs)
        : TBase(std::forward<A>(AArgs)...), FControle(AControle) {
        if constexpr (kPeintParControle) {
            this->setAttribute(Qt::WA_OpaquePaintEvent);
            this->setAttribute(Qt::WA_NoSystemBackground);
            this->setCursor(Qt::ArrowCursor);  // not the parent window's
        }
        FCurseurParDefaut = this->cursor();
        this->setMouseTracking(true);
    }

    TWinControl* Controle() const override { return FControle; }
    QCursor CurseurParDefaut() const override { return FCurseurParDefaut; }
    void Abandonner() override {
        FControle = nullptr;
        this->hide();
        if (FProfondeur > 0)
            this->deleteLater();
        else
            delete this;
    }

protected:
    bool event(QEvent* E) override {
        // Tab goes through the key pipeline: the control or its form decides.
        if (E->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(E);
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
                keyPressEvent(k);
                return true;
            }
        }
        if (E->type() == QEvent::MouseButtonDblClick && kPeintParControle) {
            // The window system gives the second press of a quick double
            // click as a double click instead: it is a press like the others,
            // and double clicks are found from the presses (same rules
            // everywhere).
            mousePressEvent(static_cast<QMouseEvent*>(E));
            E->accept();
            return true;
        }
        // The deferred deletion frees the window inside TBase::event: nothing
        // of it may be touched after.
        if (E->type() == QEvent::DeferredDelete) return TBase::event(E);
        ++FProfondeur;
        const bool r = TBase::event(E);
        --FProfondeur;
        return r;
    }

    void paintEvent(QPaintEvent* E) override {
        if constexpr (kPeintParControle) {
            Appeler([&](TWinControl& c) { c.PeindreSurface(); });
            if (!FControle) return;
            QPainter peintre(this);
            FControle->PresenterSurface(peintre, E->region());
        } else {
            TBase::paintEvent(E);
        }
    }
    void resizeEvent(QResizeEvent* E) override {
        SynchroniserGeometrie();
        TBase::resizeEvent(E);
    }
    void moveEvent(QMoveEvent* E) override {
        SynchroniserGeometrie();
        TBase::moveEvent(E);
    }
    void mousePressEvent(QMouseEvent* E) override {
        Appeler([&](TWinControl& c) { SourisEnfoncee(c, E); });
        if (!kPeintParControle && FControle) TBase::mousePressEvent(E);
    }
    void mouseReleaseEvent(QMouseEvent* E) override {
        Appeler([&](TWinControl& c) { SourisRelachee(c, E); });
        if (!kPeintParControle && FControle) TBase::mouseReleaseEvent(E);
    }
    void mouseMoveEvent(QMouseEvent* E) override {
        Appeler([&](TWinControl& c) { SourisDeplacee(c, E); });
        if (!kPeintParControle && FControle) TBase::mouseMoveEvent(E);
    }
    void wheelEvent(QWheelEvent* E) override {
        bool traite = false;
        Appeler([&](TWinControl& c) { traite = MoletteTournee(c, E); });
        if (!traite && !kPeintParControle && FControle) TBase::wheelEvent(E);
    }
    void enterEvent(QEnterEvent* E) override {
        Appeler([&](TWinControl& c) { SourisEntree(c); });
        TBase::enterEvent(E);
    }
    void leaveEvent(QEvent* E) override {
        Appeler([&](TWinControl& c) { SourisSortie(c); });
        TBase::leaveEvent(E);
    }
    // A self-painted window has no native key handling; QWidget's would
    // pass the key on to the parent window, which would run it again.
    void keyPressEvent(QKeyEvent* E) override {
        Appeler([&](TWinControl& c) {
            c.ToucheEnfoncee(E, [&](QKeyEvent* K) {
                if constexpr (!kPeintParControle) TBase::keyPressEvent(K);
            });
        });
    }
    void keyReleaseEvent(QKeyEvent* E) override {
        Appeler([&](TWinControl& c) {
            c.ToucheRelachee(E, [&](QKeyEvent* K) {
                if constexpr (!kPeintParControle) TBase::keyReleaseEvent(K);
            });
        });
    }
    void focusInEvent(QFocusEvent* E) override {
        Appeler([&](TWinControl& c) { c.Perform(WM_SETFOCUS, 0, 0); });
        TBase::focusInEvent(E);
    }
    void focusOutEvent(QFocusEvent* E) override {
        Appeler([&](TWinControl& c) { c.Perform(WM_KILLFOCUS, 0, 0); });
        TBase::focusOutEvent(E);
    }
    void closeEvent(QCloseEvent* E) override {
        bool accepte = true;
        Appeler([&](TWinControl& c) { accepte = c.FermetureDemandee(); });
        if (accepte)
            E->accept();
        else
            E->ignore();
    }
    void changeEvent(QEvent* E) override {
        if (E->type() == QEvent::ActivationChange)
            Appeler([&](TWinControl& c) { c.ActivationChangee(this->isActiveWindow()); });
        TBase::changeEvent(E);
    }

private:
    template <class F>
    void Appeler(F&& AAction) {
        if (!FControle) return;
        ++FProfondeur;
        Application().Proteger([&] { AAction(*FControle); });
        --FProfondeur;
    }
    void SynchroniserGeometrie() {
        if (!this->isWindow()) return;
        const QRect g = this->geometry();
        Appeler([&](TWinControl& c) {
            c.GeometrieChangeeParSysteme(g.x(), g.y(), g.width(), g.height());
        });
    }

    TWinControl* FControle;
    int FProfondeur = 0;
    QCursor FCurseurParDefaut;
};

}  // namespace vx
