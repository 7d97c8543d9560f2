// The test server's UDP side as a console sees it from another process: a
// discovery query on loopback gets the reply envelope around the record of
// the server's options, other datagrams get nothing, responders answer
// each from an address of their own, and a raw reply goes out as given.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>

#include <array>
#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/reseau/AdressesSocket.h"
#include "platform/reseau/SocketsUdp.h"
#include "testing/serveur_essai/OptionsServeurEssai.h"
#include "testing/serveur_essai/decouverte/HoteAnnonceEssai.h"
#include "transport/decouverte/EnveloppeReponseUDP.h"
#include "transport/tcp/EnvoiHost.h"

namespace vx::essai {
namespace {

using namespace std::chrono_literals;
namespace P = plateforme;

// Long enough for a loaded machine; a reply that is due arrives well within.
constexpr int kDelaiReponseMs = 10000;

Octets Requete(std::string_view ATexte = "Demande présence serveur depuis Essai 2024.1.0.5") {
    Octets d = {0x50, 0x5A, 0x65, 0x70, 0x68, 0x63, 0x6F, 0x6D};
    d.insert(d.end(), ATexte.begin(), ATexte.end());
    return d;
}

struct Datagramme {
    Octets Octets_;
    std::string Expediteur;  // "a.b.c.d:port"
};

// The console's side: a socket on 127.0.0.1 that sends to the server's
// UDP port and reads what comes back.
class TClientUdp {
public:
    TClientUdp() {
        EXPECT_EQ(P::CreerSocketUdp(AF_INET, FSocket), P::ERROR_SUCCESS);
        P::AdresseSocket a{};
        int l = 0;
        EXPECT_TRUE(P::TexteEnAdresseSocket(AF_INET, "127.0.0.1", a, l));
        EXPECT_EQ(P::LierSocket(FSocket.Valeur(), a, l), P::ERROR_SUCCESS);
    }

    void Envoyer(std::uint16_t APort, const Octets& ADatagramme) {
        P::AdresseSocket a{};
        int l = 0;
        ASSERT_TRUE(P::TexteEnAdresseSocket(AF_INET, "127.0.0.1:" + std::to_string(APort), a, l));
        ASSERT_EQ(
            P::EnvoyerDatagramme(FSocket.Valeur(), ADatagramme.data(), ADatagramme.size(), a, l),
            static_cast<long>(ADatagramme.size()));
    }

    // The next datagram received within ADelaiMs; nothing when none comes.
    std::optional<Datagramme> Recevoir(int ADelaiMs = kDelaiReponseMs) {
        pollfd p{FSocket.Valeur(), POLLIN, 0};
        if (::poll(&p, 1, ADelaiMs) != 1) return std::nullopt;
        std::vector<Octet> tampon(65536);
        P::AdresseSocket expediteur{};
        int longueur = 0;
        const long n = P::RecevoirDatagramme(FSocket.Valeur(), tampon.data(), tampon.size(),
                                             expediteur, longueur);
        if (n < 0) return std::nullopt;
        Datagramme d{Octets(tampon.begin(), tampon.begin() + n), {}};
        EXPECT_TRUE(P::AdresseSocketEnTexte(expediteur, longueur, d.Expediteur));
        return d;
    }

private:
    P::DescripteurPossede FSocket;
};

// The server started with AOptions; its UDP port once ready (0 on failure,
// the test then failed).
struct ServeurUdp {
    explicit ServeurUdp(std::vector<std::string> AOptions, bool AAvecPortTcp = false)
        : Processus(AOptions) {
        EXPECT_TRUE(Processus.Demarre());
        Pret = Processus.AttendrePret(10s, AAvecPortTcp);
        EXPECT_TRUE(Pret && Pret->PortUdp) << "no ready line with a UDP port";
        if (Pret && Pret->PortUdp) PortUdp = *Pret->PortUdp;
    }
    TProcessusServeurEssai Processus;
    std::optional<TProcessusServeurEssai::Pret> Pret;
    std::uint16_t PortUdp = 0;
};

TEnvoiHostServeur LireHote(const Datagramme& AReponse) {
    TEnvoiHostServeur hote;
    const Octets contenu = DecapsulerReponseUDP(AReponse.Octets_);
    EXPECT_FALSE(contenu.empty()) << "not a well-formed reply";
    EXPECT_TRUE(hote.Deserialiser(contenu)) << "the payload is not a server host record";
    return hote;
}

TEST(DecouverteServeurEssai, UneRequeteRecoitLEnregistrementDesOptions) {
    ServeurUdp serveur({"--udp", "0", "--produit", "2", "--genre", "1", "--version", "2023.4.1.7",
                        "--pays", "3", "--port-tcp-annonce", "31400", "--nom-base",
                        "Lycée Nord.vxb", "--hote-annonce", "serveur.essai"});
    ASSERT_NE(serveur.PortUdp, 0);
    TClientUdp client;
    client.Envoyer(serveur.PortUdp, Requete());
    const std::optional<Datagramme> reponse = client.Recevoir();
    ASSERT_TRUE(reponse) << "no reply";
    EXPECT_EQ(reponse->Expediteur, "127.0.0.1:" + std::to_string(serveur.PortUdp));
    const TEnvoiHostServeur hote = LireHote(*reponse);
    EXPECT_EQ(hote.FGenreProduit, static_cast<TypeProduitVelmont>(2));
    EXPECT_EQ(hote.FGenreApplication, static_cast<TypeGenreApplicationVelmont>(1));
    EXPECT_EQ(hote.FVersion, (TypeVersion{2023, 4, 1, 7}));
    EXPECT_EQ(hote.FStrVersion, u"2023.4.1.7");
    EXPECT_EQ(hote.FPaysDeDistribution, static_cast<TypePaysDistribution>(3));
    EXPECT_EQ(hote.FPortTCP, 31400);
    EXPECT_EQ(hote.FNomFichier, u"Lycée Nord.vxb");
    EXPECT_EQ(hote.FHost, u"serveur.essai");

    // A second query, with nothing after its opening words, is answered
    // again the same.
    client.Envoyer(serveur.PortUdp, Requete("Demande présence serveur depuis "));
    const std::optional<Datagramme> encore = client.Recevoir();
    ASSERT_TRUE(encore);
    EXPECT_EQ(encore->Octets_, reponse->Octets_);
}

TEST(DecouverteServeurEssai, LePortTcpAnnonceEstCeluiDEcouteSansAutreOption) {
    ServeurUdp serveur({"--udp", "0", "--port", "0"}, true);
    ASSERT_NE(serveur.PortUdp, 0);
    ASSERT_TRUE(serveur.Pret->Port);
    EXPECT_NE(*serveur.Pret->Port, serveur.PortUdp);
    TClientUdp client;
    client.Envoyer(serveur.PortUdp, Requete());
    const std::optional<Datagramme> reponse = client.Recevoir();
    ASSERT_TRUE(reponse);
    const TEnvoiHostServeur hote = LireHote(*reponse);
    EXPECT_EQ(hote.FPortTCP, *serveur.Pret->Port);
    EXPECT_EQ(hote.FNomFichier, u"Essai.vxb");
    EXPECT_EQ(hote.FHost, u"");
    // What the console's tests compare their rows with.
    OptionsServeurEssai options;
    EXPECT_EQ(reponse->Octets_, ReponseDecouverteEssai(options, *serveur.Pret->Port));
}

TEST(DecouverteServeurEssai, UnDatagrammeQuiNEstPasUneRequeteNEstPasRepondu) {
    ServeurUdp serveur({"--udp", "0"});
    ASSERT_NE(serveur.PortUdp, 0);
    const Octets requete = Requete();
    Octets autreEntete = requete;
    autreEntete[7] = 'M';
    Octets utf8Invalide = requete;
    utf8Invalide.push_back(0xC3);
    // A reply has the query's header: its 4 check bytes (ASCII here, so
    // that the whole is UTF-8) and its record follow.
    const Octets reponse = Requete("ABCD<?xml version=\"1.0\" encoding=\"UTF-8\"?><HostServeur/>");
    const std::vector<std::pair<const char*, Octets>> cas = {
        {"empty", {}},
        {"header cut short", Octets(requete.begin(), requete.begin() + 7)},
        {"another header", autreEntete},
        {"text not UTF-8", utf8Invalide},
        {"header alone", Requete("")},
        {"a reply", reponse},
        {"opening words cut short", Requete("Demande présence serveur depuis")},
    };
    TClientUdp ignore;
    for (const auto& [nom, datagramme] : cas) ignore.Envoyer(serveur.PortUdp, datagramme);
    // The server reads its socket in order: once a later query from
    // another socket is answered, the datagrams before it were handled.
    TClientUdp temoin;
    temoin.Envoyer(serveur.PortUdp, requete);
    ASSERT_TRUE(temoin.Recevoir()) << "the query after them got no reply";
    EXPECT_FALSE(ignore.Recevoir(0)) << "a datagram that is not a query got a reply";
}

// The server reads a bounded number of datagrams for each notice of its
// loop: those left are read at the next one, none is lost.
TEST(DecouverteServeurEssai, UneRafaleDeRequetesEstToutEntiereRepondue) {
    // Replies of two bytes: the console's receive buffer holds them all.
    ServeurUdp serveur({"--udp", "0", "--reponse-udp-brute", "505a"});
    ASSERT_NE(serveur.PortUdp, 0);
    constexpr int kRequetes = 150;
    TClientUdp client;
    for (int i = 0; i < kRequetes; ++i) client.Envoyer(serveur.PortUdp, Requete());
    int recues = 0;
    while (recues < kRequetes && client.Recevoir()) ++recues;
    EXPECT_EQ(recues, kRequetes);
    EXPECT_FALSE(client.Recevoir(200)) << "more replies than queries";
}

TEST(DecouverteServeurEssai, ChaqueRepondeurRepondDeSaPropreAdresse) {
    ServeurUdp serveur({"--udp", "0", "--repondeurs-udp", "3", "--nom-base", "Base.vxb"});
    ASSERT_NE(serveur.PortUdp, 0);
    TClientUdp client;
    client.Envoyer(serveur.PortUdp, Requete());
    std::set<std::string> adresses;
    std::set<String> noms;
    for (int i = 0; i < 3; ++i) {
        const std::optional<Datagramme> reponse = client.Recevoir();
        ASSERT_TRUE(reponse) << "reply " << i << " missing";
        const std::size_t deuxPoints = reponse->Expediteur.rfind(':');
        adresses.insert(reponse->Expediteur.substr(0, deuxPoints));
        noms.insert(LireHote(*reponse).FNomFichier);
    }
    EXPECT_EQ(adresses, (std::set<std::string>{"127.0.0.2", "127.0.0.3", "127.0.0.4"}));
    EXPECT_EQ(noms, (std::set<String>{u"Base-0.vxb", u"Base-1.vxb", u"Base-2.vxb"}));
    // Nothing comes from the query socket itself.
    client.Envoyer(serveur.PortUdp, Requete());
    for (int i = 0; i < 3; ++i) {
        const std::optional<Datagramme> reponse = client.Recevoir();
        ASSERT_TRUE(reponse);
        EXPECT_NE(reponse->Expediteur, "127.0.0.1:" + std::to_string(serveur.PortUdp));
    }
}

TEST(DecouverteServeurEssai, UneReponseBruteEstEnvoyeeTelleQuelle) {
    ServeurUdp serveur({"--udp", "0", "--reponse-udp-brute", "505a6570686330FF0001"});
    ASSERT_NE(serveur.PortUdp, 0);
    TClientUdp client;
    client.Envoyer(serveur.PortUdp, Requete());
    const std::optional<Datagramme> reponse = client.Recevoir();
    ASSERT_TRUE(reponse);
    EXPECT_EQ(reponse->Octets_,
              (Octets{0x50, 0x5A, 0x65, 0x70, 0x68, 0x63, 0x30, 0xFF, 0x00, 0x01}));
}

TEST(DecouverteServeurEssai, LesOptionsUdpInvalidesSontRefusees) {
    const std::vector<std::vector<std::string>> refusees = {
        {"--udp", "65536"},
        {"--udp", "0", "--repondeurs-udp", "0"},
        {"--udp", "0", "--repondeurs-udp", "251"},
        {"--repondeurs-udp", "3"},
        {"--reponse-udp-brute", "00"},
        {"--udp", "0", "--reponse-udp-brute", "abc"},
        {"--udp", "0", "--reponse-udp-brute", "zz"},
        {"--udp", "0", "--port-tcp-annonce", "-1"},
    };
    for (const auto& args : refusees)
        EXPECT_FALSE(LireOptionsServeurEssai(args)) << args[0] << " " << args[1];
    const auto options = LireOptionsServeurEssai(
        {"--udp", "0", "--repondeurs-udp", "250", "--reponse-udp-brute", ""});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->RepondeursUdp, 250u);
    EXPECT_EQ(options->ReponseUdpBrute, Octets{});
}

// Started as a service, the server is given the service switch last.
TEST(OptionsServeurEssai, InterrupteurDeServiceFinalIgnore) {
    const auto service = LireOptionsServeurEssai({"--local", "1", "--service", "S1", "-svc"});
    ASSERT_TRUE(service);
    EXPECT_TRUE(service->Local);
    EXPECT_EQ(service->Service, "S1");
    EXPECT_FALSE(LireOptionsServeurEssai({"-svc", "--local", "1"})) << "only last";
    EXPECT_FALSE(LireOptionsServeurEssai({"--local", "1", "-svc", "-svc"}));
}

}  // namespace
}  // namespace vx::essai
