// The grouped calculations page: its columns per source column and kind,
// the "Calculs groupés" column, the rows per level, the date sum, the
// framing of a minimum or maximum in the list, and its height.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/listviews/statistiques/FonctionsStats.h"
#include "ui/listviews/tests/StatistiquesEssai.h"

namespace vx {
namespace {

using tests::Nombre;

// A page over a list of four columns: Nom, Note, Bonus, Rendu (positions
// 0 to 3), owned by a form.
class FonctionsStats : public ::testing::Test {
protected:
    // The columns are added before the page is created, so the page starts on a source that
    // already has its four columns. The form, not this fixture, owns the page, which is why Page
    // is a plain pointer.
    FonctionsStats() : Forme(tests::OuvrirFormeEssai(96, {0, 0, 700, 500})) {
        Source->AjouterColonne(u"Nom", u"Nom de l'élève");
        Source->AjouterColonne(u"Note", u"Note finale");
        Source->AjouterColonne(u"Bonus", u"Points de bonus");
        Source->AjouterColonne(u"Rendu", u"Date de rendu");
        Page =
            CreerVXForm<TFormFonctionsStats>(Forme.get(), RefPtr<IDataSourceListe>(Source.get()));
    }
    ~FonctionsStats() override { tests::FermerFormeEssai(Forme); }

    // The selection is set first and the page refreshed after it, so a test can read the grid as
    // soon as this returns. A later call replaces the selection, as the height test does with its
    // two cases. In the cells, Nombre(8, 1, 2) is the value 8 in column 1, row 2; a fourth
    // argument gives the level.
    void Analyser(const std::vector<TypeInfosCell>& ACellules) {
        Source->Selectionner(ACellules);
        Page->Actualiser();
    }
    TVelmontListe& Grille() const { return *Page->ListeFunc->Grille(); }
    // Long titles of the visible columns, from left to right, turned into UTF-8 so that they
    // compare with plain literals and read well in a failed test.
    std::vector<std::string> Titres() const {
        std::vector<std::string> titres;
        for (std::int32_t i = 0; i < Grille().ColonnesVisibles().Count(); ++i)
            titres.push_back(Utf16VersUtf8(Grille().ColonnesVisibles().Items(i)->TitreLong));
        return titres;
    }
    // The cell the grid shows in column C for data row L (from 1).
    TypeInfosCell Cellule(std::int32_t C, std::int32_t L) const {
        // L counts displayed rows, level rows included: in an unfolded group 1 is the level row,
        // then come Min 2, Max 3, Somme 4, Moyenne 5 and Occurence 6. The checks are EXPECT
        // because ASSERT cannot be used in a function that returns a value, so a bad row is
        // reported and the reading goes on.
        TypeInfosCell cellule;
        TListKlxDrawState etat;
        const std::uint32_t cle = Page->Lignes().CleDeLigne(L);
        EXPECT_NE(cle, 0u) << "row " << L;
        EXPECT_TRUE(Grille().ColonnesVisibles().Items(C)->GetInfosCell(cle, etat, cellule));
        return cellule;
    }
    // One text per displayed row. Level rows are put in brackets to tell them from function rows,
    // whose text is read from the grid's column 0 as a user would see it.
    std::vector<std::string> Libelles() const {
        std::vector<std::string> libelles;
        for (std::int32_t l = 1; l <= Page->Lignes().NombreLignes(); ++l) {
            const TLigneAffichage* ligne = Page->Lignes().Article(Page->Lignes().CleDeLigne(l));
            libelles.push_back(ligne->FCumul ? "[" + Utf16VersUtf8(ligne->FLevelString) + "]"
                                             : Utf16VersUtf8(Cellule(0, l).ToString(iceDefault)));
        }
        return libelles;
    }

    std::unique_ptr<TForm> Forme;
    // The fixture keeps its own reference beside the one handed to the page, so tests can change
    // the selection and read the marks the page asked for.
    RefPtr<tests::TSourceStatsEssai> Source{Creer<tests::TSourceStatsEssai>()};
    TFormFonctionsStats* Page = nullptr;
};

TEST_F(FonctionsStats, UneColonneDeNombresDonneCinqFonctionsSousSonTitre) {
    Analyser({Nombre(12, 1, 1), Nombre(8, 1, 2), Nombre(15, 1, 3)});

    EXPECT_EQ(Titres(), (std::vector<std::string>{"Fonctions", "Note finale"}));
    EXPECT_TRUE(Grille().GroupesColonnes().empty());
    // A lone number column gets no group, so the fixed rows are just the title row; with two
    // columns a second one appears.
    EXPECT_EQ(Page->ListeFunc->FixedRows(), 1);
    EXPECT_EQ(Libelles(), (std::vector<std::string>{"[Niveau 1]", "Min", "Max", "Somme", "Moyenne",
                                                    "Occurence"}));
    // The single level row is there but takes no room.
    EXPECT_EQ(Grille().GetRowHeights(Page->ListeFunc->FixedRows()), 0);
    // Grid rows count from 0 with the fixed rows first, so data row L is grid row FixedRows() + L
    // - 1. This one is data row 2, Min.
    EXPECT_GT(Grille().GetRowHeights(Page->ListeFunc->FixedRows() + 1), 0);
    EXPECT_EQ(Cellule(1, 2).FValue, 8);
    // The minimum keeps the position of the cell it came from, here the 8 of column 1, row 2. The
    // click tests further down rely on that position to frame the right cell.
    EXPECT_EQ(Cellule(1, 2).FCellPos, (TPoint{1, 2}));
    EXPECT_EQ(Cellule(1, 3).FValue, 15);
    EXPECT_EQ(Cellule(1, 4).FValue, 35);
    // The mean of 12, 8 and 15 is 35 / 3, which has no exact binary form, hence the tolerance.
    EXPECT_NEAR(Cellule(1, 5).FValue, 35.0 / 3, 1e-9);
    EXPECT_EQ(Cellule(1, 6).FValue, 3);
    EXPECT_TRUE(Page->AvecDonnees());
    EXPECT_TRUE(Page->ListeFunc->Visible());
}

TEST_F(FonctionsStats, DeuxColonnesSontGroupeesSousNombreAvecLeurTotal) {
    Analyser({Nombre(12, 1, 1), Nombre(8, 1, 2), Nombre(1, 2, 1), Nombre(3, 2, 2)});

    EXPECT_EQ(Titres(), (std::vector<std::string>{"Fonctions", "Note finale", "Points de bonus",
                                                  "Calculs groupés"}));
    // Fatal on purpose: the next line takes the first group by reference and would read out of
    // bounds in an empty list.
    ASSERT_EQ(Grille().GroupesColonnes().size(), 1u);
    const TGroupeColonne& groupe = Grille().GroupesColonnes()[0];
    EXPECT_EQ(Utf16VersUtf8(groupe.Titre), "Nombre");
    EXPECT_EQ(groupe.NomsColonnes.size(), 3u) << "both columns and their total";
    EXPECT_EQ(Page->ListeFunc->FixedRows(), 2) << "the group's title row";

    // Data row 4 is Somme.
    EXPECT_EQ(Cellule(1, 4).FValue, 20);
    EXPECT_EQ(Cellule(2, 4).FValue, 4);
    // The total is a cell of its own kind that carries formatted text, so it is compared as text:
    // 12 + 8 + 1 + 3 = 24. Its minimum is the 1 of the second column, and its count is 2 + 2 = 4.
    const TypeInfosCell total = Cellule(3, 4);
    EXPECT_EQ(total.FDrawCell, dwTotal);
    EXPECT_EQ(total.FTotalStyle, tsAverage);
    EXPECT_EQ(total.FTexte, TypeInfosCell::CreateNombre(24, 2).ToString(iceStat));
    EXPECT_EQ(Cellule(3, 2).FTexte, Nombre(1, 2, 1).ToString(iceStat)) << "minimum over both";
    EXPECT_EQ(Cellule(3, 6).FTexte, TypeInfosCell::CreateNombre(4, 0).ToString(iceStat));
}

TEST_F(FonctionsStats, LaPremiereColonneDeLaListeNeCompteQueSesCellules) {
    // Position 0 is a column of its own, not every column of its kind.
    Analyser({Nombre(5, 0, 1), Nombre(7, 0, 2), Nombre(100, 1, 1)});
    EXPECT_EQ(Titres(), (std::vector<std::string>{"Fonctions", "Nom de l'élève", "Note finale",
                                                  "Calculs groupés"}));
    // Column 0 holds 5 and 7, which gives a maximum of 7, a sum of 12 and a count of 2. If
    // position 0 stood for the whole kind, the 100 of column 1 would come in and give 100, 112 and
    // 3.
    EXPECT_EQ(Cellule(1, 3).FValue, 7) << "Max";
    EXPECT_EQ(Cellule(1, 4).FValue, 12) << "Somme";
    EXPECT_EQ(Cellule(1, 6).FValue, 2) << "Occurence";
    EXPECT_EQ(Cellule(2, 4).FValue, 100);
    EXPECT_EQ(Cellule(3, 4).FTexte, TypeInfosCell::CreateNombre(112, 2).ToString(iceStat));
}

TEST_F(FonctionsStats, DetaillerParNiveauDonneUnGroupeParNiveauLeNiveauZeroEnDernier) {
    // Level 0: 100 and 200; level 1: 1, 2, 3; level 2: 10.
    Analyser({Nombre(100, 1, 1, 0), Nombre(1, 1, 2, 1), Nombre(2, 1, 3, 1), Nombre(10, 1, 4, 2),
              Nombre(3, 1, 5, 1), Nombre(200, 1, 6, 0)});
    EXPECT_TRUE(Page->PanelTitre->Visible());
    ASSERT_TRUE(Page->CBSepLvl->Enabled());
    EXPECT_EQ(Page->Lignes().NombreLignes(), 6) << "all levels together until detailed";
    EXPECT_FALSE(Page->ListeFunc->AvecBouton(bDeploiement));

    // The analysis has to come first, since the box is enabled only once the selection holds
    // several levels.
    Page->CBSepLvl->SetChecked(true);  // its click refreshes the page

    // The number in a label is the group's place, not the source level: "[Niveau 3]" is the group
    // of level 0.
    EXPECT_EQ(Libelles(), (std::vector<std::string>{
                              "[Niveau 1]", "Min", "Max", "Somme", "Moyenne", "Occurence",
                              "[Niveau 2]", "Min", "Max", "Somme", "Moyenne", "Occurence",
                              "[Niveau 3]", "Min", "Max", "Somme", "Moyenne", "Occurence"}));
    // The groups are levels 1, 2, then 0: their counts and sums say which.
    EXPECT_EQ(Cellule(1, 6).FValue, 3);
    // A group takes six rows, so in the group at place g (from 0) Somme is row 6g + 4 and
    // Occurence row 6g + 6. That gives rows 4 and 6 for level 1, 10 and 12 for level 2, and 16 and
    // 18 for level 0, whose sum is 100 + 200.
    EXPECT_EQ(Cellule(1, 4).FValue, 6);
    EXPECT_EQ(Cellule(1, 12).FValue, 1);
    EXPECT_EQ(Cellule(1, 10).FValue, 10);
    EXPECT_EQ(Cellule(1, 18).FValue, 2);
    EXPECT_EQ(Cellule(1, 16).FValue, 300);
    EXPECT_GT(Grille().GetRowHeights(Page->ListeFunc->FixedRows()), 0) << "level rows show";
    EXPECT_TRUE(Page->ListeFunc->AvecBouton(bDeploiement));
    // A level row's cells name its place.
    EXPECT_EQ(Cellule(1, 13).FTexte, u"3");

    // Folding a level hides its five rows.
    ASSERT_TRUE(Page->Lignes().ModifierDeploiement(Page->Lignes().CleDeLigne(1), false));
    // 18 - 5 = 13, because the level row itself stays displayed.
    EXPECT_EQ(Page->Lignes().NombreLignes(), 13);
}

TEST_F(FonctionsStats, UnSeulNiveauLaisseLaCaseDesactiveeEtLeBandeauCache) {
    // Both cells are at level 2, which shows that what matters is the number of distinct levels,
    // not that the level is 0.
    Analyser({Nombre(1, 1, 1, 2), Nombre(2, 1, 2, 2)});
    EXPECT_FALSE(Page->CBSepLvl->Enabled());
    EXPECT_FALSE(Page->PanelTitre->Visible());
    EXPECT_EQ(Page->Lignes().NombreLignes(), 6);
}

TEST_F(FonctionsStats, LaSommeDeDatesEstLeTexteDeLaCelluleDeSomme) {
    TypeInfosCell d1 = TypeInfosCell::CreateDate(Calendrier::EncoderDate(2024, 3, 1), 8);
    TypeInfosCell d2 = TypeInfosCell::CreateDate(Calendrier::EncoderDate(2024, 3, 20), 8);
    // The positions are set by hand, as CreateDate is given none; column 3 is what places the
    // dates under "Date de rendu".
    d1.FCellPos = {3, 1};
    d2.FCellPos = {3, 2};
    Analyser({d1, d2});

    EXPECT_EQ(Titres(), (std::vector<std::string>{"Fonctions", "Date de rendu"}));
    TFuncResult attendu;
    // The expected texts come from the same calculation, run directly on the source's table, so
    // the test checks what the page does with the result.
    ASSERT_TRUE(CalculerFonctions(Source->GetTableStats(), dwDate, 3, -1, attendu));
    const TypeInfosCell somme = Cellule(1, 4);
    EXPECT_EQ(somme.ToString(iceDefault), attendu[ftSum].ToString(iceDefault));
    // A sum of dates means nothing: no date is shown for it.
    EXPECT_EQ(somme.ToString(iceDefault), u"");
    // A minimum of dates does have a meaning: 1 March comes before 20 March, so the first cell's
    // date is shown.
    EXPECT_EQ(Cellule(1, 2).ToString(iceDefault), d1.ToString(iceDefault));
}

TEST_F(FonctionsStats, SansNombreLaGrilleEstCacheeSansLigne) {
    // Text cells yield no calculation column, which leaves the "Fonctions" column alone and no row
    // at all, not even a level row.
    Analyser({tests::Texte(u"Alice", 0, 1), tests::Texte(u"Bob", 0, 2)});
    EXPECT_EQ(Titres(), (std::vector<std::string>{"Fonctions"}));
    EXPECT_EQ(Page->Lignes().NombreArticles(), 0u);
    EXPECT_FALSE(Page->AvecDonnees());
    EXPECT_FALSE(Page->ListeFunc->Visible());
}

// --- Framing a minimum or maximum -----------------------------------------------

class FonctionsStatsMontrees : public FonctionsStats {
protected:
    // The mouse tests need a grid that is laid out on a shown window, so the form and the page are
    // shown and the pending events run before a test begins.
    FonctionsStatsMontrees() {
        Forme->Show();
        Page->Show();
        tests::Pomper();
    }
    // Clicks the middle of a cell, with ALigneDonnee counted from 1 as in Cellule. The ASSERT
    // leaves this helper only, so the test that called it goes on after a failure.
    void Cliquer(std::int32_t C, std::int32_t ALigneDonnee) {
        Grille().Invalidate();
        Grille().Update();
        const TRect r =
            Grille().CellRect(C, Page->ListeFunc->FixedRows() + ALigneDonnee - 1, false);
        ASSERT_FALSE(r.EstVide());
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        // Moves the clock on between clicks, so that two of them in a row are not close enough to
        // pass for a double click.
        Instant += 1000;
        tests::Souris(Grille().Widget(), QEvent::MouseButtonPress, p, Instant);
        tests::Souris(Grille().Widget(), QEvent::MouseButtonRelease, p, Instant);
        tests::Pomper();
    }
    std::uint64_t Instant = 0;
};

TEST_F(FonctionsStatsMontrees, LeMaxMarqueSaCelluleLaSommeRien) {
    Analyser({Nombre(12, 1, 4), Nombre(30, 1, 7), Nombre(8, 1, 9)});
    // Emptied after the analysis, so that the marks read below come from the clicks alone.
    Source->Marques.clear();

    Cliquer(1, 3);  // Max
    ASSERT_FALSE(Source->Marques.empty());
    // The last request holds one point, column 1 and row 7, where the 30 is.
    EXPECT_EQ(Source->Marques.back(), (std::vector<TPoint>{{1, 7}}));

    Cliquer(1, 2);  // Min
    EXPECT_EQ(Source->Marques.back(), (std::vector<TPoint>{{1, 9}}));

    Cliquer(1, 4);  // Somme
    EXPECT_TRUE(Source->Marques.back().empty()) << "the list is asked to mark nothing";
}

TEST_F(FonctionsStatsMontrees, DixLignesAuPlusSansDefilement) {
    // Height of all the rows, title rows included, each with its grid line. Rows of height 0, such
    // as a single level's row, are skipped whole so that their line is not counted either.
    auto hauteurs = [&] {
        std::int32_t toutes = 0;
        for (std::int32_t r = 0; r < Grille().RowCount(); ++r)
            if (const std::int32_t h = Grille().GetRowHeights(r); h > 0)
                toutes += h + Page->ListeFunc->ListLineWidth();
        return toutes;
    };
    const std::int32_t dix =
        10 * (Page->ListeFunc->DefaultRowHeight() + Page->ListeFunc->ListLineWidth());

    // One level: a title row and five function rows, all shown.
    Analyser({Nombre(1, 1, 1, 1), Nombre(2, 1, 2, 1)});
    tests::Pomper();
    // Fatal, because with ten rows or more the next check would no longer test the case where
    // everything fits. Here six rows have a height.
    ASSERT_LT(hauteurs(), dix);
    EXPECT_EQ(Grille().Height(), hauteurs());

    // Two levels detailed: eighteen rows, ten of them shown.
    Analyser({Nombre(1, 1, 1, 1), Nombre(2, 1, 2, 2)});
    Page->CBSepLvl->SetChecked(true);
    tests::Pomper();
    // Two groups of six rows and the title row make 13, more than the ten at which the height
    // stops growing.
    ASSERT_GT(hauteurs(), dix);
    EXPECT_EQ(Grille().Height(), dix);
}

}  // namespace
}  // namespace vx
