#include "mail/parametres/ParametresInternet.h"

#include <cstddef>
#include <string>

#include "foundation/core/Exception.h"
#include "foundation/time/VXTickCount.h"
#include "foundation/types/DescriptionEnregistrement.h"

namespace vx {

namespace {

constexpr const char16_t* kTextesGenres[] = {u"IdentifiantMotDePasse", u"OAuth"};
constexpr const char16_t* kTextesScenarios[] = {u"CodeGrant", u"DeviceGrant"};

template <class TValeur>
void InitialiserSiVide(TValeur& AValeur) {
    if (AValeur.FValeurChiffree.empty()) AValeur.AffecterEnClair(u"");
}

}  // namespace

String GenreAuthentificationEnTexte(TypeGenreAuthentificationSmtp AGenre) {
    return kTextesGenres[AGenre];
}

std::optional<TypeGenreAuthentificationSmtp> TexteEnGenreAuthentification(StringView ATexte) {
    for (int i = gasIdentifiantMotDePasse; i <= gasOAuth; ++i)
        if (ATexte == kTextesGenres[i]) return static_cast<TypeGenreAuthentificationSmtp>(i);
    return std::nullopt;
}

String ScenarioOAuthEnTexte(TypeScenarioOAuth AScenario) {
    return kTextesScenarios[AScenario];
}

std::optional<TypeScenarioOAuth> TexteEnScenarioOAuth(StringView ATexte) {
    for (int i = soaCodeGrant; i <= soaDeviceGrant; ++i)
        if (ATexte == kTextesScenarios[i]) return static_cast<TypeScenarioOAuth>(i);
    return std::nullopt;
}

// --- Sender identities ---

bool TypeInfoExpediteurSmtp::ParametresIncomplets() const {
    return !(Confirmes && !NomEtAdresse.Nom.empty() && !NomEtAdresse.Adresse.empty() &&
             (!ConserverUneCopie || !AdresseDesCopies.empty()));
}

const TypeInfoExpediteurSmtp* TypeComptesExpediteur::CompteEnUsage() const {
    for (const TypeInfoExpediteurSmtp& info : InfoExpediteurs)
        if (info.NomEtAdresse.Adresse == CompteUtilise) return &info;
    return nullptr;
}

bool TypeComptesExpediteur::ParametresIncomplets() const {
    const TypeInfoExpediteurSmtp* info = CompteEnUsage();
    return !info || info->ParametresIncomplets();
}

TypeInfoExpediteurSmtp TypeComptesExpediteur::GetInfoExpediteur() const {
    if (const TypeInfoExpediteurSmtp* info = CompteEnUsage()) return *info;
    TypeInfoExpediteurSmtp resultat = kInfoExpediteurSmtpParDefaut;
    resultat.NomEtAdresse.Adresse = CompteUtilise;
    return resultat;
}

void TypeComptesExpediteur::AjouterInfoExpediteur(const TypeInfoExpediteurSmtp& AInfoExpediteur) {
    CompteUtilise = AInfoExpediteur.NomEtAdresse.Adresse;
    for (TypeInfoExpediteurSmtp& info : InfoExpediteurs)
        if (info.NomEtAdresse.Adresse == CompteUtilise) {
            info = AInfoExpediteur;
            return;
        }
    InfoExpediteurs.push_back(AInfoExpediteur);
}

// --- OAuth block ---

void TypeConfigOAuthSmtp::InitialiserValeursChiffrees() {
    InitialiserSiVide(IdClient);  // a login: compares ignoring case
    InitialiserSiVide(SecretClient);
    InitialiserSiVide(JetonAcces);
    InitialiserSiVide(JetonActualisation);
}

bool TypeConfigOAuthSmtp::ParametresIncomplets(bool AJetonObligatoire) const {
    if (PointTermJeton.empty() || Etendue.empty() || (AJetonObligatoire && !AvecJetons) ||
        ClairOuVide(IdClient).empty())
        return true;
    return Scenario == soaCodeGrant ? PointTermAutorisation.empty() : PointTermPeripherique.empty();
}

bool TypeConfigOAuthSmtp::JetonsOAuthAMettreAJour() const {
    return ExpirationJetonAcces < VXTickCount::TickCount64();
}

bool TypeConfigOAuthSmtp::MemeValeurQue(const TypeConfigOAuthSmtp& AConfig) const {
    if (Scenario != AConfig.Scenario || PointTermAutorisation != AConfig.PointTermAutorisation ||
        PointTermJeton != AConfig.PointTermJeton ||
        PointTermPeripherique != AConfig.PointTermPeripherique || Etendue != AConfig.Etendue ||
        Pkce != AConfig.Pkce || AvecJetons != AConfig.AvecJetons ||
        ExpirationJetonAcces != AConfig.ExpirationJetonAcces ||
        !IdClient.MemeValeurQue(AConfig.IdClient) ||
        !SecretClient.MemeValeurQue(AConfig.SecretClient))
        return false;
    return !AvecJetons || (JetonAcces.MemeValeurQue(AConfig.JetonAcces) &&
                           JetonActualisation.MemeValeurQue(AConfig.JetonActualisation));
}

bool TypeConfigOAuthSmtp::EstVide() const {
    return PointTermAutorisation.empty() && PointTermJeton.empty() &&
           PointTermPeripherique.empty() && Etendue.empty() && ClairOuVide(IdClient).empty() &&
           ClairOuVide(SecretClient).empty();
}

// --- SMTP connection ---

void TypeConfigSmtp::InitialiserValeursChiffrees() {
    InitialiserSiVide(Identifiant);
    InitialiserSiVide(MotDePasse);
    ConfigOAuth.InitialiserValeursChiffrees();
}

bool TypeConfigSmtp::ParametresIncomplets() const {
    if (!Confirmes || NomServeur.empty() || PortTcpServeur == 0) return true;
    if (!AvecAuthentification) return false;
    if (ClairOuVide(Identifiant).empty()) return true;
    return GenreAuthentification == gasIdentifiantMotDePasse
               ? ClairOuVide(MotDePasse).empty()
               : ConfigOAuth.ParametresIncomplets(true);
}

bool TypeConfigSmtp::JetonsOAuthAMettreAJour() const {
    return AvecAuthentification && GenreAuthentification == gasOAuth &&
           ConfigOAuth.JetonsOAuthAMettreAJour();
}

void TypeConfigSmtp::Verifier() const {
    if (ParametresIncomplets()) throw Exception(ParametresInternet_RS_ParametresSmtpIncomplets);
}

bool TypeConfigSmtp::Equals(const TypeConfigSmtp& AConfig) const {
    return AvecAuthentification == AConfig.AvecAuthentification &&
           GenreAuthentification == AConfig.GenreAuthentification &&
           TLSImplicite == AConfig.TLSImplicite && SansChiffrement == AConfig.SansChiffrement &&
           AccepterAnciennesVersionsTLS == AConfig.AccepterAnciennesVersionsTLS &&
           PortTcpServeur == AConfig.PortTcpServeur && TimeOut == AConfig.TimeOut &&
           NomServeur == AConfig.NomServeur && Identifiant.MemeValeurQue(AConfig.Identifiant) &&
           MotDePasse.MemeValeurQue(AConfig.MotDePasse) &&
           ConfigOAuth.MemeValeurQue(AConfig.ConfigOAuth);
}

String TypeConfigSmtp::Adresse() const {
    const std::string port = std::to_string(PortTcpServeur);
    return NomServeur + u":" + String(port.begin(), port.end());
}

// --- Both together ---

TypeParametresSmtp::TypeParametresSmtp() {
    ComptesExpediteur.EnvoyerSurLeServeur = false;
}

bool TypeParametresSmtp::ParametresIncomplets() const {
    return ComptesExpediteur.ParametresIncomplets() ||
           (!ComptesExpediteur.EnvoyerSurLeServeur && ConfigSmtp.ParametresIncomplets());
}

bool TypeParametresSmtp::JetonsOAuthAMettreAJour() const {
    return !ComptesExpediteur.EnvoyerSurLeServeur && ConfigSmtp.JetonsOAuthAMettreAJour();
}

void TypeParametresSmtp::Verifier() const {
    if (ParametresIncomplets()) throw Exception(ParametresInternet_RS_ParametresSmtpIncomplets);
}

const TypeInfoExpediteurSmtp kInfoExpediteurSmtpParDefaut{};
const TypeComptesExpediteur kComptesExpediteurParDefaut{};
const TypeConfigOAuthSmtp kConfigOAuthSmtpParDefaut{};
const TypeConfigSmtp kConfigSmtpParDefaut{};
const TypeParametresSmtp kParametresSmtpParDefaut{};

namespace {

template <class E>
TTypeInfo DescriptionEnumeration(const char16_t* ANom, std::vector<String> AValeurs) {
    static_assert(sizeof(E) == 1);
    TTypeInfo r;
    r.Kind = tkEnumeration;
    r.Nom = ANom;
    r.OrdType = otUByte;
    r.MinValue = 0;
    r.MaxValue = static_cast<std::int64_t>(AValeurs.size()) - 1;
    r.Taille = sizeof(E);
    r.NomsValeurs = std::move(AValeurs);
    return r;
}

}  // namespace

PTypeInfo TypeInfo_TypeGenreAuthentificationSmtp() {
    static const TTypeInfo t = DescriptionEnumeration<TypeGenreAuthentificationSmtp>(
        u"TypeGenreAuthentificationSmtp", {u"gasIdentifiantMotDePasse", u"gasOAuth"});
    return &t;
}

PTypeInfo TypeInfo_TypeScenarioOAuth() {
    static const TTypeInfo t = DescriptionEnumeration<TypeScenarioOAuth>(
        u"TypeScenarioOAuth", {u"soaCodeGrant", u"soaDeviceGrant"});
    return &t;
}

PTypeInfo TypeInfo_TypeConfigOAuthSmtp() {
    using T = TypeConfigOAuthSmtp;
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeConfigOAuthSmtp",
        {
            {u"Scenario", offsetof(T, Scenario), TypeInfoDe<TypeScenarioOAuth>(), {}},
            {u"IdClient", offsetof(T, IdClient), TypeInfoDe<TypeLoginChiffre>(), {}},
            {u"SecretClient", offsetof(T, SecretClient), TypeInfoDe<TypeMotDePasseChiffre>(), {}},
            {u"PointTermAutorisation", offsetof(T, PointTermAutorisation), TypeInfoString(), {}},
            {u"PointTermJeton", offsetof(T, PointTermJeton), TypeInfoString(), {}},
            {u"PointTermPeripherique", offsetof(T, PointTermPeripherique), TypeInfoString(), {}},
            {u"Etendue", offsetof(T, Etendue), TypeInfoString(), {}},
            {u"Pkce", offsetof(T, Pkce), TypeInfoBoolean(), {}},
            {u"AvecJetons", offsetof(T, AvecJetons), TypeInfoBoolean(), {}},
            {u"JetonAcces", offsetof(T, JetonAcces), TypeInfoDe<TypeMotDePasseChiffre>(), {}},
            {u"JetonActualisation",
             offsetof(T, JetonActualisation),
             TypeInfoDe<TypeMotDePasseChiffre>(),
             {}},
            {u"ExpirationJetonAcces", offsetof(T, ExpirationJetonAcces), TypeInfoInt64(), {}},
        });
    return &t;
}

PTypeInfo TypeInfo_TypeConfigSmtp() {
    using T = TypeConfigSmtp;
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeConfigSmtp",
        {
            {u"NomServeur", offsetof(T, NomServeur), TypeInfoString(), {}},
            {u"PortTcpServeur", offsetof(T, PortTcpServeur), TypeInfoWord(), {}},
            {u"AvecAuthentification", offsetof(T, AvecAuthentification), TypeInfoBoolean(), {}},
            {u"Identifiant", offsetof(T, Identifiant), TypeInfoDe<TypeLoginChiffre>(), {}},
            {u"GenreAuthentification",
             offsetof(T, GenreAuthentification),
             TypeInfoDe<TypeGenreAuthentificationSmtp>(),
             {}},
            {u"MotDePasse", offsetof(T, MotDePasse), TypeInfoDe<TypeMotDePasseChiffre>(), {}},
            {u"ConfigOAuth", offsetof(T, ConfigOAuth), TypeInfoDe<TypeConfigOAuthSmtp>(), {}},
            {u"TLSImplicite", offsetof(T, TLSImplicite), TypeInfoBoolean(), {}},
            {u"SansChiffrement", offsetof(T, SansChiffrement), TypeInfoBoolean(), {}},
            {u"AccepterAnciennesVersionsTLS",
             offsetof(T, AccepterAnciennesVersionsTLS),
             TypeInfoBoolean(),
             {}},
            {u"TimeOut", offsetof(T, TimeOut), TypeInfoInt64(), {}},
            {u"Confirmes", offsetof(T, Confirmes), TypeInfoBoolean(), {}},
        });
    return &t;
}

PTypeInfo TypeInfo_TypeProfilMessagerie() {
    using T = TypeProfilMessagerie;
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeProfilMessagerie",
        {
            {u"Identifiant", offsetof(T, Identifiant), TypeInfoString(), {}},
            {u"Nom", offsetof(T, Nom), TypeInfoString(), {}},
            {u"ConfigSmtp", offsetof(T, ConfigSmtp), TypeInfoDe<TypeConfigSmtp>(), {}},
        });
    return &t;
}

}  // namespace vx
