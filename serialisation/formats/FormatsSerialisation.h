/*
 * Gives each form of serialisation a class whose virtual pair SerialiserDans / DeserialiserDans
 * takes the object, the formatter and the form the call came in by. A formatter holds a form only
 * as a pointer to its shared instance and passes it down to nested objects. The inheritance tree
 * is also the fallback order, so moving a class under another parent changes how objects lacking
 * its interface are written. None of these classes declares a field.
 */
#pragma once
// The forms of serialisation and their fallbacks:
//
//   TFSTout                                  IFSTout; nothing when absent
//   ├─ TFSPourTrace                          IFSPourTrace, else TFSTout; never reads
//   ├─ TFSSerialisationGeneriqueV1           own interface, else TFSTout
//   │    └─ TFSSerialisationGeneriqueV1SousParametre   own, else GeneriqueV1
//   ├─ TFSElements                           own interface, else TFSTout
//   │    ├─ TFSPersistanceParametresBase     writes as TFSElements; reads with
//   │    │                                   its own method, else TFSElements
//   │    └─ TFSRollbackTransaction           own methods, else TFSElements
//   └─ TFSFichierCommandes                   own interface, else TFSTout
//
// Each class's Classe() is the shared instance passed where the system
// passes the form.

#include "serialisation/formats/CustomFormatSerialisation.h"

namespace vx {

class TFSTout : public TCustomFormatSerialisation {
    VX_CLASSE(TFSTout, TCustomFormatSerialisation)

public:
    // Static functions are not virtual, so each form declares its own; a derived form without one
    // would still compile and yield its parent's instance, hence its parent's layout.
    static TypeClasseFormatSerialisation Classe();

protected:
    // Protected, so that code outside the family cannot build a second instance and takes the form
    // from Classe().
    TFSTout() = default;
    // Const because one shared instance serves the calls made in this form: anything specific to a
    // call has to travel in the arguments.
    void SerialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

class TFSPourTrace : public TFSTout {
    VX_CLASSE(TFSPourTrace, TFSTout)

public:
    static TypeClasseFormatSerialisation Classe();

protected:
    TFSPourTrace() = default;
    void SerialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    // IFSPourTrace declares only a writing method, so there is nothing to ask an object for here.
    void DeserialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

class TFSSerialisationGeneriqueV1 : public TFSTout {
    VX_CLASSE(TFSSerialisationGeneriqueV1, TFSTout)

public:
    static TypeClasseFormatSerialisation Classe();

protected:
    TFSSerialisationGeneriqueV1() = default;
    void SerialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

// Two levels below TFSTout: an object offering only IFSTout is reached after this form and
// GeneriqueV1 have both been tried.
class TFSSerialisationGeneriqueV1SousParametre : public TFSSerialisationGeneriqueV1 {
    VX_CLASSE(TFSSerialisationGeneriqueV1SousParametre, TFSSerialisationGeneriqueV1)

public:
    static TypeClasseFormatSerialisation Classe();

protected:
    TFSSerialisationGeneriqueV1SousParametre() = default;
    void SerialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

class TFSElements : public TFSTout {
    VX_CLASSE(TFSElements, TFSTout)

public:
    static TypeClasseFormatSerialisation Classe();

protected:
    TFSElements() = default;
    void SerialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

class TFSPersistanceParametresBase : public TFSElements {
    VX_CLASSE(TFSPersistanceParametresBase, TFSElements)

public:
    static TypeClasseFormatSerialisation Classe();

protected:
    TFSPersistanceParametresBase() = default;
    // Only reading is overridden. Writing is inherited from TFSElements, so a change to an
    // object's elements layout also changes its persisted parameters, which its
    // DeserialiserPersistanceParametres must still be able to read.
    void DeserialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

class TFSRollbackTransaction : public TFSElements {
    VX_CLASSE(TFSRollbackTransaction, TFSElements)

public:
    static TypeClasseFormatSerialisation Classe();

protected:
    TFSRollbackTransaction() = default;
    void SerialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

// Derives from TFSTout and not from TFSElements: an object offering IFSElements but not
// IFSFichierCommandes is written here through IFSTout.
class TFSFichierCommandes : public TFSTout {
    VX_CLASSE(TFSFichierCommandes, TFSTout)

public:
    static TypeClasseFormatSerialisation Classe();

protected:
    TFSFichierCommandes() = default;
    void SerialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

}  // namespace vx
