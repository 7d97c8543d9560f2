/*
 * Symmetric CBC ciphers, digests and random bytes are served through opaque handles, with OpenSSL
 * doing the cipher and random work. An object opened by a caller lives in one table keyed by its
 * address, and the public calls look it up by handle and by kind. Algorithm handles, real or
 * built-in, resolve to a row of a constant table, from which a key or a hash object takes what it
 * needs. Enciphering and deciphering share one routine that reuses a context per direction instead
 * of setting it up for each call. A cipher opened by name must be given its chaining mode before a
 * key can be made from it; a built-in one needs no such step.
 */
#include "platform/chiffrement/BCrypt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/hachage/Empreinte.h"
#include "platform/memoire/OctetsSecrets.h"

namespace vx::plateforme {

namespace {

// Tested before the family-specific fields of a table row are read, and used to refuse a cipher
// where a digest is wanted and the reverse.
enum class Famille { Empreinte, Chiffre };

// One row per supported algorithm. Empreinte means something only for digests and Bloc only for
// ciphers, so check Genre before using either.
struct DescriptionAlgorithme {
    // Compared exactly, case included: u"aes" does not find AES.
    std::u16string_view Nom;
    BCRYPT_ALG_HANDLE PseudoHandle;
    Famille Genre;
    AlgorithmeEmpreinte Empreinte;  // digests
    std::uint32_t Bloc;             // ciphers
};

// The rows have static storage, so the pointers kept in Algorithme and VueAlgorithme stay valid
// for the whole run. A new cipher row also needs its key sizes in MethodeChiffre, which tells 3DES
// from AES by the block size alone.
constexpr DescriptionAlgorithme kAlgorithmes[] = {
    {u"MD5", BCRYPT_MD5_ALG_HANDLE, Famille::Empreinte, AlgorithmeEmpreinte::MD5, 0},
    {u"SHA1", BCRYPT_SHA1_ALG_HANDLE, Famille::Empreinte, AlgorithmeEmpreinte::SHA1, 0},
    {u"SHA256", BCRYPT_SHA256_ALG_HANDLE, Famille::Empreinte, AlgorithmeEmpreinte::SHA256, 0},
    {u"SHA384", BCRYPT_SHA384_ALG_HANDLE, Famille::Empreinte, AlgorithmeEmpreinte::SHA384, 0},
    {u"SHA512", BCRYPT_SHA512_ALG_HANDLE, Famille::Empreinte, AlgorithmeEmpreinte::SHA512, 0},
    {u"AES", BCRYPT_AES_CBC_ALG_HANDLE, Famille::Chiffre, AlgorithmeEmpreinte::MD5, 16},
    {u"3DES", BCRYPT_3DES_CBC_ALG_HANDLE, Famille::Chiffre, AlgorithmeEmpreinte::MD5, 8},
};

// Every live object behind a real handle. Objects are 16-byte aligned, so a
// real handle never looks like a pseudo-handle.
struct alignas(16) Objet {
    // Being polymorphic lets the table destroy any kind of object through its base, and lets
    // dynamic_cast tell an algorithm from a key or a hash.
    virtual ~Objet() = default;
};

// What a real algorithm handle designates. Each opening makes its own object, so setting the mode
// on one handle does not affect another.
struct Algorithme : Objet {
    const DescriptionAlgorithme* Description = nullptr;
    bool ModeCbc = false;  // ciphers: chaining mode set
};

// A key keeps one context per direction, keyed once, padding off: a call
// never sets the context up again. Setting a vector or the padding goes
// through the provider's parameter lookups, which cost more than ciphering
// a short frame. The context's own chaining block is known (it is the last
// ciphered block it saw); a call's vector is applied by folding the
// difference between the two into its first block, and the padding is
// added and checked here.
struct Cle : Objet {
    // Chosen once from the key length when the key is made; both directions use it.
    const EVP_CIPHER* Methode = nullptr;
    std::uint32_t Bloc = 0;
    // Kept for the key's whole life, because Contexte keys lazily on first use and again after
    // Oublier.
    OctetsSecrets Octets;
    // Indexed by direction: 0 deciphers, 1 enciphers. Either may be null when allocation fails, so
    // BCryptGenerateSymmetricKey checks both before the key is registered.
    EVP_CIPHER_CTX* Contextes[2] = {EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_new()};
    // False means the context must be keyed before use, and that the matching Chaine entry means
    // nothing yet.
    bool Prepare[2] = {false, false};
    // The chaining block each context carries on from.
    std::uint8_t Chaine[2][16] = {};
    // One call at a time per key: a context holds the running vector.
    std::mutex Verrou;
    // EVP_CIPHER_CTX_free accepts null, so a key whose contexts were only partly allocated can be
    // destroyed too.
    ~Cle() override {
        EVP_CIPHER_CTX_free(Contextes[0]);
        EVP_CIPHER_CTX_free(Contextes[1]);
    }
    // The context of a direction (1: enciphering), keyed once with a zero
    // vector; nullptr on failure.
    EVP_CIPHER_CTX* Contexte(bool AEnchiffrer) {
        const int sens = AEnchiffrer ? 1 : 0;
        if (!Prepare[sens]) {
            // After Oublier this still holds an old block. It is cleared and then passed as the
            // initial vector, so that the context and our copy of its chaining block start out
            // equal.
            std::memset(Chaine[sens], 0, sizeof Chaine[sens]);
            if (EVP_CipherInit_ex2(Contextes[sens], Methode, Octets.data(), Chaine[sens], sens,
                                   nullptr) != 1 ||
                EVP_CIPHER_CTX_set_padding(Contextes[sens], 0) != 1)
                return nullptr;
            // Set only after both OpenSSL calls succeed; a failed attempt is therefore tried again
            // in full by the next call.
            Prepare[sens] = true;
        }
        return Contextes[sens];
    }
    // After a failure the context's chaining block is unknown: key it again.
    void Oublier(bool AEnchiffrer) { Prepare[AEnchiffrer ? 1 : 0] = false; }
};

// A running digest. Unlike Cle it has no lock here, so calls on one hash object should not
// overlap.
struct Hash : Objet {
    explicit Hash(AlgorithmeEmpreinte A) : Calcul(A) {}
    CalculEmpreinte Calcul;
};

// Guards the table of objects, not the objects themselves; a key has its own lock for its
// contexts.
std::mutex GVerrou;
// The map is allocated once and never destroyed, so it can still be used while other static
// objects are being torn down at exit.
std::unordered_map<std::uintptr_t, std::unique_ptr<Objet>>& Objets() {
    static auto* objets = new std::unordered_map<std::uintptr_t, std::unique_ptr<Objet>>();
    return *objets;
}

// The handle of the object, of the kind THandle.
template <class THandle>
THandle Inscrire(std::unique_ptr<Objet> AObjet) {
    // Read before the pointer is moved into the table. The address is the handle's value, so it is
    // unique only while the object lives.
    const auto h = reinterpret_cast<std::uintptr_t>(AObjet.get());
    std::lock_guard verrou(GVerrou);
    Objets().emplace(h, std::move(AObjet));
    return THandle::DepuisValeur(h);
}

// Answers null for an unknown handle and for one of another kind. The handle's value is only a
// search key and is never dereferenced. The table keeps ownership: the pointer is good until
// Supprimer removes the entry, so a handle must not be destroyed while a call is using it.
template <class T>
T* Trouver(HandleCng AHandle) {
    std::lock_guard verrou(GVerrou);
    auto it = Objets().find(AHandle.Valeur());
    return it == Objets().end() ? nullptr : dynamic_cast<T*>(it->second.get());
}

// Removes an object only if it is of kind T: closing a key as if it were a hash answers
// STATUS_INVALID_HANDLE and leaves the key in place. So does closing the same handle twice, as
// long as its address has not been used again.
template <class T>
NTSTATUS Supprimer(HandleCng AHandle) {
    // Declared outside the locked block so that the object's destructor runs once GVerrou is
    // released.
    std::unique_ptr<Objet> objet;
    {
        std::lock_guard verrou(GVerrou);
        auto it = Objets().find(AHandle.Valeur());
        if (it == Objets().end() || !dynamic_cast<T*>(it->second.get()))
            return STATUS_INVALID_HANDLE;
        objet = std::move(it->second);
        Objets().erase(it);
    }
    return STATUS_SUCCESS;
}

// The algorithm behind a handle: a pseudo-handle stands for the built-in
// algorithm, a real one for what was opened (its chaining mode included).
struct VueAlgorithme {
    const DescriptionAlgorithme* Description = nullptr;
    bool ModeCbc = false;
};

// A pseudo-handle is matched against the table rows and counts as already in CBC mode; a real one
// carries the mode it was given. A value that merely has the pseudo-handle form, such as 0x71,
// matches no row and is refused without a search among the live objects.
bool Resoudre(HandleCng AHandle, VueAlgorithme& AVue) {
    if (EstPseudoHandleCng(AHandle)) {
        for (const auto& d : kAlgorithmes)
            if (HandleCng(d.PseudoHandle) == AHandle) {
                AVue = {&d, true};
                return true;
            }
        return false;
    }
    Algorithme* a = Trouver<Algorithme>(AHandle);
    if (!a) return false;
    AVue = {a->Description, a->ModeCbc};
    return true;
}

// Building a string_view from a null pointer is undefined, so null is read as empty text.
std::u16string_view Texte(const char16_t* ATexte) {
    return ATexte ? std::u16string_view(ATexte) : u"";
}

// Picks the cipher from the key length in bytes: with AES, 16, 24 and 32 give AES-128, AES-192 and
// AES-256. 3DES takes 24 bytes only, so a two-key secret of 16 is refused. Null tells the caller
// that the length does not fit.
const EVP_CIPHER* MethodeChiffre(const DescriptionAlgorithme& AAlgo, std::uint32_t ATailleCle) {
    if (AAlgo.Bloc == 8) return ATailleCle == 24 ? EVP_des_ede3_cbc() : nullptr;
    switch (ATailleCle) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

// Writes a 4-byte property in the machine's byte order. The size is reported before the output is
// looked at, so a null or too small buffer still tells the caller how much is needed.
NTSTATUS Ecrire4(std::uint32_t AValeur, std::uint8_t* ASortie, std::uint32_t ATailleSortie,
                 std::uint32_t* ATailleResultat) {
    if (!ATailleResultat) return STATUS_INVALID_PARAMETER;
    *ATailleResultat = 4;
    if (!ASortie) return STATUS_SUCCESS;
    if (ATailleSortie < 4) return STATUS_BUFFER_TOO_SMALL;
    std::memcpy(ASortie, &AValeur, 4);
    return STATUS_SUCCESS;
}

// The common body of BCryptEncrypt and BCryptDecrypt. Arguments are checked and size queries
// answered before the key is locked, so neither changes the key or the caller's vector.
NTSTATUS Chiffrer(bool AEnchiffrer, BCRYPT_KEY_HANDLE ACle, const std::uint8_t* AEntree,
                  std::uint32_t ATailleEntree, void* AInfosBourrage, std::uint8_t* AVecteur,
                  std::uint32_t ATailleVecteur, std::uint8_t* ASortie, std::uint32_t ATailleSortie,
                  std::uint32_t* ATailleResultat, std::uint32_t AIndicateurs) {
    Cle* cle = Trouver<Cle>(ACle);
    if (!cle) return STATUS_INVALID_HANDLE;
    if (!AEntree || !ATailleResultat || AInfosBourrage) return STATUS_INVALID_PARAMETER;
    if ((AIndicateurs & ~BCRYPT_BLOCK_PADDING) != 0) return STATUS_INVALID_PARAMETER;
    if (AVecteur && ATailleVecteur != cle->Bloc) return STATUS_INVALID_PARAMETER;
    const bool bourrage = (AIndicateurs & BCRYPT_BLOCK_PADDING) != 0;
    const std::uint32_t b = cle->Bloc;
    // Only padded enciphering accepts a partial block. With AES, 20 bytes without padding are
    // refused.
    if ((!bourrage || !AEnchiffrer) && ATailleEntree % b != 0) return STATUS_INVALID_BUFFER_SIZE;
    // A padded message holds at least one block, since a full block of padding is added even to
    // empty text.
    if (bourrage && !AEnchiffrer && ATailleEntree == 0) return STATUS_INVALID_BUFFER_SIZE;
    // Keeps the length within the int that EVP_CipherUpdate takes, and keeps the padded size from
    // overflowing 32 bits.
    if (ATailleEntree > 0x7FFFFFF0u) return STATUS_INVALID_PARAMETER;

    // Enciphering with padding adds 1 to b bytes; deciphering needs room for
    // the whole input before the padding is removed.
    const std::uint32_t maximum =
        AEnchiffrer && bourrage ? b * (ATailleEntree / b + 1) : ATailleEntree;
    // For AES with padding, 20 bytes answer 32, 16 bytes also answer 32, and 0 bytes answer 16.
    if (!ASortie) {
        *ATailleResultat = maximum;
        return STATUS_SUCCESS;
    }
    if (ATailleSortie < maximum) return STATUS_BUFFER_TOO_SMALL;

    // Held until the call returns: the context and its Chaine entry must advance together, or the
    // next call would fold in the wrong difference.
    std::lock_guard verrouCle(cle->Verrou);
    EVP_CIPHER_CTX* ctx = cle->Contexte(AEnchiffrer);
    if (!ctx) return STATUS_UNSUCCESSFUL;
    const int sens = AEnchiffrer ? 1 : 0;
    std::uint8_t* chaine = cle->Chaine[sens];
    // What turns the context's chaining block into the call's vector (a
    // missing vector is zero).
    std::uint8_t ecart[16];
    // CBC enciphers E(P ^ chain). Feeding P ^ chain ^ V for the first block makes the context
    // compute E(P ^ V), just as if V had been set on it. In deciphering the context gives D(C) ^
    // chain, and the same difference turns that into D(C) ^ V. Later blocks chain on ciphertext
    // and need no correction.
    for (std::uint32_t i = 0; i < b; ++i) ecart[i] = chaine[i] ^ (AVecteur ? AVecteur[i] : 0);
    // Padding is off in the context and the sizes passed are whole blocks, so one update must
    // return as many bytes as it was given. A different count is treated as a failure, and no
    // final call is needed.
    const auto passer = [&](std::uint8_t* ASortieBloc, const std::uint8_t* AEntreeBloc,
                            std::uint32_t ATaille) {
        int n = 0;
        return EVP_CipherUpdate(ctx, ASortieBloc, &n, AEntreeBloc, static_cast<int>(ATaille)) ==
                   1 &&
               static_cast<std::uint32_t>(n) == ATaille;
    };

    if (AEnchiffrer) {
        // The bytes in whole blocks. For 20 bytes with AES, pleins is 16 and 4 bytes are left for
        // the padded block.
        const std::uint32_t pleins = ATailleEntree / b * b;
        const std::uint32_t total = bourrage ? maximum : ATailleEntree;
        // The first block and the padded last one are built aside: the
        // input may be the output.
        std::uint8_t premier[16], dernier[16];
        bool ok = true;
        std::uint32_t fait = 0;
        if (pleins > 0) {
            // Only this first block takes the difference; the rest go straight from input to
            // output.
            for (std::uint32_t i = 0; i < b; ++i) premier[i] = AEntree[i] ^ ecart[i];
            ok = passer(ASortie, premier, b);
            if (ok && pleins > b) ok = passer(ASortie + b, AEntree + b, pleins - b);
            fait = pleins;
        }
        if (ok && bourrage) {
            const std::uint32_t reste = ATailleEntree - pleins;
            std::memcpy(dernier, AEntree + pleins, reste);
            // Each added byte holds the number of bytes added: 4 bytes left over in a 16-byte
            // block are followed by twelve bytes of 12. With nothing left over, a whole block of
            // 16s is written.
            std::memset(dernier + reste, static_cast<int>(b - reste), b - reste);
            // With no whole block before it, the padded block is the first one the context sees,
            // so it is the one that must carry the difference.
            if (pleins == 0)
                for (std::uint32_t i = 0; i < b; ++i) dernier[i] ^= ecart[i];
            ok = passer(ASortie + pleins, dernier, b);
            fait = total;
        }
        if (!ok) {
            cle->Oublier(true);
            return STATUS_UNSUCCESSFUL;
        }
        // False only when nothing was enciphered, that is for empty input without padding; the
        // chain and the vector then stay as they were.
        if (fait >= b) {
            std::memcpy(chaine, ASortie + fait - b, b);
            // The vector carries on from the last enciphered block.
            if (AVecteur) std::memcpy(AVecteur, chaine, b);
        }
        *ATailleResultat = total;
        return STATUS_SUCCESS;
    }

    // Reached only without padding, as empty padded input was refused above. Without this return,
    // the copy below would read before the start of the input.
    if (ATailleEntree == 0) {
        *ATailleResultat = 0;
        return STATUS_SUCCESS;
    }
    // Deciphering in place overwrites the block the vector continues from.
    std::uint8_t dernierEntre[16];
    std::memcpy(dernierEntre, AEntree + ATailleEntree - b, b);
    if (!passer(ASortie, AEntree, ATailleEntree)) {
        cle->Oublier(false);
        return STATUS_UNSUCCESSFUL;
    }
    // Corrects the first block only, and must come before the padding check, because in a
    // one-block message that block also holds the padding.
    for (std::uint32_t i = 0; i < b; ++i) ASortie[i] ^= ecart[i];
    // Done before the padding is judged: the context has already moved past this input, so its
    // copy must follow even when the message is then rejected.
    std::memcpy(chaine, dernierEntre, b);
    std::uint32_t total = ATailleEntree;
    if (bourrage) {
        const std::uint32_t p = ASortie[ATailleEntree - 1];
        // The count must lie between 1 and the block size, and that many final bytes must all
        // equal it. If the last byte is 4, the last four bytes must be 4. As the input is at least
        // one block long, the loop cannot step before the output.
        bool valide = p >= 1 && p <= b;
        for (std::uint32_t i = 1; valide && i <= p; ++i) valide = ASortie[ATailleEntree - i] == p;
        if (!valide) {
            // Nothing of a message that does not decipher is handed back.
            OPENSSL_cleanse(ASortie, ATailleEntree);
            // The caller's vector and result size are left untouched here, and the key remains
            // usable for the next call.
            return STATUS_DATA_ERROR;
        }
        total -= p;
    }
    if (AVecteur) std::memcpy(AVecteur, dernierEntre, b);
    *ATailleResultat = total;
    return STATUS_SUCCESS;
}

}  // namespace

// Each success registers a new object that the caller must close. A cipher opened this way has no
// chaining mode yet, so BCryptSetProperty must come before BCryptGenerateSymmetricKey.
NTSTATUS BCryptOpenAlgorithmProvider(BCRYPT_ALG_HANDLE* AAlgorithme, const char16_t* AIdAlgorithme,
                                     const char16_t* AImplementation, std::uint32_t AIndicateurs) {
    if (!AAlgorithme || !AIdAlgorithme) return STATUS_INVALID_PARAMETER;
    if (AImplementation || AIndicateurs != 0) return STATUS_NOT_SUPPORTED;
    for (const auto& d : kAlgorithmes) {
        if (d.Nom != Texte(AIdAlgorithme)) continue;
        auto algo = std::make_unique<Algorithme>();
        algo->Description = &d;
        *AAlgorithme = Inscrire<BCRYPT_ALG_HANDLE>(std::move(algo));
        return STATUS_SUCCESS;
    }
    return STATUS_NOT_FOUND;
}

// Pseudo-handles are not in the table, so closing one answers STATUS_INVALID_HANDLE. Keys and
// hashes made from the algorithm have taken what they need from it and outlive its closing.
NTSTATUS BCryptCloseAlgorithmProvider(BCRYPT_ALG_HANDLE AAlgorithme, std::uint32_t AIndicateurs) {
    if (AIndicateurs != 0) return STATUS_INVALID_PARAMETER;
    return Supprimer<Algorithme>(AAlgorithme);
}

// Works on algorithm handles only; a key or hash handle does not resolve. A property of the other
// family, such as a digest's block length, answers STATUS_NOT_SUPPORTED.
NTSTATUS BCryptGetProperty(HandleCng AObjet, const char16_t* APropriete, std::uint8_t* ASortie,
                           std::uint32_t ATailleSortie, std::uint32_t* ATailleResultat,
                           std::uint32_t AIndicateurs) {
    if (AIndicateurs != 0 || !APropriete) return STATUS_INVALID_PARAMETER;
    VueAlgorithme vue;
    if (!Resoudre(AObjet, vue)) return STATUS_INVALID_HANDLE;
    const DescriptionAlgorithme& d = *vue.Description;
    const std::u16string_view nom = APropriete;
    if (nom == BCRYPT_OBJECT_LENGTH)
        return Ecrire4(d.Genre == Famille::Empreinte ? sizeof(Hash) : sizeof(Cle), ASortie,
                       ATailleSortie, ATailleResultat);
    if (nom == BCRYPT_HASH_LENGTH && d.Genre == Famille::Empreinte)
        return Ecrire4(static_cast<std::uint32_t>(TailleEmpreinte(d.Empreinte)), ASortie,
                       ATailleSortie, ATailleResultat);
    if (nom == BCRYPT_BLOCK_LENGTH && d.Genre == Famille::Chiffre)
        return Ecrire4(d.Bloc, ASortie, ATailleSortie, ATailleResultat);
    if (nom == BCRYPT_CHAINING_MODE && d.Genre == Famille::Chiffre) {
        if (!ATailleResultat) return STATUS_INVALID_PARAMETER;
        const std::u16string_view mode = BCRYPT_CHAIN_MODE_CBC;
        // Size in bytes with the terminating null: 15 characters plus one, at 2 bytes each, make
        // 32.
        const auto taille = static_cast<std::uint32_t>((mode.size() + 1) * 2);
        *ATailleResultat = taille;
        if (!ASortie) return STATUS_SUCCESS;
        if (ATailleSortie < taille) return STATUS_BUFFER_TOO_SMALL;
        std::memcpy(ASortie, BCRYPT_CHAIN_MODE_CBC, taille);
        return STATUS_SUCCESS;
    }
    return STATUS_NOT_SUPPORTED;
}

NTSTATUS BCryptSetProperty(HandleCng AObjet, const char16_t* APropriete,
                           const std::uint8_t* AEntree, std::uint32_t ATailleEntree,
                           std::uint32_t AIndicateurs) {
    if (AIndicateurs != 0 || !APropriete || !AEntree) return STATUS_INVALID_PARAMETER;
    // The built-in algorithms are shared and cannot be changed.
    if (EstPseudoHandleCng(AObjet)) return STATUS_INVALID_HANDLE;
    Algorithme* a = Trouver<Algorithme>(AObjet);
    if (!a) return STATUS_INVALID_HANDLE;
    if (std::u16string_view(APropriete) != BCRYPT_CHAINING_MODE ||
        a->Description->Genre != Famille::Chiffre)
        return STATUS_NOT_SUPPORTED;
    // The text, with or without its terminating null character.
    std::u16string valeur(ATailleEntree / 2, u'\0');
    // Copied as bytes, so the input need not be aligned for char16_t. Both 30 bytes (text alone)
    // and 32 (text and null) lead to the same 15 characters.
    std::memcpy(valeur.data(), AEntree, valeur.size() * 2);
    if (!valeur.empty() && valeur.back() == u'\0') valeur.pop_back();
    if (valeur != BCRYPT_CHAIN_MODE_CBC) return STATUS_NOT_SUPPORTED;
    a->ModeCbc = true;
    return STATUS_SUCCESS;
}

// Only the cipher and the secret are recorded here. Keying waits for the first call in each
// direction, so a failure of it shows up as STATUS_UNSUCCESSFUL from BCryptEncrypt or
// BCryptDecrypt.
NTSTATUS BCryptGenerateSymmetricKey(BCRYPT_ALG_HANDLE AAlgorithme, BCRYPT_KEY_HANDLE* ACle,
                                    std::uint8_t* /*AObjetCle*/, std::uint32_t /*ATailleObjetCle*/,
                                    const std::uint8_t* ASecret, std::uint32_t ATailleSecret,
                                    std::uint32_t AIndicateurs) {
    if (!ACle || !ASecret || AIndicateurs != 0) return STATUS_INVALID_PARAMETER;
    VueAlgorithme vue;
    if (!Resoudre(AAlgorithme, vue)) return STATUS_INVALID_HANDLE;
    if (vue.Description->Genre != Famille::Chiffre) return STATUS_INVALID_HANDLE;
    // Only CBC is offered: an algorithm opened without that mode has none.
    if (!vue.ModeCbc) return STATUS_NOT_SUPPORTED;
    const EVP_CIPHER* methode = MethodeChiffre(*vue.Description, ATailleSecret);
    if (!methode) return STATUS_INVALID_PARAMETER;
    auto cle = std::make_unique<Cle>();
    if (!cle->Contextes[0] || !cle->Contextes[1]) return STATUS_NO_MEMORY;
    cle->Methode = methode;
    cle->Bloc = vue.Description->Bloc;
    cle->Octets = OctetsSecrets(ASecret, ATailleSecret);
    *ACle = Inscrire<BCRYPT_KEY_HANDLE>(std::move(cle));
    return STATUS_SUCCESS;
}

NTSTATUS BCryptDestroyKey(BCRYPT_KEY_HANDLE ACle) {
    return Supprimer<Cle>(ACle);
}

NTSTATUS BCryptEncrypt(BCRYPT_KEY_HANDLE ACle, const std::uint8_t* AEntree,
                       std::uint32_t ATailleEntree, void* AInfosBourrage, std::uint8_t* AVecteur,
                       std::uint32_t ATailleVecteur, std::uint8_t* ASortie,
                       std::uint32_t ATailleSortie, std::uint32_t* ATailleResultat,
                       std::uint32_t AIndicateurs) {
    return Chiffrer(true, ACle, AEntree, ATailleEntree, AInfosBourrage, AVecteur, ATailleVecteur,
                    ASortie, ATailleSortie, ATailleResultat, AIndicateurs);
}

NTSTATUS BCryptDecrypt(BCRYPT_KEY_HANDLE ACle, const std::uint8_t* AEntree,
                       std::uint32_t ATailleEntree, void* AInfosBourrage, std::uint8_t* AVecteur,
                       std::uint32_t ATailleVecteur, std::uint8_t* ASortie,
                       std::uint32_t ATailleSortie, std::uint32_t* ATailleResultat,
                       std::uint32_t AIndicateurs) {
    return Chiffrer(false, ACle, AEntree, ATailleEntree, AInfosBourrage, AVecteur, ATailleVecteur,
                    ASortie, ATailleSortie, ATailleResultat, AIndicateurs);
}

NTSTATUS BCryptCreateHash(BCRYPT_ALG_HANDLE AAlgorithme, BCRYPT_HASH_HANDLE* AHash,
                          std::uint8_t* /*AObjetHash*/, std::uint32_t /*ATailleObjetHash*/,
                          const std::uint8_t* ASecret, std::uint32_t ATailleSecret,
                          std::uint32_t AIndicateurs) {
    if (!AHash || AIndicateurs != 0) return STATUS_INVALID_PARAMETER;
    if (ASecret || ATailleSecret) return STATUS_NOT_SUPPORTED;
    VueAlgorithme vue;
    if (!Resoudre(AAlgorithme, vue) || vue.Description->Genre != Famille::Empreinte)
        return STATUS_INVALID_HANDLE;
    // Creating the digest or registering it may throw. The bad_alloc handler must come first,
    // since the std::exception one would catch it too. The caller's handle is not written in
    // either case.
    try {
        *AHash = Inscrire<BCRYPT_HASH_HANDLE>(std::make_unique<Hash>(vue.Description->Empreinte));
    } catch (const std::bad_alloc&) {
        return STATUS_NO_MEMORY;
    } catch (const std::exception&) {
        return STATUS_UNSUCCESSFUL;
    }
    return STATUS_SUCCESS;
}

NTSTATUS BCryptHashData(BCRYPT_HASH_HANDLE AHash, const std::uint8_t* AEntree,
                        std::uint32_t ATailleEntree, std::uint32_t AIndicateurs) {
    // A null input is accepted when its length is 0.
    if (AIndicateurs != 0 || (!AEntree && ATailleEntree)) return STATUS_INVALID_PARAMETER;
    Hash* h = Trouver<Hash>(AHash);
    if (!h) return STATUS_INVALID_HANDLE;
    try {
        h->Calcul.Ajouter(AEntree, ATailleEntree);
    } catch (const std::exception&) {
        return STATUS_UNSUCCESSFUL;
    }
    return STATUS_SUCCESS;
}

NTSTATUS BCryptFinishHash(BCRYPT_HASH_HANDLE AHash, std::uint8_t* ASortie,
                          std::uint32_t ATailleSortie, std::uint32_t AIndicateurs) {
    if (AIndicateurs != 0 || !ASortie) return STATUS_INVALID_PARAMETER;
    Hash* h = Trouver<Hash>(AHash);
    if (!h) return STATUS_INVALID_HANDLE;
    // Checked before Terminer, so a call refused for its size leaves the running digest as it was.
    // SHA256, for example, wants exactly 32.
    if (ATailleSortie != TailleEmpreinte(h->Calcul.Algorithme())) return STATUS_INVALID_PARAMETER;
    try {
        const auto empreinte = h->Calcul.Terminer();
        std::memcpy(ASortie, empreinte.data(), empreinte.size());
    } catch (const std::exception&) {
        return STATUS_UNSUCCESSFUL;
    }
    return STATUS_SUCCESS;
}

NTSTATUS BCryptDestroyHash(BCRYPT_HASH_HANDLE AHash) {
    return Supprimer<Hash>(AHash);
}

// Hashes in one step without registering an object, so there is nothing to destroy afterwards.
// With a pseudo-handle the shared table is not consulted at all.
NTSTATUS BCryptHash(BCRYPT_ALG_HANDLE AAlgorithme, const std::uint8_t* ASecret,
                    std::uint32_t ATailleSecret, const std::uint8_t* AEntree,
                    std::uint32_t ATailleEntree, std::uint8_t* ASortie,
                    std::uint32_t ATailleSortie) {
    if (ASecret || ATailleSecret) return STATUS_NOT_SUPPORTED;
    if ((!AEntree && ATailleEntree) || !ASortie) return STATUS_INVALID_PARAMETER;
    VueAlgorithme vue;
    if (!Resoudre(AAlgorithme, vue) || vue.Description->Genre != Famille::Empreinte)
        return STATUS_INVALID_HANDLE;
    if (ATailleSortie != TailleEmpreinte(vue.Description->Empreinte))
        return STATUS_INVALID_PARAMETER;
    try {
        const auto empreinte =
            CalculerEmpreinte(vue.Description->Empreinte, AEntree, ATailleEntree);
        std::memcpy(ASortie, empreinte.data(), empreinte.size());
    } catch (const std::exception&) {
        return STATUS_UNSUCCESSFUL;
    }
    return STATUS_SUCCESS;
}

NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE AAlgorithme, std::uint8_t* ATampon,
                         std::uint32_t ATaille, std::uint32_t AIndicateurs) {
    if (AAlgorithme != 0 || AIndicateurs != BCRYPT_USE_SYSTEM_PREFERRED_RNG)
        return STATUS_INVALID_PARAMETER;
    // Placed before the pointer check, so a null buffer is accepted for 0 bytes.
    if (ATaille == 0) return STATUS_SUCCESS;
    if (!ATampon) return STATUS_INVALID_PARAMETER;
    // RAND_bytes takes an int: large requests go in slices.
    while (ATaille > 0) {
        // At most 1 GiB at a time: a request for 2.5 GiB takes slices of 1, 1 and 0.5 GiB. If a
        // later slice fails, the earlier ones have already been written, so the buffer must not be
        // used on failure.
        const std::uint32_t tranche = std::min<std::uint32_t>(ATaille, 1u << 30);
        if (RAND_bytes(ATampon, static_cast<int>(tranche)) != 1) return STATUS_UNSUCCESSFUL;
        ATampon += tranche;
        ATaille -= tranche;
    }
    return STATUS_SUCCESS;
}

// Walks the whole table under its lock and counts algorithm objects only; keys, hashes and uses of
// pseudo-handles do not add to it.
std::uint32_t NombreAlgorithmesOuverts() {
    std::lock_guard verrou(GVerrou);
    return static_cast<std::uint32_t>(std::count_if(
        Objets().begin(), Objets().end(),
        [](const auto& e) { return dynamic_cast<const Algorithme*>(e.second.get()) != nullptr; }));
}

}  // namespace vx::plateforme
