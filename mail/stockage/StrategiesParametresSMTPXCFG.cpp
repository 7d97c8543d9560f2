#include "mail/stockage/StrategiesParametresSMTPXCFG.h"

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/core/Exception.h"
#include "foundation/time/VXTickCount.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

constexpr const char16_t* kSectionConfig = u"ConfigSMTP";
constexpr const char16_t* kSectionExpediteur = u"InfoExpediteur";
constexpr const char16_t* kSectionAncienne = u"ParametresSMTP";
constexpr std::int32_t kVersionSection = 1;

String Texte(IDOMNode* ASection, const char16_t* ANom) {
    return TXMLUtils::ValeurTexte(ASection, ANom, u"");
}

bool Booleen(IDOMNode* ASection, const char16_t* ANom) {
    return TXMLUtils::ValeurBool(ASection, ANom, false);
}

// A value in its text form; the empty text's cipher when the element is
// empty or missing.
template <class TValeur>
void LireChiffre(IDOMNode* ASection, const char16_t* ANom, TValeur& AValeur) {
    const String hexa = Texte(ASection, ANom);
    if (!hexa.empty()) AValeur.AffecterHexa(hexa);
}

void LireOAuth(IDOMNode* ASection, TypeConfigOAuthSmtp& AOAuth) {
    if (const auto scenario = TexteEnScenarioOAuth(Texte(ASection, u"Scenario")))
        AOAuth.Scenario = *scenario;
    LireChiffre(ASection, u"IdClient", AOAuth.IdClient);
    LireChiffre(ASection, u"SecretClient", AOAuth.SecretClient);
    AOAuth.PointTermAutorisation = Texte(ASection, u"PointTermAutorisation");
    AOAuth.PointTermJeton = Texte(ASection, u"PointTermJeton");
    AOAuth.PointTermPeripherique = Texte(ASection, u"PointTermPeripherique");
    AOAuth.Etendue = Texte(ASection, u"Etendue");
    AOAuth.Pkce = Booleen(ASection, u"Pkce");
    const RefPtr<IDOMNode> jeton = ASection->SelectSingleNode(u"JetonAcces");
    const String expiration = jeton ? TXMLUtils::ValeurAttribut(jeton.get(), u"Expiration") : u"";
    if (expiration.empty()) return;
    AOAuth.AvecJetons = true;
    AOAuth.ExpirationJetonAcces = VXTickCount::ISO8601VersTickCount(expiration);
    LireChiffre(ASection, u"JetonAcces", AOAuth.JetonAcces);
    LireChiffre(ASection, u"JetonActualisation", AOAuth.JetonActualisation);
}

}  // namespace

// --- Shared

TypeComptesExpediteur ComptesDeLIdentite(const TypeInfoExpediteurSmtp& AInfo) {
    TypeComptesExpediteur comptes = kComptesExpediteurParDefaut;
    comptes.InfoExpediteurs = {AInfo};
    comptes.CompteUtilise = AInfo.NomEtAdresse.Adresse;
    comptes.EnvoyerSurLeServeur = AInfo.EnvoyerSurLeServeur;
    return comptes;
}

const TypeInfoExpediteurSmtp& IdentiteAEcrire(const TypeComptesExpediteur& AComptes) {
    return AComptes.InfoExpediteurs.empty() ? kInfoExpediteurSmtpParDefaut
                                            : AComptes.InfoExpediteurs.front();
}

TypeLoginChiffre LoginExact(StringView AClair) {
    TypeLoginChiffre login = TypeLoginChiffre::Create(AClair);
    login.FModeComparaison = {};
    return login;
}

TFichierParametresSmtp::TFichierParametresSmtp(
    IInfosPorteeStockageParametresMessagerie* AInfosPortee, IDossierSpecial* ADossiers,
    IListePersistanceParametresApplicatif* AListe)
    : FInfosPortee(AInfosPortee), FDossiers(ADossiers), FListe(AListe) {}

RefPtr<IPersistanceParametresApplicatif> TFichierParametresSmtp::Ouvrir() const {
    if (FInfosPortee && FInfosPortee->StockageParApplication())
        return FListe ? FListe->GetPersistance(NDS_Application) : nullptr;
    if (!FDossiers) return nullptr;
    const String dossier = FDossiers->GetDossier(kBaseDonneesCommunes, NDS_Societe, kDossierCreer,
                                                 kSousDossierParametresSmtp);
    RefPtr<IPersistanceParametresApplicatif> fichier(
        TPersistanceParametresApplicatif::CreateFichier(dossier + kFichierParametresSmtp, nullptr));
    // Passwords and tokens are in it: others have no business reading it.
    fichier->ReserverAuProprietaire();
    return fichier;
}

void TFichierParametresSmtp::Ecrire(IPersistanceParametresApplicatif* AFichier) const {
    if (AFichier->EcrireFichier()) return;
    const String dossier =
        FDossiers ? FDossiers->GetDossier(kBaseDonneesCommunes, NDS_Societe, 0, u"") : String();
    throw Exception(StrategiesParametresSMTPXCFG_RS_ErreurEcritureFichier, {dossier});
}

RefPtr<IDOMNode> TFichierParametresSmtp::Section(IPersistanceParametresApplicatif* AFichier,
                                                 const String& ANom) {
    const RefPtr<IDOMElement> racine = AFichier->GetNodeRoot();
    if (!racine) return nullptr;
    if (RefPtr<IDOMNode> section = racine->SelectSingleNode(ANom)) return section;
    return racine->SelectSingleNode(kSectionAncienne);
}

// --- Configuration

bool TStrategieConfigSMTPXCFG::LireSection(IDOMNode* ASection, TypeConfigSmtp& AConfig) {
    AConfig.NomServeur = Texte(ASection, u"NomServeur");
    AConfig.PortTcpServeur =
        static_cast<std::uint16_t>(TXMLUtils::ValeurInt(ASection, u"PortIpServeur", 0));
    AConfig.AvecAuthentification = Booleen(ASection, u"AvecAuthentification");
    const String login = Texte(ASection, u"IdentifiantChiffre");
    AConfig.Identifiant = login.empty() ? LoginExact(u"") : TypeLoginChiffre::CreateHexa(login);
    if (const auto genre =
            TexteEnGenreAuthentification(Texte(ASection, u"GenreAuthentification"))) {
        AConfig.GenreAuthentification = *genre;
        LireOAuth(ASection, AConfig.ConfigOAuth);
    }
    const String motDePasse = Texte(ASection, u"MotDePasseChiffre");
    AConfig.MotDePasse = motDePasse.empty() ? TypeMotDePasseChiffre::Create(u"")
                                            : TypeMotDePasseChiffre::CreateHexa(motDePasse);
    AConfig.TLSImplicite = Booleen(ASection, u"TLSImplicite");
    AConfig.SansChiffrement = Booleen(ASection, u"IgnorerStartTls");
    AConfig.AccepterAnciennesVersionsTLS = Booleen(ASection, u"AccepterAnciennesVersionsTLS");
    AConfig.TimeOut = TimeOutLu(TXMLUtils::ValeurInt64(ASection, u"TimeOut", 0));
    AConfig.InitialiserValeursChiffrees();
    AConfig.Confirmes = true;
    return true;
}

TypeConfigSmtp TStrategieConfigSMTPXCFG::Lire() {
    TypeConfigSmtp config = kConfigSmtpParDefaut;
    bool lue = false;
    try {
        if (const auto fichier = FFichier.Ouvrir())
            if (const auto section = TFichierParametresSmtp::Section(fichier.get(), kSectionConfig))
                lue = LireSection(section.get(), config);
    } catch (const Exception&) {
        // Settings that cannot be read are incomplete: the editor is offered.
        lue = false;
    }
    if (!lue) {
        config = kConfigSmtpParDefaut;
        config.Identifiant = LoginExact(u"");
        config.MotDePasse = TypeMotDePasseChiffre::Create(u"");
    }
    config.InitialiserValeursChiffrees();
    return config;
}

void TStrategieConfigSMTPXCFG::EcrireSection(IDOMNode* ASection, const TypeConfigSmtp& AConfig) {
    using X = TXMLUtils;
    const TypeConfigOAuthSmtp& oauth = AConfig.ConfigOAuth;
    X::AjouterNoeudTexte(ASection, u"NomServeur", AConfig.NomServeur);
    X::AjouterNoeudInt(ASection, u"PortIpServeur", AConfig.PortTcpServeur);
    X::AjouterNoeudBool(ASection, u"AvecAuthentification", AConfig.AvecAuthentification);
    X::AjouterNoeudTexte(ASection, u"IdentifiantChiffre", AConfig.Identifiant.EnHexa());
    X::AjouterNoeudTexte(ASection, u"GenreAuthentification",
                         GenreAuthentificationEnTexte(AConfig.GenreAuthentification));
    X::AjouterNoeudTexte(ASection, u"MotDePasseChiffre", AConfig.MotDePasse.EnHexa());
    X::AjouterNoeudTexte(ASection, u"Scenario", ScenarioOAuthEnTexte(oauth.Scenario));
    X::AjouterNoeudTexte(ASection, u"IdClient", oauth.IdClient.EnHexa());
    X::AjouterNoeudTexte(ASection, u"SecretClient", oauth.SecretClient.EnHexa());
    X::AjouterNoeudTexte(ASection, u"PointTermAutorisation", oauth.PointTermAutorisation);
    X::AjouterNoeudTexte(ASection, u"PointTermJeton", oauth.PointTermJeton);
    X::AjouterNoeudTexte(ASection, u"PointTermPeripherique", oauth.PointTermPeripherique);
    X::AjouterNoeudTexte(ASection, u"Etendue", oauth.Etendue);
    X::AjouterNoeudBool(ASection, u"Pkce", oauth.Pkce);
    if (oauth.AvecJetons) {
        const auto jeton = X::AjouterNoeudTexte(ASection, u"JetonAcces", oauth.JetonAcces.EnHexa());
        X::AffecterAttribut(jeton.get(), u"Expiration",
                            VXTickCount::TickCountVersISO8601(oauth.ExpirationJetonAcces));
        X::AjouterNoeudTexte(ASection, u"JetonActualisation", oauth.JetonActualisation.EnHexa());
    }
    // No encryption wins over implicit TLS: the stored flag says what happens.
    X::AjouterNoeudBool(ASection, u"TLSImplicite",
                        AConfig.TLSImplicite && !AConfig.SansChiffrement);
    X::AjouterNoeudBool(ASection, u"IgnorerStartTls", AConfig.SansChiffrement);
    X::AjouterNoeudBool(ASection, u"AccepterAnciennesVersionsTLS",
                        AConfig.AccepterAnciennesVersionsTLS);
    X::AjouterNoeudInt64(ASection, u"TimeOut", AConfig.TimeOut);
}

void TStrategieConfigSMTPXCFG::Ecrire(const TypeConfigSmtp& AConfig) {
    const auto fichier = FFichier.Ouvrir();
    if (!fichier) return;
    TypeConfigSmtp config = AConfig;
    config.InitialiserValeursChiffrees();
    EcrireSection(fichier->AjouterNoeud(kSectionConfig, kVersionSection, true).get(), config);
    FFichier.Ecrire(fichier.get());
}

// --- Sender identity

TypeComptesExpediteur TStrategieComptesExpediteurXCFG::Lire() {
    TypeInfoExpediteurSmtp info = kInfoExpediteurSmtpParDefaut;
    try {
        if (const auto fichier = FFichier.Ouvrir())
            if (const auto s = TFichierParametresSmtp::Section(fichier.get(), kSectionExpediteur)) {
                TypeInfoExpediteurSmtp lue = kInfoExpediteurSmtpParDefaut;
                lue.Confirmes = true;
                lue.NomEtAdresse = TypeNomEtAdresseEMail::Create(
                    Texte(s.get(), u"NomExpediteur"), Texte(s.get(), u"AdresseExpediteur"));
                lue.AdresseReponse = Texte(s.get(), u"AdresseReponse");
                lue.ConserverUneCopie = Booleen(s.get(), u"ConserverUneCopie");
                lue.AdresseDesCopies = Texte(s.get(), u"AdresseDesCopies");
                lue.TousEnCopieCachee = Booleen(s.get(), u"TousEnCopieCachee");
                lue.UtiliserIdentiteConnecte = Booleen(s.get(), u"UtiliserIdentiteConnectee");
                info = lue;
            }
    } catch (const Exception&) {
        info = kInfoExpediteurSmtpParDefaut;  // unreadable: to be confirmed again
    }
    return ComptesDeLIdentite(info);
}

void TStrategieComptesExpediteurXCFG::Ecrire(const TypeComptesExpediteur& AComptes) {
    const auto fichier = FFichier.Ouvrir();
    if (!fichier) return;
    const TypeInfoExpediteurSmtp& info = IdentiteAEcrire(AComptes);
    const RefPtr<IDOMNode> section =
        fichier->AjouterNoeud(kSectionExpediteur, kVersionSection, true);
    using X = TXMLUtils;
    X::AjouterNoeudTexte(section.get(), u"NomExpediteur", info.NomEtAdresse.Nom);
    X::AjouterNoeudTexte(section.get(), u"AdresseExpediteur", info.NomEtAdresse.Adresse);
    X::AjouterNoeudTexte(section.get(), u"AdresseReponse", info.AdresseReponse);
    X::AjouterNoeudBool(section.get(), u"ConserverUneCopie", info.ConserverUneCopie);
    X::AjouterNoeudTexte(section.get(), u"AdresseDesCopies", info.AdresseDesCopies);
    X::AjouterNoeudBool(section.get(), u"TousEnCopieCachee", info.TousEnCopieCachee);
    X::AjouterNoeudBool(section.get(), u"UtiliserIdentiteConnectee", info.UtiliserIdentiteConnecte);
    FFichier.Ecrire(fichier.get());
}

}  // namespace vx
