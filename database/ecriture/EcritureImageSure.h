#pragma once
// Rewriting a base file in place without ever losing it.
//
// Other processes hold the base file open and hold their sharing locks on
// it, so a save cannot replace it by a rename: it rewrites it in place.
// A rewrite cut short (crash, full disk, power cut) would leave neither the
// old base nor the new one, so the new image is first made durable beside
// the file, in the recovery sidecar "<file>.reprise", by the atomic-write
// routine (temporary file, fsync, rename, fsync of the folder). Then the
// file is truncated, receives the image in 1 MiB pieces and is synced; then
// the sidecar is deleted and the folder synced. The opening recovers from a
// complete sidecar left by a crash; the bytes and the opening's rules are
// in docs/formats/base-fichier-reprise.md.
//
// A crash before the sidecar's rename leaves the old file; from the rename
// on, the sidecar holds the new image until the file does.

#include <cstdint>

#include "foundation/core/Types.h"
#include "serialisation/fichiers/FichierReseau.h"

namespace vx {

VX_RESOURCESTRING(EcritureImageSure_RS_TailleEcriteNonValide, u"Taille écrite non valide");

// The sidecar's name: the base file's full name followed by this.
inline constexpr const char16_t* kSuffixeReprise = u".reprise";
inline constexpr std::size_t kTailleEnteteReprise = 48;

// What the opening needs of the file as it was when the save began.
struct TypeEtatOriginal {
    std::int64_t DateNs = -1;  // modification time, ns since 1970 (-1: no file)
    std::int64_t Taille = -1;  // size in bytes (-1: no file)
};

// The sidecar's bytes: the 48-byte header, then the image.
Octets ConstruireReprise(const Octets& AImage, const TypeEtatOriginal& AOriginal);

// Writes AImage as the whole new content of AFichier, the open file named
// ANomFichier (its full name). A stream that is not a disk file (a
// memory stream) is rewritten without sidecar. Every failure raises
// EExceptionEcritureFichierPhysique with the cause's text ("Taille écrite
// non valide" when the stream took fewer bytes): a failure before the
// rewrite leaves the file untouched, a later one leaves the sidecar for
// the next opening.
void EcrireImageSure(TFichierReseau& AFichier, const String& ANomFichier, const Octets& AImage);

}  // namespace vx
