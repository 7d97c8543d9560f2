#pragma once
// Launching files and programs, optionally waiting for their end.
//
// A program (a file this process may run, or a bare name found in $PATH)
// is started from an argument vector, never through a shell; a document, a
// folder or a link is handed to the desktop's opener, which takes only
// local paths and http, https and mailto links (platform/shell). The
// parameters given as one text are cut into words by the shell's word rules
// (ArgumentsLigneCommande.h), without any expansion.
//
// Verbs: "" and "open" run a program or open a document; "explore" opens a
// folder; no other verb has a counterpart here (it fails with
// ERROR_NOT_SUPPORTED). Windows have no counterpart for a child: the show
// mode is accepted and not used.
//
// The handle handed to a holder is the child's process handle (the
// opener's, for a document); the holder owns and closes it.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/handles/ObjHandle.h"
#include "foundation/services/I_Attente.h"

namespace vx {

VX_RESOURCESTRING(ProcessusExterne_RS_ImpossibleDeLancer_SDS,
                  u"Impossible de lancer %0:s (%1:d - %2:s).");

// Show modes, accepted for the callers' sake.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

inline constexpr std::uint32_t kCodeSortieDelaiDepasse = 1460;  // ERROR_TIMEOUT

// The end of a child, as a wait condition.
class IConditionAttenteFinProcessus : public IConditionFinDAttente {
public:
    using Ancetre = IConditionFinDAttente;
    static constexpr TGUID IID = Guid("{FD7EE54B-8084-42E6-B147-8C537EE59253}");
    virtual void ResultatProcessus(std::uint32_t& ACodeSortie, bool& ADelaiDepasse,
                                   bool& AArreteParApplication) = 0;
};

// Met when the child ends, when its delay runs out (the child is then
// ended with the exit code 1460) or when the application stops (the child
// is ended with the exit code 0). Once met, it stays met.
class TConditionAttenteFinProcessus
    : public Implements<TObjetInterfacable, IConditionAttenteFinProcessus> {
public:
    // ADelai in milliseconds of the tick count; 0: no limit.
    TConditionAttenteFinProcessus(RefPtr<IHandle> AHandleProcessus, std::uint64_t ADelai);

    bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override;
    void ResultatProcessus(std::uint32_t& ACodeSortie, bool& ADelaiDepasse,
                           bool& AArreteParApplication) override;

private:
    RefPtr<IHandle> FHandleProcessus;
    std::int64_t FEcheance;
    bool FTerminee = false;
    std::uint32_t FCodeSortie = 0;
    bool FDelaiDepasse = false;
    bool FArreteParApplication = false;
};

namespace ProcessusExterne {

// Starts the file with the arguments (each one word, as it is). With
// AHandleProcessus, the holder receives the child's handle. On failure:
// with ALeverException raises ProcessusExterne_RS_ImpossibleDeLancer_SDS
// (the file, the error code and its text), otherwise returns False.
bool ExecuterArguments(StringView AFichier, const std::vector<String>& AArguments,
                       StringView ADossier, StringView AVerbe, int AModeAffichage,
                       bool ALeverException, IHandle* AHandleProcessus = nullptr);

// The same with the parameters as one text, passed only with
// AAvecParametres; a text that cannot be cut into words (a quote left
// open) fails with ERROR_INVALID_PARAMETER.
bool Executer(StringView AFichier, StringView AParametres, StringView ADossier, StringView AVerbe,
              bool AAvecParametres, int AModeAffichage, bool ALeverException,
              IHandle* AHandleProcessus = nullptr);

// Launches, then waits for the end: through the waiter when one is given
// (the application's windows disabled meanwhile, the condition checked at
// least every second), else blocking. ADelai in ms, 0: no limit. True when
// the child ended by itself within the delay, ACodeSortie its exit code;
// False when it could not be launched (ACodeSortie 0) or outlived the delay
// (ended, ACodeSortie 1460). A wait ended by the application's shutdown
// ends the child and raises I_Attente::ExceptionArretApplication.
bool ExecuterEtAttendre(StringView AFichier, StringView AParametres, StringView ADossier,
                        StringView AVerbe, bool AAvecParametres, int AModeAffichage,
                        bool ALeverException, std::uint32_t& ACodeSortie, IAttente* AAttente,
                        std::uint64_t ADelai);
bool ExecuterArgumentsEtAttendre(StringView AFichier, const std::vector<String>& AArguments,
                                 StringView ADossier, StringView AVerbe, int AModeAffichage,
                                 bool ALeverException, std::uint32_t& ACodeSortie,
                                 IAttente* AAttente, std::uint64_t ADelai);

}  // namespace ProcessusExterne

// Shows the file selected in the file manager; a path ending with "/" opens
// that folder. Raises ProcessusExterne_RS_ImpossibleDeLancer_SDS on failure.
void AfficherDansExplorateur(StringView AChemin);

}  // namespace vx
