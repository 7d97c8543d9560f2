#pragma once
// Keeps the console's copy of the servers' run-time state current: the
// server notifies the new state of a data server or secondary server and
// the peer that uses it, and this subscriber writes them into the record
// through the table's modification (so through the table's operations
// delegate when it has one). A number that no server has is ignored; a
// user shorter than the 16 bytes of a GUID raises EArgumentException and
// leaves the record as it was.
//
// Made with the base, it registers itself in the base's object registry,
// which owns it, and subscribes to the base's invoker of the notification
// through a relay that does not count it; it unsubscribes when it goes. The
// invoker is held, so that it outlives the subscription.

#include <cstdint>

#include "database/base/BaseXi.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Guid.h"
#include "invocation/multiples/InvocateurMultipleInterface.h"
#include "users/tables/NotifieurCSModificationDonneesRAMUTI.vxd.h"

namespace vx {

VX_RESOURCESTRING(AbonneModificationEtatServeursUTI_RS_GuidTropCourt_D,
                  u"Un GUID se lit sur 16 octets ; %d reçus");

// The GUID whose memory form is the first 16 bytes (little-endian fields).
TGUID GuidDepuisOctets(const Octets& AOctets);

class TAbonneModificationEtatServeursUTI
    : public Implements<TObjetInterfacable, INotifieurCSModificationDonneesRAMUTI> {
    VX_CLASSE(TAbonneModificationEtatServeursUTI, TObjetInterfacable)

public:
    // ABase: the users base, which outlives its registry's objects.
    explicit TAbonneModificationEtatServeursUTI(TBaseXi& ABase);

    void SurModificationEtatServeurDonnees(std::uint32_t ANumeroServeurDonnees,
                                           TypeEtatServeur AEtat,
                                           const Octets& AUtilisePar) override;
    void SurModificationEtatServeurSecondaire(std::uint32_t ANumeroServeurSecondaire,
                                              TypeEtatServeur AEtat,
                                              const Octets& AUtilisePar) override;

protected:
    ~TAbonneModificationEtatServeursUTI() override;

private:
    TBaseXi& FBase;
    // Nil when the base has no invokers.
    RefPtr<IInvocateurMultiple> FInvocateur;
    RefPtr<INotifieurCSModificationDonneesRAMUTI> FRelais;
};

}  // namespace vx
