#pragma once
// The interfaces through which an object is written in each form of
// serialisation. An object implements the interface of each form in which
// it writes itself differently; the format class of that form
// (FormatsSerialisation.h) asks for it and falls back to a more general
// form when the object does not offer it.
//
// Every method receives the formatter and the format class through which
// the call came (AFormat), which the object passes on unchanged to the
// nested objects it writes or reads. The methods of each form have names
// of their own, so that one class can write itself differently in two
// forms.

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

// The whole object: the default form of formatters and remote peers.
class IFSTout : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F6766612-2D48-4121-A057-46E58AF0585A}");
    virtual void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// The object as written into traces; never read back.
class IFSPourTrace : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D4A6F564-CD4E-408B-98B6-96CCB6025934}");
    virtual void SerialiserPourTrace(IFormatter* AFormateur,
                                     TypeClasseFormatSerialisation AFormat) = 0;
};

// The older layout of generic marshalling (remote-call parameters).
class IFSSerialisationGeneriqueV1 : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A6E66493-A0F3-40A1-B608-D3DE6A9E895D}");
    virtual void SerialiserGeneriqueV1(IFormatter* AFormateur,
                                       TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserGeneriqueV1(IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation AFormat) = 0;
};

// Records and arrays inside remote-call parameters.
class IFSSerialisationGeneriqueV1SousParametre : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F18F7CF8-43DF-40B9-A7EB-CBDA817A9AE6}");
    virtual void SerialiserSousParametre(IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserSousParametre(IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation AFormat) = 0;
};

// The elements of the record database's command journal.
class IFSElements : public IInterface {
public:
    static constexpr TGUID IID = Guid("{AAFF827C-3801-422D-9B48-C8EE525F3E50}");
    virtual void SerialiserElements(IFormatter* AFormateur,
                                    TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserElements(IFormatter* AFormateur,
                                      TypeClasseFormatSerialisation AFormat) = 0;
};

// Persisted parameters: read in a layout of their own, written as elements.
class IFSPersistanceParametresBase : public IFSElements {
public:
    static constexpr TGUID IID = Guid("{E211CD26-B586-4000-8FB5-59DD884B73DD}");
    using Ancetre = IFSElements;
    virtual void DeserialiserPersistanceParametres(IFormatter* AFormateur,
                                                   TypeClasseFormatSerialisation AFormat) = 0;
};

// Transaction rollback journals.
class IFSRollbackTransaction : public IFSElements {
public:
    static constexpr TGUID IID = Guid("{950F3C2A-D23D-4E2A-8E52-F6DE9C56AF95}");
    using Ancetre = IFSElements;
    virtual void SerialiserRollbackTransaction(IFormatter* AFormateur,
                                               TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserRollbackTransaction(IFormatter* AFormateur,
                                                 TypeClasseFormatSerialisation AFormat) = 0;
};

// Command files of the record database.
class IFSFichierCommandes : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E6ADD6D5-013E-48E1-A802-9EACCB18B426}");
    virtual void SerialiserFichierCommandes(IFormatter* AFormateur,
                                            TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserFichierCommandes(IFormatter* AFormateur,
                                              TypeClasseFormatSerialisation AFormat) = 0;
};

// Objects that carry their own XML layout (declared with the XML layer).
inline constexpr TGUID kGuidIFSSerialisableXml = Guid("{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}");

}  // namespace vx
