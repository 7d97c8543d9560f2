// The journal viewer over a full journal: a live file of 999 entries and
// the 49 archives of 500 a journal keeps, read by the operations journal
// from disk, shown by the viewer's frame as the console shows it (its wait
// window at each reading, its list filled and laid out):
// - the first page (the live journal);
// - from there, paging to the last (one archive a page);
// beside the anchors of the same run: libxml2 parsing the live file and
// ordering its entries by date, then the same over every file. Aim: the
// first page within 2x the live file's anchor, paging to the last within
// 2x the whole anchor.
//   build/default/bench/vx_bench_visionneuse_journal

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/ExecutionQt.h"
#include "console/journal/FrameJournalDesEvenements.h"
#include "foundation/text/Utf.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"
#include "updates/journal/JournalOperations.h"

namespace fs = std::filesystem;

namespace {

constexpr int kEntreesVivantes = 999;
constexpr int kArchives = 49;
constexpr int kEntreesParArchive = 500;

std::string Entree(int ANumero) {
    // One entry a minute, from 2026-01-01; every tenth a warning.
    const int minutes = ANumero;
    char date[64];
    std::snprintf(date, sizeof date, "2026-%02d-%02dT%02d:%02d:00.000Z", 1 + minutes / 43200 % 12,
                  1 + minutes / 1440 % 28, minutes / 60 % 24, minutes % 60);
    return "<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>" + std::to_string(ANumero % 10 ? 0 : 1) +
           "</STATUT><MESSAGE>Opération numéro " + std::to_string(ANumero) +
           " sur la base Planning.vxb</MESSAGE><DATE>" + date + "</DATE></EVENT>";
}

// The journal's files as the journal writes them, oldest archive
// numbered 1.
struct TJournalBench {
    fs::path Dossier;
    std::vector<std::string> Fichiers;  // the live file first

    TJournalBench() {
        Dossier =
            fs::temp_directory_path() / ("vx-bench-visionneuse-" + std::to_string(::getpid()));
        const fs::path journal = Dossier / "JournalOperations";
        fs::create_directories(journal);
        int numero = 0;
        for (int a = 1; a <= kArchives; ++a) {
            const std::string nom = "JournalOperations_" + std::to_string(a) + ".xml";
            std::ofstream f(journal / nom);
            f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><EVENTS>";
            for (int i = 0; i < kEntreesParArchive; ++i) f << Entree(numero++);
            f << "</EVENTS></ROOT>\n";
        }
        std::ofstream f(journal / "JournalOperations.xml");
        f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><JOURNAUXPRECEDENTS INDICEMAX=\""
          << kArchives << "\">";
        for (int a = kArchives; a >= 1; --a)
            f << "<JOURNAL>JournalOperations_" << a << ".xml</JOURNAL>";
        f << "</JOURNAUXPRECEDENTS><EVENTS>";
        for (int i = 0; i < kEntreesVivantes; ++i) f << Entree(numero++);
        f << "</EVENTS></ROOT>\n";
        Fichiers.push_back((journal / "JournalOperations.xml").string());
        for (int a = kArchives; a >= 1; --a)
            Fichiers.push_back(
                (journal / ("JournalOperations_" + std::to_string(a) + ".xml")).string());
    }
    ~TJournalBench() {
        std::error_code e;
        fs::remove_all(Dossier, e);
    }
};

TJournalBench& Journal() {
    static TJournalBench journal;
    return journal;
}

// What a skinned window needs, as the console sets it up.
struct TEnvironnementFenetres {
    vx::RefPtr<vx::TBoucleQt> Boucle = vx::DemarrerCoucheFenetres();
    vx::RefPtr<vx::IGestionSkin> Skin{vx::Creer<vx::TGestionSkin>(nullptr)};
    vx::TInscriptionCacheImages Images;
    TEnvironnementFenetres() {
        vx::TSingletonDictionnaireExtensions::AjouterExtensions({vx::IGestionSkin::IID},
                                                                Skin.get());
    }
    ~TEnvironnementFenetres() {
        vx::TSingletonDictionnaireExtensions::SupprimerExtension(vx::IGestionSkin::IID);
    }
};

TEnvironnementFenetres& Environnement() {
    static TEnvironnementFenetres environnement;
    return environnement;
}

vx::RefPtr<vx::TAdminServeurJournalEvenement> Source() {
    return vx::Creer<vx::TAdminServeurJournalEvenement>(
        vx::Utf8VersUtf16(Journal().Dossier.string()), vx::String(), u"JournalOperations",
        u"JournalOperations_%d.xml", u"JournalOperations.xml", vx::TLimitesJournalOperations{});
}

// The frame in a form of a screen's size.
struct TVisionneuse {
    vx::TForm Forme{nullptr};
    vx::TFrameJournalDesEvenements* Cadre = new vx::TFrameJournalDesEvenements(&Forme);
    TVisionneuse() {
        Forme.SetBounds(0, 0, 1280, 800);
        Cadre->SetParent(&Forme);
        Cadre->SetAlign(vx::alClient);
    }
};

void VisionneusePremierePage(benchmark::State& AEtat) {
    Environnement();
    std::size_t lignes = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto source = Source();
        TVisionneuse v;
        AEtat.ResumeTiming();
        v.Cadre->Show(vx::RefPtr<vx::ISourceJournalEvenements>(source.get()), {});
        lignes = v.Cadre->Pages().Nombre();
    }
    if (lignes != kEntreesVivantes) AEtat.SkipWithError("the first page is not the live journal");
}

void VisionneuseJusquALaDerniere(benchmark::State& AEtat) {
    Environnement();
    int pages = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto source = Source();
        TVisionneuse v;
        v.Cadre->Show(vx::RefPtr<vx::ISourceJournalEvenements>(source.get()), {});
        pages = 1;
        AEtat.ResumeTiming();
        while (v.Cadre->Pages().SuivantPossible()) {
            v.Cadre->BtnSuivantClick();
            ++pages;
        }
    }
    if (pages != 1 + kArchives) AEtat.SkipWithError("the archives are not one a page");
}

// libxml2's parse of the files and the entries' dates in order.
std::size_t Ancre(std::size_t AFichiers) {
    std::vector<std::string> dates;
    for (std::size_t i = 0; i < AFichiers; ++i) {
        xmlDocPtr d = xmlReadFile(Journal().Fichiers[i].c_str(), nullptr, XML_PARSE_NONET);
        if (!d) return 0;
        for (xmlNodePtr racine = xmlDocGetRootElement(d)->children; racine; racine = racine->next) {
            if (racine->type != XML_ELEMENT_NODE || xmlStrcmp(racine->name, BAD_CAST "EVENTS"))
                continue;
            for (xmlNodePtr e = racine->children; e; e = e->next)
                for (xmlNodePtr c = e->children; c; c = c->next)
                    if (c->type == XML_ELEMENT_NODE && !xmlStrcmp(c->name, BAD_CAST "DATE")) {
                        xmlChar* t = xmlNodeGetContent(c);
                        dates.emplace_back(reinterpret_cast<const char*>(t));
                        xmlFree(t);
                    }
        }
        xmlFreeDoc(d);
    }
    std::sort(dates.begin(), dates.end(), std::greater<>());
    return dates.size();
}

void AncreFichierVivant(benchmark::State& AEtat) {
    std::size_t n = 0;
    for (auto _ : AEtat) benchmark::DoNotOptimize(n = Ancre(1));
    if (n != kEntreesVivantes) AEtat.SkipWithError("live file misread");
}

void AncreTousLesFichiers(benchmark::State& AEtat) {
    std::size_t n = 0;
    for (auto _ : AEtat) benchmark::DoNotOptimize(n = Ancre(Journal().Fichiers.size()));
    if (n != kEntreesVivantes + kArchives * kEntreesParArchive)
        AEtat.SkipWithError("files misread");
}

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    const auto ligne = [&](const char* ATitre, const std::string& AVisionneuse,
                           const std::string& AAncre) {
        const double v = ARapport.Temps(AVisionneuse);
        const double a = ARapport.Temps(AAncre);
        if (v <= 0 || a <= 0) return;
        std::printf("%-34s viewer %8.2f ms  anchor %8.2f ms  ratio %.2f (aim: at most 2)\n", ATitre,
                    v, a, v / a);
    };
    ligne("first page / live file", "VisionneusePremierePage", "AncreFichierVivant");
    ligne("paging to the last / every file", "VisionneuseJusquALaDerniere", "AncreTousLesFichiers");
}

}  // namespace

BENCHMARK(AncreFichierVivant)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VisionneusePremierePage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AncreTousLesFichiers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VisionneuseJusquALaDerniere)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
    return vx::bench::ExecuterAvecQt(argc, argv, Resumer);
}
