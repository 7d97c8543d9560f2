#include "ui/window/controles/ApparenceNative.h"

#include <QWidget>
#include <initializer_list>

#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/HoteQt.h"

namespace vx {

namespace {

bool EstCouleur(TColor C) {
    return C != clNone && C != clDefault;
}

void Colorer(QPalette& APalette, std::initializer_list<QPalette::ColorRole> ARoles, TColor C) {
    if (!EstCouleur(C)) return;
    const QColor couleur = QColor::fromRgb(CouleurVersQRgb(C));
    for (const auto groupe : {QPalette::Active, QPalette::Inactive})
        for (const auto role : ARoles) APalette.setColor(groupe, role, couleur);
}

}  // namespace

QPalette PaletteCouleurs(TColor AFond, TColor ATexte) {
    // A palette made now is the application's, no role of it set: the
    // roles left alone keep following the application's.
    QPalette palette;
    Colorer(palette, {QPalette::Window, QPalette::Base, QPalette::Button}, AFond);
    Colorer(palette, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, ATexte);
    return palette;
}

void AppliquerApparence(QWidget& AWidget, TWinControl& AControle) {
    // Set even when it equals what the widget inherits: set, it no longer
    // follows the parent widget's (the control's font is its own).
    AWidget.setFont(AControle.Font().VersQFont());
    if (dynamic_cast<THoteControle<QWidget>*>(&AWidget)) return;  // painted by the control
    AWidget.setPalette(PaletteCouleurs(AControle.Color(), AControle.Font().Color()));
}

}  // namespace vx
