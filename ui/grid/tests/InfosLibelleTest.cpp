// The count labels of the list panel: the rows' count with thousands
// separators, the selection's count (rows, cells, or a block "rows x
// columns"), their colours, and the colour setters that refresh only on a
// change.

#include <gtest/gtest.h>

#include "foundation/text/ParametresFormat.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/tests/GrilleEssai.h"

namespace vx {
namespace {

// The separator of the French settings with a plain blank, as a user reads it.
class SeparateurBlanc : public tests::TReglageTemporaire<TFormatSettings> {
public:
    // Hands the base class the function that applies settings, the current ones, and those wanted
    // meanwhile.
    SeparateurBlanc()
        : TReglageTemporaire(&DefinirParametresFormat, ParametresFormat(), Parametres()) {}

private:
    // Static because it runs while the base class is being initialised, before this object's own
    // part exists.
    static TFormatSettings Parametres() {
        TFormatSettings p = TFormatSettings::Francais();
        p.ThousandSeparator = u' ';
        return p;
    }
};

struct LibellesEssai : tests::ListeEssai {
    // Counts the calls to SurAfficherInfos, which the tests use to tell whether a change refreshed
    // the labels.
    std::int32_t Affichages = 0;
    LibellesEssai() {
        AjouterColonnes({u"A", u"B", u"C", u"D", u"E"});
        Grille->SetKlxOptions({AvecMultiSelec});
        // Installed after the columns and options are set, so refreshes caused by that setup are
        // not counted.
        Liste->SurAfficherInfos = [this](TComponent* ASender) {
            EXPECT_EQ(ASender, Liste);
            ++Affichages;
        };
    }
    TInfosLibelle& Extraction() { return *Liste->GetLibelleExtraction(); }
    TInfosLibelle& Selection() { return *Liste->GetLibelleSelection(); }
    // Adds the option to those already set. With it the selection's label counts cells; without
    // it, rows.
    void ModeCellules() { Grille->SetOptions(Grille->Options() + TListOptions{goCellSelect}); }
    // Selects the block of cells from (AC1, AL1) to (AC2, AL2), data rows.
    void Bloc(std::int32_t AC1, std::int32_t AL1, std::int32_t AC2, std::int32_t AL2) {
        const std::int32_t f = Grille->FixedRows() - 1;
        Grille->SelectionnerAuClic({AC1, AL1 + f}, 0);
        Grille->SelectionnerAuClic({AC2, AL2 + f}, ssShift);
    }
};

TEST(InfosLibelle, LesLibellesSontCeuxDeLaBandeEtAutomatiquesALaCreation) {
    LibellesEssai essai;
    ASSERT_NE(essai.Liste->GetLibelleExtraction(), nullptr);
    // The same pointer is expected, not an equal text: the object drives the label that sits in
    // the horizontal scroll bar's band and has none of its own.
    EXPECT_EQ(essai.Extraction().Label(), essai.Liste->AscenseurHorizontal()->LabelExtraction());
    EXPECT_EQ(essai.Selection().Label(), essai.Liste->AscenseurHorizontal()->LabelSelection());
    EXPECT_TRUE(essai.Extraction().Automatique());
    EXPECT_TRUE(essai.Extraction().Autosize()) << "on at creation, whatever its default";
    EXPECT_EQ(essai.Extraction().CouleurFond(), clNone);
    EXPECT_EQ(essai.Selection().CouleurPolice(), clNone);

    essai.Selection().DefinirBulle(u"Lignes choisies");
    EXPECT_EQ(essai.Selection().LireBulle(), u"Lignes choisies");
    // Giving the hint a text also switches its display on, with no separate call.
    EXPECT_TRUE(essai.Selection().Label()->ShowHint);
    essai.Extraction().SetAlignment(taRightJustify);
    EXPECT_EQ(essai.Extraction().Label()->Alignment(), taRightJustify);
}

TEST(InfosLibelle, LeNombreDeLignesALesSeparateursDeMilliers) {
    // Declared before the grid, so the separator is in place when the labels are first written and
    // is given back after the grid is gone.
    SeparateurBlanc separateur;
    LibellesEssai essai;
    essai.Grille->SetRowCount(essai.Grille->FixedRows() + 12345);
    EXPECT_EQ(essai.Extraction().Caption(), u"12 345");
    EXPECT_GT(essai.Affichages, 0) << "SurAfficherInfos follows the refresh";

    // From here the caption is the caller's. The change to 3 rows would otherwise overwrite it
    // with "3".
    essai.Extraction().SetAutomatique(false);
    essai.Extraction().SetCaption(u"à moi");
    essai.Grille->SetRowCount(essai.Grille->FixedRows() + 3);
    EXPECT_EQ(essai.Extraction().Caption(), u"à moi") << "not automatic: the caller's caption";
}

TEST(InfosLibelle, LaSelectionCompteLignesCellulesOuBloc) {
    SeparateurBlanc separateur;
    struct Cas {
        const char* Nom;
        std::int32_t C1, L1, C2, L2;
        const char16_t* Attendu;
    };
    // Rows 2 to 4 and columns 1 to 4 give 3 by 4, written "3x4". When one side is 1, the label is
    // the plain number of cells, without the "x".
    const Cas cas[] = {
        {"a block of 3 rows by 4 columns: rows first", 1, 2, 4, 4, u"3x4"},
        {"a single column of 5 cells", 2, 1, 2, 5, u"5"},
        {"a single row of 4 cells", 1, 3, 4, 3, u"4"},
        {"one cell", 3, 3, 3, 3, u"1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new grid for each case, so that no selection is left over from the one before.
        LibellesEssai essai;
        essai.Grille->SetRowCount(essai.Grille->FixedRows() + 10);
        essai.ModeCellules();
        essai.Bloc(c.C1, c.L1, c.C2, c.L2);
        EXPECT_EQ(essai.Selection().Caption(), c.Attendu);
    }

    LibellesEssai lignes;
    lignes.Grille->SetRowCount(lignes.Grille->FixedRows() + 1500);
    // Five columns are selected over 1500 rows, yet the label says 1 500 and not 7 500: outside
    // cell mode the columns do not count.
    lignes.Liste->SelectionnerTout();
    EXPECT_EQ(lignes.Selection().Caption(), u"1 500") << "rows, without goCellSelect";
}

TEST(InfosLibelle, LesCouleursDeLaSelectionSuiventLaSelection) {
    LibellesEssai essai;
    essai.Grille->SetRowCount(essai.Grille->FixedRows() + 4);
    TVXLabel& label = *essai.Selection().Label();
    // The grid has rows but no selection, and the refresh is asked for directly, so the colours
    // read below are those of the empty state.
    essai.Liste->AfficherInfos();
    EXPECT_EQ(label.Color(), clGray) << "nothing selected";
    EXPECT_EQ(label.Font().Color(), clBlack);

    // Selecting is enough to refresh the label: its colours change with no call to AfficherInfos.
    essai.Liste->SelectionnerTout();
    EXPECT_EQ(label.Color(), essai.Grille->CouleurAccent());
    EXPECT_EQ(label.Font().Color(), VXJeuxCouleurs::CouleurTexteSelection());

    // A chosen background replaces the accent colour, and the text colour is then worked out from
    // it to stay readable.
    essai.Selection().DefinirCouleurFond(TColor{0x102030});
    EXPECT_EQ(label.Color(), TColor{0x102030}) << "the caller's colour wins";
    EXPECT_EQ(label.Font().Color(), CouleurTexteContrastee(TColor{0x102030}));
    essai.Selection().DefinirCouleurPolice(clRed);
    EXPECT_EQ(label.Font().Color(), CouleurTexteContrastee(TColor{0x102030}))
        << "the font colour plays no part for the selection's label";
}

TEST(InfosLibelle, LeLibelleDesLignesPrendLesCouleursDemandees) {
    LibellesEssai essai;
    TVXLabel& label = *essai.Extraction().Label();
    essai.Extraction().DefinirCouleurFond(TColor{0x00FFFF});
    EXPECT_EQ(label.Color(), TColor{0x00FFFF});
    EXPECT_EQ(label.Font().Color(), CouleurTexteContrastee(TColor{0x00FFFF}));
    // Here the font colour asked for does replace the contrast colour, unlike on the selection's
    // label in the test above.
    essai.Extraction().DefinirCouleurPolice(clRed);
    EXPECT_EQ(label.Font().Color(), clRed);
    // clNone withdraws the choice, and the label goes back to its parent's colour.
    essai.Extraction().DefinirCouleurFond(clNone);
    EXPECT_TRUE(label.ParentColor()) << "no colour chosen: the band's";
}

TEST(InfosLibelle, UneCouleurDejaDonneeNeRafraichitPas) {
    LibellesEssai essai;
    essai.Extraction().DefinirCouleurFond(clYellow);
    const std::int32_t apresPremiere = essai.Affichages;
    // Makes sure a real change does refresh; otherwise the equality below would also hold if the
    // colours never refreshed anything.
    EXPECT_GT(apresPremiere, 0);
    essai.Extraction().DefinirCouleurFond(clYellow);
    // No font colour has been chosen yet, so clNone changes nothing and must not refresh, just
    // like the second clYellow.
    essai.Extraction().DefinirCouleurPolice(clNone);
    EXPECT_EQ(essai.Affichages, apresPremiere);
    // A real change refreshes exactly once, hence the + 1 and not a mere increase.
    essai.Extraction().DefinirCouleurPolice(clBlue);
    EXPECT_EQ(essai.Affichages, apresPremiere + 1);
}

TEST(InfosLibelle, UnLibelleMasqueGardeSonTexte) {
    LibellesEssai essai;
    essai.Grille->SetRowCount(essai.Grille->FixedRows() + 2);
    // While hidden the label is not written: the count goes from 2 to 7 and the caption stays at
    // "2".
    essai.Extraction().SetVisible(false);
    essai.Grille->SetRowCount(essai.Grille->FixedRows() + 7);
    EXPECT_EQ(essai.Extraction().Caption(), u"2");
    essai.Extraction().SetVisible(true);
    // The refresh is asked for once the label is visible again, and the caption catches up with
    // the 7 rows.
    essai.Liste->AfficherInfos();
    EXPECT_EQ(essai.Extraction().Caption(), u"7");
}

}  // namespace
}  // namespace vx
