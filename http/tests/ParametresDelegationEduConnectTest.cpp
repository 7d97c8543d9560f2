// The EduConnect form of the delegation settings, with and without a CAS
// instanciator in the factory, and its configuration record.

#include <gtest/gtest.h>

#include "foundation/text/Encodage.h"
#include "http/delegation/ParametresDelegationEduConnect.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "serialisation/xml/XMLUtils.h"
#include "users/delegation/FabriqueDelegationAuthentification.h"

namespace vx::tests {
namespace {

// Exercises the EduConnect settings through a fixture that undoes changes to the two pieces of
// global state the cases touch, the instanciators registered in the factory and the hub's
// production flag. Inner CAS settings appear only where AvecCas has run first; without it the
// cases look at what the settings hold by themselves, such as the name, the pilot flag and the
// declared URLs. XML and binary forms are written and read back in memory, so nothing depends on
// files or on a server.
constexpr TGUID kId = Guid("{11111111-2222-3333-4444-555555555555}");
constexpr TGUID kSource = Guid("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");

class ParametresDelegationEduConnect : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test body early, so the next test doesn't inherit a
    // registered CAS instanciator or the flag left at false by the last pass of a loop.
    void TearDown() override {
        TFabriqueDelegationAuthentification::Nettoyer();
        OptionsCommunProduits().HubDelegationAuthentification.serveurProduction = FProduction;
    }
    void AvecCas() {
        TFabriqueDelegationAuthentification::AjouterInstanciateurParametres(
            daCAS, Creer<TInstanciateurParametresDelegationCas>());
    }
    // The initialiser runs while gtest builds a new fixture for a test, before its body can change
    // the flag; TearDown writes this value back.
    bool FProduction = OptionsCommunProduits().HubDelegationAuthentification.serveurProduction;
};

using PEduConnect = RefPtr<TParametresDelegationEduConnect>;

TEST_F(ParametresDelegationEduConnect, CasInterieurPointeVersLeHub) {
    AvecCas();
    for (const bool production : {true, false}) {
        OptionsCommunProduits().HubDelegationAuthentification.serveurProduction = production;
        // Created after the flag is set, and anew in each pass, so the address can follow the
        // current value: true expects Production, false PreProduction.
        PEduConnect p = Creer<TParametresDelegationEduConnect>(kId, u"", kSource);
        EXPECT_EQ(p->GetProtocole(), daEduConnect);
        auto cas = p->GetParametresCas();
        ASSERT_TRUE(cas);
        const TypeParamAuthCas parametres = cas->GetParamAuthCas();
        EXPECT_TRUE(parametres.LoginDirect);
        EXPECT_EQ(parametres.UrlServeurCas, production ? AdressesHubEduConnect().Production
                                                       : AdressesHubEduConnect().PreProduction);
        EXPECT_TRUE(parametres.UrlServeurCas.ends_with(u"/EduConnect/cas"));
        EXPECT_EQ(cas->GetIdSourceIdentifiant(), kSource);
        // The inner settings follow the source identifier.
        p->Initialiser(kId, u"n", kId);
        // cas was fetched before Initialiser, so the inner object has to be updated in place; had
        // it been replaced, this pointer would still show kSource.
        EXPECT_EQ(cas->GetIdSourceIdentifiant(), kId);
    }
    // An empty name stays empty through the instanciator.
    RefPtr<TInstanciateurParametresDelegationEduConnect> i =
        Creer<TInstanciateurParametresDelegationEduConnect>();
    // The WS-Federation instanciator differs here: it turns an empty name into ADFS.
    EXPECT_EQ(i->Instancier(kId, u"", kId)->GetNom(), u"");
}

TEST_F(ParametresDelegationEduConnect, SansInstanciateurCasRienNeLeTouche) {
    PEduConnect p = Creer<TParametresDelegationEduConnect>(kId, u"n", kSource);
    EXPECT_FALSE(p->GetParametresCas());
    p->Initialiser(kId, u"m", kId);
    auto document = TXMLUtils::NouveauDocumentAvecRacine(u"C");
    p->SerialiserDansXml(document->GetDocumentElement().get(), true);
    // The element was just written by the same settings in full form, and the reading still
    // answers False.
    EXPECT_FALSE(p->DeserialiserDepuisXml(document->GetDocumentElement().get(), 3));
    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    p->Serialiser(&f, {});
    // Writing leaves the stream at its end; reading must start again from the first byte.
    f.GetFlux()->SetPosition(0);
    p->Deserialiser(&f, {});
    EXPECT_FALSE(p->GetParametresCas());
    // The name given by Initialiser, not the "n" of the constructor, has to survive the XML
    // reading and the binary round trip.
    EXPECT_EQ(p->GetNom(), u"m");
}

TEST_F(ParametresDelegationEduConnect, PiloteEtUrlsDeclareesEnXml) {
    PEduConnect p = Creer<TParametresDelegationEduConnect>(kId, u"n", kSource);
    p->SetUrlsServiceDeclarees({u"https://a/", u"https://b/"});
    p->AjouterUrlServiceDeclaree(u"https://c/");
    for (const bool pilote : {false, true}) {
        p->SetPilote(pilote);
        auto document = TXMLUtils::NouveauDocumentAvecRacine(u"C");
        auto element = document->GetDocumentElement();
        // Written in the summary form too.
        p->SerialiserDansXml(element.get(), false);
        EXPECT_EQ(XMLUtils::NoeudExiste(element.get(), u"Pilote"), pilote);
        PEduConnect lu = Creer<TParametresDelegationEduConnect>();
        // The reader starts with the opposite flag and a stale URL, so a reading that left them
        // alone would fail. With pilote False no Pilote node is written and lu starts at True: the
        // missing node must bring it back to False.
        lu->SetPilote(!pilote);
        lu->AjouterUrlServiceDeclaree(u"https://ancienne/");
        lu->DeserialiserDepuisXml(element.get(), 3);
        EXPECT_EQ(lu->GetPilote(), pilote);
        EXPECT_EQ(lu->GetUrlsServiceDeclarees(),
                  (std::vector<String>{u"https://a/", u"https://b/", u"https://c/"}));
    }
}

TEST_F(ParametresDelegationEduConnect, EnregistrementDeConfiguration) {
    for (const std::vector<String>& urls :
         {std::vector<String>{}, std::vector<String>{u"https://a/", u"https://b/"}}) {
        RefPtr<TDelegationEduConnectAS> d = Creer<TDelegationEduConnectAS>();
        d->FProtocole = daEduConnect;
        RefPtr<TParametresASDelegationEduConnect> c = Creer<TParametresASDelegationEduConnect>();
        c->FUrlsServiceDeclarees = urls;
        d->FParametres = {Supports<IParametresASDelegation>(c->CommeInterface())};
        TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
        // Written as an interface and read back without naming a class, so the stream itself must
        // carry what is needed to rebuild both the record and the parameters nested in it.
        f.WriteInterface(d->CommeInterface(), {});
        f.GetFlux()->SetPosition(0);
        auto lu = Supports<IDelegationEduConnectAS>(f.ReadInterface({}));
        ASSERT_TRUE(lu);
        ASSERT_EQ(lu->GetParametres().size(), 1u);
        auto config = Supports<IParametresASDelegationEduConnect>(lu->GetParametres()[0]);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->GetUrlsServiceDeclarees(), urls);
    }
}

}  // namespace
}  // namespace vx::tests
