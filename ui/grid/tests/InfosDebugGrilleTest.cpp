// The grid's debug aids: its commands (the paint spy, the worst cell), one
// cell's paint procedures and the HTML report of its columns and groups.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "testing/PompeQt.h"
#include "ui/drawing/debug/I_InfoDebug.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"

namespace vx {

namespace {

using tests::Pomper;

// A column that paints its cells with one procedure, and the cells of row
// Pire with three.
class TColonneTracee : public TInfoColonne {
public:
    TColonneTracee(TVelmontListe* AGrille, const String& ANom)
        : TInfoColonne(ANom, 60, u""), Grille(AGrille) {}
    // The order of the calls matters, because the tests compare the recorded names one by one:
    // DrawStdCell alone on an ordinary row; DrawStdCell, DrawShadeCell, DrawStdCell on row Pire.
    void DessinerCellule(std::int32_t, std::int32_t ARow, TRect& ARect,
                         TListKlxDrawState AState) override {
        Grille->DrawStdCell(ARect, Nom, AState);
        if (ARow != Pire) return;
        Grille->DrawShadeCell(ARect, Nom, AState);
        Grille->DrawStdCell(ARect, Nom, AState);
    }
    TVelmontListe* Grille;
    // A grid row, title rows included. At -1 it matches no row, so the column paints with one
    // procedure everywhere.
    std::int32_t Pire = -1;
};

// The spy's switch is global to the program. Clearing it on both sides keeps a test that stops at
// a failed ASSERT from leaving it on for the next one.
struct TEspionCoupe {
    TEspionCoupe() { EspionPeinturesActif = false; }
    ~TEspionCoupe() { EspionPeinturesActif = false; }
};

class InfosDebugGrille : public ::testing::Test {
protected:
    InfosDebugGrille() {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        // At 96 DPI a width of 60 given to a column is 60 pixels. The setting is global too, hence
        // the reset in the destructor.
        DefinirDpi(96);
    }
    ~InfosDebugGrille() override { DefinirDpi(0); }

    // Goes through the IInfoDebug interface, as a debug tool would, and fails the test when the
    // grid does not offer it. A kind missing from the dictionary comes back as an empty text, so
    // an empty result does not tell a missing entry from an empty one.
    static String Infos(TVelmontListe* AGrille, TypeDebugGenerique AGenre) {
        RefPtr<IInfoDebug> source = Supports<IInfoDebug>(AGrille);
        EXPECT_TRUE(source);
        if (!source) return {};
        std::unique_ptr<TypeDicoDebug> dico = source->GetInfosDebug();
        const auto it = dico->find(AGenre);
        return it == dico->end() ? String() : it->second;
    }

    // As a member it is set up before the fixture's constructor body runs and undone after the
    // destructor's, so the spy is off during the whole setup.
    TEspionCoupe Espion;
};

TEST_F(InfosDebugGrille, LesTroisCommandesEtLEspionQuEllesBasculent) {
    tests::ListeEssai essai;
    RefPtr<ICommandesDebug> source = Supports<ICommandesDebug>(essai.Grille);
    ASSERT_TRUE(source);
    const TDbgCommandList commandes = source->GetCommandesDebug();
    ASSERT_EQ(commandes.size(), 3u);
    EXPECT_EQ(commandes[0].Name, u"Activer espion structure peintures");
    EXPECT_EQ(commandes[0].Tag, 1);
    EXPECT_EQ(commandes[1].Name, u"Désactiver espion structure peintures");
    EXPECT_EQ(commandes[1].Tag, 0);
    EXPECT_EQ(commandes[2].Name, u"ClampInView pire cellule");
    // The same Tag as the command that switches the spy off: the Tag alone does not tell the
    // commands apart.
    EXPECT_EQ(commandes[2].Tag, 0);

    // Execute receives the command itself as its argument, so the same entry is named twice.
    commandes[0].Execute(commandes[0]);
    EXPECT_TRUE(EspionPeinturesActif);
    commandes[1].Execute(commandes[1]);
    EXPECT_FALSE(EspionPeinturesActif);
}

TEST_F(InfosDebugGrille, LesProceduresDUneCelluleSansToucherALEcranNiALEspion) {
    tests::ListeEssai essai;
    auto possede = std::make_unique<TColonneTracee>(essai.Grille, u"A");
    // The grid takes ownership of the column just below, so a plain pointer is kept first in order
    // to set Pire afterwards.
    TColonneTracee* colonne = possede.get();
    essai.Grille->AjouterColonne(std::move(possede));
    essai.Grille->SetRowCount(essai.Grille->FixedRows() + 5);
    colonne->Pire = 3;

    // The cell is given as column, then row. Row 2 is not Pire, so a single procedure is recorded.
    essai.Grille->EnregistrerProceduresCellule({0, 2});
    EXPECT_EQ(essai.Grille->ProceduresPeinture().Items(), (std::vector<String>{u"DrawStdCell"}));
    // A capture replaces the list and does not add to it: three names are expected after this one,
    // not four.
    essai.Grille->EnregistrerProceduresCellule({0, 3});
    EXPECT_EQ(essai.Grille->ProceduresPeinture().Items(),
              (std::vector<String>{u"DrawStdCell", u"DrawShadeCell", u"DrawStdCell"}));
    // The spy was on for the capture only, and the drawing canvas is back.
    EXPECT_FALSE(EspionPeinturesActif);
    EXPECT_FALSE(essai.Grille->EstCanvasExport());

    // No displayed column there: nothing, and the previous list is gone.
    essai.Grille->EnregistrerProceduresCellule({5, 2});
    EXPECT_EQ(essai.Grille->ProceduresPeinture().Count(), 0);
}

TEST_F(InfosDebugGrille, LaPireCelluleEstAtteinteEtSaLigneSeuleSelectionnee) {
    tests::ListeEssai essai;
    TVelmontListe* grille = essai.Grille;
    // With rows of 20, data row 31 starts at least 600 below the first one, out of view until the
    // grid scrolls.
    grille->SetDefaultRowHeight(20);
    auto possede = std::make_unique<TColonneTracee>(grille, u"B");
    TColonneTracee* b = possede.get();
    // A is added before B although B was created first, so B is grid column 1, the column expected
    // for the worst cell. A keeps its Pire at -1 and never paints more than once per cell.
    grille->AjouterColonne(std::make_unique<TColonneTracee>(grille, u"A"));
    grille->AjouterColonne(std::move(possede));
    auto source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
    grille->SetInterfaceur(source);
    grille->SetRowCount(grille->FixedRows() + 40);
    b->Pire = grille->FixedRows() + 30;  // data row 31, below the visible rows
    // Rows 1 and 2 are selected beforehand, so that a single selected row at the end proves the
    // old selection was replaced and not extended.
    TypeEnsemble<std::uint32_t> autres;
    autres.Add(1);
    autres.Add(2);
    grille->AffecterSelectionLignes(autres);
    // The grid must still be at its first data row, otherwise the later check on TopRow would
    // prove no scrolling.
    ASSERT_EQ(grille->TopRow(), grille->FixedRows());

    grille->ClampInViewPireCellule();
    // Unlike the capture of one cell, this command leaves the spy on; the fixture's TEspionCoupe
    // switches it off after the test.
    EXPECT_TRUE(EspionPeinturesActif);
    EXPECT_EQ(grille->PireCellule(), (TListCoord{1, b->Pire}));
    // Three is the number of procedures B runs on its row Pire, against one for the other cells.
    EXPECT_EQ(grille->MaxPeintures(), 3);
    EXPECT_EQ(grille->GetNombreLignesSelectionnees(), 1);
    // Selected rows are counted from 1, and the value is the data row: grid row FixedRows + 30 is
    // data row 31.
    EXPECT_EQ(grille->GetLigneSelectionnee(1), 31u);
    EXPECT_GT(grille->TopRow(), grille->FixedRows());
    EXPECT_FALSE(grille->CellRect(1, b->Pire).EstVide());
}

TEST_F(InfosDebugGrille, SansColonneOuSansDescripteurLeRapportLeDit) {
    tests::ListeEssai essai;
    TVelmontListe* grille = essai.Grille;
    // The grid's own columns, without any descriptor.
    ASSERT_GT(grille->ColCount(), 0);
    // The warning needs columns without descriptors. With no column at all, further down, there is
    // nothing to warn about and the text is empty.
    EXPECT_EQ(Infos(grille, dgRecommande),
              u"<div style=\"color: red; font-weight: bold;\">Liste codée sans InfoColonnes "
              u"!</div>");
    // The expected text is built from the grid's current counts, so the test holds whatever number
    // of fixed rows and columns a new grid has.
    EXPECT_EQ(Infos(grille, dgInfos), Format(u"FixedCols: %d<br>FixedRows: %d",
                                             {grille->FixedCols(), grille->FixedRows()}));

    // Taking the last column away also brings the fixed columns down to 0, as the report below
    // shows.
    grille->SetColCount(0);
    EXPECT_EQ(Infos(grille, dgRecommande), u"");
    EXPECT_EQ(Infos(grille, dgInfos),
              Format(u"FixedCols: 0<br>FixedRows: %d<br>Aucune colonne", {grille->FixedRows()}));
}

TEST_F(InfosDebugGrille, LesTablesDesColonnesAfficheesPuisDesAutres) {
    tests::ListeEssai essai;
    TVelmontListe* grille = essai.Grille;
    grille->SetFixedCols(0);
    auto a = std::make_unique<TInfoColonne>(u"A", 60, u"");
    // The ampersand is there to check the escaping: the report must show it as &amp;.
    a->TitreLong = u"Long & A";
    a->TitreCourt = u"cA";
    a->ToujoursVisible = true;
    grille->AjouterColonne(std::move(a));
    grille->AjouterColonne(std::make_unique<TInfoColonne>(u"B", 70, u""));
    grille->AjouterColonne(std::make_unique<TInfoColonne>(u"C", 80, u""));
    // B is hidden between two visible columns. The display order becomes A, C, B, which gives B
    // rank 3 while its number stays 2.
    grille->SetColonneVisibleParNom(u"B", false);

    const String html = Infos(grille, dgInfosColonnes);
    const String entete =
        u"<table border=\"1\"><tr><th>Rang</th><th>Numero</th><th>Nom</th><th>Long</th>"
        u"<th>Court</th><th>DPI96</th><th>Largeur</th><th>LuePersistance</th>"
        u"<th>TInfoColonne</th><th>BtnPop</th><th>BtnAct</th><th>BtnPrm</th><th>Rect</th></tr>";
    const auto visibles = html.find(u"Triées visibles<br>" + entete);
    // The search text begins with the end of a table, so the second heading is found only where it
    // directly follows a finished table.
    const auto toutes = html.find(u"</table><br>Triées toutes<br>" + entete);
    ASSERT_NE(visibles, String::npos) << Utf16VersUtf8(html);
    ASSERT_NE(toutes, String::npos) << Utf16VersUtf8(html);
    EXPECT_LT(visibles, toutes);

    // A: always visible (red), rank 1, its rectangle; the descriptor's
    // class name loses "TInfoColonne", whatever its case.
    const TRect rectA = grille->GetColonneGrille(0)->DisplayRect();
    EXPECT_FALSE(rectA.EstVide());
    // The whole row is compared, so the order of the cells counts. 60 is the width at 96 DPI given
    // to the constructor, whereas the next cell is read from the grid, which may hold another
    // value.
    const String ligneA = Format(
        u"<tr style=\"color: red;background-color: %s;\"><td>1</td><td>1</td><td>A</td>"
        u"<td>Long &amp; A</td><td>cA</td><td>60</td><td>%d</td><td>False</td><td></td>"
        u"<td></td><td></td><td></td><td>%s</td></tr>",
        {VXHTMLUtils::CouleurVersCSS(grille->CouleurFondEtat(TListKlxDrawState())),
         grille->GetColonneGrille(0)->Largeur, RectVersTexte(rectA)});
    EXPECT_NE(html.find(ligneA), String::npos) << Utf16VersUtf8(html);
    // B, hidden, comes last with rank 3 and no rectangle.
    const auto ligneB = html.find(u"<td>3</td><td>2</td><td>B</td>");
    ASSERT_NE(ligneB, String::npos) << Utf16VersUtf8(html);
    EXPECT_GT(ligneB, toutes);
    // Starting from B's row, the missing rectangle must be directly followed by the end of the
    // table, which makes B its last row.
    EXPECT_NE(html.find(u"<td>Null</td></tr></table>", ligneB), String::npos);
    // The first "Null" of the whole report is also the first one from B's row on, so no column
    // listed before B lacks a rectangle.
    EXPECT_EQ(html.find(u"<td>Null</td>"), html.find(u"<td>Null</td>", ligneB));
}

TEST_F(InfosDebugGrille, LesGroupesMalPeintsSontSignales) {
    tests::ListeEssai essai;
    TVelmontListe* grille = essai.Grille;
    // Row 0 is for the group and row 1 for the titles of the columns themselves.
    grille->SetFixedRows(2);
    for (const char16_t* nom : {u"A", u"B"})
        grille->AjouterColonne(std::make_unique<TInfoColonne>(nom, 60, u""));
    grille->DefinirGroupeColonnes(u"A", 7, 0, u"Groupe");
    // The same identifier on the same row, so B joins A's group and the report has a single row
    // naming both.
    grille->DefinirGroupeColonnes(u"B", 7, 0, u"Groupe");
    ASSERT_EQ(grille->GroupesColonnes().size(), 1u);

    // Never painted: the group did not reach the screen.
    ASSERT_FALSE(grille->GroupesColonnes()[0].PeintureOk);
    // The report depends on these two values: not painted and with an empty rectangle, the group
    // is written in bold red with a message in place of its rectangle.
    ASSERT_TRUE(grille->GroupesColonnes()[0].Rect.EstVide());

    const String html = Infos(grille, dgInfosColonnes);
    const String attendu =
        u"<table border=\"1\"><caption>Groupes de colonnes</caption><tr><th>ID</th>"
        u"<th>Titre</th><th>Rect</th><th>BtnPop</th><th>BtnAct</th><th>BtnPrm</th>"
        u"<th>NomsColonnes</th><th>Row</th></tr><tr style=\"color: red; font-weight: bold;\">"
        u"<td>7</td><td>Groupe</td><td>Groupe non appliqué<br/>peinture écrasée</td><td></td>"
        u"<td></td><td></td><td>A<br />B<br /></td><td>0</td></tr></table>";
    EXPECT_NE(html.find(attendu), String::npos) << Utf16VersUtf8(html);
}

}  // namespace

}  // namespace vx
