// Removing a server that is not of the remote list: behind the server's
// protected-action road (the login on a connected server, else the
// console's lock), the question naming the service when one is installed,
// then the service, the machine list's entry and the server.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "application/services/ServiceControlManager.h"
#include "console/registre/TraitementsDifferesGestionServeurs.h"
#include "console/serveurs/ConfigAdminServicesWindows.h"
#include "console/tests/GestionServeursAdministresEssai.h"
#include "console/verrouillage/VerrouillageAdminAS.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx::tests {
namespace {

// The service manager's operations as the test decides them: removals
// refused, the rest unused.
class TConfigServicesRefusee : public Implements<TObjetInterfacable, IConfigAdminServicesWindows> {
public:
    bool CreerServiceWindows(IParametresServicesNT&, bool) override { return false; }
    bool DemarrerServiceWindowsParNom(const String&) override { return false; }
    bool ArreterServiceWindowsParNom(const String&) override { return false; }
    bool SupprimerServiceWindowsParNom(const String&) override {
        ++Suppressions;
        return false;
    }
    int Suppressions = 0;
};

// A subscriber that keeps each removed server until told to let go.
class TAbonneQuiGarde : public Implements<TObjetInterfacable, IAbonneGestionServeursAdministres> {
public:
    void SurAjoutServeur(TGestionServeurAdministreSignale*) override {}
    void SurSuppressionServeur(TGestionServeurAdministreSignale* AGestion) override {
        Gardes.emplace_back(AGestion);
    }
    void SurChangementServeurActif(TEntiteAdministrable*, TEntiteAdministrable*, bool) override {}
    std::vector<RefPtr<TGestionServeurAdministreSignale>> Gardes;
};

// Files of this process may grow no larger than one byte while it lives
// (the signal of a write past it ignored): a write of the machine's list
// fails, even for root.
class TEcrituresImpossibles {
public:
    TEcrituresImpossibles() {
        ::getrlimit(RLIMIT_FSIZE, &FAvant);
        FSignal = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = FAvant;
        limite.rlim_cur = 1;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~TEcrituresImpossibles() {
        ::setrlimit(RLIMIT_FSIZE, &FAvant);
        ::signal(SIGXFSZ, FSignal);
    }

private:
    rlimit FAvant{};
    sighandler_t FSignal;
};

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

// A server that is not connected: its own lock decides, whatever entity
// the console's lock displays.
TEST_F(GestionServeursAdministresSuppression, ServeurVerrouilleNeSupprimeRien) {
    const RefPtr<TVerrouillageAdminAS> console =
        Creer<TVerrouillageAdminAS>(nullptr, nullptr, nullptr, [] { return std::int64_t{0}; });
    VerrouServeurs = RefPtr<IVerrouillageAdministrationAuthentification>(console.get());
    Preparer();
    InstallerService(u"S1");
    TGestionServeurAdministreSignale* s1 = Registre->GetServeur(u"S1");
    TGestionServeurAdministreSignale* s2 = Registre->GetServeur(u"S2");
    s1->SetAuthentificationNecessaire(true);
    // The console shows S2, unlocked.
    console->SetEntiteCourante(s2);
    ASSERT_FALSE(console->EstVerrouille());
    Messages->Reponse = kResultatOui;
    for (const bool confirmer : {true, false}) {
        Registre->SupprimerServeur(s1, confirmer);
        EXPECT_TRUE(Messages->Textes.empty()) << "nothing asked";
        EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(u"S1"));
        EXPECT_TRUE(EntreeDansLaListe(u"S1"));
        EXPECT_TRUE(Registre->ServeurExiste(u"S1"));
    }
    // The reverse: S1 unlocked goes, though the displayed S2 is locked.
    s1->SetAuthentificationNecessaire(false);
    s2->SetAuthentificationNecessaire(true);
    ASSERT_TRUE(console->EstVerrouille());
    Registre->SupprimerServeur(s1, false);
    EXPECT_FALSE(Registre->ServeurExiste(u"S1"));
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(u"S1"));
    EXPECT_FALSE(EntreeDansLaListe(u"S1"));
    Registre->SupprimerServeur(s2, false);
    EXPECT_TRUE(Registre->ServeurExiste(u"S2"));
}

// The question runs the main loop, where a start signal may replace the
// server: the removal stops, the service and the entry being the new
// server's.
TEST_F(GestionServeursAdministresSuppression, ServeurRemplacePendantLaQuestion) {
    Preparer();
    InstallerService(u"S1");
    TGestionServeurAdministreSignale* ancien = Registre->GetServeur(u"S1");
    Messages->Reponse = kResultatOui;
    Messages->PendantQuestion = [this] {
        Messages->PendantQuestion = nullptr;
        Enregistrer(Entree("S1", TypeVersion{2025}));
        Registre->ChargerServeursSignales(false);
        Enregistrer(Entree("S1"));
        Registre->ChargerServeursSignales(false);
    };
    Registre->SupprimerServeur(ancien, true);
    EXPECT_EQ(Abonne->J, (std::vector<std::string>{"-S1", "+S1"}));
    ASSERT_TRUE(Registre->ServeurExiste(u"S1"));
    EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(u"S1"));
    EXPECT_TRUE(EntreeDansLaListe(u"S1"));
}

// A service that is not removed stops the removal, shown: the server
// stays, the one road to its service.
TEST_F(GestionServeursAdministresSuppression, ServiceNonSupprimeMontre) {
    RefPtr<TConfigServicesRefusee> config = Creer<TConfigServicesRefusee>();
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IConfigAdminServicesWindows::IID},
        static_cast<IConfigAdminServicesWindows*>(config.get()));
    Preparer();
    InstallerService(u"S1");
    Messages->Reponse = kResultatOui;
    Registre->SupprimerServeur(Registre->GetServeur(u"S1"), false);
    TSingletonDictionnaireExtensions::SupprimerExtension(IConfigAdminServicesWindows::IID);
    EXPECT_EQ(config->Suppressions, 1);
    EXPECT_EQ(Messages->Textes,
              std::vector<std::string>{"Impossible de supprimer le service Windows S1."});
    EXPECT_EQ(Messages->Types[0], tmsErreur);
    EXPECT_TRUE(Registre->ServeurExiste(u"S1"));
    EXPECT_TRUE(EntreeDansLaListe(u"S1"));
    EXPECT_TRUE(Abonne->J.empty());
}

// The machine list's entry: one that cannot be written away is shown and
// keeps the server (it would come back at the next start signal); one gone
// already is what was asked.
TEST_F(GestionServeursAdministresSuppression, EntreeDeLaListeMachine) {
    Preparer();
    Messages->Reponse = kResultatOui;
    {
        std::optional<TEcrituresImpossibles> ecritures;
        Messages->PendantQuestion = [&] { ecritures.emplace(); };
        Registre->SupprimerServeur(Registre->GetServeur(u"S1"), true);
    }
    ASSERT_EQ(Messages->Textes.size(), 2u);
    EXPECT_EQ(Messages->Textes[1],
              "Impossible de retirer le serveur \"Serveur S1\" de la liste "
              "des serveurs de ce poste.");
    EXPECT_TRUE(EntreeDansLaListe(u"S1"));
    EXPECT_TRUE(Registre->ServeurExiste(u"S1"));
    EXPECT_TRUE(Abonne->J.empty());

    Messages->Textes.clear();
    Messages->PendantQuestion = [this] { ASSERT_TRUE(ListeMachine().SupprimerServeur(u"S2")); };
    Registre->SupprimerServeur(Registre->GetServeur(u"S2"), true);
    EXPECT_EQ(Messages->Textes.size(), 1u) << "the question only";
    EXPECT_FALSE(Registre->ServeurExiste(u"S2"));
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"-S2"});
}

// A removed server is freed once its subscribers let it go.
TEST_F(GestionServeursAdministresSuppression, ServeurRetireLibere) {
    RefPtr<TAbonneQuiGarde> garde = Creer<TAbonneQuiGarde>();
    Preparer();
    Registre->GetAbonnes()->Abonner(RefPtr<IAbonneGestionServeursAdministres>(garde.get()));
    ASSERT_EQ(Instanciateur->Crees.size(), 2u);
    ASSERT_EQ(Instanciateur->Cree(0), Registre->GetServeur(u"S1"));
    Registre->SupprimerServeur(Registre->GetServeur(u"S1"), false);
    EXPECT_FALSE(Registre->ServeurExiste(u"S1"));
    EXPECT_NE(Instanciateur->Cree(0), nullptr) << "its subscriber holds it";
    garde->Gardes.clear();
    EXPECT_EQ(Instanciateur->Cree(0), nullptr);
    EXPECT_NE(Instanciateur->Cree(1), nullptr);
    Registre->GetAbonnes()->Desabonner(RefPtr<IAbonneGestionServeursAdministres>(garde.get()));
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

// The login's dialog runs the main loop too: a server that left the
// registry meanwhile is asked about no more.
TEST_F(GestionServeursAdministresSuppression, ServeurPartiPendantLeLogin) {
    DemarrerServeurEssai();
    ASSERT_FALSE(HasFatalFailure());
    CreerRegistre({true, u"127.0.0.1", Port()});
    Registre->Initialiser(nullptr);
    const RefPtr<TServeurSignaleEssai> serveur(ServeurEssai(u"tcp"));
    ASSERT_NE(serveur, nullptr);
    AttendreQue([&] { return serveur->EstConnecte(); });
    ASSERT_TRUE(serveur->EstConnecte()) << Utf16VersUtf8(serveur->DerniereErreur());
    serveur->AuthentificationSimulee = true;
    serveur->PendantVerification = [this] { Registre->Vider(); };
    Messages->Reponse = kResultatOui;
    Registre->SupprimerServeur(serveur.get(), true);
    EXPECT_EQ(serveur->Verifications, 1);
    EXPECT_TRUE(Messages->Textes.empty()) << "nothing asked";
    serveur->PendantVerification = nullptr;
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
