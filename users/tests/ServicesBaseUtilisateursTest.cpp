// The remote services of the users database as a server knows them: each
// interface's GUID, its number of operations and the place of some of them,
// read from the descriptions a caller builds (which also lays out every
// parameter, so a parameter that cannot travel fails here).

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/text/Utf.h"
#include "invocation/automatique/SerialisationAuto.h"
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

namespace vx::tests {
namespace {

// The methods of IInterface come first in a description.
constexpr std::int32_t kMethodesIInterface = 3;

// One expected place in an interface. The table gives the number as the interface counts it,
// without the methods of IInterface, so the test adds kMethodesIInterface and takes off 1 to get
// an index in the description.
struct Operation {
    std::int32_t Numero;  // from 1, in the interface's own order
    const char16_t* Nom;
};

// What is expected of one interface. Type is the only member the description is built from; the
// others are what that description is compared with.
struct Service {
    const char16_t* Nom;
    PTypeInfo Type;
    // Written out as a literal rather than taken from Type: a changed identifier in the interface
    // would otherwise change both sides of the comparison and still pass.
    TGUID GUID;
    // Counts the interface's own operations only. 48 here means 51 methods in the description, the
    // three of IInterface included.
    std::int32_t NombreOperations;
    // A sample, not the whole list. Each row names at least the first and the last operation, so
    // an operation inserted or removed between them moves the last one and fails the test even if
    // the count was adjusted.
    std::vector<Operation> Operations;
};

const std::vector<Service>& Services() {
    // Built at the first call and not at program start, so the type information is asked for only
    // once a test runs. The rows point to string literals, which last as long as the program. A
    // new service needs a row here to be checked.
    static const std::vector<Service> services = {
        {u"IServiceUtilisateur",
         TypeInfo_IServiceUtilisateur(),
         Guid("{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}"),
         48,
         {{1, u"Creer"},
          {11, u"GenererAutomatiquementMotDePasseTableau"},
          {25, u"ModifierAdresse4"},
          {37, u"EffacerIdentifiantCASTableau"},
          {47, u"Supprimer"},
          {48, u"SupprimerTableau"}}},
        {u"IServiceGroupeUtilisateurs",
         TypeInfo_IServiceGroupeUtilisateurs(),
         Guid("{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}"),
         11,
         {{1, u"Creer"}, {6, u"ModifierDroits"}, {11, u"SupprimerTableau"}}},
        {u"IServiceAffectationUtilisateur",
         TypeInfo_IServiceAffectationUtilisateur(),
         Guid("{C6BA8A4C-97B3-4F82-9057-4BC9C5B9449B}"),
         6,
         {{1, u"Supprimer"},
          {4, u"AffecterTableauUtilisateursAuGroupe"},
          {6, u"RetirerTableauUtilisateursDuGroupe"}}},
        {u"IServiceFamilleBU",
         TypeInfo_IServiceFamilleBU(),
         Guid("{DADB0F4D-9F1E-488E-81D1-E1CB1C8ABB12}"),
         6,
         {{1, u"Creer"}, {4, u"ModifierGenresTableau"}, {6, u"SupprimerTableau"}}},
        {u"IServiceSousFamilleBU",
         TypeInfo_IServiceSousFamilleBU(),
         Guid("{A6D3A44D-08CA-4857-A092-A0792B619A20}"),
         5,
         {{1, u"Creer"}, {3, u"ModifierNom"}, {5, u"SupprimerTableau"}}},
        {u"IServiceRelationFamilleBU",
         TypeInfo_IServiceRelationFamilleBU(),
         Guid("{8AA41B48-423E-4CE4-98BB-1CC848A13933}"),
         3,
         {{1, u"Creer"}, {2, u"Supprimer"}, {3, u"SupprimerTableau"}}},
        {u"IServicePaysBU",
         TypeInfo_IServicePaysBU(),
         Guid("{10E84CC8-82F0-4341-A82F-B6930826E3A7}"),
         6,
         {{1, u"Creer"}, {4, u"ModifierCode"}, {6, u"SupprimerTableau"}}},
        {u"IServiceRegionBU",
         TypeInfo_IServiceRegionBU(),
         Guid("{3BE93514-4DC7-45A6-B3B2-8B2C8B9E7670}"),
         4,
         {{1, u"Creer"}, {3, u"Supprimer"}, {4, u"SupprimerTableau"}}},
        {u"IServiceVilleBU",
         TypeInfo_IServiceVilleBU(),
         Guid("{C4FB2A29-EBE5-478F-B420-DB78B61F572D}"),
         4,
         {{1, u"Creer"}, {3, u"Supprimer"}, {4, u"SupprimerTableau"}}},
        {u"IServiceIdSourceIdentifiant",
         TypeInfo_IServiceIdSourceIdentifiant(),
         Guid("{4A09C6B6-451F-46AF-92FD-534AD7B3D35D}"),
         4,
         {{1, u"Creer"}, {3, u"Supprimer"}, {4, u"SupprimerIDSourceIdentifiantDesUtilisateurs"}}},
        {u"IServiceServeurDonnees",
         TypeInfo_IServiceServeurDonnees(),
         Guid("{BDA51CA6-C2B0-4474-AC85-D051EC15A47E}"),
         18,
         {{1, u"Creer"}, {10, u"ModifierPortTcpEcouteAdmin"}, {18, u"AppliquerUnModele"}}},
        {u"IServiceServeurSecondaire",
         TypeInfo_IServiceServeurSecondaire(),
         Guid("{F8ACB6FC-5761-41FD-ABA9-C9E725C5EE16}"),
         16,
         {{1, u"Creer"}, {9, u"ModifierRacine"}, {16, u"SupprimerTableau"}}},
        {u"IServiceModeleServeurDonnees",
         TypeInfo_IServiceModeleServeurDonnees(),
         Guid("{3108EDBA-CA85-4D45-BB11-67E21C18FD82}"),
         4,
         {{1, u"Creer"}, {3, u"CreerDepuisServeurDonneesEtNom"}, {4, u"Supprimer"}}},
        {u"IServiceImportBaseUtilisateurs",
         TypeInfo_IServiceImportBaseUtilisateurs(),
         Guid("{03638431-D4AB-4983-9913-2CD19A3CC7D0}"),
         2,
         {{1, u"RecupererDonnees"}, {2, u"FusionnerDonnees"}}},
    };
    return services;
}

TEST(ServicesBaseUtilisateurs, GUIDNombreEtPlaceDesOperations) {
    for (const Service& s : Services()) {
        // The rows go through the same assertions, so the interface's name in the trace is what
        // tells which one failed.
        SCOPED_TRACE(Utf16VersUtf8(s.Nom));
        RefPtr<IInfoServiceInvocable> info(Creer<TInfoServiceInvocableAuto>(s.Type));
        EXPECT_EQ(info->GetNomService(), s.Nom);
        EXPECT_EQ(info->GetGuidService(), s.GUID);
        EXPECT_EQ(info->GetNombreMethodes(), kMethodesIInterface + s.NombreOperations);
        for (const Operation& o : s.Operations) {
            // Guards the index used just below. For operation 48 of a service of 48, the index is
            // 3 + 48 - 1 = 50, below the 51 methods. ASSERT leaves the whole test on failure, so
            // the services after this one are then not checked.
            ASSERT_LT(kMethodesIInterface + o.Numero - 1, info->GetNombreMethodes());
            // Operation 1 is read at index 3, right after the methods of IInterface at 0 to 2.
            // Comparing names by place catches two operations that were swapped, which the count
            // alone would not show.
            EXPECT_EQ(info->GetMethode(kMethodesIInterface + o.Numero - 1)->Nom, o.Nom)
                << "operation " << o.Numero;
        }
    }
}

// The parameters of a method, a function's result first.
std::vector<String> Parametres(PTypeInfo AType, std::int32_t ANumero) {
    // A new description for each call, held until the function returns, since m is a plain pointer
    // obtained from it.
    RefPtr<IInfoServiceInvocable> info(Creer<TInfoServiceInvocableAuto>(AType));
    // ANumero must be the number of an existing operation, counted from 1 as in the table: 2 reads
    // index 4.
    TInfoMethodeServiceInvocable* m = info->GetMethode(kMethodesIInterface + ANumero - 1);
    std::vector<String> noms;
    // Output parameters are listed with the inputs, which is why ANumeroCree closes the lists of
    // the creations below.
    for (std::int32_t i = 0; i < m->GetNombreParametres(); ++i)
        noms.push_back(m->GetParametre(i)->Nom);
    // The names are held by the list itself, so the result stays usable after the description is
    // released.
    return noms;
}

// Arguments travel in the order given: two creations that take the same
// values in different orders, and an operation with its result.
TEST(ServicesBaseUtilisateurs, OrdreDesParametres) {
    // In this first creation the login comes before the functions.
    EXPECT_EQ(Parametres(TypeInfo_IServiceUtilisateur(), 1),
              (std::vector<String>{u"ACivilite", u"ANom", u"APrenom", u"ALogin", u"AFonctions",
                                   u"ANumeroCree"}));
    // In the second creation the functions come before the login, and two more numbers precede the
    // created one. Copying the order of operation 1 would put both values in the wrong place.
    EXPECT_EQ(Parametres(TypeInfo_IServiceUtilisateur(), 2),
              (std::vector<String>{u"ACivilite", u"ANom", u"APrenom", u"AFonctions", u"ALogin",
                                   u"ANumeroServeurDonnees", u"ANumeroGroupe", u"ANumeroCree"}));
    // An operation that returns a value has it under the name Result at index 0, so its first
    // declared parameter is at index 1.
    EXPECT_EQ(Parametres(TypeInfo_IServiceGroupeUtilisateurs(), 3),
              (std::vector<String>{u"Result", u"ATableauGroupeUtilisateurs",
                                   u"ATableauGroupesDupliques", u"AOption"}));
    // No Result here: the created number comes back through the last parameter, and the first
    // declared parameter is at index 0.
    EXPECT_EQ(Parametres(TypeInfo_IServiceServeurSecondaire(), 2),
              (std::vector<String>{u"ANumeroServeurDonnees", u"AGUID", u"AGenre", u"ANomPublie",
                                   u"ARacine", u"ANumeroCree"}));
}

}  // namespace
}  // namespace vx::tests
