// The selection kept across a reload of the rows (by keys for a flat
// source, by tree paths for a tree source, the deferred form of a tree
// rebuild), and the selection manager the engine gives its data source.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/SourcesSelectionEssai.h"

namespace vx {
namespace {

using Lignes = std::vector<std::uint32_t>;
using Cellules = std::vector<TListCoord>;

// A list of 4 columns bound to a flat source whose keys are 10, 20, ...
struct GrillePlate : tests::ListeEssai {
    tests::TSourceReordonnable Source;

    explicit GrillePlate(std::vector<std::uint32_t> ACles = {10, 20, 30, 40, 50, 60, 70, 80})
        : Source(std::move(ACles)) {
        AjouterColonnes({u"A", u"B", u"C", u"D"});
        Grille->SetFixedCols(1);
        // The source is bound before the first Recharger, which then gives the grid one row per
        // source line under its fixed rows.
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.Interfaceur.get()));
        Recharger(false);
    }
    // The grid takes the source's rows, keeping the selection or not.
    void Recharger(bool AGarder) {
        // ChangeSize counts the fixed rows too, so they are added to the source's line count.
        // AGarder is passed on as the flag that asks for the selection to be restored.
        Grille->ChangeSize(Grille->ColCount(), Source.NombreLignes() + Grille->FixedRows(),
                           AGarder);
    }
    std::int32_t Rangee(std::int32_t ALigne) const { return ALigne + Grille->FixedRows() - 1; }
    // The key is looked up in the source's present order, so after a Reordonner this gives the new
    // row, even before the grid has been reloaded.
    std::int32_t RangeeDeCle(std::uint32_t ACle) const { return Rangee(Source.LigneDeCle(ACle)); }
    void SelectionnerCles(std::initializer_list<std::uint32_t> ACles) {
        TypeEnsemble<std::uint32_t> lignes;
        // The selection is made of line numbers, not of keys or grid rows. The keys are expected
        // to be in the source, and their order in the list does not matter since they go into a
        // set.
        for (std::uint32_t cle : ACles)
            lignes.Add(static_cast<std::uint32_t>(Source.LigneDeCle(cle)));
        Grille->AffecterSelectionLignes(lignes);
    }
    Lignes ClesSelectionnees() const {
        Lignes cles;
        // Each selected line is turned into the key the source holds there now. The result is in
        // line order and changes with a reorder even when the selected lines stay the same.
        for (std::uint32_t ligne : Grille->LignesSelectionnees())
            cles.push_back(Source.CleDeLigne(static_cast<std::int32_t>(ligne)));
        return cles;
    }
};

TEST(MemoSelectionPlate, LaMemeCleEstSelectionneeASaNouvelleLigne) {
    GrillePlate essai;
    essai.SelectionnerCles({20, 50, 70});
    ASSERT_EQ(essai.Grille->LignesSelectionnees().Items(), (Lignes{2, 5, 7}));

    // 50 moves to the top, 20 to the bottom, 70 is gone.
    essai.Grille->MemoriserSelectionAvantRechargement();
    essai.Source.Reordonner({50, 10, 30, 40, 60, 80, 20});
    essai.Recharger(true);
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(), (Lignes{1, 7}));
    EXPECT_EQ(essai.ClesSelectionnees(), (Lignes{50, 20}));
    EXPECT_TRUE(essai.Grille->ClesLignesSelectionnees().empty()) << "the memo is spent";
    EXPECT_FALSE(essai.Grille->MemoSelectionEnAttente());
}

TEST(MemoSelectionPlate, LeRechargementPrendSonMemoQuandRienNEstEnAttente) {
    GrillePlate essai;
    essai.SelectionnerCles({20, 80});
    // The reload memorises the rows it still has: row 8 has no key any
    // more and drops, instead of staying selected below the last row.
    essai.Source.Reordonner({10, 20, 30, 40, 50, 60});
    essai.Recharger(true);
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(), Lignes{2});

    // A pending memo is not replaced by the reload's.
    essai.Grille->MemoriserSelectionAvantRechargement();
    EXPECT_TRUE(essai.Grille->MemoSelectionEnAttente());
    essai.Grille->MemoriserSelection();
    essai.Source.Reordonner({60, 50, 40, 30, 20, 10});
    essai.Recharger(true);
    EXPECT_EQ(essai.ClesSelectionnees(), Lignes{20});
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(), Lignes{5});
}

TEST(MemoSelectionPlate, SansLeDrapeauLesNumerosDeLignesRestent) {
    GrillePlate essai;
    essai.SelectionnerCles({20});
    essai.Source.Reordonner({80, 70, 60, 50, 40, 30, 20, 10});
    essai.Recharger(false);
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(), Lignes{2});
    EXPECT_EQ(essai.ClesSelectionnees(), Lignes{70}) << "row 2 is now another key";
}

TEST(MemoSelectionPlate, UneLigneDevenueInvisibleNEstPasReselectionnee) {
    GrillePlate essai;
    essai.SelectionnerCles({30, 40});
    essai.Source.Reordonner({40, 30, 10, 20, 50, 60, 70, 80});
    essai.Grille->MemoriserSelection();
    essai.Recharger(false);
    // A height of 0 is what makes the row invisible. 30 still has its line in the source, so it is
    // left out for being hidden and not for being missing.
    essai.Grille->SetRowHeight(essai.RangeeDeCle(30), 0);
    const std::vector<std::uint32_t> cles = {30, 40};
    essai.Grille->RestaurerSelectionParCles(cles);
    EXPECT_EQ(essai.ClesSelectionnees(), Lignes{40});
}

TEST(MemoSelectionPlate, LesCellulesSuiventLeursLignes) {
    GrillePlate essai;
    TVelmontListe& g = *essai.Grille;
    g.SetOptions(g.Options() + TListOptions{goCellSelect});
    g.SetKlxOptions({AvecMultiSelec});
    // A click without a modifier starts the selection and each one with Ctrl adds a cell. Four
    // cells are selected over three keys, two of them on the row of 60.
    g.SelectionnerAuClic({2, essai.RangeeDeCle(30)}, 0);
    g.SelectionnerAuClic({3, essai.RangeeDeCle(60)}, ssCtrl);
    g.SelectionnerAuClic({1, essai.RangeeDeCle(40)}, ssCtrl);
    g.SelectionnerAuClic({2, essai.RangeeDeCle(60)}, ssCtrl);

    g.MemoriserSelectionAvantRechargement();
    essai.Source.Reordonner({60, 10, 20, 30, 50, 70, 80});  // 40 is gone
    essai.Recharger(true);
    const Cellules attendues = {
        {2, essai.RangeeDeCle(30)}, {3, essai.RangeeDeCle(60)}, {2, essai.RangeeDeCle(60)}};
    EXPECT_EQ(Cellules(g.CellulesSelectionnees().begin(), g.CellulesSelectionnees().end()),
              attendues)
        << "same columns, same order, the rows of their keys";
    EXPECT_TRUE(g.LignesSelectionnees().IsEmpty());
}

// The source says it is about to empty its rows, empties them, then
// refills them in another order: the keys selected before the emptying are
// selected again, each looked up once.
TEST(MemoSelectionPlate, AvantLeVidageLaSelectionAttendLesLignesParCles) {
    GrillePlate essai;
    TVelmontListe& g = *essai.Grille;
    essai.SelectionnerCles({20, 50});
    // The source's own notice is raised by hand, as it would be before an emptying. The keys have
    // to be read at this moment, since afterwards no line is left to read them from.
    essai.Source.Interfaceur->GetSurModification()({}, cGenreAvantVidage);
    EXPECT_TRUE(g.MemoSelectionEnAttente());

    essai.Source.Reordonner({});
    g.SetNombreLignes(0, 0, 0);
    EXPECT_TRUE(g.MemoSelectionEnAttente()) << "no data row: the memo waits";

    essai.Source.Reordonner({50, 10, 30, 20});
    // The counter is cleared just before the refill, so it covers the restore alone and not the
    // lookups made to set up the selection.
    essai.Source.RecherchesDeCles = 0;
    g.SetNombreLignes(essai.Source.NombreLignes(), 0, 0);
    EXPECT_EQ(g.LignesSelectionnees().Items(), (Lignes{1, 4}));
    EXPECT_EQ(essai.ClesSelectionnees(), (Lignes{50, 20}));
    EXPECT_EQ(essai.Source.RecherchesDeCles, 2) << "one lookup per memorised key";
    EXPECT_FALSE(g.MemoSelectionEnAttente());
}

// Adding a column reloads no row: a pending memo stays pending and the
// selection stays on its rows until the rows are reloaded.
TEST(MemoSelectionPlate, UneColonneAjouteeNeRestaurePasLaSelection) {
    GrillePlate essai;
    essai.SelectionnerCles({20, 50});
    essai.Grille->MemoriserSelectionAvantRechargement();
    essai.Source.Reordonner({50, 20, 10, 30, 40, 60, 70, 80});
    essai.AjouterColonnes({u"E"});
    EXPECT_TRUE(essai.Grille->MemoSelectionEnAttente());
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(), (Lignes{2, 5}));

    essai.Recharger(true);
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(), (Lignes{1, 2}));
    EXPECT_FALSE(essai.Grille->MemoSelectionEnAttente());
}

TEST(MemoSelectionPlate, SansSourceRienNEstMemoriseNiTouche) {
    tests::ListeEssai essai;
    essai.AjouterColonnes({u"A", u"B"});
    essai.Grille->SetRowCount(6);
    const std::uint32_t lignes[] = {2, 4};
    essai.Grille->AffecterSelectionLignes(TypeEnsemble<std::uint32_t>(std::span(lignes)));
    // The flag is set but there is no source to give keys, so the line numbers are kept as they
    // are and no memo is left.
    essai.Grille->ChangeSize(2, 9, true);
    EXPECT_TRUE(essai.Grille->ClesLignesSelectionnees().empty());
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(), (Lignes{2, 4}));
}

// --- Tree sources -------------------------------------------------------------------

// 1 (2 (3, 4), 5), 6 (7), everything deployed; paths served.
struct GrilleArbre : tests::GrilleArbreEssai {
    GrilleArbre() {
        auto& s = Source;
        s.Modele.OptionsCumul = {ocDeployable, ocSelectionnable};
        // Each article is given by its key, its parent's key (0 at the top) and whether it is
        // open. With everything open, key n is on line n, which makes the lines expected in the
        // tests easy to follow.
        s.Ajouter(1, 0, true);
        s.Ajouter(2, 1, true);
        s.Ajouter(3, 2);
        s.Ajouter(4, 2);
        s.Ajouter(5, 1);
        s.Ajouter(6, 0, true);
        s.Ajouter(7, 6);
        // Paths are served before the first reading, as the tests of this fixture follow articles
        // by their path from the top, such as 1, 2, 4.
        tests::ServirChemins(s);
        Grille->SetNombreNiveaux(3);
        Relire();
    }
    std::int32_t LigneDeCle(std::uint32_t ACle) { return Source.Interfaceur->LigneDeCle(ACle); }
    void SelectionnerCles(std::initializer_list<std::uint32_t> ACles) {
        TypeEnsemble<std::uint32_t> lignes;
        for (std::uint32_t cle : ACles) lignes.Add(static_cast<std::uint32_t>(LigneDeCle(cle)));
        Grille->AffecterSelectionLignes(lignes);
    }
    void RechargerEnGardant() {
        // The row count comes from the lines the tree shows now, plus the fixed rows, and the last
        // argument asks for the selection to be kept.
        Grille->ChangeSize(Grille->ColCount(),
                           static_cast<std::int32_t>(Source.Lignes().size()) + Grille->FixedRows(),
                           true);
    }
    // Article 8 comes first, at the top: every row moves down by one.
    void InsererEnTete() {
        Source.Articles.insert(Source.Articles.begin(), tests::TArticleEssai{8, 0, false});
    }
};

TEST(MemoSelectionArbre, LeMemeCheminEstSelectionneASaNouvelleLigne) {
    GrilleArbre essai;
    essai.SelectionnerCles({4, 7});
    ASSERT_EQ(essai.Grille->LignesSelectionnees().Items(), (Lignes{4, 7}));
    essai.Grille->MemoriserSelectionAvantRechargement();
    essai.InsererEnTete();
    essai.RechargerEnGardant();
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(), (Lignes{5, 8}));
    EXPECT_EQ(essai.ClesSelectionnees(), (Lignes{4, 7}));
    EXPECT_TRUE(essai.Grille->ClesLignesSelectionnees().empty()) << "the memo is spent";
}

TEST(MemoSelectionArbre, UnCheminDisparuNEstPlusSelectionne) {
    GrilleArbre essai;
    essai.SelectionnerCles({3, 5, 7});
    essai.Grille->MemoriserSelectionAvantRechargement();
    essai.InsererEnTete();
    // Article 7 is still in the tree, under 1/5/7. It is dropped all the same, because the memo
    // holds the path and not the key alone.
    essai.Source.Article(7).Pere = 5;  // 6/7 leads nowhere now
    essai.RechargerEnGardant();
    EXPECT_EQ(essai.ClesSelectionnees(), (Lignes{3, 5}));
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(),
              (Lignes{static_cast<std::uint32_t>(essai.LigneDeCle(3)),
                      static_cast<std::uint32_t>(essai.LigneDeCle(5))}));
    EXPECT_EQ(essai.LigneDeCle(3), 4) << "moved down by the new top article";
}

TEST(MemoSelectionArbre, LesCellulesSuiventLeurChemin) {
    GrilleArbre essai;
    TVelmontListe& g = *essai.Grille;
    g.SetOptions(g.Options() + TListOptions{goCellSelect});
    g.SetKlxOptions({AvecMultiSelec});
    const std::int32_t f = g.FixedRows() - 1;
    g.SelectionnerAuClic({2, f + essai.LigneDeCle(4)}, 0);
    g.SelectionnerAuClic({3, f + essai.LigneDeCle(7)}, ssCtrl);
    g.MemoriserSelectionAvantRechargement();
    essai.InsererEnTete();
    // After the insertion the articles are stored as 8, 1, 2, 3 and so on, so index 3 is article
    // 3. Removing it before the insertion would need another index.
    essai.Source.Articles.erase(essai.Source.Articles.begin() + 3);  // article 3
    essai.RechargerEnGardant();
    const Cellules attendues = {{2, f + essai.LigneDeCle(4)}, {3, f + essai.LigneDeCle(7)}};
    EXPECT_EQ(Cellules(g.CellulesSelectionnees().begin(), g.CellulesSelectionnees().end()),
              attendues);
    EXPECT_EQ(essai.LigneDeCle(4), 4) << "one row up for 3, one down for 8";
}

TEST(MemoSelectionArbre, LaFormeDiffereeGardeLesCheminsJusquAuRechargementSuivant) {
    GrilleArbre essai;
    TVelmontListe& g = *essai.Grille;
    essai.SelectionnerCles({5});
    g.MemoriserSelectionArbreDifferee();
    EXPECT_TRUE(g.RestaurationSelectionDifferee());

    // Meanwhile the selection changes and a plain restore is asked: the
    // deferred memo stays as it was taken.
    essai.SelectionnerCles({7});
    // Neither call may touch the deferred memo: the first would replace its paths with those of 7,
    // the second would use them up before the rows are reloaded.
    g.MemoriserSelectionArbre();
    g.RestaurerSelection();
    EXPECT_EQ(essai.ClesSelectionnees(), Lignes{7}) << "nothing restored while deferred";

    essai.InsererEnTete();
    essai.RechargerEnGardant();
    EXPECT_FALSE(g.RestaurationSelectionDifferee());
    EXPECT_EQ(essai.ClesSelectionnees(), Lignes{5}) << "the deferred paths win";

    // Once spent, the next rebuild takes a memo of its own.
    essai.SelectionnerCles({7});
    g.MemoriserSelectionArbreDifferee();
    essai.Source.Articles.erase(essai.Source.Articles.begin());
    essai.RechargerEnGardant();
    EXPECT_EQ(essai.ClesSelectionnees(), Lignes{7});
    EXPECT_EQ(essai.LigneDeCle(7), 7);
}

// The tree source's notice before emptying keeps the paths through the
// reload onto no row; the refill puts them back.
TEST(MemoSelectionArbre, AvantLeVidageLesCheminsAttendentLesLignes) {
    GrilleArbre essai;
    TVelmontListe& g = *essai.Grille;
    essai.SelectionnerCles({4, 7});
    essai.Source.Interfaceur->GetSurModification()({}, cGenreAvantVidage);
    // The articles are copied before they are cleared, so the refill brings back the same tree,
    // with one article more at the top.
    const auto articles = essai.Source.Articles;
    essai.Source.Articles.clear();
    g.SetNombreLignes(0, 0, 0);
    EXPECT_TRUE(g.RestaurationSelectionDifferee()) << "no data row: the paths wait";

    essai.Source.Articles = articles;
    essai.InsererEnTete();
    // SetNombreLignes is given the data lines alone, while ChangeSize also counts the fixed rows.
    // This first reload with rows is the one that uses the waiting paths.
    g.SetNombreLignes(static_cast<std::int32_t>(essai.Source.Lignes().size()), 0, 0);
    EXPECT_FALSE(g.RestaurationSelectionDifferee());
    EXPECT_EQ(g.LignesSelectionnees().Items(), (Lignes{5, 8}));
    EXPECT_EQ(essai.ClesSelectionnees(), (Lignes{4, 7}));
}

TEST(MemoSelectionArbre, LaRestaurationDiffereeExplicite) {
    GrilleArbre essai;
    TVelmontListe& g = *essai.Grille;
    essai.SelectionnerCles({3, 7});
    g.MemoriserSelectionArbreDifferee();
    essai.InsererEnTete();
    essai.Grille->ChangeSize(
        g.ColCount(), static_cast<std::int32_t>(essai.Source.Lignes().size()) + g.FixedRows());
    // The reload above was not asked to keep the selection, so the restore is requested here. It
    // may be called again at no cost: once the memo is used, a second call leaves the selection
    // alone.
    g.RestaurerSelectionDifferee();
    EXPECT_EQ(essai.ClesSelectionnees(), (Lignes{3, 7}));
    g.RestaurerSelectionDifferee();  // nothing pending: nothing changes
    EXPECT_EQ(essai.ClesSelectionnees(), (Lignes{3, 7}));
}

// --- The selection manager ----------------------------------------------------------

TEST(GestionnaireSelection, SelectionVideLitZeroEtRienSansLeverDErreur) {
    GrilleArbre arbre;
    RefPtr<ISelectionManager> m = arbre.Grille->GestionnaireSelection();
    // With nothing selected the single key reads as 0 and the paths and lists are empty, so a
    // caller can ask without checking first.
    EXPECT_EQ(m->GetCleSelectionnee(), 0u);
    EXPECT_TRUE(m->GetCheminSelectionne().empty());
    EXPECT_TRUE(m->GetClesSelectionnees().empty());
    EXPECT_TRUE(m->GetCheminsSelectionnes().empty());

    GrillePlate plate;
    EXPECT_EQ(plate.Grille->GetCleSelectionnee(), 0u);
    EXPECT_TRUE(plate.Grille->GetCheminSelectionne().empty());
}

TEST(GestionnaireSelection, SelectionParClesEtLecturesDansLOrdreDesLignes) {
    GrillePlate essai({10, 20, 30, 40, 50, 60});
    RefPtr<ISelectionManager> m = essai.Grille->GestionnaireSelection();
    EXPECT_EQ(m.get(), essai.Grille->GestionnaireSelection().get()) << "one manager";

    m->SelectionnerCle(30);
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(), Lignes{3});
    EXPECT_EQ(essai.Grille->Current().Y, essai.Rangee(3));
    m->SelectionnerCle(99);
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(), Lignes{3}) << "unknown key: no change";

    const std::uint32_t cles[] = {50, 99, 20};
    m->SelectionnerCles(cles);
    EXPECT_EQ(essai.Grille->LignesSelectionnees().Items(), (Lignes{2, 5}));
    // The keys were given as 50, 99, 20. 99 is unknown and skipped, and the single key read back
    // is 20 because it is on the higher row, not because of its place in the call.
    EXPECT_EQ(m->GetCleSelectionnee(), 20u);
    EXPECT_EQ(m->GetClesSelectionnees(), (TClesArticle{20, 50}));
}

TEST(GestionnaireSelection, SelectionParCheminsEtChemins) {
    GrilleArbre essai;
    RefPtr<ISelectionManager> m = essai.Grille->GestionnaireSelection();
    const std::uint32_t chemin[] = {1, 2, 4};
    m->SelectionnerChemin(chemin);
    EXPECT_EQ(essai.ClesSelectionnees(), Lignes{4});
    EXPECT_EQ(m->GetCheminSelectionne(), (TClesArticle{1, 2, 4}));

    // A path counts as a whole: 3 exists, but under 2, so 6/3 selects nothing. The two others are
    // given in one order and read back in the order of the rows.
    const TClesArticle chemins[] = {{6, 7}, {1, 5}, {6, 3}};
    m->SelectionnerChemins(chemins);
    EXPECT_EQ(essai.ClesSelectionnees(), (Lignes{5, 7})) << "6/3 leads nowhere";
    EXPECT_EQ(m->GetCheminsSelectionnes(), (std::vector<TClesArticle>{{1, 5}, {6, 7}}));

    // The source memorises before it rebuilds, then restores.
    m->MemoriserSelectionArbre();
    essai.InsererEnTete();
    essai.Relire();
    m->RestaurerSelection();
    EXPECT_EQ(essai.ClesSelectionnees(), (Lignes{5, 7}));
    EXPECT_EQ(essai.LigneDeCle(5), 6);

    // A reload keeping the selection comes between: it restores the
    // source's memo, and the source's restore after it changes nothing.
    m->MemoriserSelectionArbre();
    essai.InsererEnTete();
    // InsererEnTete adds an article with key 8 each time, so the second one is renamed to 11 to
    // keep the keys distinct.
    essai.Source.Articles.front().Cle = 11;
    essai.RechargerEnGardant();
    m->RestaurerSelection();
    EXPECT_EQ(essai.ClesSelectionnees(), (Lignes{5, 7}));
    EXPECT_EQ(essai.LigneDeCle(5), 7);
}

TEST(GestionnaireSelection, LeGestionnaireSurvitALaGrilleSansLAtteindre) {
    // The reference is declared outside the block, so the manager is still held after the grid has
    // been destroyed.
    RefPtr<ISelectionManager> m;
    {
        GrillePlate essai;
        m = essai.Grille->GestionnaireSelection();
        m->SelectionnerCle(20);
        ASSERT_EQ(m->GetCleSelectionnee(), 20u);
    }
    // The grid is gone, so the manager answers as it does for an empty selection, and the
    // selection asked next has no effect.
    EXPECT_EQ(m->GetCleSelectionnee(), 0u);
    m->SelectionnerCle(20);
    EXPECT_TRUE(m->GetClesSelectionnees().empty());
}

}  // namespace
}  // namespace vx
