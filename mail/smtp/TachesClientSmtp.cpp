// The protocol tasks of an SMTP exchange (see EchangeSmtp.h).
#include <string>

#include "foundation/core/Exception.h"
#include "foundation/text/CasseLocale.h"
#include "foundation/text/Utf.h"
#include "mail/smtp/EchangeSmtp.h"
#include "platform/memoire/OctetsSecrets.h"

namespace vx {

namespace {

using ProtocoleSmtp::EstLigneContinuation;
using TMethode = TypeMethodeAuthSmtp;

constexpr char16_t kMessageIgnore[] = u"[Info] Message ignoré car la tâche est annulée";
constexpr char16_t kMasque[] = u"****";

// Decimal digits and the sign are ASCII, so widening char by char is exact.
String Decimal(long long AValeur) {
    const std::string texte = std::to_string(AValeur);
    return String(texte.begin(), texte.end());
}

// One command and its reply, whose last line starts with the expected code.
class TTacheSimpleClientSmtp : public TTacheClientSmtp {
public:
    // ATrace: the command as the trace may show it (empty: as sent).
    TTacheSimpleClientSmtp(TEchangeSmtp& E, String ACommande, String ACodeAttendu,
                           String ATrace = {})
        : TTacheClientSmtp(E),
          FCommande(std::move(ACommande)),
          FTrace(ATrace.empty() ? FCommande : std::move(ATrace)),
          FCodeAttendu(std::move(ACodeAttendu)) {}
    bool GetTerminee() override { return FTerminee; }
    // std::exchange gives the command once and leaves FCommande empty, which Annuler then reads as
    // "already sent". ATrace is left alone when there is nothing to send.
    String GetMessageAEnvoyer(String& ATrace) override {
        if (!FCommande.empty()) ATrace = FTrace;
        return std::exchange(FCommande, {});
    }
    void TraiterMessage(const String& AMessage) override {
        if (FAnnulee) E.Tracer(kMessageIgnore);
        // The expected code ends with a blank: "250 " accepts the last line of a reply, while
        // "250-..." falls to the next test and the task goes on waiting.
        if (AMessage.starts_with(FCodeAttendu)) {
            FTerminee = true;
        } else if (EstLigneContinuation(AMessage)) {
            // Kept so that a refusal shows the whole reply: "550-No\r\n" then "550 Denied\r\n"
            // raises with both lines.
            if (!FAnnulee) FDebutMessage += AMessage;
        } else {
            // Set before the throw, so that the next purge drops this task and the following reply
            // goes to the next one.
            FTerminee = true;
            if (!FAnnulee) throw ExceptionRefusSmtp(FDebutMessage + AMessage);
        }
    }
    void Annuler(bool) override {
        // Not sent: dropped. Sent: its reply is still consumed, silently, so
        // that the replies of a pipeline stay in step with their commands.
        if (!FCommande.empty())
            FTerminee = true;
        else
            FAnnulee = true;
    }

protected:
    // Must stay declared before FTrace, whose initializer copies it when no masked form is given.
    String FCommande;
    String FTrace;
    String FCodeAttendu;
    String FDebutMessage;
    // The command was sent and then cancelled: its reply is read to the end but neither kept nor
    // raised.
    bool FAnnulee = false;
    bool FTerminee = false;
};

class TTacheQuit : public TTacheSimpleClientSmtp {
public:
    explicit TTacheQuit(TEchangeSmtp& E) : TTacheSimpleClientSmtp(E, u"QUIT\r\n", u"221 ") {}
    String GetMessageAEnvoyer(String& ATrace) override {
        String texte = TTacheSimpleClientSmtp::GetMessageAEnvoyer(ATrace);
        // Marked when the text is handed over, not when the 221 comes, so an error in between
        // already counts as after QUIT.
        if (!texte.empty()) E.ApresQuit = true;
        return texte;
    }
    // Still said after an error or an interruption.
    void Annuler(bool ADeconnexion) override {
        if (ADeconnexion) TTacheSimpleClientSmtp::Annuler(true);
    }
};

class TTacheStartTls : public TTacheSimpleClientSmtp {
public:
    explicit TTacheStartTls(TEchangeSmtp& E)
        : TTacheSimpleClientSmtp(E, u"STARTTLS\r\n", u"220 ") {}
    // Discovery only asks what the server offers; a send with encryption
    // configured never goes on in clear (GetMessageAEnvoyer raises).
    bool GetTerminee() override { return FTerminee || (E.ModeDecouverte && !E.Capacites.StartTLS); }
    // In discovery the list's purge drops this task before asking for its text when STARTTLS is
    // absent, so the exception is for real sends.
    String GetMessageAEnvoyer(String& ATrace) override {
        if (!E.Capacites.StartTLS) throw Exception(ClientSmtp_RS_StartTlsAbsent);
        return TTacheSimpleClientSmtp::GetMessageAEnvoyer(ATrace);
    }
};

class TTacheDebutTLS : public TTacheClientSmtp {
public:
    TTacheDebutTLS(TEchangeSmtp& E, bool AApresStartTls)
        : TTacheClientSmtp(E), FApresStartTls(AApresStartTls) {}
    // Stays unfinished until the handshake is complete; as head of a list without pipelining, it
    // holds back the commands that follow.
    bool GetTerminee() override {
        if (FTerminee) return true;
        // No STARTTLS was announced, so no handshake was agreed on: the task ends without creating
        // a context.
        if (FApresStartTls && !E.Capacites.StartTLS) return FTerminee = true;
        if (!E.Contexte || E.Contexte->Etat() != EtatTLSEtabli) return false;
        bool ancienne = false;
        E.Tracer(u"Info TLS : " + E.Contexte->DescriptionProtocole(ancienne));
        // Discovery accepts old versions in order to connect at all, then records whether the
        // negotiated one was old.
        if (E.ModeDecouverte) E.Config.AccepterAnciennesVersionsTLS = ancienne;
        return FTerminee = true;
    }
    String GetMessageAEnvoyer(String&) override {
        // The task is asked for text repeatedly; the test on E.Contexte makes the handshake start
        // once.
        if (!E.Contexte) {
            E.Tracer(u"(Négociation TLS)");
            E.Contexte = CreerContexteSecuriteTLS(CreerIdentificationTLSClient(
                E.Config.NomServeur, E.ModeDecouverte || E.Config.AccepterAnciennesVersionsTLS,
                nullptr, DrapeauxRequeteClientTLS));
            E.Contexte->Demarrer();  // the handshake leaves with the next flush
        }
        return {};
    }
    void TraiterMessage(const String&) override {}
    void Annuler(bool) override { FTerminee = true; }

private:
    bool FApresStartTls;
    bool FTerminee = false;
};

class TTacheEhlo : public TTacheClientSmtp {
public:
    TTacheEhlo(TEchangeSmtp& E, bool AApresStartTls)
        : TTacheClientSmtp(E), FApresStartTls(AApresStartTls) {}
    bool GetTerminee() override {
        // The second EHLO is skipped when no TLS was started. FMessageEnvoye must be tested too:
        // sending clears E.Capacites, and without it the task would look finished before its reply
        // arrived.
        return FTerminee || (FApresStartTls && !FMessageEnvoye && !E.Capacites.StartTLS);
    }
    String GetMessageAEnvoyer(String& ATrace) override {
        if (FMessageEnvoye) return {};
        FMessageEnvoye = true;
        // What was announced in clear is forgotten once TLS is up.
        E.Capacites = {};
        // Back to ASCII along with the cleared capabilities, until the new reply announces
        // SMTPUTF8.
        E.Encodage = &TEncodage::ASCII();
        // The greeting decided E.ESmtp; a plain server gets HELO.
        ATrace = (E.ESmtp ? u"EHLO " : u"HELO ") + E.NomMachine + u"\r\n";
        return ATrace;
    }
    void TraiterMessage(const String& AMessage) override {
        const bool lireAuth = !E.MethodesAcceptees.EstVide();
        if (AMessage.starts_with(u"250 ")) {
            FTerminee = true;
            // The last line may carry a capability as well, "250 STARTTLS\r\n" for example, and is
            // read like the others.
            Lire(StringView(AMessage).substr(4), lireAuth);
        } else if (EstLigneContinuation(AMessage)) {
            // "250-AUTH PLAIN\r\n" is read as "AUTH PLAIN\r\n". The first line, which usually
            // names the host, matches no capability and changes nothing.
            Lire(StringView(AMessage).substr(AMessage.find(u'-') + 1), lireAuth);
        } else {
            FTerminee = true;
            throw ExceptionRefusSmtp(AMessage);
        }
    }
    void Annuler(bool) override { FTerminee = true; }

private:
    void Lire(StringView ATexte, bool ALireAuth) {
        ProtocoleSmtp::LireCapacite(ATexte, ALireAuth, E.Capacites);
        if (E.Capacites.SmtpUtf8) E.Encodage = &TEncodage::UTF8();
    }
    bool FApresStartTls;
    bool FMessageEnvoye = false;
    bool FTerminee = false;
};

// The methods a kind of authentication allows.
TypeMethodesAuthSmtp MethodesDuGenre(TypeGenreAuthentificationSmtp AGenre) {
    // Every kind other than identifier and password gets the token methods.
    return AGenre == gasIdentifiantMotDePasse
               ? TypeMethodesAuthSmtp{TMethode::masPlain, TMethode::masLogin}
               : TypeMethodesAuthSmtp{TMethode::masOauthBearer, TMethode::masXOAuth2};
}

// The base64 of a secret's bytes; the clear bytes are wiped once encoded.
String Base64Secret(Octets&& AOctets) {
    const plateforme::OctetsSecrets clair(std::move(AOctets));
    return ProtocoleSmtp::Base64(clair.Valeur());
}

String Base64Utf8(StringView ATexte) {
    Octets octets;
    AjouterUtf8(ATexte, octets);
    return Base64Secret(std::move(octets));
}

// Chooses the authentication commands late, on the first GetTerminee, because the server's methods
// are known only after the EHLO reply. From then on it forwards everything to its own list;
// without such a list it is finished.
class TTacheAuth : public TTacheClientSmtp {
public:
    explicit TTacheAuth(TEchangeSmtp& E) : TTacheClientSmtp(E) {}
    bool GetTerminee() override {
        if (!FDecidee) {
            // Set before Preparer, which may raise: the next query does not try again and, with no
            // list made, finds the task finished.
            FDecidee = true;
            if (FAnnulee) return true;
            if (E.ModeDecouverte) {
                Decouvrir();
                return true;
            }
            Preparer();
        }
        return !FSousTaches || FSousTaches->GetTerminees();
    }
    void TraiterMessage(const String& AMessage) override {
        if (FSousTaches) FSousTaches->TraiterMessage(AMessage);
    }
    String GetMessageAEnvoyer(String& ATrace) override {
        return FSousTaches ? FSousTaches->GetMessageAEnvoyer(ATrace) : String();
    }
    void Annuler(bool ADeconnexion) override {
        // Remembered for a task not yet decided: its first GetTerminee then prepares nothing.
        FAnnulee = true;
        if (FSousTaches) FSousTaches->Annuler(ADeconnexion);
    }

private:
    void Decouvrir() {
        const TypeMethodesAuthSmtp supportees = E.Capacites.MethodesAuth;
        // The configuration is the result of discovery: the caller's kind is kept if the server
        // offers one of its methods. With the password kind configured and XOAUTH2 alone
        // announced, the intersection is empty and the loop settles on gasOAuth.
        E.Config.AvecAuthentification = !supportees.EstVide();
        if (supportees.EstVide() ||
            !(supportees * MethodesDuGenre(E.Config.GenreAuthentification)).EstVide())
            return;
        for (TypeGenreAuthentificationSmtp genre : {gasIdentifiantMotDePasse, gasOAuth})
            if (!(supportees * MethodesDuGenre(genre)).EstVide()) {
                E.Config.GenreAuthentification = genre;
                return;
            }
    }

    TMethode Choisir() const {
        // Accepted {PLAIN, LOGIN} and announced {LOGIN, XOAUTH2} leave LOGIN. The loop, not the
        // sets, fixes the preference.
        const TypeMethodesAuthSmtp communes = E.MethodesAcceptees * E.Capacites.MethodesAuth;
        for (TMethode m : {TMethode::masPlain, TMethode::masLogin, TMethode::masOauthBearer,
                           TMethode::masXOAuth2})
            if (communes.Contient(m)) return m;
        // PLAIN is tried when no AUTH line came at all. A line that came with none of the accepted
        // methods leads to the exception instead.
        if (!E.Capacites.Auth && E.MethodesAcceptees.Contient(TMethode::masPlain))
            return TMethode::masPlain;
        throw Exception(ClientSmtp_RS_AucuneMethodeAuth);
    }

    void Commande(String ATexte, const char16_t* ACode, String ATrace) {
        FSousTaches->Ajouter(std::make_unique<TTacheSimpleClientSmtp>(E, std::move(ATexte), ACode,
                                                                      std::move(ATrace)));
    }

    void Preparer() {
        const TMethode methode = Choisir();
        // A password or a token never crosses the network in clear unless
        // the user chose a connection without encryption.
        if (!E.Config.SansChiffrement && (!E.Contexte || E.Contexte->Etat() != EtatTLSEtabli))
            throw Exception(ClientSmtp_RS_AuthentificationSansTLS);
        const String login = ClairOuVide(E.Config.Identifiant);
        // Pipelined: with LOGIN, the command, the identifier and the password may leave in one
        // send, and their three replies are matched in order.
        FSousTaches = std::make_unique<TListeTachesClientSmtp>(E, true);
        // The separator that ends each field in the two OAuth forms.
        const String u1(1, u'\x01');
        switch (methode) {
            case TMethode::masPlain: {
                // Three fields separated by NUL, the first (the identity to act as) empty.
                // String(1, u'\0') is needed because a literal u"\0" would be taken as an empty
                // string.
                const String texte =
                    String(1, u'\0') + login + String(1, u'\0') + ClairOuVide(E.Config.MotDePasse);
                Commande(u"AUTH PLAIN " + Base64Utf8(texte) + u"\r\n", u"235 ",
                         u"AUTH PLAIN " + String(kMasque) + u"\r\n");
                break;
            }
            case TMethode::masLogin: {
                // LOGIN sends the bytes of the default encoding where PLAIN sends UTF-8; the two
                // differ for characters beyond ASCII.
                const TEncodage& ansi = TEncodage::Default();
                const String masque = String(kMasque) + u"\r\n";
                // The empty trace shows this command as sent, since it holds no secret; the next
                // two are masked. 334 asks for the next value, 235 accepts.
                Commande(u"AUTH LOGIN\r\n", u"334 ", {});
                Commande(Base64Secret(ansi.GetBytes(login)) + u"\r\n", u"334 ", masque);
                Commande(Base64Secret(ansi.GetBytes(ClairOuVide(E.Config.MotDePasse))) + u"\r\n",
                         u"235 ", masque);
                break;
            }
            case TMethode::masOauthBearer: {
                // For login "ann", host "h" and port 587, with | for the separator:
                // "n,a=ann,|host=h|port=587|auth=Bearer <token>||". The doubled separator closes
                // the list.
                const String texte = u"n,a=" + login + u"," + u1 + u"host=" + E.Config.NomServeur +
                                     u1 + u"port=" + Decimal(E.Config.PortTcpServeur) + u1 +
                                     u"auth=Bearer " + Jeton() + u1 + u1;
                Commande(u"AUTH OAUTHBEARER " + Base64Utf8(texte) + u"\r\n", u"235 ",
                         u"AUTH OAUTHBEARER " + String(kMasque) + u"\r\n");
                break;
            }
            case TMethode::masXOAuth2: {
                const String texte = u"user=" + login + u1 + u"auth=Bearer " + Jeton() + u1 + u1;
                Commande(u"AUTH XOAUTH2 " + Base64Utf8(texte) + u"\r\n", u"235 ",
                         u"AUTH XOAUTH2 " + String(kMasque) + u"\r\n");
                break;
            }
        }
    }

    String Jeton() const { return ClairOuVide(E.Config.ConfigOAuth.JetonAcces); }

    // Null until Preparer runs, and for good in discovery or after an early cancellation.
    std::unique_ptr<TListeTachesClientSmtp> FSousTaches;
    bool FDecidee = false;
    bool FAnnulee = false;
};

// One mail's envelope: MAIL FROM and a RCPT TO per recipient, pipelined.
class TTacheMailFromRcptTo : public TTacheClientSmtp {
public:
    // Writes every command at once, so an address Chemin refuses raises here, before anything of
    // this mail is sent. E.Capacites must already hold the EHLO reply.
    TTacheMailFromRcptTo(TEchangeSmtp& E, const TypeCourrierSmtp& ACourrier)
        : TTacheClientSmtp(E), FSousTaches(E, true) {
        const std::vector<String> destinataires = ACourrier.AdressesDestinataires();
        const bool utf8 = E.Capacites.SmtpUtf8;
        // The extension is a parameter of the transaction: it goes on MAIL
        // FROM when any address of the mail needs it, never on RCPT TO.
        bool besoinUtf8 = ProtocoleSmtp::ContientNonAscii(ACourrier.Expediteur.Adresse);
        for (const String& d : destinataires)
            besoinUtf8 = besoinUtf8 || ProtocoleSmtp::ContientNonAscii(d);
        // With SMTPUTF8 announced but only ASCII addresses, the parameter is left out and the
        // command stays the plain one.
        FSousTaches.Ajouter(std::make_unique<TTacheSimpleClientSmtp>(
            E,
            u"MAIL FROM: " + ProtocoleSmtp::Chemin(ACourrier.Expediteur.Adresse, utf8) +
                (utf8 && besoinUtf8 ? u" SMTPUTF8" : u"") + u"\r\n",
            u"250 "));
        for (const String& d : destinataires)
            FSousTaches.Ajouter(std::make_unique<TTacheSimpleClientSmtp>(
                E, u"RCPT TO: " + ProtocoleSmtp::Chemin(d, utf8) + u"\r\n", u"250 "));
    }
    bool GetTerminee() override { return FSousTaches.GetTerminees(); }
    void TraiterMessage(const String& AMessage) override { FSousTaches.TraiterMessage(AMessage); }
    String GetMessageAEnvoyer(String& ATrace) override {
        return FSousTaches.GetMessageAEnvoyer(ATrace);
    }
    void Annuler(bool ADeconnexion) override { FSousTaches.Annuler(ADeconnexion); }

private:
    TListeTachesClientSmtp FSousTaches;
};

// The mail's text as DATA carries it: a line starting with a dot gets a
// second one, then the final dot line.
String TexteDonnees(const String& ADonnees) {
    String texte;
    texte.reserve(ADonnees.size() + ADonnees.size() / 64 + 8);
    // The first line has no CR LF before it, so the loop below would miss its dot.
    if (!ADonnees.empty() && ADonnees[0] == u'.') texte += u'.';
    std::size_t debut = 0;
    // "a\r\n.b" is found at 1: four characters are copied, a dot is added, and the search resumes
    // at "b", giving "a\r\n..b". Resuming past the dot keeps it from being doubled twice.
    for (std::size_t p; (p = ADonnees.find(u"\r\n.", debut)) != String::npos; debut = p + 3) {
        texte.append(ADonnees, debut, p + 3 - debut);
        texte += u'.';
    }
    texte.append(ADonnees, debut, String::npos);
    // A text that does not end its last line would hide the final dot.
    if (!texte.ends_with(u"\r\n")) texte += u"\r\n";
    texte += u".\r\n";
    return texte;
}

// Sends the mails one after the other through a list that is refilled for each: RSET after a
// failure, the envelope, DATA, the text. GetTerminee drives it: when the list is empty it reports
// the mail and takes the next. A refusal is caught here, so it costs one mail and not the
// exchange.
class TTacheEnvoiCourriers : public TTacheClientSmtp {
public:
    using TTacheClientSmtp::TTacheClientSmtp;
    bool GetTerminee() override {
        // A mail that could not be prepared waits to be reported failed with
        // the exchange it ends (Annuler).
        if (FPreparationEchouee) return false;
        bool termine;
        if (FSousTaches) {
            termine = FSousTaches->GetTerminees();
            // The list also empties after a refusal; FSignale, already set then, keeps a failed
            // mail from being reported as sent.
            if (termine && FEnCours && !FSignale && !FAnnulee) {
                FSignale = true;
                E.CallBack->TraiterSuccesCourrierEnvoye(FCourrier);
            }
        } else {
            // Not pipelined: DATA waits for the envelope's replies, and the text waits for the
            // 354.
            if (!FAnnulee) FSousTaches = std::make_unique<TListeTachesClientSmtp>(E, false);
            // Nothing is under way yet, which counts as finished so that the first mail is fetched
            // below.
            termine = true;
        }
        // Overwrites FCourrier, so the previous mail must have been reported by now.
        if (termine && !FAnnulee && E.ProchainCourrier(FCourrier)) {
            FEnCours = true;
            FSignale = false;
            // Raised while the commands are built and lowered at the end. If an address raises in
            // between it stays up, and Annuler still finds the mail taken and unreported.
            FPreparationEchouee = true;
            // A refused recipient can leave an open transaction on the server, where a new MAIL
            // FROM would be out of place.
            if (FEchec) {
                FSousTaches->Ajouter(
                    std::make_unique<TTacheSimpleClientSmtp>(E, u"RSET\r\n", u"250 "));
                FEchec = false;
            }
            FSousTaches->Ajouter(std::make_unique<TTacheMailFromRcptTo>(E, FCourrier));
            FSousTaches->Ajouter(std::make_unique<TTacheSimpleClientSmtp>(E, u"DATA\r\n", u"354 "));
            FSousTaches->Ajouter(std::make_unique<TTacheSimpleClientSmtp>(
                E, TexteDonnees(FCourrier.Donnees), u"250 "));
            FPreparationEchouee = false;
            return false;
        }
        return termine;
    }
    void TraiterMessage(const String& AMessage) override {
        if (!FSousTaches) return;
        try {
            FSousTaches->TraiterMessage(AMessage);
        } catch (const Exception& e) {
            // This mail fails; the commands already sent still consume
            // their replies, the others are dropped.
            FEchec = true;
            if (!FSignale) {
                FSignale = true;
                E.CallBack->TraiterEchecCourrierEnvoye(e.Message(), FCourrier);
            }
            // Example: MAIL FROM and two RCPT TO left together and the first recipient is refused.
            // The second one's reply is still read, silently, while DATA and the text, not yet
            // sent, are dropped.
            FSousTaches->Annuler(false);
        }
    }
    String GetMessageAEnvoyer(String& ATrace) override {
        return FSousTaches ? FSousTaches->GetMessageAEnvoyer(ATrace) : String();
    }
    void Annuler(bool ADeconnexion) override {
        // A second call would have nothing left to report.
        if (FAnnulee) return;
        FAnnulee = true;
        if (FEnCours && FSousTaches) FSousTaches->Annuler(ADeconnexion);
        if (FEnCours && !FSignale) {
            FSignale = true;
            // The empty message tells that the exchange ended, not that the server refused this
            // mail.
            E.CallBack->TraiterEchecCourrierEnvoye({}, FCourrier);
        }
        // The mails never started are drained and reported failed too, so that the callback hears
        // of each one.
        TypeCourrierSmtp reste;
        while (E.ProchainCourrier(reste)) E.CallBack->TraiterEchecCourrierEnvoye({}, reste);
    }

private:
    std::unique_ptr<TListeTachesClientSmtp> FSousTaches;
    TypeCourrierSmtp FCourrier;
    bool FEnCours = false;  // FCourrier was taken
    bool FSignale = false;  // and reported, as sent or failed
    bool FAnnulee = false;
    bool FEchec = false;  // the last mail failed: the next starts with RSET
    bool FPreparationEchouee = false;
};

class TTacheFinTLS : public TTacheClientSmtp {
public:
    using TTacheClientSmtp::TTacheClientSmtp;
    bool GetTerminee() override { return FTerminee || !E.Contexte; }
    String GetMessageAEnvoyer(String&) override {
        // The list purges before asking for text, so E.Contexte is not null here, and the task is
        // dropped at the next purge.
        FTerminee = true;
        E.Tracer(u"(Fin TLS)");
        E.Contexte->Fermer();  // the close notification leaves with the next flush
        return {};
    }
    void TraiterMessage(const String&) override {}
    void Annuler(bool ADeconnexion) override {
        // After an ordinary error the connection still stands, and TLS is still closed properly.
        if (ADeconnexion) FTerminee = true;
    }

private:
    bool FTerminee = false;
};

}  // namespace

void TTacheAnnonceServeur::TraiterMessage(const String& AMessage) {
    if (AMessage.starts_with(u"220 ")) {
        // An intermediary's greeting comes before the server's own; one that
        // merely holds the word is the server's when nothing follows it.
        if (MinusculesSelonLocale(AMessage).find(u"proxy") != String::npos) {
            // With another line already received, that one is handled next and decides. Otherwise
            // the wait starts, keeping this line in case it was the real greeting; FTerminee stays
            // false either way.
            if (!E.AutreLigneRecue()) E.AttendreAnnonceApresProxy(this, AMessage);
            return;
        }
        Accepter(AMessage);
    } else if (EstLigneContinuation(AMessage)) {
        // A greeting on several lines is taken as a sign of ESMTP, even if its last line does not
        // say so.
        E.ESmtp = true;
    } else {
        FTerminee = true;
        throw ExceptionRefusSmtp(AMessage);
    }
}

void TTacheAnnonceServeur::Accepter(const String& ALigne) {
    FTerminee = true;
    // Only ever sets the flag, so a sign seen on an earlier line is kept.
    if (ALigne.find(u"ESMTP") != String::npos) E.ESmtp = true;
}

// These functions are the way to create tasks whose classes stay local to the unnamed namespace.
// Each task keeps a reference to E, which must outlive it.
std::unique_ptr<TTacheClientSmtp> CreerTacheDebutTLS(TEchangeSmtp& E, bool AApresStartTls) {
    return std::make_unique<TTacheDebutTLS>(E, AApresStartTls);
}
std::unique_ptr<TTacheClientSmtp> CreerTacheAnnonceServeur(TEchangeSmtp& E) {
    return std::make_unique<TTacheAnnonceServeur>(E);
}
std::unique_ptr<TTacheClientSmtp> CreerTacheEhlo(TEchangeSmtp& E, bool AApresStartTls) {
    return std::make_unique<TTacheEhlo>(E, AApresStartTls);
}
std::unique_ptr<TTacheClientSmtp> CreerTacheStartTls(TEchangeSmtp& E) {
    return std::make_unique<TTacheStartTls>(E);
}
std::unique_ptr<TTacheClientSmtp> CreerTacheAuth(TEchangeSmtp& E) {
    return std::make_unique<TTacheAuth>(E);
}
std::unique_ptr<TTacheClientSmtp> CreerTacheEnvoiCourriers(TEchangeSmtp& E) {
    return std::make_unique<TTacheEnvoiCourriers>(E);
}
std::unique_ptr<TTacheClientSmtp> CreerTacheQuit(TEchangeSmtp& E) {
    return std::make_unique<TTacheQuit>(E);
}
std::unique_ptr<TTacheClientSmtp> CreerTacheFinTLS(TEchangeSmtp& E) {
    return std::make_unique<TTacheFinTLS>(E);
}

// --- The list ---

void TListeTachesClientSmtp::Purger() {
    while (!FTaches.empty() && FTaches.front()->GetTerminee()) FTaches.pop_front();
}

// More than a question: purging calls GetTerminee on the head, which may report a mail, prepare
// the next one or raise.
bool TListeTachesClientSmtp::GetTerminees() {
    Purger();
    return FTaches.empty();
}

// Does not purge: GetTerminees or GetMessageAEnvoyer must run between two lines, or a finished
// task would get the reply meant for its successor.
void TListeTachesClientSmtp::TraiterMessage(const String& AMessage) {
    if (!FTaches.empty()) FTaches.front()->TraiterMessage(AMessage);
}

String TListeTachesClientSmtp::GetMessageAEnvoyer(String& ATrace) {
    Purger();
    if (FTaches.empty()) return {};
    String trace;
    String texte = FTaches.front()->GetMessageAEnvoyer(trace);
    ATrace = trace;
    // Tested at each call, as EHLO changes the capability. With it, MAIL FROM and two RCPT TO
    // leave as one text, and later calls give nothing since each task speaks once. Without it,
    // each command waits for the reply to the one before.
    if (FPipeLining && E.Capacites.PipeLining)
        for (std::size_t i = 1; i < FTaches.size(); ++i) {
            // A task with nothing to send may leave trace untouched; uncleared, the previous text
            // would be traced twice.
            trace.clear();
            texte += FTaches[i]->GetMessageAEnvoyer(trace);
            ATrace += trace;
        }
    return texte;
}

void TListeTachesClientSmtp::Annuler(bool ADeconnexion) {
    Purger();
    // Cancelled tasks stay in the list: those already sent may still await a reply, and the next
    // purge drops the finished ones.
    for (auto& tache : FTaches) tache->Annuler(ADeconnexion);
}

Exception ExceptionRefusSmtp(StringView ALignes) {
    return Exception(ChargerChaineRessource(ClientSmtp_RS_EchecEchangeSmtp) + u"\r\n" +
                     String(ALignes));
}

}  // namespace vx
