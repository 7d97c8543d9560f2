/*
 * Checks the limit on how many copies of a program run at once: the slot name built from the
 * identity, the number of copies a limit lets in, and the message that a refused copy sends to
 * those running. A slot is held through the object that reserved it, so the tests free one by
 * dropping the reference. Copies are objects of this process except in the last test, which forks
 * so that the sender's process id differs from the receiver's.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "application/identite/InformationApplication.h"
#include "application/instances/GestionInstancesApplication.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "platform/processus/Processus.h"
#include "testing/DossierTemporaire.h"
#include "transport/messages/GestionMessagesWindowsInterProcessus.h"
#include "transport/messages/ReceptionMessagesInterProcessus.h"

namespace vx {
namespace {

// Every test meets in a runtime folder of its own; two objects of this
// process stand for two copies of the program.
class InstancesApplicationTest : public ::testing::Test {
protected:
    // The defaults spell the expected name: version 2024.1.0.5, then FR for the country, then the
    // suffix. Changing one argument changes one part of the name and so leads to another slot.
    RefPtr<TGestionInstancesApplication> Copie(StringView ASuffixe = u"LOCAL",
                                               TypePaysDistribution APays = FRANCE,
                                               TypeVersion AVersion = {2024, 1, 0, 5}) {
        auto information = RefPtr<IInformationApplication>(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, AVersion, TypePlateforme::win64, APays, 0));
        return Creer<TGestionInstancesApplication>(*information, false, 4, ASuffixe);
    }

    // Must stay declared before FXdg, whose initialiser reads this folder's path. Destruction runs
    // the other way, so the variable's object goes before the folder's.
    tests::TDossierTemporaire FTemporaire;
    tests::TVariableEnvironnement FXdg{"XDG_RUNTIME_DIR", FTemporaire.Chemin().string()};
};

TEST_F(InstancesApplicationTest, LeNomVientDeLIdentiteEtDuMode) {
    auto console = Copie();
    EXPECT_EQ(console->GetNomInstance(), u"Local\\Administration ORVANNE.net2024.1.0.5FRLOCAL");
    EXPECT_NE(console->GetMessageInstance(), 0u);
    EXPECT_EQ(NomMessage(console->GetMessageInstance()), console->GetNomInstance());
    EXPECT_EQ(console->NomEmplacement(2), console->GetNomInstance() + u"2");
    auto information = RefPtr<IInformationApplication>(
        Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                       TypeVersion{2024, 1}, TypePlateforme::win64, FRANCE, 0));
    // The flag true turns the prefix Local into Global. The fourth version number is zero here and
    // is left out of the name, while the zero in third place is still written: 2024.1.0.
    const auto globale = RefPtr<TGestionInstancesApplication>(
        Creer<TGestionInstancesApplication>(*information, true, 3, u"DISTANT"));
    EXPECT_EQ(globale->GetNomInstance(), u"Global\\Administration ORVANNE.net2024.1.0FRDISTANT");
}

TEST_F(InstancesApplicationTest, UneSeuleCopieParModeEtParIdentite) {
    auto premiere = Copie();
    String message;
    EXPECT_FALSE(premiere->InstanceLancee(1));
    EXPECT_TRUE(premiere->VerifierInstance(1, message, false));
    EXPECT_EQ(message, u"");
    EXPECT_TRUE(premiere->InstanceLancee(1)) << "its own slot is taken";

    EXPECT_FALSE(Copie()->VerifierInstance(1, message, false));
    EXPECT_EQ(message, u"Cette application ne peut être lancée qu'une seule fois sur ce poste.");
    // The other mode, another country or version: other slots.
    EXPECT_TRUE(Copie(u"DISTANT")->ReserverInstance(1));
    // These copies are temporaries that give their slot back at the end of the statement, so the
    // one slot they could collide with is that of premiere.
    EXPECT_TRUE(Copie(u"LOCAL", ITALIE)->ReserverInstance(1));
    EXPECT_TRUE(Copie(u"LOCAL", FRANCE, {2024, 1, 0, 6})->ReserverInstance(1));

    // Once the first copy goes, its slot is free again.
    premiere = nullptr;
    EXPECT_TRUE(Copie()->VerifierInstance(1, message, false));
}

TEST_F(InstancesApplicationTest, AvecUneLimiteDeDeuxLaTroisiemeCopieEstRefusee) {
    auto premiere = Copie();
    auto seconde = Copie();
    auto troisieme = Copie();
    String message;
    ASSERT_TRUE(premiere->VerifierInstance(2, message, false));
    ASSERT_TRUE(seconde->VerifierInstance(2, message, false));
    EXPECT_FALSE(troisieme->VerifierInstance(2, message, false));
    EXPECT_EQ(message, u"Cette application ne peut être lancée que 2 fois sur ce poste.");
    // The second holds the name followed by 2.
    seconde = nullptr;
    // The third copy was refused and holds nothing, and the first holds the name without a number,
    // so this slot was kept by seconde alone.
    plateforme::EmplacementNomme deux("Local\\Administration ORVANNE.net2024.1.0.5FRLOCAL2");
    EXPECT_TRUE(deux.Prendre());
}

TEST_F(InstancesApplicationTest, UneCopieRefuseePrevientLesCopiesQuiTournent) {
    auto premiere = Copie();
    String message;
    ASSERT_TRUE(premiere->VerifierInstance(1, message, false));
    std::vector<TMessageRecuInterProcessus> recus;
    TReceptionMessagesInterProcessus reception(
        [&](const TMessageRecuInterProcessus& AMessage) { recus.push_back(AMessage); });
    ASSERT_TRUE(reception.Autoriser(premiere->GetMessageInstance()));

    // Another process starts the same program.
    const pid_t enfant = ::fork();
    // The child reports through its exit code, 0 meaning refused as expected. It leaves by _exit
    // so that neither the fixture's destructors nor the remaining tests run a second time in the
    // child.
    if (enfant == 0) {
        String refus;
        const bool accepte = Copie()->VerifierInstance(1, refus, true);
        ::_exit(accepte ? 1 : 0);
    }
    int statut = -1;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    // Waits at most ten seconds, so that a message that never comes fails the test instead of
    // blocking it.
    pollfd p{static_cast<int>(reception.Descripteurs().at(0)), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1);
    EXPECT_EQ(reception.Traiter(), 1);
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].WParam, plateforme::IdentifiantSessionConnexion());
    EXPECT_EQ(recus[0].PidExpediteur, enfant);
}

}  // namespace
}  // namespace vx
