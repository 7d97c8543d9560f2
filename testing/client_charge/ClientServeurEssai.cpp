/*
 * Builds the client end of a channel to the test server, over a named pipe or loopback TCP, and
 * obtains its IServiceEssai. The constructor only assembles the loop, waiter, connector and peer;
 * Connecter must then be called to activate the connector, wait for the server's peer, encrypt the
 * channel when a key was given, and fetch the service. Waiting runs on the process-wide main loop,
 * which the constructor installs and the destructor puts back.
 */
#include "testing/client_charge/ClientServeurEssai.h"

#include <sys/socket.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/text/Utf.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/communication/UtilitaireInterlocuteursDistants.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "transport/canaux/sockets/PointDAttacheSockets.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"

namespace vx::essai {
namespace {

// Lets a lambda serve as the end condition of a wait. A stop in progress also ends the wait,
// without calling the function, so the caller must check its own result afterwards.
class TConditionFonction : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    explicit TConditionFonction(std::function<bool()> ATest) : FTest(std::move(ATest)) {}
    bool AttenteTerminee(bool AArretEnCours, bool) override { return AArretEnCours || FTest(); }

private:
    std::function<bool()> FTest;
};

// The kind of client the test server grants to the holders of its key.
constexpr std::int32_t kTypeClient = 0x1;

// The server's peer as this process represents it, once declared: the
// peer that declared itself on the channel. The other clients of the server
// are declared here too, by the server's peer.
RefPtr<IInterlocuteur> PeerServeur(TInterlocuteurServiceCommunication& APeer) {
    // Returns the first match, or null as long as the server has not declared itself; Connecter
    // calls it repeatedly for that reason.
    for (const RefPtr<IInterlocuteur>& i : APeer.GetInterlocuteursConnectes())
        if (i->EstDistant() && i->GetIdInterlocuteurDeclarant() == i->GetIdInterlocuteurOrig())
            return i;
    return nullptr;
}

// The server's pipe, or its loopback port.
RefPtr<IPointDAttacheCanauxCommunication> PointClient(const std::string& ADossier,
                                                      const std::string& ATube,
                                                      std::optional<std::uint16_t> APortTcp) {
    if (!APortTcp)
        return RefPtr<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientTubeNomme>(
            Utf8VersUtf16(ATube), GENERIC_READ_WRITE, 0u, ADossier));
    plateforme::AdresseSocket adresse{};
    int longueur = 0;
    plateforme::TexteEnAdresseSocket(AF_INET, "127.0.0.1:" + std::to_string(*APortTcp), adresse,
                                     longueur);
    return RefPtr<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientSocket>(adresse));
}

}  // namespace

TClientServeurEssai::TClientServeurEssai(const std::string& ADossier, const std::string& ATube,
                                         std::optional<Octets> ACle,
                                         std::optional<std::uint16_t> APortTcp)
    // Clients of one process share its loop: each channel's reads may be
    // made by the loop its calls wait in.
    : FBoucle(BouclePrincipale() ? BouclePrincipale()
                                 : RefPtr<IBouclePrincipale>(Creer<TBouclePrincipaleAutonome>())),
      FBoucleAvant(DefinirBouclePrincipale(FBoucle)),
      FAttente(Creer<TAttenteBouclePrincipale>(FBoucle)),
      FCle(std::move(ACle)) {
    RefPtr<IFabriqueInvocateursInterlocuteurs> fabrique(
        Creer<TFabriqueInvocateursInterlocuteurs>(kTypeClient, FAttente, nullptr));
    FConnecteur = Creer<TConnecteurServiceCommunication>(PointClient(ADossier, ATube, APortTcp),
                                                         FAttente, fabrique, kVersionTrameCanal);
    FPeer = Creer<TInterlocuteurServiceCommunication>(
        0, RefPtr<IConnecteurServiceCommunication>(FConnecteur.get()), nullptr, false, nullptr,
        nullptr);
}

// The service and server references go before the channel is shut, and the earlier loop comes back
// last, so the shutdown still runs with this client's loop installed. Clients that share a loop
// should be destroyed in reverse order of creation, since each puts back what it found.
TClientServeurEssai::~TClientServeurEssai() {
    FService = nullptr;
    FServeur = nullptr;
    FConnecteur->Activer(false);
    FPeer->SetConnecte(false);
    DefinirBouclePrincipale(FBoucleAvant);
}

void TClientServeurEssai::Connecter(std::chrono::milliseconds ADelai) {
    FConnecteur->Activer(true);
    const auto fin = std::chrono::steady_clock::now() + ADelai;
    RefPtr<IInterlocuteur> serveur;
    // True at the deadline too, so that the wait ends; only serveur tells success from timeout.
    // The lambda captures locals by reference and must not be used after this call.
    RefPtr<TConditionFonction> condition(Creer<TConditionFonction>([&] {
        serveur = PeerServeur(*FPeer);
        return serveur || std::chrono::steady_clock::now() >= fin;
    }));
    // Attendre may return with no server found, hence the loop. With ADelai at 0 the body never
    // runs and the call throws.
    while (!serveur && std::chrono::steady_clock::now() < fin && !FBoucle->EstTermine())
        FAttente->Attendre(condition.get(), 100);
    if (!serveur) throw std::runtime_error("le serveur d'essai ne s'est pas déclaré");
    // The server hands its service out only to the holders of its key.
    if (FCle) ChiffrerCanal(serveur.get(), *FCle);
    serveur->ActiverProxies(nullptr);
    // FService stays null when the proxy is not listed or lacks the interface; both cases end in
    // the exception below, before FServeur is set.
    if (serveur->GetListeProxies().ProxyRecense(IServiceEssai::IID))
        FService = Supports<IServiceEssai>(serveur->GetListeProxies().GetProxy(IServiceEssai::IID));
    if (!FService) throw std::runtime_error("le serveur d'essai n'a pas donné son service");
    FServeur = serveur;
}

// The bytes are kept exactly as stored: 32 bytes and a final newline give a key of 33. An empty
// file gives an empty key, not an error.
Octets LireFichierCle(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    if (!f) throw std::runtime_error("fichier de clé illisible : " + AChemin);
    return Octets(std::istreambuf_iterator<char>(f), {});
}

}  // namespace vx::essai
