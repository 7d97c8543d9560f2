/*
 * Makes the family's exception classes known to the serialisation layer, so that a failure written
 * on one side can be rebuilt with its class on the other. The constant below triggers the
 * declaration while static objects are initialised, and DeclarerExceptionsNet may also be called
 * directly by code that needs the classes before that.
 */
#include "database/exceptions/ExceptionNet.h"

#include "database/exceptions/AbandonLecture.h"

namespace vx {

namespace {

// The constant exists for the call in its initialiser; maybe_unused silences the warning about a
// value that is not read.
[[maybe_unused]] const bool kExceptionsNetDeclarees = (DeclarerExceptionsNet(), true);

}  // namespace

EExceptionAbandonPourRecuperationBackup::EExceptionAbandonPourRecuperationBackup(
    String ANomFichierBackup, RefPtr<IResultat> AErreur)
    : EExceptionNet(std::move(AErreur)), FNomFichierBackup(std::move(ANomFichierBackup)) {}

void DeclarerExceptionsNet() {
    // A function-local static is initialised once, even with concurrent callers, so a later call
    // skips the whole list.
    static const bool declarees = [] {
        // The order must stay the one peers use: do not sort this list.
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionArretServeurNecessaire>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionArretClientNecessaire>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionNet>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionAbandonUtilisateur>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionLectureStream>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionLectureFichier>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionFormatFichierInconnu>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionFichierManquant>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionAbandonLecture>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionAbandonLectureVersionUlterieure>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionAbandonEcriture>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionEcritureFichier>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionEcritureFichierPhysique>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionEcritureDisqueNonPret>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionVerrouillageFichier>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionControlePostLecture>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionControlePreEcriture>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionAbandonPourRecuperationBackup>();
        return true;
    }();
    (void)declarees;
}

}  // namespace vx
