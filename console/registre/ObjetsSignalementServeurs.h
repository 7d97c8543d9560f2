#pragma once
// The small objects the start signalling's manager hangs on its peers, the
// deferred-treatment queues and the idle loop: the service served on
// "Declaration", the notification proxy of "Diffusion", the subscribers of
// the listener's peer events and of the end of each pipe's communication,
// the two treatments and the retry timer. Each holds the manager by a guard that empties when it
// goes (the queues may outlive it), or by a bare pointer when the manager
// owns and unsubscribes it.

#include <cstdint>
#include <memory>

#include "application/serveurslocaux/SignalementServeurAdministrable.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "application/traitements/TraitementDiffere.h"
#include "foundation/services/ServiceVelmont.h"
#include "foundation/time/HorlogeTicks.h"
#include "invocation/abonnes/AbonneInterlocuteurVide.h"
#include "invocation/communication/InterfacesServiceCommunication.h"
#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"
#include "invocation/proxies/ServiceInvocable.h"

namespace vx {

class TGestionSignalementServeursAdministrables;
class IRechargementServeursSignales;

using TGardeSignalement = std::weak_ptr<TGestionSignalementServeursAdministrables*>;

// The names the manager's treatments are queued under, so that it can tell
// whether one is still queued: a reload already waiting takes in the starts
// that come meanwhile, and a flag whose treatment the queues dropped is
// cleared.
inline constexpr char16_t kNomTentativeSignalement[] = u"SignalementServeurs.Tentative";
inline constexpr char16_t kNomAbandonSignalement[] = u"SignalementServeurs.Abandon";
inline constexpr char16_t kNomRechargementSignalement[] = u"SignalementServeurs.Rechargement";

// Queues, on the main-loop queue, one reading of the list of local servers
// (passed on to the listeners by an owner), unless one is queued already:
// it will read the list after this start too.
void PosterRechargementSignale(IGestionTraitementDiffere& ATraitements, TGardeSignalement AGestion,
                               IRechargementServeursSignales* ARegistre);

// What a starting server calls on "Declaration": the registry is read on
// the main loop, never inside the remote call.
class TServiceSignalerServeurAdministrable
    : public Implements<TServiceInvocable, IServiceSignalerServeurAdministrable> {
public:
    TServiceSignalerServeurAdministrable(TListeProxiesServicesInvocables* AProxies,
                                         TGardeSignalement AGestion,
                                         IRechargementServeursSignales* ARegistre,
                                         RefPtr<IGestionTraitementDiffere> ATraitements);
    void SignalerDemarrageServeur() override;

protected:
    void DefinirProxies() override;

private:
    TGardeSignalement FGestion;
    IRechargementServeursSignales* FRegistre;
    RefPtr<IGestionTraitementDiffere> FTraitements;
};

// Turns the broadcasts of the "Diffusion" peer's invoker of
// INotifieurSignalementServeurAdministrable into notifications to its
// listeners.
class TImplNotifieurSignalementServeurAdministrable : public TDeclProxyNotification {
public:
    using TDeclProxyNotification::TDeclProxyNotification;
    void DefinirProxies() override;
};

// The listening peer's events.
class TAbonneInterlocuteurRoleClient : public TAbonneInterlocuteurVide {
public:
    explicit TAbonneInterlocuteurRoleClient(TGestionSignalementServeursAdministrables* AGestion)
        : FGestion(AGestion) {}
    void SurConnexion(const RefPtr<IInterlocuteur>& AConnexion) override;
    void SurDeconnexion(const RefPtr<IInterlocuteur>& AConnexion) override;
    void SurErreur(const RefPtr<IInterlocuteur>& AConnexion, const String& AMessage) override;

private:
    TGestionSignalementServeursAdministrables* FGestion;
};

// The end of a pipe's communication (its thread gone): for the owner, a
// name another process serves, or a listening socket lost; for the
// listener, a connection that failed or ended.
class TAbonneArretTube : public Implements<TObjetInterfacable, IAbonneServiceCommunication> {
public:
    TAbonneArretTube(TGestionSignalementServeursAdministrables* AGestion, bool AProprietaire)
        : FGestion(AGestion), FProprietaire(AProprietaire) {}
    void TraiterArret(std::int32_t) override;
    void TraiterFinInitialisation() override {}
    void TraiterOuvertureCanal(TCanal, const String&) override {}
    void TraiterFermetureCanal(TCanal) override {}
    void TraiterReceptionDonnees(TCanal, Octets&) override {}
    void TraiterEnvoiDonnees(TCanal, std::int32_t) override {}
    void TraiterDiffusionParametre(TCanal, const RefPtr<IInterface>&) override {}
    void TraiterTrace(const String&) override {}
    void TraiterErreur(TCanal, const String&) override {}

private:
    TGestionSignalementServeursAdministrables* FGestion;
    bool FProprietaire;
};

// An owner (True) or listener attempt. Its exceptions are swallowed: the
// retry timer makes the next attempt.
class TTraitementDiffereGestionSignalementServeur : public TTraitementDiffere {
public:
    TTraitementDiffereGestionSignalementServeur(TGardeSignalement AGestion,
                                                bool ADevenirProprietaire)
        : TTraitementDiffere(kNomTentativeSignalement),
          FGestion(std::move(AGestion)),
          FDevenirProprietaire(ADevenirProprietaire) {}
    void Executer() override;
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override;
    bool TraiterException(bool AEnExecution, const Exception& AException) override;

private:
    TGardeSignalement FGestion;
    bool FDevenirProprietaire;
};

// The owner's pipes dropped after one of them ended (a name refused, a
// listening socket lost), and a listener attempt made.
class TTraitementDiffereAbandonSignalement : public TTraitementDiffere {
public:
    explicit TTraitementDiffereAbandonSignalement(TGardeSignalement AGestion)
        : TTraitementDiffere(kNomAbandonSignalement), FGestion(std::move(AGestion)) {}
    void Executer() override;
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override;
    bool TraiterException(bool AEnExecution, const Exception& AException) override;

private:
    TGardeSignalement FGestion;
};

// A start announced (on "Declaration", or by the owner to a listener) or
// possibly missed: the list read again, from the main-loop queue.
class TTraitementDiffereSignalementDemarrageServeur : public TTraitementDiffere {
public:
    TTraitementDiffereSignalementDemarrageServeur(TGardeSignalement AGestion,
                                                  IRechargementServeursSignales* ARegistre)
        : TTraitementDiffere(kNomRechargementSignalement),
          FGestion(std::move(AGestion)),
          FRegistre(ARegistre) {}
    void Executer() override;
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override;

private:
    TGardeSignalement FGestion;
    IRechargementServeursSignales* FRegistre;
};

// Asks the manager every kDelaiRepriseSignalement ms whether an attempt is
// due.
class TServiceRepriseSignalement : public TServiceVelmontNonReentrant {
public:
    TServiceRepriseSignalement(TGestionSignalementServeursAdministrables* AGestion,
                               THorlogeTicks AHorloge);
    bool Executer() override;

private:
    TGestionSignalementServeursAdministrables* FGestion;
    THorlogeTicks FHorloge;
    std::int64_t FEcheance;
};

}  // namespace vx
