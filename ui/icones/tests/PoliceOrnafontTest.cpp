/*
 * Tests the icon font at two levels. The PoliceConstruite tests read the built font file directly
 * and check its outlines, its character coverage and the legal notices in its name table against
 * the glyph table. The PoliceOrnafont tests go through ChargerPoliceOrnafont, which adds the font
 * from the program's resources, and then draw with it on a canvas. Since an added font stays for
 * the whole process, the case of the absent resource runs in a process of its own.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainterPath>
#include <QRawFont>
#include <QtEndian>
#include <set>

#include "foundation/streams/RegistreRessources.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Bitmap.h"

namespace vx {
namespace {

// Returns an empty array when the file cannot be opened, which SetUp turns into a failure that
// names the path.
QByteArray OctetsPolice() {
    QFile fichier(QStringLiteral(VX_FICHIER_ORNAFONT));
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    return fichier.readAll();
}

// The strings of the font's name table with that name ID (Windows platform,
// UTF-16 big-endian).
std::vector<QString> NomsDeLaPolice(const QRawFont& APolice, quint16 AIdNom) {
    const QByteArray table = APolice.fontTable("name");
    std::vector<QString> noms;
    // The header takes 6 bytes, with the number of records at offset 2 and the start of the
    // strings at offset 4; a missing or shorter table gives no names.
    if (table.size() < 6) return noms;
    const auto* o = reinterpret_cast<const uchar*>(table.constData());
    const int nombre = qFromBigEndian<quint16>(o + 2);
    const int debutChaines = qFromBigEndian<quint16>(o + 4);
    // Records of 12 bytes follow the header, and the second condition stops before one that would
    // run past the end. A table of 78 bytes has room for (78 - 6) / 12 = 6 records, whatever
    // number the header announces.
    for (int i = 0; i < nombre && 6 + (i + 1) * 12 <= table.size(); ++i) {
        const uchar* r = o + 6 + i * 12;
        // Platform 3 is Windows; its strings are the ones that can be read as UTF-16 below.
        if (qFromBigEndian<quint16>(r) != 3 || qFromBigEndian<quint16>(r + 6) != AIdNom) continue;
        const int longueur = qFromBigEndian<quint16>(r + 8);
        // The offset in a record counts from the start of the strings, not of the table.
        const int debut = debutChaines + qFromBigEndian<quint16>(r + 10);
        // A string that would reach past the table is skipped, so the loop below reads only inside
        // it.
        if (debut + longueur > table.size()) continue;
        QString texte;
        // Reads two bytes at a time; with an odd length the last byte is left out.
        for (int k = 0; k + 1 < longueur; k += 2)
            texte += QChar(qFromBigEndian<quint16>(o + debut + k));
        noms.push_back(texte);
    }
    return noms;
}

std::string String8(const char16_t* ATexte) {
    return QString::fromUtf16(ATexte).toStdString();
}

// Loads the font from its file for each test, without the resources or the application's font
// database, so these checks hold even if registration is broken.
class PoliceConstruite : public ::testing::Test {
protected:
    void SetUp() override {
        FOctets = OctetsPolice();
        ASSERT_FALSE(FOctets.isEmpty()) << "the build writes " << VX_FICHIER_ORNAFONT;
        FPolice.loadFromData(FOctets, 32, QFont::PreferDefaultHinting);
        ASSERT_TRUE(FPolice.isValid());
    }
    QByteArray FOctets;
    QRawFont FPolice;
};

TEST_F(PoliceConstruite, ChaqueCodeDeLaTableAUnDessin) {
    EXPECT_EQ(FPolice.familyName(), QStringLiteral("Ornafont"));
    for (const TypeGlypheOrnafont& g : GlyphesOrnafont()) {
        const QString nom = QString::fromUtf16(g.Nom);
        ASSERT_TRUE(FPolice.supportsCharacter(QChar(g.Code))) << nom.toStdString();
        // The codes of the table all fit in one UTF-16 unit, so one character must give exactly
        // one glyph index.
        const QList<quint32> index = FPolice.glyphIndexesForString(QString(QChar(g.Code)));
        ASSERT_EQ(index.size(), 1);
        // Index 0 is the glyph a font shows for a missing character.
        EXPECT_NE(index[0], 0u) << nom.toStdString();
        const QPainterPath trace = FPolice.pathForGlyph(index[0]);
        EXPECT_FALSE(trace.isEmpty()) << nom.toStdString();
        // The font is loaded at 32 pixels, so a width of 1 or less means an outline reduced to a
        // line or a dot.
        EXPECT_GT(trace.boundingRect().width(), 1.0) << nom.toStdString();
    }
}

TEST_F(PoliceConstruite, AucunAutreCodeQueCeuxDeLaTable) {
    std::set<char32_t> table;
    for (const TypeGlypheOrnafont& g : GlyphesOrnafont()) table.insert(g.Code);
    int autres = 0;
    // Goes through all of Unicode, not just the private use area, so a stray letter or space in
    // the font is found too.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (FPolice.supportsCharacter(static_cast<uint>(c)) && !table.contains(c)) {
            ADD_FAILURE() << "code " << std::hex << static_cast<unsigned>(c)
                          << " is not in the table";
            // Stops at the sixth stray code, to keep the report readable when the whole font is
            // wrong.
            if (++autres > 5) break;
        }
    }
}

TEST_F(PoliceConstruite, LaTableDesNomsPorteLaLicenceEtLesDroits) {
    const std::vector<QString> droits = NomsDeLaPolice(FPolice, 0);
    ASSERT_FALSE(droits.empty());
    // Every source's notice is kept, and says whose glyphs are whose.
    for (const char* notice :
         {"Copyright Dave Gandy", "U+E900", "Austin Andrews", "Material Design Authors"})
        EXPECT_TRUE(droits[0].contains(QString::fromUtf8(notice)))
            << notice << ": " << droits[0].toStdString();
    const std::vector<QString> licence = NomsDeLaPolice(FPolice, 13);
    ASSERT_FALSE(licence.empty());
    // Each licence the glyphs come under is named, then the font's own is given in full.
    for (const char* nom : {"SIL Open Font License 1.1", "Creative Commons Attribution 4.0",
                            "Apache License, Version 2.0"})
        EXPECT_TRUE(licence[0].contains(QString::fromUtf8(nom))) << nom;
    EXPECT_TRUE(licence[0].contains(QStringLiteral("SIL OPEN FONT LICENSE\n\nVersion 1.1")));
    EXPECT_TRUE(licence[0].contains(QStringLiteral("Reserved Font Name")));
    const std::vector<QString> famille = NomsDeLaPolice(FPolice, 1);
    ASSERT_FALSE(famille.empty());
    EXPECT_EQ(famille[0], QStringLiteral("Ornafont"));
}

// Without the resource there is nothing to add, and the program goes on; a
// later call, once the resource is there, adds it. Checked in a fresh
// process (the test program run again for this test alone), since once
// added the font stays for the process's lifetime and other tests of this
// program add it.
TEST(PoliceOrnafont, SansLaRessourceRienPuisAjouteeQuandElleEstLa) {
    // The style is a global flag of gtest, so it is saved here and put back at the end for the
    // tests that follow.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each step has its own exit code, which tells where the child stopped: 10 resource not found,
    // 11 not removed, 12 load reported as done without it, 13 family present all the same, 14 load
    // failed once the resource was back. The bytes are copied before the removal because they are
    // needed to register the resource again.
    EXPECT_EXIT(
        {
            TDonneesRessource donnees;
            if (!RegistreRessources::Trouver(RT_RCDATA, u"Ornafont", donnees)) std::_Exit(10);
            const Octets octets(donnees.Vue.begin(), donnees.Vue.end());
            if (!RegistreRessources::Retirer(RT_RCDATA, u"Ornafont")) std::_Exit(11);
            if (ChargerPoliceOrnafont()) std::_Exit(12);
            if (QFontDatabase::families().contains(QStringLiteral("Ornafont"))) std::_Exit(13);
            RegistreRessources::Inscrire(RT_RCDATA, u"Ornafont", octets);
            std::_Exit(ChargerPoliceOrnafont() ? 0 : 14);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(PoliceOrnafont, ChargeeDepuisLesRessourcesSousSonNomDeFamille) {
    ASSERT_TRUE(ChargerPoliceOrnafont());
    // A second call must report success as well, so callers need not know whether the font is
    // already there.
    EXPECT_TRUE(ChargerPoliceOrnafont());  // added once
    QFont police(QStringLiteral("Ornafont"));
    police.setPixelSize(32);
    // QFontInfo gives the font really matched, so a silent replacement by another family shows
    // here.
    EXPECT_EQ(QFontInfo(police).family(), QStringLiteral("Ornafont"));

    // Drawn in the canvas's face by name: the bug shows.
    TBitmap image(40, 40);
    image.Canvas().Brush.Color = clWhite;
    image.Canvas().FillRect({0, 0, 40, 40});
    image.Canvas().Font.SetName(u"Ornafont");
    image.Canvas().Font.SetHeight(-32);
    image.Canvas().Font.SetColor(clBlack);
    image.Canvas().Brush.Style = bsClear;
    image.Canvas().TextOut(2, 2, u"\uF188");
    const QImage pixels = image.ImageDessinee();
    int noirs = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (qGray(pixels.pixel(x, y)) < 128) ++noirs;
    // A bare minimum of dark pixels: it proves that something substantial was drawn, not that its
    // shape is right.
    EXPECT_GT(noirs, 100);
}

// Every glyph at 12, 16 and 24 pixels through the canvas, in code order,
// saved for review (the project's glyphs in navy); each one leaves ink in
// its cell.
TEST(PoliceOrnafont, PlancheDesGlyphes) {
    ASSERT_TRUE(ChargerPoliceOrnafont());
    const auto glyphes = GlyphesOrnafont();
    constexpr int kColonnes = 24;
    for (int taille : {12, 16, 24}) {
        // The cell leaves a margin around the glyph: 22 pixels for size 12, 28 for 16 and 40 for
        // 24. Drawing starts a quarter of the cell in, so at size 12 the glyph begins at 5 and
        // leaves 5 pixels after it.
        const int c = taille + taille / 2 + 4;
        // Rounds up so that the last, partly filled row is kept: 560 glyphes in 24 columns give
        // 583 / 24 = 24 rows.
        const int lignes = static_cast<int>((glyphes.size() + kColonnes - 1) / kColonnes);
        TBitmap planche(kColonnes * c, lignes * c);
        TCanvas& canvas = planche.Canvas();
        canvas.Brush.Color = clWhite;
        canvas.FillRect({0, 0, kColonnes * c, lignes * c});
        canvas.Font.SetName(u"Ornafont");
        canvas.Font.SetHeight(-taille);
        canvas.Brush.Style = bsClear;
        for (std::size_t i = 0; i < glyphes.size(); ++i) {
            const int x = static_cast<int>(i % kColonnes) * c,
                      y = static_cast<int>(i / kColonnes) * c;
            // The same limit of 0xF000 that OrnafontCodesTest uses to count the project's glyphs.
            canvas.Font.SetColor(glyphes[i].Code < 0xF000 ? clNavy : clBlack);
            canvas.TextOut(x + c / 4, y + c / 4, String(1, glyphes[i].Code));
        }
        // The image is taken once, after the whole sheet is drawn; the second loop must use the
        // same cell positions as the first.
        const QImage pixels = planche.ImageDessinee();
        for (std::size_t i = 0; i < glyphes.size(); ++i) {
            const int x0 = static_cast<int>(i % kColonnes) * c,
                      y0 = static_cast<int>(i / kColonnes) * c;
            int encre = 0;
            for (int y = y0; y < y0 + c; ++y)
                for (int x = x0; x < x0 + c; ++x)
                    if (qGray(pixels.pixel(x, y)) < 160) ++encre;
            // The threshold grows with the area and is rounded down: more than 2 pixels at size
            // 12, 5 at 16 and 11 at 24. It stays low because thin glyphs leave little ink.
            EXPECT_GT(encre, taille * taille / 50)
                << String8(glyphes[i].Nom) << " at " << taille << " px";
        }
        // Saving an image does not create missing folders, so the output folder is made first.
        QDir().mkpath(QStringLiteral(VX_DOSSIER_SORTIES));
        EXPECT_TRUE(pixels.save(QStringLiteral(VX_DOSSIER_SORTIES "/Ornafont-%1.png").arg(taille)));
    }
}

}  // namespace
}  // namespace vx
