#pragma once
// The sessions manager of an administered server entity as the rest of the
// system sees it, with the records it answers and the small interfaces
// around it: the current-session holder's writing side, the notifiers of
// session changes and of the events that impact sessions, the actions run
// on sessions being closed and the caches' subscribers.
//
// One thread at a time: every operation runs on its caller's thread and no
// lock is taken.

#include <cstdint>
#include <vector>

#include "application/identite/I_InformationApplication.h"
#include "database/base/SessionsUtilisateurs.h"
#include "foundation/containers/TypeEnsemble.h"
#include "invocation/routage/IInterlocuteur.h"
#include "users/sessions/Type_SecretAuthentification.h"
#include "users/sessionutilisateur/NotifsSessionsUtilisateurs.vxd.h"

namespace vx {

// A set of session kinds: bit n stands for the kind of ordinal n.
using TypeGenresSession = std::uint8_t;
constexpr TypeGenresSession GenreDansEnsemble(TypeGenreSession AGenre) {
    return static_cast<TypeGenresSession>(1u << static_cast<unsigned>(AGenre));
}
constexpr bool EstDansGenres(TypeGenresSession AGenres, TypeGenreSession AGenre) {
    return (AGenres & GenreDansEnsemble(AGenre)) != 0;
}
// Every kind but the application's own session.
inline constexpr TypeGenresSession kGenresSessionsClientes = GenreDansEnsemble(gsClientExecutable) |
                                                             GenreDansEnsemble(gsClientHttp) |
                                                             GenreDansEnsemble(gsApi);
// The clients that hold a connection: client executables and web clients.
inline constexpr TypeGenresSession kGenresSessionsClientesConnectees =
    GenreDansEnsemble(gsClientExecutable) | GenreDansEnsemble(gsClientHttp);

// Options of GetAffichageSessions.
inline constexpr std::uint8_t kAffichageClientsExecutables = 1;
inline constexpr std::uint8_t kAffichageClientsHttp = 2;

struct TypeContexteSessionCourante {
    TGUID IdSession;
    std::int32_t NiveauImpersonnalisation = 0;
};

struct TypeDecompteClientsConnectes {
    std::int32_t Clients = 0;
    std::int32_t ServeursHttp = 0;
    std::int32_t ServicesWeb = 0;
    std::int32_t ClientsEchangeData = 0;
    std::int32_t Relais = 0;
    std::int32_t ServeursDonnees = 0;
    bool operator==(const TypeDecompteClientsConnectes&) const = default;
};

// One row of the display of the connected sessions.
struct TypeAffichageSession {
    TGUID IdSession;
    TGUID IdInterlocuteur;
    std::uint32_t IdentUtilisateur = 0;
    bool ConnexionDirecte = false;
    TGUID IdentifiantPasserelle;
    TDateTime HeureCreation = 0;
    String NomPoste;
    String NomEspace;
    TypeProduitVelmont GenreProduit{};
    TypeGenreApplicationVelmont GenreApplication{};
    String StrVersion;
    TypeStatutConnexion Statut{};
    std::uint8_t GetGenreIndividuGUC = 0;
    String StrIdentite;
};

struct TypeDecompteSurveillanceSessions {
    String Produit;
    String Espace;
    bool ClientLourd = false;
    std::int32_t Nombre = 0;
};

// The writing side of the current-session holder; only the manager writes.
class IGestionSessionCourante : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8A2F5C13-6D94-4E07-B3A1-C95E27D8F046}");
    virtual void SetSessionCourante(ISessionUtilisateurComplete* ASession) = 0;

protected:
    ~IGestionSessionCourante() = default;
};

// Gives the invoker of INotifSession.
class INotifieurChangementSession : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F25C0B86-3A71-4D9E-A4E2-0B6D18C7935A}");
    virtual RefPtr<IInvocateurMultiple> GetInvocateur() = 0;

protected:
    ~INotifieurChangementSession() = default;
};

// The impact notifier the bases know (database/base/SessionsUtilisateurs.h)
// with the invoker of INotifImpactSessionsUtilisateur behind it.
class INotifieurEventImpactantSessionComplet : public INotifieurEventImpactantSession {
public:
    static constexpr TGUID IID = Guid("{0C97E4A2-58B1-4F3D-9E60-A3D21F7B8C45}");
    using Ancetre = INotifieurEventImpactantSession;
    virtual RefPtr<IInvocateurMultiple> GetInvocateur() = 0;

protected:
    ~INotifieurEventImpactantSessionComplet() = default;
};

class IActionSurSession : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5B0E93D7-C216-4A8F-87B4-E3F6019C2DA8}");
    virtual void Executer(ISessionUtilisateurComplete* ASession) = 0;

protected:
    ~IActionSurSession() = default;
};

class IGestionCachesSessionsUtilisateurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{94D1C7E0-2B6A-4F58-A03E-71C8E5B2D96F}");
    // Every registered session resets its identity's cached data.
    virtual void ReinitialiserCaches() = 0;

protected:
    ~IGestionCachesSessionsUtilisateurs() = default;
};

class IAbonneGestionCachesSessions : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2E7A1D58-F093-4C6B-B5E4-8D02A9C31F77}");
    // Nil when the manager goes.
    virtual void AffecterGestionCaches(IGestionCachesSessionsUtilisateurs* AGestion) = 0;
    virtual void SurActivationGestionCaches(bool AActive) = 0;

protected:
    ~IAbonneGestionCachesSessions() = default;
};

// What a client executable's session is made from: the arguments of
// CreerSessionClientExecutable, in their order.
struct TypeCreationSessionClientExecutable {
    TypeProduitVelmont Produit{};
    TypeGenreApplicationVelmont GenreApplication{};
    TypeVersion Version;
    String NomMachine;
    bool ConnexionDirecte = false;
    TGUID IdentifiantPasserelle;
    bool ClientLocal = false;
    TGUID IdSession;
    TGUID IdInterlocuteur;
    IInterlocuteur* Interlocuteur = nullptr;
    TypeStatutConnexion StatutDemande{};
    TypeStatutConnexion Statut{};
    std::uint8_t GenreUtilisateur = 0;
    std::uint32_t IdentUtilisateur = 0;
    TypeProtocoleLogin Protocole{};
    TypeModeDeLogin ModeLogin{};
    bool RendreCourante = false;
};

// The whole manager. Its narrower ancestor (the current session of a
// server call) is what the database layer knows.
class IGestionSessionsUtilisateursComplete : public IGestionSessionsUtilisateurs {
public:
    static constexpr TGUID IID = Guid("{71B8E2D4-0A35-4C9F-8D16-E4A7093B5C28}");
    using Ancetre = IGestionSessionsUtilisateurs;

    virtual RefPtr<IAccesseurLectureSessionCourante> GetAccesseurSessionCourante() = 0;
    // Nil when none; the null identifier (the application session's) raises.
    virtual RefPtr<ISessionUtilisateurComplete> GetSession(const TGUID& AIdSession) = 0;
    virtual void AjouterInstanciateurQui(IInstanciateurQui* AInstanciateur) = 0;
    virtual void AjouterRemplisseurSession(IRemplisseurSessionUtilisateur* ARemplisseur) = 0;
    // Forgets every session without closing it, the factories and the fillers.
    virtual void Vider() = 0;
    virtual void CreerSessionApplicative() = 0;
    // Its seventeen arguments go to the implementation as one record, so
    // that an implementation does not restate them.
    RefPtr<ISessionUtilisateurComplete> CreerSessionClientExecutable(
        TypeProduitVelmont AProduit, TypeGenreApplicationVelmont AGenreApplication,
        const TypeVersion& AVersion, const String& ANomMachine, bool AConnexionDirecte,
        const TGUID& AIdentifiantPasserelle, bool AClientLocal, const TGUID& AIdSession,
        const TGUID& AIdInterlocuteur, IInterlocuteur* AInterlocuteur,
        TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatut,
        std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur,
        TypeProtocoleLogin AProtocole, TypeModeDeLogin AModeLogin, bool ARendreCourante) {
        return CreerSessionClientExecutableDepuis(
            {AProduit, AGenreApplication, AVersion, ANomMachine, AConnexionDirecte,
             AIdentifiantPasserelle, AClientLocal, AIdSession, AIdInterlocuteur, AInterlocuteur,
             AStatutDemande, AStatut, AGenreUtilisateur, AIdentUtilisateur, AProtocole, AModeLogin,
             ARendreCourante});
    }
    virtual RefPtr<ISessionUtilisateurComplete> CreerSessionClientExecutableDepuis(
        const TypeCreationSessionClientExecutable& ACreation) = 0;
    virtual RefPtr<ISessionUtilisateurComplete> CreerSessionClientHttp(
        const TGUID& AIdSession, const TGUID& AIdInterlocuteur, IInterlocuteur* AInterlocuteur,
        TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatut,
        std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur,
        TypeProtocoleLogin AProtocole, bool ARendreCourante, const String& ANomEspace) = 0;
    virtual RefPtr<ISessionUtilisateurComplete> CreerSessionApi(
        const TGUID& AIdSession, std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur,
        const TypeEnsemble<String>& ADroits) = 0;
    virtual RefPtr<ISessionUtilisateurComplete> DupliquerSession(
        ISessionUtilisateurComplete* ASession) = 0;
    virtual RefPtr<ISessionUtilisateurComplete> DupliquerSessionCourante() = 0;
    virtual void FermerSessionCourante() = 0;
    virtual std::vector<TGUID> FermerSessionsInterlocuteur(
        const TGUID& AIdInterlocuteur, IInterlocuteur* AInterlocuteur,
        const std::vector<RefPtr<IActionSurSession>>& AActions) = 0;
    virtual void FermerSessionClient(const TGUID& AIdSession, IInterlocuteur* AInterlocuteur) = 0;
    virtual void FermerSessionApi(const TGUID& AIdSession) = 0;
    // Made current with level -1; nil when absent, unless ALeverSiAbsente.
    virtual RefPtr<ISessionUtilisateurComplete> ActiverSession(const TGUID& AIdSession,
                                                               bool ALeverSiAbsente) = 0;
    virtual void ChangerSessionCourante(ISessionUtilisateurComplete* ASession,
                                        std::int32_t ANiveau) = 0;
    virtual void PartagerJeton(const TGUID& AIdInterlocuteurCourant,
                               const TGUID& AIdNouvelInterlocuteur,
                               IInterlocuteur* ANouvelInterlocuteur, const TGUID& AIdSession) = 0;
    virtual TypeContexteSessionCourante GetContexteSessionCourante() = 0;
    virtual void RestaurerContexteSessionCourante(const TypeContexteSessionCourante& AContexte) = 0;
    virtual void RemplirSessions() = 0;
    virtual void Reinitialiser() = 0;
    virtual bool ExisteSession(TypeGenreSession AGenre, TypeProduitVelmont AProduit,
                               TypeGenreApplicationVelmont AGenreApplication,
                               std::uint8_t AGenreIndividu, std::uint32_t AIdentUtilisateur) = 0;
    virtual TypeDecompteClientsConnectes GetDecompteClients() = 0;
    // In the dictionary's order.
    virtual std::vector<RefPtr<ISessionUtilisateurComplete>> GetSessions(
        TypeGenresSession AGenres) = 0;
    virtual std::vector<TypeAffichageSession> GetAffichageSessions(std::uint8_t AOptions) = 0;
    virtual std::vector<TypeDecompteSurveillanceSessions> GetDecompteSurveillanceSessions() = 0;

protected:
    ~IGestionSessionsUtilisateursComplete() = default;
};

}  // namespace vx
