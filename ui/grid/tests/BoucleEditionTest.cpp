// The in-place editing loop over scripted column editors, on a shown grid:
// where it stops (last column, first and last data rows of height above 0,
// a column that does not go on), the steps (the engine's key table, the
// owner's, merged spans, columns that do not edit), the selection in cell
// and row mode, the horizontal scroll put back, and the end state.

#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/grid/tests/ColonneEditionEssai.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/grid/tests/SourcesSelectionEssai.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::TColonneScriptee;
using tests::TReponseEdition;
using tests::TScriptEdition;

constexpr TReponseEdition kEntree{tvRetour, true};
constexpr TReponseEdition kTab{tvTabulationAvant, true};
constexpr TReponseEdition kShiftTab{tvTabulationArriere, true};
constexpr TReponseEdition kHaut{tvFlecheHaut, true};
constexpr TReponseEdition kAnnule{tvAucune, false};

// Ten scripted columns A..J of 64 pixels (one fixed), six data rows (grid
// rows 1 to 6) of 20 pixels, AvecModification, shown.
class BoucleEdition : public GrilleFenetre {
protected:
    BoucleEdition() {
        Script.Grille = Grille;
        for (const char16_t* nom : {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J"}) {
            auto colonne = std::make_unique<TColonneScriptee>(nom, Script);
            Colonnes.push_back(colonne.get());
            Grille->AjouterColonne(std::move(colonne));
        }
        Grille->SetKlxOptions({AvecModification});
        Grille->SetRowCount(Grille->FixedRows() + 6);
        Liste->SurTerminerEdition = [this](TComponent*) { ++Terminaisons; };
        Liste->SurModification = [this](TControl*) { ++Modifications; };
        Montrer();
    }
    void Repondre(std::initializer_list<TReponseEdition> AReponses) {
        Script.Reponses.assign(AReponses.begin(), AReponses.end());
        Script.Notes.clear();
    }
    // The cells edited, as (col, row).
    std::vector<TListCoord> Editees() const {
        std::vector<TListCoord> cellules;
        for (const auto& note : Script.Notes) cellules.push_back({note.Col, note.Row});
        return cellules;
    }

    TScriptEdition Script;
    std::vector<TColonneScriptee*> Colonnes;
    int Terminaisons = 0;
    int Modifications = 0;
};

TEST_F(BoucleEdition, LaBoucleSArreteALaDerniereColonne) {
    Repondre({kTab, kTab, kTab, kTab, kTab});
    EXPECT_FALSE(Grille->EditerCellule({7, 2})) << "the last key was not Enter";
    EXPECT_EQ(Editees(), (std::vector<TListCoord>{{7, 2}, {8, 2}, {9, 2}}));
    EXPECT_EQ(Script.Reponses.size(), 2u);
    for (const auto& note : Script.Notes) {
        EXPECT_EQ(note.ActionsEnAttente, kActionEdition);
        EXPECT_TRUE(note.EnEdition);
        EXPECT_EQ(note.CelluleEditee, (TListCoord{note.Col, note.Row}));
        EXPECT_EQ(note.Courante, (TListCoord{note.Col, note.Row}));
    }
    EXPECT_EQ(Modifications, 1);
    EXPECT_EQ(Terminaisons, 1);
    EXPECT_EQ(Grille->ActionsEnAttente(), 0);
    EXPECT_FALSE(Grille->EnEdition());
    EXPECT_FALSE(Grille->EnSaisie());
}

TEST_F(BoucleEdition, LaBoucleSArreteAuxLignesExtremesDeHauteurNonNulle) {
    struct TCas {
        const char* Nom;
        std::int32_t Depart;
        TReponseEdition Touche;
        std::vector<std::int32_t> Masquees;  // rows of height 0
        std::vector<std::int32_t> Lignes;    // the rows edited
        bool Resultat;
    };
    const TCas cas[] = {
        {"Enter down to the last row", 4, kEntree, {}, {4, 5, 6}, true},
        {"a row of height 0 is skipped", 4, kEntree, {5}, {4, 6}, true},
        {"a last row of height 0 ends it", 4, kEntree, {6}, {4, 5}, true},
        {"page down", 5, {tvPageBas, true}, {}, {5, 6}, false},
        {"up to the first data row", 3, kHaut, {}, {3, 2, 1}, false},
        {"a first row of height 0 ends it", 3, kHaut, {1}, {3, 2}, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        for (std::int32_t r : c.Masquees) Grille->SetRowHeight(r, 0);
        Repondre({c.Touche, c.Touche, c.Touche, c.Touche, c.Touche});
        EXPECT_EQ(Grille->EditerCellule({2, c.Depart}), c.Resultat);
        std::vector<std::int32_t> lignes;
        for (const TListCoord& cellule : Editees()) {
            EXPECT_EQ(cellule.X, 2);
            lignes.push_back(cellule.Y);
        }
        EXPECT_EQ(lignes, c.Lignes);
        for (std::int32_t r : c.Masquees) Grille->SetRowHeight(r, 20);
    }
}

TEST_F(BoucleEdition, LaBoucleSArreteSurLaPremiereColonneQuiNeContinuePas) {
    Repondre({kTab, {tvTabulationAvant, false}, kTab});
    EXPECT_FALSE(Grille->EditerCellule({1, 3}));
    EXPECT_EQ(Editees(), (std::vector<TListCoord>{{1, 3}, {2, 3}}));
    EXPECT_EQ(Script.Reponses.size(), 1u);
}

TEST_F(BoucleEdition, UneColonneQuiNEditePasNOuvreRien) {
    Colonnes[3]->SetEditableParProcedure(false);
    Repondre({kEntree});
    EXPECT_FALSE(Grille->EditerCellule({3, 2}));
    EXPECT_TRUE(Script.Notes.empty());
    EXPECT_EQ(Terminaisons, 1) << "the loop still ends as a loop";
    EXPECT_FALSE(Grille->EnSaisie());
    EXPECT_EQ(Grille->ActionsEnAttente(), 0);
}

TEST_F(BoucleEdition, LesColonnesNonEditablesSontSauteesPasAPas) {
    Colonnes[2]->SetEditableParProcedure(false);  // grid column 2
    Colonnes[3]->SetEditableParProcedure(false);  // grid column 3
    Colonnes[9]->SetEditableParProcedure(false);  // the last one
    struct TCas {
        const char* Nom;
        TListCoord Depart;
        std::vector<TReponseEdition> Reponses;
        std::vector<TListCoord> Editees;
    };
    const TCas cas[] = {
        {"Tab walks over them", {1, 2}, {kTab, kAnnule}, {{1, 2}, {4, 2}}},
        {"Shift+Tab walks back over them", {4, 2}, {kShiftTab, kAnnule}, {{4, 2}, {1, 2}}},
        {"Shift+Tab reaches the fixed column", {1, 2}, {kShiftTab, kShiftTab}, {{1, 2}, {0, 2}}},
        {"none left at the end", {8, 2}, {kTab, kTab}, {{8, 2}}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Script.Reponses.assign(c.Reponses.begin(), c.Reponses.end());
        Script.Notes.clear();
        Grille->EditerCellule(c.Depart);
        EXPECT_EQ(Editees(), c.Editees);
    }
}

TEST_F(BoucleEdition, LeProprietaireChoisitLePas) {
    Colonnes[4]->SetEditableParProcedure(false);
    std::vector<TListCoord> pas = {{0, 2}, {2, 0}, {1, 0}};
    std::vector<std::pair<TListCoord, TypeToucheDeValidation>> vus;
    Liste->SurContinuerEdition = [&](TComponent* ASender, const TListCoord& ACellule,
                                     TypeToucheDeValidation ATouche, TListCoord& AOffset) {
        EXPECT_EQ(ASender, Grille);
        EXPECT_EQ(AOffset, (TListCoord{0, 0}));
        vus.emplace_back(ACellule, ATouche);
        AOffset = pas[vus.size() - 1];
    };
    // (1,1) two rows down to (1,3); two columns right to (3,3); one right:
    // column 4 does not edit, the walk goes on to 5.
    Repondre({{tvFlecheGauche, true}, {tvAucune, true}, kEntree, kAnnule});
    Grille->EditerCellule({1, 1});
    EXPECT_EQ(Editees(), (std::vector<TListCoord>{{1, 1}, {1, 3}, {3, 3}, {5, 3}}));
    ASSERT_EQ(vus.size(), 3u);
    EXPECT_EQ(vus[0].first, (TListCoord{1, 1}));
    EXPECT_EQ(vus[0].second, tvFlecheGauche);
    EXPECT_EQ(vus[2].second, tvRetour);
}

TEST_F(BoucleEdition, UnPasDeDeuxColonnesSurUneColonneQuiNEditePasFinitLaBoucle) {
    Colonnes[3]->SetEditableParProcedure(false);
    Liste->SurContinuerEdition = [](TComponent*, const TListCoord&, TypeToucheDeValidation,
                                    TListCoord& AOffset) {
        AOffset = {2, 0};
    };
    Repondre({kTab, kTab});
    Grille->EditerCellule({1, 2});
    EXPECT_EQ(Editees(), (std::vector<TListCoord>{{1, 2}}));
}

TEST_F(BoucleEdition, UnPasVersLaDroiteQuitteToutLeSpan) {
    auto source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
    Grille->SetInterfaceur(source);
    // Data row 2 (grid row 2, key 2): columns 2..4 are one span.
    Colonnes[2]->Spans[2] = 3;
    Repondre({kTab, kTab, kAnnule});
    // A cell inside the span edits the span's first cell.
    Grille->EditerCellule({3, 2});
    EXPECT_EQ(Editees(), (std::vector<TListCoord>{{2, 2}, {5, 2}, {6, 2}}));
    Grille->SetInterfaceur(nullptr);
}

TEST_F(BoucleEdition, LaCelluleSuivanteEstSelectionneeSelonLeMode) {
    {
        SCOPED_TRACE("row mode");
        Repondre({kEntree, kAnnule});
        Grille->EditerCellule({2, 2});
        ASSERT_EQ(Editees(), (std::vector<TListCoord>{{2, 2}, {2, 3}}));
        EXPECT_EQ(Grille->GetNombreLignesSelectionnees(), 1);
        EXPECT_TRUE(Grille->EstLigneSelectionnee(3)) << "data row 3 is grid row 3";
        EXPECT_TRUE(Grille->CellulesSelectionnees().empty());
    }
    {
        SCOPED_TRACE("cell mode");
        Grille->SetOptions(Grille->Options() + TListOptions{goCellSelect});
        Repondre({kTab, kAnnule});
        Grille->EditerCellule({2, 4});
        ASSERT_EQ(Editees(), (std::vector<TListCoord>{{2, 4}, {3, 4}}));
        ASSERT_EQ(Grille->CellulesSelectionnees().size(), 1u);
        EXPECT_EQ(Grille->CellulesSelectionnees()[0], (TListCoord{3, 4}));
        EXPECT_EQ(Grille->Current(), (TListCoord{3, 4}));
    }
}

TEST_F(BoucleEdition, LeDefilementHorizontalRevientCommeAvant) {
    Grille->SetOptions(Grille->Options() + TListOptions{goColSizing});
    const std::int32_t gauche = Grille->LeftCol();
    Repondre({kTab, kAnnule});
    Grille->EditerCellule({7, 2});
    ASSERT_EQ(Script.Notes.size(), 2u);
    EXPECT_GT(Script.Notes[0].LeftCol, gauche) << "scrolled to show the edited cell";
    EXPECT_EQ(Grille->LeftCol(), gauche);
}

TEST_F(BoucleEdition, SansModificationPermiseRienNEstEdite) {
    struct TCas {
        const char* Nom;
        TKlxOptions Options;
        bool Accepte;
    };
    const TCas cas[] = {{"without AvecModification", {}, true},
                        {"the owner refuses", {AvecModification}, false}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Grille->SetKlxOptions(c.Options);
        Liste->SurRequeteModification = [&](TComponent*, TListCoord) { return c.Accepte; };
        Repondre({kEntree});
        EXPECT_FALSE(Grille->EditerCellule({2, 2}));
        EXPECT_TRUE(Script.Notes.empty());
    }
    EXPECT_EQ(Terminaisons, 0);
    EXPECT_EQ(Modifications, 0);
}

TEST_F(BoucleEdition, UneProcedureQuiEchoueLaisseLaGrilleHorsEdition) {
    Grille->SetOptions(Grille->Options() + TListOptions{goColSizing});
    const std::int32_t gauche = Grille->LeftCol();
    Repondre({kTab, {tvAucune, false, true}});
    EXPECT_THROW(Grille->EditerCellule({7, 2}), std::runtime_error);
    ASSERT_EQ(Script.Notes.size(), 2u);
    EXPECT_GT(Script.Notes[1].LeftCol, gauche);
    EXPECT_EQ(Grille->LeftCol(), gauche);
    EXPECT_FALSE(Grille->EnEdition());
    EXPECT_FALSE(Grille->EnSaisie());
    EXPECT_EQ(Grille->ActionsEnAttente(), 0);
}

TEST(BoucleEditionCachee, UneGrilleCacheeNEditeRien) {
    tests::ListeEssai essai;  // never shown
    TScriptEdition script;
    script.Grille = essai.Grille;
    essai.Grille->AjouterColonne(std::make_unique<TColonneScriptee>(u"A", script));
    essai.Grille->AjouterColonne(std::make_unique<TColonneScriptee>(u"B", script));
    essai.Grille->SetKlxOptions({AvecModification});
    essai.Grille->SetRowCount(essai.Grille->FixedRows() + 2);
    script.Reponses = {kEntree};
    EXPECT_FALSE(essai.Grille->EditerCellule({1, 1}));
    EXPECT_TRUE(script.Notes.empty());
}

TEST(BoucleEditionArbre, LaSelectionDUnArbreReconstruitPendantLaBoucleSeRetrouveParSonChemin) {
    tests::ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    tests::TSourceArbreEssai source;
    tests::ServirChemins(source);
    for (const auto& [cle, pere] : {std::pair{1u, 0u}, {2u, 1u}, {3u, 0u}, {4u, 0u}})
        source.Ajouter(cle, pere, true);
    TScriptEdition script;
    script.Grille = &g;
    for (const char16_t* nom : {u"A", u"B"})
        g.AjouterColonne(std::make_unique<TColonneScriptee>(nom, script));
    g.SetInterfaceur(RefPtr<IInterfaceurListe>(source.Interfaceur.get()));
    g.SetKlxOptions({AvecModification});
    const auto relire = [&] {
        g.ChangeSize(g.ColCount(),
                     static_cast<std::int32_t>(source.Lignes().size()) + g.FixedRows());
    };
    relire();
    essai.Forme.Show();
    tests::Pomper();
    g.SelectionnerLignes(std::vector<std::int32_t>{3});  // article 3
    // The edit changes the tree: a new first article moves every row down.
    script.PendantEdition = [&](const tests::TEditionNotee&) {
        source.Articles.insert(source.Articles.begin(), {5u, 0u, false});
        relire();
    };
    script.Reponses = {kAnnule};

    g.EditerCellule({1, g.FixedRows() + 3});  // article 4

    ASSERT_EQ(script.Notes.size(), 1u);
    ASSERT_EQ(source.Lignes(), (std::vector<std::uint32_t>{5, 1, 2, 3, 4}));
    EXPECT_EQ(g.GetNombreLignesSelectionnees(), 1);
    EXPECT_TRUE(g.EstLigneSelectionnee(4)) << "article 3 is on row 4 now";
    g.SetInterfaceur(nullptr);
}

// The step after an entry, by its final key, when the owner gives none.
TEST(DeplacementApresSaisie, LaTableDesTouches) {
    struct TCas {
        TypeToucheDeValidation Touche;
        TPoint Pas;
    };
    const TCas cas[] = {
        {tvAucune, {0, 0}},          {tvRetour, {0, 1}},
        {tvFlecheBas, {0, 1}},       {tvPageBas, {0, 1}},
        {tvTabulationAvant, {1, 0}}, {tvFin, {1, 0}},
        {tvFlecheDroite, {1, 0}},    {tvFlecheHaut, {0, -1}},
        {tvPageHaut, {0, -1}},       {tvTabulationArriere, {-1, 0}},
        {tvDebut, {-1, 0}},          {tvFlecheGauche, {-1, 0}},
    };
    tests::ListeEssai essai;
    for (const TCas& c : cas)
        EXPECT_EQ(essai.Grille->DeplacementApresSaisie(c.Touche), c.Pas) << c.Touche;
}

}  // namespace
}  // namespace vx
