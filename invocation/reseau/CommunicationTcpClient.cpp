#include "invocation/reseau/CommunicationTcpClient.h"

#include <cstring>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/TraceSimple.h"
#include "platform/octets/PetitBoutiste.h"
#include "platform/processus/Processus.h"
#include "platform/reseau/Resolution.h"
#include "transport/reseau/AdresseIp.h"
#include "transport/reseau/UtilitairesReseau.h"
#include "transport/reseau/UtilitairesWinsock.h"

namespace vx {

namespace {

using UtilitairesReseau::PortIpv4;
using UtilitairesReseau::TexteIpv4;

constexpr char16_t kDescriptionAvecSocket[] =
    u"{\"type\":\"tcp\",\"role\":\"client\",\"localaddress\":\"%0:s:%1:d\",\"remoteaddress\":"
    u"\"%2:s:%3:d\",\"cnxid\":\"#%4:d\"}";
constexpr char16_t kDescriptionSansSocket[] =
    u"{\"type\":\"tcp\",\"role\":\"client\",\"cnxid\":\"#%0:d\"}";

// The IPv4 address (network order) of a dotted text or a host name; False
// when there is none.
bool AdresseServeur(const String& ATexte, std::uint32_t& AAdresse) {
    const String texte = Trim(ATexte);
    plateforme::AdresseSocket adresse{};
    if (!UtilitairesWinsock::EssayerChaineEnAdresse(AF_INET, texte, adresse)) {
        plateforme::IndicationsResolution indications;
        indications.Famille = AF_INET;
        indications.TypeSocket = SOCK_STREAM;
        std::vector<plateforme::AdresseResolue> resolues;
        if (plateforme::ResoudreAdresses(Utf16VersUtf8(texte), std::string(), indications,
                                         resolues) != plateforme::ERROR_SUCCESS ||
            resolues.empty())
            return false;
        adresse = resolues.front().Adresse;
    }
    sockaddr_in ipv4{};
    std::memcpy(&ipv4, &adresse, sizeof ipv4);
    AAdresse = ipv4.sin_addr.s_addr;
    return true;
}

}  // namespace

TCommunicationTcpClient::TCommunicationTcpClient(
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : TCommunicationTcp(AGestionnaireEvenements) {
    FBuffersCommunication[kBufferEmission] = std::make_shared<TBufferDynamique>(512);
    FBuffersCommunication[kBufferReception] = std::make_shared<TBufferDynamique>(512);
    Tracer(u"TCommunicationTcpClient.Create () formats émission/réception initialisés", 1);
}

TCommunicationTcpClient::~TCommunicationTcpClient() {
    // No event from a destructor: the owner is going.
    if (FActif) {
        SurDeconnexion = nullptr;
        SurDesactivation = nullptr;
        TCommunicationTcp::DesactiverCommunication(MDA_Aucun);
    }
    if (FSocket) FSocket->Fermer(false);
    FSocket.reset();
}

bool TCommunicationTcpClient::EstEnConnexionInterne() {
    if (!FSocket || !FSocket->Connecte()) return false;
    const std::uint32_t serveur = FSocket->AdresseDistante().sin_addr.s_addr;
    return AdresseIp::EstIpv4Privee(serveur) || AdresseIp::EstIpv4Locale(serveur);
}

void TCommunicationTcpClient::GetTailleBuffersSocket(int& AReception, int& AEnvoi) {
    AReception = 0;
    AEnvoi = 0;
    if (FSocket && FSocket->Ouvert())
        UtilitairesReseau::LireTaillesTampons(FSocket->Handle(), AReception, AEnvoi);
}

TypeIdentConnexion TCommunicationTcpClient::DuClient(TypeIdentConnexion AIdentClient) const {
    return AIdentClient != 0 ? AIdentClient : FIdentConnexionDirecte;
}

String TCommunicationTcpClient::AdresseIPSocketServeur() {
    if (!FSocket || !FSocket->Connecte()) return String();
    return TexteIpv4(FSocket->AdresseDistante());
}

String TCommunicationTcpClient::GetInfoConnexionDepuisIdent(TypeIdentConnexion AIdentConnexion) {
    if (!FSocket || !FSocket->Ouvert()) return Format(kDescriptionSansSocket, {AIdentConnexion});
    const sockaddr_in locale = FSocket->AdresseLocale();
    const sockaddr_in distante = FSocket->AdresseDistante();
    return Format(kDescriptionAvecSocket, {TexteIpv4(locale), PortIpv4(locale), TexteIpv4(distante),
                                           PortIpv4(distante), AIdentConnexion});
}

void TCommunicationTcpClient::EnvoyerOrdreReseau(TypeIdentConnexion AIdentConnexion,
                                                 std::int32_t AAutorisations, Octets& ADonnees) {
    const std::size_t taille = ADonnees.size();
    std::vector<Octets> pieces{std::move(ADonnees), OrdresTcp::SousEnTeteOrdreReseau(
                                                        AIdentConnexion, AAutorisations, taille)};
    ADonnees.clear();
    EnvoyerOrdre(AIdentConnexion, CM_ENVOYER_OrdreReseau, pieces);
}

void TCommunicationTcpClient::SignalerMauvaisFormat(TSocketTcpBoucle* ASocket,
                                                    const String& ANomCanal,
                                                    const String& ARaison) {
    Desactiver(MDA_Aucun);
    TCommunicationTcp::SignalerMauvaisFormat(ASocket, ANomCanal, ARaison);
}

bool TCommunicationTcpClient::TraiterOrdre(const sockaddr_in& AAdresse,
                                           TypeIdentConnexion AIdentSocket,
                                           const TypeOrdreTcp& AOrdre) {
    const int taille = static_cast<int>(AOrdre.Parametres.size());
    const auto erreur = [&](const ChaineRessource& ARes) {
        return EMauvaisFormatEchangeDonneesException(
            GetInfoConnexionDepuisIdent(AIdentSocket),
            Format(ChargerChaineRessource(ARes), {taille}));
    };
    switch (AOrdre.OrdreId) {
        case CM_ENVOYER_HOST: {
            if (taille < 10 || taille > 102400) throw erreur(CommunicationTcp_RS_TailleHost_D);
            // Grading a record that failed to read would judge partly
            // default fields: the owner is told, and refuses it.
            TEnvoiHostServeur host;
            const bool lu = host.Deserialiser(AOrdre.Parametres);
            return OnReceptionHostServeur
                       ? OnReceptionHostServeur(AOrdre.IdentConnexion, AAdresse, host, lu)
                       : true;
        }
        case CM_ENVOYER_IDENT_CONNEXION:
            if (taille != 16) throw erreur(CommunicationTcp_RS_TailleIdentConnexion_D);
            TraiterEnvoiIdentConnexion(AOrdre.IdentConnexion, AOrdre.Parametres);
            return true;
        default:
            return TCommunicationTcp::TraiterOrdre(AAdresse, AIdentSocket, AOrdre);
    }
}

void TCommunicationTcpClient::TraiterEnvoiIdentConnexion(TypeIdentConnexion AIdentConnexion,
                                                         const Octets& AParametres) {
    Tracer(u"TCommunicationTcpClient.TraiterEnvoiIdentConnexion", 1);
    const auto valeur = [&](int AIndice) {
        return static_cast<TypeIdentConnexion>(
            PetitBoutiste::Lire32(AParametres.data() + 4 * AIndice));
    };
    const TypeIdentConnexion local = valeur(0);
    const TypeIdentConnexion final = valeur(1);
    const TypeIdentConnexion serveurDonnees = valeur(2);
    const TypeIdentConnexion serveurTiers = valeur(3);
    if (local == 0) {
        FIdentConnexionServeurDonnees = serveurDonnees;
        FIdentConnexionServeurTiers = serveurTiers;
        FIdentConnexionDirecte = AIdentConnexion;
        FNomCanal = GetInfoConnexionDepuisIdent(AIdentConnexion);
    }
    if (SurAffectationIdentConnexion) SurAffectationIdentConnexion(local, final);
    if (SurCommunicationPrete) SurCommunicationPrete(local, final, serveurDonnees, serveurTiers);
    if (local == 0 && FActif) EnvoyerHostClient(DuClient(0), VHC_HostClient);
}

void TCommunicationTcpClient::EnvoyerPaquet(TypeIdentConnexion /*AIdentConnexion*/,
                                            Octets& APaquet) {
    // Dropping the packet would let the caller believe it left.
    if (!FSocket || !FConnecte) throw EConnexionTcpNonEtablie();
    EcrireDonnees(*FSocket, APaquet);
}

bool TCommunicationTcpClient::ActiverCommunication() {
    try {
        CreerSocket();
        TTraceSimple::FormatterEtTracer(
            FTraceFormatEchanges,
            u"TCommunicationTcpClient(%x).ActiverCommunication (port serveur = \"%d\", adresse "
            u"serveur = \"%s\") socket = %d",
            {reinterpret_cast<std::uintptr_t>(this), FPortDistant, FAdresseDistant,
             FSocket->Handle()},
            2);
        FIdentConnexionDirecte = 0;
        FIdentConnexionServeurDonnees = 0;
        FIdentConnexionServeurTiers = 0;
        FNomCanal.clear();
        std::uint32_t adresse = 0;
        if (!AdresseServeur(FAdresseDistant, adresse)) {
            DetruireSocket();
            return false;
        }
        int code = 0;
        if (!FSocket->Connecter(adresse, FPortDistant, code)) {
            FCodeErreur = code;
            DetruireSocket();
            return false;
        }
        TCommunicationTcp::ActiverCommunication();
        AppliquerTaillesBuffersConfig(FSocket->Handle());
        FBuffersCommunication[kBufferEmission]->Clear();
        FBuffersCommunication[kBufferReception]->Clear();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TCommunicationTcpClient::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
    TCommunicationTcp::DesactiverCommunication(AMode);
    FBuffersCommunication[kBufferEmission]->Clear();
    FBuffersCommunication[kBufferReception]->Clear();
    // Closing a connected socket tells the disconnection, as the peer's
    // closing would.
    if (FSocket) FSocket->Fermer(true);
    FSocketValide = false;
    Tracer(
        u"TCommunicationTcpClient.DesactiverCommunication () formats émission/réception "
        u"initialisés",
        1);
    return true;
}

void TCommunicationTcpClient::RemplirInfosHostClient(TypeIdentConnexion AIdentConnexion,
                                                     TEnvoiHostClient& AHost) {
    TCommunicationTcp::RemplirInfosHostClient(AIdentConnexion, AHost);
    GetTailleBuffersSocket(AHost.FTailleBufferReception, AHost.FTailleBufferEmission);
    AHost.FConnexionInterne = EstEnConnexionInterne();
    AHost.FProcessId = static_cast<std::uint32_t>(plateforme::IdentifiantProcessus());
}

bool TCommunicationTcpClient::GetBuffer(TSocketTcpBoucle& ASocket, int ANumero,
                                        TypeBuffersCommunication& ABuffer,
                                        TypeIdentConnexion& AIdentConnexion) {
    if (&ASocket != FSocket.get() || ANumero < 0 || ANumero > 1) return false;
    ABuffer = FBuffersCommunication[ANumero];
    AIdentConnexion = 0;
    return true;
}

void TCommunicationTcpClient::ConnexionSocket(TSocketTcpBoucle& ASocket) {
    TTraceSimple::FormatterEtTracer(FTraceFormatEchanges,
                                    u"TCommunicationTcpClient.ConnexionSocket() socket=%d--->",
                                    {ASocket.Handle()}, 2);
    FCodeErreur = 0;
    // A connection to itself (the system may pick the very port dialled as
    // the local port when nothing listens there) is no server.
    const sockaddr_in locale = ASocket.AdresseLocale();
    const sockaddr_in distante = ASocket.AdresseDistante();
    if (PortIpv4(locale) == FPortDistant) {
        const std::uint32_t serveur = distante.sin_addr.s_addr;
        bool propre = AdresseIp::EstIpv4Locale(serveur);
        for (std::uint32_t a : plateforme::AdressesIpv4Interfaces())
            propre = propre || a == serveur;
        if (propre) {
            ASocket.Fermer(false);
            return;
        }
    }
    FConnecte = true;
    if (SurConnexion) SurConnexion(*this, FIdentConnexionDirecte, 0);
    if (FKeepAlive) DemarrerKeepAlive();
}

void TCommunicationTcpClient::DeconnexionSocket(TSocketTcpBoucle& /*ASocket*/) {
    FConnecte = false;
    if (FActif) Desactiver(MDA_Aucun);
    if (SurDeconnexion) SurDeconnexion(*this, FIdentConnexionDirecte, 0, FNomCanal);
}

void TCommunicationTcpClient::FermerSocket(TSocketTcpBoucle& ASocket) {
    if (&ASocket == FSocket.get()) Desactiver(MDA_Aucun);
}

void TCommunicationTcpClient::SendHeartBeat() {
    EnvoyerOrdre(DuClient(0), ORDRE_HEARTBEAT);
}

void TCommunicationTcpClient::CreerSocket() {
    TCommunicationTcp::CreerSocket();
    FConnecte = false;
    FSocket = std::make_unique<TSocketTcpBoucle>(SurveillanceBouclePrincipale());
    TSocketTcpBoucle::TypeEvenements& e = FSocket->Evenements;
    e.SurLecture = [this](TSocketTcpBoucle& s) { LectureSocket(s); };
    e.SurEcriture = [this](TSocketTcpBoucle& s) { EcritureSocket(s); };
    e.SurConnexion = [this](TSocketTcpBoucle& s) { ConnexionSocket(s); };
    e.SurDeconnexion = [this](TSocketTcpBoucle& s) { DeconnexionSocket(s); };
    e.SurErreur = [this](TSocketTcpBoucle& s, TErrorEvent g, int& c) {
        ErreurSocket(s, g, c);
        // A connection that never came ends as a lost one would: the
        // client is no longer active and its owner hears the disconnection,
        // so that it may try again.
        if (g == eeConnect && &s == FSocket.get() && !FConnecte) DeconnexionSocket(s);
    };
}

void TCommunicationTcpClient::DetruireSocket() {
    FConnecte = false;
    if (FSocket) {
        FSocket->Detacher();
        // The socket may be the one whose event is running: it goes once
        // the loop has left that event.
        std::shared_ptr<TSocketTcpBoucle> ancien(FSocket.release());
        if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale()) boucle->Poster([ancien] {});
    }
    TCommunicationTcp::DetruireSocket();
}

}  // namespace vx
