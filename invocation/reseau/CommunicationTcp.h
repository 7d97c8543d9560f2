#pragma once
// The TCP order layer: numbered orders in packets (transport/tcp/OrdresTcp.h)
// between a client (TCommunicationTcpClient) and a server
// (TCommunicationTcpServeur), over non-blocking sockets whose events the
// main loop delivers; no thread of its own, no lock. The common part reads
// incoming bytes into per-connection buffers and hands each decoded order
// to the side's TraiterOrdre; it writes packets through an emission buffer
// when the socket cannot take them at once (a packet sent meanwhile goes
// behind, never in between); it sends a heartbeat a minute after the last
// write when KeepAlive is set. Format errors of incoming data end in the
// TEvenementMauvaisFormatEchangeDonnees event of the event manager.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"
#include "foundation/services/MinuteriesBoucle.h"
#include "foundation/values/Types_ClientServeur.h"
#include "transport/tcp/BufferDynamique.h"
#include "transport/tcp/EnvoiHost.h"
#include "transport/tcp/OrdresTcp.h"
#include "transport/tcp/SocketTcpBoucle.h"

namespace vx {

class TGestionnaireInvocateursMultiples;
class TTraceSimple;

VX_RESOURCESTRING(CommunicationTcp_RS_AdresseNonModifiable,
                  u"Impossible de modifier l'adresse après avoir activé la communication");
VX_RESOURCESTRING(CommunicationTcp_RS_HeartBitAvecParametres_D,
                  u"Heart bit avec paramètres (taille paramètres = %d)");
VX_RESOURCESTRING(CommunicationTcp_RS_TailleOrdreReseau_D,
                  u"Taille erronée %d pour ordre CM_ENVOYER_OrdreReseau");
VX_RESOURCESTRING(CommunicationTcp_RS_OrdreNonTrouve_X, u"Ordre réseau 0x%x non trouvé");
VX_RESOURCESTRING(CommunicationTcp_RS_TailleHost_D,
                  u"Taille erronée %d pour ordre CM_ENVOYER_HOST");
VX_RESOURCESTRING(CommunicationTcp_RS_TailleIdentConnexion_D,
                  u"Taille erronée %d pour ordre CM_ENVOYER_IDENT_CONNEXION");
VX_RESOURCESTRING(CommunicationTcp_RS_ConnexionNonEtablie,
                  u"Envoi impossible : la connexion n'est pas établie");

// A send on a connection that is not (or no longer) established.
class EConnexionTcpNonEtablie : public Exception {
public:
    EConnexionTcpNonEtablie();
};

using TypeBuffersCommunication = std::shared_ptr<TBufferDynamique>;
inline constexpr int kBufferEmission = 0;
inline constexpr int kBufferReception = 1;
inline constexpr std::uint32_t kIntervalleKeepAliveMs = 60000;
// An emission buffer beyond this marks its connection failed.
inline constexpr std::uint64_t kTailleEmissionMax = 0x1F400000;

class TCommunicationTcp {
public:
    using TRemplirHostClient =
        std::function<void(TCommunicationTcp&, TypeIdentConnexion, TEnvoiHostClient&)>;
    using TRemplirHostServeur =
        std::function<void(TCommunicationTcp&, TypeIdentConnexion, TEnvoiHostServeur&)>;
    using TSurReceptionHostClient =
        std::function<void(TypeIdentConnexion, TEnvoiHostClient&, bool AClientAutorise)>;
    // ALu: the record was read whole; a record that failed to read comes
    // with what could be read of it, for its owner to refuse.
    using TSurReceptionHostServeur =
        std::function<bool(TypeIdentConnexion, const sockaddr_in&, TEnvoiHostServeur&, bool ALu)>;
    using TSurActivation = std::function<void(TCommunicationTcp&)>;
    using TSurConnexionInterne =
        std::function<void(TCommunicationTcp&, TypeIdentConnexion, TypeIdentConnexion)>;
    using TSurDeconnexionInterne = std::function<void(TCommunicationTcp&, TypeIdentConnexion,
                                                      TypeIdentConnexion, const String&)>;
    using TSurCommunicationPreteTcp = std::function<void(TypeIdentConnexion, TypeIdentConnexion,
                                                         TypeIdentConnexion, TypeIdentConnexion)>;
    using TSocketErrorEvent = std::function<void(TSocketTcpBoucle&, TErrorEvent, int&)>;
    using TOnExecutionOrdreReseau =
        std::function<void(TCommunicationTcp&, const sockaddr_in&, TypeIdentConnexion,
                           std::int32_t AAutorisationsSpeciales, Octets&)>;

    // The manager is not owned; it must outlive the object.
    explicit TCommunicationTcp(TGestionnaireInvocateursMultiples* AGestionnaireEvenements);
    virtual ~TCommunicationTcp();
    TCommunicationTcp(const TCommunicationTcp&) = delete;
    TCommunicationTcp& operator=(const TCommunicationTcp&) = delete;

    bool Actif() const { return FActif; }
    const String& AdresseLocal() const { return FAdresseLocal; }
    void SetAdresseLocal(const String& AAdresse) { FAdresseLocal = AAdresse; }
    const String& AdresseDistant() const { return FAdresseDistant; }
    // Both raise Exception (CommunicationTcp_RS_AdresseNonModifiable) while
    // active.
    void SetAdresseDistant(const String& AAdresse);
    void SetPortDistant(std::uint16_t APort);
    std::uint16_t PortDistant() const { return FPortDistant; }
    std::uint16_t PortLocal() const { return FPortLocal; }
    void SetPortLocal(std::uint16_t APort) { FPortLocal = APort; }
    TypeGenreApplicationVelmont GenreApplication() const { return FGenreApplication; }
    void SetGenreApplication(TypeGenreApplicationVelmont AGenre) { FGenreApplication = AGenre; }
    TypeProduitVelmont GenreProduit() const { return FGenreProduit; }
    void SetGenreProduit(TypeProduitVelmont AProduit) { FGenreProduit = AProduit; }
    const String& NomApplication() const { return FNomApplication; }
    void SetNomApplication(const String& ANom) { FNomApplication = ANom; }
    bool KeepAlive() const { return FKeepAlive; }
    void SetKeepAlive(bool AKeepAlive) { FKeepAlive = AKeepAlive; }
    int CodeErreur() const { return FCodeErreur; }
    TErrorEvent ErreurEvenement() const { return FErreurEvenement; }
    TTraceSimple* TraceFormatEchanges() const { return FTraceFormatEchanges; }
    void SetTraceFormatEchanges(TTraceSimple* ATrace) { FTraceFormatEchanges = ATrace; }
    TGestionnaireInvocateursMultiples* GestionnaireEvenements() const {
        return FGestionnaireEvenements;
    }

    TRemplirHostClient OnRemplirInfosHostClient;
    TRemplirHostServeur OnRemplirInfosHostServeur;
    TSurReceptionHostClient OnReceptionHostClient;
    TSurReceptionHostServeur OnReceptionHostServeur;
    TSurActivation SurActivation;
    TSurActivation SurDesactivation;
    TSurConnexionInterne SurConnexion;
    TSurDeconnexionInterne SurDeconnexion;
    TSurCommunicationPreteTcp SurCommunicationPrete;
    TSocketErrorEvent SurErreurSocket;
    TOnExecutionOrdreReseau ExecuterOrdreReseau;

    // True at once when active; otherwise opens the side's socket.
    bool Activer();
    // True at once when inactive.
    bool Desactiver(TypeModeDeconnexionApplicatif AMode);

    void EnvoyerOrdre(TypeIdentConnexion AIdentConnexion, std::uint32_t AOrdreId);
    // The payload is the pieces given LAST PIECE FIRST; APieces is emptied.
    void EnvoyerOrdre(TypeIdentConnexion AIdentConnexion, std::uint32_t AOrdreId,
                      std::vector<Octets>& APieces);
    void EnvoyerOrdreRecord(TypeIdentConnexion AIdentConnexion, std::uint32_t AOrdreId,
                            const void* ABloc, std::size_t ATaille);
    void EnvoyerHostClient(TypeIdentConnexion AIdentConnexion, const TEnvoiHostClient& AHost,
                           TypeVersionHostClient AVersion);
    void EnvoyerHostClient(TypeIdentConnexion AIdentConnexion, TypeVersionHostClient AVersion);
    void EnvoyerHostServeur(TypeIdentConnexion AIdentConnexion, const TEnvoiHostServeur& AHost,
                            TypeVersionHostServeur AVersion);
    void EnvoyerHostServeur(TypeIdentConnexion AIdentConnexion, TypeVersionHostServeur AVersion);

    virtual String AdresseIPSocketServeur() = 0;
    virtual std::uint16_t PortServeur() = 0;
    virtual String GetInfoConnexionDepuisIdent(TypeIdentConnexion AIdentConnexion) = 0;
    virtual void EnvoyerOrdreReseau(TypeIdentConnexion AIdentConnexion, std::int32_t AAutorisations,
                                    Octets& ADonnees) = 0;
    virtual TypeIdentConnexion DuClientOuAuClient(TypeIdentConnexion AIdentClient) = 0;

protected:
    virtual void SignalerMauvaisFormat(TSocketTcpBoucle* ASocket, const String& ANomCanal,
                                       const String& ARaison);
    // Whether to go on reading.
    virtual bool TraiterOrdre(const sockaddr_in& AAdresse, TypeIdentConnexion AIdentSocket,
                              const TypeOrdreTcp& AOrdre);
    virtual void EnvoyerPaquet(TypeIdentConnexion AIdentConnexion, Octets& APaquet) = 0;
    virtual bool ActiverCommunication();
    virtual bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode);
    virtual void RemplirInfosHostClient(TypeIdentConnexion AIdentConnexion,
                                        TEnvoiHostClient& AHost);
    virtual bool GetBuffer(TSocketTcpBoucle& ASocket, int ANumero,
                           TypeBuffersCommunication& ABuffer,
                           TypeIdentConnexion& AIdentConnexion) = 0;
    virtual bool AutoriserLecture(TypeIdentConnexion AIdentConnexion) = 0;
    virtual void ConnexionSocket(TSocketTcpBoucle& ASocket);
    virtual void DeconnexionSocket(TSocketTcpBoucle& ASocket);
    virtual void TraiterExceptionLecture(TSocketTcpBoucle& ASocket, const std::exception& AErreur);
    virtual void FermerSocket(TSocketTcpBoucle& ASocket) = 0;
    virtual void SendHeartBeat();
    virtual void CreerSocket();
    virtual void DetruireSocket();

    // The socket component's events, for the sides to connect.
    void LectureSocket(TSocketTcpBoucle& ASocket);
    void EcritureSocket(TSocketTcpBoucle& ASocket);
    void ErreurSocket(TSocketTcpBoucle& ASocket, TErrorEvent AGenre, int& ACode);
    // Sends the bytes now when the socket takes them, the rest through the
    // emission buffer.
    void EcrireDonnees(TSocketTcpBoucle& ASocket, const Octets& ADonnees);
    void Tracer(const String& ATexte, int ANiveau);
    void DemarrerKeepAlive();
    void ArreterKeepAlive();
    // The sizes of "ConfigReseau.ini" applied to the socket.
    void AppliquerTaillesBuffersConfig(int ASocket);

    bool FActif = false;
    String FAdresseLocal = u"0.0.0.0";
    String FAdresseDistant = u"127.0.0.1";
    std::uint16_t FPortLocal = 0;
    std::uint16_t FPortDistant = 0;
    TypeGenreApplicationVelmont FGenreApplication = GAI_Indefini;
    TypeProduitVelmont FGenreProduit = PZX_NONASSIGNE;
    String FNomApplication;
    TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
    bool FSocketValide = false;
    int FCodeErreur = 0;
    TErrorEvent FErreurEvenement = eeGeneral;
    RefPtr<IMinuterie> FTimerKeepAlive;
    bool FKeepAlive = false;
    TTraceSimple* FTraceFormatEchanges = nullptr;
};

}  // namespace vx
