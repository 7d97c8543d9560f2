// The messages of a signalled server, pushed by the test server through
// its control socket over the real remote-invocation layer: queued on the
// UI thread with their time of receipt, purged after 20 seconds on the
// test's clock, and shown as self-closing boxes while the entity is on
// screen.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "console/messages/AfficheurMessagesServeurAS.h"
#include "console/serveurs/GestionASMessagesServeur.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"

namespace vx::tests {
namespace {

// TDateTime counts in days, so one second is 1/86400 and Date += 25 * kUneSeconde moves the test
// clock by 25 s.
constexpr TDateTime kUneSeconde = 1.0 / 86400;

class MessagesServeurSignale : public TestServeurSignale,
                               public ::testing::WithParamInterface<TransportSignale> {
protected:
    void SetUp() override {
        Connecter(GetParam(), {"--controle", CheminControle()});
        // A failed ASSERT inside Connecter only leaves Connecter itself; without this check SetUp
        // would go on to use a server that was not connected.
        if (HasFatalFailure()) return;
        File = Serveur->GetExtension<TGestionASMessages>();
        // The queue is looked up under its base type, so the cast proves that the extension found
        // is the one fed by the remote server.
        ASSERT_NE(dynamic_cast<TGestionASMessagesServeur*>(File), nullptr);
        // Each reading of the clock notes its thread before returning Date. That lets a test check
        // where messages are stamped, and lets it age them by moving Date without sleeping.
        File->SetHorloge([this] {
            ThreadsHorloge.push_back(std::this_thread::get_id());
            return Date;
        });
    }
    std::string CheminControle() const { return (Dossier / "controle").string(); }
    // Every call makes a new control object on the same path that SetUp gave the server with
    // --controle.
    essai::TControleServeurEssai Controle() const {
        return essai::TControleServeurEssai(CheminControle());
    }
    std::vector<std::string> EnFile() const {
        std::vector<std::string> lignes;
        for (const TypeMessagesServeur& m : File->Messages())
            lignes.push_back(Utf16VersUtf8(m.Titre) + " | " + Utf16VersUtf8(m.Message) +
                             (m.FormatHTML ? " | html" : ""));
        return lignes;
    }

    TDossierTemporaire Dossier;
    TGestionASMessages* File = nullptr;
    // 2026-12-21 08:00.
    TDateTime Date = 46377 + 8.0 / 24;
    std::vector<std::thread::id> ThreadsHorloge;
};

TEST_P(MessagesServeurSignale, LesMessagesPoussesArriventDansLaFileSurLeThreadUI) {
    EXPECT_NE(Serveur->GetExtension<TAfficheurMessagesServeurAS>(), nullptr);
    ASSERT_TRUE(Controle().PousserMessage(u"Sauvegarde", u"Base sauvegardée", false));
    ASSERT_TRUE(Controle().PousserMessage(u"Maintenance", u"<b>Arrêt</b> à 18 h", true));
    // A push returns before the message has come through the remote layer, so the test waits for
    // both before it looks at their order.
    AttendreQue([&] { return File->Messages().size() >= 2; });
    EXPECT_EQ(EnFile(), (std::vector<std::string>{"Sauvegarde | Base sauvegardée",
                                                  "Maintenance | <b>Arrêt</b> à 18 h | html"}));
    // Exact equality holds because Date did not move while the messages were on their way.
    EXPECT_EQ(File->Messages()[0].Date, Date);
    // With no reading noted, the loop below would pass without checking anything.
    ASSERT_FALSE(ThreadsHorloge.empty());
    for (const std::thread::id& t : ThreadsHorloge) EXPECT_EQ(t, std::this_thread::get_id());
}

TEST_P(MessagesServeurSignale, DeDeuxMessagesAVingtCinqSecondesLePremierEstPurge) {
    ASSERT_TRUE(Controle().PousserMessage(u"Premier", u"un", false));
    AttendreQue([&] { return File->Messages().size() >= 1; });
    // The clock moves only once the first message is queued; moved earlier, it would stamp that
    // message with the later time and nothing would be purged.
    Date += 25 * kUneSeconde;
    ASSERT_TRUE(Controle().PousserMessage(u"Second", u"deux", false));
    // The size cannot tell when the second message is in, since the first already makes it 1. The
    // title of the last element can.
    AttendreQue(
        [&] { return !File->Messages().empty() && File->Messages().back().Titre == u"Second"; });
    EXPECT_EQ(EnFile(), std::vector<std::string>{"Second | deux"});

    // Twenty seconds later it is still there.
    Date += 20 * kUneSeconde;
    TypeMessagesServeur m;
    // The second message is exactly 20 s old here, and the limit keeps it: extraction succeeds.
    ASSERT_TRUE(File->ExtraireMessage(m));
    EXPECT_EQ(m.Message, u"deux");
}

TEST_P(MessagesServeurSignale, UnMessagePousseSAfficheQuandLEntiteEstALEcran) {
    TForm forme(nullptr);
    auto* onglets = new TVXControleCollectionAffichage(&forme);
    Serveur->SetControleOnglets(onglets);
    // Declared after the form, the guard runs before the form is destroyed, so the server lets go
    // of the tabs while they still exist.
    TGardeSortie retrait([&] { Serveur->SetControleOnglets(nullptr); });
    ASSERT_TRUE(Controle().PousserMessage(u"Mise à jour", u"<p>Version <b>2024.2</b></p>", true));
    AttendreQue([&] { return !Messages->AvecDelai.empty(); });
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{"<p>Version <b>2024.2</b></p>"});
    ASSERT_EQ(Messages->AvecDelai.size(), 1u);
    EXPECT_EQ(Messages->AvecDelai[0].Titre, "Mise à jour");
    EXPECT_EQ(Messages->AvecDelai[0].Delai, 10000);
    EXPECT_EQ(Messages->AvecDelai[0].Type, 3);
    // Options is 1 because the message was pushed as HTML.
    EXPECT_EQ(Messages->AvecDelai[0].Options, 1);
    // A message leaves the queue when its box is shown, so a later refresh does not show it twice.
    EXPECT_TRUE(File->Messages().empty());
}

// The suffix names the transport in the test's name, so a failure tells whether it came over Tube
// or Tcp.
INSTANTIATE_TEST_SUITE_P(Transports, MessagesServeurSignale,
                         ::testing::Values(TransportSignale::Tube, TransportSignale::Tcp),
                         [](const auto& AInfo) {
                             return AInfo.param == TransportSignale::Tube ? "Tube" : "Tcp";
                         });

}  // namespace
}  // namespace vx::tests
