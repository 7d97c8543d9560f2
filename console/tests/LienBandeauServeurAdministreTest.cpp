// What a banner keeps of its entity: the notices and refresh passes reach
// it while the link lives and nothing once it has gone, although the entity
// lives on; and the separator strip follows the skin.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/serveurs/LienBandeauServeurAdministre.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/skin/SkinData.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {
namespace {

// Notes what reaches the banner.
class TBandeauNote : public Implements<TObjetInterfacable, IActualisable> {
public:
    void Actualiser() override { Journal.push_back("Actualiser"); }
    std::vector<std::string> Journal;
};

class LienBandeauServeurAdministre : public ::testing::Test, protected TServeurAdministreEssaiSeul {
protected:
    RefPtr<TBandeauNote> Bandeau = Creer<TBandeauNote>();

    TLienBandeauServeurAdministre::TypeReactions Reactions(bool ASignalement) {
        TLienBandeauServeurAdministre::TypeReactions r;
        if (ASignalement) r.SurSignalement = [this] { Bandeau->Journal.push_back("Signalement"); };
        r.SurChangementEtat = [this] { Bandeau->Journal.push_back("ChangementEtat"); };
        return r;
    }
    // One notice of each kind from the entity, then one refresh pass.
    void Notifier() {
        Serveur->AbonnesGestionServeurAdministre().GetDiffuseur()->SurSignalement(
            RefPtr<IGestionServeurAdministre>(Serveur.get()));
        Serveur->EtatSimule = Serveur->EtatSimule == 2 ? 3 : 2;
        Serveur->GetEtat();
        Serveur->Actualisation()->Actualiser(false);
    }
};

TEST_F(LienBandeauServeurAdministre, LesAvisArriventTantQueLeLienVit) {
    struct Cas {
        bool Signalement;
        std::vector<std::string> Attendu;
    };
    for (const Cas& c : {Cas{true, {"Signalement", "ChangementEtat", "Actualiser"}},
                         Cas{false, {"ChangementEtat", "Actualiser"}}}) {
        SCOPED_TRACE(c.Signalement);
        Bandeau->Journal.clear();
        {
            TLienBandeauServeurAdministre lien(*Serveur, Bandeau.get(), Reactions(c.Signalement));
            Notifier();
            EXPECT_EQ(Bandeau->Journal, c.Attendu);
        }
        // Gone: the entity notifies and refreshes on, reaching nothing.
        Bandeau->Journal.clear();
        Notifier();
        EXPECT_TRUE(Bandeau->Journal.empty());
    }
}

// A refresh pass of full passes only does not reach a banner, which asks
// for every pass.
TEST_F(LienBandeauServeurAdministre, LeBandeauEstDeChaquePassage) {
    TLienBandeauServeurAdministre lien(*Serveur, Bandeau.get(), Reactions(false));
    Serveur->Actualisation()->Actualiser(true);
    Serveur->Actualisation()->Actualiser(false);
    EXPECT_EQ(Bandeau->Journal, (std::vector<std::string>{"Actualiser", "Actualiser"}));
}

TEST(CouleurSeparationBandeau, SuitLeSkinDonnePuisChaqueNouveauSkin) {
    TForm forme{nullptr};
    TVXSkinData premier{nullptr};
    TVXSkinData second{nullptr};
    TJeuxCouleurs jeu = premier.JeuCouleurs();
    jeu.CouleurFoncee = jeu.CouleurFoncee == clBlack ? clNavy : clBlack;
    second.AffecterJeuCouleurs(jeu);
    auto* cadre = new TVXSkinFrame(&forme, nullptr);
    auto* separation = new TVXSkinPanel(cadre);
    separation->SetColor(clWhite);
    LierCouleurSeparationAuSkin(*cadre, *separation, nullptr);
    EXPECT_EQ(separation->Color(), clWhite) << "no skin: left as it is";
    LierCouleurSeparationAuSkin(*cadre, *separation, &premier);
    EXPECT_EQ(separation->Color(), premier.JeuCouleurs().CouleurFoncee);
    cadre->OnPostInitSkinData(&second);
    EXPECT_EQ(separation->Color(), second.JeuCouleurs().CouleurFoncee);
}

}  // namespace
}  // namespace vx::tests
