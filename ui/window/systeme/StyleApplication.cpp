#include "ui/window/systeme/StyleApplication.h"

#include <QApplication>
#include <QStyle>
#include <initializer_list>
#include <utility>

#include "ui/window/Couleurs.h"
#include "ui/window/ecrans/PolicesSysteme.h"

namespace vx {

namespace {

void Colorer(QPalette& APalette, QPalette::ColorGroup AGroupe, QPalette::ColorRole ARole,
             TColor ACouleur) {
    APalette.setColor(AGroupe, ARole, QColor::fromRgb(CouleurVersQRgb(ACouleur)));
}

}  // namespace

QPalette PaletteSysteme() {
    // Every role Qt's styles draw with, from the table; none left to Qt.
    const std::pair<QPalette::ColorRole, TColor> roles[] = {
        {QPalette::Window, clBtnFace},
        {QPalette::WindowText, clWindowText},
        {QPalette::Base, clWindow},
        {QPalette::AlternateBase, clBtnFace},
        {QPalette::Text, clWindowText},
        {QPalette::PlaceholderText, clGrayText},
        {QPalette::Button, clBtnFace},
        {QPalette::ButtonText, clBtnText},
        {QPalette::BrightText, clHighlightText},
        {QPalette::Light, clBtnHighlight},
        {QPalette::Midlight, cl3DLight},
        {QPalette::Mid, clBtnShadow},
        {QPalette::Dark, clBtnShadow},
        {QPalette::Shadow, cl3DDkShadow},
        {QPalette::Highlight, clHighlight},
        {QPalette::HighlightedText, clHighlightText},
        {QPalette::Link, clHotLight},
        {QPalette::LinkVisited, clHotLight},
        {QPalette::ToolTipBase, clInfoBk},
        {QPalette::ToolTipText, clInfoText},
    };
    QPalette palette;
    for (const auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto& [role, couleur] : roles) Colorer(palette, groupe, role, couleur);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        Colorer(palette, QPalette::Disabled, role, clGrayText);
    Colorer(palette, QPalette::Disabled, QPalette::Base, clBtnFace);
    return palette;
}

void AppliquerStyleApplication() {
    // Setting the style again would re-polish every widget for nothing.
    if (QApplication::style()->name().compare(QLatin1String(kStyleApplication),
                                              Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QLatin1String(kStyleApplication));
    QApplication::setPalette(PaletteSysteme());
    QApplication::setFont(PoliceMessageSysteme().VersQFont());
}

}  // namespace vx
