#include "transport/chiffrement/FabriqueChiffreurAES.h"

#include <algorithm>

#include <openssl/crypto.h>

#include <atomic>
#include <string>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/Utf.h"
#include "transport/chiffrement/ChiffreurSymetriqueCapi.h"
#include "transport/chiffrement/ChiffreurSymetriqueCng.h"
#include "transport/chiffrement/VXBCryptExcept.h"
#include "transport/constantes/ConstantesChiffrement.h"
#include "transport/hachage/Hachage.h"

namespace vx {

namespace P = plateforme;

namespace {

std::atomic<bool> GUtiliserCapiPourAES{false};

// Bytes overwritten with zeros when they go.
struct OctetsSecrets {
    Octets Valeur;
    ~OctetsSecrets() { OPENSSL_cleanse(Valeur.data(), Valeur.size()); }
};

PChiffreur DepuisUtf8(const String& ATexte) {
    OctetsSecrets secret;
    std::string utf8 = Utf16VersUtf8(ATexte);
    secret.Valeur.assign(utf8.begin(), utf8.end());
    OPENSSL_cleanse(utf8.data(), utf8.size());
    return CreerChiffreurAESDepuisSecret(secret.Valeur);
}

String LoginNormalise(StringView ALogin, TOptionsComparaison AOptions) {
    return Chaine::NormaliserPourComparaison(ALogin, AOptions, true);
}

}  // namespace

bool UtiliserCapiPourAES() {
    return GUtiliserCapiPourAES.load(std::memory_order_relaxed);
}

void DefinirUtiliserCapiPourAES(bool AValeur) {
    GUtiliserCapiPourAES.store(AValeur, std::memory_order_relaxed);
}

PChiffreur CreerChiffreurSymetrique(P::BCRYPT_ALG_HANDLE AAlgorithme, const Octets& ACle,
                                    const Octets& AVecteur) {
    if (AVecteur.empty() && UtiliserCapiPourAES())
        return Creer<TChiffreurSymetriqueCapi>(AAlgorithme, ACle);
    return Creer<TChiffreurSymetriqueCng>(AAlgorithme, ACle, AVecteur);
}

PChiffreur CreerChiffreurAES(const Octets& ACle, const Octets& AVecteur) {
    return CreerChiffreurSymetrique(P::BCRYPT_AES_CBC_ALG_HANDLE, ACle, AVecteur);
}

PChiffreur CreerChiffreurAESDepuisSecret(const Octets& ASecret) {
    OctetsSecrets d, cle;
    d.Valeur.resize(48);
    Hachage::HacherOctets(P::BCRYPT_SHA384_ALG_HANDLE, ASecret, d.Valeur.data(), d.Valeur.size());
    cle.Valeur.assign(d.Valeur.begin(), d.Valeur.begin() + 32);
    const Octets vecteur(d.Valeur.begin() + 32, d.Valeur.end());
    return CreerChiffreurAES(cle.Valeur, vecteur);
}

PChiffreur CreerChiffreurAESDepuisTexte(StringView ATexte) {
    return DepuisUtf8(String(ATexte));
}

PChiffreur CreerChiffreurAESSecretOptionnel(const std::optional<Octets>& ASecret) {
    if (!ASecret) return nullptr;
    return CreerChiffreurAESDepuisSecret(*ASecret);
}

PChiffreur CreerChiffreurAESParDefaut() {
    return CreerChiffreurAES(CleCanalParDefaut(), {});
}

String TexteCanalLogin(StringView ALogin) {
    return u"$" +
           LoginNormalise(ALogin, {TOptionComparaison::ocIgnorerCasse,
                                   TOptionComparaison::ocIgnorerNonEspacants}) +
           u"$";
}

String TexteCanalLoginMotDePasse(StringView ALogin, TOptionsComparaison AOptionsLogin,
                                 StringView AMotDePasse) {
    String texte = u"$" + LoginNormalise(ALogin, AOptionsLogin);
    texte += u'-';
    texte += AMotDePasse;
    texte += u'$';
    return texte;
}

PChiffreur CreerChiffreurAESLogin(StringView ALogin) {
    return DepuisUtf8(TexteCanalLogin(ALogin));
}

PChiffreur CreerChiffreurAESLoginMotDePasse(StringView ALogin, TOptionsComparaison AOptionsLogin,
                                            StringView AMotDePasse) {
    String texte = TexteCanalLoginMotDePasse(ALogin, AOptionsLogin, AMotDePasse);
    PChiffreur chiffreur = DepuisUtf8(texte);
    OPENSSL_cleanse(texte.data(), texte.size() * sizeof(Char));
    return chiffreur;
}

void GenererOctetsAleatoires(void* ATampon, std::size_t ATaille) {
    auto* p = static_cast<std::uint8_t*>(ATampon);
    while (ATaille > 0) {
        const std::size_t tranche = std::min<std::size_t>(ATaille, std::size_t{1} << 30);
        VXBCryptExcept::BCryptGenRandom(0, p, static_cast<std::uint32_t>(tranche),
                                        P::BCRYPT_USE_SYSTEM_PREFERRED_RNG);
        p += tranche;
        ATaille -= tranche;
    }
}

Octets OctetsAleatoires(std::size_t ATaille) {
    Octets r(ATaille);
    if (ATaille) GenererOctetsAleatoires(r.data(), ATaille);
    return r;
}

bool AutoTesterChiffreurAES() {
    DefinirUtiliserCapiPourAES(false);
    bool reussi = false;
    try {
        const Octets cle(kCleAutoTestAES.begin(), kCleAutoTestAES.end());
        const Octets message(kMessageAutoTestAES,
                             kMessageAutoTestAES + sizeof kMessageAutoTestAES - 1);
        PChiffreur chiffreur = CreerChiffreurAES(cle, {});
        const Octets chiffre = chiffreur->Chiffrer(message);
        const bool premier = chiffreur->Verifier(message, chiffre);
        const bool second = chiffreur->Verifier(message, chiffre);
        reussi = premier && second;
    } catch (const Exception&) {
        reussi = false;
    }
    DefinirUtiliserCapiPourAES(!reussi);
    return !reussi;
}

namespace {

// A clear text wiped when it goes.
struct TTexteClairEphemere {
    String Texte;
    ~TTexteClairEphemere() { std::fill(Texte.begin(), Texte.end(), u'\0'); }
};

}  // namespace

PChiffreur CreerChiffreurAESLogin(const TypeLoginChiffre& ALogin) {
    const TTexteClairEphemere login{ALogin.EnClair()};
    return CreerChiffreurAESLogin(login.Texte);
}

PChiffreur CreerChiffreurAESLoginMotDePasse(const TypeLoginChiffre& ALogin, TOptionsComparaison AOptionsLogin,
                                            const TypeMotDePasseChiffre& AMotDePasse) {
    const TTexteClairEphemere login{ALogin.EnClair()};
    const TTexteClairEphemere motDePasse{AMotDePasse.EnClair()};
    return CreerChiffreurAESLoginMotDePasse(login.Texte, AOptionsLogin, motDePasse.Texte);
}

}  // namespace vx
