// The cell dispatcher on a tree source: a line-style grouping row painted
// once across the grid on its last visible column, its rows below painted
// from the column's description, and the description a caller reads back.
//
// Cells are painted one at a time on a recording canvas (fixed metrics: 8
// pixels a character), as the paint loop hands them over.

#include <gtest/gtest.h>

#include "foundation/objects/GardeSortie.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/window/CanvasEnregistreur.h"

namespace vx {
namespace {

using tests::GrilleArbreEssai;

// A tree of one grouping row (key 1, deployed) over two rows (keys 2 and
// 3), shown in a grid of four columns.
class DessinCumul : public ::testing::Test {
protected:
    DessinCumul() {
        Essai.Source.Modele.Texte = u"Groupe";
        Essai.Source.Ajouter(1, 0, true);
        Essai.Source.Ajouter(2, 1);
        Essai.Source.Ajouter(3, 1);
        Essai.Relire();
        Essai.Grille->SetCanvasAlternatif(&Canvas);
    }
    ~DessinCumul() override { Essai.Grille->SetCanvasAlternatif(nullptr); }

    TVelmontListe& Grille() { return *Essai.Grille; }
    TypeInfosDessin Info() {
        TypeInfosDessin info;
        Grille().CalcDrawInfo(info);
        return info;
    }
    std::int32_t Ligne(std::uint32_t ACle) {
        return Essai.Source.Interfaceur->LigneDeCle(ACle) + Grille().FixedRows() - 1;
    }
    // Paints every visible cell of a row, left to right, and gives the
    // calls each one made on the canvas.
    std::vector<std::vector<TAppelCanvas>> PeindreLigne(std::int32_t ARow) {
        const TypeInfosDessin info = Info();
        std::vector<std::vector<TAppelCanvas>> appels;
        for (std::int32_t c = 0; c <= info.DerniereColVisible; ++c) {
            if (c >= Grille().FixedCols() && c < Grille().TopLeft().X) continue;
            Canvas.Vider();
            TypeInfosCell infos;
            Grille().DessinerCellule(info, c, ARow, Grille().CellRect(c, ARow), {}, infos);
            appels.push_back(Canvas.Appels());
        }
        return appels;
    }
    static std::vector<const TAppelCanvas*> Textes(const std::vector<TAppelCanvas>& AAppels) {
        std::vector<const TAppelCanvas*> textes;
        for (const TAppelCanvas& a : AAppels)
            if (a.Nom == "TextOut") textes.push_back(&a);
        return textes;
    }

    GrilleArbreEssai Essai;
    TCanvasEnregistreur Canvas{TRect{0, 0, 800, 400}};
};

TEST_F(DessinCumul, UneLigneDeCumulEstPeinteUneFoisSurSaDerniereColonneVisible) {
    const std::int32_t ligne = Ligne(1);
    const auto appels = PeindreLigne(ligne);
    ASSERT_GE(appels.size(), 3u);
    for (std::size_t c = 0; c + 1 < appels.size(); ++c)
        EXPECT_TRUE(appels[c].empty())
            << "column " << c << " painted " << appels[c].front().EnTexte();
    // The last one paints the line across the cells, and its text once.
    const std::vector<TAppelCanvas>& derniere = appels.back();
    const TypeInfosDessin info = Info();
    const TRect cellule = Grille().CellRect(0, ligne);
    const TColor fond = Grille().CouleurFondCumul({}, 1, 2);
    bool fondTraverse = false;
    for (const TAppelCanvas& a : derniere)
        if (a.Nom == "FillRect" && a.CouleurPinceau == fond &&
            a.Valeurs == std::vector<int>{0, cellule.Top, info.GrilleX, cellule.Bottom})
            fondTraverse = true;
    EXPECT_TRUE(fondTraverse) << "no background from 0 to the cells' end";
    const auto textes = Textes(derniere);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0]->Texte, u"Groupe");
    EXPECT_EQ(textes[0]->CouleurPolice, Grille().CouleurPoliceCumul({}, 1, 2));
}

TEST_F(DessinCumul, UneLigneDeCumulSeCaptureUneFoisSurLaPremiereColonne) {
    std::int32_t largeur = 0;
    EXPECT_EQ(Grille().GetTexteCellule({0, Ligne(1)}, largeur), u"Groupe");
    EXPECT_EQ(Grille().GetTexteCellule({2, Ligne(1)}, largeur), u"");
    EXPECT_EQ(Grille().GetTexteCellule({3, Ligne(1)}, largeur), u"") << "not the last column";
}

TEST_F(DessinCumul, DefileeLaLigneDeCumulRepartDuBordDeLaGrille) {
    for (std::int32_t c = 1; c < Grille().ColCount(); ++c) Grille().SetColWidth(c, 200);
    Grille().MoveTopLeft(2, Grille().TopLeft().Y);
    ASSERT_EQ(Grille().TopLeft().X, 2);
    const std::int32_t ligne = Ligne(1);
    const auto appels = PeindreLigne(ligne);
    const TypeInfosDessin info = Info();
    const TRect cellule = Grille().CellRect(0, ligne);
    bool fondTraverse = false;
    for (const TAppelCanvas& a : appels.back())
        if (a.Nom == "FillRect" &&
            a.Valeurs == std::vector<int>{0, cellule.Top, info.GrilleX, cellule.Bottom})
            fondTraverse = true;
    EXPECT_TRUE(fondTraverse);
}

TEST_F(DessinCumul, AvecLaColonneCocheLaLigneCommenceApresElle) {
    Grille().SetColonneCoche(true);
    const std::int32_t ligne = Ligne(1);
    const auto appels = PeindreLigne(ligne);
    const TypeInfosDessin info = Info();
    const TRect cellule = Grille().CellRect(0, ligne);
    const int gauche = Grille().GetColWidths(0) + info.LargeurLigneCol;
    bool fond = false;
    for (const TAppelCanvas& a : appels.back())
        if (a.Nom == "FillRect" &&
            a.Valeurs == std::vector<int>{gauche, cellule.Top, info.GrilleX, cellule.Bottom})
            fond = true;
    EXPECT_TRUE(fond) << "no background from the check column's edge";
}

TEST_F(DessinCumul, LesLignesSousLeCumulSontPeintesDepuisLaDescriptionDeLaColonne) {
    const std::int32_t ligne = Ligne(2);
    const auto appels = PeindreLigne(ligne);
    ASSERT_GE(appels.size(), 2u);
    const auto textes = Textes(appels[1]);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0]->Texte, u"B-2");
    // The caller reads the description used back.
    TypeInfosCell infos;
    Grille().DessinerCellule(Info(), 1, ligne, Grille().CellRect(1, ligne), {}, infos);
    EXPECT_EQ(infos.FTexte, u"B-2");
    EXPECT_EQ(infos.FCellPos.X, 1);
    EXPECT_EQ(infos.FCellPos.Y, ligne);
}

TEST_F(DessinCumul, UneColonneQuiNeDecritRienLaisseLaCelluleEnFond) {
    // The column answers without describing: the cell is only filled, in
    // the state the description asked for.
    Essai.Colonnes[1]->SurInfosCell = [](std::uint32_t, TListKlxDrawState&, TypeInfosCell& AInfos) {
        AInfos.NonEditable = true;
        return true;
    };
    const std::int32_t ligne = Ligne(2);
    const auto appels = PeindreLigne(ligne);
    ASSERT_GE(appels.size(), 2u);
    ASSERT_EQ(appels[1].size(), 1u);
    EXPECT_EQ(appels[1][0].Nom, "FillRect");
    EXPECT_EQ(appels[1][0].CouleurPinceau, Grille().CouleurFondEtat({gdNotEditable}));
}

TEST_F(DessinCumul, LEspionNEcritRienDansLeTexteCaptureDUneCellule) {
    const bool ancien = EspionPeinturesActif;
    EspionPeinturesActif = true;
    TGardeSortie remettre([ancien] { EspionPeinturesActif = ancien; });
    std::int32_t largeur = 0;
    EXPECT_EQ(Grille().GetTexteCellule({1, Ligne(2)}, largeur), u"B-2");
}

// A column that notes the custom drawing of grouping rows.
class TColonnePersonnalisee : public TInfoColonne {
public:
    struct TAppel {
        std::uint32_t Cle;
        TRect Cellule, Ligne;
    };
    std::vector<TAppel> Appels;
    TColonnePersonnalisee() : TInfoColonne(u"Perso", 80, u"") {}
    void DessinerCumulPersonnalise(std::uint32_t ANumero, const TRect& ACellRect,
                                   const TRect& ALineRect, TListKlxDrawState,
                                   const TypeInfoCumul&) override {
        Appels.push_back({ANumero, ACellRect, ALineRect});
    }
};

TEST_F(DessinCumul, UneLignePersonnaliseeLaisseChaqueColonneCompleterSaCellule) {
    Essai.Source.Modele = TypeInfoCumul::CreateLevel(false, 1, 2, dcLigneCustom);
    Essai.Source.Modele.CustomColIndex = -1;
    Essai.Source.Modele.Texte = u"Groupe";
    auto colonne = std::make_unique<TColonnePersonnalisee>();
    TColonnePersonnalisee& perso = *colonne;
    Grille().AjouterColonne(std::move(colonne));
    const std::int32_t ligne = Ligne(1);
    const auto appels = PeindreLigne(ligne);
    const std::int32_t col = Grille().ColCount() - 1;
    ASSERT_LT(static_cast<std::size_t>(col), appels.size()) << "the custom column is shown";
    ASSERT_EQ(perso.Appels.size(), 1u);
    EXPECT_EQ(perso.Appels[0].Cle, 1u);
    const TRect cellule = Grille().CellRect(col, ligne);
    EXPECT_EQ(perso.Appels[0].Cellule, cellule);
    // Away from the triangle's column, the line starts where the row's
    // buttons end and runs to the cells' end.
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    ASSERT_TRUE(Grille().GetInfosCumulCellule(col, ligne, cumul, infos));
    EXPECT_EQ(perso.Appels[0].Ligne, (TRect{Grille().GetFinBoutonsCumul(cumul), cellule.Top,
                                            Info().GrilleX, cellule.Bottom}));
    // Every cell of the row gets its own background.
    for (std::size_t c = 0; c < appels.size(); ++c)
        EXPECT_FALSE(appels[c].empty()) << "column " << c;
}

// Three levels, drawn as cells: the row of level 2 repeats column 0 as a
// shaded indentation and carries its text after the deploy triangle in
// column 1.
TEST(DessinCumulCellules, UneLigneDeCellulesOmbreSaRepetitionEtEcritSonTexteDansSaColonne) {
    GrilleArbreEssai essai;
    essai.Source.Modele = TypeInfoCumul::CreateLevel(false, 1, 3, dcCellule);
    essai.Source.Modele.Texte = u"Niveau";
    essai.Source.Ajouter(1, 0, true);
    essai.Source.Ajouter(2, 1, true);
    essai.Source.Ajouter(3, 2);
    essai.Relire();
    TVelmontListe& g = *essai.Grille;
    g.SetColWidth(1, 200);
    TCanvasEnregistreur canvas{TRect{0, 0, 800, 400}};
    g.SetCanvasAlternatif(&canvas);
    TypeInfosDessin info;
    g.CalcDrawInfo(info);
    const std::int32_t ligne = g.FixedRows() + 1;  // article 2

    const auto peindre = [&](std::int32_t ACol) {
        canvas.Vider();
        TypeInfosCell infos;
        g.DessinerCellule(info, ACol, ligne, g.CellRect(ACol, ligne), {}, infos);
        return canvas.Appels();
    };
    const auto repetee = peindre(0);
    ASSERT_FALSE(repetee.empty());
    EXPECT_EQ(repetee.front().Nom, "FillRect");
    EXPECT_EQ(repetee.front().CouleurPinceau, g.CouleurFondOmbre());

    const auto niveau = peindre(1);
    const TAppelCanvas* texte = nullptr;
    for (const TAppelCanvas& a : niveau)
        if (a.Nom == "TextOut") texte = &a;
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->Texte, u"Niveau");
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    ASSERT_TRUE(g.GetInfosCumulCellule(1, ligne, cumul, infos));
    EXPECT_GE(texte->Valeurs[0], g.GetLargeurIndentation(cumul, false))
        << "the text starts after the triangle";
    g.SetCanvasAlternatif(nullptr);
}

}  // namespace
}  // namespace vx
