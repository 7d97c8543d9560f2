#pragma once
// The server end of the TCP order layer: a listening socket, the table of
// connected clients (direct ones, and those reached through a relay, a
// direct client forwarding for others), identifiers handed out in
// sequence, admission and reading filters, and the removal of a client
// with everything reached through it. The product's console never makes
// one: it completes the protocol for the programs that serve it (and for
// the tests).

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "database/reseau/TablesCommIP.h"
#include "foundation/objects/Possede.h"
#include "invocation/reseau/CommunicationTcp.h"
#include "transport/tcp/ConnexionsTcp.h"

namespace vx {

VX_RESOURCESTRING(CommunicationTcpServeur_RS_FormatDemandeIdent,
                  u"Format invalide pour ordre CM_DEMANDER_IDENT_CONNEXION");
VX_RESOURCESTRING(CommunicationTcpServeur_RS_TailleNotifDeconnexion_D,
                  u"Taille erronée %d pour ordre CM_NOTIFDECONNEXIONCLIENTPASSERELLE");
VX_RESOURCESTRING(CommunicationTcpServeur_RS_JournalException_SS,
                  u"GestionExceptionErreurCommunication - Exception %s : %s");
VX_RESOURCESTRING(CommunicationTcpServeur_RS_ClientMort_DS,
                  u"Déconnexion du client mort #%d d'adresse IP %s.");

// Admission of a new client by its IPv4 address (the four bytes, first
// first): a subscriber refuses by clearing *AAccepte.
using TEvenementBlacklistageSurOuvertureCanal = void(std::array<Octet, 4> AAdresse, bool* AAccepte);
// Reading from a client: a subscriber refuses by clearing *AAccepte and may
// set how long the refusal lasts.
using TEvenementBlacklistageSurLectureDonnees = void(String ANomCanal, bool* AAccepte,
                                                     std::int32_t* ADureeRefusMs);
// A client is told it is disconnected, why and for how long.
using TEvenementDeconnecteClient = void(TypeIdentConnexion AIdentConnexion,
                                        TypeIdentConnexion AIdentConnexionServeur,
                                        TypeModeDeconnexionApplicatif AMode,
                                        std::int64_t ADelaiAvantReconnexionMs);

class TCommunicationTcpServeur : public TCommunicationTcp {
public:
    using TSurChangementsClientsConnectes = std::function<void(
        TypeGenreChangementTableCommunication, const TypeTableauInfosConnexionsTcp&)>;
    using TSurSuppressionInfosDistant =
        std::function<void(TypeIdentConnexion, TypeIdentConnexion AIdentConnexionServeur)>;

    explicit TCommunicationTcpServeur(TGestionnaireInvocateursMultiples* AGestionnaireEvenements);
    ~TCommunicationTcpServeur() override;

    TSurChangementsClientsConnectes SurChangementsClientsConnectes;
    TSurSuppressionInfosDistant SurSuppressionInfosDistant;
    // The journal of administration events (dead clients, read errors),
    // each with its status (0 information, 1 warning, 2 error); none:
    // nothing is written.
    std::function<void(std::int32_t AStatut, const String& ATexte)> Journal;
    bool DeconnecterClientsMorts = false;

    TXiClientConnecte* TableClientConnecte() const { return FTable.get(); }
    // The port listened on (the one asked, or the one the system chose for 0).
    std::uint16_t PortEcoute() const;

    bool TrouverClientConnecteDIdent(TypeIdentConnexion AIdent, std::uint32_t& ANumero,
                                     TypeClientIP& AClient);
    bool TrouverClientConnecteDeSocket(TSocketTcpBoucle* ASocket, std::uint32_t& ANumero,
                                       TypeClientIP& AClient);
    bool TrouverClientConnecteAuRelais(TypeIdentConnexion AIdentServeur, std::uint32_t& ANumero,
                                       TypeClientIP& AClient);
    // The row of the direct connection that carries AIdent.
    bool TrouverParentClientConnecte(TypeIdentConnexion AIdent, std::uint32_t& ANumero,
                                     TypeClientIP& AClient);
    void ModifierClientConnecte(std::uint32_t ANumero, const TypeClientIP& AClient);
    void FermerConnexionClient(const TypeClientIP& AClient);
    // Removes the client and everything relayed through it, then tells
    // GCTC_Suppression with every connection removed.
    void ClientNumeroDeconnecte(std::uint32_t ANumero);
    void EnvoyerIdentConnexion(TypeIdentConnexion AIdentConnexion, TypeIdentConnexion AIdentLocal,
                               TypeIdentConnexion AIdentFinal, TypeIdentConnexion AIdentSrvDonnees,
                               TypeIdentConnexion AIdentSrvTiers);
    TypeIdentConnexion AuClient(TypeIdentConnexion AIdent) const { return AIdent; }
    bool AutoriserCreationClientConnecte(const sockaddr_in& AAdresse);
    void NotifierChangementClientsConnectes(TypeGenreChangementTableCommunication AGenre,
                                            const TypeInfosConnexionTcp& AInfos);
    void NotifierChangementsClientsConnectes(TypeGenreChangementTableCommunication AGenre,
                                             const TypeTableauInfosConnexionsTcp& AInfos);

    String AdresseIPSocketServeur() override { return String(); }
    std::uint16_t PortServeur() override { return FPortLocal; }
    String GetInfoConnexionDepuisIdent(TypeIdentConnexion AIdentConnexion) override;
    void EnvoyerOrdreReseau(TypeIdentConnexion AIdentConnexion, std::int32_t AAutorisations,
                            Octets& ADonnees) override;
    TypeIdentConnexion DuClientOuAuClient(TypeIdentConnexion AIdent) override { return AIdent; }

protected:
    void SignalerMauvaisFormat(TSocketTcpBoucle* ASocket, const String& ANomCanal,
                               const String& ARaison) override;
    bool TraiterOrdre(const sockaddr_in& AAdresse, TypeIdentConnexion AIdentSocket,
                      const TypeOrdreTcp& AOrdre) override;
    // A client's host record (CM_ENVOYER_HOST) that came on AIdentSocket:
    // raises the bad-format error for a size out of 10..102400; False when
    // its ident is no connected client, else AClient is that client.
    bool ClientDuHostRecu(TypeIdentConnexion AIdentSocket, const TypeOrdreTcp& AOrdre,
                          TypeClientIP& AClient);
    void EnvoyerPaquet(TypeIdentConnexion AIdentConnexion, Octets& APaquet) override;
    bool ActiverCommunication() override;
    bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
    bool GetBuffer(TSocketTcpBoucle& ASocket, int ANumero, TypeBuffersCommunication& ABuffer,
                   TypeIdentConnexion& AIdentConnexion) override;
    bool AutoriserLecture(TypeIdentConnexion AIdentConnexion) override;
    void ConnexionSocket(TSocketTcpBoucle& ASocket) override;
    void DeconnexionSocket(TSocketTcpBoucle& ASocket) override;
    void TraiterExceptionLecture(TSocketTcpBoucle& ASocket, const std::exception& AErreur) override;
    void FermerSocket(TSocketTcpBoucle& ASocket) override;
    void CreerSocket() override;
    void DetruireSocket() override;

private:
    using TypeBuffers = std::array<TypeBuffersCommunication, 2>;

    String InfoConnexion(const TypeClientIP& AClient, TSocketTcpBoucle* ASocket);
    void Accepter(plateforme::DescripteurPossede AClient);
    void RecreerTable();
    // Closes every client's connection as the client's own closing would:
    // its rows go and its disconnection is told, so that what stands on
    // the connection goes with it (a peer's intermediary keeps itself
    // while its connection is open). The server's deactivation does this;
    // its destruction, which tells nothing, does not.
    void FermerClients();
    // Drops the sockets and the rows without telling anything.
    void FinaliserTable();
    void Supprimer(std::uint32_t ANumero, TypeTableauInfosConnexionsTcp& ASupprimes);
    void TraiterDemandeIdentConnexion(TypeIdentConnexion AIdentRelais,
                                      TypeIdentConnexion AIdentConnexionClient,
                                      const sockaddr_in& AAdresse, const String& ANomCanal);
    // The socket object behind a row's reference value.
    TSocketTcpBoucle* SocketDe(const TypeClientIP& AClient) const;
    void OublierSocket(TSocketTcpBoucle* ASocket);

    Possede<TXiClientConnecte> FTable;
    TypeIdentConnexion FIdentConnexion = 1;
    std::unique_ptr<TSocketServeurTcpBoucle> FEcoute;
    std::map<TSocketTcpBoucle*, std::unique_ptr<TSocketTcpBoucle>> FSockets;
    std::map<TypeIdentConnexion, TypeBuffers> FBuffers;
    std::vector<RefPtr<IMinuterie>> FFermeturesDifferees;
};

}  // namespace vx
