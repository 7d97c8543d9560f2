// A users database of 100,000 then of 1,000,000 users through the
// users-database manager beside SQLite doing the same work, in one run:
//   - remplissage/xi: every user created in the users table of a new base
//     (the checked creation: both unique indexes, login and surname with
//     first name, each sorted by the end of the fill);
//   - enregistrement/xi: the filled base saved to its profiles file;
//   - chargement/xi: a new manager opens that file and reads it back;
//   - insertion/sqlite: a new database file, the users table with the same
//     fields and the same two unique indexes, every user inserted in one
//     transaction;
//   - lecture/sqlite: that file opened again and every row read into a
//     users record.
// The users are built once before the timings: distinct logins and names,
// the login enciphered as the table keeps it, a personalised password whose
// salted SHA-256 digest is computed once per user, an enciphered e-mail
// address and mobile number.
//
// SQLite's unique indexes compare as ours do: logins are stored as their
// text form (hexadecimal of the enciphered bytes) under a collation that
// deciphers them and compares the clear texts ignoring case and accents;
// surnames and first names compare under a collation with the locale
// comparison ignoring case that the table's string keys use. Both sides
// therefore pay for the same comparisons; before the timings, both are
// shown to refuse the same duplicates.
//
// The loaded base is checked against the saved one (count, article
// numbers, and a sample of users field by field), and the rows read from
// SQLite are counted: any difference stops the program with an error.
//
// Names read "<phase>/<side>/<users>"; the summary gives, per size, ms per
// phase and the ratios of each phase to SQLite's (remplissage and
// enregistrement to insertion, chargement to lecture), then each phase's
// growth from the first size to the last, and the memory a loaded base
// takes (bytes the allocator holds for it once read, and how much the
// program's resident set grew while it was read) beside SQLite's (its cache
// and the users records read from it). The large size runs each phase once.
//
// The small size runs each phase three times, and its later runs reuse the
// pages its first run faulted in; the large size, whose frees go back to
// the system, runs on fresh pages. "--memoire-neuve" hands the allocator's
// free memory back to the system (malloc_trim) before every timed run, so
// that every size and both sides run on fresh pages, as a console's first
// load after its start does: the growth then compares like with like.
//
// "--tailles=A,B,..." runs those sizes in order (each at least 1,000; the
// growth is from the first to the last); "--utilisateurs=N" runs with N
// users only (for profiling).
//
//   build/default/bench/vx_bench_utilisateurs [--allocateur-par-defaut] [--memoire-neuve]
//       [--tailles=100000,1000000 | --utilisateurs=N]

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "application/localisation/GestionIcu.h"
#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "bench/UtilisateursBench.h"
#include "database/exceptions/ExceptionNet.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/TraceSimple.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/chiffrement/ImplGestionSecretChiffrementSymetriqueBaseProduit.h"
#include "users/base/BaseXiUTI.h"
#include "users/instanciation/GestionBaseUtilisateurs.h"
#include "users/instanciation/InstanciateurBaseUTI.h"
#include "users/instanciation/TraceBaseUtilisateurs.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace {

namespace fs = std::filesystem;
using namespace vx;
using namespace vx::bench;

// The sizes run, in order; the current one.
std::vector<int> GTailles = {100'000, 1'000'000};  // or --utilisateurs=N
int GNombre = 0;
// Users compared field by field after each load.
constexpr int kEchantillon = 1'000;
// Above this size a phase runs once.
constexpr int kGrandeTaille = 200'000;

// Bytes of memory a loaded base holds, by size (first load of each size):
// what the allocator holds for it, and what the program's resident set
// grew by while it was read.
std::map<int, double> GMemoireXi, GMemoireSqlite, GMemoireSqlitePropre;
std::map<int, double> GResidentXi, GResidentSqlite;
bool GMemoireNeuve = false;

// What the allocator holds for the program.
double OctetsAlloues() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// The program's resident set, bytes.
double OctetsResidents() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, residentes = 0;
    statm >> pages >> residentes;
    return residentes * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// With --memoire-neuve, hands the allocator's free memory back to the
// system, so that the timed run after it faults its pages in as a first
// run does.
void RepartirAFroid() {
    if (GMemoireNeuve) malloc_trim(0);
}

const fs::path& Dossier();

// The failures the manager traces rather than raises (a save) are kept
// here and shown with the error.
fs::path FichierTrace() {
    return Dossier() / "trace.txt";
}

[[noreturn]] void Echouer(const std::string& AMessage) {
    std::fprintf(stderr, "vx_bench_utilisateurs: %s\n", AMessage.c_str());
    std::ifstream trace(FichierTrace());
    for (std::string ligne; std::getline(trace, ligne);)
        std::fprintf(stderr, "  %s\n", ligne.c_str());
    std::exit(2);
}

// --- Files -------------------------------------------------------------------------------

const fs::path& Dossier() {
    static const fs::path dossier = [] {
        const fs::path d =
            fs::temp_directory_path() / ("vx_bench_utilisateurs-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dossier;
}

const fs::path& FichierProfils() {
    static const fs::path f = Dossier() / "base.xprofils";
    return f;
}

// The saved file as another console would find it: the saving manager
// keeps its own file open and locked.
const fs::path& FichierCharge() {
    static const fs::path f = Dossier() / "copie.xprofils";
    return f;
}

const fs::path& FichierSqlite() {
    static const fs::path f = Dossier() / "base.sqlite";
    return f;
}

std::vector<TypeUtilisateur> GUtilisateurs;

const std::vector<TypeUtilisateur>& Utilisateurs() {
    if (GUtilisateurs.size() != static_cast<std::size_t>(GNombre)) {
        GUtilisateurs.clear();
        GUtilisateurs.shrink_to_fit();
        GUtilisateurs = CreerUtilisateurs(GNombre);
    }
    return GUtilisateurs;
}

// The base saved by the benchmark, on its profiles file; freed by main
// while the ICU manager is still there.
RefPtr<TGestionBaseUtilisateurs> GSource;

void LibererSource() {
    if (!GSource) return;
    GSource->LibererBase();
    GSource = nullptr;
}

// Each phase runs for the size of its argument: a new size frees the
// previous size's users and saved base first.
void AdopterTaille(const benchmark::State& AEtat) {
    const int taille = static_cast<int>(AEtat.range(0));
    if (taille == GNombre) return;
    LibererSource();
    GNombre = taille;
    Utilisateurs();
}

// --- The users database ------------------------------------------------------------------

void Remplir(TXiUtilisateur& ATable, std::vector<TypeUtilisateur>& AUtilisateurs) {
    for (TypeUtilisateur& u : AUtilisateurs)
        if (!ATable.CreerArticleCS(u)) Echouer("a user was not created");
    // An index may keep entries aside until its first read: the fill counts
    // as done once each index is sorted, as SQLite's are after its inserts.
    for (THookXi* hook : ATable.Hooks())
        if (auto* index = dynamic_cast<TIndexComparaison_*>(hook))
            static_cast<void>(index->GetNombre());
}

void RemplissageXi(benchmark::State& AEtat) {
    AdopterTaille(AEtat);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        RefPtr<TGestionBaseUtilisateurs> gestion = NouveauGestionnaire({});
        std::vector<TypeUtilisateur> copie = Utilisateurs();
        RepartirAFroid();
        AEtat.ResumeTiming();
        Remplir(*gestion->GetBaseUTI()->Utilisateur, copie);
        AEtat.PauseTiming();
        gestion->LibererBase();
        AEtat.ResumeTiming();
    }
}

TGestionBaseUtilisateurs& Source() {
    if (!GSource) {
        fs::remove(FichierProfils());
        GSource = NouveauGestionnaire(FichierProfils());
        if (GSource->Ouvrir(false, false, false) != ROBU_Cree)
            Echouer("the profiles file was not made");
        std::vector<TypeUtilisateur> copie = Utilisateurs();
        Remplir(*GSource->GetBaseUTI()->Utilisateur, copie);
    }
    return *GSource;
}

// The save failed: saved again through the engine, for the details of its
// result, which the manager's trace does not give.
[[noreturn]] void EchouerEnregistrement(TGestionBaseUtilisateurs& ASource) {
    std::string details;
    try {
        RefPtr<IResultat> resultat;
        ASource.GetNetBaseUTI()->Enregistrer(resultat, 0, 0, 0, nullptr, 0, 1, 0);
    } catch (const EExceptionNet& e) {
        for (const RefPtr<IResultat>& r : e.Resultat()->GetTousResultats())
            details += "\n  " + Utf16VersUtf8(r->GetMessage());
    } catch (const std::exception& e) {
        details = std::string("\n  ") + e.what();
    }
    Echouer("the users database was not saved" + details);
}

void EnregistrementXi(benchmark::State& AEtat) {
    AdopterTaille(AEtat);
    TGestionBaseUtilisateurs& source = Source();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        RepartirAFroid();
        AEtat.ResumeTiming();
        if (!source.Enregistrer()) EchouerEnregistrement(source);
    }
    AEtat.counters["octets"] = static_cast<double>(fs::file_size(FichierProfils()));
}

// Stops the program unless the base read holds what the saved one holds.
void VerifierChargement(const TXiUtilisateur& ASource, const TXiUtilisateur& ALu) {
    if (ALu.GetNombreArticles() != ASource.GetNombreArticles() || ALu.GetNombreArticles() < GNombre)
        Echouer("the base read back has " + std::to_string(ALu.GetNombreArticles()) +
                " users, the saved one " + std::to_string(ASource.GetNombreArticles()));
    const TNumerosXi numeros = ASource.GetNumerosArticles();
    if (ALu.GetNumerosArticles() != numeros)
        Echouer("the base read back numbers its users otherwise");
    const std::size_t pas = numeros.size() / kEchantillon;
    for (std::size_t i = 0; i < numeros.size(); i += pas) {
        TypeUtilisateur a, b;
        ASource.LireExistant(numeros[i], a);
        ALu.LireExistant(numeros[i], b);
        const bool egaux =
            a.Ident == b.Ident && a.Nom == b.Nom && a.Prenom == b.Prenom &&
            a.Civilite == b.Civilite && a.FonctionsUtilisateur == b.FonctionsUtilisateur &&
            a.SecretAuthentification.Login.EnClair() == b.SecretAuthentification.Login.EnClair() &&
            a.SecretAuthentification.StatutMDP_ == b.SecretAuthentification.StatutMDP_ &&
            a.SecretAuthentification.GetEmpreinteNumerique().EnClair() ==
                b.SecretAuthentification.GetEmpreinteNumerique().EnClair() &&
            a.SecretAuthentification.Alea_.EnClair() == b.SecretAuthentification.Alea_.EnClair() &&
            ASource.DechiffrerChaineSensible(a.Email) == ALu.DechiffrerChaineSensible(b.Email) &&
            a.TelephonePortable.GetNumero(Fournisseur()) ==
                b.TelephonePortable.GetNumero(Fournisseur());
        if (!egaux)
            Echouer("user " + std::to_string(numeros[i]) + " (" + Utf16VersUtf8(a.Nom) +
                    ") differs once read back");
    }
}

void ChargementXi(benchmark::State& AEtat) {
    AdopterTaille(AEtat);
    TGestionBaseUtilisateurs& source = Source();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        if (!fs::exists(FichierProfils())) Echouer("nothing saved to read back");
        fs::copy_file(FichierProfils(), FichierCharge(), fs::copy_options::overwrite_existing);
        RefPtr<TGestionBaseUtilisateurs> gestion = NouveauGestionnaire(FichierCharge());
        RepartirAFroid();
        const double avant = OctetsAlloues(), residentAvant = OctetsResidents();
        AEtat.ResumeTiming();
        if (gestion->Ouvrir(false, false, false) != ROBU_Lu)
            Echouer("the profiles file was not read back");
        AEtat.PauseTiming();
        if (!GMemoireXi.count(GNombre)) {
            GMemoireXi[GNombre] = OctetsAlloues() - avant;
            GResidentXi[GNombre] = OctetsResidents() - residentAvant;
        }
        VerifierChargement(*source.GetBaseUTI()->Utilisateur, *gestion->GetBaseUTI()->Utilisateur);
        gestion->LibererBase();
        AEtat.ResumeTiming();
    }
}

// --- SQLite ------------------------------------------------------------------------------

void Verifier(sqlite3* ABase, int ACode, const char* AQuoi) {
    if (ACode != SQLITE_OK && ACode != SQLITE_DONE && ACode != SQLITE_ROW)
        Echouer(std::string("SQLite, ") + AQuoi + ": " + sqlite3_errmsg(ABase));
}

void Executer(sqlite3* ABase, const char* ASql) {
    char* erreur = nullptr;
    if (sqlite3_exec(ABase, ASql, nullptr, nullptr, &erreur) != SQLITE_OK) {
        const std::string message = erreur ? erreur : "?";
        sqlite3_free(erreur);
        Echouer(std::string("SQLite: ") + message + " in " + ASql);
    }
}

StringView Texte16(const void* ATexte, int AOctets) {
    return {static_cast<const Char*>(ATexte), static_cast<std::size_t>(AOctets) / 2};
}

// The table's order of logins: the clear texts ignoring case and accents.
int CollationLogins(void*, int ATailleA, const void* A, int ATailleB, const void* B) {
    TypeLoginChiffre a, b;
    a.AffecterHexa(Texte16(A, ATailleA));
    b.AffecterHexa(Texte16(B, ATailleB));
    return TypeLoginChiffre::ComparerLoginsPourTri(a, b);
}

// The table's order of string keys: the locale comparison ignoring case.
int CollationNoms(void*, int ATailleA, const void* A, int ATailleB, const void* B) {
    return ComparerSelonLocale(Texte16(A, ATailleA), Texte16(B, ATailleB),
                               {TOptionComparaison::ocIgnorerCasse});
}

sqlite3* OuvrirSqlite(const char* AFichier) {
    sqlite3* base = nullptr;
    if (sqlite3_open(AFichier, &base) != SQLITE_OK) Echouer("SQLite could not open its file");
    Verifier(base,
             sqlite3_create_collation(base, "LOGINS", SQLITE_UTF16LE, nullptr, &CollationLogins),
             "collation");
    Verifier(base, sqlite3_create_collation(base, "NOMS", SQLITE_UTF16LE, nullptr, &CollationNoms),
             "collation");
    return base;
}

// The users record's fields, in its order; enciphered values as their bytes
// (the login as its text form, for its collation), sets as their bits.
constexpr const char* kCreationTable = R"(
CREATE TABLE utilisateur (
  numero INTEGER PRIMARY KEY,
  ident INTEGER NOT NULL,
  fonctions INTEGER NOT NULL,
  caracteristiques INTEGER NOT NULL,
  civilite TEXT NOT NULL,
  nom TEXT NOT NULL COLLATE NOMS,
  prenom TEXT NOT NULL COLLATE NOMS,
  statut_mdp INTEGER NOT NULL,
  empreinte BLOB, empreinte_mode INTEGER NOT NULL,
  alea BLOB, alea_mode INTEGER NOT NULL,
  date_modif REAL NOT NULL,
  mdp_initial BLOB, mdp_initial_mode INTEGER NOT NULL,
  login TEXT NOT NULL COLLATE LOGINS,
  da_alea BLOB, da_date_modif REAL NOT NULL, da_temporaire INTEGER NOT NULL,
  da_mode INTEGER NOT NULL, da_empreinte_pin BLOB,
  adresse1 BLOB, adresse2 BLOB, adresse3 BLOB, adresse4 BLOB, code_postal BLOB,
  numero_ville INTEGER NOT NULL, numero_region INTEGER NOT NULL, numero_pays INTEGER NOT NULL,
  email BLOB,
  fixe_indicatif BLOB, fixe_numero BLOB, portable_indicatif BLOB, portable_numero BLOB,
  acces_console_hebergement INTEGER NOT NULL,
  mdp_certificat BLOB, mdp_certificat_mode INTEGER NOT NULL,
  date_mdp_certificat REAL NOT NULL,
  synchronise INTEGER NOT NULL);
CREATE UNIQUE INDEX utilisateur_login ON utilisateur(login);
CREATE UNIQUE INDEX utilisateur_nom_prenom ON utilisateur(nom, prenom);
)";

constexpr int kColonnes = 39;

// A set of the N first values of E as its bits, and back.
template <class E, int N, class TEnsemble>
std::int64_t Bits(const TEnsemble& AEnsemble) {
    std::int64_t r = 0;
    for (int i = 0; i < N; ++i)
        if (AEnsemble.Contient(static_cast<E>(i))) r |= std::int64_t{1} << i;
    return r;
}

template <class E, int N, class TEnsemble>
TEnsemble EnsembleDe(std::int64_t ABits) {
    TEnsemble r;
    for (int i = 0; i < N; ++i)
        if (ABits & (std::int64_t{1} << i)) r.Inclure(static_cast<E>(i));
    return r;
}

void LierOctets(sqlite3_stmt* AInstruction, int AColonne, const Octets& AOctets) {
    sqlite3_bind_blob(AInstruction, AColonne, AOctets.data(), static_cast<int>(AOctets.size()),
                      SQLITE_STATIC);
}

void LierTexte(sqlite3_stmt* AInstruction, int AColonne, const String& ATexte) {
    sqlite3_bind_text16(AInstruction, AColonne, ATexte.data(),
                        static_cast<int>(ATexte.size() * sizeof(Char)), SQLITE_STATIC);
}

std::int64_t Mode(TOptionsComparaison AMode) {
    return ChiffrementVelmont::ModeComparaisonEnDrapeaux(AMode);
}

// A new database file: the table, its unique indexes, and the insertion
// of a row (its 39 values in order).
sqlite3* CreerSqlite(const char* AFichier) {
    sqlite3* base = OuvrirSqlite(AFichier);
    Executer(base, "PRAGMA encoding = 'UTF-16le'");
    Executer(base, kCreationTable);
    return base;
}

sqlite3_stmt* PreparerInsertion(sqlite3* ABase) {
    std::string sql = "INSERT INTO utilisateur VALUES (?";
    for (int i = 1; i < kColonnes; ++i) sql += ",?";
    sql += ")";
    sqlite3_stmt* insertion = nullptr;
    Verifier(ABase, sqlite3_prepare_v2(ABase, sql.c_str(), -1, &insertion, nullptr), "prepare");
    return insertion;
}

// Inserts AUtilisateur as row ANumero; SQLite's code of the step.
int Inserer(sqlite3_stmt* AInstruction, const TypeUtilisateur& AUtilisateur, std::int64_t ANumero) {
    const TypeUtilisateur& u = AUtilisateur;
    const TypeSecretAuthentification& s = u.SecretAuthentification;
    const TypeGestionDoubleAuthentification& d = u.GestionDoubleAuthentification;
    // The login's text form lives until the row is stepped.
    const String login = s.Login.EnHexa();
    int c = 1;
    sqlite3_bind_int64(AInstruction, c++, ANumero);
    sqlite3_bind_int64(AInstruction, c++, u.Ident);
    sqlite3_bind_int64(AInstruction, c++, Bits<TypeFonctionUtilisateur, 8>(u.FonctionsUtilisateur));
    sqlite3_bind_int64(AInstruction, c++,
                       Bits<TypeCaracteristiqueUtilisateur, 1>(u.CaracteristiquesUtilisateur));
    LierTexte(AInstruction, c++, u.Civilite);
    LierTexte(AInstruction, c++, u.Nom);
    LierTexte(AInstruction, c++, u.Prenom);
    sqlite3_bind_int64(AInstruction, c++, s.StatutMDP_);
    LierOctets(AInstruction, c++, s.EmpreinteNumerique_.FValeurChiffree);
    sqlite3_bind_int64(AInstruction, c++, Mode(s.EmpreinteNumerique_.FModeComparaison));
    LierOctets(AInstruction, c++, s.Alea_.FValeurChiffree);
    sqlite3_bind_int64(AInstruction, c++, Mode(s.Alea_.FModeComparaison));
    sqlite3_bind_double(AInstruction, c++, s.DateModif_);
    LierOctets(AInstruction, c++, s.MotDePasseInitial_.FValeurChiffree);
    sqlite3_bind_int64(AInstruction, c++, Mode(s.MotDePasseInitial_.FModeComparaison));
    LierTexte(AInstruction, c++, login);
    LierOctets(AInstruction, c++, d.Alea_.FValeurChiffree);
    sqlite3_bind_double(AInstruction, c++, d.DateModif_);
    sqlite3_bind_int64(AInstruction, c++, d.Temporaire_);
    sqlite3_bind_int64(AInstruction, c++, d.Mode);
    LierOctets(AInstruction, c++, d.EmpreinteCodePIN.FValeurChiffree);
    for (const TypeChaineChiffree* a :
         {&u.Adresse1, &u.Adresse2, &u.Adresse3, &u.Adresse4, &u.CodePostal})
        LierOctets(AInstruction, c++, a->FValeurChiffree);
    sqlite3_bind_int64(AInstruction, c++, u.NumeroVille);
    sqlite3_bind_int64(AInstruction, c++, u.NumeroRegion);
    sqlite3_bind_int64(AInstruction, c++, u.NumeroPays);
    LierOctets(AInstruction, c++, u.Email.FValeurChiffree);
    LierOctets(AInstruction, c++, u.TelephoneFixe.FIndicatif.FValeurChiffree);
    LierOctets(AInstruction, c++, u.TelephoneFixe.FNumero.FValeurChiffree);
    LierOctets(AInstruction, c++, u.TelephonePortable.FIndicatif.FValeurChiffree);
    LierOctets(AInstruction, c++, u.TelephonePortable.FNumero.FValeurChiffree);
    sqlite3_bind_int64(AInstruction, c++, u.AutorisationAccesConsoleHebergement);
    LierOctets(AInstruction, c++, u.MotDePasseTelechargementCertificat.FValeurChiffree);
    sqlite3_bind_int64(AInstruction, c++,
                       Mode(u.MotDePasseTelechargementCertificat.FModeComparaison));
    sqlite3_bind_double(AInstruction, c++, u.DateGenerationMotDePasseTelechargementCertificat);
    sqlite3_bind_int64(AInstruction, c++, u.Synchronise);
    if (c != kColonnes + 1) Echouer("SQLite: the row does not fill the table");
    const int code = sqlite3_step(AInstruction);
    sqlite3_reset(AInstruction);
    return code;
}

void InsertionSqlite(benchmark::State& AEtat) {
    AdopterTaille(AEtat);
    const std::vector<TypeUtilisateur>& utilisateurs = Utilisateurs();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        fs::remove(FichierSqlite());
        RepartirAFroid();
        AEtat.ResumeTiming();
        sqlite3* base = CreerSqlite(FichierSqlite().c_str());
        Executer(base, "BEGIN");
        sqlite3_stmt* insertion = PreparerInsertion(base);
        std::int64_t numero = 0;
        for (const TypeUtilisateur& u : utilisateurs)
            Verifier(base, Inserer(insertion, u, ++numero), "insert");
        sqlite3_finalize(insertion);
        Executer(base, "COMMIT");
        sqlite3_close(base);
    }
    AEtat.counters["octets"] = static_cast<double>(fs::file_size(FichierSqlite()));
}

Octets OctetsDe(sqlite3_stmt* AInstruction, int AColonne) {
    const auto* o = static_cast<const std::uint8_t*>(sqlite3_column_blob(AInstruction, AColonne));
    return Octets(o, o + sqlite3_column_bytes(AInstruction, AColonne));
}

String TexteDe(sqlite3_stmt* AInstruction, int AColonne) {
    const auto* t = static_cast<const Char*>(sqlite3_column_text16(AInstruction, AColonne));
    return String(t, static_cast<std::size_t>(sqlite3_column_bytes16(AInstruction, AColonne)) / 2);
}

template <class T>
T ChiffreDe(sqlite3_stmt* AInstruction, int AColonne, int AColonneMode) {
    T r;
    r.FValeurChiffree = OctetsDe(AInstruction, AColonne);
    r.FModeComparaison = ChiffrementVelmont::DrapeauxEnModeComparaison(
        static_cast<std::uint32_t>(sqlite3_column_int64(AInstruction, AColonneMode)));
    return r;
}

void LectureSqlite(benchmark::State& AEtat) {
    AdopterTaille(AEtat);
    if (!fs::exists(FichierSqlite())) Echouer("nothing inserted to read");
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        RepartirAFroid();
        const double avant = OctetsAlloues(), residentAvant = OctetsResidents();
        const double avantSqlite = static_cast<double>(sqlite3_memory_used());
        AEtat.ResumeTiming();
        sqlite3* base = OuvrirSqlite(FichierSqlite().c_str());
        sqlite3_stmt* lecture = nullptr;
        Verifier(base, sqlite3_prepare_v2(base, "SELECT * FROM utilisateur", -1, &lecture, nullptr),
                 "prepare");
        std::vector<TypeUtilisateur> lus;
        while (sqlite3_step(lecture) == SQLITE_ROW) {
            TypeUtilisateur& u = lus.emplace_back();
            TypeSecretAuthentification& s = u.SecretAuthentification;
            TypeGestionDoubleAuthentification& d = u.GestionDoubleAuthentification;
            int c = 1;
            u.Ident = static_cast<std::uint32_t>(sqlite3_column_int64(lecture, c++));
            u.FonctionsUtilisateur =
                EnsembleDe<TypeFonctionUtilisateur, 8, TypeFonctionsUtilisateur>(
                    sqlite3_column_int64(lecture, c++));
            u.CaracteristiquesUtilisateur =
                EnsembleDe<TypeCaracteristiqueUtilisateur, 1, TypeCaracteristiquesUtilisateur>(
                    sqlite3_column_int64(lecture, c++));
            u.Civilite = TexteDe(lecture, c++);
            u.Nom = TexteDe(lecture, c++);
            u.Prenom = TexteDe(lecture, c++);
            s.StatutMDP_ = static_cast<TypeStatutMotDePasse>(sqlite3_column_int64(lecture, c++));
            s.EmpreinteNumerique_ = ChiffreDe<TypeMotDePasseChiffre>(lecture, c, c + 1);
            c += 2;
            s.Alea_ = ChiffreDe<TypeMotDePasseChiffre>(lecture, c, c + 1);
            c += 2;
            s.DateModif_ = sqlite3_column_double(lecture, c++);
            s.MotDePasseInitial_ = ChiffreDe<TypeMotDePasseChiffre>(lecture, c, c + 1);
            c += 2;
            s.Login.AffecterHexa(TexteDe(lecture, c++));
            d.Alea_.FValeurChiffree = OctetsDe(lecture, c++);
            d.DateModif_ = sqlite3_column_double(lecture, c++);
            d.Temporaire_ = sqlite3_column_int64(lecture, c++) != 0;
            d.Mode = static_cast<TypeModeGestionDoubleAuthentification>(
                sqlite3_column_int64(lecture, c++));
            d.EmpreinteCodePIN.FValeurChiffree = OctetsDe(lecture, c++);
            for (TypeChaineChiffree* a :
                 {&u.Adresse1, &u.Adresse2, &u.Adresse3, &u.Adresse4, &u.CodePostal})
                a->FValeurChiffree = OctetsDe(lecture, c++);
            u.NumeroVille = static_cast<std::uint32_t>(sqlite3_column_int64(lecture, c++));
            u.NumeroRegion = static_cast<std::uint32_t>(sqlite3_column_int64(lecture, c++));
            u.NumeroPays = static_cast<std::uint32_t>(sqlite3_column_int64(lecture, c++));
            u.Email.FValeurChiffree = OctetsDe(lecture, c++);
            u.TelephoneFixe.FIndicatif.FValeurChiffree = OctetsDe(lecture, c++);
            u.TelephoneFixe.FNumero.FValeurChiffree = OctetsDe(lecture, c++);
            u.TelephonePortable.FIndicatif.FValeurChiffree = OctetsDe(lecture, c++);
            u.TelephonePortable.FNumero.FValeurChiffree = OctetsDe(lecture, c++);
            u.AutorisationAccesConsoleHebergement = sqlite3_column_int64(lecture, c++) != 0;
            u.MotDePasseTelechargementCertificat =
                ChiffreDe<TypeMotDePasseChiffre>(lecture, c, c + 1);
            c += 2;
            u.DateGenerationMotDePasseTelechargementCertificat =
                sqlite3_column_double(lecture, c++);
            u.Synchronise = sqlite3_column_int64(lecture, c++) != 0;
        }
        AEtat.PauseTiming();
        if (!GMemoireSqlite.count(GNombre)) {
            GMemoireSqlite[GNombre] = OctetsAlloues() - avant;
            GResidentSqlite[GNombre] = OctetsResidents() - residentAvant;
            GMemoireSqlitePropre[GNombre] =
                static_cast<double>(sqlite3_memory_used()) - avantSqlite;
        }
        AEtat.ResumeTiming();
        sqlite3_finalize(lecture);
        sqlite3_close(base);
        AEtat.PauseTiming();
        if (lus.size() != static_cast<std::size_t>(GNombre))
            Echouer("SQLite gave " + std::to_string(lus.size()) + " rows");
        const TypeUtilisateur& dernier = Utilisateurs().back();
        if (lus.back().Nom != dernier.Nom || lus.back().SecretAuthentification.Login.EnClair() !=
                                                 dernier.SecretAuthentification.Login.EnClair())
            Echouer("SQLite's last row is not the last user");
        lus.clear();
        AEtat.ResumeTiming();
    }
}

// --- The same unique keys ----------------------------------------------------------------

// Both sides refuse a second user whose login differs from the first one's
// only by case and accents, or whose names differ only by case: the
// timings compare the same work.
void VerifierClesUniques() {
    const TypeUtilisateur& premier = Utilisateurs()[0];
    TypeUtilisateur memeLogin = Utilisateurs()[1];
    const String login = premier.SecretAuthentification.Login.EnClair();
    String variante;
    for (Char c : login)
        variante +=
            c == u'\u00E9' ? u'E' : (c >= u'a' && c <= u'z' ? static_cast<Char>(c - 32) : c);
    if (variante == login) Echouer("the first login has no letter to vary");
    memeLogin.SecretAuthentification.Login = TypeLoginChiffre::Create(variante);
    TypeUtilisateur memesNoms = Utilisateurs()[2];
    memesNoms.Nom = premier.Nom;
    for (Char& c : memesNoms.Nom)
        if (c >= u'a' && c <= u'z') c = static_cast<Char>(c - 32);
    memesNoms.Prenom = premier.Prenom;

    RefPtr<TGestionBaseUtilisateurs> gestion = NouveauGestionnaire({});
    TXiUtilisateur& table = *gestion->GetBaseUTI()->Utilisateur;
    TypeUtilisateur copie = premier;
    table.CreerArticleCS(copie);
    for (const TypeUtilisateur* doublon : {&memeLogin, &memesNoms}) {
        TypeUtilisateur d = *doublon;
        bool refuse = false;
        try {
            refuse = table.CreerArticleCS(d) == 0;
        } catch (const Exception&) {
            refuse = true;
        }
        if (!refuse) Echouer("the users table took a duplicate of " + Utf16VersUtf8(d.Nom));
    }
    gestion->LibererBase();

    sqlite3* base = CreerSqlite(":memory:");
    sqlite3_stmt* insertion = PreparerInsertion(base);
    Verifier(base, Inserer(insertion, premier, 1), "insert");
    std::int64_t numero = 1;
    for (const TypeUtilisateur* doublon : {&memeLogin, &memesNoms})
        if (Inserer(insertion, *doublon, ++numero) != SQLITE_CONSTRAINT)
            Echouer("SQLite took a duplicate of " + Utf16VersUtf8(doublon->Nom));
    sqlite3_finalize(insertion);
    sqlite3_close(base);
}

// --- Summary -----------------------------------------------------------------------------

const char* const kPhases[] = {"remplissage/xi", "enregistrement/xi", "chargement/xi",
                               "insertion/sqlite", "lecture/sqlite"};

std::string NomPhase(const char* APhase, int ATaille) {
    return std::string(APhase) + "/" + std::to_string(ATaille);
}

double Mo(double AOctets) {
    return AOctets / (1024.0 * 1024.0);
}

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf(
        "\nUsers (logins enciphered; each password's salted SHA-256 digest computed once per "
        "user, before the timings), ms\n");
    std::printf("%-26s", "Phase");
    for (int t : GTailles) std::printf(" %12d", t);
    std::printf("\n");
    for (const char* phase : kPhases) {
        std::printf("%-26s", phase);
        for (int t : GTailles) std::printf(" %12.1f", ARapport.Temps(NomPhase(phase, t)));
        std::printf("\n");
    }
    // Our phases over SQLite's doing the same work.
    const std::pair<const char*, const char*> rapports[] = {
        {"remplissage/xi", "insertion/sqlite"},
        {"enregistrement/xi", "insertion/sqlite"},
        {"chargement/xi", "lecture/sqlite"}};
    for (const auto& [xi, sqlite] : rapports) {
        std::printf("%-26s", (std::string(xi).substr(0, std::string(xi).find('/')) + "/" +
                              std::string(sqlite).substr(0, std::string(sqlite).find('/')))
                                 .c_str());
        for (int t : GTailles) {
            const double a = ARapport.Temps(NomPhase(xi, t)),
                         b = ARapport.Temps(NomPhase(sqlite, t));
            std::printf(" %12.2f", a > 0 && b > 0 ? a / b : 0.0);
        }
        std::printf("\n");
    }
    std::printf("(our time over SQLite's; below 1 is faster)\n");
    if (GTailles.size() >= 2) {
        const int petite = GTailles.front(), grande = GTailles.back();
        std::printf("\nGrowth from %d to %d users (x%.0f users)\n", petite, grande,
                    static_cast<double>(grande) / petite);
        for (const char* phase : kPhases) {
            const double a = ARapport.Temps(NomPhase(phase, petite));
            const double b = ARapport.Temps(NomPhase(phase, grande));
            std::printf("%-26s %12.2f\n", phase, a > 0 && b > 0 ? b / a : 0.0);
        }
    }
    std::printf("\nMemory of a loaded base, MB: held by the allocator (resident set's growth)\n");
    for (int t : GTailles)
        if (GMemoireXi.count(t))
            std::printf(
                "%d users: xi %.1f (%.1f); SQLite %.1f (%.1f; its cache %.1f, the records read "
                "the rest)\n",
                t, Mo(GMemoireXi[t]), Mo(GResidentXi[t]), Mo(GMemoireSqlite[t]),
                Mo(GResidentSqlite[t]), Mo(GMemoireSqlitePropre[t]));
}

}  // namespace

int main(int argc, char** argv) {
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    for (int i = 1; i < argc;) {
        const std::string argument = argv[i];
        if (argument.rfind("--utilisateurs=", 0) == 0) {
            GTailles = {std::max(1000, std::atoi(argv[i] + 15))};
        } else if (argument.rfind("--tailles=", 0) == 0) {
            GTailles.clear();
            std::istringstream liste(argument.substr(10));
            for (std::string taille; std::getline(liste, taille, ',');)
                GTailles.push_back(std::max(1000, std::atoi(taille.c_str())));
            if (GTailles.empty()) Echouer("--tailles names no size");
        } else if (argument == "--memoire-neuve") {
            GMemoireNeuve = true;
        } else {
            ++i;
            continue;
        }
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
    }
    // Owned by the traces' registry.
    (new TTraceSimple(kNomTraceBaseUtilisateurs, Utf8VersUtf16(FichierTrace().string()), false, 1,
                      false))
        ->Activer(1);
    RefPtr<IGestionIcu> icu = Creer<TGestionIcu>();
    GNombre = GTailles.front();
    Utilisateurs();
    VerifierClesUniques();
    void (*const fonctions[])(benchmark::State&) = {RemplissageXi, EnregistrementXi, ChargementXi,
                                                    InsertionSqlite, LectureSqlite};
    for (int taille : GTailles)
        for (std::size_t i = 0; i < std::size(kPhases); ++i)
            benchmark::RegisterBenchmark(kPhases[i], fonctions[i])
                ->Arg(taille)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(taille > kGrandeTaille ? 1 : 3)
                ->UseRealTime();
    const int code = vx::bench::ExecuterAvecResume(argc, argv, Resumer);
    LibererSource();
    std::error_code ignore;
    fs::remove_all(Dossier(), ignore);
    return code;
}
