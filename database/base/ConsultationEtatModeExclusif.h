#pragma once
// Declarations shared with the product's other programs about the exclusive
// mode of a server (one client changing what others may not change at the
// same time). Declared at the database layer, which checks it before a
// server call runs; the application layer registers an implementation (in
// the process-wide extensions or a table base's) where it has one. No
// implementation is registered in this program: a lookup of
// IConsultationEtatModeExclusif finds none.

#include <cstdint>
#include <vector>

#include "foundation/core/DateTime.h"
#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/values/Type_ProduitVelmont.h"

namespace vx {

enum TypeActionExclusive : std::uint8_t { AE_ChangementManuelMode, AE_ChangementConnexion };

struct TypeInfosAncienVerrous {
    TGUID IDSession{};
    TGUID IdInterlocuteur{};
    TypeProduitVelmont GenreProduit{};
    String VersionClient;
    String Poste;
    TDateTime DateMiseVerrou = 0;
};
using TypeTableauInfosAnciensVerrous = std::vector<TypeInfosAncienVerrous>;

class IConsultationEtatModeExclusif : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D2A47C85-1F36-4B9E-8C05-7E3B6A9D1F24}");
    virtual bool GetModeExclusifServeur() = 0;
    virtual bool GetModeExclusifClients(const TGUID& AIdSession) = 0;
    virtual bool GetModeExclusifClient() = 0;
    virtual bool GetVerrouModeExclusifServeur() = 0;
    virtual bool GetVerrouModeExclusifClients(const TGUID& AIdSession) = 0;
    virtual bool GetVerrouModeExclusifClient() = 0;
    virtual TypeActionExclusive GetActionModeExclusif() = 0;
    virtual bool GetModificationsValidees() = 0;
    virtual TGUID GetIdInterlocuteurDemandeur() = 0;
    virtual std::int32_t GetIdentUtilisateurDemandeur() = 0;
    virtual void ViderAbonnes() = 0;
    virtual TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours() = 0;
    virtual void DeverrouillerNotificationsApplicatif() = 0;
};

}  // namespace vx
