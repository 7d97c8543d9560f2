#include "platform/services/GestionnaireServices.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/environnement/Environnement.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/registre/Registre.h"

extern char** environ;

namespace vx::plateforme {

namespace {

constexpr const char* kClefServices = "SYSTEM\\CurrentControlSet\\Services\\";
constexpr auto kMachine = RacineRegistre::MachineLocale;

std::mutex gReglage;
std::string gDossier;

bool Echec(CodeErreur ACode) {
    DefinirDerniereErreur(ACode);
    return false;
}

bool NomValide(const std::string& ANom) {
    return !ANom.empty() && ANom.find_first_of("\\/") == std::string::npos && ANom != "." &&
           ANom != "..";
}

std::string Clef(const std::string& ANom) {
    return kClefServices + ANom;
}

bool Ecrire(const std::string& ANom, const char* AValeur, const ValeurRegistre& AContenu) {
    const CodeErreur code = EcrireValeurRegistre(kMachine, Clef(ANom), AValeur, AContenu);
    return code == ERROR_SUCCESS || Echec(code);
}

std::optional<ValeurRegistre> Lire(const std::string& ANom, const char* AValeur) {
    ValeurRegistre v;
    if (LireValeurRegistre(kMachine, Clef(ANom), AValeur, v) != ERROR_SUCCESS) return std::nullopt;
    return v;
}

std::string Texte(const std::string& ANom, const char* AValeur) {
    const auto v = Lire(ANom, AValeur);
    return v ? TexteDeValeur(*v).value_or("") : std::string();
}

std::uint32_t Nombre(const std::string& ANom, const char* AValeur, std::uint32_t ADefaut) {
    const auto v = Lire(ANom, AValeur);
    return v ? DwordDeValeur(*v).value_or(ADefaut) : ADefaut;
}

std::vector<std::string> Textes(const std::string& ANom, const char* AValeur) {
    const auto v = Lire(ANom, AValeur);
    return v ? MultiTexteDeValeur(*v).value_or(std::vector<std::string>{})
             : std::vector<std::string>{};
}

bool Declare(const std::string& ANom) {
    if (!NomValide(ANom)) return Echec(ERROR_INVALID_PARAMETER);
    if (OuvrirClefRegistre(kMachine, Clef(ANom)) != ERROR_SUCCESS)
        return Echec(ERROR_SERVICE_DOES_NOT_EXIST);
    return true;
}

// --- Status files: "etat controles win32 specifique point delai pid debut"

std::string FichierEtat(const std::string& ANom) {
    return DossierServices() + ANom + ".etat";
}

bool PreparerDossier() {
    std::string dossier = DossierServices();
    dossier.pop_back();
    for (std::size_t p = 1; p <= dossier.size(); ++p) {
        if (p < dossier.size() && dossier[p] != '/') continue;
        if (::mkdir(dossier.substr(0, p).c_str(), 0755) != 0 && errno != EEXIST)
            return NoterErrno(errno), false;
    }
    return true;
}

// The start time of a live process (clock ticks since boot), 0 when it is
// gone or a zombie.
std::uint64_t DebutProcessus(std::int32_t APid) {
    if (APid <= 0) return 0;
    std::ifstream f("/proc/" + std::to_string(APid) + "/stat");
    std::string ligne;
    if (!std::getline(f, ligne)) return 0;
    const std::size_t fin = ligne.rfind(')');
    if (fin == std::string::npos) return 0;
    std::istringstream champs(ligne.substr(fin + 2));
    std::string etat;
    champs >> etat;
    if (etat == "Z" || etat == "X") return 0;
    std::string champ;
    // Fields 4 to 21, then the start time (22).
    for (int i = 4; i <= 21; ++i) champs >> champ;
    std::uint64_t debut = 0;
    champs >> debut;
    return debut;
}

bool EcrireEtat(const std::string& ANom, const EtatService& AEtat, std::uint64_t ADebut) {
    if (!PreparerDossier()) return false;
    char texte[160];
    const int n = std::snprintf(texte, sizeof texte, "%u %u %u %u %u %u %d %llu\n", AEtat.Etat,
                                AEtat.ControlesAcceptes, AEtat.CodeSortieWin32,
                                AEtat.CodeSortieSpecifique, AEtat.PointControle, AEtat.DelaiAttente,
                                AEtat.Processus, static_cast<unsigned long long>(ADebut));
    return EcrireFichierAtomique(FichierEtat(ANom), texte, static_cast<std::size_t>(n), 0644);
}

// The status as reported; a process gone without reporting its stop is
// stopped with ERROR_PROCESS_ABORTED.
EtatService LireEtat(const std::string& ANom) {
    EtatService e;
    std::ifstream f(FichierEtat(ANom));
    unsigned long long debut = 0;
    if (!(f >> e.Etat >> e.ControlesAcceptes >> e.CodeSortieWin32 >> e.CodeSortieSpecifique >>
          e.PointControle >> e.DelaiAttente >> e.Processus >> debut))
        return {};
    if (e.Etat != SERVICE_STOPPED && DebutProcessus(e.Processus) != debut) {
        e = EtatService{};
        e.CodeSortieWin32 = ERROR_PROCESS_ABORTED;
    }
    if (e.Etat == SERVICE_STOPPED) e.Processus = 0;
    return e;
}

void EffacerService(const std::string& ANom) {
    SupprimerClefRegistre(kMachine, Clef(ANom));
    ::unlink(FichierEtat(ANom).c_str());
    ::unlink((DossierServices() + ANom + ".verrou").c_str());
}

// --- Detached start

struct Lancement {
    std::int32_t Pid = 0;
    int Erreur = 0;
};

bool LireTout(int AFd, void* ADonnees, std::size_t ATaille) {
    auto* p = static_cast<char*>(ADonnees);
    while (ATaille > 0) {
        const ssize_t n = ::read(AFd, p, ATaille);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        ATaille -= static_cast<std::size_t>(n);
    }
    return true;
}

// Starts the service as a grandchild in its own session; it waits on
// AFeuVert until the caller has recorded it, then runs its program.
bool Detacher(const std::vector<std::string>& AArguments, const std::vector<std::string>& AEnv,
              int ARetour[2], int AFeuVert[2], pid_t& AIntermediaire) {
    std::vector<char*> argv;
    for (const auto& a : AArguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : AEnv) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    AIntermediaire = ::fork();
    if (AIntermediaire < 0) return NoterErrno(errno), false;
    if (AIntermediaire > 0) return true;
    // Only async-signal-safe calls from here.
    ::setsid();
    ::signal(SIGTERM, SIG_DFL);
    const pid_t pid = ::fork();
    if (pid != 0) {
        const std::int32_t p = pid;
        (void)!::write(ARetour[1], &p, sizeof p);
        ::_exit(pid < 0 ? 1 : 0);
    }
    // Its own copies of the other ends, or the go would never come.
    ::close(AFeuVert[1]);
    ::close(ARetour[0]);
    char go = 0;
    (void)!::read(AFeuVert[0], &go, 1);
    const int nul = ::open("/dev/null", O_RDWR);
    if (nul >= 0) {
        ::dup2(nul, 0);
        ::dup2(nul, 1);
        ::dup2(nul, 2);
    }
    ::execve(argv[0], argv.data(), envp.data());
    const std::int32_t erreur = errno;
    (void)!::write(ARetour[1], &erreur, sizeof erreur);
    ::_exit(127);
}

}  // namespace

std::string DossierServices() {
    {
        std::lock_guard garde(gReglage);
        if (!gDossier.empty()) return gDossier;
    }
    std::string valeur;
    if (LireVariable("VELMONT_SERVICES", valeur) && !valeur.empty() && valeur[0] == '/')
        return valeur.back() == '/' ? valeur : valeur + "/";
    return "/run/velmont/services/";
}

void DefinirDossierServices(const std::string& ADossier) {
    std::lock_guard garde(gReglage);
    gDossier = ADossier;
    if (!gDossier.empty() && gDossier.back() != '/') gDossier += '/';
}

bool DeclarerService(const DeclarationService& D) {
    if (!NomValide(D.Nom) || D.Arguments.empty() || D.Arguments[0].empty())
        return Echec(ERROR_INVALID_PARAMETER);
    if (Lire(D.Nom, "ImagePath")) return Echec(ERROR_SERVICE_EXISTS);
    return Ecrire(D.Nom, "DisplayName", ValeurTexte(D.Titre)) &&
           Ecrire(D.Nom, "Description", ValeurTexte(D.Description)) &&
           Ecrire(D.Nom, "Arguments", ValeurMultiTexte(D.Arguments)) &&
           Ecrire(D.Nom, "Start", ValeurDword(D.ModeDemarrage)) &&
           Ecrire(D.Nom, "DependOnService", ValeurMultiTexte(D.Dependances)) &&
           Ecrire(D.Nom, "ObjectName", ValeurTexte(D.Compte)) &&
           Ecrire(D.Nom, "DelayedAutostart", ValeurDword(D.DebutDiffere ? 1 : 0)) &&
           Ecrire(D.Nom, "FailureResetPeriod", ValeurDword(D.DelaiRemiseAZeroSecondes)) &&
           Ecrire(D.Nom, "FailureRestartDelays", ValeurMultiTexte([&] {
                      std::vector<std::string> t;
                      for (const auto d : D.DelaisRedemarrageMs) t.push_back(std::to_string(d));
                      return t;
                  }())) &&
           // Last: the service exists once its command line is there.
           Ecrire(D.Nom, "ImagePath", ValeurTexte(D.LigneCommande));
}

bool LireDeclarationService(const std::string& ANom, DeclarationService& D) {
    if (!Declare(ANom) || !Lire(ANom, "ImagePath")) return Echec(ERROR_SERVICE_DOES_NOT_EXIST);
    D = DeclarationService{};
    D.Nom = ANom;
    D.Titre = Texte(ANom, "DisplayName");
    D.Description = Texte(ANom, "Description");
    D.LigneCommande = Texte(ANom, "ImagePath");
    D.Arguments = Textes(ANom, "Arguments");
    D.ModeDemarrage = Nombre(ANom, "Start", SERVICE_AUTO_START);
    D.Dependances = Textes(ANom, "DependOnService");
    D.Compte = Texte(ANom, "ObjectName");
    D.DebutDiffere = Nombre(ANom, "DelayedAutostart", 0) != 0;
    D.DelaiRemiseAZeroSecondes = Nombre(ANom, "FailureResetPeriod", 0);
    for (const std::string& t : Textes(ANom, "FailureRestartDelays"))
        D.DelaisRedemarrageMs.push_back(static_cast<std::uint32_t>(std::stoul(t)));
    return true;
}

bool DefinirDescriptionService(const std::string& ANom, const std::string& ADescription) {
    DeclarationService d;
    return LireDeclarationService(ANom, d) &&
           Ecrire(ANom, "Description", ValeurTexte(ADescription));
}

bool DefinirDebutDiffereService(const std::string& ANom, bool ADiffere) {
    DeclarationService d;
    return LireDeclarationService(ANom, d) &&
           Ecrire(ANom, "DelayedAutostart", ValeurDword(ADiffere ? 1 : 0));
}

bool DefinirActionsEchecService(const std::string& ANom, std::uint32_t ARemiseAZeroSecondes,
                                const std::vector<std::uint32_t>& ADelais) {
    DeclarationService d;
    if (!LireDeclarationService(ANom, d)) return false;
    std::vector<std::string> t;
    for (const auto v : ADelais) t.push_back(std::to_string(v));
    return Ecrire(ANom, "FailureResetPeriod", ValeurDword(ARemiseAZeroSecondes)) &&
           Ecrire(ANom, "FailureRestartDelays", ValeurMultiTexte(t));
}

std::vector<std::string> ListerServices() {
    std::vector<std::string> valeurs;
    std::vector<std::string> noms;
    std::string clef = kClefServices;
    clef.pop_back();
    ListerClefRegistre(kMachine, clef, valeurs, noms);
    std::vector<std::string> r;
    for (const std::string& n : noms)
        if (Lire(n, "ImagePath")) r.push_back(n);
    return r;
}

bool SupprimerService(const std::string& ANom) {
    DeclarationService d;
    if (!LireDeclarationService(ANom, d)) return false;
    if (Nombre(ANom, "DeleteFlag", 0) != 0) return Echec(ERROR_SERVICE_MARKED_FOR_DELETE);
    if (LireEtat(ANom).Etat == SERVICE_STOPPED) {
        EffacerService(ANom);
        return true;
    }
    return Ecrire(ANom, "DeleteFlag", ValeurDword(1));
}

bool EtatDuService(const std::string& ANom, EtatService& AEtat) {
    DeclarationService d;
    if (!LireDeclarationService(ANom, d)) return false;
    AEtat = LireEtat(ANom);
    // A service marked for deletion goes once it is seen stopped.
    if (AEtat.Etat == SERVICE_STOPPED && Nombre(ANom, "DeleteFlag", 0) != 0) EffacerService(ANom);
    return true;
}

bool DemarrerService(const std::string& ANom) {
    DeclarationService d;
    if (!LireDeclarationService(ANom, d)) return false;
    if (Nombre(ANom, "DeleteFlag", 0) != 0) return Echec(ERROR_SERVICE_MARKED_FOR_DELETE);
    if (d.Arguments.empty()) return Echec(ERROR_INVALID_PARAMETER);
    if (!PreparerDossier()) return false;
    // One start at a time, whatever the process.
    DescripteurPossede verrou(::open((DossierServices() + ANom + ".verrou").c_str(),
                                     O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (!verrou || ::flock(verrou.Valeur(), LOCK_EX) != 0) return NoterErrno(errno), false;
    if (LireEtat(ANom).Etat != SERVICE_STOPPED) return Echec(ERROR_SERVICE_ALREADY_RUNNING);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind(std::string(kVariableNomService) + "=", 0) != 0)
            env.push_back(*e);
    env.push_back(std::string(kVariableNomService) + "=" + ANom);
    int retour[2];
    int feuVert[2];
    if (::pipe2(retour, O_CLOEXEC) != 0) return NoterErrno(errno), false;
    if (::pipe2(feuVert, O_CLOEXEC) != 0) {
        const int e = errno;
        ::close(retour[0]);
        ::close(retour[1]);
        return NoterErrno(e), false;
    }
    DescripteurPossede retourLecture(retour[0]);
    DescripteurPossede feuVertEcriture(feuVert[1]);
    pid_t intermediaire = 0;
    const bool lance = Detacher(d.Arguments, env, retour, feuVert, intermediaire);
    ::close(retour[1]);
    ::close(feuVert[0]);
    if (!lance) return false;
    ::waitpid(intermediaire, nullptr, 0);
    Lancement l;
    if (!LireTout(retourLecture.Valeur(), &l.Pid, sizeof l.Pid) || l.Pid <= 0)
        return Echec(ERROR_PROCESS_ABORTED);
    EtatService e;
    e.Etat = SERVICE_START_PENDING;
    e.DelaiAttente = 2000;
    e.Processus = l.Pid;
    const bool note = EcrireEtat(ANom, e, DebutProcessus(l.Pid));
    // Go: the program runs (or says why it could not).
    feuVertEcriture.Reinitialiser();
    if (LireTout(retourLecture.Valeur(), &l.Erreur, sizeof l.Erreur)) {
        EcrireEtat(ANom, EtatService{}, 0);
        return NoterErrno(l.Erreur), false;
    }
    return note;
}

bool ArreterService(const std::string& ANom, EtatService& AEtat) {
    if (!EtatDuService(ANom, AEtat)) return false;
    switch (AEtat.Etat) {
        case SERVICE_STOPPED:
            return Echec(ERROR_SERVICE_NOT_ACTIVE);
        case SERVICE_START_PENDING:
        case SERVICE_STOP_PENDING:
        case SERVICE_CONTINUE_PENDING:
        case SERVICE_PAUSE_PENDING:
            return Echec(ERROR_SERVICE_CANNOT_ACCEPT_CTRL);
        default:
            break;
    }
    if (!(AEtat.ControlesAcceptes & SERVICE_ACCEPT_STOP))
        return Echec(ERROR_SERVICE_CANNOT_ACCEPT_CTRL);
    if (::kill(AEtat.Processus, SIGTERM) != 0) return NoterErrno(errno), false;
    return true;
}

bool SignalerEtatService(const std::string& ANom, const EtatService& AEtat) {
    EtatService e = AEtat;
    e.Processus = static_cast<std::int32_t>(::getpid());
    return EcrireEtat(ANom, e, DebutProcessus(e.Processus));
}

}  // namespace vx::plateforme
