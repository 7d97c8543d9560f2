#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "foundation/core/Exception.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/time/VXTickCount.h"
#include "testing/PairsBruts.h"
#include "testing/TubesBruts.h"
#include "testing/VerificationExceptions.h"
#include "transport/tests/PkiEssai.h"
#include "transport/tls/TestCertificatServeur.h"
#include "transport/url/UrlDecomposee.h"

extern char** environ;

namespace vx {
namespace {

class TestCertificatServeurTest : public tests::TPkiEssai {};

using tests::MessageTexteDe;

TEST_F(TestCertificatServeurTest, UnCertificatConvenableEstAccepte) {
    RefPtr<ICertificat> LCertificat = Serveur();
    EXPECT_NO_THROW(TesterCertificatServeur(LCertificat));
    EXPECT_NO_THROW(TesterCertificatUrl(u"https://serveur.test:8443/chemin?x=1", LCertificat));
}

TEST_F(TestCertificatServeurTest, VerificationsStatiques) {
    const std::time_t LDemain = std::time(nullptr) + 86400;
    auto LFutur =
        CreerCertificat(Fabriquer("CN=serveur.test", Racine.get(), false, 20, LDemain), false);
    const String LAttendu =
        u"Le certificat n'est valide que du " +
        FormaterDateHeure(u"ddddd",
                          VXTickCount::HeureSystemeVersDateTime(LFutur->DebutValidite(), false)) +
        u" au " +
        FormaterDateHeure(u"ddddd",
                          VXTickCount::HeureSystemeVersDateTime(LFutur->FinValidite(), false)) +
        u".";
    auto LClient =
        CreerCertificat(Fabriquer("CN=client", Racine.get(), false, 21, 0, {"clientAuth"}), false);
    auto LSansCle = CreerCertificat(
        plateforme::CertificatX509::DepuisDER(Serveur()->Contexte(false)->DER()), false);

    EXPECT_EQ(MessageTexteDe([] { TesterCertificatServeur(nullptr); }),
              u"Le certificat est introuvable.");
    EXPECT_EQ(MessageTexteDe([&] { TesterCertificatServeur(LClient); }),
              u"Le certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un "
              u"serveur distant.");
    EXPECT_EQ(MessageTexteDe([&] { TesterCertificatServeur(LSansCle); }),
              u"Le certificat ne convient pas car il n'y a pas de clé privée associée.");
    EXPECT_EQ(MessageTexteDe([&] { TesterCertificatServeur(LFutur); }), LAttendu);
}

TEST_F(TestCertificatServeurTest, UnCertificatAutoSigneHorsDesMagasinsEchoue) {
    auto LAutoSigne = CreerCertificat(Fabriquer("CN=serveur.test", nullptr, false, 30), false);
    EXPECT_EQ(
        MessageTexteDe([&] { TesterCertificatServeur(LAutoSigne); })
            .rfind(
                u"Le certificat ne convient pas (CertVerifyCertificateChainPolicy, 0x800B0109) : ",
                0),
        0u);
    EXPECT_EQ(MessageTexteDe([&] {
                  TesterEchangeTLS(u"serveur.test", LAutoSigne);
              }).rfind(u"Impossible de sécuriser l'échange avec TLS (0x80090325 - ", 0),
              0u);
}

TEST_F(TestCertificatServeurTest, IntermediaireManquant) {
    RefPtr<ICertificat> LCertificat = Serveur(true);
    // The intermediate is known to the process (the user's "MY" store, as a
    // bundle import leaves it) but not to the machine's "CA" store.
    ASSERT_TRUE(plateforme::MagasinFichiers::Ouvrir(plateforme::PorteeMagasin::Utilisateur, "MY")
                    ->Ajouter(*Intermediaire, "", false));
    auto LCa = OuvrirMagasinSysteme(u"CA", true);
    if (EstMembreAdministrateurs()) {
        EXPECT_NO_THROW(TesterCertificatServeur(LCertificat));
        TypeEmpreinteSha1 LEmpreinte;
        const auto LOctets = Intermediaire->EmpreinteSha1();
        std::copy(LOctets.begin(), LOctets.end(), LEmpreinte.Valeur.begin());
        EXPECT_TRUE(LCa->ParEmpreinteSha1(LEmpreinte))
            << "the administrator's test adds it to \"CA\"";
    } else {
        EXPECT_EQ(MessageTexteDe([&] { TesterCertificatServeur(LCertificat); }),
                  ChargerChaineRessource(TestCertificatServeur_RS_IntermediaireManquant));
        EXPECT_TRUE(LCa->Certificats().empty());
    }
}

TEST_F(TestCertificatServeurTest, UrlHttpRefuseeAvantToutEchange) {
    EXPECT_EQ(MessageTexteDe([&] { TesterCertificatUrl(u"http://serveur.test/", Serveur()); }),
              u"L'URL doit commencer par https://");
    try {
        TesterCertificatUrl(u"serveur.test", Serveur());
        FAIL();
    } catch (const EExceptionWinhttp& E) {
        EXPECT_NE(E.Message().find(u"(WinHttpCrackUrl - 0x"), String::npos);
    }
}

// A real TLS server of the system's library on loopback, fed by a pipe and
// read through another.
class TServeurOpenSSL {
public:
    TServeurOpenSSL(const std::string& ACertificat, const std::string& ACle) {
        Port = tests::PortTcpLibre();
        tests::TubeBrut LEntree, LSortie;
        if (tests::CreerTubeBrut(LEntree) != 0 || tests::CreerTubeBrut(LSortie) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t LActions;
        posix_spawn_file_actions_init(&LActions);
        posix_spawn_file_actions_adddup2(&LActions, LEntree.Lecture.Valeur(), 0);
        posix_spawn_file_actions_adddup2(&LActions, LSortie.Ecriture.Valeur(), 1);
        posix_spawn_file_actions_adddup2(&LActions, LSortie.Ecriture.Valeur(), 2);
        const std::string LAccepter = "127.0.0.1:" + std::to_string(Port);
        const char* LArguments[] = {"openssl",  "s_server",
                                    "-accept",  LAccepter.c_str(),
                                    "-cert",    ACertificat.c_str(),
                                    "-key",     ACle.c_str(),
                                    "-naccept", "1",
                                    "-quiet",   nullptr};
        if (posix_spawnp(&FPid, "openssl", &LActions, nullptr, const_cast<char**>(LArguments),
                         environ) != 0)
            throw std::runtime_error("openssl");
        posix_spawn_file_actions_destroy(&LActions);
        LEntree.Lecture.Reinitialiser();
        LSortie.Ecriture.Reinitialiser();
        FEcriture = std::move(LEntree.Ecriture);
        FLecture = std::move(LSortie.Lecture);
    }
    ~TServeurOpenSSL() {
        FEcriture.Reinitialiser();
        FLecture.Reinitialiser();
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
    }
    void Ecrire(const std::string& ATexte) {
        (void)!write(FEcriture.Valeur(), ATexte.data(), ATexte.size());
    }
    // What the server printed, until it holds ATexte (or 10 s went by).
    bool Attendre(const std::string& ATexte) {
        for (int i = 0; i < 100 && FLu.find(ATexte) == std::string::npos; ++i) {
            pollfd LAttente{FLecture.Valeur(), POLLIN, 0};
            if (poll(&LAttente, 1, 100) > 0) {
                char LTampon[512];
                ssize_t n = read(FLecture.Valeur(), LTampon, sizeof LTampon);
                if (n > 0) FLu.append(LTampon, static_cast<std::size_t>(n));
            }
        }
        return FLu.find(ATexte) != std::string::npos;
    }
    std::uint16_t Port = 0;

private:
    pid_t FPid = 0;
    plateforme::DescripteurPossede FEcriture, FLecture;
    std::string FLu;
};

// A connection to the server, once it listens (within 5 s).
plateforme::DescripteurPossede Connecter(std::uint16_t APort) {
    for (int i = 0; i < 100; ++i) {
        plateforme::DescripteurPossede LConnexion = tests::ConnecterTcpBoucle(APort);
        if (LConnexion) return LConnexion;
        usleep(50000);
    }
    return {};
}

TEST_F(TestCertificatServeurTest, EchangeAvecUnVraiServeurTLS) {
    PCertificat LServeur = Serveur()->Contexte(false);
    const std::string LCertificat = FDossier.Ecrire("serveur.pem", LServeur->PEM()).string();
    TServeurOpenSSL LServeurTLS(LCertificat,
                                FDossier.Ecrire("serveur.key", LServeur->ClePEM()).string());
    const plateforme::DescripteurPossede LConnexion = Connecter(LServeurTLS.Port);
    ASSERT_TRUE(LConnexion);
    const int LSocket = LConnexion.Valeur();

    auto LClient = CreerContexteSecuriteTLS(
        CreerIdentificationTLSClient(u"serveur.test", false, nullptr, DrapeauxRequeteClientTLS));
    auto Envoyer = [&] {
        const Octets LOctets = LClient->ExtraireDonneesAEmettre();
        if (!LOctets.empty()) {
            ASSERT_EQ(send(LSocket, LOctets.data(), LOctets.size(), 0),
                      static_cast<ssize_t>(LOctets.size()));
        }
    };
    auto Recevoir = [&] {
        pollfd LAttente{LSocket, POLLIN, 0};
        if (poll(&LAttente, 1, 5000) <= 0) return false;
        Octet LTampon[4096];
        const ssize_t n = recv(LSocket, LTampon, sizeof LTampon, 0);
        if (n <= 0) return false;
        LClient->TraiterDonneesRecues(Octets(LTampon, LTampon + n));
        return true;
    };
    LClient->Demarrer();
    Envoyer();
    while (LClient->Etat() == EtatTLSNegociation && Recevoir()) Envoyer();
    ASSERT_EQ(LClient->Etat(), EtatTLSEtabli);

    const std::string LVersServeur = "Coucou serveur !\n";
    LClient->EmettreDonnees(Octets(LVersServeur.begin(), LVersServeur.end()));
    Envoyer();
    EXPECT_TRUE(LServeurTLS.Attendre("Coucou serveur !"));

    LServeurTLS.Ecrire("Coucou client !\n");
    std::string LRecu;
    while (LRecu.find("Coucou client !") == std::string::npos && Recevoir()) {
        Envoyer();
        const Octets LClair = LClient->ExtraireDonneesRecues();
        LRecu.append(LClair.begin(), LClair.end());
    }
    EXPECT_NE(LRecu.find("Coucou client !"), std::string::npos);
}

}  // namespace
}  // namespace vx
