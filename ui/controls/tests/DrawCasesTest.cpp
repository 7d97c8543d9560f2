/*
 * Checks the drawn check box and radio button on recording canvases, so that sizes, colours and
 * drawing order are compared as numbers rather than as pixels. A factory builds the controls and a
 * host router takes them over, places them, paints them and passes them the mouse. One fixture
 * holds a single check box, the other holds radio buttons spread over two hosts to show how far a
 * group reaches.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawCases.h"
#include "ui/controls/dessines/HoteDrawControls.h"
#include "ui/controls/tests/CanvasGrasEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

using tests::TCanvasGrasEssai;

constexpr TCursor kCurseurClic = 25;

// A host window that counts its invalidations.
class TPanneauCompte : public TPanel {
public:
    using TPanel::TPanel;
    int Invalidations = 0;
    void Invalidate() override { ++Invalidations; }
};

template <class T>
Possede<T> Nouveau(TCanvas* ACanvas, TCanvas* AAlterne, const String& ACaption = {}) {
    auto c = CreerPossede<T>(nullptr, ACanvas, AAlterne, false, kCurseurClic);
    c->SetCaption(ACaption);
    return c;
}

bool ADesTraits(const TCanvasEnregistreur& ACanvas) {
    for (const TAppelCanvas& a : ACanvas.Appels())
        if (a.Nom != "TextOut") return true;
    return false;
}

TEST(CasesDessinees, TailleDeLaCaseEtDeLaLegende) {
    struct Cas {
        const char* Nom;
        bool Radio;
        const char16_t* Legende;
        double Zoom;
        int Cote;
        int Largeur;
    };
    // "0" is 8 pixels wide in the fixed metrics: "Matin" is 40.
    const Cas cas[] = {
        {"case seule", false, u"", 1, 11, 11},
        {"case et légende", false, u"Matin", 1, 11, 2 * 11 + 40},
        {"case zoomée", false, u"", 2, 22, 22},
        {"radio seul", true, u"", 1, 13, 13},
        {"radio et légende", true, u"Matin", 1, 13, 2 * 13 + 40},
        {"radio zoomé", true, u"Matin", 1.5, 19, 2 * 19 + 40},
    };
    for (const Cas& c : cas) {
        TCanvasGrasEssai canvas;
        Possede<TDrawCBRB> controle =
            c.Radio ? Possede<TDrawCBRB>(Nouveau<TDrawRadioButton>(&canvas, nullptr).release())
                    : Possede<TDrawCBRB>(Nouveau<TDrawCheckbox>(&canvas, nullptr).release());
        controle->FOnGetZoom = [&](TDrawControl*) { return c.Zoom; };
        controle->SetCaption(c.Legende);
        EXPECT_EQ(controle->GetHeight(), c.Cote) << c.Nom;
        EXPECT_EQ(controle->GetLargeurNaturelle(), c.Largeur) << c.Nom;
    }
}

TEST(CasesDessinees, UneLegendeChangeeEstMesureeDeNouveau) {
    TCanvasGrasEssai canvas;
    auto caseACocher = Nouveau<TDrawCheckbox>(&canvas, nullptr, u"Oui");
    // Twice the side of 11, then 8 pixels a character: 3 * 8 = 24 here and 8 * 8 = 64 after the
    // change. A width kept from the first caption would give 46 instead of 86.
    EXPECT_EQ(caseACocher->GetLargeurNaturelle(), 22 + 24);
    caseACocher->SetCaption(u"Toujours");
    EXPECT_EQ(caseACocher->GetLargeurNaturelle(), 22 + 64);
}

// A check box with a caption placed at (10, 20) in a host.
class CaseDessinee : public ::testing::Test {
protected:
    CaseDessinee() {
        Case = static_cast<TDrawCheckbox*>(Routeur.Ajouter(
            Possede<TDrawControl>(Nouveau<TDrawCheckbox>(&Tampon, &Ecran).release())));
        Case->SetCaption(u"Matin");
        Peindre();
    }
    // Places the box before clearing the recordings, so anything drawn while placing is dropped
    // and the canvases hold just the last paint. {8, 16} is the size of "0" in the fixed metrics.
    void Peindre() {
        Routeur.PreparerPeinture({0, 0});
        Routeur.Placer(Case, {10, 20}, TCtrlColors::CreateOne(clNone));
        Tampon.Oublier();
        Ecran.Oublier();
        Routeur.PeindreVisibles({8, 16});
    }

    // Declared before Routeur, so destroyed after it: the controls were given pointers to both
    // canvases.
    TCanvasGrasEssai Tampon;
    TCanvasGrasEssai Ecran;
    TPanneauCompte Hote{nullptr};
    THoteDrawControls Routeur{&Hote};
    TDrawCheckbox* Case = nullptr;
};

TEST_F(CaseDessinee, LaLegendeSuitLaCaseDUnTiersDeHauteurDeTexte) {
    EXPECT_EQ(Case->GetBoundsRect(), (TRect{10, 20, 72, 31}));
    // The box, then the caption 16 / 3 pixels past it.
    EXPECT_EQ(Case->TextRect(), (TRect{26, 20, 72, 31}));
    ASSERT_EQ(Tampon.Textes.size(), 1u);
    EXPECT_EQ(Tampon.Textes[0].Texte, u"Matin");
    EXPECT_EQ(Tampon.Textes[0].Origine.X, 26);
    EXPECT_TRUE(ADesTraits(Tampon)) << "the box";
    EXPECT_EQ(Tampon.Appels().back().CouleurPolice, VXJeuxCouleurs::CouleurTexte(true));

    // Disabled: the caption in the secondary text colour.
    Case->SetEnabled(false);
    Peindre();
    ASSERT_EQ(Tampon.Textes.size(), 1u);
    EXPECT_EQ(Tampon.Appels().back().CouleurPolice, VXJeuxCouleurs::CouleurTexte(false));
}

TEST_F(CaseDessinee, SurvoleeSeuleLaCaseEstRedessinee) {
    // (12, 22) lies in the box, which covers 10 to 21 by 20 to 31. Peindre is not called again, so
    // what Ecran holds comes from the hover alone.
    Routeur.SourisDeplacee({}, 12, 22);
    ASSERT_EQ(Routeur.Survole(), Case);
    EXPECT_TRUE(ADesTraits(Ecran)) << "the box's hover look, on the window";
    EXPECT_TRUE(Ecran.Textes.empty()) << "the caption is already on the screen";
    EXPECT_EQ(Case->TextRect(), (TRect{26, 20, 72, 31}));
}

TEST_F(CaseDessinee, LeClicCocheAvantLeGestionnaireEtFinitLAppuiMemeEnErreur) {
    std::vector<bool> vus;
    // Reading the state inside the handler shows that it has already flipped when the handler
    // runs: true on the first click, false on the second.
    Case->FOnClick = [&](TObject*) { vus.push_back(Case->Checked()); };
    for (int i = 0; i < 2; ++i) {
        Routeur.SourisEnfoncee(mbLeft, ssLeft, 12, 22);
        Routeur.SourisRelachee(mbLeft, {}, 12, 22);
    }
    EXPECT_EQ(vus, (std::vector<bool>{true, false}));

    Case->FOnClick = [](TObject*) { throw std::runtime_error("gestionnaire"); };
    Routeur.SourisEnfoncee(mbLeft, ssLeft, 12, 22);
    // Click is called directly so that the exception surfaces here. The box was unchecked after
    // two clicks; it ends checked and no longer pressed, so the flip is kept and the press is
    // ended although the handler failed.
    EXPECT_THROW(Case->Click(), std::runtime_error);
    EXPECT_TRUE(Case->Checked());
    EXPECT_FALSE(Case->Pressed());

    // Disabled, or not pressed: nothing changes.
    Case->Click();
    // The handler set above still throws, so getting this far also shows that a Click without a
    // press does not call it.
    EXPECT_TRUE(Case->Checked());
    Case->SetEnabled(false);
    Case->MouseDown(ssLeft, 12, 22);
    Case->Click();
    EXPECT_TRUE(Case->Checked());
}

TEST_F(CaseDessinee, LEtatSeLitParLInterfaceDesStatistiques) {
    // The interface is asked for once and read twice: it must follow the control's current state,
    // not a copy taken at the time of the query.
    RefPtr<IEtatControleDessine> etat = Supports<IEtatControleDessine>(Case);
    ASSERT_TRUE(etat);
    EXPECT_EQ(etat->Genre(), IEtatControleDessine::gcdCaseACocher);
    EXPECT_FALSE(etat->EstCoche());
    Case->SetChecked(true);
    EXPECT_TRUE(etat->EstCoche());
}

// Two hosts: in the first, radio buttons 1 and 2 of group 1, radio 3 of
// group 2 and a check box; in the second, radio 4 of group 1.
class GroupeRadio : public ::testing::Test {
protected:
    GroupeRadio() {
        for (int i = 0; i < 3; ++i) R[i] = Ajouter(Routeur, i < 2 ? 1 : 2);
        Case = static_cast<TDrawCheckbox*>(Routeur.Ajouter(
            Possede<TDrawControl>(Nouveau<TDrawCheckbox>(&Tampon, &Ecran).release())));
        R[3] = Ajouter(AutreRouteur, 1);
        for (int i = 0; i < 4; ++i)
            Routeur.Placer(R[i], {20 * i, 0}, TCtrlColors::CreateOne(clNone));
        Routeur.Placer(Case, {100, 0}, TCtrlColors::CreateOne(clNone));
    }
    TDrawRadioButton* Ajouter(THoteDrawControls& ARouteur, int AGroupe) {
        auto radio = Nouveau<TDrawRadioButton>(&Tampon, &Ecran);
        radio->SetGroupe(AGroupe);
        return static_cast<TDrawRadioButton*>(
            ARouteur.Ajouter(Possede<TDrawControl>(radio.release())));
    }
    std::vector<bool> Coches() const {
        std::vector<bool> c;
        for (TDrawRadioButton* r : R) c.push_back(r->Checked());
        c.push_back(Case->Checked());
        return c;
    }
    // Presses one pixel inside the control, then clicks, without going through the router. The
    // press comes first because a Click needs one to take effect.
    void Cliquer(TDrawRadioButton* ARadio) {
        ARadio->MouseDown(ssLeft, ARadio->GetPosition().X + 1, 1);
        ARadio->Click();
    }

    TCanvasGrasEssai Tampon;
    TCanvasGrasEssai Ecran;
    TPanneauCompte Hote{nullptr};
    TPanneauCompte AutreHote{nullptr};
    THoteDrawControls Routeur{&Hote};
    THoteDrawControls AutreRouteur{&AutreHote};
    TDrawRadioButton* R[4] = {};
    TDrawCheckbox* Case = nullptr;
};

TEST_F(GroupeRadio, CocherDecocheSeulementLesRadiosDuGroupeDansLHote) {
    R[1]->SetChecked(true);
    R[2]->SetChecked(true);
    R[3]->SetChecked(true);
    Case->SetChecked(true);
    Hote.Invalidations = AutreHote.Invalidations = 0;

    Cliquer(R[0]);
    // R[1] goes out because it shares R[0]'s group and host. R[2] differs by group, R[3] by host,
    // and the check box is no radio button, so they stay checked.
    EXPECT_EQ(Coches(), (std::vector<bool>{true, false, true, true, true}));
    EXPECT_GT(Hote.Invalidations, 0);
    EXPECT_EQ(AutreHote.Invalidations, 0) << "another host's group is its own";

    // A second click keeps it checked; unchecking touches no other.
    Cliquer(R[0]);
    EXPECT_TRUE(R[0]->Checked());
    R[2]->SetChecked(false);
    EXPECT_EQ(Coches(), (std::vector<bool>{true, false, false, true, true}));
}

TEST_F(GroupeRadio, UnRadioCocheQuiChangeDeGroupeDecocheLesAutres) {
    R[0]->SetChecked(true);
    R[2]->SetChecked(true);
    // The newcomer wins: R[2] keeps its check and R[0], checked in group 1 until now, loses it.
    R[2]->SetGroupe(1);
    EXPECT_EQ(Coches(), (std::vector<bool>{false, false, true, false, false}));
    RefPtr<IEtatControleDessine> etat = Supports<IEtatControleDessine>(R[2]);
    ASSERT_TRUE(etat);
    EXPECT_EQ(etat->Genre(), IEtatControleDessine::gcdBoutonRadio);
    EXPECT_TRUE(etat->EstCoche());
}

TEST(RadioDessine, SansHoteIlSeRepeintLuiMeme) {
    TCanvasGrasEssai canvas;
    auto radio = Nouveau<TDrawRadioButton>(&canvas, nullptr);
    radio->SetVisible(true);
    radio->SetPosition({0, 0});
    canvas.Oublier();
    radio->SetChecked(true);
    EXPECT_TRUE(ADesTraits(canvas));
}

}  // namespace
}  // namespace vx
