#pragma once
// A client of the test server, as a console is one of a real server: the
// server started as a child process (listening on its pipe and on a TCP
// loopback port), a client peer over a communication service connected to
// it by either, the channels' key installed and the proxies of the
// server's peer activated. Tests of every layer that calls the server's
// services share it; each keeps its own main loop and hands its waiter in.
// Programs (the load client, the call benchmark) use the one-transport
// client of testing/client_charge/, which owns its loop and raises
// instead of failing a test.

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/communication/UtilitaireInterlocuteursDistants.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/tests/OutilsServiceCommunication.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "platform/tubes/Tubes.h"
#include "transport/canaux/sockets/PointDAttacheSockets.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"

namespace vx::essai {

enum class TransportEssai { Tube, Tcp };

class TConnexionServeurEssai {
public:
    // The kind of client the server grants to those who hold its key.
    static constexpr std::int32_t kTypeClient = 0x1;

    static Octets CleEssai() {
        const std::string cle = TProcessusServeurEssai::kCle;
        return Octets(cle.begin(), cle.end());
    }

    // Starts the server (AOptions after its folder, pipe, key and port)
    // and connects to it by ATransport; fails the test when the server
    // never gets ready or never declares its peer. With the key, the
    // server's peer must hand out its services; without it, a login comes
    // first (testing/serveur_essai/clients/LoginServeurEssai.h).
    void Connecter(const RefPtr<IAttente>& AAttente, TransportEssai ATransport,
                   const std::vector<std::string>& AOptions = {}, bool AAvecCle = true) {
        using namespace std::chrono_literals;
        FAttente = AAttente;
        FAvecCle = AAvecCle;
        std::vector<std::string> options = {"--port", "0"};
        options.insert(options.end(), AOptions.begin(), AOptions.end());
        Serveur = std::make_unique<TProcessusServeurEssai>(options, AAvecCle);
        ASSERT_TRUE(Serveur->Demarre());
        const std::optional<TProcessusServeurEssai::Pret> pret = Serveur->AttendrePret(10s, true);
        ASSERT_TRUE(pret) << "no ready line with a port";
        Socket = pret->Socket;
        FDossier = Serveur->Dossier();
        FPort = *pret->Port;
        ConnecterClient(ATransport, AAvecCle);
    }

    // Connects again to the server still running (after it closed the
    // link): a new client peer, the key installed as before, the proxies
    // of the server's new representation active.
    void Reconnecter() {
        Distant = nullptr;
        Connecteur->Activer(false);
        Peer->SetConnecte(false);
        ConnecterClient(FTransport, FAvecCle);
    }

    // Another client of the server AAutre started (which keeps it), with a
    // peer of its own, connected as Connecter connects.
    void Rejoindre(const RefPtr<IAttente>& AAttente, const TConnexionServeurEssai& AAutre,
                   TransportEssai ATransport, bool AAvecCle = true) {
        FAttente = AAttente;
        Socket = AAutre.Socket;
        FDossier = AAutre.FDossier;
        FPort = AAutre.FPort;
        ConnecterClient(ATransport, AAvecCle);
    }

    // Closes the connection; the server, asked to stop, must stop cleanly
    // whatever it served (and, under the sanitizers, without a leak).
    void Deconnecter() {
        Distant = nullptr;
        if (Connecteur) Connecteur->Activer(false);
        if (Peer) Peer->SetConnecte(false);
        if (Serveur && Serveur->EnCours()) {
            const int statut = Serveur->Arreter(SIGTERM);
            EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << "status " << statut;
        }
    }

    // The server's service of interface I, or nil when its peer did not
    // hand it out.
    template <class I>
    RefPtr<I> Service() const {
        if (!Distant || !Distant->GetListeProxies().ProxyRecense(I::IID)) return nullptr;
        return Supports<I>(Distant->GetListeProxies().GetProxy(I::IID));
    }

    // The first peer of another process in the client's table.
    RefPtr<IInterlocuteur> PairDistant() {
        for (const TypeInfoInterlocuteurConnecte& info :
             Peer->GetInfoInterlocuteursConnectes(nullptr, false))
            if (info.Cible && info.Cible.get() != static_cast<IInterlocuteur*>(Peer.get()))
                return info.Cible;
        return nullptr;
    }

    // Runs the main loop until ATest holds, at most 10 s: a server that
    // does not do what is awaited fails the test instead of hanging it.
    void AttendreQue(std::function<bool()> ATest) {
        RefPtr<TConditionFonction> condition(Creer<TConditionFonction>(std::move(ATest)));
        FAttente->Attendre(condition.get(), 10000);
    }

    // The functions of the client's peer (set before connecting): a test
    // that publishes it as the relay behind which the server is found.
    std::int32_t FonctionsClient = 0;
    std::unique_ptr<TProcessusServeurEssai> Serveur;
    std::string Socket;
    RefPtr<TTimeoutInterlocuteur> Garde = Creer<TTimeoutInterlocuteur>(5000);
    RefPtr<TConnecteurServiceCommunication> Connecteur;
    RefPtr<TInterlocuteurServiceCommunication> Peer;
    RefPtr<IInterlocuteur> Distant;

private:
    // A client peer on its own connector; its end point activated, the
    // server's peer awaited, keyed (with the key) and its proxies active.
    void ConnecterClient(TransportEssai ATransport, bool AAvecCle) {
        FTransport = ATransport;
        FAvecCle = AAvecCle;
        Connecteur = Creer<TConnecteurServiceCommunication>(
            PointClient(ATransport, FPort), FAttente,
            RefPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(
                kTypeClient, FAttente, RefPtr<IGestionAttenteMaxInterlocuteur>(Garde))),
            kVersionTrameCanal);
        Peer = Creer<TInterlocuteurServiceCommunication>(
            FonctionsClient, RefPtr<IConnecteurServiceCommunication>(Connecteur.get()), nullptr,
            false, nullptr, nullptr);
        Connecteur->Activer(true);
        AttendreQue([&] {
            Distant = PairDistant();
            return Distant != nullptr;
        });
        ASSERT_TRUE(Distant) << "the server's peer was never declared";
        // Without the key, the proxies are those a client nobody
        // authenticated gets: what lets it log in.
        if (AAvecCle) ChiffrerCanal(Distant.get(), CleEssai());
        Distant->ActiverProxies(nullptr);
    }

    // The client's end point: the server's pipe, or its loopback port.
    RefPtr<IPointDAttacheCanauxCommunication> PointClient(TransportEssai ATransport,
                                                          std::uint16_t APort) const {
        if (ATransport == TransportEssai::Tube)
            return RefPtr<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientTubeNomme>(
                String(u"serveur-essai"), GENERIC_READ_WRITE, 0u, FDossier));
        plateforme::AdresseSocket adresse{};
        int longueur = 0;
        plateforme::TexteEnAdresseSocket(AF_INET, "127.0.0.1:" + std::to_string(APort), adresse,
                                         longueur);
        return RefPtr<IPointDAttacheCanauxCommunication>(
            Creer<TPointDAttacheClientSocket>(adresse));
    }

    RefPtr<IAttente> FAttente;
    bool FAvecCle = true;
    TransportEssai FTransport = TransportEssai::Tube;
    std::string FDossier;
    std::uint16_t FPort = 0;
};

}  // namespace vx::essai
