#pragma once
// Inside TClientSmtp: the state of one exchange and the protocol as a list
// of tasks. The head task of the list gets every reply line and gives the
// next text to send; a task that is done is dropped (purge) before the list
// is asked anything else. A pipelined list (the AUTH commands, one mail's
// envelope) sends the texts of all its tasks at once when the server
// announced PIPELINING; the main list never does.
//
// All of it runs on the thread of EnvoyerTout, except the interruption
// flag and its message, written by another thread (message first, flag
// last, with release and acquire).
#include <atomic>
#include <deque>
#include <memory>
#include <optional>

#include "foundation/text/Encodage.h"
#include "mail/parametres/ParametresInternet.h"
#include "mail/smtp/ClientSmtp.h"
#include "mail/smtp/ProtocoleSmtp.h"
#include "transport/canaux/SequenceurCommunication.h"
#include "transport/tls/ContexteSecuriteTLS.h"

namespace vx {

class TEchangeSmtp;

class TTacheClientSmtp {
public:
    explicit TTacheClientSmtp(TEchangeSmtp& AEchange) : E(AEchange) {}
    virtual ~TTacheClientSmtp() = default;
    // Done: the task may be dropped.
    virtual bool GetTerminee() = 0;
    // One reply line, CR LF included.
    virtual void TraiterMessage(const String& AMessage) = 0;
    // The text to send now (each text once), empty for none; ATrace gets the
    // form the trace may show (secrets masked).
    virtual String GetMessageAEnvoyer(String& ATrace) = 0;
    // ADeconnexion: the connection is lost or the exchange aborted; False:
    // the exchange still ends politely.
    virtual void Annuler(bool ADeconnexion) = 0;

protected:
    TEchangeSmtp& E;
};

class TListeTachesClientSmtp {
public:
    TListeTachesClientSmtp(TEchangeSmtp& AEchange, bool APipeLining)
        : E(AEchange), FPipeLining(APipeLining) {}
    void Ajouter(std::unique_ptr<TTacheClientSmtp> ATache) { FTaches.push_back(std::move(ATache)); }
    bool GetTerminees();
    void TraiterMessage(const String& AMessage);
    String GetMessageAEnvoyer(String& ATrace);
    void Annuler(bool ADeconnexion);

private:
    void Purger();
    TEchangeSmtp& E;
    bool FPipeLining;
    std::deque<std::unique_ptr<TTacheClientSmtp>> FTaches;
};

// The refusal of a reply: "Echec de l'échange..." CR LF and the server's lines.
Exception ExceptionRefusSmtp(StringView ALignes);

class TEchangeSmtp {
public:
    TEchangeSmtp(const TypeConfigSmtp& AConfigSmtp, RefPtr<ICallBackClientSmtp> ACallBack,
                 bool AModeDecouverte);
    ~TEchangeSmtp();
    void EnvoyerTout();
    void DemanderInterruption(StringView ARaison);

    // For the tasks.
    void Tracer(const String& ATrace) { CallBack->TraiterTrace(ATrace); }
    // The next mail into Courrier; false when the callback has no more.
    bool ProchainCourrier(TypeCourrierSmtp& ACourrier);
    // Reply lines received and not yet handed to the tasks.
    bool AutreLigneRecue() const;
    // A greeting that names a proxy waits this long for the real one.
    void AttendreAnnonceApresProxy(class TTacheAnnonceServeur* ATache, const String& ALigne);

    // Sequencer events.
    void TraiterFinInitialisation();
    void TraiterOuvertureCanal(TCanal ACanal);
    void TraiterFermetureCanal();
    void TraiterReceptionDonnees(Octets& ADonnees);
    void TraiterEnvoiDonnees();
    void TraiterErreurSequenceur(const String& AErreur);
    // Every second of silence, and when another thread wakes the loop.
    void VerifierDelai();

    TypeConfigSmtp Config;
    RefPtr<ICallBackClientSmtp> CallBack;
    const bool ModeDecouverte;
    String NomMachine;
    RefPtr<IContexteSecuriteTLS> Contexte;
    bool ESmtp = false;
    TypeCapacitesSmtp Capacites;
    bool ApresQuit = false;
    TypeMethodesAuthSmtp MethodesAcceptees;
    const TEncodage* Encodage = &TEncodage::ASCII();

private:
    void Pomper();
    Octets Encoder(const String& ATexte) const;
    void Vider();
    void CouperLignes();
    // After QUIT only traced; a fatal error also stops the sequencer.
    void SignalerErreur(const String& AErreur, bool AFatale);
    void Arreter();

    std::unique_ptr<TSequenceurCommunication> FSequenceur;
    std::unique_ptr<TListeTachesClientSmtp> FTaches;
    TCanal FCanal = kAucunCanal;
    bool FCanalOuvert = false;
    TypeCourriersSmtp FCourriers;
    std::size_t FIndiceProchainCourrier = 0;
    std::optional<std::int64_t> FDebutAttenteReponse;
    bool FFermetureCanalDemandee = false;
    bool FInterrompu = false;
    std::atomic<int> FInterruptionDemandee{0};
    std::atomic<bool> FMessageEcrit{false};
    String FMessageInterruption;
    TLecteurLignesSmtp FLecteur;  // the received clear bytes
    String FLigneAnnonce;
    Octets FDonneesAEnvoyer;
    class TTacheAnnonceServeur* FAnnonceEnAttente = nullptr;
    std::int64_t FLimiteAnnonce = 0;
};

// The tasks (TachesClientSmtp.cpp).
std::unique_ptr<TTacheClientSmtp> CreerTacheDebutTLS(TEchangeSmtp& E, bool AApresStartTls);
std::unique_ptr<TTacheClientSmtp> CreerTacheAnnonceServeur(TEchangeSmtp& E);
std::unique_ptr<TTacheClientSmtp> CreerTacheEhlo(TEchangeSmtp& E, bool AApresStartTls);
std::unique_ptr<TTacheClientSmtp> CreerTacheStartTls(TEchangeSmtp& E);
std::unique_ptr<TTacheClientSmtp> CreerTacheAuth(TEchangeSmtp& E);
std::unique_ptr<TTacheClientSmtp> CreerTacheEnvoiCourriers(TEchangeSmtp& E);
std::unique_ptr<TTacheClientSmtp> CreerTacheQuit(TEchangeSmtp& E);
std::unique_ptr<TTacheClientSmtp> CreerTacheFinTLS(TEchangeSmtp& E);

// The greeting: ends on a "220 " line, except one naming a proxy while the
// real greeting follows.
class TTacheAnnonceServeur : public TTacheClientSmtp {
public:
    using TTacheClientSmtp::TTacheClientSmtp;
    bool GetTerminee() override { return FTerminee; }
    void TraiterMessage(const String& AMessage) override;
    String GetMessageAEnvoyer(String&) override { return {}; }
    void Annuler(bool) override { FTerminee = true; }
    // No greeting came after the proxy's: it was the server's own.
    void Accepter(const String& ALigne);

private:
    bool FTerminee = false;
};

}  // namespace vx
