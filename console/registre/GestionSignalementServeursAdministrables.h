#pragma once
// How the console learns that a server of this machine has started: the
// first console of the user serves the pipe "<prefix>\Declaration", on
// which a starting server calls SignalerDemarrageServeur, and the pipe
// "<prefix>\Diffusion", on which it passes each start on to the other
// consoles, which listen to it. A listener whose owner goes tries to
// become the owner; one that cannot connect tries again on a timer.
//
// Each start makes the registry read the machine's list of local servers
// again (IRechargementServeursSignales), on the main loop.
//
// Who owns the pipes is decided by the pipes themselves: a name another
// live process serves is refused, and the refusal ends that pipe's
// communication just after its activation. The sockets
// live in the user's private pipes folder and each end checks the other's
// user, so only the user's own programs (or root) can signal a start or
// answer as the owner.
//
// Made with Creer. UI thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "application/serveurslocaux/SignalementServeurAdministrable.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "foundation/services/I_Attente.h"
#include "foundation/time/HorlogeTicks.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"

namespace vx {

// Milliseconds between two attempts of a manager that holds no pipe (a
// listener whose connection failed).
inline constexpr std::int64_t kDelaiRepriseSignalement = 4000;
// The functions of the owner's peers and of the listener's.
inline constexpr std::int32_t kFonctionsProprietaireSignalement = 1024;
inline constexpr std::int32_t kFonctionsAuditeurSignalement = 2048;
// The kind of client a listener is, which the owner's "Diffusion" grants
// to the channels that share its key.
inline constexpr std::int32_t kTypeClientAuditeurSignalement = 512;

class TAbonneInterlocuteurRoleClient;
class TAbonneArretTube;
class TServiceRepriseSignalement;
class TPointDAttacheServeurTubesNommes;

class TGestionSignalementServeursAdministrables
    : public Implements<TObjetInterfacable, INotifieurSignalementServeurAdministrable> {
public:
    // ARegistre is not owned (the registry owns the manager). APrefixe: the
    // pipes' prefix (ConstruireNomTubeSignalement). Posts the first owner
    // attempt in the idle queue. AHorloge: the retry timer's clock.
    // ADossierTubes: the pipes' folder (empty: the user's own).
    TGestionSignalementServeursAdministrables(IRechargementServeursSignales* ARegistre,
                                              RefPtr<IGestionTraitementDiffere> ATraitements,
                                              String APrefixe, RefPtr<IAttente> AAttente,
                                              THorlogeTicks AHorloge = HorlogeTicksSysteme(),
                                              std::string ADossierTubes = {});
    ~TGestionSignalementServeursAdministrables() override;

    // Serves both pipes; on failure drops them and posts a listener
    // attempt. Nothing while the application is ending.
    void DevenirProprietaire();
    // Connects to "Diffusion"; raises when the connection cannot start.
    void DevenirAuditeur();
    // The listener's owner is gone: the listener dropped, an owner attempt
    // posted.
    void PerdreProprietaire();
    // Tells every listener that a server started (owner only).
    void DiffuserDemarrage();
    // As a listener, notified by the owner.
    void SignalerDemarrageServeur() override;

    // The retry treatment posted in the idle queue: an owner attempt (True)
    // or a listener attempt.
    void PosterTentative(bool ADevenirProprietaire);
    // Runs the posted attempt; its exceptions are the caller's.
    void ExecuterTentative(bool ADevenirProprietaire);
    // The retry timer's step: an attempt when the manager holds no pipe and
    // none is queued (a flag whose treatment the queues dropped is cleared),
    // or when the listener found unconnected at the previous step still is
    // (it is dropped first).
    void Reprendre();
    // The abandon posted when an owner's pipe ended: the pipes dropped, a
    // listener attempt posted.
    void ExecuterAbandon();

    // The listening peer's events.
    void SurConnexionAuditeur(const RefPtr<IInterlocuteur>& AConnexion);
    void SurDeconnexionAuditeur(const RefPtr<IInterlocuteur>& AConnexion);
    void SurErreurAuditeur(const RefPtr<IInterlocuteur>& AConnexion);
    // A pipe's communication has ended: one of the owner's (AProprietaire)
    // or the listener's.
    void SurArretTube(bool AProprietaire);

    // Both pipes served.
    bool EstProprietaire() const { return FInterlocuteurDeclaration != nullptr; }
    // Connected to the owner's "Diffusion".
    bool EstAuditeur() const { return FInterlocuteurAuditeur != nullptr && FAuditeurConnecte; }
    // The user the pipes' peers must run as, besides root (this process's
    // by default): taken by the next attempt.
    void DefinirUidPairs(std::uint32_t AUid) { FUidPairs = AUid; }
    // The clients the served pipes refused (another user's), since the
    // manager was made.
    std::uint32_t ClientsRefuses() const;
    // The owner and listener attempts run so far, and whether one is
    // queued.
    std::uint32_t Tentatives() const { return FTentatives; }
    bool TentativeEnAttente() const { return FTentativeEnAttente; }
    // A listener the retry timer found unconnected at its last step: the
    // next step drops it.
    bool AuditeurEnSuspens() const {
        return FInterlocuteurAuditeur && !FAuditeurConnecte && FAuditeurSuspect == FAuditeur;
    }

    const String& NomTubeDeclaration() const { return FNomTubeDeclaration; }
    const String& NomTubeDiffusion() const { return FNomTubeDiffusion; }
    TInterlocuteurServiceCommunication* InterlocuteurDeclaration() const {
        return FInterlocuteurDeclaration.get();
    }
    TInterlocuteurServiceCommunication* InterlocuteurDiffusion() const {
        return FInterlocuteurDiffusion.get();
    }
    TInterlocuteurServiceCommunication* InterlocuteurAuditeur() const {
        return FInterlocuteurAuditeur.get();
    }

private:
    // A peer over a connector of its own on AFonctions.
    struct TPeerTube {
        RefPtr<TConnecteurServiceCommunication> Connecteur;
        RefPtr<TInterlocuteurServiceCommunication> Peer;
    };
    TPeerTube CreerPeer(RefPtr<IPointDAttacheCanauxCommunication> APoint,
                        std::int32_t AFonctionsFabrique, std::int32_t AFonctionsPeer,
                        bool AIsolation);
    RefPtr<TPointDAttacheServeurTubesNommes> CreerPointServeur(const String& ANom);
    // Stops and drops the owner's peers.
    void LibererProprietaire();
    // Stops, unsubscribes and drops the listener.
    void LibererAuditeur();
    bool ApplicationTerminee() const;
    // An error not tied to an open connection: the listening peer's own,
    // or none.
    bool SansCanal(const RefPtr<IInterlocuteur>& AConnexion) const;

    IRechargementServeursSignales* FRegistre;
    RefPtr<IGestionTraitementDiffere> FTraitements;
    RefPtr<IAttente> FAttente;
    std::string FDossierTubes;
    String FNomTubeDeclaration;
    String FNomTubeDiffusion;
    std::optional<std::uint32_t> FUidPairs;

    RefPtr<TConnecteurServiceCommunication> FConnecteurDeclaration;
    RefPtr<TInterlocuteurServiceCommunication> FInterlocuteurDeclaration;
    RefPtr<TPointDAttacheServeurTubesNommes> FPointDeclaration;
    RefPtr<TConnecteurServiceCommunication> FConnecteurDiffusion;
    RefPtr<TInterlocuteurServiceCommunication> FInterlocuteurDiffusion;
    RefPtr<TPointDAttacheServeurTubesNommes> FPointDiffusion;
    RefPtr<TAbonneArretTube> FArretProprietaire;
    // Clients refused by the pipes served before (dropped end points).
    std::uint32_t FClientsRefusesAvant = 0;

    RefPtr<TConnecteurServiceCommunication> FConnecteurAuditeur;
    RefPtr<TInterlocuteurServiceCommunication> FInterlocuteurAuditeur;
    RefPtr<TAbonneInterlocuteurRoleClient> FAbonneAuditeur;
    RefPtr<TAbonneArretTube> FArretAuditeur;
    RefPtr<IInterlocuteur> FProprietaireDistant;
    bool FAuditeurConnecte = false;
    // The attempt that made the current listener, and the one the retry
    // timer last found unconnected.
    std::uint32_t FAuditeur = 0;
    std::optional<std::uint32_t> FAuditeurSuspect;
    // The listener's activation runs nested loops, the retry timer's
    // among them.
    bool FActivationAuditeur = false;

    RefPtr<TServiceRepriseSignalement> FServiceReprise;
    bool FTentativeEnAttente = false;
    std::uint32_t FTentatives = 0;
    bool FAbandonEnAttente = false;
    // What the queued treatments and posted calls hold: empty once the
    // manager is gone.
    std::shared_ptr<TGestionSignalementServeursAdministrables*> FGarde;
};

}  // namespace vx
