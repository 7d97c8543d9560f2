// Deploying and folding grouping rows: one row, every row, down to a level;
// the rows resized, the selection kept by the rows' keys, the panel told.

#include <gtest/gtest.h>

#include "ui/grid/tests/SourceArbreEssai.h"

namespace vx {
namespace {

using tests::GrilleArbreEssai;

// 1 (2 (3, 4), 5 (6)), 7 (8, 9 (10)): three levels, everything folded.
void ArbrePlie(GrilleArbreEssai& AEssai) {
    // The first number is the row's key and the second its parent's key, 0 for a top row. Keys
    // follow the depth-first order, so once everything is deployed the row number and the key are
    // equal; several tests below count on it.
    auto& s = AEssai.Source;
    s.Ajouter(1, 0);
    s.Ajouter(2, 1);
    s.Ajouter(3, 2);
    s.Ajouter(4, 2);
    s.Ajouter(5, 1);
    s.Ajouter(6, 5);
    s.Ajouter(7, 0);
    s.Ajouter(8, 7);
    s.Ajouter(9, 7);
    s.Ajouter(10, 9);
    AEssai.Grille->SetNombreNiveaux(3);
    AEssai.Relire();
}

std::int32_t LignesDonnees(TVelmontListe& AGrille) {
    return AGrille.RowCount() - AGrille.FixedRows();
}

// ALigneDonnee counts data rows from 1: with one fixed row, data row 1 is grid row 1 + 1 - 1 = 1.
// A failed read is reported without stopping the test, and the caller then gets whatever the
// description holds.
TypeInfoCumul CumulDeLaLigne(TVelmontListe& AGrille, std::int32_t ALigneDonnee) {
    TypeInfoCumul cumul;
    EXPECT_TRUE(AGrille.GetInfosCumulLigne(AGrille.FixedRows() + ALigneDonnee - 1, cumul));
    return cumul;
}

TEST(DeploiementLigne, LesLignesSelectionneesLeRestentParLeurCleQuandEllesDescendent) {
    GrilleArbreEssai essai;
    ArbrePlie(essai);
    TVelmontListe& g = *essai.Grille;
    ASSERT_EQ(LignesDonnees(g), 2) << "rows 1 and 7";
    // The selection is set by row numbers counted from 1 but read back below as keys, so a row
    // that moves can be told from a selection that stayed at the same place.
    const std::uint32_t lignes[] = {2};  // article 7
    g.RemplacerLignesSelectionnees(lignes);
    // Starts at the value the deployment must change; it is set to true before the folding for the
    // same reason, so a callback that never ran would be seen.
    bool deploiement = false;
    essai.Liste->SurDeploiement = [&deploiement](TComponent*, bool ADeployer) {
        deploiement = ADeployer;
    };

    const TypeInfoCumul premier = CumulDeLaLigne(g, 1);
    ASSERT_EQ(premier.NumeroArticle, 1u);
    ASSERT_TRUE(g.DeployerLigne(premier, true));
    EXPECT_EQ(LignesDonnees(g), 4) << "1, 2, 5, 7";
    EXPECT_EQ(essai.ClesSelectionnees(), std::vector<std::uint32_t>{7})
        << "article 7 moved from row 2 to row 4 and stays selected";
    EXPECT_TRUE(deploiement) << "the panel hears of it";

    // Folding it again brings article 7 back up, still selected.
    deploiement = true;
    // The description is read again here, since premier was taken while the row was still folded.
    ASSERT_TRUE(g.DeployerLigne(CumulDeLaLigne(g, 1), false));
    EXPECT_EQ(LignesDonnees(g), 2);
    EXPECT_EQ(essai.ClesSelectionnees(), std::vector<std::uint32_t>{7});
    EXPECT_FALSE(deploiement);
}

TEST(DeploiementLigne, LesLignesRenduesParLaSourceRemplacentLaSelection) {
    GrilleArbreEssai essai;
    ArbrePlie(essai);
    TVelmontListe& g = *essai.Grille;
    // Article 1 is selected first so that its absence at the end shows a replacement, not an
    // addition.
    const std::uint32_t avant[] = {1};
    g.RemplacerLignesSelectionnees(avant);
    essai.Source.EtatSelectionRendu = true;
    // Articles 2 and 5 once 1 is deployed, and a row the grid does not have.
    essai.Source.LignesRendues = {2, 3, 5};
    // The grid then shows 1, 2, 5, 7: returned row 2 is article 2, row 3 is article 5, and row 5
    // is beyond the four rows and is dropped.
    ASSERT_TRUE(g.DeployerLigne(CumulDeLaLigne(g, 1), true));
    EXPECT_EQ(essai.ClesSelectionnees(), (std::vector<std::uint32_t>{2, 5}));
}

TEST(DeploiementLigne, CeQuiEstRefuseNeVaPasALaSource) {
    GrilleArbreEssai essai;
    ArbrePlie(essai);
    TVelmontListe& g = *essai.Grille;
    // This one description serves the whole test: refused in several ways, then accepted unchanged
    // at the end.
    const TypeInfoCumul premier = CumulDeLaLigne(g, 1);

    EXPECT_FALSE(g.DeployerLigne(premier, false)) << "already folded";
    // Each copy differs from the accepted description by a single field, so the refusal can come
    // from that field alone.
    TypeInfoCumul sansOption = premier;
    sansOption.OptionsCumul.Exclure(ocDeployable);
    EXPECT_FALSE(g.DeployerLigne(sansOption, true)) << "not deployable";
    TypeInfoCumul titre = premier;
    titre.DessinCumul = dcTitre;
    EXPECT_FALSE(g.DeployerLigne(titre, true)) << "a title does not deploy";

    // The rows a search shows are left as they are.
    essai.Liste->SetBarreRecherche(true, u"eco");
    EXPECT_FALSE(g.DeployerLigne(premier, true));
    // Gives no result to check; its refusal shows in the source's empty call list and the
    // unchanged row count.
    g.ToutDeployer(true);
    EXPECT_FALSE(g.DeployerJusquAuNiveau(2));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(essai.Source.Appels.empty()) << essai.Source.Appels.front();
    EXPECT_EQ(LignesDonnees(g), 2);
    EXPECT_FALSE(essai.Source.Article(1).Deploye);

    essai.Liste->SetBarreRecherche(false, u"");
    // The same call that failed during the search now succeeds, which pins the earlier refusal on
    // the search bar.
    EXPECT_TRUE(g.DeployerLigne(premier, true));
}

TEST(DeploiementNiveau, AuNombreDeNiveauxToutEstDeployeEtAuNiveau1ToutEstPlie) {
    GrilleArbreEssai essai;
    ArbrePlie(essai);
    TVelmontListe& g = *essai.Grille;
    // Level 3 equals the number of levels set by ArbrePlie, so a single call to the source deploys
    // everything instead of a list of keys.
    EXPECT_TRUE(g.DeployerJusquAuNiveau(3));
    EXPECT_EQ(LignesDonnees(g), 10) << "every row";
    EXPECT_EQ(essai.Source.Appels, std::vector<std::string>{"ToutDeployer"});

    essai.Source.Appels.clear();
    // The result is false although the rows did get folded: it does not tell whether the grid
    // changed.
    EXPECT_FALSE(g.DeployerJusquAuNiveau(1));
    EXPECT_EQ(LignesDonnees(g), 2) << "the top rows only";
    EXPECT_EQ(essai.Source.Appels, std::vector<std::string>{"ToutReplier"});
}

TEST(DeploiementNiveau, LesLignesAuDessusDuNiveauSontDeployeesEnUneFois) {
    GrilleArbreEssai essai;
    ArbrePlie(essai);
    TVelmontListe& g = *essai.Grille;
    // Starting fully deployed makes level 2 hide rows 3, 4, 6 and 10, which deploying alone could
    // not do.
    ASSERT_TRUE(g.DeployerJusquAuNiveau(3));
    EXPECT_TRUE(g.DeployerJusquAuNiveau(2));
    // Everything folded, then the top rows deployed: levels 1 and 2 show.
    EXPECT_EQ(essai.Source.DerniersDeployes, (TNumerosXi{1, 7}));
    EXPECT_EQ(essai.Source.Lignes(), (std::vector<std::uint32_t>{1, 2, 5, 7, 8, 9}));
    EXPECT_EQ(LignesDonnees(g), 6);

    // With four levels, level 3 deploys the top rows and their children,
    // top rows first, then depth first.
    essai.Source.Ajouter(11, 10);
    g.SetNombreNiveaux(4);
    essai.Source.Appels.clear();
    EXPECT_TRUE(g.DeployerJusquAuNiveau(3));
    // Level 1 gives 1 and 7, then level 2 gives 2 and 5 under 1, 8 and 9 under 7. Article 8 is
    // listed although it has no children.
    EXPECT_EQ(essai.Source.DerniersDeployes, (TNumerosXi{1, 7, 2, 5, 8, 9}));
    EXPECT_EQ(LignesDonnees(g), 10) << "all but article 11";
    EXPECT_EQ(essai.Source.Appels.front(), "ToutReplier");
}

TEST(DeploiementNiveau, LaSelectionSuitSesClesQuandLesLignesSeDeploient) {
    GrilleArbreEssai essai;
    ArbrePlie(essai);
    TVelmontListe& g = *essai.Grille;
    g.ToutDeployer(true);
    const std::uint32_t sept[] = {7};  // article 7 with everything deployed
    g.RemplacerLignesSelectionnees(sept);
    std::vector<bool> deploiements;
    // A list rather than a flag, so that a second notification would show up.
    essai.Liste->SurDeploiement = [&deploiements](TComponent*, bool ADeployer) {
        deploiements.push_back(ADeployer);
    };
    ASSERT_TRUE(g.DeployerJusquAuNiveau(2));
    EXPECT_EQ(essai.ClesSelectionnees(), std::vector<std::uint32_t>{7})
        << "article 7 went from row 7 to row 2, then to row 4";
    EXPECT_EQ(deploiements, std::vector<bool>{false})
        << "the panel hears of the folding only, the deploying to the level is not told";
}

TEST(DeploiementTout, ToutReplierGardeLaSelectionQuiResteVisible) {
    GrilleArbreEssai essai;
    ArbrePlie(essai);
    TVelmontListe& g = *essai.Grille;
    g.ToutDeployer(true);
    ASSERT_EQ(LignesDonnees(g), 10);
    const std::uint32_t lignes[] = {3, 8};  // articles 3 and 8
    g.RemplacerLignesSelectionnees(lignes);
    ASSERT_EQ(essai.ClesSelectionnees(), (std::vector<std::uint32_t>{3, 8}));
    // Articles 3 and 8 go out of sight under 1 and 7; the selection does not pass to those
    // parents.
    g.ToutDeployer(false);
    EXPECT_EQ(LignesDonnees(g), 2);
    EXPECT_TRUE(essai.ClesSelectionnees().empty()) << "hidden rows are not selected";

    // The counterpart: article 7 is a top row, so it survives the folding while moving from row 7
    // to row 2.
    g.ToutDeployer(true);
    const std::uint32_t sept[] = {7};
    g.RemplacerLignesSelectionnees(sept);
    g.ToutDeployer(false);
    EXPECT_EQ(essai.ClesSelectionnees(), std::vector<std::uint32_t>{7});
}

TEST(EtatSelection, LesClesDesLignesSelectionneesSontMemorisees) {
    GrilleArbreEssai essai;
    ArbrePlie(essai);
    TVelmontListe& g = *essai.Grille;
    g.ToutDeployer(true);
    const std::uint32_t lignes[] = {2, 5};
    g.RemplacerLignesSelectionnees(lignes);
    TClesArticle cles;
    // Starts at true so that the false expected below has to be written by the call.
    bool etat = true;
    TNumerosXi selection;
    // With everything deployed, rows 2 and 5 carry keys 2 and 5, which is why both lists read the
    // same.
    g.GetEtatSelection(cles, etat, selection);
    EXPECT_EQ(cles, (TClesArticle{2, 5}));
    EXPECT_FALSE(etat);
    EXPECT_EQ(selection, (TNumerosXi{2, 5}));
}

}  // namespace
}  // namespace vx
