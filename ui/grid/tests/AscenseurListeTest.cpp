// The scroll-bar band of a list panel: what it is made of, its layout with
// its tool buttons, and the grid following its bar.

#include <gtest/gtest.h>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/panneau/VXAscenseurListe.h"
#include "ui/grid/tests/GrilleEssai.h"

namespace vx {
namespace {

TEST(AscenseurListe, LaBandeTientSaBarreEtSaGrille) {
    tests::ListeEssai essai;
    for (const TScrollBarKind genre : {sbVertical, sbHorizontal}) {
        SCOPED_TRACE(static_cast<int>(genre));
        auto* bande = new TVXAscenseurListe(&essai.Forme, essai.Liste, genre);
        EXPECT_EQ(bande->Owner(), &essai.Forme);
        EXPECT_EQ(bande->Liste(), essai.Liste);
        EXPECT_EQ(bande->Grille(), essai.Grille);
        ASSERT_NE(bande->Ascenseur(), nullptr);
        EXPECT_EQ(bande->Ascenseur()->Kind(), genre);
        EXPECT_EQ(bande->Ascenseur()->Parent(), bande);
        EXPECT_TRUE(bande->Boutons().empty());
        EXPECT_EQ(bande->Color(), VXJeuxCouleurs::CouleurGrisMoyen());
    }
}

TEST(AscenseurListe, LesBoutonsSeRangentAuBoutEtLaBarrePrendLeReste) {
    tests::ListeEssai essai;
    struct TCas {
        TScrollBarKind Genre;
        TRect Bande;
        TRect Barre, Premier, Second;
    };
    const TCas cas[] = {
        {sbVertical, {0, 0, 17, 150}, {0, 0, 17, 116}, {0, 116, 17, 133}, {0, 133, 17, 150}},
        {sbHorizontal, {0, 0, 200, 17}, {0, 0, 166, 17}, {166, 0, 183, 17}, {183, 0, 200, 17}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.Genre));
        auto* bande = new TVXAscenseurListe(&essai.Forme, essai.Liste, c.Genre);
        bande->SetParent(&essai.Forme);
        bande->SetBounds(c.Bande.Left, c.Bande.Top, c.Bande.Right, c.Bande.Bottom);
        TVXFlatBoutonImage* premier = bande->AjouterBouton();
        TVXFlatBoutonImage* second = bande->AjouterBouton();
        EXPECT_EQ(bande->Boutons(), (std::vector<TVXFlatBoutonImage*>{premier, second}));
        EXPECT_EQ(premier->Owner(), bande) << "the band owns its buttons";
        EXPECT_EQ(bande->Ascenseur()->BoundsRect(), c.Barre);
        EXPECT_EQ(premier->BoundsRect(), c.Premier);
        EXPECT_EQ(second->BoundsRect(), c.Second);

        // Resized, the band lays itself out again.
        if (c.Genre == sbVertical)
            bande->SetBounds(0, 0, 17, 100);
        else
            bande->SetBounds(0, 0, 100, 17);
        const TRect dernier = second->BoundsRect();
        EXPECT_EQ(c.Genre == sbVertical ? dernier.Bottom : dernier.Right, 100);
    }
}

TEST(AscenseurListe, LaGrilleSuitLaBarre) {
    tests::ListeEssai essai;
    essai.AjouterColonnes({u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J"}, 80);
    TVelmontListe& g = *essai.Grille;
    g.SetRowCount(g.FixedRows() + 50);
    auto* verticale = new TVXAscenseurListe(&essai.Forme, essai.Liste, sbVertical);
    auto* horizontale = new TVXAscenseurListe(&essai.Forme, essai.Liste, sbHorizontal);

    verticale->Ascenseur()->SetParams(12, 0, 49);
    EXPECT_EQ(g.TopRow(), g.FixedRows() + 12);
    horizontale->Ascenseur()->SetParams(3, 0, 9);
    EXPECT_EQ(g.LeftCol(), g.FixedCols() + 3);
    EXPECT_EQ(g.TopRow(), g.FixedRows() + 12) << "each band moves its own direction";
}

}  // namespace
}  // namespace vx
