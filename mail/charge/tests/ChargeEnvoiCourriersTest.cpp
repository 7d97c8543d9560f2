// The load test of the asynchronous sending: 1,000 mails in one exchange to
// the real test server, which refuses every tenth recipient, while the UI
// thread's 10-ms timer keeps firing. Every outcome comes back, in order, on
// the UI thread, and the timer is served during the whole send.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mail/tests/EnvoiAsynchroneEssai.h"
#include "testing/ServeurSmtpReel.h"

namespace vx {
namespace {

constexpr int kNombreCourriers = 1000;

std::string Adresse(int AIndice) {
    return "d" + std::to_string(AIndice) + "@exemple.fr";
}

TEST(ChargeEnvoiCourriers, MilleCourriersDontCentRefusesSurLeThreadUi) {
    tests::TServeurSmtpReel::Options options;
    for (int i = 9; i < kNombreCourriers; i += 10) options.Refuses.push_back(Adresse(i));
    tests::TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, options);

    tests::BoucleEnvoi b;
    RefPtr<tests::TMethodeSmtpAsyncEssai> m(Creer<tests::TMethodeSmtpAsyncEssai>(
        tests::ParametresBoucleLocale(serveur.Port()), b.Attente));
    RefPtr<tests::TRappelUi> rappel(Creer<tests::TRappelUi>());
    for (int i = 0; i < kNombreCourriers; ++i) {
        const String id = Utf8VersUtf16("m" + std::to_string(i));
        const String adresse = Utf8VersUtf16(Adresse(i));
        rappel->AEnvoyer.push_back(tests::CourrierSimple(id.c_str(), adresse.c_str()));
    }
    // How many outcomes each tick of the timer found.
    std::vector<std::size_t> tops;
    const RefPtr<IMinuterie> minuterie =
        b.Boucle->CreerMinuterie(10, [&] { tops.push_back(rappel->Evenements.size()); });
    minuterie->SetActive(true);
    m->Executer(rappel);
    minuterie->SetActive(false);

    std::vector<std::string> attendus;
    for (int i = 0; i < kNombreCourriers; ++i)
        attendus.push_back((i % 10 == 9 ? "echec m" : "succes m") + std::to_string(i));
    EXPECT_EQ(rappel->Evenements, attendus);
    EXPECT_EQ(rappel->AppelsHorsThreadUi, 0);
    // The timer kept firing while the outcomes came in.
    const auto pendant = std::count_if(tops.begin(), tops.end(), [](std::size_t n) {
        return n > 0 && n < static_cast<std::size_t>(kNombreCourriers);
    });
    EXPECT_GE(pendant, 2) << tops.size() << " ticks in all";
}

}  // namespace
}  // namespace vx
