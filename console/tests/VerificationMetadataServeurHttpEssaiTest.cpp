// The test server's metadata checks, over the remote calls: the server
// fetches the address (the certificate checked against its own trusted
// authorities), reads the document and answers the console on the check's
// notification with the call identifier it was given, later when told to;
// a failure names its reason and leaves the stored configuration as it
// was.

#include <gtest/gtest.h>

#include "console/tests/MetadataServeurHttpEssai.h"
#include "foundation/core/Guid.h"

namespace vx::tests {
namespace {

class VerificationMetadataServeurHttp : public TestMetadataServeurHttp {
protected:
    void SetUp() override {
        TestMetadataServeurHttp::SetUp();
        if (HasFatalFailure()) return;
        InvocateurSaml = Serveur->GetInvocateurNotifications(TypeInfo_INotifASIntegrationSaml());
        InvocateurWsFed = Serveur->GetInvocateurNotifications(TypeInfo_INotifASIntegrationWsFed());
        ASSERT_TRUE(InvocateurSaml && InvocateurWsFed);
        InvocateurSaml->Abonner(static_cast<INotifASIntegrationSaml*>(Abonne.get()), false);
        InvocateurWsFed->Abonner(static_cast<INotifASIntegrationWsFed*>(Abonne.get()), false);
    }
    void TearDown() override {
        if (InvocateurSaml)
            InvocateurSaml->Desabonner(static_cast<INotifASIntegrationSaml*>(Abonne.get()));
        if (InvocateurWsFed)
            InvocateurWsFed->Desabonner(static_cast<INotifASIntegrationWsFed*>(Abonne.get()));
    }
    bool Attendre(std::size_t ANombre) {
        AttendreQue([&] { return Abonne->Vues.size() >= ANombre; });
        return Abonne->Vues.size() >= ANombre;
    }

    RefPtr<TAbonneVerificationsEssai> Abonne = Creer<TAbonneVerificationsEssai>();
    RefPtr<IInvocateurMultiple> InvocateurSaml;
    RefPtr<IInvocateurMultiple> InvocateurWsFed;
};

TEST_F(VerificationMetadataServeurHttp, UnDocumentServiDonneUrlDeLoginEtClaims) {
    const TGUID appel = NouveauGuid();
    Saml()->VerifierUrlMetadata(appel, Url("saml.xml"));
    ASSERT_TRUE(Attendre(1));
    const ReponseVerificationVue& r = Abonne->Vues[0];
    EXPECT_EQ(r.Appel, appel);
    EXPECT_TRUE(r.Reussite) << Utf16VersUtf8(r.Message);
    EXPECT_EQ(r.Etat, scs_Contacte);
    EXPECT_EQ(r.UrlLogin, u"https://idp.essai/sso");
    EXPECT_EQ(r.Claims, (std::vector<TypeClaim>{{u"urn:oid:2.5.4.4", u"sn"},
                                                {u"urn:oid:0.9.2342.19200300.100.1.1", u"uid"}}));

    // The same through the WS-Federation check, its answer a "WsFed" text.
    auto wsFed = Supports<IFournisseurInformationWsFed>(
        Extension->CreerFournisseurNouvelleConfiguration(daWsFed));
    ASSERT_TRUE(wsFed);
    const TGUID appelWsFed = NouveauGuid();
    wsFed->VerifierUrlMetadata(appelWsFed, Url("wsfed.xml"));
    ASSERT_TRUE(Attendre(2));
    EXPECT_EQ(Abonne->Vues[1].Appel, appelWsFed);
    EXPECT_TRUE(Abonne->Vues[1].Reussite) << Utf16VersUtf8(Abonne->Vues[1].Message);
    EXPECT_EQ(Abonne->Vues[1].UrlLogin, u"https://sts.essai/adfs/ls/");
    EXPECT_EQ(Abonne->Vues[1].Claims.size(), 3u);
}

TEST_F(VerificationMetadataServeurHttp, UnEchecDonneSaRaisonEtNeChangePasLaConfiguration) {
    const String autreAutorite =
        Utf8VersUtf16("https://127.0.0.1:" + std::to_string(Etrangers.Port()) + "/saml.xml");
    struct Cas {
        String Url;
        const char* Raison;
    };
    // A server of the same authority that answers 404.
    TServeurHttpsEssai introuvable(Pki.Serveur);
    const Cas cas[] = {
        {Url("page.xml"), "n'est pas celui d'un fournisseur d'identité"},
        {Url("casse.xml"), "Erreur Lecture Fichier XML"},
        // s_server answers a missing file with its error text.
        {Url("absent.xml"), "Erreur Lecture Fichier XML"},
        {Utf8VersUtf16(introuvable.Url("/saml.xml")), "le serveur a répondu 404"},
        {autreAutorite, "le certificat du serveur n'est pas reconnu"},
        {u"https://127.0.0.1:1/saml.xml", "le serveur ne répond pas"},
    };
    const auto avant = Saml();
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(Utf16VersUtf8(cas[i].Url));
        const TGUID appel = NouveauGuid();
        Saml()->VerifierUrlMetadata(appel, cas[i].Url);
        ASSERT_TRUE(Attendre(i + 1));
        const ReponseVerificationVue& r = Abonne->Vues[i];
        EXPECT_EQ(r.Appel, appel);
        EXPECT_FALSE(r.Reussite);
        EXPECT_EQ(r.Etat, scs_Erreur);
        EXPECT_NE(Utf16VersUtf8(r.Message).find(cas[i].Raison), std::string::npos)
            << Utf16VersUtf8(r.Message);
        EXPECT_NE(r.Message.find(cas[i].Url), String::npos) << Utf16VersUtf8(r.Message);
    }
    Extension->Actualiser();
    const auto apres = Saml();
    EXPECT_EQ(apres->GetServeurSamlContacte(), avant->GetServeurSamlContacte());
    EXPECT_EQ(apres->GetUrlMetadataServeur(), avant->GetUrlMetadataServeur());
    EXPECT_EQ(apres->GetUrlLogin(), avant->GetUrlLogin());
    EXPECT_EQ(apres->GetClaims(), avant->GetClaims());
}

TEST_F(VerificationMetadataServeurHttp, UneReponseRetardeeArriveApresLaSuivante) {
    ASSERT_TRUE(Commande({essai::kCommandeRetardVerificationMetadata, "1500"}));
    const TGUID ancien = NouveauGuid();
    const TGUID nouveau = NouveauGuid();
    Saml()->VerifierUrlMetadata(ancien, Url("page.xml"));
    Saml()->VerifierUrlMetadata(nouveau, Url("saml.xml"));
    ASSERT_TRUE(Attendre(2));
    EXPECT_EQ(Abonne->Vues[0].Appel, nouveau);
    EXPECT_TRUE(Abonne->Vues[0].Reussite);
    EXPECT_EQ(Abonne->Vues[1].Appel, ancien);
    EXPECT_FALSE(Abonne->Vues[1].Reussite);
    EXPECT_FALSE(Commande({essai::kCommandeRetardVerificationMetadata, "x"}));
}

}  // namespace
}  // namespace vx::tests
