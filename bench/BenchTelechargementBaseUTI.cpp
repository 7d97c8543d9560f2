// The download of a web server's users base of 20,000 users through the
// console's users-base extension, beside the same manager reading the same
// bytes from memory, in one run:
//   - telechargement: the extension's login on the web-server test server
//     (on its pipe): the base released, made again, published, asked of
//     the server, read, and the console's session opened on it (what the
//     previous login left queued runs before, untimed);
//   - lecture_memoire: the extension's manager makes a base and reads the
//     bytes the server sent for that base, held in memory.
// The users are made once (bench/UtilisateursBench.h) and given to the
// server as the stream it starts with (--base-utilisateurs). After each
// run the loaded base must hold every user: otherwise the program stops
// with an error.
//
//   build/default/bench/vx_bench_telechargement_base_uti

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "application/fenetres/SystemeFenetres.h"
#include "application/identite/InformationApplication.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "bench/ExecutionQt.h"
#include "bench/UtilisateursBench.h"
#include "console/baseutilisateurs/GestionASBaseUTI.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "console/serveurs/PointsDAttacheServeurSignale.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/streams/MemoryStream.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "invocation/tests/OutilsServiceCommunication.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "platform/memoire/AllocateurMemoire.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/FichierBaseUtilisateursEssai.h"
#include "ui/controls/verrouillage/VerrouillageAdmin.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"
#include "users/sessions/ServicesLoginControleur.vxd.h"

namespace {

using namespace vx;
namespace fs = std::filesystem;

constexpr int kUtilisateurs = 20000;
constexpr double kRapportVise = 1.5;
// The user the web-server test server logs its pipe's administrator in as.
constexpr std::uint32_t kIdentAdministrateur = 513;

// The test server of the run, stopped by a failure too: exit runs no
// destructor of ours.
essai::TProcessusServeurEssai* GServeur = nullptr;

[[noreturn]] void Echouer(const std::string& AMessage) {
    std::fprintf(stderr, "vx_bench_telechargement_base_uti: %s\n", AMessage.c_str());
    if (GServeur) GServeur->Arreter(SIGKILL);
    std::exit(2);
}

// Never locked: the login is the pipe's own, with no dialog.
class TVerrouillageBench
    : public Implements<TObjetInterfacable, IVerrouillageAdministrationAuthentification> {
public:
    bool EstVerrouille() override { return false; }
    void Verrouiller(bool) override {}
    void VerrouillerTout() override {}
    void ChangerVerrouillage(bool) override {}
    std::int32_t GetDelaiVerrouillage() override { return 0; }
    void SetDelaiVerrouillage(std::int32_t) override {}
    void ActiverControleActivite(bool) override {}
    TDateTime GetEcheanceVerrouillage() override { return {}; }
    void ConfigurerBoutonVerrouillage(TVXFlatBoutonImage*) override {}
    void ActualiserBoutonVerrouillage(TVXFlatBoutonImage*) override {}
    RefPtr<TInvocateurChangementVerrouillage> GetAbonnesVerrouillage() override { return nullptr; }
};

// The console's side for the whole run: the Qt loop, the test server
// started with the base, the web-server entity on its pipe logged in, its
// extension, and the bytes of one download.
struct TConsoleBench {
    fs::path Dossier = fs::temp_directory_path() /
                       ("vx_bench_telechargement_base_uti-" + std::to_string(getpid()));
    RefPtr<IBouclePrincipale> Boucle = Creer<TBoucleQt>();
    RefPtr<IBouclePrincipale> Ancienne = DefinirBouclePrincipale(Boucle);
    RefPtr<IAttente> Attente = Creer<TAttenteBouclePrincipale>(Boucle);
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    std::unique_ptr<essai::TProcessusServeurEssai> Serveur;
    RefPtr<TGestionServeurAdministreServeurHttpOV> Http;
    TGestionASBaseUTI* Extension = nullptr;
    Octets Flux;

    RefPtr<ISystemeFenetres> AncienSysteme = DefinirSystemeFenetres(CreerSystemeFenetresQt());

    TConsoleBench() {
        fs::create_directories(Dossier);
        const fs::path fichier = Dossier / "base.flux";
        EcrireFluxServeur(fichier);
        Serveur = std::make_unique<essai::TProcessusServeurEssai>(std::vector<std::string>{
            "--profil", "serveur-http", "--base-utilisateurs", fichier.string()});
        GServeur = Serveur.get();
        if (!Serveur->Demarre() || !Serveur->AttendrePret(std::chrono::minutes(5), false))
            Echouer("the test server did not start");
        RecensementServeurHttp::Vider();
        InscrireGestionASBaseUTI();
        Http = Creer<TGestionServeurAdministreServeurHttpOV>(
            RefPtr<IInstanciateurPointDAttache>(Creer<TInstanciateurPointDAttacheTubeNomme>(
                String(u"serveur-essai"), Serveur->Dossier())),
            false, String(u"{5E0B7C21-8D34-4A6F-9C12-7B3E4F5A6D81}"),
            RefPtr<IVerrouillageAdministrationAuthentification>(Creer<TVerrouillageBench>()),
            RefPtr<IGestionTraitementDiffere>(Traitements),
            Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                           TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64,
                                           FRANCE, 0),
            nullptr, false, Attente, TypeServicesServeurHttp{});
        Extension = Http->GetExtension<TGestionASBaseUTI>();
        if (!Extension) Echouer("the entity has no users-base extension");
        essai::AttendreQue(Attente.get(), [&] {
            return Http->EstConnecte() && Http->InterlocuteurDistant()->ProxiesActifs();
        });
        // The entity's own login: the server's token, and the first download.
        Http->SetAuthentificationNecessaire(true);
        if (!Http->TGestionServeurAdministreSignale::VerifierAuthentification())
            Echouer("login refused: " + Utf16VersUtf8(Http->DerniereErreur()));
        Verifier();
        FinirTraitements();
        // The bytes of one download, asked as the extension asks them.
        RefPtr<IInterlocuteur> peer =
            Http->GetInterlocuteur(kAttributInterlocuteurBaseUtilisateurs);
        RefPtr<IInterlocuteur> cible =
            GetInterlocuteurConnecte(peer.get(), kAttributInterlocuteurConnecte);
        RefPtr<IServiceRecupBaseUtilisateurs> service = Supports<IServiceRecupBaseUtilisateurs>(
            peer->GetListeProxies().GetProxy(IServiceRecupBaseUtilisateurs::IID));
        if (!service || !cible) Echouer("no download service on the server");
        Flux = service->RecupererBaseUtilisateurs(cible->GetIdentifiant(), nullptr);
    }
    ~TConsoleBench() {
        Extension = nullptr;
        Http = nullptr;
        RecensementServeurHttp::Vider();
        GServeur = nullptr;
        Serveur.reset();
        DefinirSystemeFenetres(AncienSysteme);
        DefinirBouclePrincipale(Ancienne);
        std::error_code e;
        fs::remove_all(Dossier, e);
    }

    static void EcrireFluxServeur(const fs::path& AFichier) {
        const std::vector<TypeUtilisateur> utilisateurs = bench::CreerUtilisateurs(kUtilisateurs);
        std::unique_ptr<essai::TBaseUtilisateursEssai> base =
            essai::TBaseUtilisateursEssai::Serveur([](const Octets&, const TGUID&) {});
        base->Executer([&] {
            for (TypeUtilisateur u : utilisateurs)
                if (!base->Base().Utilisateur->CreerArticleCS(u))
                    Echouer("a user was not created in the server's base");
        });
        essai::EcrireFichierBaseUtilisateursEssai(*base, AFichier.string());
    }

    // What a login leaves queued (the entity's refresh, which asks the
    // server for its settings) runs before the next timed login: otherwise
    // the main loop runs it while that login waits for the base, and the
    // download is charged with the previous login's work.
    void FinirTraitements() const {
        essai::AttendreQue(Attente.get(),
                           [&] { return !Traitements->ExisteTraitementEnAttente(); });
    }

    // The loaded base holds every user the server was given.
    void Verifier() const {
        TBaseXiUTI* base = Extension->GetBaseUTI();
        if (!base || base->Utilisateur->GetNumerosArticles().size() <
                         static_cast<std::size_t>(kUtilisateurs))
            Echouer("the loaded base misses users");
    }
};

std::unique_ptr<TConsoleBench> GConsole;

TConsoleBench& Console() {
    if (!GConsole) GConsole = std::make_unique<TConsoleBench>();
    return *GConsole;
}

void Telechargement(benchmark::State& AEtat) {
    TConsoleBench& c = Console();
    const TGUID jeton = c.Http->MemorisationJetonLogin().GetJeton();
    for (auto _ : AEtat) {
        c.Extension->SurReussiteLogin(TypeLoginChiffreV2{}, jeton, kIdentAdministrateur);
        AEtat.PauseTiming();
        c.Verifier();
        c.FinirTraitements();
        AEtat.ResumeTiming();
    }
    AEtat.counters["octets"] = static_cast<double>(c.Flux.size());
}

void LectureMemoire(benchmark::State& AEtat) {
    TConsoleBench& c = Console();
    IGestionNetBaseUtilisateurs& gestion = c.Extension->BaseUtilisateurs();
    for (auto _ : AEtat) {
        TMemoryStream flux;
        flux.WriteBuffer(c.Flux.data(), static_cast<std::int64_t>(c.Flux.size()));
        flux.SetPosition(0);
        try {
            gestion.LireDepuisFlux(flux);
        } catch (...) {
            Echouer("reading from memory: " +
                    Utf16VersUtf8(MessageDException(std::current_exception())));
        }
        AEtat.PauseTiming();
        c.Verifier();
        AEtat.ResumeTiming();
    }
}

void Resumer(const bench::TRapportAvecResume& ARapport) {
    const double memoire = ARapport.Temps("lecture_memoire");
    const double telechargement = ARapport.Temps("telechargement");
    std::printf("\n%-18s %12s %10s\n", "Step", "ms", "x memory");
    for (const char* etape : {"telechargement", "lecture_memoire"}) {
        const double t = ARapport.Temps(etape);
        std::printf("%-18s %12.1f %10.2f\n", etape, t, memoire > 0 ? t / memoire : 0.0);
    }
    std::printf("\nAim: telechargement <= %.1f x memory: %s\n", kRapportVise,
                memoire > 0 && telechargement / memoire <= kRapportVise ? "MET" : "MISSED");
    // While Qt still runs: the entity's windows system goes with it.
    GConsole.reset();
}

}  // namespace

int main(int argc, char** argv) {
    // The console's allocator policy, which its main sets first too: the
    // download's messages are allocated and freed as in the console.
    plateforme::ReglerAllocateurMemoire();
    benchmark::RegisterBenchmark("telechargement", Telechargement)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark("lecture_memoire", LectureMemoire)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    return bench::ExecuterAvecQt(argc, argv, Resumer);
}
