// The test server's remote-administration settings, from another process
// through the remote-invocation layer as a console reads and changes them:
// the round trip, their file across a restart, and the refusals of a port
// the server cannot have.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "application/administration/ServiceASAdministrationDistance.vxd.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "platform/handles/DescripteurPossede.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "transport/reseau/AdresseIp.h"
#include "users/tests/AvecBouclePropre.h"

namespace vx::essai {
namespace {

// A TCP socket bound to a port the system chose on loopback; listening
// when asked (a port some other program holds), else closed at once (a
// port free a moment later).
std::uint16_t PortLoopback(plateforme::DescripteurPossede& ASocket) {
    ASocket = plateforme::DescripteurPossede(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t longueur = sizeof adresse;
    if (::bind(ASocket.Valeur(), reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::listen(ASocket.Valeur(), 1) != 0 ||
        ::getsockname(ASocket.Valeur(), reinterpret_cast<sockaddr*>(&adresse), &longueur) != 0)
        return 0;
    return ntohs(adresse.sin_port);
}

std::uint16_t PortLibre() {
    plateforme::DescripteurPossede socket;
    return PortLoopback(socket);
}

struct Etat {
    TypeParametresAdministrationDistance Parametres;
    TypePlagesIp Plages;
    String Message;
};

Etat LireEtat(IServiceASAdministrationDistance& AService) {
    Etat e;
    AService.GetParametresAdministration(e.Parametres, e.Plages, e.Message);
    return e;
}

TypePlagesIp DeuxPlages() {
    TypePlagesIp plages;
    plages.PlagesIpv4.push_back({{10, 0, 0, 0}, {10, 0, 0, 255}});
    TypeIpv6 un{};
    un[15] = 1;
    plages.PlagesIpv6.push_back({un, un});
    return plages;
}

class AdministrationDistanceEssai : public ::testing::Test,
                                    protected AvecBouclePropre,
                                    protected TConnexionServeurEssai {
protected:
    // The server started in the test's own folder, so that a second start
    // finds the settings file of the first.
    void Demarrer() {
        Connecter(Attente, TransportEssai::Tcp, {"--dossier", Dossier.Chemin().string()});
        if (HasFatalFailure()) return;
        Service = TConnexionServeurEssai::Service<IServiceASAdministrationDistance>();
        ASSERT_TRUE(Service) << "the remote-administration service was not handed out";
    }
    void Redemarrer() {
        Service = nullptr;
        Deconnecter();
        Demarrer();
    }
    void TearDown() override {
        Service = nullptr;
        Deconnecter();
    }

    tests::TDossierTemporaire Dossier;
    RefPtr<IServiceASAdministrationDistance> Service;
};

TEST_F(AdministrationDistanceEssai, LesParametresFontLAllerRetour) {
    Demarrer();
    if (HasFatalFailure()) return;
    Etat e = LireEtat(*Service);
    EXPECT_FALSE(e.Parametres.Activer);
    EXPECT_EQ(e.Parametres.PortTCP, 8292);
    EXPECT_TRUE(e.Plages.PlagesIpv4.empty() && e.Plages.PlagesIpv6.empty());
    EXPECT_EQ(e.Message, u"");

    const std::uint16_t port = PortLibre();
    ASSERT_NE(port, 0);
    Service->SetParametresAdministration(true, u"127.0.0.1", port);
    Service->AffecterPlagesIpAutorisees(DeuxPlages());
    e = LireEtat(*Service);
    EXPECT_TRUE(e.Parametres.Activer);
    EXPECT_EQ(e.Parametres.AdresseEcoute, u"127.0.0.1");
    EXPECT_EQ(e.Parametres.PortTCP, port);
    EXPECT_EQ(e.Plages.PlagesIpv4, DeuxPlages().PlagesIpv4);
    EXPECT_EQ(e.Plages.PlagesIpv6, DeuxPlages().PlagesIpv6);

    // Empty ranges replace the others: nobody is allowed any more.
    Service->AffecterPlagesIpAutorisees(TypePlagesIp());
    e = LireEtat(*Service);
    EXPECT_TRUE(e.Plages.PlagesIpv4.empty() && e.Plages.PlagesIpv6.empty());
    EXPECT_TRUE(e.Parametres.Activer);

    Service->AffecterPlagesIpAutorisees(DeuxPlages());
    Service->InitialiserParametres();
    e = LireEtat(*Service);
    EXPECT_FALSE(e.Parametres.Activer);
    EXPECT_EQ(e.Parametres.PortTCP, 8292);
    EXPECT_EQ(e.Parametres.AdresseEcoute, u"");
    EXPECT_TRUE(e.Plages.PlagesIpv4.empty() && e.Plages.PlagesIpv6.empty());
}

TEST_F(AdministrationDistanceEssai, LesParametresSurviventAuRedemarrage) {
    Demarrer();
    if (HasFatalFailure()) return;
    const std::uint16_t port = PortLibre();
    ASSERT_NE(port, 0);
    Service->SetParametresAdministration(true, u"0.0.0.0", port);
    Service->AffecterPlagesIpAutorisees(DeuxPlages());
    Redemarrer();
    if (HasFatalFailure()) return;
    Etat e = LireEtat(*Service);
    EXPECT_TRUE(e.Parametres.Activer);
    EXPECT_EQ(e.Parametres.AdresseEcoute, u"0.0.0.0");
    EXPECT_EQ(e.Parametres.PortTCP, port);
    EXPECT_EQ(e.Plages.PlagesIpv4, DeuxPlages().PlagesIpv4);
    EXPECT_EQ(e.Plages.PlagesIpv6, DeuxPlages().PlagesIpv6);

    // Put back to the defaults, they are what the next start reads.
    Service->InitialiserParametres();
    Redemarrer();
    if (HasFatalFailure()) return;
    e = LireEtat(*Service);
    EXPECT_FALSE(e.Parametres.Activer);
    EXPECT_EQ(e.Parametres.PortTCP, 8292);
    EXPECT_TRUE(e.Plages.PlagesIpv4.empty() && e.Plages.PlagesIpv6.empty());
}

TEST_F(AdministrationDistanceEssai, UnPortRefuseDonneSaRaisonEtLaisseLesParametres) {
    Demarrer();
    if (HasFatalFailure()) return;
    const std::uint16_t libre = PortLibre();
    ASSERT_NE(libre, 0);
    Service->SetParametresAdministration(true, u"", libre);
    plateforme::DescripteurPossede autre;
    const std::uint16_t occupe = PortLoopback(autre);
    ASSERT_NE(occupe, 0);
    const String invalide =
        u"Le port TCP 0 n'est pas valide : il doit être compris entre 1 et 65535.";
    const struct {
        const char* Cas;
        bool Activer;
        const char16_t* Adresse;
        std::uint16_t Port;
        String Message;
    } cas[] = {
        {"port 0", true, u"", 0, invalide},
        {"port 0, off", false, u"", 0, invalide},
        {"a port another program listens on", true, u"", occupe,
         u"Le port TCP " + Utf8VersUtf16(std::to_string(occupe)) +
             u" est déjà utilisé par un autre programme."},
        {"not an address", true, u"ici", libre,
         u"L'adresse d'écoute \"ici\" n'est pas une adresse IPv4."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        tests::AttendreErreur(
            [&] { Service->SetParametresAdministration(c.Activer, c.Adresse, c.Port); }, c.Message);
        // The server's state stands, its refusal's reason told with it.
        const Etat e = LireEtat(*Service);
        EXPECT_TRUE(e.Parametres.Activer);
        EXPECT_EQ(e.Parametres.PortTCP, libre);
        EXPECT_EQ(e.Message, c.Message);
    }
    // A port already held matters only to a server about to listen on it.
    Service->SetParametresAdministration(false, u"", occupe);
    Etat e = LireEtat(*Service);
    EXPECT_FALSE(e.Parametres.Activer);
    EXPECT_EQ(e.Parametres.PortTCP, occupe);
    EXPECT_EQ(e.Message, u"") << "settings accepted clear the last refusal";
    // Freed, the port can be had.
    autre.Reinitialiser();
    Service->SetParametresAdministration(true, u"", occupe);
    e = LireEtat(*Service);
    EXPECT_TRUE(e.Parametres.Activer);
    EXPECT_EQ(e.Message, u"");
}

}  // namespace
}  // namespace vx::essai
