#pragma once
// Lets an object say once how it follows "the" users database of a holder
// although the holder makes, re-reads and frees its base many times: the
// object gives a subscriber factory, and TGestionEvenementsBaseUtilisateurs
// has it attach a subscriber to the holder's current pair at once (when
// there is one) and to every pair the holder announces afterwards. A
// subscriber lives in its base's object registry, under its class, and goes
// with the base.

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/multiples/InvocateurMultipleMethode.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/evenements/AbonneEvenementsBaseUtilisateurs.h"
#include "users/evenements/EvenementsBaseUtilisateurs.h"

namespace vx {

class IInstanciateurAbonneEvenementsBaseUtilisateurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{90CFD6ED-7B52-4EE0-8A35-F9B185AD2A6B}");
    // Attaches a new subscriber to this pair.
    virtual void CreerAbonnement(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) = 0;
    // Detaches it and frees it.
    virtual void SupprimerAbonnement(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) = 0;
};

// A subscriber factory: a descendant says which subscriber to make.
// Registering a subscriber under a class that the base already holds raises
// the registry's duplicate error and registers nothing; a descendant that
// may meet an earlier subscriber removes it first in CreerAbonne.
class TCustomInstanciateurAbonneEvenementsBaseUtilisateurs
    : public Implements<TObjetInterfacable, IInstanciateurAbonneEvenementsBaseUtilisateurs> {
public:
    void CreerAbonnement(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) override;
    void SupprimerAbonnement(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) override;

    // The class of the last subscriber made; nil before the first.
    TClass ClasseAbonne() const { return FClasseAbonne; }

protected:
    virtual TCustomAbonneEvenementsBaseUtilisateurs* CreerAbonne(TBaseXiUTI* ABaseXiUTI,
                                                                 TNetBaseUTI* ANetBaseUTI) = 0;

private:
    TClass FClasseAbonne = nullptr;
};

class TGestionEvenementsBaseUtilisateurs : public TObject {
public:
    TGestionEvenementsBaseUtilisateurs(
        RefPtr<IGestionNetBaseUtilisateurs> AGestionNetBaseUtilisateurs,
        RefPtr<IInstanciateurAbonneEvenementsBaseUtilisateurs> AInstanciateurAbonne);
    // Removes the subscriber of the holder's current pair, then listens no
    // more.
    ~TGestionEvenementsBaseUtilisateurs() override;
    TGestionEvenementsBaseUtilisateurs(const TGestionEvenementsBaseUtilisateurs&) = delete;
    TGestionEvenementsBaseUtilisateurs& operator=(const TGestionEvenementsBaseUtilisateurs&) =
        delete;

private:
    void SurCreationBase(TBaseXiUTI* ABase, TNetBaseUTI* ANetBase, TMarqueCreationBaseUtilisateurs);
    TypePtrMethode<TEvenementCreationBaseUtilisateurs> MethodeCreation() {
        return TypePtrMethode<TEvenementCreationBaseUtilisateurs>::De<
            &TGestionEvenementsBaseUtilisateurs::SurCreationBase>(this);
    }

    RefPtr<IInstanciateurAbonneEvenementsBaseUtilisateurs> FInstanciateurAbonne;
    RefPtr<IGestionNetBaseUtilisateurs> FGestionNetBaseUtilisateurs;
    // Nil when the holder announces nothing.
    RefPtr<TObjInvocateurMultiplePtrMethode<TEvenementCreationBaseUtilisateurs>>
        FInvocateurCreation;
};

}  // namespace vx
