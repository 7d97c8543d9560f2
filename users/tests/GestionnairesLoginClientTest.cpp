// The registry of the client's login managers: the choice of a manager by
// the interfaces of the login information, the calls forwarded to the one
// chosen, the announcement of a login's outcome and the kind of the base
// the server publishes.

#include <gtest/gtest.h>

#include <vector>

#include "testing/VerificationExceptions.h"
#include "users/login/GestionnairesLoginClient.h"

namespace vx::tests {
namespace {

// A login manager that writes down what it is asked and announces each
// login on the dispatcher it was given.
class TGestionnaireLoginEssai : public Implements<TObjetInterfacable, IGestionnaireLoginClient> {
public:
    // ANom comes back as the message of the login's announcement, which lets a test tell which of
    // two managers answered.
    explicit TGestionnaireLoginEssai(String ANom) : Nom(std::move(ANom)) {}

    void AffecterGestionnaireEvenements(TGestionnaireInvocateursMultiples* AEvenements) override {
        // The dispatcher is kept as a plain pointer, not owned. SeLoguer uses it without a test
        // for null, so this call has to come first; in these tests the registry makes it when the
        // manager is added.
        Evenements = AEvenements;
    }
    void AffecterIdentifiantsSourceConnexion(const TypeIdentifiantsSourceConnexion&) override {
        Appels.push_back(u"identifiants");
    }
    // The announcement goes out from inside the call, before it returns. A subscriber's exception
    // therefore leaves through SeLoguer in place of the result true, with "loguer" already written
    // down.
    bool SeLoguer(IInfosLogin*) override {
        Appels.push_back(u"loguer");
        Evenements->GetDiffuseurMethode<TEvenementReponseLoginClient>()(
            0, 12, false, DemandeAdmin, AutoriseModif, false, RRL_LoginOk, Nom);
        return true;
    }
    // Option and context are kept apart from the list of calls, so that a test can check they came
    // through the registry unchanged.
    bool SeReloguer(std::uint8_t AOption, const TVariant& AContexte) override {
        Appels.push_back(u"reloguer");
        DerniereOption = AOption;
        DernierContexte = AContexte;
        return false;
    }
    void SeDeloguer() override { Appels.push_back(u"deloguer"); }
    // Only the service's identifier is noted; the login and the password given with it are
    // dropped.
    void MemoriserInfosLoginService(const String& AIdentService, const TypeLoginChiffre&,
                                    const TypeMotDePasseChiffre&) override {
        Appels.push_back(u"memoriser " + AIdentService);
    }

    String Nom;
    TGestionnaireInvocateursMultiples* Evenements = nullptr;
    std::vector<String> Appels;
    std::uint8_t DerniereOption = 0;
    TVariant DernierContexte;
};

// Four of the eight arguments of the login event, those needed to tell who answered and how.
struct TReponse {
    std::uint8_t GenreUtilisateur;
    std::uint32_t IdentUtilisateur;
    TypeResultatReponseLogin Resultat;
    String Message;
};

class TGestionReponseLoginEssai : public TGestionReponseLogin {
public:
    using TGestionReponseLogin::TGestionReponseLogin;

    // The answer is noted before the optional exception, so a handler that raises still counts the
    // answer it was given.
    void TraiterReponseLogin(std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur, bool,
                             TypeStatutConnexion, TypeStatutConnexion, bool,
                             TypeResultatReponseLogin AResultat, const String& AMessage) override {
        Reponses.push_back({AGenreUtilisateur, AIdentUtilisateur, AResultat, AMessage});
        if (Lever) throw Exception(String(u"écran fermé"));
    }

    std::vector<TReponse> Reponses;
    // Set by a test to make the next answers raise.
    bool Lever = false;
};

class TInfosBasePublieeEssai : public Implements<TObjetInterfacable, IInfosBasePublieeServeur> {
public:
    // The kind is fixed at construction. A test announces a change with the event it fires, not by
    // altering this object.
    explicit TInfosBasePublieeEssai(std::uint8_t AGenre) : FGenre(AGenre) {}
    std::uint8_t GetGenreBase() override { return FGenre; }

private:
    std::uint8_t FGenre;
};

// Builds a new information at each call. The raw pointer the tests pass to SeLoguer comes from a
// temporary RefPtr, which lives until the end of the statement that makes the call.
RefPtr<IInfosLoginVelmont> InfosVelmont() {
    return RefPtr<IInfosLoginVelmont>(
        Creer<TInfosLoginVelmont>(u"", GBD_BasePubliee, u"", TypeLoginChiffre::Create(u"admin"),
                                  TypeMotDePasseChiffre::Create(u"secret"), ML_ModeAdministratif,
                                  ML_Standard, DemandeAdmin, DJ_Non, nullptr));
}

class GestionnairesLoginClient : public ::testing::Test {
protected:
    // The order of the two registrations matters: a Velmont information also supports IInfosLogin,
    // so with the simple manager first it would never reach the Velmont one. The three members are
    // initialised before this body runs.
    GestionnairesLoginClient() {
        Registre->AjouterGestionnaire(IInfosLoginVelmont::IID, Velmont);
        Registre->AjouterGestionnaire(IInfosLogin::IID, Simple);
    }

    RefPtr<TManagerGestionnairesLoginClient> Registre{Creer<TManagerGestionnairesLoginClient>()};
    RefPtr<TGestionnaireLoginEssai> Velmont{Creer<TGestionnaireLoginEssai>(u"velmont")};
    RefPtr<TGestionnaireLoginEssai> Simple{Creer<TGestionnaireLoginEssai>(u"simple")};
};

TEST_F(GestionnairesLoginClient, LePremierGestionnaireQueLInformationSupporteEstChoisi) {
    // Each manager was handed the registry's dispatcher and identifiers.
    EXPECT_EQ(Velmont->Evenements, Registre->GetGestionnaireEvenements());
    // The identifiers arrive on registration, before any login is asked for.
    EXPECT_EQ(Velmont->Appels, std::vector<String>{u"identifiants"});

    // A Velmont information supports both interfaces: the first registered wins.
    EXPECT_TRUE(Registre->SeLoguer(InfosVelmont().get()));
    EXPECT_EQ(Registre->GestionnaireCourant(), RefPtr<IGestionnaireLoginClient>(Velmont));
    // These three calls carry no login information; they go to the manager the last successful
    // choice left current.
    Registre->SeReloguer(3, TVariant(std::int32_t{7}));
    Registre->MemoriserInfosLoginService(u"{svc}", TypeLoginChiffre::Create(u"a"),
                                         TypeMotDePasseChiffre::Create(u"b"));
    Registre->SeDeloguer();
    EXPECT_EQ(Velmont->Appels, (std::vector<String>{u"identifiants", u"loguer", u"reloguer",
                                                    u"memoriser {svc}", u"deloguer"}));
    EXPECT_EQ(Velmont->DerniereOption, 3);
    EXPECT_EQ(Velmont->DernierContexte, TVariant(std::int32_t{7}));

    // A plain information only supports the second; later calls follow it.
    const RefPtr<IInfosLogin> simple(Creer<TInfosLogin>());
    EXPECT_TRUE(Registre->SeLoguer(simple.get()));
    Registre->SeDeloguer();
    EXPECT_EQ(Simple->Appels, (std::vector<String>{u"identifiants", u"loguer", u"deloguer"}));
    EXPECT_EQ(Velmont->Appels.back(), u"deloguer");
    // Five calls are the ones listed above. A sixth would mean that the second login or the second
    // SeDeloguer had also reached the manager chosen before.
    EXPECT_EQ(Velmont->Appels.size(), 5u);
}

// Only the Velmont interface is registered here, so a plain information matches nothing. The
// message names the information's class, not the interface that was looked for.
TEST(GestionnairesLoginClientSeul, SansGestionnaireAdapteLeNomDeClasseEstDonne) {
    RefPtr<TManagerGestionnairesLoginClient> registre(Creer<TManagerGestionnairesLoginClient>());
    RefPtr<TGestionnaireLoginEssai> velmont(Creer<TGestionnaireLoginEssai>(u"velmont"));
    registre->AjouterGestionnaire(IInfosLoginVelmont::IID, velmont);
    EXPECT_TRUE(registre->SeLoguer(InfosVelmont().get()));

    const RefPtr<IInfosLogin> simple(Creer<TInfosLogin>());
    AttendreErreur([&] { registre->SeLoguer(simple.get()); },
                   u"Pas de gestionnaire login pour \"TInfosLogin\"");
    // The manager chosen before stays current.
    EXPECT_EQ(registre->GestionnaireCourant(), RefPtr<IGestionnaireLoginClient>(velmont));
    // A GUID registered twice.
    AttendreErreur([&] { registre->AjouterGestionnaire(IInfosLoginVelmont::IID, velmont); },
                   u"Doublons non autorisés");
}

// The fixture has two managers registered, yet the calls are refused: what counts is that a login
// has chosen one, not that the list holds some.
TEST_F(GestionnairesLoginClient, AvantTouteConnexionLesAppelsSontRefuses) {
    const String message =
        u"Aucune connexion en cours : il faut se connecter avant de se reconnecter, de se "
        u"déconnecter ou de mémoriser un identifiant.";
    AttendreErreur([&] { Registre->SeReloguer(0, TVariant()); }, message);
    AttendreErreur([&] { Registre->SeDeloguer(); }, message);
    AttendreErreur(
        [&] {
            Registre->MemoriserInfosLoginService(u"s", TypeLoginChiffre::Create(u"a"),
                                                 TypeMotDePasseChiffre::Create(u"b"));
        },
        message);

    // After Vider the manager chosen earlier is gone too.
    Registre->SeLoguer(InfosVelmont().get());
    // Vider empties two things, checked in turn below: the current manager, whose absence gives
    // the "no connection" message, and the list, whose absence makes a new login find no manager.
    Registre->Vider();
    EXPECT_FALSE(Registre->GestionnaireCourant());
    AttendreErreur([&] { Registre->SeReloguer(0, TVariant()); }, message);
    AttendreErreur([&] { Registre->SeLoguer(InfosVelmont().get()); },
                   u"Pas de gestionnaire login pour \"TInfosLoginVelmont\"");
    // Neither the refused calls nor the login after Vider reached the manager.
    EXPECT_EQ(Velmont->Appels, (std::vector<String>{u"identifiants", u"loguer"}));
}

// Creating a handler is enough to subscribe it to the registry's dispatcher. The null second
// argument means that it follows no server events.
TEST_F(GestionnairesLoginClient, LaReponseDuLoginEstAnnonceeAuxGestionsDeReponse) {
    RefPtr<TGestionReponseLoginEssai> premiere(Creer<TGestionReponseLoginEssai>(
        RefPtr<IManagerGestionnairesLoginClient>(Registre), nullptr));
    RefPtr<TGestionReponseLoginEssai> seconde(Creer<TGestionReponseLoginEssai>(
        RefPtr<IManagerGestionnairesLoginClient>(Registre), nullptr));
    Registre->SeLoguer(InfosVelmont().get());
    // ASSERT stops the test here if no answer came, since the next lines read element 0.
    ASSERT_EQ(premiere->Reponses.size(), 1u);
    EXPECT_EQ(premiere->Reponses[0].IdentUtilisateur, 12u);
    EXPECT_EQ(premiere->Reponses[0].Resultat, RRL_LoginOk);
    EXPECT_EQ(premiere->Reponses[0].Message, u"velmont");
    EXPECT_EQ(seconde->Reponses.size(), 1u);

    // The first subscriber that raises stops the dispatch; the manager
    // that fired the event receives the exception.
    premiere->Lever = true;
    // The first handler goes from 1 to 2 because it notes the answer before it raises; the second,
    // subscribed after it, stays at 1.
    AttendreErreur([&] { Registre->SeLoguer(InfosVelmont().get()); }, u"écran fermé");
    EXPECT_EQ(premiere->Reponses.size(), 2u);
    EXPECT_EQ(seconde->Reponses.size(), 1u);

    // Once gone, a handler hears nothing more.
    premiere = nullptr;
    // The first handler was still set to raise when it was released, so a subscription left behind
    // would make this login throw.
    Registre->SeLoguer(InfosVelmont().get());
    EXPECT_EQ(seconde->Reponses.size(), 2u);
}

TEST_F(GestionnairesLoginClient, LeGenreDeBaseSuitLesAnnoncesDuServeur) {
    TGestionnaireInvocateursMultiples evenementsServeur(geiAbandonner);
    RefPtr<TGestionReponseLoginEssai> reponse(Creer<TGestionReponseLoginEssai>(
        RefPtr<IManagerGestionnairesLoginClient>(Registre), &evenementsServeur));
    // The kind is 0 until the server announces one.
    EXPECT_EQ(reponse->GetGenreBase(), 0);
    auto annoncer = evenementsServeur.GetDiffuseurMethode<TInfosBasePublieeServeurChangeEvent>();
    // This information gives the archive kind from the start. If the handler read it at any event,
    // the loop below would already see the kind change; staying at 0 shows that it waits for
    // IBPS_GenreBaseChange.
    const RefPtr<IInfosBasePublieeServeur> archive(Creer<TInfosBasePublieeEssai>(GBD_BaseArchive));
    for (TypeEventInfosBasePublieeServeur autre :
         {IBPS_NomBaseChange, IBPS_IdentifiantBaseChange, IBPS_EtatChargeChange}) {
        annoncer(archive, autre);
        EXPECT_EQ(reponse->GetGenreBase(), 0) << "événement " << int(autre);
    }
    annoncer(archive, IBPS_GenreBaseChange);
    EXPECT_EQ(reponse->GetGenreBase(), GBD_BaseArchive);

    // Gone, it is no longer subscribed.
    auto invocateur =
        evenementsServeur.GetInvocateurMultipleMethode<TInfosBasePublieeServeurChangeEvent>();
    // One subscription before the release and none after. The last check looks at the registry's
    // own dispatcher, where the same handler had its login subscription.
    EXPECT_EQ(invocateur->NombreAbonnes(), 1);
    reponse = nullptr;
    EXPECT_EQ(invocateur->NombreAbonnes(), 0);
    EXPECT_EQ(Registre->GetGestionnaireEvenements()
                  ->GetInvocateurMultipleMethode<TEvenementReponseLoginClient>()
                  ->NombreAbonnes(),
              0);
}

}  // namespace
}  // namespace vx::tests
