/*
 * Checks the table of superposed badges and the functions that choose a badge's glyph, background
 * and colour. The tests move from the table to the background, then to colour in three stages: the
 * colour kind a badge ends up with, the palette entry picked from that kind and the state, and the
 * final value in light and dark mode. The colour tests share one pattern: a local struct holds
 * inputs and expected results, a loop builds a TypeInfoChar from each row, and a failure prints
 * the row's ordinals.
 */
#include <gtest/gtest.h>

#include "ui/drawing/tests/ModeSombre.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/icones/Superpositions.h"

namespace vx {
namespace {

TEST(Superpositions, ChaqueGenreMontreLeGlypheQuIlNomme) {
    const auto table = DefinitionsSuperpositions();
    // The size is asserted, not just expected, because the lines below index the table and must
    // not run on a shorter one. Adding a kind means changing this count.
    ASSERT_EQ(table.size(), 56u);
    EXPECT_EQ(table[fsNone].Glyphe, 0);
    // Entry 0 stands for no badge and was checked above, so the loop covers ordinals 1 to 55.
    for (std::size_t i = 1; i < table.size(); ++i) {
        // Each entry must sit at the position of its own ordinal; a kind inserted in the enum but
        // not at the same place in the table fails here.
        EXPECT_EQ(table[i].Genre, static_cast<TypeOrnafontSuperposition>(i));
        // The code and the name are stored side by side in the entry, so the name is looked up
        // again from the code to catch a pair that has drifted apart.
        EXPECT_EQ(NomGlypheOrnafont(table[i].Glyphe), table[i].NomGlyphe) << i;
    }
    struct Cas {
        TypeOrnafontSuperposition Genre;
        TypeCodeChar Glyphe;
        TypeFondSuperposition Fond;
    };
    // The loop above only proves the table consistent with itself; these rows pin literal values.
    // They take two kinds for each of the three backgrounds, and codes on both sides of F000.
    for (const Cas& c :
         {Cas{fsCheckNone, 0xE98A, fspHalo}, Cas{fsDelete, 0xF00D, fspEllipse},
          Cas{fsQuestion, 0xF128, fspRectangle}, Cas{fsSablier, 0xE975, fspHalo},
          Cas{fsFicheTPleine, 0xE9D0, fspRectangle}, Cas{fsPartage, 0xE970, fspEllipse}}) {
        EXPECT_EQ(DefinitionSuperposition(c.Genre).Glyphe, c.Glyphe) << int(c.Genre);
        EXPECT_EQ(DefinitionSuperposition(c.Genre).Fond, c.Fond) << int(c.Genre);
    }
    // An ordinal read from outside that names no kind is no badge.
    EXPECT_EQ(DefinitionSuperposition(static_cast<TypeOrnafontSuperposition>(200)).Glyphe, 0);
}

TEST(Superpositions, UnTexteAToujoursUnRectangle) {
    EXPECT_EQ(
        FondSuperposition(TypeInfoChar::CreateFullSupText(0xF0E0, u"9", vaTop, fcNone, efsNormal)),
        fspRectangle);
    // The counterpart with a kind instead of a text: here the background is the kind's own, a halo
    // for fsCheckAll, so the rectangle above does come from the text.
    EXPECT_EQ(
        FondSuperposition(TypeInfoChar::CreateFull(0xF0E0, fsCheckAll, vaTop, fcNone, efsNormal)),
        fspHalo);
}

// The colour asked for and the kind's own colour compete, and the rows fix who wins: fsCheckAll
// stays green though red is asked, while fsLock takes blue when asked and falls back to red only
// for fcNone.
TEST(Superpositions, GenreDeCouleur) {
    struct Cas {
        TypeOrnafontSuperposition Genre;
        TypeOrnafontColor Demandee;
        TypeOrnafontColor Attendue;
        // In these rows it is false exactly where the expected colour is fcNone.
        bool EnCouleur;
    };
    for (const Cas& c : {
             Cas{fsCheckAll, fcRed, fcGreen, true},  // the kind's own colour wins
             Cas{fsCheckPartial, fcNone, fcGrayed, true},
             Cas{fsLock, fcBlue, fcBlue, true},  // red only stands in for none
             Cas{fsLock, fcNone, fcRed, true},
             Cas{fsNePasDeranger, fcNone, fcRed, true},
             Cas{fsNePasDeranger, fcOrange, fcOrange, true},
             Cas{fsEtoile, fcOrange, fcOrange, true},
             Cas{fsEtoile, fcNone, fcNone, false},
             Cas{fsNone, fcNone, fcNone, false},
             Cas{fsVS, fcNone, fcRed, true},
         }) {
        // The base glyph, the position and the state stay the same in all rows, so only the kind
        // and the requested colour can explain a difference.
        const TypeInfoChar info =
            TypeInfoChar::CreateFull(0xF007, c.Genre, vaTop, c.Demandee, efsNormal);
        EXPECT_EQ(GenreCouleurSuperposition(info), c.Attendue)
            << int(c.Genre) << " " << int(c.Demandee);
        EXPECT_EQ(SuperpositionEnCouleur(info), c.EnCouleur)
            << int(c.Genre) << " " << int(c.Demandee);
    }
}

// The state is applied after the colour kind is settled: fsCheckAll asked in red is green first,
// then plain green when normal and light green when pressed.
TEST(Superpositions, CouleurDuJeuSelonLEtat) {
    struct Cas {
        TypeOrnafontSuperposition Genre;
        TypeOrnafontColor Demandee;
        TypeOrnafontState Etat;
        // The flag's meaning depends on the entry: with a colour such as scsVerte it selects the
        // light variant, with scsTrait it tells the active stroke (true) from the inactive one
        // (false).
        TypeCouleurSuperposition Attendue;
    };
    for (const Cas& c : {
             Cas{fsCheckAll, fcRed, efsNormal, {scsVerte, false}},
             Cas{fsCheckAll, fcRed, efsDown, {scsVerte, true}},  // light variant when pressed
             Cas{fsLock, fcNone, efsNormal, {scsRouge, false}},
             Cas{fsLock, fcBlue, efsNormal, {scsBleue, false}},
             Cas{fsEtoile, fcLightBlue, efsNormal, {scsBleuClair, false}},
             Cas{fsEtoile, fcOrange, efsDown, {scsOrange, true}},
             Cas{fsCheckPartial, fcNone, efsNormal, {scsGrisClair, false}},
             // No colour: the active stroke colour, the inverse background when pressed.
             Cas{fsEtoile, fcNone, efsNormal, {scsTrait, true}},
             Cas{fsEtoile, fcNone, efsDown, {scsFondInverse, false}},
             // The glyph's own colour, whatever the kind's.
             Cas{fsCheckAll, fcBaseColor, efsNormal, {scsPoliceCanvas, false}},
             // Disabled: the inactive stroke colour, whatever else.
             Cas{fsCheckAll, fcRed, efsDisabled, {scsTrait, false}},
             Cas{fsLock, fcNone, efsDisabled, {scsTrait, false}},
             Cas{fsEtoile, fcBaseColor, efsDisabled, {scsTrait, false}},
             Cas{fsEtoile, fcNone, efsDisabled, {scsTrait, false}},
         }) {
        const TypeInfoChar info =
            TypeInfoChar::CreateFull(0xF007, c.Genre, vaTop, c.Demandee, c.Etat);
        EXPECT_EQ(CouleurSuperposition(info), c.Attendue)
            << int(c.Genre) << " " << int(c.Demandee) << " " << int(c.Etat);
    }
}

// Follows the choice down to the actual colour value, which depends on the light or dark mode as
// well as on the state.
TEST(Superpositions, CouleurDuBadgeEnClairEtEnSombre) {
    // An arbitrary colour for the glyph itself; it must come back unchanged in both modes for
    // fcBaseColor, and must not show up in the other rows.
    const TColor police(0x123456);
    struct Cas {
        TypeOrnafontSuperposition Genre;
        TypeOrnafontColor Demandee;
        TypeOrnafontState Etat;
        // The lowest byte is red, then green, then blue: 0x1E00DC has red DC, green 00 and blue
        // 1E.
        std::uint32_t Clair, Sombre;
    };
    for (const Cas& c : {
             // Disabled: the inactive stroke colour, whatever the kind.
             Cas{fsCheckAll, fcRed, efsDisabled, 0xC5C5C5, 0x776E6B},
             Cas{fsLock, fcBlue, efsDisabled, 0xC5C5C5, 0x776E6B},
             Cas{fsEtoile, fcBaseColor, efsDisabled, 0xC5C5C5, 0x776E6B},
             Cas{fsCheckAll, fcRed, efsNormal, 0x008000, 0xC0DCC0},  // green, the kind's own
             Cas{fsLock, fcNone, efsNormal, 0x1E00DC, 0x918BF5},     // red
             Cas{fsLock, fcNone, efsDown, 0x918BF5, 0x918BF5},       // light red when pressed
             Cas{fsEtoile, fcNone, efsNormal, 0x4B4B4B, 0xFFFFFF},   // the active stroke colour
             Cas{fsEtoile, fcNone, efsDown, 0xFFFFFF, 0x000000},     // the inverse background
             Cas{fsEtoile, fcBaseColor, efsNormal, 0x123456, 0x123456},
         }) {
        const TypeInfoChar info =
            TypeInfoChar::CreateFull(0xF007, c.Genre, vaTop, c.Demandee, c.Etat);
        for (bool sombre : {false, true}) {
            // The mode object must be alive while CouleurBadge runs, so it is created inside the
            // loop, once for each mode.
            tests::TModeSombre mode(sombre);
            EXPECT_EQ(CouleurBadge(info, police).Valeur(), sombre ? c.Sombre : c.Clair)
                << int(c.Genre) << " " << int(c.Demandee) << " " << int(c.Etat) << " " << sombre;
        }
    }
}

}  // namespace
}  // namespace vx
