// The machine's default proxy settings, in a machine store of the test's
// own folder.

#include <gtest/gtest.h>

#include <fstream>

#include "http/proxy/InfoProxyHttp.h"
#include "platform/http/ProxyParDefaut.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {
namespace {

namespace pf = plateforme;

class ProxyParDefaut : public ::testing::Test {
protected:
    void SetUp() override {
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale, Machine());
    }
    void TearDown() override { pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale, ""); }
    std::string Machine() const { return (FDossier.Chemin() / "machine").string(); }

    tests::TDossierTemporaire FDossier;
};

TEST_F(ProxyParDefaut, SansReglagePasDeProxyPuisCeQuiEstEcrit) {
    EXPECT_EQ(TypeInfoProxyHttp::GetConfigProxyParDefaut(),
              (TypeInfoProxyHttp{WINHTTP_ACCESS_TYPE_NO_PROXY, u"", u""}));
    const TypeInfoProxyHttp reglage{WINHTTP_ACCESS_TYPE_NAMED_PROXY, u"http=p:8080;https=q:8443",
                                    u"<local>;intra.é"};
    TypeInfoProxyHttp::SetConfigProxyParDefaut(reglage);
    EXPECT_EQ(TypeInfoProxyHttp::GetConfigProxyParDefaut(), reglage);
}

TEST_F(ProxyParDefaut, ValeurDUnAutreTypeEtRefusDEcriture) {
    ASSERT_EQ(pf::EcrireValeurRegistre(pf::RacineRegistre::MachineLocale, pf::kClefProxyParDefaut,
                                       "TypeAcces", pf::ValeurTexte("3")),
              pf::ERROR_SUCCESS);
    try {
        (void)TypeInfoProxyHttp::GetConfigProxyParDefaut();
        ADD_FAILURE() << "a text where a number is expected";
    } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Code(), pf::ERROR_INVALID_DATA);
        EXPECT_NE(e.Message().find(u"(WinHttpGetDefaultProxyConfiguration - 0x0000000D)"),
                  String::npos);
    }
}

TEST_F(ProxyParDefaut, UnMagasinQuOnNePeutEcrireRefuseLeReglage) {
    // A store folder below a plain file cannot be made, whoever asks.
    { std::ofstream fichier(FDossier / "fichier"); }
    pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale,
                               (FDossier / "fichier").string() + "/machine");
    try {
        TypeInfoProxyHttp::SetConfigProxyParDefaut({WINHTTP_ACCESS_TYPE_NO_PROXY, u"", u""});
        ADD_FAILURE() << "the machine store cannot be written";
    } catch (const EExceptionWinhttp& e) {
        EXPECT_NE(e.Code(), 0u);
        EXPECT_NE(e.Message().find(u"(WinHttpSetDefaultProxyConfiguration - 0x"), String::npos);
    }
}

}  // namespace
}  // namespace vx
