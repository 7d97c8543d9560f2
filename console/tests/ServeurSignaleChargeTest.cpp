// Many remote servers at once: ten test servers by TCP among forty dead
// addresses (closed ports, and listeners that never accept), all retried
// at the same ticks. The ten connect and log in, each on its own channel,
// while the main loop keeps running what is posted to it.

#include <gtest/gtest.h>

#include <QTimer>

#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "foundation/services/BouclePrincipale.h"
#include "testing/PairsBruts.h"

namespace vx::tests {
namespace {

constexpr int kServeursVivants = 10;
constexpr int kPortsFermes = 20;
constexpr int kEcoutesMuettes = 20;

class ServeurSignaleCharge : public TestServeurSignale {
protected:
    // The servers without the tests' key, as a real console meets them:
    // their channels are keyed by the logins.
    ServeurSignaleCharge() { AvecCle = false; }
    ~ServeurSignaleCharge() override {
        *Vivant = false;
        Serveurs.clear();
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
            RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente, Octets{}, Horloge);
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
    // Listeners never accepted: their backlog full, later connections hang.
    std::vector<plateforme::DescripteurPossede> Muettes;
    std::vector<RefPtr<TServeurSignaleEssai>> Serveurs;
    std::shared_ptr<bool> Vivant = std::make_shared<bool>(true);
    int Battements = 0;
};

TEST_F(ServeurSignaleCharge, DixServeursSeConnectentEtSeLoguentParmiQuaranteAdressesMortes) {
    using namespace std::chrono_literals;
    std::vector<std::uint16_t> ports;
    for (int i = 0; i < kServeursVivants; ++i) {
        Vivants.push_back(std::make_unique<essai::TProcessusServeurEssai>(
            std::vector<std::string>{"--port", "0"}, false));
        ASSERT_TRUE(Vivants.back()->Demarre());
    }
    for (auto& p : Vivants) {
        const auto pret = p->AttendrePret(10s, true);
        ASSERT_TRUE(pret);
        ports.push_back(*pret->Port);
    }
    std::vector<std::uint16_t> morts;
    for (int i = 0; i < kPortsFermes; ++i) morts.push_back(PortTcpLibre());
    for (int i = 0; i < kEcoutesMuettes; ++i) {
        std::uint16_t port = 0;
        Muettes.push_back(EcouteTcpBoucle(port, 0));
        ASSERT_NE(port, 0);
        morts.push_back(port);
    }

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
    ASSERT_EQ(vivantsConnectes(), kServeursVivants);
    const int avant = Battements;
    EXPECT_GT(avant, 0);

    // Each live server logs in; the service its login grants answers.
    for (std::size_t i = morts.size(); i < Serveurs.size(); ++i) {
        TypeJetonLogin jeton{};
        std::uint32_t ident = 0;
        bool creation = false;
        ASSERT_NO_THROW(
            Serveurs[i]->Authentifier(u"essai", u"Essai-mot-de-passe", jeton, ident, creation));
        EXPECT_NE(jeton, TypeJetonLogin{});
        RefPtr<IServiceAdministrationApplicatifServeur> administration;
        ASSERT_TRUE(Serveurs[i]->TryGetService(administration));
        administration->SetConfigRapportErreur(true);
        EXPECT_TRUE(administration->GetConfigRapportErreur());
    }

    // Every server retried at the same tick: the posted work still runs and
    // the live ones stay connected.
    Horloge += kDelaiReconnexionServeur;
    AttendreQue([&] { return Battements > avant + 20; });
    EXPECT_GT(Battements, avant + 20);
    EXPECT_EQ(vivantsConnectes(), kServeursVivants);
    for (std::size_t i = 0; i < morts.size(); ++i) {
        EXPECT_FALSE(Serveurs[i]->EstConnecte());
        EXPECT_LT(Serveurs[i]->GetEtat(), kEtatServeurArrete);
    }
}

}  // namespace
}  // namespace vx::tests
