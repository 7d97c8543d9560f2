#pragma once
// TClientSmtp: one SMTP exchange, from the connection to the end of TLS,
// run inside one call (EnvoyerTout) on the caller's thread over the channel
// sequencer and a TCP client end point. It reads the greeting, says EHLO
// (or HELO), switches to TLS (implicit, or STARTTLS), authenticates
// (PLAIN, LOGIN, OAUTHBEARER, XOAUTH2), sends every mail the callback hands
// it (RSET after a failed one), says QUIT and ends TLS. It never blocks on
// the socket: every event of the sequencer drives an ordered list of
// protocol tasks (ClientSmtp.cpp).
//
// Security: with encryption configured (SansChiffrement False) a server
// that does not offer STARTTLS ends the exchange before anything else is
// said, no credential ever leaves outside an established TLS session unless
// the settings ask for no encryption, the server's chain and name are
// checked before AUTH, and the arguments of AUTH are traced masked.
//
// Discovery mode asks a server what it offers: greeting, EHLO and TLS, then
// QUIT; its findings are written into ConfigSmtp().
//
// Life cycle: construct (settings checked, name resolved) -> EnvoyerTout
// once -> destroy. Every callback runs on the thread of EnvoyerTout;
// DemanderInterruption is the only call for another thread.
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "mail/parametres/ParametresInternet.h"
#include "mail/smtp/Type_CourrierSmtp.h"

namespace vx {

VX_RESOURCESTRING(ClientSmtp_RS_EchecEchangeSmtp,
                  u"Echec de l'échange avec le serveur de messagerie. Message du serveur :");
VX_RESOURCESTRING(ClientSmtp_RS_AucuneMethodeAuth,
                  u"Le serveur SMTP ne supporte pas la méthode d'authentification choisie.");
VX_RESOURCESTRING(ClientSmtp_RS_TimeOut,
                  u"Délai d'attente dépassé, le serveur SMTP n'a pas répondu.");
VX_RESOURCESTRING(ClientSmtp_RS_InterruptionDemandee_S,
                  u"L'envoi de courriers électroniques a été interrompu (%s)");
VX_RESOURCESTRING(ClientSmtp_RS_StartTlsAbsent,
                  u"Le serveur SMTP ne propose pas STARTTLS : l'échange ne peut pas être chiffré.");
VX_RESOURCESTRING(ClientSmtp_RS_AuthentificationSansTLS,
                  u"L'authentification auprès du serveur SMTP est refusée hors d'une connexion "
                  u"chiffrée.");
VX_RESOURCESTRING(ClientSmtp_RS_ConnexionFermee,
                  u"Le serveur SMTP a fermé la connexion avant la fin de l'échange.");
VX_RESOURCESTRING(ClientSmtp_RS_NomMachineIncorrect_S,
                  u"Le nom de la machine \"%s\" ne peut pas être présenté au serveur SMTP.");

// What the engine reports and where it takes the mails from.
class ICallBackClientSmtp : public IInterface {
public:
    static constexpr TGUID IID = Guid("{44D1ECA4-0F04-4800-ABA2-EBD750ABFF80}");
    // More mails to send; an empty array when there are none left.
    virtual void RecupererCourriers(TypeCourriersSmtp& ACourriers) = 0;
    virtual void TraiterTrace(const String& ATrace) = 0;
    // An error of the exchange, not tied to one mail.
    virtual void TraiterErreur(const String& AErreur) = 0;
    // The server's refusal, or empty when the mail was abandoned with the
    // exchange. Each mail is reported once, as failed or as sent.
    virtual void TraiterEchecCourrierEnvoye(const String& AErreur,
                                            const TypeCourrierSmtp& ACourrier) = 0;
    virtual void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier) = 0;
};

class TEchangeSmtp;

class TClientSmtp {
public:
    // Copies the settings. Raises "Les paramètres d'envoi des e-mails sont
    // incomplets." for incomplete settings (outside discovery mode) and the
    // resolver's message when the server's name is not found.
    TClientSmtp(const TypeConfigSmtp& AConfigSmtp, RefPtr<ICallBackClientSmtp> ACallBack,
                bool AModeDecouverte = false);
    ~TClientSmtp();
    TClientSmtp(const TClientSmtp&) = delete;
    TClientSmtp& operator=(const TClientSmtp&) = delete;

    // Runs the whole exchange; returns once it is over.
    void EnvoyerTout();
    // Any thread: the exchange stops politely at its next event, reporting
    // "L'envoi de courriers électroniques a été interrompu (ARaison)".
    void DemanderInterruption(StringView ARaison);
    // The engine's copy of the settings (discovery writes its findings here).
    const TypeConfigSmtp& ConfigSmtp() const;

private:
    std::unique_ptr<TEchangeSmtp> FEchange;
};

}  // namespace vx
