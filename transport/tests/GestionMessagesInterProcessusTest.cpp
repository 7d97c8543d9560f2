/*
 * Exercises messages sent from one process to another, using forked children as the real senders
 * or listeners. A message number is registered from a program path and an operation, a reception
 * authorises it and exposes a descriptor, and a broadcast returns how many other processes it
 * reached. Tests wait for the descriptor to become readable before they call Traiter, which hands
 * each message to the callback. The fixture sets XDG_RUNTIME_DIR to a temporary folder before it
 * registers anything, and forked children inherit that setting.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "platform/handles/Handle.h"
#include "platform/processus/Processus.h"
#include "testing/DossierTemporaire.h"
#include "testing/TubesBruts.h"
#include "transport/messages/GestionMessagesWindowsInterProcessus.h"
#include "transport/messages/ReceptionMessagesInterProcessus.h"

namespace vx {
namespace {

constexpr int kAttenteMaxMs = 10000;

// Waits until the descriptor is readable (or the long limit passes).
bool AttendreLecture(plateforme::THandle ADescripteur) {
    // poll returns 1 when the single descriptor has an event, 0 on timeout and -1 on error, so the
    // last two both read as false.
    pollfd p{static_cast<int>(ADescripteur), POLLIN, 0};
    return ::poll(&p, 1, kAttenteMaxMs) == 1;
}

// Returns the child's exit code, or -1 if the wait fails or a signal ended the child. Tests use
// that code to carry a small count or verdict back, and an exit code keeps only 8 bits.
int AttendreEnfant(pid_t APid) {
    int statut = 0;
    if (::waitpid(APid, &statut, 0) != APid) return -1;
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

template <class F>
pid_t Enfant(F AEnfant) {
    const pid_t pid = ::fork();
    // _exit skips the exit handlers and the destructors of the fixture copied by fork, so the
    // child can't clean up what the parent still uses. Objects local to AEnfant are destroyed,
    // because it returns first.
    if (pid == 0) ::_exit(AEnfant());
    return pid;
}

// Every test meets in a runtime folder of its own.
class MessagesInterProcessus : public ::testing::Test {
protected:
    // Member order matters here: the folder exists before Xdg points at it, and both are in place
    // before the message is registered and the reception built. Destruction runs the other way
    // round.
    tests::TDossierTemporaire Temporaire;
    tests::TVariableEnvironnement Xdg{"XDG_RUNTIME_DIR", Temporaire.Chemin().string()};

    TMessageInterProcessus Arret =
        EnregistrerMessage(u"/opt/Velmont/bin/Console", OIP_ArretDemande);
    std::vector<TMessageRecuInterProcessus> Recus;
    // The callback writes to Recus through this, so Recus is declared first and outlives the
    // reception.
    TReceptionMessagesInterProcessus Reception{
        [this](const TMessageRecuInterProcessus& AMessage) { Recus.push_back(AMessage); }};
};

TEST_F(MessagesInterProcessus, LeNomVientDuCheminEnMinusculesEtDeLOperation) {
    EXPECT_GE(Arret, kPremierMessageInterProcessus);
    EXPECT_EQ(NomMessage(Arret), u"/opt/velmont/bin/console#OIP_ArretDemande");
    // Registering the same path in other letter cases must give the same number, which is how two
    // programs agree on a message without exchanging it.
    EXPECT_EQ(EnregistrerMessage(u"/OPT/velmont/BIN/console", OIP_ArretDemande), Arret);
    const TMessageInterProcessus autre =
        EnregistrerMessage(u"/opt/Velmont/bin/Serveur", OIP_ArretDemande);
    EXPECT_NE(autre, Arret);
    EXPECT_NE(autre, 0u);
    // Letters beyond ASCII follow the locale's lower case.
    const TMessageInterProcessus accents = EnregistrerMessage(U8("/opt/ÉDITEUR"), OIP_ArretDemande);
    EXPECT_EQ(NomMessage(accents), U8("/opt/éditeur#OIP_ArretDemande"));
    EXPECT_EQ(EnregistrerMessage(U8("/opt/éditeur"), OIP_ArretDemande), accents);
    EXPECT_EQ(NomMessage(0), u"");
    // Numbers that were never registered, on either side of the valid range, give an empty name
    // and not an error.
    EXPECT_EQ(NomMessage(kPremierMessageInterProcessus - 1), u"");
    EXPECT_EQ(NomMessage(0xFFFF), u"");

    std::string dossier;
    ASSERT_TRUE(DossierMessagesInterProcessus(dossier));
    EXPECT_EQ(dossier, Temporaire.Chemin().string() + "/velmont/messages");
}

TEST_F(MessagesInterProcessus, UnAutreProcessusDemandeLArret) {
    ASSERT_TRUE(Reception.Autoriser(Arret));
    // The two passes differ only in WParam: 0 without the session, the login session's identifier
    // with it.
    for (bool avecSession : {false, true}) {
        // The sender spells the path with other letter cases.
        const pid_t enfant = Enfant([avecSession] {
            return DiffuserMessage(
                EnregistrerMessage(u"/OPT/VELMONT/BIN/CONSOLE", OIP_ArretDemande), avecSession);
        });
        // The child's exit code is the result of DiffuserMessage, so 1 means that this process
        // alone was reached.
        EXPECT_EQ(AttendreEnfant(enfant), 1);
        ASSERT_TRUE(AttendreLecture(Reception.Descripteurs().at(0)));
        EXPECT_EQ(Reception.Traiter(), 1);
        ASSERT_EQ(Recus.size(), 1u);
        // Copied, not referenced, because the clear just below would leave a reference dangling.
        // The clear also lets the next pass expect exactly one message again.
        const TMessageRecuInterProcessus m = Recus.front();
        Recus.clear();
        EXPECT_EQ(m.Message, Arret);
        EXPECT_EQ(m.WParam, avecSession ? plateforme::IdentifiantSessionConnexion() : 0u);
        EXPECT_EQ(m.LParam, 0);
        EXPECT_EQ(m.PidExpediteur, enfant);
        EXPECT_EQ(m.UidExpediteur, plateforme::IdentifiantUtilisateur());
    }
    EXPECT_EQ(Reception.Refuses(), 0u);
}

TEST_F(MessagesInterProcessus, LaDiffusionPasseSurLeProcessusCourant) {
    ASSERT_TRUE(Reception.Autoriser(Arret));
    // The message is authorised here, yet the sender is left out of its own broadcast: nobody is
    // counted and nothing is queued.
    EXPECT_EQ(DiffuserMessage(Arret, false), 0);
    EXPECT_EQ(Reception.Traiter(), 0);
    EXPECT_TRUE(Recus.empty());
    EXPECT_EQ(DiffuserMessage(0, false), 0);
    EXPECT_EQ(DiffuserMessage(0xFFFF, true), 0);
}

TEST_F(MessagesInterProcessus, LaDiffusionAtteintChaqueProcessusALEcoute) {
    ASSERT_TRUE(Reception.Autoriser(Arret));
    // Two other processes listen, and say when they do through a pipe.
    tests::TubeBrut prets;
    ASSERT_EQ(tests::CreerTubeBrut(prets), 0);
    const TMessageInterProcessus arret = Arret;
    // Runs in each child and builds its own reception there. The exit code tells the failures
    // apart: 1 when listening, waiting or receiving failed, 2 when the message or its sender was
    // wrong, 0 when all matched.
    auto ecoutant = [&prets, arret] {
        std::optional<TMessageRecuInterProcessus> recu;
        TReceptionMessagesInterProcessus r(
            [&recu](const TMessageRecuInterProcessus& m) { recu = m; });
        // The ready byte is written only after Autoriser, so the broadcast can't come before the
        // listener. It is written even when ok is false, which keeps the parent from blocking on
        // its read.
        const bool ok = r.Autoriser(arret);
        (void)!::write(prets.Ecriture.Valeur(), "x", 1);
        if (!ok || !AttendreLecture(r.Descripteurs().at(0)) || r.Traiter() != 1) return 1;
        return recu && recu->Message == arret && recu->PidExpediteur == ::getppid() ? 0 : 2;
    };
    const pid_t a = Enfant(ecoutant);
    const pid_t b = Enfant(ecoutant);
    char c;
    // One blocking read per child; it doesn't matter which child writes first.
    ASSERT_EQ(::read(prets.Lecture.Valeur(), &c, 1), 1);
    ASSERT_EQ(::read(prets.Lecture.Valeur(), &c, 1), 1);
    prets.Lecture.Reinitialiser();
    prets.Ecriture.Reinitialiser();

    // Counts the two children but not this process, although its own reception authorises the same
    // message.
    EXPECT_EQ(DiffuserMessage(Arret, false), 2);
    EXPECT_EQ(AttendreEnfant(a), 0);
    EXPECT_EQ(AttendreEnfant(b), 0);
    // This process's own listener was passed over.
    EXPECT_EQ(Reception.Traiter(), 0);
}

TEST_F(MessagesInterProcessus, AutoriserPasseLesZerosEtLesDoublons) {
    // Four entries leave one descriptor: both zeros are skipped and the second Arret adds nothing.
    const TMessageInterProcessus messages[] = {0, Arret, Arret, 0};
    AutoriserMessages(Reception, messages);
    EXPECT_TRUE(Reception.EstAutorise(Arret));
    EXPECT_EQ(Reception.Descripteurs().size(), 1u);
    EXPECT_FALSE(Reception.EstAutorise(0));
    EXPECT_FALSE(Reception.Autoriser(0));
    EXPECT_FALSE(Reception.Autoriser(0xFFFF));
    EXPECT_EQ(Reception.Descripteurs().size(), 1u);
}

TEST_F(MessagesInterProcessus, LeDestinataireSeDetruitEnRecevantUnArret) {
    // Declared before the object it will own, because the callback captures it by reference and
    // resets it, destroying the reception from inside its own Traiter.
    std::unique_ptr<TReceptionMessagesInterProcessus> fenetre;
    int recus = 0;
    fenetre =
        std::make_unique<TReceptionMessagesInterProcessus>([&](const TMessageRecuInterProcessus&) {
            ++recus;
            fenetre.reset();
        });
    ASSERT_TRUE(fenetre->Autoriser(Arret));
    const plateforme::THandle descripteur = fenetre->Descripteurs().at(0);
    const TMessageInterProcessus arret = Arret;
    // One child sends twice and adds the results, 1 + 1 = 2, so both messages are waiting before
    // Traiter runs.
    EXPECT_EQ(AttendreEnfant(Enfant([arret] {
                  return DiffuserMessage(arret, false) + DiffuserMessage(arret, false);
              })),
              2);
    ASSERT_TRUE(AttendreLecture(descripteur));
    // Traiter must notice that the callback destroyed its object and return without touching a
    // member. It reports 1, and the second queued message is never delivered.
    EXPECT_EQ(fenetre->Traiter(), 1);
    EXPECT_EQ(fenetre, nullptr);
    EXPECT_EQ(recus, 1);
}

// The main loop, as far as the reception sees it.
class TBoucleEnregistreuse : public Implements<TObjetInterfacable, ISurveillanceDescripteurs> {
public:
    void Surveiller(plateforme::THandle ADescripteur,
                    std::function<void()> ALecturePossible) override {
        Surveilles[ADescripteur] = std::move(ALecturePossible);
    }
    void RetirerSurveillance(plateforme::THandle ADescripteur) override {
        // Exactly one entry must go, so removing a watch twice, or one never set, fails the test.
        EXPECT_EQ(Surveilles.erase(ADescripteur), 1u);
    }
    // The reception never writes.
    void SurveillerEcriture(plateforme::THandle, std::function<void()>) override {
        ADD_FAILURE() << "write watch";
    }
    void RetirerSurveillanceEcriture(plateforme::THandle) override {}
    std::map<plateforme::THandle, std::function<void()>> Surveilles;
};

TEST_F(MessagesInterProcessus, LaBouclePrincipaleLivreLesMessages) {
    RefPtr<TBoucleEnregistreuse> boucle = Creer<TBoucleEnregistreuse>();
    {
        // The inner scope destroys the reception before the last check, which expects its watch to
        // be gone from the loop.
        TReceptionMessagesInterProcessus r(
            [this](const TMessageRecuInterProcessus& m) { Recus.push_back(m); },
            RefPtr<ISurveillanceDescripteurs>(boucle.get()));
        ASSERT_TRUE(r.Autoriser(Arret));
        ASSERT_EQ(boucle->Surveilles.size(), 1u);
        const auto [descripteur, lecturePossible] = *boucle->Surveilles.begin();
        EXPECT_EQ(descripteur, r.Descripteurs().at(0));

        const TMessageInterProcessus arret = Arret;
        EXPECT_EQ(AttendreEnfant(Enfant([arret] { return DiffuserMessage(arret, false); })), 1);
        ASSERT_TRUE(AttendreLecture(descripteur));
        // Plays the part of the main loop: the stored callback alone must read and deliver the
        // message, with no direct call to Traiter.
        lecturePossible();
        ASSERT_EQ(Recus.size(), 1u);
        EXPECT_EQ(Recus[0].Message, Arret);
    }
    EXPECT_TRUE(boucle->Surveilles.empty());
}

}  // namespace
}  // namespace vx
