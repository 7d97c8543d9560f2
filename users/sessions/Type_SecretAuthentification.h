#pragma once
// The authentication secret of one user of the users database: login,
// password status, salted digest of the password, salt, date of the last
// change and, for an initial password, the password itself. Every value is
// kept enciphered and deciphered only for the operation that needs it.
//
// The server keeps only the digest of a personalised password; a client
// proves it knows the password by computing the same digest from the salt
// it is handed at identification (HacherMotDePasseChiffre).
//
// Digest: the 64 upper-case hexadecimal digits of SHA-256 over the UTF-8
// bytes of the salt's clear text directly followed by the password's (the
// password folded for case and accents when normalising), enciphered.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/DateTime.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "users/sessions/Type_SecretAuthentification.vxd.h"

namespace vx {

VX_RESOURCESTRING(Type_SecretAuthentification_RS_Administratif, u"Administratif");
VX_RESOURCESTRING(Type_SecretAuthentification_RS_Enseignant, u"Enseignant");
VX_RESOURCESTRING(Type_SecretAuthentification_RS_RorEvaredaz, u"Ror Evaredaz");
VX_RESOURCESTRING(Type_SecretAuthentification_RS_Inconnu, u"???");
VX_RESOURCESTRING(Type_SecretAuthentification_RS_PersonnaliseParUtilisateur,
                  u"L'utilisateur a personnalisé son mot de passe");
VX_RESOURCESTRING(Type_SecretAuthentification_RS_NonModifieDepuis,
                  u"Le mot de passe n'a pas été modifié depuis %d jours.");
VX_RESOURCESTRING(Type_SecretAuthentification_RS_MotDePasse, u"Mot de passe : %s");
VX_RESOURCESTRING(
    Type_SecretAuthentification_RS_DevraPersonnaliser,
    u"L'utilisateur devra impérativement personnaliser son mot de passe à la prochaine connexion");
VX_RESOURCESTRING(Type_SecretAuthentification_RS_MemeIdentifiant,
                  u"Vous avez spécifié le même identifiant !");
VX_RESOURCESTRING(Type_SecretAuthentification_RS_IdentifiantTropCourt,
                  u"Le nouvel identifiant doit avoir au minimum %d caractères.");
VX_RESOURCESTRING(Type_SecretAuthentification_RS_IdentifiantEgalMotDePasse,
                  u"Le nouvel identifiant doit être différent du mot de passe.");

// Five U+25CF: an initial password that is hidden.
inline constexpr StringView kMotDePasseInitialMasque = u"\u25CF\u25CF\u25CF\u25CF\u25CF";
// Five U+25CC: a personalised password, shown and stored in place of the
// initial password.
inline constexpr StringView kMotDePassePersonnalise = u"\u25CC\u25CC\u25CC\u25CC\u25CC";
// The shortest login accepted by ControlerNouveauLogin.
inline constexpr int kLongueurMinimaleLogin = 2;
// From this many whole days without change, the hint tells the age.
inline constexpr int kJoursAvantAgeMotDePasse = 270;

// "Administratif", "Enseignant", "Ror Evaredaz"; "???" for any other byte.
String LibelleModeDeLogin(std::uint8_t AMode);
// "CAS", "Ws-Federation", "EduConnect", "SAML2"; empty for daAucune and any
// other byte.
String LibelleDelegationAuthentification(std::uint8_t ADelegation);

// The digest of the password with the salt, enciphered with no compare mode.
TypeMotDePasseChiffre HacherMotDePasseChiffre(const TypeMotDePasseChiffre& AMotDePasse,
                                              const TypeMotDePasseChiffre& AAlea, bool ANormaliser);

struct TypeSecretAuthentification {
    TypeStatutMotDePasse StatutMDP_ = SMDP_Initial;
    TypeMotDePasseChiffre EmpreinteNumerique_;
    TypeMotDePasseChiffre Alea_;
    TDateTime DateModif_ = 0;
    TypeMotDePasseChiffre MotDePasseInitial_;
    TypeLoginChiffre Login;

    // Empty enciphered values, SMDP_Initial, dated now.
    void Initialiser();
    // The secret of a user read from an old file. Its salt is the MD5 of
    // "N-P" (ident, clear password): the readers of old files on both sides
    // must reproduce it. The temporary flag and the date are not used.
    void Convertir(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                   bool AMasquer, bool ATemporaire, TDateTime ADate, std::uint32_t AIdentAlea);

    bool EstUnMotDePasseTemporaire() const;
    bool EstUnMotDePassePersonnalise() const;
    bool EstUnMotDePasseInitial() const { return StatutMDP_ == SMDP_Initial; }
    // Personalised, or initial with a non-empty initial password.
    bool EstUnMotDePasseNonVide() const;
    bool EstUnMotDePasseVide() const { return !EstUnMotDePasseNonVide(); }

    // The text of a password column.
    String StrMotDePasseVisu(bool AVideSiPersonnalise) const;
    // The text put in a password edit: an initial password in clear only
    // when ASecuritePlus is False.
    String StrMotDePasseEdition(bool ASecuritePlus) const;
    String StrHintMotDePasse(bool ASecuritePlus) const;

    bool VerifierMotDePasse(const TypeMotDePasseChiffre& AMotDePasse) const;
    bool VerifierAvecEmpreinte(const TypeMotDePasseChiffre& AEmpreinte) const;
    // Each assignment draws a new salt.
    void AffecterMotDePasseInitial(const TypeMotDePasseChiffre& AMotDePasse);
    void AffecterMotDePassePersonnalise(const TypeMotDePasseChiffre& AMotDePasse);
    TypeMotDePasseChiffre GetEmpreinteNumerique() const { return EmpreinteNumerique_; }
    // Refusals come through the message and the result, never by exception.
    bool ControlerNouveauLogin(const TypeLoginChiffre& ANouveauLogin, String& AMessage,
                               bool AInterdireMemeLogin) const;

private:
    void GenererAlea();
    void CalculerEmpreinte(const TypeMotDePasseChiffre& AMotDePasse, bool ANormaliser);
    void AffecterMotDePasse(const TypeMotDePasseChiffre& AMotDePasse, bool APersonnalise);
};

// Its type description, for the records that hold one.
PTypeInfo TypeInfo_TypeSecretAuthentification();
template <>
struct DescriptionType<TypeSecretAuthentification> {
    static PTypeInfo Get() { return TypeInfo_TypeSecretAuthentification(); }
};

}  // namespace vx
