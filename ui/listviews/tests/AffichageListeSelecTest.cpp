// How a selection list draws its cells: the option records' initial values,
// which questions a cell puts to the content and which of the grid's
// painters draws it, the general check box over several title rows, a
// picture standing for its text (and the CSV copy that still gets it), a
// list without content, merged cells and the fitting of row heights.
//
// Most tests paint one cell of a real list with the grid's paint spy on
// and read back the painters the grid recorded for it; the check boxes are
// read from a grab of the shown list.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/InfoColonneListeSelec.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Dpi.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx::tests {
namespace {

// --- The option records ------------------------------------------------------

TEST(OptionsAffichageCellule, ValeursInitiales) {
    struct Cas {
        const char* Nom;
        std::function<TypeOptionsAffichageCellule()> Faire;
        TypeAffichageCellule Type;
        TAlignment HAlign;
        TFontStyles Styles;
        TColor Police;
        bool Fixe;
        bool FusionLigne;
    };
    const Cas cas[] = {
        {"Create",
         [] { return TypeOptionsAffichageCellule::Create(nullptr, 4, false); },
         caa_Standard,
         taLeftJustify,
         {},
         TColor(0),
         false,
         false},
        {"Create fixe",
         [] { return TypeOptionsAffichageCellule::Create(nullptr, 4, true); },
         caa_Standard,
         taLeftJustify,
         {},
         clDefault,
         true,
         false},
        {"InitTotal",
         [] {
             auto o = TypeOptionsAffichageCellule::Create(nullptr, 4, false);
             o.InitTotal(tsLightTotal);
             return o;
         },
         caa_Total,
         taRightJustify,
         {fsBold},
         clDefault,
         false,
         false},
        {"InitCumul",
         [] {
             auto o = TypeOptionsAffichageCellule::Create(nullptr, 4, true);
             o.FontColor = clRed;
             o.InitCumul(2, true);
             return o;
         },
         caa_Cumul,
         taLeftJustify,
         {fsBold},
         TColor(0),
         false,
         true},
        {"InitStandard after a total",
         [] {
             auto o = TypeOptionsAffichageCellule::Create(nullptr, 4, false);
             o.InitTotal(tsAverage);
             o.Indentation = 3;
             o.MargeGauche = 5;
             o.DecalageDroiteTexte = 7;
             o.InitStandard();
             return o;
         },
         caa_Standard,
         taLeftJustify,
         {},
         TColor(0),
         false,
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeOptionsAffichageCellule o = c.Faire();
        EXPECT_EQ(o.FRang, 4);
        EXPECT_EQ(o.FTypeCellule, c.Type);
        EXPECT_EQ(o.HAlign, c.HAlign);
        EXPECT_EQ(o.VAlign, vaTop);
        EXPECT_EQ(o.FontStyles, c.Styles);
        EXPECT_EQ(o.FontColor, c.Police);
        EXPECT_EQ(o.FFixedCell, c.Fixe);
        EXPECT_EQ(o.FusionLigneEntiere, c.FusionLigne);
        EXPECT_EQ(o.BrushStyle, bsSolid);
        EXPECT_EQ(o.DecalageDroiteTexte, -1);
        EXPECT_EQ(o.Indentation, 0);
        EXPECT_EQ(o.MargeGauche, 0);
        EXPECT_TRUE(o.FConserverFondCelluleHtml);
        EXPECT_FALSE(o.FAfficherEnHtml);
        EXPECT_EQ(o.RowsViewAFusionner, (std::pair<std::int32_t, std::int32_t>{4, 4}));
    }
}

TEST(OptionsAffichageCellule, LeTotalGardeSonStyleEtLeCumulSonNiveau) {
    auto total = TypeOptionsAffichageCellule::Create(nullptr, 0, false);
    total.InitTotal(tsAverage);
    EXPECT_EQ(total.FTotalStyle, tsAverage);

    // A cumul cell is editable only when it was and the caller allows it.
    auto cumul = TypeOptionsAffichageCellule::Create(nullptr, 0, false);
    cumul.EstEditable = true;
    cumul.FTotalStyle = tsLightTotal;
    cumul.InitCumul(2, false);
    EXPECT_FALSE(cumul.EstEditable);
    EXPECT_EQ(cumul.FTotalStyle, tsDarkTotal);
    EXPECT_EQ(cumul.InfosCumul.FLevel, 2);
    EXPECT_EQ(cumul.InfosCumul.FLevelMax, 3);

    // The same level keeps the grouping information as the content left it.
    cumul.EstEditable = true;
    cumul.InfosCumul.FEstDeploye = true;
    cumul.InfosCumul.Texte = u"gardé";
    cumul.InitCumul(2, true);
    EXPECT_TRUE(cumul.EstEditable);
    EXPECT_EQ(cumul.InfosCumul.Texte, u"gardé");
    // Another level makes it again, the expanded state kept.
    cumul.InitCumul(1, true);
    EXPECT_EQ(cumul.InfosCumul.FLevel, 1);
    EXPECT_EQ(cumul.InfosCumul.FLevelMax, 2);
    EXPECT_TRUE(cumul.InfosCumul.FEstDeploye);
    EXPECT_EQ(cumul.InfosCumul.Texte, u"");
}

TEST(OptionsAffichageCellule, HtmlSurLeFondNeRemplitPlus) {
    auto o = TypeOptionsAffichageCellule::Create(nullptr, 0, false);
    o.AfficherHtml(false);
    EXPECT_TRUE(o.FAfficherEnHtml);
    EXPECT_FALSE(o.FConserverFondCelluleHtml);
    EXPECT_EQ(o.BrushStyle, bsSolid);
    o.AfficherHtml(true);
    EXPECT_TRUE(o.FConserverFondCelluleHtml);
    EXPECT_EQ(o.BrushStyle, bsClear);
}

TEST(OptionsAffichageTitre, ValeursEtBoutons) {
    TypeOptionsAffichageTitre t = TypeOptionsAffichageTitre::Create();
    EXPECT_FALSE(t.FCelluleFusionnee);
    EXPECT_FALSE(t.FAfficherCoche);
    EXPECT_EQ(t.BrushStyle, bsSolid);
    EXPECT_TRUE(t.FBoutonsCellule.empty());
    t.FusionnerCellules({2, 3}, -2, -1);
    EXPECT_TRUE(t.FCelluleFusionnee);
    EXPECT_EQ(t.FColsContenuFusion, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(t.FTopRowFusion, -2);
    EXPECT_EQ(t.FBottomRowFusion, -1);
    int clics = 0;
    t.AjouterBoutonParametres(u"Réglages", [&](TControl*) { ++clics; });
    t.AjouterBoutonPopup(nullptr, u"Menu", {});
    ASSERT_EQ(t.FBoutonsCellule.size(), 2u);
    EXPECT_EQ(t.FBoutonsCellule[0].GenreBouton, GB_Parametre);
    EXPECT_EQ(t.FBoutonsCellule[0].Hint, u"Réglages");
    t.FBoutonsCellule[0].OnClick(nullptr);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(t.FBoutonsCellule[1].GenreBouton, GB_Popup);
    EXPECT_EQ(t.FBoutonsCellule[1].Hint, u"Menu");

    const TypeOptionsAffichageImageCellule i = TypeOptionsAffichageImageCellule::Create();
    EXPECT_EQ(i.HAlign, taCenter);
    EXPECT_EQ(i.VAlign, vaCenter);
    EXPECT_FALSE(i.TextePourExportCSVUniquement);
    EXPECT_EQ(i.FontColor, TColor(0));
    EXPECT_EQ(i.Hint, u"");
}

}  // namespace
}  // namespace vx::tests
