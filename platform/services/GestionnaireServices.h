#pragma once
// The product's services: a small service manager of our own, with the
// states, check points, wait hints and exit codes that the services'
// callers expect.
//
// Declarations live in the machine's registry store, one key per service
// under SYSTEM\CurrentControlSet\Services\<name> ("DisplayName",
// "Description", "ImagePath" (the command line as text), "Arguments" (the
// same as an argument vector: the process is started from it, never
// through a shell), "Start", "DependOnService", "ObjectName",
// "DelayedAutostart", "FailureResetPeriod", "FailureRestartDelays",
// "DeleteFlag"). No password is stored: an account is named, never
// logged into.
//
// The running state is a status file per service in the services folder
// (DefinirDossierServices, else $VELMONT_SERVICES, else
// /run/velmont/services/), replaced whole at each report. The manager
// writes it when it starts a service; the service process then reports
// its own progress (SignalerEtatService, with the name it finds in
// $VELMONT_SERVICE). A status whose process has ended without reporting
// the stop reads as stopped with ERROR_PROCESS_ABORTED.
//
// A service is started detached (its own session, a child of init) from
// its argument vector; stopping sends it SIGTERM, which it must answer by
// reporting stop-pending, then stopped. The stop is refused with
// ERROR_SERVICE_CANNOT_ACCEPT_CTRL while the service is in a pending state
// or does not accept the stop. Dependencies and failure actions are
// recorded for the callers that read them; nothing here restarts a
// service that failed.
//
// Any thread may call these; the files and the registry carry their own
// locking.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/erreurs/CodesErreur.h"

namespace vx::plateforme {

inline constexpr std::uint32_t SERVICE_STOPPED = 1;
inline constexpr std::uint32_t SERVICE_START_PENDING = 2;
inline constexpr std::uint32_t SERVICE_STOP_PENDING = 3;
inline constexpr std::uint32_t SERVICE_RUNNING = 4;
inline constexpr std::uint32_t SERVICE_CONTINUE_PENDING = 5;
inline constexpr std::uint32_t SERVICE_PAUSE_PENDING = 6;
inline constexpr std::uint32_t SERVICE_PAUSED = 7;

inline constexpr std::uint32_t SERVICE_ACCEPT_STOP = 1;

inline constexpr std::uint32_t SERVICE_AUTO_START = 2;
inline constexpr std::uint32_t SERVICE_DEMAND_START = 3;
inline constexpr std::uint32_t SERVICE_DISABLED = 4;

// The variable in which a started service finds its name.
inline constexpr const char* kVariableNomService = "VELMONT_SERVICE";

struct EtatService {
    std::uint32_t Etat = SERVICE_STOPPED;
    std::uint32_t ControlesAcceptes = 0;
    std::uint32_t CodeSortieWin32 = 0;
    std::uint32_t CodeSortieSpecifique = 0;
    std::uint32_t PointControle = 0;
    std::uint32_t DelaiAttente = 0;  // ms
    std::int32_t Processus = 0;
};

struct DeclarationService {
    std::string Nom;
    std::string Titre;
    std::string Description;
    std::string LigneCommande;           // as shown
    std::vector<std::string> Arguments;  // as started: the program first
    std::uint32_t ModeDemarrage = SERVICE_AUTO_START;
    std::vector<std::string> Dependances;
    std::string Compte;  // empty: the manager's own account
    bool DebutDiffere = false;
    std::uint32_t DelaiRemiseAZeroSecondes = 0;
    std::vector<std::uint32_t> DelaisRedemarrageMs;
};

// The services folder (with a trailing "/"); an empty value restores the default.
std::string DossierServices();
void DefinirDossierServices(const std::string& ADossier);

// Every function answers True, or False with the last error set.

// ERROR_SERVICE_EXISTS when the name is taken; ERROR_INVALID_PARAMETER for
// an empty name, one holding "\" or "/", or no argument.
bool DeclarerService(const DeclarationService& ADeclaration);
// ERROR_SERVICE_DOES_NOT_EXIST when not declared.
bool LireDeclarationService(const std::string& ANom, DeclarationService& ADeclaration);
bool DefinirDescriptionService(const std::string& ANom, const std::string& ADescription);
bool DefinirDebutDiffereService(const std::string& ANom, bool ADiffere);
bool DefinirActionsEchecService(const std::string& ANom, std::uint32_t ARemiseAZeroSecondes,
                                const std::vector<std::uint32_t>& ADelaisRedemarrageMs);
// A stopped service goes at once; a running one is marked and goes when it
// is seen stopped (ERROR_SERVICE_MARKED_FOR_DELETE when already marked).
bool SupprimerService(const std::string& ANom);
// The declared services' names.
std::vector<std::string> ListerServices();

bool EtatDuService(const std::string& ANom, EtatService& AEtat);
// ERROR_SERVICE_ALREADY_RUNNING unless stopped; ERROR_SERVICE_MARKED_FOR_DELETE
// for a service marked for deletion; the launch's error otherwise.
bool DemarrerService(const std::string& ANom);
// AEtat receives the status in every case. ERROR_SERVICE_NOT_ACTIVE when
// stopped; ERROR_SERVICE_CANNOT_ACCEPT_CTRL while pending or when the
// service does not accept the stop.
bool ArreterService(const std::string& ANom, EtatService& AEtat);

// From the service process: its new status (the process id is its own).
bool SignalerEtatService(const std::string& ANom, const EtatService& AEtat);

}  // namespace vx::plateforme
