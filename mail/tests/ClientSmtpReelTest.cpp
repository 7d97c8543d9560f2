// The SMTP engine against a real SMTP server (testing/smtp/), in its three
// modes: what the server received is read back from its journal.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "mail/smtp/ClientSmtp.h"
#include "testing/ServeurHttpsEssai.h"
#include "testing/ServeurSmtpReel.h"

namespace vx {
namespace {

using tests::TServeurSmtpReel;
using Lignes = std::vector<std::string>;

// Plays the engine's caller in these tests. The engine draws its mails from AEnvoyer, and each
// outcome becomes one text in Evenements, in the order it was reported, so one comparison covers
// which events came, how many and in what order. Traces are dropped here.
class TRappelReel : public Implements<TObjetInterfacable, ICallBackClientSmtp> {
public:
    void RecupererCourriers(TypeCourriersSmtp& ACourriers) override {
        // The exchange leaves AEnvoyer empty, so a further request gets no mail; a plain copy
        // would hand out the same mails at each request.
        ACourriers = std::exchange(AEnvoyer, {});
    }
    void TraiterTrace(const String&) override {}
    void TraiterErreur(const String& AErreur) override {
        Evenements.push_back("erreur " + Utf16VersUtf8(AErreur));
    }
    void TraiterEchecCourrierEnvoye(const String& AErreur, const TypeCourrierSmtp& C) override {
        // The space is written even before an empty error, so a mail that fails without a text of
        // its own gives "echec m1 " with a trailing blank, and expected values must hold it.
        Evenements.push_back("echec " + Utf16VersUtf8(C.Identifiant) + " " +
                             Utf16VersUtf8(AErreur));
    }
    void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& C) override {
        Evenements.push_back("succes " + Utf16VersUtf8(C.Identifiant));
    }
    TypeCourriersSmtp AEnvoyer;
    Lignes Evenements;
};

// Two lines test the doubling of leading dots. One merely begins with a point; the other is a lone
// point, which would end the DATA phase early if it were sent as it is.
const char16_t kTexte[] =
    u"From: de@exemple.fr\r\nSubject: essai\r\n\r\n.ligne qui commence par un point\r\n"
    u"milieu\r\n.\r\nfin\r\n";

TypeCourrierSmtp Courrier(const char16_t* AId, std::vector<const char16_t*> ADestinataires) {
    TypeDestinatairesEMail d;
    // Recipients alternate by position: even ones are direct, odd ones are blind copies. With {a,
    // b}, a is direct and b is a blind copy, yet both must be in the envelope.
    for (std::size_t i = 0; i < ADestinataires.size(); ++i)
        d[i % 2 ? gdeEnCopieCachee : gdeDirect].push_back({u"", ADestinataires[i]});
    return TypeCourrierSmtp::Create(AId, {u"Moi", u"de@exemple.fr"}, d, u"essai", false, kTexte,
                                    u"");
}

TypeConfigSmtp Config(std::uint16_t APort, const std::string& AMode) {
    TypeConfigSmtp c = kConfigSmtpParDefaut;
    c.NomServeur = u"127.0.0.1";
    c.PortTcpServeur = APort;
    // The mode becomes two flags: "clair" sets the first, "implicite" the second, and "starttls"
    // neither, which leaves encryption to be negotiated after the greeting.
    c.SansChiffrement = AMode == "clair";
    c.TLSImplicite = AMode == "implicite";
    c.Confirmes = true;
    c.AvecAuthentification = true;
    c.Identifiant = TypeLoginChiffre::Create(u"login");
    c.MotDePasse = TypeMotDePasseChiffre::Create(u"pwd");
    // The OAuth settings are filled in for password logins too, so a test changes only
    // GenreAuthentification to go from one kind to the other.
    c.ConfigOAuth.IdClient = TypeLoginChiffre::Create(u"client");
    c.ConfigOAuth.PointTermAutorisation = u"https://a";
    c.ConfigOAuth.PointTermJeton = u"https://j";
    c.ConfigOAuth.Etendue = u"smtp";
    c.ConfigOAuth.AvecJetons = true;
    c.ConfigOAuth.JetonAcces = TypeMotDePasseChiffre::Create(u"jeton");
    c.InitialiserValeursChiffrees();
    return c;
}

bool Contient(const Lignes& AJournal, const std::string& ATexte) {
    return std::any_of(AJournal.begin(), AJournal.end(),
                       [&](const std::string& l) { return l.find(ATexte) != std::string::npos; });
}

TEST(ClientSmtpReel, ChaqueModeEtChaqueMethodeLivrentLeCourrierIntact) {
    tests::TPkiHttpsEssai pki;
    struct Cas {
        std::string Mode;
        TypeGenreAuthentificationSmtp Genre;
        std::vector<std::string> Exclues;  // steers the engine's choice
        std::string Methode;
    };
    // The server's exclusions bring out the second choice of each kind: without PLAIN the engine
    // falls back to LOGIN, and without OAUTHBEARER to XOAUTH2.
    const Cas cas[] = {
        {"starttls", gasIdentifiantMotDePasse, {}, "PLAIN"},
        {"implicite", gasIdentifiantMotDePasse, {"PLAIN"}, "LOGIN"},
        {"starttls", gasOAuth, {}, "OAUTHBEARER"},
        {"implicite", gasOAuth, {"OAUTHBEARER"}, "XOAUTH2"},
        {"clair", gasIdentifiantMotDePasse, {}, "PLAIN"},
    };
    for (const Cas& k : cas) {
        const std::string nom = k.Mode + " " + k.Methode;
        TServeurSmtpReel::Options options;
        options.Mode = k.Mode;
        options.Certificat = pki.Serveur;
        options.MethodesExclues = k.Exclues;
        // Each case has its own server, so the journal read below holds this session alone.
        TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, options);
        RefPtr<TRappelReel> rappel(Creer<TRappelReel>());
        rappel->AEnvoyer = {Courrier(u"m1", {u"a@exemple.fr", u"b@exemple.fr"})};
        TypeConfigSmtp config = Config(serveur.Port(), k.Mode);
        config.GenreAuthentification = k.Genre;
        TClientSmtp client(config, rappel);
        client.EnvoyerTout();
        EXPECT_EQ(rappel->Evenements, Lignes{"succes m1"}) << nom;
        const Lignes journal = serveur.Journal();
        // One line for the authentication and one for the delivery; the assertion also guards the
        // two indexes used next.
        ASSERT_EQ(journal.size(), 2u) << nom;
        EXPECT_EQ(journal[0], "{\"auth\": \"" + k.Methode + "\", \"ok\": true}") << nom;
        // The received text equals kTexte, single leading points included: the points doubled for
        // the transfer were removed again by the server. The blind copy b is in the same envelope
        // as a, and smtputf8 stays false because the addresses are plain ASCII.
        EXPECT_EQ(journal[1],
                  "{\"de\": \"de@exemple.fr\", \"a\": [\"a@exemple.fr\", \"b@exemple.fr\"], "
                  "\"donnees\": \"From: de@exemple.fr\\r\\nSubject: essai\\r\\n\\r\\n.ligne qui "
                  "commence par un point\\r\\nmilieu\\r\\n.\\r\\nfin\\r\\n\", \"smtputf8\": false}")
            << nom;
    }
}

TEST(ClientSmtpReel, UnDestinataireRefuseEtUneAdresseUtf8) {
    tests::TPkiHttpsEssai pki;
    TServeurSmtpReel::Options options;
    options.Mode = "starttls";
    options.Certificat = pki.Serveur;
    options.Refuses = {"non@exemple.fr"};
    TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, options);
    RefPtr<TRappelReel> rappel(Creer<TRappelReel>());
    // The first mail mixes an accepted and a refused address; the second goes through the same
    // session and has a non-ASCII local part.
    rappel->AEnvoyer = {Courrier(u"m1", {u"a@exemple.fr", u"non@exemple.fr"}),
                        Courrier(u"m2", {u"élodie@exemple.fr"})};
    TClientSmtp client(Config(serveur.Port(), "starttls"), rappel);
    client.EnvoyerTout();
    EXPECT_EQ(rappel->Evenements,
              (Lignes{"echec m1 Echec de l'échange avec le serveur de messagerie. Message du "
                      "serveur :\r\n550 5.1.1 Destinataire refuse\r\n",
                      "succes m2"}));
    const Lignes journal = serveur.Journal();
    // The authentication and m2 make up the two lines, so m1 was delivered to nobody, not even to
    // its accepted recipient.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_TRUE(Contient({journal[1]}, "\"a\": [\"élodie@exemple.fr\"]")) << journal[1];
    EXPECT_TRUE(Contient({journal[1]}, "\"smtputf8\": true")) << journal[1];
}

TEST(ClientSmtpReel, UnAutreNomQueCeluiDuCertificatNeLaissePartirAucunMotDePasse) {
    tests::TPkiHttpsEssai pki;  // its certificate names 127.0.0.1 only
    for (const std::string mode : {"starttls", "implicite"}) {
        TServeurSmtpReel::Options options;
        options.Mode = mode;
        options.Certificat = pki.Serveur;
        TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, options);
        RefPtr<TRappelReel> rappel(Creer<TRappelReel>());
        rappel->AEnvoyer = {Courrier(u"m1", {u"a@exemple.fr"})};
        TypeConfigSmtp config = Config(serveur.Port(), mode);
        // The connection still reaches the local server, but this name is not in the certificate,
        // so the failure comes from the name check.
        config.NomServeur = u"localhost";
        TClientSmtp client(config, rappel);
        client.EnvoyerTout();
        ASSERT_EQ(rappel->Evenements.size(), 2u) << mode;
        // rfind with start position 0 returns 0 only if the text begins with the given words; what
        // follows them is not compared.
        EXPECT_EQ(
            rappel->Evenements[0].rfind("erreur Impossible de sécuriser l'échange avec TLS", 0), 0u)
            << rappel->Evenements[0];
        EXPECT_EQ(rappel->Evenements[1], "echec m1 ") << mode;
        EXPECT_EQ(serveur.Journal(), Lignes{}) << mode;  // no AUTH attempt, no delivery
    }
}

}  // namespace
}  // namespace vx
