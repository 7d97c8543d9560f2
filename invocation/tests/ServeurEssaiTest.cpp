// The test server as the end-to-end tests use it: a process of its own,
// started, ready, serving channels over its pipe, stopped by SIGTERM.

#include <gtest/gtest.h>

#include <filesystem>

#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/routage/IIntermediaire.h"
#include "invocation/routage/InfoConnectesPortable.h"
#include "invocation/tests/OutilsAttentes.h"
#include "invocation/tests/OutilsServiceCommunication.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"

namespace vx::essai {
namespace {

using namespace std::chrono_literals;

// Waits in the main loop until ATest holds, for at most 10 s: a server
// that does not answer fails the test instead of hanging it.
bool AttendreAuPlus10s(IAttente* AAttente, std::function<bool()> ATest) {
    RefPtr<TConditionFonction> condition(Creer<TConditionFonction>(ATest));
    AAttente->Attendre(condition.get(), 10000);
    return ATest();
}

TEST(ServeurEssai, AnnonceSaSocketEtSArreteProprementSurSigterm) {
    TProcessusServeurEssai serveur;
    ASSERT_TRUE(serveur.Demarre());
    const std::optional<std::string> ligne = serveur.LigneDePret(10s);
    ASSERT_TRUE(ligne) << "no ready line";
    ASSERT_EQ(ligne->rfind("PRET ", 0), 0u) << *ligne;
    const std::filesystem::path socket = ligne->substr(5);
    EXPECT_EQ(socket.parent_path(), serveur.Dossier());
    EXPECT_TRUE(std::filesystem::is_socket(socket));
    const int statut = serveur.Arreter(SIGTERM);
    ASSERT_TRUE(WIFEXITED(statut)) << "ended by signal " << WTERMSIG(statut);
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    // Stopping closed the end point, which removes its socket.
    EXPECT_FALSE(std::filesystem::exists(socket));
}

// A command line it cannot follow stops the server before it listens: no
// ready line, and the exit code says why (2: the options; 1: the start).
TEST(ServeurEssai, UneLigneDeCommandeFautiveLArreteSansEcouter) {
    struct Cas {
        std::vector<std::string> Options;
        int Code;
    };
    const Cas cas[] = {
        {{"--port", "65536"}, 2},
        {{"--port", "-1"}, 2},
        {{"--port", ""}, 2},
        {{"--uid-clients", "x"}, 2},
        {{"--inconnue", "1"}, 2},
        {{"--port"}, 2},
        {{"--fichier-cle", "/nulle/part/cle"}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.Options));
        TProcessusServeurEssai serveur(c.Options);
        ASSERT_TRUE(serveur.Demarre());
        EXPECT_FALSE(serveur.LigneDePret(10s));
        const int statut = serveur.Arreter(SIGKILL);
        ASSERT_TRUE(WIFEXITED(statut)) << "ended by signal " << WTERMSIG(statut);
        EXPECT_EQ(WEXITSTATUS(statut), c.Code);
    }
}

// A client of the same user opens a channel on the server's pipe: the
// server's peer declares itself on it under the default key, and the
// channel closes when the server process dies.
TEST(ServeurEssai, UnClientRecoitLaDeclarationDuServeurPuisLaFermetureASaMort) {
    TProcessusServeurEssai serveur;
    ASSERT_TRUE(serveur.Demarre());
    ASSERT_TRUE(serveur.LigneDePret(10s));
    TBoucleEssai boucle;
    RefPtr<TConnecteurServiceCommunication> connecteur = Creer<TConnecteurServiceCommunication>(
        RefPtr<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientTubeNomme>(
            String(u"serveur-essai"), GENERIC_READ_WRITE, 0u, serveur.Dossier())),
        boucle.Attente(), nullptr, kVersionTrameCanal);
    RefPtr<TAbonneServiceEnregistreur> notices = Creer<TAbonneServiceEnregistreur>();
    connecteur->GetAbonnes()->Abonner(static_cast<IAbonneServiceCommunication*>(notices.get()),
                                      false);
    connecteur->Activer(true);
    ASSERT_TRUE(AttendreAuPlus10s(boucle.Attente().get(), [&] { return !notices->Recus.empty(); }))
        << ::testing::PrintToString(notices->Evenements);

    const TypeTrameCanal trame = LireTrameCanal(notices->Recus.front(), kVersionTrameCanal);
    EXPECT_EQ(trame.Autorisations, 0x101);
    Octets payload;
    TGUID source, destination;
    LireBlocCanal(CreerChiffreurAESParDefaut()->Dechiffrer(trame.Bloc), payload, source,
                  destination);
    EXPECT_EQ(destination, GUID_INTERLOCUTEUR_ADJACENT);
    const auto infos = TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(payload);
    EXPECT_EQ(infos.IdInterlocuteurDeclarant, source);
    EXPECT_NE(source, TGUID{});

    const int statut = serveur.Arreter(SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(statut));
    EXPECT_TRUE(AttendreAuPlus10s(boucle.Attente().get(), [&] {
        return notices->AVu("fermeture");
    })) << ::testing::PrintToString(notices->Evenements);
    connecteur->Activer(false);
}

}  // namespace
}  // namespace vx::essai
