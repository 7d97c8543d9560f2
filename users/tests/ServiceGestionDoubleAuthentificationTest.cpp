// The two-factor service as it travels: its operations in their order, and
// the enciphered texts it carries.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "foundation/types/TypeInfo.h"
#include "users/securite/ServiceGestionDoubleAuthentification.h"

namespace vx {
namespace {

// Calls are matched by the operation's place in the interface: the order
// is the peers' contract.
TEST(ServiceGestionDoubleAuthentification, LesOperationsDansLOrdreDuContrat) {
    const PTypeInfo service = TypeInfoDe<IServiceGestionDoubleAuthentification>();
    EXPECT_EQ(service->Guid, Guid("{21AA2D27-0C11-487F-9AE9-E61A654D2EDC}"));
    std::vector<std::string> noms;
    for (const TMethodeInterface& m : service->Methodes) noms.push_back(Utf16VersUtf8(m.Nom));
    EXPECT_EQ(noms, (std::vector<std::string>{
                        "ModifierMode", "AffecterCodePIN", "ReInitialiserCodePIN",
                        "CreerSourceConnexionConnue", "RenommerSourceConnexionConnue",
                        "ModifierSourceConnexionConnue", "SupprimerSourceConnexionConnue"}));
    // The new PIN code comes back to the caller.
    ASSERT_EQ(service->Methodes[2].Parametres.size(), 3u);
    EXPECT_EQ(service->Methodes[2].Parametres[2].Mode, mpOut);
}

TEST(ServiceGestionDoubleAuthentification, LesTextesChiffresVoyagentParLeursOctets) {
    const TypeChaineChiffree c = TypeChaineChiffree::CreateValChiffree({9, 8, 7});
    EXPECT_EQ(ChaineChiffreeDepuisEchange(ChaineChiffreeEnEchange(c)).FValeurChiffree,
              c.FValeurChiffree);
    const TypeChaineChiffreeSensible s = TypeChaineChiffreeSensible::CreateValChiffree({1, 2});
    EXPECT_EQ(
        ChaineChiffreeSensibleDepuisEchange(ChaineChiffreeSensibleEnEchange(s)).FValeurChiffree,
        s.FValeurChiffree);
    // The same fields as the values' own descriptions.
    const PTypeInfo echange = TypeInfoDe<TypeChaineChiffreeEnEchange>();
    ASSERT_EQ(echange->Champs.size(), TypeInfoDe<TypeChaineChiffree>()->Champs.size());
    EXPECT_EQ(echange->Champs[0].Nom, TypeInfoDe<TypeChaineChiffree>()->Champs[0].Nom);
}

}  // namespace
}  // namespace vx
