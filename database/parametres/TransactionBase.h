#pragma once
// What the transactions of a whole database share: a transaction
// (ITransactionBase) opens one level on every table of the base, nests
// under the transaction that was current, and carries named supplementary
// information, undone or kept with it, and named treatments run after its
// commit; the engine's transaction side (IBaseTrans) makes transactions,
// keeps the current one and announces their start, commit and rollback.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TGestionnaireInvocateursMultiples;

enum TypeCasSimuRollback : std::uint8_t {
    cRollbackHorsSimu,     // an ordinary transaction
    cRollbackRestantSimu,  // inside a local transaction
    cRollBackSortieSimu,   // a local transaction
};

enum TypeEvenementTransaction : std::uint8_t {
    evtTransactionDebut,
    evtTransactionCommit,
    evtTransactionRollback,
};

// Something a transaction keeps under a name and undoes on rollback.
class TInfosTransactionSupplementaire : public TObject {
public:
    explicit TInfosTransactionSupplementaire(String ANom) : FNom(std::move(ANom)) {}
    virtual void Rollback(TypeCasSimuRollback AEtaitSimulation) = 0;
    virtual void Commit() {}

    String FNom;
};

// Work left for after a commit.
class TTraitementPostCommit : public TObject {
public:
    explicit TTraitementPostCommit(String ANom) : FNom(std::move(ANom)) {}
    virtual void Traiter() = 0;

    String FNom;
};

using TInfosSupplementaires = std::vector<std::unique_ptr<TInfosTransactionSupplementaire>>;

class ITransactionBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8C3A1E57-4D0B-4F6E-9B21-6A5F0D7E2C14}");

    // 0 without parent, else the parent's level + 1.
    virtual std::int32_t GetNiveau() = 0;
    virtual void Annuler() = 0;
    virtual void Valider() = 0;
    // A new transaction of the engine, which becomes current.
    virtual void DemarrerSousTransaction(RefPtr<ITransactionBase>& ATransaction) = 0;
    // Takes them, in order; the count taken.
    virtual std::int32_t AjouterInfosSupplementaires(TInfosSupplementaires AInfos) = 0;
    // The first one of that exact name; nil when none.
    virtual TInfosTransactionSupplementaire* GetInfosSupplementaires(StringView ANom) = 0;
    virtual void AjouterTraitementPostCommit(
        std::unique_ptr<TTraitementPostCommit> ATraitement) = 0;
    virtual TTraitementPostCommit* GetTraitementPostCommit(StringView ANom) = 0;
    virtual RefPtr<ITransactionBase> GetTransactionParente() = 0;
    virtual bool EstLocale() = 0;
};

// A subscriber to the transactions of an engine.
using TSignatureEvenementTransaction = void(const RefPtr<ITransactionBase>& ATrans,
                                            TypeEvenementTransaction AEvenement);

class IBaseTrans : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2F6D9B40-71A3-4C85-8E0F-B4C19D3A6E72}");

    // A new transaction, current from now on; ALocale: a local one, never
    // emitted.
    virtual void DemarrerTransaction(RefPtr<ITransactionBase>& ATransaction, bool ALocale) = 0;
    virtual RefPtr<ITransactionBase> GetTransactionCourante() = 0;
    virtual void SetTransactionCourante(RefPtr<ITransactionBase> ATransaction) = 0;
    // While commands cannot be emitted, nothing is published either.
    virtual bool EmissionCommandesBloquee() = 0;
    // Gives the invoker of TSignatureEvenementTransaction.
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() = 0;
};

}  // namespace vx
