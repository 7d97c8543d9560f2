/*
 * Maps the stream operations onto the platform's file calls and turns their failures into
 * exceptions. The constructor has DecoderMode split the mode word into access, creation and
 * sharing, then opens the descriptor that the other methods use until the destructor closes it.
 * The position is kept by the system, not by the class, so Read, Write and Seek all act on that
 * one shared position. After opening, failures go through Echec, which adds the file's name and
 * the last system error.
 */
#include "foundation/streams/FileStream.h"

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"

namespace vx {

namespace pf = plateforme;

namespace {

// The system's text for a code as a whole sentence (file messages end with
// it), or the code itself when the system has no text.
String TexteCode(pf::CodeErreur ACode) {
    String texte = pf::TexteErreur(ACode);
    if (!texte.empty()) return texte;
    return Format(ChargerChaineRessource(FileStream_RS_CodeErreur_X), {ACode});
}

struct Ouverture {
    pf::AccesFichier Acces;
    pf::CreationFichier Creation;
    pf::PartageFichier Partage;
};

// Bits 0x00F0 give the sharing, 0xFF00 creation or opening, and the low four bits the access or
// fmExclusive. For example 0x0022 opens an existing file for reading and writing and denies
// writing to others. On False, AOuverture may be partly filled and must not be used.
bool DecoderMode(std::uint16_t AMode, Ouverture& AOuverture) {
    switch (AMode & 0x00F0) {
        // A mode with no sharing bits has the value fmShareCompat, which makes exclusive sharing
        // the default.
        case fmShareCompat:
        case fmShareExclusive:
            AOuverture.Partage = pf::PartageFichier::Exclusif;
            break;
        case fmShareDenyWrite:
            AOuverture.Partage = pf::PartageFichier::RefuserEcriture;
            break;
        case fmShareDenyRead:
            AOuverture.Partage = pf::PartageFichier::RefuserLecture;
            break;
        case fmShareDenyNone:
            AOuverture.Partage = pf::PartageFichier::Tous;
            break;
        default:
            return false;
    }
    if ((AMode & 0xFF00) == fmCreate) {
        AOuverture.Acces = pf::AccesFichier::LectureEcriture;
        AOuverture.Creation = (AMode & fmExclusive) ? pf::CreationFichier::CreerNouveau
                                                    : pf::CreationFichier::CreerToujours;
        // The mask 0x000B leaves out bit 0x0004, fmExclusive: 0xFF04 is accepted, whereas 0xFF01
        // is refused because a creation takes no access bits.
        return (AMode & 0x000B) == 0;
    }
    // The high byte must be either 0xFF or 0, and fmExclusive has a meaning only with fmCreate, so
    // 0x0004 alone is refused.
    if ((AMode & 0xFF00) != 0 || (AMode & fmExclusive)) return false;
    AOuverture.Creation = pf::CreationFichier::OuvrirExistant;
    switch (AMode & 0x000F) {
        case fmOpenRead:
            AOuverture.Acces = pf::AccesFichier::Lecture;
            return true;
        case fmOpenWrite:
            AOuverture.Acces = pf::AccesFichier::Ecriture;
            return true;
        case fmOpenReadWrite:
            AOuverture.Acces = pf::AccesFichier::LectureEcriture;
            return true;
        default:
            return false;
    }
}

}  // namespace

EFileStreamError::EFileStreamError(const ChaineRessource& ARes, const String& ANomFichier,
                                   pf::CodeErreur ACode)
    : EStreamError(ARes, {ANomFichier, TexteCode(ACode)}), FCode(ACode) {}

TFileStream::TFileStream(const String& ANomFichier, std::uint16_t AMode)
    : FNomFichier(ANomFichier) {
    // Worked out before decoding, so that a refused mode also raises the class that fits the
    // request: 0xFF01 gives EFCreateError, 0x0003 gives EFOpenError.
    const bool creation = (AMode & 0xFF00) == fmCreate;
    Ouverture ouverture{};
    if (!DecoderMode(AMode, ouverture)) {
        if (creation)
            throw EFCreateError(FileStream_RS_CreationImpossible_SS, FNomFichier,
                                pf::ERROR_INVALID_PARAMETER);
        throw EFOpenError(FileStream_RS_OuvertureImpossible_SS, FNomFichier,
                          pf::ERROR_INVALID_PARAMETER);
    }
    FFichier = pf::OuvrirFichier(Utf16VersUtf8(ANomFichier), ouverture.Acces, ouverture.Creation,
                                 ouverture.Partage);
    if (FFichier == pf::kDescripteurInvalide) {
        if (creation)
            throw EFCreateError(FileStream_RS_CreationImpossible_SS, FNomFichier,
                                pf::DerniereErreur());
        throw EFOpenError(FileStream_RS_OuvertureImpossible_SS, FNomFichier, pf::DerniereErreur());
    }
}

TFileStream::~TFileStream() {
    if (FFichier != pf::kDescripteurInvalide) pf::FermerFichier(FFichier);
}

// Call it directly after the failed platform call: it reads the last error, which another system
// call in between could replace.
void TFileStream::Echec(const ChaineRessource& ARes) const {
    throw EFileStreamError(ARes, FNomFichier, pf::DerniereErreur());
}

std::int64_t TFileStream::Read(void* ABuffer, std::int64_t ACompte) {
    // One system read may give less than asked before the end (large
    // counts, pipes): read on until the count or the end.
    auto* octets = static_cast<Octet*>(ABuffer);
    std::int64_t lus = 0;
    // Asked for 10 bytes, reads of 6, 3 and 0 return 9, so a short count means the end was
    // reached. A count of zero or less makes no system call.
    while (lus < ACompte) {
        const std::int64_t n =
            pf::LireFichier(FFichier, octets + lus, static_cast<std::size_t>(ACompte - lus));
        // A failure raises even after some bytes were read; their count is lost to the caller,
        // though the buffer already holds them.
        if (n < 0) Echec(FileStream_RS_LectureImpossible_SS);
        if (n == 0) break;
        lus += n;
    }
    return lus;
}

std::int64_t TFileStream::Write(const void* ABuffer, std::int64_t ACompte) {
    if (ACompte <= 0) return 0;
    if (pf::EcrireFichier(FFichier, ABuffer, static_cast<std::size_t>(ACompte)) < 0)
        Echec(FileStream_RS_EcritureImpossible_SS);
    return ACompte;
}

std::int64_t TFileStream::Seek(std::int64_t ADeplacement, TSeekOrigin AOrigine) {
    pf::OrigineFichier origine = pf::OrigineFichier::Debut;
    switch (AOrigine) {
        case soBeginning:
            origine = pf::OrigineFichier::Debut;
            break;
        case soCurrent:
            origine = pf::OrigineFichier::Courant;
            break;
        case soEnd:
            origine = pf::OrigineFichier::Fin;
            break;
    }
    const std::int64_t position = pf::PositionnerFichier(FFichier, ADeplacement, origine);
    if (position < 0) Echec(FileStream_RS_PositionnementImpossible_SS);
    return position;
}

std::int64_t TFileStream::GetSize() {
    const std::int64_t taille = pf::TailleFichier(FFichier);
    if (taille < 0) Echec(FileStream_RS_TailleImpossible_SS);
    return taille;
}

void TFileStream::SetSize(std::int64_t ATaille) {
    if (!pf::DefinirTailleFichier(FFichier, ATaille)) Echec(FileStream_RS_TailleImpossible_SS);
    // The position never stays beyond the new end: at 100, a cut to 40 moves it to 40, while a
    // position of 20 is kept.
    if (GetPosition() > ATaille) Seek(ATaille, soBeginning);
}

}  // namespace vx
