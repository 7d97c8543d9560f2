// The instanciators of the settings that keep a metadata copy: what the
// factory makes gets the module's update service and special folders, and
// the secondary URLs a derived instanciator supplies.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "http/delegation/ParametresDelegationSaml.h"
#include "http/delegation/ParametresDelegationWsFed.h"
#include "http/tests/MetadataEssai.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx::tests {
namespace {

constexpr TGUID kId = Guid("{11111111-2222-3333-4444-555555555555}");
const std::string kIdTexte = "{11111111-2222-3333-4444-555555555555}";

// An instanciator of a program that serves secondary URLs.
template <class I>
class TAvecUrlsSecondaires : public I {
protected:
    RefPtr<IFournisseurUrlSecondaires> GetFournisseurUrlSecondaires() override {
        return Supports<IFournisseurUrlSecondaires>(
            Creer<TFournisseurUrlsEssai>(std::vector<String>{u"https://secondaire/"})
                ->CommeInterface());
    }
};

// The module's services for one test; none afterwards.
struct TServicesModule {
    RefPtr<TGestionnaireEssai> Gestionnaire = Creer<TGestionnaireEssai>();
    RefPtr<TDossierSpecialEssai> Dossiers = Creer<TDossierSpecialEssai>();
    TServicesModule() { DefinirServicesMetadataDelegation(Gestionnaire.get(), Dossiers.get()); }
    ~TServicesModule() { DefinirServicesMetadataDelegation(nullptr, nullptr); }
};

struct TCasInstanciateur {
    const char* Protocole;
    RefPtr<IInstanciateurParametresDelegationAuthentification> (*Creer)();
    std::string Fichier;
    String NomParDefaut;
};

template <class I>
RefPtr<IInstanciateurParametresDelegationAuthentification> Instanciateur() {
    return Supports<IInstanciateurParametresDelegationAuthentification>(
        vx::Creer<TAvecUrlsSecondaires<I>>()->CommeInterface());
}

const TCasInstanciateur kCas[] = {
    {"SAML", &Instanciateur<TInstanciateurParametresDelegationSaml>, "saml_", u""},
    {"WS-Federation", &Instanciateur<TInstanciateurParametresDelegationWsFed>,
     "federationmetadata_", u"ADFS"},
};

TEST(InstanciateurParametresDelegation, DonneLesServicesDuModuleEtLesUrlsSecondaires) {
    for (const auto& c : kCas) {
        SCOPED_TRACE(c.Protocole);
        TServicesModule services;
        auto p = c.Creer()->Instancier(kId, u"", kId);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->GetId(), kId);
        EXPECT_EQ(p->GetNom(), c.NomParDefaut);
        EXPECT_EQ(
            services.Gestionnaire->Appels,
            (std::vector<std::string>{"Abonner", "Declarer " + kIdTexte + " " + c.Fichier +
                                                     kIdTexte + ".xml /donnees/ 0,0,False,True"}));

        auto document = TXMLUtils::NouveauDocument();
        auto entite =
            document->CreateElementNS(u"urn:oasis:names:tc:SAML:2.0:metadata", u"EntityDescriptor");
        document->AppendChild(entite.get());
        auto alimentation = Supports<IAlimentationMetadata>(p);
        ASSERT_TRUE(alimentation);
        alimentation->AlimenterMetadata(entite.get(), nullptr);
        EXPECT_NE(Utf16VersUtf8(document->GetXml()).find("https://secondaire/"), std::string::npos)
            << Utf16VersUtf8(document->GetXml());

        alimentation = nullptr;
        p = nullptr;
        EXPECT_EQ(services.Gestionnaire->Appels.back(), "Desabonner");
    }
}

TEST(InstanciateurParametresDelegation, SansArgumentNiIdentifiantNiService) {
    TServicesModule services;
    for (const auto& c : kCas) {
        SCOPED_TRACE(c.Protocole);
        auto instanciateur = Supports<IInstanciateur>(c.Creer());
        ASSERT_TRUE(instanciateur);
        auto p =
            Supports<IParametresDelegationAuthentification>(instanciateur->InstancierInterface());
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->GetId().EstNul());
        EXPECT_TRUE(p->GetNom().empty());
    }
    EXPECT_TRUE(services.Gestionnaire->Appels.empty());
}

}  // namespace
}  // namespace vx::tests
