// The skinned list box: its look (bold Arial 8 in the main text colour on
// an editable field's background, kept when its window is made at another
// resolution), its style hook, the focus it takes only when it can, and
// the borderless list of measured rows that the search drop-downs use.

#include <gtest/gtest.h>

#include <QListWidget>
#include <memory>

#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;

class VXListBox : public ::testing::Test {
protected:
    VXListBox() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 200);
        L = new TVXListBox(Forme.get());
        L->SetParent(Forme.get());
        L->SetBounds(10, 10, 150, 150);
        for (const char16_t* t : {u"Nord", u"Sud", u"Est"}) L->Add(t);
    }
    ~VXListBox() override {
        Forme.reset();
        Pomper();
    }

    tests::TEcranEssai Ecran;
    std::unique_ptr<TForm> Forme;
    TVXListBox* L = nullptr;
};

TEST_F(VXListBox, LaPoliceEtLeFondDuSkin) {
    auto verifier = [&](const char* AQuand) {
        EXPECT_EQ(L->Font().Name(), u"Arial") << AQuand;
        EXPECT_EQ(L->Font().Size(), 8) << AQuand;
        EXPECT_TRUE(L->Font().Style().Contient(fsBold)) << AQuand;
        EXPECT_EQ(L->Font().Color(), VXJeuxCouleurs::CouleurTexte(true)) << AQuand;
        EXPECT_EQ(L->Color(), VXJeuxCouleurs::CouleurFondSaisie(false)) << AQuand;
    };
    verifier("before the window");
    Forme->Show();
    Pomper();
    verifier("with the window");
    // The rows follow the bold font.
    TBitmap mesure(1, 1);
    mesure.Canvas().Font.Assign(L->Font());
    EXPECT_EQ(L->Canvas().TextWidth(u"Nord"), mesure.Canvas().TextWidth(u"Nord"));
    EXPECT_EQ(CrochetsStyle::Crochet(u"TVXListBox"), String(u"TListBoxStyleHook"));
}

TEST_F(VXListBox, LeFocusSeulementQuandLaListePeutLePrendre) {
    EXPECT_FALSE(L->EssayerDonnerFocus()) << "its form is not shown";
    Forme->Show();
    Pomper();
    L->SetEnabled(false);
    EXPECT_FALSE(L->EssayerDonnerFocus());
    L->SetEnabled(true);
    EXPECT_TRUE(L->EssayerDonnerFocus());
    EXPECT_TRUE(L->Focused());
}

TEST_F(VXListBox, SansCadreAvecDesRangeesMesurees) {
    L->SetStyle(lbOwnerDrawVariable);
    L->SetBorderStyle(bsNone);
    L->OnMeasureItem = [](TWinControl*, int AIndex, int& AHauteur) {
        AHauteur = AIndex == 1 ? 2 * AHauteur : AHauteur;
    };
    Forme->Show();
    Pomper();
    auto* natif = static_cast<QListWidget*>(L->Widget());
    EXPECT_EQ(natif->frameWidth(), 0);
    EXPECT_EQ(L->ItemRect(0), (TRect{0, 0, 150, L->ItemHeight()}));
    EXPECT_EQ(L->ItemRect(1).Hauteur(), 2 * L->ItemHeight());
    EXPECT_EQ(L->ItemRect(2).Top, 3 * L->ItemHeight());
}

}  // namespace
}  // namespace vx
