#pragma once
// One transaction level opened on every table of a base and on its
// transactional objects, ended once by Valider or Annuler (Reinitialiser
// forgets it without ending anything). TSetupBaseXi holds the operations
// by which the engine wires a base.

#include <cstdint>
#include <vector>

#include "database/parametres/TransactionBase.h"
#include "foundation/containers/ObjetTransactionnel.h"

namespace vx {

class TBaseXi;
class TCustomXi;
class TGestionnaireInvocateursMultiplesCS;
class IInterlocuteur;

struct TypeTransactionBaseXi {
    TListeObjetsTransactionnels* Liste = nullptr;  // the base's, not owned
    std::vector<TCustomXi*> Tables;                // nil once ended

    void Valider();
    void Annuler();
    void Reinitialiser();
};

class TSetupBaseXi {
public:
    static TypeTransactionBaseXi DebuterTransaction(TBaseXi& ABaseXi);
    static void SetBaseTrans(TBaseXi& ABaseXi, IBaseTrans* ABaseTrans);
    static void SetNomBase(TBaseXi& ABaseXi, const String& ANom);
    static void SetInterlocuteur(TBaseXi& ABaseXi, RefPtr<IInterlocuteur> AInterlocuteur,
                                 TGestionnaireInvocateursMultiplesCS* AGestionnaireInvocateurs);
};

}  // namespace vx
