/*
 * Carries the signals of starting servers between the pipes and the manager, and runs the
 * manager's queued work. A remote start call does no reading itself: it queues one reload, which
 * later reads the list of servers and then has the manager broadcast the start. Peer and pipe
 * events go straight to the manager through bare pointers, while the queued treatments reach it
 * through a guard checked at the moment they run. The retry timer prompts the manager from the
 * idle loop once its deadline has passed.
 */
#include "console/registre/ObjetsSignalementServeurs.h"

#include "console/registre/GestionSignalementServeursAdministrables.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"

namespace vx {

namespace {

// The client kinds the proxies of the two pipes are offered to: a
// starting server (2048) and a listening console (512).
constexpr std::int32_t kTypesClientDeclaration = 2048;
constexpr std::int32_t kTypesClientDiffusion = kTypeClientAuditeurSignalement;

// Gives null both when the guard has expired and when the cell it guards holds null. The result
// keeps nothing alive, so callers fetch it just before use and never store it.
TGestionSignalementServeursAdministrables* Gestion(const TGardeSignalement& AGarde) {
    const std::shared_ptr<TGestionSignalementServeursAdministrables*> gestion = AGarde.lock();
    return gestion ? *gestion : nullptr;
}

}  // namespace

void PosterRechargementSignale(IGestionTraitementDiffere& ATraitements, TGardeSignalement AGestion,
                               IRechargementServeursSignales* ARegistre) {
    // Any process of the user may call as often as it likes: the queue
    // holds one reading at most.
    if (ATraitements.ContientTraitement(kNomRechargementSignalement)) return;
    // The duplicate test above works only because this treatment's constructor takes the same
    // name, kNomRechargementSignalement.
    RefPtr<TTraitementDiffereSignalementDemarrageServeur> traitement =
        Creer<TTraitementDiffereSignalementDemarrageServeur>(std::move(AGestion), ARegistre);
    ATraitements.AjouterTraitement(traitement.get(), true);
}

// The queue is dereferenced without a test at each call, so ATraitements must not be null.
TServiceSignalerServeurAdministrable::TServiceSignalerServeurAdministrable(
    TListeProxiesServicesInvocables* AProxies, TGardeSignalement AGestion,
    IRechargementServeursSignales* ARegistre, RefPtr<IGestionTraitementDiffere> ATraitements)
    : Implements(AProxies),
      FGestion(std::move(AGestion)),
      FRegistre(ARegistre),
      FTraitements(std::move(ATraitements)) {}

void TServiceSignalerServeurAdministrable::DefinirProxies() {
    // Served synchronously: the caller's call ends once the start is
    // queued.
    EnregistrerProxy(Creer<TProxyGeneriqueServiceInvocable>(
        DescriptionServiceSignalerServeurAdministrable(), kTypesClientDeclaration, false));
}

void TServiceSignalerServeurAdministrable::SignalerDemarrageServeur() {
    PosterRechargementSignale(*FTraitements, FGestion, FRegistre);
}

void TImplNotifieurSignalementServeurAdministrable::DefinirProxies() {
    AjouterProxyNotification(Creer<TProxyGeneriqueServiceInvocable>(
        DescriptionNotifieurSignalementServeurAdministrable(), kTypesClientDiffusion, true));
}

void TAbonneInterlocuteurRoleClient::SurConnexion(const RefPtr<IInterlocuteur>& AConnexion) {
    FGestion->SurConnexionAuditeur(AConnexion);
}

void TAbonneInterlocuteurRoleClient::SurDeconnexion(const RefPtr<IInterlocuteur>& AConnexion) {
    FGestion->SurDeconnexionAuditeur(AConnexion);
}

void TAbonneInterlocuteurRoleClient::SurErreur(const RefPtr<IInterlocuteur>& AConnexion,
                                               const String&) {
    FGestion->SurErreurAuditeur(AConnexion);
}

void TAbonneArretTube::TraiterArret(std::int32_t) {
    FGestion->SurArretTube(FProprietaire);
}

void TTraitementDiffereGestionSignalementServeur::Executer() {
    if (TGestionSignalementServeursAdministrables* gestion = Gestion(FGestion))
        gestion->ExecuterTentative(FDevenirProprietaire);
}

TypeEtatTraitementDiffere TTraitementDiffereGestionSignalementServeur::GetEtat(
    bool AApplicationTerminee) {
    return AApplicationTerminee || !Gestion(FGestion) ? etdAbandonner : etdExecuter;
}

bool TTraitementDiffereGestionSignalementServeur::TraiterException(bool, const Exception&) {
    return true;
}

void TTraitementDiffereAbandonSignalement::Executer() {
    if (TGestionSignalementServeursAdministrables* gestion = Gestion(FGestion))
        gestion->ExecuterAbandon();
}

TypeEtatTraitementDiffere TTraitementDiffereAbandonSignalement::GetEtat(bool AApplicationTerminee) {
    return AApplicationTerminee || !Gestion(FGestion) ? etdAbandonner : etdExecuter;
}

bool TTraitementDiffereAbandonSignalement::TraiterException(bool, const Exception&) {
    return true;
}

void TTraitementDiffereSignalementDemarrageServeur::Executer() {
    // FRegistre is a bare pointer: the guard is the only test made before it is used.
    if (!Gestion(FGestion)) return;
    FRegistre->ChargerServeursSignales(false);
    // The registry's reading may have run the loop: the manager may be gone.
    if (TGestionSignalementServeursAdministrables* gestion = Gestion(FGestion))
        gestion->DiffuserDemarrage();
}

TypeEtatTraitementDiffere TTraitementDiffereSignalementDemarrageServeur::GetEtat(
    bool AApplicationTerminee) {
    return AApplicationTerminee || !Gestion(FGestion) ? etdAbandonner : etdExecuter;
}

// FEcheance is computed by calling FHorloge, so FHorloge must stay declared before it in the
// class. The first retry comes one full delay after construction.
TServiceRepriseSignalement::TServiceRepriseSignalement(
    TGestionSignalementServeursAdministrables* AGestion, THorlogeTicks AHorloge)
    : FGestion(AGestion),
      FHorloge(std::move(AHorloge)),
      FEcheance(FHorloge() + kDelaiRepriseSignalement) {}

bool TServiceRepriseSignalement::Executer() {
    const std::int64_t maintenant = FHorloge();
    if (maintenant >= FEcheance) {
        // Set before Reprendre, so that an exception there does not bring a new try on the next
        // pass. Counting from now, not from the old deadline, means a long pause yields one retry
        // and no burst of late ones.
        FEcheance = maintenant + kDelaiRepriseSignalement;
        FGestion->Reprendre();
    }
    return true;
}

}  // namespace vx
