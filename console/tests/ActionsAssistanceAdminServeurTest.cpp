// The support actions bound to an administered server: what the web
// server's provider answers, when each server action shows, and that a
// refused login runs nothing (no request to the customer site, no screen
// capture) while an accepted one reaches the site's test peer.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <typeinfo>
#include <vector>

#include "console/assistance/ActionsAssistanceAdminServeur.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "foundation/services/ServicesApplication.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "support/tests/ContactAssistanceEssai.h"
#include "testing/OuvreurEnregistreur.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/tests/MessagesNotes.h"

namespace vx::tests {
namespace {

// A server whose connection the test sets.
class TServeurConnectable : public TServeurAdministreEssai {
public:
    using TServeurAdministreEssai::TServeurAdministreEssai;
    // Answers from Connecte, so a test breaks or restores the connection by assignment alone, with
    // no peer to stop. The field starts true, which the login tests below rely on since they don't
    // set it.
    bool EstConnecte() override { return Connecte; }
    bool Connecte = true;
};

// The web server's e-mail, its capture and its dialog noted.
class TMailNote : public TAAS_ContacterParMailAdminServeurOV {
public:
    using TAAS_ContacterParMailAdminServeurOV::TAAS_ContacterParMailAdminServeurOV;
    // Captures counts the attempts, and Lancements gains one entry for each mail launched. An
    // empty Lancements therefore means that no launch took place, which differs from a launch with
    // zero attachments (one entry of value 0).
    int Captures = 0;
    std::vector<std::size_t> Lancements;

protected:
    // Counts the call and hands back a null attachment, so that no real screen capture is made.
    // The accepted case below still expects one attachment in the list passed to LancerCourrier.
    RefPtr<IPieceJointeCourrierAssistance> CreerCapture() override {
        ++Captures;
        return nullptr;
    }
    // Keeps the number of attachments and launches nothing. The attachments themselves are not
    // retained.
    void LancerCourrier(const TypePiecesJointesCourrierAssistance& APieces) override {
        Lancements.push_back(APieces.size());
    }
};

class ActionsAssistanceAdminServeur : public TestServicesAssistance {
protected:
    // gtest builds a new fixture for each test, so the forum option is switched on again here
    // whatever value an earlier test left. The server's application information must be set before
    // DonneesCP is called, as it is copied from there.
    ActionsAssistanceAdminServeur() {
        Seul.Serveur->SetInformationApplication(InformationConsoleEssai());
        OptionsCommunProduits().DemandeAccesForum.actif = true;
    }
    // Builds the data afresh at each call from the server's present information. The client number
    // is the one looked for later in the request body, as <idclient>12345</idclient>.
    TypeDonneesActionAssistanceCP DonneesCP() {
        TypeDonneesActionAssistanceCP d;
        d.InformationApplication = Seul.Serveur->InformationApplication();
        d.SessionsHttp = FSessions;
        d.NumeroClient = u"12345";
        return d;
    }
    // Carries the bare pointer of the server that Seul holds, so an action built on it must not be
    // run after the fixture is gone.
    TypeDonneesActionAssistanceAdminServeur Donnees() { return {Seul.Serveur.get()}; }
    // Runs the idle services until the site's test peer has ARequetes
    // requests, at most 20 s.
    void AttendreRequetes(std::size_t ARequetes) {
        // The steady clock keeps the deadline independent of changes to the system time. Reaching
        // it ends the wait without a failure, so the caller has to check the number of requests
        // itself.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (FServeur.Requetes().size() < ARequetes &&
               std::chrono::steady_clock::now() < limite) {
            // The requests advance in the idle services: sleeping alone would leave the wait to
            // run out. The short pause keeps the loop from spinning.
            TServicesApplication::Invoquer(dsiIdle);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Declared before Seul, hence built before the server and destroyed after it.
    TInscriptionCacheImages Cache;
    TServeurAdministreEssaiSur<TServeurConnectable> Seul;
};

TEST_F(ActionsAssistanceAdminServeur, LeFournisseurDonneLeForumLesPagesPuisLesServices) {
    TFournisseurActionsAssistanceAdminServeurOV f(Seul.Serveur.get(), u"AssistanceLogoOV");
    EXPECT_EQ(f.GetContexte(), u"AssistanceLogoOV");
    EXPECT_EQ(f.DonneesCP().InformationApplication, Seul.Serveur->InformationApplication());
    EXPECT_FALSE(f.DonneesCP().EnModeClient);
    EXPECT_TRUE(f.GetQuestions().empty());
    EXPECT_TRUE(f.GetFooters().empty());
    // Lists the dynamic type of each action in order. The comparison is exact: a derived action
    // does not pass for its base, and two actions swapped make the test fail.
    const auto types = [](const ActionsAssistance& AActions) {
        std::vector<std::string> t;
        for (const auto& a : AActions) t.push_back(typeid(*a).name());
        return t;
    };
    // The positions matter to the next test too, which reads the forum at the front and the five
    // pages at indexes 1 to 5.
    EXPECT_EQ(types(f.GetReponses()),
              (std::vector<std::string>{
                  typeid(TAAS_AccederForumDiscussionAdminServeurOV).name(),
                  typeid(TAAS_AccederAideEnLigne).name(), typeid(TAAS_AccederFaq).name(),
                  typeid(TAAS_AccederTutoriels).name(), typeid(TAAS_AccederDocumentation).name(),
                  typeid(TAAS_AccederRGPD).name()}));
    EXPECT_EQ(types(f.GetServices()),
              (std::vector<std::string>{typeid(TAAS_ContacterParMailAdminServeurOV).name(),
                                        typeid(TAAS_ContacterParTelephoneAdminServeur).name(),
                                        typeid(TAAS_AccesTelechargementMiseAJour).name()}));
}

TEST_F(ActionsAssistanceAdminServeur, LesActionsDuServeurNeSeMontrentQueServeurConnecte) {
    struct Cas {
        bool Entite, Connecte, Forum;
        TypeGenreVisibiliteActionAssistance AttenduForum, AttenduMail, AttenduTelephone;
    };
    // Each row gives the entity, the connection and the forum option, then the visibilities
    // expected. With {true, true, false}, the option hides the forum alone; with {true, false,
    // true}, the lost connection hides all three server actions although the option is on.
    for (const Cas& c : {Cas{true, true, true, GVAA_Visible, GVAA_Visible, GVAA_Visible},
                         Cas{true, true, false, GVAA_Invisible, GVAA_Visible, GVAA_Visible},
                         Cas{true, false, true, GVAA_Invisible, GVAA_Invisible, GVAA_Invisible},
                         Cas{false, true, true, GVAA_Invisible, GVAA_Invisible, GVAA_Invisible}}) {
        // Set even for the row without an entity, where the server is connected and the option on:
        // the missing entity is then the sole reason for the three actions to be hidden.
        Seul.Serveur->Connecte = c.Connecte;
        OptionsCommunProduits().DemandeAccesForum.actif = c.Forum;
        TFournisseurActionsAssistanceAdminServeurOV f(c.Entite ? Seul.Serveur.get() : nullptr,
                                                      u"AssistanceLogoOV");
        // Without an entity, the call-back still knows the distribution.
        TypeDonneesActionAssistanceCP d = f.DonneesCP();
        d.InformationApplication = InformationConsoleEssai();
        const TypeDonneesActionAssistanceAdminServeur s{c.Entite ? Seul.Serveur.get() : nullptr};
        const std::string nom =
            std::to_string(c.Entite) + std::to_string(c.Connecte) + std::to_string(c.Forum);
        EXPECT_EQ(f.GetReponses().front()->Visibilite(), c.AttenduForum) << nom;
        EXPECT_EQ(f.GetServices().front()->Visibilite(), c.AttenduMail) << nom;
        EXPECT_EQ(TAAS_ContacterParTelephoneAdminServeur(d, s).Visibilite(), c.AttenduTelephone)
            << nom;
        // The site's pages and the download show whatever the server.
        for (std::size_t i = 1; i < 6; ++i)
            EXPECT_EQ(f.GetReponses().at(i)->Visibilite(), GVAA_Visible) << nom << i;
        EXPECT_EQ(f.GetServices().back()->Visibilite(), GVAA_Visible) << nom;
    }
}

TEST_F(ActionsAssistanceAdminServeur, UnLoginRefuseNeDemandeRienAuSite) {
    TOuvreurEnregistreur ouvreur;
    TMessagesNotesInscrits messages;
    Seul.Serveur->Authentifie = false;
    TAAS_AccederForumDiscussionAdminServeur(DonneesCP(), Donnees()).Execute();
    TAAS_ContacterParTelephoneAdminServeur(DonneesCP(), Donnees()).Execute();
    // One login check for each Execute: two here, and four at the end of the test once both
    // actions have run again. A refusal is thus not remembered, and the second action asks anew.
    EXPECT_EQ(Seul.Serveur->Verifications, 2);
    // The idle services run a while: nothing was posted.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < fin) TServicesApplication::Invoquer(dsiIdle);
    EXPECT_TRUE(FServeur.Requetes().empty());

    // Accepted: both reach the site, the forum as an administrator.
    Seul.Serveur->Authentifie = true;
    TAAS_AccederForumDiscussionAdminServeur(DonneesCP(), Donnees()).Execute();
    // The forum's request must have arrived before the telephone's is made; otherwise
    // Requetes()[0], examined below, could be either of them.
    AttendreRequetes(1);
    TAAS_ContacterParTelephoneAdminServeur(DonneesCP(), Donnees()).Execute();
    AttendreRequetes(2);
    // Fatal, because the checks that follow index the list, and AttendreRequetes returns normally
    // on a timeout.
    ASSERT_EQ(FServeur.Requetes().size(), 2u);
    EXPECT_EQ(FServeur.RequetesVers("/site/demanderappeltelephonique-connect.php").size(), 1u);
    EXPECT_NE(FServeur.Requetes()[0].Corps.find("<idclient>12345</idclient>"), std::string::npos);
    EXPECT_EQ(Seul.Serveur->Verifications, 4);
}

TEST_F(ActionsAssistanceAdminServeur, LeCourrierDuServeurWebNeCaptureQuApresLeLogin) {
    Seul.Serveur->Authentifie = false;
    TMailNote refuse(DonneesCP(), Donnees());
    refuse.Execute();
    EXPECT_EQ(refuse.Captures, 0) << "no capture for a request that is not made";
    EXPECT_TRUE(refuse.Lancements.empty());

    Seul.Serveur->Authentifie = true;
    TMailNote accepte(DonneesCP(), Donnees());
    accepte.Execute();
    EXPECT_EQ(accepte.Captures, 1);
    // The braces make a list of one element of value 1: a single launch, with a single attachment.
    EXPECT_EQ(accepte.Lancements, (std::vector<std::size_t>{1}));

    // Without a server: nothing either.
    TMailNote sansServeur(DonneesCP(), TypeDonneesActionAssistanceAdminServeur{});
    // Authentifie is still true at this point, so it is the null server, and not a refused login,
    // that stops the action.
    sansServeur.Execute();
    EXPECT_EQ(sansServeur.Captures, 0);
}

}  // namespace
}  // namespace vx::tests
