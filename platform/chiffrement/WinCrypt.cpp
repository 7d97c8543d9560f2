#include "platform/chiffrement/WinCrypt.h"

#include <openssl/evp.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/memoire/OctetsSecrets.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx::plateforme {

namespace {

struct alignas(16) Objet {
    virtual ~Objet() = default;
};

struct Fournisseur : Objet {};

struct Cle : Objet {
    HCRYPTPROV Contexte = 0;
    const EVP_CIPHER* Methode = nullptr;
    std::uint32_t Bloc = 0;
    OctetsSecrets Octets;
    std::uint8_t VecteurDepart[16] = {};
    std::uint8_t Vecteur[16] = {};
};

std::mutex GVerrou;
std::unordered_map<std::uintptr_t, std::unique_ptr<Objet>>& Objets() {
    static auto* objets = new std::unordered_map<std::uintptr_t, std::unique_ptr<Objet>>();
    return *objets;
}

std::uintptr_t Inscrire(std::unique_ptr<Objet> AObjet) {
    const auto h = reinterpret_cast<std::uintptr_t>(AObjet.get());
    std::lock_guard verrou(GVerrou);
    Objets().emplace(h, std::move(AObjet));
    return h;
}

template <class T>
T* Trouver(std::uintptr_t AHandle) {
    std::lock_guard verrou(GVerrou);
    auto it = Objets().find(AHandle);
    return it == Objets().end() ? nullptr : dynamic_cast<T*>(it->second.get());
}

template <class T>
bool Supprimer(std::uintptr_t AHandle) {
    std::unique_ptr<Objet> objet;
    std::lock_guard verrou(GVerrou);
    auto it = Objets().find(AHandle);
    if (it == Objets().end() || !dynamic_cast<T*>(it->second.get())) return false;
    objet = std::move(it->second);
    Objets().erase(it);
    return true;
}

bool Echec(CodeErreur ACode) {
    DefinirDerniereErreur(ACode);
    return false;
}

// The key, while the context it was imported into lives.
Cle* CleUtilisable(HCRYPTKEY ACle) {
    Cle* cle = Trouver<Cle>(ACle);
    if (!cle || !Trouver<Fournisseur>(cle->Contexte)) return nullptr;
    return cle;
}

// Key blobs and key parameters are little-endian.
using PetitBoutiste::Lire32;

bool Operer(bool AEnchiffrer, Cle& ACle, bool AFinal, std::uint8_t* ADonnees, std::uint32_t ATaille,
            std::uint32_t& AResultat) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return Echec(ERROR_NOT_ENOUGH_MEMORY);
    OctetsSecrets sortie(ATaille + ACle.Bloc);
    int n1 = 0, n2 = 0;
    bool ok = EVP_CipherInit_ex2(ctx, ACle.Methode, ACle.Octets.data(), ACle.Vecteur,
                                 AEnchiffrer ? 1 : 0, nullptr) == 1;
    EVP_CIPHER_CTX_set_padding(ctx, AFinal ? 1 : 0);
    ok = ok && EVP_CipherUpdate(ctx, sortie.data(), &n1, ADonnees, static_cast<int>(ATaille)) == 1;
    const bool finOk = ok && EVP_CipherFinal_ex(ctx, sortie.data() + n1, &n2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!finOk) {
        return Echec(ok ? NTE_BAD_DATA : NTE_BAD_KEY);
    }
    AResultat = static_cast<std::uint32_t>(n1 + n2);
    if (AFinal) {
        std::memcpy(ACle.Vecteur, ACle.VecteurDepart, ACle.Bloc);
    } else if (ATaille >= ACle.Bloc) {
        const std::uint8_t* chiffre = AEnchiffrer ? sortie.data() + AResultat : ADonnees + ATaille;
        std::memcpy(ACle.Vecteur, chiffre - ACle.Bloc, ACle.Bloc);
    }
    std::memcpy(ADonnees, sortie.data(), AResultat);
    return true;
}

}  // namespace

bool CryptAcquireContext(HCRYPTPROV* AContexte, const char16_t* AConteneur,
                         const char16_t* /*AFournisseur*/, std::uint32_t ATypeFournisseur,
                         std::uint32_t AIndicateurs) {
    if (!AContexte) return Echec(ERROR_INVALID_PARAMETER);
    if (ATypeFournisseur != PROV_RSA_AES) return Echec(NTE_PROV_TYPE_NOT_DEF);
    if (AConteneur || AIndicateurs != CRYPT_VERIFYCONTEXT) return Echec(NTE_BAD_FLAGS);
    *AContexte = Inscrire(std::make_unique<Fournisseur>());
    return true;
}

bool CryptReleaseContext(HCRYPTPROV AContexte, std::uint32_t AIndicateurs) {
    if (AIndicateurs != 0) return Echec(NTE_BAD_FLAGS);
    return Supprimer<Fournisseur>(AContexte) || Echec(ERROR_INVALID_HANDLE);
}

bool CryptImportKey(HCRYPTPROV AContexte, const std::uint8_t* ADonnees, std::uint32_t ATaille,
                    HCRYPTKEY AClePublique, std::uint32_t AIndicateurs, HCRYPTKEY* ACle) {
    if (!ACle || !ADonnees) return Echec(ERROR_INVALID_PARAMETER);
    if (!Trouver<Fournisseur>(AContexte)) return Echec(ERROR_INVALID_HANDLE);
    if (AClePublique != 0 || (AIndicateurs & ~CRYPT_EXPORTABLE) != 0) return Echec(NTE_BAD_FLAGS);
    if (ATaille < 12 || ADonnees[0] != PLAINTEXTKEYBLOB) return Echec(NTE_BAD_TYPE);
    if (ADonnees[1] != CUR_BLOB_VERSION) return Echec(NTE_BAD_DATA);
    const ALG_ID algo = Lire32(ADonnees + 4);
    const std::uint32_t longueur = Lire32(ADonnees + 8);
    if (longueur != ATaille - 12) return Echec(NTE_BAD_DATA);
    const EVP_CIPHER* methode = nullptr;
    std::uint32_t attendue = 0;
    switch (algo) {
        case CALG_AES_128:
            methode = EVP_aes_128_cbc(), attendue = 16;
            break;
        case CALG_AES_192:
            methode = EVP_aes_192_cbc(), attendue = 24;
            break;
        case CALG_AES_256:
            methode = EVP_aes_256_cbc(), attendue = 32;
            break;
        case CALG_3DES:
            methode = EVP_des_ede3_cbc(), attendue = 24;
            break;
        default:
            return Echec(NTE_BAD_ALGID);
    }
    if (longueur != attendue) return Echec(NTE_BAD_DATA);
    auto cle = std::make_unique<Cle>();
    cle->Contexte = AContexte;
    cle->Methode = methode;
    cle->Bloc = algo == CALG_3DES ? 8 : 16;
    cle->Octets = OctetsSecrets(ADonnees + 12, ATaille - 12);
    *ACle = Inscrire(std::move(cle));
    return true;
}

bool CryptSetKeyParam(HCRYPTKEY ACle, std::uint32_t AParametre, const std::uint8_t* ADonnees,
                      std::uint32_t AIndicateurs) {
    Cle* cle = CleUtilisable(ACle);
    if (!cle) return Echec(ERROR_INVALID_HANDLE);
    if (!ADonnees || AIndicateurs != 0) return Echec(ERROR_INVALID_PARAMETER);
    switch (AParametre) {
        case KP_MODE:
            return Lire32(ADonnees) == CRYPT_MODE_CBC || Echec(NTE_BAD_DATA);
        case KP_IV:
            std::memcpy(cle->VecteurDepart, ADonnees, cle->Bloc);
            std::memcpy(cle->Vecteur, ADonnees, cle->Bloc);
            return true;
        default:
            return Echec(NTE_BAD_TYPE);
    }
}

bool CryptDestroyKey(HCRYPTKEY ACle) {
    return Supprimer<Cle>(ACle) || Echec(ERROR_INVALID_HANDLE);
}

bool CryptEncrypt(HCRYPTKEY ACle, HCRYPTHASH AHash, bool AFinal, std::uint32_t AIndicateurs,
                  std::uint8_t* ADonnees, std::uint32_t* ATailleDonnees,
                  std::uint32_t ATailleTampon) {
    Cle* cle = CleUtilisable(ACle);
    if (!cle) return Echec(ERROR_INVALID_HANDLE);
    if (AHash != 0 || AIndicateurs != 0) return Echec(NTE_BAD_FLAGS);
    if (!ATailleDonnees || *ATailleDonnees > 0x7FFFFFF0u) return Echec(ERROR_INVALID_PARAMETER);
    const std::uint32_t n = *ATailleDonnees;
    if (!AFinal && n % cle->Bloc != 0) return Echec(NTE_BAD_LEN);
    const std::uint32_t attendu = AFinal ? cle->Bloc * (n / cle->Bloc + 1) : n;
    if (!ADonnees || ATailleTampon < attendu) {
        *ATailleDonnees = attendu;
        return Echec(ERROR_MORE_DATA);
    }
    return Operer(true, *cle, AFinal, ADonnees, n, *ATailleDonnees);
}

bool CryptDecrypt(HCRYPTKEY ACle, HCRYPTHASH AHash, bool AFinal, std::uint32_t AIndicateurs,
                  std::uint8_t* ADonnees, std::uint32_t* ATailleDonnees) {
    Cle* cle = CleUtilisable(ACle);
    if (!cle) return Echec(ERROR_INVALID_HANDLE);
    if (AHash != 0 || AIndicateurs != 0) return Echec(NTE_BAD_FLAGS);
    if (!ATailleDonnees || *ATailleDonnees > 0x7FFFFFF0u) return Echec(ERROR_INVALID_PARAMETER);
    const std::uint32_t n = *ATailleDonnees;
    if (n % cle->Bloc != 0 || (AFinal && n == 0)) return Echec(NTE_BAD_DATA);
    if (!ADonnees) return Echec(ERROR_INVALID_PARAMETER);
    return Operer(false, *cle, AFinal, ADonnees, n, *ATailleDonnees);
}

}  // namespace vx::plateforme
