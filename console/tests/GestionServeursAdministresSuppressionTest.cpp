// Removing a server that is not of the remote list: behind the server's
// protected-action road (the login on a connected server, else the
// console's lock), the question naming the service when one is installed,
// then the service, the machine list's entry and the server.

#include <gtest/gtest.h>

#include "application/services/ServiceControlManager.h"
#include "console/registre/TraitementsDifferesGestionServeurs.h"
#include "console/tests/GestionServeursAdministresEssai.h"

namespace vx::tests {
namespace {

class GestionServeursAdministresSuppression : public TestGestionServeursAdministres {
protected:
    void InstallerService(const String& ANom) {
        ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(ANom, u"Serveur d'essai",
                                                               u"Le serveur d'essai", u"/bin/true",
                                                               u"", u"", u"", {}, true, false));
    }
    bool EntreeDansLaListe(const String& AIdentifiant) {
        for (const auto& e : ListeMachine().GetInfosServeursAdministres().InfosServeursSignales)
            if (e.IdentifiantServiceWindows == AIdentifiant) return true;
        return false;
    }
    void Preparer() {
        Enregistrer(Entree("S1"));
        Enregistrer(Entree("S2"));
        CreerRegistre();
        Registre->Initialiser(nullptr);
        ASSERT_EQ(Identifiants(), (std::vector<std::string>{"S1", "S2"}));
    }
};

TEST_F(GestionServeursAdministresSuppression, AvecOuSansServiceInstalle) {
    Preparer();
    InstallerService(u"S1");
    Messages->Reponse = kResultatOui;
    Registre->SupprimerServeur(Registre->GetServeur(u"S1"), true);
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{Utf16VersUtf8(kConfirmationAvecService)});
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(u"S1"));
    EXPECT_FALSE(EntreeDansLaListe(u"S1"));
    EXPECT_TRUE(EntreeDansLaListe(u"S2"));
    EXPECT_EQ(Identifiants(), std::vector<std::string>{"S2"});
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"-S1"});

    Messages->Textes.clear();
    Registre->SupprimerServeur(Registre->GetServeur(u"S2"), true);
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{Utf16VersUtf8(kConfirmationSansService)});
    EXPECT_TRUE(Registre->GetServeurs().empty());
    EXPECT_FALSE(EntreeDansLaListe(u"S2"));
}

TEST_F(GestionServeursAdministresSuppression, NonALaQuestionNeSupprimeRien) {
    Preparer();
    InstallerService(u"S1");
    Messages->Reponse = kResultatNon;
    Registre->SupprimerServeur(Registre->GetServeur(u"S1"), true);
    EXPECT_EQ(Messages->Textes.size(), 1u);
    EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(u"S1"));
    EXPECT_TRUE(EntreeDansLaListe(u"S1"));
    EXPECT_TRUE(Registre->ServeurExiste(u"S1"));
    EXPECT_TRUE(Abonne->J.empty());
}

TEST_F(GestionServeursAdministresSuppression, ConsoleVerrouilleeNeSupprimeRien) {
    Preparer();
    InstallerService(u"S1");
    Verrou->Verrou = true;
    Messages->Reponse = kResultatOui;
    for (const bool confirmer : {true, false}) {
        Registre->SupprimerServeur(Registre->GetServeur(u"S1"), confirmer);
        EXPECT_TRUE(Messages->Textes.empty()) << "nothing asked";
        EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(u"S1"));
        EXPECT_TRUE(EntreeDansLaListe(u"S1"));
        EXPECT_TRUE(Registre->ServeurExiste(u"S1"));
    }
    // Unlocked, the same removal goes through.
    Verrou->Verrou = false;
    Registre->SupprimerServeur(Registre->GetServeur(u"S1"), false);
    EXPECT_FALSE(Registre->ServeurExiste(u"S1"));
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(u"S1"));
}

// A connected server: the administrator's login decides.
TEST_F(GestionServeursAdministresSuppression, AuthentificationRefuseeNeSupprimeRien) {
    DemarrerServeurEssai();
    ASSERT_FALSE(HasFatalFailure());
    CreerRegistre({true, u"127.0.0.1", Port()});
    Registre->Initialiser(nullptr);
    TServeurSignaleEssai* serveur = ServeurEssai(u"tcp");
    ASSERT_NE(serveur, nullptr);
    AttendreQue([&] { return serveur->EstConnecte(); });
    ASSERT_TRUE(serveur->EstConnecte()) << Utf16VersUtf8(serveur->DerniereErreur());
    serveur->AuthentificationSimulee = false;
    Messages->Reponse = kResultatOui;
    Registre->SupprimerServeur(serveur, true);
    EXPECT_EQ(serveur->Verifications, 1);
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_TRUE(Registre->ServeurExiste(u"tcp"));

    serveur->AuthentificationSimulee = true;
    Registre->SupprimerServeur(serveur, true);
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{Utf16VersUtf8(kConfirmationSansService)});
    EXPECT_FALSE(Registre->ServeurExiste(u"tcp"));
}

TEST_F(GestionServeursAdministresSuppression, SuppressionDiffereeDUnServeurEncoreEnregistre) {
    Preparer();
    RefPtr<TGestionServeurAdministreSignale> s1(Registre->GetServeur(u"S1"));
    RefPtr<TGestionServeurAdministreSignale> s2(Registre->GetServeur(u"S2"));
    Traitements->AjouterTraitement(Creer<TTraitementDiffereSupprimerServeur>(Registre, s1, false),
                                   true);
    Traitements->AjouterTraitement(Creer<TTraitementDiffereSupprimerServeur>(Registre, s2, false),
                                   true);
    EXPECT_TRUE(Registre->ServeurExiste(u"S1")) << "not before the main loop runs";
    // S2 leaves by another road before its removal runs: that removal does
    // nothing.
    Enregistrer(Entree("S2", TypeVersion{2025}));
    Registre->ChargerServeursSignales(false);
    Abonne->J.clear();
    for (int passe = 0; passe < 10 && Traitements->ExisteTraitementEnAttente(); ++passe)
        Traitements->ExecuterUnTraitement(true);
    EXPECT_TRUE(Registre->GetServeurs().empty());
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"-S1"});
    EXPECT_TRUE(Messages->Textes.empty());
}

}  // namespace
}  // namespace vx::tests
