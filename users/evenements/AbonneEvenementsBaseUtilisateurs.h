#pragma once
// The subscribers that follow one users database (a base and its engine):
// made for a pair by a subscriber factory (GestionEvenementsBaseUtilisateurs.h),
// kept in the base's object registry under their class, and freed with the
// base or when the factory removes them.
//
// TCustomAbonneEvenementsBaseUtilisateurs listens to the engine's events:
// the end of a read calls SurLectureBaseTerminee; the engine's destruction
// ends every subscription at once (Abonner(False)) and leaves the
// subscriber without base and engine until it is freed, so that freeing it
// then unsubscribes nothing a second time. Abonner says what a descendant
// follows; it is called with True once the subscriber is built.
//
// Each descendant declares itself (VX_CLASSE): the registry knows a
// subscriber by its class.

#include "database/netbase/InfosNetBase.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/multiples/InvocateurMultipleInterface.h"
#include "invocation/multiples/InvocateurMultipleMethode.h"
#include "users/base/NetBaseUTI.h"
#include "users/evenements/NotifieursBaseUtilisateurs.vxd.h"

namespace vx {

class TCustomAbonneEvenementsBaseUtilisateurs : public TObjetInterfacable {
    VX_CLASSE(TCustomAbonneEvenementsBaseUtilisateurs, TObjetInterfacable)

public:
    TCustomAbonneEvenementsBaseUtilisateurs(TBaseXiUTI* ABaseUTI, TNetBaseUTI* ANetBaseUTI);

    // Not owned; nil once the engine announced its destruction.
    TBaseXiUTI* BaseUTI() const { return FBaseUTI; }
    TNetBaseUTI* NetBaseUTI() const { return FNetBaseUTI; }

    // Subscribes to (True) or unsubscribes from (False) what the subscriber
    // follows.
    virtual void Abonner(bool AAbonner) = 0;
    // The engine has finished reading a base.
    virtual void SurLectureBaseTerminee(TNetBaseUTI* /*ANetBaseUTI*/) {}

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
    void DesabonnerMoteur();
    TypePtrMethode<TEvenementNetBase> MethodeEvenement() {
        return TypePtrMethode<TEvenementNetBase>::De<
            &TCustomAbonneEvenementsBaseUtilisateurs::SurEvenementNetBase>(this);
    }

    TBaseXiUTI* FBaseUTI;
    TNetBaseUTI* FNetBaseUTI;
    // Held, so that unsubscribing never outlives it.
    RefPtr<TObjInvocateurMultiplePtrMethode<TEvenementNetBase>> FInvocateurMoteur;
};

// A subscriber to the server's notifications about the users database,
// whose handlers do nothing until a descendant overrides them. Abonner
// follows the synchronisation needs only; a descendant that wants the
// servers' state changes calls AbonnerChangementEtatServeurs in its own
// Abonner.
//
// The base's invokers hold a relay that does not count the subscriber:
// the registry alone decides when it goes.
class TAbonneTousEvenementsBaseUtilisateurs : public TCustomAbonneEvenementsBaseUtilisateurs {
    VX_CLASSE(TAbonneTousEvenementsBaseUtilisateurs, TCustomAbonneEvenementsBaseUtilisateurs)

public:
    TAbonneTousEvenementsBaseUtilisateurs(TBaseXiUTI* ABaseUTI, TNetBaseUTI* ANetBaseUTI);

    void Abonner(bool AAbonner) override;

    virtual void SurBesoinSynchroUtilisateurs() {}
    virtual void SurBesoinSynchroGroupeUtilisateurs() {}
    virtual void SurBesoinSynchroAffectationUtilisateur() {}
    virtual void SurBesoinSynchroFamille() {}
    virtual void SurBesoinSynchroSousFamille() {}
    virtual void SurBesoinSynchroRelationFamille() {}
    virtual void SurChangementEtatServeursUTI() {}

protected:
    void AbonnerChangementEtatServeurs(bool AAbonner);

private:
    // Subscribes or unsubscribes the relay to the base's invoker of AType;
    // nothing when the base has no invokers.
    void AbonnerRelais(PTypeInfo AType, bool AAbonner);

    RefPtr<IInterface> FRelais;
};

}  // namespace vx
