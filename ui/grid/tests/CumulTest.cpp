// Grouping rows: row keys, the cumul information of rows and cells, the
// indentation of a row's cumul part, its deploy triangle and its buttons.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <algorithm>
#include <iterator>
#include <set>

#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/window/Bitmap.h"

namespace vx {
namespace {

using tests::GrilleArbreEssai;

// A tree of three levels: 1 (2 (3, 4), 5 (6)), 7 (8); 1 and 2 deployed.
void ArbreTroisNiveaux(GrilleArbreEssai& AEssai) {
    // The second argument is the parent's key, 0 for a root, and the third says whether the
    // article is deployed. Articles 5 and 7 stay folded, so 6 and 8 are not shown: the data rows
    // are 1, 2, 3, 4, 5, 7. Row number and key agree up to 5, which the tests rely on when they
    // expect article 2 at FixedRows() + 1.
    auto& s = AEssai.Source;
    s.Ajouter(1, 0, true);
    s.Ajouter(2, 1, true);
    s.Ajouter(3, 2);
    s.Ajouter(4, 2);
    s.Ajouter(5, 1);
    s.Ajouter(6, 5);
    s.Ajouter(7, 0);
    s.Ajouter(8, 7);
    AEssai.Relire();
}

// The column line width is read from the drawing information that CalcLargeursLignes fills in, so
// the expected sums below use the same width as the grid's own layout.
std::int32_t LargeurLigneCol(TVelmontListe& AGrille) {
    TypeInfosDessin info;
    AGrille.CalcLargeursLignes(info);
    return info.LargeurLigneCol;
}

TEST(CumulLigne, LaCleDUneLigneVientDeLaSourceEtJamaisDUnTitre) {
    GrilleArbreEssai essai;
    ArbreTroisNiveaux(essai);
    TVelmontListe& g = *essai.Grille;
    // Starts at a value no article has: reading 0 after the refused call proves that the method
    // clears the key on failure and does not leave the old one.
    std::uint32_t cle = 99;
    EXPECT_FALSE(g.GetCleLigne(0, cle)) << "a title row has no key";
    EXPECT_EQ(cle, 0u);
    // Grid rows count from 0 and the titles come first, so FixedRows() + 2 is the third data row.
    ASSERT_TRUE(g.GetCleLigne(g.FixedRows() + 2, cle));
    EXPECT_EQ(cle, 3u) << "data row 3 shows article 3";
    EXPECT_FALSE(g.GetCleLigne(g.RowCount(), cle)) << "below the last row";

    // Asking for a source that follows the children, of a flat one.
    essai.Source.Interfaceur->SetModeArborescent(false);
    EXPECT_TRUE(g.GetCleLigne(g.FixedRows(), cle));
    // The third argument asks for a key only if the source follows the children. The same row
    // answers without it, so the refusal comes from the flat mode and not from the row.
    EXPECT_FALSE(g.GetCleLigne(g.FixedRows(), cle, true));
    EXPECT_EQ(cle, 0u);
    EXPECT_TRUE(g.ALigneDesFils(3)) << "a flat source cannot tell: every row may have children";
    essai.Source.Interfaceur->SetModeArborescent(true);
    EXPECT_FALSE(g.ALigneDesFils(3));
    EXPECT_TRUE(g.ALigneDesFils(2));

    // Without a source the data rows have neither key nor grouping information, although the row
    // itself still exists.
    g.SetInterfaceur(nullptr);
    EXPECT_FALSE(g.GetCleLigne(g.FixedRows(), cle));
    TypeInfoCumul cumul;
    EXPECT_FALSE(g.GetInfosCumulLigne(g.FixedRows(), cumul));
}

TEST(InfosCellule, LaColonneDecritLaCelluleEtSonEtatLaRendNonEditable) {
    GrilleArbreEssai essai(2);
    ArbreTroisNiveaux(essai);
    TVelmontListe& g = *essai.Grille;
    bool nonEditable = false;
    std::uint32_t demandee = 0;
    // The lambda holds nonEditable and demandee by reference: flipping nonEditable further down
    // changes the answer of the next call without installing another callback.
    essai.Colonnes[1]->SurInfosCell = [&](std::uint32_t ACle, TListKlxDrawState& AEtat,
                                          TypeInfosCell& AInfos) {
        demandee = ACle;
        AInfos = TypeInfosCell::CreateStd(u"texte", taLeftJustify, u"");
        AInfos.FCellRect = TRect{1, 2, 3, 4};  // a column's stray rectangle
        // The column speaks through the draw state here, not through AInfos. The grid has to carry
        // gdNotEditable over into infos.NonEditable, which the two calls below compare.
        if (nonEditable) AEtat.Inclure(gdNotEditable);
        return true;
    };
    const TRect rect{60, 22, 120, 44};
    const std::int32_t ligne = g.FixedRows() + 1;
    TypeInfosCell infos;
    ASSERT_TRUE(g.GetInfosCellule(1, ligne, rect, infos));
    EXPECT_EQ(demandee, 2u);
    // The column answered {1, 2, 3, 4}; the grid writes its own rectangle and position after the
    // column has replaced the whole structure, otherwise the column's values would survive.
    EXPECT_EQ(infos.FCellRect, rect) << "the grid's place of the cell";
    EXPECT_EQ(infos.FCellPos, (TPoint{1, ligne}));
    EXPECT_FALSE(infos.NonEditable);
    nonEditable = true;
    ASSERT_TRUE(g.GetInfosCellule(1, ligne, rect, infos));
    EXPECT_TRUE(infos.NonEditable);

    EXPECT_FALSE(g.GetInfosCellule(1, 0, rect, infos)) << "a title row";
    // A refused cell comes back uninitialised but still with the rectangle that was passed in, so
    // nothing of the previous successful answer remains in the reused structure.
    EXPECT_FALSE(infos.Initialized());
    EXPECT_EQ(infos.FCellRect, rect);
    EXPECT_FALSE(g.GetInfosCellule(5, ligne, rect, infos)) << "no such column";
}

TEST(CumulLigne, LesColonnesCompletentLaLigneJusquALaPremiereQuiAccepte) {
    GrilleArbreEssai essai(3);
    ArbreTroisNiveaux(essai);
    TVelmontListe& g = *essai.Grille;
    std::vector<std::int32_t> demandees;
    for (std::int32_t c = 0; c < 3; ++c) {
        // The column number is captured by value because the callbacks run after the loop has
        // ended; the list of calls is captured by reference so that all three columns write to the
        // same one.
        essai.Colonnes[static_cast<std::size_t>(c)]->SurCompleter =
            [&demandees, c](std::uint32_t, TypeInfoCumul& AInfos, TypeInfosCell&) {
                demandees.push_back(c);
                AInfos.NumeroArticle = 0;  // a column that clears the key
                AInfos.Texte = u"complété";
                // Column 0 refuses, column 1 accepts, so column 2 must never be reached. The text
                // written by the accepting column is kept, whereas the key it cleared is restored.
                return c == 1;
            };
    }
    TypeInfoCumul cumul;
    ASSERT_TRUE(g.GetInfosCumulLigne(g.FixedRows() + 1, cumul));
    const std::vector<std::int32_t> attendues{0, 1};
    EXPECT_EQ(demandees, attendues) << "the columns after the first that accepts are not asked";
    EXPECT_EQ(cumul.NumeroArticle, 2u) << "the row's key is set again after the columns";
    EXPECT_EQ(cumul.FLevel, 2);
    EXPECT_EQ(cumul.Texte, u"complété");

    // Emptied so that the next check sees just the calls made for the leaf. Article 3 has no
    // children, and the grid refuses the row before it asks a column.
    demandees.clear();
    EXPECT_FALSE(g.GetInfosCumulLigne(g.FixedRows() + 2, cumul)) << "a leaf is no grouping row";
    EXPECT_TRUE(demandees.empty());
}

TEST(CumulCellule, LesRolesDesColonnesSontDeclaresPourUneLigneDeCellules) {
    GrilleArbreEssai essai(4);
    // The model has to be in place before the tree is read: it gives the rows their drawing kind,
    // here dcCellule, where each level has a column of its own.
    essai.Source.Modele = TypeInfoCumul::CreateLevel(false, 1, 3, dcCellule);
    ArbreTroisNiveaux(essai);
    TVelmontListe& g = *essai.Grille;
    // Article 2 is on level 2 of 3: column 1 carries its cell, column 0 is
    // repeated.
    const std::int32_t ligne = g.FixedRows() + 1;
    struct Cas {
        std::int32_t Col;
        TypeCelluleCumul Attendu;
    };
    // For level 2 the carrying column is index 1, the level less one. The column before it repeats
    // a higher level, and the column after it has no role declared by the grid.
    for (const Cas& c :
         {Cas{0, ccRepetition}, Cas{1, ccPremiereCelluleDeNiveau}, Cas{2, ccNonDefinie}}) {
        TypeInfoCumul cumul;
        TypeInfosCell infos;
        ASSERT_TRUE(g.GetInfosCumulCellule(c.Col, ligne, cumul, infos)) << c.Col;
        EXPECT_EQ(cumul.FCelluleCumul, c.Attendu) << c.Col;
        EXPECT_EQ(cumul.NumeroArticle, 2u);
    }
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    EXPECT_FALSE(g.GetInfosCumulCellule(7, ligne, cumul, infos)) << "no such column";
}

TEST(CumulCellule, UneColonneQuiRefuseVideLaCellule) {
    GrilleArbreEssai essai(2);
    ArbreTroisNiveaux(essai);
    TVelmontListe& g = *essai.Grille;
    // The column fills in a text and a span of 3 and then returns false. Both must be gone
    // afterwards, so a caller never sees half an answer from a column that refused.
    essai.Colonnes[1]->SurCompleter = [](std::uint32_t, TypeInfoCumul&, TypeInfosCell& AInfos) {
        AInfos = TypeInfosCell::CreateStd(u"à jeter", taLeftJustify, u"");
        AInfos.ColSpan = 3;
        return false;
    };
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    EXPECT_FALSE(g.GetInfosCumulCellule(1, g.FixedRows(), cumul, infos));
    EXPECT_FALSE(infos.Initialized());
    EXPECT_EQ(infos.ColSpan, 0);
}

TEST(CumulCellule, EnModeTableurLaLigneDevientSelectionnable) {
    GrilleArbreEssai essai(2);
    ArbreTroisNiveaux(essai);
    TVelmontListe& g = *essai.Grille;
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    ASSERT_TRUE(g.GetInfosCumulCellule(1, g.FixedRows(), cumul, infos));
    // The same row is asked twice, before and after the mode changes, so ocSelectionnable can be
    // put down to the panel's mode and not to the source's model.
    EXPECT_FALSE(cumul.OptionsCumul.Contient(ocSelectionnable));
    essai.Liste->SetModeTableurStatistiques(true);
    ASSERT_TRUE(g.GetInfosCumulCellule(1, g.FixedRows(), cumul, infos));
    EXPECT_TRUE(cumul.OptionsCumul.Contient(ocSelectionnable));
}

// With the check column, a row drawn as a line starts after it, and a row
// of cells takes its indentation from its level.
TEST(CumulCellule, AvecLaColonneCocheUneLigneNeCommenceJamaisAvantLaColonne1) {
    struct Cas {
        TypeDessinCumul Dessin;
        std::int32_t CustomColIndex;  // as the source gives it
        std::int32_t Attendu;         // after the grid's adjustment
        std::int32_t IndentNegatif;
    };
    // Article 2 is on level 2.
    for (const Cas& c : {Cas{dcLigne, -1, 1, 0}, Cas{dcTitre, 0, 1, 0}, Cas{dcLigneCustom, 3, 3, 0},
                         Cas{dcCellule, -1, 2, 2}, Cas{dcCustom, 1, 1, 0}}) {
        // A new grid for each case, since the model must be set before the tree is read and the
        // check column is switched on and then off again.
        GrilleArbreEssai essai(4);
        essai.Source.Modele = TypeInfoCumul::CreateLevel(false, 1, 3, c.Dessin);
        essai.Source.Modele.CustomColIndex = c.CustomColIndex;
        ArbreTroisNiveaux(essai);
        TVelmontListe& g = *essai.Grille;
        // From here the first column is taken by the check boxes. A line starting at -1 or 0 is
        // moved to 1, while one already at 3 stays there. A dcCellule row without a column of its
        // own gets its level, 2, both as column and as negative indent.
        g.SetColonneCoche(true);
        TypeInfoCumul cumul;
        TypeInfosCell infos;
        ASSERT_TRUE(g.GetInfosCumulCellule(2, g.FixedRows() + 1, cumul, infos));
        EXPECT_EQ(cumul.CustomColIndex, c.Attendu) << static_cast<int>(c.Dessin);
        EXPECT_EQ(cumul.CustomIndentNegatif, c.IndentNegatif) << static_cast<int>(c.Dessin);
        if (c.Dessin == dcLigne || c.Dessin == dcTitre) {
            EXPECT_GE(g.GetLargeurIndentation(cumul, false), g.GetColWidths(0))
                << "the line row starts past the check column";
        }

        g.SetColonneCoche(false);
        // The information is asked for again with the check column off: the source's own index
        // must return, which shows that the adjustment is made on the answer and not stored in the
        // model.
        ASSERT_TRUE(g.GetInfosCumulCellule(2, g.FixedRows() + 1, cumul, infos));
        EXPECT_EQ(cumul.CustomColIndex, c.CustomColIndex) << "without the check column";
    }
}

TEST(Indentation, LesTroisFaconsDIndenterUneLigne) {
    GrilleArbreEssai essai(4);
    TVelmontListe& g = *essai.Grille;
    // Three different widths, so that a sum over the wrong columns cannot give the right total by
    // chance. The fourth column keeps the width it was created with, the 60 of the level 9 case.
    g.SetColWidth(0, 30);
    g.SetColWidth(1, 45);
    g.SetColWidth(2, 70);
    const std::int32_t lw = LargeurLigneCol(g);
    const std::int32_t m = g.GetMargeCellule();
    // One level of indentation is two characters wide, and level 1 has none: level 3 moves by 2
    // steps.
    const std::int32_t pas = 2 * g.LargeurCaractere();
    // With a step or a margin of 0, several of the expected values would be equal and the cases
    // would no longer tell the three ways apart.
    ASSERT_GT(pas, 0);
    ASSERT_GT(m, 0);
    struct Cas {
        const char* Nom;
        TypeDessinCumul Dessin;
        std::int32_t Niveau, CustomColIndex, IndentNegatif;
        std::int32_t AvecMarge, SansMarge;
    };
    // The two last values are the results with and without the margin; the steps disappear along
    // with the margin. For column 2 at level 3 the steps are 3 - 1 = 2, and a negative indent of 2
    // cancels them. Level 9 would need eight columns, but the sum stops at the four that exist.
    const Cas cas[] = {
        // a custom column: the columns before it, and the level's steps
        // past the negative indent
        {"colonne 2 niveau 3", dcLigne, 3, 2, 0, m + 2 * pas + 30 + 45 + 2 * lw, 30 + 45 + 2 * lw},
        {"colonne 2 niveau 3 moins 2", dcCellule, 3, 2, 2, m + 30 + 45 + 2 * lw, 30 + 45 + 2 * lw},
        {"colonne 0 niveau 1", dcLigne, 1, 0, 0, m, 0},
        // a line: the level's steps
        {"ligne niveau 3", dcLigne, 3, -1, 0, m + 2 * pas, 0},
        {"titre niveau 2", dcTitre, 2, -1, 0, m + pas, 0},
        {"ligne niveau 0", dcLigneCustom, 0, -1, 0, m, 0},
        // cells: the columns of the levels above
        {"cellules niveau 3", dcCellule, 3, -1, 0, m + 30 + 45 + 2 * lw, 30 + 45 + 2 * lw},
        {"cellules niveau 1", dcCustom, 1, -1, 0, m, 0},
        {"cellules niveau 9", dcCellule, 9, -1, 0, m + 30 + 45 + 70 + 60 + 4 * lw,
         30 + 45 + 70 + 60 + 4 * lw},
    };
    for (const Cas& c : cas) {
        TypeInfoCumul k = TypeInfoCumul::CreateLevel(false, c.Niveau, 10, c.Dessin);
        k.CustomColIndex = c.CustomColIndex;
        k.CustomIndentNegatif = c.IndentNegatif;
        EXPECT_EQ(g.GetLargeurIndentation(k, true), c.AvecMarge) << c.Nom;
        EXPECT_EQ(g.GetLargeurIndentation(k, false), c.SansMarge) << c.Nom;
    }

    // A column of width 0 takes no room.
    g.SetDefaultMinColWidth(0);
    g.SetColWidth(1, 0);
    TypeInfoCumul k = TypeInfoCumul::CreateLevel(false, 3, 4, dcCellule);
    // Level 3 has two columns before it, but the empty one adds neither its width nor its line:
    // one lw remains, not two.
    EXPECT_EQ(g.GetLargeurIndentation(k, false), 30 + lw);
}

TEST(ZoneDeploiement, LaZoneVaDeLIndentationAuCarrePlusUneMarge) {
    GrilleArbreEssai essai(2);
    TVelmontListe& g = *essai.Grille;
    const std::int32_t m = g.GetMargeCellule();
    // Two thirds of the character height, rounded down: a height of 16 gives 32 / 3 = 10, and 9
    // for the reduced square.
    const std::int32_t carre = g.HauteurCaractere() * 2 / 3;
    ASSERT_GT(carre, 1);
    EXPECT_EQ(g.GetTailleCarreDeploiement(false), carre);
    EXPECT_EQ(g.GetTailleCarreDeploiement(true), carre - 1);

    TypeInfoCumul k = TypeInfoCumul::CreateLevel(true, 2, 3, dcLigne);
    // Level 2 is one step in, so the zone begins at the margin plus two characters. Both ends
    // belong to the zone: the pixel before the start and the one after the end are refused.
    const std::int32_t debut = m + 2 * g.LargeurCaractere();
    EXPECT_EQ(g.GetLargeurCumul(k), debut + carre + m);
    EXPECT_FALSE(g.EstSurZoneDeploiement(k, debut - 1));
    EXPECT_TRUE(g.EstSurZoneDeploiement(k, debut));
    EXPECT_TRUE(g.EstSurZoneDeploiement(k, debut + carre + m));
    EXPECT_FALSE(g.EstSurZoneDeploiement(k, debut + carre + m + 1));

    // A title has no triangle: its zone is empty.
    k.DessinCumul = dcTitre;
    // The width falls back to the indentation alone. As both ends are inclusive, the empty zone
    // still answers true at its single x, debut.
    EXPECT_EQ(g.GetLargeurCumul(k), debut);
    EXPECT_TRUE(g.EstSurZoneDeploiement(k, debut));
    EXPECT_FALSE(g.EstSurZoneDeploiement(k, debut + 1));
}

// --- Buttons -----------------------------------------------------------------

TEST(BoutonsCumul, PositionsEtBoutonSousLaSouris) {
    GrilleArbreEssai essai(2);
    TVelmontListe& g = *essai.Grille;
    const std::int32_t w = g.GetLargeurBoutonCumul();
    ASSERT_GT(w, 0);
    EXPECT_EQ(w, g.GetCarreCase(2, TRect{10, 10, 40, 40}).Largeur())
        << "a button is as wide as the check box's glyph square";
    EXPECT_EQ(g.GetEspaceBoutonsCumul(), g.GetEcartImageTitre());
    const std::int32_t e = g.GetEspaceBoutonsCumul();

    TypeInfoCumul k = TypeInfoCumul::CreateLevel(false, 1, 3, dcLigne);
    const std::int32_t z = g.GetLargeurCumul(k);
    // Seeded with a real button because the method reports a miss through its return value, -1,
    // not through this output argument.
    TypeBoutonCumul bouton = bcPlus;
    EXPECT_EQ(g.GetFinBoutonsCumul(k), z) << "no button";
    EXPECT_EQ(g.GetBoutonCumulSous(k, z, bouton), -1);
    EXPECT_EQ(g.GetPositionBoutonCumul(k, bcPlus), -1) << "a button the row does not have";

    // Three identical buttons: the index tells them apart, not the kind, and the position asked by
    // kind is that of the first one.
    k.BoutonsCumul = {bcPlus, bcPlus, bcPlus};
    EXPECT_EQ(g.GetPositionBoutonCumul(k, bcPlus), z);
    // Gaps stand between buttons, with none after the last. With z = 40, w = 13 and e = 4 the
    // buttons start at 40, 57 and 74 and end at 87.
    EXPECT_EQ(g.GetFinBoutonsCumul(k), z + 3 * w + 2 * e);
    struct Cas {
        std::int32_t X, Attendu;
    };
    // The left and right edges of a button both count as on it, so z + w still gives button 0 and
    // the last button ends at z + 3w + 2e inclusive.
    const Cas cas[] = {
        {z - 1, -1},
        {z, 0},
        {z + w, 0},
        {z + w + e, 1},
        {z + 2 * w + e, 1},
        {z + 2 * (w + e), 2},
        {z + 3 * w + 2 * e, 2},
        {z + 3 * w + 2 * e + 1, -1},
    };
    for (const Cas& c : cas) EXPECT_EQ(g.GetBoutonCumulSous(k, c.X, bouton), c.Attendu) << c.X;
    // With a gap of 1, z + w + 1 would already be the left edge of the second button, and the
    // check below would not test the gap.
    ASSERT_GT(e, 1);
    EXPECT_EQ(g.GetBoutonCumulSous(k, z + w + 1, bouton), -1) << "the gap";
}

TEST(BoutonsCumul, LeRectangleRenduVaJusquApresLeDernierBouton) {
    GrilleArbreEssai essai(2);
    TVelmontListe& g = *essai.Grille;
    TypeInfoCumul k = TypeInfoCumul::CreateLevel(false, 1, 3, dcLigne);
    const TRect cellule{20, 5, 300, 27};
    const TRect sans = g.DessinerBoutonsCumul(cellule, k, {});
    EXPECT_EQ(sans, (TRect{20, 5, 20, 27})) << "no button: the zone ends at the left edge";

    k.BoutonsCumul = {bcPlus, bcPlus};
    const TRect avec = g.DessinerBoutonsCumul(cellule, k, {});
    EXPECT_EQ(avec.Left, 20);
    // The rectangle starts at 20, yet that 20 is not added to the right edge; one more gap follows
    // the last button, unlike in GetFinBoutonsCumul.
    EXPECT_EQ(avec.Right, g.GetFinBoutonsCumul(k) + g.GetEspaceBoutonsCumul())
        << "the buttons stand at their place in the grid, whatever the rectangle's left";
    EXPECT_EQ(avec.Top, 5);
    EXPECT_EQ(avec.Bottom, 27);
}

TEST(BoutonsCumul, LeGlypheRendLaPoliceArialEtSesAttributs) {
    GrilleArbreEssai essai(2);
    TVelmontListe& g = *essai.Grille;
    TBitmap image;
    image.SetSize(40, 40);
    TCanvas& canvas = image.Canvas();
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 40, 40});
    // Each attribute is set to something recognisable first. The name changes to Arial and stays
    // so after the call, while colour, size and style must come back as they were.
    canvas.Font.SetName(u"Verdana");
    canvas.Font.SetColor(clRed);
    canvas.Font.SetSize(11);
    canvas.Font.SetStyle({fsBold});
    TypeInfoCumul k = TypeInfoCumul::CreateLevel(false, 1, 3, dcLigne);
    g.DessinerBoutonCumul(canvas, TRect{5, 5, 25, 25}, k, {}, bcPlus, false);
    EXPECT_EQ(canvas.Font.Name(), u"Arial");
    EXPECT_EQ(canvas.Font.Color(), clRed);
    EXPECT_EQ(canvas.Font.Size(), 11);
    EXPECT_TRUE(canvas.Font.Style() == TFontStyles{fsBold});
    // The glyph is drawn in grouping-button colour 3 (highlighted: 7).
    std::set<std::uint32_t> couleurs;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) couleurs.insert(canvas.Pixel(x, y).Valeur());
    // The colour just has to be present among the pixels; the other shades found in the glyph are
    // not checked.
    EXPECT_TRUE(couleurs.contains(g.CouleurBoutonGroupement(3).Valeur()));
}

// --- The deploy triangle ----------------------------------------------------------

struct Triangle {
    bool Dessine = false;
    std::set<std::uint32_t> Couleurs;
    // Beyond the 80 pixels of the test bitmap, so the first drawn pixel replaces it and a triangle
    // that was not drawn keeps 1000.
    int Gauche = 1000;  // the leftmost x drawn
};

// The colours drawn by the triangle of article ACle, in a fresh bitmap
// filled with a colour no grouping button has.
// The rectangle starts at ALeft: the triangle keeps its place in the grid.
Triangle PeindreTriangle(TVelmontListe& AGrille, std::uint32_t ACle, const TypeInfoCumul& AInfos,
                         const TListKlxDrawState& AEtat, bool ASurligne, TRect* AZone = nullptr,
                         int ALeft = 0) {
    constexpr TColor kFond = clLime;
    TBitmap image;
    image.SetSize(80, 22);
    TCanvas& canvas = image.Canvas();
    canvas.Brush.Color = kFond;
    canvas.FillRect({0, 0, 80, 22});
    const TRect zone = AGrille.DessinerTriangleDeploiement(canvas, ACle, {ALeft, 0, 80, 22}, AInfos,
                                                           AEtat, ASurligne);
    if (AZone) *AZone = zone;
    Triangle t;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 80; ++x) {
            const TColor c = canvas.Pixel(x, y);
            // Whatever differs from the fill counts as drawn, which is why the fill must not be
            // one of the grouping-button colours.
            if (c != kFond) {
                t.Dessine = true;
                t.Couleurs.insert(c.Valeur());
                t.Gauche = std::min(t.Gauche, x);
            }
        }
    return t;
}

TEST(TriangleDeploiement, CouleursSelonLEtatDeLaLigne) {
    GrilleArbreEssai essai(2);
    ArbreTroisNiveaux(essai);
    TVelmontListe& g = *essai.Grille;
    auto couleur = [&g](std::int32_t n) { return g.CouleurBoutonGroupement(n).Valeur(); };
    struct Cas {
        const char* Nom;
        bool Deploye;
        bool Deployable;
        bool Selectionne;
        bool Surligne;
        // Numbers for CouleurBoutonGroupement, pen then brush, not colours themselves.
        std::int32_t Plume, Fond;
    };
    // The order of precedence shows in the pairs: hovering wins over deployed and selected
    // together (8, 7), while selection of a deployed row changes its pen from 4 to 6 and leaves
    // its brush at 3.
    const Cas cas[] = {
        {"plié", false, true, false, false, 2, 1},
        {"plié sélectionné", false, true, true, false, 6, 5},
        {"déployé", true, true, false, false, 4, 3},
        {"déployé sélectionné", true, true, true, false, 6, 3},
        {"non déployable", false, false, false, false, 10, 9},
        {"survolé", true, true, true, true, 8, 7},
    };
    for (const Cas& c : cas) {
        TypeInfoCumul k = TypeInfoCumul::CreateLevel(c.Deploye, 1, 3, dcLigne);
        if (!c.Deployable) k.OptionsCumul.Exclure(ocDeployable);
        TListKlxDrawState etat;
        if (c.Selectionne) etat.Inclure(gdSelected);
        // The rectangle starts at x = 3, but the triangle must still begin at the row's
        // indentation, measured from the grid's origin.
        const Triangle t = PeindreTriangle(g, 1, k, etat, c.Surligne, nullptr, 3);
        ASSERT_TRUE(t.Dessine) << c.Nom;
        EXPECT_EQ(t.Gauche, g.GetLargeurIndentation(k, true)) << c.Nom;
        EXPECT_TRUE(t.Couleurs.contains(couleur(c.Plume))) << c.Nom;
        EXPECT_TRUE(t.Couleurs.contains(couleur(c.Fond))) << c.Nom;
        // Full equality of the sets also rules out blended edge pixels: a smoothed outline would
        // add shades and fail here.
        std::set<std::uint32_t> attendues{couleur(c.Plume), couleur(c.Fond)};
        EXPECT_EQ(t.Couleurs, attendues) << c.Nom << ": only the pen and the brush";
    }
}

TEST(TriangleDeploiement, SansFilsConnusLaGestionDeLaFlecheDecide) {
    GrilleArbreEssai essai(2);
    ArbreTroisNiveaux(essai);
    TVelmontListe& g = *essai.Grille;
    // Article 3 is a leaf: the source says it has no children.
    ASSERT_FALSE(g.ALigneDesFils(3));
    struct Cas {
        const char* Nom;
        TypeGestionFlecheSansFils Gestion;
        std::int32_t Niveau;
        bool Dessine;
        std::int32_t Plume, Fond;
    };
    // The levels are out of 3. At level 2 the setting decides between nothing, the greyed pair and
    // the ordinary folded pair; at level 3, the last, nothing is drawn even for the settings that
    // draw at level 2. The zeros are placeholders that are not read when nothing is drawn.
    const Cas cas[] = {
        {"invisible", gfssInvisible, 2, false, 0, 0},
        {"grisée", gfssGrisee, 2, true, 10, 9},
        {"à calculer", gfssACalculer, 2, true, 2, 1},
        {"grisée au dernier niveau", gfssGrisee, 3, false, 0, 0},
        {"à calculer au dernier niveau", gfssACalculer, 3, false, 0, 0},
    };
    for (const Cas& c : cas) {
        // Deployed as the row may say, it is drawn folded.
        TypeInfoCumul k = TypeInfoCumul::CreateLevel(true, c.Niveau, 3, dcLigne);
        k.GestionFlecheSansFils = c.Gestion;
        TRect zone;
        const Triangle t = PeindreTriangle(g, 3, k, {}, false, &zone);
        EXPECT_EQ(t.Dessine, c.Dessine) << c.Nom;
        if (c.Dessine) {
            std::set<std::uint32_t> attendues{g.CouleurBoutonGroupement(c.Plume).Valeur(),
                                              g.CouleurBoutonGroupement(c.Fond).Valeur()};
            EXPECT_EQ(t.Couleurs, attendues) << c.Nom;
        }
        // The zone keeps its full width even when no triangle is drawn, so what follows it on the
        // row stays aligned with the rows that have one.
        EXPECT_EQ(zone.Left, g.GetLargeurIndentation(k, true)) << c.Nom;
        EXPECT_EQ(zone.Right, g.GetLargeurCumul(k)) << c.Nom;
    }
}

TEST(TriangleDeploiement, UnTitreNAPasDeTriangle) {
    GrilleArbreEssai essai(2);
    ArbreTroisNiveaux(essai);
    TVelmontListe& g = *essai.Grille;
    TypeInfoCumul k = TypeInfoCumul::CreateLevel(false, 2, 3, dcTitre);
    TRect zone;
    EXPECT_FALSE(PeindreTriangle(g, 1, k, {}, false, &zone).Dessine);
    const std::int32_t x = g.GetLargeurIndentation(k, true);
    // The zone has no width but keeps the rectangle's height, and it stands at the indentation,
    // where a triangle would have started.
    EXPECT_EQ(zone, (TRect{x, 0, x, 22}));
}

// A strip of grouping rows of three levels, folded, deployed, selected and
// greyed, each with two buttons, saved for review; the buttons are drawn
// after the deploy zone, within their place.
TEST(BoutonsCumul, PlancheDesLignesDeCumul) {
    GrilleArbreEssai essai(2);
    ArbreTroisNiveaux(essai);
    TVelmontListe& g = *essai.Grille;
    constexpr TColor kFond = clLime;
    constexpr int kHauteur = 22, kLargeur = 160;
    struct Ligne {
        std::int32_t Niveau;
        bool Deploye, Deployable, Selectionne;
    };
    const Ligne lignes[] = {{1, false, true, false},
                            {2, true, true, false},
                            {2, false, true, true},
                            {3, false, false, false},
                            {1, true, true, true}};
    // DessinerBoutonsCumul takes no canvas and paints on the grid's own bitmap, so the triangles
    // are sent to that same bitmap for both to appear in one picture.
    TBitmap& image = g.Bitmap();
    image.SetSize(kLargeur, kHauteur * static_cast<int>(std::size(lignes)));
    TCanvas& canvas = image.Canvas();
    canvas.Brush.Color = kFond;
    canvas.FillRect({0, 0, image.Width(), image.Height()});
    std::vector<TypeInfoCumul> cumuls;
    for (std::size_t i = 0; i < std::size(lignes); ++i) {
        const Ligne& l = lignes[i];
        TypeInfoCumul k = TypeInfoCumul::CreateLevel(l.Deploye, l.Niveau, 4, dcLigne);
        if (!l.Deployable) k.OptionsCumul.Exclure(ocDeployable);
        k.BoutonsCumul = {bcPlus, bcPlus};
        TListKlxDrawState etat;
        if (l.Selectionne) etat.Inclure(gdSelected);
        const int haut = kHauteur * static_cast<int>(i);
        const TRect rect{0, haut, kLargeur, haut + kHauteur};
        // Article 1 has children, so the arrow is not subject to the rule for childless rows: the
        // differences between the strips come from the cumul information and the state.
        g.DessinerTriangleDeploiement(canvas, 1, rect, k, etat, false);
        g.DessinerBoutonsCumul(rect, k, etat);
        cumuls.push_back(k);
    }
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // Creates the missing parent folders too. Saving an image does not create its folder, and
    // would return false without it.
    QDir().mkpath(dossier);
    const QString fichier = dossier + QStringLiteral("/cumul-triangles-boutons.png");
    EXPECT_TRUE(image.Image().save(fichier)) << fichier.toStdString();

    for (std::size_t i = 0; i < cumuls.size(); ++i) {
        const TypeInfoCumul& k = cumuls[i];
        const int haut = kHauteur * static_cast<int>(i);
        // Starting values opposite to what is sought: a strip left blank keeps gauche and
        // premierBouton at 160, and the checks on them below then fail.
        int gauche = kLargeur, droite = -1, premierBouton = kLargeur;
        for (int y = haut; y < haut + kHauteur; ++y)
            for (int x = 0; x < kLargeur; ++x) {
                if (canvas.Pixel(x, y) == kFond) continue;
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                // Anything from the end of the deploy zone onwards belongs to the buttons, so this
                // separates their first pixel from those of the triangle.
                if (x >= g.GetLargeurCumul(k)) premierBouton = std::min(premierBouton, x);
            }
        EXPECT_EQ(gauche, g.GetLargeurIndentation(k, true)) << "row " << i;
        // The right end is inclusive, hence the + 1: a pixel exactly on the end of the last button
        // is still allowed.
        EXPECT_LT(droite, g.GetFinBoutonsCumul(k) + 1) << "row " << i;
        EXPECT_LT(premierBouton, g.GetPositionBoutonCumul(k, bcPlus) + g.GetLargeurBoutonCumul())
            << "row " << i << ": the first button is drawn";
    }
}

}  // namespace
}  // namespace vx
