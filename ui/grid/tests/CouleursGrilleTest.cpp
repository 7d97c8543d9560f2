// The grid's colours: the background and font of each draw state, light and
// dark; the accent colour of a pass (focused, unfocused, current-cell
// mode), read back from the bitmap; grouping-row and total colours.

#include <gtest/gtest.h>

#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/tests/ModeSombre.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::Pomper;
using tests::TModeSombre;

constexpr TColor kGris776E6B{0x776E6B};

using TEtat = TListKlxDrawState;

int Octet(const TEtat& AEtat) {
    return AEtat.Octets()[0];
}

class CouleursGrille : public GrilleFenetre {
protected:
    // The colour table again, for the dark-mode option now in force.
    void Rafraichir() { Grille->AppliquerJeuCouleurs(Grille->JeuCouleurs()); }
    void Repeindre() {
        Grille->Repaint();
        Pomper();
    }
    TColor PixelBitmap(int X, int Y) const { return Grille->Bitmap().Canvas().Pixel(X, Y); }
    TColor MilieuCellule(std::int32_t ACol, std::int32_t ARow) const {
        const TRect r = Grille->CellRect(ACol, ARow);
        return PixelBitmap((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    std::int32_t LigneDonnees(std::int32_t ANumero) const {
        return Grille->FixedRows() - 1 + ANumero;
    }
    void SelectionnerLigne(std::uint32_t ANumero) {
        TypeEnsemble<std::uint32_t> lignes;
        lignes.Add(ANumero);
        Grille->SetLignesSelectionnees(lignes);
    }
};

// Every draw state picks its entry of the state table: not editable first,
// then the first of alternate 1, alternate 2, fixed.
TEST_F(CouleursGrille, ChaqueEtatPrendSonFondDansLaTableClaireOuSombre) {
    const struct {
        TEtat Etat;
        TColor Clair, Sombre;
    } cas[] = {
        {{gdNotEditable, gdAlternate1}, TColor{0xE2E2E2}, TColor{0x4B4B4B}},
        {{gdNotEditable, gdAlternate2}, TColor{0xEDEDED}, TColor{0x776E6B}},
        {{gdNotEditable, gdFixed}, TColor{0xE2E2E2}, TColor{0x4B4B4B}},
        {{gdNotEditable}, TColor{0xEDEDED}, TColor{0x776E6B}},
        {{gdAlternate1}, TColor{0xF8F8F8}, TColor{0x9C9C9C}},
        {{gdAlternate2}, TColor{0xFFFFFF}, TColor{0x000000}},
        {{gdFixed}, TColor{0xE2E2E2}, TColor{0x4B4B4B}},
        {{}, TColor{0xFFFFFF}, TColor{0x000000}},
        // Alternate 1 wins over alternate 2 and over fixed.
        {{gdAlternate1, gdAlternate2, gdFixed}, TColor{0xF8F8F8}, TColor{0x9C9C9C}},
        {{gdAlternate2, gdFixed, gdNotEditable}, TColor{0xEDEDED}, TColor{0x776E6B}},
    };
    for (const bool sombre : {false, true}) {
        TModeSombre mode(sombre);
        Rafraichir();
        for (const auto& c : cas)
            EXPECT_EQ(Grille->CouleurFondEtat(c.Etat), sombre ? c.Sombre : c.Clair)
                << (sombre ? "dark " : "light ") << Octet(c.Etat);
    }
}

TEST_F(CouleursGrille, UneCelluleSelectionneePrendLAccentDeLaPasse) {
    Grille->SetCouleurSelectionCourante(TColor{0x123456});
    EXPECT_EQ(Grille->CouleurFondEtat({gdSelected, gdNotEditable, gdAlternate1}), TColor{0x123456});
}

TEST_F(CouleursGrille, LaPoliceSuitLEtatEtLeModeSombre) {
    const struct {
        bool Sombre;
        TEtat Etat;
        TColor Donnee, Attendue;
    } cas[] = {
        {false, {}, clDefault, clWindowText},
        {false, {}, TColor{0x0000FF}, TColor{0x0000FF}},
        {false, {gdSelected}, TColor{0x0000FF}, clHighlightText},
        {true, {}, TColor{0x0000FF}, TColor{0x918BF5}},
        {true, {}, TColor{0x008000}, TColor{0xC0DCC0}},
        {true, {}, TColor{0xFF0000}, TColor{0xFACE87}},
        {true, {}, clBlack, clWhite},
        {true, {}, clDefault, clWhite},
        {true, {}, clWindowText, clWhite},
        {true, {gdSelected}, clBlack, clHighlightText},
        {true, {gdSelected}, clDefault, clHighlightText},
        {true, {}, TColor{0x336699}, TColor{0x336699}},
    };
    for (const auto& c : cas) {
        TModeSombre mode(c.Sombre);
        EXPECT_EQ(Grille->CouleurPoliceEtat(c.Etat, c.Donnee), c.Attendue)
            << (c.Sombre ? "dark " : "light ") << std::hex << c.Donnee.Valeur();
    }
}

// The pass stores the accent colour: selected rows are on clHighlight
// while the grid has the focus, grey once it has lost it, and on
// clHighlight again in current-cell mode, even without the focus.
TEST_F(CouleursGrille, LesLignesSelectionneesSuiventLeFocusEtLeModeCelluleCourante) {
    Montrer();
    const std::int32_t ligne = LigneDonnees(2);
    SelectionnerLigne(2);
    Forme->SetActiveControl(Grille);
    Repeindre();
    EXPECT_EQ(Grille->CouleurSelectionCourante(), clHighlight);
    EXPECT_EQ(MilieuCellule(2, ligne), ColorToRGB(clHighlight));
    EXPECT_EQ(MilieuCellule(2, ligne + 1), TColor{0xFFFFFF});

    Forme->SetActiveControl(nullptr);
    Repeindre();
    EXPECT_EQ(Grille->CouleurSelectionCourante(), kGris776E6B);
    EXPECT_EQ(MilieuCellule(2, ligne), kGris776E6B);

    // The panel is the active control: the list still has the focus.
    Forme->SetActiveControl(Liste);
    Repeindre();
    EXPECT_EQ(MilieuCellule(2, ligne), ColorToRGB(clHighlight));

    Forme->SetActiveControl(nullptr);
    Grille->SetModeCelluleCourante(true, {1, ligne}, Grille->CellRect(1, ligne));
    Repeindre();
    EXPECT_EQ(MilieuCellule(2, ligne), ColorToRGB(clHighlight));
    // The active cell itself is not painted as selected.
    EXPECT_EQ(MilieuCellule(1, ligne), TColor{0xFFFFFF});
}

TEST_F(CouleursGrille, SansSelectionAucuneLigneNEstPeinteSelectionnee) {
    Montrer();
    SelectionnerLigne(1);
    Grille->SetKlxOptions(Grille->KlxOptions() + TKlxOptions{SansSelection});
    Repeindre();
    EXPECT_EQ(MilieuCellule(2, LigneDonnees(1)), TColor{0xFFFFFF});
}

// A column that cannot be edited paints its cells in the not-editable
// colour; the fixed column and the titles have their own.
TEST_F(CouleursGrille, UneColonneNonEditableSePeintDansLaCouleurNonEditable) {
    AjouterColonnes({u"N", u"A", u"B"});
    Grille->GetColonneGrille(2)->SetEditable(false);
    Grille->SetRowCount(Grille->FixedRows() + 4);
    Montrer();
    const std::int32_t ligne = LigneDonnees(2);
    EXPECT_EQ(MilieuCellule(1, ligne), TColor{0xFFFFFF});
    EXPECT_EQ(MilieuCellule(2, ligne), TColor{0xEDEDED});
    EXPECT_EQ(MilieuCellule(0, ligne), TColor{0xE2E2E2});
    // The title background is the list's, left of the title's text.
    const TRect titre = Grille->CellRect(1, 0);
    EXPECT_EQ(PixelBitmap(titre.Left + 1, titre.Top + 2), Grille->CouleurFondTitre());

    TModeSombre sombre(true);
    Rafraichir();
    Repeindre();
    EXPECT_EQ(MilieuCellule(1, ligne), TColor{0x000000});
    EXPECT_EQ(MilieuCellule(2, ligne), TColor{0x776E6B});
    EXPECT_EQ(PixelBitmap(titre.Left + 1, titre.Top + 2), Grille->JeuCouleurs().CouleurSombre);
}

// A column whose cells alternate with the rows.
class TColonneAlternee : public TInfoColonne {
public:
    explicit TColonneAlternee(const String& ANom) : TInfoColonne(ANom, 64, u"") {}
    bool GetInfosCell(std::uint32_t, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        AInfos = TypeInfosCell::CreateStd(u"", taLeftJustify, u"");
        AInfos.Alterne = true;
        return true;
    }
};

// Through the whole path (pass, dispatcher, painter): the row parity the
// pass keeps makes every other row alternate 1, where a cell that cannot
// be edited is $E2E2E2 and an editable one $F8F8F8.
TEST_F(CouleursGrille, UneLigneAlterneeEstPeinteSelonLEditionDeSaColonne) {
    AjouterColonnes({u"N"});
    Grille->AjouterColonne(std::make_unique<TColonneAlternee>(u"A"));
    Grille->AjouterColonne(std::make_unique<TColonneAlternee>(u"B"));
    Grille->GetColonneGrille(2)->SetEditable(false);
    auto source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
    Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(source.get()));
    Grille->SetRowCount(Grille->FixedRows() + 4);
    Montrer();
    Repeindre();
    // The first row painted is alternate 2, the next alternate 1.
    EXPECT_EQ(MilieuCellule(1, LigneDonnees(1)), TColor{0xFFFFFF});
    EXPECT_EQ(MilieuCellule(2, LigneDonnees(1)), TColor{0xEDEDED});
    EXPECT_EQ(MilieuCellule(1, LigneDonnees(2)), TColor{0xF8F8F8});
    EXPECT_EQ(MilieuCellule(2, LigneDonnees(2)), TColor{0xE2E2E2});
    EXPECT_EQ(MilieuCellule(1, LigneDonnees(4)), TColor{0xF8F8F8});
    Grille->SetInterfaceur(nullptr);
}

// The check column keeps the list's background, even on a selected row,
// where the other fixed cells take their state's.
TEST_F(CouleursGrille, LaColonneDeCochesGardeLeFondDeLaListe) {
    AjouterColonnes({u"Coche", u"A"});
    Grille->SetColonneCoche(true);
    Grille->SetRowCount(Grille->FixedRows() + 3);
    SelectionnerLigne(2);
    Forme->SetActiveControl(Grille);
    Montrer();
    Repeindre();
    for (const std::uint32_t numero : {1u, 2u})
        EXPECT_EQ(MilieuCellule(0, LigneDonnees(numero)), Grille->CouleurFond()) << numero;
    EXPECT_EQ(MilieuCellule(1, LigneDonnees(2)), ColorToRGB(clHighlight));
    Grille->SetColonneCoche(false);
    Repeindre();
    EXPECT_EQ(MilieuCellule(0, LigneDonnees(1)), TColor{0xE2E2E2});
}

TEST_F(CouleursGrille, UneLigneDeCumulPrendLaCouleurDeSonNiveau) {
    TJeuxCouleurs jeu = VXJeuxCouleurs::JeuNeutre();
    jeu.CouleurClaire = TColor{0x111111};
    jeu.CouleurMoyen = TColor{0x222222};
    jeu.CouleurFoncee = TColor{0x333333};
    Grille->AppliquerJeuCouleurs(jeu);
    const struct {
        std::int32_t Niveau, Niveaux;
        TColor Attendue;
    } cas[] = {
        {1, 2, jeu.CouleurClaire},
        {1, 4, jeu.CouleurMoyen},
        {2, 4, jeu.CouleurClaire},
        {3, 4, TColor{0xDCDBD9}},
        {3, 5, TColor{0xDCDBD9}},
        {4, 5, TColor{0xE2E2E2}},
        {1, 6, jeu.CouleurFoncee},
        {3, 6, jeu.CouleurClaire},
        {5, 6, TColor{0xE2E2E2}},
        {9, 12, TColor{0xE2E2E2}},
        // The leaf level takes the not-editable state colour.
        {4, 4, TColor{0xEDEDED}},
        {2, 2, TColor{0xEDEDED}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Grille->CouleurFondCumul({}, c.Niveau, c.Niveaux), c.Attendue)
            << c.Niveau << "/" << c.Niveaux;
    EXPECT_EQ(Grille->CouleurFondCumul({gdAlternate1}, 4, 4), TColor{0xE2E2E2});
    Grille->SetCouleurSelectionCourante(clHighlight);
    EXPECT_EQ(Grille->CouleurFondCumul({gdSelected}, 2, 4), clHighlight);
    EXPECT_EQ(Grille->CouleurPoliceCumul({gdSelected}, 2, 4), clHighlightText);
    EXPECT_EQ(Grille->CouleurPoliceCumul({}, 1, 6), CouleurTexteContrastee(jeu.CouleurFoncee));
}

TEST_F(CouleursGrille, UnTotalPrendLesCouleursDeSonStyle) {
    const struct {
        TypeTotalStyle Style;
        TEtat Etat;
        TColor Fond, Police;
    } cas[] = {
        {tsDarkTotal, {}, TColor{0x776E6B}, TColor{0xFFFFFF}},
        {tsDarkTotal, {gdAlternate1}, TColor{0x4B4B4B}, TColor{0xFFFFFF}},
        {tsDarkTotal, {gdAlternate2}, TColor{0x776E6B}, TColor{0xFFFFFF}},
        {tsLightTotal, {gdAlternate2}, TColor{0xEDEDED}, clBlack},
        {tsAverage, {gdAlternate1, gdAlternate2}, TColor{0xE2E2E2}, clBlack},
    };
    for (const auto& c : cas) {
        TColor fond, police;
        Grille->CouleursTotal(c.Etat, c.Style, fond, police);
        EXPECT_EQ(fond, c.Fond) << static_cast<int>(c.Style);
        EXPECT_EQ(police, c.Police) << static_cast<int>(c.Style);
    }
    Grille->SetCouleurSelectionCourante(kGris776E6B);
    TColor fond, police;
    Grille->CouleursTotal({gdSelected}, tsLightTotal, fond, police);
    EXPECT_EQ(fond, kGris776E6B);
    EXPECT_EQ(police, clHighlightText);
}

TEST_F(CouleursGrille, LeCadreEtLesTitresChangentAvecLeModeSombre) {
    TJeuxCouleurs jeu = VXJeuxCouleurs::JeuNeutre();
    {
        TModeSombre clair(false);
        Grille->AppliquerJeuCouleurs(jeu);
        EXPECT_EQ(Grille->CouleurPoliceTitre(), jeu.CouleurFoncee);
        EXPECT_EQ(Grille->CouleurFondTitre(), Grille->CouleurFond());
        EXPECT_EQ(Grille->CouleurFondOmbre(), TColor{0xEDEDED});
        EXPECT_EQ(Grille->CouleurGlypheCreation(), kGris776E6B);
    }
    TModeSombre sombre(true);
    Grille->AppliquerJeuCouleurs(jeu);
    EXPECT_EQ(Grille->CouleurPoliceTitre(), TColor{0xFFFFFF});
    EXPECT_EQ(Grille->CouleurFondTitre(), jeu.CouleurSombre);
    EXPECT_EQ(Grille->CouleurCadre(), jeu.CouleurClaire);
    EXPECT_EQ(Grille->CouleurFondOmbre(), TColor{0xC5C5C5});
    EXPECT_EQ(Grille->CouleurPoliceOmbre(), TColor{0xEDEDED});
    EXPECT_EQ(Grille->CouleurGlypheCreation(), TColor{0xF6F6F6});
}

}  // namespace
}  // namespace vx
