// The grid's lines as delimited text: the quoting of fields, the ranges of
// a selection, the level filter, the panel's fixed areas, and the copy to
// the clipboard with its message.

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

#include "ui/grid/moteur/ChainesExportListe.h"
#include "ui/grid/tests/ClavierEssai.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/lists/CanvasExportCSV.h"
#include "ui/window/Bitmap.h"
#include "ui/window/curseurs/Curseurs.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

using Lignes = std::vector<String>;

// A flat list of four columns A..D whose cells read "<column>-<row>".
struct ListeExport : tests::ListePlateEssai {
    // Titles are set to the column names so that the first exported line reads A, B, C, D.
    explicit ListeExport(std::int32_t ALignes = 3) : ListePlateEssai(ALignes, 4) {
        for (tests::TColonneEssai* c : Colonnes) {
            c->TitreCourt = c->Nom;
            c->TitreLong = c->Nom;
        }
        // Starts without options; the test of the creation row turns on AvecCreation itself.
        Grille->SetKlxOptions({});
    }
    // Returns the lines without touching the clipboard, as the last argument is false. A level of
    // -1 means no filter, and the two null arguments leave out the picture converter and the list
    // of columns without text.
    Lignes Exporter(Char ADelimiter = u'\t', bool ASelection = false, std::int32_t ANiveau = -1) {
        return Grille->ExporterLignes(ADelimiter, nullptr, nullptr, ANiveau, ASelection, false);
    }
    // An empty vector clears the selection, which brings the export back to the whole list.
    void SelectionnerLignes(std::vector<std::uint32_t> ALignes) {
        Grille->AffecterSelectionLignes(TypeEnsemble<std::uint32_t>(std::span(ALignes)));
    }
};

struct CasChamps {
    const char* Nom;
    std::vector<String> Champs;
    Char Delimiteur;
    String Attendu;
};

// A space, a quote, a control character or the current delimiter causes quoting, so the same a;b
// is quoted under ';' and bare under a tab. Inner quotes are doubled. A lone empty field is
// written as two quotes, while two empty fields need only the delimiter between them.
TEST(ExportCSV, LesChampsSontEntouresQuandIlsLeDemandent) {
    const CasChamps cas[] = {
        {"plain fields", {u"a", u"b"}, u'\t', u"a\tb"},
        {"a space", {u"a b", u"c"}, u'\t', u"\"a b\"\tc"},
        {"an inner quote doubled", {u"dit \"oui\""}, u';', u"\"dit \"\"oui\"\"\""},
        {"the delimiter", {u"a;b", u"c"}, u';', u"\"a;b\";c"},
        {"a control character", {u"a\x01"}, u';', u"\"a\x01\""},
        {"a tab with another delimiter", {u"a\tb"}, u';', u"\"a\tb\""},
        {"a delimiter of another line kept", {u"a;b"}, u'\t', u"a;b"},
        {"a line of one empty field", {u""}, u'\t', u"\"\""},
        {"two empty fields", {u"", u""}, u'\t', u"\t"},
        {"accents need nothing", {u"élève"}, u'\t', u"élève"},
    };
    for (const CasChamps& c : cas)
        EXPECT_EQ(TVelmontListe::JoindreChampsCSV(c.Champs, c.Delimiteur), c.Attendu) << c.Nom;
}

// The line ending is a terminator, not a separator: one line gives one CRLF, and no lines give an
// empty text.
TEST(ExportCSV, ChaqueLigneFinitParCRLFLaDerniereComprise) {
    EXPECT_EQ(TVelmontListe::TexteLignesExport({u"a", u"b"}), u"a\r\nb\r\n");
    EXPECT_EQ(TVelmontListe::TexteLignesExport({}), u"");
}

TEST(ExportCSV, LaListeEntiereDonneLesTitresPuisUneLigneParRangee) {
    ListeExport l(3);
    // Replaces the text of column A on row 2; its space gets that one field quoted while its
    // neighbours stay bare.
    l.Textes[2] = u"deux mots";
    EXPECT_EQ(l.Exporter(), (Lignes{u"A\tB\tC\tD", u"A-1\tB-1\tC-1\tD-1",
                                    u"\"deux mots\"\tB-2\tC-2\tD-2", u"A-3\tB-3\tC-3\tD-3"}));
}

TEST(ExportCSV, UnGroupeEcritSonTitreUneFois_UnTitreRepeteEstVide) {
    ListeExport l(1);
    l.Grille->SetFixedRows(2);
    // The row count includes the fixed rows: two title rows and one data row make 3.
    l.Grille->SetRowCount(3);
    l.Grille->SetAvecGroupesColonnes(true);
    // The third argument is the title row, counted from 0, so the group covers B to D on the first
    // row and their own titles show on the second.
    for (const char16_t* nom : {u"B", u"C", u"D"})
        l.Grille->DefinirGroupeColonnes(nom, 1, 0, u"Identité");
    const Lignes lignes = l.Exporter(u';');
    // Stops the test here on a wrong size, since the lines below are read by index.
    ASSERT_EQ(lignes.size(), 3u);
    // A shows its title on both rows: the second is written empty.
    EXPECT_EQ(lignes[0], u"A;Identité;;");
    // The group's title stood above B, C and D, so their own titles are new on this row and are
    // written; A would only repeat itself.
    EXPECT_EQ(lignes[1], u";B;C;D");
    EXPECT_EQ(lignes[2], u"A-1;B-1;C-1;D-1");
}

// Suppressing a repeated title applies to a column's own title, not to a group's. A group called B
// placed right under the column title B must still be written, or the group would vanish from the
// text.
TEST(ExportCSV, LeTitreDUnGroupeSEcritMemeEgalACeluiDuDessus) {
    ListeExport l(1);
    l.Grille->SetFixedRows(3);
    l.Grille->SetRowCount(4);
    l.Grille->SetAvecGroupesColonnes(true);
    // The second row groups B and C under "B", the title B shows on the row
    // above; the third row groups C alone, whose column wrote nothing above.
    for (const char16_t* nom : {u"B", u"C"}) l.Grille->DefinirGroupeColonnes(nom, 1, 1, u"B");
    l.Grille->DefinirGroupeColonnes(u"C", 2, 2, u"Notes");
    const Lignes lignes = l.Exporter(u';');
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0], u"A;B;C;D");
    // C is covered by the group, so its field is empty, and A and D are empty because they repeat
    // the row above.
    EXPECT_EQ(lignes[1], u";B;;") << "the group's title is written on its row";
    // C's own title comes back under the group row that left it empty.
    EXPECT_EQ(lignes[2], u";;Notes;");
}

// A height of 0 hides a row, and the export follows what is shown: row 2 leaves no blank line
// behind.
TEST(ExportCSV, LesRangeesSansHauteurNeSontPasEcrites) {
    ListeExport l(3);
    l.Grille->SetRowHeight(l.Ligne(2), 0);
    EXPECT_EQ(l.Exporter(u';'), (Lignes{u"A;B;C;D", u"A-1;B-1;C-1;D-1", u"A-3;B-3;C-3;D-3"}));
}

TEST(ExportCSV, SelectionDeLignesOuRienDeSelectionne) {
    ListeExport l(4);
    // 5 is the title line plus the four rows.
    EXPECT_EQ(l.Exporter(u'\t', true).size(), 5u) << "nothing selected: the whole list";
    l.SelectionnerLignes({2, 4});
    EXPECT_EQ(l.Exporter(u'\t', true),
              (Lignes{u"A\tB\tC\tD", u"A-2\tB-2\tC-2\tD-2", u"A-4\tB-4\tC-4\tD-4"}));
}

// Selected cells are given as column and row, with columns counted from 0: 1 is B and 3 is D. Rows
// without a selected cell are skipped, so row 2 is missing, yet the title line is written in full.
// Unselected cells leave empty fields, which keeps each value under its title.
TEST(ExportCSV, TroisCellulesDesColonnes2Et4DeDeuxRangees) {
    ListeExport l(3);
    l.Grille->SetOptions(l.Grille->Options() + TListOptions{goCellSelect});
    TVelmontListe::TGridCellsSelection cellules;
    cellules.push_back({1, l.Ligne(1)});
    cellules.push_back({3, l.Ligne(1)});
    cellules.push_back({1, l.Ligne(3)});
    l.Grille->SetCellulesSelectionnees(cellules);
    // One empty field for column A, left of the range; C is inside the
    // range but never selected; D is not selected on row 3.
    EXPECT_EQ(l.Exporter(u';', true), (Lignes{u"A;B;C;D", u";B-1;;D-1", u";B-3;;"}));
}

// Cells on the title row or past the last row do not count as a selection. The export falls back
// to the whole list, and the copy message must agree by naming the list rather than the selection.
TEST(ExportCSV, DesCellulesSelectionneesHorsDesDonneesExportentToutLaListe) {
    ListeExport l(2);
    l.Grille->SetOptions(l.Grille->Options() + TListOptions{goCellSelect});
    TVelmontListe::TGridCellsSelection cellules;
    cellules.push_back({1, 0});                         // a title cell
    cellules.push_back({1, l.Grille->RowCount() + 3});  // past the last row
    l.Grille->SetCellulesSelectionnees(cellules);
    EXPECT_EQ(l.Exporter(u';', true), l.Exporter(u';', false));
    EXPECT_EQ(l.Exporter(u';', true).size(), 3u);
    l.Grille->ExporterLignes(u'\t', nullptr, nullptr, -1, true, true);
    EXPECT_EQ(l.Liste->MessageTransitoire(), u"La liste a été copiée dans le presse-papiers");
}

TEST(ExportCSV, UneCelluleQuiCouvreTroisColonnesLesLaisseVides) {
    ListeExport l(2);
    // On row 1 the cell of B covers B, C and D. The two covered columns still get their
    // delimiters, so the line keeps four fields; row 2 has no span and is written normally.
    l.Colonnes[1]->Spans[1] = 3;
    EXPECT_EQ(l.Exporter(u';')[1], u"A-1;B-1;;");
    EXPECT_EQ(l.Exporter(u';')[2], u"A-2;B-2;C-2;D-2");
}

// The handler chooses through AType: idxRemplacerCellule swaps one field and goes on, while
// idxRemplacerLigne writes its text and ends the line. Here x takes the place of B-1, fin that of
// C-1, and D-1 is never written, leaving three fields instead of four.
TEST(ExportCSV, LePanneauPeutRemplacerUnChampOuFinirLaLigne) {
    ListeExport l(2);
    l.Liste->OnIndexationLigne = [](TComponent*, std::int32_t ACol, std::int32_t,
                                    TypeIndexation& AType, String& ATexte) {
        if (ACol == 1) {
            ATexte = u"x";
            AType = idxRemplacerCellule;
        }
        if (ACol == 2) {
            ATexte = u"fin";
            AType = idxRemplacerLigne;
        }
    };
    EXPECT_EQ(l.Exporter(u';')[1], u"A-1;x;fin");
}

TEST(ExportCSV, LeFiltreDeNiveauNeGardeQueSesRangeesEtSArreteAuBoutDesInfos) {
    ListeExport l(4);
    // Entry 0 describes row 1, so three entries cover rows 1 to 3 of the four. Levels 1, 2, 1 keep
    // rows 1 and 3 under a filter of 1; the title line is not filtered.
    std::vector<TypeInfosCell> infos(3);
    infos[0].Level = 1;
    infos[1].Level = 2;
    infos[2].Level = 1;
    l.Grille->SetInfosLignesExport(infos);
    // Row 4 lies beyond the information: the export stops before it.
    EXPECT_EQ(l.Exporter(u';', false, 1),
              (Lignes{u"A;B;C;D", u"A-1;B-1;C-1;D-1", u"A-3;B-3;C-3;D-3"}));
    EXPECT_EQ(l.Exporter(u';', false, -1).size(), 5u) << "no filter: every row";
}

// Fixed bottom lines keep the tab even when the export uses ';', and "1 2" stays unquoted despite
// its space. With 2 leading columns the title lands in B, giving an empty A, Total, then the texts
// of C and D. With 4, the title lands in D and replaces the text there.
TEST(ExportCSV, LesLignesFixesDuBasSontSepareesParDesTabulations) {
    ListeExport l(1);
    l.Liste->SetNombreFixedBottomRows(1);
    // What the descriptors draw: C and D their values, any of them the
    // title it is asked for.
    for (tests::TColonneEssai* c : l.Colonnes) {
        // Copied by value into the callback, which is called during the export, after this loop
        // variable is gone.
        const String nom = c->Nom;
        c->TexteBas = [nom](std::int32_t, std::int32_t) {
            return nom == u"C" ? String(u"1 2") : nom == u"D" ? String(u"3") : String();
        };
        c->TitreBas = [](std::int32_t, std::int32_t) { return String(u"Total"); };
    }
    struct Cas {
        std::int32_t Titres;
        String Attendu;
    };
    // The title stands in the last leading column, the texts in their own
    // columns, raw (no quoting) whatever the delimiter.
    for (const Cas& c :
         {Cas{0, u"\t\t1 2\t3"}, Cas{2, u"\tTotal\t1 2\t3"}, Cas{4, u"\t\t\tTotal"}}) {
        l.Liste->SetNombreColonnesTitreBas(c.Titres);
        const Lignes lignes = l.Exporter(u';');
        ASSERT_EQ(lignes.size(), 3u);
        EXPECT_EQ(lignes[2], c.Attendu) << c.Titres << " leading columns";
    }
}

// Texts of a right-hand column are matched to list rows, not to output lines. They are joined by a
// tab even when the fields use ';', and the entry after the row texts goes to the bottom line.
// That line has four tabs: three between the columns A to D and one before pied.
TEST(ExportCSV, LesColonnesFixesADroiteSuiventLeursRangeesMemeSousUneSelection) {
    ListeExport l(4);
    TZonesFixesPanneau& zones = l.Liste->ZonesFixes();
    zones.ColonnesDroite.push_back({u"Somme", {u"s1", u"s2", u"s3", u"s4", u"pied"}, 1});
    l.Liste->SetNombreFixedBottomRows(1);
    l.Colonnes[0]->TexteBas = [](std::int32_t, std::int32_t) { return String(u"t"); };
    EXPECT_EQ(l.Exporter(u';'),
              (Lignes{u"A;B;C;D\tSomme", u"A-1;B-1;C-1;D-1\ts1", u"A-2;B-2;C-2;D-2\ts2",
                      u"A-3;B-3;C-3;D-3\ts3", u"A-4;B-4;C-4;D-4\ts4", u"t\t\t\t\tpied"}));
    // With fewer lines than rows each text stays beside its own row, and
    // no line past the list is written.
    l.SelectionnerLignes({3});
    EXPECT_EQ(l.Exporter(u';', true),
              (Lignes{u"A;B;C;D\tSomme", u"A-3;B-3;C-3;D-3\ts3", u"t\t\t\t\tpied"}));
    // Hides row 3 and clears the selection. The output is then the titles, rows 1, 2 and 4, and
    // the bottom line: 5 lines, where index 3 must carry s4 and not s3.
    l.Grille->SetRowHeight(l.Ligne(3), 0);
    l.SelectionnerLignes({});
    const Lignes lignes = l.Exporter(u';');
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[3], u"A-4;B-4;C-4;D-4\ts4");
}

TEST(ExportCSV, AvecLaLigneDeCreationLesColonnesADroiteSautentSaCellule) {
    ListeExport l(2);
    // The creation row is the last fixed row.
    l.Grille->SetKlxOptions({AvecCreation});
    // Two fixed rows are the titles and the creation row; with two data rows that makes 4. The
    // creation row is not exported, so its text in the right-hand column must be skipped too, or
    // s1 would slide down to row 2.
    l.Grille->SetFixedRows(2);
    l.Grille->SetRowCount(4);
    l.Liste->ZonesFixes().ColonnesDroite.push_back({u"Somme", {u"creation", u"s1", u"s2"}, 0});
    EXPECT_EQ(l.Exporter(u';'),
              (Lignes{u"A;B;C;D\tSomme", u"A-1;B-1;C-1;D-1\ts1", u"A-2;B-2;C-2;D-2\ts2"}));
}

// One grid column more than the column table holds is enough to give no lines at all, not even the
// titles.
TEST(ExportCSV, UneGrilleDontLesColonnesNeCorrespondentPasNExporteRien) {
    ListeExport l(2);
    l.Grille->SetColCount(l.Grille->ColCount() + 1);
    EXPECT_TRUE(l.Exporter().empty());
}

TEST(ExportCSV, LeSablierPendantLExport_LeCurseurRevientMemeSurUneErreur) {
    ListeExport l(2);
    // A cursor other than the default, so that restoring the previous one can be told apart from
    // merely resetting it.
    Screen::SetCursor(crCross);
    TCursor pendant = crDefault;
    l.Liste->OnIndexationLigne = [&](TComponent*, std::int32_t, std::int32_t, TypeIndexation&,
                                     String&) { pendant = Screen::GetCursor(); };
    // The handler runs in the middle of the export and notes the cursor shown then; afterwards the
    // canvas, its text and its width must all be back to their idle values.
    l.Exporter();
    EXPECT_EQ(pendant, crHourGlass);
    EXPECT_EQ(Screen::GetCursor(), crCross);
    EXPECT_FALSE(l.Grille->EstCanvasExport());
    EXPECT_EQ(l.Grille->TexteExport(), u"");
    EXPECT_EQ(l.Grille->LargeurExport(), 0);

    // An exception from the panel's handler must reach the caller, but only after the export has
    // dropped its canvas and restored the cursor.
    l.Liste->OnIndexationLigne = [](TComponent*, std::int32_t, std::int32_t, TypeIndexation&,
                                    String&) { throw std::runtime_error("owner"); };
    EXPECT_THROW(l.Exporter(), std::runtime_error);
    EXPECT_FALSE(l.Grille->EstCanvasExport()) << "no canvas left behind";
    EXPECT_EQ(Screen::GetCursor(), crCross);
    // The cursor is shared by the whole program, so it is put back for the tests that follow.
    Screen::SetCursor(crDefault);
}

// A column that draws a picture itself and describes nothing.
class TColonnePicto : public TInfoColonne {
public:
    TColonnePicto() : TInfoColonne(u"Picto", 40, u"") {
        TitreCourt = TitreLong = Nom;
        FImage.SetSize(8, 8);
    }
    // Returning false gives the export no description to take text from, leaving only what
    // DessinerCellule paints on the canvas.
    bool GetInfosCell(std::uint32_t, TListKlxDrawState&, TypeInfosCell&) override { return false; }
    void DessinerCellule(std::int32_t, std::int32_t, TRect& ARect, TListKlxDrawState) override {
        GetCanvas()->Draw(ARect.Left, ARect.Top, FImage);
    }

private:
    TBitmap FImage;
};

// A picture without text is resolved in order: the panel's hint first, then the converter, and
// failing both the column's name is noted. Row 1 gets its hint, so the converter's text appears
// only on row 2.
TEST(ExportCSV, UneImageSansTexteDemandeLeHintDuPanneauPuisLeConvertisseur) {
    ListeExport l(2);
    l.Grille->AjouterColonne(std::make_unique<TColonnePicto>());
    std::vector<std::tuple<std::int32_t, std::int32_t, String>> demandes;
    l.Liste->SurAccederHint = [&](TComponent*, std::int32_t AColonne, std::int32_t ALigne,
                                  const String& ANom, std::int32_t&) {
        demandes.emplace_back(AColonne, ALigne, ANom);
        return ALigne == 1 ? String(u"présent") : String();
    };
    std::vector<String> sansTexte;
    const Lignes lignes = l.Grille->ExporterLignes(
        u';', [](const TGraphic&) { return String(u"image"); }, &sansTexte, -1, false, false);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[1], u"A-1;B-1;C-1;D-1;présent");
    EXPECT_EQ(lignes[2], u"A-2;B-2;C-2;D-2;image") << "the converter when the hint is empty";
    ASSERT_FALSE(demandes.empty());
    // The hint is asked with both numbers counted from 1: the picture column is the fifth, and the
    // first request is for row 1, not for the title.
    EXPECT_EQ(demandes.front(), std::make_tuple(5, 1, String(u"Picto")));
    EXPECT_TRUE(sansTexte.empty());

    // Without a converter the column is noted, once, as having no text.
    l.Grille->ExporterLignes(u';', nullptr, &sansTexte, -1, false, false);
    // The second run reuses the same vector, so a name already noted by an earlier export must not
    // be added again. Row 2 is what causes the note, as row 1 still has its hint.
    l.Grille->ExporterLignes(u';', nullptr, &sansTexte, -1, false, false);
    EXPECT_EQ(sansTexte, (std::vector<String>{u"Picto"}));
}

TEST(ExportCSV, UneImageSansColonneNAjoutePasDeNomVide) {
    ListeExport l(1);
    // A grid column past the column table, which the panel paints.
    const std::int32_t sansColonne = l.Grille->ColCount();
    // The extra column makes ExporterLignes return nothing, so this test opens the export itself
    // and asks for a single cell between DebutExport and FinExport.
    l.Grille->SetColCount(sansColonne + 1);
    TBitmap image;
    image.SetSize(8, 8);
    l.Liste->OnDrawCell = [&](TComponent*, std::int32_t ACol, std::int32_t, const TRect& ARect,
                              const TListKlxDrawState&) {
        if (ACol == sansColonne) l.Grille->GetCanvasDessin()->Draw(ARect.Left, ARect.Top, image);
    };
    ASSERT_TRUE(l.Grille->DebutExport(meCSV));
    TypeInfosDessin info;
    l.Grille->CalcDrawInfo(info, 10000, 10000);
    std::vector<String> sansTexte;
    EXPECT_EQ(l.Grille->TexteCelluleExport(sansColonne, l.Ligne(1), info, nullptr, &sansTexte),
              u"");
    // Read before FinExport, while the export is still open. It proves that a picture was met, so
    // the empty list below comes from the missing column and not from a cell where nothing was
    // drawn.
    ASSERT_NE(l.Grille->GraphicExport(), nullptr) << "the panel drew its picture";
    l.Grille->FinExport();
    EXPECT_TRUE(sansTexte.empty());
}

// Measuring a column needs a canvas, and during an export the canvas in place is the one
// collecting text. A request made from the panel's handler must therefore do nothing: width 0
// returned, column unchanged, no cells collected, same canvas.
TEST(ExportCSV, UnAjustementDemandePendantLExportEstRefuse) {
    ListeExport l(2);
    // A column without default width: its auto-fit must measure.
    l.Grille->AjouterColonne(std::make_unique<tests::TColonneEssai>(u"E", 0));
    // Shows that index 4, column E, can be measured, so the 0 obtained later can only come from
    // the refusal.
    ASSERT_GT(l.Grille->AjusterLargeurColonne(4, false), 0) << "outside an export it measures";
    // Taken before the handler is installed, as the undisturbed result to compare with.
    const Lignes attendues = l.Exporter(u';');
    std::int32_t largeur = -1;
    TCanvasExportCSV* pendant = nullptr;
    bool canvasGarde = true;
    l.Liste->OnIndexationLigne = [&](TComponent*, std::int32_t ACol, std::int32_t, TypeIndexation&,
                                     String&) {
        // Acts once per line, on the first column, so the requests arrive while the rest of that
        // line is still to be written.
        if (ACol != 0) return;
        pendant = l.Grille->CanvasExport();
        largeur = l.Grille->AjusterLargeurColonne(4, true);
        l.Grille->CalculerInfosColonne(4);
        // Accumulates over the lines: one change of canvas keeps the flag false to the end.
        canvasGarde = canvasGarde && l.Grille->CanvasExport() == pendant;
    };
    const std::int32_t avant = l.Grille->GetColWidths(4);
    const Lignes lignes = l.Exporter(u';');
    // Makes sure the handler did run; otherwise the checks on the canvas and the widths would pass
    // without testing anything.
    ASSERT_NE(pendant, nullptr);
    EXPECT_TRUE(canvasGarde) << "the running export keeps its canvas";
    EXPECT_EQ(largeur, 0);
    EXPECT_EQ(l.Grille->GetColWidths(4), avant);
    EXPECT_TRUE(l.Grille->CellulesColonne().empty());
    EXPECT_EQ(lignes, attendues) << "the export is whole";
    EXPECT_EQ(lignes[1], u"A-1;B-1;C-1;D-1;E-1");
    EXPECT_FALSE(l.Grille->EstCanvasExport());
}

// --- The copy ------------------------------------------------------------------------

TEST(CopieListe, CtrlCSansSelectionCopieToutLaListe) {
    ListeExport l(2);
    // Known text put in first, so that content left by another test cannot pass for a copy.
    Clipboard().SetAsText(u"avant");
    tests::Raccourci(*l.Grille, 'C', ssCtrl);
    EXPECT_EQ(Clipboard().AsText(), u"A\tB\tC\tD\r\nA-1\tB-1\tC-1\tD-1\r\nA-2\tB-2\tC-2\tD-2\r\n");
    EXPECT_TRUE(l.Liste->MessageTransitoireAffiche());
    EXPECT_EQ(l.Liste->MessageTransitoire(), u"La liste a été copiée dans le presse-papiers");
}

TEST(CopieListe, CtrlCCopieLaSelection_ShiftToutLaListe) {
    ListeExport l(3);
    l.SelectionnerLignes({2});
    tests::Raccourci(*l.Grille, 'C', ssCtrl);
    EXPECT_EQ(Clipboard().AsText(), u"A\tB\tC\tD\r\nA-2\tB-2\tC-2\tD-2\r\n");
    EXPECT_EQ(l.Liste->MessageTransitoire(), u"La sélection a été copiée dans le presse-papiers");
    // Shift ignores the selection that is still in place. The sizes are enough to tell the two
    // copies apart: 9 characters for the titles and 17 for each row, CRLF included, give 60 for
    // the whole list against 26 for the selection.
    tests::Raccourci(*l.Grille, 'C', ssCtrl | ssShift);
    EXPECT_EQ(Clipboard().AsText().size(), TVelmontListe::TexteLignesExport(l.Exporter()).size());
    EXPECT_EQ(l.Liste->MessageTransitoire(), u"La liste a été copiée dans le presse-papiers");
}

// Level 0 is already a filter, unlike -1, so the message speaks of lines rather than of the list.
TEST(CopieListe, LesLignesDUnNiveauOntLeurMessage) {
    ListeExport l(2);
    l.Grille->ExporterLignes(u'\t', nullptr, nullptr, 0, false, true);
    EXPECT_EQ(l.Liste->MessageTransitoire(), u"Les lignes ont été copiées dans le presse-papiers");
}

TEST(CopieListe, UnTexteVideLaissePressePapiersEtMessage) {
    ListeExport l(2);
    // The column mismatch makes the export empty. CopierListe must then keep the user's clipboard
    // as it was and not announce a copy that did not happen.
    l.Grille->SetColCount(l.Grille->ColCount() + 1);
    Clipboard().SetAsText(u"avant");
    l.Liste->CopierListe(-1);
    EXPECT_EQ(Clipboard().AsText(), u"avant");
    EXPECT_FALSE(l.Liste->MessageTransitoireAffiche());
}

}  // namespace
}  // namespace vx
