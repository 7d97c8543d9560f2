/*
 * Checks the look that every test program starts with, then checks that starting the window layer
 * brings it back after it was changed. Style, palette and font belong to the whole QApplication,
 * so a test that alters them has to restore them for the tests that follow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "OutilsPolices.h"
#include "ui/window/bulles/BullesControles.h"
#include "ui/window/systeme/StyleApplication.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

using tests::EnQt;

// Qt treats style names without regard to case, and so does this comparison.
bool EstLeStyleDeLApplication(const QStyle* AStyle) {
    return AStyle->name().compare(QLatin1String(kStyleApplication), Qt::CaseInsensitive) == 0;
}

TEST(StyleApplication, LesProgrammesDEssaiOntLeStyleLaPaletteEtLaPoliceDuDemarrage) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    EXPECT_TRUE(EstLeStyleDeLApplication(QApplication::style()));
    struct Cas {
        QPalette::ColorGroup Groupe;
        QPalette::ColorRole Role;
        TColor Attendue;
    };
    // A disabled field differs from an active one in both colours: its Base is clBtnFace instead
    // of clWindow, and its Text is clGrayText.
    const Cas cas[] = {
        {QPalette::Active, QPalette::Window, clBtnFace},
        {QPalette::Active, QPalette::Base, clWindow},
        {QPalette::Active, QPalette::Text, clWindowText},
        {QPalette::Active, QPalette::Button, clBtnFace},
        {QPalette::Active, QPalette::ButtonText, clBtnText},
        {QPalette::Active, QPalette::Highlight, clHighlight},
        {QPalette::Active, QPalette::HighlightedText, clHighlightText},
        {QPalette::Active, QPalette::ToolTipBase, clInfoBk},
        {QPalette::Active, QPalette::ToolTipText, clInfoText},
        {QPalette::Active, QPalette::Dark, clBtnShadow},
        {QPalette::Inactive, QPalette::Highlight, clHighlight},
        {QPalette::Disabled, QPalette::Text, clGrayText},
        {QPalette::Disabled, QPalette::Base, clBtnFace},
    };
    const QPalette palette = QApplication::palette();
    for (const auto& c : cas)
        EXPECT_EQ(palette.color(c.Groupe, c.Role), EnQt(c.Attendue))
            << "group " << c.Groupe << ", role " << c.Role;
    const tests::TPoliceVue police = tests::Vue(QApplication::font());
    // The expected family is the one FamilleDeFace gives for Tahoma, not the literal name, because
    // another font may stand in for it.
    EXPECT_EQ(police.FamilleReelle, FamilleDeFace(u"Tahoma"));
    EXPECT_EQ(police.Pixels, 11);
}

TEST(StyleApplication, LeDemarrageRemetLeStyleLaPaletteEtLaPoliceDeLaConsole) {
    ASSERT_TRUE(QStyleFactory::keys().contains("Windows", Qt::CaseInsensitive));
    // All three settings are moved away from the expected values first; otherwise the checks below
    // could pass on what was already there.
    QApplication::setStyle("Windows");
    QApplication::setPalette(QPalette(QColor(Qt::darkGreen)));
    QApplication::setFont(QFont("DejaVu Serif", 23));
    ASSERT_FALSE(EstLeStyleDeLApplication(QApplication::style()));

    auto ancienneBoucle = BouclePrincipale();
    auto boucle = DemarrerCoucheFenetres();
    // The start-up also registers global services. They are withdrawn and the former loop is put
    // back before the checks, which need only the QApplication.
    DesactiverBullesControles();
    DefinirSystemeFenetres(nullptr);
    DefinirChoixFichier(nullptr);
    DefinirBouclePrincipale(ancienneBoucle);

    EXPECT_TRUE(EstLeStyleDeLApplication(QApplication::style()));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), EnQt(clBtnFace));
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), EnQt(clHighlight));
    EXPECT_EQ(QApplication::font().family(), FamilleDeFace(u"Tahoma"));
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
    AppliquerStyleApplication();  // as the test program had it, whatever failed above
}

}  // namespace
}  // namespace vx
