/*
 * Sends an object to the method that writes or reads it in a given form. A form asks for its own
 * interface through Appeler and, if the object lacks it, hands over to its parent form, until
 * TFSTout ends the chain. AFormat passes unchanged through these steps, so the method finally
 * called knows which form was asked for first. The forms are constant shared instances, and the
 * choice depends on the object's interfaces alone, not on the data.
 */
#include "serialisation/formats/FormatsSerialisation.h"

#include "serialisation/formats/InterfacesFormats.h"

namespace vx {

namespace {

// Calls the form's method when the object offers the form's interface.
template <Interface I>
bool Appeler(IInterface* AObjet, void (I::*AMethode)(IFormatter*, TypeClasseFormatSerialisation),
             IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    // Holds a reference for the length of the call, so the interface cannot go away while its
    // method runs.
    RefPtr<I> forme = Supports<I>(AObjet);
    if (!forme) return false;
    (forme.get()->*AMethode)(AFormateur, AFormat);
    // True means that the method was called, whatever it wrote or read. An exception from it
    // passes straight through and does not lead to the parent form.
    return true;
}

}  // namespace

// --- TFSTout ------------------------------------------------------------------

TypeClasseFormatSerialisation TFSTout::Classe() {
    // Built on the first call, and only once even if several threads arrive together. Its address
    // stays the same for the whole process, so it can stand for the form and be compared.
    static const TFSTout instance{};
    return &instance;
}

void TFSTout::SerialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) const {
    // The result is dropped because no parent form is left to try: an object without IFSTout
    // writes nothing, and no error is raised.
    Appeler<IFSTout>(AObjet, &IFSTout::Serialiser, AFormateur, AFormat);
}

void TFSTout::DeserialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                               TypeClasseFormatSerialisation AFormat) const {
    // Without IFSTout the object keeps its fields as they are and nothing is taken from the
    // formatter.
    Appeler<IFSTout>(AObjet, &IFSTout::Deserialiser, AFormateur, AFormat);
}

// --- TFSPourTrace ---------------------------------------------------------------

TypeClasseFormatSerialisation TFSPourTrace::Classe() {
    static const TFSPourTrace instance{};
    return &instance;
}

void TFSPourTrace::SerialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                  TypeClasseFormatSerialisation AFormat) const {
    // The qualified name calls the parent's version directly. A plain virtual call would come back
    // to this override and recurse without end. The fallbacks of the other forms are written this
    // way for the same reason.
    if (!Appeler<IFSPourTrace>(AObjet, &IFSPourTrace::SerialiserPourTrace, AFormateur, AFormat))
        TFSTout::SerialiserDans(AObjet, AFormateur, AFormat);
}

// Does not fall back to TFSTout, unlike the writing side: even an object that offers IFSTout is
// left untouched, and the formatter does not advance.
void TFSPourTrace::DeserialiserDans(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const {
    // Traces are never read back.
}

// --- TFSSerialisationGeneriqueV1 --------------------------------------------------

TypeClasseFormatSerialisation TFSSerialisationGeneriqueV1::Classe() {
    static const TFSSerialisationGeneriqueV1 instance{};
    return &instance;
}

void TFSSerialisationGeneriqueV1::SerialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                                 TypeClasseFormatSerialisation AFormat) const {
    // An object that offers only IFSTout is written by IFSTout::Serialiser, but with this form's
    // instance as AFormat, which it can pass on when it writes the objects it contains.
    if (!Appeler<IFSSerialisationGeneriqueV1>(
            AObjet, &IFSSerialisationGeneriqueV1::SerialiserGeneriqueV1, AFormateur, AFormat))
        TFSTout::SerialiserDans(AObjet, AFormateur, AFormat);
}

void TFSSerialisationGeneriqueV1::DeserialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                                   TypeClasseFormatSerialisation AFormat) const {
    // Nothing in the data tells which interface wrote it. The object must offer the same
    // interfaces when read as when written, or the reading takes another branch of the chain than
    // the writing did.
    if (!Appeler<IFSSerialisationGeneriqueV1>(
            AObjet, &IFSSerialisationGeneriqueV1::DeserialiserGeneriqueV1, AFormateur, AFormat))
        TFSTout::DeserialiserDans(AObjet, AFormateur, AFormat);
}

// --- TFSSerialisationGeneriqueV1SousParametre ----------------------------------------

TypeClasseFormatSerialisation TFSSerialisationGeneriqueV1SousParametre::Classe() {
    static const TFSSerialisationGeneriqueV1SousParametre instance{};
    return &instance;
}

void TFSSerialisationGeneriqueV1SousParametre::SerialiserDans(
    IInterface* AObjet, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const {
    // Up to three interfaces are tried, the most specific first: this form's, then
    // IFSSerialisationGeneriqueV1, then IFSTout. An object that offers the last two is written by
    // SerialiserGeneriqueV1, and its IFSTout is not called.
    if (!Appeler<IFSSerialisationGeneriqueV1SousParametre>(
            AObjet, &IFSSerialisationGeneriqueV1SousParametre::SerialiserSousParametre, AFormateur,
            AFormat))
        TFSSerialisationGeneriqueV1::SerialiserDans(AObjet, AFormateur, AFormat);
}

void TFSSerialisationGeneriqueV1SousParametre::DeserialiserDans(
    IInterface* AObjet, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const {
    // Follows the same order as the writing, which keeps the two sides on the same interface for a
    // given object.
    if (!Appeler<IFSSerialisationGeneriqueV1SousParametre>(
            AObjet, &IFSSerialisationGeneriqueV1SousParametre::DeserialiserSousParametre,
            AFormateur, AFormat))
        TFSSerialisationGeneriqueV1::DeserialiserDans(AObjet, AFormateur, AFormat);
}

// --- TFSElements --------------------------------------------------------------------

TypeClasseFormatSerialisation TFSElements::Classe() {
    static const TFSElements instance{};
    return &instance;
}

void TFSElements::SerialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                 TypeClasseFormatSerialisation AFormat) const {
    // The parent here is TFSTout, so IFSSerialisationGeneriqueV1 is not consulted: an object that
    // offers it and IFSTout, but not IFSElements, is written by IFSTout::Serialiser.
    if (!Appeler<IFSElements>(AObjet, &IFSElements::SerialiserElements, AFormateur, AFormat))
        TFSTout::SerialiserDans(AObjet, AFormateur, AFormat);
}

void TFSElements::DeserialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                   TypeClasseFormatSerialisation AFormat) const {
    if (!Appeler<IFSElements>(AObjet, &IFSElements::DeserialiserElements, AFormateur, AFormat))
        TFSTout::DeserialiserDans(AObjet, AFormateur, AFormat);
}

// --- TFSPersistanceParametresBase -----------------------------------------------------

TypeClasseFormatSerialisation TFSPersistanceParametresBase::Classe() {
    static const TFSPersistanceParametresBase instance{};
    return &instance;
}

void TFSPersistanceParametresBase::DeserialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                                    TypeClasseFormatSerialisation AFormat) const {
    // Reading tries IFSPersistanceParametresBase, then IFSElements, then IFSTout. An object that
    // has no special reading for this form is thus read by DeserialiserElements if it offers it.
    if (!Appeler<IFSPersistanceParametresBase>(
            AObjet, &IFSPersistanceParametresBase::DeserialiserPersistanceParametres, AFormateur,
            AFormat))
        TFSElements::DeserialiserDans(AObjet, AFormateur, AFormat);
}

// --- TFSRollbackTransaction -------------------------------------------------------------

TypeClasseFormatSerialisation TFSRollbackTransaction::Classe() {
    static const TFSRollbackTransaction instance{};
    return &instance;
}

void TFSRollbackTransaction::SerialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                            TypeClasseFormatSerialisation AFormat) const {
    // Falls back to TFSElements, not straight to TFSTout. For an object with IFSElements and
    // IFSTout, SerialiserElements is called and receives the TFSRollbackTransaction instance as
    // AFormat.
    if (!Appeler<IFSRollbackTransaction>(
            AObjet, &IFSRollbackTransaction::SerialiserRollbackTransaction, AFormateur, AFormat))
        TFSElements::SerialiserDans(AObjet, AFormateur, AFormat);
}

void TFSRollbackTransaction::DeserialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                              TypeClasseFormatSerialisation AFormat) const {
    // Must keep the same parent as the writing above: with TFSTout here, an object written by
    // SerialiserElements would be read back by IFSTout::Deserialiser.
    if (!Appeler<IFSRollbackTransaction>(
            AObjet, &IFSRollbackTransaction::DeserialiserRollbackTransaction, AFormateur, AFormat))
        TFSElements::DeserialiserDans(AObjet, AFormateur, AFormat);
}

// --- TFSFichierCommandes ------------------------------------------------------------------

TypeClasseFormatSerialisation TFSFichierCommandes::Classe() {
    static const TFSFichierCommandes instance{};
    return &instance;
}

void TFSFichierCommandes::SerialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation AFormat) const {
    // Goes directly to TFSTout, so an object's IFSElements plays no part in this form, even when
    // IFSFichierCommandes is absent.
    if (!Appeler<IFSFichierCommandes>(AObjet, &IFSFichierCommandes::SerialiserFichierCommandes,
                                      AFormateur, AFormat))
        TFSTout::SerialiserDans(AObjet, AFormateur, AFormat);
}

void TFSFichierCommandes::DeserialiserDans(IInterface* AObjet, IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation AFormat) const {
    // Same two steps as the writing; an object with neither interface is left unchanged, without
    // an error.
    if (!Appeler<IFSFichierCommandes>(AObjet, &IFSFichierCommandes::DeserialiserFichierCommandes,
                                      AFormateur, AFormat))
        TFSTout::DeserialiserDans(AObjet, AFormateur, AFormat);
}

}  // namespace vx
