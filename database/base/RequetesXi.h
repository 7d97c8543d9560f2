#pragma once
// TRequetesXi: a query object over some tables of a base (the users base
// derives several). It receives the base's extension dictionary, cipher and
// associations, and may bring transactional objects that follow the base's
// transactions.

#include <vector>

#include "database/clientserveur/ChiffrementChainesBase.h"
#include "foundation/containers/ObjetTransactionnel.h"

namespace vx {

class TDictionnaireExtensions;
class TAssocParGenreValeurEtTable;

class TRequetesXi : public TObjetInterfacable, public TChiffrementChainesBase {
public:
    TRequetesXi() : TObjetInterfacable(false) {}

    virtual void SetExtensions(TDictionnaireExtensions* AExtensions) { FExtensions = AExtensions; }
    // Handed to the base's list when the object is added (empty by default).
    virtual std::vector<TObjetTransactionnel*> GetObjetsTransactionnels() { return {}; }

    void SetAssociations(TAssocParGenreValeurEtTable* AAssociations) {
        FAssociations = AAssociations;
    }

protected:
    ~TRequetesXi() override = default;

    TDictionnaireExtensions* FExtensions = nullptr;
    TAssocParGenreValeurEtTable* FAssociations = nullptr;
};

}  // namespace vx
