// Many remote servers at once: ten test servers by TCP among forty dead
// addresses (closed ports, and listeners that never accept), all retried
// at the same ticks. The ten connect while the main loop keeps running
// what is posted to it.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTimer>

#include "console/tests/ServeurSignaleEssai.h"
#include "foundation/services/BouclePrincipale.h"

namespace vx::tests {
namespace {

constexpr int kServeursVivants = 10;
constexpr int kPortsFermes = 20;
constexpr int kEcoutesMuettes = 20;

// A loopback listener; with AGarder False it is closed at once, leaving a
// port nobody listens on.
std::uint16_t Ecoute(std::vector<int>& AGardees, bool AGarder) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) return 0;
    socklen_t longueur = sizeof adresse;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &longueur);
    if (AGarder) {
        // Never accepted: the backlog fills and later connections hang.
        ::listen(s, 0);
        AGardees.push_back(s);
    } else {
        ::close(s);
    }
    return ntohs(adresse.sin_port);
}

class ServeurSignaleCharge : public TestServeurSignale {
protected:
    ~ServeurSignaleCharge() override {
        Serveurs.clear();
        for (int s : Gardees) ::close(s);
    }

    RefPtr<TServeurSignaleEssai> Creer(std::uint16_t APort) {
        plateforme::AdresseSocket adresse{};
        int longueur = 0;
        plateforme::TexteEnAdresseSocket(AF_INET, "127.0.0.1:" + std::to_string(APort), adresse,
                                         longueur);
        return vx::Creer<TServeurSignaleEssai>(
            RefPtr<IInstanciateurPointDAttache>(
                vx::Creer<TInstanciateurPointDAttacheSocket>(adresse)),
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
            RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente,
            essai::TConnexionServeurEssai::CleEssai(), Horloge);
    }

    // A task posted every millisecond or so, as the events of a busy
    // console: how many ran.
    void Battre() {
        QTimer::singleShot(1, [this, vivant = Vivant] {
            if (!*vivant) return;
            BouclePrincipale()->Poster([this, vivant] {
                if (!*vivant) return;
                ++Battements;
                Battre();
            });
        });
    }

    std::vector<std::unique_ptr<essai::TProcessusServeurEssai>> Vivants;
    std::vector<int> Gardees;
    std::vector<RefPtr<TServeurSignaleEssai>> Serveurs;
    std::shared_ptr<bool> Vivant = std::make_shared<bool>(true);
    int Battements = 0;
};

TEST_F(ServeurSignaleCharge, DixServeursParmiQuaranteAdressesMortes) {
    using namespace std::chrono_literals;
    std::vector<std::uint16_t> ports;
    for (int i = 0; i < kServeursVivants; ++i) {
        Vivants.push_back(std::make_unique<essai::TProcessusServeurEssai>(
            std::vector<std::string>{"--port", "0"}, true));
        ASSERT_TRUE(Vivants.back()->Demarre());
    }
    for (auto& p : Vivants) {
        const auto pret = p->AttendrePret(10s, true);
        ASSERT_TRUE(pret);
        ports.push_back(*pret->Port);
    }
    std::vector<std::uint16_t> morts;
    for (int i = 0; i < kPortsFermes; ++i) morts.push_back(Ecoute(Gardees, false));
    for (int i = 0; i < kEcoutesMuettes; ++i) morts.push_back(Ecoute(Gardees, true));

    Battre();
    // The dead first: the live ones must not wait behind them.
    for (std::uint16_t port : morts) Serveurs.push_back(Creer(port));
    for (std::uint16_t port : ports) Serveurs.push_back(Creer(port));
    const auto vivantsConnectes = [&] {
        int n = 0;
        for (std::size_t i = morts.size(); i < Serveurs.size(); ++i)
            n += Serveurs[i]->EstConnecte() && Serveurs[i]->InterlocuteurDistant()->ProxiesActifs();
        return n;
    };
    AttendreQue([&] { return vivantsConnectes() == kServeursVivants; });
    EXPECT_EQ(vivantsConnectes(), kServeursVivants);
    const int avant = Battements;
    EXPECT_GT(avant, 0);

    // Every server retried at the same tick: the posted work still runs and
    // the live ones stay connected.
    Horloge += kDelaiReconnexionServeur;
    AttendreQue([&] { return Battements > avant + 20; });
    EXPECT_GT(Battements, avant + 20);
    EXPECT_EQ(vivantsConnectes(), kServeursVivants);
    for (std::size_t i = 0; i < morts.size(); ++i) EXPECT_FALSE(Serveurs[i]->EstConnecte());
    *Vivant = false;
}

}  // namespace
}  // namespace vx::tests
