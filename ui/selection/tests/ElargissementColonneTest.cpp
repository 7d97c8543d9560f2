// Column widening by weights and caps, and the sizing of grid panels to
// the controls they hold.

#include <gtest/gtest.h>

#include <map>

#include "foundation/core/Exception.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/selection/colonnes/ElargissementColonne.h"
#include "ui/selection/colonnes/UtilitaireCP_Affichage.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

// Columns A, B, C and D of 100 pixels in a panel.
class Elargissement : public ::testing::Test {
protected:
    // Widths are set again once all the columns exist, so each test starts from exactly 100
    // whatever adding a column did to its neighbours.
    Elargissement() {
        Liste->SetParent(&Forme);
        for (const char16_t* nom : {u"A", u"B", u"C", u"D"})
            Grille->AjouterColonne(std::make_unique<TInfoColonne>(nom, 100, u""));
        for (const char16_t* nom : {u"A", u"B", u"C", u"D"})
            Grille->SetLargeurColonneParNom(nom, 100);
    }
    std::int32_t L(const char16_t* ANom) { return Grille->GetLargeurColonneParNom(ANom); }

    // The order of these members matters: Liste is built on Forme and Grille is taken from Liste,
    // and members are initialized in the order of their declaration.
    TForm Forme{nullptr};
    TVXSkinListe* Liste = new TVXSkinListe(&Forme);
    TVelmontListe* Grille = Liste->Grille();
    TTableElargissementsColonnes Regles;
};

TEST_F(Elargissement, UneSeuleReglePrendToutLEspace) {
    // The arguments are the column, its weight and its cap in pixels, 0 meaning no cap. Elargir
    // answers the space it has handed out.
    Regles.DefinirElargissement(u"A", 1, 0);
    EXPECT_EQ(Regles.Elargir(Grille, 200), 200);
    EXPECT_EQ(L(u"A"), 300);
    EXPECT_EQ(L(u"B"), 100);
}

TEST_F(Elargissement, LaColonnePlafonneeEstServiePremiereEtLaisseLeResteAuxAutres) {
    // Declared uncapped first: the cap still decides the order.
    Regles.DefinirElargissement(u"B", 1, 0);
    Regles.DefinirElargissement(u"A", 1, 50);
    // A's share is 300 / 2 = 150, cut to its cap of 50, and B then takes the remaining 250. Served
    // first, B would take 150 and A 50, and 100 pixels would be lost.
    EXPECT_EQ(Regles.Elargir(Grille, 300), 300);
    EXPECT_EQ(L(u"A"), 150);
    EXPECT_EQ(L(u"B"), 350);
}

TEST_F(Elargissement, LesPartsSuiventLesPoidsSansPerdreDePixel) {
    Regles.DefinirElargissement(u"A", 1, 0);
    Regles.DefinirElargissement(u"B", 1, 0);
    Regles.DefinirElargissement(u"C", 1, 0);
    // 100 / 3 = 33, then 67 / 2 = 33, the last takes 34.
    EXPECT_EQ(Regles.Elargir(Grille, 100), 100);
    EXPECT_EQ(L(u"A"), 133);
    EXPECT_EQ(L(u"B"), 133);
    EXPECT_EQ(L(u"C"), 134);
}

TEST_F(Elargissement, UneColonneCacheeNePrendRienEtNeCompteRien) {
    Grille->SetColonneVisibleParNom(u"B", false);
    ASSERT_FALSE(Grille->ColonneVisibleParNom(u"B"));
    Regles.DefinirElargissement(u"A", 1, 0);
    // Were the hidden column counted, A would get only 120 x 1 / 4 = 30. Its weight is left out of
    // the sum, so A takes all 120.
    Regles.DefinirElargissement(u"B", 3, 0);
    EXPECT_EQ(Regles.Elargir(Grille, 120), 120);
    EXPECT_EQ(L(u"A"), 220);
    EXPECT_EQ(L(u"B"), 100);
}

TEST_F(Elargissement, SansColonneAfficheeNiRegleRienNeChange) {
    // Without a rule for a displayed column no space is handed out, and the answer is 0. A rule
    // naming a column the grid doesn't have counts for nothing.
    EXPECT_EQ(Regles.Elargir(Grille, 50), 0);
    Regles.DefinirElargissement(u"Absente", 1, 0);
    EXPECT_EQ(Regles.Elargir(Grille, 50), 0);
    EXPECT_EQ(L(u"A"), 100);
}

TEST_F(Elargissement, UnEspaceNegatifRetrecitSansPlafond) {
    Regles.DefinirElargissement(u"A", 1, 10);
    Regles.DefinirElargissement(u"B", 1, 0);
    // A's cap of 10 does not hold back a share of -30.
    EXPECT_EQ(Regles.Elargir(Grille, -61), -61);
    EXPECT_EQ(L(u"A"), 70);  // -61 / 2 truncates toward zero: -30
    // The last column takes what is left, -61 + 30 = -31, so the truncated pixel is not lost.
    EXPECT_EQ(L(u"B"), 69);
}

TEST_F(Elargissement, UnGrandEspaceFoisUnGrosPoidsNeDebordePas) {
    Regles.DefinirElargissement(u"A", 100000, 0);
    Regles.DefinirElargissement(u"B", 100000, 0);
    // 100000 x 100000 passes 32 bits; the share stays 50000.
    EXPECT_EQ(Regles.Elargir(Grille, 100000), 100000);
    EXPECT_EQ(L(u"A"), 50100);
    EXPECT_EQ(L(u"B"), 50100);
}

TEST_F(Elargissement, UnPoidsNulOuNegatifEstRefuseEtRienNeChange) {
    Regles.DefinirElargissement(u"A", 1, 0);
    for (std::int32_t poids : {0, -1}) {
        EXPECT_THROW(Regles.DefinirElargissement(u"B", poids, 0), EArgumentException) << poids;
        // A refused rule must not stay in the table: its weight would enter the sum by which the
        // shares are divided.
        EXPECT_EQ(Regles.Count(), 1) << poids;
    }
    EXPECT_EQ(Regles.Elargir(Grille, 40), 40);
    EXPECT_EQ(L(u"A"), 140);
    EXPECT_EQ(L(u"B"), 100);
}

TEST_F(Elargissement, LOrdreTrieResteAuxAppelsSuivants) {
    Regles.DefinirElargissement(u"B", 1, 0);
    Regles.DefinirElargissement(u"A", 1, 50);
    Regles.Elargir(Grille, 300);
    // Elargir sorts the table itself, capped rules first, so an index passed to Regle may name
    // another rule after a call.
    EXPECT_EQ(Regles.Regle(0).Nom, u"A");
    EXPECT_EQ(Regles.Regle(1).Nom, u"B");
    // The space of 10 is split 5 and 5. The cap limits one call and not the total: A has already
    // gained its 50 and still grows to 155.
    EXPECT_EQ(Regles.Elargir(Grille, 10), 10);
    EXPECT_EQ(L(u"A"), 155);
    EXPECT_EQ(L(u"B"), 355);
}

// A grid panel of two columns and two rows; controls placed by the test.
class AjustementGridPanel : public ::testing::Test {
protected:
    // Rows and columns all start as percentages, so a test can tell from SizeStyle whether
    // AjusterGridPanel has changed them.
    AjustementGridPanel() {
        Forme.SetBounds(0, 0, 600, 400);
        Panneau->SetParent(&Forme);
        Panneau->SetBounds(0, 0, 300, 200);
        Panneau->ColumnCollection = {{ssPercent, 50}, {ssPercent, 50}};
        Panneau->RowCollection = {{ssPercent, 50}, {ssPercent, 50}};
    }
    TPanel* Placer(int AColonne, int ALigne, int ALargeur, int AHauteur, int ASpanLignes = 1,
                   int ASpanColonnes = 1) {
        auto* p = new TPanel(&Forme);
        p->SetParent(Panneau);
        p->SetBounds(0, 0, ALargeur, AHauteur);
        // The panel may already hold an item for the control once its parent is set. One is added
        // only if there is none, so a control is not listed twice. The pointer goes into
        // ControlCollection and is used before anything else is added.
        TControlItem* item = Panneau->ItemDe(p);
        if (!item) {
            Panneau->ControlCollection.push_back({p});
            item = &Panneau->ControlCollection.back();
        }
        item->Column = AColonne;
        item->Row = ALigne;
        item->RowSpan = ASpanLignes;
        item->ColumnSpan = ASpanColonnes;
        return p;
    }
    // The value is in pixels when the row is ssAbsolute and a percentage when it is ssPercent. An
    // index out of range throws.
    double Ligne(int AIndex) const { return Panneau->RowCollection.at(AIndex).Value; }
    double Colonne(int AIndex) const { return Panneau->ColumnCollection.at(AIndex).Value; }

    TForm Forme{nullptr};
    TVXGridPanel* Panneau = new TVXGridPanel(&Forme);
};

TEST_F(AjustementGridPanel, LesLignesEtColonnesPrennentLaTailleDeLeursControles) {
    Placer(0, 0, 70, 20);
    Placer(1, 1, 90, 10);
    Placer(0, 1, 40, 8);
    AjusterGridPanel(Panneau);
    for (const auto& c : Panneau->ColumnCollection) EXPECT_EQ(c.SizeStyle, ssAbsolute);
    for (const auto& l : Panneau->RowCollection) EXPECT_EQ(l.SizeStyle, ssAbsolute);
    // Each row and column takes its largest control: row 1 holds heights 10 and 8 and gets 10,
    // column 0 holds widths 70 and 40 and gets 70. The panel then takes the sums, 20 + 10 and 70 +
    // 90.
    EXPECT_EQ(Ligne(0), 20);
    EXPECT_EQ(Ligne(1), 10);
    EXPECT_EQ(Colonne(0), 70);
    EXPECT_EQ(Colonne(1), 90);
    EXPECT_EQ(Panneau->ClientHeight(), 30);
    EXPECT_EQ(Panneau->ClientWidth(), 160);
}

TEST_F(AjustementGridPanel, UnControleSurDeuxLignesAgranditLaDerniereSeulementSIlLeFaut) {
    struct Cas {
        int Besoin;
        double Seconde;
    };
    // Rows of 20 and 10 already give 30, so needs of 15 and 30 change nothing. Beyond that the
    // last row takes the difference: 40 - 20 = 20, 31 - 20 = 11.
    for (const Cas& c : {Cas{40, 20}, Cas{15, 10}, Cas{30, 10}, Cas{31, 11}}) {
        // The same panel serves all the cases, so its items and controls are removed first. The
        // need of 15 comes after that of 40 and expects 10 again: a row enlarged earlier must not
        // keep its size.
        Panneau->ControlCollection.clear();
        while (Panneau->ControlCount() > 0) delete Panneau->Controls(0);
        Placer(0, 0, 30, 20);
        Placer(0, 1, 30, 10);
        Placer(1, 0, 30, c.Besoin, 2);
        AjusterGridPanel(Panneau);
        EXPECT_EQ(Ligne(0), 20) << c.Besoin;
        EXPECT_EQ(Ligne(1), c.Seconde) << c.Besoin;
        EXPECT_EQ(Panneau->ClientHeight(), 20 + c.Seconde) << c.Besoin;
    }
}

TEST_F(AjustementGridPanel, UnPanneauALargeurImposeeGardeSaDerniereColonneEtSaLargeur) {
    Panneau->SetAlign(alClient);
    // Read after SetAlign, since the alignment gives the panel its parent's width.
    const int largeur = Panneau->ClientWidth();
    Placer(0, 0, 70, 20);
    Placer(1, 0, 500, 20);
    AjusterGridPanel(Panneau);
    EXPECT_EQ(Panneau->ColumnCollection[0].SizeStyle, ssAbsolute);
    EXPECT_EQ(Colonne(0), 70);
    EXPECT_EQ(Panneau->ColumnCollection[1].SizeStyle, ssPercent);
    // The control of 500 does not widen the last column: it stays a percentage and takes the space
    // left by the first.
    EXPECT_EQ(Colonne(1), 50);
    EXPECT_EQ(Panneau->ClientWidth(), largeur);
}

TEST_F(AjustementGridPanel, LesMargesComptentQuandLeControleSAligneAvecElles) {
    TPanel* p = Placer(0, 0, 50, 20);
    p->SetMargins({2, 3, 4, 5});
    TPanel* sans = Placer(1, 1, 30, 10);
    sans->SetMargins({2, 3, 4, 5});
    p->SetAlignWithMargins(true);
    AjusterGridPanel(Panneau);
    // Height 20 + 3 + 5 = 28 and width 50 + 2 + 4 = 56. The second control has the same margins
    // without the alignment flag, so it counts for its bare 30 by 10.
    EXPECT_EQ(Ligne(0), 28);
    EXPECT_EQ(Colonne(0), 56);
    EXPECT_EQ(Ligne(1), 10);
    EXPECT_EQ(Colonne(1), 30);
}

TEST_F(AjustementGridPanel, UnPanneauCacheOuAbsentNeChangePas) {
    // A null panel is accepted and ignored.
    AjusterGridPanel(nullptr);
    Placer(0, 0, 70, 20);
    Panneau->SetVisible(false);
    AjusterGridPanel(Panneau);
    // The hidden panel keeps both its percentages and its width, although it holds a control of 70
    // by 20.
    EXPECT_EQ(Panneau->RowCollection[0].SizeStyle, ssPercent);
    EXPECT_EQ(Panneau->ClientWidth(), 300);
}

}  // namespace
}  // namespace vx
