#pragma once
// TParametresBase: a group of settings a database holds besides its tables
// (the password rules of the users base, for instance). A group takes part
// in the database's transactions: before its first change inside a
// transaction its whole state is saved in every open level that has not
// saved it yet, and a rollback of a level restores it. A change may also be
// published (handed to the database's parameters item) and is then applied
// again wherever it is received, through AppliquerModification.
//
// A setter of a concrete group: when the value differs, PreparerModification,
// store the value, then unless SansPublication, PublierModification with the
// setter's index and its argument as a named parameter.

#include <cstdint>
#include <memory>

#include "database/parametres/PersistanceParametresBase.h"
#include "database/parametres/TransactionBase.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/Possede.h"
#include "serialisation/formats/InterfacesFormats.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx {

class TDictionnaireExtensions;
class TPublisherParametresBase;

class TParametresBase
    : public Implements<TObjetInterfacable, IFSRollbackTransaction, IFSPersistanceParametresBase> {
public:
    TParametresBase() : Implements(false) {}

    // Call before changing any value.
    void PreparerModification();
    bool SansPublication();
    // Hands the change to the persistence; nothing without one.
    void PublierModification(std::int32_t AIndex, const TParametresModification& AParametres,
                             bool AForcer = false);

    // Every value, with the formatter's typed operations; read back in the
    // same order.
    virtual void SerialiserEtat(IFormatter* AFormateur) = 0;
    virtual void DeserialiserEtat(IFormatter* AFormateur) = 0;
    virtual void LirePersistance(IFormatter* AFormateur) { DeserialiserEtat(AFormateur); }
    virtual void EcrireRollback(IFormatter* AFormateur) { SerialiserEtat(AFormateur); }
    virtual void LireRollback(IFormatter* AFormateur) { DeserialiserEtat(AFormateur); }
    // Applies a published change: AIndex names the setter (from 1), the
    // dictionary holds its argument under the setter's parameter name.
    virtual void AppliquerModification(std::int32_t AIndex,
                                       const TDictionnaireParametres& AParametres) = 0;

    // --- Wiring ------------------------------------------------------------------
    // By the database's parameters item (neither is owned).
    void SetBaseTrans(IBaseTrans* ABaseTrans) { FBaseTrans = ABaseTrans; }
    IBaseTrans* GetBaseTrans() const { return FBaseTrans; }
    void SetPersistance(IPersistanceParametresBase* APersistance) { FPersistance = APersistance; }
    IPersistanceParametresBase* GetPersistance() const { return FPersistance; }
    // By the table base.
    void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }
    TPublisherParametresBase* GetPublisher() const { return FPublisher; }
    void SetExtensionsBase(TDictionnaireExtensions* AExtensions) { FExtensionsBase = AExtensions; }
    void SetChiffreurBase(PChiffreurBase AChiffreur) {
        FChiffreurBaseParametres = std::move(AChiffreur);
    }

    // --- Serialisation forms -----------------------------------------------------
    void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        SerialiserEtat(AFormateur);
    }
    void DeserialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        DeserialiserEtat(AFormateur);
    }
    void SerialiserRollbackTransaction(IFormatter* AFormateur,
                                       TypeClasseFormatSerialisation) override {
        EcrireRollback(AFormateur);
    }
    void DeserialiserRollbackTransaction(IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation) override {
        LireRollback(AFormateur);
    }
    void DeserialiserPersistanceParametres(IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation) override {
        LirePersistance(AFormateur);
    }

protected:
    ~TParametresBase() override = default;

    IBaseTrans* FBaseTrans = nullptr;
    TDictionnaireExtensions* FExtensionsBase = nullptr;
    PChiffreurBase FChiffreurBaseParametres;
    IPersistanceParametresBase* FPersistance = nullptr;
    TPublisherParametresBase* FPublisher = nullptr;
};

// The state of a group before its first change in one transaction level,
// written in a formatter of its own; read back on rollback.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
public:
    TInfosRollbackParametresBase(String ANom, TParametresBase* AParametres);

    void SerialiserParametres();
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;

private:
    TParametresBase* FParametres;
    Possede<TBinaryFormatter> FFormateur;
};

}  // namespace vx
