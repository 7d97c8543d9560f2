/*
 * Pins down when an SMTP configuration is complete, when two are equal, when OAuth tokens need
 * renewing and which sender account is used. Two helpers build a complete connection and a
 * complete OAuth block, which the tests then spoil or extend one step at a time. The full
 * parameters join the sender accounts with the connection, and the connection counts only while
 * this machine does the sending. Token expiry is measured against a clock that the test moves by
 * hand.
 */
#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "mail/parametres/ParametresInternet.h"
#include "testing/TickCountManuel.h"

namespace vx {
namespace {

// A server name and the confirmation are all the default lacks, since authentication is off in it.
// The result is a value, so a test can alter its copy freely.
TypeConfigSmtp ConfigConfirmee() {
    TypeConfigSmtp c = kConfigSmtpParDefaut;
    c.NomServeur = u"smtp.exemple.fr";
    c.Confirmes = true;
    c.InitialiserValeursChiffrees();
    return c;
}

// Complete for the default scenario before any token is obtained: AvecJetons stays off and the
// device endpoint is not filled in, which later cases rely on.
TypeConfigOAuthSmtp OAuthComplet() {
    TypeConfigOAuthSmtp o = kConfigOAuthSmtpParDefaut;
    o.IdClient = TypeLoginChiffre::Create(u"client");
    o.PointTermAutorisation = u"https://auth/autoriser";
    o.PointTermJeton = u"https://auth/jeton";
    o.Etendue = u"smtp";
    o.InitialiserValeursChiffrees();  // the secret stays empty
    return o;
}

TEST(ParametresInternet, LaConfigurationParDefautEstIncompleteEtConfirmeeSansAuthComplete) {
    EXPECT_EQ(kConfigSmtpParDefaut.PortTcpServeur, 587);
    EXPECT_EQ(kConfigSmtpParDefaut.TimeOut, 10000);
    EXPECT_TRUE(kConfigSmtpParDefaut.ParametresIncomplets());
    try {
        kConfigSmtpParDefaut.Verifier();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Les paramètres d'envoi des e-mails sont incomplets.");
    }
    const TypeConfigSmtp c = ConfigConfirmee();
    EXPECT_FALSE(c.ParametresIncomplets());
    EXPECT_NO_THROW(c.Verifier());
    EXPECT_EQ(c.Adresse(), u"smtp.exemple.fr:587");
}

TEST(ParametresInternet, ChaqueManqueRendLaConfigurationIncomplete) {
    struct Cas {
        const char* Nom;
        // Lambdas without captures convert to a plain function pointer, so each row can carry its
        // own change.
        void (*Modifier)(TypeConfigSmtp&);
        bool Incomplet;
    };
    const Cas cas[] = {
        {"non confirmée", [](TypeConfigSmtp& c) { c.Confirmes = false; }, true},
        {"sans serveur", [](TypeConfigSmtp& c) { c.NomServeur.clear(); }, true},
        {"port 0", [](TypeConfigSmtp& c) { c.PortTcpServeur = 0; }, true},
        {"auth sans identifiant", [](TypeConfigSmtp& c) { c.AvecAuthentification = true; }, true},
        {"auth sans mot de passe",
         [](TypeConfigSmtp& c) {
             // A row that tests a later requirement first meets the earlier ones, so that a single
             // lack explains the result: here the login is given and the password is not.
             c.AvecAuthentification = true;
             c.Identifiant = TypeLoginChiffre::Create(u"moi");
         },
         true},
        {"auth complète",
         [](TypeConfigSmtp& c) {
             c.AvecAuthentification = true;
             c.Identifiant = TypeLoginChiffre::Create(u"moi");
             c.MotDePasse = TypeMotDePasseChiffre::Create(u"secret");
         },
         false},
        {"OAuth sans jetons",
         [](TypeConfigSmtp& c) {
             // No password is set in the two OAuth rows. With gasOAuth the tokens take its place,
             // as the next row shows by being complete without one.
             c.AvecAuthentification = true;
             c.Identifiant = TypeLoginChiffre::Create(u"moi");
             c.GenreAuthentification = gasOAuth;
             c.ConfigOAuth = OAuthComplet();
         },
         true},
        {"OAuth avec jetons",
         [](TypeConfigSmtp& c) {
             c.AvecAuthentification = true;
             c.Identifiant = TypeLoginChiffre::Create(u"moi");
             c.GenreAuthentification = gasOAuth;
             c.ConfigOAuth = OAuthComplet();
             c.ConfigOAuth.AvecJetons = true;
         },
         false},
    };
    for (const Cas& k : cas) {
        // Rebuilt for each row, so that no change leaks into the next.
        TypeConfigSmtp c = ConfigConfirmee();
        k.Modifier(c);
        EXPECT_EQ(c.ParametresIncomplets(), k.Incomplet) << k.Nom;
    }
}

TEST(ParametresInternet, LeBlocOAuthDemandeLePointDeSonScenarioPasLeSecret) {
    TypeConfigOAuthSmtp o = OAuthComplet();
    EXPECT_FALSE(o.ParametresIncomplets(false));  // empty secret allowed
    // The argument says whether tokens are required too. False asks only whether the block is
    // filled in well enough to request them.
    EXPECT_TRUE(o.ParametresIncomplets(true));    // no tokens yet
    // Changing the scenario changes the endpoint required: the authorization address no longer
    // suffices and the device address is missing until it is set below.
    o.Scenario = soaDeviceGrant;
    EXPECT_TRUE(o.ParametresIncomplets(false));
    o.PointTermPeripherique = u"https://auth/peripherique";
    EXPECT_FALSE(o.ParametresIncomplets(false));
    o.Etendue.clear();
    EXPECT_TRUE(o.ParametresIncomplets(false));
    o = OAuthComplet();
    // An encrypted login that exists but holds empty text counts as missing, just like no login.
    o.IdClient = TypeLoginChiffre::Create(u"");
    EXPECT_TRUE(o.ParametresIncomplets(false));
    EXPECT_FALSE(OAuthComplet().EstVide());
    EXPECT_TRUE(kConfigOAuthSmtpParDefaut.EstVide());
}

TEST(ParametresInternet, LesComparaisonsIgnorentConfirmesEtLesJetonsSansAvecJetons) {
    TypeConfigSmtp a = ConfigConfirmee();
    a.ConfigOAuth = OAuthComplet();
    TypeConfigSmtp b = a.Dupliquer();
    b.Confirmes = false;
    EXPECT_TRUE(a.Equals(b));
    b.ConfigOAuth.JetonAcces = TypeMotDePasseChiffre::Create(u"autre");
    EXPECT_TRUE(a.Equals(b));  // tokens not held
    // The flag is raised on both sides so that the access token is the only difference left;
    // raising it on one side would not show that tokens are compared.
    b.ConfigOAuth.AvecJetons = a.ConfigOAuth.AvecJetons = true;
    EXPECT_FALSE(a.Equals(b));
    b = a.Dupliquer();
    // Passwords are compared even though authentication is off in both configurations.
    b.MotDePasse = TypeMotDePasseChiffre::Create(u"x");
    EXPECT_FALSE(a.Equals(b));
    b = a.Dupliquer();
    b.Identifiant = TypeLoginChiffre::Create(u"");
    a.Identifiant = TypeLoginChiffre::Create(u"");
    // The logins are set alike on both sides, which leaves the timeout, 1 against 10000, as the
    // difference.
    b.TimeOut = 1;
    EXPECT_FALSE(a.Equals(b));
}

TEST(ParametresInternet, LesJetonsExpiresSontAMettreAJour) {
    // The clock starts at 5000 and moves only when told, so expiry can be tested without waiting.
    tests::TTickCountManuel horloge(5000);
    TypeConfigSmtp c = ConfigConfirmee();
    EXPECT_TRUE(c.ConfigOAuth.JetonsOAuthAMettreAJour());  // expiry 0
    EXPECT_FALSE(c.JetonsOAuthAMettreAJour());             // no OAuth in use
    c.AvecAuthentification = true;
    c.GenreAuthentification = gasOAuth;
    EXPECT_TRUE(c.JetonsOAuthAMettreAJour());
    // 6000 is still ahead of 5000, so the token is fresh. Advancing by 1001 brings the clock to
    // 6001, past the expiry.
    c.ConfigOAuth.ExpirationJetonAcces = 6000;
    EXPECT_FALSE(c.JetonsOAuthAMettreAJour());
    horloge.Avancer(1001);
    EXPECT_TRUE(c.JetonsOAuthAMettreAJour());
    TypeParametresSmtp p;
    p.ConfigSmtp = c;
    EXPECT_TRUE(p.JetonsOAuthAMettreAJour());
    // When the server sends the mail, this machine has no use for the tokens, so even expired ones
    // need no renewal.
    p.ComptesExpediteur.EnvoyerSurLeServeur = true;
    EXPECT_FALSE(p.JetonsOAuthAMettreAJour());
}

TEST(ParametresInternet, LesComptesExpediteurTrouventLeCompteUtilise) {
    TypeComptesExpediteur comptes = kComptesExpediteurParDefaut;
    EXPECT_TRUE(comptes.ParametresIncomplets());
    comptes.CompteUtilise = u"moi@exemple.fr";
    // No entry exists yet for this account, so the answer is a default entry carrying the address
    // in use, ready to be completed and added.
    TypeInfoExpediteurSmtp info = comptes.GetInfoExpediteur();
    EXPECT_EQ(info.NomEtAdresse.Adresse, u"moi@exemple.fr");
    EXPECT_TRUE(info.TousEnCopieCachee);

    info.NomEtAdresse.Nom = u"Moi";
    info.Confirmes = true;
    comptes.AjouterInfoExpediteur(info);
    EXPECT_FALSE(comptes.ParametresIncomplets());
    info.ConserverUneCopie = true;  // without copy addresses
    // The address is the key: adding the same one again replaces the entry, and the size stays 1.
    // The copy asked for without an address then makes the accounts incomplete.
    comptes.AjouterInfoExpediteur(info);
    EXPECT_EQ(comptes.InfoExpediteurs.size(), 1u);
    EXPECT_TRUE(comptes.ParametresIncomplets());

    TypeInfoExpediteurSmtp autre = info;
    autre.NomEtAdresse.Adresse = u"autre@exemple.fr";
    autre.ConserverUneCopie = false;
    // A new address adds an entry and also becomes the account in use. Completeness looks at that
    // account alone, so the faulty first entry no longer matters.
    comptes.AjouterInfoExpediteur(autre);
    EXPECT_EQ(comptes.InfoExpediteurs.size(), 2u);
    EXPECT_EQ(comptes.CompteUtilise, u"autre@exemple.fr");
    EXPECT_FALSE(comptes.ParametresIncomplets());
}

TEST(ParametresInternet, LesParametresNeRegardentLaConnexionQueSiLePosteEnvoie) {
    TypeParametresSmtp p = kParametresSmtpParDefaut;
    EXPECT_FALSE(p.ComptesExpediteur.EnvoyerSurLeServeur);
    TypeInfoExpediteurSmtp info;
    info.NomEtAdresse = {u"Moi", u"moi@exemple.fr"};
    info.Confirmes = true;
    // The sender side is now complete, so what is still missing can only come from the default
    // connection.
    p.ComptesExpediteur.AjouterInfoExpediteur(info);
    EXPECT_TRUE(p.ParametresIncomplets());  // the default connection
    EXPECT_THROW(p.Verifier(), Exception);
    p.ComptesExpediteur.EnvoyerSurLeServeur = true;
    EXPECT_FALSE(p.ParametresIncomplets());
    EXPECT_EQ(p.GetInfoExpediteur().NomEtAdresse.Nom, u"Moi");
}

TEST(ParametresInternet, LesTextesDesEnumerationsSeLisentExactement) {
    EXPECT_EQ(GenreAuthentificationEnTexte(gasOAuth), u"OAuth");
    EXPECT_EQ(TexteEnGenreAuthentification(u"IdentifiantMotDePasse"), gasIdentifiantMotDePasse);
    // Reading is case-sensitive, and unknown or empty text gives no value rather than a default.
    EXPECT_EQ(TexteEnGenreAuthentification(u"oauth"), std::nullopt);
    EXPECT_EQ(ScenarioOAuthEnTexte(soaDeviceGrant), u"DeviceGrant");
    EXPECT_EQ(TexteEnScenarioOAuth(u"CodeGrant"), soaCodeGrant);
    EXPECT_EQ(TexteEnScenarioOAuth(u""), std::nullopt);
}

}  // namespace
}  // namespace vx
