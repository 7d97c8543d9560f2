// The cipher, digest and random layers over OpenSSL, in the two shapes the
// system calls them.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/chiffrement/BCrypt.h"
#include "platform/chiffrement/TextesStatuts.h"
#include "platform/chiffrement/WinCrypt.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "testing/OctetsHexa.h"

namespace vx::plateforme {
namespace {

using Octets = std::vector<std::uint8_t>;

using tests::Hexa;

// The published AES-128 CBC example: two blocks.
const Octets kCle = Hexa("2b7e151628aed2a6abf7158809cf4f3c");
// The BCrypt calls write the next vector over the one they receive, so the tests pass them a copy
// of this one.
const Octets kVecteur = Hexa("000102030405060708090a0b0c0d0e0f");
const Octets kClair = Hexa("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
const Octets kChiffre = Hexa("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");

// Reads a property that fits in four bytes. A failed read is recorded and gives 0, which none of
// the expected lengths equals.
std::uint32_t Propriete(HandleCng AObjet, const char16_t* ANom) {
    std::uint32_t valeur = 0, taille = 0;
    EXPECT_EQ(
        BCryptGetProperty(AObjet, ANom, reinterpret_cast<std::uint8_t*>(&valeur), 4, &taille, 0),
        STATUS_SUCCESS);
    EXPECT_EQ(taille, 4u);
    return valeur;
}

// Makes a key without supplying memory for its object (null, size 0). The caller owns the handle
// and must destroy it; on failure it stays 0.
BCRYPT_KEY_HANDLE Cle(BCRYPT_ALG_HANDLE AAlgo, const Octets& ACle) {
    BCRYPT_KEY_HANDLE cle = 0;
    EXPECT_EQ(BCryptGenerateSymmetricKey(AAlgo, &cle, nullptr, 0, ACle.data(),
                                         static_cast<std::uint32_t>(ACle.size()), 0),
              STATUS_SUCCESS);
    return cle;
}

TEST(BCrypt, ProprietesDesAlgorithmes) {
    EXPECT_EQ(Propriete(BCRYPT_AES_CBC_ALG_HANDLE, BCRYPT_BLOCK_LENGTH), 16u);
    EXPECT_EQ(Propriete(BCRYPT_3DES_CBC_ALG_HANDLE, BCRYPT_BLOCK_LENGTH), 8u);
    EXPECT_EQ(Propriete(BCRYPT_SHA384_ALG_HANDLE, BCRYPT_HASH_LENGTH), 48u);
    EXPECT_EQ(Propriete(BCRYPT_MD5_ALG_HANDLE, BCRYPT_HASH_LENGTH), 16u);
    std::uint32_t taille = 0;
    // A null buffer of size 0 only asks for the size, yet a property the algorithm does not offer
    // is refused all the same.
    EXPECT_EQ(
        BCryptGetProperty(BCRYPT_SHA1_ALG_HANDLE, BCRYPT_BLOCK_LENGTH, nullptr, 0, &taille, 0),
        STATUS_NOT_SUPPORTED);
    // No algorithm has this handle, so the error concerns the handle and not the property.
    EXPECT_EQ(BCryptGetProperty(0x71, BCRYPT_HASH_LENGTH, nullptr, 0, &taille, 0),
              STATUS_INVALID_HANDLE);
    // Two bytes cannot hold the four of the value.
    std::uint8_t court[2];
    EXPECT_EQ(BCryptGetProperty(BCRYPT_SHA1_ALG_HANDLE, BCRYPT_HASH_LENGTH, court, 2, &taille, 0),
              STATUS_BUFFER_TOO_SMALL);
}

TEST(BCrypt, UnAlgorithmeOuvertNeChiffreQuEnModeCbc) {
    // The count is taken before opening and compared by difference, so providers left open
    // elsewhere in the process do not upset it.
    const std::uint32_t avant = NombreAlgorithmesOuverts();
    BCRYPT_ALG_HANDLE aes = 0;
    ASSERT_EQ(BCryptOpenAlgorithmProvider(&aes, BCRYPT_AES_ALGORITHM, nullptr, 0), STATUS_SUCCESS);
    EXPECT_FALSE(EstPseudoHandleCng(aes));
    EXPECT_EQ(NombreAlgorithmesOuverts(), avant + 1);
    BCRYPT_KEY_HANDLE cle = 0;
    // An algorithm just opened has no accepted chaining mode yet: a key can be made only once CBC
    // has been set, as is done below.
    EXPECT_EQ(BCryptGenerateSymmetricKey(aes, &cle, nullptr, 0, kCle.data(), 16, 0),
              STATUS_NOT_SUPPORTED);
    // Both names have 15 characters of two bytes, hence 30 bytes, or 32 with the terminating null.
    // Sizes are counted in bytes here, not in characters.
    const std::u16string ecb = u"ChainingModeECB", cbc = BCRYPT_CHAIN_MODE_CBC;
    EXPECT_EQ(BCryptSetProperty(aes, BCRYPT_CHAINING_MODE,
                                reinterpret_cast<const std::uint8_t*>(ecb.data()), 30, 0),
              STATUS_NOT_SUPPORTED);
    // With or without the terminating null character.
    for (std::uint32_t octets : {30u, 32u})
        EXPECT_EQ(BCryptSetProperty(aes, BCRYPT_CHAINING_MODE,
                                    reinterpret_cast<const std::uint8_t*>(cbc.c_str()), octets, 0),
                  STATUS_SUCCESS);
    cle = Cle(aes, kCle);
    EXPECT_EQ(BCryptDestroyKey(cle), STATUS_SUCCESS);
    // The handle is looked up again at each call, so destroying a key twice gives an error code.
    EXPECT_EQ(BCryptDestroyKey(cle), STATUS_INVALID_HANDLE);
    // The built-in algorithms cannot be changed.
    EXPECT_EQ(BCryptSetProperty(BCRYPT_AES_CBC_ALG_HANDLE, BCRYPT_CHAINING_MODE,
                                reinterpret_cast<const std::uint8_t*>(cbc.c_str()), 32, 0),
              STATUS_INVALID_HANDLE);
    EXPECT_EQ(BCryptCloseAlgorithmProvider(aes, 0), STATUS_SUCCESS);
    EXPECT_EQ(NombreAlgorithmesOuverts(), avant);
    EXPECT_EQ(BCryptOpenAlgorithmProvider(&aes, u"RC4", nullptr, 0), STATUS_NOT_FOUND);
}

TEST(BCrypt, LeVecteurEnchaineLesAppels) {
    const BCRYPT_KEY_HANDLE cle = Cle(BCRYPT_AES_CBC_ALG_HANDLE, kCle);
    Octets vecteur = kVecteur, sortie(32);
    std::uint32_t taille = 0;
    // Block by block, without padding, the vector carrying on.
    for (int i = 0; i < 2; ++i) {
        // The first call leaves its ciphered block in the vector, and the second starts from it.
        // That is why two calls of 16 bytes give the same 32 bytes as a single one.
        ASSERT_EQ(BCryptEncrypt(cle, kClair.data() + 16 * i, 16, nullptr, vecteur.data(), 16,
                                sortie.data() + 16 * i, 16, &taille, 0),
                  STATUS_SUCCESS);
        EXPECT_EQ(taille, 16u);
    }
    EXPECT_EQ(sortie, kChiffre);
    // Deciphering in place, in one call.
    vecteur = kVecteur;
    // Input and output are the same buffer. Each CBC block needs the ciphered block before it,
    // which must therefore be kept before the clear text overwrites it.
    ASSERT_EQ(BCryptDecrypt(cle, sortie.data(), 32, nullptr, vecteur.data(), 16, sortie.data(), 32,
                            &taille, 0),
              STATUS_SUCCESS);
    EXPECT_EQ(sortie, kClair);
    // After deciphering too, the vector becomes the last ciphered block, here bytes 16 to 31 of
    // the input.
    EXPECT_EQ(vecteur, Octets(kChiffre.begin() + 16, kChiffre.end()));
    BCryptDestroyKey(cle);
}

TEST(BCrypt, BourrageEtTailles) {
    const BCRYPT_KEY_HANDLE cle = Cle(BCRYPT_AES_CBC_ALG_HANDLE, kCle);
    std::uint32_t taille = 0;
    Octets sortie(48);
    // Without an output buffer the call only answers the size needed. 32 bytes already fill two
    // blocks, so the padding adds a whole third one: 48.
    EXPECT_EQ(BCryptEncrypt(cle, kClair.data(), 32, nullptr, nullptr, 0, nullptr, 0, &taille,
                            BCRYPT_BLOCK_PADDING),
              STATUS_SUCCESS);
    EXPECT_EQ(taille, 48u);
    // One byte short of the 48 needed.
    EXPECT_EQ(BCryptEncrypt(cle, kClair.data(), 32, nullptr, nullptr, 0, sortie.data(), 47, &taille,
                            BCRYPT_BLOCK_PADDING),
              STATUS_BUFFER_TOO_SMALL);
    // Without padding the input must be whole blocks, and 17 bytes are one block and one byte.
    EXPECT_EQ(
        BCryptEncrypt(cle, kClair.data(), 17, nullptr, nullptr, 0, sortie.data(), 48, &taille, 0),
        STATUS_INVALID_BUFFER_SIZE);
    ASSERT_EQ(BCryptEncrypt(cle, kClair.data(), 32, nullptr, nullptr, 0, sortie.data(), 48, &taille,
                            BCRYPT_BLOCK_PADDING),
              STATUS_SUCCESS);
    Octets clair(48);
    ASSERT_EQ(BCryptDecrypt(cle, sortie.data(), 48, nullptr, nullptr, 0, clair.data(), 48, &taille,
                            BCRYPT_BLOCK_PADDING),
              STATUS_SUCCESS);
    // The size answered is that of the text without its padding, 32, although the buffer has 48
    // bytes.
    EXPECT_EQ(Octets(clair.begin(), clair.begin() + taille), kClair);
    // The padding block deciphered without padding shows 16 bytes of 16.
    ASSERT_EQ(
        BCryptDecrypt(cle, sortie.data(), 48, nullptr, nullptr, 0, clair.data(), 48, &taille, 0),
        STATUS_SUCCESS);
    EXPECT_EQ(Octets(clair.begin() + 32, clair.end()), Octets(16, 16));
    // A changed last block breaks the padding.
    sortie[47] ^= 0x01;
    // The last byte belongs to the third block, which now deciphers to other bytes and no longer
    // ends in valid padding. Key and data are constants, so the outcome is the same at every run.
    EXPECT_EQ(BCryptDecrypt(cle, sortie.data(), 48, nullptr, nullptr, 0, clair.data(), 48, &taille,
                            BCRYPT_BLOCK_PADDING),
              STATUS_DATA_ERROR);
    // 40 bytes are two blocks and a half: the length is refused whether or not padding is asked
    // for.
    EXPECT_EQ(BCryptDecrypt(cle, sortie.data(), 40, nullptr, nullptr, 0, clair.data(), 48, &taille,
                            BCRYPT_BLOCK_PADDING),
              STATUS_INVALID_BUFFER_SIZE);
    BCryptDestroyKey(cle);
}

// One-shot CBC from a fresh OpenSSL context: what any call of a key must
// give, whatever the key ciphered before.
Octets Reference(bool AEnchiffrer, const EVP_CIPHER* AMethode, const Octets& ACle,
                 const Octets& AVecteur, const Octets& AEntree, bool ABourrage) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // Padding adds at most one block, so 16 spare bytes are enough for both directions.
    Octets sortie(AEntree.size() + 16);
    int n1 = 0, n2 = 0;
    const bool ok = EVP_CipherInit_ex2(ctx, AMethode, ACle.data(), AVecteur.data(),
                                       AEnchiffrer ? 1 : 0, nullptr) == 1 &&
                    EVP_CIPHER_CTX_set_padding(ctx, ABourrage ? 1 : 0) == 1 &&
                    EVP_CipherUpdate(ctx, sortie.data(), &n1, AEntree.data(),
                                     static_cast<int>(AEntree.size())) == 1 &&
                    EVP_CipherFinal_ex(ctx, sortie.data() + n1, &n2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    EXPECT_TRUE(ok);
    // The update and the final step each report what they wrote; together they give the true
    // length, shorter than the buffer when padding was removed.
    sortie.resize(static_cast<std::size_t>(n1 + n2));
    return sortie;
}

// A key's contexts are keyed once and carry on from call to call: each call
// must still start from its own vector (or zero), with its own padding,
// whether the call before enciphered, deciphered, failed or ran in place.
TEST(BCrypt, UnAppelNeDependPasDesPrecedents) {
    // Taille is the length handed to the call under test: clear text when enciphering, ciphered
    // text when deciphering, and then a multiple of 16. Without Vecteur the call gets a null
    // vector, which must act as sixteen zeros.
    struct Cas {
        bool Enchiffrer;
        std::size_t Taille;
        bool Bourrage;
        bool Vecteur;
        bool SurPlace;
    };
    // The rows run one after another on a single key, so their order is part of the test: each one
    // meets the state left by the row above, and the switches of direction, padding and vector are
    // what it looks for. A row that deciphers with padding needs at least 16 bytes.
    const Cas cas[] = {
        {true, 64, true, true, true},    {true, 0, true, false, false},
        {false, 48, true, true, true},   {true, 17, true, true, false},
        {true, 32, false, true, false},  {false, 16, false, false, true},
        {true, 15, true, false, true},   {false, 4096, true, false, false},
        {true, 4095, true, true, true},  {false, 32, false, true, false},
        {true, 16, false, false, false}, {true, 1, true, true, true},
    };
    const Octets cle = Hexa("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const BCRYPT_KEY_HANDLE h = Cle(BCRYPT_AES_CBC_ALG_HANDLE, cle);
    Octets corrompu;
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const Cas& c = cas[i];
        SCOPED_TRACE(i);
        Octets vecteur(16, 0);
        if (c.Vecteur)
            for (std::size_t k = 0; k < 16; ++k) vecteur[k] = static_cast<std::uint8_t>(i * 31 + k);
        // The contents depend on the row number, so that output left over from an earlier call
        // cannot pass for the right one.
        Octets entree(c.Taille);
        for (std::size_t k = 0; k < entree.size(); ++k)
            entree[k] = static_cast<std::uint8_t>(k * 7 + i);
        // What is deciphered is first enciphered by the reference, padding
        // included, so that a padded message has a padding to check.
        if (!c.Enchiffrer) {
            // The clear text is sized so that padding brings it to Taille exactly: for 48 it has
            // 37 bytes, and 11 bytes of padding complete the third block.
            Octets clair(c.Bourrage ? c.Taille - 16 + 5 : c.Taille);
            for (std::size_t k = 0; k < clair.size(); ++k)
                clair[k] = static_cast<std::uint8_t>(k * 13 + i);
            entree = Reference(true, EVP_aes_256_cbc(), cle, vecteur, clair, c.Bourrage);
            ASSERT_EQ(entree.size(), c.Taille);
        }
        // Computed before the call under test, from the untouched entree, so running in place
        // cannot affect what is expected.
        const Octets attendu =
            Reference(c.Enchiffrer, EVP_aes_256_cbc(), cle, vecteur, entree, c.Bourrage);
        Octets tampon = entree;
        // The room for one more block lets a message grow in place: 64 bytes become 80. It also
        // gives the row of 0 bytes a valid input pointer.
        tampon.resize(c.Taille + 16);
        Octets sortie(c.Taille + 16);
        std::uint8_t* out = c.SurPlace ? tampon.data() : sortie.data();
        std::uint32_t taille = 0;
        // A copy, because the call rewrites it.
        Octets v = vecteur;
        const auto n = static_cast<std::uint32_t>(c.Taille);
        const auto indic = c.Bourrage ? BCRYPT_BLOCK_PADDING : 0u;
        const NTSTATUS statut =
            c.Enchiffrer
                ? BCryptEncrypt(h, tampon.data(), n, nullptr, c.Vecteur ? v.data() : nullptr,
                                c.Vecteur ? 16 : 0, out, n + 16, &taille, indic)
                : BCryptDecrypt(h, tampon.data(), n, nullptr, c.Vecteur ? v.data() : nullptr,
                                c.Vecteur ? 16 : 0, out, n + 16, &taille, indic);
        ASSERT_EQ(statut, STATUS_SUCCESS);
        EXPECT_EQ(Octets(out, out + taille), attendu);
        // The vector given carries on from the last ciphered block.
        if (c.Vecteur && c.Taille >= 16) {
            // The last ciphered block is in the output when enciphering and in the input when
            // deciphering, and it counts the padding: in the first row, 64 bytes give 80, and the
            // vector must equal bytes 64 to 79.
            const Octets& chiffre = c.Enchiffrer ? attendu : entree;
            EXPECT_EQ(v, Octets(chiffre.end() - 16, chiffre.end()));
        }
        // Keeps the latest well-padded message for the refusal below. The first one comes from the
        // third row, so row index 1 has nothing to break, and the refusals happen at 3, 5, 7, 9
        // and 11.
        if (!c.Enchiffrer && c.Bourrage) corrompu = entree;
        // Every other call, a message whose padding is broken is refused
        // in between, and changes nothing for the next call.
        if (i % 2 == 1 && !corrompu.empty()) {
            Octets mauvais = corrompu;
            // Only the last block carries the padding, so its change causes the refusal. The other
            // vector given here alters the first block alone.
            mauvais.back() ^= 0x5a;
            Octets vecteurMauvais(16, 0xee);
            Octets clair(mauvais.size());
            EXPECT_EQ(BCryptDecrypt(h, mauvais.data(), static_cast<std::uint32_t>(mauvais.size()),
                                    nullptr, vecteurMauvais.data(), 16, clair.data(),
                                    static_cast<std::uint32_t>(clair.size()), &taille,
                                    BCRYPT_BLOCK_PADDING),
                      STATUS_DATA_ERROR);
            // A refused message leaves its vector as it was.
            EXPECT_EQ(vecteurMauvais, Octets(16, 0xee));
        }
    }
    BCryptDestroyKey(h);
}

// The same for a cipher of 8-byte blocks.
TEST(BCrypt, TripleDesEnchaineSansDependance) {
    // Three different keys of 8 bytes, 24 in all.
    const Octets cle = Hexa("0123456789abcdef23456789abcdef01456789abcdef0123");
    const BCRYPT_KEY_HANDLE h = Cle(BCRYPT_3DES_CBC_ALG_HANDLE, cle);
    const Octets zero(8, 0);
    // Sizes on both sides of a block limit: with padding, 20 gives 24, 8 gives 16, 0 gives 8 and
    // 33 gives 40.
    for (std::size_t taille : {20u, 8u, 0u, 33u}) {
        SCOPED_TRACE(taille);
        Octets clair(taille, static_cast<std::uint8_t>(taille));
        Octets sortie(taille + 8);
        std::uint32_t n = 0;
        // An empty input still goes through a valid pointer.
        Octets entree = clair;
        // The extra byte is never ciphered, since the length passed is still taille. It is there
        // so that data() does not come from an empty vector.
        entree.push_back(0);
        ASSERT_EQ(BCryptEncrypt(h, entree.data(), static_cast<std::uint32_t>(taille), nullptr,
                                nullptr, 0, sortie.data(), static_cast<std::uint32_t>(taille + 8),
                                &n, BCRYPT_BLOCK_PADDING),
                  STATUS_SUCCESS);
        sortie.resize(n);
        EXPECT_EQ(sortie, Reference(true, EVP_des_ede3_cbc(), cle, zero, clair, true));
        Octets retour(n);
        // n goes in by value as the input and output sizes, and by address to receive the clear
        // length, which replaces the ciphered one.
        ASSERT_EQ(BCryptDecrypt(h, sortie.data(), n, nullptr, nullptr, 0, retour.data(), n, &n,
                                BCRYPT_BLOCK_PADDING),
                  STATUS_SUCCESS);
        retour.resize(n);
        // For the size 0 this compares two empty texts: the one block of padding has to vanish
        // entirely.
        EXPECT_EQ(retour, clair);
    }
    BCryptDestroyKey(h);
}

TEST(BCrypt, ObjetDeHachageEtAppelUnique) {
    const std::string texte = "un texte haché en deux parties";
    Octets unique(32), parParties(32);
    ASSERT_EQ(BCryptHash(BCRYPT_SHA256_ALG_HANDLE, nullptr, 0,
                         reinterpret_cast<const std::uint8_t*>(texte.data()),
                         static_cast<std::uint32_t>(texte.size()), unique.data(), 32),
              STATUS_SUCCESS);
    BCRYPT_HASH_HANDLE h = 0;
    ASSERT_EQ(BCryptCreateHash(BCRYPT_SHA256_ALG_HANDLE, &h, nullptr, 0, nullptr, 0, 0),
              STATUS_SUCCESS);
    const auto* p = reinterpret_cast<const std::uint8_t*>(texte.data());
    // Cut after 5 bytes, well inside the first block of the digest, so the object has to hold a
    // partial block between the two calls.
    EXPECT_EQ(BCryptHashData(h, p, 5, 0), STATUS_SUCCESS);
    EXPECT_EQ(BCryptHashData(h, p + 5, static_cast<std::uint32_t>(texte.size() - 5), 0),
              STATUS_SUCCESS);
    // The output size must be exactly that of the digest, 32 for SHA-256. The refusal must not
    // finish the object, since the next call still has to give the right digest.
    EXPECT_EQ(BCryptFinishHash(h, parParties.data(), 20, 0), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(BCryptFinishHash(h, parParties.data(), 32, 0), STATUS_SUCCESS);
    EXPECT_EQ(parParties, unique);
    EXPECT_EQ(BCryptDestroyHash(h), STATUS_SUCCESS);
    // Destruction ends the handle, even for a further piece of data.
    EXPECT_EQ(BCryptHashData(h, p, 1, 0), STATUS_INVALID_HANDLE);
    // Keyed hashes are not offered.
    EXPECT_EQ(BCryptHash(BCRYPT_SHA256_ALG_HANDLE, p, 4, p, 4, unique.data(), 32),
              STATUS_NOT_SUPPORTED);
}

TEST(BCrypt, GenerateurDuSysteme) {
    Octets a(64, 0), b(64, 0);
    // A null algorithm is accepted only together with the flag that selects the system's
    // generator. The refusal has to leave the buffer as it was, all zeros.
    EXPECT_EQ(BCryptGenRandom(0, a.data(), 64, 0), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(a, Octets(64, 0));
    ASSERT_EQ(BCryptGenRandom(0, a.data(), 64, BCRYPT_USE_SYSTEM_PREFERRED_RNG), STATUS_SUCCESS);
    ASSERT_EQ(BCryptGenRandom(0, b.data(), 64, BCRYPT_USE_SYSTEM_PREFERRED_RNG), STATUS_SUCCESS);
    // Two draws of 512 bits can be taken as never equal, so equality would mean that the buffers
    // were not filled.
    EXPECT_NE(a, b);
    EXPECT_EQ(BCryptGenRandom(0, nullptr, 0, BCRYPT_USE_SYSTEM_PREFERRED_RNG), STATUS_SUCCESS);
}

// Lays out a plain key as CryptImportKey expects it: type, version, two reserved bytes, then the
// algorithm and the key length on four bytes each, lowest first, then the key. The header takes 12
// bytes, so a 16-byte key gives 28, and the length starts at byte 8.
Octets Blob(ALG_ID AAlgo, const Octets& ACle) {
    Octets b = {PLAINTEXTKEYBLOB, CUR_BLOB_VERSION, 0, 0};
    for (std::uint32_t v : {AAlgo, static_cast<std::uint32_t>(ACle.size())})
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    b.insert(b.end(), ACle.begin(), ACle.end());
    return b;
}

TEST(WinCrypt, CleImporteeVecteurEtBourrage) {
    HCRYPTPROV contexte = 0;
    ASSERT_TRUE(
        CryptAcquireContext(&contexte, nullptr, u"fournisseur", PROV_RSA_AES, CRYPT_VERIFYCONTEXT));
    const Octets blob = Blob(CALG_AES_128, kCle);
    HCRYPTKEY cle = 0;
    // The key belongs to the context from here on: it stops working when the context is released,
    // as the end of the test shows.
    ASSERT_TRUE(CryptImportKey(contexte, blob.data(), static_cast<std::uint32_t>(blob.size()), 0,
                               CRYPT_EXPORTABLE, &cle));
    ASSERT_TRUE(CryptSetKeyParam(cle, KP_IV, kVecteur.data(), 0));
    // Final: the buffer must hold the padding.
    Octets donnees = kClair;
    std::uint32_t taille = 32;
    // The size variable goes in as the length of the data, 32, while the last argument is the room
    // available, also 32. The refusal answers the 48 needed and leaves the data unciphered, as the
    // next attempt on the same bytes proves.
    EXPECT_FALSE(CryptEncrypt(cle, 0, true, 0, donnees.data(), &taille, 32));
    EXPECT_EQ(DerniereErreur(), ERROR_MORE_DATA);
    EXPECT_EQ(taille, 48u);
    donnees.resize(48);
    taille = 32;
    ASSERT_TRUE(CryptEncrypt(cle, 0, true, 0, donnees.data(), &taille, 48));
    // Only the first 32 bytes are compared with the example, the last 16 being the block of
    // padding.
    EXPECT_EQ(Octets(donnees.begin(), donnees.begin() + 32), kChiffre);
    // The vector is not set again: a final call puts the key back to its first vector, so
    // deciphering starts from the right place.
    ASSERT_TRUE(CryptDecrypt(cle, 0, true, 0, donnees.data(), &taille));
    EXPECT_EQ(taille, 32u);
    EXPECT_EQ(Octets(donnees.begin(), donnees.begin() + 32), kClair);
    // Not final: whole blocks, the vector carrying on to the next call,
    // the final one included; after it the key starts again.
    for (int i = 0; i < 2; ++i) {
        taille = 16;
        // The two blocks are ciphered in separate calls, and their result must be the whole
        // example, which shows the vector passing from one to the next.
        ASSERT_TRUE(CryptEncrypt(cle, 0, false, 0, donnees.data() + 16 * i, &taille, 16));
    }
    EXPECT_EQ(Octets(donnees.begin(), donnees.begin() + 32), kChiffre);
    taille = 16;
    // 16 bytes of data do not fit in a buffer declared as 15.
    EXPECT_FALSE(CryptEncrypt(cle, 0, false, 0, donnees.data(), &taille, 15));
    const Octets premierBloc(kClair.begin(), kClair.begin() + 16);
    // The same clear block twice, each with room for a block of padding. They differ only in when
    // they are ciphered: suite continues the chain left open by the calls that were not final, and
    // nouveau comes after the final call that closes it.
    Octets suite = premierBloc, nouveau = premierBloc;
    suite.resize(32);
    nouveau.resize(32);
    taille = 16;
    ASSERT_TRUE(CryptEncrypt(cle, 0, true, 0, suite.data(), &taille, 32));
    taille = 16;
    ASSERT_TRUE(CryptEncrypt(cle, 0, true, 0, nouveau.data(), &taille, 32));
    // Starting from the carried vector, the same block must not give the first block of the
    // example; nouveau, starting from the first vector again, must.
    EXPECT_NE(Octets(suite.begin(), suite.begin() + 16),
              Octets(kChiffre.begin(), kChiffre.begin() + 16));
    EXPECT_EQ(Octets(nouveau.begin(), nouveau.begin() + 16),
              Octets(kChiffre.begin(), kChiffre.begin() + 16));
    // Once the context is released, its keys no longer serve.
    ASSERT_TRUE(CryptReleaseContext(contexte, 0));
    taille = 16;
    EXPECT_FALSE(CryptEncrypt(cle, 0, true, 0, donnees.data(), &taille, 48));
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_HANDLE);
    // The key's own handle remains valid to destroy, even though its context is gone.
    EXPECT_TRUE(CryptDestroyKey(cle));
}

TEST(WinCrypt, BlobsRefuses) {
    HCRYPTPROV contexte = 0;
    ASSERT_TRUE(
        CryptAcquireContext(&contexte, nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT));
    struct Cas {
        Octets Blob;
        CodeErreur Erreur;
    };
    Octets version = Blob(CALG_AES_128, kCle);
    // Byte 1 is the version.
    version[1] = 3;
    Octets longueur = Blob(CALG_AES_128, kCle);
    // Byte 8 is the low byte of the key length: the header now announces 15 bytes, while 16
    // follow.
    longueur[8] = 15;
    // In turn: a key length that is not AES-128's, a 16-byte key where 24 are wanted, an algorithm
    // that is not accepted, a blob of 8 bytes that cannot hold the 12-byte header, then the two
    // altered blobs. Too short a blob is reported as a bad type, not as bad data.
    const Cas cas[] = {
        {Blob(CALG_AES_128, Octets(20, 1)), NTE_BAD_DATA},
        {Blob(CALG_3DES, Octets(16, 1)), NTE_BAD_DATA},
        {Blob(0x6801, kCle), NTE_BAD_ALGID},
        {Octets(8, 8), NTE_BAD_TYPE},
        {version, NTE_BAD_DATA},
        {longueur, NTE_BAD_DATA},
    };
    for (const Cas& c : cas) {
        HCRYPTKEY cle = 0;
        EXPECT_FALSE(CryptImportKey(contexte, c.Blob.data(),
                                    static_cast<std::uint32_t>(c.Blob.size()), 0, 0, &cle));
        // Read right after the import, before any other call can replace the last error.
        EXPECT_EQ(DerniereErreur(), c.Erreur);
        // Each of these codes must also have a text to show, so a new code in the table needs one
        // in TexteStatutChiffrement.
        EXPECT_FALSE(TexteStatutChiffrement(c.Erreur).empty());
    }
    CryptReleaseContext(contexte, 0);
}

}  // namespace
}  // namespace vx::plateforme
