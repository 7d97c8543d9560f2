/*
 * Opens, creates or replaces a file and hands its stream to the UTF-8 binary formatter that is the
 * base class. Ouvrir works in stages: it makes the path absolute, creates a missing file or moves
 * the old one to a backup and puts an empty one in its place, then tries to open the result and
 * deletes the backup. Causes of failure travel in the platform's last error code, so the order of
 * platform calls before an exception matters.
 */
#include "serialisation/fichiers/FichierReseau.h"

#include <thread>
#include <vector>

#include "foundation/objects/GardeSortie.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/paths/VXFactoryGUID.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/fichiers/FluxFichierPartage.h"

namespace vx {

namespace pf = plateforme;

namespace {

// Puts the current folder before a relative name: "a.bin" in "/tmp" gives "/tmp/a.bin", and in "/"
// gives "/a.bin" without a doubled separator. The name comes back unchanged when the current
// folder cannot be read; "." and ".." are not resolved.
String CheminComplet(const String& ANom) {
    if (!ANom.empty() && ANom.front() == u'/') return ANom;
    std::string courant;
    if (!pf::DossierCourant(courant)) return ANom;
    String dossier = Utf8VersUtf16(courant);
    if (dossier.empty() || dossier.back() != u'/') dossier += u'/';
    return dossier + ANom;
}

// The folder with its trailing separator.
String Dossier(const String& AChemin) {
    // "/data/a.bin" gives "/data/". Without a separator, npos + 1 wraps to 0 and the result is
    // empty.
    return AChemin.substr(0, AChemin.rfind(u'/') + 1);
}

// The extension with its dot, or nothing.
String Extension(const String& AChemin) {
    const std::size_t point = AChemin.rfind(u'.');
    const std::size_t separateur = AChemin.rfind(u'/');
    // A dot before the last separator belongs to a folder: "/v1.2/a" has no extension, while
    // "/v1.2/a.tar.gz" gives ".gz".
    if (point == String::npos || (separateur != String::npos && point < separateur)) return {};
    return AChemin.substr(point);
}

bool Existe(const String& AChemin) {
    pf::InfosEntree infos;
    return pf::LireInfos(Utf16VersUtf8(AChemin), true, infos);
}

// Reads the last error code as the cause, so the caller must have just failed a platform call or
// have set the code itself.
[[noreturn]] void EchecCreation(const String& ACheminComplet) {
    throw EFCreateError(FichierReseau_RS_CreationImpossible_S, ACheminComplet,
                        pf::DerniereErreur());
}

// Creates the file empty (or empties it) and closes it.
void CreerVide(const String& AChemin) {
    const auto fd = pf::OuvrirFichier(Utf16VersUtf8(AChemin), pf::AccesFichier::Ecriture,
                                      pf::CreationFichier::CreerToujours, pf::PartageFichier::Tous);
    if (fd == pf::kDescripteurInvalide)
        throw EFCreateError(FileStream_RS_CreationImpossible_SS, AChemin, pf::DerniereErreur());
    // Closed at once because OuvrirFlux opens the file again, this time with the sharing that the
    // mode asks for.
    pf::FermerFichier(fd);
}

std::unique_ptr<TStream> OuvrirFlux(const String& AChemin, TypeModeOuvertureFichier AMode) {
    // Lecture and Ecriture say what this opener does, PartageLecture and PartageEcriture what it
    // leaves to the others. Lecture must agree with acces, which starts as read only and is
    // widened together with Ecriture.
    pf::PartageAcces partage;
    partage.Lecture = true;
    pf::AccesFichier acces = pf::AccesFichier::Lecture;
    switch (AMode) {
        case GOF_LectureSeule:
            partage.PartageLecture = partage.PartageEcriture = true;
            break;
        case GOF_LectureEcriture:
            acces = pf::AccesFichier::LectureEcriture;
            partage.Ecriture = partage.PartageLecture = true;
            break;
        case GOF_LectureEcritureExclusive:
            acces = pf::AccesFichier::LectureEcriture;
            partage.Ecriture = true;
            break;
        default:
            partage.PartageLecture = true;
            break;
    }
    return std::make_unique<TFluxFichierPartage>(AChemin, acces, partage);
}

}  // namespace

TFichierReseau::TFichierReseau(TStream* AFlux) : TBinaryFormatter(&TEncodage::UTF8(), AFlux) {}

TFichierReseau::TFichierReseau(std::unique_ptr<TStream> AFlux)
    : TBinaryFormatter(&TEncodage::UTF8(), std::move(AFlux)) {}

// Ouvrir runs as an argument of the base constructor, before any part of the object exists, hence
// a static method. An exception from it leaves no object behind.
TFichierReseau::TFichierReseau(const String& ANomFichier, TypeModeOuvertureFichier AMode,
                               bool ACreerSiAbsent, bool ARemplacer, bool AReessayer,
                               const TypeReessaiOuverture& AReessai)
    : TBinaryFormatter(&TEncodage::UTF8(), Ouvrir(ANomFichier, AMode, ACreerSiAbsent, ARemplacer,
                                                  AReessayer, AReessai)) {}

TFichierReseau::TFichierReseau(TFichierReseau& ASource, const String& ANomFichier,
                               TypeModeOuvertureFichier AMode, bool ACreerSiAbsent, bool ARemplacer,
                               bool AReessayer, const TypeReessaiOuverture& AReessai)
    : TFichierReseau(ANomFichier, AMode, ACreerSiAbsent, ARemplacer, AReessayer, AReessai) {
    // The delegated constructor has finished by now, so the object counts as built and an
    // exception during the copy runs its destructor.
    TStream* source = ASource.GetFlux();
    if (!source || source->GetSize() == 0) return;
    TStream* cible = GetFlux();
    // The source is read to its end and left there; its earlier position is not restored.
    source->Seek(0, soBeginning);
    std::vector<Octet> tampon(static_cast<std::size_t>(kTailleTamponCopie));
    for (;;) {
        const std::int64_t lus = source->Read(tampon.data(), kTailleTamponCopie);
        if (lus <= 0) break;
        // A read may return fewer bytes than the buffer holds, so just the lus bytes received are
        // written.
        cible->WriteBuffer(tampon.data(), lus);
    }
}

std::unique_ptr<TStream> TFichierReseau::Ouvrir(const String& ANomFichier,
                                                TypeModeOuvertureFichier AMode, bool ACreerSiAbsent,
                                                bool ARemplacer, bool AReessayer,
                                                const TypeReessaiOuverture& AReessai) {
    const String chemin = CheminComplet(ANomFichier);
    String sauvegarde;
    if (!Existe(chemin)) {
        if (!ACreerSiAbsent) {
            // No platform call has failed for this reason as such, so the code is set by hand for
            // EchecCreation to read.
            pf::DefinirDerniereErreur(pf::ERROR_FILE_NOT_FOUND);
            EchecCreation(chemin);
        }
        // The folder has to exist before CreerVide can create a file in it.
        TDirectory::CreateDirectory(Dossier(chemin));
        CreerVide(chemin);
    } else if (ARemplacer) {
        // The backup stays in the same folder, so the move is a plain rename within one file
        // system. "/d/a.dat" becomes a GUID followed by ".dat" in "/d/". A non-empty sauvegarde
        // later tells the loop that there is an old file to delete or put back.
        sauvegarde = Dossier(chemin) + TVXFactoryGUID::CreateGUID() + Extension(chemin);
        // A file another opener holds cannot be moved (the system refuses
        // to move an open file); here the move would succeed and the holder
        // would go on writing into a backup about to be deleted. So the move
        // happens only while nobody else has the file open.
        try {
            TFluxFichierPartage garde(chemin, pf::AccesFichier::Lecture,
                                      pf::PartageAcces{true, false, false, false});
            if (!pf::Renommer(Utf16VersUtf8(chemin), Utf16VersUtf8(sauvegarde)))
                EchecCreation(chemin);
        } catch (const EFOpenError& e) {
            // Closing the refused descriptor may have changed the last error, so the code kept in
            // the exception is put back first.
            pf::DefinirDerniereErreur(e.Code());
            EchecCreation(chemin);
        }
        // Covers the moment when the old file has moved away and the new one does not exist yet:
        // if CreerVide raises, the backup gets its name back. Once disarmed, the guard leaves that
        // duty to the catch in the loop below.
        TGardeSortie retour(
            [&] { pf::Renommer(Utf16VersUtf8(sauvegarde), Utf16VersUtf8(chemin)); });
        CreerVide(chemin);
        retour.Desarmer();
    }
    for (int tentative = 1;; ++tentative) {
        try {
            if (AReessai.AvantOuverture) AReessai.AvantOuverture(sauvegarde);
            std::unique_ptr<TStream> flux = OuvrirFlux(chemin, AMode);
            // The stream is returned only once the backup, if there is one, is gone.
            if (sauvegarde.empty() || pf::SupprimerFichier(Utf16VersUtf8(sauvegarde))) return flux;
            // Saved now because the close and the deletion below may overwrite it. The exception
            // then raised lands in the catch just below, like a failed opening.
            const pf::CodeErreur code = pf::DerniereErreur();
            // Closed before the new file is deleted.
            flux.reset();
            pf::SupprimerFichier(Utf16VersUtf8(chemin));
            pf::DefinirDerniereErreur(code);
            EchecCreation(chemin);
        } catch (...) {
            // The last attempt raises without a pause: with the defaults, 50 attempts and 49
            // pauses of 200 ms, or 9.8 seconds of waiting. A TentativesMax of 0 or 1 still gives
            // one attempt, since the test comes after the opening.
            if (!AReessayer || tentative >= AReessai.TentativesMax) {
                // The old file goes back under its name before the error
                // reaches the caller: a failed replacement loses nothing.
                if (!sauvegarde.empty())
                    pf::Renommer(Utf16VersUtf8(sauvegarde), Utf16VersUtf8(chemin));
                throw;
            }
        }
        std::this_thread::sleep_for(AReessai.Pause);
    }
}

bool TFichierReseau::FichierAccessible() {
    try {
        auto* flux = dynamic_cast<TFluxFichierPartage*>(GetFlux());
        // The cast gives null for a missing stream as well as for one of another kind, such as an
        // in-memory stream.
        if (!flux) return false;
        pf::InfosEntree infos;
        // The descriptor is queried, not the path, so the answer does not depend on the file's
        // name.
        return pf::LireInfosHandle(flux->Descripteur(), infos);
    } catch (...) {
        return false;
    }
}

}  // namespace vx
