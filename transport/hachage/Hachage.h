#pragma once
// Digests (MD5, SHA-1, SHA-256, SHA-384) of buffers, byte arrays, texts
// and streams, and digests as hexadecimal text. Algorithms are named by
// their handles or pseudo-handles (platform/chiffrement/BCrypt.h); an
// output must have exactly the algorithm's digest length.

#include <array>
#include <cstddef>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/streams/Stream.h"
#include "platform/chiffrement/BCrypt.h"
#include "transport/hachage/Empreintes.vxd.h"

namespace vx {

VX_RESOURCESTRING(Hachage_RS_TailleHachageIncorrecte,
                  u"La valeur de hachage n'a pas la taille attendue");

using TValeurEmpreinteMD5 = std::array<Octet, 16>;

// The digest types are declared in Empreintes.vxd.
inline bool operator==(const TypeEmpreinteSha256& A, const TypeEmpreinteSha256& B) {
    return A.Valeur == B.Valeur;
}
inline bool operator==(const TypeEmpreinteSha1& A, const TypeEmpreinteSha1& B) {
    return A.Valeur == B.Valeur;
}

namespace Hachage {

using plateforme::BCRYPT_ALG_HANDLE;

// The digest length in bytes (the 4-byte property "HashDigestLength").
std::uint32_t LongueurEmpreinte(BCRYPT_ALG_HANDLE AAlgorithme);

// The digest of ATaille bytes at ADonnees into AEmpreinte. An output size
// other than the digest length raises "La valeur de hachage n'a pas la
// taille attendue"; a failed call raises the guarded calls' exceptions.
void Hacher(BCRYPT_ALG_HANDLE AAlgorithme, const void* ADonnees, std::size_t ATaille,
            void* AEmpreinte, std::size_t ATailleEmpreinte);
void HacherOctets(BCRYPT_ALG_HANDLE AAlgorithme, const Octets& ADonnees, void* AEmpreinte,
                  std::size_t ATailleEmpreinte);
// The UTF-8 bytes of the text.
void HacherChaine(BCRYPT_ALG_HANDLE AAlgorithme, StringView ATexte, void* AEmpreinte,
                  std::size_t ATailleEmpreinte);
// The stream's whole content, whatever its position, which is kept. A
// memory stream is hashed as one buffer; any other stream in chunks of
// 16384 bytes.
void HacherFlux(BCRYPT_ALG_HANDLE AAlgorithme, TStream& AFlux, void* AEmpreinte,
                std::size_t ATailleEmpreinte);

// The digest as a new array of the algorithm's length.
Octets EmpreinteOctets(BCRYPT_ALG_HANDLE AAlgorithme, const Octets& ADonnees);

TValeurEmpreinteMD5 MD5DeOctets(const Octets& ADonnees);
TValeurEmpreinteMD5 MD5DeChaine(StringView ATexte);
TValeurEmpreinteMD5 MD5DeFlux(TStream& AFlux);
TValeurEmpreinteSha256 SHA256DeOctets(const Octets& ADonnees);
TValeurEmpreinteSha256 SHA256DeChaine(StringView ATexte);
TValeurEmpreinteSha256 SHA256DeFlux(TStream& AFlux);

// Upper-case hexadecimal, two digits per byte in byte order.
String MD5EnHexa(const TValeurEmpreinteMD5& AEmpreinte);
String SHA1EnHexa(const TValeurEmpreinteSha1& AEmpreinte);
String SHA256EnHexa(const TValeurEmpreinteSha256& AEmpreinte);
// 40 hexadecimal digits of either case; anything else raises
// EConvertError "Valeur héxadécimale incorrecte".
TValeurEmpreinteSha1 SHA1DepuisHexa(StringView ATexte);

}  // namespace Hachage

}  // namespace vx
