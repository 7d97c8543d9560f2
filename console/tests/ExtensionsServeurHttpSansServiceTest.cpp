// The web server's publication and security extensions on a server that
// offers neither service: how they register with their entity, when the
// publication reads itself again, and what each command does without the
// service.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/tests/DialoguesEssai.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// Checks both extensions on a simulated server entity that offers neither web service. The fixture
// makes each extension on first request, and its construction registers it with the entity, which
// then owns it. Tests drive the entity by setting EtatSimule and calling GetEtat, or by running a
// refresh pass, and compare the count of readings. Commands are judged by the exception raised,
// the messages noted and the refreshes left pending.
constexpr char16_t kNonRecensePublication[] =
    u"Service non recensé {4C49B33C-2928-420F-9ACB-1A6D5BDAC317}";
constexpr char16_t kNonRecenseSecurite[] =
    u"Service non recensé {1BBC9DEE-20E5-4BFF-A1C2-2A84951ECB55}";

// Nothing is registered until a test calls Publication() or Securite(), so a test meets only the
// extensions it asks for.
class ExtensionsServeurHttpSansService : public TestDialogues,
                                         protected TServeurAdministreEssaiSeul {
protected:
    // Set before any extension exists. The test of state changes counts on it: its first step
    // simulates this same state and expects no reading.
    ExtensionsServeurHttpSansService() { Serveur->EtatSimule = kEtatServeurInaccessible; }
    // Creates on the first call and hands back the same object afterwards; a second creation on
    // the same entity would raise the duplicate error.
    TPublicationComptee& Publication() {
        if (!FPublication) FPublication = Creer<TPublicationComptee>(*Serveur, u"Journal");
        return *FPublication;
    }
    TSecuriteComptee& Securite() {
        if (!FSecurite) FSecurite = Creer<TSecuriteComptee>(*Serveur);
        return *FSecurite;
    }
    // Tests that expect no message first assert Empile(): without a registered stack nothing is
    // noted, and an empty list would prove nothing.
    TMessagesTitresEmpiles Vus;

private:
    // Owned by the server.
    TPublicationComptee* FPublication = nullptr;
    TSecuriteComptee* FSecurite = nullptr;
};

TEST_F(ExtensionsServeurHttpSansService,
       LaPublicationSInscritSousSaClasseEtSuitLesPassagesComplets) {
    TPublicationComptee& publication = Publication();
    EXPECT_EQ(Serveur->GetExtension<TGestionASPublicationServeurHttp>(), &publication);
    EXPECT_EQ(Utf16VersUtf8(publication.NomOnglet()), "Journal");
    EXPECT_EQ(&publication.Entite(), Serveur.get());
    EXPECT_FALSE(publication.Infos().Publie);
    EXPECT_FALSE(publication.Infos().BaseChargee);
    EXPECT_TRUE(publication.Infos().NomBaseAssociee.empty());
    EXPECT_TRUE(publication.Parametres().ListeAdressesEcoutes.empty());

    // The partial pass runs first, so the count of 1 below can come only from the full pass.
    Serveur->Actualisation()->Actualiser(false);
    EXPECT_EQ(publication.Lectures, 0) << "read by a pass that is not a full one";
    Serveur->Actualisation()->Actualiser(true);
    EXPECT_EQ(publication.Lectures, 1);
}

TEST_F(ExtensionsServeurHttpSansService, LaPublicationSeRelitUneFoisParChangementDEtat) {
    TPublicationComptee& publication = Publication();
    struct Pas {
        std::uint8_t Etat;
        int Lectures;
    };
    // Lectures is a running total, not a count per step: inaccessible, in service twice, stopped
    // twice gives 0, 1, 1, 2, 2.
    const std::vector<Pas> pas = {{kEtatServeurInaccessible, 0},
                                  {kEtatServeurEnService, 1},
                                  {kEtatServeurEnService, 1},
                                  {kEtatServeurArrete, 2},
                                  {kEtatServeurArrete, 2}};
    for (const Pas& p : pas) {
        Serveur->EtatSimule = p.Etat;
        // Setting EtatSimule is followed by this call so that the entity meets the new state; the
        // reading is expected by the time it returns.
        Serveur->GetEtat();
        EXPECT_EQ(publication.Lectures, p.Lectures) << "state " << int(p.Etat);
    }
}

TEST_F(ExtensionsServeurHttpSansService, UneSecondePublicationEstRefuseeSansToucherLaPremiere) {
    TPublicationComptee& premiere = Publication();
    AttendreErreur([&] { Creer<TPublicationComptee>(*Serveur, u"Options"); },
                   u"Doublons non autorisés");
    EXPECT_EQ(Serveur->GetExtension<TGestionASPublicationServeurHttp>(), &premiere);
    EXPECT_EQ(Utf16VersUtf8(premiere.NomOnglet()), "Journal");
    // The refused one heard nothing: it never subscribed.
    Serveur->EtatSimule = kEtatServeurEnService;
    Serveur->GetEtat();
    // Exactly one reading also shows that the refusal left the first extension's own subscription
    // working.
    EXPECT_EQ(premiere.Lectures, 1);
}

TEST_F(ExtensionsServeurHttpSansService, SansServiceLaLectureEtLArretNeFontRien) {
    ASSERT_TRUE(Vus.Empile());
    TPublicationComptee& publication = Publication();
    publication.Actualiser();
    publication.ArreterPublication();
    EXPECT_TRUE(Vus.Vus().empty());
    // A refresh may be queued rather than run at once, so the queue is checked as well as the
    // messages.
    EXPECT_FALSE(Traitements->ExisteTraitementEnAttente()) << "a refresh was asked";
    EXPECT_FALSE(publication.Infos().Publie);
}

TEST_F(ExtensionsServeurHttpSansService, SansServicePublierEtAutoriserLesJournauxLevent) {
    ASSERT_TRUE(Vus.Empile());
    TPublicationComptee& publication = Publication();
    // Wrapped in functions so that both commands go through the same checks; nom tells in a
    // failure which one it was.
    const std::vector<std::pair<const char*, std::function<void()>>> commandes = {
        {"Publier", [&] { publication.Publier(); }},
        {"SetAutoriserLogADistance", [&] { publication.SetAutoriserLogADistance(true); }},
    };
    for (const auto& [nom, commande] : commandes) {
        SCOPED_TRACE(nom);
        AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>(commande, kNonRecensePublication);
        EXPECT_TRUE(Vus.Vus().empty());
        EXPECT_FALSE(Traitements->ExisteTraitementEnAttente());
        EXPECT_EQ(publication.Lectures, 0);
    }
}

TEST_F(ExtensionsServeurHttpSansService, LaSecuriteSInscritSansSeFaireRafraichir) {
    TSecuriteComptee& securite = Securite();
    EXPECT_EQ(Serveur->GetExtension<TGestionASSecuriteHttp>(), &securite);
    EXPECT_EQ(&securite.Entite(), Serveur.get());
    Serveur->Actualisation()->Actualiser(true);
    Serveur->Actualisation()->Actualiser(false);
    EXPECT_EQ(securite.Lectures, 0);
    AttendreErreur([&] { Creer<TSecuriteComptee>(*Serveur); }, u"Doublons non autorisés");
    EXPECT_EQ(Serveur->GetExtension<TGestionASSecuriteHttp>(), &securite);
}

// Unlike the publication, whose reading is silent without its service, the security extension
// raises even from Actualiser.
TEST_F(ExtensionsServeurHttpSansService, SansServiceLaSecuriteLeveSansRienMontrer) {
    ASSERT_TRUE(Vus.Empile());
    TSecuriteComptee& securite = Securite();
    const std::vector<std::pair<const char*, std::function<void()>>> appels = {
        {"Actualiser", [&] { securite.Actualiser(); }},
        {"AjouterIPAdressePrivilegiee", [&] { securite.AjouterIPAdressePrivilegiee(u"10.0.0.1"); }},
        {"ModifierIPAdresseAutorisee",
         [&] { securite.ModifierIPAdresseAutorisee(u"10.0.0.1", u"10.0.0.2"); }},
        {"SetDureeExpirationSession", [&] { securite.SetDureeExpirationSession(30); }},
        {"EffacerBlackList", [&] { securite.EffacerBlackList(); }},
    };
    for (const auto& [nom, appel] : appels) {
        SCOPED_TRACE(nom);
        AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>(appel, kNonRecenseSecurite);
    }
    EXPECT_TRUE(Vus.Vus().empty());
    // The 30 asked for above must not be kept when the call fails: the duration stays at 0.
    EXPECT_EQ(securite.Parametres().DureeExpirationSession, 0);
}

}  // namespace
}  // namespace vx::tests
