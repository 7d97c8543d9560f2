#include <gtest/gtest.h>

#include <functional>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

// A published list on a form of 420 x 220.
struct SkinListeEssai {
    TForm Forme{nullptr};
    TVXSkinListe* Liste;

    SkinListeEssai() : Liste(new TVXSkinListe(&Forme)) {
        Forme.SetBounds(0, 0, 420, 220);
        Liste->SetParent(&Forme);
    }
};

TEST(ProprietesSkinListe, UneListeNeuveACinqSurCinqCellulesEtLeSeulBoutonDExport) {
    SkinListeEssai essai;
    TVXSkinListe& liste = *essai.Liste;
    EXPECT_EQ(liste.ColCount(), 5);
    EXPECT_EQ(liste.RowCount(), 5);
    EXPECT_EQ(liste.FixedCols(), 1);
    EXPECT_EQ(liste.FixedRows(), 1);
    EXPECT_EQ(liste.DefaultMinColWidth(), 5) << "the declared default (16) is not the initial";
    EXPECT_EQ(liste.ScrollBars(), ssBoth);
    EXPECT_TRUE(liste.AvecBoutonExportCSV());
    for (std::uint8_t b = 0; b < kNombreBoutonsInternes; ++b) {
        if (b == bExport) continue;
        EXPECT_FALSE(liste.AvecBouton(static_cast<TypeBoutonInterne>(b))) << int(b);
    }
    EXPECT_TRUE(liste.ShowHint);
    EXPECT_FALSE(liste.TabStop);
    EXPECT_EQ(liste.Alignment(), taCenter);
    EXPECT_EQ(liste.HintCursor(), 2);
    EXPECT_EQ(liste.NormalCursor(), liste.CurseurGrille());
    // Without a window the getter answers True whatever the grid says.
    liste.HandleNeeded();
    ASSERT_TRUE(liste.HandleAllocated());
    EXPECT_TRUE(liste.Grille()->Enabled());
    EXPECT_TRUE(liste.Enabled());
}

TEST(ProprietesSkinListe, LesEcrituresDeLEtatDeLaGrillePassentParSesRegles) {
    struct Cas {
        const char* Nom;
        std::function<void(TVXSkinListe&)> Ecrire;
        std::int32_t Colonnes, FixedCols, FixedRows;
        TKlxOptions Klx;
    };
    const Cas cas[] = {
        {"ColCount 0", [](TVXSkinListe& L) { L.SetColCount(0); }, 0, 0, 1, {AvecMultiSelec}},
        // One column keeps its fixed column (columns come one at a time).
        {"ColCount -3", [](TVXSkinListe& L) { L.SetColCount(-3); }, 1, 1, 1, {AvecMultiSelec}},
        {"FixedCols sans controle",
         [](TVXSkinListe& L) { L.SetFixedCols(4); },
         5,
         4,
         1,
         {AvecMultiSelec}},
        {"SansSelection retire la multiselection",
         [](TVXSkinListe& L) {
             L.SetKlxOptions({AvecMultiSelec, SansSelection});
         },
         5,
         1,
         1,
         {SansSelection}},
        {"la creation demande une ligne fixe",
         [](TVXSkinListe& L) {
             L.SetFixedRows(0);
             L.SetKlxOptions({AvecCreation});
         },
         5,
         1,
         1,
         {AvecCreation}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        SkinListeEssai essai;
        c.Ecrire(*essai.Liste);
        EXPECT_EQ(essai.Liste->ColCount(), c.Colonnes);
        EXPECT_EQ(essai.Liste->FixedCols(), c.FixedCols);
        EXPECT_EQ(essai.Liste->FixedRows(), c.FixedRows);
        EXPECT_EQ(essai.Liste->KlxOptions(), c.Klx);
    }
}

TEST(ProprietesSkinListe, AvecBoutonsFlechesSeLitSurLaFlecheDuHaut) {
    SkinListeEssai essai;
    TVXSkinListe& liste = *essai.Liste;
    liste.SetAvecBoutonsFleches(true);
    EXPECT_TRUE(liste.AvecBouton(bFlecheBas));
    liste.GetBouton(bFlecheBas)->SetVisible(false);
    EXPECT_TRUE(liste.AvecBoutonsFleches()) << "the down arrow plays no part";
    liste.GetBouton(bFlecheBas)->SetVisible(true);
    liste.GetBouton(bFlecheHaut)->SetVisible(false);
    EXPECT_FALSE(liste.AvecBoutonsFleches());
}

TEST(ProprietesSkinListe, SansBarreHorizontaleNiLibellesLaGrilleGrandit) {
    SkinListeEssai essai;
    TVXSkinListe& liste = *essai.Liste;
    liste.SetBounds(0, 0, 400, 200);
    liste.SetRowCount(50);
    liste.SetColCount(12);
    TVXAscenseurHListe& h = *liste.AscenseurHorizontal();
    const std::int32_t avecBarre = liste.Grille()->Height();
    liste.SetScrollBars(ssVertical);
    EXPECT_FALSE(h.ScrollBar()->Visible());
    EXPECT_TRUE(h.Visible()) << "the count labels keep the band";
    EXPECT_EQ(liste.Grille()->Height(), avecBarre);
    liste.SetScrollBars(ssBoth);
    h.LabelExtraction()->SetVisible(false);
    h.LabelSelection()->SetVisible(false);
    liste.SetScrollBars(ssVertical);
    EXPECT_FALSE(h.Visible());
    EXPECT_GT(liste.Grille()->Height(), avecBarre);
}

TEST(ProprietesSkinListe, EnabledEstCeluiDeLaGrilleUneFoisLaFenetreFaite) {
    SkinListeEssai essai;
    TVXSkinListe& liste = *essai.Liste;
    liste.SetEnabled(false);
    EXPECT_FALSE(liste.Grille()->Enabled());
    EXPECT_TRUE(static_cast<TControl&>(liste).Enabled()) << "the bands and buttons stay usable";
    EXPECT_TRUE(liste.Enabled()) << "no window yet";
    liste.HandleNeeded();
    ASSERT_TRUE(liste.HandleAllocated());
    EXPECT_FALSE(liste.Enabled());
    liste.SetEnabled(true);
    EXPECT_TRUE(liste.Enabled());
}

// The panel's own part of the engine's notices.
TEST(ProprietesSkinListe, UneLargeurChangeeRemetLePanneauEnPage) {
    SkinListeEssai essai;
    TVXSkinListe& liste = *essai.Liste;
    TVelmontListe& g = *liste.Grille();
    liste.SetBounds(0, 0, 400, 200);
    for (const char16_t* nom : {u"A", u"B", u"C"})
        g.AjouterColonne(std::make_unique<TInfoColonne>(nom, 50, u""));
    liste.Actualiser();
    const std::int32_t avant = liste.AscenseurVertical()->Left();
    ASSERT_EQ(avant, g.Left() + g.Width()) << "the band follows the last column";
    // As a user's drag of a title border ends: the engine alone is told.
    g.SetColWidth(1, g.GetColWidths(1) + 40);
    EXPECT_EQ(liste.AscenseurVertical()->Left(), avant + 40);
}

TEST(ProprietesSkinListe, UnNombreDeLignesChangeOublieLesLargeursNaturelles) {
    SkinListeEssai essai;
    TVXSkinListe& liste = *essai.Liste;
    liste.CalculerLargeursNaturelles();
    ASSERT_FALSE(liste.LargeursNaturelles().empty());
    liste.SetRowCount(12);
    EXPECT_TRUE(liste.LargeursNaturelles().empty()) << "they measured the old rows";
}

// A list that counts its buttons' refreshes.
class TListeComptantBoutons : public TVXSkinListe {
public:
    using TVXSkinListe::TVXSkinListe;
    std::int32_t EtatsBoutons = 0;
    void ActualiserEtatBoutons() override {
        ++EtatsBoutons;
        TVXSkinListe::ActualiserEtatBoutons();
    }
};

TEST(ProprietesSkinListe, LesBoutonsSuiventLaFinDesEditionsEtDesSuppressions) {
    const std::pair<const char*, std::function<void(TVXCustomSkinListe&)>> cas[] = {
        {"SurTerminerEdition", [](TVXCustomSkinListe& L) { L.DoTerminerEdition(); }},
        {"SurTerminerCreation", [](TVXCustomSkinListe& L) { L.DoTerminerCreation(); }},
        {"SurSuppression", [](TVXCustomSkinListe& L) { L.DoSuppression(); }},
        {"RowCount", [](TVXCustomSkinListe& L) { L.SetRowCount(9); }},
        {"FixedRows", [](TVXCustomSkinListe& L) { L.SetFixedRows(2); }},
    };
    for (const auto& [nom, faire] : cas) {
        SCOPED_TRACE(nom);
        TForm forme{nullptr};
        auto* liste = new TListeComptantBoutons(&forme);
        liste->EtatsBoutons = 0;
        faire(*liste);
        EXPECT_GE(liste->EtatsBoutons, 1) << "the arrows and the search button follow";
    }
}

}  // namespace
}  // namespace vx
