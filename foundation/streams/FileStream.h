#pragma once
// TFileStream: a stream over a file, opened for reading, writing or both,
// or created, with a sharing mode that keeps other openers out as far as
// the platform allows (see platform/fichiers/Fichiers.h).
//
// Modes combine one opening mode with one sharing mode:
//   fmCreate                 create, or empty an existing file (read and write)
//   fmCreate | fmExclusive   create; fail when the file exists
//   fmOpenRead, fmOpenWrite, fmOpenReadWrite   open an existing file
//   fmShareExclusive (the default), fmShareDenyWrite, fmShareDenyRead,
//   fmShareDenyNone
//
// Failures raise EFileStreamError (EFCreateError, EFOpenError when opening)
// with a message that names the file and gives the system's text of the
// cause; its Code() is the platform error code. A mode outside these
// combinations is refused as ERROR_INVALID_PARAMETER.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/streams/Stream.h"
#include "platform/erreurs/CodesErreur.h"
#include "platform/fichiers/Fichiers.h"

namespace vx {

inline constexpr std::uint16_t fmCreate = 0xFF00;
inline constexpr std::uint16_t fmOpenRead = 0x0000;
inline constexpr std::uint16_t fmOpenWrite = 0x0001;
inline constexpr std::uint16_t fmOpenReadWrite = 0x0002;
inline constexpr std::uint16_t fmExclusive = 0x0004;
inline constexpr std::uint16_t fmShareCompat = 0x0000;
inline constexpr std::uint16_t fmShareExclusive = 0x0010;
inline constexpr std::uint16_t fmShareDenyWrite = 0x0020;
inline constexpr std::uint16_t fmShareDenyRead = 0x0030;
inline constexpr std::uint16_t fmShareDenyNone = 0x0040;

VX_RESOURCESTRING(FileStream_RS_CreationImpossible_SS,
                  u"Impossible de créer le fichier \"%s\". %s");
VX_RESOURCESTRING(FileStream_RS_OuvertureImpossible_SS,
                  u"Impossible d'ouvrir le fichier \"%s\". %s");
VX_RESOURCESTRING(FileStream_RS_LectureImpossible_SS, u"Erreur de lecture du fichier \"%s\". %s");
VX_RESOURCESTRING(FileStream_RS_EcritureImpossible_SS,
                  u"Erreur d'écriture dans le fichier \"%s\". %s");
VX_RESOURCESTRING(FileStream_RS_PositionnementImpossible_SS,
                  u"Impossible de positionner le fichier \"%s\". %s");
VX_RESOURCESTRING(FileStream_RS_TailleImpossible_SS,
                  u"Impossible de changer la taille du fichier \"%s\". %s");
VX_RESOURCESTRING(FileStream_RS_CodeErreur_X, u"Code d'erreur 0x%.8x.");

class EFileStreamError : public EStreamError {
public:
    // The resource's text with the file's name and the system's text for
    // the code.
    EFileStreamError(const ChaineRessource& ARes, const String& ANomFichier,
                     plateforme::CodeErreur ACode);
    plateforme::CodeErreur Code() const { return FCode; }

private:
    plateforme::CodeErreur FCode;
};
class EFCreateError : public EFileStreamError {
public:
    using EFileStreamError::EFileStreamError;
};
class EFOpenError : public EFileStreamError {
public:
    using EFileStreamError::EFileStreamError;
};

class TFileStream : public TStream {
public:
    TFileStream(const String& ANomFichier, std::uint16_t AMode);
    ~TFileStream() override;

    std::int64_t Read(void* ABuffer, std::int64_t ACompte) override;
    std::int64_t Write(const void* ABuffer, std::int64_t ACompte) override;
    std::int64_t Seek(std::int64_t ADeplacement, TSeekOrigin AOrigine) override;
    std::int64_t GetSize() override;
    void SetSize(std::int64_t ATaille) override;

    const String& NomFichier() const { return FNomFichier; }

private:
    [[noreturn]] void Echec(const ChaineRessource& ARes) const;

    String FNomFichier;
    plateforme::DescripteurFichier FFichier = plateforme::kDescripteurInvalide;
};

}  // namespace vx
