/*
 * Exercises a title bar docked at the top of a form: its height, its colours, the controls and
 * buttons it carries, and the panel it can expand or collapse. Most cases act on the bar of the
 * PanelTitre fixture, while those that run through levels or resolutions build a fresh bar for
 * each row of a table. Two derived fixtures add what their cases need: a help service in an
 * extension dictionary that outlives the test, or a panel and a second bar competing for it.
 * Clicks are made by calling Click, and pending layouts are run with ForcerMiseEnPage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/images/OrnafontImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/forms/tests/ThemeEssai.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {
namespace {

// A form holding a bar 400 pixels wide at its top.
class PanelTitre : public TestTheme {
protected:
    PanelTitre() {
        // The dark mode is a global option that some cases turn on, so it is set before the bar is
        // created.
        Options().ModeSombre = false;
        Forme.SetBounds(0, 0, 400, 300);
        // Owned by the form, which destroys it; the fixture only keeps a pointer.
        Barre = new TVXPanelTitre(&Forme);
        Barre->SetParent(&Forme);
        Barre->SetAlign(alTop);
    }
    // Declared before the form, so the test screen is built first and destroyed last.
    TEcranEssai Ecran;
    TForm Forme{nullptr};
    TVXPanelTitre* Barre = nullptr;
};

// Counts the direct children of the button class. It reveals a button still parented to the bar,
// or created twice, which GetBouton alone would not show.
int CompterBoutonsTitre(const TWinControl& AParent) {
    int n = 0;
    for (int i = 0; i < AParent.ControlCount(); ++i)
        if (dynamic_cast<TVXBoutonTitre*>(AParent.Controls(i))) ++n;
    return n;
}

// Heights: each part of the height is scaled by itself.

struct CasHauteur {
    TypeTitre Niveau;
    int Dpi;
    // Expected height in pixels at that resolution.
    int Hauteur;
};

TEST_F(PanelTitre, LaHauteurSuitLeNiveauEtLaResolution) {
    // The 117 rows show the rounding by parts: 26 * 117 / 96 is 31.7 and 22 * 117 / 96 is 26.8,
    // but the heights are 30 and 26, because the fraction lost on each part adds up. At 144 the
    // results are exactly one and a half times the base, 39 and 33.
    const CasHauteur cas[] = {
        {TT_Principal, 96, 26},   {TT_Principal, 144, 39},      {TT_Principal, 117, 30},
        {TT_Secondaire, 96, 22},  {TT_Secondaire, 144, 33},     {TT_Secondaire, 117, 26},
        {TT_PiedDePage, 117, 26}, {TT_SecondaireSkin, 144, 33},
    };
    for (const CasHauteur& c : cas) {
        SCOPED_TRACE(testing::Message() << "niveau " << int(c.Niveau) << " à " << c.Dpi);
        // Put in a container at that resolution, as a screen does.
        TPanel conteneur(nullptr);
        conteneur.ChangeScale(c.Dpi, 96);
        TVXPanelTitre barre(nullptr);
        // Level first, parent second: the height must follow the container's resolution when the
        // bar enters it, not only when the level is set.
        barre.SetNiveauTitre(c.Niveau);
        barre.SetParent(&conteneur);
        EXPECT_EQ(barre.Height(), c.Hauteur);
        EXPECT_EQ(barre.HauteurTitre(), c.Hauteur);
        // Integer division, so the margin is rounded down: 6 at 117 and 7 at 144.
        EXPECT_EQ(barre.Marge(), 5 * c.Dpi / 96);
        // The bar has no owner and the container is a local too, so they are separated before
        // either is destroyed.
        barre.SetParent(nullptr);
    }
}

TEST_F(PanelTitre, LIconeDUneBarreDejaMiseAEchelleAUnGlypheALaMemeEchelle) {
    TPanel conteneur(nullptr);
    conteneur.ChangeScale(144, 96);
    TVXPanelTitre barre(nullptr);
    barre.SetParent(&conteneur);
    // The icon comes after the scaling, so it must pick up the bar's present scale: a glyph of 27
    // is 18 at 96, and the height of 39 is that of the bar.
    barre.SetIcone(TypeInfoChar::CreateBasic(0xF007, clNone, efsNormal, rNormal));
    EXPECT_EQ(barre.Icone()->GlyphSize(), 27);
    EXPECT_EQ(barre.Icone()->Height(), 39);
    barre.SetParent(nullptr);
}

TEST_F(PanelTitre, LaBarreGardeSaHauteurQuoiQueDemandeLAlignement) {
    EXPECT_EQ(Barre->Height(), 26);
    Barre->SetHeight(60);
    EXPECT_EQ(Barre->Height(), 26);
    // Left alignment would stretch the bar over the height of the form, so it puts the fixed
    // height to the test.
    Barre->SetAlign(alLeft);
    Forme.Realign();
    EXPECT_EQ(Barre->Height(), 26);

    // The application's command bar takes what it is given.
    Barre->SetAlign(alNone);
    Barre->SetNiveauTitre(TT_CommandesApplication);
    // The level gives its own height first; only a later request changes it.
    EXPECT_EQ(Barre->Height(), 22);
    Barre->SetHeight(60);
    EXPECT_EQ(Barre->Height(), 60);
}

TEST_F(PanelTitre, UnChangementDeTailleDemandeUneMiseEnPage) {
    // Clears the layout requested while the fixture was built, so that what follows is due to the
    // size alone.
    Barre->ForcerMiseEnPage();
    ASSERT_FALSE(Barre->MiseEnPageRequise());
    // The same bounds again are not a change and must not ask for a layout.
    Barre->SetBounds(Barre->Left(), Barre->Top(), Barre->Width(), Barre->Height());
    EXPECT_FALSE(Barre->MiseEnPageRequise());
    Barre->SetWidth(300);
    EXPECT_TRUE(Barre->MiseEnPageRequise());
}

// Colours and fonts of the levels.

struct CasCouleur {
    TypeTitre Niveau;
    bool Sombre;
    // TColor holds blue, green and red from the high byte to the low one: 0x00D7FF is red 255,
    // green 215, blue 0.
    TColor Couleur;
    bool Gras;
};

TEST_F(PanelTitre, LaCouleurEtLaPoliceSuiventLeNiveau) {
    const CasCouleur cas[] = {
        {TT_Principal, false, TColor(0xDCDBD9), true},
        {TT_Principal, true, TColor(0x4B4B4B), true},
        {TT_PiedDePage, false, TColor(0xE2E2E2), false},
        {TT_PiedDePage, true, clGray, false},
        {TT_Secondaire, false, TColor(0xF8F8F8), true},
        {TT_CommandesApplication, true, TColor(0x000000), true},
        // Without skin data, the skin colour is a yellow.
        {TT_SecondaireSkin, false, TColor(0x00D7FF), true},
    };
    for (const CasCouleur& c : cas) {
        SCOPED_TRACE(testing::Message() << "niveau " << int(c.Niveau) << " sombre " << c.Sombre);
        // Set before the level, because the bar picks its colour when the level is given.
        Options().ModeSombre = c.Sombre;
        TVXPanelTitre barre(nullptr);
        barre.SetNiveauTitre(c.Niveau);
        EXPECT_EQ(barre.Color(), c.Couleur);
        EXPECT_EQ(barre.StyleTitre().Contient(fsBold), c.Gras);
        EXPECT_EQ(barre.CouleurTitre(), VXJeuxCouleurs::CouleurTexte(true));
    }
}

TEST_F(PanelTitre, UneBarreDeNiveauSkinPrendLaCouleurDuSkinQuandSesDonneesArrivent) {
    // Local data that the fixture's bar will outlive, hence the link cut at the end of the case.
    TVXSkinData donnees(nullptr);
    const TJeuxCouleurs citrouille = VXJeuxCouleurs::ListeJeuxCouleurs().at(4);
    donnees.AffecterJeuCouleurs(citrouille);
    Barre->SetNiveauTitre(TT_SecondaireSkin);
    // The level is already set, so the arrival of the data must recolour the bar by itself.
    Barre->VXSkinInformations()->SetVXSkinData(&donnees);
    EXPECT_EQ(Barre->Color(), citrouille.CouleurClaire);
    Options().ModeSombre = true;
    // Giving the same level again is not ignored: it makes the bar choose its colour anew and take
    // up the dark mode.
    Barre->SetNiveauTitre(TT_SecondaireSkin);
    EXPECT_EQ(Barre->Color(), citrouille.CouleurFoncee);
    // The bar must not keep a pointer to the data, which is destroyed on leaving this case.
    Barre->VXSkinInformations()->SetVXSkinData(nullptr);
}

// Docking.

TEST_F(PanelTitre, AjouterControleRefuseCeQuIlNePeutPasPlacer) {
    // The result is the control's rank in its zone, or -1 for a refusal. Zones go from 0 to 2.
    auto* a = new TVXEdit(&Forme);
    auto* b = new TVXLabel(&Forme);
    EXPECT_EQ(Barre->AjouterControle(nullptr, 0, 5), -1);
    EXPECT_EQ(Barre->AjouterControle(a, 3, 5), -1);
    EXPECT_EQ(Barre->AjouterControle(a, -1, 5), -1);
    // A refused control is left as it was, without a parent.
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(Barre->AjouterControle(a, 0, 5), 0);
    EXPECT_EQ(Barre->AjouterControle(b, 0, 5), 1);
    // Already docked, in the same zone or another.
    EXPECT_EQ(Barre->AjouterControle(a, 0, 5), -1);
    // A control belongs to one zone at a time; asking for another zone does not move it.
    EXPECT_EQ(Barre->AjouterControle(a, 2, 5), -1);
    EXPECT_EQ(Barre->Zone(0).size(), 2u);
    EXPECT_TRUE(Barre->Zone(2).empty());
    // The bar's own standard buttons are not docked controls.
    Barre->SetBoutonAide(true);
    EXPECT_EQ(Barre->AjouterControle(Barre->GetBouton(kBoutonAide), 1, 5), -1);
    // A button of that class elsewhere is a control like any other.
    auto* etranger = new TVXBoutonTitre(&Forme);
    etranger->SetParent(&Forme);
    EXPECT_EQ(Barre->AjouterControle(etranger, 1, 5), 0);
}

TEST_F(PanelTitre, UnControleAncrePrendLaPoliceEtLaCouleurDeLaBarreSaufUneSaisie) {
    auto* saisie = new TVXEdit(&Forme);
    // The alignment, the parent colour and the opaque flag start opposite to the expected result,
    // so that a docking that forgets one of them is noticed.
    saisie->SetAlign(alClient);
    auto* libelle = new TVXLabel(&Forme);
    libelle->SetParentColor(false);
    libelle->ControlStyle &= static_cast<TControlStyle>(~csOpaque);
    Barre->AjouterControle(saisie, 1, 5);
    Barre->AjouterControle(libelle, 0, 5);
    EXPECT_EQ(saisie->Parent(), Barre);
    // The bar places its docked controls itself, so an alignment of their own would compete with
    // it.
    EXPECT_EQ(saisie->Align(), alNone);
    EXPECT_EQ(saisie->Anchors(), akLeft | akTop);
    EXPECT_TRUE(saisie->ParentFont());
    // An edit box takes the bar's font but keeps its own background, unlike the label.
    EXPECT_FALSE(saisie->ParentColor());
    EXPECT_TRUE(libelle->ParentColor());
    EXPECT_TRUE((libelle->ControlStyle & csOpaque) != 0);
    EXPECT_EQ(Barre->Zone(1).front()->LargeurVoulue(), saisie->Width());
}

TEST_F(PanelTitre, LaBarreOublieUnControleAncreDetruitOuDonneAUnAutreParent) {
    auto* detruit = new TVXEdit(&Forme);
    auto* parti = new TVXEdit(&Forme);
    Barre->AjouterControle(detruit, 0, 5);
    Barre->AjouterControle(parti, 0, 5);
    // No layout is run after this: the bar must drop a destroyed control at once, or its zone
    // would hold a dangling pointer.
    delete detruit;
    ASSERT_EQ(Barre->Zone(0).size(), 1u);
    parti->SetParent(&Forme);
    // A control that moved to another parent is still alive, so its absence is checked only after
    // a layout.
    Barre->ForcerMiseEnPage();
    EXPECT_TRUE(Barre->Zone(0).empty());
    // Once forgotten, the control counts as new and can be docked again, here in another zone.
    EXPECT_EQ(Barre->AjouterControle(parti, 1, 5), 0);
}

TEST_F(PanelTitre, AjouterSeparateurNommeLeSeparateurParSaPosition) {
    // The edit box takes rank 0, so the separator gets rank 1 and the name Sep1.
    Barre->AjouterControle(new TVXEdit(&Forme), 1, 5);
    Barre->AjouterSeparateur(1);
    ASSERT_EQ(Barre->Zone(1).size(), 2u);
    const auto& ref = *Barre->Zone(1)[1];
    ASSERT_TRUE(ref.EstSeparateur());
    EXPECT_EQ(ref.Ctrl()->Name(), u"Sep1");
    EXPECT_EQ(ref.Ctrl()->Owner(), Barre);
    EXPECT_EQ(ref.Ctrl()->Width(), 1);
    // A zone that does not exist is ignored, without an error and without touching the others.
    Barre->AjouterSeparateur(7);
    EXPECT_EQ(Barre->Zone(1).size(), 2u);
}

// Standard buttons.

struct CasBouton {
    int Index;
    // Zero, or the button's own index: no two buttons share a group, so pressing one does not
    // release another.
    int GroupIndex;
    const char16_t* Hint;
    TypeCodeChar Glyphe;
    TypeOrnafontSuperposition Badge;
    // Pointer to member, so that the loop can set and check each event from the table.
    TNotifyEvent TVXCustomPanelTitre::*Evenement;
};

TEST_F(PanelTitre, ChaqueBoutonStandardASonGroupeSonHintSonGlypheEtSonEvenement) {
    const CasBouton cas[] = {
        {1, 1, u"", 0xE9D0, fsAjouter, &TVXCustomPanelTitre::OnBasculeCoursClick},
        {2, 2, u"Photo", 0xE9DA, fsNone, &TVXCustomPanelTitre::OnPhotoClick},
        {3, 3, u"Fiche contact", 0xF2BC, fsNone, &TVXCustomPanelTitre::OnContactClick},
        {4, 4, u"", 0xF040, fsEtoile, &TVXCustomPanelTitre::OnAssistantClick},
        {5, 0, u"Aide", 0xF128, fsNone, &TVXCustomPanelTitre::OnAideClick},
        {6, 6, u"", 0xF08D, fsNone, &TVXCustomPanelTitre::OnPunaiseClick},
        {7, 7, u"", 0xF2D0, fsNone, &TVXCustomPanelTitre::OnPleinEcranClick},
        {8, 0, u"Paramètres de l'affichage", 0xF013, fsNone,
         &TVXCustomPanelTitre::OnConfigurationClick},
        {9, 0, u"", 0xE98A, fsNone, &TVXCustomPanelTitre::OnQuitterClick},
    };
    for (const CasBouton& c : cas) {
        SCOPED_TRACE(testing::Message() << "bouton " << c.Index);
        std::vector<int> clics;
        // Every event of the table is connected, not only the one under test, so a button wired to
        // the wrong event shows up as another index in clics.
        for (const CasBouton& autre : cas)
            Barre->*autre.Evenement = [&clics, i = autre.Index](TControl*) { clics.push_back(i); };
        Barre->SetBouton(c.Index, true);
        TVXBoutonTitre* b = Barre->GetBouton(c.Index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Owner(), Barre);
        EXPECT_EQ(b->Parent(), Barre);
        EXPECT_EQ(b->GroupIndex(), c.GroupIndex);
        EXPECT_EQ(b->Hint, String(c.Hint));
        EXPECT_TRUE(b->AllowAllUp());
        EXPECT_TRUE(b->ShowHint);
        EXPECT_FALSE(b->TabStop);
        EXPECT_FALSE(b->GetDown());
        EXPECT_EQ(DescriptionBoutonTitre(c.Index).Glyphe, c.Glyphe);
        EXPECT_EQ(DescriptionBoutonTitre(c.Index).Badge, c.Badge);
        b->Click();
        EXPECT_EQ(clics, std::vector<int>{c.Index});
        // Removed before the next row, so each button is tested alone on the bar.
        Barre->SetBouton(c.Index, false);
        EXPECT_EQ(Barre->GetBouton(c.Index), nullptr);
    }
    // Only the full-screen button changes glyph when down.
    for (int i = kBoutonTitreMin; i <= kBoutonTitreMax; ++i)
        EXPECT_EQ(DescriptionBoutonTitre(i).GlypheEnfonce, i == 7 ? 0xF2D2 : 0) << i;
}

TEST_F(PanelTitre, BoutonAideDeuxFoisNeCreeQuUnBoutonEtFauxLeLibere) {
    Barre->SetBoutonAide(true);
    TVXBoutonTitre* premier = Barre->GetBouton(kBoutonAide);
    // The second request must keep the existing button: the pointer stays the same and the bar
    // still has one child of that class.
    Barre->SetBoutonAide(true);
    EXPECT_EQ(Barre->GetBouton(kBoutonAide), premier);
    EXPECT_EQ(CompterBoutonsTitre(*Barre), 1);
    Barre->SetBoutonAide(false);
    EXPECT_EQ(Barre->GetBouton(kBoutonAide), nullptr);
    EXPECT_EQ(CompterBoutonsTitre(*Barre), 0);
    // Removing an absent button is allowed and does nothing.
    Barre->SetBoutonAide(false);
    EXPECT_EQ(CompterBoutonsTitre(*Barre), 0);
}

TEST_F(PanelTitre, LeBoutonDesCoursSuitAfficherCoursSelection) {
    Barre->SetAfficherCoursSelection(false);
    Barre->SetBoutonBasculeCours(true);
    TVXBoutonTitre* b = Barre->GetBouton(kBoutonBasculeCours);
    // The button is down when AfficherCoursSelection is false; the two states are opposite.
    EXPECT_TRUE(b->GetDown());
    int clics = 0;
    Barre->OnBasculeCoursClick = [&](TControl*) {
        // The state has already turned when the screen hears of it.
        EXPECT_TRUE(Barre->AfficherCoursSelection());
        ++clics;
    };
    b->Click();
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(b->GetDown());
    // The click had set the property to true. Setting it back from code moves the button but
    // raises no event, so clics stays at 1.
    Barre->SetAfficherCoursSelection(false);
    EXPECT_TRUE(b->GetDown());
    EXPECT_EQ(clics, 1);
}

TEST_F(PanelTitre, SetHintBoutonNeChangeQuUnBoutonPresent) {
    Barre->SetBoutonConfiguration(true);
    Barre->SetHintBouton(kBoutonConfiguration, u"Colonnes");
    Barre->SetHintBouton(kBoutonPhoto, u"Rien");
    // Outside the range of standard buttons, so it is ignored, as is the hint of the photo button,
    // which has not been created.
    Barre->SetHintBouton(12, u"Rien");
    EXPECT_EQ(Barre->GetBouton(kBoutonConfiguration)->Hint, u"Colonnes");
    EXPECT_EQ(Barre->GetBouton(kBoutonPhoto), nullptr);
    EXPECT_EQ(Barre->GetBouton(0), nullptr);
}

// The help button and the help sheets.

class TFichesEssai : public Implements<TObjetInterfacable, IMonsieurFiche> {
public:
    // Goes through EditerTexteAide, so that either entry point leaves its key in Editees.
    int Afficher(const String& AIdentifiant) override { return EditerTexteAide(AIdentifiant); }
    String GetTitre(const String& AIdentifiant) override { return GetTitreTexteAide(AIdentifiant); }
    int EditerTexteAide(const String& AClef) override {
        Editees.push_back(AClef);
        return 1;
    }
    // The key is part of the title, which proves that the hint comes from this service and from
    // the right key.
    String GetTitreTexteAide(const String& AClef) override { return u"Aide de " + AClef; }
    std::vector<String> Editees;
};

class PanelTitreAide : public PanelTitre {
protected:
    // Called by the case and not by the constructor, so that another case can run without the
    // service.
    void Inscrire() {
        Fiches = RefPtr<TFichesEssai>(Creer<TFichesEssai>());
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IMonsieurFiche::IID}, static_cast<IMonsieurFiche*>(Fiches.get()));
    }
    ~PanelTitreAide() override {
        // The dictionary lives longer than the test. An entry left behind would let the next case
        // find a service where it expects none. It is removed while Fiches still holds the object.
        if (Fiches) TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
    }
    RefPtr<TFichesEssai> Fiches;
};

TEST_F(PanelTitreAide, AvecLeServiceLaCleMontreLeBoutonEtSonClicOuvreLaFiche) {
    Inscrire();
    RefPtr<IMonsieurFiche> trouve;
    ASSERT_TRUE(TryGetExtensionMonsieurFiche(nullptr, trouve));
    int aides = 0;
    Barre->OnAideClick = [&](TControl*) { ++aides; };
    // The key alone creates the button, without SetBoutonAide, because the service is there to
    // answer.
    Barre->SetIdentifiantAide(u"MFicheUtilisateurs");
    TVXBoutonTitre* b = Barre->GetBouton(kBoutonAide);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Hint, u"Aide de MFicheUtilisateurs");
    b->Click();
    EXPECT_EQ(Fiches->Editees, std::vector<String>{u"MFicheUtilisateurs"});
    // A click handled by the service is not passed on to the screen.
    EXPECT_EQ(aides, 0);

    // With no key the screen handles the click itself.
    Barre->SetIdentifiantAide(u"");
    // The button outlives its key, so the same pointer is clicked again; the click now raises
    // OnAideClick and opens no sheet.
    b->Click();
    EXPECT_EQ(aides, 1);
    EXPECT_EQ(Fiches->Editees.size(), 1u);
}

TEST_F(PanelTitreAide, SansLeServiceLeClicDAideVaALEcran) {
    RefPtr<IMonsieurFiche> trouve;
    EXPECT_FALSE(TryGetExtensionMonsieurFiche(nullptr, trouve));
    EXPECT_EQ(trouve, nullptr);
    Barre->SetIdentifiantAide(u"MFicheUtilisateurs");
    // With no service to open a sheet, the key does not bring up the button; it has to be asked
    // for below.
    EXPECT_EQ(Barre->GetBouton(kBoutonAide), nullptr);
    int aides = 0;
    Barre->OnAideClick = [&](TControl*) { ++aides; };
    Barre->SetBoutonAide(true);
    Barre->GetBouton(kBoutonAide)->Click();
    EXPECT_EQ(aides, 1);
}

// Expand and collapse.

class PanelTitreDeploiement : public PanelTitre {
protected:
    PanelTitreDeploiement() {
        Volet = new TPanel(&Forme);
        Volet->SetParent(&Forme);
        // Away from the bar and unaligned, so that the move made by the link can be seen.
        Volet->SetTop(100);
        Volet->SetHeight(80);
        Autre = new TVXPanelTitre(&Forme);
        Autre->SetParent(&Forme);
        Autre->SetTop(200);
        Autre->SetAlign(alTop);
    }
    TPanel* Volet = nullptr;
    TVXPanelTitre* Autre = nullptr;
};

TEST_F(PanelTitreDeploiement, LeBoutonMontreEtCacheLeVoletSousLaBarre) {
    Barre->SetExpandControl(Volet);
    TVXFlatBoutonImage* b = Barre->BoutonDeploiement();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Hint, u"Cliquer ici pour déployer le volet");
    EXPECT_EQ(b->GroupIndex(), -2);
    EXPECT_FALSE(b->DrawButtonFace());
    EXPECT_EQ(b->ImageRessource(), u"DeployerPourBandeau");
    EXPECT_TRUE(Barre->Expanded());
    EXPECT_TRUE(Volet->Visible());
    // Not aligned: put at the top, right under the bar.
    EXPECT_EQ(Volet->Align(), alTop);
    EXPECT_EQ(Volet->Top(), Barre->Top() + Barre->Height());

    b->Click();
    EXPECT_FALSE(Barre->Expanded());
    EXPECT_FALSE(Volet->Visible());
    b->Click();
    EXPECT_TRUE(Volet->Visible());
    // The property acts on the panel just as a click does.
    Barre->SetExpanded(false);
    EXPECT_FALSE(Volet->Visible());

    Barre->SetExpandControl(nullptr);
    EXPECT_EQ(Barre->BoutonDeploiement(), nullptr);
    EXPECT_EQ(Barre->ExpandControl(), nullptr);
    EXPECT_FALSE(Barre->Expanded());
}

TEST_F(PanelTitreDeploiement, UnVoletDejaLieAUneAutreBarreEstRefuse) {
    Autre->SetExpandControl(Volet);
    // The first link wins: the refusal leaves this bar without panel or button and the other bar's
    // link intact.
    Barre->SetExpandControl(Volet);
    EXPECT_EQ(Barre->ExpandControl(), nullptr);
    EXPECT_EQ(Barre->BoutonDeploiement(), nullptr);
    EXPECT_EQ(Autre->ExpandControl(), Volet);
    EXPECT_NE(Autre->BoutonDeploiement(), nullptr);
}

TEST_F(PanelTitreDeploiement, UnVoletDUnAutreParentEstRefuse) {
    TPanel ailleurs(nullptr);
    // Owned by the local container and destroyed with it. The bar accepts only a panel that has
    // the same parent as itself.
    auto* volet = new TPanel(&ailleurs);
    volet->SetParent(&ailleurs);
    Barre->SetExpandControl(volet);
    EXPECT_EQ(Barre->ExpandControl(), nullptr);
    EXPECT_EQ(Barre->BoutonDeploiement(), nullptr);
}

TEST_F(PanelTitreDeploiement, UnVoletEnAlClientDonneSonHautALaBarre) {
    Volet->SetAlign(alClient);
    Barre->SetAlign(alNone);
    // Read before the link and after both alignments have changed, since either can move the
    // panel.
    const int hautVolet = Volet->Top();
    Barre->SetExpandControl(Volet);
    EXPECT_EQ(Volet->Align(), alClient);
    // Here the bar moves, not the panel: it takes the panel's former top, and the panel keeps its
    // alignment.
    EXPECT_EQ(Barre->Top(), hautVolet);
}

TEST_F(PanelTitreDeploiement, UnVoletDetruitLibereLeBouton) {
    Barre->SetExpandControl(Volet);
    delete Volet;
    EXPECT_EQ(Barre->ExpandControl(), nullptr);
    EXPECT_EQ(Barre->BoutonDeploiement(), nullptr);
    // A layout after the destruction would use the pointer to the panel or the button if the bar
    // had kept either.
    Barre->ForcerMiseEnPage();
}

}  // namespace
}  // namespace vx::tests
