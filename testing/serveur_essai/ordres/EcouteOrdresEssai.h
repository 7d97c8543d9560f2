#pragma once
// The test server's order-layer end: a TCP order-layer server on loopback
// and the network peer that answers on its connections (functions 8, the
// users base, which a console takes its controller's peer by). Each client
// gets its connection ident, then the server's host record in answer to
// its own: the record the options describe, or, when asked, one that
// cannot be read. Its tests drive it through the control socket:
// disconnection notices with a reason and a delay (the connections then
// close), an imminent-disconnection notice, an unreadable record.
//
// The services the peer serves are registered in one place,
// ServicesOrdresEssai.h.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/services/I_Attente.h"
#include "foundation/services/MinuteriesBoucle.h"
#include "foundation/values/Types_ClientServeur.h"
#include "invocation/reseau/InterlocuteurReseau.h"
#include "invocation/reseau/VxClientServeur.h"
#include "transport/tcp/EnvoiHost.h"
#include "users/base/NetBaseUTI.h"

namespace vx::essai {

class TCommunicationTcpServeurEssai;

// The functions of the order layer's peer: the users base, as a
// controller's peer offers them to a console: its login (8) and its users
// base's engine, to which the console's copy of that base is bound.
inline constexpr std::int32_t kFonctionsOrdresEssai = 8 | kFonctionsInterlocuteurBaseUTI;
// Between a disconnection notice and the closing of the connections: the
// notice gets its moment to leave.
inline constexpr std::uint32_t kPauseAvantFermetureOrdresMs = 100;

struct OptionsEcouteOrdresEssai {
    // 0: a port the system chooses.
    std::uint16_t Port = 0;
    // The record sent in answer to a client's (its port: the one listened on).
    TEnvoiHostServeur Hote;
    // Answer with a record that cannot be read instead.
    bool HoteIllisible = false;
};

class TEcouteOrdresEssai {
public:
    // Listens from here on; raises when it cannot. AAttente: how the
    // server's callbacks to a client wait for the client's answer.
    TEcouteOrdresEssai(const OptionsEcouteOrdresEssai& AOptions,
                       const RefPtr<IDOMDocument>& AIdentite, const RefPtr<IAttente>& AAttente);
    ~TEcouteOrdresEssai();
    TEcouteOrdresEssai(const TEcouteOrdresEssai&) = delete;
    TEcouteOrdresEssai& operator=(const TEcouteOrdresEssai&) = delete;

    std::uint16_t Port() const;
    TInterlocuteurReseau& Peer() { return *FPeer; }

    // Every client is told it is disconnected (SurDeconnecteClient with its
    // own ident, AMode, ADelaiMs); the connections close a moment later.
    void Deconnecter(TypeModeDeconnexionApplicatif AMode, std::int64_t ADelaiMs);
    // The closings announced that have not come yet.
    std::size_t FermeturesEnAttente() const;
    // Every client is told a disconnection is coming; nothing closes.
    void AnnoncerDeconnexionImminente(TypeModeDeconnexionApplicatif AMode);
    // Every client receives a host record that cannot be read.
    void EnvoyerHoteIllisible();

    // The control socket's commands of the order layer (CommandesControleEssai.h):
    // False for a command that is not one of them; raises for one of them
    // whose fields are wrong.
    bool ExecuterCommande(const std::vector<std::string>& AChamps);

private:
    // The record announced, with the port listened on.
    TEnvoiHostServeur Hote() const;
    // The connections still open.
    std::vector<TypeIdentConnexion> Clients();

    TEnvoiHostServeur FHote;
    TCommunicationTcpServeurEssai* FServeur = nullptr;  // owned by FPoint
    RefPtr<TVxClientServeur> FPoint;
    RefPtr<TInterlocuteurReseau> FPeer;
    std::set<TypeIdentConnexion> FClients;
    std::vector<RefPtr<IMinuterie>> FFermetures;
};

}  // namespace vx::essai
