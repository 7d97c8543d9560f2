// A click on a column title: the clicked column the panel keeps, the sort
// on one key (direction from the data source), the sort menu of two keys
// opened with its inversion marks cleared, and the clicks that change
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"

namespace vx {
namespace {

class TriTitre : public ::testing::Test {
protected:
    // The handlers note the sorts and menu openings for the tests to compare. SurMenuTri also
    // takes the place of the menu itself, so a click with two keys returns at once.
    TriTitre() {
        Essai.AjouterColonnes({u"A", u"B", u"C"});
        Source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
        Essai.Grille->SetInterfaceur(Source);
        Essai.Liste->SurTriTitre = [this](TComponent*, std::int32_t ACle, const String& ANom) {
            Tris.emplace_back(ACle, ANom);
        };
        Essai.Liste->SurMenuTri = [this](TComponent*, TPoint APoint) { Menus.push_back(APoint); };
    }
    // Unbinds the source while the grid and the members are all still alive.
    ~TriTitre() override { Essai.Grille->SetInterfaceur(nullptr); }

    // Declared first and so destroyed last: the handlers it holds write to the vectors below.
    tests::ListeEssai Essai;
    RefPtr<tests::TSourceLignesEssai> Source;
    std::vector<std::pair<std::int32_t, String>> Tris;
    std::vector<TPoint> Menus;
};

TEST_F(TriTitre, UneCleLaColonneTrieeSeRetourneEtUneAutrePartCroissante) {
    struct TCas {
        const char* Nom;
        const char16_t* Clique;
        std::int8_t SensAvant;
        std::int8_t SensApres;
        const char16_t* Cle;
    };
    // In the third case A was descending, yet C starts ascending: a new column does not take over
    // the old one's direction.
    const TCas cas[] = {
        {"sorted ascending: descending", u"A", 1, -1, u"A"},
        {"sorted descending: ascending", u"A", -1, 1, u"A"},
        {"another column: ascending on it", u"C", -1, 1, u"C"},
    };
    // The cases share one panel, so each sets the count, the columns and the directions again
    // before its click.
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Essai.Liste->SetNombreTris(1);
        Essai.Liste->SetColonnesTri(u"A", u"");
        Source->SetSensTri({c.SensAvant, -1});
        // Cleared after the setup, so that what remains is the click's own sort.
        Tris.clear();
        Essai.Grille->CliquerTitre(c.Clique, 10, 5);
        EXPECT_EQ(Source->GetSensTri(), (TSensTri{c.SensApres, -1})) << "the second key kept";
        EXPECT_EQ(Essai.Liste->NomColonneTri(1), c.Cle);
        EXPECT_EQ(Tris, (std::vector<std::pair<std::int32_t, String>>{{1, c.Cle}}));
        EXPECT_EQ(Essai.Liste->ColonneCliquee(), Essai.Grille->GetNumeroColonne(c.Clique));
    }
}

TEST_F(TriTitre, LaColonneCliqueeEstCelleDuTitreMemeSansTri) {
    ASSERT_EQ(Essai.Liste->ColonneCliquee(), 0);
    const std::int32_t b = Essai.Grille->GetNumeroColonne(u"B");
    // Column numbers are above 0, so 0 can stand for no column clicked.
    ASSERT_GT(b, 0);
    Essai.Liste->SetNombreTris(0);
    Source->SetSensTri({1, 1});

    Essai.Grille->CliquerTitre(u"B", 10, 5);

    EXPECT_EQ(Essai.Liste->ColonneCliquee(), b);
    EXPECT_TRUE(Tris.empty()) << "no sort key: nothing sorts";
    EXPECT_TRUE(Menus.empty());
    EXPECT_EQ(Source->GetSensTri(), (TSensTri{1, 1}));
}

TEST_F(TriTitre, UnClicRefuseNeChangeRien) {
    Essai.Liste->SetNombreTris(1);
    Essai.Liste->SetColonnesTri(u"A", u"");
    Source->SetSensTri({1, 1});
    std::vector<std::string> demandes;
    // Asked before anything is noted: refusing here leaves the clicked column, the directions and
    // the sorts as they were.
    Essai.Liste->SurClicTitre = [&](TComponent*, const String& ANom, int X, int Y, bool& AAccept) {
        demandes.push_back(std::to_string(X) + "," + std::to_string(Y));
        EXPECT_EQ(ANom, u"A");
        AAccept = false;
    };

    Essai.Grille->CliquerTitre(u"A", 12, 7);

    EXPECT_EQ(demandes, (std::vector<std::string>{"12,7"}));
    EXPECT_EQ(Essai.Liste->ColonneCliquee(), 0) << "a refused click is no click";
    EXPECT_EQ(Source->GetSensTri(), (TSensTri{1, 1}));
    EXPECT_TRUE(Tris.empty());
}

TEST_F(TriTitre, DeuxClesOuvrentLeMenuSansMarqueDInversion) {
    Essai.Liste->SetNombreTris(2);
    Essai.Liste->SetColonnesTri(u"A", u"B");
    // Both marks are set beforehand, so finding them cleared shows that the click did it.
    Essai.Liste->SetInversionMenuTri(1, true);
    Essai.Liste->SetInversionMenuTri(2, true);
    // Starts true, so the check below also fails if the handler is not called.
    bool marquesALOuverture = true;
    // Replaces the fixture's handler to read the marks during the call: they have to be cleared
    // before the menu shows, not after.
    Essai.Liste->SurMenuTri = [&](TComponent*, TPoint APoint) {
        Menus.push_back(APoint);
        marquesALOuverture = Essai.Liste->InversionMenuTri(1) || Essai.Liste->InversionMenuTri(2);
    };

    Essai.Grille->CliquerTitre(u"C", 30, 8);

    // One opening, at the clicked point turned into screen coordinates.
    EXPECT_EQ(Menus, (std::vector<TPoint>{Essai.Grille->ClientToScreen(TPoint{30, 8})}));
    EXPECT_FALSE(marquesALOuverture);
    EXPECT_TRUE(Tris.empty()) << "the menu sorts, not the click";
    EXPECT_EQ(Essai.Liste->ColonneCliquee(), Essai.Grille->GetNumeroColonne(u"C"));
}

}  // namespace
}  // namespace vx
