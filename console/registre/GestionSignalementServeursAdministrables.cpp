#include "console/registre/GestionSignalementServeursAdministrables.h"

#include <utility>

#include "console/registre/ObjetsSignalementServeurs.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/invocateurs/InvocateurNotificationInterlocuteur.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"

namespace vx {

namespace {

// Overlapped, first instance only (a name another process serves makes no
// instance), both ways; a byte stream, as the channel framing expects.
constexpr std::uint32_t kModeOuverture =
    FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE | PIPE_ACCESS_DUPLEX;
constexpr std::uint32_t kTailleTampons = 65536;
constexpr std::uint32_t kTimeoutTubeMs = 50;
// Refused to network logons, granted to everyone else. Kept with the end
// point: the socket's own rules (private folder, the peer's user checked)
// are what protect the pipe.
constexpr char16_t kSddlTubes[] = u"D:(D;;GA;;;NU)(A;;GA;;;WD)";
// The factories' functions: the kind of client their invokers present.
constexpr std::int32_t kFonctionsFabriqueProprietaire = 1024;
constexpr std::int32_t kFonctionsFabriqueAuditeur = kTypeClientAuditeurSignalement;
// The functions the notifications of "Diffusion" go out with.
constexpr std::int32_t kFonctionsNotification = 512;

// The key the channels of "Diffusion" share: a proxy of notifications is
// handed only to a party granted a kind of client, and a key shared
// beforehand is how a channel grants one without a login. It is no secret
// (it is the pipe's name): what keeps others out is the pipe itself, in
// the user's private folder, each end checking the other's user.
Octets CleCanauxDiffusion(const String& ANomTube) {
    const std::string nom = Utf16VersUtf8(ANomTube);
    return Octets(nom.begin(), nom.end());
}

template <class I>
RefPtr<IInvocateurMultiple> InvocateurDe(TInterlocuteurServiceCommunication& APeer) {
    return APeer.GetGestionnaireInvocateursMultiples().GetInvocateurMultiple(TypeInfoDe<I>());
}

// A peer stopped and emptied, as the end of its use asks; its failures
// change nothing here.
void Arreter(TConnecteurServiceCommunication* AConnecteur,
             TInterlocuteurServiceCommunication* APeer) {
    try {
        if (AConnecteur) AConnecteur->Activer(false);
        if (APeer) APeer->SetConnecte(false);
    } catch (...) {
        AbandonnerErreur(u"TGestionSignalementServeursAdministrables.Arreter");
    }
    if (!APeer) return;
    APeer->GetListeProxies().Vider();
    APeer->GetGestionnaireInvocateursMultiples().ViderListeProxies();
}

}  // namespace

bool TGestionSignalementServeursAdministrables::SansCanal(
    const RefPtr<IInterlocuteur>& AConnexion) const {
    // The communication thread's own errors come with the local peer that
    // heard them, a channel's with the peer it leads to.
    const IInterlocuteur* connexion = AConnexion.get();
    return !connexion || connexion == static_cast<IInterlocuteur*>(FInterlocuteurAuditeur.get());
}

TGestionSignalementServeursAdministrables::TGestionSignalementServeursAdministrables(
    IRechargementServeursSignales* ARegistre, RefPtr<IGestionTraitementDiffere> ATraitements,
    String APrefixe, RefPtr<IAttente> AAttente, THorlogeTicks AHorloge, std::string ADossierTubes)
    : FRegistre(ARegistre),
      FTraitements(std::move(ATraitements)),
      FAttente(std::move(AAttente)),
      FDossierTubes(std::move(ADossierTubes)),
      FNomTubeDeclaration(vx::NomTubeDeclaration(APrefixe)),
      FNomTubeDiffusion(vx::NomTubeDiffusion(APrefixe)),
      FGarde(std::make_shared<TGestionSignalementServeursAdministrables*>(this)) {
    FArretProprietaire = Creer<TAbonneArretTube>(this, true);
    FServiceReprise = Creer<TServiceRepriseSignalement>(this, std::move(AHorloge));
    TServicesApplication::Ajouter(FServiceReprise.get(), dsiIdle, psiIndifferent, true);
    PosterTentative(true);
}

TGestionSignalementServeursAdministrables::~TGestionSignalementServeursAdministrables() {
    FGarde.reset();
    TServicesApplication::Enlever(FServiceReprise.get());
    LibererProprietaire();
    LibererAuditeur();
}

bool TGestionSignalementServeursAdministrables::ApplicationTerminee() const {
    const RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    return boucle && boucle->EstTermine();
}

std::uint32_t TGestionSignalementServeursAdministrables::ClientsRefuses() const {
    std::uint32_t n = FClientsRefusesAvant;
    for (const auto& point : {FPointDeclaration, FPointDiffusion})
        if (point) n += point->ClientsRefuses();
    return n;
}

// --- Peers -------------------------------------------------------------------------------

TGestionSignalementServeursAdministrables::TPeerTube
TGestionSignalementServeursAdministrables::CreerPeer(
    RefPtr<IPointDAttacheCanauxCommunication> APoint, std::int32_t AFonctionsFabrique,
    std::int32_t AFonctionsPeer, bool AIsolation) {
    RefPtr<TTimeoutInterlocuteur> garde = Creer<TTimeoutInterlocuteur>();
    TPeerTube r;
    r.Connecteur = Creer<TConnecteurServiceCommunication>(
        std::move(APoint), FAttente,
        RefPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(
            AFonctionsFabrique, FAttente, RefPtr<IGestionAttenteMaxInterlocuteur>(garde))),
        kVersionTrameCanal);
    r.Peer = Creer<TInterlocuteurServiceCommunication>(
        AFonctionsPeer, RefPtr<IConnecteurServiceCommunication>(r.Connecteur.get()), nullptr,
        AIsolation, nullptr, nullptr);
    return r;
}

RefPtr<TPointDAttacheServeurTubesNommes>
TGestionSignalementServeursAdministrables::CreerPointServeur(const String& ANom) {
    RefPtr<TPointDAttacheServeurTubesNommes> point = Creer<TPointDAttacheServeurTubesNommes>(
        ANom, kModeOuverture, 0u, PIPE_UNLIMITED_INSTANCES, kTailleTampons, kTailleTampons,
        kTimeoutTubeMs, kSddlTubes, FDossierTubes);
    if (FUidPairs) point->DefinirUidAttendu(*FUidPairs);
    return point;
}

// --- Owner -------------------------------------------------------------------------------

void TGestionSignalementServeursAdministrables::DevenirProprietaire() {
    if (ApplicationTerminee() || EstProprietaire()) return;
    ++FTentatives;
    try {
        // Isolated: each server (and each listener) is told of the owner
        // only, not of the others.
        FPointDeclaration = CreerPointServeur(FNomTubeDeclaration);
        TPeerTube declaration =
            CreerPeer(RefPtr<IPointDAttacheCanauxCommunication>(FPointDeclaration.get()),
                      kFonctionsFabriqueProprietaire, kFonctionsProprietaireSignalement, true);
        FConnecteurDeclaration = declaration.Connecteur;
        FInterlocuteurDeclaration = declaration.Peer;
        FConnecteurDeclaration->GetAbonnes()->Abonner(
            static_cast<IAbonneServiceCommunication*>(FArretProprietaire.get()), false);
        // Registered in the peer's list by its construction.
        Creer<TServiceSignalerServeurAdministrable>(&FInterlocuteurDeclaration->GetListeProxies(),
                                                    TGardeSignalement(FGarde), FRegistre,
                                                    FTraitements);
        FConnecteurDeclaration->Activer(true);
        // The end point has listened, or failed to, by the time its
        // activation returns, while the refusal's notice comes later: a
        // console that went on to "Diffusion" could win it against the
        // owner of "Declaration", and each would then drop both pipes.
        if (FPointDeclaration->DescripteurEcoute() == plateforme::INVALID_HANDLE_VALUE)
            throw Exception(u"another process serves the declaration pipe");

        FPointDiffusion = CreerPointServeur(FNomTubeDiffusion);
        TPeerTube diffusion =
            CreerPeer(RefPtr<IPointDAttacheCanauxCommunication>(FPointDiffusion.get()),
                      kFonctionsFabriqueProprietaire, kFonctionsProprietaireSignalement, true);
        FConnecteurDiffusion = diffusion.Connecteur;
        FInterlocuteurDiffusion = diffusion.Peer;
        FConnecteurDiffusion->GetAbonnes()->Abonner(
            static_cast<IAbonneServiceCommunication*>(FArretProprietaire.get()), false);
        FInterlocuteurDiffusion->DefinirCleCanaux(CleCanauxDiffusion(FNomTubeDiffusion),
                                                  kTypeClientAuditeurSignalement);
        TDeclProxyNotification::Declarer<TImplNotifieurSignalementServeurAdministrable>(
            FInterlocuteurDiffusion->GetGestionnaireInvocateursMultiples(),
            CreerInvocateurNotification(FInterlocuteurDiffusion.get(), kFonctionsNotification));
        FConnecteurDiffusion->Activer(true);
    } catch (...) {
        AbandonnerErreur(u"TGestionSignalementServeursAdministrables.DevenirProprietaire");
        LibererProprietaire();
        PosterTentative(false);
        return;
    }
    // A server that started while nobody owned the pipes found no one to
    // tell: the list is read once now.
    PosterRechargementSignale(*FTraitements, TGardeSignalement(FGarde), FRegistre);
}

void TGestionSignalementServeursAdministrables::SurArretTube(bool AProprietaire) {
    if (!AProprietaire) {
        if (!FInterlocuteurAuditeur) return;
        if (FAuditeurConnecte) {
            PerdreProprietaire();
            return;
        }
        // The connection never came (nobody serves "Diffusion", or a
        // process of another user does): trying to own the pipes at once
        // would go round again at once, so the retry timer makes the next
        // attempt. Not here: the notice comes inside the pipe's own
        // delivery.
        BouclePrincipale()->Poster([garde = TGardeSignalement(FGarde)] {
            const auto gestion = garde.lock();
            if (gestion && !(*gestion)->FAuditeurConnecte) (*gestion)->LibererAuditeur();
        });
        return;
    }
    // A name refused or a listening socket lost. Not here: it may come
    // while DevenirProprietaire still waits for the other pipe, inside its
    // own nested loop.
    if (!EstProprietaire() || FAbandonEnAttente) return;
    FAbandonEnAttente = true;
    RefPtr<TTraitementDiffereAbandonSignalement> abandon =
        Creer<TTraitementDiffereAbandonSignalement>(TGardeSignalement(FGarde));
    FTraitements->AjouterTraitement(abandon.get(), false);
}

void TGestionSignalementServeursAdministrables::ExecuterAbandon() {
    FAbandonEnAttente = false;
    if (!EstProprietaire()) return;
    LibererProprietaire();
    PosterTentative(false);
}

void TGestionSignalementServeursAdministrables::LibererProprietaire() {
    for (auto* connecteur : {&FConnecteurDeclaration, &FConnecteurDiffusion})
        if (*connecteur && (*connecteur)->GetAbonnes())
            (*connecteur)
                ->GetAbonnes()
                ->Desabonner(static_cast<IAbonneServiceCommunication*>(FArretProprietaire.get()));
    Arreter(FConnecteurDeclaration.get(), FInterlocuteurDeclaration.get());
    Arreter(FConnecteurDiffusion.get(), FInterlocuteurDiffusion.get());
    for (const auto& point : {FPointDeclaration, FPointDiffusion})
        if (point) FClientsRefusesAvant += point->ClientsRefuses();
    FConnecteurDeclaration = nullptr;
    FInterlocuteurDeclaration = nullptr;
    FPointDeclaration = nullptr;
    FConnecteurDiffusion = nullptr;
    FInterlocuteurDiffusion = nullptr;
    FPointDiffusion = nullptr;
}

void TGestionSignalementServeursAdministrables::DiffuserDemarrage() {
    if (!FInterlocuteurDiffusion) return;
    FInterlocuteurDiffusion->GetGestionnaireInvocateursMultiples()
        .GetDiffuseur<INotifieurSignalementServeurAdministrable>()
        ->SignalerDemarrageServeur();
}

// --- Listener ----------------------------------------------------------------------------

void TGestionSignalementServeursAdministrables::DevenirAuditeur() {
    if (ApplicationTerminee() || EstProprietaire() || FInterlocuteurAuditeur) return;
    ++FTentatives;
    RefPtr<TPointDAttacheClientTubeNomme> point = Creer<TPointDAttacheClientTubeNomme>(
        FNomTubeDiffusion, GENERIC_READ_WRITE, 0u, FDossierTubes);
    if (FUidPairs) point->DefinirUidAttendu(*FUidPairs);
    TPeerTube auditeur =
        CreerPeer(RefPtr<IPointDAttacheCanauxCommunication>(point.get()),
                  kFonctionsFabriqueAuditeur, kFonctionsAuditeurSignalement, false);
    FConnecteurAuditeur = auditeur.Connecteur;
    FInterlocuteurAuditeur = auditeur.Peer;
    FAuditeurConnecte = false;
    FAuditeur = FTentatives;
    // The owner serves nothing a listener would grant.
    FInterlocuteurAuditeur->DefinirCleCanaux(CleCanauxDiffusion(FNomTubeDiffusion), 0);
    FAbonneAuditeur = Creer<TAbonneInterlocuteurRoleClient>(this);
    FInterlocuteurAuditeur->GetInvocateurAbonnes()->Abonner(
        static_cast<IAbonneInterlocuteur*>(FAbonneAuditeur.get()), false);
    FArretAuditeur = Creer<TAbonneArretTube>(this, false);
    FConnecteurAuditeur->GetAbonnes()->Abonner(
        static_cast<IAbonneServiceCommunication*>(FArretAuditeur.get()), false);
    InvocateurDe<INotifieurSignalementServeurAdministrable>(*FInterlocuteurAuditeur)
        ->Abonner(static_cast<INotifieurSignalementServeurAdministrable*>(this), false);
    FActivationAuditeur = true;
    try {
        FConnecteurAuditeur->Activer(true);
    } catch (...) {
        FActivationAuditeur = false;
        LibererAuditeur();
        throw;
    }
    FActivationAuditeur = false;
}

void TGestionSignalementServeursAdministrables::SurConnexionAuditeur(
    const RefPtr<IInterlocuteur>& AConnexion) {
    if (!PartageFonctions(AConnexion->GetFonctions(), kFonctionsProprietaireSignalement)) return;
    FProprietaireDistant = AConnexion;
    FAuditeurConnecte = true;
    // The starts signalled while this console listened to nobody were
    // passed on to nobody: the list is read once now.
    PosterRechargementSignale(*FTraitements, TGardeSignalement(FGarde), FRegistre);
    // The peer is told of the connection before its route is in its table:
    // the owner's proxies are fetched from the next turn of the loop, so
    // that its notifications reach this peer's invokers. The peer is held
    // by the task: the request runs nested loops, in which a disconnection
    // may drop it from the manager.
    BouclePrincipale()->Poster(
        [garde = TGardeSignalement(FGarde), AConnexion, peer = FInterlocuteurAuditeur] {
            const auto gestion = garde.lock();
            if (!gestion || (*gestion)->FProprietaireDistant != AConnexion ||
                (*gestion)->FInterlocuteurAuditeur != peer)
                return;
            try {
                AConnexion->ActiverProxies(&peer->GetGestionnaireInvocateursMultiples());
            } catch (...) {
                // The owner is reached but hands nothing out: it is gone or
                // going, and its disconnection follows.
                AbandonnerErreur(u"TGestionSignalementServeursAdministrables.ActiverProxies");
            }
        });
}

void TGestionSignalementServeursAdministrables::SurDeconnexionAuditeur(
    const RefPtr<IInterlocuteur>& AConnexion) {
    if (!FInterlocuteurAuditeur || AConnexion != FProprietaireDistant) return;
    FInterlocuteurAuditeur->GetGestionnaireInvocateursMultiples().DesabonnerProxies(
        AConnexion->GetGestionnaireInvocateursMultiples());
    PerdreProprietaire();
}

void TGestionSignalementServeursAdministrables::SurErreurAuditeur(
    const RefPtr<IInterlocuteur>& AConnexion) {
    // An error not tied to an open channel ends a connected listener; one
    // whose connection never came ends with its pipe (SurArretTube).
    if (FInterlocuteurAuditeur && FAuditeurConnecte && SansCanal(AConnexion)) PerdreProprietaire();
}

void TGestionSignalementServeursAdministrables::PerdreProprietaire() {
    if (!FInterlocuteurAuditeur) return;
    FAuditeurConnecte = false;
    FProprietaireDistant = nullptr;
    // The timer makes no attempt of its own meanwhile.
    FTentativeEnAttente = true;
    // Not inside the peer's own delivery of its events.
    BouclePrincipale()->Poster([garde = TGardeSignalement(FGarde)] {
        const auto gestion = garde.lock();
        if (!gestion) return;
        (*gestion)->LibererAuditeur();
        (*gestion)->PosterTentative(true);
    });
}

void TGestionSignalementServeursAdministrables::LibererAuditeur() {
    if (!FInterlocuteurAuditeur) return;
    const RefPtr<TInterlocuteurServiceCommunication> peer = FInterlocuteurAuditeur;
    const RefPtr<TConnecteurServiceCommunication> connecteur = FConnecteurAuditeur;
    FInterlocuteurAuditeur = nullptr;
    FConnecteurAuditeur = nullptr;
    FProprietaireDistant = nullptr;
    FAuditeurConnecte = false;
    InvocateurDe<INotifieurSignalementServeurAdministrable>(*peer)->Desabonner(
        static_cast<INotifieurSignalementServeurAdministrable*>(this));
    peer->GetInvocateurAbonnes()->Desabonner(
        static_cast<IAbonneInterlocuteur*>(FAbonneAuditeur.get()));
    if (connecteur->GetAbonnes())
        connecteur->GetAbonnes()->Desabonner(
            static_cast<IAbonneServiceCommunication*>(FArretAuditeur.get()));
    FAbonneAuditeur = nullptr;
    FArretAuditeur = nullptr;
    Arreter(connecteur.get(), peer.get());
}

void TGestionSignalementServeursAdministrables::SignalerDemarrageServeur() {
    // Heard inside the pipe's delivery, once per start: read from the
    // main-loop queue, the starts that come meanwhile taken in by one
    // reading.
    PosterRechargementSignale(*FTraitements, TGardeSignalement(FGarde), FRegistre);
}

// --- Attempts ----------------------------------------------------------------------------

void TGestionSignalementServeursAdministrables::PosterTentative(bool ADevenirProprietaire) {
    FTentativeEnAttente = true;
    RefPtr<TTraitementDiffereGestionSignalementServeur> traitement =
        Creer<TTraitementDiffereGestionSignalementServeur>(TGardeSignalement(FGarde),
                                                           ADevenirProprietaire);
    FTraitements->AjouterTraitement(traitement.get(), false);
}

void TGestionSignalementServeursAdministrables::ExecuterTentative(bool ADevenirProprietaire) {
    FTentativeEnAttente = false;
    if (ApplicationTerminee()) return;
    if (ADevenirProprietaire)
        DevenirProprietaire();
    else
        DevenirAuditeur();
}

void TGestionSignalementServeursAdministrables::Reprendre() {
    if (EstProprietaire()) return;
    if (FInterlocuteurAuditeur) {
        // A loss being handled, or connected: nothing to do.
        if (FAuditeurConnecte || FTentativeEnAttente || FActivationAuditeur) return;
        // A listener whose peer never declared itself as the owner (a hung
        // owner, or another program of the user holding "Diffusion") would
        // wait for good: seen unconnected at two ticks, it is dropped and
        // the attempts start again.
        if (FAuditeurSuspect != FAuditeur) {
            FAuditeurSuspect = FAuditeur;
            return;
        }
        LibererAuditeur();
        PosterTentative(true);
        return;
    }
    // A flag whose treatment the queues dropped unrun (emptied) would stop
    // every later attempt.
    if (FTentativeEnAttente && !FTraitements->ContientTraitement(kNomTentativeSignalement))
        FTentativeEnAttente = false;
    if (FAbandonEnAttente && !FTraitements->ContientTraitement(kNomAbandonSignalement))
        FAbandonEnAttente = false;
    if (FTentativeEnAttente || FAbandonEnAttente) return;
    PosterTentative(true);
}

}  // namespace vx
