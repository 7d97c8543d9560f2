/*
 * Runs two startup modes through Execute, the one that finds or closes sister copies of a program
 * and the one that opens the certificate import wizard, then compares exit codes, live processes
 * and recorded calls. The modes take their switch from the command line, so the fixture installs a
 * substitute line before each test. Child processes made from /bin/sleep play the copies, and a
 * subclass of the closing mode supplies the path to look for and can throw in a chosen phase. The
 * fixture keeps the handle of each launched copy, which TearDown ends and closes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "application/modes/ApplicationFermetureApplicationSoeurs.h"
#include "application/modes/ApplicationImportCertificat.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "foundation/text/Utf.h"
#include "platform/certificats/MagasinFichiers.h"
#include "platform/handles/Handle.h"
#include "platform/processus/ProcessusEnfant.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"
#include "transport/certificats/DialoguesCertificats.h"

namespace vx {
namespace {

// Copies of a small program, each in a folder of its own, stand for the
// sister copies: their path is this test's alone.
class ModesDemarrageTest : public tests::TestReglagesRestaures {
protected:
    // An empty list still leaves the program name on the line, so a test that wants no switch has
    // nothing to do.
    void SetUp() override { Ligne({}); }
    // Also covers copies that a test has already seen closed: their handles still belong to the
    // fixture and are released here alone. A copy left running would otherwise sleep on after the
    // test.
    void TearDown() override {
        for (plateforme::THandle copie : FCopies) {
            plateforme::TerminerProcessus(copie, 0);
            plateforme::FermerHandle(copie);
        }
    }
    // The program name takes index 0, so Ligne({u"-RechercherUniquement"}) gives two entries with
    // the switch at index 1.
    void Ligne(std::vector<String> AMots) {
        AMots.insert(AMots.begin(), u"/opt/velmont/Console");
        ReglerVers<std::vector<String>>(&tests::DefinirParametresEssai, {}, std::move(AMots));
    }
    // Asking twice for one folder gives the same path, which is what makes two launches sisters.
    std::string Programme(const std::string& ADossier) {
        const auto dossier = FDossier.Chemin() / ADossier;
        std::filesystem::create_directories(dossier);
        const auto programme = dossier / "sleep";
        // A program already in place is kept: copy_file reports an error when its target exists.
        if (!std::filesystem::exists(programme))
            std::filesystem::copy_file("/bin/sleep", programme);
        return programme.string();
    }
    // The argument is the number of seconds to sleep, long enough to outlast any check made on the
    // copy.
    plateforme::THandle Lancer(const std::string& AProgramme) {
        plateforme::DemandeLancement demande;
        demande.Programme = AProgramme;
        demande.Arguments = {"600"};
        const plateforme::THandle copie = plateforme::LancerProcessus(demande);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_NE(copie, plateforme::INVALID_HANDLE_VALUE);
        FCopies.push_back(copie);
        return copie;
    }
    // True needs both a successful query and the still-active code; a query that fails counts as
    // not running.
    static bool EnCours(plateforme::THandle ACopie) {
        std::uint32_t code = 0;
        return plateforme::CodeSortieProcessus(ACopie, code) && code == plateforme::STILL_ACTIVE;
    }

    tests::TDossierTemporaire FDossier;
    std::vector<plateforme::THandle> FCopies;
};

// The mode on a given path, its phases possibly failing.
class TFermetureEssai : public TApplicationFermetureApplicationSoeurs {
public:
    // APhaseQuiLeve is 0 for no failure, or 1, 2 or 3 to throw in Initialiser, Executer or
    // Terminer.
    TFermetureEssai(String AChemin, int APhaseQuiLeve = 0)
        : FChemin(std::move(AChemin)), FPhase(APhaseQuiLeve) {
        SetDelais({0, 10000});
    }

protected:
    // Without this override the mode would look for copies of the test runner's own executable.
    String CheminApplication() override { return FChemin; }
    void Initialiser() override {
        TApplicationFermetureApplicationSoeurs::Initialiser();
        if (FPhase == 1) throw Exception(u"un");
    }
    // The failure comes before the inherited work, so no copy is searched for or closed; in the
    // two other phases the inherited work is done first.
    void Executer() override {
        if (FPhase == 2) throw Exception(u"deux");
        TApplicationFermetureApplicationSoeurs::Executer();
    }
    void Terminer() override {
        TApplicationFermetureApplicationSoeurs::Terminer();
        if (FPhase == 3) throw Exception(u"trois");
    }

private:
    String FChemin;
    int FPhase;
};

// An exception thrown in a phase does not come out of Execute: it shows in the exit code read
// afterwards.
std::int32_t CodeDuMode(const std::string& AChemin, int APhaseQuiLeve = 0) {
    TFermetureEssai mode(Utf8VersUtf16(AChemin), APhaseQuiLeve);
    mode.Execute();
    return mode.GetCodeSortie();
}

TEST_F(ModesDemarrageTest, RechercherUniquementCompteLesCopiesDuMemeCheminSansLesFermer) {
    Ligne({u"-RechercherUniquement"});
    const std::string programme = Programme("a");
    EXPECT_EQ(CodeDuMode(programme), kCodeSortieSoeursAucune);
    // A copy from another folder is not a sister.
    Lancer(Programme("b"));
    EXPECT_EQ(CodeDuMode(programme), kCodeSortieSoeursAucune);
    const plateforme::THandle soeur = Lancer(programme);
    EXPECT_EQ(CodeDuMode(programme), kCodeSortieSoeursTrouvees);
    EXPECT_TRUE(EnCours(soeur));
    // The direct call counts 1, so the copy from folder b, still running, is left out here as
    // well.
    EXPECT_EQ(FermerApplicationsSoeurs(Utf8VersUtf16(programme), true), 1);
}

// The exit code after a successful closing is the one given when no copy was found at all. Two
// sisters are launched to show that the closing does not stop at the first.
TEST_F(ModesDemarrageTest, SansLeSwitchLesCopiesSontFermees) {
    const std::string programme = Programme("a");
    const plateforme::THandle premiere = Lancer(programme);
    const plateforme::THandle seconde = Lancer(programme);
    const plateforme::THandle autre = Lancer(Programme("b"));
    // The copies ignore the stop message; the system's request ends them.
    EXPECT_EQ(CodeDuMode(programme), kCodeSortieSoeursAucune);
    EXPECT_FALSE(EnCours(premiere));
    EXPECT_FALSE(EnCours(seconde));
    EXPECT_TRUE(EnCours(autre));
}

// No copy is running, so each code can come only from the phase that throws.
TEST_F(ModesDemarrageTest, LesEchecsDeChaquePhaseDonnentLeurCode) {
    const std::string programme = Programme("a");
    EXPECT_EQ(CodeDuMode(programme, 1), kCodeSortieErreurInitialisation);
    EXPECT_EQ(CodeDuMode(programme, 2), kCodeSortieErreurExecution);
    EXPECT_EQ(CodeDuMode(programme, 3), kCodeSortieErreurTerminaison);
}

TEST_F(ModesDemarrageTest, LeModeLitSonCheminEtSonSwitch) {
    Ligne({u"-RechercherUniquement"});
    // Executer is emptied so that the mode reads its path and switch without looking for real
    // copies of the test runner.
    struct TLecture : TApplicationFermetureApplicationSoeurs {
        void Executer() override {}
    } mode;
    mode.Execute();
    std::string exe;
    ASSERT_TRUE(plateforme::CheminExecutable(exe));
    EXPECT_EQ(mode.GetCheminCompletApplication(), Utf8VersUtf16(exe));
    EXPECT_TRUE(mode.GetChercherSeulement());
}

// The wizard, noted instead of shown.
class TDialoguesNotes : public Implements<TObjetInterfacable, IDialoguesCertificats> {
public:
    // Each call adds one title, so the size of Imports tells how often the wizard was opened; the
    // other fields keep the values of the last call.
    void ImporterCertificatParAssistant(void* AParent, const String& ATitre,
                                        const RefPtr<IMagasinCertificats>& AMagasin,
                                        bool AOrdinateurLocal) override {
        Imports.push_back(ATitre);
        SansParent = AParent == nullptr;
        Magasin = AMagasin;
        Machine = AOrdinateurLocal;
    }
    void AfficherCertificat(void*, const RefPtr<ICertificat>&) override {}
    RefPtr<ICertificat> ChoisirCertificat(const RefPtr<IMagasinCertificats>&, void*) override {
        return nullptr;
    }
    std::vector<String> Imports;
    bool SansParent = false;
    bool Machine = false;
    // Holds a reference, so the store can still be examined once the mode has run.
    RefPtr<IMagasinCertificats> Magasin;
};

TEST_F(ModesDemarrageTest, LImportDeCertificatsOuvreLAssistantPourUnAdministrateurSeulement) {
    // Must come before Execute: the store the mode opens is then the folder magasins/MY under the
    // temporary folder, not the machine's real one.
    plateforme::DefinirRacineMagasins(plateforme::PorteeMagasin::Machine,
                                      (FDossier.Chemin() / "magasins").string());
    auto dialogues = RefPtr<TDialoguesNotes>(Creer<TDialoguesNotes>());
    ReglerEchange(&DefinirDialoguesCertificats, RefPtr<IDialoguesCertificats>(dialogues));
    TApplicationImportCertificat mode(nullptr);
    mode.Execute();
    // The account running the tests decides which side is seen.
    if (EstMembreAdministrateurs()) {
        // Comparing the whole list checks the title and also that the wizard was opened just once.
        ASSERT_EQ(dialogues->Imports, std::vector<String>{u"Import de certificats"});
        EXPECT_TRUE(dialogues->SansParent);
        EXPECT_TRUE(dialogues->Machine);
        EXPECT_EQ(dialogues->Magasin->Handle(),
                  Utf8VersUtf16((FDossier.Chemin() / "magasins" / "MY").string()));
    } else {
        EXPECT_TRUE(dialogues->Imports.empty());
    }
    plateforme::DefinirRacineMagasins(plateforme::PorteeMagasin::Machine, "");
}

}  // namespace
}  // namespace vx
