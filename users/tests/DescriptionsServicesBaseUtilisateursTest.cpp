// The descriptions of the users-database services as a client reads them
// from the server's list of proxies: each still matches the call stubs
// compiled here, so that the client's proxy offers the interface.

#include <gtest/gtest.h>

#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/concentrateur/ConcentrateurDInterface.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceFamilleBU.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceIdSourceIdentifiant.vxd.h"
#include "users/services/ServiceImportBaseUtilisateurs.vxd.h"
#include "users/services/ServiceModeleServeurDonnees.vxd.h"
#include "users/services/ServicePaysBU.vxd.h"
#include "users/services/ServiceRegionBU.vxd.h"
#include "users/services/ServiceRelationFamilleBU.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/services/ServiceServeurSecondaire.vxd.h"
#include "users/services/ServiceSousFamilleBU.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/services/ServiceVilleBU.vxd.h"

namespace vx {
namespace {

// The description of AType written by one peer and read by another, which
// has no C++ types for it.
RefPtr<IInfoServiceInvocable> DescriptionRelue(PTypeInfo AType) {
    RefPtr<IInfoServiceInvocable> ecrite = Creer<TInfoServiceInvocableAuto>(AType);
    Possede<TBinaryFormatter> f(
        Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>()));
    TFSTout::Classe()->Serialiser(ecrite.get(), f.get());
    f->GetFlux()->SetPosition(0);
    RefPtr<IInfoServiceInvocable> relue = Creer<TInfoServiceInvocable>(true);
    TFSTout::Classe()->Deserialiser(relue.get(), f.get());
    return relue;
}

TEST(DescriptionsServicesBaseUtilisateurs, UneDescriptionRelueGardeSesSouches) {
    // IServiceGroupeUtilisateurs carries the rights of each kind of client,
    // a fixed array of byte arrays, whose size differs between the two.
    for (PTypeInfo type :
         {TypeInfo_IServiceUtilisateur(), TypeInfo_IServiceGroupeUtilisateurs(),
          TypeInfo_IServiceAffectationUtilisateur(), TypeInfo_IServiceFamilleBU(),
          TypeInfo_IServiceSousFamilleBU(), TypeInfo_IServiceRelationFamilleBU(),
          TypeInfo_IServicePaysBU(), TypeInfo_IServiceRegionBU(), TypeInfo_IServiceVilleBU(),
          TypeInfo_IServiceIdSourceIdentifiant(), TypeInfo_IServiceServeurDonnees(),
          TypeInfo_IServiceServeurSecondaire(), TypeInfo_IServiceModeleServeurDonnees(),
          TypeInfo_IServiceImportBaseUtilisateurs()}) {
        SCOPED_TRACE(Utf16VersUtf8(type->Nom));
        RefPtr<TConcentrateurDInterface> c = Creer<TConcentrateurDInterface>();
        c->GenererSouches(DescriptionRelue(type));
        EXPECT_TRUE(c->GetInterfaceGeneree());
    }
}

}  // namespace
}  // namespace vx
