/*
 * Checks how skin data travels through a tree of controls: down from a skinned parent when it is
 * applied, up by lookup when a control is parented or first erased, and away again on reset. The
 * test control notes the data it is told of, which separates holding a pointer from having been
 * notified. Controls keep plain pointers to skin data owned by the small manager, so the tests
 * declare the manager before the controls and it is destroyed after them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

// A skinned control that notes the skin data it is told of.
class TControleHabille : public TVXFlowPanel {
public:
    using TVXFlowPanel::TVXFlowPanel;
    std::vector<TVXSkinData*> Recues;

protected:
    void InitialiserSkinData(TVXSkinData* ASkinData) override { Recues.push_back(ASkinData); }
};

// The skin manager's part in the tests: it owns the skin data and hands
// it to a component.
struct TPetitGestionnaire {
    // Two distinct objects are needed because the tests compare addresses, not colours.
    TVXSkinData Bleu{nullptr}, Vert{nullptr};
    TPetitGestionnaire() {
        Bleu.AffecterJeuCouleurs(VXJeuxCouleurs::ListeJeuxCouleurs().at(9));
        Vert.AffecterJeuCouleurs(VXJeuxCouleurs::ListeJeuxCouleurs().at(13));
    }
    static void AppliquerSkin(TControl* AComposant, TVXSkinData* ASkinData) {
        ISkinnable* skinnable = SkinnableDe(AComposant);
        // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
        ASSERT_NE(skinnable, nullptr);
        skinnable->SetVXSkinData(ASkinData);
    }
};

// skinned frame → plain panel → skinned control → skinned grand-child
struct Arbre {
    TVXSkinFrame Cadre{nullptr};
    TPanel Simple{nullptr};
    TControleHabille Controle{nullptr};
    TControleHabille PetitEnfant{nullptr};
    Arbre() {
        Simple.SetParent(&Cadre);
        Controle.SetParent(&Simple);
        PetitEnfant.SetParent(&Controle);
    }
};

TEST(SkinData, UneNouvelleSkinDataPorteLeJeuNeutre) {
    TVXSkinData s(nullptr);
    EXPECT_EQ(s.JeuCouleurs().Nom, u"NEUTRE");
    EXPECT_EQ(s.JeuCouleursSecondaire().Nom, u"NEUTRE");
    s.AffecterJeuCouleurs(JeuCouleursIdentite);
    EXPECT_EQ(s.JeuCouleurs(), JeuCouleursIdentite);
    // Setting the main colour set leaves the secondary one as it was.
    EXPECT_EQ(s.JeuCouleursSecondaire().Nom, u"NEUTRE");
}

TEST(SkinData, LaSkinDataDuCadreDescendAuTraversDUnPanneauSimple) {
    TPetitGestionnaire gestionnaire;
    Arbre a;
    EXPECT_FALSE(a.Controle.IsInitialized());
    TPetitGestionnaire::AppliquerSkin(&a.Cadre, &gestionnaire.Bleu);
    EXPECT_EQ(a.Controle.GetVXSkinData(), &gestionnaire.Bleu);
    EXPECT_EQ(a.PetitEnfant.GetVXSkinData(), &gestionnaire.Bleu);
    // The plain panel in between holds no skin data of its own, yet the control below it is told,
    // and just once.
    EXPECT_EQ(a.Controle.Recues, (std::vector<TVXSkinData*>{&gestionnaire.Bleu}));

    // The same data again tells nobody; another data tells each one once.
    TPetitGestionnaire::AppliquerSkin(&a.Cadre, &gestionnaire.Bleu);
    EXPECT_EQ(a.Controle.Recues.size(), 1u);
    TPetitGestionnaire::AppliquerSkin(&a.Cadre, &gestionnaire.Vert);
    // Three applications, Bleu, Bleu, Vert, leave two entries, because the repeated one is not
    // passed on.
    EXPECT_EQ(a.Controle.Recues,
              (std::vector<TVXSkinData*>{&gestionnaire.Bleu, &gestionnaire.Vert}));
    EXPECT_EQ(a.PetitEnfant.Recues.size(), 2u);
}

TEST(SkinData, ResetSkinDataVideLeSousArbreSansEvenement) {
    TPetitGestionnaire gestionnaire;
    Arbre a;
    TPetitGestionnaire::AppliquerSkin(&a.Cadre, &gestionnaire.Bleu);
    int initFrame = 0;
    // Hooked after Bleu was applied, so that application cannot count. The counter is read before
    // Vert is applied for the same reason.
    a.Cadre.OnPostInitSkinData = [&](TVXSkinData*) { ++initFrame; };

    a.Cadre.ResetSkinData(true);
    EXPECT_FALSE(a.Cadre.IsInitialized());
    EXPECT_EQ(a.Controle.GetVXSkinData(), nullptr);
    EXPECT_EQ(a.PetitEnfant.GetVXSkinData(), nullptr);
    EXPECT_EQ(a.Controle.Recues.size(), 1u) << "clearing tells nobody";
    EXPECT_EQ(a.PetitEnfant.Recues.size(), 1u);
    EXPECT_EQ(initFrame, 0);

    // False clears only the holder's own reference.
    TPetitGestionnaire::AppliquerSkin(&a.Cadre, &gestionnaire.Vert);
    // Vert has just refilled the whole tree, so the grand-child keeping it shows that the reset
    // stayed on this one control.
    a.Controle.ResetSkinData(false);
    EXPECT_EQ(a.Controle.GetVXSkinData(), nullptr);
    EXPECT_EQ(a.PetitEnfant.GetVXSkinData(), &gestionnaire.Vert);
}

TEST(SkinData, UnControleParenteApresCoupLaRecoit) {
    TPetitGestionnaire gestionnaire;
    TVXFlowPanel panneau(nullptr);
    TPetitGestionnaire::AppliquerSkin(&panneau, &gestionnaire.Bleu);
    TPanel simple(nullptr);
    simple.SetParent(&panneau);
    TControleHabille tard(nullptr);
    // The data was applied before this control joined the tree, so parenting must trigger a climb
    // past the plain panel to find it.
    tard.SetParent(&simple);
    EXPECT_EQ(tard.GetVXSkinData(), &gestionnaire.Bleu);
    EXPECT_EQ(tard.Recues.size(), 1u);
}

TEST(SkinData, UnControleChargeLaRecoitASonPremierEffacement) {
    TPetitGestionnaire gestionnaire;
    TVXFlowPanel panneau(nullptr);
    TPetitGestionnaire::AppliquerSkin(&panneau, &gestionnaire.Bleu);
    TControleHabille charge(nullptr);
    // Must come before SetParent: outside loading, parenting alone would already deliver the data,
    // and the erase message would prove nothing.
    charge.SetLoading(true);
    charge.SetParent(&panneau);
    charge.Loaded();
    EXPECT_FALSE(charge.IsInitialized()) << "parented while loading: no lookup";
    // The lookup put off during loading happens here, on the first background erase, and not in
    // Loaded.
    charge.Perform(WM_ERASEBKGND, 0, 0);
    EXPECT_EQ(charge.GetVXSkinData(), &gestionnaire.Bleu);
}

TEST(SkinData, SansParentHabilleRienNEstTrouve) {
    TPanel racine(nullptr);
    TControleHabille c(nullptr);
    c.SetParent(&racine);
    TVXCustomSkinnable holder(&c);
    // Init reports whether a lookup succeeded. The only ancestor is a plain panel, so it returns
    // false and the holder stays empty.
    EXPECT_FALSE(holder.Init());
    EXPECT_FALSE(holder.IsInitialized());
    // The free function accepts a null holder and answers false; the cast gives the null pointer
    // its type.
    EXPECT_FALSE(IsInitialized(static_cast<const TVXCustomSkinnable*>(nullptr)));

    // A skinned parent without data is passed over for the nearest one with data.
    TPetitGestionnaire gestionnaire;
    TVXFlowPanel haut(nullptr), milieu(nullptr);
    milieu.SetParent(&haut);
    TPetitGestionnaire::AppliquerSkin(&haut, &gestionnaire.Vert);
    // Empties the middle panel alone, leaving Vert on the top one. The lookup from below then has
    // to go on past a skinnable parent that holds nothing.
    milieu.ResetSkinData(false);
    TControleHabille bas(nullptr);
    bas.SetParent(&milieu);
    EXPECT_EQ(bas.GetVXSkinData(), &gestionnaire.Vert);
    // Starts null, so the match below shows that the search wrote its result here.
    TVXSkinData* trouvee = nullptr;
    EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(&bas, trouvee));
    EXPECT_EQ(trouvee, &gestionnaire.Vert);
}

}  // namespace
}  // namespace vx
