#include "mail/stockage/StrategiesParametresSMTPRegistre.h"

#include <cstdlib>
#include <optional>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/octets/UnitesUtf16.h"
#include "platform/registre/Registre.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/xml/XMLUtils.h"
#include "transport/chiffrement/ChiffrementVelmont.h"

namespace vx {

namespace {

namespace pf = plateforme;

constexpr pf::RacineRegistre kUtilisateur = pf::RacineRegistre::UtilisateurCourant;
constexpr const char* kClefComptesInternet = "Software\\Microsoft\\Internet Account Manager";
constexpr const char* kClefsProfilsMessagerie[] = {
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows Messaging Subsystem\\Profiles",
    "Software\\Microsoft\\Windows Messaging Subsystem\\Profiles"};
constexpr const char* kClefWindowsMail = "Software\\Microsoft\\Windows Mail";

// A source that does not answer: the next one is tried.
struct SourceMuette {};

// One key of the user's store, read value by value.
class TClef {
public:
    explicit TClef(std::string AChemin) : FChemin(std::move(AChemin)) {}

    bool Existe() const { return pf::OuvrirClefRegistre(kUtilisateur, FChemin) == 0; }
    const std::string& Chemin() const { return FChemin; }
    TClef Sous(const std::string& ANom) const { return TClef(FChemin + "\\" + ANom); }

    std::optional<pf::ValeurRegistre> Valeur(const char* ANom) const {
        pf::ValeurRegistre valeur;
        if (pf::LireValeurRegistre(kUtilisateur, FChemin, ANom, valeur) != 0) return std::nullopt;
        return valeur;
    }
    bool A(const char* ANom) const { return Valeur(ANom).has_value(); }
    std::optional<String> Texte(const char* ANom) const {
        const auto valeur = Valeur(ANom);
        const auto texte = valeur ? pf::TexteDeValeur(*valeur) : std::nullopt;
        if (!texte) return std::nullopt;
        return Utf8VersUtf16(*texte);
    }
    String TexteOuVide(const char* ANom) const { return Texte(ANom).value_or(String()); }
    std::optional<std::uint32_t> Entier(const char* ANom) const {
        const auto valeur = Valeur(ANom);
        return valeur ? pf::DwordDeValeur(*valeur) : std::nullopt;
    }
    // A missing integer makes the source fail.
    std::uint32_t EntierExige(const char* ANom) const {
        const auto entier = Entier(ANom);
        if (!entier) throw SourceMuette{};
        return *entier;
    }
    std::optional<Octets> Binaire(const char* ANom) const {
        const auto valeur = Valeur(ANom);
        if (!valeur || valeur->Type != pf::REG_BINARY) return std::nullopt;
        return valeur->Donnees;
    }
    // A text kept as UTF-16 bytes in a binary value, its final NUL dropped.
    std::optional<String> TexteBinaire(const char* ANom) const {
        const auto octets = Binaire(ANom);
        if (!octets) return std::nullopt;
        const std::size_t taille = octets->size() >= 2 ? octets->size() - 2 : 0;
        return PetitBoutiste::UnitesDesOctets(
            std::span<const std::uint8_t>(octets->data(), taille));
    }

    void Ecrire(const char* ANom, const pf::ValeurRegistre& AValeur) const {
        Verifier(pf::EcrireValeurRegistre(kUtilisateur, FChemin, ANom, AValeur), ANom);
    }
    void EcrireTexte(const char* ANom, StringView ATexte) const {
        Ecrire(ANom, pf::ValeurTexte(Utf16VersUtf8(ATexte)));
    }
    void EcrireEntier(const char* ANom, std::uint32_t AValeur) const {
        Ecrire(ANom, pf::ValeurDword(AValeur));
    }
    void EcrireBinaire(const char* ANom, const Octets& AOctets) const {
        Ecrire(ANom, pf::ValeurRegistre{pf::REG_BINARY, AOctets});
    }
    void Supprimer(const char* ANom) const {
        const auto code = pf::SupprimerValeurRegistre(kUtilisateur, FChemin, ANom);
        if (code != pf::ERROR_FILE_NOT_FOUND) Verifier(code, ANom);
    }

private:
    static void Verifier(pf::CodeErreur ACode, const char* ANom) {
        if (ACode != 0)
            throw Exception(StrategiesParametresSMTPRegistre_RS_ErreurEcriture_SS,
                            {Utf8VersUtf16(ANom), String(pf::TexteErreur(ACode))});
    }
    std::string FChemin;
};

TClef ClefPropre() {
    return TClef(kClefParametresSmtp);
}

// --- The own key

void LireOAuth(const TClef& AClef, TypeConfigOAuthSmtp& AOAuth) {
    if (const auto scenario = TexteEnScenarioOAuth(AClef.TexteOuVide("Scenario")))
        AOAuth.Scenario = *scenario;
    if (auto octets = AClef.Binaire("IdClient")) AOAuth.IdClient.FValeurChiffree = *octets;
    if (auto octets = AClef.Binaire("SecretClient")) AOAuth.SecretClient.FValeurChiffree = *octets;
    AOAuth.PointTermAutorisation = AClef.TexteOuVide("PointTermAutorisation");
    AOAuth.PointTermJeton = AClef.TexteOuVide("PointTermJeton");
    AOAuth.PointTermPeripherique = AClef.TexteOuVide("PointTermPeripherique");
    AOAuth.Etendue = AClef.TexteOuVide("Etendue");
    AOAuth.Pkce = AClef.EntierExige("Pkce") != 0;
    if (const auto expiration = AClef.Texte("ExpirationJetonAcces")) {
        AOAuth.AvecJetons = true;
        AOAuth.ExpirationJetonAcces = VXTickCount::ISO8601VersTickCount(*expiration);
        if (auto octets = AClef.Binaire("JetonAcces")) AOAuth.JetonAcces.FValeurChiffree = *octets;
        if (auto octets = AClef.Binaire("JetonActualisation"))
            AOAuth.JetonActualisation.FValeurChiffree = *octets;
    }
}

TypeConfigSmtp LireConfigPropre() {
    const TClef clef = ClefPropre();
    if (!clef.Existe()) throw SourceMuette{};
    TypeConfigSmtp config = kConfigSmtpParDefaut;
    config.Confirmes = true;
    config.NomServeur = clef.TexteOuVide("NomServeur");
    config.PortTcpServeur = static_cast<std::uint16_t>(clef.EntierExige("PortIpServeur"));
    config.AvecAuthentification = clef.EntierExige("AvecAuthentification") != 0;
    if (auto octets = clef.Binaire("IdentifiantChiffre")) {
        config.Identifiant.FValeurChiffree = *octets;
        config.Identifiant.FModeComparaison = {};
    } else {
        config.Confirmes = false;
        config.Identifiant = LoginExact(clef.TexteOuVide("Identifiant"));
    }
    if (const auto genre = clef.Texte("GenreAuthentification")) {
        if (const auto connu = TexteEnGenreAuthentification(*genre)) {
            config.GenreAuthentification = *connu;
            LireOAuth(clef, config.ConfigOAuth);
        } else {
            config.Confirmes = false;
        }
    }
    if (auto octets = clef.Binaire("MotDePasseChiffre")) {
        config.MotDePasse.FValeurChiffree = *octets;
    } else {
        config.Confirmes = false;
        const auto ancien = clef.Binaire("MotDePasseCrypte");
        config.MotDePasse = TypeMotDePasseChiffre::Create(
            ancien ? ChiffrementVelmont::DechiffrerAncienneChaine(ancien->data(), ancien->size())
                   : String());
    }
    if (auto v = clef.Entier("TLSImplicite")) config.TLSImplicite = *v != 0;
    if (auto v = clef.Entier("IgnorerStartTls")) config.SansChiffrement = *v != 0;
    if (auto v = clef.Entier("AccepterAnciennesVersionsTLS"))
        config.AccepterAnciennesVersionsTLS = *v != 0;
    config.TimeOut = TimeOutLu(clef.Entier("TimeOut").value_or(0));
    config.InitialiserValeursChiffrees();
    return config;
}

// Password authentication with ALogin, the password empty.
void AuthentificationParMotDePasse(TypeConfigSmtp& AConfig, StringView ALogin) {
    AConfig.AvecAuthentification = true;
    AConfig.GenreAuthentification = gasIdentifiantMotDePasse;
    AConfig.Identifiant = LoginExact(ALogin);
}

// --- Internet Account Manager

TClef CompteInternetParDefaut() {
    const TClef racine(kClefComptesInternet);
    const auto nom = racine.Texte("Default Mail Account");
    if (!nom) throw SourceMuette{};
    const TClef compte = racine.Sous("Accounts").Sous(Utf16VersUtf8(*nom));
    if (!compte.Existe()) throw SourceMuette{};
    return compte;
}

TypeConfigSmtp LireConfigComptesInternet() {
    const TClef compte = CompteInternetParDefaut();
    TypeConfigSmtp config = kConfigSmtpParDefaut;
    config.NomServeur = compte.TexteOuVide("SMTP Server");
    if (auto port = compte.Entier("SMTP Port"))
        config.PortTcpServeur = static_cast<std::uint16_t>(*port);
    const std::uint32_t sicily = compte.Entier("SMTP Use Sicily").value_or(0);
    if (sicily == 2 || sicily == 3) {
        AuthentificationParMotDePasse(
            config, compte.TexteOuVide(sicily == 2 ? "POP3 User Name" : "SMTP User Name"));
    } else {
        config.AvecAuthentification = false;
        config.Identifiant = LoginExact(u"");
    }
    config.MotDePasse = TypeMotDePasseChiffre::Create(u"");
    config.InitialiserValeursChiffrees();
    return config;
}

// --- Messaging profiles

// The first key, depth first from AClef, for which ATrouve answers.
template <class TFonction>
bool ChercherProfil(const TClef& AClef, const TFonction& ATrouve) {
    if (ATrouve(AClef)) return true;
    std::vector<std::string> valeurs, sousClefs;
    if (pf::ListerClefRegistre(kUtilisateur, AClef.Chemin(), valeurs, sousClefs) != 0) return false;
    for (const std::string& sous : sousClefs)
        if (ChercherProfil(AClef.Sous(sous), ATrouve)) return true;
    return false;
}

template <class TFonction>
void ChercherProfils(const TFonction& ATrouve) {
    for (const char* racine : kClefsProfilsMessagerie) {
        const TClef clef(racine);
        if (!clef.Existe()) continue;
        if (ChercherProfil(clef, ATrouve)) return;
        throw SourceMuette{};
    }
    throw SourceMuette{};
}

TypeConfigSmtp LireConfigProfils() {
    TypeConfigSmtp config = kConfigSmtpParDefaut;
    ChercherProfils([&](const TClef& AClef) {
        const auto serveur = AClef.TexteBinaire("SMTP Server");
        if (!serveur) return false;
        config.NomServeur = *serveur;
        if (auto port = AClef.Entier("SMTP Port"))
            config.PortTcpServeur = static_cast<std::uint16_t>(*port);
        if (AClef.Entier("SMTP Use Auth").value_or(0) != 0) {
            const auto methode = AClef.Entier("SMTP Auth Method");
            std::optional<String> login;
            if (methode && *methode == 1) login = AClef.TexteBinaire("SMTP User");
            if (!methode) login = AClef.TexteBinaire("POP3 User");
            AuthentificationParMotDePasse(config, login.value_or(String()));
        }
        config.InitialiserValeursChiffrees();
        return true;
    });
    return config;
}

// --- Windows Mail account files

String DevelopperVariables(StringView ATexte) {
    String resultat;
    for (std::size_t i = 0; i < ATexte.size();) {
        const std::size_t fin = ATexte[i] == u'%' ? ATexte.find(u'%', i + 1) : StringView::npos;
        if (fin == StringView::npos) {
            resultat.push_back(ATexte[i++]);
            continue;
        }
        const std::string nom = Utf16VersUtf8(ATexte.substr(i + 1, fin - i - 1));
        if (const char* valeur = nom.empty() ? nullptr : std::getenv(nom.c_str()))
            resultat += Utf8VersUtf16(valeur);
        else
            resultat += ATexte.substr(i, fin - i + 1);
        i = fin + 1;
    }
    return resultat;
}

RefPtr<IDOMDocument> CompteWindowsMail() {
    const auto racine = TClef(kClefWindowsMail).Texte("Store Root");
    if (!racine) throw SourceMuette{};
    std::string dossier = Utf16VersUtf8(DevelopperVariables(*racine) + u"Local Folders\\");
    for (char& c : dossier)
        if (c == '\\') c = '/';
    std::vector<pf::EntreeDossier> entrees;
    if (!pf::ListerDossier(dossier, entrees)) throw SourceMuette{};
    for (const pf::EntreeDossier& entree : entrees)
        if (pf::CorrespondMotif("*.oeaccount", entree.Nom)) {
            RefPtr<IDOMDocument> document = TXMLUtils::NouveauDocument();
            document->LoadFile(Utf8VersUtf16(dossier + entree.Nom));
            return document;
        }
    throw SourceMuette{};
}

std::optional<String> NoeudTexte(IDOMDocument* ADocument, const char16_t* AXPath) {
    const RefPtr<IDOMNode> noeud = ADocument->SelectSingleNode(AXPath);
    if (!noeud) return std::nullopt;
    return noeud->GetNodeValue();
}

std::uint32_t Hexadecimal(const String& ATexte) {
    return static_cast<std::uint32_t>(std::stoul(Utf16VersUtf8(ATexte), nullptr, 16));
}

TypeConfigSmtp LireConfigWindowsMail() {
    const RefPtr<IDOMDocument> document = CompteWindowsMail();
    TypeConfigSmtp config = kConfigSmtpParDefaut;
    if (auto serveur = NoeudTexte(document.get(), u"/MessageAccount/SMTP_Server/text()"))
        config.NomServeur = *serveur;
    if (auto port = NoeudTexte(document.get(), u"/MessageAccount/SMTP_Port/text()"))
        config.PortTcpServeur = static_cast<std::uint16_t>(Hexadecimal(*port));
    if (auto sicily = NoeudTexte(document.get(), u"/MessageAccount/SMTP_Use_Sicily/text()")) {
        const std::uint32_t valeur = Hexadecimal(*sicily);
        if (valeur == 2 || valeur == 3)
            AuthentificationParMotDePasse(
                config,
                NoeudTexte(document.get(), valeur == 2 ? u"/MessageAccount/POP3_User_Name/text()"
                                                       : u"/MessageAccount/SMTP_User_Name/text()")
                    .value_or(String()));
    }
    config.InitialiserValeursChiffrees();
    return config;
}

// --- Sender identity

TypeInfoExpediteurSmtp LireIdentitePropre() {
    const TClef clef = ClefPropre();
    if (!clef.Existe()) throw SourceMuette{};
    TypeInfoExpediteurSmtp info = kInfoExpediteurSmtpParDefaut;
    info.Confirmes = true;
    info.NomEtAdresse = TypeNomEtAdresseEMail::Create(clef.TexteOuVide("NomExpediteur"),
                                                      clef.TexteOuVide("AdresseExpediteur"));
    info.AdresseReponse = clef.TexteOuVide("AdresseReponse");
    if (auto v = clef.Entier("ConserverUneCopie")) info.ConserverUneCopie = *v != 0;
    if (auto v = clef.Texte("AdresseDesCopies")) info.AdresseDesCopies = *v;
    if (auto v = clef.Entier("TousEnCopieCachee")) info.TousEnCopieCachee = *v != 0;
    if (auto v = clef.Entier("UtiliserIdentiteConnectee")) info.UtiliserIdentiteConnecte = *v != 0;
    return info;
}

TypeInfoExpediteurSmtp LireIdentiteComptesInternet() {
    const TClef compte = CompteInternetParDefaut();
    TypeInfoExpediteurSmtp info = kInfoExpediteurSmtpParDefaut;
    info.NomEtAdresse = TypeNomEtAdresseEMail::Create(compte.TexteOuVide("SMTP Display Name"),
                                                      compte.TexteOuVide("SMTP Email Address"));
    info.AdresseReponse = compte.TexteOuVide("AdresseReponse");
    return info;
}

TypeInfoExpediteurSmtp LireIdentiteProfils() {
    TypeInfoExpediteurSmtp info = kInfoExpediteurSmtpParDefaut;
    ChercherProfils([&](const TClef& AClef) {
        const auto nom = AClef.TexteBinaire("Display Name");
        const auto adresse = AClef.TexteBinaire("Email");
        if (!nom || !adresse) return false;
        info.NomEtAdresse = TypeNomEtAdresseEMail::Create(*nom, *adresse);
        return true;
    });
    return info;
}

TypeInfoExpediteurSmtp LireIdentiteWindowsMail() {
    const RefPtr<IDOMDocument> document = CompteWindowsMail();
    TypeInfoExpediteurSmtp info = kInfoExpediteurSmtpParDefaut;
    info.NomEtAdresse = TypeNomEtAdresseEMail::Create(
        NoeudTexte(document.get(), u"/MessageAccount/SMTP_Display_Name/text()").value_or(u""),
        NoeudTexte(document.get(), u"/MessageAccount/SMTP_Email_Address/text()").value_or(u""));
    if (auto reponse =
            NoeudTexte(document.get(), u"/MessageAccount/SMTP_Reply_To_Email_Address/text()"))
        info.AdresseReponse = *reponse;
    return info;
}

// The first source that answers; ADefaut when none does. A source that
// fails in any way is only skipped.
template <class T, std::size_t N>
T PremiereSource(T (*const (&ASources)[N])(), const T& ADefaut) {
    for (auto source : ASources) {
        try {
            return source();
        } catch (const SourceMuette&) {
        } catch (const std::exception&) {
        }
    }
    return ADefaut;
}

}  // namespace

TypeConfigSmtp TStrategieConfigSmtpRegistre::Lire() {
    static TypeConfigSmtp (*const kSources[])() = {LireConfigPropre, LireConfigComptesInternet,
                                                   LireConfigProfils, LireConfigWindowsMail};
    TypeConfigSmtp defaut = kConfigSmtpParDefaut;
    defaut.InitialiserValeursChiffrees();
    return PremiereSource(kSources, defaut);
}

void TStrategieConfigSmtpRegistre::Ecrire(const TypeConfigSmtp& AConfig) {
    TypeConfigSmtp config = AConfig;
    config.InitialiserValeursChiffrees();
    const TypeConfigOAuthSmtp& oauth = config.ConfigOAuth;
    const TClef clef = ClefPropre();
    clef.EcrireTexte("NomServeur", config.NomServeur);
    clef.EcrireEntier("PortIpServeur", config.PortTcpServeur);
    clef.EcrireEntier("AvecAuthentification", config.AvecAuthentification);
    clef.EcrireBinaire("IdentifiantChiffre", config.Identifiant.FValeurChiffree);
    clef.EcrireTexte("GenreAuthentification",
                     GenreAuthentificationEnTexte(config.GenreAuthentification));
    clef.EcrireBinaire("MotDePasseChiffre", config.MotDePasse.FValeurChiffree);
    clef.EcrireTexte("Scenario", ScenarioOAuthEnTexte(oauth.Scenario));
    clef.EcrireBinaire("IdClient", oauth.IdClient.FValeurChiffree);
    clef.EcrireBinaire("SecretClient", oauth.SecretClient.FValeurChiffree);
    clef.EcrireTexte("PointTermAutorisation", oauth.PointTermAutorisation);
    clef.EcrireTexte("PointTermJeton", oauth.PointTermJeton);
    clef.EcrireTexte("PointTermPeripherique", oauth.PointTermPeripherique);
    clef.EcrireTexte("Etendue", oauth.Etendue);
    clef.EcrireEntier("Pkce", oauth.Pkce);
    if (oauth.AvecJetons) {
        clef.EcrireTexte("ExpirationJetonAcces",
                         VXTickCount::TickCountVersISO8601(oauth.ExpirationJetonAcces));
        clef.EcrireBinaire("JetonAcces", oauth.JetonAcces.FValeurChiffree);
        clef.EcrireBinaire("JetonActualisation", oauth.JetonActualisation.FValeurChiffree);
    } else {
        for (const char* nom : {"ExpirationJetonAcces", "JetonAcces", "JetonActualisation"})
            clef.Supprimer(nom);
    }
    // No encryption wins over implicit TLS: the stored flag says what happens.
    clef.EcrireEntier("TLSImplicite", config.TLSImplicite && !config.SansChiffrement);
    clef.EcrireEntier("IgnorerStartTls", config.SansChiffrement);
    clef.EcrireEntier("AccepterAnciennesVersionsTLS", config.AccepterAnciennesVersionsTLS);
    clef.EcrireEntier("TimeOut", static_cast<std::uint32_t>(config.TimeOut));
    // The login and the password are stored ciphered above: the clear login
    // and the old cipher's password must not outlive them.
    clef.Supprimer("Identifiant");
    clef.Supprimer("MotDePasseCrypte");
}

TypeComptesExpediteur TStrategieComptesExpediteurRegistre::Lire() {
    static TypeInfoExpediteurSmtp (*const kSources[])() = {
        LireIdentitePropre, LireIdentiteComptesInternet, LireIdentiteProfils,
        LireIdentiteWindowsMail};
    return ComptesDeLIdentite(PremiereSource(kSources, kInfoExpediteurSmtpParDefaut));
}

void TStrategieComptesExpediteurRegistre::Ecrire(const TypeComptesExpediteur& AComptes) {
    const TypeInfoExpediteurSmtp& info = IdentiteAEcrire(AComptes);
    const TClef clef = ClefPropre();
    clef.EcrireTexte("NomExpediteur", info.NomEtAdresse.Nom);
    clef.EcrireTexte("AdresseExpediteur", info.NomEtAdresse.Adresse);
    clef.EcrireTexte("AdresseReponse", info.AdresseReponse);
    clef.EcrireEntier("ConserverUneCopie", info.ConserverUneCopie);
    clef.EcrireTexte("AdresseDesCopies", info.AdresseDesCopies);
    clef.EcrireEntier("TousEnCopieCachee", info.TousEnCopieCachee);
    clef.EcrireEntier("UtiliserIdentiteConnectee", info.UtiliserIdentiteConnecte);
}

}  // namespace vx
