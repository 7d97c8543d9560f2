#pragma once
// TVxClient: the console's end of its TCP order-layer connection to the
// controller or to a data server (the controller client). Over the
// client/server end point it owns a TCP client, fills the host record the
// client sends, grades the server's record and decides whether to keep the
// connection, runs the network orders addressed to it (or relays those of
// the clients a relay server attached to it serves), and stops the
// communication on the exceptions that require it.
//
// Main thread only: every entry point is a socket event of the loop or a
// call of the console's own logic.

#include <cstdint>
#include <functional>

#include "application/identite/I_InformationApplication.h"
#include "invocation/reseau/CommunicationTcpClient.h"
#include "invocation/reseau/VxClientServeur.h"
#include "users/connexion/I_FournisseurIdPoste.h"

namespace vx {

class TCommunicationTcpServeur;

// The command-line switch of a support technician's session: the client
// asks the server for the support token access.
inline constexpr char16_t kSwitchAccesSAV[] = u"SAV";
// "IdPoste" when nobody names the station.
inline constexpr char16_t kIdPosteSansFournisseur[] = u"{}";

class TVxClient : public TVxClientServeur {
public:
    // The launch options of the client's record.
    using TOptionsLancementClient = std::function<TypeOptionsLancement(
        TCommunicationTcp& ASender, TypeIdentConnexion AIdentConnexion,
        const TEnvoiHostClient& AHostClient)>;
    // Grades a server's record; ACause starts at CIA_AucuneIncompatibilite.
    using TEvaluationHostServeur = std::function<TypeCompatibiliteApplications(
        const TEnvoiHostServeur& AHostServeur, TypeCauseIncompatibiliteApplication& ACause)>;
    // The last word on a server graded acceptable.
    using TControleHostServeur = std::function<bool(const TEnvoiHostServeur& AHostServeur)>;

    // AInformation: the running application, whose name, product, kind and
    // version the client announces. AFournisseurIdPoste may be null.
    TVxClient(RefPtr<IInformationApplication> AInformation,
              RefPtr<IFournisseurIdPoste> AFournisseurIdPoste);

    TOptionsLancementClient OptionsLancementClient;
    TEvaluationHostServeur EvaluationHostServeur;
    TControleHostServeur ControleHostServeur;

    TCommunicationTcpClient* Client() const;
    IInformationApplication* Information() const { return FInformation.get(); }
    // The version of the server accepted last, 4 numbers; empty once the
    // client is deactivated.
    const TypeVersion& GetVersionServeur() const { return FVersionServeur; }
    // The first remote port ever set (0 before).
    std::uint16_t GetPortInitial() const { return FPortInitial; }

    virtual bool EstClient() { return true; }
    std::uint16_t GetPortDistant() const;
    // The first port set becomes the initial port.
    void SetPortDistant(std::uint16_t APort) override;
    String GetAdresseDistant() const;
    void SetAdresseDistant(const String& AAdresse);
    bool EstConnecte() const;
    TypeIdentConnexion GetIdentConnexion() const;
    bool EstEnConnexionInterne() const;

    using TVxClientServeur::Desactiver;
    // Tells the forced disconnection (TEvenementDeconnexionDeForce), then
    // deactivates the client when it is active (not forced, MDA_Aucun).
    void Desactiver();
    // The ports back to 0, then the remote port back to the initial one.
    virtual void Reinitialiser();
    virtual bool AutoriserMiseAJour() { return true; }

    // The client's host record, before the TCP layer adds what it knows.
    void RemplirHostClient(TCommunicationTcp& ASender, TypeIdentConnexion AIdentConnexion,
                           TEnvoiHostClient& AHost);
    // A server's record arrived on AIdentConnexion; ALu: it was read whole
    // (one that was not is refused as an incompatible server). False: the
    // client does not keep the connection.
    virtual bool SurReceptionHostServeur(TypeIdentConnexion AIdentConnexion,
                                         const sockaddr_in& AAdresse, TEnvoiHostServeur& AHost,
                                         bool ALu);
    // A network order arrived: run here, or relayed to the client of the
    // relay server it is addressed to.
    virtual void ExecuterOrdreReseau(TCommunicationTcp& ASender, const sockaddr_in& AAdresse,
                                     TypeIdentConnexion AIdentConnexion,
                                     std::int32_t AAutorisationsSpeciales, Octets& AParametres);
    // Runs the order here; an exception marked IArretCommunicationNecessaire
    // deactivates the client (forced) and goes no further, any other
    // propagates.
    virtual void TraiterOrdreReseau(TypeIdentConnexion AIdentConnexion, Octets& AParametres);
    // The connection ident of the relay server's client reached through
    // that relay ident; 0 for 0 or none.
    virtual TypeIdentConnexion IdentConnexionClientRelaye(TypeIdentConnexion AIdentConnexion);
    // The server gave AIdentDonne to the connection ALocal: the relay
    // server's client of that ident takes it.
    virtual void SurAffectationIdentConnexion(TypeIdentConnexion ALocal,
                                              TypeIdentConnexion AIdentDonne);

protected:
    ~TVxClient() override;

    // The relay server's TCP object, when a relay is attached and serves.
    TCommunicationTcpServeur* ServeurRelais() const;

private:
    // The client runs its orders itself (ExecuterOrdreReseau): the base's
    // direct handler would pass by the relay and the stop of the
    // communication.
    using TVxClientServeur::ExecuterOrdresReseauIci;

    void BrancherEvenements();
    void DesactiverDeForce();
    // Grade, update and check of a record on the client's own connection.
    bool AccepterHostServeur(TEnvoiHostServeur& AHost, bool ALu);
    // Tells the incompatible server, then deactivates the client (forced).
    void RefuserHostServeur(TEnvoiHostServeur& AHost, TypeCauseIncompatibiliteApplication ACause);
    void RelayerHostServeur(TypeIdentConnexion AIdentConnexion, const TEnvoiHostServeur& AHost);

    RefPtr<IInformationApplication> FInformation;
    RefPtr<IFournisseurIdPoste> FFournisseurIdPoste;
    TypeVersion FVersionServeur;
    std::uint16_t FPortInitial = 0;
};

}  // namespace vx
