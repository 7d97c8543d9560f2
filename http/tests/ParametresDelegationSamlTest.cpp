// The SAML settings: the metadata copy's upkeep through the update
// service, what a reading leaves, the XML and binary forms, the copy from
// other settings, and the service-provider descriptor.

#include <gtest/gtest.h>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Encodage.h"
#include "http/delegation/ParametresDelegationSaml.h"
#include "http/tests/MetadataEssai.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx::tests {
namespace {

// Drives the SAML settings against an update service that records its calls in Appels.
// TAvecService holds that service with a temporary folder: a case sets a URL, compares the
// recorded calls, then Repondre writes a metadata copy and notifies the subscriber, which makes
// the settings read it and change state. Cases on the XML and binary forms mostly do without the
// service, and setters then only keep values. The descriptor cases go through TDescripteur, which
// parses the produced text again before it is queried.
constexpr TGUID kId = Guid("{11111111-2222-3333-4444-555555555555}");
// Serves both as the identifier of an answer meant for other settings and as the identity of a
// copied source, which must not replace kId.
constexpr TGUID kAutre = Guid("{99999999-2222-3333-4444-555555555555}");
// The text form of kId as it appears in the recorded calls; change the two together.
const std::string kIdTexte = "{11111111-2222-3333-4444-555555555555}";

using PSaml = RefPtr<TParametresDelegationSaml>;

// The settings through the SAML interface (the class answers several tables).
IParametresDelegationAuthentificationSaml* Intf(const PSaml& AParametres) {
    // The pointer holds no reference of its own, so the PSaml passed in must outlive its use.
    return static_cast<IParametresDelegationAuthentificationSaml*>(AParametres.get());
}

const Octets& CertIdp() {
    // Created on first use and then shared, so two metadata texts built for the same login URL are
    // identical and differ only by that URL otherwise.
    static const Octets c = CertificatOpenssl("/CN=idp-saml");
    return c;
}

// Holds just what the readings look for: one signing certificate, one redirect login address and
// one claim. AUrlLogin goes into the Location attribute as it is, so it must need no XML escaping.
std::string MetadataIdp(const std::string& AUrlLogin) {
    return "<md:EntityDescriptor xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\" "
           "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
           "xmlns:saml=\"urn:oasis:names:tc:SAML:2.0:assertion\">"
           "<md:IDPSSODescriptor "
           "protocolSupportEnumeration=\"urn:oasis:names:tc:SAML:2.0:protocol\">"
           "<md:KeyDescriptor use=\"signing\"><ds:KeyInfo><ds:X509Data><ds:X509Certificate>" +
           Base64Utf8(CertIdp()) +
           "</ds:X509Certificate></ds:X509Data></ds:KeyInfo></md:KeyDescriptor>"
           "<md:SingleSignOnService Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect\" "
           "Location=\"" +
           AUrlLogin +
           "\"/><saml:Attribute Name=\"urn:uid\" FriendlyName=\"uid\"/>"
           "</md:IDPSSODescriptor></md:EntityDescriptor>";
}

// Declare it before the settings it makes. Locals are destroyed in reverse order, and the settings
// still call the service to unsubscribe when they go.
struct TAvecService {
    RefPtr<TGestionnaireEssai> Gestionnaire = Creer<TGestionnaireEssai>();
    RefPtr<TDossierSpecialEssai> Dossiers = Creer<TDossierSpecialEssai>();
    TDossierTemporaire Dossier;

    PSaml Saml(IFournisseurUrlSecondaires* AUrls = nullptr) {
        return Creer<TParametresDelegationSaml>(kId, u"IdP", kId, nullptr, Dossiers.get(),
                                                Gestionnaire.get(), AUrls);
    }
    // The update service placed a copy and says so.
    void Repondre(const std::string& AContenu, bool AAMettreAJour, const TGUID& AId = kId) {
        // The same saml.xml is rewritten on each answer, and Fichier is set before the
        // notification because the settings read the copy during SurReponse itself.
        Gestionnaire->Fichier = CheminTexte(Dossier.Ecrire("saml.xml", AContenu));
        // Guards the dereference below. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_NE(Gestionnaire->Abonne, nullptr);
        Gestionnaire->Abonne->SurReponse(AId, AAMettreAJour);
    }
};

TEST(ParametresDelegationSaml, DeclareLaCopieEtSAbonnePourSaDuree) {
    TAvecService s;
    {
        // The inner scope ends the life of the settings, so that the unsubscription can be
        // observed straight after it.
        auto p = s.Saml();
        EXPECT_EQ(p->GetProtocole(), daSAML);
        // The order counts: the subscription comes first, then the declaration of a copy whose
        // name is built from the identifier, in the folder supplied by Dossiers.
        EXPECT_EQ(
            s.Gestionnaire->Appels,
            (std::vector<std::string>{"Abonner", "Declarer " + kIdTexte + " saml_" + kIdTexte +
                                                     ".xml /donnees/ 0,0,False,True"}));
        EXPECT_NE(s.Gestionnaire->Abonne, nullptr);
    }
    EXPECT_EQ(s.Gestionnaire->Appels.back(), "Desabonner");
    EXPECT_EQ(s.Gestionnaire->Abonne, nullptr);

    // No identifier yet: nothing to declare.
    s.Gestionnaire->Appels.clear();
    {
        PSaml sansId = Creer<TParametresDelegationSaml>(TGUID{}, u"", TGUID{}, nullptr,
                                                        s.Dossiers.get(), s.Gestionnaire.get());
    }
    // Subscribing doesn't depend on the identifier; only the Declarer call is left out when it is
    // null.
    EXPECT_EQ(s.Gestionnaire->Appels, (std::vector<std::string>{"Abonner", "Desabonner"}));
}

TEST(ParametresDelegationSaml, UneUrlDeMetadataLanceUnSeulTelechargement) {
    TAvecService s;
    auto p = s.Saml();
    // Drops the calls made by the constructor, so the exact comparison below covers the setters
    // alone.
    s.Gestionnaire->Appels.clear();
    Intf(p)->SetUrlMetadataServeur(u"https://idp/md");
    // Setting the same URL again must do nothing: without that rule the list would hold four calls
    // instead of two.
    Intf(p)->SetUrlMetadataServeur(u"https://idp/md");
    EXPECT_EQ(s.Gestionnaire->Appels,
              (std::vector<std::string>{"AffecterUrls " + kIdTexte + " [https://idp/md]",
                                        "Lancer " + kIdTexte}));
    EXPECT_EQ(p->GetServeurSamlContacte(), scs_EnCours);

    // The answer for another configuration is not ours; ours is read.
    s.Repondre(MetadataIdp("https://idp/sso"), false, kAutre);
    EXPECT_EQ(p->GetServeurSamlContacte(), scs_EnCours);
    // The flag says that nothing changed, yet the copy is read because none has been read so far.
    // The same flag further down leaves the file unread.
    s.Repondre(MetadataIdp("https://idp/sso"), false);
    EXPECT_EQ(p->GetServeurSamlContacte(), scs_Contacte);
    EXPECT_EQ(p->GetUrlLogin(), u"https://idp/sso");
    EXPECT_EQ(p->GetCertificatsSignature().size(), 1u);
    EXPECT_EQ(p->GetClaims(), (std::vector<TypeClaim>{{u"urn:uid", u"uid"}}));

    // A failed download changes nothing.
    s.Gestionnaire->Abonne->SurErreur(kId, u"délai dépassé");
    EXPECT_EQ(p->GetServeurSamlContacte(), scs_Contacte);

    // An answer without change for a copy already read: not read again.
    s.Repondre("pas du XML", false);
    // The file now holds text that isn't XML; had it been read, the state would be scs_Erreur, as
    // in the case of the broken copies.
    EXPECT_EQ(p->GetServeurSamlContacte(), scs_Contacte);

    // An empty URL stops the downloads and forgets what the copy said.
    s.Gestionnaire->Appels.clear();
    Intf(p)->SetUrlMetadataServeur(u"");
    // One call with an empty list and no Lancer after it: there is nothing left to download.
    EXPECT_EQ(s.Gestionnaire->Appels,
              (std::vector<std::string>{"AffecterUrls " + kIdTexte + " []"}));
    EXPECT_EQ(p->GetServeurSamlContacte(), scs_Inconnu);
    EXPECT_TRUE(p->GetUrlLogin().empty());
    EXPECT_TRUE(p->GetClaims().empty());
    EXPECT_TRUE(p->GetCertificatsSignature().empty());
}

TEST(ParametresDelegationSaml, UneCopieCasseeGardeLaDerniereBonneLecture) {
    TAvecService s;
    auto p = s.Saml();
    Intf(p)->SetUrlMetadataServeur(u"https://idp/md");
    s.Repondre(MetadataIdp("https://idp/sso"), true);
    ASSERT_EQ(p->GetServeurSamlContacte(), scs_Contacte);

    const std::string bon = MetadataIdp("https://idp/sso");
    // The first text fails from its first character. The second starts as good metadata and breaks
    // off halfway, so values filled in during parsing would show up as a partial replacement of
    // the last good ones.
    for (const std::string& casse :
         {std::string("ceci n'est pas du XML"), bon.substr(0, bon.size() / 2)}) {
        s.Repondre(casse, true);
        EXPECT_EQ(p->GetServeurSamlContacte(), scs_Erreur);
        // rfind with position 0 tries only the start of the text and gives 0 for a match, so this
        // is a prefix test; the rest of the message is left free.
        EXPECT_EQ(p->GetErreurMetadata().rfind(u"Erreur Lecture Fichier XML", 0), 0u);
        EXPECT_EQ(p->GetUrlMetadataServeur(), u"https://idp/md");
        EXPECT_EQ(p->GetUrlLogin(), u"https://idp/sso");
        EXPECT_EQ(p->GetCertificatsSignature().size(), 1u);
    }
    // The login address changes to sso2, which tells a real new reading from values merely kept. A
    // good copy must also clear the reason of the earlier failure.
    s.Repondre(MetadataIdp("https://idp/sso2"), true);
    EXPECT_EQ(p->GetServeurSamlContacte(), scs_Contacte);
    EXPECT_EQ(p->GetUrlLogin(), u"https://idp/sso2");
    EXPECT_TRUE(p->GetErreurMetadata().empty());
}

TEST(ParametresDelegationSaml, XmlCompletResumeEtRelecture) {
    PSaml p = Creer<TParametresDelegationSaml>(kId, u"IdP", kId);
    Intf(p)->SetUrlMetadataServeur(u"https://idp/md");
    Intf(p)->SetIdentifiantUnique(u"urn:uid");
    Intf(p)->SetLoginDirect(true);
    Intf(p)->SetDirectPasDeReponse(true);
    p->SetAccesInvite(true);

    auto resume = TXMLUtils::NouveauDocumentAvecRacine(u"C");
    p->SerialiserDansXml(resume->GetDocumentElement().get(), false);
    // All the values set above are left out of the summary form, whereas the EduConnect settings
    // write their pilot flag and URLs there as well.
    EXPECT_TRUE(resume->GetDocumentElement()->GetChildNodes().empty());

    auto document = TXMLUtils::NouveauDocumentAvecRacine(u"C");
    auto element = document->GetDocumentElement();
    p->SerialiserDansXml(element.get(), true);
    std::vector<String> noms;
    for (const auto& n : element->GetChildNodes()) noms.push_back(n->GetNodeName());
    // Pins the order of the children as well as their names. LoginDirectToutLeTemps was not set
    // and is still written, as "false", so a false option is not expressed by a missing node.
    EXPECT_EQ(noms,
              (std::vector<String>{u"IdSourceIdentifiant", u"URLMetadataServeur", u"LoginDirect",
                                   u"LoginDirectToutLeTemps", u"LoginDirectPasDeReponse",
                                   u"IdentifiantUnique", u"AccesInvite"}));
    EXPECT_EQ(TXMLUtils::ValeurTexte(element.get(), u"LoginDirectToutLeTemps", u""), u"false");

    PSaml lu = Creer<TParametresDelegationSaml>();
    lu->DeserialiserDepuisXml(element.get(), 3);
    EXPECT_EQ(lu->GetUrlMetadataServeur(), u"https://idp/md");
    EXPECT_EQ(lu->GetIdentifiantUnique(), u"urn:uid");
    EXPECT_TRUE(lu->GetLoginDirect());
    EXPECT_FALSE(lu->GetDirectToutLeTemps());
    EXPECT_TRUE(lu->GetDirectPasDeReponse());
    EXPECT_TRUE(lu->GetAccesInvite());

    // "1" is true; absent children give empty texts and False.
    auto court = TXMLUtils::NouveauDocumentAvecRacine(u"C");
    TXMLUtils::AjouterNoeudTexte(court->GetDocumentElement().get(), u"LoginDirectToutLeTemps",
                                 u"1");
    // lu is used again on purpose: it still holds the URL and LoginDirect of the reading before,
    // and both must be reset by their absence rather than kept.
    lu->DeserialiserDepuisXml(court->GetDocumentElement().get(), 3);
    EXPECT_TRUE(lu->GetDirectToutLeTemps());
    EXPECT_FALSE(lu->GetLoginDirect());
    EXPECT_TRUE(lu->GetUrlMetadataServeur().empty());
}

TEST(ParametresDelegationSaml, RelectureAvecServiceDeclareLUrlEtLitLaCopie) {
    TAvecService s;
    // Built without the service, so preparing the XML adds nothing to the calls recorded by s.
    PSaml source = Creer<TParametresDelegationSaml>(kId, u"IdP", kId);
    Intf(source)->SetUrlMetadataServeur(u"https://idp/md");
    auto document = TXMLUtils::NouveauDocumentAvecRacine(u"C");
    source->SerialiserDansXml(document->GetDocumentElement().get(), true);

    // The copy is in place before the reading, which can then use it at once; no SurReponse is
    // sent in this case.
    s.Gestionnaire->Fichier = CheminTexte(s.Dossier.Ecrire("saml.xml", MetadataIdp("https://l")));
    auto p = s.Saml();
    s.Gestionnaire->Appels.clear();
    p->DeserialiserDepuisXml(document->GetDocumentElement().get(), 3);
    // A reading uses AffecterUrl, in the singular, and no Lancer follows: unlike the setter,
    // loading a configuration doesn't start a download by itself.
    EXPECT_EQ(s.Gestionnaire->Appels,
              (std::vector<std::string>{"AffecterUrl " + kIdTexte + " https://idp/md"}));
    EXPECT_EQ(p->GetUrlLogin(), u"https://l");
    EXPECT_EQ(p->GetServeurSamlContacte(), scs_Contacte);
}

TEST(ParametresDelegationSaml, BinaireAllerRetour) {
    // The accented letter takes two bytes in UTF-8, so confusing a length in characters with one
    // in bytes would shift the fields that come after the name.
    PSaml p = Creer<TParametresDelegationSaml>(kId, u"Académie", kId);
    Intf(p)->SetUrlMetadataServeur(u"https://idp/md");
    Intf(p)->SetIdentifiantUnique(u"urn:uid");
    Intf(p)->SetDirectToutLeTemps(true);
    p->SetAccesInvite(true);
    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    p->Serialiser(&f, {});
    f.GetFlux()->SetPosition(0);
    PSaml lu = Creer<TParametresDelegationSaml>();
    lu->Deserialiser(&f, {});
    EXPECT_EQ(lu->GetNom(), u"Académie");
    EXPECT_EQ(lu->GetId(), kId);
    EXPECT_EQ(lu->GetUrlMetadataServeur(), u"https://idp/md");
    EXPECT_EQ(lu->GetIdentifiantUnique(), u"urn:uid");
    // One direct login flag is False and its neighbour True, so reading them in the wrong order
    // would be noticed.
    EXPECT_FALSE(lu->GetLoginDirect());
    EXPECT_TRUE(lu->GetDirectToutLeTemps());
    EXPECT_TRUE(lu->GetAccesInvite());
    // The reading must consume exactly what was written; bytes left over would be taken for the
    // start of whatever follows in a longer stream.
    EXPECT_EQ(f.GetFlux()->GetPosition(), f.GetFlux()->GetSize());
}

TEST(ParametresDelegationSaml, AffecterDepuis) {
    PSaml source = Creer<TParametresDelegationSaml>(kAutre, u"S", kAutre);
    Intf(source)->SetUrlMetadataServeur(u"https://idp/md");
    Intf(source)->SetIdentifiantUnique(u"urn:uid");
    Intf(source)->SetLoginDirect(true);
    source->SetAccesInvite(true);

    // Without update service: the URL is kept, no copy is found.
    PSaml p = Creer<TParametresDelegationSaml>(kId, u"P", kId);
    p->AffecterDepuis(Intf(source));
    EXPECT_EQ(p->GetUrlMetadataServeur(), u"https://idp/md");
    EXPECT_EQ(p->GetIdentifiantUnique(), u"urn:uid");
    EXPECT_TRUE(p->GetLoginDirect());
    EXPECT_TRUE(p->GetAccesInvite());
    EXPECT_EQ(p->GetServeurSamlContacte(), scs_Erreur);
    // Only the settings are copied; the target keeps its own identity although the source carries
    // kAutre.
    EXPECT_EQ(p->GetId(), kId);

    // With it: declared again, downloaded, and the copy read.
    TAvecService s;
    s.Gestionnaire->Fichier = CheminTexte(s.Dossier.Ecrire("saml.xml", MetadataIdp("https://l")));
    auto q = s.Saml();
    s.Gestionnaire->Appels.clear();
    q->AffecterDepuis(Intf(source));
    // Stops here on another count, because the next lines index the calls 0 to 2.
    ASSERT_EQ(s.Gestionnaire->Appels.size(), 3u);
    EXPECT_EQ(s.Gestionnaire->Appels[0].rfind("Declarer " + kIdTexte, 0), 0u);
    EXPECT_EQ(s.Gestionnaire->Appels[1], "AffecterUrls " + kIdTexte + " [https://idp/md]");
    EXPECT_EQ(s.Gestionnaire->Appels[2], "Lancer " + kIdTexte);
    // No answer was sent: the copy already in place is read within AffecterDepuis, after the calls
    // to the service.
    EXPECT_EQ(q->GetUrlLogin(), u"https://l");

    // Other settings: the common part is copied, then the cast fails.
    class TAutres : public TParametresDelegationAuthentification {};
    RefPtr<TParametresDelegationAuthentification> autres = Creer<TAutres>();
    autres->SetEntityIdForce(u"urn:force");
    PSaml r = Creer<TParametresDelegationSaml>(kId, u"P", kId);
    // The common part is copied before the cast is tried, so a caller that catches EIntfCastError
    // finds the common fields already replaced, as the entity id shows.
    EXPECT_THROW(r->AffecterDepuis(autres.get()), EIntfCastError);
    EXPECT_EQ(r->GetEntityIdForce(), u"urn:force");
}

// Document must stay declared before Element: members are initialised in declaration order, and
// the initialiser of Element uses Document to create the root and attach it.
struct TDescripteur {
    RefPtr<IDOMDocument> Document = TXMLUtils::NouveauDocument();

    RefPtr<IDOMElement> Element = [this] {
        auto e = Document->CreateElementNS(u"urn:oasis:names:tc:SAML:2.0:metadata",
                                           u"md:EntityDescriptor");
        Document->AppendChild(e.get());
        return e;
    }();
    IDOMNode* Entite() { return Element.get(); }
    // The text parsed again, with prefixes bound for checks.
    RefPtr<IDOMDocument> Relu() {
        // Queries then see the namespaces that the written text really declares, not those held by
        // the nodes in memory.
        auto relu = TXMLUtils::NouveauDocument();
        relu->LoadXML(Document->GetXml());
        // These prefixes serve the queries alone. XPath matches on the namespace, so m finds
        // elements written with md or with no prefix.
        TExtensionsMsxml::SetSelectionNamespaces(
            relu.get(),
            u"xmlns:m=\"urn:oasis:names:tc:SAML:2.0:metadata\" "
            u"xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
            u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            u"xmlns:fed=\"http://docs.oasis-open.org/wsfed/federation/200706\" "
            u"xmlns:a=\"http://www.w3.org/2005/08/addressing\" "
            u"xmlns:auth=\"http://docs.oasis-open.org/wsfed/authorization/200706\"");
        return relu;
    }
};

TEST(ParametresDelegationSaml, DescripteurDuFournisseurDeService) {
    RefPtr<TFournisseurUrlsEssai> urls =
        Creer<TFournisseurUrlsEssai>(std::vector<String>{u"https://b/", u"https://c/"});
    PSaml p =
        Creer<TParametresDelegationSaml>(kId, u"P", kId, nullptr, nullptr, nullptr, urls.get());
    // The main URL comes from a decoration, apart from the list given by the provider, and has to
    // be placed ahead of that list.
    p->AjouterDecoration(IDecorationUrlServicePrincipale::IID,
                         Creer<TDecorationUrlPrincipaleEssai>(u"https://a/")->CommeInterface());

    TDescripteur d;
    // Passing no certificate must leave out the key descriptor, which the last check of this case
    // looks for.
    p->AlimenterMetadata(d.Entite(), nullptr);
    auto relu = d.Relu();
    auto sp =
        Supports<IDOMElement>(relu->SelectSingleNode(u"m:EntityDescriptor/m:SPSSODescriptor"));
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->GetAttribute(u"protocolSupportEnumeration"),
              u"urn:oasis:names:tc:SAML:2.0:protocol");
    EXPECT_EQ(sp->GetAttribute(u"WantAssertionsSigned"), u"true");
    const auto services = sp->SelectNodes(u"m:AssertionConsumerService");
    // Three URLs times two bindings. The loop below indexes all six, hence the ASSERT.
    ASSERT_EQ(services.size(), 6u);
    const String redirect = u"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect";
    const String post = u"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-POST";
    const String attendus[6][3] = {
        {redirect, u"https://a/", u"true"},  {post, u"https://a/", u"false"},
        {redirect, u"https://b/", u"false"}, {post, u"https://b/", u"false"},
        {redirect, u"https://c/", u"false"}, {post, u"https://c/", u"false"}};
    for (std::size_t i = 0; i < 6; ++i) {
        auto e = Supports<IDOMElement>(services[i]);
        EXPECT_EQ(e->GetAttribute(u"Binding"), attendus[i][0]) << i;
        EXPECT_EQ(e->GetAttribute(u"Location"), attendus[i][1]) << i;
        // The index counts on across the URLs instead of starting again at 0 for each of them.
        EXPECT_EQ(e->GetAttribute(u"index"), IntToStr(static_cast<std::int64_t>(i))) << i;
        EXPECT_EQ(e->GetAttribute(u"isDefault"), attendus[i][2]) << i;
    }
    EXPECT_TRUE(sp->SelectNodes(u"m:KeyDescriptor").empty());
}

TEST(ParametresDelegationSaml, DescripteurAvecCleDeChiffrement) {
    const Octets der = CertificatOpenssl("/CN=sp");
    auto certificat = ChargerCertificat(der);
    PSaml p = Creer<TParametresDelegationSaml>(kId, u"P", kId);
    TDescripteur d;
    p->AlimenterMetadata(d.Entite(), certificat.get());
    // Without any service URL, only the key.
    auto relu = d.Relu();
    EXPECT_TRUE(relu->SelectNodes(u"//m:AssertionConsumerService").empty());
    auto cle = Supports<IDOMElement>(
        relu->SelectSingleNode(u"m:EntityDescriptor/m:SPSSODescriptor/m:KeyDescriptor"));
    ASSERT_TRUE(cle);
    EXPECT_EQ(cle->GetAttribute(u"use"), u"encryption");
    const String xml = d.Document->GetXml();
    // Searched in the raw text because XPath would accept any prefix; this pins KeyInfo written
    // without a prefix and with its own namespace declaration.
    EXPECT_NE(xml.find(u"<KeyInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"), String::npos);
    auto texte = cle->SelectSingleNode(u"ds:KeyInfo/ds:X509Data/ds:X509Certificate/text()");
    ASSERT_TRUE(texte);
    const String base64 = texte->GetNodeValue();
    // Lines of 76 characters separated by CR LF, decoding to the DER bytes.
    EXPECT_EQ(base64.find(u'\r'), 76u);
    EXPECT_EQ(base64.substr(76, 2), u"\r\n");
    // Comparing with the original bytes also covers the last, shorter line and the padding, which
    // the checks on the first line break don't reach.
    EXPECT_EQ(Base64Lignes::Decoder(base64), der);
}

}  // namespace
}  // namespace vx::tests
