// The web-server test server as the console's tests drive it
// (ServeurHttpEssai.h): a signalled entity of the web-server kind connects
// to it by its pipe and by TCP, reaches its publication, security and
// connection services through its own lookups, sees what the control
// commands change, and finds it again, started again, on the same pipe
// and port.

#include <gtest/gtest.h>

#include "application/administration/ServiceASConnexionServeurOV.vxd.h"
#include "application/administration/ServiceASPublicationServeurHttp.vxd.h"
#include "application/administration/ServiceASSecuriteHttp.vxd.h"
#include "console/tests/ServeurHttpEssai.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "invocation/erreurs/ExceptionSerialisable.h"
#include "testing/serveur_essai/serveurhttp/ServiceScriptServeurHttpEssai.vxd.h"

namespace vx::tests {
namespace {

class ServeurHttpEssaiConsole : public TestServeurSignale,
                                public ::testing::WithParamInterface<TransportServeurHttp> {
protected:
    // The entity goes before the server it is connected to.
    ~ServeurHttpEssaiConsole() override { Serveur = nullptr; }

    // The entity on the web server by the test's transport, connected.
    void ConnecterEntite() {
        Serveur = Creer<TServeurSignaleEssai>(
            Http.PointDAttache(GetParam()),
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
            RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente, Http.Cle(), Horloge);
        AttendreQue([&] { return ConnexionActive(); });
        ASSERT_TRUE(ConnexionActive()) << Utf16VersUtf8(Serveur->DerniereErreur());
    }
    TypeInfosEtatServeur Infos() {
        TypeInfosEtatServeur infos;
        TypeParametresPublicationServeurHttp parametres;
        Serveur->GetService<IServiceASPublicationServeurHttp>()->GetInfos(infos, parametres);
        return infos;
    }

    TServeurHttpEssai Http;
};

TEST_P(ServeurHttpEssaiConsole, LEntiteJointLeServeurWebEtVoitSesCommandes) {
    ASSERT_TRUE(Http.Demarrer());
    ConnecterEntite();
    if (HasFatalFailure()) return;
    // A web server's application, as the entity's kind expects.
    ASSERT_TRUE(Serveur->InformationServeur());
    EXPECT_EQ(Serveur->InformationServeur()->GetGenre(), GAI_ServeurHttp);
    RefPtr<IServiceASPublicationServeurHttp> publication;
    ASSERT_TRUE(Serveur->TryGetService(publication));
    RefPtr<IServiceASSecuriteHttp> securite;
    EXPECT_TRUE(Serveur->TryGetService(securite));

    TypeInfosEtatServeur infos = Infos();
    EXPECT_FALSE(infos.BaseChargee);
    EXPECT_EQ(infos.NomBaseAssociee, u"Essai.vxb");
    ASSERT_TRUE(Http.ChargerBase(true));
    ASSERT_TRUE(Http.NommerBaseAssociee(u"Collège Jean Moulin.vxb"));
    infos = Infos();
    EXPECT_TRUE(infos.BaseChargee);
    EXPECT_EQ(infos.NomBaseAssociee, u"Collège Jean Moulin.vxb");

    // The refusal the console shows in a box captioned with its title.
    ASSERT_TRUE(Http.FaireEchouer(u"Publier", u"Licence du serveur web expirée", u"Publication"));
    try {
        publication->Publier();
        ADD_FAILURE() << "the armed refusal did not come";
    } catch (const EExceptionSerialisableAvecTitre& e) {
        EXPECT_EQ(e.Message(), u"Licence du serveur web expirée");
        EXPECT_EQ(e.Titre(), u"Publication");
    }
    EXPECT_FALSE(Infos().Publie);
    publication->Publier();
    EXPECT_TRUE(Infos().Publie);

    ASSERT_TRUE(Http.DefinirEtatConnexion(true, false, false, true));
    const TypeInfosEtatInformationsConnexion connexion =
        Serveur->GetService<IServiceASConnexionServeurSecondaireOV>()->GetInfosEtatConnexion();
    EXPECT_TRUE(connexion.Actif);
    EXPECT_FALSE(connexion.Connecte);
    EXPECT_TRUE(connexion.GUIDNonValide);
    EXPECT_FALSE(Http.FaireEchouer(u"Publer", u"x")) << "a method the server does not have";

    // The blacklist the security's command empties, read back by the
    // script service through the entity.
    ASSERT_TRUE(Http.Blacklister(u"198.51.100.4"));
    RefPtr<IServiceScriptServeurHttpEssai> script =
        Serveur->GetService<IServiceScriptServeurHttpEssai>();
    EXPECT_EQ(script->GetBlacklist(), std::vector<String>{u"198.51.100.4"});
    securite->EffacerBlackList();
    EXPECT_TRUE(script->GetBlacklist().empty());
}

TEST_P(ServeurHttpEssaiConsole, RedemarreLeServeurWebRevientSurLeMemePointDAttache) {
    ASSERT_TRUE(Http.Demarrer());
    ConnecterEntite();
    if (HasFatalFailure()) return;
    const std::uint16_t port = Http.Port();
    Http.Tuer();
    AttendreQue([&] { return !Serveur->EstConnecte(); });
    ASSERT_FALSE(Serveur->EstConnecte());
    ASSERT_TRUE(Http.Demarrer());
    EXPECT_EQ(Http.Port(), port);
    // The lost connection's end is over before the next tick tries again.
    AttendreQue([&] { return !Serveur->Connecteur()->EstActif(); });
    TickReconnexion([&] { return ConnexionActive(); });
    ASSERT_TRUE(ConnexionActive()) << Utf16VersUtf8(Serveur->DerniereErreur());
    // A new process: its state starts afresh, its control socket answers.
    EXPECT_FALSE(Infos().BaseChargee);
    EXPECT_TRUE(Http.ChargerBase(true));
    EXPECT_TRUE(Infos().BaseChargee);
}

INSTANTIATE_TEST_SUITE_P(Transports, ServeurHttpEssaiConsole,
                         ::testing::Values(TransportServeurHttp::Tube, TransportServeurHttp::Tcp),
                         [](const ::testing::TestParamInfo<TransportServeurHttp>& AInfo) {
                             return AInfo.param == TransportServeurHttp::Tube ? "Tube" : "Tcp";
                         });

}  // namespace
}  // namespace vx::tests
