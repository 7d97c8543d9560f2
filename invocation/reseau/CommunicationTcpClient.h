#pragma once
// The client end of the TCP order layer: one connection to a server, its
// two buffers, the connection identifiers the server assigns, the host
// record exchange and the heartbeat.

#include <memory>

#include "invocation/reseau/CommunicationTcp.h"

namespace vx {

class TCommunicationTcpClient : public TCommunicationTcp {
public:
    using TSurAffectationIdentConnexion =
        std::function<void(TypeIdentConnexion ALocal, TypeIdentConnexion AAttribue)>;

    explicit TCommunicationTcpClient(TGestionnaireInvocateursMultiples* AGestionnaireEvenements);
    ~TCommunicationTcpClient() override;

    bool Connecte() const { return FConnecte; }
    TypeIdentConnexion IdentConnexionDirecte() const { return FIdentConnexionDirecte; }
    TypeIdentConnexion IdentConnexionServeurDonnees() const {
        return FIdentConnexionServeurDonnees;
    }
    TypeIdentConnexion IdentConnexionServeurTiers() const { return FIdentConnexionServeurTiers; }
    TSurAffectationIdentConnexion SurAffectationIdentConnexion;

    // The server's IPv4 address is private or a loopback address.
    bool EstEnConnexionInterne();
    // The socket's actual SO_RCVBUF and SO_SNDBUF (0 when unknown).
    void GetTailleBuffersSocket(int& AReception, int& AEnvoi);
    TypeIdentConnexion DuClient(TypeIdentConnexion AIdentClient) const;
    // The socket of the connection (nullptr while inactive).
    TSocketTcpBoucle* Socket() const { return FSocket.get(); }

    String AdresseIPSocketServeur() override;
    std::uint16_t PortServeur() override { return FPortDistant; }
    String GetInfoConnexionDepuisIdent(TypeIdentConnexion AIdentConnexion) override;
    String GetInfoConnexion() { return GetInfoConnexionDepuisIdent(0); }
    void EnvoyerOrdreReseau(TypeIdentConnexion AIdentConnexion, std::int32_t AAutorisations,
                            Octets& ADonnees) override;
    TypeIdentConnexion DuClientOuAuClient(TypeIdentConnexion AIdentClient) override {
        return DuClient(AIdentClient);
    }

protected:
    void SignalerMauvaisFormat(TSocketTcpBoucle* ASocket, const String& ANomCanal,
                               const String& ARaison) override;
    bool TraiterOrdre(const sockaddr_in& AAdresse, TypeIdentConnexion AIdentSocket,
                      const TypeOrdreTcp& AOrdre) override;
    void EnvoyerPaquet(TypeIdentConnexion AIdentConnexion, Octets& APaquet) override;
    bool ActiverCommunication() override;
    bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
    void RemplirInfosHostClient(TypeIdentConnexion AIdentConnexion,
                                TEnvoiHostClient& AHost) override;
    bool GetBuffer(TSocketTcpBoucle& ASocket, int ANumero, TypeBuffersCommunication& ABuffer,
                   TypeIdentConnexion& AIdentConnexion) override;
    bool AutoriserLecture(TypeIdentConnexion) override { return true; }
    void ConnexionSocket(TSocketTcpBoucle& ASocket) override;
    void DeconnexionSocket(TSocketTcpBoucle& ASocket) override;
    void FermerSocket(TSocketTcpBoucle& ASocket) override;
    void SendHeartBeat() override;
    void CreerSocket() override;
    void DetruireSocket() override;

private:
    void TraiterEnvoiIdentConnexion(TypeIdentConnexion AIdentConnexion, const Octets& AParametres);

    bool FConnecte = false;
    TypeBuffersCommunication FBuffersCommunication[2];
    TypeIdentConnexion FIdentConnexionDirecte = 0;
    TypeIdentConnexion FIdentConnexionServeurDonnees = 0;
    TypeIdentConnexion FIdentConnexionServeurTiers = 0;
    String FNomCanal;
    std::unique_ptr<TSocketTcpBoucle> FSocket;
};

}  // namespace vx
