#pragma once
// What the test server's controller-side login services share: the
// authentication of the accounts (TEtatAuthentificationEssai), the
// sessions it opened (token, client, account), what its tests may script
// (the next proof's answer, a reconnection token to hand out), and the
// disconnection callback of each client.

#include <map>
#include <memory>
#include <optional>

#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"
#include "users/sessions/ServicesLoginControleur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {

class TEtatLoginControleurEssai {
public:
    explicit TEtatLoginControleurEssai(
        std::shared_ptr<TEtatAuthentificationEssai> AAuthentification)
        : FAuthentification(std::move(AAuthentification)) {}

    struct Session {
        TGUID Client;
        std::uint32_t Utilisateur = 0;
    };

    TEtatAuthentificationEssai& Authentification() const { return *FAuthentification; }
    // The token's session; nil when it names none.
    const Session* SessionDe(const TypeJetonLogin& AJeton) const;
    void Ouvrir(const TypeJetonLogin& AJeton, const Session& ASession) {
        FSessions[AJeton] = ASession;
    }
    // Ends the session, and its client's callback: a client that logs in
    // again hands a new one.
    void Fermer(const TypeJetonLogin& AJeton);
    // A session of AClient is open.
    bool EstConnecte(const TGUID& AClient) const;

    // The clear answer the next proof gets instead of the account's, once
    // (enciphered as a real answer is): what a test makes the server say.
    std::optional<Octets> ProchaineReponseAuthentification;

    // The length the next users-base download is cut to, once: a stream
    // lost on its way, as a client must withstand it.
    std::optional<std::size_t> TroncatureProchainFlux;

    // The double-authentication reconnection token every session request
    // that succeeds hands out; none by default.
    std::optional<TypeMotDePasseChiffreV2> JetonReconnexionDoubleAuth;

    // AClient's callback, in place of the one it handed before.
    void GarderRappel(const TGUID& AClient, RefPtr<ICallbackRaisonDeconnexion> ARappel) {
        FRappels[AClient] = std::move(ARappel);
    }
    void OublierRappel(const TGUID& AClient) { FRappels.erase(AClient); }
    // Tells every callback kept AMode; one that cannot be reached (its
    // client went) is dropped. The number reached.
    std::size_t Rappeler(TypeModeDeconnexionApplicatif AMode);

private:
    std::shared_ptr<TEtatAuthentificationEssai> FAuthentification;
    std::map<TypeJetonLogin, Session> FSessions;
    std::map<TGUID, RefPtr<ICallbackRaisonDeconnexion>> FRappels;
};

}  // namespace vx::essai
