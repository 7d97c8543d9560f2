// The cipher interface and the two block ciphers (CBC, PKCS #7 padding).

#include <gtest/gtest.h>

#include <functional>

#include "foundation/objects/ClasseFinalisable.h"
#include "transport/chiffrement/ChiffreurSymetriqueCapi.h"
#include "transport/chiffrement/ChiffreurSymetriqueCng.h"
#include "transport/primitives/ExceptionChiffrement.h"
#include "transport/tests/OutilsChiffrement.h"

namespace vx {
namespace {

using namespace essai;
namespace P = plateforme;

// Expected for failed deciphering and strict verification, and for most of the refused creations
// below.
const String kEchec = U8("Échec de l'opération de chiffrement");

// The vector may be left out. The result must then match that of Capi, which takes none.
PChiffreur Cng(P::BCRYPT_ALG_HANDLE AAlgo, const Octets& ACle, const Octets& AVecteur = {}) {
    return Creer<TChiffreurSymetriqueCng>(AAlgo, ACle, AVecteur);
}

PChiffreur Capi(P::BCRYPT_ALG_HANDLE AAlgo, const Octets& ACle) {
    return Creer<TChiffreurSymetriqueCapi>(AAlgo, ACle);
}

// Pairs a name for the failure trace with a way to build the cipher, so that one test body runs on
// both implementations.
struct Implementation {
    const char* Nom;
    std::function<PChiffreur(P::BCRYPT_ALG_HANDLE, const Octets&)> Creer;
};

// Cng has a third parameter, and a default argument is not part of a function's type, so it needs
// a lambda to fit the two-argument signature.
const Implementation kImplementations[] = {
    {"primitive", [](P::BCRYPT_ALG_HANDLE a, const Octets& k) { return Cng(a, k); }},
    {"ancienne", [](P::BCRYPT_ALG_HANDLE a, const Octets& k) { return Capi(a, k); }},
};

class ChiffreursSymetriques : public ::testing::Test {
protected:
    ~ChiffreursSymetriques() override { TClasseFinalisable::FinaliserTout(cfFinalisationThread); }
};

TEST_F(ChiffreursSymetriques, LeBourrageAjouteUnAUnBlocEtToutRevient) {
    for (const Implementation& impl : kImplementations) {
        SCOPED_TRACE(impl.Nom);
        PChiffreur c = impl.Creer(P::BCRYPT_AES_CBC_ALG_HANDLE, Octets(16, 0x42));
        EXPECT_TRUE(c->EstOperationnel());
        // Padding fills the last block, or adds a whole one when the content already ends on a
        // block: 15 gives 16, but 16 gives 32.
        for (auto [clair, chiffre] : {std::pair{0, 16}, {15, 16}, {16, 32}, {33, 48}}) {
            Octets donnees(static_cast<std::size_t>(clair));
            for (std::size_t i = 0; i < donnees.size(); ++i)
                donnees[i] = static_cast<Octet>(i * 7 + 1);
            const Octets e = c->Chiffrer(donnees);
            EXPECT_EQ(e.size(), static_cast<std::size_t>(chiffre)) << clair;
            EXPECT_EQ(c->Dechiffrer(e), donnees) << clair;
            EXPECT_TRUE(c->Verifier(donnees, e));
            // Verifier answers False on a mismatch where the strict form throws; on a match both
            // answer True.
            EXPECT_TRUE(c->VerifierStrictement(donnees, e));
        }
    }
}

TEST_F(ChiffreursSymetriques, VecteursPublies) {
    // AES-128 and AES-256 in CBC mode, first blocks of the published examples.
    const Octets vecteur = Hexa("000102030405060708090a0b0c0d0e0f");
    const Octets clair = Hexa("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51");
    PChiffreur aes128 =
        Cng(P::BCRYPT_AES_CBC_ALG_HANDLE, Hexa("2b7e151628aed2a6abf7158809cf4f3c"), vecteur);
    const Octets e128 = aes128->Chiffrer(clair);
    // Two full blocks of clear text get a third made of padding. ASSERT also protects the range of
    // 32 bytes read next.
    ASSERT_EQ(e128.size(), 48u);
    // The published example has no padding, so only the blocks that carry the clear text are
    // compared.
    EXPECT_EQ(Octets(e128.begin(), e128.begin() + 32),
              Hexa("7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"));
    PChiffreur aes256 =
        Cng(P::BCRYPT_AES_CBC_ALG_HANDLE,
            Hexa("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"), vecteur);
    const Octets e256 = aes256->Chiffrer(clair);
    EXPECT_EQ(Octets(e256.begin(), e256.begin() + 16), Hexa("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
}

// No state may pass from one message to the next. If the last block of one call served as vector
// for the following one, the repeated calls below would give other bytes.
TEST_F(ChiffreursSymetriques, ChaqueAppelRepartDuVecteurInitial) {
    PChiffreur c = Cng(P::BCRYPT_AES_CBC_ALG_HANDLE, Octets(32, 9), Octets(16, 5));
    const Octets a = Ascii("premier message"),
                 b = Ascii("second message, plus long que le premier");
    const Octets ea = c->Chiffrer(a);
    const Octets eb = c->Chiffrer(b);
    EXPECT_EQ(c->Chiffrer(a), ea);
    // The values are deciphered in the reverse of the order in which they were made, which works
    // only if each call stands alone.
    EXPECT_EQ(c->Dechiffrer(eb), b);
    EXPECT_EQ(c->Dechiffrer(ea), a);
    EXPECT_EQ(c->Chiffrer(b), eb);
}

TEST_F(ChiffreursSymetriques, LesDeuxImplementationsDonnentLesMemesOctets) {
    struct Cas {
        P::BCRYPT_ALG_HANDLE Algo;
        std::size_t TailleCle;
    };
    // Covers the three AES key lengths and the 24-byte key of triple DES.
    for (Cas cas :
         {Cas{P::BCRYPT_AES_CBC_ALG_HANDLE, 16}, Cas{P::BCRYPT_AES_CBC_ALG_HANDLE, 24},
          Cas{P::BCRYPT_AES_CBC_ALG_HANDLE, 32}, Cas{P::BCRYPT_3DES_CBC_ALG_HANDLE, 24}}) {
        Octets cle(cas.TailleCle);
        for (std::size_t i = 0; i < cle.size(); ++i) cle[i] = static_cast<Octet>(0xA0 + i);
        PChiffreur cng = Cng(cas.Algo, cle), capi = Capi(cas.Algo, cle);
        // Triple DES works on blocks of 8 bytes, so 7 and 8 lie on either side of one of its
        // blocks; 33 goes past two AES blocks.
        for (std::size_t n : {0, 7, 8, 33}) {
            SCOPED_TRACE(testing::Message() << cas.Algo << " " << cas.TailleCle << " " << n);
            const Octets clair(n, 0x5A);
            const Octets e = cng->Chiffrer(clair);
            EXPECT_EQ(capi->Chiffrer(clair), e);
            // Deciphers what the other implementation produced, so values written with one can be
            // read with the other.
            EXPECT_EQ(capi->Dechiffrer(e), clair);
        }
    }
}

TEST_F(ChiffreursSymetriques, UnChiffreAbimeOuUneAutreCleEchoue) {
    for (const Implementation& impl : kImplementations) {
        SCOPED_TRACE(impl.Nom);
        PChiffreur c = impl.Creer(P::BCRYPT_AES_CBC_ALG_HANDLE, Octets(16, 1));
        PChiffreur autre = impl.Creer(P::BCRYPT_AES_CBC_ALG_HANDLE, Octets(16, 2));
        const Octets bon = c->Chiffrer(Ascii("bonjour"));
        const Octets dixSept(17, 0x33);
        for (const Octets* faux : {&dixSept, &bon}) {
            // Each bad value meets the cipher that shows its fault: 17 bytes are off the block
            // even with the right key, while bon is well formed and only the key is wrong.
            IChiffreur* dechiffreur = faux == &bon ? autre.get() : c.get();
            // Old content that must be gone after the failure.
            Octets clair = Ascii("reste d'avant");
            EXPECT_FALSE(dechiffreur->EssayerDechiffrer(*faux, clair));
            EXPECT_TRUE(clair.empty());
            AttendreErreur<EExceptionChiffrement>([&] { dechiffreur->Dechiffrer(*faux); }, kEchec);
            // Verifier reports a value that cannot be deciphered as a mismatch and does not let
            // the exception out.
            EXPECT_FALSE(dechiffreur->Verifier(Ascii("bonjour"), *faux));
        }
        // Nothing at all is no enciphered value either.
        Octets clair;
        // Even an empty text enciphers to one block, so a length of zero cannot come from
        // Chiffrer.
        EXPECT_FALSE(c->EssayerDechiffrer(Octets{}, clair));
    }
}

TEST_F(ChiffreursSymetriques, SurPlaceLesOctetsSontCeuxDUnChiffrementCopieEtLAvantEstGarde) {
    // Three bytes put the content off any block boundary, so the offset given need not be a
    // multiple of 16.
    const Octets avant = {0xA1, 0xA2, 0xA3};
    for (const Implementation& impl : kImplementations) {
        SCOPED_TRACE(impl.Nom);
        PChiffreur c = impl.Creer(P::BCRYPT_AES_CBC_ALG_HANDLE, Octets(16, 0x42));
        // 15, 16 and 17 surround the block limit, where the padding goes from one byte to a whole
        // block and then to 15 bytes.
        for (const std::size_t taille : {0u, 1u, 15u, 16u, 17u, 1000u}) {
            SCOPED_TRACE(taille);
            Octets clair(taille);
            for (std::size_t i = 0; i < taille; ++i) clair[i] = static_cast<Octet>(i * 13 + 5);
            Octets tampon = avant;
            tampon.insert(tampon.end(), clair.begin(), clair.end());
            c->ChiffrerSurPlace(tampon, avant.size());
            Octets attendu = avant;
            // The copying form serves as the reference; it starts from the same vector, so the
            // bytes must be equal.
            const Octets chiffre = c->Chiffrer(clair);
            attendu.insert(attendu.end(), chiffre.begin(), chiffre.end());
            EXPECT_EQ(tampon, attendu);
            std::size_t tailleClaire = 12345;
            ASSERT_TRUE(c->EssayerDechiffrerSurPlace(tampon, avant.size(), tailleClaire));
            // ASSERT and not EXPECT, because the iterators below rely on this length to stay
            // inside the buffer.
            ASSERT_EQ(tailleClaire, taille);
            EXPECT_EQ(Octets(tampon.begin(), tampon.begin() + 3), avant);
            // The clear text begins right after the kept prefix, and its end comes from the count
            // returned, not from the size of the buffer.
            EXPECT_EQ(Octets(tampon.begin() + 3, tampon.begin() + 3 + static_cast<long>(taille)),
                      clair);
        }
        // What does not decipher answers False: a length off the block, the
        // wrong key, nothing at all.
        PChiffreur autre = impl.Creer(P::BCRYPT_AES_CBC_ALG_HANDLE, Octets(16, 2));
        Octets bon = avant;
        const Octets chiffre = c->Chiffrer(Ascii("bonjour"));
        bon.insert(bon.end(), chiffre.begin(), chiffre.end());
        // Each failing case has a buffer of its own, because the call works on the bytes in place.
        Octets dixSept = avant;
        dixSept.insert(dixSept.end(), 17, 0x33);
        std::size_t tailleClaire = 0;
        EXPECT_FALSE(c->EssayerDechiffrerSurPlace(dixSept, avant.size(), tailleClaire));
        EXPECT_FALSE(autre->EssayerDechiffrerSurPlace(bon, avant.size(), tailleClaire));
        Octets vide = avant;
        // The buffer holds the prefix and nothing after it, so zero bytes are left to decipher.
        EXPECT_FALSE(c->EssayerDechiffrerSurPlace(vide, avant.size(), tailleClaire));
    }
}

TEST_F(ChiffreursSymetriques, VerifierVeutExactementLesOctetsClairs) {
    PChiffreur c = Cng(P::BCRYPT_AES_CBC_ALG_HANDLE, Octets(16, 4));
    const Octets e = c->Chiffrer(Ascii("mot de passe"));
    EXPECT_TRUE(c->Verifier(Ascii("mot de passe"), e));
    // One byte short and one byte too many: a common beginning is not enough, the lengths must
    // agree as well.
    EXPECT_FALSE(c->Verifier(Ascii("mot de pass"), e));
    EXPECT_FALSE(c->Verifier(Ascii("mot de passe!"), e));
    // The value deciphers correctly here, so the exception comes from the comparison alone.
    AttendreErreur<EExceptionChiffrement>([&] { c->VerifierStrictement(Ascii("mot de"), e); },
                                          kEchec);
}

TEST_F(ChiffreursSymetriques, CreationsRefusees) {
    // In turn: a 20-byte key, which AES does not have; 16 bytes where triple DES is given 24
    // above; a digest in place of a cipher; and a vector of 8 bytes for blocks of 16.
    const std::function<void()> refus[] = {
        [] { Capi(P::BCRYPT_AES_CBC_ALG_HANDLE, Octets(20, 1)); },
        [] { Capi(P::BCRYPT_3DES_CBC_ALG_HANDLE, Octets(16, 1)); },
        [] { Capi(P::BCRYPT_SHA256_ALG_HANDLE, Octets(16, 1)); },
        [] { Cng(P::BCRYPT_AES_CBC_ALG_HANDLE, Octets(16, 1), Octets(8, 0)); },
        // A digest algorithm has no block length.
    };
    // The constructor itself must throw, so no cipher with a bad key or vector can be obtained and
    // fail later.
    for (const auto& r : refus) AttendreErreur<EExceptionChiffrement>(r, kEchec);
    // Handled apart because the failure comes from reading a property of the algorithm, and so
    // carries the name of that call and its status instead of the general message.
    AttendreErreur([] { Cng(P::BCRYPT_SHA256_ALG_HANDLE, Octets(16, 1)); },
                   U8("Erreur interne (BCryptGetProperty, 0xC00000BB) : La demande n'est pas prise "
                      "en charge"));
}

}  // namespace
}  // namespace vx
