#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/tests/VerrouillageEssai.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::TEnvironnementVerrou;
using tests::TVerrouillageEssai;

// Notes every lock notification.
struct TAbonneNote {
    std::vector<bool> Recus;
    void SurChangement(bool AVerrou) { Recus.push_back(AVerrou); }
};

class VerrouillageAdmin : public ::testing::Test {
protected:
    VerrouillageAdmin() {
        Verrou = Creer<TVerrouillageEssai>(Env.Ouvrir().get(), nullptr, Env.Horloge());
        Verrou->GetAbonnesVerrouillage()->Abonner(
            TypePtrMethode<void(bool)>::De<&TAbonneNote::SurChangement>(&Abonne));
    }
    IControleurActiviteUtilisateur& Controleur() { return *Verrou->Controleur(); }

    TEnvironnementVerrou Env;
    RefPtr<TVerrouillageEssai> Verrou;
    TAbonneNote Abonne;
};

TEST_F(VerrouillageAdmin, LaConstructionDeverrouilleToutSansDemarrerLeControle) {
    EXPECT_EQ(Verrou->Appels, (std::vector<std::string>{"appliquer 0 1"}));
    EXPECT_FALSE(Controleur().ControleEnCours());
    EXPECT_EQ(Verrou->GetDelaiVerrouillage(), 180);
}

TEST_F(VerrouillageAdmin, VerrouillerNeNotifieQuUnChangement) {
    Verrou->Verrou = true;
    Verrou->Verrouiller(true);
    EXPECT_TRUE(Abonne.Recus.empty());
    EXPECT_EQ(Verrou->Appels.size(), 1u);  // only the construction's

    Verrou->Verrouiller(false);
    EXPECT_EQ(Abonne.Recus, (std::vector<bool>{false}));
    EXPECT_FALSE(Verrou->EstVerrouille());
    EXPECT_TRUE(Controleur().ControleEnCours());  // unlocked: a new countdown
}

TEST_F(VerrouillageAdmin, ChangerVerrouillageNotifieToujours) {
    Verrou->Verrou = true;
    Verrou->ChangerVerrouillage(true);
    EXPECT_EQ(Abonne.Recus, (std::vector<bool>{true}));
    EXPECT_FALSE(Controleur().ControleEnCours());  // all locked: nothing watched

    Verrou->LeverDansAppliquer = true;
    EXPECT_THROW(Verrou->ChangerVerrouillage(false), Exception);
    EXPECT_EQ(Abonne.Recus, (std::vector<bool>{true, false}));
}

TEST_F(VerrouillageAdmin, VerrouillerToutArreteEtNotifie) {
    Verrou->ActiverControleActivite(true);
    ASSERT_TRUE(Controleur().ControleEnCours());
    Verrou->Appels.clear();
    Verrou->VerrouillerTout();
    EXPECT_EQ(Verrou->Appels, (std::vector<std::string>{"appliquer 1 1"}));
    EXPECT_FALSE(Controleur().ControleEnCours());
    EXPECT_EQ(Abonne.Recus, (std::vector<bool>{true}));
}

// What could be locked is, though one server raised: the subscribers hear
// of it and the delay is no longer watched.
TEST_F(VerrouillageAdmin, VerrouillerToutQuiLeveArreteEtNotifieQuandMeme) {
    Verrou->ActiverControleActivite(true);
    ASSERT_TRUE(Controleur().ControleEnCours());
    Verrou->LeverDansAppliquer = true;
    EXPECT_THROW(Verrou->VerrouillerTout(), Exception);
    EXPECT_FALSE(Controleur().ControleEnCours());
    EXPECT_EQ(Abonne.Recus, (std::vector<bool>{true}));
}

std::vector<std::string> Items(TVXPopupMenu& AMenu, std::string* ACoche = nullptr) {
    std::vector<std::string> r;
    for (int i = 0; i < AMenu.Items().Count(); ++i) {
        TMenuItem* item = AMenu.Items().Items(i);
        r.push_back(Utf16VersUtf8(item->Caption) + "=" + std::to_string(item->Tag));
        if (ACoche && item->GetChecked()) *ACoche += Utf16VersUtf8(item->Caption);
    }
    return r;
}

class BoutonVerrouillage : public VerrouillageAdmin {
protected:
    BoutonVerrouillage() {
        Fiche = std::make_unique<TForm>(nullptr);
        Fiche->SetBounds(100, 50, 300, 200);
        Bouton = new TVXFlatBoutonImage(Fiche.get());
        Bouton->SetParent(Fiche.get());
        Bouton->SetBounds(20, 30, 24, 24);
        Fiche->Show();
        Verrou->ConfigurerBoutonVerrouillage(Bouton);
        Verrou->SurMenu = [this](TVXPopupMenu* AMenu, int X, int Y) {
            ++Ouvertures;
            Position = {X, Y};
            std::string coche;
            Vus = Items(*AMenu, &coche);
            Coche = coche;
            for (int i = 0; i < AMenu->Items().Count(); ++i)
                if (Utf16VersUtf8(AMenu->Items().Items(i)->Caption) == Choix)
                    AMenu->Items().Items(i)->Click();
        };
    }
    void ClicDroit() {
        if (Bouton->OnMouseDown) Bouton->OnMouseDown(Bouton, mbRight, {}, 2, 2);
    }

    std::unique_ptr<TForm> Fiche;
    TVXFlatBoutonImage* Bouton = nullptr;  // owned by the form
    int Ouvertures = 0;
    TPoint Position;
    std::vector<std::string> Vus;
    std::string Coche;
    std::string Choix;
};

TEST_F(BoutonVerrouillage, EnfonceExactementQuandDeverrouille) {
    EXPECT_TRUE(Bouton->GetDown());  // the construction unlocked
    EXPECT_EQ(Bouton->GroupIndex(), 1);
    EXPECT_TRUE(Bouton->AllowAllUp());
    EXPECT_FALSE(Bouton->DrawButtonFace());
    EXPECT_FALSE(Bouton->TabStop);
    EXPECT_TRUE(Bouton->ShowHint);
    Verrou->ChangerVerrouillage(true);
    Verrou->ActualiserBoutonVerrouillage(Bouton);
    EXPECT_FALSE(Bouton->GetDown());
    Verrou->ChangerVerrouillage(false);
    Verrou->ActualiserBoutonVerrouillage(Bouton);
    EXPECT_TRUE(Bouton->GetDown());
}

// The hint says what a click does, down (open) or up (locked), and both
// tell of the right click.
TEST_F(BoutonVerrouillage, LaBulleSelonLEtatEtLeClicDroit) {
    const String clicDroit =
        u"\r\nClic droit pour paramétrer le délais de verrouillage automatique.";
    const auto bulle = [this] {
        THintInfo info{};
        info.HintStr = Bouton->Hint;
        Bouton->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
        return info.HintStr;
    };
    ASSERT_TRUE(Bouton->GetDown());
    EXPECT_EQ(bulle(), u"Verrouiller l'accès à l'application." + clicDroit);
    Verrou->ChangerVerrouillage(true);
    Verrou->ActualiserBoutonVerrouillage(Bouton);
    ASSERT_FALSE(Bouton->GetDown());
    EXPECT_EQ(bulle(), u"Déverrouiller l'accès à l'application." + clicDroit);
}

TEST_F(BoutonVerrouillage, LeMenuDesDelaisSousLeBouton) {
    ClicDroit();
    ASSERT_EQ(Ouvertures, 1);
    EXPECT_EQ(Vus, (std::vector<std::string>{"3 min=180", "5 min=300", "10 min=600", "20 min=1200",
                                             "30 min=1800", "60 min=3600"}));
    EXPECT_EQ(Coche, "3 min");
    // Just below the button, at its left edge.
    const TPoint attendu = Bouton->ClientToScreen({0, Bouton->Height()});
    EXPECT_EQ(Position, attendu);
}

TEST_F(BoutonVerrouillage, ChoisirDixMinutesSauveEtCocheLaFoisSuivante) {
    Choix = "10 min";
    ClicDroit();
    EXPECT_EQ(Verrou->GetDelaiVerrouillage(), 600);
    EXPECT_TRUE(Controleur().ControleEnCours());
    const std::string s = Env.ContenuCompact();
    EXPECT_NE(s.find("<ControleurActiviteUtilisateur VERSION=\"1\"><Delai>600</Delai>"),
              std::string::npos)
        << s;
    Choix.clear();
    ClicDroit();
    EXPECT_EQ(Coche, "10 min");
}

TEST_F(BoutonVerrouillage, ChoisirLeDelaiCourantNeFaitRien) {
    Choix = "3 min";
    ClicDroit();
    EXPECT_FALSE(Controleur().ControleEnCours());  // no new countdown
    EXPECT_EQ(Env.ContenuCompact().find("ControleurActiviteUtilisateur"), std::string::npos);
}

TEST_F(BoutonVerrouillage, VerrouilleLeClicDroitNOuvreRien) {
    Verrou->ChangerVerrouillage(true);
    ClicDroit();
    EXPECT_EQ(Ouvertures, 0);
    Verrou->ChangerVerrouillage(false);
    ClicDroit();
    EXPECT_EQ(Ouvertures, 1);
}

}  // namespace
}  // namespace vx
