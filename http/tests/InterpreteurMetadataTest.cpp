// The readers of an identity provider's metadata copy: which descriptor is
// read, the login URL, the signing certificates, the sorted claims, and
// what a missing, broken or half-readable copy gives.

#include <gtest/gtest.h>

#include "http/delegation/InterpreteurMetadata.h"
#include "http/tests/MetadataEssai.h"

namespace vx::tests {
namespace {

const Octets& CertA() {
    static const Octets c = CertificatOpenssl("/CN=idp-a");
    return c;
}
const Octets& CertB() {
    static const Octets c = CertificatOpenssl("/CN=idp-b");
    return c;
}

Octets EnOctets(const std::string& ATexte) {
    return Octets(ATexte.begin(), ATexte.end());
}

std::string KeyDescriptor(const std::string& AUse, const Octets& ACert) {
    return "<md:KeyDescriptor" + (AUse.empty() ? std::string() : " use=\"" + AUse + "\"") +
           "><ds:KeyInfo><ds:X509Data><ds:X509Certificate>\n" + Base64Utf8(ACert) +
           "\n</ds:X509Certificate></ds:X509Data></ds:KeyInfo></md:KeyDescriptor>";
}

std::string Saml(const std::string& ADescripteurs) {
    return "<?xml version=\"1.0\"?>"
           "<md:EntityDescriptor xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\" "
           "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
           "xmlns:saml=\"urn:oasis:names:tc:SAML:2.0:assertion\" entityID=\"idp\">" +
           ADescripteurs + "</md:EntityDescriptor>";
}

std::string Idp(const std::string& AProtocoles, const std::string& AContenu) {
    return "<md:IDPSSODescriptor protocolSupportEnumeration=\"" + AProtocoles + "\">" + AContenu +
           "</md:IDPSSODescriptor>";
}

std::string Sso(const std::string& ALiaison, const std::string& AUrl) {
    return "<md:SingleSignOnService Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-" +
           ALiaison + "\" Location=\"" + AUrl + "\"/>";
}

std::string Attribut(const std::string& ANom, const std::string& AConvivial) {
    return "<saml:Attribute Name=\"" + ANom + "\" FriendlyName=\"" + AConvivial + "\"/>";
}

const std::string kSaml2 = "urn:oasis:names:tc:SAML:2.0:protocol";

TEST(InterpreteurMetadataSaml, LitLePremierDescripteurSaml2) {
    const std::string document =
        Saml(Idp("urn:oasis:names:tc:SAML:1.1:protocol", Sso("Redirect", "https://ancien/sso")) +
             Idp("urn:autre " + kSaml2,
                 Sso("POST", "https://idp/post") + Sso("Redirect", "https://idp/sso") +
                     Sso("Redirect", "https://idp/second") + KeyDescriptor("signing", CertA()) +
                     KeyDescriptor("encryption", CertB()) + KeyDescriptor("", CertB()) +
                     KeyDescriptor("signing", CertB()) + Attribut("urn:b", "b") +
                     Attribut("urn:A", "A") + Attribut("urn:a", "a")));
    const auto r = TInterpreteurMetadataSaml::InterpreterOctets(EnOctets(document));
    EXPECT_EQ(r.ServeurWsFedContacte, scs_Contacte) << Utf16VersUtf8(r.Erreur);
    EXPECT_EQ(r.UrlLogin, u"https://idp/sso");
    ASSERT_EQ(r.CertificatsSignature.size(), 2u);
    EXPECT_EQ(r.CertificatsSignature[0]->NomSujet(CERT_SIMPLE_NAME_STR), u"idp-a");
    EXPECT_EQ(r.CertificatsSignature[1]->NomSujet(CERT_SIMPLE_NAME_STR), u"idp-b");
    const std::vector<TypeClaim> attendus = {{u"urn:A", u"A"}, {u"urn:a", u"a"}, {u"urn:b", u"b"}};
    EXPECT_EQ(r.Claims, attendus);
    EXPECT_TRUE(r.Erreur.empty());
}

TEST(InterpreteurMetadataSaml, SansRedirectNiDescripteurLeResultatEstVideEtContacte) {
    for (const std::string& document :
         {Saml(Idp(kSaml2, Sso("POST", "https://idp/post"))),
          Saml(Idp("urn:oasis:names:tc:SAML:1.1:protocol", Sso("Redirect", "https://x"))),
          Saml("")}) {
        const auto r = TInterpreteurMetadataSaml::InterpreterOctets(EnOctets(document));
        EXPECT_EQ(r.ServeurWsFedContacte, scs_Contacte) << document;
        EXPECT_TRUE(r.UrlLogin.empty());
        EXPECT_TRUE(r.Claims.empty());
        EXPECT_TRUE(r.CertificatsSignature.empty());
    }
}

TEST(InterpreteurMetadataSaml, FichierAbsentIllisibleOuSansUrl) {
    TDossierTemporaire dossier;
    EXPECT_EQ(TInterpreteurMetadataSaml::Interpreter(u"", u"").ServeurWsFedContacte, scs_Inconnu);
    // A URL whose copy is not there yet, or a named file that is missing.
    EXPECT_EQ(TInterpreteurMetadataSaml::Interpreter(u"", u"https://idp/md").ServeurWsFedContacte,
              scs_Erreur);
    const auto absent =
        TInterpreteurMetadataSaml::Interpreter(CheminTexte(dossier / "saml_x.xml"), u"");
    EXPECT_EQ(absent.ServeurWsFedContacte, scs_Erreur);
    EXPECT_NE(absent.Erreur.find(u"saml_x.xml"), String::npos);

    const std::string complet = Saml(Idp(kSaml2, Sso("Redirect", "https://idp/sso")));
    for (const std::string& contenu :
         {std::string("pas du XML"), complet.substr(0, 120), std::string()}) {
        const auto chemin = dossier.Ecrire("saml.xml", contenu);
        const auto r = TInterpreteurMetadataSaml::Interpreter(CheminTexte(chemin), u"");
        EXPECT_EQ(r.ServeurWsFedContacte, scs_Erreur) << contenu;
        EXPECT_EQ(r.Erreur.rfind(u"Erreur Lecture Fichier XML", 0), 0u) << Utf16VersUtf8(r.Erreur);
    }
    const auto chemin = dossier.Ecrire("saml.xml", complet);
    EXPECT_EQ(TInterpreteurMetadataSaml::Interpreter(CheminTexte(chemin), u"").UrlLogin,
              u"https://idp/sso");
}

TEST(InterpreteurMetadataSaml, UnEchecGardeCeQuiAEteLu) {
    // The second certificate is not one: the login URL and the first
    // certificate stay, the attributes are not reached.
    const std::string casse =
        "<md:KeyDescriptor use=\"signing\"><ds:KeyInfo><ds:X509Data><ds:X509Certificate>"
        "AAECAwQF</ds:X509Certificate></ds:X509Data></ds:KeyInfo></md:KeyDescriptor>";
    const auto r = TInterpreteurMetadataSaml::InterpreterOctets(EnOctets(
        Saml(Idp(kSaml2, Sso("Redirect", "https://idp/sso") + KeyDescriptor("signing", CertA()) +
                             casse + Attribut("urn:a", "a")))));
    EXPECT_EQ(r.ServeurWsFedContacte, scs_Erreur);
    EXPECT_EQ(r.Erreur.rfind(u"Impossible de charger le certificat [0x", 0), 0u)
        << Utf16VersUtf8(r.Erreur);
    EXPECT_EQ(r.UrlLogin, u"https://idp/sso");
    EXPECT_EQ(r.CertificatsSignature.size(), 1u);
    EXPECT_TRUE(r.Claims.empty());
    // Text that is not Base64 fails the same way.
    const auto pasBase64 = TInterpreteurMetadataSaml::InterpreterOctets(EnOctets(
        Saml(Idp(kSaml2,
                 "<md:KeyDescriptor use=\"signing\"><ds:KeyInfo><ds:X509Data><ds:X509Certificate>"
                 "@@@</ds:X509Certificate></ds:X509Data></ds:KeyInfo></md:KeyDescriptor>"))));
    EXPECT_EQ(pasBase64.ServeurWsFedContacte, scs_Erreur);
    EXPECT_EQ(pasBase64.Erreur.rfind(u"Impossible de charger le certificat [0x8009310B] : ", 0), 0u)
        << Utf16VersUtf8(pasBase64.Erreur);

    // An attribute without friendly name: the array keeps its length with
    // the unread entry empty, unsorted.
    const auto a = TInterpreteurMetadataSaml::InterpreterOctets(
        EnOctets(Saml(Idp(kSaml2, Attribut("urn:z", "z") + "<saml:Attribute Name=\"urn:y\"/>" +
                                      Attribut("urn:a", "a")))));
    EXPECT_EQ(a.ServeurWsFedContacte, scs_Erreur);
    const std::vector<TypeClaim> lus = {{u"urn:z", u"z"}, {}, {}};
    EXPECT_EQ(a.Claims, lus);
}

std::string WsFed(const std::string& AType, const std::string& AContenu) {
    return "<EntityDescriptor xmlns=\"urn:oasis:names:tc:SAML:2.0:metadata\" entityID=\"sts\">"
           "<RoleDescriptor xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:fed=\"http://docs.oasis-open.org/wsfed/federation/200706\" "
           "xmlns:auth=\"http://docs.oasis-open.org/wsfed/authorization/200706\" "
           "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" xsi:type=\"" +
           AType +
           "\" protocolSupportEnumeration=\"http://docs.oasis-open.org/wsfed/federation/200706\">" +
           AContenu + "</RoleDescriptor></EntityDescriptor>";
}

std::string Claim(const std::string& AUri, const std::string& ADescription) {
    return "<auth:ClaimType " + (AUri.empty() ? std::string() : "Uri=\"" + AUri + "\"") + ">" +
           (ADescription.empty() ? std::string()
                                 : "<auth:Description>" + ADescription + "</auth:Description>") +
           "</auth:ClaimType>";
}

const std::string kPassif =
    "<fed:PassiveRequestorEndpoint><wsa:EndpointReference "
    "xmlns:wsa=\"http://www.w3.org/2005/08/addressing\"><wsa:Address>https://sts/adfs/ls/"
    "</wsa:Address></wsa:EndpointReference></fed:PassiveRequestorEndpoint>";

TEST(InterpreteurMetadataWsFed, LitLeServiceDeJetonsDeSecurite) {
    const std::string signe =
        "<KeyDescriptor use=\"signing\"><ds:KeyInfo><ds:X509Data><ds:X509Certificate>" +
        Base64Utf8(CertA()) + "</ds:X509Certificate></ds:X509Data></ds:KeyInfo></KeyDescriptor>";
    const auto r = TInterpreteurMetadataWsFed::InterpreterOctets(EnOctets(WsFed(
        "fed:SecurityTokenServiceType",
        signe + kPassif + "<fed:ClaimTypesOffered>" + Claim("urn:nom", "Nom") +
            Claim("urn:sans", "") + Claim("urn:groupe", "Groupe") + "</fed:ClaimTypesOffered>")));
    EXPECT_EQ(r.ServeurWsFedContacte, scs_Contacte) << Utf16VersUtf8(r.Erreur);
    EXPECT_EQ(r.ParamAuthWsFed.UrlLogin, u"https://sts/adfs/ls/");
    ASSERT_EQ(r.CertificatsSignature.size(), 1u);
    EXPECT_EQ(r.CertificatsSignature[0]->NomSujet(CERT_SIMPLE_NAME_STR), u"idp-a");
    // Without description first, then by description.
    const std::vector<TypeClaim> attendus = {
        {u"urn:sans", u""}, {u"urn:groupe", u"Groupe"}, {u"urn:nom", u"Nom"}};
    EXPECT_EQ(r.ParamAuthWsFed.Claims, attendus);
    EXPECT_TRUE(r.ParamAuthWsFed.URLMetadataServeur.empty());
}

TEST(InterpreteurMetadataWsFed, AutreTypeOuSansClaimsOuClaimSansUri) {
    const auto autre = TInterpreteurMetadataWsFed::InterpreterOctets(
        EnOctets(WsFed("fed:ApplicationServiceType", kPassif)));
    EXPECT_EQ(autre.ServeurWsFedContacte, scs_Contacte);
    EXPECT_TRUE(autre.ParamAuthWsFed.UrlLogin.empty());

    const auto sansClaims = TInterpreteurMetadataWsFed::InterpreterOctets(
        EnOctets(WsFed("fed:SecurityTokenServiceType", kPassif)));
    EXPECT_EQ(sansClaims.ServeurWsFedContacte, scs_Contacte);
    EXPECT_EQ(sansClaims.ParamAuthWsFed.UrlLogin, u"https://sts/adfs/ls/");
    EXPECT_TRUE(sansClaims.ParamAuthWsFed.Claims.empty());

    const auto sansUri = TInterpreteurMetadataWsFed::InterpreterOctets(
        EnOctets(WsFed("fed:SecurityTokenServiceType",
                       kPassif + "<fed:ClaimTypesOffered>" + Claim("urn:nom", "Nom") +
                           Claim("", "X") + "</fed:ClaimTypesOffered>")));
    EXPECT_EQ(sansUri.ServeurWsFedContacte, scs_Erreur);
    EXPECT_EQ(sansUri.ParamAuthWsFed.UrlLogin, u"https://sts/adfs/ls/");
    const std::vector<TypeClaim> lus = {{u"urn:nom", u"Nom"}};
    EXPECT_EQ(sansUri.ParamAuthWsFed.Claims, lus);
}

TEST(InterpreteurMetadataWsFed, FichierAbsentOuRien) {
    TDossierTemporaire dossier;
    EXPECT_EQ(TInterpreteurMetadataWsFed::Interpreter(u"", u"").ServeurWsFedContacte, scs_Inconnu);
    EXPECT_EQ(TInterpreteurMetadataWsFed::Interpreter(CheminTexte(dossier / "f.xml"), u"https://x")
                  .ServeurWsFedContacte,
              scs_Erreur);
    const auto chemin = dossier.Ecrire("f.xml", "<EntityDescriptor");
    EXPECT_EQ(
        TInterpreteurMetadataWsFed::Interpreter(CheminTexte(chemin), u"").ServeurWsFedContacte,
        scs_Erreur);
}

}  // namespace
}  // namespace vx::tests
