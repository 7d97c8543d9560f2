// Load of the TCP order layer: 100 clients of the order-layer test server
// send their network orders at once and get each back, while a third of
// them are cut off midway. Every survivor gets all its answers, in order,
// and the server removes every client, one notice each.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>

#include "foundation/services/BouclePrincipaleAutonome.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/reseau/CommunicationTcpClient.h"
#include "invocation/tests/OutilsReseauTcp.h"
#include "platform/octets/PetitBoutiste.h"
#include "testing/TubesBruts.h"

extern char** environ;

namespace vx::essai {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kOrdresParClient = 200;
#else
constexpr int kOrdresParClient = 1000;
#endif
constexpr int kClients = 100;

// The server as a child process: its standard input (closed to stop it)
// and its lines.
class TServeurReseau {
public:
    TServeurReseau() {
        tests::TubeBrut entree;
        tests::TubeBrut sortie;
        if (tests::CreerTubeBrut(entree) != 0 || tests::CreerTubeBrut(sortie) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, entree.Lecture.Valeur(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, sortie.Ecriture.Valeur(), STDOUT_FILENO);
        std::string programme = VX_SERVEUR_RESEAU;
        char* argv[] = {programme.data(), nullptr};
        if (posix_spawn(&FPid, argv[0], &actions, nullptr, argv, environ) != 0) FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        entree.Lecture.Reinitialiser();
        sortie.Ecriture.Reinitialiser();
        FEntree = std::move(entree.Ecriture);
        FSortie = std::move(sortie.Lecture);
    }
    ~TServeurReseau() {
        FermerEntree();
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
        FSortie.Reinitialiser();
    }
    void FermerEntree() { FEntree.Reinitialiser(); }
    // The next whole line, if one has arrived (never waits).
    bool Ligne(std::string& ALigne) {
        for (;;) {
            const auto fin = FRecu.find('\n');
            if (fin != std::string::npos) {
                ALigne = FRecu.substr(0, fin);
                FRecu.erase(0, fin + 1);
                return true;
            }
            pollfd p{FSortie.Valeur(), POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0) return false;
            char tampon[512];
            const ssize_t n = ::read(FSortie.Valeur(), tampon, sizeof tampon);
            if (n <= 0) return false;
            FRecu.append(tampon, static_cast<std::size_t>(n));
        }
    }
    int Attendre() {
        int statut = 0;
        ::waitpid(FPid, &statut, 0);
        FPid = -1;
        return statut;
    }

private:
    pid_t FPid = -1;
    plateforme::DescripteurPossede FEntree;
    plateforme::DescripteurPossede FSortie;
    std::string FRecu;
};

Octets Donnees(int AClient, int AOrdre) {
    Octets o(64, static_cast<Octet>(AClient));
    PetitBoutiste::Ecrire32(o.data(), static_cast<std::uint32_t>(AOrdre));
    return o;
}

struct TClientCharge {
    int Indice = 0;
    bool Coupe = false;  // cut off midway
    int Reponses = 0;
    bool DansLOrdre = true;
    std::unique_ptr<TCommunicationTcpClient> Client;
};

TEST(ChargeServeurReseau, CentClientsDontUnTiersCoupesEnCours) {
    RefPtr<IBouclePrincipale> boucle(Creer<TBouclePrincipaleAutonome>());
    RefPtr<IBouclePrincipale> ancienne = DefinirBouclePrincipale(boucle);
    TServeurReseau serveur;
    std::string ligne;
    ASSERT_TRUE(PomperJusqua([&] { return serveur.Ligne(ligne); }, 10000));
    ASSERT_EQ(ligne.rfind("PRET ", 0), 0u) << ligne;
    const auto port = static_cast<std::uint16_t>(std::stoi(ligne.substr(5)));

    TGestionnaireInvocateursMultiples gestionnaire(geiPoursuivre);
    std::vector<TClientCharge> clients(kClients);
    for (int i = 0; i < kClients; ++i) {
        TClientCharge& c = clients[static_cast<std::size_t>(i)];
        c.Indice = i;
        c.Coupe = i % 3 == 0;
        c.Client = std::make_unique<TCommunicationTcpClient>(&gestionnaire);
        TCommunicationTcpClient& client = *c.Client;
        client.SetPortDistant(port);
        client.SurCommunicationPrete = [&c](TypeIdentConnexion ALocal, TypeIdentConnexion AIdent,
                                            TypeIdentConnexion, TypeIdentConnexion) {
            if (ALocal != 0) return;
            for (int k = 0; k < kOrdresParClient; ++k) {
                Octets d = Donnees(c.Indice, k);
                c.Client->EnvoyerOrdreReseau(AIdent, 0, d);
            }
        };
        client.ExecuterOrdreReseau = [&c](TCommunicationTcp&, const sockaddr_in&,
                                          TypeIdentConnexion, std::int32_t, Octets& ADonnees) {
            c.DansLOrdre = c.DansLOrdre && ADonnees == Donnees(c.Indice, c.Reponses);
            ++c.Reponses;
            if (c.Coupe && c.Reponses == kOrdresParClient / 2) c.Client->Desactiver(MDA_Aucun);
        };
        ASSERT_TRUE(client.Activer());
    }

    const auto termine = [&] {
        for (const TClientCharge& c : clients)
            if (c.Coupe ? c.Client->Actif() : c.Reponses < kOrdresParClient) return false;
        return true;
    };
    ASSERT_TRUE(PomperJusqua(termine, 50000));
    for (const TClientCharge& c : clients) {
        EXPECT_TRUE(c.DansLOrdre) << c.Indice;
        if (!c.Coupe) {
            EXPECT_EQ(c.Reponses, kOrdresParClient) << c.Indice;
        }
    }
    for (TClientCharge& c : clients) c.Client->Desactiver(MDA_Aucun);

    // One removal notice per client, each of one connection.
    int notices = 0;
    ASSERT_TRUE(PomperJusqua(
        [&] {
            while (serveur.Ligne(ligne)) {
                EXPECT_EQ(ligne, "SUPPRESSION 1");
                ++notices;
            }
            return notices >= kClients;
        },
        20000));
    serveur.FermerEntree();
    ASSERT_TRUE(PomperJusqua([&] { return serveur.Ligne(ligne); }, 10000));
    EXPECT_EQ(ligne, "FIN 0");
    const int statut = serveur.Attendre();
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_EQ(notices, kClients);
    clients.clear();
    DefinirBouclePrincipale(ancienne);
}

}  // namespace
}  // namespace vx::essai
