// A program killed while it saves a settings file leaves the old document
// or the new one, never a damaged file, and never the file's mutex held.
//
// The writer saves two large documents in turn, without end, until it is
// killed: a forked child of this test, or, when other threads run here
// (which a fork must not copy half-way), this test program started again
// on the test CoupureEcriture.Ecrivain with the file to write in
// VX_ECRIVAIN_FICHIER.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "platform/synchronisation/MutexNomme.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/DossierTemporaire.h"
#include "testing/TubesBruts.h"

namespace vx {
namespace {

constexpr const char* kVariableFichier = "VX_ECRIVAIN_FICHIER";
// The descriptor on which the writer says that its first save is done.
constexpr const char* kVariableSignal = "VX_ECRIVAIN_SIGNAL";
constexpr int kLignes = 600;
constexpr int kCoupures = 200;

// A generation's document: kLignes entries that all carry its letter.
void Remplir(IPersistanceParametresApplicatif* AFichier, const String& AGeneration) {
    const RefPtr<IDOMNode> section = AFichier->AjouterNoeud(u"GRANDE", 1, true);
    TXMLUtils::AffecterAttribut(section.get(), u"GENERATION", AGeneration);
    for (int i = 0; i < kLignes; ++i)
        TXMLUtils::AjouterNoeudTexte(section.get(), u"LIGNE",
                                     AGeneration + u"-" + IntToStr(i) + u"-valeur assez longue");
}

// Saves the two generations in turn without end; says on ASignal when the
// first save is done. Returns only when a save fails.
void EcrireSansFin(const char* AFichier, int ASignal) {
    const auto f = TPersistanceParametresApplicatif::CreateFichier(Utf8VersUtf16(AFichier), nullptr,
                                                                   String(u"1"));
    for (int n = 0;; ++n) {
        Remplir(f.get(), n % 2 ? u"B" : u"A");
        if (!f->EcrireFichier()) return;
        // Ready: the parent may kill from now on.
        const char c = 'o';
        if (n == 0 && ::write(ASignal, &c, 1) != 1) return;
    }
}

TEST(CoupureEcriture, Ecrivain) {
    const char* fichier = ::getenv(kVariableFichier);
    const char* signal = ::getenv(kVariableSignal);
    if (!fichier || !signal) GTEST_SKIP() << "only run as the writer of CoupureEcriture.Tuer";
    EcrireSansFin(fichier, std::atoi(signal));
    FAIL() << "a save failed";
}

// A process with one thread may fork and go on in the child; otherwise the
// writer is this program started again.
bool UnSeulThread() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n == 1;
}

pid_t LancerEcrivain(const std::string& AFichier, const std::string& AVerrous,
                     plateforme::DescripteurPossede& ALecture) {
    // The program started again writes to the end whose number it is given:
    // that end stays open across exec.
    tests::TubeBrut tube;
    if (tests::CreerTubeBrut(tube, 0) != 0) return -1;
    const bool seul = UnSeulThread();
    const pid_t pid = ::fork();
    if (pid == 0 && seul) {
        tube.Lecture.Reinitialiser();
        EcrireSansFin(AFichier.c_str(), tube.Ecriture.Valeur());
        ::_exit(1);
    }
    if (pid == 0) {
        const int silence = ::open("/dev/null", O_WRONLY);
        ::dup2(silence, STDOUT_FILENO);
        tube.Lecture.Reinitialiser();
        ::setenv(kVariableFichier, AFichier.c_str(), 1);
        ::setenv(kVariableSignal, std::to_string(tube.Ecriture.Valeur()).c_str(), 1);
        // The same locks folder as this test's.
        ::setenv("VELMONT_VERROUS_MACHINE", AVerrous.c_str(), 1);
        ::execl("/proc/self/exe", "application_tests", "--gtest_filter=CoupureEcriture.Ecrivain",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ALecture = std::move(tube.Lecture);
    return pid;
}

// The file reads as one whole generation.
void VerifierEntier(const std::string& AFichier) {
    const auto f = TPersistanceParametresApplicatif::CreateFichier(Utf8VersUtf16(AFichier), nullptr,
                                                                   String(u"1"));
    ASSERT_FALSE(f->GetCorrompu());
    RefPtr<IDOMNode> section;
    bool modele = false;
    std::int32_t version = 0;
    ASSERT_TRUE(f->AtteindreNoeud(u"GRANDE", section, modele, version));
    const String generation = TXMLUtils::ValeurAttribut(section.get(), u"GENERATION");
    ASSERT_TRUE(generation == u"A" || generation == u"B");
    const auto lignes = section->SelectNodes(u"LIGNE");
    ASSERT_EQ(lignes.size(), static_cast<std::size_t>(kLignes));
    EXPECT_EQ(TXMLUtils::ValeurTexte(lignes.back().get(), u"", u""),
              generation + u"-" + IntToStr(kLignes - 1) + u"-valeur assez longue");
    plateforme::MutexNomme mutex(Utf16VersUtf8(NomMutexFichierParametres(Utf8VersUtf16(AFichier))));
    ASSERT_TRUE(mutex.Prendre(0)) << "the killed writer's mutex is free";
    mutex.Rendre();
}

TEST(CoupureEcriture, Tuer) {
    tests::TDossierTemporaire dossier;
    const std::string verrous = (dossier / "verrous").string();
    plateforme::DefinirDossierVerrousMachine(verrous);
    const std::string fichier = (dossier / "config.xcfg").string();
    std::mt19937 hasard(std::random_device{}());
    std::uniform_int_distribution<int> attente(0, 15000);
    for (int i = 0; i < kCoupures && !HasFatalFailure(); ++i) {
        plateforme::DescripteurPossede lecture;
        const pid_t pid = LancerEcrivain(fichier, verrous, lecture);
        ASSERT_GT(pid, 0);
        char c = 0;
        const bool pret = ::read(lecture.Valeur(), &c, 1) == 1;
        lecture.Reinitialiser();
        if (pret) std::this_thread::sleep_for(std::chrono::microseconds(attente(hasard)));
        ::kill(pid, SIGKILL);
        int statut = 0;
        ::waitpid(pid, &statut, 0);
        ASSERT_TRUE(pret) << "the writer did not start";
        VerifierEntier(fichier);
    }
    plateforme::DefinirDossierVerrousMachine("");
}

}  // namespace
}  // namespace vx
