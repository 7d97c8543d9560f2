#pragma once
// TRequetesXi: a query object over some tables of a base (the users base
// derives several). It receives the base's extension dictionary, cipher and
// associations, and may bring transactional objects that follow the base's
// transactions.

#include <vector>

#include "foundation/containers/ObjetTransactionnel.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx {

class TDictionnaireExtensions;
class TAssocParGenreValeurEtTable;

class TRequetesXi : public TObjetInterfacable {
public:
    TRequetesXi() : TObjetInterfacable(false) {}

    virtual void SetExtensions(TDictionnaireExtensions* AExtensions) { FExtensions = AExtensions; }
    // Handed to the base's list when the object is added (empty by default).
    virtual std::vector<TObjetTransactionnel*> GetObjetsTransactionnels() { return {}; }

    void SetChiffreurBase(PChiffreurBase AChiffreur) { FChiffreurBase = std::move(AChiffreur); }
    void SetAssociations(TAssocParGenreValeurEtTable* AAssociations) {
        FAssociations = AAssociations;
    }
    RefPtr<IFournisseurChiffreurs> GetFournisseurChiffreurs() const {
        return Supports<IFournisseurChiffreurs>(FChiffreurBase.get());
    }
    String DechiffrerChaine(const TypeChaineChiffree& AValeur) const {
        return DechiffrerChaineChiffree(AValeur, GetFournisseurChiffreurs().get(), false);
    }

protected:
    ~TRequetesXi() override = default;

    TDictionnaireExtensions* FExtensions = nullptr;
    PChiffreurBase FChiffreurBase;
    TAssocParGenreValeurEtTable* FAssociations = nullptr;
};

}  // namespace vx
