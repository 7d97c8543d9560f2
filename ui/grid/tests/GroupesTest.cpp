/*
 * Pins down how column groups are declared, how the rectangle of a title is worked out from them,
 * and how a column layout is applied. The fixture gives the grid known widths and title rows, so
 * the expected rectangles can be added up by hand. A group is known by its identifier and its row
 * together, and declaring a column joins it to the group that has both. Groups must be declared
 * before a title is asked for, because CalculerRectTitre reads the members to widen the cell's
 * rectangle it is handed. The last two tests leave groups aside and check which columns a layout
 * shows, and in what order.
 */
#include <gtest/gtest.h>

#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/tests/GrilleNoteeEssai.h"

namespace vx {
namespace {

using tests::GrilleNoteeEssai;

// Keeps the order of the table and takes hidden columns too, unlike NomsColonnesVisibles, so a
// test can check where a hidden column stands.
std::vector<String> Noms(const TTableInfoColonne& ATable) {
    std::vector<String> noms;
    for (const TAbstractInfoColonne* colonne : ATable) {
        noms.push_back(colonne->Nom);
    }
    return noms;
}

// Columns A to F (numbers 1 to 6) 50, 60, 70, 80, 90 and 40 wide, A fixed,
// two title rows of 16 and 30 under groups. With lines of 1 they lie at
// A 0-50, B 51-111, C 112-182, D 183-263, E 264-354, F 355-395.
class Groupes : public GrilleNoteeEssai {
protected:
    void SetUp() override {
        GrilleNoteeEssai::SetUp();
        // The widths add up to 390, and 5 lines make 395, so in 500 no column is cut by the
        // client's edge. Tests on clipping narrow the client themselves.
        Dimensionner(500, 200);
        AjouterColonnes({50, 60, 70, 80, 90, 40});
        Grille->SetFixedCols(1);
        Grille->SetFixedRows(2);
    }

    // The title of the column at grid position ACol1 (from 1) on ARow.
    TRect Titre(const String& ANom, std::int32_t ACol1, std::int32_t ARow, bool AEtendre,
                std::int32_t* AID = nullptr) {
        // CellRect counts columns from 0 and CalculerRectTitre from 1, hence the -1. The rectangle
        // goes in as the cell's own and is changed in place; the last argument, false, lets the
        // title run past the client's edge.
        TRect r = Grille->CellRect(ACol1 - 1, ARow);
        const std::int32_t id = Grille->CalculerRectTitre(ANom, ACol1, r, ARow, AEtendre, false);
        if (AID != nullptr) {
            *AID = id;
        }
        return r;
    }
};

TEST_F(Groupes, TroisDeclarationsDUnMemeGroupeFontUnGroupeDeTrois) {
    // The value returned is the group's index in the list: 0 for the four calls that reach the
    // first group, then 1 once row 1 has a group of its own.
    EXPECT_EQ(Grille->DefinirGroupeColonnes(u"B", 7, 0, u"Identité"), 0);
    EXPECT_EQ(Grille->DefinirGroupeColonnes(u"C", 7, 0, u"Autre titre"), 0);
    EXPECT_EQ(Grille->DefinirGroupeColonnes(u"E", 7, 0, u""), 0);
    EXPECT_EQ(Grille->DefinirGroupeColonnes(u"C", 7, 0, u""), 0) << "already a member";
    ASSERT_EQ(Grille->GroupesColonnes().size(), 1u);
    const TGroupeColonne& groupe = Grille->GroupesColonnes()[0];
    EXPECT_EQ(groupe.NomsColonnes, (std::set<String>{u"B", u"C", u"E"}));
    EXPECT_EQ(groupe.Titre, u"Identité") << "the caption of the first declaration stays";
    EXPECT_EQ(groupe.ID, 7);
    EXPECT_EQ(groupe.Row, 0);

    // The same identifier on another row is another group.
    EXPECT_EQ(Grille->DefinirGroupeColonnes(u"B", 7, 1, u"Détail"), 1);
    ASSERT_EQ(Grille->GroupesColonnes().size(), 2u);
    TGroupeColonne trouve;
    // The search fills a copy and looks at one row: B is found on row 1 with the second group's
    // title, while E, a member on row 0 alone, is not.
    ASSERT_TRUE(Grille->TrouverGroupeParNom(u"B", trouve, 1));
    EXPECT_EQ(trouve.Titre, u"Détail");
    EXPECT_FALSE(Grille->TrouverGroupeParNom(u"b", trouve, 0)) << "names are compared exactly";
    EXPECT_FALSE(Grille->TrouverGroupeParNom(u"E", trouve, 1));
    EXPECT_FALSE(Grille->TrouverGroupeParId(7, trouve, 2));
}

TEST_F(Groupes, DeclarerUnMembreRefaitLesColonnesEtLesLignesDeTitre) {
    Grille->SetFixedRows(1);
    Grille->SetLignesTitreSelonGroupes(true);
    // RowCount includes the title rows, so the data rows are kept as a difference. Adding title
    // rows must raise RowCount by as much, or data rows would be lost.
    const std::int32_t lignesDeDonnees = Grille->RowCount() - Grille->FixedRows();
    // The group sits on row 1, so rows 0 and 1 are needed plus one below for the columns' own
    // titles: 3 in place of the single row set above.
    Grille->DefinirGroupeColonnes(u"C", 3, 1, u"Groupe");
    EXPECT_EQ(Grille->FixedRows(), 3) << "a title row under the group's row";
    EXPECT_EQ(Grille->RowCount() - Grille->FixedRows(), lignesDeDonnees);
}

TEST_F(Groupes, DefinirTitreGroupeNommeOuAjouteSansMembre) {
    Grille->DefinirGroupeColonnes(u"B", 7, 0, u"Identité");
    // Identifier 7 exists on row 0, so its title is replaced and its member B kept. Identifier 8
    // is unknown there, so an entry is added with no members.
    Grille->DefinirTitreGroupe(7, u"Personne", 0);
    Grille->DefinirTitreGroupe(8, u"Vide", 0);
    ASSERT_EQ(Grille->GroupesColonnes().size(), 2u);
    EXPECT_EQ(Grille->GroupesColonnes()[0].Titre, u"Personne");
    EXPECT_EQ(Grille->GroupesColonnes()[0].NomsColonnes.size(), 1u);
    EXPECT_EQ(Grille->GroupesColonnes()[1].Titre, u"Vide");
    EXPECT_EQ(Grille->GroupesColonnes()[1].Index, 1);
    EXPECT_TRUE(Grille->GroupesColonnes()[1].NomsColonnes.empty());
}

TEST_F(Groupes, MajGroupeIgnoreUnIndexHorsDeLaListe) {
    Grille->DefinirGroupeColonnes(u"B", 7, 0, u"Identité");
    TGroupeColonne groupe;
    // The group found is a copy: its new Tag reaches the grid's list only when MajGroupe writes it
    // back at the place given by Index.
    ASSERT_TRUE(Grille->TrouverGroupeParId(7, groupe, 0));
    groupe.Tag = 12;
    Grille->MajGroupe(groupe);
    EXPECT_EQ(Grille->GroupesColonnes()[0].Tag, 12);
    // With one group, 0 is the sole valid index. 1 is the nearest one past the end, and -1 would
    // be a huge position if taken as unsigned; in these cases the stored Tag stays 12.
    for (const std::int32_t index : {-1, 1, 5}) {
        groupe.Index = index;
        groupe.Tag = 99;
        Grille->MajGroupe(groupe);
    }
    ASSERT_EQ(Grille->GroupesColonnes().size(), 1u);
    EXPECT_EQ(Grille->GroupesColonnes()[0].Tag, 12);
}

TEST_F(Groupes, LeTitreDUnGroupeCouvreSesMembresVoisins) {
    // D is left out on purpose. B and C are neighbours and form one run from 51 to 182, while E
    // makes a second run of the same group.
    for (const char16_t* nom : {u"B", u"C", u"E"}) {
        Grille->DefinirGroupeColonnes(nom, 7, 0, u"Identité");
    }
    std::int32_t id = 0;
    EXPECT_EQ(Titre(u"B", 2, 0, false, &id), (TRect{51, 0, 182, 16}));
    EXPECT_EQ(id, 7);
    // Asked from C, the title still begins at B's left edge: the span grows to both sides of the
    // column it is asked for.
    EXPECT_EQ(Titre(u"C", 3, 0, false), (TRect{51, 0, 182, 16}));
    EXPECT_EQ(Titre(u"E", 5, 0, false, &id), (TRect{264, 0, 354, 16})) << "D stands between";
    EXPECT_EQ(id, 7);
    // The group keeps the last rectangle and is to be painted again.
    EXPECT_EQ(Grille->GroupesColonnes()[0].Rect, (TRect{264, 0, 354, 16}));
    EXPECT_FALSE(Grille->GroupesColonnes()[0].PeintureOk);
}

TEST_F(Groupes, LeTitreNeDebordePasDeLaPartieFixe) {
    // A is fixed and B scrolls. Though neighbours in one group, they get separate titles, since B
    // can move while A stays put.
    for (const char16_t* nom : {u"A", u"B"}) {
        Grille->DefinirGroupeColonnes(nom, 4, 0, u"Fixe et défilante");
    }
    EXPECT_EQ(Titre(u"A", 1, 0, false), (TRect{0, 0, 50, 16}));
    EXPECT_EQ(Titre(u"B", 2, 0, false), (TRect{51, 0, 111, 16}));
}

// Working out a title's span changes no column's display rectangle, the
// fixed ones included; the lines it adds follow the options.
TEST_F(Groupes, LeCalculDUnTitreNeTouchePasAuxRectanglesDesColonnes) {
    for (const char16_t* nom : {u"B", u"C"}) {
        Grille->DefinirGroupeColonnes(nom, 7, 0, u"Identité");
    }
    TRect r = Grille->CellRect(1, 0);
    const TRect marque{1, 2, 3, 4};
    // The marker is a rectangle no layout here would give, so if the calculation wrote to A's
    // display rectangle the comparison below would show it.
    Grille->GetColonneParNom(u"A")->SetDisplayRect(marque);
    Grille->CalculerRectTitre(u"B", 2, r, 0, false, false);
    EXPECT_EQ(r, (TRect{51, 0, 182, 16}));
    EXPECT_EQ(Grille->GetColonneParNom(u"A")->DisplayRect(), marque);

    // Without vertical lines the members touch.
    Grille->SetOptions(Grille->Options() - TListOptions{goFixedVertLine, goVertLine});
    // Taking the lines away shifts the columns, so the expected span is built from fresh cell
    // rectangles and not from the numbers of the fixture.
    const TRect b = Grille->CellRect(1, 0), c = Grille->CellRect(2, 0);
    ASSERT_EQ(c.Left, b.Right);
    EXPECT_EQ(Titre(u"B", 2, 0, false), (TRect{b.Left, 0, c.Right, 16}));
}

TEST_F(Groupes, LeTitreLimiteAuClientSArreteALaDerniereColonneEntiere) {
    Dimensionner(250, 200);  // D (183-263) is cut by the client's edge
    for (const char16_t* nom : {u"B", u"C", u"D"}) {
        Grille->DefinirGroupeColonnes(nom, 7, 0, u"Identité");
    }
    TRect r = Grille->CellRect(1, 0, false);
    // The last argument limits the title to the client. D ends at 263, past 250, so the title
    // stops at C's right edge, 182, and not in the middle of D.
    Grille->CalculerRectTitre(u"B", 2, r, 0, false, true);
    EXPECT_EQ(r, (TRect{51, 0, 182, 16}));
    // The first call has already widened r, so the cell's rectangle is read again before the same
    // title is worked out without the limit.
    r = Grille->CellRect(1, 0, false);
    Grille->CalculerRectTitre(u"B", 2, r, 0, false, false);
    EXPECT_EQ(r, (TRect{51, 0, 263, 16}));
}

TEST_F(Groupes, UneColonneDeRuptureArreteLeTitreDeuxRetraitsAvant) {
    // D is both a member and a breaker. The run from B therefore ends at C, whose right edge of
    // 182 is pulled back by two margins, and E starts afresh on the other side.
    Grille->GetColonneParNom(u"D")->SetIsListBreaker(true);
    for (const char16_t* nom : {u"B", u"C", u"D", u"E"}) {
        Grille->DefinirGroupeColonnes(nom, 7, 0, u"Identité");
    }
    EXPECT_EQ(Titre(u"B", 2, 0, false), (TRect{51, 0, 182 - 2 * Grille->MargeBrisure(), 16}));
    EXPECT_EQ(Titre(u"E", 5, 0, false), (TRect{264, 0, 354, 16}))
        << "nothing joins E across the breaker";
}

TEST_F(Groupes, UnTitreSansGroupeCouvreLesLignesDeTitreLibres) {
    // Three title rows of 22: 0-22, 23-45, 46-68.
    Grille->SetFixedRows(3);
    // B's group takes row 0 of B's column, leaving rows 1 and 2 free there. Column D has no group,
    // so its three title rows are free.
    Grille->DefinirGroupeColonnes(u"B", 7, 0, u"Identité");
    struct TCas {
        const char16_t* Nom;
        std::int32_t Col1;
        bool Etendre;
        TRect Attendu;
    };
    // The cases ask from row 1. For D the rectangle still starts at 0, so free rows above are
    // taken in as well as those below; AEtendre makes a difference for B, under its group, and
    // none for D.
    const TCas cas[] = {
        {u"B", 2, true, {51, 23, 111, 68}},   // below its group: rows 1 and 2
        {u"B", 2, false, {51, 23, 111, 45}},  // row 1 alone
        {u"D", 4, true, {183, 0, 263, 68}},   // no group at all: rows 0 to 2
        {u"D", 4, false, {183, 0, 263, 68}},
    };
    for (const TCas& c : cas) {
        // Starts at -1 so that the 0 expected below, meaning no group, must have come from the
        // call.
        std::int32_t id = -1;
        EXPECT_EQ(Titre(c.Nom, c.Col1, 1, c.Etendre, &id), c.Attendu) << c.Etendre;
        EXPECT_EQ(id, 0);
    }
    // The creation row is no title row to span.
    Grille->SetKlxOptions(TKlxOptions{AvecMultiSelec, AvecCreation});
    // Two title rows are left: under the group's row of 16, row 1 is 30 high.
    EXPECT_EQ(Titre(u"D", 4, 1, true), (TRect{183, 0, 263, 47}));
}

TEST_F(Groupes, SansGroupeLeRectangleResteCeluiDeLaCellule) {
    // Here the grid has no group at all, and the rectangle comes back untouched even with AEtendre
    // true. In the test above a group on B was enough for D's title to span several rows.
    TRect r{1, 2, 3, 4};
    EXPECT_EQ(Grille->CalculerRectTitre(u"B", 2, r, 0, true, false), 0);
    EXPECT_EQ(r, (TRect{1, 2, 3, 4}));
}

TEST_F(Groupes, AppliquerOrdreColonnesDonneOrdreEtVisibilite) {
    // Three numbers for two flags: the layout is refused as a whole, and not applied to the first
    // two columns.
    Grille->AppliquerOrdreColonnes({5, 1, 3}, {true, false});
    EXPECT_EQ(Grille->NomsColonnesVisibles(),
              (std::vector<String>{u"A", u"B", u"C", u"D", u"E", u"F"}))
        << "arrays of different lengths change nothing";
    EXPECT_EQ(Grille->ColCount(), 6);

    // The width is set while C is still grid column 2. After the layout C is grid column 1 and
    // must have brought its 75 along.
    Grille->SetLargeurColonneParNom(u"C", 75);
    // Traced: 5 shows E, 99 matches no column, 1 puts A second but hidden, 3 shows C, and the last
    // 5 is ignored, so its false does not hide E again.
    Grille->AppliquerOrdreColonnes({5, 99, 1, 3, 5}, {true, true, false, true, false});
    EXPECT_EQ(Grille->NomsColonnesVisibles(), (std::vector<String>{u"E", u"C"}))
        << "an unknown number and a second mention are skipped";
    EXPECT_EQ(Grille->ColCount(), 2);
    EXPECT_EQ(Grille->GetColWidths(1), 75) << "each grid column takes its column's width";
    // Columns the layout does not name stay in the display order, hidden.
    EXPECT_EQ(Noms(Grille->ColonnesOrdonnees()),
              (std::vector<String>{u"E", u"A", u"C", u"B", u"D", u"F"}));
    // F was not named by the layout but kept its place at the end of the display order, so once
    // shown it comes after C.
    Grille->SetColonneVisibleParNom(u"F", true);
    EXPECT_EQ(Grille->NomsColonnesVisibles(), (std::vector<String>{u"E", u"C", u"F"}));
}

TEST_F(Groupes, AppliquerOrdreColonnesGardeLesColonnesObligatoires) {
    Grille->GetColonneParNom(u"B")->ToujoursVisible = true;
    Grille->GetColonneParNom(u"C")->Autorisee = false;
    // The flags give way to the columns' own rules: B is shown despite its false because it is
    // ToujoursVisible, and C stays hidden despite its true because it is not Autorisee.
    Grille->AppliquerOrdreColonnes({1, 2, 3}, {true, false, true});
    EXPECT_EQ(Grille->NomsColonnesVisibles(), (std::vector<String>{u"A", u"B"}));
}

}  // namespace
}  // namespace vx
