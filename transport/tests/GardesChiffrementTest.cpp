// Guarded cryptography calls, pseudo-handles and the per-thread resources.

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <thread>
#include <utility>

#include "foundation/objects/ClasseFinalisable.h"
#include "platform/chiffrement/BCrypt.h"
#include "platform/chiffrement/WinCrypt.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "transport/chiffrement/SingletonFournisseurCryptoMS.h"
#include "transport/chiffrement/VXWinCryptExcept.h"
#include "transport/primitives/ExceptionChiffrement.h"
#include "transport/primitives/PseudoHandlesBCrypt.h"
#include "transport/primitives/VXBCryptExcept.h"
#include "transport/tests/OutilsChiffrement.h"

namespace vx {
namespace {

using namespace essai;
namespace P = plateforme;

// Runs AAction on a thread of its own that then ends its work as a worker
// thread does (its class finalisers run).
template <class F>
void SurUnAutreThread(F&& AAction) {
    // The finalisers have to run inside this thread, after the action, because they release what
    // belongs to the thread that calls them.
    std::thread t([&] {
        AAction();
        TClasseFinalisable::FinaliserTout(cfFinalisationThread);
    });
    // Waiting here keeps the captured references valid, and lets the caller read what the action
    // wrote without further synchronisation.
    t.join();
}

// Goes through the guarded call, so a key of a wrong size throws instead of returning a null
// handle. The caller owns the handle and ends it with BCryptDestroyKey.
P::BCRYPT_KEY_HANDLE CleAes(const Octets& ACle) {
    P::BCRYPT_KEY_HANDLE cle = 0;
    VXBCryptExcept::BCryptGenerateSymmetricKey(P::BCRYPT_AES_CBC_ALG_HANDLE, &cle, nullptr, 0,
                                               ACle.data(), static_cast<std::uint32_t>(ACle.size()),
                                               0);
    return cle;
}

// ExceptionChiffrement tells which type the failing call must throw: true for
// EExceptionChiffrement, false for another Exception. Message is the complete expected text, in
// UTF-8.
struct CasGarde {
    const char* Nom;
    std::function<void()> Appel;
    bool ExceptionChiffrement;
    const char* Message;
};

// The wording depends on the family of the call: hashing calls speak of "hachage", enciphering of
// "Chiffrement impossible", and the others of an internal error. Each then gives the call name,
// the status in hex and the system's text without its final period. Among these cases only the
// enciphering one has its own exception type.
TEST(GardesChiffrement, UnAppelEchoueLeveLeMessageDeSaFamille) {
    std::uint8_t sortie[64] = {};
    std::uint32_t taille = 0;
    const CasGarde cas[] = {
        {"ouverture",
         [&] {
             P::BCRYPT_ALG_HANDLE h;
             VXBCryptExcept::BCryptOpenAlgorithmProvider(&h, u"SHA999", nullptr, 0);
         },
         false,
         "Erreur interne (BCryptOpenAlgorithmProvider, 0xC0000225) : L'objet est introuvable"},
        {"propriété",
         [&] {
             VXBCryptExcept::BCryptGetProperty(P::BCRYPT_SHA256_ALG_HANDLE, P::BCRYPT_BLOCK_LENGTH,
                                               sortie, 4, &taille, 0);
         },
         false,
         "Erreur interne (BCryptGetProperty, 0xC00000BB) : La demande n'est pas prise en charge"},
        {"chiffrement",
         [&] {
             // 0x1230 is no key that was ever created here, so the call is refused for its handle
             // before the data matters.
             VXBCryptExcept::BCryptEncrypt(0x1230, sortie, 16, nullptr, nullptr, 0, sortie, 64,
                                           &taille, 0);
         },
         true,
         "Chiffrement impossible (BCryptEncrypt, 0xC0000008) : Un handle non valide a été "
         "spécifié"},
        {"empreinte",
         [&] {
             // Offers 20 bytes for the digest where SHA-256 produces 32, hence the invalid
             // parameter.
             VXBCryptExcept::BCryptHash(P::BCRYPT_SHA256_ALG_HANDLE, nullptr, 0, sortie, 3, sortie,
                                        20);
         },
         false,
         "Échec de l'opération de hachage (BCryptHash, 0xC000000D) : Un paramètre non valide a été "
         "passé à un service ou à une fonction"},
        {"hash sur un chiffre",
         [&] {
             P::BCRYPT_HASH_HANDLE h;
             // A cipher's handle given to a hashing call: the handle exists but is of the wrong
             // kind, and is reported as invalid.
             VXBCryptExcept::BCryptCreateHash(P::BCRYPT_AES_CBC_ALG_HANDLE, &h, nullptr, 0, nullptr,
                                              0, 0);
         },
         false,
         "Échec de l'opération de hachage (BCryptCreateHash, 0xC0000008) : Un handle non valide a "
         "été spécifié"},
        {"clé refusée", [&] { CleAes(Octets(20, 1)); }, false,
         "Erreur interne (BCryptGenerateSymmetricKey, 0xC000000D) : Un paramètre non valide a été "
         "passé à un service ou à une fonction"},
        {"import de clé",
         [&] {
             const Octets blob =
                 Hexa("08 02 00 00 01 68 00 00 10 00 00 00 00000000000000000000000000000000");
             P::HCRYPTKEY cle;
             // The guarded CryptoAPI calls share the message format but report CryptoAPI codes
             // such as 0x80090008 instead of NTSTATUS values. GetContexte also opens this thread's
             // provider context as a side effect.
             VXWinCryptExcept::CryptImportKey(TSingletonFournisseurCryptoMS::GetContexte(),
                                              blob.data(), 28, 0, 0, &cle);
         },
         false, "Erreur interne (CryptImportKey, 0x80090008) : Algorithme spécifié non valide"},
        {"contexte",
         [&] {
             P::HCRYPTPROV c;
             VXWinCryptExcept::CryptAcquireContext(&c, nullptr, nullptr, 1, P::CRYPT_VERIFYCONTEXT);
         },
         false,
         "Erreur interne (CryptAcquireContext, 0x80090017) : Type de fournisseur non défini"},
    };
    for (const CasGarde& c : cas) {
        SCOPED_TRACE(c.Nom);
        try {
            c.Appel();
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionChiffrement& e) {
            EXPECT_TRUE(c.ExceptionChiffrement);
            EXPECT_EQ(Utf16VersUtf8(e.Message()), c.Message);
        } catch (const Exception& e) {
            EXPECT_FALSE(c.ExceptionChiffrement);
            EXPECT_EQ(Utf16VersUtf8(e.Message()), c.Message);
        }
    }
    // The key import case opened a provider context on the test's own thread; this releases it so
    // that later tests do not inherit it.
    TClasseFinalisable::FinaliserTout(cfFinalisationThread);
}

TEST(GardesChiffrement, UneDemandeDeTailleReussitEtRendSonStatut) {
    std::uint32_t taille = 0;
    // A null buffer of size 0 asks only how much room is needed. The guard has to treat this as a
    // success, and the answer is 4, the size of the 32-bit value that holds the digest length.
    EXPECT_EQ(VXBCryptExcept::BCryptGetProperty(P::BCRYPT_SHA384_ALG_HANDLE, P::BCRYPT_HASH_LENGTH,
                                                nullptr, 0, &taille, 0),
              P::STATUS_SUCCESS);
    EXPECT_EQ(taille, 4u);
}

TEST(GardesChiffrement, ChiffrerZeroOctetsSansPointeurPasseUnTamponVide) {
    const P::BCRYPT_KEY_HANDLE cle = CleAes(Octets(16, 7));
    std::uint8_t sortie[16];
    std::uint32_t taille = 0;
    // The layer refuses a null input, even of 0 bytes...
    EXPECT_EQ(P::BCryptEncrypt(cle, nullptr, 0, nullptr, nullptr, 0, sortie, 16, &taille,
                               P::BCRYPT_BLOCK_PADDING),
              P::STATUS_INVALID_PARAMETER);
    // ...which the guarded call never gives it.
    VXBCryptExcept::BCryptEncrypt(cle, nullptr, 0, nullptr, nullptr, 0, sortie, 16, &taille,
                                  P::BCRYPT_BLOCK_PADDING);
    // Block padding adds at least one byte, so an empty input still fills one whole block: 0 bytes
    // in, 16 out.
    EXPECT_EQ(taille, 16u);
    P::BCryptDestroyKey(cle);
}

TEST(GardesChiffrement, LeCodeDUnAppelAncienEstLaDerniereErreurDuThread) {
    // These older calls return only true or false, so the reason is read from the thread's last
    // error. It has to be set before the check, and 5 then shows up as 0x00000005 with its text.
    P::DefinirDerniereErreur(P::ERROR_ACCESS_DENIED);
    AttendreErreur(
        [] {
            VXWinCryptExcept::VerifierResultat(false, VXWinCryptExcept_RS_NomCertificat_DSS,
                                               u"CertStrToName");
        },
        U8("Impossible d'obtenir le nom du certificat (CertStrToName, 0x00000005) : Accès refusé"));
    // A true result raises nothing, although an error code was set earlier on this thread.
    EXPECT_NO_THROW(VXWinCryptExcept::VerifierResultat(true, VXWinCryptExcept_RS_NomCertificat_DSS,
                                                       u"CertStrToName"));
}

TEST(PseudoHandles, SansRestrictionLePseudoHandleResteEtRienNestOuvert) {
    // The count of open algorithms is compared before and after, because returning the right value
    // would not by itself show that nothing was opened on the way.
    const std::uint32_t avant = P::NombreAlgorithmesOuverts();
    EXPECT_EQ(HandleEffectif(P::BCRYPT_SHA256_ALG_HANDLE), P::BCRYPT_SHA256_ALG_HANDLE);
    // Without the restriction the value simply passes through, with no look at whether it is a
    // known algorithm.
    EXPECT_EQ(HandleEffectif(0x61), 0x61u);
    EXPECT_EQ(P::NombreAlgorithmesOuverts(), avant);
}

TEST(PseudoHandles, SansSupportUnHandleReelParThread) {
    // Lasts until the end of the test and applies to the worker threads too, although it is set on
    // this one. They are joined before it goes out of scope.
    TRestrictionsTemporaires r({.SansSupportPseudoHandlesBCrypt = true});
    const std::uint32_t avant = P::NombreAlgorithmesOuverts();
    P::BCRYPT_ALG_HANDLE handles[2] = {};
    // Keeps both handles open at the same moment. Otherwise one thread could close its handle
    // before the other opened its own, the same value could be given out again, and the final
    // comparison would fail for no real reason.
    std::latch tousServis(2);
    auto travail = [&](int i) {
        // Each thread writes only its own element, so the array needs no lock.
        handles[i] = HandleEffectif(P::BCRYPT_SHA256_ALG_HANDLE);
        // A second request on the same thread has to return the handle already opened, not open
        // another.
        EXPECT_EQ(HandleEffectif(P::BCRYPT_SHA256_ALG_HANDLE), handles[i]);
        EXPECT_FALSE(P::EstPseudoHandleCng(handles[i]));
        // The real handle serves where the pseudo-handle would.
        std::uint32_t longueur = 0, taille = 0;
        VXBCryptExcept::BCryptGetProperty(handles[i], P::BCRYPT_HASH_LENGTH,
                                          reinterpret_cast<std::uint8_t*>(&longueur), 4, &taille,
                                          0);
        // 32 bytes is the SHA-256 digest, which shows that the handle was opened for the right
        // algorithm.
        EXPECT_EQ(longueur, 32u);
        // Both threads hold their handles at once.
        tousServis.arrive_and_wait();
        // Closes this thread's handle. It has to come after the latch, and before the thread ends
        // so that the count below returns to its starting value.
        TClasseFinalisable::FinaliserTout(cfFinalisationThread);
    };
    std::thread a(travail, 0), b(travail, 1);
    a.join();
    b.join();
    EXPECT_NE(handles[0], handles[1]);
    // The threads' ends closed their handles.
    EXPECT_EQ(P::NombreAlgorithmesOuverts(), avant);
}

TEST(PseudoHandles, SansSupportLesChiffresSontOuvertsEnModeCbc) {
    TRestrictionsTemporaires r({.SansSupportPseudoHandlesBCrypt = true});
    SurUnAutreThread([] {
        // Pairs each cipher with a key size it accepts: 16 bytes for AES, 24 for 3DES.
        for (auto [pseudo, taille] :
             {std::pair{P::BCRYPT_AES_CBC_ALG_HANDLE, 16}, {P::BCRYPT_3DES_CBC_ALG_HANDLE, 24}}) {
            const P::BCRYPT_ALG_HANDLE reel = HandleEffectif(pseudo);
            // Were the pseudo-handle returned unchanged, the key below could still be created and
            // would prove nothing about the opened algorithm. The ASSERT leaves only this lambda,
            // so the thread still runs its finalisers.
            ASSERT_NE(reel, pseudo);
            const Octets cle(static_cast<std::size_t>(taille), 3);
            P::BCRYPT_KEY_HANDLE k = 0;
            // A key is made only on an algorithm whose chaining mode is set.
            EXPECT_EQ(P::BCryptGenerateSymmetricKey(reel, &k, nullptr, 0, cle.data(),
                                                    static_cast<std::uint32_t>(cle.size()), 0),
                      P::STATUS_SUCCESS);
            // The key goes before its algorithm, which the finalisers close when the action
            // returns.
            P::BCryptDestroyKey(k);
        }
    });
}

TEST(PseudoHandles, SansSupportUnPseudoHandleHorsTableEstRefuseEtUnHandleReelPasse) {
    TRestrictionsTemporaires r({.SansSupportPseudoHandlesBCrypt = true});
    SurUnAutreThread([] {
        // SHA-512 has no entry among the algorithms that can be opened in place of a
        // pseudo-handle. The refusal is an exception that prints the handle in hex, not a null
        // result.
        AttendreErreur([] { HandleEffectif(P::BCRYPT_SHA512_ALG_HANDLE); },
                       U8("Le pseudo-handle cryptographique 61 n'est pas géré sur ce système"));
        P::BCRYPT_ALG_HANDLE reel = 0;
        VXBCryptExcept::BCryptOpenAlgorithmProvider(&reel, u"MD5", nullptr, 0);
        // A handle that is already real comes back as it is and stays the property of whoever
        // opened it, hence the explicit close that follows.
        EXPECT_EQ(HandleEffectif(reel), reel);
        P::BCryptCloseAlgorithmProvider(reel, 0);
    });
}

TEST(FournisseurCryptoMS, UnContexteParThreadLibereASaFin) {
    // Declared outside the threads so that the handles can still be tried once the thread that
    // obtained them has ended.
    P::HCRYPTPROV premier = 0, second = 0;
    Octets blob = Hexa("08 02 00 00 0E 66 00 00 10 00 00 00 000102030405060708090A0B0C0D0E0F");
    P::HCRYPTKEY cle = 0;
    SurUnAutreThread([&] {
        premier = TSingletonFournisseurCryptoMS::GetContexte();
        // Within one thread the context is created once and then reused.
        EXPECT_EQ(TSingletonFournisseurCryptoMS::GetContexte(), premier);
        VXWinCryptExcept::CryptImportKey(premier, blob.data(),
                                         static_cast<std::uint32_t>(blob.size()), 0, 0, &cle);
    });
    // Runs after the first thread has ended, so the two values are not compared: a released
    // handle's value may be given out again.
    SurUnAutreThread([&] { second = TSingletonFournisseurCryptoMS::GetContexte(); });
    EXPECT_NE(premier, 0u);
    EXPECT_NE(second, 0u);
    // The first thread's context was released at its end, with the use of
    // the key imported into it.
    std::uint8_t donnees[16] = {};
    std::uint32_t taille = 0;
    EXPECT_FALSE(P::CryptEncrypt(cle, 0, true, 0, donnees, &taille, 16));
    // Read straight after the failed call, since the next one may replace the thread's last error.
    EXPECT_EQ(P::DerniereErreur(), P::ERROR_INVALID_HANDLE);
    // Releasing the context a second time fails, which shows that the end of the thread had
    // already done it.
    EXPECT_FALSE(P::CryptReleaseContext(premier, 0));
    P::CryptDestroyKey(cle);
}

}  // namespace
}  // namespace vx
