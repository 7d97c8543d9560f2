#pragma once
// Every AES cipher of the system is made here: the implementation chosen
// (primitive layer, or the older layer when the primitive one failed its
// self-test), keys derived from secrets by SHA-384, the default channel
// cipher, the channel ciphers that follow from the user's login and
// password, and the system's random bytes.
//
// Derivation: d = SHA-384(secret); key = d[0..31] (AES-256), vector =
// d[32..47]. Channel texts, in UTF-8: "$" + login + "$" and
// "$" + login + "-" + password + "$", the login normalised for comparison
// (Turkish i's folded).

#include <cstddef>
#include <optional>

#include "foundation/text/Collation.h"
#include "platform/chiffrement/BCrypt.h"
#include "transport/chiffrement/I_Chiffreur.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"

namespace vx {

// True when the primitive layer's AES failed its self-test. Written once
// at start-up, before other threads use ciphers.
bool UtiliserCapiPourAES();
void DefinirUtiliserCapiPourAES(bool AValeur);

// The older layer's cipher when AVecteur is empty and UtiliserCapiPourAES;
// otherwise the primitive layer's.
PChiffreur CreerChiffreurSymetrique(plateforme::BCRYPT_ALG_HANDLE AAlgorithme, const Octets& ACle,
                                    const Octets& AVecteur);
PChiffreur CreerChiffreurAES(const Octets& ACle, const Octets& AVecteur);
PChiffreur CreerChiffreurAESDepuisSecret(const Octets& ASecret);
// The secret is the text's UTF-8 bytes.
PChiffreur CreerChiffreurAESDepuisTexte(StringView ATexte);
// No cipher (nil) for an absent secret; an empty one still derives a key.
PChiffreur CreerChiffreurAESSecretOptionnel(const std::optional<Octets>& ASecret);
// AES-128-CBC with the default channel key (ConstantesChiffrement.h) and an
// all-zero vector. It protects nothing from anyone holding a program of the
// product: no secret may travel under it.
PChiffreur CreerChiffreurAESParDefaut();
// AES-128-CBC with the fixed authentication key (ConstantesChiffrement.h)
// and an all-zero vector: the token login's answers. The same warning
// holds: it authenticates nobody.
PChiffreur CreerChiffreurAESAuthentificationFixe();

// The channel texts.
String TexteCanalLogin(StringView ALogin);
String TexteCanalLoginMotDePasse(StringView ALogin, TOptionsComparaison AOptionsLogin,
                                 StringView AMotDePasse);
// The cipher of the login-only channel text (login normalised ignoring case
// and accents), from the clear login.
PChiffreur CreerChiffreurAESLogin(StringView ALogin);
// The cipher of the login-and-password channel text: the login normalised
// with the options the server answered, the password value used exactly as
// given (the sign-in passes the deciphered digest of the password, the
// value the server holds).
PChiffreur CreerChiffreurAESLoginMotDePasse(StringView ALogin, TOptionsComparaison AOptionsLogin,
                                            StringView AMotDePasse);
// The same from the enciphered values the sign-in screens hold; the clear
// texts live only for the derivation and are wiped after it.
PChiffreur CreerChiffreurAESLogin(const TypeLoginChiffre& ALogin);
PChiffreur CreerChiffreurAESLoginMotDePasse(const TypeLoginChiffre& ALogin,
                                            TOptionsComparaison AOptionsLogin,
                                            const TypeMotDePasseChiffre& AMotDePasse);

// Fills ATaille bytes from the system's CSPRNG.
void GenererOctetsAleatoires(void* ATampon, std::size_t ATaille);
// A new array of ATaille random bytes (empty for 0).
Octets OctetsAleatoires(std::size_t ATaille);

// The start-up self-test of the primitive layer's AES: enciphers a fixed
// message under a fixed key and checks it twice; UtiliserCapiPourAES
// becomes True unless both checks pass. The application's initialisation
// runs it once. Returns UtiliserCapiPourAES.
bool AutoTesterChiffreurAES();

}  // namespace vx
