#pragma once
// The family of database failures. Every one is an EResultat: it carries a
// result tree whose message is its own, and it travels, so that a failure
// on a server is raised again on the client with its class and result.
// Catching code decides by class: which failures pass through a read or a
// write unchanged, which are wrapped, which stop a connection.
//
// Unless said otherwise a class is made with a result (nil allowed) and
// writes exactly what EResultat writes.

#include "invocation/erreurs/ArretCommunicationNecessaire.h"
#include "invocation/erreurs/ExceptionResultat.h"

namespace vx {

// Any database failure.
class EExceptionNet : public EResultat {
    VX_CLASSE_EXCEPTION(EExceptionNet, EResultat)

public:
    using EResultat::EResultat;
};

// Declares a class of the family that adds nothing to its parent.
#define VX_EXCEPTION_NET(Classe, Parent)    \
    class Classe : public Parent {          \
        VX_CLASSE_EXCEPTION(Classe, Parent) \
                                            \
    public:                                 \
        using Parent::Parent;               \
    }

// The user abandoned the operation.
VX_EXCEPTION_NET(EExceptionAbandonUtilisateur, EExceptionNet);
// A data item failed to read, or to write, its content.
VX_EXCEPTION_NET(EExceptionDeserializationNetDonnee, EExceptionNet);
VX_EXCEPTION_NET(EExceptionSerializationNetDonnee, EExceptionNet);
// Inconsistent file content found by the formatter.
VX_EXCEPTION_NET(EExceptionLectureStream, EExceptionNet);
// The file could not be read.
VX_EXCEPTION_NET(EExceptionLectureFichier, EExceptionNet);
// No formatter recognises the file.
VX_EXCEPTION_NET(EExceptionFormatFichierInconnu, EExceptionNet);
// A file the base needs is missing.
VX_EXCEPTION_NET(EExceptionFichierManquant, EExceptionNet);
// Journal commands found in a file older than the application.
VX_EXCEPTION_NET(EExceptionLectureCommandesSurConversion, EExceptionNet);
// A journal command conflicts with an initial article of a table.
VX_EXCEPTION_NET(EExceptionLectureConflitCommandeCreationArticleInitial, EExceptionNet);
// A write is abandoned.
VX_EXCEPTION_NET(EExceptionAbandonEcriture, EExceptionNet);
// The file could not be written; the system refused a write or a flush;
// the disk is not ready.
VX_EXCEPTION_NET(EExceptionEcritureFichier, EExceptionNet);
VX_EXCEPTION_NET(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier);
VX_EXCEPTION_NET(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier);
// A journal block could not be written.
VX_EXCEPTION_NET(EExceptionEcritureCommande, EExceptionNet);
// A received command cannot run now: a transaction of the base is open.
VX_EXCEPTION_NET(EExceptionTraitementCommandeSousTransaction, EExceptionNet);
// An article could not be written, or read.
VX_EXCEPTION_NET(EExceptionSerialisationArticle, EExceptionNet);
VX_EXCEPTION_NET(EExceptionDeserialisationArticle, EExceptionNet);
// A base file could not be locked.
VX_EXCEPTION_NET(EExceptionVerrouillageFichier, EExceptionNet);
// A post-read controller refused the base; a pre-write controller refused
// the write.
VX_EXCEPTION_NET(EExceptionControlePostLecture, EExceptionNet);
VX_EXCEPTION_NET(EExceptionControlePreEcriture, EExceptionNet);

// The base must be restored from a backup. The backup's name stays on this
// side: it is not written.
class EExceptionAbandonPourRecuperationBackup : public EExceptionNet {
    VX_CLASSE_EXCEPTION(EExceptionAbandonPourRecuperationBackup, EExceptionNet)

public:
    EExceptionAbandonPourRecuperationBackup() = default;
    EExceptionAbandonPourRecuperationBackup(String ANomFichierBackup, RefPtr<IResultat> AErreur);

    const String& NomFichierBackup() const { return FNomFichierBackup; }

private:
    String FNomFichierBackup;
};

// The server, or the client, must stop its communication.
class EExceptionArretServeurNecessaire
    : public Implements<EExceptionNet, IArretCommunicationNecessaire> {
    VX_CLASSE_EXCEPTION(EExceptionArretServeurNecessaire, EExceptionNet)

public:
    using Implements::Implements;
};

class EExceptionArretClientNecessaire
    : public Implements<EExceptionNet, IArretCommunicationNecessaire> {
    VX_CLASSE_EXCEPTION(EExceptionArretClientNecessaire, EExceptionNet)

public:
    using Implements::Implements;
};

// Declares the family's classes that a reader must know from the start,
// in the order peers declare them. Idempotent; also run at start-up.
void DeclarerExceptionsNet();

}  // namespace vx
