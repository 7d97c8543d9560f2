#pragma once
// TGestionnaireLoginClientBase: what a login manager of the console works
// with once its client is connected to a server: the console's identity,
// the disconnection handling a server may call back, the client, the
// sessions it opens, the data-server identifier it asks for, the token it
// remembers, the local users base it downloads, the account-securing
// dialogue, the peer of the connection, and the connection source's
// identifiers it presents.

#include <cstdint>
#include <functional>

#include "application/identite/I_InformationApplication.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/recherche/FournisseurInterlocuteur.h"
#include "invocation/reseau/VxClientServeur.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/login/GestionDeconnexionApplicatif.h"
#include "users/login/GestionnairesLoginClient.h"
#include "users/login/InfosLogin.h"
#include "users/securite/SecurisationCompte.h"
#include "users/sessionutilisateur/I_GestionSessionsUtilisateurs.h"

namespace vx {

// The functions of the peer of the controller connection: the one whose
// users base the console follows.
inline constexpr std::int32_t kFonctionsInterlocuteurLoginClient = 8;

// Fired at every end of a session.
using TEvenementAnnulationLoginClient = void();

struct TypeCollaborateursLoginClient {
    RefPtr<IInformationApplication> InformationApplication;
    // Where a server's announced reason for disconnecting goes (the client
    // module); nil: no callback is handed to the server.
    RefPtr<IGestionDeconnexionApplicatif> ModuleClient;
    RefPtr<TVxClientServeur> Client;
    // Nil: no client session is made.
    RefPtr<IGestionSessionsUtilisateursComplete> Sessions;
    // Empty: 0 is asked for.
    std::function<std::uint32_t()> IdentServeurDonnees;
    // Nil: no token is remembered.
    RefPtr<IMemorisationJetonLogin> MemorisationJeton;
    // Nil: no users base is downloaded. Not owned.
    IGestionNetBaseUtilisateurs* GestionBase = nullptr;
    // Runs the account-securing dialogue; non-zero ends the session and is
    // the login's result. Empty: the login never stops for it.
    std::function<TypeResultatReponseLogin(TypeInfosIHMSecurisationCompte&)> SecurisationCompte;
    RefPtr<IFournisseurInterlocuteur> FournisseurInterlocuteur;
    // The functions of the peer the provider is asked for.
    std::int32_t FonctionsInterlocuteur = kFonctionsInterlocuteurLoginClient;
};

class TGestionnaireLoginClientBase
    : public Implements<TObjetInterfacable, IGestionnaireLoginClient> {
public:
    void AffecterGestionnaireEvenements(TGestionnaireInvocateursMultiples* AEvenements) override {
        FEvenements = AEvenements;
    }
    void AffecterIdentifiantsSourceConnexion(
        const TypeIdentifiantsSourceConnexion& AIdentifiants) override {
        FIdentifiantsSourceConnexion = AIdentifiants;
    }
    const TypeIdentifiantsSourceConnexion& IdentifiantsSourceConnexion() const {
        return FIdentifiantsSourceConnexion;
    }

protected:
    explicit TGestionnaireLoginClientBase(TypeCollaborateursLoginClient ACollaborateurs);

    // The peer of the connection; nil when none is connected.
    RefPtr<IInterlocuteur> InterlocuteurConnecte();
    // The same; raises "Interlocuteur non trouvé." when none is connected.
    RefPtr<IInterlocuteur> InterlocuteurRequis();
    // The service I among APeer's proxies; nil when it does not offer it.
    template <class I>
    static RefPtr<I> ServiceOffert(IInterlocuteur& APeer) {
        if (!APeer.GetListeProxies().ProxyRecense(I::IID)) return nullptr;
        return Supports<I>(APeer.GetListeProxies().GetProxy(I::IID));
    }
    // The service I among APeer's proxies; raises when it does not offer it.
    template <class I>
    static RefPtr<I> Service(IInterlocuteur& APeer) {
        return Supports<I>(APeer.GetListeProxies().GetProxy(I::IID));
    }
    // The current session's identifier; the empty GUID without one.
    TGUID IdSessionCourante();
    TGestionnaireInvocateursMultiples* Evenements() const { return FEvenements; }

    TypeCollaborateursLoginClient FCollaborateurs;
    // Taken from the sessions manager; nil without one.
    RefPtr<IAccesseurLectureSessionCourante> FSessionCourante;
    TypeIdentifiantsSourceConnexion FIdentifiantsSourceConnexion;

private:
    TGestionnaireInvocateursMultiples* FEvenements = nullptr;
};

}  // namespace vx
