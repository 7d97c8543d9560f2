#pragma once
// Reads and writes the functional rights of a group, and answers those of a
// user on a data server, for the users-administration screens. The rights
// always concern the first kind of business client (GCM_KLX).
//
// Rights fail closed: with no users database or no groups table, and for a
// user with no group on the data server, the answer is no right at all.

#include <cstdint>

#include "foundation/objects/ObjetInterfacable.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/droits/DroitsFonctionnels.h"

namespace vx {

class IGestionDroitsFonctionnelsAdmin : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6206833A-B5C8-4F82-AEA6-2E469BE6F775}");
    // Raises the groups table's "Article inexistant" for a missing group.
    virtual void DroitsDuGroupe(TypeDroitsFonctionnelsAdmin& ADroits, std::uint32_t AGroupe) = 0;
    // False, and nothing raised, when the server refuses the change.
    virtual bool EnregistrerDroitsDuGroupe(std::uint32_t AGroupe,
                                           const TypeDroitsFonctionnelsAdmin& ADroits) = 0;
    virtual void DroitsDeLUtilisateur(TypeDroitsFonctionnelsAdmin& ADroits,
                                      std::uint32_t AUtilisateur,
                                      std::uint32_t AServeurDonnees) = 0;
    virtual bool GestionDroitsDisponible2() = 0;
    virtual bool GestionDroitsDisponible3() = 0;
    virtual bool GestionDroitsDisponible4() = 0;
    virtual bool GestionDroitsDisponible1() = 0;

protected:
    ~IGestionDroitsFonctionnelsAdmin() = default;
};

class TGestionDroitsFonctionnelsAdmin
    : public Implements<TObjetInterfacable, IGestionDroitsFonctionnelsAdmin> {
public:
    explicit TGestionDroitsFonctionnelsAdmin(RefPtr<IGestionBaseUtilisateurs> AGestionBase)
        : FGestionBase(std::move(AGestionBase)) {}

    // The group's stored set capped by its kind of authorisation:
    // GA_Admin by DroitsPlafondAdministrateur, GA_Modif by
    // DroitsAdministrateur, the two others by DroitsPlafondRestreint.
    void DroitsDuGroupe(TypeDroitsFonctionnelsAdmin& ADroits, std::uint32_t AGroupe) override;
    bool EnregistrerDroitsDuGroupe(std::uint32_t AGroupe,
                                   const TypeDroitsFonctionnelsAdmin& ADroits) override;
    // The initial user: the administrator's ceiling; another user: the
    // rights of his group there.
    void DroitsDeLUtilisateur(TypeDroitsFonctionnelsAdmin& ADroits, std::uint32_t AUtilisateur,
                              std::uint32_t AServeurDonnees) override;
    bool GestionDroitsDisponible1() override { return true; }
    bool GestionDroitsDisponible2() override { return true; }
    bool GestionDroitsDisponible3() override { return true; }
    bool GestionDroitsDisponible4() override { return true; }

protected:
    ~TGestionDroitsFonctionnelsAdmin() override = default;

private:
    RefPtr<IGestionBaseUtilisateurs> FGestionBase;
};

}  // namespace vx
