/*
 * Computes digests through the guarded CNG calls. Byte arrays, texts and memory streams all end in
 * Hacher, which checks the output size and then uses either the one-call hash or an ObjetHash.
 * Other streams feed an ObjetHash piece by piece in HacherFlux. The functions that return a
 * fixed-size array choose that size at compile time, yet pass through the same run-time check. The
 * hexadecimal functions only convert digests and hash nothing.
 */
#include "transport/hachage/Hachage.h"

#include <limits>
#include <string>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Hexa.h"
#include "foundation/text/Utf.h"
#include "transport/primitives/ExceptionChiffrement.h"
#include "transport/primitives/PseudoHandlesBCrypt.h"
#include "transport/primitives/RestrictionsCng.h"
#include "transport/primitives/VXBCryptExcept.h"

namespace vx::Hachage {

namespace P = plateforme;

namespace {

constexpr std::size_t kTailleMorceau = 16384;

[[noreturn]] void ErreurTaille() {
    throw Exception(Hachage_RS_TailleHachageIncorrecte);
}

// Takes a handle already passed through HandleEffectif. The count of bytes obtained is checked as
// well, so that a property of another size is not taken for a length.
std::uint32_t Longueur(BCRYPT_ALG_HANDLE AEffectif) {
    std::uint32_t longueur = 0, obtenue = 0;
    VXBCryptExcept::BCryptGetProperty(AEffectif, P::BCRYPT_HASH_LENGTH,
                                      reinterpret_cast<std::uint8_t*>(&longueur), sizeof longueur,
                                      &obtenue, 0);
    if (obtenue != sizeof longueur) ErreurTaille();
    return longueur;
}

// Called before any hashing, so a wrong output size raises while the caller's buffer is still
// untouched.
void VerifierTaille(BCRYPT_ALG_HANDLE AEffectif, std::size_t ATailleEmpreinte) {
    if (ATailleEmpreinte != Longueur(AEffectif)) ErreurTaille();
}

// A hash object of the algorithm, destroyed whatever happens.
class ObjetHash {
public:
    // The algorithm tells how much working memory its hash object needs, and FObjet provides it.
    // If creation raises, the destructor does not run, but the vector is still freed.
    explicit ObjetHash(BCRYPT_ALG_HANDLE AEffectif) {
        std::uint32_t taille = 0, obtenue = 0;
        VXBCryptExcept::BCryptGetProperty(AEffectif, P::BCRYPT_OBJECT_LENGTH,
                                          reinterpret_cast<std::uint8_t*>(&taille), sizeof taille,
                                          &obtenue, 0);
        FObjet.resize(taille);
        VXBCryptExcept::BCryptCreateHash(AEffectif, &FHash, FObjet.data(), taille, nullptr, 0, 0);
    }
    // The body of a destructor runs before the members go, so the hash is destroyed while its
    // memory in FObjet still exists.
    ~ObjetHash() {
        if (FHash) P::BCryptDestroyHash(FHash);
    }
    // A copy would destroy the same handle a second time.
    ObjetHash(const ObjetHash&) = delete;
    ObjetHash& operator=(const ObjetHash&) = delete;

    void Ajouter(const void* ADonnees, std::size_t ATaille) {
        const auto* p = static_cast<const std::uint8_t*>(ADonnees);
        // Calls take 32-bit counts.
        do {
            // Pieces of at most 1 GiB: 2.5 GiB goes in as 1, 1 and 0.5 GiB. With a size of 0 the
            // loop still makes one call, with a count of 0, so the pointer must be valid even
            // then.
            const std::size_t tranche = std::min<std::size_t>(ATaille, std::size_t{1} << 30);
            VXBCryptExcept::BCryptHashData(FHash, p, static_cast<std::uint32_t>(tranche), 0);
            p += tranche;
            ATaille -= tranche;
        } while (ATaille > 0);
    }
    // The hash was created without the reusable flag, so nothing can be added once it is finished.
    void Terminer(void* AEmpreinte, std::size_t ATaille) {
        VXBCryptExcept::BCryptFinishHash(FHash, static_cast<std::uint8_t*>(AEmpreinte),
                                         static_cast<std::uint32_t>(ATaille), 0);
    }

private:
    // Working memory of the hash object: it must not be resized while FHash is open, as that could
    // move it.
    std::vector<std::uint8_t> FObjet;
    P::BCRYPT_HASH_HANDLE FHash = 0;
};

// N must be the digest length of AAlgorithme, 16 for MD5 and 32 for SHA-256; any other value
// compiles but raises in Hacher. The array starts uninitialised and is returned only once Hacher
// has filled it.
template <std::size_t N>
std::array<Octet, N> Empreinte(BCRYPT_ALG_HANDLE AAlgorithme, const void* ADonnees,
                               std::size_t ATaille) {
    std::array<Octet, N> r;
    Hacher(AAlgorithme, ADonnees, ATaille, r.data(), N);
    return r;
}

template <std::size_t N>
std::array<Octet, N> EmpreinteFlux(BCRYPT_ALG_HANDLE AAlgorithme, TStream& AFlux) {
    std::array<Octet, N> r;
    HacherFlux(AAlgorithme, AFlux, r.data(), N);
    return r;
}

}  // namespace

std::uint32_t LongueurEmpreinte(BCRYPT_ALG_HANDLE AAlgorithme) {
    return Longueur(HandleEffectif(AAlgorithme));
}

void Hacher(BCRYPT_ALG_HANDLE AAlgorithme, const void* ADonnees, std::size_t ATaille,
            void* AEmpreinte, std::size_t ATailleEmpreinte) {
    const BCRYPT_ALG_HANDLE effectif = HandleEffectif(AAlgorithme);
    VerifierTaille(effectif, ATailleEmpreinte);
    // An empty vector may give a null pointer; this byte stands in for it and is never hashed,
    // since the size stays 0.
    static const std::uint8_t kVide[1] = {0};
    const auto* donnees = ATaille ? static_cast<const std::uint8_t*>(ADonnees) : kVide;
    // The one-call hash takes a 32-bit size: 4294967295 bytes still fit, while 4294967296 go
    // through the hash object in four pieces of 1 GiB.
    if (RestrictionsCng().SansBCryptHash || ATaille > std::numeric_limits<std::uint32_t>::max()) {
        ObjetHash hash(effectif);
        hash.Ajouter(donnees, ATaille);
        hash.Terminer(AEmpreinte, ATailleEmpreinte);
        return;
    }
    VXBCryptExcept::BCryptHash(effectif, nullptr, 0, donnees, static_cast<std::uint32_t>(ATaille),
                               static_cast<std::uint8_t*>(AEmpreinte),
                               static_cast<std::uint32_t>(ATailleEmpreinte));
}

void HacherOctets(BCRYPT_ALG_HANDLE AAlgorithme, const Octets& ADonnees, void* AEmpreinte,
                  std::size_t ATailleEmpreinte) {
    Hacher(AAlgorithme, ADonnees.data(), ADonnees.size(), AEmpreinte, ATailleEmpreinte);
}

void HacherChaine(BCRYPT_ALG_HANDLE AAlgorithme, StringView ATexte, void* AEmpreinte,
                  std::size_t ATailleEmpreinte) {
    const std::string utf8 = Utf16VersUtf8(ATexte);
    Hacher(AAlgorithme, utf8.data(), utf8.size(), AEmpreinte, ATailleEmpreinte);
}

void HacherFlux(BCRYPT_ALG_HANDLE AAlgorithme, TStream& AFlux, void* AEmpreinte,
                std::size_t ATailleEmpreinte) {
    // Reads the stream's memory directly, so its position never moves and needs no guard.
    if (auto* memoire = dynamic_cast<TMemoryStream*>(&AFlux)) {
        Hacher(AAlgorithme, memoire->Memoire(), static_cast<std::size_t>(memoire->GetSize()),
               AEmpreinte, ATailleEmpreinte);
        return;
    }
    const BCRYPT_ALG_HANDLE effectif = HandleEffectif(AAlgorithme);
    VerifierTaille(effectif, ATailleEmpreinte);
    ObjetHash hash(effectif);
    // Declared before the move to 0, so that it sees the caller's position and not the start.
    TPositionGardee garde(AFlux);
    AFlux.SetPosition(0);
    std::int64_t reste = AFlux.GetSize();
    std::vector<std::uint8_t> morceau(kTailleMorceau);
    // A stream of 40000 bytes is read as 16384, 16384 and 7232. The size was taken once, before
    // the loop, so bytes appended meanwhile are left out. An empty stream skips the loop and gives
    // the digest of no bytes.
    while (reste > 0) {
        const auto n = static_cast<std::int64_t>(std::min<std::int64_t>(reste, kTailleMorceau));
        AFlux.ReadBuffer(morceau.data(), n);
        hash.Ajouter(morceau.data(), static_cast<std::size_t>(n));
        reste -= n;
    }
    hash.Terminer(AEmpreinte, ATailleEmpreinte);
}

Octets EmpreinteOctets(BCRYPT_ALG_HANDLE AAlgorithme, const Octets& ADonnees) {
    // Sized from the algorithm itself, so the size check in Hacher holds for whichever algorithm
    // is given.
    Octets r(LongueurEmpreinte(AAlgorithme));
    HacherOctets(AAlgorithme, ADonnees, r.data(), r.size());
    return r;
}

TValeurEmpreinteMD5 MD5DeOctets(const Octets& ADonnees) {
    return Empreinte<16>(P::BCRYPT_MD5_ALG_HANDLE, ADonnees.data(), ADonnees.size());
}

TValeurEmpreinteMD5 MD5DeChaine(StringView ATexte) {
    const std::string utf8 = Utf16VersUtf8(ATexte);
    return Empreinte<16>(P::BCRYPT_MD5_ALG_HANDLE, utf8.data(), utf8.size());
}

TValeurEmpreinteMD5 MD5DeFlux(TStream& AFlux) {
    return EmpreinteFlux<16>(P::BCRYPT_MD5_ALG_HANDLE, AFlux);
}

TValeurEmpreinteSha256 SHA256DeOctets(const Octets& ADonnees) {
    return Empreinte<32>(P::BCRYPT_SHA256_ALG_HANDLE, ADonnees.data(), ADonnees.size());
}

TValeurEmpreinteSha256 SHA256DeChaine(StringView ATexte) {
    const std::string utf8 = Utf16VersUtf8(ATexte);
    return Empreinte<32>(P::BCRYPT_SHA256_ALG_HANDLE, utf8.data(), utf8.size());
}

TValeurEmpreinteSha256 SHA256DeFlux(TStream& AFlux) {
    return EmpreinteFlux<32>(P::BCRYPT_SHA256_ALG_HANDLE, AFlux);
}

// 16 bytes give 32 digits; in the same way SHA-1 gives 40 and SHA-256 gives 64.
String MD5EnHexa(const TValeurEmpreinteMD5& AEmpreinte) {
    return Hexa::OctetsEnHexa(AEmpreinte.data(), static_cast<int>(AEmpreinte.size()), true);
}

String SHA1EnHexa(const TValeurEmpreinteSha1& AEmpreinte) {
    return Hexa::OctetsEnHexa(AEmpreinte.data(), static_cast<int>(AEmpreinte.size()), true);
}

String SHA256EnHexa(const TValeurEmpreinteSha256& AEmpreinte) {
    return Hexa::OctetsEnHexa(AEmpreinte.data(), static_cast<int>(AEmpreinte.size()), true);
}

TValeurEmpreinteSha1 SHA1DepuisHexa(StringView ATexte) {
    TValeurEmpreinteSha1 r{};
    // The count passed is in bytes, not digits: 20 bytes for the 40 digits expected.
    Hexa::HexaEnOctets(ATexte, r.data(), static_cast<int>(r.size()));
    return r;
}

}  // namespace vx::Hachage
