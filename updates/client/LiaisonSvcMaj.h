#pragma once
// TLiaisonSvcMaj: the low-level client's road to the update service. It
// owns the client end of the service's pipe (frame version 3, the channel's
// default cipher), the peer over it, and the two objects the client
// publishes there (its notifications, its questions). It tells the client
// when the service's proxies are there and when they are gone.
//
// The service runs under its own account: the end point refuses a server
// that is neither that account nor root before a byte is written, so that
// another local process holding the pipe's name never hears the client's
// command line nor makes it stop.
//
// Connecter waits at most 3000 ms for the connection (or its failure, which
// ends the wait at once: with no service, the usual case, the attempt
// costs nothing); Demarrer adds an idle service that tries again every
// 30 s while the client is not connected.

#include <cstdint>
#include <string>

#include "foundation/services/I_Attente.h"
#include "foundation/services/ServiceVelmont.h"
#include "invocation/attente/IGestionAttenteMaxInterlocuteur.h"
#include "invocation/routage/IInterlocuteur.h"
#include "updates/client/ClientBasNiveauSvcMaj.h"

namespace vx {

class TConnecteurServiceCommunication;
class TInterlocuteurServiceCommunication;
class TPointDAttacheClientTubeNomme;
class TAbonneLiaisonSvcMaj;
class TServiceReconnexionServeurSvcMaj;

struct TypeReglagesLiaisonSvcMaj {
    // The folder of the pipe's socket; empty: the machine-wide pipes folder.
    std::string DossierTubes;
    // The account the service runs as (root is accepted as well).
    std::uint32_t UidCompteService = 0;
};

class TLiaisonSvcMaj : public Implements<TObjetInterfacable, ILiaisonSvcMaj> {
public:
    // AClient is not counted (it holds the link and stops it when it goes);
    // AGarde bounds each call the client makes to the service.
    TLiaisonSvcMaj(TClientBasNiveauSvcMaj* AClient, RefPtr<IAttente> AAttente,
                   const RefPtr<IGestionAttenteMaxInterlocuteur>& AGarde,
                   const TypeReglagesLiaisonSvcMaj& AReglages);

    // ILiaisonSvcMaj
    void Connecter() override;
    void Demarrer() override;
    void Arreter() override;

    // One pass of the reconnection (the idle service's work): a new attempt
    // when 30 s went by since the last, the service's proxies taken once
    // the peer is there.
    void Reconnecter();

    // The peer of the service's side (nil while not connected).
    const RefPtr<IInterlocuteur>& Distant() const { return FDistant; }
    TInterlocuteurServiceCommunication* Peer() const { return FPeer.get(); }

    // The peer's reports.
    void SurConnexionPeer(const RefPtr<IInterlocuteur>& AConnexion);
    void SurDeconnexionPeer(const RefPtr<IInterlocuteur>& AConnexion);
    void SurErreurPeer();

protected:
    ~TLiaisonSvcMaj() override;

private:
    // A connection attempt when none is under way.
    void Activer();
    // Once the service's peer is declared: its proxies, handed to the client.
    void PrendreServices();
    void Publier();

    TClientBasNiveauSvcMaj* FClient;
    RefPtr<IAttente> FAttente;
    RefPtr<TPointDAttacheClientTubeNomme> FPoint;
    RefPtr<TConnecteurServiceCommunication> FConnecteur;
    RefPtr<TInterlocuteurServiceCommunication> FPeer;
    RefPtr<TAbonneLiaisonSvcMaj> FAbonne;
    RefPtr<TServiceReconnexionServeurSvcMaj> FReconnexion;
    RefPtr<IInterlocuteur> FDistant;
    bool FServicesPris = false;
    bool FErreur = false;
    std::int64_t FProchaineTentative = 0;
};

// The link made for the client and given to it.
RefPtr<TLiaisonSvcMaj> LierClientSvcMaj(TClientBasNiveauSvcMaj& AClient,
                                        const RefPtr<IAttente>& AAttente,
                                        const RefPtr<IGestionAttenteMaxInterlocuteur>& AGarde,
                                        const TypeReglagesLiaisonSvcMaj& AReglages);

}  // namespace vx
