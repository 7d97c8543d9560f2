#pragma once
// A user session as the users layer handles it: the unit of authentication
// and rights, for the application itself or one client that logged in.
//
// The table base knows a session by the narrower ISessionUtilisateur
// (database/base/SessionsUtilisateurs.h: identity, extensions, access
// mode); ISessionUtilisateurComplete extends it with everything the
// sessions manager, the fillers and the rights use, so one object answers
// both.
//
// Also here, the two kinds of helpers a sessions manager is given: the
// identity factories (IInstanciateurQui), of which the first that accepts
// a new session builds its identity, and the fillers
// (IRemplisseurSessionUtilisateur), which add the rights.

#include <cstdint>
#include <vector>

#include "database/base/SessionsUtilisateurs.h"
#include "foundation/core/DateTime.h"
#include "foundation/objects/Possede.h"
#include "serialisation/extensions/DictionnaireExtensions.h"
#include "users/droits/Qui.h"
#include "users/sessions/Type_Login.h"

namespace vx {

struct TypeInfosConnexionSession {
    TypeStatutConnexion StatutDemande{};
    TypeStatutConnexion Statut{};
    // 0: a user of the users database.
    std::uint8_t GenreUtilisateur{};
    std::uint32_t IdentUtilisateur{};
    TypeProtocoleLogin Protocole{};

    static TypeInfosConnexionSession Create(TypeStatutConnexion AStatutDemande,
                                            TypeStatutConnexion AStatut,
                                            std::uint8_t AGenreUtilisateur,
                                            std::uint32_t AIdentUtilisateur,
                                            TypeProtocoleLogin AProtocole) {
        return {AStatutDemande, AStatut, AGenreUtilisateur, AIdentUtilisateur, AProtocole};
    }
    bool operator==(const TypeInfosConnexionSession&) const = default;
};

class ISessionUtilisateurComplete;

// Adds rights to the sessions it concerns. A filler that is not ready when
// a session is made waits in the session until RemplirEnAttente.
class IRemplisseurSessionUtilisateur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F1AD8594-4816-4206-BA05-B63385524818}");
    virtual bool Concerne(ISessionUtilisateurComplete* ASession) = 0;
    virtual bool EstPret() = 0;
    virtual void Remplir(ISessionUtilisateurComplete* ASession) = 0;

protected:
    ~IRemplisseurSessionUtilisateur() = default;
};

// What the manager knows of the channel a new session's client came by.
// The anonymous server administrator is accepted only with a context that
// vouches for a local pipe whose end point checked the client's user.
class IContexteCreationSession : public IInterface {
public:
    static constexpr TGUID IID = Guid("{75CA11FB-E1CD-4752-AD4B-8725328C2AC4}");
    virtual bool EstTubeLocalVerifie() = 0;

protected:
    ~IContexteCreationSession() = default;
};

RefPtr<IContexteCreationSession> CreerContexteCreationSession(bool ATubeLocalVerifie);
// From the description of the channel the client came by: only the server
// end of one of our named pipes vouches, since it refuses clients of
// another user.
RefPtr<IContexteCreationSession> CreerContexteCreationSessionDepuisCanal(
    const String& ADescriptionCanal);

// Builds the identity of the sessions it accepts. AContexte may be nil.
class IInstanciateurQui : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A2D130DF-AF48-4C0D-92B1-5356751F623C}");
    virtual bool Accepte(TypeGenreSession AGenre, const TGUID& AIdSession, IInterface* AContexte,
                         std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur) = 0;
    // The new identity, for the session to own.
    virtual Possede<TQui> Creer(TypeGenreSession AGenre, const TGUID& AIdSession,
                                IInterface* AContexte, std::uint8_t AGenreUtilisateur,
                                std::uint32_t AIdentUtilisateur) = 0;

protected:
    ~IInstanciateurQui() = default;
};

VX_RESOURCESTRING(SessionUtilisateur_RS_AucunQuiTrouve, u"Aucun Qui trouvé pour cette session !");

// The identity made by the first factory, in order, that accepts the
// session; "Aucun Qui trouvé pour cette session !" when none does.
Possede<TQui> CreerQuiSession(const std::vector<RefPtr<IInstanciateurQui>>& AInstanciateurs,
                              TypeGenreSession AGenre, const TGUID& AIdSession,
                              IInterface* AContexte, std::uint8_t AGenreUtilisateur,
                              std::uint32_t AIdentUtilisateur);

// Operations marked "checked" raise "Session invalide" once the session was
// invalidated; the others (identity, stack, cache, fillers) keep working.
class ISessionUtilisateurComplete : public ISessionUtilisateur {
public:
    static constexpr TGUID IID = Guid("{67C88F71-12D5-49B0-A398-8066E87017D8}");
    using Ancetre = ISessionUtilisateur;

    virtual void ReinitialiserCacheQui() = 0;
    virtual void Invalider() = 0;
    // Runs the pending fillers in order; one still not ready raises
    // "Pas prêt encore ?" and the list stays whole.
    virtual void RemplirEnAttente() = 0;
    virtual TypeGenreSession GetGenre() = 0;                // checked
    virtual TGUID GetIdSession() = 0;                       // checked
    virtual TGUID GetIdInterlocuteur() = 0;                 // checked
    virtual void SetIdInterlocuteur(const TGUID& AId) = 0;  // checked
    virtual TDateTime GetHeureCreation() = 0;               // checked
    // (GetQui, from ISessionUtilisateur: not checked.)
    virtual void AjouterExtensionSession(const TGUID& AGuid,
                                         IInterface* AExtension) = 0;                    // checked
    virtual void AjouterExtensionCache(const TGUID& AGuid, IInterface* AExtension) = 0;  // checked
    virtual void SupprimerExtensionCache(const TGUID& AGuid) = 0;                        // checked
    // (GetExtensions, from ISessionUtilisateur: checked.)
    virtual TDictionnaireExtensions* GetExtensionsCache() = 0;  // checked
    virtual void ViderCache() = 0;
    virtual TypeInfosConnexionSession GetInfosConnexion() = 0;    // checked
    virtual std::vector<RefPtr<IInterface>> GetInterfaces() = 0;  // checked
    // Nil on an empty stack.
    virtual RefPtr<ISessionUtilisateurComplete> Depiler() = 0;
    virtual void Empiler(ISessionUtilisateurComplete* ASession) = 0;
    virtual std::int32_t NombreEmpiles() = 0;
    virtual bool ConnaitExtension(const TGUID& AGuid) = 0;  // checked
    // The cache first, then the lasting extensions: a cached extension
    // hides a lasting one of the same GUID until the cache is emptied.
    virtual bool TryGetExtension(const TGUID& AGuid,
                                 RefPtr<IInterface>& AExtension) = 0;  // checked

    template <Interface I>
    bool TryGetExtension(RefPtr<I>& AExtension) {
        RefPtr<IInterface> e;
        const bool trouve = TryGetExtension(I::IID, e);
        AExtension = static_cast<I*>(e.get());
        return trouve;
    }

protected:
    ~ISessionUtilisateurComplete() = default;
};

}  // namespace vx
