#pragma once
// TGestionASAdministrationADistance: what the console last read of a
// server's remote administration (whether consoles of other machines are
// accepted, on which address and TCP port, from which IP ranges, and why
// the last activation failed). It is an extension of the server's entity,
// refreshed with the entity's full passes and on request after each change
// made from the tab:
//
//   auto* extension = TGestionASAdministrationADistance::De(serveur);
//   extension->Actualiser();                  // one call to the server
//   if (extension->Parametres().Activer) ...
//
// A server that does not offer IServiceASAdministrationDistance leaves the
// values as they were (empty for an extension never filled).
//
// UI thread only.

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/administration/ServiceASAdministrationDistance.vxd.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TGestionServeurAdministre;

class TGestionASAdministrationADistance : public Implements<TObjetInterfacable, IActualisable> {
    VX_CLASSE(TGestionASAdministrationADistance, TObjetInterfacable)

public:
    // Registers itself as AEntite's extension of its class, owned by the
    // entity and refreshed in its full passes. A second extension for the
    // same entity is refused ("Doublons non autorisés").
    explicit TGestionASAdministrationADistance(TGestionServeurAdministre* AEntite);

    // The entity's extension, made and registered when it has none yet.
    static TGestionASAdministrationADistance* De(TGestionServeurAdministre* AEntite);

    // IActualisable: the three values read again from the server, when it
    // offers the service.
    void Actualiser() override;

    TGestionServeurAdministre* Entite() const { return FEntite; }
    const TypeParametresAdministrationDistance& Parametres() const { return FParametres; }
    const TypePlagesIp& PlagesIp() const { return FPlagesIp; }
    // Empty when the last activation went through.
    const String& MessageErreurActivation() const { return FMessageErreurActivation; }

private:
    // The owner: the extension goes with it.
    TGestionServeurAdministre* FEntite;
    TypeParametresAdministrationDistance FParametres;
    TypePlagesIp FPlagesIp;
    String FMessageErreurActivation;
};

}  // namespace vx
