#include "transport/chiffrement/FabriqueChiffreurAES.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Chaine.h"
#include "platform/memoire/OctetsSecrets.h"
#include "platform/memoire/TexteSecret.h"
#include "transport/chiffrement/ChiffreurSymetriqueCapi.h"
#include "transport/chiffrement/ChiffreurSymetriqueCng.h"
#include "transport/chiffrement/ClairUtf8.h"
#include "transport/constantes/ConstantesChiffrement.h"
#include "transport/hachage/Hachage.h"
#include "transport/primitives/VXBCryptExcept.h"

namespace vx {

namespace P = plateforme;
using P::OctetsSecrets;
using P::TexteSecret;

namespace {

std::atomic<bool> GUtiliserCapiPourAES{false};

PChiffreur DepuisUtf8(StringView ATexte) {
    const OctetsSecrets secret = ClairUtf8(ATexte);
    return CreerChiffreurAESDepuisSecret(secret.Valeur());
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
    OctetsSecrets d(48);
    Hachage::HacherOctets(P::BCRYPT_SHA384_ALG_HANDLE, ASecret, d.data(), d.size());
    const OctetsSecrets cle(d.data(), 32);
    const Octets vecteur(d.data() + 32, d.data() + d.size());
    return CreerChiffreurAES(cle.Valeur(), vecteur);
}

PChiffreur CreerChiffreurAESDepuisTexte(StringView ATexte) {
    return DepuisUtf8(ATexte);
}

PChiffreur CreerChiffreurAESSecretOptionnel(const std::optional<Octets>& ASecret) {
    if (!ASecret) return nullptr;
    return CreerChiffreurAESDepuisSecret(*ASecret);
}

PChiffreur CreerChiffreurAESParDefaut() {
    return CreerChiffreurAES(CleCanalParDefaut(), {});
}

PChiffreur CreerChiffreurAESAuthentificationFixe() {
    return CreerChiffreurAES(CleAuthentificationFixe(), {});
}

String TexteCanalLogin(StringView ALogin) {
    return u"$" +
           LoginNormalise(ALogin, {TOptionComparaison::ocIgnorerCasse,
                                   TOptionComparaison::ocIgnorerNonEspacants}) +
           u"$";
}

String TexteCanalLoginMotDePasse(StringView ALogin, TOptionsComparaison AOptionsLogin,
                                 StringView AMotDePasse) {
    const String login = LoginNormalise(ALogin, AOptionsLogin);
    String texte;
    // Sized once: growing after the password is in would free a copy of it.
    texte.reserve(login.size() + AMotDePasse.size() + 3);
    texte += u'$';
    texte += login;
    texte += u'-';
    texte += AMotDePasse;
    texte += u'$';
    return texte;
}

PChiffreur CreerChiffreurAESLogin(StringView ALogin) {
    const TexteSecret texte(TexteCanalLogin(ALogin));
    return DepuisUtf8(texte);
}

PChiffreur CreerChiffreurAESLoginMotDePasse(StringView ALogin, TOptionsComparaison AOptionsLogin,
                                            StringView AMotDePasse) {
    const TexteSecret texte(TexteCanalLoginMotDePasse(ALogin, AOptionsLogin, AMotDePasse));
    return DepuisUtf8(texte);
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

PChiffreur CreerChiffreurAESLogin(const TypeLoginChiffre& ALogin) {
    const TexteSecret login(ALogin.EnClair());
    return CreerChiffreurAESLogin(StringView(login));
}

PChiffreur CreerChiffreurAESLoginMotDePasse(const TypeLoginChiffre& ALogin,
                                            TOptionsComparaison AOptionsLogin,
                                            const TypeMotDePasseChiffre& AMotDePasse) {
    const TexteSecret login(ALogin.EnClair());
    const TexteSecret motDePasse(AMotDePasse.EnClair());
    return CreerChiffreurAESLoginMotDePasse(StringView(login), AOptionsLogin,
                                            StringView(motDePasse));
}

}  // namespace vx
