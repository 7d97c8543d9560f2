/*
 * Enciphers and deciphers through a CNG symmetric key made once in the constructor and destroyed
 * with the object. The initial vector is kept unchanged, and each operation copies it into the
 * working vector before calling the layer, which overwrites the vector it is given. Output sizes
 * are computed in advance from the block length, then checked against what the layer reports when
 * enciphering. The in-place forms follow the same path but work directly in the caller's buffer.
 */
#include "transport/chiffrement/ChiffreurSymetriqueCng.h"

#include <limits>

#include "transport/primitives/ExceptionChiffrement.h"
#include "transport/primitives/PseudoHandlesBCrypt.h"
#include "transport/primitives/VXBCryptExcept.h"

namespace vx {

namespace P = plateforme;

namespace {

// Sizes go to the layer as 32-bit counts.
std::uint32_t Taille32(std::size_t ATaille) {
    // Half the 32-bit range leaves room for the padding that is added to the size afterwards.
    if (ATaille > std::numeric_limits<std::uint32_t>::max() / 2)
        throw CreerExceptionEchecChiffrement();
    return static_cast<std::uint32_t>(ATaille);
}

}  // namespace

TChiffreurSymetriqueCng::TChiffreurSymetriqueCng(P::BCRYPT_ALG_HANDLE AAlgorithme,
                                                 const Octets& ACle,
                                                 const Octets& AVecteurInitial) {
    const P::BCRYPT_ALG_HANDLE algorithme = HandleEffectif(AAlgorithme);
    std::uint32_t longueur = 0;
    // The block length comes from the algorithm itself, and the vector check and the padded sizes
    // all depend on it; an answer of another width than this field is refused.
    VXBCryptExcept::BCryptGetProperty(algorithme, P::BCRYPT_BLOCK_LENGTH,
                                      reinterpret_cast<std::uint8_t*>(&FLongueurBloc),
                                      sizeof FLongueurBloc, &longueur, 0);
    if (longueur != sizeof FLongueurBloc) throw CreerExceptionEchecChiffrement();
    FVecteurInitial = plateforme::OctetsSecrets(FLongueurBloc);
    FVecteurTravail.assign(FLongueurBloc, 0);
    // An empty vector leaves the zero block made above in force; any other must be exactly one
    // block long.
    if (!AVecteurInitial.empty()) {
        if (AVecteurInitial.size() != FLongueurBloc) throw CreerExceptionEchecChiffrement();
        FVecteurInitial = plateforme::OctetsSecrets(AVecteurInitial.data(), AVecteurInitial.size());
    }
    // A key of no byte still goes through a valid pointer.
    static const std::uint8_t kVide[1] = {0};
    // The null object buffer lets the layer allocate the key object itself, and BCryptDestroyKey
    // releases it.
    VXBCryptExcept::BCryptGenerateSymmetricKey(algorithme, &FCle, nullptr, 0,
                                               ACle.empty() ? kVide : ACle.data(),
                                               Taille32(ACle.size()), 0);
}

TChiffreurSymetriqueCng::~TChiffreurSymetriqueCng() {
    if (FCle) P::BCryptDestroyKey(FCle);
}

Octets TChiffreurSymetriqueCng::Chiffrer(const void* ADonnees, std::size_t ATaille) {
    const std::uint32_t n = Taille32(ATaille);
    const std::uint32_t attendue = FLongueurBloc * (n / FLongueurBloc + 1);
    Octets resultat(attendue);
    // This copy must precede each call: BCryptEncrypt leaves the last enciphered block in the
    // vector, and the next value would otherwise be chained to this one.
    FVecteurTravail = FVecteurInitial.Valeur();
    std::uint32_t obtenue = 0;
    VXBCryptExcept::BCryptEncrypt(FCle, static_cast<const std::uint8_t*>(ADonnees), n, nullptr,
                                  FVecteurTravail.data(), FLongueurBloc, resultat.data(), attendue,
                                  &obtenue, P::BCRYPT_BLOCK_PADDING);
    if (obtenue != attendue) throw CreerExceptionEchecChiffrement();
    return resultat;
}

bool TChiffreurSymetriqueCng::EssayerDechiffrer(const void* ADonnees, std::size_t ATaille,
                                                Octets& AClair) {
    AClair.clear();
    if (ATaille > std::numeric_limits<std::uint32_t>::max() / 2) return false;
    const auto n = static_cast<std::uint32_t>(ATaille);
    // Clear bytes never outnumber enciphered ones, so n bytes are enough; obtenue then gives the
    // count without padding, and only that many are handed over.
    plateforme::OctetsSecrets clair(n);
    FVecteurTravail = FVecteurInitial.Valeur();
    static const std::uint8_t kVide[1] = {0};
    std::uint32_t obtenue = 0;
    const P::NTSTATUS statut = P::BCryptDecrypt(
        FCle, n ? static_cast<const std::uint8_t*>(ADonnees) : kVide, n, nullptr,
        FVecteurTravail.data(), FLongueurBloc, clair.data(), n, &obtenue, P::BCRYPT_BLOCK_PADDING);
    // A negative status is a failure, such as a size that is not a whole number of blocks or wrong
    // padding; AClair is then still empty.
    if (statut < 0) return false;
    AClair.assign(clair.data(), clair.data() + obtenue);
    return true;
}

void TChiffreurSymetriqueCng::ChiffrerSurPlace(Octets& ATampon, std::size_t ADebut) {
    // The clear size must be taken before the buffer grows. With ADebut 4, a buffer of 14 bytes
    // and 16-byte blocks, n is 10, attendue is 16 and the buffer ends at 20 bytes.
    const std::uint32_t n = Taille32(ATampon.size() - ADebut);
    const std::uint32_t attendue = FLongueurBloc * (n / FLongueurBloc + 1);
    ATampon.resize(ADebut + attendue);
    // Taken after the resize, which may move the bytes.
    std::uint8_t* octets = ATampon.data() + ADebut;
    FVecteurTravail = FVecteurInitial.Valeur();
    std::uint32_t obtenue = 0;
    VXBCryptExcept::BCryptEncrypt(FCle, octets, n, nullptr, FVecteurTravail.data(), FLongueurBloc,
                                  octets, attendue, &obtenue, P::BCRYPT_BLOCK_PADDING);
    if (obtenue != attendue) throw CreerExceptionEchecChiffrement();
}

bool TChiffreurSymetriqueCng::EssayerDechiffrerSurPlace(Octets& ATampon, std::size_t ADebut,
                                                        std::size_t& ATailleClaire) {
    const std::size_t taille = ATampon.size() - ADebut;
    // An empty range is refused at once, since even an empty clear value enciphers to one full
    // block.
    if (taille == 0 || taille > std::numeric_limits<std::uint32_t>::max() / 2) return false;
    const auto n = static_cast<std::uint32_t>(taille);
    std::uint8_t* octets = ATampon.data() + ADebut;
    FVecteurTravail = FVecteurInitial.Valeur();
    std::uint32_t obtenue = 0;
    if (P::BCryptDecrypt(FCle, octets, n, nullptr, FVecteurTravail.data(), FLongueurBloc, octets, n,
                         &obtenue, P::BCRYPT_BLOCK_PADDING) < 0)
        return false;
    // The buffer keeps its size, so the caller must use this count to know where the clear bytes
    // end; the padding lies beyond it.
    ATailleClaire = obtenue;
    return true;
}

}  // namespace vx
