// The operations journal against the plainest journal there is: 10,000
// additions to a journal that starts with 999 entries (so rotations
// happen: one every 500 additions), beside appending the same lines to a
// plain file with one file sync per line, in the same run. The journal's
// format makes each addition rewrite the whole document (up to 1000
// entries), then replace the file through a synced temporary file and a
// synced folder: the ratio is that cost, paid for a file that always reads
// whole after a crash.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/RapportBench.h"
#include "foundation/text/Utf.h"
#include "platform/fichiers/Fichiers.h"
#include "updates/journal/JournalOperations.h"

namespace {

namespace fs = std::filesystem;
constexpr int kAjouts = 10000;

std::string Message(int ANumero) {
    return "Connexion au serveur 192.168.0." + std::to_string(ANumero % 250) +
           " : opération numéro " + std::to_string(ANumero);
}

fs::path DossierBench(const char* ANom) {
    const fs::path d = fs::temp_directory_path() / ANom;
    fs::remove_all(d);
    fs::create_directories(d / "JournalOperations");
    return d;
}

void Journal(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        const fs::path d = DossierBench("vx-bench-journal");
        {
            std::string x =
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><JOURNAUXPRECEDENTS "
                "INDICEMAX=\"0\"/><EVENTS>";
            for (int i = 0; i < 999; ++i)
                x += "<EVENT><CATEGORIE>BASE</CATEGORIE><STATUT>0</STATUT><MESSAGE>" + Message(i) +
                     "</MESSAGE><DATE>2024-03-05T14:02:11.123+01:00</DATE></EVENT>";
            std::ofstream(d / "JournalOperations" / "JournalOperations.xml")
                << x << "</EVENTS></ROOT>";
        }
        vx::RefPtr<vx::TAdminServeurJournalEvenement> journal(
            vx::Creer<vx::TAdminServeurJournalEvenement>(
                vx::Utf8VersUtf16(d.string()), vx::String(), u"JournalOperations",
                u"JournalOperations_%d.xml", u"JournalOperations.xml",
                vx::TLimitesJournalOperations{}));
        AEtat.ResumeTiming();
        for (int i = 0; i < kAjouts; ++i)
            journal->AjouterEvenement({u"BASE"}, 0, vx::Utf8VersUtf16(Message(999 + i)));
        AEtat.PauseTiming();
        journal = nullptr;
        fs::remove_all(d);
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * kAjouts);
}

void FichierSimple(benchmark::State& AEtat) {
    namespace pf = vx::plateforme;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        const fs::path d = DossierBench("vx-bench-journal-simple");
        const pf::DescripteurFichier f =
            pf::OuvrirFichier((d / "journal.txt").string(), pf::AccesFichier::Ecriture,
                              pf::CreationFichier::CreerToujours, pf::PartageFichier::Tous);
        AEtat.ResumeTiming();
        for (int i = 0; i < kAjouts; ++i) {
            const std::string ligne = Message(999 + i) + "\n";
            if (pf::EcrireFichier(f, ligne.data(), ligne.size()) < 0 || !pf::SynchroniserFichier(f))
                AEtat.SkipWithError("write failed");
        }
        AEtat.PauseTiming();
        pf::FermerFichier(f);
        fs::remove_all(d);
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * kAjouts);
}

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    const double journal = ARapport.Temps("Journal"), simple = ARapport.Temps("FichierSimple");
    if (journal <= 0 || simple <= 0) return;
    // The times are in milliseconds for kAjouts additions.
    std::printf("\n%-16s %14s\n", "", "entries/s");
    std::printf("%-16s %14.0f\n", "journal", kAjouts / (journal / 1000));
    std::printf("%-16s %14.0f\n", "plain file", kAjouts / (simple / 1000));
    std::printf("journal / plain file (time): %.1f\n", journal / simple);
}

}  // namespace

BENCHMARK(Journal)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(FichierSimple)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
    return vx::bench::ExecuterAvecResume(argc, argv, Resumer);
}
