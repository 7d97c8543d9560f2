// The SMTP engine against the scripted loopback peer: the peer's script is
// the server's side of the exchange, and what it noted (commands, reads,
// the end of TLS) is the client's side.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "mail/smtp/ClientSmtp.h"
#include "mail/smtp/ProtocoleSmtp.h"
#include "platform/handles/DescripteurPossede.h"
#include "testing/PairSmtpScripte.h"

namespace vx {
namespace {

using tests::TPairSmtpScripte;
using Etape = TPairSmtpScripte::Etape;
using Suite = TPairSmtpScripte::Suite;
using Lignes = std::vector<std::string>;

// Notes what the engine reports, and hands it its mails once.
class TRappelEssai : public Implements<TObjetInterfacable, ICallBackClientSmtp> {
public:
    void RecupererCourriers(TypeCourriersSmtp& ACourriers) override {
        // A test that leaves AEnvoyer empty gets a session without mails: greeting, EHLO,
        // authentication if configured, then QUIT.
        ACourriers = std::exchange(AEnvoyer, {});
    }
    void TraiterTrace(const String& ATrace) override { Traces.push_back(Utf16VersUtf8(ATrace)); }
    void TraiterErreur(const String& AErreur) override {
        Evenements.push_back("erreur " + Utf16VersUtf8(AErreur));
    }
    void TraiterEchecCourrierEnvoye(const String& AErreur,
                                    const TypeCourrierSmtp& ACourrier) override {
        // The separating space is written only with an error text. "echec m1" is thus a mail lost
        // to a failure of the whole session, and "echec m1 ..." one with a refusal of its own.
        Evenements.push_back("echec " + Utf16VersUtf8(ACourrier.Identifiant) +
                             (AErreur.empty() ? "" : " " + Utf16VersUtf8(AErreur)));
    }
    void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier) override {
        Evenements.push_back("succes " + Utf16VersUtf8(ACourrier.Identifiant));
        // The hook runs inside the engine's callback, so a test can act at the moment between one
        // mail's success and the rest of the batch.
        if (ApresSucces) ApresSucces();
    }
    // Compares whole trace entries, which suits a line expected exactly.
    bool Trace(const std::string& ATexte) const {
        return std::find(Traces.begin(), Traces.end(), ATexte) != Traces.end();
    }
    // Searches inside the entries. The checks that a secret is absent need this, as it could be
    // embedded in a longer line.
    bool TraceContient(const std::string& ATexte) const {
        return std::any_of(Traces.begin(), Traces.end(), [&](const std::string& t) {
            return t.find(ATexte) != std::string::npos;
        });
    }

    TypeCourriersSmtp AEnvoyer;
    Lignes Evenements;
    Lignes Traces;
    std::function<void()> ApresSucces;
};

TypeCourrierSmtp Courrier(const char16_t* AIdentifiant, std::vector<const char16_t*> ADirects,
                          const char16_t* ADonnees = u"Subject: essai\r\n\r\ncorps\r\n") {
    // An empty ADirects adds no recipient at all, which one of the invalid-mail cases uses.
    TypeDestinatairesEMail destinataires;
    for (const char16_t* d : ADirects) destinataires[gdeDirect].push_back({u"", d});
    return TypeCourrierSmtp::Create(AIdentifiant, {u"Moi", u"de@exemple.fr"}, destinataires,
                                    u"essai", false, ADonnees, u"");
}

TypeConfigSmtp Config(std::uint16_t APort, bool AChiffre = false) {
    TypeConfigSmtp c = kConfigSmtpParDefaut;
    c.NomServeur = u"127.0.0.1";
    c.PortTcpServeur = APort;
    // By default the exchange is in clear, so scripts can go straight from EHLO to the mails. With
    // AChiffre the engine has to obtain STARTTLS first.
    c.SansChiffrement = !AChiffre;
    c.Confirmes = true;
    c.InitialiserValeursChiffrees();
    return c;
}

void AvecMotDePasse(TypeConfigSmtp& AConfig) {
    AConfig.AvecAuthentification = true;
    AConfig.Identifiant = TypeLoginChiffre::Create(u"login");
    AConfig.MotDePasse = TypeMotDePasseChiffre::Create(u"pwd");
}

// The view keeps NUL bytes only if the caller's string has an explicit length. "\0login\0pwd"
// counts 1 + 5 + 1 + 3 = 10 bytes; without that 10, the string would stop at its first byte and be
// empty.
std::string Base64(std::string_view ATexte) {
    return Utf16VersUtf8(ProtocoleSmtp::Base64(Octets(ATexte.begin(), ATexte.end())));
}

// Runs one exchange to its end against the peer.
void Envoyer(const TypeConfigSmtp& AConfig, const RefPtr<TRappelEssai>& ARappel,
             TPairSmtpScripte& APair, bool ADecouverte = false) {
    TClientSmtp client(AConfig, ARappel, ADecouverte);
    client.EnvoyerTout();
    // The peer is brought to its end before the caller reads what it noted.
    APair.Terminer();
}

// The awaited text is empty because in SMTP the server speaks first. In other steps it may be only
// the start of a command: "EHLO " leaves out the client's name that follows.
const Etape kAccueil{"", "220 essai.local ESMTP prêt\r\n"};
const Etape kQuit{"QUIT", "221 au revoir\r\n"};
// A refusal by the server gives this text followed by the reply as received, its final line break
// included.
const std::string kRefus =
    "Echec de l'échange avec le serveur de messagerie. Message du serveur :\r\n";

TEST(ClientSmtp, UnCourrierADeuxDestinatairesParStartTlsAuthPlainEtPipelining) {
    tests::TPkiHttpsEssai pki;
    // The second EHLO is required since capabilities learnt in clear do not count once TLS is up.
    // PLAIN is expected although the server lists LOGIN first. The data step shows the doubling of
    // leading points: ".debut" travels as "..debut" and ".fin" as "..fin", before the lone point
    // that ends the message.
    TPairSmtpScripte pair(
        {kAccueil,
         {"EHLO ", "250-essai.local\r\n250-PIPELINING\r\n250-STARTTLS\r\n250 AUTH LOGIN PLAIN\r\n"},
         {"STARTTLS\r\n", "220 allez-y\r\n", Suite::TLS},
         {"EHLO ", "250-essai.local\r\n250-PIPELINING\r\n250 AUTH LOGIN PLAIN\r\n"},
         {"AUTH PLAIN " + Base64(std::string("\0login\0pwd", 10)) + "\r\n", "235 ok\r\n"},
         {"MAIL FROM: <de@exemple.fr>\r\n", "250 ok\r\n"},
         {"RCPT TO: <a@exemple.fr>\r\n", "250 ok\r\n"},
         {"RCPT TO: <b@exemple.fr>\r\n", "250 ok\r\n"},
         {"DATA\r\n", "354 envoyez\r\n"},
         {"..debut\r\nligne\r\n..fin\r\n.\r\n", "250 pris\r\n"},
         kQuit},
        pki.Serveur);
    RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
    // The recipients b, a, b are expected as one RCPT TO for a, then one for b: duplicates are
    // dropped and the addresses come in sorted order.
    rappel->AEnvoyer = {Courrier(u"m1", {u"b@exemple.fr", u"a@exemple.fr", u"b@exemple.fr"},
                                 u".debut\r\nligne\r\n.fin\r\n")};
    TypeConfigSmtp config = Config(pair.Port(), true);
    AvecMotDePasse(config);
    Envoyer(config, rappel, pair);

    EXPECT_EQ(pair.Ecart(), "");
    EXPECT_EQ(rappel->Evenements, Lignes{"succes m1"});
    // Lectures holds what the peer got at each read. The three envelope commands must form exactly
    // one entry, which shows that they left together; DATA is not among them, as it waits for the
    // replies to the recipients.
    const Lignes lectures = pair.Lectures();
    EXPECT_NE(std::find(lectures.begin(), lectures.end(),
                        "MAIL FROM: <de@exemple.fr>\r\nRCPT TO: <a@exemple.fr>\r\n"
                        "RCPT TO: <b@exemple.fr>\r\n"),
              lectures.end())
        << "the envelope left in several writes";
    EXPECT_TRUE(pair.FinTlsRecue());
    // Nothing but the greeting's answer and STARTTLS went in clear.
    const std::string clair = pair.OctetsBruts();
    EXPECT_EQ(clair.find("AUTH"), std::string::npos);
    EXPECT_TRUE(rappel->Trace("Info TLS : TLS 1.3, TLS_AES_128_GCM_SHA256 (0x1301)"));
    // The trace shows the command with its argument masked and its line end spelt out.
    EXPECT_TRUE(rappel->Trace(">> AUTH PLAIN ****<cr><lf>"));
    // The encoded argument is searched as well, since Base64 hides nothing: anyone could turn it
    // back into the login and password.
    EXPECT_FALSE(rappel->TraceContient(Base64(std::string("\0login\0pwd", 10))));
    EXPECT_TRUE(rappel->Trace("(Fin TLS)"));
}

TEST(ClientSmtp, UnDestinataireRefuseFaitEchouerLeCourrierEtLeSuivantCommenceParRset) {
    // With PIPELINING the command for c has already left when the refusal of b arrives, so the
    // script still answers it. RSET then clears the half-built envelope; without it the server
    // would still hold the sender and the recipients a and c when m2 begins. No DATA step stands
    // between them.
    TPairSmtpScripte pair({kAccueil,
                           {"EHLO ", "250-essai.local\r\n250 PIPELINING\r\n"},
                           {"MAIL FROM: <de@exemple.fr>", "250 ok\r\n"},
                           {"RCPT TO: <a@exemple.fr>", "250 ok\r\n"},
                           {"RCPT TO: <b@exemple.fr>", "550 5.1.1 inconnu\r\n"},
                           {"RCPT TO: <c@exemple.fr>", "250 ok\r\n"},
                           {"RSET\r\n", "250 ok\r\n"},
                           {"MAIL FROM: <de@exemple.fr>", "250 ok\r\n"},
                           {"RCPT TO: <d@exemple.fr>", "250 ok\r\n"},
                           {"DATA", "354 envoyez\r\n"},
                           {"Subject", "250 pris\r\n"},
                           kQuit});
    RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
    rappel->AEnvoyer = {Courrier(u"m1", {u"a@exemple.fr", u"b@exemple.fr", u"c@exemple.fr"}),
                        Courrier(u"m2", {u"d@exemple.fr"})};
    Envoyer(Config(pair.Port()), rappel, pair);

    EXPECT_EQ(pair.Ecart(), "");
    // The error of m1 quotes the reply for b, the only refused address, and m2 succeeds on the
    // same connection.
    EXPECT_EQ(rappel->Evenements,
              (Lignes{"echec m1 " + kRefus + "550 5.1.1 inconnu\r\n", "succes m2"}));
    // The DATA of m1 was already queued; the engine drops it and notes that in the trace.
    EXPECT_TRUE(rappel->Trace("[Info] Message ignoré car la tâche est annulée"));
    // The failed mail's DATA never left.
    const Lignes commandes = pair.Commandes();
    EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "DATA\r\n"), 1);
}

TEST(ClientSmtp, LesMethodesDAuthentificationEnvoientLeursCommandes) {
    struct Cas {
        const char* Nom;
        TypeGenreAuthentificationSmtp Genre;
        std::string Capacites;  // the EHLO reply
        std::vector<Etape> Auth;
        std::string Erreur;  // the exchange's error, if any
    };
    // With no AUTH line announced, a password login still tries PLAIN, while OAuth stops with an
    // error before sending anything. The older spelling "AUTH=LOGIN" is understood too. The LOGIN
    // case awaits é as the single byte E9, where UTF-8 would give C3 A9. When both OAuth methods
    // are offered, OAUTHBEARER wins whatever the server's order.
    const Cas cas[] = {
        {"PLAIN sans annonce",
         gasIdentifiantMotDePasse,
         "250 essai\r\n",
         {{"AUTH PLAIN " + Base64(std::string("\0L\0P", 4)) + "\r\n", "235 ok\r\n"}},
         ""},
        {"LOGIN en Windows-1252",
         gasIdentifiantMotDePasse,
         "250-essai\r\n250 AUTH=LOGIN\r\n",
         {{"AUTH LOGIN\r\n", "334 VXNlcm5hbWU6\r\n"},
          {Base64("L") + "\r\n", "334 UGFzc3dvcmQ6\r\n"},
          {Base64("P\xe9") + "\r\n", "235 ok\r\n"}},
         ""},
        {"XOAUTH2",
         gasOAuth,
         "250-essai\r\n250 AUTH XOAUTH2\r\n",
         {{"AUTH XOAUTH2 " +
               Base64("user=L\x01"
                      "auth=Bearer T\x01\x01") +
               "\r\n",
           "235 ok\r\n"}},
         ""},
        {"OAUTHBEARER avant XOAUTH2",
         gasOAuth,
         "250-essai\r\n250 AUTH XOAUTH2 OAUTHBEARER\r\n",
         {{"AUTH OAUTHBEARER ", "235 ok\r\n"}},
         ""},
        {"OAuth sans annonce",
         gasOAuth,
         "250 essai\r\n",
         {},
         "Le serveur SMTP ne supporte pas la méthode d'authentification choisie."},
        {"refus",
         gasIdentifiantMotDePasse,
         "250-essai\r\n250 AUTH PLAIN\r\n",
         {{"AUTH PLAIN ", "535 5.7.8 refuse\r\n"}, kQuit},
         kRefus + "535 5.7.8 refuse\r\n"},
    };
    for (const Cas& k : cas) {
        std::vector<Etape> script{kAccueil, {"EHLO ", k.Capacites}};
        script.insert(script.end(), k.Auth.begin(), k.Auth.end());
        // The failing cases bring their own ending: "refus" has a QUIT among its steps, because
        // the engine takes leave after a 535, and "OAuth sans annonce" has none.
        if (k.Erreur.empty()) script.push_back(kQuit);
        TPairSmtpScripte pair(script);
        RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
        TypeConfigSmtp config = Config(pair.Port());
        config.AvecAuthentification = true;
        config.GenreAuthentification = k.Genre;
        config.Identifiant = TypeLoginChiffre::Create(u"L");
        // The accented password matters to the LOGIN case alone. "PLAIN sans annonce" awaits the
        // exact bytes of L and P, so the next lines give it a plain P.
        config.MotDePasse = TypeMotDePasseChiffre::Create(k.Genre == gasOAuth ? u"P" : u"P\u00e9");
        if (std::string(k.Nom) == "PLAIN sans annonce")
            config.MotDePasse = TypeMotDePasseChiffre::Create(u"P");
        // Every case gets full OAuth settings, so the kind of authentication is what decides
        // whether they are used.
        config.ConfigOAuth.IdClient = TypeLoginChiffre::Create(u"client");
        config.ConfigOAuth.PointTermAutorisation = u"https://a";
        config.ConfigOAuth.PointTermJeton = u"https://j";
        config.ConfigOAuth.Etendue = u"smtp";
        config.ConfigOAuth.AvecJetons = true;
        config.ConfigOAuth.JetonAcces = TypeMotDePasseChiffre::Create(u"T");
        Envoyer(config, rappel, pair);
        EXPECT_EQ(pair.Ecart(), "") << k.Nom;
        if (k.Erreur.empty()) {
            // No mail is handed over, so a successful login shows as the absence of any event.
            EXPECT_EQ(rappel->Evenements, Lignes{}) << k.Nom;
        } else {
            ASSERT_FALSE(rappel->Evenements.empty()) << k.Nom;
            EXPECT_EQ(rappel->Evenements[0], "erreur " + k.Erreur) << k.Nom;
        }
        // This command holds the peer's port, known only once the peer exists, so the script
        // awaits just its beginning and the whole is compared here. Commandes()[0] is the EHLO and
        // [1] the AUTH.
        if (std::string(k.Nom) == "OAUTHBEARER avant XOAUTH2") {
            const std::string port = std::to_string(pair.Port());
            // The literal is cut after the last \x01 because a hexadecimal escape takes in every
            // hex digit that follows: "\x01auth" would read the a as part of the number.
            // "\x01host" and "\x01port" need no cut, as h and p are not hex digits.
            const std::string attendu = Base64("n,a=L,\x01host=127.0.0.1\x01port=" + port +
                                               "\x01"
                                               "auth=Bearer T\x01\x01");
            ASSERT_GE(pair.Commandes().size(), 2u);
            EXPECT_EQ(pair.Commandes()[1], "AUTH OAUTHBEARER " + attendu + "\r\n");
        }
        // No secret reaches the trace.
        EXPECT_FALSE(
            rappel->TraceContient(Base64("user=L\x01"
                                         "auth=Bearer T\x01\x01")))
            << k.Nom;
        // This is the password as AUTH LOGIN sends it, encoded alone on its own line.
        EXPECT_FALSE(rappel->TraceContient(Base64("P\xe9"))) << k.Nom;
    }
}

// AUTH PLAIN is already offered in clear, so a client that went on without TLS would have the
// means to log in and would be noticed.
const Etape kEhloStartTls{"EHLO ", "250-essai.local\r\n250-STARTTLS\r\n250 AUTH PLAIN\r\n"};

TEST(ClientSmtp, UnCertificatNonReconnuEchoueAvantAuth) {
    tests::TPkiHttpsEssai pki;
    // An authority the client does not trust, and a name the certificate does not hold.
    plateforme::DemandeCertificat demande;
    demande.Sujet = "CN=Autre autorité";
    demande.Autorite = true;
    // The validity runs from an hour ago to a day ahead, so neither certificate made here can be
    // rejected for its dates.
    demande.Debut = std::time(nullptr) - 3600;
    demande.Fin = std::time(nullptr) + 86400;
    const auto autre = plateforme::FabriquerCertificat(demande, nullptr);
    demande.Sujet = "CN=127.0.0.1";
    // The same request is reused for the server's certificate: it keeps the dates, is no longer an
    // authority, and carries the address the client connects to. Its issuer is then the one thing
    // wrong with it.
    demande.Autorite = false;
    demande.AdressesIp = {"127.0.0.1"};
    const auto inconnu = plateforme::FabriquerCertificat(demande, autre.get());
    struct Cas {
        const char* Nom;
        std::shared_ptr<plateforme::CertificatX509> Certificat;
        const char16_t* Serveur;
    };
    // Each case breaks one condition only. The first has the right name under an unknown
    // authority; the second has the test authority's certificate but connects under a name it does
    // not hold.
    for (const Cas& k : {Cas{"autre autorité", inconnu, u"127.0.0.1"},
                         Cas{"autre nom", pki.Serveur, u"localhost"}}) {
        // The script goes on past the handshake and would accept the login, so a client that
        // overlooked the certificate would reach AUTH and fail the checks below.
        TPairSmtpScripte pair({kAccueil,
                               kEhloStartTls,
                               {"STARTTLS", "220 allez-y\r\n", Suite::TLS},
                               {"EHLO ", "250 AUTH PLAIN\r\n"},
                               {"AUTH", "235 ok\r\n"}},
                              k.Certificat);
        RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
        rappel->AEnvoyer = {Courrier(u"m1", {u"a@exemple.fr"})};
        TypeConfigSmtp config = Config(pair.Port(), true);
        config.NomServeur = k.Serveur;
        AvecMotDePasse(config);
        Envoyer(config, rappel, pair);
        EXPECT_FALSE(pair.TlsEtabli()) << k.Nom;
        // The EHLO text depends on the client's name, so it is compared with itself. What this
        // really checks is that exactly two commands left and that the second was STARTTLS.
        EXPECT_EQ(pair.Commandes(), (Lignes{pair.Commandes()[0], "STARTTLS\r\n"})) << k.Nom;
        ASSERT_EQ(rappel->Evenements.size(), 2u) << k.Nom;
        EXPECT_EQ(
            rappel->Evenements[0].rfind("erreur Impossible de sécuriser l'échange avec TLS", 0), 0u)
            << k.Nom << ": " << rappel->Evenements[0];
        // The mail fails without a text of its own, since the TLS error was already reported for
        // the session.
        EXPECT_EQ(rappel->Evenements[1], "echec m1") << k.Nom;
    }
}

TEST(ClientSmtp, SansStartTlsProposeLeChiffrementDemandeArreteLEchange) {
    // The server offers a login but no STARTTLS, and the AUTH step is there to be left unused: the
    // settings ask for encryption, so the engine must not fall back to clear text.
    TPairSmtpScripte pair(
        {kAccueil, {"EHLO ", "250-essai.local\r\n250 AUTH PLAIN\r\n"}, {"AUTH", "235 ok\r\n"}});
    RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
    rappel->AEnvoyer = {Courrier(u"m1", {u"a@exemple.fr"})};
    TypeConfigSmtp config = Config(pair.Port(), true);
    AvecMotDePasse(config);
    Envoyer(config, rappel, pair);
    EXPECT_EQ(pair.Commandes().size(), 1u);  // EHLO only
    EXPECT_EQ(pair.OctetsBruts().find("AUTH"), std::string::npos);
    // One error for the session, then the waiting mail fails. As only EHLO was sent, the engine
    // left without a QUIT.
    EXPECT_EQ(rappel->Evenements,
              (Lignes{"erreur Le serveur SMTP ne propose pas STARTTLS : l'échange ne peut pas être "
                      "chiffré.",
                      "echec m1"}));
}

TEST(ClientSmtp, UnServeurMuetApresMailFromDonneLeDelaiDepasse) {
    // The peer takes MAIL FROM and neither answers nor closes, so the client's own time limit is
    // the only way out.
    TPairSmtpScripte pair(
        {kAccueil, {"EHLO ", "250 essai.local\r\n"}, {"MAIL FROM:", "", Suite::Silence}});
    RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
    rappel->AEnvoyer = {Courrier(u"m1", {u"a@exemple.fr"}), Courrier(u"m2", {u"b@exemple.fr"})};
    TypeConfigSmtp config = Config(pair.Port());
    config.TimeOut = 2000;
    Envoyer(config, rappel, pair);
    // A timeout ends the whole session: m1, which was under way, and m2, which had not begun, both
    // fail, and the error is reported once, ahead of them.
    EXPECT_EQ(rappel->Evenements,
              (Lignes{"erreur Délai d'attente dépassé, le serveur SMTP n'a pas répondu.",
                      "echec m1", "echec m2"}));
}

TEST(ClientSmtp, UnServeurEncoreOuvertApresQuitEstQuitte) {
    // The peer answers QUIT but keeps the connection open, while the client waits for it to be
    // closed.
    TPairSmtpScripte pair({kAccueil,
                           {"EHLO ", "250 essai.local\r\n"},
                           {"QUIT", "221 au revoir\r\n", Suite::ResterOuvert}});
    RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
    Envoyer(Config(pair.Port()), rappel, pair);
    EXPECT_EQ(pair.Ecart(), "");
    EXPECT_EQ(rappel->Evenements, Lignes{});
    // The same words are an error when a reply is missing in mid-session. Here the work is
    // finished, so they go to the trace and no event is raised.
    EXPECT_TRUE(rappel->Trace("Délai d'attente dépassé, le serveur SMTP n'a pas répondu."));
}

TEST(ClientSmtp, UnServeurQuiFermeAvantQuitEstSignale) {
    // The 421 is a reply to m1 and fails that mail alone; the closing is noticed afterwards and is
    // what m2 meets.
    TPairSmtpScripte pair({kAccueil,
                           {"EHLO ", "250 essai.local\r\n"},
                           {"MAIL FROM:", "421 4.3.2 arrêt\r\n", Suite::Fermer}});
    RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
    rappel->AEnvoyer = {Courrier(u"m1", {u"a@exemple.fr"}), Courrier(u"m2", {u"b@exemple.fr"})};
    Envoyer(Config(pair.Port()), rappel, pair);
    EXPECT_EQ(rappel->Evenements,
              (Lignes{"echec m1 " + kRefus + "421 4.3.2 arr??t\r\n",
                      "erreur Le serveur SMTP a fermé la connexion avant la fin de l'échange.",
                      "echec m2"}));
}

TEST(ClientSmtp, UnPortFermeFaitEchouerChaqueCourrierUneFois) {
    // Filled in by the listening call below, which hands back the port it obtained.
    std::uint16_t port;
    {
        // Nobody listens there once it is closed.
        const plateforme::DescripteurPossede ecoute(tests::EcouteBoucleLocale(port));
    }
    RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
    rappel->AEnvoyer = {Courrier(u"m1", {u"a@exemple.fr"}), Courrier(u"m2", {u"b@exemple.fr"})};
    TClientSmtp client(Config(port), rappel);
    client.EnvoyerTout();
    // Three events in all: a single connection error for the session, then one failure for each of
    // the two mails.
    ASSERT_EQ(rappel->Evenements.size(), 3u) << ::testing::PrintToString(rappel->Evenements);
    EXPECT_EQ(rappel->Evenements[0].rfind("erreur Erreur de connexion", 0), 0u)
        << rappel->Evenements[0];
    EXPECT_EQ(rappel->Evenements[1], "echec m1");
    EXPECT_EQ(rappel->Evenements[2], "echec m2");
}

TEST(ClientSmtp, UnCourrierSansDestinataireOuAAdresseIncorrecteArreteLEnvoi) {
    struct Cas {
        const char* Nom;
        std::vector<const char16_t*> Destinataires;
        std::string Erreur;
    };
    // The second address carries a line break and a whole command; if it were sent as it is, the
    // server would see an additional RCPT TO. The third is refused because this server's EHLO
    // reply does not announce SMTPUTF8; where it does, the same address is accepted.
    const Cas cas[] = {
        {"sans destinataire",
         {},
         "Impossible d'envoyer un courrier électronique sans destinataire."},
        {"saut de ligne",
         {u"a@b.fr\r\nRCPT TO: <c@d.fr>"},
         "Adresse e-mail incorrecte \"a@b.fr\r\nRCPT TO: <c@d.fr>\""},
        {"partie locale accentuée",
         {u"élodie@exemple.fr"},
         "Adresse e-mail incorrecte \"élodie@exemple.fr\""},
    };
    for (const Cas& k : cas) {
        // The script ends after EHLO, because addresses are checked before any command of the mail
        // is sent.
        TPairSmtpScripte pair({kAccueil, {"EHLO ", "250 essai.local\r\n"}});
        RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
        rappel->AEnvoyer = {Courrier(u"m1", k.Destinataires), Courrier(u"m2", {u"b@exemple.fr"})};
        Envoyer(Config(pair.Port()), rappel, pair);
        // Such a mail stops the whole batch, unlike a recipient refused by the server: m2 is valid
        // and fails all the same.
        EXPECT_EQ(rappel->Evenements, (Lignes{"erreur " + k.Erreur, "echec m1", "echec m2"}))
            << k.Nom;
        EXPECT_EQ(pair.Commandes().size(), 1u) << k.Nom;  // nothing of the mails left
    }
}

TEST(ClientSmtp, UneInterruptionEnCoursDeLotEchoueLeResteEtDitQuit) {
    // The interruption takes effect between two commands, not in the middle of one. The MAIL FROM
    // of m2 still gets its reply, and QUIT then ends the session in good order.
    TPairSmtpScripte pair({kAccueil,
                           {"EHLO ", "250 essai.local\r\n"},
                           {"MAIL FROM:", "250 ok\r\n"},
                           {"RCPT TO:", "250 ok\r\n"},
                           {"DATA", "354 envoyez\r\n"},
                           {"Subject", "250 pris\r\n"},
                           // The next mail had begun: its MAIL FROM is answered, its
                           // RCPT TO never leaves.
                           {"MAIL FROM:", "250 ok\r\n"},
                           kQuit});
    RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
    rappel->AEnvoyer = {Courrier(u"m1", {u"a@exemple.fr"}), Courrier(u"m2", {u"b@exemple.fr"}),
                        Courrier(u"m3", {u"c@exemple.fr"})};
    TClientSmtp client(Config(pair.Port()), rappel);
    // The hook refers to the client, so it is set once the client exists and runs only during
    // EnvoyerTout, while the client is alive.
    rappel->ApresSucces = [&] { client.DemanderInterruption(u"fermeture"); };
    client.EnvoyerTout();
    pair.Terminer();
    EXPECT_EQ(pair.Ecart(), "");
    EXPECT_EQ(pair.Commandes().back(), "QUIT\r\n");
    // m1 stays a success, as the server had already taken it. The reason given to
    // DemanderInterruption appears in the error between parentheses, and the two remaining mails
    // fail without a text.
    EXPECT_EQ(rappel->Evenements,
              (Lignes{"succes m1",
                      "erreur L'envoi de courriers électroniques a été interrompu (fermeture)",
                      "echec m2", "echec m3"}));
}

TEST(ClientSmtp, LAccueilChoisitEhloOuHeloEtPasseCeluiDUnProxy) {
    struct Cas {
        const char* Nom;
        std::string Accueil;
        bool Authentification;
        std::string Commande;
    };
    // HELO is used only when the greeting is a single line without ESMTP and no login is wanted;
    // AUTH belongs to the extended protocol, so a login calls for EHLO in any case. In the proxy
    // case two complete greetings arrive, and the engine must pass over the first and judge by the
    // second.
    const Cas cas[] = {
        {"une ligne sans ESMTP", "220 essai.local prêt\r\n", false, "HELO "},
        {"authentification voulue", "220 essai.local prêt\r\n", true, "EHLO "},
        {"plusieurs lignes", "220-essai.local\r\n220 prêt\r\n", false, "EHLO "},
        {"proxy puis serveur", "220 Proxy prêt\r\n220 essai.local ESMTP\r\n", false, "EHLO "},
        // Nothing follows: the line is the server's own greeting.
        {"nom qui contient proxy", "220 proxy.exemple.fr ESMTP\r\n", false, "EHLO "},
    };
    for (const Cas& k : cas) {
        std::vector<Etape> script{{"", k.Accueil}, {k.Commande, "250 essai.local\r\n"}};
        // The EHLO reply announces no AUTH, so the login expected here is the unannounced PLAIN.
        if (k.Authentification) script.push_back({"AUTH PLAIN ", "235 ok\r\n"});
        script.push_back(kQuit);
        TPairSmtpScripte pair(script);
        RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
        TypeConfigSmtp config = Config(pair.Port());
        if (k.Authentification) AvecMotDePasse(config);
        Envoyer(config, rappel, pair);
        EXPECT_EQ(pair.Ecart(), "") << k.Nom;
        EXPECT_EQ(rappel->Evenements, Lignes{}) << k.Nom;
    }
}

TEST(ClientSmtp, SmtpUtf8VaSurMailFromQuandUneAdresseLeDemande) {
    TPairSmtpScripte pair({kAccueil,
                           {"EHLO ", "250-essai.local\r\n250 SMTPUTF8\r\n"},
                           {"MAIL FROM: <de@exemple.fr> SMTPUTF8\r\n", "250 ok\r\n"},
                           {"RCPT TO: <a@exemple.fr>\r\n", "250 ok\r\n"},
                           {"RCPT TO: <\xc3\xa9lodie@exemple.fr>\r\n", "250 ok\r\n"},
                           {"DATA", "354 envoyez\r\n"},
                           {"Subject", "250 pris\r\n"},
                           // No address of this one needs the extension.
                           {"MAIL FROM: <de@exemple.fr>\r\n", "250 ok\r\n"},
                           {"RCPT TO: <b@exemple.fr>\r\n", "250 ok\r\n"},
                           {"DATA", "354 envoyez\r\n"},
                           {"Subject", "250 pris\r\n"},
                           kQuit});
    RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
    rappel->AEnvoyer = {Courrier(u"m1", {u"élodie@exemple.fr", u"a@exemple.fr"}),
                        Courrier(u"m2", {u"b@exemple.fr"})};
    Envoyer(Config(pair.Port()), rappel, pair);
    EXPECT_EQ(pair.Ecart(), "");
    EXPECT_EQ(rappel->Evenements, (Lignes{"succes m1", "succes m2"}));
    // Without PIPELINING each command waits for the reply to the one before.
    const Lignes lectures = pair.Lectures();
    // MAIL FROM must be a read of its own here; when the server announces PIPELINING, the
    // recipients arrive in the same read.
    EXPECT_NE(
        std::find(lectures.begin(), lectures.end(), "MAIL FROM: <de@exemple.fr> SMTPUTF8\r\n"),
        lectures.end());
}

TEST(ClientSmtp, LaDecouverteForceLeChiffrementSelonLePort) {
    struct Cas {
        std::uint16_t Port;
        bool SansChiffrement, TLSImplicite;  // as configured
        bool SansChiffrementTrouve, TLSImpliciteTrouve;
    };
    // Port 465 gives implicit TLS and 587 gives STARTTLS, even where the settings ask for clear
    // text or for the other mode. Port 25 keeps what was configured. The first row reads: 465, set
    // to clear, becomes encrypted with implicit TLS.
    const Cas cas[] = {{465, true, false, false, true},
                       {587, true, true, false, false},
                       {25, true, false, true, false},
                       {25, false, true, false, true}};
    for (const Cas& k : cas) {
        TypeConfigSmtp config = Config(k.Port);
        config.Confirmes = false;  // discovery needs no complete settings
        config.SansChiffrement = k.SansChiffrement;
        config.TLSImplicite = k.TLSImplicite;
        RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
        // No exchange is run: the port alone settles these flags, so the test needs no server.
        const TClientSmtp client(config, rappel, true);
        EXPECT_EQ(client.ConfigSmtp().SansChiffrement, k.SansChiffrementTrouve) << k.Port;
        EXPECT_EQ(client.ConfigSmtp().TLSImplicite, k.TLSImpliciteTrouve) << k.Port;
    }
    TypeConfigSmtp nonConfirmee = Config(25);
    nonConfirmee.Confirmes = false;
    // The tested expression takes in both the construction and the call to ConfigSmtp(), so it
    // does not fix which of them raises the exception.
    EXPECT_THROW(TClientSmtp(nonConfirmee, Creer<TRappelEssai>(), false).ConfigSmtp(), Exception)
        << "complete settings are needed to send";
}

TEST(ClientSmtp, LaDecouverteDUnServeurSansStartTlsNiAuthDitQuit) {
    // Discovery asks and never sends a secret: a server without STARTTLS is
    // noted, not refused.
    TPairSmtpScripte pair({kAccueil, {"EHLO ", "250 essai.local\r\n"}, kQuit});
    RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
    TypeConfigSmtp config = Config(pair.Port(), true);
    // A login is asked for without any identifier or password being set; discovery accepts that,
    // as it only looks at what the server offers.
    config.AvecAuthentification = true;
    TClientSmtp client(config, rappel, true);
    client.EnvoyerTout();
    pair.Terminer();
    EXPECT_EQ(pair.Ecart(), "");
    EXPECT_EQ(rappel->Evenements, Lignes{});
    // The server announced no AUTH, so discovery turned the requested login off in the settings it
    // gives back.
    EXPECT_FALSE(client.ConfigSmtp().AvecAuthentification);
}

TEST(ClientSmtp, LaDecouverteEnTlsImpliciteNoteCeQueLeServeurPropose) {
    tests::TPkiHttpsEssai pki;
    // The last argument puts the peer in TLS from the first byte, so its greeting is already
    // encrypted and the script has no STARTTLS.
    TPairSmtpScripte pair({kAccueil, {"EHLO ", "250-essai.local\r\n250 AUTH LOGIN\r\n"}, kQuit},
                          pki.Serveur, true);
    RefPtr<TRappelEssai> rappel(Creer<TRappelEssai>());
    TypeConfigSmtp config = Config(pair.Port());
    config.SansChiffrement = false;
    config.TLSImplicite = true;
    // The settings start from values that discovery has to change: the server offers LOGIN alone,
    // which rules out OAuth, so finding the password kind at the end shows that the EHLO reply was
    // used.
    config.GenreAuthentification = gasOAuth;
    config.AccepterAnciennesVersionsTLS = true;
    TClientSmtp client(config, rappel, true);
    client.EnvoyerTout();
    pair.Terminer();
    EXPECT_EQ(pair.Ecart(), "");
    EXPECT_TRUE(pair.TlsEtabli());
    // The session is also closed properly at the TLS level, after QUIT.
    EXPECT_TRUE(pair.FinTlsRecue());
    EXPECT_EQ(rappel->Evenements, Lignes{});
    EXPECT_TRUE(client.ConfigSmtp().AvecAuthentification);
    EXPECT_EQ(client.ConfigSmtp().GenreAuthentification, gasIdentifiantMotDePasse);
    EXPECT_FALSE(client.ConfigSmtp().AccepterAnciennesVersionsTLS);  // TLS 1.3 was agreed
}

}  // namespace
}  // namespace vx
