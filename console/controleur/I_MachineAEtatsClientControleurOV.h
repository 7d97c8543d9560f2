#pragma once
// IMachineAEtatsClientControleurOV: what the controller entity, its client
// module and its connection manager see of the state machine that drives
// the console's link to the controller (or to a data server reached
// directly): its state, which every external trigger sets, the flag that
// stops automatic connection after an incompatible server, the
// subscription to the client's events, and the idle tick.

#include "console/controleur/I_MachineAEtatsClientControleurOV.vxd.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "invocation/multiples/InvocateurMultipleInterface.h"

namespace vx {

class IMachineAEtatsClientControleurOV : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E5570368-135A-47E7-94FF-71FEE30FA6BA}");

    // The invoker of IAbonneChangementEtatMachineAEtatsClientControleurOV.
    virtual RefPtr<IInvocateurMultiple> GetAbonnes() = 0;
    // Two operations kept for their place: nothing in the console calls
    // them. Both answer False; the second empties AValeur.
    virtual bool OperationReserveeA() = 0;
    virtual bool OperationReserveeB(String& AValeur) = 0;
    virtual TypeEtatClientControleurOV GetEtat() = 0;
    // Traced and announced even when AEtat is the current state.
    virtual void SetEtat(TypeEtatClientControleurOV AEtat) = 0;
    virtual void SetRechercheBloquee(bool AValeur) = 0;
    virtual bool GetRechercheBloquee() = 0;
    // Subscribes to the client's activation, connection and disconnection
    // events (once); the tick does nothing until then.
    virtual void Demarrer() = 0;
    virtual void Arreter() = 0;
    // Switches the idle tick; answers whether it was on.
    virtual bool SetPilotageActif(bool AActif) = 0;

protected:
    ~IMachineAEtatsClientControleurOV() = default;
};

}  // namespace vx
