#include <gtest/gtest.h>

#include "http/erreurs/AppelsWinhttpVerifies.h"
#include "platform/erreurs/ErreurSysteme.h"

namespace vx {
namespace {

using namespace AppelsWinhttp;

// A send that fails with each code of the script in turn, then succeeds.
struct EnvoiScripte {
    std::vector<std::uint32_t> Echecs;
    int Appels = 0;
    bool operator()() {
        if (static_cast<std::size_t>(Appels) >= Echecs.size()) {
            ++Appels;
            return true;
        }
        plateforme::DefinirDerniereErreur(Echecs[static_cast<std::size_t>(Appels++)]);
        return false;
    }
};

std::uint32_t CodeDe(const std::function<void()>& AAppel, String* AMessage = nullptr) {
    try {
        AAppel();
    } catch (const EExceptionWinhttp& e) {
        if (AMessage) *AMessage = e.Message();
        return e.Code();
    }
    return 0;
}

TEST(AppelsWinhttp, UnAppelEchoueNommeLAppelEtLeCode) {
    plateforme::DefinirDerniereErreur(plateforme::ERROR_WINHTTP_INVALID_OPTION);
    String message;
    EXPECT_EQ(CodeDe([] { Verifier(false, NomAppelSetOption(47)); }, &message), 12009u);
    EXPECT_EQ(message.substr(0, message.find(u'\r')),
              u"Échec de la requête http (WinHttpSetOption, 47 - 0x00002EE9)");
    EXPECT_EQ(CodeDe([] { Verifier(true, u"WinHttpSetTimeouts"); }), 0u);
    int valeur = 3;
    EXPECT_EQ(VerifierHandle(&valeur, u"WinHttpOpen"), &valeur);
    EXPECT_NE(CodeDe([] { VerifierHandle<int*>(nullptr, u"WinHttpOpen"); }, &message), 0u);
    EXPECT_NE(message.find(u"(WinHttpOpen - 0x"), String::npos);
}

TEST(AppelsWinhttp, EnvoiRepriseSurDemandeDeRenvoi) {
    EnvoiScripte envoi{{12032, 12032}};
    EXPECT_EQ(CodeDe([&] { EnvoyerRequeteVerifiee(std::ref(envoi), 0, 0, 0); }), 0u);
    EXPECT_EQ(envoi.Appels, 3);
}

TEST(AppelsWinhttp, EnvoiRenvoisBornes) {
    EnvoiScripte envoi{std::vector<std::uint32_t>(100, plateforme::ERROR_WINHTTP_RESEND_REQUEST)};
    String message;
    EXPECT_EQ(CodeDe([&] { EnvoyerRequeteVerifiee(std::ref(envoi), 0, 0, 0); }, &message), 12032u);
    EXPECT_EQ(envoi.Appels, kRenvoisMaximum + 1);
    EXPECT_NE(message.find(u"(WinHttpSendRequest - 0x00002F00)"), String::npos);
}

TEST(AppelsWinhttp, EnvoiTamponDeSecuriteTropPetitDonneLesLongueurs) {
    EnvoiScripte envoi{{12032, plateforme::SEC_E_BUFFER_TOO_SMALL}};
    String message;
    EXPECT_EQ(CodeDe([&] { EnvoyerRequeteVerifiee(std::ref(envoi), 12, 34, 56); }, &message),
              0x80090321u);
    EXPECT_EQ(message.substr(0, message.find(u'\r')),
              u"Échec de la requête http (SEC_E_BUFFER_TOO_SMALL - WinHttpSendRequest "
              u"dwHeadersLength=12, dwOptionalLength=34, dwTotalLength=56 - 0x80090321)");
    EnvoiScripte autre{{plateforme::ERROR_WINHTTP_CANNOT_CONNECT}};
    EXPECT_EQ(CodeDe([&] { EnvoyerRequeteVerifiee(std::ref(autre), 0, 0, 0); }, &message), 12029u);
    EXPECT_EQ(autre.Appels, 1);
}

}  // namespace
}  // namespace vx
