// The console's HTTP services at start-up: its sessions object registered
// for the whole program, and the lower layers' requests going through it.

#include <gtest/gtest.h>

#include <typeinfo>

#include "application/identite/InformationApplication.h"
#include "application/requetes/I_RequeteHttpThread.h"
#include "console/demarrage/ServicesHttpConsole.h"
#include "foundation/text/Utf.h"
#include "http/tests/SessionsClientsHttpEssai.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {
namespace {

// Every named folder is the test's "Commun"; the names asked are kept.
class TDossiersEssai : public Implements<TObjetInterfacable, IDossierSpecial> {
public:
    explicit TDossiersEssai(String ACommun) : FCommun(std::move(ACommun)) {}
    String GetDossier(std::uint8_t, TypeNiveauDossierSpecial, std::uint8_t, StringView) override {
        return {};
    }
    String GetDossierNomme(StringView ANom, std::uint8_t, TypeNiveauDossierSpecial, std::uint8_t,
                           StringView) override {
        Noms.emplace_back(ANom);
        return FCommun;
    }
    String GetDossierContexte(IContexteExecution*) override { return {}; }
    String GetDossierApplication() override { return {}; }
    bool SetDossierApplication(StringView) override { return false; }
    std::vector<String> Noms;

private:
    String FCommun;
};

TEST(ServicesHttpConsole, SessionsDeBaseInscritesLeTempsDuProgramme) {
    tests::TEnvironnementSessionsHttp env;
    RefPtr<TDossiersEssai> dossiers(Creer<TDossiersEssai>(env.DossierCommun()));
    RefPtr<IInformationApplication> info(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
        TypePlateforme::linux64, FRANCE, 0));
    auto& extensions = TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
    {
        TServicesHttpConsole services(*info, *dossiers);
        RefPtr<ISessionsClientsHttp> inscrites;
        ASSERT_TRUE(extensions.TryGet(inscrites));
        EXPECT_EQ(inscrites.get(), services.Sessions());
        // The base class itself: it never asks anybody for credentials.
        auto* objet = dynamic_cast<TSessionsClientsHttp*>(inscrites.get());
        ASSERT_NE(objet, nullptr);
        EXPECT_EQ(typeid(*objet), typeid(TSessionsClientsHttp));
        EXPECT_EQ(dossiers->Noms, std::vector<String>{u"Commun"});
        // Its user agent names the machine.
        const std::string agent =
            Utf16VersUtf8(objet->ThreadConfig()->GetCopieConfig().GetUserAgent());
        const std::string fin =
            "; " + Utf16VersUtf8(UtilitairesIpHlpApi::GetNomCompletMachine()) + ")";
        EXPECT_EQ(agent.rfind("ORVANNE_ADMINSERVEURHTTP/2024.1.0.5 (64bit; FR; Windows ", 0), 0u)
            << agent;
        ASSERT_GT(agent.size(), fin.size());
        EXPECT_EQ(agent.substr(agent.size() - fin.size()), fin);
        // The lower layers' requests now start, on these sessions: a port
        // nobody listens on gives the HTTP client's own failure.
        TypeRequeteHttpThread r;
        r.Url = u"http://127.0.0.1:1/";
        r.ConnectTimeout = 5000;
        RefPtr<IRequeteHttpThread> requete = DemarrerRequeteHttpThread(r);
        requete->AttendreFin();
        ASSERT_TRUE(requete->GetErreur());
        EXPECT_THROW(std::rethrow_exception(requete->GetErreur()), EExceptionWinhttp);
        EXPECT_TRUE(requete->GetStatut().empty());
    }
    // Taken back at the end.
    EXPECT_FALSE(extensions.Connait(ISessionsClientsHttp::IID));
    EXPECT_THROW(DemarrerRequeteHttpThread(TypeRequeteHttpThread{}), Exception);
}

}  // namespace
}  // namespace vx
