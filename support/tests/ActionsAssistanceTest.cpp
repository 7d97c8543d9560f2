// The support window's ready-made actions: their captions, colours and
// sections, when they show, the links they open (recorded by a test
// opener) and the call-back asked of the loopback customer site.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "application/identite/InformationApplication.h"
#include "application/liens/LiensVelmont.h"
#include "foundation/services/ServicesApplication.h"
#include "support/actions/ActionsAssistanceCP.h"
#include "support/tests/ContactAssistanceEssai.h"
#include "testing/OuvreurEnregistreur.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/tests/MessagesNotes.h"

namespace vx {
namespace {

// Only the country varies from one call to the next. The fixed version 2024.1.0.7 comes back in
// the links as "version=2024.1.0.7" and in the call-back request as the numbers 2024 and 1.
RefPtr<IInformationApplication> Information(TypePaysDistribution APays) {
    return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"Console", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 7}, TypePlateforme::win64,
        APays, 0));
}

// SessionsHttp stays unset here: the test that really calls the site sets it on its own copy
// before it executes the action.
TypeDonneesActionAssistanceCP Donnees(TypePaysDistribution APays = FRANCE) {
    TypeDonneesActionAssistanceCP d;
    d.InformationApplication = Information(APays);
    d.NumeroClient = u"12345";
    return d;
}

// The call-back and the forum: the two that show only sometimes.
class TAAS_ForumEssai : public TAAS_AccederForumDiscussionCP {
public:
    using TAAS_AccederForumDiscussionCP::TAAS_AccederForumDiscussionCP;
    // Does nothing, so a test can build the action and ask for its visibility, caption or picture
    // without opening the forum.
    void Execute() override {}
};

// The forum test writes to options shared by the whole process, so the fixture copies them before
// the test body and puts them back afterwards.
class ActionsAssistance : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so FOptions is still valid when it is copied
    // back. It also runs when an assertion has ended the test early.
    ~ActionsAssistance() override { OptionsCommunProduits() = FOptions; }
    TInscriptionCacheImages FCache;
    // A copy by value: what a test later writes through OptionsCommunProduits() does not change
    // it.
    TypeOptionsCommunProduits FOptions = OptionsCommunProduits();
};

TEST_F(ActionsAssistance, LeRappelSelonLePaysDeDistribution) {
    const std::pair<TypePaysDistribution, TypeGenreVisibiliteActionAssistance> cas[] = {
        {FRANCE, GVAA_Visible},     {ITALIE, GVAA_Visible},    {SUISSE, GVAA_Visible},
        {BELGIQUE, GVAA_Invisible}, {PAYSBAS, GVAA_Invisible}, {CANADA, GVAA_Invisible},
    };
    // Both answers are covered, three countries each, so an action that ignored its country would
    // fail half of the cases.
    for (const auto& [pays, attendu] : cas) {
        SCOPED_TRACE(static_cast<int>(pays));
        EXPECT_EQ(TAAS_ContacterParTelephoneCP(Donnees(pays)).Visibilite(), attendu);
    }
    // Data without application information gives no country to judge by: the action hides instead
    // of failing.
    EXPECT_EQ(TAAS_ContacterParTelephoneCP(TypeDonneesActionAssistanceCP{}).Visibilite(),
              GVAA_Invisible);
}

TEST_F(ActionsAssistance, LeForumSuitLOptionCommune) {
    // One object is asked twice with the option changed in between. Visibilite must read the
    // option at each call; a value kept from construction would fail one of the two expectations.
    TAAS_ForumEssai forum(Donnees());
    OptionsCommunProduits().DemandeAccesForum.actif = false;
    EXPECT_EQ(forum.Visibilite(), GVAA_Invisible);
    OptionsCommunProduits().DemandeAccesForum.actif = true;
    EXPECT_EQ(forum.Visibilite(), GVAA_Visible);
}

TEST_F(ActionsAssistance, LibellesCouleursEtSections) {
    // One row per action. Service tells which of the two families, TActionService or
    // TActionReponse, the action must belong to.
    struct Cas {
        std::unique_ptr<TActionAssistance> Action;
        const char16_t* Caption;
        TColor Couleur;
        const char16_t* Image;
        bool Service;
    };
    const auto d = Donnees();
    // A plain array filled in place, because the unique_ptr makes Cas impossible to copy, which a
    // vector's initializer list would require.
    Cas cas[] = {
        {std::make_unique<TAAS_ForumEssai>(d), u"Forum de discussion", clNone, u"AssistanceForum",
         false},
        {std::make_unique<TAAS_AccederAideEnLigne>(d), u"Base de connaissances", clNone,
         u"AssistanceAide", false},
        {std::make_unique<TAAS_AccederFaq>(d), u"FAQ", clNone, u"AssistanceFAQ", false},
        {std::make_unique<TAAS_AccederTutoriels>(d), u"Tutoriels vidéos", clNone, u"AssistanceTuto",
         false},
        {std::make_unique<TAAS_AccederDocumentation>(d), u"Documentation", clNone,
         u"AssistanceDocumentation", false},
        {std::make_unique<TAAS_AccederRGPD>(d), u"RGPD", clNone, u"AssistanceRGPD", false},
        {std::make_unique<TAAS_ContacterParTelephoneCP>(d), u"Etre contacté par téléphone",
         TColor(0x2D7C6D), u"AssistanceTel", true},
        {std::make_unique<TAAS_AccesTelechargementMiseAJour>(d), u"Télécharger la mise à jour",
         TColor(0x158CBC), u"AssistanceTelechargement", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Caption));
        EXPECT_EQ(c.Action->Caption(), c.Caption);
        EXPECT_EQ(c.Action->CaptionClr(), c.Couleur);
        // Compares addresses: the action must hand out the cache's own picture, not a copy of it.
        EXPECT_EQ(c.Action->Image(), GetImageRessource(c.Image));
        // The two casts take opposite expectations, so an action that belonged to both families,
        // or to neither, would fail.
        EXPECT_EQ(dynamic_cast<TActionService*>(c.Action.get()) != nullptr, c.Service);
        EXPECT_EQ(dynamic_cast<TActionReponse*>(c.Action.get()) != nullptr, !c.Service);
    }
}

TEST_F(ActionsAssistance, LesPagesDuSiteEtLeTelechargement) {
    const String site = SiteVelmont();
    const String produit = GetCodeProduitLien(PZX_OV);
    // The third action is built for Belgium, so that the country in the link is seen to follow the
    // data; the first two keep the default, France.
    const std::pair<std::unique_ptr<TAAS_AccederSiteVelmontCP>, const char16_t*> pages[] = {
        {std::make_unique<TAAS_AccederFaq>(Donnees()), u"AssistanceFaq"},
        {std::make_unique<TAAS_AccederAideEnLigne>(Donnees()), u"AssistanceAideEnLigne"},
        {std::make_unique<TAAS_AccederRGPD>(Donnees(BELGIQUE)), u"AssistanceRGPD"},
    };
    for (const auto& [action, page] : pages) {
        // Recognises the Belgian action by its address: pages[2] expects "BE", the other two "FR".
        const String distrib = action.get() == pages[2].first.get() ? u"BE" : u"FR";
        // The whole link is compared, which also fixes the order of its parameters. The language
        // stays "fr" for Belgium while the distribution changes.
        EXPECT_EQ(action->Lien(), site + u"redirect.php?produit=" + produit + u"&page=" + page +
                                      u"&version=2024.1.0.7&distrib=" + distrib +
                                      u"&lg=fr&flag=ServiceAssistance");
    }
    TAAS_AccesTelechargementMiseAJour telechargement(Donnees());
    EXPECT_NE(telechargement.Lien().find(u"page=TelechMAJ"), String::npos);
    EXPECT_NE(telechargement.Lien().find(u"&flag=ServiceAssistance"), String::npos);

    // Must exist before the first Execute, so that the links are recorded by it.
    tests::TOuvreurEnregistreur ouvreur;
    pages[0].first->Execute();
    telechargement.Execute();
    // A bound on the wait: an opening that never comes ends in a failed comparison below instead
    // of a test that hangs.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The recorder's text holds one line per opened link, each ended by a line feed, so counting
    // line feeds counts the openings.
    const auto lignes = [&] {
        const std::string ouverts = ouvreur.Ouverts();
        return std::count(ouverts.begin(), ouverts.end(), '\n');
    };
    while (lignes() < 2 && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Compares the complete text, so the order counts too: the page first, then the download.
    EXPECT_EQ(ouvreur.Ouverts(), Utf16VersUtf8(pages[0].first->Lien()) + "\n" +
                                     Utf16VersUtf8(telechargement.Lien()) + "\n");
}

// A picture the action owns goes with it; one of the cache stays.
class TImageComptee : public TGraphic {
public:
    // Keeps a reference to the caller's flag, which must outlive the picture since the destructor
    // writes to it.
    explicit TImageComptee(bool& ALiberee) : FLiberee(ALiberee) {}
    ~TImageComptee() override { FLiberee = true; }
    int Width() const override { return 1; }
    int Height() const override { return 1; }
    void Dessiner(TCanvas&, const TRect&, std::uint8_t) const override {}
    void LoadFromStream(TStream&) override {}
    void SaveToStream(TStream&) const override {}

private:
    bool& FLiberee;
};

TEST_F(ActionsAssistance, UneImagePossedeeEstLibereeCelleDuCacheNon) {
    bool liberee = false;
    {
        // Built without a picture: a null one must be accepted and cause no trouble when the
        // action is destroyed.
        TActionQuestion question(u"Nouveautés", nullptr, clNone, u"https://x.example/");
        TAAS_ForumEssai forum(Donnees());
        // A minimal service action that receives its picture through a unique_ptr and therefore
        // owns it, unlike the forum action, whose picture belongs to the cache.
        struct TQuestionPossedante : TActionService {
            using TActionService::TActionService;
            TypeGenreVisibiliteActionAssistance Visibilite() override { return GVAA_Visible; }
            void Execute() override {}
        } possedante(u"A", std::make_unique<TImageComptee>(liberee), clNone);
        // The picture has changed hands but must still exist; it may go only with the action, at
        // the closing brace.
        EXPECT_FALSE(liberee);
        EXPECT_EQ(question.Visibilite(), GVAA_Visible);
    }
    EXPECT_TRUE(liberee);
    // The cache's picture is still the one it gives.
    TGraphic* image = GetImageRessource(u"AssistanceForum");
    // Stops the test here on null, since the next line reads the picture.
    ASSERT_NE(image, nullptr);
    EXPECT_GT(image->Width(), 0);
}

class RappelTelephonique : public tests::TestServicesAssistance {
protected:
    TInscriptionCacheImages FCache;
};

TEST_F(RappelTelephonique, LActionDemandeLeRappelAuSiteEtOuvreSaReponse) {
    tests::TOuvreurEnregistreur ouvreur;
    tests::TMessagesNotesInscrits messages;
    // Switzerland is one of the countries where the call-back shows, and it gives the "CH" looked
    // for in the request.
    TypeDonneesActionAssistanceCP d = Donnees(SUISSE);
    d.SessionsHttp = FSessions;
    // The action is a temporary destroyed at the end of this statement, while the answer is still
    // awaited below, so the request must be able to finish without it.
    TAAS_ContacterParTelephoneCP(d).Execute();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Three ways out: the link opened, a message shown, or twenty seconds gone. Leaving on a
    // message makes a failure show at once.
    while (ouvreur.Ouverts().empty() && messages->Textes.empty() &&
           std::chrono::steady_clock::now() < limite) {
        // The idle services are run by hand at each turn, as nothing else in this loop runs them.
        TServicesApplication::Invoquer(dsiIdle);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(messages->Textes.empty());
    EXPECT_EQ(ouvreur.Ouverts(), "https://127.0.0.1/connecte\n");
    const auto requetes = FServeur.RequetesVers("/site/demanderappeltelephonique-connect.php");
    // Exactly one request, and a stop otherwise, because the loop below reads the first element.
    ASSERT_EQ(requetes.size(), 1u);
    for (const char* partie :
         {"<idclient>12345</idclient>", "<distribution>CH</distribution>",
          "<produit>Console</produit>", "<Numero>2024</Numero><Numero>1</Numero>"})
        EXPECT_NE(requetes[0].Corps.find(partie), std::string::npos) << partie;
}

}  // namespace
}  // namespace vx
