/*
 * Checks when the Velmont menu is visible and what Configurer puts into it. Visibility depends on
 * a product option and, when that option is on, on a registry value, so the fixture points both
 * registry roots at a temporary folder and puts the option back afterwards. Tests set the option
 * first, then call EstVisible or Configurer, which consult it. The console made by the fixture
 * keeps its environment in that same registry, which lets a second console confirm what a menu
 * click wrote.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"
#include "ui/window/menus/MenuVelmont.h"

namespace vx {
namespace {

namespace pf = plateforme;

class MenuVelmont : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        ReglerVers<std::vector<String>>(&tests::DefinirParametresEssai, {},
                                        {u"/opt/velmont/Console"});
        // Both roots are redirected before a test touches the registry: the tests delete and write
        // whole keys, which must not reach the real settings of the machine or user.
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale,
                                   (FDossier.Chemin() / "machine").string());
        pf::DefinirDossierRegistre(pf::RacineRegistre::UtilisateurCourant,
                                   (FDossier.Chemin() / "utilisateur").string());
        // The options object is shared by the whole process, so the value found here is saved for
        // TearDown; otherwise one test's choice would leak into the next.
        FOptionAvant = OptionsCommunProduits().VerifRegistreMenuVelmont;
    }
    void TearDown() override {
        OptionsCommunProduits().VerifRegistreMenuVelmont = FOptionAvant;
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale, "");
        pf::DefinirDossierRegistre(pf::RacineRegistre::UtilisateurCourant, "");
    }
    // Writes the value as text, "0" or "1", under the machine root. A result of 0 is success.
    void Autoriser(const char* AValeur) {
        ASSERT_EQ(pf::EcrireValeurRegistre(pf::RacineRegistre::MachineLocale,
                                           "Software\\Velmont\\UsageInterne", "MenuVelmont",
                                           pf::ValeurTexte(AValeur)),
                  0u);
    }
    static std::vector<String> Legendes(const TMenuItem& AMenu) {
        std::vector<String> legendes;
        // Separators are listed too, with their "-" caption, so a comparison checks the grouping
        // as well as the order.
        for (int k = 0; k < AMenu.Count(); ++k) legendes.push_back(AMenu.Items(k)->Caption);
        return legendes;
    }
    // A console whose environment is read from and written to the registry,
    // hence may be chosen.
    static RefPtr<IInformationApplication> Console() {
        // Each call makes a new object, so two consoles share nothing but the registry.
        return RefPtr<IInformationApplication>(
            Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                           TypeVersion{2024, 1}, TypePlateforme::win64, FRANCE, 1));
    }

    tests::TDossierTemporaire FDossier;
    bool FOptionAvant = false;
};

TEST_F(MenuVelmont, VisibleSelonLOptionEtLeRegistre) {
    struct Cas {
        bool option;
        const char* valeur;  // nullptr: no key
        bool visible;
    };
    // With the option on, the menu needs the value "1": a missing value hides it just as "0" does.
    for (const Cas& cas : {Cas{true, nullptr, false}, Cas{true, "1", true}, Cas{true, "0", false},
                           Cas{false, nullptr, true},
                           // without the option the registry is not read
                           Cas{false, "0", true}}) {
        // The key is removed before each case, otherwise the "0" written for the third would still
        // be there for the fourth, which is meant to run without one.
        pf::SupprimerClefRegistre(pf::RacineRegistre::MachineLocale, "Software\\Velmont");
        if (cas.valeur) Autoriser(cas.valeur);
        OptionsCommunProduits().VerifRegistreMenuVelmont = cas.option;
        EXPECT_EQ(TMenuVelmont::EstVisible(), cas.visible)
            << "option " << cas.option << " valeur " << (cas.valeur ? cas.valeur : "(none)");
    }
}

TEST_F(MenuVelmont, CacheNAjouteRien) {
    OptionsCommunProduits().VerifRegistreMenuVelmont = true;
    RefPtr<TMenuItem> menu(NouvelElementMenu(u"Velmont"));
    const auto console = Console();
    // A hidden menu makes Configurer return false and leave the menu empty, even though an action
    // and a console with environments are supplied.
    EXPECT_FALSE(TMenuVelmont::Configurer(
        menu.get(), console.get(), {RefPtr<TActionMenuVelmont>(Creer<TActionMenuVelmont>(u"A"))}));
    EXPECT_EQ(menu->Count(), 0);
}

TEST_F(MenuVelmont, EnvironnementsPuisActionsPuisAnciensElements) {
    OptionsCommunProduits().VerifRegistreMenuVelmont = false;
    RefPtr<TMenuItem> menu(NouvelElementMenu(u"Velmont"));
    // Present before the call, so the test can see that existing items are kept and pushed below
    // the new ones.
    menu->Add(NouvelElementMenu(u"Ancien"));
    const auto console = Console();
    // The environment items are expected only for a console whose environment may be changed, so
    // this is settled first.
    ASSERT_TRUE(console->GetEnvironnementModifiable());
    EXPECT_TRUE(
        TMenuVelmont::Configurer(menu.get(), console.get(),
                                 {RefPtr<TActionMenuVelmont>(Creer<TActionMenuVelmont>(u"A1")),
                                  RefPtr<TActionMenuVelmont>(Creer<TActionMenuVelmont>(u"A2"))}));
    EXPECT_EQ(
        Legendes(*menu),
        (std::vector<String>{u"Environnement Développement", u"Environnement PréProduction",
                             u"Environnement Production", u"-", u"A1", u"A2", u"-", u"Ancien"}));

    // The environment actions follow and set the application's environment.
    console->SetEnvironnement(1);
    // The check marks come from the actions, which read the console on Update; without this pass
    // they would not reflect SetEnvironnement(1).
    for (int k = 0; k < 3; ++k) menu->Items(k)->GetAction()->Update();
    EXPECT_FALSE(menu->Items(0)->GetChecked());
    EXPECT_TRUE(menu->Items(1)->GetChecked());
    menu->Items(0)->Click();
    // The position in the menu is not the environment's number: item 0 sets 2, while item 1 stands
    // for 1.
    EXPECT_EQ(console->GetEnvironnement(), 2);
    EXPECT_EQ(Console()->GetEnvironnement(), 2) << "written where it is read";
}

TEST_F(MenuVelmont, SansInformationNiActionRienNestAjoute) {
    OptionsCommunProduits().VerifRegistreMenuVelmont = false;
    RefPtr<TMenuItem> menu(NouvelElementMenu(u"Velmont"));
    // True says that the menu is visible, not that something was added. With no groups to
    // separate, no separator appears either.
    EXPECT_TRUE(TMenuVelmont::Configurer(menu.get(), nullptr, {}));
    EXPECT_EQ(menu->Count(), 0);
}

}  // namespace
}  // namespace vx
