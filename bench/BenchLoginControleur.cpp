// A console's login to the test server over the order layer, with the
// download of a users database of 100,000 users, beside the users-database
// manager loading the same base from its profiles file, in one run:
//   - login/ordres: the login manager's authentication and login through a
//     controller client (TVxClient) connected on loopback, then the
//     download of the server's users database and its reading into the
//     console's copy;
//   - chargement/fichier: a new manager opens the profiles file and reads
//     it back.
// The users are made once (bench/UtilisateursBench.h). Before the timings
// the manager saves them to their profiles file, and a base of the test
// server's kind takes the same users and is written as the stream the
// server starts with (--base-utilisateurs); the server is started once,
// and every login is a first login of its own on the same connection.
// After each run, the copy downloaded and the base read must each hold
// every user: otherwise the program stops with an error.
//
// The summary gives both times in ms (the login's with the part its copy
// spent reading the download, the median of the runs) and the login's over
// the load's, then the time the stream of the same base takes to write
// (once, before the timings: the server's part of a download before the
// transfer) and the sizes of the download and of the file.
//
// "--utilisateurs=N" runs with N users (at least 1,000).
//
//   build/default/bench/vx_bench_login_controleur [--utilisateurs=N]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "application/identite/InformationApplication.h"
#include "application/localisation/GestionIcu.h"
#include "bench/RapportBench.h"
#include "bench/UtilisateursBench.h"
#include "foundation/streams/MemoryStream.h"
#include "invocation/recherche/FournisseurInterlocuteur.h"
#include "testing/serveur_essai/clients/DetenteurBaseUtilisateursEssai.h"
#include "testing/serveur_essai/clients/OuvertureOrdresEssai.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/FichierBaseUtilisateursEssai.h"
#include "users/fichier/FluxBaseUtilisateurs.h"
#include "users/login/GestionnaireLoginClientVelmont.h"
#include "users/tests/AvecBouclePropre.h"
#include "users/tests/OutilsSessionsUtilisateurs.h"

namespace {

using namespace vx;
using namespace vx::bench;
using namespace vx::essai;

int GNombre = 100'000;  // or --utilisateurs=N

[[noreturn]] void Echouer(const std::string& AMessage) {
    std::fprintf(stderr, "vx_bench_login_controleur: %s\n", AMessage.c_str());
    std::exit(2);
}

const fs::path& Dossier() {
    static const fs::path dossier = [] {
        const fs::path d =
            fs::temp_directory_path() / ("vx_bench_login_controleur-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dossier;
}

// --- The two files of the same base ------------------------------------------------------

// The profiles file the manager saved; the one read back is a copy, as
// another console would find it (the saving manager keeps its own locked).
fs::path FichierProfils() {
    return Dossier() / "base.xprofils";
}
fs::path FichierCharge() {
    return Dossier() / "copie.xprofils";
}
// The stream the test server starts with.
fs::path FichierFlux() {
    return Dossier() / "base.flux";
}

void EnregistrerProfils(const std::vector<TypeUtilisateur>& AUtilisateurs) {
    RefPtr<TGestionBaseUtilisateurs> gestion = NouveauGestionnaire(FichierProfils());
    if (gestion->Ouvrir(false, false, false) != ROBU_Cree) Echouer("no profiles file was made");
    TXiUtilisateur& table = *gestion->GetBaseUTI()->Utilisateur;
    for (TypeUtilisateur u : AUtilisateurs)
        if (!table.CreerArticleCS(u)) Echouer("a user was not created in the manager's base");
    if (!gestion->Enregistrer()) Echouer("the profiles file was not saved");
    gestion->LibererBase();
    fs::copy_file(FichierProfils(), FichierCharge(), fs::copy_options::overwrite_existing);
}

// The writing of the stream, ms (once, outside the timings).
double GEcritureFluxMs = 0;

void EcrireFluxServeur(const std::vector<TypeUtilisateur>& AUtilisateurs) {
    std::unique_ptr<TBaseUtilisateursEssai> base =
        TBaseUtilisateursEssai::Serveur([](const Octets&, const TGUID&) {});
    base->Executer([&] {
        for (TypeUtilisateur u : AUtilisateurs)
            if (!base->Base().Utilisateur->CreerArticleCS(u))
                Echouer("a user was not created in the server's base");
    });
    EcrireFichierBaseUtilisateursEssai(*base, FichierFlux().string());
    // What the server's side of a download costs before the transfer: the
    // same base written as the stream, once.
    TMemoryStream flux;
    const auto debut = std::chrono::steady_clock::now();
    EcrireBaseUtilisateursDansFlux(base->Moteur(), flux, true);
    GEcritureFluxMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

// --- The login ---------------------------------------------------------------------------

// The client module's disconnection entry: the server asks none here.
class TModuleBench : public Implements<TObjetInterfacable, IGestionDeconnexionApplicatif> {
public:
    void Deconnecter(TypeModeDeconnexionApplicatif, std::int64_t, bool) override {}
};

// The console's side, alive for the whole run: its loop, the connection
// to the server started with the stream, its sessions.
struct TConsoleBench : AvecBouclePropre {
    TOuvertureOrdresEssai Ordres;
    tests::TSessionsEssai Sessions;
    RefPtr<TModuleBench> Module = Creer<TModuleBench>();
};

std::unique_ptr<TConsoleBench> GConsole;

TConsoleBench& Console() {
    if (!GConsole) {
        GConsole = std::make_unique<TConsoleBench>();
        // The server reads the whole base before it is ready, and the
        // download is one call carrying it.
        GConsole->Ordres.DelaiPret = std::chrono::minutes(5);
        GConsole->Ordres.Garde = Creer<TTimeoutInterlocuteur>(300000);
        const std::string echec = GConsole->Ordres.Ouvrir(
            GConsole->Attente, {"--base-utilisateurs", FichierFlux().string()});
        if (!echec.empty()) Echouer("test server: " + echec);
    }
    return *GConsole;
}

void FermerConsole() {
    if (!GConsole) return;
    const std::optional<int> statut = GConsole->Ordres.Fermer();
    if (statut && !(WIFEXITED(*statut) && WEXITSTATUS(*statut) == 0))
        std::fprintf(stderr, "vx_bench_login_controleur: the test server ended with status %d\n",
                     *statut);
    GConsole.reset();
}

// The console's copy, timing its reading of the download (the rest of the
// login is the server's building of the stream and its transfer).
class TDetenteurChronometre : public TDetenteurBaseUtilisateursEssai {
public:
    using TDetenteurBaseUtilisateursEssai::TDetenteurBaseUtilisateursEssai;
    void LireDepuisFlux(TStream& AFlux) override {
        Octets = static_cast<double>(AFlux.GetSize());
        const auto debut = std::chrono::steady_clock::now();
        TDetenteurBaseUtilisateursEssai::LireDepuisFlux(AFlux);
        Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                 .count();
    }
    double Ms = 0;
    double Octets = 0;
};

// Reading of the download by run, ms, and the size of the stream.
std::vector<double> GLecturesMs;
double GOctetsFlux = 0;

// A first login of the console, whose download goes into a new copy.
struct TLoginBench {
    explicit TLoginBench(TConsoleBench& AConsole) {
        TOuvertureOrdresEssai& o = AConsole.Ordres;
        Copie->Moteur().SetInterlocuteurSecondaire(o.Distant);
        TypeCollaborateursLoginClient c;
        c.InformationApplication = Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminControleur, TypeVersion({2024, 1, 0, 7}),
            TypePlateforme::win64, FRANCE, 0);
        c.ModuleClient = AConsole.Module;
        c.Client = o.Client;
        c.Sessions = AConsole.Sessions.G;
        c.MemorisationJeton = Jeton;
        c.GestionBase = Detenteur.get();
        c.FournisseurInterlocuteur = Creer<TFournisseurInterlocuteur>(o.Peer);
        c.FonctionsInterlocuteur = kFonctionsOrdresEssai;
        Gestionnaire = Creer<TGestionnaireLoginClientVelmont>(std::move(c), nullptr, false);
        Gestionnaire->AffecterGestionnaireEvenements(&Evenements);
    }
    ~TLoginBench() {
        Gestionnaire = nullptr;
        Copie->Moteur().SetInterlocuteurSecondaire(nullptr);
    }

    TypeResultatReponseLogin SeLoguer() {
        RefPtr<TInfosLoginVelmont> infos = Creer<TInfosLoginVelmont>(
            u"", GBD_BasePubliee, u"", TypeLoginChiffre::Create(u"essai"),
            TypeMotDePasseChiffre::Create(u"Essai-mot-de-passe"), ML_ModeAdministratif, ML_Standard,
            DemandeModif, DJ_Oui, nullptr);
        return Gestionnaire->Authentifier(*infos, false);
    }

    std::unique_ptr<TBaseUtilisateursEssai> Copie = TBaseUtilisateursEssai::Copie();
    RefPtr<TDetenteurChronometre> Detenteur =
        Creer<TDetenteurChronometre>(Copie->Base(), Copie->Moteur());
    RefPtr<TMemorisationJetonLogin> Jeton = Creer<TMemorisationJetonLogin>();
    TGestionnaireInvocateursMultiples Evenements{geiAbandonner};
    RefPtr<TGestionnaireLoginClientVelmont> Gestionnaire;
};

void LoginOrdres(benchmark::State& AEtat) {
    TConsoleBench& console = Console();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto login = std::make_unique<TLoginBench>(console);
        AEtat.ResumeTiming();
        const TypeResultatReponseLogin resultat = login->SeLoguer();
        AEtat.PauseTiming();
        if (resultat != RRL_LoginOk)
            Echouer("the login was refused (" + std::to_string(static_cast<int>(resultat)) + ")");
        const std::uint32_t lus = login->Copie->Base().Utilisateur->GetNombreArticles();
        if (login->Detenteur->Lectures != 1 || lus < static_cast<std::uint32_t>(GNombre))
            Echouer("the download gave " + std::to_string(lus) + " users");
        GLecturesMs.push_back(login->Detenteur->Ms);
        GOctetsFlux = login->Detenteur->Octets;
        login.reset();
        AEtat.ResumeTiming();
    }
}

// --- The file ----------------------------------------------------------------------------

void ChargementFichier(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        RefPtr<TGestionBaseUtilisateurs> gestion = NouveauGestionnaire(FichierCharge());
        AEtat.ResumeTiming();
        if (gestion->Ouvrir(false, false, false) != ROBU_Lu)
            Echouer("the profiles file was not read back");
        AEtat.PauseTiming();
        const std::uint32_t lus = gestion->GetBaseUTI()->Utilisateur->GetNombreArticles();
        if (lus < static_cast<std::uint32_t>(GNombre))
            Echouer("the profiles file gave " + std::to_string(lus) + " users");
        gestion->LibererBase();
        AEtat.ResumeTiming();
    }
}

// --- Summary -----------------------------------------------------------------------------

void Resumer(const TRapportAvecResume& ARapport) {
    const std::string n = "/" + std::to_string(GNombre);
    const double login = ARapport.Temps("login/ordres" + n);
    const double fichier = ARapport.Temps("chargement/fichier" + n);
    std::printf("\n%d users, ms\n", GNombre);
    std::printf("%-34s %12.1f\n", "login and download (order layer)", login);
    std::vector<double> lectures = GLecturesMs;
    std::sort(lectures.begin(), lectures.end());
    if (!lectures.empty())
        std::printf("%-34s %12.1f\n", "  of which the copy's reading",
                    lectures[lectures.size() / 2]);
    std::printf("%-34s %12.1f\n", "load of the profiles file", fichier);
    std::printf("%-34s %12.2f\n", "login / file load",
                login > 0 && fichier > 0 ? login / fichier : 0.0);
    std::printf("(aim: 2 or below)\n");
    std::printf("%-34s %12.1f\n", "the stream's writing (once)", GEcritureFluxMs);
    std::printf("download %.1f MB, profiles file %.1f MB\n", GOctetsFlux / 1048576.0,
                static_cast<double>(fs::file_size(FichierCharge())) / 1048576.0);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--utilisateurs=", 0) == 0) {
            GNombre = std::max(1000, std::atoi(argv[i] + 15));
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    RefPtr<IGestionIcu> icu = Creer<TGestionIcu>();
    {
        const std::vector<TypeUtilisateur> utilisateurs = CreerUtilisateurs(GNombre);
        EnregistrerProfils(utilisateurs);
        EcrireFluxServeur(utilisateurs);
    }
    for (auto [nom, fonction] : {std::pair{"login/ordres", &LoginOrdres},
                                 std::pair{"chargement/fichier", &ChargementFichier}})
        benchmark::RegisterBenchmark(nom, fonction)
            ->Arg(GNombre)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
    const int code = ExecuterAvecResume(argc, argv, Resumer);
    FermerConsole();
    std::error_code ignore;
    fs::remove_all(Dossier(), ignore);
    return code;
}
