// Fifty servers administered from a distance at once, as a console that
// lists many of them meets them: ten test servers answer on TCP loopback,
// twenty ports are closed and twenty listeners never accept. The ten
// connect and log in while the main loop keeps running what is posted to
// it; the forty stay unreachable, retried, and hold nothing up.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTimer>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "console/tests/ServeurSignaleEssai.h"

namespace vx::tests {
namespace {

using namespace std::chrono_literals;

constexpr int kServeursActifs = 10;
constexpr int kPortsFermes = 20;
constexpr int kEcoutesMuettes = 20;

// A socket on 127.0.0.1, port chosen by the system; -1 on failure.
int SocketLocal(std::uint16_t& APort) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return -1;
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t longueur = sizeof adresse;
    if (::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &longueur) != 0) {
        ::close(s);
        return -1;
    }
    APort = ntohs(adresse.sin_port);
    return s;
}

class ChargeServeursSignales : public TestServeurSignale {
protected:
    ChargeServeursSignales() { AvecCle = false; }
    ~ChargeServeursSignales() override {
        *EvenementsActifs = false;
        Serveurs.clear();
        for (int s : Ecoutes) ::close(s);
    }

    RefPtr<TServeurSignaleEssai> CreerSurPort(std::uint16_t APort) {
        plateforme::AdresseSocket adresse{};
        int longueur = 0;
        plateforme::TexteEnAdresseSocket(AF_INET, "127.0.0.1:" + std::to_string(APort), adresse,
                                         longueur);
        return Creer<TServeurSignaleEssai>(
            RefPtr<IInstanciateurPointDAttache>(Creer<TInstanciateurPointDAttacheSocket>(adresse)),
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
            RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente, Octets{}, Horloge);
    }

    // Ports of the three kinds, the test servers started on theirs.
    void PreparerPorts() {
        for (int i = 0; i < kServeursActifs; ++i) {
            Processus.push_back(std::make_unique<essai::TProcessusServeurEssai>(
                std::vector<std::string>{"--port", "0"}, false));
            ASSERT_TRUE(Processus.back()->Demarre());
        }
        for (auto& processus : Processus) {
            const auto pret = processus->AttendrePret(10s, true);
            ASSERT_TRUE(pret) << "a test server never got ready";
            PortsActifs.push_back(*pret->Port);
        }
        for (int i = 0; i < kPortsFermes; ++i) {
            std::uint16_t port = 0;
            const int s = SocketLocal(port);
            ASSERT_GE(s, 0);
            // Bound and closed: nobody listens there any more.
            ::close(s);
            PortsFermes.push_back(port);
        }
        for (int i = 0; i < kEcoutesMuettes; ++i) {
            std::uint16_t port = 0;
            const int s = SocketLocal(port);
            ASSERT_GE(s, 0);
            ASSERT_EQ(::listen(s, 0), 0);
            Ecoutes.push_back(s);
            PortsMuets.push_back(port);
        }
    }

    int NombreConnectes() const {
        int n = 0;
        for (const auto& serveur : Serveurs) n += ConnexionActiveDe(*serveur) ? 1 : 0;
        return n;
    }
    static bool ConnexionActiveDe(TServeurSignaleEssai& AServeur) {
        return AServeur.EstConnecte() && AServeur.InterlocuteurDistant()->ProxiesActifs();
    }

    // A chain of posted calls, each posting the next, that notes how many
    // servers were connected each time it ran.
    // The chain stops with the test (the flag outlives the fixture in the
    // call still queued).
    void LancerEvenementsPostes() {
        std::shared_ptr<bool> actifs = EvenementsActifs;
        QTimer::singleShot(0, [this, actifs] { EvenementPoste(actifs); });
    }
    void EvenementPoste(const std::shared_ptr<bool>& AActifs) {
        if (!*AActifs) return;
        ConnectesVus.push_back(NombreConnectes());
        QTimer::singleShot(1, [this, AActifs] { EvenementPoste(AActifs); });
    }

    std::vector<std::uint16_t> PortsActifs, PortsFermes, PortsMuets;
    std::vector<int> Ecoutes;
    // The ten answering servers first.
    std::vector<RefPtr<TServeurSignaleEssai>> Serveurs;
    std::vector<int> ConnectesVus;
    std::shared_ptr<bool> EvenementsActifs = std::make_shared<bool>(true);
};

TEST_F(ChargeServeursSignales, DixSeConnectentEtSeLoguentPendantQueQuaranteRestentInjoignables) {
    PreparerPorts();
    ASSERT_FALSE(HasFatalFailure());
    LancerEvenementsPostes();
    for (std::uint16_t port : PortsActifs) Serveurs.push_back(CreerSurPort(port));
    for (std::uint16_t port : PortsFermes) Serveurs.push_back(CreerSurPort(port));
    for (std::uint16_t port : PortsMuets) Serveurs.push_back(CreerSurPort(port));

    AttendreQue([&] { return NombreConnectes() == kServeursActifs; });
    ASSERT_EQ(NombreConnectes(), kServeursActifs);
    for (int i = 0; i < kServeursActifs; ++i)
        EXPECT_TRUE(ConnexionActiveDe(*Serveurs[i])) << "server on port " << PortsActifs[i];
    // The posted calls ran while the connections were under way, not only
    // once they were all made: nothing blocked the loop.
    ASSERT_FALSE(ConnectesVus.empty());
    EXPECT_LT(ConnectesVus.front(), kServeursActifs);

    // Every answering server logs in, each on its own channel.
    for (int i = 0; i < kServeursActifs; ++i) {
        TypeJetonLogin jeton{};
        std::uint32_t ident = 0;
        bool creation = false;
        ASSERT_NO_THROW(
            Serveurs[i]->Authentifier(u"essai", u"Essai-mot-de-passe", jeton, ident, creation))
            << "server on port " << PortsActifs[i];
        EXPECT_NE(jeton, TypeJetonLogin{});
        RefPtr<IServiceAdministrationApplicatifServeur> administration;
        ASSERT_TRUE(Serveurs[i]->TryGetService(administration));
        administration->SetConfigRapportErreur(true);
        EXPECT_TRUE(administration->GetConfigRapportErreur());
    }

    // Further attempts at the forty, tick after tick, still hold nothing
    // up: the loop runs posted calls and the ten stay connected.
    for (int tick = 0; tick < 3; ++tick) {
        const std::size_t vus = ConnectesVus.size();
        TickReconnexion([&] { return ConnectesVus.size() > vus + 2; });
        EXPECT_GT(ConnectesVus.size(), vus + 2) << "the loop stopped running posted calls";
    }
    EXPECT_EQ(NombreConnectes(), kServeursActifs);
    for (std::size_t i = kServeursActifs; i < Serveurs.size(); ++i) {
        EXPECT_FALSE(Serveurs[i]->EstConnecte());
        EXPECT_LT(Serveurs[i]->GetEtat(), kEtatServeurArrete);
    }
}

}  // namespace
}  // namespace vx::tests
