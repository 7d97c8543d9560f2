/*
 * Checks the description records of list columns: how one is created, how several are merged under
 * a common header, and how an array of them is sorted. A header starts from a first column through
 * CreateSurcol, then AjouterSouscolonne folds each further column into its hint, flags and list of
 * subcolumns. Sorting works in place on the caller's vector. A last test pins the names, default
 * widths and numeric values of the backup and archive columns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/controls/colonnes/ColonneSauvegardesEtArchives.h"
#include "ui/controls/colonnes/DescriptifColonne.h"

namespace vx {
namespace {

// Derives both titles from the name, so a joined title shows which column it came from: "C2" gives
// "C2 court" and "C2 long". The final 3 is the index of the common header, which the tests meet
// again in the name "Surcol_3".
TypeDescriptifColonne Colonne(StringView ANom, StringView AHint, bool AVisible, int ARang = 0) {
    return TypeDescriptifColonne::Create(ANom, String(ANom) + u" court", String(ANom) + u" long",
                                         AHint, AVisible, false, false, ARang, 3);
}

TEST(DescriptifColonne, CreateEfface_PuisPoseLesValeursDonnees) {
    const TypeDescriptifColonne c =
        TypeDescriptifColonne::Create(u"Nom", u"C", u"L", u"H", true, true, true, 4, 2);
    EXPECT_EQ(c.Nom, u"Nom");
    EXPECT_EQ(c.LibelleCourt, u"C");
    EXPECT_EQ(c.LibelleLong, u"L");
    EXPECT_EQ(c.Hint, u"H");
    EXPECT_TRUE(c.Visible && c.ToujoursVisible && c.Fixe);
    // These fields are not parameters of Create, so they must come out at their defaults whatever
    // the caller passes.
    EXPECT_FALSE(c.Cachee || c.Cumulable || c.Cumulee || c.AvecImgPaletteCouleur || c.FixedRight ||
                 c.EstAutogen);
    EXPECT_EQ(c.Rang, 4);
    EXPECT_EQ(c.IndexSurcolonne, 2);
    EXPECT_EQ(c.Couleur, clNone);
    EXPECT_FALSE(c.InfoOrnafont.Initialized());
    EXPECT_EQ(c.Image, nullptr);
    EXPECT_TRUE(c.Souscolonnes.empty());
}

TEST(DescriptifColonne, LaSurcolonneGardeSonTitreEtJointLesConseils) {
    // Hidden, summable and of rank 5, while the second column is visible, not summable and of rank
    // 9, so each merged value tells which column it was taken from.
    TypeDescriptifColonne c1 = Colonne(u"C1", u"h1", false, 5);
    c1.Cumulable = true;
    const TypeDescriptifColonne c2 = Colonne(u"C2", u"h2", true, 9);

    TypeDescriptifColonne surcol = TypeDescriptifColonne::CreateSurcol(u"Titre", c1);
    // The name is built from the header index of the first column, 3, and not from its name or the
    // given title.
    EXPECT_EQ(surcol.Nom, u"Surcol_3");
    EXPECT_EQ(surcol.Rang, 5);
    EXPECT_EQ(surcol.IndexSurcolonne, 3);
    EXPECT_TRUE(surcol.Cumulable);
    EXPECT_FALSE(surcol.Visible);

    surcol.AjouterSouscolonne(c2);
    EXPECT_EQ(surcol.Nom, u"Surcol_3");
    EXPECT_EQ(surcol.LibelleCourt, u"Titre");
    EXPECT_EQ(surcol.LibelleLong, u"Titre");
    EXPECT_EQ(surcol.Hint, u"h1 / h2");
    EXPECT_TRUE(surcol.Visible);  // the second one is visible
    EXPECT_TRUE(surcol.Cumulable);
    EXPECT_FALSE(surcol.Fixe);
    // The rank stays that of the first column; the 9 of the second one is ignored.
    EXPECT_EQ(surcol.Rang, 5);
    ASSERT_EQ(surcol.Souscolonnes.size(), 2u);
    EXPECT_EQ(surcol.Souscolonnes[0].Nom, u"C1");
    EXPECT_EQ(surcol.Souscolonnes[1].Nom, u"C2");
}

TEST(DescriptifColonne, UneSurcolonneAutogenJointAussiNomEtTitres) {
    TypeDescriptifColonne surcol =
        TypeDescriptifColonne::CreateSurcol(u"T", Colonne(u"C1", u"h1", true));
    // Set before the second column is added, because the flag is read while joining: with it,
    // names and titles are joined too, not just the hints.
    surcol.EstAutogen = true;
    TypeDescriptifColonne c2 = Colonne(u"C2", u"h2", false);
    c2.Fixe = true;
    surcol.AjouterSouscolonne(c2);
    EXPECT_EQ(surcol.Nom, u"Surcol_3 / C2");
    EXPECT_EQ(surcol.LibelleCourt, u"T / C2 court");
    EXPECT_EQ(surcol.LibelleLong, u"T / C2 long");
    EXPECT_EQ(surcol.Hint, u"h1 / h2");
    EXPECT_TRUE(surcol.Visible);
    // One fixed subcolumn is enough to make the header fixed, as one visible subcolumn makes it
    // visible.
    EXPECT_TRUE(surcol.Fixe);
}

TEST(DescriptifColonne, TrierMetLaDroiteFixeALaFin_PuisParRang_PuisLesVisiblesDAbord) {
    // The hidden column of rank 1 stands before the visible one, so the sort has to swap them;
    // "droite" has the lowest rank, 0, yet must end last.
    std::vector<TypeDescriptifColonne> colonnes = {
        Colonne(u"droite", u"", true, 0),    Colonne(u"r3", u"", true, 3),
        Colonne(u"r1cachee", u"", false, 1), Colonne(u"r1", u"", true, 1),
        Colonne(u"r2", u"", true, 2),
    };
    colonnes[0].FixedRight = true;
    TUtilitaireDescriptifColonne::Trier(colonnes);
    std::vector<String> ordre;
    for (const TypeDescriptifColonne& c : colonnes) ordre.push_back(c.Nom);
    EXPECT_EQ(ordre, (std::vector<String>{u"r1", u"r1cachee", u"r2", u"r3", u"droite"}));
}

TEST(DescriptifColonne, TrierLaisseSeulUnTableauDUnElement) {
    std::vector<TypeDescriptifColonne> une = {Colonne(u"seule", u"", false, 7)};
    TUtilitaireDescriptifColonne::Trier(une);
    EXPECT_EQ(une[0].Nom, u"seule");
    // An empty array is accepted as well.
    TUtilitaireDescriptifColonne::Trier({});
}

TEST(ColonneSauvegardesEtArchives, NomsEtLargeursParDefaut) {
    struct Cas {
        TypeColonneSauvegardesEtArchives Colonne;
        const char16_t* Nom;
        int Largeur;
    };
    const Cas cas[] = {
        {ColSA_Type, u"ColSA_Type", 80},
        {ColSA_Date, u"ColSA_Date", 120},
        {ColSA_Matiere, u"ColSA_Matiere", 70},
        {ColSA_ServicesEnseignement, u"ColSA_ServicesEnseignement", 70},
        {ColSA_SMSTypes, u"ColSA_SMSTypes", 70},
        {ColSA_PanneauxLumineux, u"ColSA_PanneauxLumineux", 70},
    };
    for (const Cas& c : cas) {
        // Names the column in the failure message, since every case runs through the same two
        // checks.
        SCOPED_TRACE(Utf16VersUtf8(c.Nom));
        EXPECT_EQ(TUtilitaireColonneSauvegardesEtArchives::NomColonne(c.Colonne), c.Nom);
        EXPECT_EQ(TUtilitaireColonneSauvegardesEtArchives::LargeurParDefaut(c.Colonne), c.Largeur);
    }
    // The 37 columns, in their stored order.
    EXPECT_EQ(static_cast<int>(ColSA_PanneauxLumineux), 36);
    // The numeric values are pinned because inserting or moving a column in the enumeration would
    // shift the ones behind it.
    EXPECT_EQ(static_cast<int>(ColSA_Notes), 25);
}

}  // namespace
}  // namespace vx
