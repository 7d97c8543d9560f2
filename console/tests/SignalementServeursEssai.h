#pragma once
// What the tests of start signalling share: the machine's folders moved
// into the test's temporary folder for this process and for the processes
// it starts (the runtime folder of the pipes, the machine registry store
// holding the common data folder's override, the machine locks), the
// second console (vx_console_essai) as a child process whose lines are
// read while the test's own loop runs, local test servers, and a console
// of the test's own (testing/console_essai/ConsoleLocaleEssai.h).

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/tests/DialoguesEssai.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/registre/ImplSurchargeRepertoiresWindows.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/ConditionAttenteBouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "invocation/tests/OutilsServiceCommunication.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/LigneAvecDelai.h"
#include "testing/TubesBruts.h"
#include "testing/console_essai/ConsoleLocaleEssai.h"

extern char** environ;

namespace vx::tests {

// The second console: started with the environment of the test, its
// lines gathered as they come.
class TProcessusConsoleEssai {
public:
    TProcessusConsoleEssai() {
        TubeBrut tube;
        if (CreerTubeBrut(tube) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube.Ecriture.Valeur(), STDOUT_FILENO);
        std::string programme = VX_CONSOLE_ESSAI;
        char* argv[] = {programme.data(), nullptr};
        if (posix_spawn(&FPid, argv[0], &actions, nullptr, argv, environ) != 0) FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        tube.Ecriture.Reinitialiser();
        FSortie = std::move(tube.Lecture);
    }
    ~TProcessusConsoleEssai() {
        Arreter(SIGKILL);
        FSortie.Reinitialiser();
    }
    TProcessusConsoleEssai(const TProcessusConsoleEssai&) = delete;
    TProcessusConsoleEssai& operator=(const TProcessusConsoleEssai&) = delete;

    bool Demarre() const { return FPid > 0 && FSortie.EstOuvert(); }

    // Takes the lines already written, without waiting for more.
    void Lire() {
        while (FSortie.EstOuvert()) {
            pollfd p{FSortie.Valeur(), POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0) return;
            // A line is written whole: the rest of it is there or comes now.
            const std::optional<std::string> ligne =
                LireLigneAvecDelai(FSortie.Valeur(), std::chrono::milliseconds(1000));
            if (!ligne) return;
            Lignes.push_back(*ligne);
        }
    }
    bool AVu(const std::string& ALigne) const {
        return std::find(Lignes.begin(), Lignes.end(), ALigne) != Lignes.end();
    }
    // The last role line (PROPRIETAIRE, AUDITEUR or SANS).
    std::string Role() const {
        for (auto l = Lignes.rbegin(); l != Lignes.rend(); ++l)
            if (*l == "PROPRIETAIRE" || *l == "AUDITEUR" || *l == "SANS") return *l;
        return {};
    }
    std::size_t Ajouts() const {
        return static_cast<std::size_t>(
            std::count_if(Lignes.begin(), Lignes.end(),
                          [](const std::string& l) { return l.rfind("AJOUT ", 0) == 0; }));
    }
    // Sends ASignal and waits for the end: the status as waitpid gives it.
    int Arreter(int ASignal) { return tests::ArreterProcessus(FPid, ASignal); }

    std::vector<std::string> Lignes;

private:
    pid_t FPid = -1;
    plateforme::DescripteurPossede FSortie;
};

class TestSignalementServeurs : public TestDialogues {
protected:
    TestSignalementServeurs() {
        ::chmod(FDossier.Dossier("run").c_str(), 0700);
        // The list's folder for every process of the test: the machine
        // store's override of the common data folder.
        RefPtr<ISurchargeRepertoiresWindows> surcharges = CreerSurchargeRepertoiresWindows();
        surcharges->AjouterSurcharge(kSurchargeDonneesCommunes,
                                     Utf8VersUtf16(FDossier.Dossier("commun").string()));
        CalculDossierSpecial::EnregistrerSurchargesRepertoires(surcharges.get());
    }
    ~TestSignalementServeurs() override {
        Console.reset();
        Consoles.clear();
        Serveurs.clear();
        Traitements->ViderTraitements();
    }

    // The console of the test's own process.
    void CreerConsole() {
        Console = std::make_unique<essai::TConsoleLocaleEssai>(
            essai::OptionsConsoleLocaleEssai{}, RefPtr<IGestionTraitementDiffere>(Traitements),
            Attente, [this](const std::string& ALigne) { Journal.push_back(ALigne); });
    }
    TProcessusConsoleEssai& DemarrerConsole() {
        Consoles.push_back(std::make_unique<TProcessusConsoleEssai>());
        EXPECT_TRUE(Consoles.back()->Demarre());
        return *Consoles.back();
    }
    // A local test server under that identifier (its pipe's name too); its
    // ready line comes once its start is signalled, so it is read once the
    // loop has let the consoles take the signal.
    essai::TProcessusServeurEssai& DemarrerServeur(const std::string& AIdentifiant) {
        Serveurs.push_back(std::make_unique<essai::TProcessusServeurEssai>(
            std::vector<std::string>{"--tube", AIdentifiant, "--local", "1", "--nom", AIdentifiant},
            false));
        EXPECT_TRUE(Serveurs.back()->Demarre());
        return *Serveurs.back();
    }
    // The ready lines of the servers started, read while the loop runs (a
    // server prints it once the consoles took its start: blocking on it
    // would keep this process's console from answering). True once every
    // server has printed one.
    bool LignesPretLues() {
        bool toutes = true;
        for (std::size_t i = 0; i < Serveurs.size(); ++i) {
            if (LignesPret.size() <= i) LignesPret.emplace_back();
            if (LignesPret[i]) continue;
            if (Serveurs[i]->SortieALire())
                LignesPret[i] = Serveurs[i]->LigneDePret(std::chrono::milliseconds(1000));
            toutes = toutes && LignesPret[i].has_value();
        }
        return toutes;
    }
    bool ConsoleMontre(const std::string& AIdentifiant) const {
        const std::vector<std::string> ids = Console->Identifiants();
        return std::find(ids.begin(), ids.end(), AIdentifiant) != ids.end();
    }

    // Runs the loop, the main loop's own services at rest as the console's
    // main loop runs them, the second consoles' lines read, until ATest
    // holds or ADelai has passed (of the system's clock: a peer that never
    // does what is awaited fails the test instead of hanging it).
    bool AttendreQue(const std::function<bool()>& ATest,
                     std::chrono::milliseconds ADelai = std::chrono::seconds(15)) {
        const auto fin = std::chrono::steady_clock::now() + ADelai;
        const RefPtr<IConditionFinDAttente> principale = CreerConditionAttenteBouclePrincipale();
        bool tenu = false;
        RefPtr<TConditionAuRepos> condition(Creer<TConditionAuRepos>([&](bool AAuRepos) {
            if (AAuRepos)
                for (int i = 0; i < 100 && principale->AttenteTerminee(false, true); ++i) {
                }
            for (const auto& console : Consoles) console->Lire();
            tenu = ATest();
            return tenu || std::chrono::steady_clock::now() > fin;
        }));
        Attente->Attendre(condition.get(), 50);
        return tenu;
    }

    const std::filesystem::path& Dossier() const { return FDossier.Chemin(); }

    std::int64_t Horloge = 50000;
    RefPtr<IAttente> Attente =
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    std::unique_ptr<essai::TConsoleLocaleEssai> Console;
    std::vector<std::string> Journal;
    std::vector<std::unique_ptr<TProcessusConsoleEssai>> Consoles;
    std::vector<std::unique_ptr<essai::TProcessusServeurEssai>> Serveurs;
    std::vector<std::optional<std::string>> LignesPret;

private:
    class TConditionAuRepos : public Implements<TObjetInterfacable, IConditionFinDAttente> {
    public:
        explicit TConditionAuRepos(std::function<bool(bool)> ATest) : FTest(std::move(ATest)) {}
        bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override {
            return AArretEnCours || FTest(AAuRepos);
        }

    private:
        std::function<bool(bool)> FTest;
    };

    // First: the folders are moved before anything computes them.
    TDossierTemporaire FDossier;
    TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
    TVariableEnvironnement FRegistre{"VELMONT_REGISTRE_MACHINE",
                                     FDossier.Dossier("registre").string()};
    TVariableEnvironnement FVerrous{"VELMONT_VERROUS_MACHINE",
                                    FDossier.Dossier("verrous").string()};
};

}  // namespace vx::tests
