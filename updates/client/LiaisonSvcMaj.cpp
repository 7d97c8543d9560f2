/*
 * Connects a client to the update service through one connector, one peer and two published
 * proxies, all made by the constructor. The peer's events only record state here: FDistant for the
 * service's side, FErreur for a failure. Connecter, which waits, and Reconnecter, which runs at
 * idle time, start attempts through Activer and turn a recorded peer into services through
 * PrendreServices, which tells the client. Both paths share FProchaineTentative, so a direct
 * attempt also postpones the idle one. Arreter is final: it releases the connector, and without it
 * later calls to connect or start return at once.
 */
#include "updates/client/LiaisonSvcMaj.h"

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/time/VXTickCount.h"
#include "invocation/abonnes/AbonneInterlocuteurVide.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/FermetureLiaison.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "platform/tubes/Tubes.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"
#include "updates/contrat/IdentiteSvcMaj.h"

namespace vx {

// Passes the peer's events to the link through a plain pointer. Arreter calls Detacher before
// letting go of this object, so an event that still reaches it afterwards does nothing instead of
// using a link that may be gone.
class TAbonneLiaisonSvcMaj : public TAbonneInterlocuteurVide {
public:
    explicit TAbonneLiaisonSvcMaj(TLiaisonSvcMaj* ALiaison) : FLiaison(ALiaison) {}
    void Detacher() { FLiaison = nullptr; }
    void SurConnexion(const RefPtr<IInterlocuteur>& AConnexion) override {
        if (FLiaison) FLiaison->SurConnexionPeer(AConnexion);
    }
    void SurDeconnexion(const RefPtr<IInterlocuteur>& AConnexion) override {
        if (FLiaison) FLiaison->SurDeconnexionPeer(AConnexion);
    }
    void SurErreur(const RefPtr<IInterlocuteur>&, const String&) override {
        if (FLiaison) FLiaison->SurErreurPeer();
    }

private:
    TLiaisonSvcMaj* FLiaison;
};

// Makes one pass of the reconnection at each idle run. It is detached like the subscriber above,
// because the link must not be reached through it once stopped.
class TServiceReconnexionServeurSvcMaj : public TServiceVelmontNonReentrant {
public:
    explicit TServiceReconnexionServeurSvcMaj(TLiaisonSvcMaj* ALiaison) : FLiaison(ALiaison) {}
    void Detacher() { FLiaison = nullptr; }
    bool Executer() override {
        if (FLiaison) FLiaison->Reconnecter();
        return true;
    }

private:
    TLiaisonSvcMaj* FLiaison;
};

namespace {

// Ends the wait for a connection: the service's peer is there, the attempt
// failed (the end point's service stopped, or the peer reported an error),
// the client is ready, or the deadline passed.
class TConditionAttenteSvcMajPretAServir
    : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    TConditionAttenteSvcMajPretAServir(std::function<bool()> AFin, std::int64_t AEcheance)
        : FFin(std::move(AFin)), FEcheance(AEcheance) {}
    // The deadline is seen only when the wait asks again, so the wait can overrun it by about one
    // interval: a limit of 3000 ms looked at every 100 ms may end near 3100 ms.
    bool AttenteTerminee(bool AArretEnCours, bool) override {
        return AArretEnCours || FFin() || VXTickCount::TickCount64() >= FEcheance;
    }

private:
    std::function<bool()> FFin;
    std::int64_t FEcheance;
};

// A published object's description: every method carries the attribute
// the service expects of its clients' services.
RefPtr<IInfoServiceInvocable> DescriptionPubliee(PTypeInfo AType) {
    RefPtr<TInfoServiceInvocableAuto> description = Creer<TInfoServiceInvocableAuto>(AType);
    for (std::int32_t i = 0; i < description->GetNombreMethodes(); ++i)
        description->GetMethode(i)->AutorisationsSpeciales = kAttributMethodesClientSvcMaj;
    return RefPtr<IInfoServiceInvocable>(description.get());
}

}  // namespace

TLiaisonSvcMaj::TLiaisonSvcMaj(TClientBasNiveauSvcMaj* AClient, RefPtr<IAttente> AAttente,
                               const RefPtr<IGestionAttenteMaxInterlocuteur>& AGarde,
                               const TypeReglagesLiaisonSvcMaj& AReglages)
    : FClient(AClient), FAttente(std::move(AAttente)) {
    const std::string dossier =
        AReglages.DossierTubes.empty() ? plateforme::DossierTubesMachine() : AReglages.DossierTubes;
    FPoint = Creer<TPointDAttacheClientTubeNomme>(String(kTubeServiceMaj), kAccesTubeServiceMaj,
                                                  kModeTubeServiceMaj, dossier);
    // Set before the connector can be activated, so no attempt runs without the expected account.
    FPoint->DefinirUidAttendu(AReglages.UidCompteService);
    FConnecteur = Creer<TConnecteurServiceCommunication>(
        RefPtr<IPointDAttacheCanauxCommunication>(FPoint.get()), FAttente,
        RefPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(
            kMasqueAttributsInvocateursServiceMaj, FAttente, AGarde)),
        kVersionTramesServiceMaj);
    FPeer = Creer<TInterlocuteurServiceCommunication>(
        0, RefPtr<IConnecteurServiceCommunication>(FConnecteur.get()), nullptr, false, nullptr,
        TFSSerialisationGeneriqueV1::Classe());
    FAbonne = Creer<TAbonneLiaisonSvcMaj>(this);
    FPeer->GetInvocateurAbonnes()->Abonner(static_cast<IAbonneInterlocuteur*>(FAbonne.get()),
                                           false);
    // Comes last because it adds to FPeer's list. It also calls AClient without a test, so the
    // constructor needs a non-null client even though later code allows for a null FClient.
    Publier();
}

TLiaisonSvcMaj::~TLiaisonSvcMaj() {
    Arreter();
}

// Runs once, before any activation, so both proxies are already in the peer's list when the first
// connection opens.
void TLiaisonSvcMaj::Publier() {
    const TypeClasseFormatSerialisation format = TFSSerialisationGeneriqueV1::Classe();
    // Notifications may be sent without waiting for their end; questions
    // are answered.
    RefPtr<TProxyGeneriqueServiceInvocable> notifications = Creer<TProxyGeneriqueServiceInvocable>(
        DescriptionPubliee(TypeInfo_INotifClientSvcMaj()), kFlagsProxiesClientSvcMaj, true, format);
    notifications->SetService(RefPtr<IInterface>(FClient->Notifications()));
    FPeer->GetListeProxies().AjouterProxy(notifications);
    RefPtr<TProxyGeneriqueServiceInvocable> questions =
        Creer<TProxyGeneriqueServiceInvocable>(DescriptionPubliee(TypeInfo_IServiceClientSvcMaj()),
                                               kFlagsProxiesClientSvcMaj, false, format);
    questions->SetService(RefPtr<IInterface>(FClient->Questions()));
    FPeer->GetListeProxies().AjouterProxy(questions);
}

void TLiaisonSvcMaj::Activer() {
    if (!FConnecteur || FDistant) return;
    // Cleared before the start: a failure left from an earlier attempt would end the next wait at
    // once, and clearing it later could erase a failure of this one.
    FErreur = false;
    // The client end opens one channel per run: a run that ended (refused,
    // or the service went away) is stopped before the next.
    if (FConnecteur->EstActif()) return;
    FConnecteur->Activer(false);
    FConnecteur->Activer(true);
}

void TLiaisonSvcMaj::Connecter() {
    if (!FConnecteur || (FClient && FClient->EstConnecte())) return;
    // Written before the attempt, so a failed one counts too. With the 30 s interval, an attempt
    // at tick 10000 keeps the idle pass from making another before tick 40000.
    FProchaineTentative = VXTickCount::TickCount64() +
                          static_cast<std::int64_t>(kIntervalleReconnexionServiceMaj.count());
    try {
        Activer();
        const std::int64_t echeance = VXTickCount::TickCount64() +
                                      static_cast<std::int64_t>(kDelaiConnexionServiceMaj.count());
        RefPtr<TConditionAttenteSvcMajPretAServir> condition =
            Creer<TConditionAttenteSvcMajPretAServir>(
                [this] {
                    // FDistant is enough to end the wait, although its services are taken only
                    // afterwards. The test of FConnecteur covers a stop during the wait, and
                    // EstConnecte covers an idle pass that has already handed the services over.
                    return FDistant || FErreur || !FConnecteur || !FConnecteur->EstActif() ||
                           (FClient && FClient->EstConnecte());
                },
                echeance);
        // The deadline is the condition's: looked at every 100 ms.
        FAttente->Attendre(condition.get(), 100);
        // Does nothing when the wait ended without a peer, or when the services were taken during
        // it.
        PrendreServices();
    } catch (const Exception&) {
        // The service is out of reach: the client stays not connected and
        // the reconnection tries again.
        AbandonnerErreur(u"TLiaisonSvcMaj.Connecter");
    }
}

void TLiaisonSvcMaj::Demarrer() {
    // A second call changes nothing, so the link has one idle service at most. The first idle
    // attempt comes a full interval after this call, not at once.
    if (FReconnexion || !FConnecteur) return;
    FProchaineTentative = VXTickCount::TickCount64() +
                          static_cast<std::int64_t>(kIntervalleReconnexionServiceMaj.count());
    FReconnexion = Creer<TServiceReconnexionServeurSvcMaj>(this);
    TServicesApplication::Ajouter(FReconnexion.get(), dsiIdle, psiIndifferent, true);
}

void TLiaisonSvcMaj::Reconnecter() {
    if (!FConnecteur) return;
    try {
        // Done at every pass, ahead of the time test: a peer that appeared since the last pass is
        // used without waiting out the interval.
        PrendreServices();
        if (FDistant || (FClient && FClient->EstConnecte())) return;
        const std::int64_t maintenant = VXTickCount::TickCount64();
        if (maintenant < FProchaineTentative) return;
        // Moved forward before Activer, so that an attempt that raises is also followed by a full
        // interval.
        FProchaineTentative =
            maintenant + static_cast<std::int64_t>(kIntervalleReconnexionServiceMaj.count());
        Activer();
    } catch (const Exception&) {
        AbandonnerErreur(u"TLiaisonSvcMaj.Reconnecter");
    }
}

void TLiaisonSvcMaj::PrendreServices() {
    if (!FDistant || FServicesPris || !FClient) return;
    // The local reference keeps the peer alive while its proxies are activated, as a disconnection
    // in that call clears FDistant. The comparison below also catches another peer having taken
    // its place.
    RefPtr<IInterlocuteur> distant = FDistant;
    distant->ActiverProxies(nullptr);
    // Disconnected meanwhile.
    if (FDistant != distant) return;
    TListeProxiesServicesInvocables& proxies = distant->GetListeProxies();
    RefPtr<IServiceSvcMaj> service =
        Supports<IServiceSvcMaj>(proxies.GetServiceDeGuid(IServiceSvcMaj::IID));
    RefPtr<IInterface> majeure;
    // The major-update service is optional: its absence does not prevent the handover of the main
    // one.
    if (!proxies.TryGetServiceDeGuid(IServiceSvcMajMajeure::IID, majeure)) majeure = nullptr;
    // Set before the client is told, so a nested pass during that call does not hand the services
    // over twice. If an earlier step raises, it stays false and a later pass tries again.
    FServicesPris = true;
    FClient->SurConnexionSvcMaj(service, Supports<IServiceSvcMajMajeure>(majeure));
}

void TLiaisonSvcMaj::SurConnexionPeer(const RefPtr<IInterlocuteur>& AConnexion) {
    // Keeps the first remote peer only; a peer that is not remote, or a second one while the first
    // is held, is ignored. The proxies are not activated here but in PrendreServices.
    if (!AConnexion || !AConnexion->EstDistant() || FDistant) return;
    FDistant = AConnexion;
    FServicesPris = false;
}

void TLiaisonSvcMaj::SurDeconnexionPeer(const RefPtr<IInterlocuteur>& AConnexion) {
    // The end of a peer other than the one kept must not disconnect the client.
    if (!FDistant || AConnexion.get() != FDistant.get()) return;
    FDistant = nullptr;
    FServicesPris = false;
    // FDistant is already nil when the client hears of it. This notice can come without a
    // SurConnexionSvcMaj before it, when the peer leaves before its services were taken.
    if (FClient) FClient->SurDeconnexionSvcMaj();
}

void TLiaisonSvcMaj::SurErreurPeer() {
    FErreur = true;
}

void TLiaisonSvcMaj::Arreter() {
    if (FReconnexion) {
        FReconnexion->Detacher();
        TServicesApplication::Enlever(FReconnexion.get());
        FReconnexion = nullptr;
    }
    // Cleared before the closing below, so that stopping the link sends no SurDeconnexionSvcMaj to
    // the client.
    FClient = nullptr;
    FDistant = nullptr;
    if (FAbonne) {
        FAbonne->Detacher();
        if (FPeer)
            FPeer->GetInvocateurAbonnes()->Desabonner(
                static_cast<IAbonneInterlocuteur*>(FAbonne.get()));
        FAbonne = nullptr;
    }
    // Needs both the connector and the peer, which are therefore released only after it.
    FermerLiaison(FConnecteur.get(), FPeer.get(), u"TLiaisonSvcMaj.Arreter");
    FPeer = nullptr;
    FConnecteur = nullptr;
    FPoint = nullptr;
}

RefPtr<TLiaisonSvcMaj> LierClientSvcMaj(TClientBasNiveauSvcMaj& AClient,
                                        const RefPtr<IAttente>& AAttente,
                                        const RefPtr<IGestionAttenteMaxInterlocuteur>& AGarde,
                                        const TypeReglagesLiaisonSvcMaj& AReglages) {
    RefPtr<TLiaisonSvcMaj> liaison = Creer<TLiaisonSvcMaj>(&AClient, AAttente, AGarde, AReglages);
    // The client receives a counted reference while the link keeps only a plain pointer back, so
    // the two do not keep each other alive.
    AClient.DefinirLiaison(RefPtr<ILiaisonSvcMaj>(liaison.get()));
    return liaison;
}

}  // namespace vx
