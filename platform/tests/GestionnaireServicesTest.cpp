/*
 * Declares services in a registry redirected to a temporary folder, starts them as real processes,
 * and checks the states, stored values and error codes that come back. The usual path is Dormeur,
 * DeclarerService, DemarrerService, then EtatDuService, whose process id lets a test kill the
 * program directly. The end of a killed process is polled for, as it need not show at once. Error
 * codes are read right after the call that failed, before another call can replace them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/registre/Registre.h"
#include "platform/services/GestionnaireServices.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

class GestionnaireServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirDossierRegistre(RacineRegistre::MachineLocale, (FDossier / "registre").string());
    }
    void TearDown() override {
        // Runs before the registry root is reset, while the test's own declarations can still be
        // listed. A sleeper left by a failed ASSERT would otherwise live on for up to 30 seconds.
        for (const std::string& nom : ListerServices()) {
            EtatService e;
            // The test on Processus matters: kill with 0 would signal the test's own process
            // group, and with -1 every process it may signal.
            if (EtatDuService(nom, e) && e.Processus > 0) ::kill(e.Processus, SIGKILL);
        }
        DefinirDossierRegistre(RacineRegistre::MachineLocale, "");
    }
    // The program launched comes from Arguments: ProgrammeAbsent changes that field alone and the
    // start fails. /bin/sleep never reports a service status, so a started Dormeur stays in
    // SERVICE_START_PENDING.
    static DeclarationService Dormeur(const std::string& ANom) {
        DeclarationService d;
        d.Nom = ANom;
        d.Titre = "Velmont - " + ANom;
        d.LigneCommande = "\"/bin/sleep\" 30 -svc";
        d.Arguments = {"/bin/sleep", "30"};
        return d;
    }
    // The status once the condition holds (or after two seconds).
    template <class F>
    static EtatService Attendre(const std::string& ANom, F ACondition) {
        EtatService e;
        for (int i = 0; i < 200; ++i) {
            if (EtatDuService(ANom, e) && ACondition(e)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // On timeout this is simply the last status read, so callers must check the field again.
        return e;
    }

    // Must stay declared before FServices, whose initialiser reads it; members are built in
    // declaration order.
    tests::TDossierTemporaire FDossier;
    tests::TVariableEnvironnement FServices{"VELMONT_SERVICES", (FDossier / "services").string()};
};

TEST_F(GestionnaireServicesTest, DeclarationRelue) {
    DeclarationService d = Dormeur("Essai");
    d.Dependances = {"A", "B"};
    d.DelaiRemiseAZeroSecondes = 1800;
    d.DelaisRedemarrageMs = {60000, 60000, 900000};
    ASSERT_TRUE(DeclarerService(d));
    EXPECT_FALSE(DeclarerService(d));
    EXPECT_EQ(DerniereErreur(), ERROR_SERVICE_EXISTS);
    DeclarationService lue;
    ASSERT_TRUE(LireDeclarationService("Essai", lue));
    EXPECT_EQ(lue.Titre, "Velmont - Essai");
    EXPECT_EQ(lue.LigneCommande, "\"/bin/sleep\" 30 -svc");
    EXPECT_EQ(lue.Arguments, d.Arguments);
    EXPECT_EQ(lue.Dependances, d.Dependances);
    EXPECT_EQ(lue.DelaisRedemarrageMs, d.DelaisRedemarrageMs);
    EXPECT_EQ(lue.DelaiRemiseAZeroSecondes, 1800u);
    // The dependencies as the system lists them: "A", NUL, "B", NUL, NUL.
    ValeurRegistre brute;
    ASSERT_EQ(
        LireValeurRegistre(RacineRegistre::MachineLocale,
                           "SYSTEM\\CurrentControlSet\\Services\\Essai", "DependOnService", brute),
        0u);
    // Five UTF-16 little-endian units of two bytes: each name with its NUL, then the NUL that
    // closes the list, ten bytes in all.
    EXPECT_EQ(brute.Donnees, (std::vector<std::uint8_t>{'A', 0, 0, 0, 'B', 0, 0, 0, 0, 0}));
    EXPECT_EQ(ListerServices(), std::vector<std::string>{"Essai"});
    EXPECT_FALSE(LireDeclarationService("Absent", lue));
    EXPECT_EQ(DerniereErreur(), ERROR_SERVICE_DOES_NOT_EXIST);
    EXPECT_FALSE(DeclarerService(Dormeur("a/b")));
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_PARAMETER);
}

TEST_F(GestionnaireServicesTest, UnServiceQuiMeurtSansLeDireEstArrete) {
    ASSERT_TRUE(DeclarerService(Dormeur("Dormeur")));
    EtatService e;
    ASSERT_TRUE(EtatDuService("Dormeur", e));
    EXPECT_EQ(e.Etat, SERVICE_STOPPED);
    ASSERT_TRUE(DemarrerService("Dormeur"));
    ASSERT_TRUE(EtatDuService("Dormeur", e));
    EXPECT_EQ(e.Etat, SERVICE_START_PENDING);
    ASSERT_GT(e.Processus, 0);
    // Signal 0 delivers nothing; it only checks that the process exists.
    EXPECT_EQ(::kill(e.Processus, 0), 0) << "the program runs";
    EXPECT_FALSE(DemarrerService("Dormeur"));
    EXPECT_EQ(DerniereErreur(), ERROR_SERVICE_ALREADY_RUNNING);
    // Pending: the stop is refused, the status handed back.
    EtatService retour;
    EXPECT_FALSE(ArreterService("Dormeur", retour));
    EXPECT_EQ(DerniereErreur(), ERROR_SERVICE_CANNOT_ACCEPT_CTRL);
    EXPECT_EQ(retour.Etat, SERVICE_START_PENDING);
    ::kill(e.Processus, SIGKILL);
    e = Attendre("Dormeur", [](const EtatService& x) { return x.Etat == SERVICE_STOPPED; });
    EXPECT_EQ(e.Etat, SERVICE_STOPPED);
    // The program ended without reporting a stop, so the manager supplies this exit code itself.
    EXPECT_EQ(e.CodeSortieWin32, ERROR_PROCESS_ABORTED);
    EXPECT_FALSE(ArreterService("Dormeur", retour));
    EXPECT_EQ(DerniereErreur(), ERROR_SERVICE_NOT_ACTIVE);
}

TEST_F(GestionnaireServicesTest, ProgrammeAbsent) {
    DeclarationService d = Dormeur("Absent");
    d.Arguments = {(FDossier / "absent").string()};
    ASSERT_TRUE(DeclarerService(d));
    EXPECT_FALSE(DemarrerService("Absent"));
    EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);
    EtatService e;
    ASSERT_TRUE(EtatDuService("Absent", e));
    // A failed launch must not leave the service pending.
    EXPECT_EQ(e.Etat, SERVICE_STOPPED);
}

TEST_F(GestionnaireServicesTest, SuppressionDiffereeTantQuIlTourne) {
    ASSERT_TRUE(DeclarerService(Dormeur("Arret")));
    ASSERT_TRUE(SupprimerService("Arret"));
    EtatService e;
    EXPECT_FALSE(EtatDuService("Arret", e)) << "a stopped service goes at once";
    ASSERT_TRUE(DeclarerService(Dormeur("Tourne")));
    ASSERT_TRUE(DemarrerService("Tourne"));
    // Read before the deletion, to have the process id for the kill below.
    ASSERT_TRUE(EtatDuService("Tourne", e));
    ASSERT_TRUE(SupprimerService("Tourne"));
    EXPECT_FALSE(SupprimerService("Tourne"));
    EXPECT_EQ(DerniereErreur(), ERROR_SERVICE_MARKED_FOR_DELETE);
    EXPECT_FALSE(DemarrerService("Tourne"));
    EXPECT_EQ(DerniereErreur(), ERROR_SERVICE_MARKED_FOR_DELETE);
    ::kill(e.Processus, SIGKILL);
    for (int i = 0; i < 200 && EtatDuService("Tourne", e); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The deletion completes only once the process is gone; until then the service still answers
    // but can be neither started nor deleted again.
    EXPECT_FALSE(EtatDuService("Tourne", e));
    EXPECT_EQ(DerniereErreur(), ERROR_SERVICE_DOES_NOT_EXIST);
    EXPECT_TRUE(ListerServices().empty());
}

}  // namespace
}  // namespace vx::plateforme
