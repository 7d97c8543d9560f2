#pragma once
// Helpers of the tests of windows and controls: keys and mouse buttons
// sent to a widget as Qt delivers them.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdint>

namespace vx::tests {

// A key pressed then released, both carrying ATexte.
inline void Taper(QWidget* AWidget, Qt::Key ATouche, const QString& ATexte,
                  Qt::KeyboardModifiers AMod = {}) {
    QKeyEvent appui(QEvent::KeyPress, ATouche, AMod, ATexte);
    QApplication::sendEvent(AWidget, &appui);
    QKeyEvent relache(QEvent::KeyRelease, ATouche, AMod, ATexte);
    QApplication::sendEvent(AWidget, &relache);
}

// Each character of ATexte pressed and released as a key carrying it (the
// key code of its upper case).
inline void TaperTexte(QWidget* AWidget, const QString& ATexte) {
    for (const QChar c : ATexte) Taper(AWidget, static_cast<Qt::Key>(c.toUpper().unicode()), c);
}

// A press, release or double click of ABouton at APoint (the widget's
// coordinates), stamped AInstant ms, with the keys AMod held: the widget's
// double-click timing reads the stamp. A release leaves no button held.
inline void Souris(QWidget* AWidget, QEvent::Type AType, QPoint APoint, std::uint64_t AInstant,
                   Qt::MouseButton ABouton = Qt::LeftButton,
                   Qt::KeyboardModifiers AMod = Qt::NoModifier) {
    const Qt::MouseButtons boutons =
        AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(ABouton);
    QMouseEvent e(AType, APoint, AWidget->mapToGlobal(APoint), ABouton, boutons, AMod);
    e.setTimestamp(AInstant);
    QApplication::sendEvent(AWidget, &e);
}

}  // namespace vx::tests
