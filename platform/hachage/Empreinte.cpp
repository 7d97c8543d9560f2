/*
 * Computes digests with OpenSSL's EVP layer, in one call or piece by piece. Methode selects the
 * algorithm for both ways, and failures are thrown as exceptions. CalculEmpreinte keeps one
 * context: the constructor starts it, Ajouter feeds it, and Terminer reads the digest and starts
 * it again.
 */
#include "platform/hachage/Empreinte.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace vx::plateforme {

namespace {

const EVP_MD* Methode(AlgorithmeEmpreinte AAlgorithme) {
    switch (AAlgorithme) {
        case AlgorithmeEmpreinte::MD5:
            return EVP_md5();
        case AlgorithmeEmpreinte::SHA1:
            return EVP_sha1();
        case AlgorithmeEmpreinte::SHA256:
            return EVP_sha256();
        case AlgorithmeEmpreinte::SHA384:
            return EVP_sha384();
        case AlgorithmeEmpreinte::SHA512:
            return EVP_sha512();
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    throw std::invalid_argument("algorithme d'empreinte inconnu");
}

// The library fails here only when it runs out of memory or is broken.
void Verifier(int AResultat) {
    if (AResultat != 1) throw std::runtime_error("échec du calcul d'empreinte");
}

}  // namespace

struct CalculEmpreinte::Etat {
    EVP_MD_CTX* Contexte = EVP_MD_CTX_new();
    ~Etat() { EVP_MD_CTX_free(Contexte); }
};

// Gives the size in bytes of the binary digest: 16 for MD5, 32 for SHA256.
std::size_t TailleEmpreinte(AlgorithmeEmpreinte AAlgorithme) {
    return static_cast<std::size_t>(EVP_MD_get_size(Methode(AAlgorithme)));
}

std::vector<std::uint8_t> CalculerEmpreinte(AlgorithmeEmpreinte AAlgorithme, const void* ADonnees,
                                            std::size_t ATaille) {
    std::vector<std::uint8_t> LResultat(TailleEmpreinte(AAlgorithme));
    unsigned int LTaille = 0;
    // With size 0 the caller's pointer is not passed on, so it may be null; the result is the
    // digest of no data.
    Verifier(EVP_Digest(ATaille ? ADonnees : "", ATaille, LResultat.data(), &LTaille,
                        Methode(AAlgorithme), nullptr));
    LResultat.resize(LTaille);
    return LResultat;
}

CalculEmpreinte::CalculEmpreinte(AlgorithmeEmpreinte AAlgorithme)
    : FAlgorithme(AAlgorithme), FEtat(std::make_unique<Etat>()) {
    // FEtat already exists here, so throwing destroys it; EVP_MD_CTX_free accepts the null
    // context.
    if (!FEtat->Contexte) throw std::bad_alloc();
    Verifier(EVP_DigestInit_ex(FEtat->Contexte, Methode(FAlgorithme), nullptr));
}

// Defined here, where Etat is complete, because unique_ptr needs the full type to delete it.
CalculEmpreinte::~CalculEmpreinte() = default;

void CalculEmpreinte::Ajouter(const void* ADonnees, std::size_t ATaille) {
    if (ATaille) Verifier(EVP_DigestUpdate(FEtat->Contexte, ADonnees, ATaille));
}

std::vector<std::uint8_t> CalculEmpreinte::Terminer() {
    std::vector<std::uint8_t> LResultat(TailleEmpreinte(FAlgorithme));
    unsigned int LTaille = 0;
    Verifier(EVP_DigestFinal_ex(FEtat->Contexte, LResultat.data(), &LTaille));
    LResultat.resize(LTaille);
    // A finished context takes no more data until it is initialised again; this lets the same
    // object digest another message with nothing carried over.
    Verifier(EVP_DigestInit_ex(FEtat->Contexte, Methode(FAlgorithme), nullptr));
    return LResultat;
}

}  // namespace vx::plateforme
