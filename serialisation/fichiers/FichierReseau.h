#pragma once
// TFichierReseau: a file read and written through the binary formatter
// (UTF-8). It is itself the formatter, over the file's stream.
//
// Opening with replacement is safe: the old file is first moved to
// "{GUID}<extension>" in the same folder, deleted only once the new file is
// open, and moved back under its name when the opening fails. The backup
// never outlives the constructor.
//
// Sharing between openers (TFluxFichierPartage):
//   mode                           access      others may
//   GOF_LectureSeule               read        read and write
//   GOF_LectureEcriture            read+write  read
//   GOF_LectureEcritureExclusive   read+write  nothing
//   GOF_Aucun, GOF_LectureSeuleExclusive  read  read

#include <chrono>
#include <functional>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "foundation/streams/FileStream.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx {

VX_RESOURCESTRING(FichierReseau_RS_CreationImpossible_S, u"Impossible de créer le fichier %s");

enum TypeModeOuvertureFichier {
    GOF_Aucun = 0,
    GOF_LectureSeule = 1,
    GOF_LectureEcriture = 2,
    GOF_LectureEcritureExclusive = 3,
    GOF_LectureSeuleExclusive = 4,
};

// Retrying an opening that fails (a file in use elsewhere): a pause between
// attempts and a bounded number of them, after which the last error is
// raised, so that a file that never frees up cannot hold the caller.
struct TypeReessaiOuverture {
    std::chrono::milliseconds Pause{200};
    int TentativesMax = 50;  // about ten seconds in all
    // Called before each opening attempt with the backup's name (empty when
    // nothing is replaced); an exception from it counts as a failed
    // opening. Lets tests watch the backup and make openings fail.
    std::function<void(const String& ASauvegarde)> AvantOuverture;
};

class TFichierReseau : public TBinaryFormatter {
    VX_CLASSE(TFichierReseau, TBinaryFormatter)

public:
    // Over a borrowed stream (nullptr: a new in-memory stream, owned).
    explicit TFichierReseau(TStream* AFlux);
    // Over a stream handed over: the file destroys it.
    explicit TFichierReseau(std::unique_ptr<TStream> AFlux);
    // Opens, creates (folder and missing parents included) or replaces the
    // file. A missing file without ACreerSiAbsent, a backup that cannot be
    // made or deleted: EFCreateError "Impossible de créer le fichier %s"
    // with the full path. Opening failures raise the stream's file errors;
    // with AReessayer they are retried as AReessai says.
    TFichierReseau(const String& ANomFichier, TypeModeOuvertureFichier AMode, bool ACreerSiAbsent,
                   bool ARemplacer, bool AReessayer, const TypeReessaiOuverture& AReessai = {});
    // The previous constructor, then the whole content of ASource's stream
    // (from its start, whatever its position) copied in; the new file's
    // position is after the copied bytes.
    TFichierReseau(TFichierReseau& ASource, const String& ANomFichier,
                   TypeModeOuvertureFichier AMode, bool ACreerSiAbsent, bool ARemplacer,
                   bool AReessayer, const TypeReessaiOuverture& AReessai = {});

    // True while the stream is a file stream whose descriptor still answers
    // a query of the file's status; never raises.
    bool FichierAccessible();

private:
    static std::unique_ptr<TStream> Ouvrir(const String& ANomFichier,
                                           TypeModeOuvertureFichier AMode, bool ACreerSiAbsent,
                                           bool ARemplacer, bool AReessayer,
                                           const TypeReessaiOuverture& AReessai);
};

}  // namespace vx
