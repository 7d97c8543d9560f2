/*
 * Checks where a skinned form gets its skin data: from the manager registered in the extension
 * dictionary, by the index given at creation. The fixture registers a manager before each test and
 * removes it afterwards, and the tests compare pointers with what that manager returns. Others
 * follow the data to a child control and to the form's event, or click the title's help button.
 */
#include <gtest/gtest.h>

#include <memory>

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/PompeQt.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/forms/tests/ThemeEssai.h"

namespace vx::tests {
namespace {

// A skin manager registered as the application does at start-up.
class VXSkinForm : public TestTheme {
protected:
    VXSkinForm() {
        Options().themeactif = false;
        FGestion = RefPtr<IGestionSkin>(Creer<TGestionSkin>(nullptr));
        // The dictionary receives a raw pointer; FGestion keeps a reference to the manager for the
        // whole test.
        TSingletonDictionnaireExtensions::AjouterExtensions({IGestionSkin::IID}, FGestion.get());
    }
    ~VXSkinForm() override {
        // The extension is removed in the destructor's body, so before the member FGestion lets go
        // of its reference.
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
        Pomper();
    }
    RefPtr<IGestionSkin> FGestion;
};

TEST_F(VXSkinForm, LIndexDeSkinChoisitLesDonneesDuGestionnaire) {
    std::unique_ptr<TVXSkinForm> fenetres(CreerVXForm<TVXSkinForm>(nullptr));
    std::unique_ptr<TVXSkinForm> application(CreerVXForm<TVXSkinForm>(nullptr, 0));
    std::unique_ptr<TVXSkinForm> boite(CreerVXForm<TVXSkinForm>(nullptr, u"Confirmation", 0));
    // With no index the form uses skin 1; 0 has to be asked for.
    EXPECT_EQ(fenetres->GetVXSkinData(), FGestion->GetSkinData(1));
    EXPECT_EQ(application->GetVXSkinData(), FGestion->GetSkinData(0));
    // If both indexes gave the same object, the other comparisons would prove nothing.
    EXPECT_NE(FGestion->GetSkinData(0), FGestion->GetSkinData(1));
    EXPECT_EQ(boite->GetVXSkinData(), FGestion->GetSkinData(0));
    EXPECT_EQ(boite->Caption(), u"Confirmation");
    EXPECT_TRUE(fenetres->IsInitialized());
}

TEST_F(VXSkinForm, UnEnfantHabillePrendLesDonneesDeLaFiche) {
    std::unique_ptr<TVXSkinForm> fiche(CreerVXForm<TVXSkinForm>(nullptr, 0));
    auto* panneau = new TVXFlowPanel(fiche.get());
    // Setting the parent is enough: the panel is never given skin data directly.
    panneau->SetParent(fiche.get());
    EXPECT_EQ(panneau->GetVXSkinData(), FGestion->GetSkinData(0));
}

TEST_F(VXSkinForm, OnPostInitSkinDataRecoitLesDonneesEnEmetteur) {
    std::unique_ptr<TVXSkinForm> fiche(CreerVXForm<TVXSkinForm>(nullptr));
    TVXSkinData* recue = nullptr;
    // The handler is attached after creation, so what it records comes from the SetVXSkinData call
    // below.
    fiche->OnPostInitSkinData = [&](TVXSkinData* ASender) { recue = ASender; };
    fiche->SetVXSkinData(FGestion->GetSkinData(0));
    EXPECT_EQ(recue, FGestion->GetSkinData(0));
}

TEST_F(VXSkinForm, LeBoutonDAideDuTitreDeclencheLEvenementSansEditeurDAide) {
    std::unique_ptr<TVXSkinForm> fiche(CreerVXForm<TVXSkinForm>(nullptr));
    auto* bouton = new TVXFlatBoutonImage(fiche.get());
    bouton->SetParent(fiche.get());
    // Autosize is turned off first, so that finding it on afterwards shows that SetAideTitre did
    // it.
    bouton->SetAutosize(false);
    TControl* emetteur = nullptr;
    fiche->OnBoutonAideTitreClick = [&](TControl* ASender) { emetteur = ASender; };
    fiche->SetAideTitre(u"aide.fiche", bouton);
    EXPECT_EQ(fiche->ClefAide(), u"aide.fiche");
    EXPECT_TRUE(bouton->Autosize());
    bouton->Click();
    EXPECT_EQ(emetteur, bouton);
}

TEST_F(VXSkinForm, SansGestionnaireLaFicheNAPasDeDonnees) {
    // The manager has to be gone before the form is created; the form then has null data and stays
    // uninitialized.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    std::unique_ptr<TVXSkinForm> fiche(CreerVXForm<TVXSkinForm>(nullptr));
    EXPECT_EQ(fiche->GetVXSkinData(), nullptr);
    EXPECT_FALSE(fiche->IsInitialized());
    // Registered again, so that the fixture's destructor finds the extension it removes.
    TSingletonDictionnaireExtensions::AjouterExtensions({IGestionSkin::IID}, FGestion.get());
}

}  // namespace
}  // namespace vx::tests
