#pragma once
// Several independent annex-data managers combined, and their
// transactions.
//
// Serialised form of the composite (it may be sent or stored): the number
// of managers (Integer), then each manager as an interface (class name and
// fields). A manager read from a peer is run for every request: only
// annex-manager classes (descendants of TGestionDonneesAnnexes) may stand
// there, any other class name is refused before anything is made.

#include "invocation/annexes/DonneesAnnexes.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

namespace vx {

// The base of every annex-data manager class.
class TGestionDonneesAnnexes : public Implements<TObjetSerialisable, IGestionDonneesAnnexes> {
    VX_CLASSE(TGestionDonneesAnnexes, TObjetSerialisable)

public:
    explicit TGestionDonneesAnnexes(bool ALibererSurDernierRelease = true);
    void EcrireDonneesAnnexes(IFormatter* AFormateur, std::int32_t AAutorisations) override;
    void LireDonneesAnnexes(RefPtr<ITransactionBackendServices>& ATransaction,
                            IFormatter* AFormateur, std::int32_t AAutorisations) override;
};

class TGestionDonneesAnnexesComposee : public TGestionDonneesAnnexes {
    VX_CLASSE(TGestionDonneesAnnexesComposee, TGestionDonneesAnnexes)

public:
    explicit TGestionDonneesAnnexesComposee(bool ALibererSurDernierRelease = true);

    // In a fixed order: the reading side reads in the writing side's.
    TypeGestionsDonneesAnnexes Gestions;

    // Each manager in order, with the same formatter and flags.
    void EcrireDonneesAnnexes(IFormatter* AFormateur, std::int32_t AAutorisations) override;
    // Each manager in order; nil transactions are dropped: none gives nil,
    // one gives itself, more a composite transaction in the same order.
    void LireDonneesAnnexes(RefPtr<ITransactionBackendServices>& ATransaction,
                            IFormatter* AFormateur, std::int32_t AAutorisations) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

class TTransactionBackendServicesComposee
    : public Implements<TObjetInterfacable, ITransactionBackendServices> {
public:
    explicit TTransactionBackendServicesComposee(TypeTransactionsBackendServices ATransactions);

    // Each in order; when one raises, those already started end with False,
    // latest first, and the exception goes on.
    void Debuter(IJournalInvocationsServices* AJournal) override;
    // Each with the same flag, latest first.
    void Terminer(bool ASucces) override;

private:
    TypeTransactionsBackendServices FTransactions;
};

// Declares the annex-data classes of this layer to the meta-information
// registry (idempotent).
void DeclarerGestionDonneesAnnexes();

}  // namespace vx
