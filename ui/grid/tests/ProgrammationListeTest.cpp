/*
 * Drives the list panel and the grid engine inside it through their public calls, then checks what
 * both report: defaults, row heights, buttons, levels, scroll bars, batched layout, column widths,
 * stored column settings, sort keys and ideal sizes. Most tests build a fresh ListeEssai, act on
 * its Liste (the panel) and read back through its Grille (the engine), so a value that stops at
 * the panel is noticed. Layout calls are counted in the Appels log kept by the test list. The CSV
 * ban and the structure spy are process-wide, so a test that changes one declares a guard object
 * ahead of the list it affects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/panneau/HauteursLignesListe.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/ListeSansBandesEssai.h"
#include "ui/lists/ImplPersistanceColonnes.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx {
namespace {

using tests::ListeEssai;

// The process-wide CSV switch, put back whatever the test does.
class TInterdictionCSV {
public:
    // The destructor writes false rather than a saved value, so two of these must not overlap: the
    // inner one would lift the ban while the outer still needs it.
    TInterdictionCSV() { TVXCustomSkinListe::SetBoutonsCSVInterdits(true); }
    ~TInterdictionCSV() { TVXCustomSkinListe::SetBoutonsCSVInterdits(false); }
};

// The structure spy on, put back whatever the test does.
class TEspionStructure {
public:
    // The initialiser runs before the body, so FAncien holds the value from before the spy is
    // turned on. Reading it after the assignment would save true and leave the spy on for the
    // tests that follow.
    TEspionStructure() : FAncien(OptionsLibrairies().EspionStructureVelmont) {
        OptionsLibrairies().EspionStructureVelmont = true;
    }
    ~TEspionStructure() { OptionsLibrairies().EspionStructureVelmont = FAncien; }

private:
    bool FAncien;
};

// Compares whole strings, so an entry that merely contains AAppel is not counted. An empty log
// gives 0.
std::int32_t Compter(const std::vector<std::string>& AAppels, const std::string& AAppel) {
    return static_cast<std::int32_t>(std::count(AAppels.begin(), AAppels.end(), AAppel));
}

TEST(ProgrammationListe, UneListeCreeeParCodeALesValeursParDefaut) {
    TForm forme{nullptr};
    // Built directly rather than through ListeEssai, so no fixture setup comes between the
    // constructor and the values read. The form is passed as owner and the test never deletes the
    // list itself.
    auto* liste = new TVXCustomSkinListe(&forme);
    TVelmontListe& g = *liste->Grille();
    EXPECT_EQ(g.Name(), u"Liste");
    EXPECT_EQ(g.CurrentPPI(), 96);
    EXPECT_EQ(liste->ColCount(), 5);
    EXPECT_EQ(liste->RowCount(), 5);
    EXPECT_EQ(liste->FixedCols(), 1);
    EXPECT_EQ(liste->FixedRows(), 1);
    EXPECT_EQ(liste->DefaultRowHeight(), 22);
    // 320 by 110 pixels: the default counts times the default cell sizes. Neither the lines
    // between cells nor the taller title row (30) enters the initial size.
    EXPECT_EQ(liste->Width(), 5 * 64);
    EXPECT_EQ(liste->Height(), 5 * 22);
    EXPECT_EQ(g.HauteurTitre(), 30);
    EXPECT_EQ(g.HauteurTitreSecondaire(), 16);
    EXPECT_EQ(liste->DefaultColWidth(), 64);
    EXPECT_EQ(liste->DefaultMinColWidth(), 5);
    EXPECT_EQ(liste->ListLineWidth(), 1);
    EXPECT_EQ(liste->Options(), kListOptionsDefaut);
    EXPECT_EQ(liste->KlxOptions(), TKlxOptions{AvecMultiSelec});
    EXPECT_TRUE(liste->Editable());
    EXPECT_EQ(liste->ScrollBars(), ssBoth);
    EXPECT_TRUE(liste->ShowHint);
    EXPECT_FALSE(liste->ShowHintTitre());
    EXPECT_EQ(liste->NombreTris(), 0);
    EXPECT_EQ(liste->NombreNiveaux(), 0);
    EXPECT_EQ(liste->NiveauCourant(), 0);
    EXPECT_FALSE(liste->AvecBoutonSansCumul());
    EXPECT_EQ(liste->GestionExportCSVMultiListes(), nullptr);
    EXPECT_EQ(liste->CurseurGrille(), 0);
    EXPECT_EQ(liste->HintCursor(), 2);
    EXPECT_EQ(liste->NormalCursor(), 0);
    EXPECT_EQ(liste->DragCursor(), crDrag);
    EXPECT_NE(g.CouleurLigneCreation(), clNone);

    // The CSV button is the one button shown; the others are not made yet.
    EXPECT_TRUE(liste->AvecBoutonExportCSV());
    TVXFlatBoutonImage* csv = liste->GetBouton(bExport);
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(csv->Owner(), liste);
    EXPECT_EQ(csv->Parent(), liste->AscenseurVertical()) << "the buttons live on the band";
    EXPECT_EQ(csv->Hint, u"Copier dans le presse-papier (format CSV)");
    // The grid keeps the keyboard: neither the buttons nor the bars take
    // the focus in turn.
    EXPECT_FALSE(csv->TabStop);
    EXPECT_FALSE(liste->AscenseurVertical()->TabStop);
    EXPECT_FALSE(liste->AscenseurHorizontal()->TabStop);
    // The index is a byte, so the message widens it to int; streamed as it is, it would print as a
    // character.
    for (std::uint8_t b = 0; b < kNombreBoutonsInternes; ++b) {
        if (b == bExport) continue;
        EXPECT_FALSE(liste->AscenseurVertical()->ExisteBouton(static_cast<TypeBoutonInterne>(b)))
            << int(b);
    }
}

TEST(ProgrammationListe, LesClassesDeTailleDonnentLesHauteursDeLignes) {
    // A byte: every class past 1 is the tallest.
    const std::pair<std::uint8_t, std::int32_t> cas[] = {
        {0, 18}, {2, 26}, {1, 22}, {3, 26}, {255, 26}};
    // One list goes through all the classes, and the order goes up and down (18, 26, 22, 26, 26).
    // A height that depended on the previous one, instead of on the class alone, would fail.
    ListeEssai essai;
    for (const auto& [classe, hauteur] : cas) {
        essai.Liste->InitialiserHauteurs(classe);
        EXPECT_EQ(essai.Liste->DefaultRowHeight(), hauteur) << int(classe);
        EXPECT_EQ(essai.Grille->HauteurTitre(), 30);
        EXPECT_EQ(essai.Grille->HauteurTitreSecondaire(), 16);
        EXPECT_EQ(essai.Liste->FacteurPolice(), 1.0) << "the first text size";
    }
}

TEST(ProgrammationListe, UneClasseDeTailleDonneePendantLeZoomLeTermineEtGardeSaHauteur) {
    // At some level the zoomed height of class 1 is that of class 2: the
    // class's height must stay, whatever the zoom gave.
    for (std::int32_t niveau = 2; niveau <= 6; ++niveau) {
        // A new list for each level, so each round starts from level 1 with no zoom left over from
        // the round before.
        ListeEssai essai;
        TVelmontListe& g = *essai.Grille;
        // The default five rows end at row 4, and row 5 is read below.
        g.ChangeSize(3, 11);
        essai.Liste->InitialiserHauteurs(1);
        // Zoom takes a number of steps, not a target: from level 1, Zoom(1) gives level 2 and
        // Zoom(5) gives level 6.
        g.Zoom(niveau - 1);
        ASSERT_EQ(g.NiveauZoom(), niveau);
        essai.Liste->InitialiserHauteurs(2);
        EXPECT_EQ(g.NiveauZoom(), 1) << niveau;
        EXPECT_EQ(g.DefaultRowHeight(), 26) << niveau;
        // A row's own height is read beside the default, because a row could keep its zoomed
        // height after the default has been put right.
        EXPECT_EQ(g.GetRowHeights(5), 26) << niveau;
    }
}

TEST(ProgrammationListe, UneTailleDeTexteChoisieAgranditLesLignesEnProportion) {
    namespace H = HauteursLignesListe;
    struct Cas {
        std::uint8_t Index;
        bool Conception;
        std::int32_t Standard, Choisie;
        double Facteur;
    };
    // The factor is Choisie over Standard: 14 / 10 = 1.4 and 13 / 12 = 1.083. A non-zero Index
    // only says that a larger text was chosen and does not enter the ratio. A Standard of 0 must
    // give 1.0, since dividing by it would give no usable factor.
    const Cas cas[] = {
        {0, false, 10, 14, 1.0},  // the first text size: no change
        {2, true, 10, 14, 1.0},   // designing: no change
        {2, false, 0, 14, 1.0},   // nothing measured: no change
        {2, false, 10, 14, 1.4}, {1, false, 12, 13, 13.0 / 12},
    };
    for (const Cas& c : cas)
        EXPECT_DOUBLE_EQ(H::Facteur(c.Index, c.Conception, c.Standard, c.Choisie), c.Facteur)
            << int(c.Index);
    // 26 x 13/12 = 28.17 and 22 x 1.4 = 30.8: to the nearest.
    EXPECT_EQ(H::HauteurLigne(26, 13.0 / 12), 28);
    // This case tells rounding from truncation, which would give 30; the one above tells it from
    // rounding up, which would give 29.
    EXPECT_EQ(H::HauteurLigne(22, 1.4), 31);
    EXPECT_EQ(H::HauteurLigne(26, 1.0), 26);
}

TEST(ProgrammationListe, LInterdictionDesBoutonsCSVLesMasque) {
    // The ban must stand before the list is built, because a list shows its export button by
    // default. The first check is thus about construction, the later ones about setters called
    // with true.
    TInterdictionCSV interdiction;
    ListeEssai essai;
    EXPECT_FALSE(essai.Liste->AvecBoutonExportCSV());
    essai.Liste->SetAvecBoutonImportCSV(true);
    essai.Liste->SetAvecBoutonExportCSV(true);
    EXPECT_FALSE(essai.Liste->AvecBoutonImportCSV());
    EXPECT_FALSE(essai.Liste->AvecBoutonExportCSV());
    essai.Liste->SetAvecBoutonStat(true);
    EXPECT_TRUE(essai.Liste->AvecBoutonStat()) << "only the CSV buttons are forbidden";
}

TEST(ProgrammationListe, LesBoutonsSeFontAuPremierBesoin) {
    // Pointers to members let one test body run over every button, each with its own setter,
    // getter and hint.
    struct Cas {
        TypeBoutonInterne Bouton;
        void (TVXCustomSkinListe::*Montrer)(bool);
        bool (TVXCustomSkinListe::*Lire)() const;
        const char16_t* Hint;
    };
    // The names do not always match: the Familles setter and getter drive the button
    // bCumulEnListe.
    const Cas cas[] = {
        {bRecherche, &TVXCustomSkinListe::SetAvecBoutonRecherche,
         &TVXCustomSkinListe::AvecBoutonRecherche,
         u"Rechercher dans les lignes affichées (Ctrl + F)"},
        {bCle, &TVXCustomSkinListe::SetAvecBoutonCle, &TVXCustomSkinListe::AvecBoutonCle,
         u"Personnaliser les colonnes de la liste"},
        {bDeploiement, &TVXCustomSkinListe::SetAvecBoutonDeploiement,
         &TVXCustomSkinListe::AvecBoutonDeploiement, u"Tout réduire / Tout déployer"},
        {bCumulEnListe, &TVXCustomSkinListe::SetAvecBoutonFamilles,
         &TVXCustomSkinListe::AvecBoutonFamilles, u"Ordonner par rubrique de famille"},
        {bImport, &TVXCustomSkinListe::SetAvecBoutonImportCSV,
         &TVXCustomSkinListe::AvecBoutonImportCSV, u"Importer la liste (format CSV)"},
        {bCrayon, &TVXCustomSkinListe::SetAvecBoutonCrayon, &TVXCustomSkinListe::AvecBoutonCrayon,
         u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Bouton));
        // A new list for each case, so the check that hiding makes no button starts from a band
        // that no earlier case has touched.
        ListeEssai essai;
        TVXCustomSkinListe& liste = *essai.Liste;
        (liste.*c.Montrer)(false);
        EXPECT_FALSE(liste.AscenseurVertical()->ExisteBouton(c.Bouton)) << "hiding makes no button";
        (liste.*c.Montrer)(true);
        TVXFlatBoutonImage* bouton = liste.GetBouton(c.Bouton);
        ASSERT_NE(bouton, nullptr);
        EXPECT_TRUE((liste.*c.Lire)());
        EXPECT_EQ(bouton->Hint, c.Hint);
        EXPECT_FALSE(bouton->Name().empty());
        (liste.*c.Montrer)(false);
        EXPECT_EQ(liste.GetBouton(c.Bouton), bouton) << "the button stays, hidden";
        EXPECT_FALSE((liste.*c.Lire)());
    }
}

TEST(ProgrammationListe, AvecBoutonsFlechesMontreLesDeuxFleches) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    liste.SetAvecBoutonsFleches(true);
    ASSERT_NE(liste.GetBouton(bFlecheHaut), nullptr);
    ASSERT_NE(liste.GetBouton(bFlecheBas), nullptr);
    // One setter drives two buttons, so each is read by itself: a setter that moved only one of
    // them would otherwise pass.
    EXPECT_TRUE(liste.AvecBouton(bFlecheHaut));
    EXPECT_TRUE(liste.AvecBouton(bFlecheBas));
    EXPECT_TRUE(liste.AvecBoutonsFleches());
    EXPECT_EQ(liste.GetBouton(bFlecheHaut)->Hint, u"Intervertir cet élément avec le précédent");
    EXPECT_EQ(liste.GetBouton(bFlecheBas)->Hint, u"Intervertir cet élément avec le suivant");
    liste.SetAvecBoutonsFleches(false);
    EXPECT_FALSE(liste.AvecBouton(bFlecheHaut));
    EXPECT_FALSE(liste.AvecBouton(bFlecheBas));
}

TEST(ProgrammationListe, LeBoutonDeLaVueDeTableSuitLEspionDeStructure) {
    // Declared ahead of both lists, so it is destroyed after them. The test keeps its own
    // reference while each binding hands the list another one.
    auto source = RefPtr<TInterfaceurListe>(Creer<TInterfaceurListe>(nullptr));
    {
        // This part counts on the spy being off when the test starts. The inner scope destroys
        // this list before the guard below turns the spy on.
        ListeEssai essai;
        essai.Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(source.get()));
        EXPECT_EQ(essai.Liste->GetInterfaceur(), source.get());
        EXPECT_FALSE(essai.Liste->AvecBouton(bVisuTableAff)) << "not without the spy";
        essai.Liste->SetInterfaceur(nullptr);
    }
    TEspionStructure espion;
    ListeEssai essai;
    essai.Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(source.get()));
    EXPECT_TRUE(essai.Liste->AvecBouton(bVisuTableAff));
    essai.Liste->SetInterfaceur(nullptr);
    EXPECT_TRUE(essai.Liste->AvecBouton(bVisuTableAff)) << "unbinding leaves the button";
    // Written directly while the guard is alive; the guard still puts back the value it saved. The
    // button is checked again only once a source has been bound anew.
    OptionsLibrairies().EspionStructureVelmont = false;
    essai.Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(source.get()));
    EXPECT_FALSE(essai.Liste->AvecBouton(bVisuTableAff)) << "a new source without the spy";
    essai.Liste->SetInterfaceur(nullptr);
}

TEST(ProgrammationListe, LesNiveaux) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    liste.SetNombreNiveaux(3);
    EXPECT_EQ(liste.NombreNiveaux(), 3);
    EXPECT_EQ(essai.Grille->NombreNiveaux(), 3);
    // A count out of range is ignored, not brought to the nearest bound: the 3 stays, where
    // clamping 10 or -1 would have changed it.
    for (const std::int32_t ignore : {10, -1}) {
        liste.SetNombreNiveaux(ignore);
        EXPECT_EQ(liste.NombreNiveaux(), 3) << ignore;
    }

    // NiveauCourant: within 0..NombreNiveaux, 0 only with the no-cumul button.
    struct Cas {
        bool SansCumul;
        std::int32_t Donne, Garde;
    };
    // The cases share one list and run in order. The first sets 2; the next three are refused and
    // leave that 2 standing: 4 is past the three levels, -1 is negative, and 0 needs the button.
    // With the button shown, 3 (the upper bound itself) and then 0 are taken.
    const Cas cas[] = {{false, 2, 2}, {false, 4, 2}, {false, -1, 2},
                       {false, 0, 2}, {true, 3, 3},  {true, 0, 0}};
    for (const Cas& c : cas) {
        liste.SetAvecBoutonSansCumul(c.SansCumul);
        liste.SetNiveauCourant(c.Donne);
        EXPECT_EQ(liste.NiveauCourant(), c.Garde) << c.Donne;
    }
    // The last case left the level at 0, so the panel interface must give that same 0 and not the
    // earlier 2 or 3.
    EXPECT_EQ(static_cast<IPanneauGrille&>(liste).NiveauCourant(), 0)
        << "the engine reads the level through its panel";

    // The last case also left the no-cumul button on, so finding it off below shows that dropping
    // to zero levels removed it.
    liste.SetNombreNiveaux(0);
    EXPECT_EQ(liste.NombreNiveaux(), 0);
    EXPECT_FALSE(liste.AvecBoutonSansCumul()) << "no levels: no button for the level without cumul";
}

TEST(ProgrammationListe, ScrollBarsSeRelitSurLesBarres) {
    const struct {
        TScrollStyle Style;
        bool Verticale, Horizontale;
    } cas[] = {{ssNone, false, false},
               {ssVertical, true, false},
               {ssHorizontal, false, true},
               {ssBoth, true, true}};
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    TVXAscenseurHListe& h = *liste.AscenseurHorizontal();
    // More rows than the panel shows: the vertical bar has something to
    // scroll.
    liste.SetRowCount(50);
    // Without its labels the horizontal band shows only for its bar.
    h.LabelExtraction()->SetVisible(false);
    // With both labels hidden, the band's own visibility can be expected to equal the bar's in
    // each case below.
    h.LabelSelection()->SetVisible(false);
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Style));
        liste.SetScrollBars(c.Style);
        EXPECT_EQ(liste.ScrollBars(), c.Style);
        EXPECT_EQ(liste.AscenseurVertical()->ScrollBar()->Visible(), c.Verticale);
        EXPECT_EQ(h.ScrollBar()->Visible(), c.Horizontale);
        EXPECT_EQ(h.Visible(), c.Horizontale);
        EXPECT_EQ(liste.AscenseurVerticalActif(), c.Verticale);
    }
    // The loop ended on ssBoth. Hiding one bar directly, without SetScrollBars, must show in the
    // style read back, so the style cannot be a stored copy.
    h.ScrollBar()->SetVisible(false);
    EXPECT_EQ(liste.ScrollBars(), ssVertical) << "read from the bars themselves";
    liste.AscenseurVertical()->ScrollBar()->SetEnabled(false);
    EXPECT_FALSE(liste.AscenseurVerticalActif()) << "a disabled bar does not scroll";
    // Enabled again so that the hidden band is the one reason left for the next false.
    liste.AscenseurVertical()->ScrollBar()->SetEnabled(true);
    liste.AscenseurVertical()->SetVisible(false);
    EXPECT_FALSE(liste.AscenseurVerticalActif()) << "nor a bar on a hidden band";
}

TEST(ProgrammationListe, LeCrochetFaitUneSeuleMiseEnPageALaFin) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    essai.AjouterColonnes({u"A", u"B"}, 50);
    auto& appels = essai.Liste->Appels;
    // Clears whatever building the list and adding the columns logged, so the counts below cover
    // the bracket alone.
    appels.clear();
    // True means that this call opened the bracket, false that it was already open. Brackets are
    // not counted: after two DebutMaj, a single FinMaj closes it.
    ASSERT_TRUE(liste.DebutMaj());
    EXPECT_FALSE(liste.DebutMaj());
    liste.SetFixedRows(2);
    liste.SetFixedCols(0);
    liste.SetScrollBars(ssVertical);
    // Column 1 is B. A width change is announced by ColWidthsChanged, apart from the ZonesFixes
    // relayout that the three calls above ask for, so each kind is counted separately.
    liste.SetColWidth(1, 90);
    EXPECT_EQ(Compter(appels, "ZonesFixes"), 0) << "nothing inside the bracket";
    EXPECT_EQ(Compter(appels, "ColWidthsChanged"), 0);
    liste.FinMaj();
    EXPECT_FALSE(essai.Grille->MajBloquee());
    EXPECT_EQ(Compter(appels, "ZonesFixes"), 1) << "three relayouts asked, one done";
    EXPECT_EQ(Compter(appels, "ColWidthsChanged"), 1);
    EXPECT_EQ(essai.Grille->GetColonneParNom(u"B")->Largeur, 90);
    appels.clear();
    liste.SetFixedRows(1);
    EXPECT_EQ(Compter(appels, "ZonesFixes"), 1) << "outside the bracket at once";
    appels.clear();
    liste.DebutMaj();
    liste.FinMaj();
    EXPECT_EQ(Compter(appels, "ZonesFixes"), 0) << "nothing asked, nothing done";
}

// Two columns whose natural widths the owner gives (100 and 300, or none
// when it refuses), in a panel with 800 pixels for its columns.
struct LargeursEssai : ListeEssai {
    // The callback reads this at each call, so a test can start refusing after construction, even
    // after widths have been computed.
    bool Refuser = false;
    LargeursEssai() {
        AjouterColonnes({u"A", u"B"}, 50);
        // No upper bound in the way.
        for (const char16_t* nom : {u"A", u"B"})
            Grille->GetColonneParNom(nom)->NombreMaxChar = 1000;
        // The callback keeps a pointer to this object, so an instance must stay where it was built
        // and not be copied.
        Liste->OnCalcColWidth = [this](TComponent*, std::int32_t ACol, std::int32_t& AWidth,
                                       bool& AAccept) {
            // AWidth is filled in even on a refusal, so AAccept alone decides whether the width
            // counts.
            AAccept = !Refuser;
            AWidth = ACol == 0 ? 100 : 300;
        };
        // The bars are removed before measuring because a visible band counts in the ideal width;
        // doing it afterwards would make HorsColonnes too large.
        Liste->SetScrollBars(ssNone);
        // What the panel needs beside its columns: the ideal width less the two current widths of
        // 50. Adding it to 800 below leaves exactly 800 pixels for A and B.
        HorsColonnes =
            Liste->GetLargeurIdeale() - Grille->GetColWidths(0) - Grille->GetColWidths(1);
        Liste->SetBounds(0, 0, 800 + HorsColonnes, 200);
    }
    std::int32_t HorsColonnes = 0;
};

TEST(ProgrammationListe, LesLargeursNaturellesDonnentLaLargeurQuiMontreTout) {
    LargeursEssai essai;
    // The result is a width for the whole panel, borders and lines included, not just the sum of
    // the columns.
    EXPECT_EQ(essai.Liste->CalculerLargeursNaturelles(), essai.HorsColonnes + 100 + 300);
    EXPECT_EQ(essai.Liste->LargeursNaturelles(), (std::vector<std::int32_t>{100, 300}));
    EXPECT_EQ(essai.Grille->GetColWidths(0), 50) << "computing changes no width";
}

TEST(ProgrammationListe, AjusterLargeursRepartitEnProportionDesLargeursNaturelles) {
    LargeursEssai essai;
    // Nothing was computed beforehand, so the adjustment finds the natural widths itself. They
    // total 400 for 800 pixels: A gets 800 x 100 / 400 = 200 and B gets 800 x 300 / 400 = 600.
    essai.Liste->AjusterLargeursColonnes();
    EXPECT_EQ(essai.Liste->LargeursNaturelles(), (std::vector<std::int32_t>{100, 300}));
    EXPECT_EQ(essai.Grille->GetColWidths(0), 200);
    EXPECT_EQ(essai.Grille->GetColWidths(1), 600);
    EXPECT_EQ(essai.Grille->GetColonneParNom(u"B")->Largeur, 600) << "the descriptor follows";
}

TEST(ProgrammationListe, AjusterLargeursDonneDAbordSonMinimumALaColonneQuiLeDemande) {
    LargeursEssai essai;
    TAbstractInfoColonne* a = essai.Grille->GetColonneParNom(u"A");
    // A least width above A's share of 200 (250 with the usual font).
    a->NombreMinChar = 1;
    // Asking for a width of 0 returns the column's minimum, here that of one character. It depends
    // on the font, so it is measured and not written as a number.
    const std::int32_t caractere = essai.Grille->LimiterLargeurColonne(0, 0);
    ASSERT_GT(caractere, 0);
    // Rounds up to enough characters for 250 pixels: at 8 pixels each, 250 / 8 is 31 with 2 left
    // over, so 32.
    a->NombreMinChar = 250 / caractere + (250 % caractere ? 1 : 0);
    const std::int32_t minimum = essai.Grille->LimiterLargeurColonne(0, 0);
    // Guards the premise: with a minimum of 200 or less, A's plain share would satisfy it and the
    // test would prove nothing.
    ASSERT_GT(minimum, 200);
    essai.Liste->AjusterLargeursColonnes();
    EXPECT_EQ(essai.Grille->GetColWidths(0), minimum);
    // The minimum comes off the 800 pixels first: a minimum of 250 would leave B 550 instead of
    // its share of 600.
    EXPECT_EQ(essai.Grille->GetColWidths(1), 800 - minimum) << "B takes what is left";
}

TEST(ProgrammationListe, AjusterLargeursDonneLeResteDesArrondisAuxPremieresColonnes) {
    LargeursEssai essai;
    // 801 pixels: 200.25 and 600.75 truncate to 200 and 600; the pixel
    // left goes to the first column.
    essai.Liste->SetBounds(0, 0, essai.Liste->Width() + 1, 200);
    essai.Liste->AjusterLargeursColonnes();
    // The spare pixel goes by column order, not by the larger fraction: B lost 0.75 and A only
    // 0.25, yet A receives it. The widths again total 801.
    EXPECT_EQ(essai.Grille->GetColWidths(0), 201);
    EXPECT_EQ(essai.Grille->GetColWidths(1), 600);
}

TEST(ProgrammationListe, AjusterLargeursSansLargeurNaturelleNeChangeRien) {
    LargeursEssai essai;
    // With every column refused the natural widths total 0, so there is no proportion to share by
    // and the widths of 50 must stay.
    essai.Refuser = true;
    essai.Liste->AjusterLargeursColonnes();
    EXPECT_EQ(essai.Liste->LargeursNaturelles(), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(essai.Grille->GetColWidths(0), 50);
    EXPECT_EQ(essai.Grille->GetColWidths(1), 50);
}

TEST(ProgrammationListe, AjusterLargeursGardeLesLargeursNaturellesDejaCalculees) {
    LargeursEssai essai;
    essai.Liste->CalculerLargeursNaturelles();
    // The content changed but nobody asked again: the widths known serve.
    essai.Refuser = true;
    essai.Liste->AjusterLargeursColonnes();
    // 200 can only come from the stored 100 and 300. Asking the owner again would have met the
    // refusal, given zeros and left the width at 50.
    EXPECT_EQ(essai.Grille->GetColWidths(0), 200);
}

TEST(ProgrammationListe, ChargerColonnesAppliqueRangsLargeursEtVisibilite) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    // Stored widths are only taken by columns the user may size.
    g.SetOptions(g.Options() + TListOptions{goColSizing});
    essai.AjouterColonnes({u"A", u"B", u"C", u"D"}, 50);
    auto magasin = RefPtr<TImplPersistanceColonnes>(Creer<TImplPersistanceColonnes>());
    // The same resolution as a new list's 96, so the stored 120 pixels are expected back unscaled.
    magasin->SetDPIMemorise(96);
    magasin->SetRang(u"C", 1);
    magasin->SetRang(u"Ancienne", 2);  // a column the list no longer has
    magasin->SetRang(u"A", 3);
    magasin->SetTailleEnPX(u"A", 120);
    magasin->SetVisible(u"B", false);  // stored, but with no rank
    EXPECT_TRUE(essai.Liste->ChargerColonnes(*magasin));
    // A column without a stored rank takes its place in the current order
    // as rank: B (2) comes between C (1) and A (3).
    std::vector<String> ordre;
    // This order includes hidden columns, which is why B appears here but not among the names
    // shown in the grid.
    for (TAbstractInfoColonne* colonne : g.ColonnesOrdonnees()) ordre.push_back(colonne->Nom);
    EXPECT_EQ(ordre, (std::vector<String>{u"C", u"B", u"A", u"D"}));
    // B is hidden although it has no stored rank: visibility is applied independently of rank. D
    // has nothing stored and keeps its place 4, after A's 3.
    EXPECT_EQ(essai.NomsGrille(), (std::vector<String>{u"C", u"A", u"D"}));
    EXPECT_EQ(g.GetColonneParNom(u"A")->Largeur, 120);
    // With B hidden the grid shows C, A, D, so A is now column 1.
    EXPECT_EQ(g.GetColWidths(1), 120);
    // C has a stored rank but no stored width, so it moves and keeps its 50.
    EXPECT_EQ(g.GetColonneParNom(u"C")->Largeur, 50);
}

TEST(ProgrammationListe, ChargerColonnesSansColonneConnueNeChangeRien) {
    ListeEssai essai;
    essai.AjouterColonnes({u"A", u"B"}, 50);
    auto magasin = RefPtr<TImplPersistanceColonnes>(Creer<TImplPersistanceColonnes>());
    magasin->SetRang(u"Z", 1);
    magasin->SetVisible(u"Z", false);
    // False tells the caller that nothing stored matched a column of the list, here because Z is
    // the one name in the store.
    EXPECT_FALSE(essai.Liste->ChargerColonnes(*magasin));
    EXPECT_EQ(essai.NomsGrille(), (std::vector<String>{u"A", u"B"}));
}

TEST(ProgrammationListe, LesOperationsPassentAuMoteur) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    TVelmontListe& g = *essai.Grille;
    essai.AjouterColonnes({u"A", u"B", u"C"}, 50);

    // The count is of data rows: 30 plus the one fixed title row gives 31 in the engine. That also
    // leaves room for the scroll to row 5 and the selection of row 9 below.
    liste.SetNombreLignes(30, 0, 0);
    EXPECT_EQ(g.RowCount(), 31);
    liste.SetColWidth(2, 77);
    EXPECT_EQ(liste.GetColWidth(2), 77);
    EXPECT_EQ(g.GetColonneParNom(u"C")->Largeur, 77);
    liste.SetRowHeight(3, 40);
    EXPECT_EQ(liste.GetRowHeight(3), 40);
    EXPECT_EQ(g.GetRowHeights(3), 40);
    liste.SetTopRow(5);
    EXPECT_EQ(liste.GetTopRow(), 5);
    EXPECT_EQ(g.TopRow(), 5);
    EXPECT_EQ(liste.GetLeftCol(), g.LeftCol());
    EXPECT_EQ(liste.GetCellRect(1, 1), g.CellRect(1, 1));

    // The second call adds to the selection instead of replacing it, as the count of 2 shows.
    liste.SelectionnerLigne(4);
    liste.SelectionnerLigne(9);
    EXPECT_EQ(liste.GetNombreSelections(), 2);
    EXPECT_EQ(liste.GetLigneSelectionnee(2), g.GetLigneSelectionnee(2));
    EXPECT_EQ(liste.GetEnsembleSelection().Count(), 2);
    liste.ViderSelection();
    EXPECT_EQ(g.GetNombreLignesSelectionnees(), 0);

    liste.SetLibelleCreationCourt(u"Nouveau");
    liste.SetLibelleCreationLong(u"Nouvelle ligne");
    EXPECT_EQ(g.LibelleCreationCourt(), u"Nouveau");
    EXPECT_EQ(g.LibelleCreationLong(), u"Nouvelle ligne");

    // Three different values, so a setter wired to the wrong cursor would be caught.
    liste.SetHintCursor(5);
    liste.SetNormalCursor(6);
    liste.SetDragCursor(7);
    EXPECT_EQ(g.HintCursor(), 5);
    EXPECT_EQ(g.NormalCursor(), 6);
    EXPECT_EQ(g.DragCursor(), 7);

    liste.SetColonneVisibleParNom(u"B", false);
    EXPECT_EQ(essai.NomsGrille(), (std::vector<String>{u"A", u"C"}));
    liste.SupprimerColonnes();
    EXPECT_EQ(g.NombreColonnes(), 0);
}

TEST(ProgrammationListe, LesClesDeTri) {
    ListeEssai essai;
    essai.AjouterColonnes({u"Nom", u"Date", u"Autre"});
    TVXCustomSkinListe& liste = *essai.Liste;
    // Sort keys are numbered from 1 up to this count, so key 3 below lies past the end and key 0
    // before the start.
    liste.SetNombreTris(2);
    liste.SetNomColonneTri(1, u"Nom");
    liste.SetNomColonneTri(2, u"Date");
    liste.SetNomColonneTri(3, u"Autre");
    EXPECT_EQ(liste.GetNomColonneTri(1), u"Nom");
    EXPECT_EQ(liste.GetNomColonneTri(2), u"Date");
    EXPECT_EQ(liste.GetNomColonneTri(3), u"");
    EXPECT_EQ(liste.GetNomColonneTri(0), u"");
    EXPECT_EQ(liste.NomColonneTri(2), u"Date") << "what the paint pass reads";
}

TEST(ProgrammationListe, LesTaillesIdealesComptentLignesEtBarres) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    TVelmontListe& g = *essai.Grille;
    essai.AjouterColonnes({u"A", u"B", u"C"}, 50);
    g.SetLargeurColonneParNom(u"B", 60);
    g.SetLargeurColonneParNom(u"C", 70);
    // The bars get different thicknesses, 19 for the heights and 17 for the widths, so using one
    // in place of the other changes the totals.
    liste.AscenseurHorizontal()->SetBounds(0, 0, 100, 19);
    liste.AscenseurVertical()->SetBounds(0, 0, 17, 100);

    EXPECT_EQ(liste.GetHauteurPourNombreLignes(1), 42) << "22 + 1 + the bar's 19";
    // 2 + 66 + 1 + 19 = 88. The rows count at the default height of 22, without the title row's
    // 30.
    EXPECT_EQ(liste.GetHauteurPourNombreLignes(3), 2 * 1 + 3 * 22 + 1 + 19);
    g.SetRowHeight(2, 40);
    // Five rows with their lines (the title row 30 high), a border above,
    // the horizontal bar below.
    EXPECT_EQ(liste.GetHauteurIdeale(), 1 + 4 * 1 + 19 + 30 + 3 * 22 + 40);
    EXPECT_EQ(liste.GetLargeurIdeale(), 1 + 2 * 1 + 17 + 50 + 60 + 70);
    // The column takes up all the slack: its own width plus what the panel has beyond its ideal
    // 200. In a panel 320 wide, B would get 60 + 120 = 180. A panel narrower than the ideal
    // shrinks it by the same rule.
    EXPECT_EQ(liste.GetLargeurColonneAjustee(g.GetNumeroColonne(u"B")),
              liste.Width() + 60 - liste.GetLargeurIdeale());
    // A column number that does not exist gives 0.
    EXPECT_EQ(liste.GetLargeurColonneAjustee(99), 0);

    // The bands hide once they have nothing left to show.
    tests::RetirerBandes(liste);
    // The sums below hold only with both bands gone, so the test stops here if either is still
    // visible.
    ASSERT_FALSE(liste.AscenseurHorizontal()->Visible());
    ASSERT_FALSE(liste.AscenseurVertical()->Visible());
    EXPECT_EQ(liste.GetHauteurPourNombreLignes(1), 22 + 1 + 1) << "a border instead of the bar";
    // A border of 1 replaces the vertical band's 17, so the ideal width falls from 200 to 184.
    EXPECT_EQ(liste.GetLargeurIdeale(), 1 + 2 * 1 + 1 + 50 + 60 + 70);
}

// A shared export that is never asked anything here.
class TExportPartage : public Implements<TObjetInterfacable, IGestionExportCSVMultiListes> {
public:
    String CopierListes(TComponent*, Char) override { return {}; }
};

TEST(ProgrammationListe, UnExportPartageSeVoitDuMoteur) {
    ListeEssai essai;
    // The list seen as the engine sees it. The reference is to the same object, so its answers
    // follow the setter calls below without being taken again.
    const IPanneauGrille& panneau = *essai.Liste;
    EXPECT_FALSE(panneau.AvecExportMultiListes());
    auto partage = RefPtr<TExportPartage>(Creer<TExportPartage>());
    essai.Liste->SetGestionExportCSVMultiListes(
        RefPtr<IGestionExportCSVMultiListes>(partage.get()));
    EXPECT_EQ(essai.Liste->GestionExportCSVMultiListes(), partage.get());
    EXPECT_TRUE(panneau.AvecExportMultiListes());
    essai.Liste->SetGestionExportCSVMultiListes(nullptr);
    EXPECT_FALSE(panneau.AvecExportMultiListes());
}

}  // namespace
}  // namespace vx
