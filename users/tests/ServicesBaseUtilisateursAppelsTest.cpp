// One operation of each remote service of the users database, called
// through a proxy on one peer and served on another: the call reaches the
// server's implementation as the operation of that number, with the
// arguments given, and its out arguments come back.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "database/clientserveur/ExceptionsXiCS.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/concentrateur/ConcentrateurDInterface.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/OutilsProxies.h"
#include "testing/VerificationExceptions.h"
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
#include "users/sessions/Type_Login.h"
#include "users/tests/ServicesLocauxBaseUtilisateurs.h"

namespace vx {
namespace {

// Calls remote services through a client proxy, checks on the serving side the operation number
// and the arguments, then on the calling side what comes back. A table pairs a server check with a
// client call for each case; the first test links two fresh peers per case, installs the check in
// a generic double and runs the call. The second test does this by hand for a returned result
// object and for a raised exception. The constant is the number of leading slots that belong to
// IInterface, which the double removes to number the service's own operations from 1.
constexpr std::int32_t kMethodesIInterface = 3;

using tests::TAppelLocal;

// A double of any service: the implementation is the interface generated
// for this hub, so every call lands here with its ordinal and frame.
class TDoubleService : public TConcentrateurDInterface {
public:
    // Grows by one entry per service call, so comparing the whole list checks both which operation
    // ran and how many times.
    std::vector<std::int32_t> Operations;  // numbered from 1
    // Optional: without it a call is still recorded, but its arguments are neither checked nor
    // changed.
    std::function<void(TAppelLocal&)> SurAppel;

    // Receives every call made on the generated interface, with its slot and its raw frame. The
    // number is recorded before SurAppel runs, so a call that ends in an exception is still
    // listed.
    std::int32_t DistribuerAppel(std::int32_t AIndice, std::uint8_t* ATrame) override {
        // Slots 0 to 2 are handled by the base class and never enter Operations, so the
        // interface's own housekeeping does not disturb the expected list.
        if (AIndice < kMethodesIInterface)
            return TConcentrateurDInterface::DistribuerAppel(AIndice, ATrame);
        // The description is looked up with the full slot, IInterface's methods included; only the
        // recorded number is shifted. Slot 3 is recorded as 3 - 3 + 1 = 1, slot 8 as 6.
        TInfoMethodeServiceInvocable* m = GetDescriptionTrames()->GetMethode(AIndice);
        Operations.push_back(AIndice - kMethodesIInterface + 1);
        // Wraps the frame with the method's description, which lets the checks reach each argument
        // by its parameter name instead of by its position.
        TAppelLocal appel(*m, ATrame);
        if (SurAppel) SurAppel(appel);
        // The dispatcher's answer is the size of the method's stack frame, taken from the
        // description, and not the result of the service; that one is written into the frame.
        return m->TaillePile;
    }
};

// Builds a new description at each call, so the serving and the calling side each have their own,
// made from the same type.
RefPtr<IInfoServiceInvocable> Description(PTypeInfo AType) {
    return RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AType));
}

// The server peer B serves a double of the service; A's representation of
// B is the client's way to it.
struct ServiceDistant : essai::DeuxProcessus {
    RefPtr<TDoubleService> Double = Creer<TDoubleService>();
    RefPtr<TProxyGeneriqueServiceInvocable> Client;

    // The stubs are generated first, because the interface handed to B's proxy is the one they
    // produce. The client proxy then gets its own description of the same type and an invoker
    // aimed at B; no call can leave before that last step.
    explicit ServiceDistant(PTypeInfo AType) {
        Double->GenererSouches(Description(AType));
        B->GetListeProxies().AjouterProxy(
            essai::ProxyServeur(AType, Double->GetInterfaceGeneree()));
        Client = Creer<TProxyGeneriqueServiceInvocable>(Description(AType), -1, false);
        Client->SetInvocateur(Creer<essai::TInvocateurInterlocuteurEssai>(
            static_cast<TInterlocuteur*>(RB.get()), B->GetIdentifiant()));
    }
    // Runs before Client and Double are released, so B no longer holds a proxy to the double when
    // the members go.
    ~ServiceDistant() { B->GetListeProxies().Vider(); }

    template <class I>
    RefPtr<I> Service() {
        return Supports<I>(Client);
    }
};

struct Cas {
    const char* Nom;
    PTypeInfo Type;
    // Counted from 1 in the interface's order, without IInterface's methods, as TDoubleService
    // records it. Inserting an operation in the middle of an interface shifts the numbers after
    // it.
    std::int32_t Operation;
    // Runs on the server: checks the arguments and sets the out ones.
    std::function<void(TAppelLocal&)> Recevoir;
    // Runs on the client: calls, then checks what came back.
    std::function<void(ServiceDistant&)> Appeler;
};

// Reads a login argument in its exchange form and returns its plain text, so a case can compare it
// with an ordinary string.
String Login(TAppelLocal& AAppel, StringView ANom) {
    return TypeLoginChiffre(AAppel.Valeur<TypeLoginChiffreV2>(ANom)).EnClair();
}

using Numeros = std::vector<std::uint32_t>;

// The table is built once, at the first call, and the returned reference stays valid afterwards.
// Both functions of a case run during the same client call: Appeler starts it, and Recevoir runs
// inside the double before the call returns.
const std::vector<Cas>& TousLesCas() {
    static const std::vector<Cas> cas = {
        {"IServiceUtilisateur.Creer", TypeInfo_IServiceUtilisateur(), 1,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<String>(u"ACivilite"), u"M.");
             EXPECT_EQ(a.Valeur<String>(u"ANom"), u"Dupont");
             EXPECT_EQ(a.Valeur<String>(u"APrenom"), u"Jérôme");
             EXPECT_EQ(Login(a, u"ALogin"), u"jdupont");
             EXPECT_EQ(a.Valeur<TypeFonctionsUtilisateur>(u"AFonctions"),
                       (TypeFonctionsUtilisateur{FU_UtilisateurBase, FU_Enseignant}));
             // Valeur gives access to the argument itself, so assigning to it sets what the caller
             // will receive.
             a.Valeur<std::uint32_t>(u"ANumeroCree") = 42;
         },
         [](ServiceDistant& s) {
             // Starts at 0 so that 42 can only have come from the server.
             std::uint32_t cree = 0;
             s.Service<IServiceUtilisateur>()->Creer(
                 u"M.", u"Dupont", u"Jérôme", LoginEnEchange(TypeLoginChiffre::Create(u"jdupont")),
                 {FU_UtilisateurBase, FU_Enseignant}, cree);
             EXPECT_EQ(cree, 42u);
         }},
        {"IServiceUtilisateur.SupprimerTableau", TypeInfo_IServiceUtilisateur(), 48,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<TypeTableauNumeros>(u"ATableauUtilisateurs"), (Numeros{3, 5, 8}));
         },
         [](ServiceDistant& s) {
             // The server side of this case sets no Result, so the caller must get an empty
             // answer.
             EXPECT_FALSE(s.Service<IServiceUtilisateur>()->SupprimerTableau({3, 5, 8}));
         }},
        {"IServiceGroupeUtilisateurs.DupliquerTableau", TypeInfo_IServiceGroupeUtilisateurs(), 3,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<TypeTableauNumeros>(u"ATableauGroupeUtilisateurs"),
                       (Numeros{1, 2}));
             EXPECT_EQ(a.Valeur<TypeOptionOperationTableau>(u"AOption"), OOT_ContinuerSiErreur);
             // An out argument may also be an array: the caller passes an empty one and receives
             // two numbers that differ from those it sent.
             a.Valeur<TypeTableauNumeros>(u"ATableauGroupesDupliques") = {7, 9};
         },
         [](ServiceDistant& s) {
             TypeTableauNumeros dupliques;
             s.Service<IServiceGroupeUtilisateurs>()->DupliquerTableau({1, 2}, dupliques,
                                                                       OOT_ContinuerSiErreur);
             EXPECT_EQ(dupliques, (Numeros{7, 9}));
         }},
        {"IServiceAffectationUtilisateur.AffecterUtilisateurAuGroupe",
         TypeInfo_IServiceAffectationUtilisateur(), 3,
         [](TAppelLocal& a) {
             // The three numbers are all of one type, so distinct values (2, 5, 9) are what would
             // reveal two of them being swapped.
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroServeurDonnees"), 2u);
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroUtilisateur"), 5u);
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroGroupe"), 9u);
             a.Valeur<std::uint32_t>(u"ANumeroCreeOuModifie") = 11;
         },
         [](ServiceDistant& s) {
             std::uint32_t numero = 0;
             s.Service<IServiceAffectationUtilisateur>()->AffecterUtilisateurAuGroupe(2, 5, 9,
                                                                                      numero);
             EXPECT_EQ(numero, 11u);
         }},
        {"IServiceFamilleBU.Recreer", TypeInfo_IServiceFamilleBU(), 2,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<TypeNomEtGUID>(u"AInfosFamille").Nom, u"Options");
             const auto& sous = a.Valeur<TypeTableauNomEtGUID>(u"AInfosSousFamille");
             // Ends this check early on a wrong count, before the entry at index 1 is read. The
             // out number would then stay unset and the client's expectation of 3 would fail too.
             ASSERT_EQ(sous.size(), 2u);
             EXPECT_EQ(sous[1].Nom, u"Latin");
             // The second entry carries the lower GUID of the two, so the check also shows that
             // the entries keep the order in which they were sent and are not sorted.
             EXPECT_EQ(sous[1].GUID, Guid("{00000002-0000-0000-0000-000000000000}"));
             EXPECT_EQ(a.Valeur<TypeGenresFamillesBU>(u"AGenres"),
                       (TypeGenresFamillesBU{GFBU_GroupeUtilisateurs}));
             a.Valeur<std::uint32_t>(u"ANumeroCree") = 3;
         },
         [](ServiceDistant& s) {
             std::uint32_t cree = 0;
             s.Service<IServiceFamilleBU>()->Recreer(
                 {u"Options", Guid("{00000001-0000-0000-0000-000000000000}")},
                 {{u"Grec", Guid("{00000003-0000-0000-0000-000000000000}")},
                  {u"Latin", Guid("{00000002-0000-0000-0000-000000000000}")}},
                 {GFBU_GroupeUtilisateurs}, cree);
             EXPECT_EQ(cree, 3u);
         }},
        {"IServiceSousFamilleBU.Recreer", TypeInfo_IServiceSousFamilleBU(), 2,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<String>(u"ANom"), u"Latin");
             EXPECT_EQ(a.Valeur<TGUID>(u"AGUID"), Guid("{00000002-0000-0000-0000-000000000000}"));
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroFamille"), 4u);
         },
         [](ServiceDistant& s) {
             std::uint32_t cree = 0;
             s.Service<IServiceSousFamilleBU>()->Recreer(
                 u"Latin", Guid("{00000002-0000-0000-0000-000000000000}"), 4, cree);
         }},
        {"IServiceRelationFamilleBU.Creer", TypeInfo_IServiceRelationFamilleBU(), 1,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<TypeGenreFamilleBU>(u"AGenreElement"), GFBU_GroupeUtilisateurs);
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroElement"), 4u);
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroSousFamille"), 6u);
             a.Valeur<std::uint32_t>(u"ANumeroCree") = 8;
         },
         [](ServiceDistant& s) {
             std::uint32_t cree = 0;
             s.Service<IServiceRelationFamilleBU>()->Creer(GFBU_GroupeUtilisateurs, 4, 6, cree);
             EXPECT_EQ(cree, 8u);
         }},
        {"IServicePaysBU.ModifierNationalite", TypeInfo_IServicePaysBU(), 3,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroPays"), 3u);
             // The accented letter checks that text outside ASCII survives the crossing.
             EXPECT_EQ(a.Valeur<String>(u"ANationalitePays"), u"Française");
         },
         [](ServiceDistant& s) {
             s.Service<IServicePaysBU>()->ModifierNationalite(3, u"Française");
         }},
        {"IServiceRegionBU.ModifierNom", TypeInfo_IServiceRegionBU(), 2,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroRegion"), 2u);
             EXPECT_EQ(a.Valeur<String>(u"ANom"), u"Bretagne");
         },
         [](ServiceDistant& s) { s.Service<IServiceRegionBU>()->ModifierNom(2, u"Bretagne"); }},
        {"IServiceVilleBU.SupprimerTableau", TypeInfo_IServiceVilleBU(), 4,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<TypeTableauNumeros>(u"ATableauVilles"), (Numeros{1, 4}));
             EXPECT_EQ(a.Valeur<TypeOptionOperationTableau>(u"AOption"),
                       OOT_ContinuerSiErreurRetourSucces);
         },
         [](ServiceDistant& s) {
             s.Service<IServiceVilleBU>()->SupprimerTableau({1, 4},
                                                            OOT_ContinuerSiErreurRetourSucces);
         }},
        {"IServiceIdSourceIdentifiant.Modifier", TypeInfo_IServiceIdSourceIdentifiant(), 2,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroUtilisateur"), 5u);
             EXPECT_EQ(a.Valeur<TypeSrcIdentifiant>(u"ASourceIdentifiant"), SI_Saml);
             EXPECT_EQ(Login(a, u"AIdentifiant"), u"dupont@exemple.fr");
         },
         [](ServiceDistant& s) {
             s.Service<IServiceIdSourceIdentifiant>()->Modifier(
                 5, SI_Saml, LoginEnEchange(TypeLoginChiffre::Create(u"dupont@exemple.fr")));
         }},
        {"IServiceServeurDonnees.ModifierAdressesIpLocales", TypeInfo_IServiceServeurDonnees(), 11,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroServeurDonnees"), 1u);
             // Two addresses of different forms check that an array of texts keeps its length, its
             // order and each entry's exact content.
             EXPECT_EQ(a.Valeur<TypeTableauChaines>(u"AAdressesIp"),
                       (TypeTableauChaines{u"10.0.0.1", u"::1"}));
         },
         [](ServiceDistant& s) {
             s.Service<IServiceServeurDonnees>()->ModifierAdressesIpLocales(1,
                                                                            {u"10.0.0.1", u"::1"});
         }},
        {"IServiceServeurDonnees.ModifierPortTcpEcouteAdmin", TypeInfo_IServiceServeurDonnees(), 10,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroServeurDonnees"), 1u);
             // The port is above 32767, so it checks the unsigned 16-bit reading: taken as signed,
             // 49443 would become 49443 - 65536 = -16093.
             EXPECT_EQ(a.Valeur<std::uint16_t>(u"APort"), 49443);
         },
         [](ServiceDistant& s) {
             s.Service<IServiceServeurDonnees>()->ModifierPortTcpEcouteAdmin(1, 49443);
         }},
        {"IServiceServeurSecondaire.CreerAvecGUID", TypeInfo_IServiceServeurSecondaire(), 2,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroServeurDonnees"), 1u);
             // This operation takes its identifier as text, unlike the TGUID argument of
             // IServiceSousFamilleBU, so a string that is not a full GUID must pass unchanged.
             EXPECT_EQ(a.Valeur<String>(u"AGUID"), u"{G}");
             EXPECT_EQ(a.Valeur<TypeGenreServeurSecondaire>(u"AGenre"), GSS_Relais);
             EXPECT_EQ(a.Valeur<String>(u"ANomPublie"), u"Relais");
             EXPECT_EQ(a.Valeur<String>(u"ARacine"), u"/racine");
             a.Valeur<std::uint32_t>(u"ANumeroCree") = 6;
         },
         [](ServiceDistant& s) {
             std::uint32_t cree = 0;
             s.Service<IServiceServeurSecondaire>()->CreerAvecGUID(1, u"{G}", GSS_Relais, u"Relais",
                                                                   u"/racine", cree);
             EXPECT_EQ(cree, 6u);
         }},
        {"IServiceModeleServeurDonnees.CreerDepuisServeurDonneesEtNom",
         TypeInfo_IServiceModeleServeurDonnees(), 3,
         [](TAppelLocal& a) {
             EXPECT_EQ(a.Valeur<std::uint32_t>(u"ANumeroServeurDonnees"), 4u);
             EXPECT_EQ(a.Valeur<String>(u"ANom"), u"Collège");
             a.Valeur<std::uint32_t>(u"ANumeroCree") = 2;
         },
         [](ServiceDistant& s) {
             std::uint32_t cree = 0;
             s.Service<IServiceModeleServeurDonnees>()->CreerDepuisServeurDonneesEtNom(
                 4, u"Collège", cree);
             EXPECT_EQ(cree, 2u);
         }},
        {"IServiceImportBaseUtilisateurs.RecupererDonnees",
         TypeInfo_IServiceImportBaseUtilisateurs(), 1,
         [](TAppelLocal& a) {
             // The database travels as plain octets; the double compares them and does not
             // interpret them.
             EXPECT_EQ(a.Valeur<Octets>(u"ABaseUtilisateurs"), (Octets{0x55, 0x01, 0x05}));
             EXPECT_EQ(a.Valeur<TypeGenresClientMetier>(u"AGenresClientMetierSupportes"),
                       (TypeGenresClientMetier{GCM_ROREVAREDAZ}));
             EXPECT_EQ(a.Valeur<TypeOptionsRecuperation>(u"AOptionsRecuperation"),
                       (TypeOptionsRecuperation{OR_Creer, OR_UtilisateurOrphelin}));
             // Four counters of the same type follow one another, so each receives its own value
             // and a swap would show.
             a.Valeur<std::uint32_t>(u"ANbGroupesUtilisateursCrees") = 1;
             a.Valeur<std::uint32_t>(u"ANbGroupesUtilisateursModifies") = 2;
             a.Valeur<std::uint32_t>(u"ANbUtilisateursCrees") = 3;
             a.Valeur<std::uint32_t>(u"ANbUtilisateursModifies") = 4;
             a.Valeur<bool>(u"AIdentifierPrenoms") = true;
         },
         [](ServiceDistant& s) {
             std::uint32_t groupesCrees = 0, groupesModifies = 0, crees = 0, modifies = 0;
             bool prenoms = false;
             s.Service<IServiceImportBaseUtilisateurs>()->RecupererDonnees(
                 {0x55, 0x01, 0x05}, {GCM_ROREVAREDAZ}, {OR_Creer, OR_UtilisateurOrphelin},
                 groupesCrees, groupesModifies, crees, modifies, prenoms);
             // Compares the counters in the order of the call's out arguments, so a failure prints
             // the four values together.
             EXPECT_EQ((Numeros{groupesCrees, groupesModifies, crees, modifies}),
                       (Numeros{1, 2, 3, 4}));
             EXPECT_TRUE(prenoms);
         }},
    };
    return cas;
}

TEST(ServicesBaseUtilisateursAppels, LAppelArriveAvecSonNumeroEtSesArguments) {
    for (const Cas& c : TousLesCas()) {
        SCOPED_TRACE(c.Nom);
        // Each case gets new peers and a new double, so nothing recorded by one case is seen by
        // the next.
        ServiceDistant s(c.Type);
        // Must be set before the call, since the double reads it while the call is being served.
        s.Double->SurAppel = c.Recevoir;
        c.Appeler(s);
        // Expects exactly one entry: a missing call, a repeated one or a wrong number all fail
        // here.
        EXPECT_EQ(s.Double->Operations, (std::vector<std::int32_t>{c.Operation}));
    }
}

// What an operation on several articles answers, and a refusal of the
// server, reach the caller.
TEST(ServicesBaseUtilisateursAppels, LeResultatEtLesRefusDuServeurReviennent) {
    ServiceDistant s(TypeInfo_IServicePaysBU());
    // The content of the array picks the behaviour: an empty one raises an exception, anything
    // else builds an error with one detail beneath it.
    s.Double->SurAppel = [](TAppelLocal& a) {
        if (a.Valeur<TypeTableauNumeros>(u"ATableauPays").empty())
            throw EExceptionCreationImpossible(nullptr);
        RefPtr<IResultat> r(Creer<TErreur>(u"Suppression impossible pour 1 pays"));
        r->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"Pays référencé")).get());
        // The function's return value is reached under the name Result and is set like an out
        // argument.
        a.Valeur<RefPtr<IResultat>>(u"Result") = r;
    };
    RefPtr<IServicePaysBU> pays = s.Service<IServicePaysBU>();

    RefPtr<IResultat> r = pays->SupprimerTableau({2, 3}, OOT_ContinuerSiErreur);
    // Stops here if no object came back, since the following lines use it.
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->GetMessage(), u"Suppression impossible pour 1 pays");
    // Guards the access to the first detail just below.
    ASSERT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(r->GetResultats()[0]->GetMessage(), u"Pays référencé");

    // The empty array makes the server raise, and the text the caller sees is compared in full.
    EXPECT_EQ(tests::MessageTexteDe([&] { pays->SupprimerTableau({}, OOT_AnnulerSiErreur); }),
              u"Erreur : création de l'article impossible");
    // SupprimerTableau sits in slot 8, thus 8 - 3 + 1 = 6. Both calls are listed, the refused one
    // included, because the number is stored before the exception is raised.
    EXPECT_EQ(s.Double->Operations, (std::vector<std::int32_t>{6, 6}));
}

}  // namespace
}  // namespace vx
