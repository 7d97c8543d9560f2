/*
 * Forms the public entry to a form of serialisation: it drops null references and starts the
 * virtual dispatch with the form itself as AFormat. Plain objects are first turned into their
 * interface and then take the same path.
 */
#include "serialisation/formats/CustomFormatSerialisation.h"

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

void TCustomFormatSerialisation::Serialiser(IInterface* AObjet, IFormatter* AFormateur) const {
    if (AObjet) SerialiserDans(AObjet, AFormateur, this);
}

void TCustomFormatSerialisation::Deserialiser(IInterface* AObjet, IFormatter* AFormateur) const {
    if (AObjet) DeserialiserDans(AObjet, AFormateur, this);
}

void TCustomFormatSerialisation::SerialiserAvecFormat(TObject* AObjet,
                                                      IFormatter* AFormateur) const {
    // The cast gives null for a null AObjet too, so that case also writes nothing.
    if (auto* objet = dynamic_cast<TObjetInterfacable*>(AObjet))
        Serialiser(objet->CommeInterface(), AFormateur);
}

void TCustomFormatSerialisation::DeserialiserAvecFormat(TObject* AObjet,
                                                        IFormatter* AFormateur) const {
    if (auto* objet = dynamic_cast<TObjetInterfacable*>(AObjet))
        Deserialiser(objet->CommeInterface(), AFormateur);
}

}  // namespace vx
