// The delegation records travel by their class names: the test server reads
// each one it is sent and writes it back as received.

#include <gtest/gtest.h>

#include "http/delegation/DeclarationsDelegation.h"
#include "http/delegation/ParametresDelegationEduConnect.h"
#include "http/delegation/RecordsDelegationWsFedAS.h"
#include "invocation/tests/BoucleEssai.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/serveur_essai/ServicesEssai.vxd.h"

namespace vx::essai {
namespace {

class DelegationServeurEssai : public ::testing::Test, protected TConnexionServeurEssai {
protected:
    void SetUp() override {
        DeclarerClassesDelegation();
        Connecter(Boucle.Attente(), TransportEssai::Tcp);
        if (HasFatalFailure()) return;
        Service = TConnexionServeurEssai::Service<IServiceEssai>();
        ASSERT_TRUE(Service) << "the test service was not handed out";
    }
    void TearDown() override {
        Service = nullptr;
        Deconnecter();
    }
    template <class I>
    RefPtr<I> Echo(TObjetSerialisable* AObjet) {
        return Supports<I>(Service->EchoObjet(Supports<IFSTout>(AObjet->CommeInterface())));
    }

    TBoucleEssai Boucle;
    RefPtr<IServiceEssai> Service;
};

TEST_F(DelegationServeurEssai, ChaqueProtocoleRevientTelQuel) {
    RefPtr<TDelegationCASAS> cas = Creer<TDelegationCASAS>();
    cas->FProtocole = daCAS;
    cas->FUrlDeService = u"https://web.fr/cas";
    RefPtr<TParametresASDelegationCAS> configCas =
        TParametresASDelegationCAS::CreerPourUrl(u"https://s/");
    configCas->FNom = u"Académie";
    configCas->FParamAuthCas.Initialiser();
    configCas->FParamAuthCas.UrlServeurCas = u"https://cas.fr";
    cas->FParametres = {Supports<IParametresASDelegation>(configCas->CommeInterface())};
    auto casLu = Echo<IDelegationCASAS>(cas.get());
    ASSERT_TRUE(casLu);
    EXPECT_EQ(casLu->GetUrlDeService(), u"https://web.fr/cas");
    ASSERT_EQ(casLu->GetParametres().size(), 1u);
    auto configCasLue = Supports<IParametresASDelegationCAS>(casLu->GetParametres()[0]);
    ASSERT_TRUE(configCasLue);
    EXPECT_EQ(configCasLue->GetNom(), u"Académie");
    EXPECT_TRUE(configCasLue->GetParamAuthCas() == configCas->FParamAuthCas);

    RefPtr<TDelegationWsFedAS> wsFed = Creer<TDelegationWsFedAS>();
    wsFed->FProtocole = daWsFed;
    RefPtr<TParametresASDelegationWsFed> configWsFed = Creer<TParametresASDelegationWsFed>();
    configWsFed->FParamAuthWsFed.UrlLogin = u"https://idp/login";
    configWsFed->FParamAuthWsFed.Claims = {{u"urn:a", u"A"}};
    wsFed->FParametres = {Supports<IParametresASDelegation>(configWsFed->CommeInterface())};
    auto wsFedLu = Echo<IDelegationWsFedAS>(wsFed.get());
    ASSERT_TRUE(wsFedLu);
    ASSERT_EQ(wsFedLu->GetParametres().size(), 1u);
    auto configWsFedLue = Supports<IParametresASDelegationWsFed>(wsFedLu->GetParametres()[0]);
    ASSERT_TRUE(configWsFedLue);
    EXPECT_TRUE(configWsFedLue->GetParamAuthWsFed() == configWsFed->FParamAuthWsFed);

    RefPtr<TDelegationSamlAS> saml = Creer<TDelegationSamlAS>();
    saml->FProtocole = daSAML;
    saml->FUrlDeService = u"https://web.fr/saml";
    saml->FParametres = {Supports<IParametresASDelegation>(
        TParametresASDelegationSaml::CreerPourUrl(u"https://web.fr/saml")->CommeInterface())};
    auto samlLu = Echo<IDelegationSamlAS>(saml.get());
    ASSERT_TRUE(samlLu);
    ASSERT_EQ(samlLu->GetParametres().size(), 1u);
    EXPECT_TRUE(Supports<IParametresASDelegationSaml>(samlLu->GetParametres()[0]));

    RefPtr<TDelegationEduConnectAS> eduConnect = Creer<TDelegationEduConnectAS>();
    eduConnect->FProtocole = daEduConnect;
    RefPtr<TParametresASDelegationEduConnect> configEdu =
        Creer<TParametresASDelegationEduConnect>();
    configEdu->FUrlsServiceDeclarees = {u"https://a/", u"https://b/"};
    eduConnect->FParametres = {Supports<IParametresASDelegation>(configEdu->CommeInterface())};
    auto eduLu = Echo<IDelegationEduConnectAS>(eduConnect.get());
    ASSERT_TRUE(eduLu);
    ASSERT_EQ(eduLu->GetParametres().size(), 1u);
    auto configEduLue = Supports<IParametresASDelegationEduConnect>(eduLu->GetParametres()[0]);
    ASSERT_TRUE(configEduLue);
    EXPECT_EQ(configEduLue->GetUrlsServiceDeclarees(), configEdu->FUrlsServiceDeclarees);
}

}  // namespace
}  // namespace vx::essai
