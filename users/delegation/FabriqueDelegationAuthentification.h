#pragma once
// TFabriqueDelegationAuthentification: the process-wide registries through
// which the delegation model creates objects by protocol without naming
// their classes. Each registry has one slot per protocol; the module of a
// protocol fills its slot at start-up (a registration replaces what was
// there) and every user asks the factory. An empty slot answers null (or
// empty sets), never an error: in the console no protocol module registers
// anything, so callers check for null.
//
// Registrations happen on the main thread before any reading; the slots
// hold counted references, released by Nettoyer or at program end.

#include <vector>

#include "users/delegation/InterfacesFabriqueDelegation.h"

namespace vx {

class ICertificat;

VX_RESOURCESTRING(FabriqueDelegationAuthentification_RS_IdentifiantEnDouble_SSS,
                  u"Délégation d'authentification : les configurations \"%s\" et \"%s\" ont le "
                  u"même identifiant %s");
VX_RESOURCESTRING(FabriqueDelegationAuthentification_RS_ProtocoleNonGere_S,
                  u"Délégation d'authentification : configuration \"%s\" ignorée, protocole non "
                  u"géré");

class TFabriqueDelegationAuthentification {
public:
    TFabriqueDelegationAuthentification() = delete;

    static void AjouterInstanciateurDelegation(
        TypeDelegationAuthentification ADelegation,
        const RefPtr<IInstanciateurDelegationAuthentification>& ACreateur);
    static void AjouterInstanciateurParametres(
        TypeDelegationAuthentification ADelegation,
        const RefPtr<IInstanciateurParametresDelegationAuthentification>& ACreateur);
    static void AjouterInstanciateurClient(
        TypeDelegationAuthentification ADelegation, TypeDelegationClient ADelegationClient,
        const RefPtr<IInstanciateurClientAuthentification>& ACreateur);
    static void AjouterEspacesModesDeLoginSupportes(
        TypeDelegationAuthentification ADelegation,
        const RefPtr<IAccesseurEspacesModesDeLogin>& AAccesseurEspacesModesDeLogin);

    // Reads the configuration elements that are children of ANoeudPere (each
    // names its protocol in "Protocole") with the settings instantiator of
    // that protocol; a configuration whose protocol has none is journalled
    // and left out. Version-2 identifiers derive from the names, so two
    // configurations of one name share one: the clash is journalled, naming
    // both, and both are kept (files rely on that derivation). ACertificat
    // and AEcrire are for the protocol modules of a server and are not used
    // by the common reading.
    static std::vector<PParametresDelegationAuthentification> LireTousParametres(
        IDOMNode* ANoeudPere, std::int32_t AVersion, IGenreEspaceAdaptateur* AGenreEspaceAdaptateur,
        ICertificat* ACertificat, bool AEcrire, ICustomJournal* AJournal = nullptr);
    // The first configuration LireTousParametres reads; null when none.
    static PParametresDelegationAuthentification LireParametres(
        IDOMNode* ANoeudPere, std::int32_t AVersion, IGenreEspaceAdaptateur* AGenreEspaceAdaptateur,
        ICertificat* ACertificat, bool AEcrire, ICustomJournal* AJournal = nullptr);

    // The instantiator in the slot of the settings' protocol; null when
    // the slot is empty.
    static RefPtr<IDelegationAuthentification> InstancierDelegation(
        TypeDelegationClient ADelegationClient, IParametresDelegationAuthentification* AParametres,
        IParametresCommunDelegationAuthentification* AParametresCommuns);
    static PParametresDelegationAuthentification InstancierParametres(
        TypeDelegationAuthentification ADelegation, const TGUID& AIdParametres, const String& ANom,
        const TGUID& AIdSourceIdentifiant);
    // The client registry of ADelegationClient, slot of the settings'
    // protocol; the client belongs to the caller (null when none).
    static TClientAuthentification* InstancierClient(
        TypeDelegationClient ADelegationClient, IParametresDelegationAuthentification* AParametres,
        ICustomJournal* ACustomJournal);
    static TypeModesDeLogin GetModesDeLoginSupportes(TypeDelegationAuthentification ADelegation);
    static TypeOrdinauxEspaces GetEspacesSupportes(TypeDelegationAuthentification ADelegation);

    // Empties the five registries.
    static void Nettoyer();
};

}  // namespace vx
