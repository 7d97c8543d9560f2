#pragma once
// The login managers of the client side and their registry.
//
// A login manager (IGestionnaireLoginClient) logs in with one kind of login
// information. TManagerGestionnairesLoginClient registers the managers by
// the GUID of the login-information interface each handles, picks for a
// login the first (in registration order) whose interface the information
// supports, and forwards the later calls (re-login, logout, memorising a
// service's login) to the one last picked; calling those before any login
// is refused with a clear error. It owns the dispatcher on which every
// manager announces the outcome of a login (TEvenementReponseLoginClient),
// whose dispatch stops at the first subscriber that raises.
//
// TGestionReponseLogin is the base of the objects that react to that
// announcement; it also follows the kind of the base the server publishes.

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/systeme/Variant.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/recherche/FournisseurInterlocuteur.h"
#include "users/login/InfosLogin.h"
#include "users/securite/SecurisationCompte.h"
#include "users/serveurs/InfosBasePublieeServeur.h"

namespace vx {

VX_RESOURCESTRING(GestionnairesLoginClient_RS_PasDeGestionnaireLogin_S,
                  u"Pas de gestionnaire login pour \"%s\"");
VX_RESOURCESTRING(GestionnairesLoginClient_RS_AucunGestionnaireCourant,
                  u"Aucune connexion en cours : il faut se connecter avant de se reconnecter, de "
                  u"se déconnecter ou de mémoriser un identifiant.");

// The functions of the peers the registry's provider looks behind.
inline constexpr std::int32_t kFonctionsRelaisLoginClient = 4;

// Fired once per login attempt.
using TEvenementReponseLoginClient = void(std::uint8_t AGenreUtilisateur,
                                          std::uint32_t AIdentUtilisateur, bool ARelogin,
                                          TypeStatutConnexion AStatutDemande,
                                          TypeStatutConnexion AStatutObtenu,
                                          bool ARetrogradeEnConsult,
                                          TypeResultatReponseLogin AResultat, String AMessage);

// Another way to log in again, which a login manager may be given.
class IActionAlternativeSeReloguer : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3F7A0C2E-58D1-4B96-A2E4-91C6D05B8E13}");
    // True when it handled the re-login; AResultat is then its result.
    virtual bool Executer(std::uint8_t AOption, bool& AResultat, const TVariant& AContexte) = 0;

protected:
    ~IActionAlternativeSeReloguer() = default;
};

class IGestionnaireLoginClient : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A61D4E97-0B3C-4F25-9E7A-C8F2B1D3064E}");
    // The dispatcher on which to fire TEvenementReponseLoginClient.
    virtual void AffecterGestionnaireEvenements(TGestionnaireInvocateursMultiples* AEvenements) = 0;
    virtual void AffecterIdentifiantsSourceConnexion(
        const TypeIdentifiantsSourceConnexion& AIdentifiants) = 0;
    // True when the login succeeded.
    virtual bool SeLoguer(IInfosLogin* AInfosLogin) = 0;
    // Both arguments go to the alternative action when there is one.
    virtual bool SeReloguer(std::uint8_t AOption, const TVariant& AContexte) = 0;
    virtual void SeDeloguer() = 0;
    virtual void MemoriserInfosLoginService(const String& AIdentService,
                                            const TypeLoginChiffre& ALogin,
                                            const TypeMotDePasseChiffre& AEmpreinte) = 0;

protected:
    ~IGestionnaireLoginClient() = default;
};

class IManagerGestionnairesLoginClient : public IGestionnaireLoginClient {
public:
    static constexpr TGUID IID = Guid("{6B2E8F14-D7A0-4C53-B91E-0A4F63C7D825}");
    using Ancetre = IGestionnaireLoginClient;
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() = 0;
    // Raises "Doublons non autorisés" for a GUID already registered.
    virtual void AjouterGestionnaire(const TGUID& AGuid,
                                     const RefPtr<IGestionnaireLoginClient>& AGestionnaire) = 0;
    virtual void Vider() = 0;

protected:
    ~IManagerGestionnairesLoginClient() = default;
};

class TManagerGestionnairesLoginClient
    : public Implements<TObjetInterfacable, IManagerGestionnairesLoginClient> {
public:
    TManagerGestionnairesLoginClient();

    // The registry hands both to each manager when it is added.
    void AffecterGestionnaireEvenements(TGestionnaireInvocateursMultiples*) override {}
    void AffecterIdentifiantsSourceConnexion(const TypeIdentifiantsSourceConnexion&) override {}
    // Raises GestionnairesLoginClient_RS_PasDeGestionnaireLogin_S with the
    // class name of the object behind AInfosLogin when no manager fits.
    bool SeLoguer(IInfosLogin* AInfosLogin) override;
    // Raise GestionnairesLoginClient_RS_AucunGestionnaireCourant before any
    // login (or after Vider).
    bool SeReloguer(std::uint8_t AOption, const TVariant& AContexte) override;
    void SeDeloguer() override;
    void MemoriserInfosLoginService(const String& AIdentService, const TypeLoginChiffre& ALogin,
                                    const TypeMotDePasseChiffre& AEmpreinte) override;

    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return &FEvenements; }
    void AjouterGestionnaire(const TGUID& AGuid,
                             const RefPtr<IGestionnaireLoginClient>& AGestionnaire) override;
    void Vider() override;

    // Kept for the connection code; this object does not use it.
    const RefPtr<IFournisseurInterlocuteur>& FournisseurInterlocuteur() const {
        return FFournisseurInterlocuteur;
    }
    // Nil before the first login.
    const RefPtr<IGestionnaireLoginClient>& GestionnaireCourant() const {
        return FGestionnaireCourant;
    }

private:
    IGestionnaireLoginClient& Courant() const;

    // In registration order: the first that fits is picked.
    std::vector<std::pair<TGUID, RefPtr<IGestionnaireLoginClient>>> FGestionnaires;
    TGestionnaireInvocateursMultiples FEvenements{geiAbandonner};
    RefPtr<IFournisseurInterlocuteur> FFournisseurInterlocuteur;
    RefPtr<IGestionnaireLoginClient> FGestionnaireCourant;
    TypeIdentifiantsSourceConnexion FIdentifiantsSourceConnexion;
};

class IGestionReponseLogin : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D04B7C61-A925-4E8F-B3D7-15E9F0A2C48B}");
    virtual void TraiterReponseLogin(std::uint8_t AGenreUtilisateur,
                                     std::uint32_t AIdentUtilisateur, bool ARelogin,
                                     TypeStatutConnexion AStatutDemande,
                                     TypeStatutConnexion AStatutObtenu, bool ARetrogradeEnConsult,
                                     TypeResultatReponseLogin AResultat,
                                     const String& AMessage) = 0;

protected:
    ~IGestionReponseLogin() = default;
};

// Subscribed from construction to destruction: to the registry's login
// announcements and, when given, to the published-base changes of the
// server's events (not owned; it must outlive this object).
class TGestionReponseLogin : public Implements<TObjetInterfacable, IGestionReponseLogin> {
public:
    TGestionReponseLogin(RefPtr<IManagerGestionnairesLoginClient> AGestionnaire,
                         TGestionnaireInvocateursMultiples* AEvenementsServeur);

    // 0 until the server tells the kind of its published base.
    std::uint8_t GetGenreBase() const { return FGenreBase; }
    IManagerGestionnairesLoginClient* Gestionnaire() const { return FGestionnaire.get(); }

protected:
    ~TGestionReponseLogin() override;

private:
    void SurReponseLogin(std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur,
                         bool ARelogin, TypeStatutConnexion AStatutDemande,
                         TypeStatutConnexion AStatutObtenu, bool ARetrogradeEnConsult,
                         TypeResultatReponseLogin AResultat, String AMessage);
    void SurChangementBasePubliee(RefPtr<IInfosBasePublieeServeur> AInfos,
                                  TypeEventInfosBasePublieeServeur ATypeEvent);
    TypePtrMethode<TEvenementReponseLoginClient> MethodeReponse() {
        return TypePtrMethode<TEvenementReponseLoginClient>::De<
            &TGestionReponseLogin::SurReponseLogin>(this);
    }
    TypePtrMethode<TInfosBasePublieeServeurChangeEvent> MethodeBasePubliee() {
        return TypePtrMethode<TInfosBasePublieeServeurChangeEvent>::De<
            &TGestionReponseLogin::SurChangementBasePubliee>(this);
    }

    RefPtr<IManagerGestionnairesLoginClient> FGestionnaire;
    TGestionnaireInvocateursMultiples* FEvenementsServeur;
    std::uint8_t FGenreBase = 0;
    // Held, so that unsubscribing never outlives them.
    RefPtr<TObjInvocateurMultiplePtrMethode<TEvenementReponseLoginClient>> FInvocateurReponse;
    RefPtr<TObjInvocateurMultiplePtrMethode<TInfosBasePublieeServeurChangeEvent>>
        FInvocateurBasePubliee;
};

}  // namespace vx
