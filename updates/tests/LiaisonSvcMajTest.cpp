// The low-level update client over the service's pipe, against the test
// update service in the same process: the connection and the service's
// greeting, a notification reaching the client's subscribers, the
// service's errors, a server of another account refused before a byte is
// written, and the reconnection once the service is back.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "application/identite/InformationApplication.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/core/Exception.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "platform/tubes/Tubes.h"
#include "testing/AutreUtilisateur.h"
#include "testing/DossierTemporaire.h"
#include "testing/TickCountManuel.h"
#include "testing/TubesBruts.h"
#include "testing/serveur_essai/miseajour/ServiceErreursSvcMajEssai.h"
#include "testing/svcmaj_essai/ServiceMajEssai.h"
#include "updates/client/ClientSvcMaj.h"
#include "updates/client/LiaisonSvcMaj.h"
#include "updates/contrat/IdentiteSvcMaj.h"
#include "updates/erreurs/ErreursSvcMaj.h"

namespace vx::essai {
namespace {

namespace fs = std::filesystem;

class TConditionTest : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    explicit TConditionTest(std::function<bool()> ATest) : FTest(std::move(ATest)) {}
    bool AttenteTerminee(bool AArret, bool) override { return AArret || FTest(); }

private:
    std::function<bool()> FTest;
};

class TAbonneEnregistreur : public Implements<TObjetInterfacable, IAbonneClientSvcMaj> {
public:
    void SurArretPourMaj() override { ++Arrets; }
    void SurMajProgrammee(std::int32_t, std::int32_t, const std::vector<std::uint32_t>&,
                          std::int32_t, std::int32_t) override {}
    void SurMajAnnulee() override {}
    int Arrets = 0;
};

// A program that refuses to stop while something is being typed.
class TClientQuiRefuse : public TClientBasNiveauSvcMaj {
public:
    using TClientBasNiveauSvcMaj::TClientBasNiveauSvcMaj;

protected:
    bool ConfirmerArretPourMaj(bool, String& ARaison) override {
        ARaison = u"Une saisie est en cours.";
        return false;
    }
};

class LiaisonSvcMajTest : public ::testing::Test {
protected:
    LiaisonSvcMajTest()
        : FBoucle(Creer<TBouclePrincipaleAutonome>()),
          FAncienne(DefinirBouclePrincipale(FBoucle)),
          Attente(Creer<TAttenteBouclePrincipale>(FBoucle)) {
        fs::create_directories(Installation());
    }
    ~LiaisonSvcMajTest() override {
        Liaison = nullptr;
        Client = nullptr;
        if (Service) Service->Arreter();
        Service = nullptr;
        DefinirBouclePrincipale(FAncienne);
    }

    fs::path Installation() const { return FDossier.Chemin() / "installation"; }
    std::string Tubes() const { return (FDossier.Chemin() / "tubes").string(); }

    template <class C = TClientBasNiveauSvcMaj>
    void CreerClient(bool AModeMaj = false, std::uint32_t AUidService = ::geteuid()) {
        fs::create_directories(Tubes());
        TypeProcessusClientSvcMaj processus;
        processus.IdProcessus = 4242;
        processus.LanceEnModeMaj = AModeMaj;
        processus.NomExecutable = Utf8VersUtf16((Installation() / "console").string());
        TypeConfianceSvcMaj confiance;
        confiance.DossierInstallation = Utf8VersUtf16(Installation().string());
        confiance.UidCompteService = AUidService;
        Client =
            Creer<C>(RefPtr<IInformationApplication>(Creer<TInformationApplication>(
                         u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
                         TypePlateforme::linux64, FRANCE, 1)),
                     RefPtr<IPersistanceParametresApplicatif>(
                         TPersistanceParametresApplicatif::CreateFichier(
                             Utf8VersUtf16((FDossier.Chemin() / "config.xcfg").string()), nullptr,
                             u"2024.1.0.5")),
                     ParamClientSvcMajParDefaut(), processus, confiance, nullptr, TypeVersion{});
        TypeReglagesLiaisonSvcMaj reglages;
        reglages.DossierTubes = Tubes();
        reglages.UidCompteService = AUidService;
        Liaison = LierClientSvcMaj(
            *Client, Attente,
            RefPtr<IGestionAttenteMaxInterlocuteur>(Creer<TTimeoutInterlocuteur>(5000)), reglages);
    }

    void DemarrerService(bool AMajeure = false) {
        fs::create_directories(Tubes());
        Service = Creer<TServiceMajEssai>(Tubes(), AMajeure);
        ASSERT_TRUE(Service->Demarrer());
    }

    // Runs the loop until ATest holds, at most 10 s (of the real time: the
    // tick count may be the test's).
    bool AttendreQue(std::function<bool()> ATest) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        RefPtr<TConditionTest> condition(Creer<TConditionTest>(
            [&] { return ATest() || std::chrono::steady_clock::now() >= fin; }));
        Attente->Attendre(condition.get(), 10);
        return ATest();
    }

    tests::TDossierTemporaire FDossier;
    RefPtr<IBouclePrincipale> FBoucle;
    RefPtr<IBouclePrincipale> FAncienne;
    RefPtr<IAttente> Attente;
    RefPtr<TClientBasNiveauSvcMaj> Client;
    RefPtr<TLiaisonSvcMaj> Liaison;
    RefPtr<TServiceMajEssai> Service;
};

TEST_F(LiaisonSvcMajTest, LeClientSeDecritEtDevientPretPuisSesAppelsPortentSonIdentifiant) {
    DemarrerService();
    CreerClient();
    // 2024 does not fit a byte: the long form, FF then 32-bit big-endian numbers.
    Service->DerniereVersion = {0xFF, 0, 0, 0x07, 0xE8, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_THROW(Client->ChercherDerniereVersion(false), EAbort);
    Client->Connecter();
    // The attempt waited for the service's peer, not for less.
    EXPECT_TRUE(Liaison->Distant());
    ASSERT_TRUE(AttendreQue([&] { return Client->EstConnecte(); }));
    EXPECT_EQ(Service->InfoClient().IdProcessus, 4242u);
    EXPECT_EQ(Service->InfoClient().NomProduit,
              IdentifiantProduitSvcMaj(PZX_OV, TypePlateforme::linux64));
    EXPECT_EQ(Service->InfoClient().Version, VersionV1(TypeVersion{2024, 1, 0, 5}));

    EXPECT_EQ(Client->ChercherDerniereVersion(true), (TypeVersion{2024, 0, 1}));
    Service->VersionsDetenues.insert(VersionV1(TypeVersion{3, 0, 2, 0}));
    EXPECT_TRUE(Client->VersionDisponible(TypeVersion{3, 0, 2, 0}));
    EXPECT_FALSE(Client->VersionDisponible(TypeVersion{3, 0, 2, 1}));
    Client->InstallerVersion(TypeVersion{3, 0, 2, 0});
    ASSERT_EQ(Service->Installations.size(), 1u);
    EXPECT_EQ(Service->Installations[0], (TypeVersionV1{3, 0, 2, 0}));
    EXPECT_EQ(Service->DossiersDemandes,
              (std::vector<String>{Utf8VersUtf16(Installation().string())}));
    for (std::uint32_t id : Service->IdsProcessus) EXPECT_EQ(id, 4242u);
    EXPECT_EQ(Client->GetJournal({u"a", u"b"}, 2),
              u"<Journal indice=\"2\"><Categorie>a</Categorie><Categorie>b</Categorie></Journal>");
}

TEST_F(LiaisonSvcMajTest, UneNotificationEtUneQuestionDuServiceArriventAuClient) {
    DemarrerService();
    CreerClient(true);
    RefPtr<TAbonneEnregistreur> abonne = Creer<TAbonneEnregistreur>();
    Client->AjouterAbonne(RefPtr<IAbonneClientSvcMaj>(abonne.get()));
    TypeParamClientSvcMaj p = Client->GetParam();
    p.OptionsMaj = TypeOptionsSvcMaj{osmMajAutomatique, osmDerniereVersion};
    Client->SetParam(p);
    Client->Connecter();
    ASSERT_TRUE(AttendreQue([&] { return Client->EstConnecte(); }));

    Service->NotificationsClient()->NouvelleVersionDisponible(VersionV1(TypeVersion{2025, 0, 3}));
    ASSERT_TRUE(AttendreQue([&] { return Client->MeilleureVersionDisponible(); }));
    EXPECT_EQ(Client->GetMeilleureVersion(), (TypeVersion{2025, 0, 3}));

    bool relancer = true;
    Service->QuestionsClient()->ArretPourMaj(relancer);
    EXPECT_FALSE(relancer) << "started in update mode: the service does not restart it";
    EXPECT_EQ(abonne->Arrets, 1);
    EXPECT_TRUE(Client->EstArretePourMaj());
    EXPECT_THROW(Client->ChercherDerniereVersion(false), EAbort);
}

TEST_F(LiaisonSvcMajTest, UneErreurDuServiceArriveAvecSonMessage) {
    DemarrerService();
    CreerClient();
    Client->Connecter();
    ASSERT_TRUE(AttendreQue([&] { return Client->EstConnecte(); }));
    const RefPtr<TSvcMajErreur> attendue = ErreurSvcMajEssai(5);
    Service->ErreurProchainAppel = 5;
    try {
        Client->TelechargerVersion(TypeVersion{3});
        ADD_FAILURE() << "the service's error was lost";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), attendue->GetMessage());
        EXPECT_NE(e.Message().find(u"n'est pas correctement signé"), String::npos);
    }
    EXPECT_TRUE(Service->Telechargements.empty());
    // The next call goes through: the link is still up.
    Client->TelechargerVersion(TypeVersion{3});
    EXPECT_EQ(Service->Telechargements.size(), 1u);
}

TEST_F(LiaisonSvcMajTest, LesMisesAJourMajeuresExigentLeServiceQuiLesOffre) {
    for (const bool majeure : {false, true}) {
        SCOPED_TRACE(majeure ? "with the major service" : "without it");
        DemarrerService(majeure);
        CreerClient();
        Client->Connecter();
        ASSERT_TRUE(AttendreQue([&] { return Client->EstConnecte(); }));
        if (!majeure) {
            try {
                Client->LaVersionEstInstallee(TypeVersion{2025, 0, 1});
                ADD_FAILURE() << "an older service was asked a major update";
            } catch (const EAbort& e) {
                EXPECT_EQ(e.Message(),
                          u"Le service de mise à jour est obsolète et ne permet pas "
                          u"des mises à jour majeures.");
            }
        } else {
            EXPECT_EQ(Client->LaVersionEstInstallee(TypeVersion{2025, 0, 1}), u"");
            EXPECT_EQ(Service->VersionMajeureDemandee, (TypeNumerosVersionSvcMaj{2025, 0, 1}));
        }
        Liaison = nullptr;
        Client = nullptr;
        Service->Arreter();
        Service = nullptr;
    }
}

TEST_F(LiaisonSvcMajTest, SansServiceLaConnexionEchoueSansAttendreLeDelai) {
    tests::TTickCountManuel horloge;
    CreerClient();
    // The clock does not move: a wait until the deadline would never end.
    Client->Connecter();
    EXPECT_FALSE(Client->EstConnecte());
    EXPECT_FALSE(Liaison->Distant());
}

TEST_F(LiaisonSvcMajTest, LeServiceRevenuEstRejointALaTentativeSuivante) {
    tests::TTickCountManuel horloge;
    DemarrerService();
    CreerClient();
    Client->Demarrer();
    ASSERT_TRUE(AttendreQue([&] { return Client->EstConnecte(); }));

    Service->Arreter();
    ASSERT_TRUE(AttendreQue([&] { return !Client->EstConnecte(); }));
    EXPECT_THROW(Client->NombreAutresClientsDeMemeExecutable(), EAbort);
    ASSERT_TRUE(Service->Demarrer());
    // Before 30 s nothing is tried again.
    horloge.Avancer(29000);
    RefPtr<TConditionTest> tours(Creer<TConditionTest>([n = 0]() mutable { return ++n > 50; }));
    Attente->Attendre(tours.get(), 10);
    EXPECT_FALSE(Client->EstConnecte());
    EXPECT_FALSE(Service->ClientAccueilli());
    horloge.Avancer(1000);
    ASSERT_TRUE(AttendreQue([&] { return Client->EstConnecte(); }));
    Service->AutresClients = 2;
    EXPECT_EQ(Client->NombreAutresClientsDeMemeExecutable(), 2);
}

TEST_F(LiaisonSvcMajTest, UnServeurDUnAutreCompteEstRefuseAvantToutOctet) {
    if (!tests::PeutChangerDUtilisateur())
        GTEST_SKIP() << "needs root to run a server as another user";
    fs::create_directories(Tubes());
    fs::permissions(FDossier.Chemin(), fs::perms::all);
    fs::permissions(Tubes(), fs::perms::all);
    const std::string chemin =
        plateforme::CheminTube(Tubes(), Utf16VersUtf8(String(kTubeServiceMaj)));
    tests::TubeBrut signal, fin;
    ASSERT_EQ(tests::CreerTubeBrut(signal), 0);
    ASSERT_EQ(tests::CreerTubeBrut(fin), 0);
    // The child holds the pipe's name as another account and tells what
    // reached it: 'f' the client hung up without a byte, 'd' data came,
    // 'a' nobody connected, 't' the client stayed silent but connected.
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        if (::setresgid(tests::kUidAutre, tests::kUidAutre, tests::kUidAutre) != 0 ||
            ::setresuid(tests::kUidAutre, tests::kUidAutre, tests::kUidAutre) != 0)
            ::_exit(90);
        plateforme::THandle s;
        char etat = 'n';
        if (plateforme::EcouterTube(chemin, s, true) == 0) {
            etat = 'o';
            (void)!::write(signal.Ecriture.Valeur(), &etat, 1);
            // The listening socket does not block: wait for the client first.
            pollfd ecoute{static_cast<int>(s), POLLIN, 0};
            const int c =
                ::poll(&ecoute, 1, 5000) > 0 ? ::accept(static_cast<int>(s), nullptr, nullptr) : -1;
            etat = c < 0 ? 'a' : 't';
            pollfd p{c, POLLIN, 0};
            if (c >= 0 && ::poll(&p, 1, 5000) > 0) {
                char octets[64];
                etat = ::read(c, octets, sizeof octets) > 0 ? 'd' : 'f';
            }
        }
        (void)!::write(signal.Ecriture.Valeur(), &etat, 1);
        char c;
        (void)!::read(fin.Lecture.Valeur(), &c, 1);
        ::_exit(0);
    }
    char etat = 0;
    ASSERT_EQ(::read(signal.Lecture.Valeur(), &etat, 1), 1);
    ASSERT_EQ(etat, 'o');
    // The service's account is root here: a server of 65534 is another.
    CreerClient(false, 0);
    Client->Connecter();
    EXPECT_FALSE(Client->EstConnecte());
    EXPECT_FALSE(Liaison->Distant());
    ASSERT_EQ(::read(signal.Lecture.Valeur(), &etat, 1), 1);
    EXPECT_EQ(etat, 'f') << "the client must hang up without writing";
    (void)!::write(fin.Ecriture.Valeur(), "x", 1);
    ::waitpid(enfant, nullptr, 0);
}

// The silent high-level client over the pipe.
class ClientSvcMajTest : public LiaisonSvcMajTest {
protected:
    template <class C = TClientBasNiveauSvcMaj>
    RefPtr<TClientSvcMajNonGraphique> Connecte(TypeOptionsSvcMaj AOptions) {
        DemarrerService();
        CreerClient<C>();
        TypeParamClientSvcMaj p = Client->GetParam();
        p.OptionsMaj = AOptions;
        Client->SetParam(p);
        Client->Connecter();
        EXPECT_TRUE(AttendreQue([&] { return Client->EstConnecte(); }));
        return Creer<TClientSvcMajNonGraphique>(RefPtr<IClientBasNiveauSvcMaj>(Client.get()));
    }
};

TEST_F(ClientSvcMajTest, UneRechercheManuelleTelechargeEtInstalleLaVersionPlusRecente) {
    struct Cas {
        const char* Nom;
        TypeOptionsSvcMaj Options;
    };
    const TypeVersionV1 recente = VersionV1(TypeVersion{2024, 1, 2, 0});
    for (const Cas& c : {Cas{"the latest version", {osmMajAutomatique, osmDerniereVersion}},
                         Cas{"the best version known", {osmMajAutomatique}}}) {
        SCOPED_TRACE(c.Nom);
        auto client = Connecte(c.Options);
        Service->DerniereVersion = recente;
        // Without the latest version, the search goes to the best one known.
        if (!c.Options.Contient(osmDerniereVersion)) client->SetMeilleureVersion({2024, 1, 2, 0});
        EXPECT_FALSE(client->RechercherMiseAJour()) << "the service did not stop the program";
        EXPECT_EQ(Service->Telechargements, (std::vector<TypeVersionV1>{recente}));
        EXPECT_EQ(Service->Installations, (std::vector<TypeVersionV1>{recente}));
        EXPECT_EQ(client->GetMeilleureVersion(), (TypeVersion{2024, 1, 2, 0}));
        EXPECT_TRUE(Client->GetMajProgrammeeAutorisee());
        client = nullptr;
        Liaison = nullptr;
        Client = nullptr;
        Service->Arreter();
        Service = nullptr;
    }
}

TEST_F(ClientSvcMajTest, UnArretRefuseLeveSaRaisonEtRienNEstInstalle) {
    auto client = Connecte<TClientQuiRefuse>({osmMajAutomatique, osmDerniereVersion});
    Service->DerniereVersion = VersionV1(TypeVersion{2024, 1, 2, 0});
    try {
        client->RechercherMiseAJour();
        ADD_FAILURE() << "the refusal was lost";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Une saisie est en cours.");
    }
    EXPECT_TRUE(Service->Installations.empty());
}

TEST_F(ClientSvcMajTest, UneErreurDuServiceNeRemonteQueDUneRechercheManuelle) {
    auto client = Connecte({osmMajAutomatique, osmDerniereVersion});
    Service->DerniereVersion = VersionV1(TypeVersion{2024, 1, 2, 0});
    Service->ErreurProchainAppel = 3;
    EXPECT_FALSE(client->ProposerMiseAJour(true));
    Service->ErreurProchainAppel = 3;
    EXPECT_THROW(client->ProposerMiseAJour(false), EResultat);
    EXPECT_TRUE(Service->Installations.empty());
}

TEST_F(ClientSvcMajTest, LeJournalDuServiceEstUnDocumentEtNeSExtraitPas) {
    auto client = Connecte({osmMajAutomatique});
    RefPtr<ISourceJournalEvenements> source = Supports<ISourceJournalEvenements>(
        RefPtr<IInterface>(static_cast<IClientSvcMaj*>(client.get())));
    ASSERT_TRUE(source) << "the journal viewer finds the client by this interface";
    RefPtr<IDOMDocument> page = source->GetDocumentJournal({u"a"}, 2);
    ASSERT_TRUE(page && page->GetDocumentElement());
    EXPECT_EQ(page->GetDocumentElement()->GetAttribute(u"indice"), u"2");
    try {
        source->GetDocumentExtraction(u"x");
        ADD_FAILURE() << "an extraction was made";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Extraction sur ce journal non implémentée");
    }
}

TEST_F(ClientSvcMajTest, LeClientSecondaireNInstallePasDAutreVersionNiDeVersionSpeciale) {
    Connecte({osmMajAutomatique});
    RefPtr<TClientSvcMajNonGraphiqueSecondaire> secondaire =
        Creer<TClientSvcMajNonGraphiqueSecondaire>(RefPtr<IClientBasNiveauSvcMaj>(Client.get()));
    RefPtr<IInterface> objet(static_cast<IClientSvcMajSecondaire*>(secondaire.get()));
    ASSERT_TRUE(Supports<IClientSvcMaj>(objet));
    ASSERT_TRUE(Supports<ISourceJournalEvenements>(objet));
    EXPECT_FALSE(secondaire->InstallerVersionCompatible(TypeVersion{2023, 4, 0, 1}));
    // The running version's fourth number is 5: a special version (above
    // 127) is not for it, however recent.
    EXPECT_FALSE(secondaire->ProposerMiseAJourVersVersion({2024, 1, 0, 200}, true, false));
    EXPECT_TRUE(Service->Installations.empty());
    EXPECT_FALSE(Client->GetMajProgrammeeAutorisee());
    EXPECT_FALSE(secondaire->ProposerMiseAJourVersVersion({2024, 1, 1, 5}, true, false));
    EXPECT_EQ(Service->Installations,
              (std::vector<TypeVersionV1>{VersionV1(TypeVersion{2024, 1, 1, 5})}));
}

}  // namespace
}  // namespace vx::essai
