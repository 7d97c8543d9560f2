// The pipe server under clients that leave early, break off mid-message or
// idle: every client keeps its own data, and the server keeps serving.

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

#include "platform/handles/DescripteurPossede.h"
#include "platform/tubes/Tubes.h"
#include "testing/DossierTemporaire.h"
#include "transport/canaux/TrameFlux.h"
#include "transport/tests/SupportCanaux.h"
#include "transport/tests/SupportTubes.h"

namespace vx {
namespace {

using namespace tests;
using plateforme::DescripteurPossede;
using plateforme::THandle;
using BoutServeur = Bout<TPointDAttacheServeurTubesNommes>;

constexpr char kCanalFerme[] = " Impossible d'accéder à un canal de communication fermé.";
constexpr char kArretInattendu[] =
    "erreur - La communication s'est arrêtée sans qu'on le demande : plus aucun canal ne peut "
    "être ouvert.";

int NombreDescripteursOuverts() {
    int n = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d)) ++n;
        ::closedir(d);
    }
    return n;
}

// A blocking client of the pipe, or an invalid descriptor. A pipe whose
// waiting clients fill its queue is busy: a client tries again a while.
DescripteurPossede Connecter(const std::string& AChemin) {
    THandle s;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        const std::uint32_t code = plateforme::ConnecterTube(AChemin, s);
        if (code == 0) break;
        if (code != plateforme::ERROR_PIPE_BUSY || std::chrono::steady_clock::now() > limite)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    DescripteurPossede d(static_cast<int>(s));
    const int drapeaux = ::fcntl(d.Valeur(), F_GETFL);
    ::fcntl(d.Valeur(), F_SETFL, drapeaux & ~O_NONBLOCK);
    timeval delai{10, 0};  // a lost echo fails the test instead of hanging it
    ::setsockopt(d.Valeur(), SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
    return d;
}

// The same, on a descriptor far above the server's: only the server can
// then be given a number the client frees.
DescripteurPossede ConnecterEnHaut(const std::string& AChemin) {
    DescripteurPossede bas = SocketUnix(GenreSocket::Flux);
    if (!bas) return {};
    DescripteurPossede s(::fcntl(bas.Valeur(), F_DUPFD_CLOEXEC, 1000));
    bas.Reinitialiser();
    if (!s || ConnecterUnix(s.Valeur(), AChemin) != 0) return {};
    timeval delai{10, 0};
    ::setsockopt(s.Valeur(), SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
    return s;
}

Octets Trame(Octets AContenu) {
    EncapsulerMessage(AContenu);
    return AContenu;
}

// True when the client has bytes to read within AMs.
bool DonneesEnAttente(int ASocket, int AMs) {
    pollfd p{ASocket, POLLIN, 0};
    return ::poll(&p, 1, AMs) > 0 && (p.revents & POLLIN) != 0;
}

// The handle a server channel's description gives ("handle":"0x...").
long HandleDecrit(const std::string& AOuverture) {
    const std::string cle = "\"handle\":\"0x";
    const std::size_t p = AOuverture.find(cle);
    return p == std::string::npos ? -1 : std::stol(AOuverture.substr(p + cle.size()), nullptr, 16);
}

std::vector<std::string> Ouvertures(const TAbonneEnregistreur& AAbonne) {
    std::vector<std::string> r;
    for (const std::string& e : AAbonne.Evenements)
        if (e.rfind("ouverture ", 0) == 0) r.push_back(e);
    return r;
}

TEST(ServeurTubesClientsDifficiles, UnEnvoiPourUnClientPartiNAtteintPasCeluiQuiAReprisSonNumero) {
    TDossierTemporaire dossier;
    BoutServeur serveur(Serveur(dossier.Chemin()));
    serveur.Servir([&] { return serveur.AVu("init"); });
    const std::string chemin = serveur.PointDAttache->CheminSocket();
    DescripteurPossede parti = ConnecterEnHaut(chemin);
    ASSERT_TRUE(parti);
    serveur.Servir([&] { return !Ouvertures(*serveur.Abonne).empty(); });
    ASSERT_EQ(Ouvertures(*serveur.Abonne).size(), 1u);
    const TCanal canalParti = CanalDe(Ouvertures(*serveur.Abonne)[0]);
    const long handleParti = HandleDecrit(Ouvertures(*serveur.Abonne)[0]);
    parti.Reinitialiser();
    serveur.Servir([&] { return serveur.AVu("fermeture " + std::to_string(canalParti)); });
    // Newcomers until one is served on the departed client's descriptor
    // number (the lowest free one: it comes within a few).
    std::vector<DescripteurPossede> venus;
    TCanal canalNouveau = kAucunCanal;
    int nouveau = -1;
    for (int i = 0; i < 8 && nouveau < 0; ++i) {
        venus.push_back(ConnecterEnHaut(chemin));
        ASSERT_TRUE(venus.back());
        const std::size_t avant = Ouvertures(*serveur.Abonne).size();
        serveur.Servir([&] { return Ouvertures(*serveur.Abonne).size() > avant; });
        const std::string ouverture = Ouvertures(*serveur.Abonne).back();
        if (HandleDecrit(ouverture) == handleParti) {
            canalNouveau = CanalDe(ouverture);
            nouveau = venus.back().Valeur();
        }
    }
    ASSERT_GE(nouveau, 0) << "the departed client's descriptor number was not given again";
    EXPECT_NE(canalNouveau, canalParti);
    serveur.Thread->DemanderEnvoiDonnees(canalParti, Motif(200, 1), 5);
    serveur.Thread->DemanderEnvoiDonnees(canalNouveau, Motif(10, 2), 6);
    serveur.Servir([&] { return serveur.AVu("envoi " + std::to_string(canalNouveau) + " 6"); });
    EXPECT_TRUE(serveur.AVu("erreur " + std::to_string(canalParti) + kCanalFerme));
    EXPECT_FALSE(serveur.AVu("envoi " + std::to_string(canalParti)));
    // The newcomer's first bytes are its own message: nothing came before.
    Octets recu;
    ASSERT_TRUE(LireExactement(nouveau, recu, 10 + kTailleEnTeteMessage));
    EXPECT_EQ(recu, Trame(Motif(10, 2)));
    EXPECT_FALSE(DonneesEnAttente(nouveau, 20));
}

TEST(ServeurTubesClientsDifficiles, UneEcouteHorsServiceEstSignaleeEtLaFinDuThreadAussi) {
    TDossierTemporaire dossier;
    BoutServeur serveur(Serveur(dossier.Chemin()));
    serveur.Servir([&] { return serveur.AVu("init"); });
    const std::string chemin = serveur.PointDAttache->CheminSocket();
    DescripteurPossede client = Connecter(chemin);
    ASSERT_TRUE(client);
    serveur.Servir([&] { return serveur.AVu("ouverture"); });
    const TCanal canal = CanalDe(Ouvertures(*serveur.Abonne).at(0));
    // The listening socket stops taking clients.
    ASSERT_EQ(::shutdown(static_cast<int>(serveur.PointDAttache->DescripteurEcoute()), SHUT_RDWR),
              0);
    struct stat etat {};
    serveur.Servir([&] {
        return serveur.AVu("erreur - Erreur de connexion") && ::lstat(chemin.c_str(), &etat) != 0;
    });
    EXPECT_TRUE(serveur.AVu("erreur - Erreur de connexion (0x0000006D)"));
    EXPECT_NE(::lstat(chemin.c_str(), &etat), 0) << "the dead socket's file stays";
    EXPECT_FALSE(Connecter(chemin));
    // The client already there is still served, and the thread still runs.
    serveur.Thread->DemanderEnvoiDonnees(canal, Motif(7, 3), 1);
    Octets recu;
    ASSERT_TRUE(LireExactement(client.Valeur(), recu, 7 + kTailleEnTeteMessage));
    EXPECT_EQ(recu, Trame(Motif(7, 3)));
    EXPECT_FALSE(serveur.Thread->Finished());
    EXPECT_FALSE(serveur.AVu(kArretInattendu));
    // Its departure leaves nothing to do: the end is told to the service.
    client.Reinitialiser();
    serveur.Servir([] { return false; });
    EXPECT_TRUE(serveur.Thread->Finished());
    EXPECT_EQ(serveur.Abonne->Evenements.back(), kArretInattendu);
}

// What the good clients saw, counted across their threads.
struct BilanClients {
    std::atomic<int> Echecs{0};
    std::atomic<int> Termines{0};
    std::mutex Verrou;
    std::string PremierEchec;
    void Echouer(const std::string& AQuoi) {
        if (Echecs++ == 0) {
            std::lock_guard verrou(Verrou);
            PremierEchec = AQuoi;
        }
    }
};

// A client that echoes its messages one at a time, each naming its client
// and its rank, and checks every echo against what it sent. It comes back
// on a new connection now and then, as the server's newcomers are the ones
// that may be given a departed client's descriptor number.
void BonClient(const std::string& AChemin, int ANumero, int AMessages, BilanClients& ABilan) {
    constexpr int kMessagesParConnexion = 30;
    DescripteurPossede s;
    for (int m = 0; m < AMessages; ++m) {
        if (m % kMessagesParConnexion == 0) {
            if (s && DonneesEnAttente(s.Valeur(), 0))
                return ABilan.Echouer("client " + std::to_string(ANumero) +
                                      " got more than its echoes");
            s = Connecter(AChemin);
            if (!s) return ABilan.Echouer("client " + std::to_string(ANumero) + " not connected");
        }
        Octets contenu = {'B', static_cast<Octet>(ANumero), static_cast<Octet>(m),
                          static_cast<Octet>(m >> 8)};
        contenu.resize(4 + (m * 37) % 300, static_cast<Octet>(ANumero));
        const Octets trame = Trame(contenu);
        Octets echo;
        if (!EcrireTout(s.Valeur(), trame) || !LireExactement(s.Valeur(), echo, trame.size()))
            return ABilan.Echouer("client " + std::to_string(ANumero) + " lost message " +
                                  std::to_string(m));
        if (echo != trame)
            return ABilan.Echouer("client " + std::to_string(ANumero) + " got another's data at " +
                                  std::to_string(m));
    }
    if (DonneesEnAttente(s.Valeur(), 20))
        return ABilan.Echouer("client " + std::to_string(ANumero) + " got more than its echoes");
    ++ABilan.Termines;
}

// The kinds of clients that leave the server with work in hand.
enum class GenreDifficile { EnvoiPuisDepart, ConnexionSeule, DemiTrame, Inactif, Nombre };

void ClientDifficile(const std::string& AChemin, GenreDifficile AGenre, std::mt19937& AAlea,
                     BilanClients& ABilan) {
    DescripteurPossede s = Connecter(AChemin);
    if (!s) return;
    const int d = s.Valeur();
    const Octets trame = Trame(Octets(200, 'A'));
    switch (AGenre) {
        case GenreDifficile::EnvoiPuisDepart:
            // Its echo is asked for after it has gone.
            EcrireTout(d, trame);
            ::shutdown(d, SHUT_RDWR);
            break;
        case GenreDifficile::ConnexionSeule:
            break;
        case GenreDifficile::DemiTrame:
            EcrireTout(d, Octets(trame.begin(), trame.begin() + trame.size() / 2));
            break;
        case GenreDifficile::Inactif:
            // It asked for nothing: whatever reaches it was meant for another.
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + AAlea() % 5));
            if (DonneesEnAttente(d, 0)) ABilan.Echouer("an idle client got data");
            break;
        case GenreDifficile::Nombre:
            break;
    }
}

std::size_t MemoireAllouee() {
    return mallinfo2().uordblks;
}

TEST(ServeurTubesClientsDifficiles, LesBonsClientsNeRecoiventQueLeursEchosEtLeServeurTientBon) {
    constexpr int kBonsClients = 16, kMessages = 300, kFilsDifficiles = 6;
    TDossierTemporaire dossier;
    ServeurEchoTube serveur(dossier.Chemin());
    ASSERT_TRUE(serveur.Abonne->Pret);
    const std::string chemin = serveur.PointDAttache->CheminSocket();
    const int descripteursAvant = NombreDescripteursOuverts();
    [[maybe_unused]] const std::size_t memoireAvant = MemoireAllouee();

    BilanClients bilan;
    std::atomic<bool> arreterDifficiles{false};
    std::atomic<int> difficiles[static_cast<int>(GenreDifficile::Nombre)] = {};
    std::vector<std::thread> fils;
    for (int c = 0; c < kBonsClients; ++c)
        fils.emplace_back([&, c] { BonClient(chemin, c, kMessages, bilan); });
    std::vector<std::thread> filsDifficiles;
    for (int f = 0; f < kFilsDifficiles; ++f)
        filsDifficiles.emplace_back([&, f] {
            std::mt19937 alea(f + 1);
            for (unsigned i = f; !arreterDifficiles; ++i) {
                const auto genre =
                    static_cast<GenreDifficile>(i % static_cast<unsigned>(GenreDifficile::Nombre));
                ClientDifficile(chemin, genre, alea, bilan);
                ++difficiles[static_cast<int>(genre)];
            }
        });
    std::atomic<bool> bonsFinis{false};
    std::thread attente([&] {
        for (auto& t : fils) t.join();
        bonsFinis = true;
        serveur.Reveil->Reveiller(nullptr);
    });
    serveur.Servir([&] { return bonsFinis.load(); });
    attente.join();
    arreterDifficiles = true;
    for (auto& t : filsDifficiles) t.join();

    EXPECT_EQ(bilan.Echecs.load(), 0) << bilan.PremierEchec;
    EXPECT_EQ(bilan.Termines.load(), kBonsClients);
    for (const auto& n : difficiles) EXPECT_GT(n.load(), 0);
    // A newcomer is still served once the storm is over.
    BilanClients apres;
    std::atomic<bool> nouveauFini{false};
    std::thread nouveau([&] {
        BonClient(chemin, 99, 3, apres);
        nouveauFini = true;
        serveur.Reveil->Reveiller(nullptr);
    });
    serveur.Servir([&] { return nouveauFini.load(); });
    nouveau.join();
    EXPECT_EQ(apres.Termines.load(), 1) << apres.PremierEchec;
    // Every channel closes, and what the clients took is given back.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    serveur.Servir([&] {
        return (serveur.Abonne->Fermetures == serveur.Abonne->Ouvertures &&
                NombreDescripteursOuverts() == descripteursAvant) ||
               std::chrono::steady_clock::now() > limite;
    });
    EXPECT_EQ(serveur.Abonne->Fermetures, serveur.Abonne->Ouvertures);
    EXPECT_FALSE(serveur.Thread.Finished());
    EXPECT_EQ(NombreDescripteursOuverts(), descripteursAvant);
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer's own allocator does not answer mallinfo; its leak
    // check covers this there.
    EXPECT_LT(MemoireAllouee(), memoireAvant + (4u << 20));
#endif
    // Only departed clients' troubles were reported: nothing of the server's own.
    for (const std::string& e : serveur.Abonne->Erreurs) {
        EXPECT_EQ(e.find("Erreur de connexion"), std::string::npos) << e;
        EXPECT_EQ(e.find("s'est arrêtée"), std::string::npos) << e;
    }
}

}  // namespace
}  // namespace vx
