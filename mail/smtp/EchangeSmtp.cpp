#include "mail/smtp/EchangeSmtp.h"

#include <algorithm>
#include <string>

#include "foundation/core/Exception.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/CasseLocale.h"
#include "foundation/text/Format.h"
#include "foundation/time/VXTickCount.h"
#include "transport/canaux/sockets/PointDAttacheSockets.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"
#include "transport/reseau/UtilitairesWinsock.h"

namespace vx {

namespace {

// How long the engine waits in one turn, and for a server still open after QUIT.
constexpr std::int64_t kAttenteTourMs = 1000;
constexpr std::int64_t kDelaiApresQuitMs = 1000;
// How long a greeting naming a proxy waits for the real server's greeting.
constexpr std::int64_t kAttenteApresProxyMs = 1000;

std::int64_t Maintenant() {
    return VXTickCount::TickCount64();
}

String Decimal(long long AValeur) {
    const std::string texte = std::to_string(AValeur);
    return String(texte.begin(), texte.end());
}

void Ajouter(Octets& ADestination, const Octets& ASource) {
    ADestination.insert(ADestination.end(), ASource.begin(), ASource.end());
}

// The sequencer's events, handed to the exchange on its thread.
class TAbonneSequenceurCommunicationClientSmtp
    : public Implements<TObjetInterfacable, IAbonneSequenceurCommunication> {
public:
    explicit TAbonneSequenceurCommunicationClientSmtp(TEchangeSmtp& AEchange) : E(AEchange) {}
    void TraiterFinInitialisation() override { E.TraiterFinInitialisation(); }
    void TraiterOuvertureCanal(TCanal ACanal, const String&) override {
        E.TraiterOuvertureCanal(ACanal);
    }
    void TraiterFermetureCanal(TCanal) override { E.TraiterFermetureCanal(); }
    void TraiterReceptionDonnees(TCanal, Octets& ADonnees) override {
        E.TraiterReceptionDonnees(ADonnees);
    }
    void TraiterEnvoiDonnees(TCanal, std::int32_t) override { E.TraiterEnvoiDonnees(); }
    void TraiterDiffusionParametre(TCanal, const RefPtr<IInterface>&) override {}
    void TraiterTrace(const String& ATrace) override { E.Tracer(ATrace); }
    void TraiterErreur(TCanal, const String& AErreur) override {
        E.TraiterErreurSequenceur(AErreur);
    }

private:
    TEchangeSmtp& E;
};

// Run by the sequencer after each second of silence and when another
// thread wakes it (an interruption).
class TParamCommandeClientSmtp : public TParamOperationOverlapped {
public:
    explicit TParamCommandeClientSmtp(TEchangeSmtp& AEchange) : E(AEchange) {}
    void TraiterFinOperation(std::uint32_t, std::uint32_t) override { E.VerifierDelai(); }

private:
    TEchangeSmtp& E;
};

}  // namespace

TEchangeSmtp::TEchangeSmtp(const TypeConfigSmtp& AConfigSmtp, RefPtr<ICallBackClientSmtp> ACallBack,
                           bool AModeDecouverte)
    : Config(AConfigSmtp.Dupliquer()),
      CallBack(std::move(ACallBack)),
      ModeDecouverte(AModeDecouverte) {
    NomMachine = MinusculesSelonLocale(UtilitairesIpHlpApi::GetNomCompletMachine());
    if (NomMachine.empty() || NomMachine.find_first_of(u"\r\n<> ") != String::npos)
        throw Exception(ClientSmtp_RS_NomMachineIncorrect_S, {NomMachine});
    if (ModeDecouverte) {
        if (Config.PortTcpServeur == 465) {
            Config.SansChiffrement = false;
            Config.TLSImplicite = true;
        } else if (Config.PortTcpServeur == 587) {
            Config.SansChiffrement = false;
            Config.TLSImplicite = false;
        }
        MethodesAcceptees = {TypeMethodeAuthSmtp::masPlain, TypeMethodeAuthSmtp::masLogin,
                             TypeMethodeAuthSmtp::masOauthBearer, TypeMethodeAuthSmtp::masXOAuth2};
    } else {
        Config.Verifier();
        if (Config.AvecAuthentification)
            MethodesAcceptees = Config.GenreAuthentification == gasIdentifiantMotDePasse
                                    ? TypeMethodesAuthSmtp{TypeMethodeAuthSmtp::masPlain,
                                                           TypeMethodeAuthSmtp::masLogin}
                                    : TypeMethodesAuthSmtp{TypeMethodeAuthSmtp::masOauthBearer,
                                                           TypeMethodeAuthSmtp::masXOAuth2};
    }
    if (Config.NomServeur.find_first_of(u"\r\n") != String::npos)
        throw Exception(ParametresInternet_RS_ParametresSmtpIncomplets);

    FTaches = std::make_unique<TListeTachesClientSmtp>(*this, false);
    const bool tlsImplicite = !Config.SansChiffrement && Config.TLSImplicite;
    if (tlsImplicite) FTaches->Ajouter(CreerTacheDebutTLS(*this, false));
    FTaches->Ajouter(CreerTacheAnnonceServeur(*this));
    FTaches->Ajouter(CreerTacheEhlo(*this, false));
    if (!Config.SansChiffrement && !Config.TLSImplicite) {
        FTaches->Ajouter(CreerTacheStartTls(*this));
        FTaches->Ajouter(CreerTacheDebutTLS(*this, true));
        FTaches->Ajouter(CreerTacheEhlo(*this, true));
    }
    if (!MethodesAcceptees.EstVide()) {
        FTaches->Ajouter(CreerTacheAuth(*this));
        ESmtp = true;  // authentication always goes with EHLO
    }
    if (!ModeDecouverte) FTaches->Ajouter(CreerTacheEnvoiCourriers(*this));
    FTaches->Ajouter(CreerTacheQuit(*this));
    FTaches->Ajouter(CreerTacheFinTLS(*this));

    const TypeTableauAdressesWinsock adresses = UtilitairesWinsock::ResoudreNom(
        Config.NomServeur, Decimal(Config.PortTcpServeur), 0, 0, SOCK_STREAM, IPPROTO_TCP);
    const TypeAdresseWinsock adresse = UtilitairesWinsock::PremiereAdresseIpv4(adresses);
    FSequenceur = std::make_unique<TSequenceurCommunication>(
        Creer<TPointDAttacheClientSocket>(adresse),
        Creer<TAbonneSequenceurCommunicationClientSmtp>(*this), false);
    FSequenceur->SetParamCommandes(new TParamCommandeClientSmtp(*this));
    FSequenceur->SetAttenteMax(kAttenteTourMs);
}

TEchangeSmtp::~TEchangeSmtp() {
    if (FSequenceur) FSequenceur->DetruireParamCommandes();
}

void TEchangeSmtp::EnvoyerTout() {
    FSequenceur->Initialiser();
    try {
        FSequenceur->Boucler();
    } catch (...) {
        FSequenceur->Finaliser();
        throw;
    }
    FSequenceur->Finaliser();
}

void TEchangeSmtp::DemanderInterruption(StringView ARaison) {
    // The first call writes the message; the sending thread reads it only
    // once it sees the flag.
    if (FMessageEcrit.exchange(true)) return;
    FMessageInterruption =
        Format(ChargerChaineRessource(ClientSmtp_RS_InterruptionDemandee_S), {String(ARaison)});
    FInterruptionDemandee.store(-1, std::memory_order_release);
    // Wakes the loop, so that a silent server does not delay the interruption.
    FSequenceur->SignalerCommandes();
}

bool TEchangeSmtp::ProchainCourrier(TypeCourrierSmtp& ACourrier) {
    if (FIndiceProchainCourrier >= FCourriers.size()) {
        FCourriers.clear();
        CallBack->RecupererCourriers(FCourriers);
        FIndiceProchainCourrier = 0;
    }
    if (FCourriers.empty()) return false;
    ACourrier = FCourriers[FIndiceProchainCourrier++].Dupliquer();
    return true;
}

bool TEchangeSmtp::AutreLigneRecue() const {
    return FLecteur.LigneEnAttente();
}

void TEchangeSmtp::AttendreAnnonceApresProxy(TTacheAnnonceServeur* ATache, const String& ALigne) {
    FAnnonceEnAttente = ATache;
    FLigneAnnonce = ALigne;
    FLimiteAnnonce = Maintenant() + kAttenteApresProxyMs;
}

// --- Events ---

void TEchangeSmtp::TraiterFinInitialisation() {
    FDebutAttenteReponse = Maintenant();
}

void TEchangeSmtp::TraiterOuvertureCanal(TCanal ACanal) {
    FCanal = ACanal;
    FCanalOuvert = true;
    Pomper();
}

void TEchangeSmtp::TraiterFermetureCanal() {
    // The server left on its own before QUIT: without this the mails would
    // only be reported failed, with no reason given.
    if (FCanalOuvert && !ApresQuit && !FFermetureCanalDemandee)
        CallBack->TraiterErreur(ChargerChaineRessource(ClientSmtp_RS_ConnexionFermee));
    FCanalOuvert = false;
    FDebutAttenteReponse.reset();
    FAnnonceEnAttente = nullptr;
    try {
        FTaches->Annuler(true);
    } catch (const std::exception&) {
        SignalerErreur(MessageDException(std::current_exception()), false);
    }
}

void TEchangeSmtp::TraiterReceptionDonnees(Octets& ADonnees) {
    if (!ApresQuit) FDebutAttenteReponse.reset();
    Tracer(Format(u"<- %d octets reçus", {static_cast<int>(ADonnees.size())}));
    try {
        if (Contexte) {
            Contexte->TraiterDonneesRecues(ADonnees);
            FLecteur.Ajouter(Contexte->ExtraireDonneesRecues());
        } else {
            FLecteur.Ajouter(ADonnees);
        }
        ADonnees.clear();
    } catch (const std::exception&) {
        ADonnees.clear();
        SignalerErreur(MessageDException(std::current_exception()), true);
        FTaches->Annuler(true);
        return;
    }
    CouperLignes();
    Pomper();
}

void TEchangeSmtp::CouperLignes() {
    TGardeSortie garde([&] { FLecteur.Compacter(); });
    const Octet* debut;
    std::size_t taille;
    while (FLecteur.LigneSuivante(debut, taille)) {
        const String ligne = Encodage->GetString(debut, taille);
        Tracer(u"<< " + ProtocoleSmtp::FormeVisible(ligne));
        FAnnonceEnAttente = nullptr;
        try {
            if (FTaches->GetTerminees())
                Tracer(u"[Info] Message reçu alors que les tâches sont terminées");
            else
                FTaches->TraiterMessage(ligne);
        } catch (const std::exception&) {
            SignalerErreur(MessageDException(std::current_exception()), false);
            FTaches->Annuler(false);
            return;
        }
    }
}

void TEchangeSmtp::TraiterEnvoiDonnees() {
    FDebutAttenteReponse = Maintenant();
}

void TEchangeSmtp::TraiterErreurSequenceur(const String& AErreur) {
    // A channel that failed to open is closed by the sequencer itself: asking
    // it to stop would only report that channel as gone.
    SignalerErreur(AErreur, FCanalOuvert);
    try {
        FTaches->Annuler(true);
    } catch (const std::exception&) {
        SignalerErreur(MessageDException(std::current_exception()), false);
    }
}

void TEchangeSmtp::VerifierDelai() {
    if (FFermetureCanalDemandee) return;
    if (FAnnonceEnAttente && Maintenant() >= FLimiteAnnonce) {
        TTacheAnnonceServeur* annonce = std::exchange(FAnnonceEnAttente, nullptr);
        annonce->Accepter(FLigneAnnonce);
        Pomper();
        return;
    }
    if (FInterruptionDemandee.load(std::memory_order_acquire) && !FInterrompu && FCanalOuvert) {
        Pomper();
        return;
    }
    if (!FDebutAttenteReponse) return;
    const std::int64_t limite = ApresQuit ? kDelaiApresQuitMs : Config.TimeOut;
    if (Maintenant() <= *FDebutAttenteReponse + limite) return;
    FFermetureCanalDemandee = true;
    const String texte = ChargerChaineRessource(ClientSmtp_RS_TimeOut);
    if (ApresQuit)
        Tracer(texte);
    else
        CallBack->TraiterErreur(texte);
    FSequenceur->DemanderArret(true);
}

// --- Sending ---

void TEchangeSmtp::Pomper() {
    try {
        if (FInterruptionDemandee.load(std::memory_order_acquire) && !FInterrompu) {
            FInterrompu = true;
            SignalerErreur(FMessageInterruption, false);
            FTaches->Annuler(false);
        }
        String trace;
        const String texte = FTaches->GetMessageAEnvoyer(trace);
        if (!texte.empty()) {
            Tracer(u">> " + ProtocoleSmtp::FormeVisible(trace));
            const Octets octets = Encoder(texte);
            if (Contexte)
                Contexte->EmettreDonnees(octets);
            else
                Ajouter(FDonneesAEnvoyer, octets);
        }
        Vider();
    } catch (const std::exception&) {
        SignalerErreur(MessageDException(std::current_exception()), true);
        FTaches->Annuler(true);
    }
}

Octets TEchangeSmtp::Encoder(const String& ATexte) const {
    // A mail's text is 7-bit: its bytes are its code units, which the
    // general converter would reach the long way.
    if (std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c < 0x80; }))
        return Octets(ATexte.begin(), ATexte.end());
    return Encodage->GetBytes(ATexte);
}

void TEchangeSmtp::Vider() {
    if (Contexte) Ajouter(FDonneesAEnvoyer, Contexte->ExtraireDonneesAEmettre());
    if (FDonneesAEnvoyer.empty() || !FCanalOuvert) return;
    Tracer(Format(u"-> %d octets émis", {static_cast<int>(FDonneesAEnvoyer.size())}));
    FSequenceur->DemanderEnvoiDonnees(FCanal, std::exchange(FDonneesAEnvoyer, {}), 1);
}

void TEchangeSmtp::SignalerErreur(const String& AErreur, bool AFatale) {
    if (ApresQuit)
        Tracer(u"Exception ignorée : " + AErreur);
    else
        CallBack->TraiterErreur(AErreur);
    if (AFatale) Arreter();
}

void TEchangeSmtp::Arreter() {
    if (FFermetureCanalDemandee) return;
    FFermetureCanalDemandee = true;
    FSequenceur->DemanderArret(true);
}

// --- TClientSmtp ---

TClientSmtp::TClientSmtp(const TypeConfigSmtp& AConfigSmtp, RefPtr<ICallBackClientSmtp> ACallBack,
                         bool AModeDecouverte)
    : FEchange(std::make_unique<TEchangeSmtp>(AConfigSmtp, std::move(ACallBack), AModeDecouverte)) {
}

TClientSmtp::~TClientSmtp() = default;

void TClientSmtp::EnvoyerTout() {
    FEchange->EnvoyerTout();
}

void TClientSmtp::DemanderInterruption(StringView ARaison) {
    FEchange->DemanderInterruption(ARaison);
}

const TypeConfigSmtp& TClientSmtp::ConfigSmtp() const {
    return FEchange->Config;
}

}  // namespace vx
