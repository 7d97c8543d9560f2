/*
 * Tests the skinned panel: its notices before and after a resize, its caption, its search for skin
 * data and the way it passes its enabled state to its content. A size change calls OnPreResize at
 * once, whereas OnPostResize waits for a timer or for the panel to be shown, so these tests need a
 * visible form and pumped events. Skin data comes from the parent, either when the panel is
 * parented, when the parent receives its data, or at a paint. The controls made with new are given
 * a form as owner and are not deleted here.
 */
#include <gtest/gtest.h>

#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

// A skinned panel inside a shown form, so that it has a window and timers.
struct PanneauAffiche {
    // Declared first because Panneau is created with its address.
    TForm Forme{nullptr};
    TVXSkinPanel* Panneau;
    int PreResize = 0;
    int PostResize = 0;
    PanneauAffiche() : Panneau(new TVXSkinPanel(&Forme)) {
        Forme.SetBounds(0, 0, 400, 300);
        Panneau->SetParent(&Forme);
        Panneau->SetBounds(0, 0, 200, 100);
        Forme.Show();
        tests::Pomper();
        // Set once the form is shown and its events handled, so the setup is not counted. The
        // hooks capture this, so the object must not be copied or moved.
        Panneau->OnPreResize = [this](TControl* ASender) {
            EXPECT_EQ(ASender, Panneau);
            ++PreResize;
        };
        Panneau->OnPostResize = [this](TControl*) { ++PostResize; };
    }
};

TEST(PanneauSkin, CinqTaillesDonnentCinqPreResizeEtUnPostResize) {
    PanneauAffiche p;
    // Widths 201 to 205: each differs from the last, and from the initial 200, so no call is a
    // resize to the same size.
    for (int i = 1; i <= 5; ++i) p.Panneau->SetBounds(0, 0, 200 + i, 100);
    EXPECT_EQ(p.PreResize, 5);
    EXPECT_EQ(p.PostResize, 0) << "not before the loop turns";
    ASSERT_TRUE(tests::PomperJusqua([&] { return p.PostResize > 0; }));
    // The condition never holds, so this pumps up to its limit and gives a second, unwanted notice
    // the time to arrive.
    tests::PomperJusqua([] { return false; }, 30);
    EXPECT_EQ(p.PostResize, 1);
}

TEST(PanneauSkin, CachePuisRetailleIlRecoitSonPostResizeEnSeMontrant) {
    PanneauAffiche p;
    p.Panneau->Hide();
    // The resize of a hidden panel leaves its notice pending; Show then delivers it directly, with
    // no event pumped in between.
    p.Panneau->SetBounds(0, 0, 250, 100);
    ASSERT_TRUE(p.Panneau->PostResizeEnAttente());
    p.Panneau->Show();
    EXPECT_EQ(p.PostResize, 1) << "at once, not at the timer";
    EXPECT_FALSE(p.Panneau->PostResizeEnAttente());
}

TEST(PanneauSkin, RienPendantLeChargement) {
    PanneauAffiche p;
    p.Panneau->SetLoading(true);
    // While loading, a new size is neither announced nor remembered for later.
    p.Panneau->SetBounds(0, 0, 260, 100);
    EXPECT_EQ(p.PreResize, 0);
    EXPECT_FALSE(p.Panneau->PostResizeEnAttente());
}

TEST(PanneauSkin, LeTitreEgalAuNomEstRefuseEtLeTitreDuControleResteVide) {
    TForm forme(nullptr);
    auto* panneau = new TVXSkinPanel(&forme);
    panneau->SetName(u"PanelEntete");
    panneau->SetCaption(u"PanelEntete");
    EXPECT_EQ(panneau->Caption(), u"");
    panneau->SetCaption(u"Paramètres du serveur");
    EXPECT_EQ(panneau->Caption(), u"Paramètres du serveur");
    EXPECT_EQ(panneau->TControl::Caption(), u"") << "the window layer's caption stays empty";
    // A refused caption does not clear the current one: the previous text stays.
    panneau->SetCaption(u"PanelEntete");
    EXPECT_EQ(panneau->Caption(), u"Paramètres du serveur");
    // Name and caption are now both empty. The equality test must not apply here, or the caption
    // could no longer be cleared.
    panneau->SetName(u"");
    panneau->SetCaption(u"");
    EXPECT_EQ(panneau->Caption(), u"") << "without a name, any text is taken";
}

TEST(PanneauSkin, LeRectangleDuTitreNExisteQueSiLeTitreEstMontre) {
    PanneauAffiche p;
    p.Panneau->SetCaption(u"Résumé");
    // LabelRect holds the result of the last paint, so the surface is painted by hand after each
    // change and before each reading.
    p.Panneau->PeindreSurface();
    EXPECT_EQ(p.Panneau->LabelRect(), TRect{}) << "ShowCaption off: nothing drawn";
    p.Panneau->SetShowCaption(true);
    p.Panneau->SetAlignment(taLeftJustify);
    p.Panneau->PeindreSurface();
    const TRect r = p.Panneau->LabelRect();
    EXPECT_EQ(r.Left, 2) << "2 pixels kept on the left";
    EXPECT_GT(r.Largeur(), 0);
    EXPECT_GT(r.Top, 0) << "centred vertically";
    p.Panneau->SetShowCaption(false);
    p.Panneau->PeindreSurface();
    EXPECT_EQ(p.Panneau->LabelRect(), TRect{});
}

TEST(PanneauSkin, ChangerLaPoliceRendLeFormatPersonnalise) {
    TForm forme(nullptr);
    auto* panneau = new TVXSkinPanel(&forme);
    EXPECT_EQ(panneau->CaptionFormat(), pcfDefault) << "the skin font is not a font given";
    // A fresh panel already has a font, so the format depends on the change being reported through
    // FontChanged, not on a font being present.
    panneau->Font().SetSize(12);
    panneau->FontChanged();
    EXPECT_EQ(panneau->CaptionFormat(), pcfCustomized);
}

TEST(PanneauSkin, OnPostInitSkinDataRecoitLesDonneesPasLePanneau) {
    TForm forme(nullptr);
    TVXSkinData donnees(nullptr);
    donnees.AffecterJeuCouleurs(VXJeuxCouleurs::ListeJeuxCouleurs().at(4));
    auto* cadre = CreerCadre<TVXSkinFrame>(&forme, &donnees);
    cadre->SetParent(&forme);
    auto* panneau = new TVXSkinPanel(&forme);
    TVXSkinData* recu = nullptr;
    int appels = 0;
    // Must be set before SetParent, which is when the data is found and the hook called.
    panneau->OnPostInitSkinData = [&](TVXSkinData* ASender) {
        recu = ASender;
        ++appels;
    };
    panneau->SetParent(cadre);
    EXPECT_EQ(recu, &donnees) << "found from the skinned parent when parented";
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(panneau->GetVXSkinData(), &donnees);
    // The frame is two levels up: the child gets the data through the panel it sits in.
    auto* enfant = new TVXSkinPanel(&forme);
    enfant->SetParent(panneau);
    EXPECT_EQ(enfant->GetVXSkinData(), &donnees) << "passed down";
}

TEST(PanneauSkin, SansParentHabilleLaPeintureCherche) {
    TForm forme(nullptr);
    TVXSkinData donnees(nullptr);
    auto* cadre = CreerCadre<TVXSkinFrame>(&forme);
    cadre->SetParent(&forme);
    auto* panneau = new TVXSkinPanel(&forme);
    panneau->SetParent(cadre);
    EXPECT_FALSE(panneau->IsInitialized()) << "the frame had no data yet";
    // The panel was parented while the frame had nothing to give; the frame hands the data to the
    // content it already has.
    cadre->SetVXSkinData(&donnees);
    EXPECT_EQ(panneau->GetVXSkinData(), &donnees);
    panneau->ResetSkinData(false);
    EXPECT_FALSE(panneau->IsInitialized());
    // The reset left the panel without data although its parent still has some. The paint asks the
    // parent again.
    panneau->Perform(WM_PAINT, 0, 0);
    EXPECT_EQ(panneau->GetVXSkinData(), &donnees) << "looked up again at the paint";
}

// A skinned panel → plain edit and a nested skinned panel → edit.
struct ArbreActivation {
    // The pointers below are initialised with the form's address, so it has to come first.
    TForm Forme{nullptr};
    TVXSkinPanel* Panneau = new TVXSkinPanel(&Forme);
    TEdit* Edition = new TEdit(&Forme);
    TVXSkinPanel* Imbrique = new TVXSkinPanel(&Forme);
    TEdit* DansImbrique = new TEdit(&Forme);
    ArbreActivation() {
        Panneau->SetParent(&Forme);
        Edition->SetParent(Panneau);
        Imbrique->SetParent(Panneau);
        DansImbrique->SetParent(Imbrique);
    }
};

TEST(PanneauSkin, AvecGestionActivationLeContenuSuitLePanneau) {
    ArbreActivation a;
    a.Panneau->SetGestionActivation(true);
    int activations = 0;
    a.Panneau->SetSurActivation([&](TControl* ASender) {
        EXPECT_EQ(ASender, a.Panneau);
        ++activations;
    });
    // The change goes down one level. Imbrique is disabled like the edit, but its own
    // GestionActivation is off by default, so the edit inside it is not touched.
    a.Panneau->SetEnabled(false);
    EXPECT_FALSE(a.Edition->Enabled());
    EXPECT_FALSE(a.Imbrique->Enabled());
    EXPECT_TRUE(a.DansImbrique->Enabled()) << "a relaying panel switches its own content";
    EXPECT_EQ(activations, 0);
    a.Panneau->SetEnabled(true);
    EXPECT_TRUE(a.Edition->Enabled());
    EXPECT_TRUE(a.Imbrique->Enabled());
    // The callback reports enabling only: the count stayed at 0 after the panel was disabled.
    EXPECT_EQ(activations, 1);
}

TEST(PanneauSkin, SansGestionActivationSeulLePanneauChange) {
    ArbreActivation a;
    EXPECT_FALSE(a.Panneau->GestionActivation());
    int activations = 0;
    a.Panneau->SetSurActivation([&](TControl*) { ++activations; });
    a.Panneau->SetEnabled(false);
    EXPECT_FALSE(a.Panneau->Enabled());
    EXPECT_TRUE(a.Edition->Enabled());
    EXPECT_TRUE(a.Imbrique->Enabled());
    // Without GestionActivation even enabling the panel does not call the callback.
    a.Panneau->SetEnabled(true);
    EXPECT_EQ(activations, 0);
}

}  // namespace
}  // namespace vx
