#pragma once
// TGestionDeconnexionApplicatif: one reaction of the controller client to
// every application-level end of its session, whether the server announces
// it through the callback the login handed it (Deconnecter), through the
// client/server notices (INotifCSDeconnexion), or the console decides it:
// an optional forced deactivation of the client, a call of the owner's
// handler, then the two disconnection events with the reason and the delay
// before a reconnection may be tried.

#include <cstdint>
#include <functional>

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/abonnes/NotificationsDeconnexion.vxd.h"
#include "invocation/reseau/VxClientServeur.h"

namespace vx {

using TEvenementDeconnexionApplicatif = void(TypeModeDeconnexionApplicatif ACauseDeconnexion,
                                             std::int64_t ADelaiAvantReconnexionMs);
using TEvenementDeconnexionApplicatifBasNiveau =
    void(String ANomCanal, TypeModeDeconnexionApplicatif ACauseDeconnexion,
         std::int64_t ADelaiAvantReconnexionMs);

class IGestionDeconnexionApplicatif : public IInterface {
public:
    static constexpr TGUID IID = Guid("{82671A8B-7B47-4854-A0AE-7825DFB75D37}");
    // AForce: the client is deactivated first.
    virtual void Deconnecter(TypeModeDeconnexionApplicatif AMode, std::int64_t ADelaiMs,
                             bool AForce) = 0;

protected:
    ~IGestionDeconnexionApplicatif() = default;
};

// The connection ident the server gave the client; 0 while it has none or
// when the communication is not a client's.
TypeIdentConnexion IdentConnexionDuClient(TVxClientServeur& AClient);

class TGestionDeconnexionApplicatif
    : public Implements<TObjetInterfacable, IGestionDeconnexionApplicatif, INotifCSDeconnexion> {
public:
    // (sender, connection ident, reason, delay in ms); the sender is always
    // nil.
    using TSurDeconnexion =
        std::function<void(TObject* AEmetteur, TypeIdentConnexion AIdent,
                           TypeModeDeconnexionApplicatif AMode, std::int64_t ADelaiMs)>;

    // AEvenements: not owned, lives as long as the client (its own
    // manager, as a rule).
    TGestionDeconnexionApplicatif(TGestionnaireInvocateursMultiples* AEvenements,
                                  TSurDeconnexion ASurDeconnexion,
                                  RefPtr<TVxClientServeur> AClient);

    void Deconnecter(TypeModeDeconnexionApplicatif AMode, std::int64_t ADelaiMs,
                     bool AForce) override;
    // Forgets the owner's handler: an owner going away calls it, since
    // whoever still holds this object may pass on a notice after it; the
    // events are still raised.
    void Detacher() { FSurDeconnexion = nullptr; }
    // The client stays active: the server only warns.
    void SurDeconnexionImminente(TypeModeDeconnexionApplicatif AMode) override;
    // Only the notice of the client's own connection counts; the client is
    // then always deactivated.
    void SurDeconnecteClient(std::int32_t AIdentConnexion, std::int32_t AIdentConnexionServeur,
                             TypeModeDeconnexionApplicatif AMode,
                             std::int64_t ADelaiAvantReconnexionMs) override;

private:
    void Reagir(TypeIdentConnexion AIdent, TypeModeDeconnexionApplicatif AMode,
                std::int64_t ADelaiMs, bool AForce);
    void Annoncer(TypeIdentConnexion AIdent, const String& ANomCanal,
                  TypeModeDeconnexionApplicatif AMode, std::int64_t ADelaiMs);

    TGestionnaireInvocateursMultiples* FEvenements;
    TSurDeconnexion FSurDeconnexion;
    RefPtr<TVxClientServeur> FClient;
};

}  // namespace vx
