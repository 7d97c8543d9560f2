/*
 * Checks how cursor numbers become Qt cursors, first for the standard ones, then for a program
 * table filled from images or from registered resources. CurseurQt reads an entry back and yields
 * the arrow where nothing was stored. The table and the screen's cursor outlive a single test, so
 * the fixture resets both after each one.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include "foundation/core/Exception.h"
#include "foundation/streams/RegistreRessources.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {
namespace {

class Curseurs : public ::testing::Test {
protected:
    // Without this reset, the row of the first test that expects an arrow for crCurseurClic would
    // depend on which tests ran before it.
    void TearDown() override {
        Screen::SetCursor(crDefault);
        ViderCurseursPropres();
    }
};

TEST_F(Curseurs, LesCurseursStandardOntLeurForme) {
    struct Cas {
        TCursor Curseur;
        Qt::CursorShape Forme;
    };
    const Cas cas[] = {
        {crDefault, Qt::ArrowCursor},
        {crArrow, Qt::ArrowCursor},
        {crIBeam, Qt::IBeamCursor},
        {crHourGlass, Qt::WaitCursor},
        {crHSplit, Qt::SplitHCursor},
        {crVSplit, Qt::SplitVCursor},
        {crHandPoint, Qt::PointingHandCursor},
        {crSizeWE, Qt::SizeHorCursor},
        {crNoDrop, Qt::ForbiddenCursor},
        {crNone, Qt::BlankCursor},
        {crCurseurClic, Qt::ArrowCursor} /* never filled */,
        {-100, Qt::ArrowCursor},
    };
    for (const auto& c : cas) EXPECT_EQ(CurseurQt(c.Curseur).shape(), c.Forme) << c.Curseur;
}

TEST_F(Curseurs, LaTableDuProgrammeVaDe1A42) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    DefinirCurseurPropre(1, image, 3, 4);
    DefinirCurseurPropre(42, image, 0, 0);
    const QCursor premier = CurseurQt(1);
    EXPECT_EQ(premier.shape(), Qt::BitmapCursor);
    EXPECT_EQ(premier.hotSpot(), QPoint(3, 4));
    EXPECT_EQ(premier.pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(CurseurQt(42).shape(), Qt::BitmapCursor);
    // Slot 2 lies within the range but was not filled, so it reads as the arrow; only storing
    // outside 1 to 42 throws.
    EXPECT_EQ(CurseurQt(2).shape(), Qt::ArrowCursor);
    EXPECT_THROW(DefinirCurseurPropre(0, image, 0, 0), ERangeError);
    EXPECT_THROW(DefinirCurseurPropre(43, image, 0, 0), ERangeError);
}

TEST_F(Curseurs, LeCurseurDeClicVientDUneRessource) {
    QImage pixels(8, 8, QImage::Format_ARGB32);
    pixels.fill(Qt::blue);
    Octets png;
    {
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        pixels.save(&tampon, "PNG");
        png.assign(octets.begin(), octets.end());
    }
    RegistreRessources::Inscrire(RT_RCDATA, u"CurseurClicEssai", png);
    RegistreRessources::Inscrire(RT_RCDATA, u"PasUneImage", Octets{1, 2, 3});
    // Registered as "CurseurClicEssai" and asked for in lower case: the name is matched without
    // regard to case.
    EXPECT_TRUE(ChargerCurseurPropre(crCurseurClic, u"curseurclicessai", 1, 1));
    EXPECT_EQ(CurseurQt(crCurseurClic).pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
    // Undecodable bytes and an absent name both give false rather than an exception, and the slot
    // stays empty.
    EXPECT_FALSE(ChargerCurseurPropre(crCurseurClic + 1, u"PasUneImage", 0, 0));
    EXPECT_FALSE(ChargerCurseurPropre(crCurseurClic + 1, u"Absente", 0, 0));
    EXPECT_EQ(CurseurQt(crCurseurClic + 1).shape(), Qt::ArrowCursor);
    // TearDown does not touch the resource register, so the test withdraws its own two entries.
    RegistreRessources::Retirer(RT_RCDATA, u"CurseurClicEssai");
    RegistreRessources::Retirer(RT_RCDATA, u"PasUneImage");
}

// The screen's cursor is one value: the last set wins, and crDefault gives
// the windows their own back however many were set before.
TEST_F(Curseurs, LeCurseurDeLEcranNEstPasUnePile) {
    Screen::SetCursor(crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen::SetCursor(crHandPoint);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Screen::GetCursor(), crHandPoint);
    // Qt keeps override cursors as a stack. After two sets, a single crDefault must leave none, or
    // the hourglass would come back.
    Screen::SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Screen::GetCursor(), crDefault);
}

}  // namespace
}  // namespace vx
