#include "invocation/reseau/CommunicationTcp.h"

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Format.h"
#include "foundation/traces/TraceSimple.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/reseau/EvenementsClientServeur.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"
#include "transport/reseau/UtilitairesReseau.h"
#include "transport/tcp/ConfigReseau.h"

namespace vx {

EConnexionTcpNonEtablie::EConnexionTcpNonEtablie()
    : Exception(CommunicationTcp_RS_ConnexionNonEtablie) {}

TCommunicationTcp::TCommunicationTcp(TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : FGestionnaireEvenements(AGestionnaireEvenements) {
    RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    RefPtr<IMinuteriesBoucle> minuteries;
    if (boucle && Supports(boucle.get(), minuteries))
        FTimerKeepAlive =
            minuteries->CreerMinuterie(kIntervalleKeepAliveMs, [this] { SendHeartBeat(); });
}

TCommunicationTcp::~TCommunicationTcp() {
    if (FTimerKeepAlive) FTimerKeepAlive->SetActive(false);
}

void TCommunicationTcp::SetAdresseDistant(const String& AAdresse) {
    if (FActif) throw Exception(CommunicationTcp_RS_AdresseNonModifiable);
    FAdresseDistant = AAdresse;
}

void TCommunicationTcp::SetPortDistant(std::uint16_t APort) {
    if (FActif) throw Exception(CommunicationTcp_RS_AdresseNonModifiable);
    FPortDistant = APort;
}

bool TCommunicationTcp::Activer() {
    if (FActif) return true;
    FActif = ActiverCommunication();
    if (FActif && SurActivation) SurActivation(*this);
    return FActif;
}

bool TCommunicationTcp::Desactiver(TypeModeDeconnexionApplicatif AMode) {
    if (!FActif) return true;
    const bool fait = DesactiverCommunication(AMode);
    FActif = !fait;
    if (fait && SurDesactivation) SurDesactivation(*this);
    return fait;
}

// --- Sending

void TCommunicationTcp::EnvoyerOrdre(TypeIdentConnexion AIdentConnexion, std::uint32_t AOrdreId) {
    std::vector<Octets> aucun;
    EnvoyerOrdre(AIdentConnexion, AOrdreId, aucun);
}

void TCommunicationTcp::EnvoyerOrdre(TypeIdentConnexion AIdentConnexion, std::uint32_t AOrdreId,
                                     std::vector<Octets>& APieces) {
    Octets paquet = OrdresTcp::PaquetOrdre(AIdentConnexion, AOrdreId, APieces);
    EnvoyerPaquet(AIdentConnexion, paquet);
}

void TCommunicationTcp::EnvoyerOrdreRecord(TypeIdentConnexion AIdentConnexion,
                                           std::uint32_t AOrdreId, const void* ABloc,
                                           std::size_t ATaille) {
    const auto* p = static_cast<const Octet*>(ABloc);
    std::vector<Octets> pieces{Octets(p, p + ATaille)};
    EnvoyerOrdre(AIdentConnexion, AOrdreId, pieces);
}

void TCommunicationTcp::EnvoyerHostClient(TypeIdentConnexion AIdentConnexion,
                                          const TEnvoiHostClient& AHost,
                                          TypeVersionHostClient AVersion) {
    std::vector<Octets> pieces{AHost.Serialiser(AVersion)};
    EnvoyerOrdre(AIdentConnexion, CM_ENVOYER_HOST, pieces);
}

void TCommunicationTcp::EnvoyerHostClient(TypeIdentConnexion AIdentConnexion,
                                          TypeVersionHostClient AVersion) {
    TEnvoiHostClient host;
    RemplirInfosHostClient(AIdentConnexion, host);
    EnvoyerHostClient(AIdentConnexion, host, AVersion);
}

void TCommunicationTcp::EnvoyerHostServeur(TypeIdentConnexion AIdentConnexion,
                                           const TEnvoiHostServeur& AHost,
                                           TypeVersionHostServeur AVersion) {
    std::vector<Octets> pieces{AHost.Serialiser(AVersion)};
    EnvoyerOrdre(AIdentConnexion, CM_ENVOYER_HOST, pieces);
}

void TCommunicationTcp::EnvoyerHostServeur(TypeIdentConnexion AIdentConnexion,
                                           TypeVersionHostServeur AVersion) {
    TEnvoiHostServeur host;
    if (OnRemplirInfosHostServeur) OnRemplirInfosHostServeur(*this, AIdentConnexion, host);
    host.FHost = UtilitairesIpHlpApi::GetNomCompletMachine();
    host.FGenreProduit = FGenreProduit;
    host.FGenreApplication = FGenreApplication;
    EnvoyerHostServeur(AIdentConnexion, host, AVersion);
}

// --- Virtual operations of the base

void TCommunicationTcp::SignalerMauvaisFormat(TSocketTcpBoucle* /*ASocket*/,
                                              const String& ANomCanal, const String& ARaison) {
    if (FGestionnaireEvenements)
        FGestionnaireEvenements->GetDiffuseurMethode<TEvenementMauvaisFormatEchangeDonnees>()(
            ANomCanal, ARaison);
}

bool TCommunicationTcp::TraiterOrdre(const sockaddr_in& AAdresse, TypeIdentConnexion AIdentSocket,
                                     const TypeOrdreTcp& AOrdre) {
    const auto erreur = [&](const ChaineRessource& ARes, ArgsFormat AArgs) {
        return EMauvaisFormatEchangeDonneesException(GetInfoConnexionDepuisIdent(AIdentSocket),
                                                     Format(ChargerChaineRessource(ARes), AArgs));
    };
    const int taille = static_cast<int>(AOrdre.Parametres.size());
    switch (AOrdre.OrdreId) {
        case ORDRE_HEARTBEAT:
            if (taille != 0) throw erreur(CommunicationTcp_RS_HeartBitAvecParametres_D, {taille});
            return true;
        case CM_ENVOYER_OrdreReseau: {
            TypeIdentConnexion expediteur = 0;
            std::int32_t autorisations = 0;
            std::span<const Octet> donnees;
            // A data length past the bytes present is refused like a short
            // payload: the order must not run on bytes that are not there.
            if (!OrdresTcp::LireOrdreReseau(AOrdre.Parametres, expediteur, autorisations, donnees))
                throw erreur(CommunicationTcp_RS_TailleOrdreReseau_D, {taille});
            Octets copie(donnees.begin(), donnees.end());
            if (ExecuterOrdreReseau)
                ExecuterOrdreReseau(*this, AAdresse, AOrdre.IdentConnexion, autorisations, copie);
            return true;
        }
        default:
            throw erreur(CommunicationTcp_RS_OrdreNonTrouve_X, {AOrdre.OrdreId});
    }
}

bool TCommunicationTcp::ActiverCommunication() {
    FActif = true;
    return true;
}

bool TCommunicationTcp::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
    if (AMode != MDA_Aucun && FGestionnaireEvenements)
        FGestionnaireEvenements->GetDiffuseurMethode<TEvenementDesactivationImminente>()(AMode);
    FActif = false;
    ArreterKeepAlive();
    return true;
}

void TCommunicationTcp::RemplirInfosHostClient(TypeIdentConnexion AIdentConnexion,
                                               TEnvoiHostClient& AHost) {
    if (OnRemplirInfosHostClient) OnRemplirInfosHostClient(*this, AIdentConnexion, AHost);
    AHost.FHost = UtilitairesIpHlpApi::GetNomCompletMachine();
    AHost.FAdresseServeurDistant = FAdresseDistant;
    AHost.FPortServeurDistant = FPortDistant;
}

void TCommunicationTcp::ConnexionSocket(TSocketTcpBoucle& /*ASocket*/) {}

void TCommunicationTcp::DeconnexionSocket(TSocketTcpBoucle& /*ASocket*/) {}

void TCommunicationTcp::TraiterExceptionLecture(TSocketTcpBoucle& ASocket,
                                                const std::exception& AErreur) {
    if (const auto* format = dynamic_cast<const EMauvaisFormatEchangeDonneesException*>(&AErreur))
        SignalerMauvaisFormat(&ASocket, format->NomCanal(), format->Message());
    else
        FermerSocket(ASocket);
}

void TCommunicationTcp::SendHeartBeat() {}

void TCommunicationTcp::CreerSocket() {
    DetruireSocket();
    FSocketValide = true;
}

void TCommunicationTcp::DetruireSocket() {
    FSocketValide = false;
}

// --- Socket events

void TCommunicationTcp::Tracer(const String& ATexte, int ANiveau) {
    TTraceSimple::Tracer(FTraceFormatEchanges, ATexte, ANiveau);
}

void TCommunicationTcp::LectureSocket(TSocketTcpBoucle& ASocket) {
    TTraceSimple::FormatterEtTracer(FTraceFormatEchanges, u"Lecture socket %d", {ASocket.Handle()},
                                    2);
    try {
        TypeBuffersCommunication buffer;
        TypeIdentConnexion ident = 0;
        if (!GetBuffer(ASocket, kBufferReception, buffer, ident) || !AutoriserLecture(ident))
            return;
        // The reference held keeps the buffer while a handler closes the
        // connection.
        const bool trace = FTraceFormatEchanges != nullptr;
        if (trace)
            TTraceSimple::FormatterEtTracer(FTraceFormatEchanges,
                                            u"buffer (avant lecture socket) : %d octets",
                                            {buffer->GetSize()}, 2);
        buffer->LireSocket(ASocket);
        if (trace)
            TTraceSimple::FormatterEtTracer(FTraceFormatEchanges,
                                            u"buffer (après lecture socket) : %d octets",
                                            {buffer->GetSize()}, 2);
        const sockaddr_in adresse = ASocket.AdresseDistante();
        const String nomCanal = GetInfoConnexionDepuisIdent(ident);
        while (FActif) {
            TypeOrdreTcp ordre;
            if (!OrdresTcp::LirePaquet(*buffer, nomCanal, ordre, FTraceFormatEchanges)) break;
            if (!TraiterOrdre(adresse, ident, ordre)) break;
        }
        if (trace)
            TTraceSimple::FormatterEtTracer(FTraceFormatEchanges,
                                            u"buffer (après lecture buffer) : %d octets",
                                            {buffer->GetSize()}, 2);
    } catch (const Exception& e) {
        TraiterExceptionLecture(ASocket, e);
    }
}

void TCommunicationTcp::EcrireDonnees(TSocketTcpBoucle& ASocket, const Octets& ADonnees) {
    ArreterKeepAlive();
    TypeBuffersCommunication buffer;
    TypeIdentConnexion ident = 0;
    if (!GetBuffer(ASocket, kBufferEmission, buffer, ident)) return;
    TTraceSimple::FormatterEtTracer(FTraceFormatEchanges, u"Ecriture buffer (%d octets) socket %d",
                                    {ADonnees.size(), ASocket.Handle()}, 2);
    TTraceSimple::Indenter(FTraceFormatEchanges);
    bool echec = false;
    std::size_t envoyes = 0;
    if (buffer->EstVide()) {
        while (envoyes < ADonnees.size() && ASocket.Connecte()) {
            const int tranche = static_cast<int>(std::min<std::size_t>(
                ADonnees.size() - envoyes, TBufferDynamique::kTailleTrancheEnvoi));
            const int n = ASocket.SendBuf(ADonnees.data() + envoyes, tranche);
            if (n < 0) {
                echec = true;
                break;
            }
            envoyes += static_cast<std::size_t>(n);
            if (n < tranche) break;
        }
    } else if (!buffer->EcrireSocket(ASocket)) {
        echec = true;
    }
    const std::size_t reste = ADonnees.size() - envoyes;
    if (!echec && reste > 0 && ASocket.Connecte()) {
        buffer->Put(ADonnees.data() + envoyes, reste);
        if (buffer->GetSize() > kTailleEmissionMax) echec = true;
    }
    if (reste > 0)
        TTraceSimple::FormatterEtTracer(FTraceFormatEchanges, u"Reste à envoyer %d octets",
                                        {buffer->GetSize()}, 2);
    else
        TTraceSimple::Tracer(FTraceFormatEchanges, u"Tout est écrit", 2);
    TTraceSimple::Desindenter(FTraceFormatEchanges);
    if (echec) {
        FermerSocket(ASocket);
        return;
    }
    if (!buffer->EstVide()) ASocket.AttendreEcriture(true);
    if (FKeepAlive) DemarrerKeepAlive();
}

void TCommunicationTcp::EcritureSocket(TSocketTcpBoucle& ASocket) {
    ArreterKeepAlive();
    TypeBuffersCommunication buffer;
    TypeIdentConnexion ident = 0;
    if (GetBuffer(ASocket, kBufferEmission, buffer, ident)) {
        TTraceSimple::FormatterEtTracer(FTraceFormatEchanges, u"Ecriture socket %d (%d octets)",
                                        {ASocket.Handle(), buffer->GetSize()}, 2);
        if (!buffer->EcrireSocket(ASocket)) {
            FermerSocket(ASocket);
            return;
        }
        if (buffer->EstVide()) {
            TTraceSimple::Tracer(FTraceFormatEchanges, u"Tout est écrit", 2);
            ASocket.AttendreEcriture(false);
        } else {
            TTraceSimple::FormatterEtTracer(FTraceFormatEchanges, u"Reste à envoyer %d octets",
                                            {buffer->GetSize()}, 2);
        }
    }
    if (FKeepAlive) DemarrerKeepAlive();
}

void TCommunicationTcp::ErreurSocket(TSocketTcpBoucle& ASocket, TErrorEvent AGenre, int& ACode) {
    if (!FSocketValide) {
        ACode = 0;
        return;
    }
    FCodeErreur = ACode;
    FErreurEvenement = AGenre;
    if (SurErreurSocket) SurErreurSocket(ASocket, AGenre, ACode);
}

void TCommunicationTcp::DemarrerKeepAlive() {
    if (FTimerKeepAlive && FKeepAlive) FTimerKeepAlive->SetActive(true);
}

void TCommunicationTcp::ArreterKeepAlive() {
    if (FTimerKeepAlive) FTimerKeepAlive->SetActive(false);
}

void TCommunicationTcp::AppliquerTaillesBuffersConfig(int ASocket) {
    int reception = 0;
    int emission = 0;
    LireTaillesBuffersConfig(reception, emission);
    UtilitairesReseau::FixerTaillesTampons(ASocket, reception, emission);
}

}  // namespace vx
