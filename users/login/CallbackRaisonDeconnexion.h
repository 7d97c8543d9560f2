#pragma once
// TCallbackRaisonDeconnexion: handed by the login to the server, which
// calls it back with the reason it ends the client's session. The reason
// goes to the disconnection handling of the client's module, without
// forcing the deactivation (the server closes the connection itself) and
// with no delay. Once the server lets it go (or the connection ends), the
// target is dropped and a late call does nothing.

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/callbacks/InterfacesCallback.h"
#include "users/login/GestionDeconnexionApplicatif.h"
#include "users/sessions/ServicesLoginControleur.vxd.h"

namespace vx {

class TCallbackRaisonDeconnexion : public Implements<TObjetInterfacable, ICallbackServiceAsynchrone,
                                                     ICallbackRaisonDeconnexion> {
public:
    explicit TCallbackRaisonDeconnexion(RefPtr<IGestionDeconnexionApplicatif> ACible)
        : FCible(std::move(ACible)) {}

    void SurDeconnexionParLeServeur(TypeModeDeconnexionApplicatif AMode) override;
    void Liberer() { FCible = nullptr; }
    // The remote side is done with this object.
    void FinCallback(bool, const String&) override { Liberer(); }

private:
    RefPtr<IGestionDeconnexionApplicatif> FCible;
};

}  // namespace vx
