#pragma once
// The recovery image of a base file: before a save rewrites the file in
// place, its whole new content is made durable beside it, in
// "<file>.reprise", so that a save cut short can be finished at the next
// opening. Layout (little-endian; docs/formats/base-fichier-reprise.md):
//
//   raw(8) "REPRISE\0", u32 format 1, u32 CRC-32 of the image,
//   u64 image length L, i64 modification time of the file when the save
//   began (ns since 1970, -1: no file), i64 its size then (-1: no file),
//   u32 CRC-32 of the 40 bytes before, u32 0, then the L image bytes.
//
// A sidecar is complete only when its size, magic, format and both
// checksums agree; anything else is a torn write.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx {

inline constexpr std::size_t kTailleEnteteImageReprise = 48;

// The base file's state when the save began.
struct TypeOrigineReprise {
    std::int64_t ModificationNs = -1;
    std::int64_t Taille = -1;
};

enum class TypeEtatReprise : std::uint8_t { Absente, Incomplete, Complete };

// "<ANomFichier>.reprise".
String NomFichierReprise(const String& ANomFichier);

// The state of the file named ANomFichier now (-1, -1 when it is missing).
TypeOrigineReprise OrigineDuFichier(const String& ANomFichier);

// The sidecar's bytes for AImage.
Octets EncoderReprise(const Octets& AImage, const TypeOrigineReprise& AOrigine);

// Checks the bytes of a sidecar; when complete, its image and origin are
// given back (and nothing otherwise).
TypeEtatReprise DecoderReprise(const std::uint8_t* AOctets, std::size_t ATaille, Octets& AImage,
                               TypeOrigineReprise& AOrigine);

// Checks ANomReprise; when complete, its image and origin are given back.
TypeEtatReprise LireReprise(const String& ANomReprise, Octets& AImage,
                            TypeOrigineReprise& AOrigine);

// Writes the sidecar of ANomFichier with the atomic-write routine (temporary
// file, sync, rename, sync of the folder). False, with the system's last
// error, when it could not be made whole.
bool EcrireReprise(const String& ANomFichier, const Octets& AImage,
                   const TypeOrigineReprise& AOrigine);
// The same sidecar, written from AImage itself: its header is placed in
// front of the image for the write, then taken out. AImage holds the same
// bytes when it returns, whatever the outcome; with room for the header in
// its capacity, the image is not copied.
bool EcrireRepriseSurPlace(const String& ANomFichier, Octets& AImage,
                           const TypeOrigineReprise& AOrigine);

// Deletes the sidecar of ANomFichier, when there is one, and syncs the
// folder. False when it is still there.
bool SupprimerReprise(const String& ANomFichier);

}  // namespace vx
