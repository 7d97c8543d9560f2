/*
 * Presents a platform file descriptor as a TStream. The constructor opens the file, then places
 * the sharing locks, and an object exists only if both succeed, so the other methods use FFichier
 * without testing it. Their failures go through Echec, which raises EFileStreamError with the
 * file's name and the platform's code.
 */
#include "serialisation/fichiers/FluxFichierPartage.h"

#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"

namespace vx {

namespace pf = plateforme;

TFluxFichierPartage::TFluxFichierPartage(const String& ANomFichier, pf::AccesFichier AAcces,
                                         const pf::PartageAcces& APartage)
    : FNomFichier(ANomFichier) {
    // No flock from the opening itself: the sharing is entirely the
    // per-descriptor locks below.
    FFichier = pf::OuvrirFichier(Utf16VersUtf8(ANomFichier), AAcces,
                                 pf::CreationFichier::OuvrirExistant, pf::PartageFichier::Tous);
    if (FFichier == pf::kDescripteurInvalide)
        throw EFOpenError(FileStream_RS_OuvertureImpossible_SS, FNomFichier, pf::DerniereErreur());
    if (!pf::PoserPartage(FFichier, APartage)) {
        // A constructor that raises does not get its destructor run, so the descriptor is closed
        // by hand. The code is saved first because closing may overwrite it.
        const pf::CodeErreur code = pf::DerniereErreur();
        pf::FermerFichier(FFichier);
        throw EFOpenError(FileStream_RS_OuvertureImpossible_SS, FNomFichier, code);
    }
}

TFluxFichierPartage::~TFluxFichierPartage() {
    pf::FermerFichier(FFichier);
}

// Must follow the failed call directly: another platform call in between could replace the code it
// reads.
void TFluxFichierPartage::Echec(const ChaineRessource& ARes) const {
    throw EFileStreamError(ARes, FNomFichier, pf::DerniereErreur());
}

std::int64_t TFluxFichierPartage::Read(void* ABuffer, std::int64_t ACompte) {
    // Stops a negative count before the conversion to std::size_t, where -1 would become the
    // largest possible size.
    if (ACompte <= 0) return 0;
    const std::int64_t n = pf::LireFichier(FFichier, ABuffer, static_cast<std::size_t>(ACompte));
    if (n < 0) Echec(FileStream_RS_LectureImpossible_SS);
    // May be less than ACompte; a caller that needs the full count must loop or check.
    return n;
}

std::int64_t TFluxFichierPartage::Write(const void* ABuffer, std::int64_t ACompte) {
    if (ACompte <= 0) return 0;
    const std::int64_t n = pf::EcrireFichier(FFichier, ABuffer, static_cast<std::size_t>(ACompte));
    if (n < 0) Echec(FileStream_RS_EcritureImpossible_SS);
    return n;
}

std::int64_t TFluxFichierPartage::Seek(std::int64_t ADeplacement, TSeekOrigin AOrigine) {
    // An origin other than soBeginning and soCurrent is taken as the end of the file.
    const pf::OrigineFichier origine = AOrigine == soBeginning ? pf::OrigineFichier::Debut
                                       : AOrigine == soCurrent ? pf::OrigineFichier::Courant
                                                               : pf::OrigineFichier::Fin;
    const std::int64_t p = pf::PositionnerFichier(FFichier, ADeplacement, origine);
    if (p < 0) Echec(FileStream_RS_PositionnementImpossible_SS);
    return p;
}

std::int64_t TFluxFichierPartage::GetSize() {
    const std::int64_t t = pf::TailleFichier(FFichier);
    if (t < 0) Echec(FileStream_RS_TailleImpossible_SS);
    return t;
}

void TFluxFichierPartage::SetSize(std::int64_t ATaille) {
    if (!pf::DefinirTailleFichier(FFichier, ATaille)) Echec(FileStream_RS_TailleImpossible_SS);
}

}  // namespace vx
