#pragma once
// The e-mail sending settings: plain value records passed around by every
// part of the mail subsystem (the SMTP connection of one server with its
// OAuth 2.0 block, the sender identities, their union, a named profile).
// They check their completeness, copy and compare themselves, and never
// touch storage. Secrets stay enciphered in the records at all times; only
// the completeness checks and the SMTP exchange ask for their clear text.
//
// Every reader of settings starts from a copy of the default record
// (kConfigSmtpParDefaut and the others below).
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/types/TypeInfo.h"
#include "foundation/values/Type_NomEtAdresseEMail.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"

namespace vx {

VX_RESOURCESTRING(ParametresInternet_RS_ParametresSmtpIncomplets,
                  u"Les paramètres d'envoi des e-mails sont incomplets.");

// One byte each, as a server's records carry them.
enum TypeGenreAuthentificationSmtp : std::uint8_t { gasIdentifiantMotDePasse, gasOAuth };
enum TypeScenarioOAuth : std::uint8_t { soaCodeGrant, soaDeviceGrant };

// The stored texts of the enumerations; reading compares exactly and gives
// nothing for an unknown text (the caller keeps its value).
String GenreAuthentificationEnTexte(TypeGenreAuthentificationSmtp AGenre);
std::optional<TypeGenreAuthentificationSmtp> TexteEnGenreAuthentification(StringView ATexte);
String ScenarioOAuthEnTexte(TypeScenarioOAuth AScenario);
std::optional<TypeScenarioOAuth> TexteEnScenarioOAuth(StringView ATexte);

// The clear text of an enciphered value; empty for a value that holds no
// cipher bytes (never initialised).
template <class TValeur>
String ClairOuVide(const TValeur& AValeur) {
    return AValeur.FValeurChiffree.empty() ? String() : AValeur.EnClair();
}

struct TypeInfoExpediteurSmtp {
    TypeNomEtAdresseEMail NomEtAdresse;
    String AdresseReponse;
    bool ConserverUneCopie = false;
    String AdresseDesCopies;  // ;-separated
    bool TousEnCopieCachee = true;
    bool EnvoyerSurLeServeur = true;
    bool UtiliserIdentiteConnecte = true;
    bool EstPartage = false;
    TypeMotDePasseChiffre CleRecuperation;
    bool Confirmes = false;

    bool ParametresIncomplets() const;
};

struct TypeComptesExpediteur {
    std::vector<TypeInfoExpediteurSmtp> InfoExpediteurs;
    String CompteUtilise;  // the address of the account in use
    bool EnvoyerSurLeServeur = true;

    // Those of the account in use; true when no account has its address.
    bool ParametresIncomplets() const;
    // A copy of the account in use, or the default identity with its address.
    TypeInfoExpediteurSmtp GetInfoExpediteur() const;
    // Replaces the account of the same address, or appends it; it becomes the
    // account in use.
    void AjouterInfoExpediteur(const TypeInfoExpediteurSmtp& AInfoExpediteur);

private:
    const TypeInfoExpediteurSmtp* CompteEnUsage() const;
};

struct TypeConfigOAuthSmtp {
    TypeScenarioOAuth Scenario = soaCodeGrant;
    TypeLoginChiffre IdClient;
    TypeMotDePasseChiffre SecretClient;  // may stay empty
    String PointTermAutorisation;
    String PointTermJeton;
    String PointTermPeripherique;
    String Etendue;
    bool Pkce = false;
    bool AvecJetons = false;  // the three token fields hold values
    TypeMotDePasseChiffre JetonAcces;
    TypeMotDePasseChiffre JetonActualisation;
    // The access token's expiry on the millisecond tick counter.
    std::int64_t ExpirationJetonAcces = 0;

    // Every enciphered field without cipher bytes gets the empty text's.
    void InitialiserValeursChiffrees();
    bool ParametresIncomplets(bool AJetonObligatoire) const;
    bool JetonsOAuthAMettreAJour() const;
    TypeConfigOAuthSmtp Dupliquer() const { return *this; }
    // The tokens are compared only when AvecJetons is set.
    bool MemeValeurQue(const TypeConfigOAuthSmtp& AConfig) const;
    bool EstVide() const;
};

struct TypeConfigSmtp {
    String NomServeur;
    std::uint16_t PortTcpServeur = 587;
    bool AvecAuthentification = false;
    TypeLoginChiffre Identifiant;
    TypeGenreAuthentificationSmtp GenreAuthentification = gasIdentifiantMotDePasse;
    TypeMotDePasseChiffre MotDePasse;
    TypeConfigOAuthSmtp ConfigOAuth;
    bool TLSImplicite = false;
    bool SansChiffrement = false;
    bool AccepterAnciennesVersionsTLS = false;
    std::int64_t TimeOut = 10000;  // ms
    bool Confirmes = false;

    void InitialiserValeursChiffrees();
    bool ParametresIncomplets() const;
    bool JetonsOAuthAMettreAJour() const;
    // Raises "Les paramètres d'envoi des e-mails sont incomplets." when incomplete.
    void Verifier() const;
    TypeConfigSmtp Dupliquer() const { return *this; }
    // Every field but Confirmes.
    bool Equals(const TypeConfigSmtp& AConfig) const;
    // "server:port".
    String Adresse() const;
};

struct TypeParametresSmtp {
    TypeComptesExpediteur ComptesExpediteur;
    TypeConfigSmtp ConfigSmtp;

    TypeParametresSmtp();
    void InitialiserValeursChiffrees() { ConfigSmtp.InitialiserValeursChiffrees(); }
    // The connection is looked at only when this workstation sends.
    bool ParametresIncomplets() const;
    bool JetonsOAuthAMettreAJour() const;
    void Verifier() const;
    TypeInfoExpediteurSmtp GetInfoExpediteur() const {
        return ComptesExpediteur.GetInfoExpediteur();
    }
};

// A named SMTP profile kept by a server.
struct TypeProfilMessagerie {
    String Identifiant;
    String Nom;
    TypeConfigSmtp ConfigSmtp;
};
using TArrayProfilMessagerie = std::vector<TypeProfilMessagerie>;

// The descriptions of the records a server's messaging profiles carry
// (every field, in declaration order, the enciphered values in their own
// form).
PTypeInfo TypeInfo_TypeGenreAuthentificationSmtp();
PTypeInfo TypeInfo_TypeScenarioOAuth();
PTypeInfo TypeInfo_TypeConfigOAuthSmtp();
PTypeInfo TypeInfo_TypeConfigSmtp();
PTypeInfo TypeInfo_TypeProfilMessagerie();
template <>
struct DescriptionType<TypeGenreAuthentificationSmtp> {
    static PTypeInfo Get() { return TypeInfo_TypeGenreAuthentificationSmtp(); }
};
template <>
struct DescriptionType<TypeScenarioOAuth> {
    static PTypeInfo Get() { return TypeInfo_TypeScenarioOAuth(); }
};
template <>
struct DescriptionType<TypeConfigOAuthSmtp> {
    static PTypeInfo Get() { return TypeInfo_TypeConfigOAuthSmtp(); }
};
template <>
struct DescriptionType<TypeConfigSmtp> {
    static PTypeInfo Get() { return TypeInfo_TypeConfigSmtp(); }
};
template <>
struct DescriptionType<TypeProfilMessagerie> {
    static PTypeInfo Get() { return TypeInfo_TypeProfilMessagerie(); }
};

// The default records, once each.
extern const TypeInfoExpediteurSmtp kInfoExpediteurSmtpParDefaut;
extern const TypeComptesExpediteur kComptesExpediteurParDefaut;
extern const TypeConfigOAuthSmtp kConfigOAuthSmtpParDefaut;
extern const TypeConfigSmtp kConfigSmtpParDefaut;
extern const TypeParametresSmtp kParametresSmtpParDefaut;

}  // namespace vx
