#pragma once
// TCustomFormatSerialisation: the base of the forms of serialisation.
//
// A form is used as a class, never as an object of its own: each format
// class has one shared instance (its Classe()), and a
// TypeClasseFormatSerialisation is a pointer to it. Serialiser and
// Deserialiser write or read an object in the form on which they are
// called; a form whose interface the object does not offer falls back to
// its parent form, still handing the object the form first asked for, so
// that nested objects keep being written in that form.

#include "foundation/objects/TObject.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

class TCustomFormatSerialisation : public TObject {
    VX_CLASSE(TCustomFormatSerialisation, TObject)

public:
    // Writes AObjet in this form (nothing for an empty reference).
    void Serialiser(IInterface* AObjet, IFormatter* AFormateur) const;
    // Reads AObjet's fields in this form.
    void Deserialiser(IInterface* AObjet, IFormatter* AFormateur) const;

    // The same for a plain object: nothing when it has no interfaces.
    void SerialiserAvecFormat(TObject* AObjet, IFormatter* AFormateur) const;
    void DeserialiserAvecFormat(TObject* AObjet, IFormatter* AFormateur) const;

protected:
    TCustomFormatSerialisation() = default;

    // The dispatch of one form, AFormat being the form first asked for.
    virtual void SerialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                TypeClasseFormatSerialisation AFormat) const = 0;
    virtual void DeserialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                  TypeClasseFormatSerialisation AFormat) const = 0;
};

}  // namespace vx
