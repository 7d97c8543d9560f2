/*
 * Checks the table that pairs the icon font's glyph names with their codes, and the two ways it is
 * used. The table itself is tested for its size, its range and the absence of duplicates, then
 * NomGlypheOrnafont is tried on chosen codes. The last tests follow the same names into the image
 * tracer, which describes a character by name once a provider of names has been registered.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/traces/TracePngEcran.h"
#include "testing/ReglagesRestaures.h"
#include "ui/icones/OrnafontCodes.h"

namespace vx {
namespace {

TEST(OrnafontCodes, CinqCentSoixanteGlyphesDistinctsDansLaZonePrivee) {
    const auto glyphes = GlyphesOrnafont();
    ASSERT_EQ(glyphes.size(), 560u);
    std::set<char16_t> codes;
    std::set<String> noms;
    int projet = 0;
    for (const TypeGlypheOrnafont& g : glyphes) {
        const String nom(g.Nom);
        // The prefix has 7 characters, so a longer size means that something follows it.
        EXPECT_TRUE(nom.starts_with(u"C_icon_") && nom.size() > 7)
            << std::string(nom.begin(), nom.end());
        EXPECT_TRUE(g.Code >= 0xE900 && g.Code <= 0xF2D4) << int(g.Code);
        codes.insert(g.Code);
        noms.insert(nom);
        // 0xF000 separates the two halves: 334 codes below it leave 226 from there up.
        if (g.Code < 0xF000) ++projet;
    }
    // A set drops duplicates, so a size of 560 proves that no code, and below no name, occurs
    // twice.
    EXPECT_EQ(codes.size(), 560u);
    EXPECT_EQ(noms.size(), 560u);
    // The two halves: drawn by the project, and from the source font.
    EXPECT_EQ(projet, 334);
    EXPECT_EQ(*codes.rbegin(), 0xF2D4);
    EXPECT_EQ(*codes.begin(), 0xE900);
}

TEST(OrnafontCodes, NomsEtCodesRepresentatifs) {
    struct Cas {
        const char16_t* Nom;
        char16_t Code;
    };
    // Both ends of several runs, so that a shifted run shows.
    for (const Cas& c :
         {Cas{u"C_icon_bug", 0xF188}, Cas{u"C_icon_question_sign", 0xF059},
          Cas{u"C_icon_sens_interdit", 0xE945}, Cas{u"C_icon_fiche_T", 0xE9D0},
          Cas{u"C_icon_uniF2D4", 0xF2D4}, Cas{u"C_icon_chevron_down", 0xF078},
          Cas{u"C_icon_angle_down", 0xF107}, Cas{u"C_icon_qr_code_tournant", 0xEA4C},
          Cas{u"C_icon_bouclier_elevation", 0xEA4D},
          Cas{u"C_icon_observation_attention_parents", 0xE900}, Cas{u"C_icon_diode", 0xEA46},
          Cas{u"C_icon_zoom_in", 0xF00E}, Cas{u"C_icon_f0fe", 0xF0FE},
          Cas{u"C_icon_uniF2BE", 0xF2BE}, Cas{u"C_icon_mobile_phone", 0xF10B}}) {
        EXPECT_EQ(NomGlypheOrnafont(c.Code), c.Nom) << int(c.Code);
    }
    EXPECT_EQ(NomGlypheOrnafont(0xF100), u"");  // between two runs
    // The code just after 0xEA4D, which has a name above; a code without a glyph gives an empty
    // name.
    EXPECT_EQ(NomGlypheOrnafont(0xEA4E), u"");
}

TEST(OrnafontCodes, LaListeDuTraceurReprendLaTable) {
    const std::vector<TypeNomGlyphe> liste = ListeNomsGlyphes();
    const auto glyphes = GlyphesOrnafont();
    ASSERT_EQ(liste.size(), glyphes.size());
    // Compared index by index, so the list must also keep the order of the table.
    for (std::size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i].Nom, glyphes[i].Nom);
        EXPECT_EQ(liste[i].Code, glyphes[i].Code);
    }
}

class NomsPourLeTraceur : public tests::TestReglagesRestaures {};

TEST_F(NomsPourLeTraceur, LeTraceurDecritUnCaractereParSonNom) {
    using TFournisseur = std::function<std::vector<TypeNomGlyphe>()>;
    // Starts without a provider, so that the first description shows the bare code whatever was
    // registered before this test.
    ReglerVers<TFournisseur>(&TDebuggerListeImage::DefinirFournisseurNomsGlyphes, nullptr, nullptr);
    EXPECT_EQ(TDebuggerListeImage::DescriptionCaractere(0xF188), u"#F188");
    InscrireNomsGlyphesOrnafont();
    EXPECT_EQ(TDebuggerListeImage::DescriptionCaractere(0xF188), u"C_icon_bug #F188");
    EXPECT_EQ(TDebuggerListeImage::DescriptionCaractere(0xE945), u"C_icon_sens_interdit #E945");
    // A code outside the table keeps the bare form, padded to four digits.
    EXPECT_EQ(TDebuggerListeImage::DescriptionCaractere(0x41), u"#0041");
}

}  // namespace
}  // namespace vx
