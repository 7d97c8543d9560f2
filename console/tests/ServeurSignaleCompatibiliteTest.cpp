// Whether a remote server may be administered by this console, as the
// test server announces its identity (--version, --pays): the versions
// compared on three numbers, the message and the abort of an incompatible
// server, the retries stopped and the update proposed for a newer one; a
// local server is never checked.

#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "console/serveurs/AbonnesServeurSignale.h"
#include "console/tests/ServeurSignaleEssai.h"

namespace vx::tests {
namespace {

RefPtr<IInformationApplication> Console(const TypeVersion& AVersion) {
    return Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, AVersion,
                                          TypePlateforme::win64, FRANCE, 0);
}

const String kIncompatible =
    u"Administration ORVANNE.net 2024.1.2.5 ne peut pas administrer à distance ORVANNE.net "
    u"2024.1.0.5.\r\nLes deux applications sont incompatibles.";

struct Cas {
    const char* Nom;
    TransportSignale Transport;
    TypeVersion VersionConsole;
    std::vector<std::string> Options;
    bool Connecte;
    String Erreur;
    bool Reessaie;
    // The versions the update client is offered, with whether the server
    // was accepted.
    std::vector<std::pair<TypeVersion, bool>> Propositions;

    friend void PrintTo(const Cas& ACas, std::ostream* AFlux) { *AFlux << ACas.Nom; }
};

class ServeurSignaleCompatibilite : public TestServeurSignale,
                                    public ::testing::WithParamInterface<Cas> {};

TEST_P(ServeurSignaleCompatibilite, SelonLesVersionsEtLesPays) {
    const Cas& cas = GetParam();
    DemarrerServeurEssai(cas.Options);
    if (HasFatalFailure()) return;
    // The update client knows the console's own version.
    ClientMaj->Version = cas.VersionConsole;
    CreerServeur(cas.Transport, Console(cas.VersionConsole));
    AttendreQue([&] { return ConnexionActive() || !Serveur->DerniereErreur().empty(); });
    EXPECT_EQ(ConnexionActive(), cas.Connecte);
    EXPECT_EQ(Serveur->DerniereErreur(), cas.Erreur);
    EXPECT_EQ(Serveur->ServiceReconnexion()->EstActif(), cas.Reessaie);
    // The proposal runs from the deferred treatments; a second attempt
    // (when there is one) proposes nothing more.
    AttendreQue([&] { return ClientMaj->Propositions.size() >= cas.Propositions.size(); });
    if (cas.Reessaie)
        TickReconnexion([&] {
            return Serveur->ServiceReconnexion()->Echeance() == Horloge + kDelaiReconnexionServeur;
        });
    EXPECT_EQ(ClientMaj->Propositions, cas.Propositions);
    if (!cas.Connecte) {
        // Not connected for the console, and not locked as a connected
        // server would be.
        EXPECT_EQ(Serveur->InterlocuteurDistant(), nullptr);
        EXPECT_EQ(Serveur->GetEtat(), kEtatServeurInaccessible);
        EXPECT_TRUE(Verrou->Entites.empty());
    }
}

const TypeVersion kConsole{2024, 1, 0, 5};

INSTANTIATE_TEST_SUITE_P(
    Cas, ServeurSignaleCompatibilite,
    ::testing::Values(
        Cas{"MemesTroisNumeros",
            TransportSignale::Tcp,
            {2024, 1, 0, 2},
            {},
            true,
            {},
            true,
            {{TypeVersion{2024, 1, 0, 5}, true}}},
        Cas{"Identiques", TransportSignale::Tcp, kConsole, {}, true, {}, true, {}},
        Cas{"ConsolePlusRecente",
            TransportSignale::Tcp,
            {2024, 1, 2, 5},
            {},
            false,
            kIncompatible,
            true,
            {}},
        Cas{"ConsolePlusRecenteAutrePays",
            TransportSignale::Tcp,
            {2024, 1, 2, 5},
            {"--pays", "1"},
            false,
            kIncompatible +
                u"\r\nLes deux applications ne sont pas du même pays de distribution (France - "
                u"Italie).",
            true,
            {}},
        Cas{"ServeurPlusRecent",
            TransportSignale::Tcp,
            kConsole,
            {"--version", "2024.1.3.0"},
            false,
            u"Administration ORVANNE.net 2024.1.0.5 ne peut pas administrer à distance "
            u"ORVANNE.net 2024.1.3.0.\r\nLes deux applications sont incompatibles.",
            false,
            {{TypeVersion{2024, 1, 3, 0}, false}}},
        Cas{"AutreAnneeRefusee",
            TransportSignale::Tcp,
            kConsole,
            {"--version", "2023.1.0.5"},
            false,
            u"Administration ORVANNE.net 2024.1.0.5 ne peut pas administrer à distance "
            u"ORVANNE.net 2023.1.0.5.\r\nLes deux applications sont incompatibles.",
            true,
            {}},
        Cas{"AutreGenreRefuse",
            TransportSignale::Tcp,
            kConsole,
            {"--genre", "2"},
            false,
            u"Administration ORVANNE.net 2024.1.0.5 ne peut pas administrer à distance "
            u"Serveur ORVANNE 2024.1.0.5.\r\nLes deux applications sont incompatibles.",
            true,
            {}},
        // A local server is what this machine runs: never checked.
        Cas{"LocalJamaisVerifie",
            TransportSignale::Tube,
            kConsole,
            {"--version", "2023.1.0.5", "--pays", "1"},
            true,
            {},
            true,
            {}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace vx::tests
