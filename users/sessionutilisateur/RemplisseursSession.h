#pragma once
// The glue that gives a session its identity and its rights, registered in
// an administered server's sessions manager (factories, then fillers, in
// this order): the administrative pair, working on that server's users
// database, then the anonymous server administrator's pair. The two
// factories never accept the same session.
//
// The anonymous administrator (ident -2) may only stop the server, and only
// a client that reached us over a local pipe whose end point checked its
// user: the factory refuses it without a creation context that vouches for
// such a channel, so an ident alone never opens the right.
//
// All fillers are ready at once: they fill at the session's creation.

#include "foundation/objects/ObjetInterfacable.h"
#include "users/droits/DroitsAdministratifs.h"
#include "users/sessionutilisateur/I_SessionUtilisateur.h"

namespace vx {

class TInstanciateurQuiAdminServeurAnonyme
    : public Implements<TObjetInterfacable, IInstanciateurQui> {
public:
    // A client executable or web session of user kind 0 and ident -2,
    // whose context says it came over a checked local pipe.
    bool Accepte(TypeGenreSession AGenre, const TGUID& AIdSession, IInterface* AContexte,
                 std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur) override;
    // A TQuiAdminServeur.
    Possede<TQui> Creer(TypeGenreSession AGenre, const TGUID& AIdSession, IInterface* AContexte,
                        std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur) override;
};

class TRemplisseurSessionAdminServeurAnonyme
    : public Implements<TObjetInterfacable, IRemplisseurSessionUtilisateur> {
public:
    // The session's identity is the anonymous administrator.
    bool Concerne(ISessionUtilisateurComplete* ASession) override;
    bool EstPret() override { return true; }
    // The server's administration right with the stop bit only.
    void Remplir(ISessionUtilisateurComplete* ASession) override;
};

class TInstanciateurQuiAdministratifASUTI
    : public Implements<TObjetInterfacable, IInstanciateurQui> {
public:
    explicit TInstanciateurQuiAdministratifASUTI(RefPtr<IGestionBaseUtilisateurs> AAccesBase)
        : FAccesBase(std::move(AAccesBase)) {}

    // A client executable or web session of user kind 0 whose ident names
    // a user (neither -2 nor -1).
    bool Accepte(TypeGenreSession AGenre, const TGUID& AIdSession, IInterface* AContexte,
                 std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur) override;
    // A TQuiAdminServeurUTI on the manager's base.
    Possede<TQui> Creer(TypeGenreSession AGenre, const TGUID& AIdSession, IInterface* AContexte,
                        std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur) override;

private:
    RefPtr<IGestionBaseUtilisateurs> FAccesBase;
};

class TRemplisseurSessionAdministratifASUTI
    : public Implements<TObjetInterfacable, IRemplisseurSessionUtilisateur> {
public:
    explicit TRemplisseurSessionAdministratifASUTI(RefPtr<IGestionBaseUtilisateurs> AAccesBase)
        : FAccesBase(std::move(AAccesBase)) {}

    // The session is administrative (its identity is a TQuiAdminServeurUTI).
    bool Concerne(ISessionUtilisateurComplete* ASession) override;
    bool EstPret() override { return true; }
    // The server-management right; with a base, the server's administration
    // right for a super administrator.
    void Remplir(ISessionUtilisateurComplete* ASession) override;

protected:
    // The session's identity as a users-database user; raises when it is
    // another kind of identity.
    static TQuiUTI* QuiUTI(ISessionUtilisateurComplete* ASession);

    RefPtr<IGestionBaseUtilisateurs> FAccesBase;
};

class TRemplisseurSessionAdministratifASUTIOV : public TRemplisseurSessionAdministratifASUTI {
public:
    using TRemplisseurSessionAdministratifASUTI::TRemplisseurSessionAdministratifASUTI;

    // Also, with or without a base: the users' security right, the users'
    // administration right for a potential base administrator, the business
    // rights and the hosting console's right.
    void Remplir(ISessionUtilisateurComplete* ASession) override;
};

}  // namespace vx
