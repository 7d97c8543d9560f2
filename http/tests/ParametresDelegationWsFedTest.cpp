// The WS-Federation settings: their instanciator, equality and same
// source, the metadata copy's upkeep, older files with an entity id, the
// binary form, and the relying-party descriptor.

#include <gtest/gtest.h>

#include "foundation/text/Encodage.h"
#include "http/delegation/ParametresDelegationWsFed.h"
#include "http/tests/MetadataEssai.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx::tests {
namespace {

// Checks the WS-Federation settings, whose options travel as one TypeParamAuthWsFed record: a case
// fills it, often from Reglages, hands it over with SetParamAuthWsFed and reads it back with
// GetParamAuthWsFed. The record also carries values obtained from the metadata copy, such as
// UrlLogin, and the cases keep the two kinds apart: equality and the binary form leave the login
// address out, and emptying the metadata URL clears it. Given an update service, a new URL leads
// to a download, and SurReponse then makes the settings read the copy.
constexpr TGUID kId = Guid("{11111111-2222-3333-4444-555555555555}");
const std::string kIdTexte = "{11111111-2222-3333-4444-555555555555}";

using PWsFed = RefPtr<TParametresDelegationWsFed>;

// Gives a borrowed pointer, valid only as long as the caller keeps the PWsFed.
IParametresDelegationAuthentificationWsFed* Intf(const PWsFed& AParametres) {
    return static_cast<IParametresDelegationAuthentificationWsFed*>(AParametres.get());
}

// Without a manager the settings hold values and have nothing to download; the case on the copy's
// upkeep passes its own and reads the calls from it.
PWsFed WsFed(IGestionnaireMiseAjourFichiers* AGestionnaire = nullptr) {
    return Creer<TParametresDelegationWsFed>(kId, u"ADFS", kId, nullptr, nullptr, AGestionnaire);
}

// Base record for the comparisons. The group filter gets two values so that a case can change
// their order, which doesn't count, or remove one, which does.
TypeParamAuthWsFed Reglages() {
    TypeParamAuthWsFed r;
    r.URLMetadataServeur = u"https://sts/federationmetadata.xml";
    r.LoginDirect = true;
    r.NamespacesAttributs[auwfIdentifiantUnique] = u"urn:upn";
    r.FiltresGroupes[1].Valeurs = {u"profs", u"vie-scolaire"};
    return r;
}

TEST(ParametresDelegationWsFed, InstanciateurNommeADFSParDefaut) {
    RefPtr<TInstanciateurParametresDelegationWsFed> i =
        Creer<TInstanciateurParametresDelegationWsFed>();
    auto p = i->Instancier(kId, u"", kId);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetNom(), u"ADFS");
    EXPECT_EQ(p->GetProtocole(), daWsFed);
    EXPECT_EQ(i->Instancier(kId, u"Rectorat", kId)->GetNom(), u"Rectorat");
    // Second way to an instance: an object leads to the meta information of its class, which can
    // itself act as an instanciator. No identifier is passed on this way, so the new settings
    // start with a null one.
    auto metaInfo = Supports<IAvecMetaInfoClasse>(WsFed()->CommeInterface())->GetMetaInfoClasse();
    auto parClasse = Supports<IInstanciateur>(metaInfo);
    ASSERT_TRUE(parClasse);
    auto nouveau =
        Supports<IParametresDelegationAuthentificationWsFed>(parClasse->InstancierInterface());
    ASSERT_TRUE(nouveau);
    EXPECT_TRUE(nouveau->GetId().EstNul());
}

TEST(ParametresDelegationWsFed, EgaliteEtMemeSource) {
    auto a = WsFed(), b = WsFed();
    Intf(a)->SetParamAuthWsFed(Reglages());
    TypeParamAuthWsFed autre = Reglages();
    // Values in another order, another login URL and claims, a thumbprint.
    autre.FiltresGroupes[1].Valeurs = {u"vie-scolaire", u"profs"};
    // The login address and the claims are what a metadata reading supplies, so they must not make
    // two otherwise equal configurations differ.
    autre.UrlLogin = u"https://sts/ls";
    autre.Claims = {{u"urn:x", u"X"}};
    autre.FEmpreinteSHA1Chiffrement = u"AB";
    Intf(b)->SetParamAuthWsFed(autre);
    EXPECT_TRUE(a->EstIdentique(Intf(b)));
    EXPECT_TRUE(a->EstMemeSource(Intf(b)));

    // Pairs a label for the failure message with one change to the record; the lambdas capture
    // nothing, which lets them convert to plain function pointers.
    struct Ecart {
        const char* Nom;
        void (*Changer)(TypeParamAuthWsFed&);
    };
    for (const Ecart& e : {
             Ecart{"option", [](TypeParamAuthWsFed& R) { R.DirectPasDeReponse = true; }},
             Ecart{"invite", [](TypeParamAuthWsFed& R) { R.AccesInviteSansWsFed = true; }},
             Ecart{"attribut",
                   [](TypeParamAuthWsFed& R) { R.NamespacesAttributs[auwfNom] = u"n"; }},
             Ecart{"valeur", [](TypeParamAuthWsFed& R) { R.FiltresGroupes[1].Valeurs.pop_back(); }},
             Ecart{"url", [](TypeParamAuthWsFed& R) { R.URLMetadataServeur = u"https://autre"; }},
         }) {
        // Starts again from the base record in each pass, so that exactly one difference is under
        // test.
        TypeParamAuthWsFed r = Reglages();
        e.Changer(r);
        Intf(b)->SetParamAuthWsFed(r);
        EXPECT_FALSE(a->EstIdentique(Intf(b))) << e.Nom;
    }
    EXPECT_FALSE(a->EstMemeSource(Intf(b)));

    // Another protocol: refused by the common test.
    class TAutres : public TParametresDelegationAuthentification {
    public:
        TAutres() { FProtocole = daSAML; }
    };
    RefPtr<TParametresDelegationAuthentification> saml = Creer<TAutres>();
    // The two comparisons treat a foreign protocol differently: EstIdentique throws, so callers
    // must compare protocols first, while EstMemeSource just answers False.
    EXPECT_THROW(a->EstIdentique(saml.get()), Exception);
    EXPECT_FALSE(a->EstMemeSource(saml.get()));
}

TEST(ParametresDelegationWsFed, LoginDirectPermanentEtAccesInvite) {
    auto p = WsFed();
    TypeParamAuthWsFed r;
    // Permanent direct login needs both flags. The pair False and True matters most: the "all the
    // time" option alone, without direct login, must give False.
    for (auto [direct, toutLeTemps] : {std::pair{true, false}, {false, true}, {true, true}}) {
        r.LoginDirect = direct;
        r.DirectToutLeTemps = toutLeTemps;
        Intf(p)->SetParamAuthWsFed(r);
        EXPECT_EQ(p->EstLoginDirectPermanent(), direct && toutLeTemps);
    }
    // The common setter has to reach the field inside the record, since that is where the guest
    // access of these settings is kept.
    p->SetAccesInvite(true);
    EXPECT_TRUE(p->GetParamAuthWsFed().AccesInviteSansWsFed);
}

TEST(ParametresDelegationWsFed, UrlDeMetadataEtLectureDeLaCopie) {
    RefPtr<TGestionnaireEssai> gestionnaire = Creer<TGestionnaireEssai>();
    TDossierTemporaire dossier;
    auto p = WsFed(gestionnaire.get());
    gestionnaire->Appels.clear();
    Intf(p)->SetParamAuthWsFed(Reglages());
    // An equal record given a second time must cause no call; otherwise the two calls expected
    // below would appear twice.
    Intf(p)->SetParamAuthWsFed(Reglages());
    EXPECT_EQ(gestionnaire->Appels,
              (std::vector<std::string>{
                  "AffecterUrls " + kIdTexte + " [https://sts/federationmetadata.xml]",
                  "Lancer " + kIdTexte}));
    EXPECT_EQ(p->GetServeurWsFedContacte(), scs_EnCours);

    // The login address is taken from the passive endpoint inside the role typed as a security
    // token service. The file must exist before SurReponse, which reads it at once.
    gestionnaire->Fichier = CheminTexte(dossier.Ecrire(
        "f.xml",
        "<EntityDescriptor xmlns=\"urn:oasis:names:tc:SAML:2.0:metadata\"><RoleDescriptor "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:fed=\"http://docs.oasis-open.org/wsfed/federation/200706\" "
        "xsi:type=\"fed:SecurityTokenServiceType\"><fed:PassiveRequestorEndpoint>"
        "<a:EndpointReference xmlns:a=\"http://www.w3.org/2005/08/addressing\"><a:Address>"
        "https://sts/ls</a:Address></a:EndpointReference></fed:PassiveRequestorEndpoint>"
        "</RoleDescriptor></EntityDescriptor>"));
    gestionnaire->Abonne->SurReponse(kId, true);
    EXPECT_EQ(p->GetServeurWsFedContacte(), scs_Contacte);
    EXPECT_EQ(p->GetParamAuthWsFed().UrlLogin, u"https://sts/ls");
    // The other fields of the record are the settings' own.
    EXPECT_EQ(p->GetParamAuthWsFed().NamespacesAttributs[auwfIdentifiantUnique], u"urn:upn");

    // A broken copy: the state and reason change, the login URL stays.
    gestionnaire->Fichier = CheminTexte(dossier.Ecrire("f.xml", "<EntityDescriptor"));
    // True announces a changed file, so it is read again although a good copy had already been
    // read.
    gestionnaire->Abonne->SurReponse(kId, true);
    EXPECT_EQ(p->GetServeurWsFedContacte(), scs_Erreur);
    EXPECT_FALSE(p->GetErreurMetadata().empty());
    EXPECT_EQ(p->GetParamAuthWsFed().UrlLogin, u"https://sts/ls");

    // No URL: the downloads stop, what the copy said goes.
    gestionnaire->Appels.clear();
    TypeParamAuthWsFed vide = p->GetParamAuthWsFed();
    vide.URLMetadataServeur.clear();
    Intf(p)->SetParamAuthWsFed(vide);
    EXPECT_EQ(gestionnaire->Appels, (std::vector<std::string>{"AffecterUrls " + kIdTexte + " []"}));
    EXPECT_EQ(p->GetServeurWsFedContacte(), scs_Inconnu);
    EXPECT_TRUE(p->GetParamAuthWsFed().UrlLogin.empty());

    // Deleting the files stops the upkeep and removes the copy.
    gestionnaire->Fichier = CheminTexte(dossier.Ecrire("f.xml", "x"));
    // Sets the URL again so that there is an upkeep to stop. The content "x" of the file has no
    // importance, as only its existence is checked at the end.
    Intf(p)->SetParamAuthWsFed(Reglages());
    gestionnaire->Abonne->SurReponse(kId, false);
    gestionnaire->Appels.clear();
    p->SupprimerFichiers();
    EXPECT_EQ(gestionnaire->Appels, (std::vector<std::string>{"Supprimer " + kIdTexte}));
    EXPECT_FALSE(std::filesystem::exists(dossier / "f.xml"));
}

TEST(ParametresDelegationWsFed, FichierDeVersion2AvecEntityId) {
    auto document = TXMLUtils::NouveauDocumentAvecRacine(u"Configuration");
    auto element = document->GetDocumentElement();
    TXMLUtils::AffecterAttribut(element.get(), u"Protocole", u"daWsFed");
    TXMLUtils::AffecterAttribut(element.get(), u"Nom", u"ADFS");
    TXMLUtils::AffecterAttribut(element.get(), u"Id", u"{11111111-2222-3333-4444-555555555555}");
    // In this older form the active flag is a child of the element, and the settings read it
    // themselves when given version 2.
    TXMLUtils::AjouterNoeudBool(element.get(), u"Actif", true);
    TXMLUtils::AjouterNoeudTexte(element.get(), u"EntityId", u"urn:ancien:entite");
    TXMLUtils::AjouterNoeudTexte(element.get(), u"URLMetadataServeur", u"https://sts/md");

    PWsFed p = Creer<TParametresDelegationWsFed>();
    p->DeserialiserDepuisXml(element.get(), 2);
    EXPECT_TRUE(p->GetActif());
    EXPECT_EQ(p->GetParamAuthWsFed().URLMetadataServeur, u"https://sts/md");
    // The old entity id doesn't become a field of the record; it is attached to the object as a
    // decoration, to be asked for through its interface.
    auto decoration = Supports<IDecorationParametresAvecEntityId>(p->CommeInterface());
    ASSERT_TRUE(decoration);
    EXPECT_EQ(decoration->GetEntityId(), u"urn:ancien:entite");

    auto ecrit = TXMLUtils::NouveauDocumentAvecRacine(u"Configuration");
    p->SerialiserDansXml(ecrit->GetDocumentElement().get(), true);
    const String xml = ecrit->GetXml();
    // The old id lives in memory only: writing the settings again must not carry it over into the
    // new form.
    EXPECT_EQ(xml.find(u"urn:ancien:entite"), String::npos) << Utf16VersUtf8(xml);
    // Keeps the search above meaningful, since an empty document would pass it as well.
    EXPECT_NE(xml.find(u"https://sts/md"), String::npos);

    // Version 3 keeps the common active flag and ignores the child.
    auto v3 = WsFed();
    v3->DeserialiserDepuisXml(element.get(), 3);
    EXPECT_FALSE(v3->GetActif());
}

TEST(ParametresDelegationWsFed, BinaireAllerRetourEtTexteIllisible) {
    auto p = WsFed();
    TypeParamAuthWsFed r = Reglages();
    r.UrlLogin = u"https://sts/ls";
    Intf(p)->SetParamAuthWsFed(r);
    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    p->Serialiser(&f, {});
    f.GetFlux()->SetPosition(0);
    PWsFed lu = Creer<TParametresDelegationWsFed>();
    lu->Deserialiser(&f, {});
    EXPECT_EQ(lu->GetNom(), u"ADFS");
    // Compares the options in one go through the equality tested above. That equality ignores the
    // login address, hence the separate check that follows.
    EXPECT_TRUE(lu->EstIdentique(Intf(p)));
    // What the metadata gave is not part of the form.
    EXPECT_TRUE(lu->GetParamAuthWsFed().UrlLogin.empty());

    TBinaryFormatter g(&TEncodage::UTF8(), nullptr);
    // The qualified call bypasses the override and writes the common part alone. The string after
    // it stands where the settings' own XML text is expected, with elements left unclosed, so the
    // reading gets past the common part and fails on the text.
    WsFed()->TParametresDelegationAuthentification::Serialiser(&g, {});
    g.WriteString(u"<WsFed><URLMetadataServeur>");
    g.GetFlux()->SetPosition(0);
    auto q = WsFed();
    Intf(q)->SetParamAuthWsFed(Reglages());
    EXPECT_THROW(q->Deserialiser(&g, {}), EConvertError);
    // The text must be parsed before anything is assigned: after the exception, q still has the
    // record it was given.
    EXPECT_EQ(q->GetParamAuthWsFed().URLMetadataServeur, Reglages().URLMetadataServeur);
}

TEST(ParametresDelegationWsFed, DescripteurDePartieDeConfiance) {
    RefPtr<TFournisseurUrlsEssai> urls =
        Creer<TFournisseurUrlsEssai>(std::vector<String>{u"https://b/"});
    PWsFed p =
        Creer<TParametresDelegationWsFed>(kId, u"ADFS", kId, nullptr, nullptr, nullptr, urls.get());
    p->AjouterDecoration(IDecorationUrlServicePrincipale::IID,
                         Creer<TDecorationUrlPrincipaleEssai>(u"https://a/")->CommeInterface());
    TypeParamAuthWsFed r;
    // The group is filled in before the name, the reverse of the order expected in the descriptor,
    // so the output order can't come from the order of assignment.
    r.NamespacesAttributs[auwfGroupe] = u"urn:groupe";
    r.NamespacesAttributs[auwfNom] = u"urn:nom";
    Intf(p)->SetParamAuthWsFed(r);

    auto document = TXMLUtils::NouveauDocument();
    // Created without a prefix, unlike the md: root of the SAML case, which is why KeyDescriptor
    // is expected without one in the list of children below.
    auto entite =
        document->CreateElementNS(u"urn:oasis:names:tc:SAML:2.0:metadata", u"EntityDescriptor");
    document->AppendChild(entite.get());
    auto certificat = ChargerCertificat(CertificatOpenssl("/CN=rp"));
    p->AlimenterMetadata(entite.get(), certificat.get());

    auto relu = TXMLUtils::NouveauDocument();
    relu->LoadXML(document->GetXml());
    TExtensionsMsxml::SetSelectionNamespaces(
        relu.get(),
        u"xmlns:m=\"urn:oasis:names:tc:SAML:2.0:metadata\" "
        u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        u"xmlns:fed=\"http://docs.oasis-open.org/wsfed/federation/200706\" "
        u"xmlns:a=\"http://www.w3.org/2005/08/addressing\" "
        u"xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
        u"xmlns:auth=\"http://docs.oasis-open.org/wsfed/authorization/200706\"");
    // The predicate compares the attribute's plain text, so the type must be written with the
    // prefix fed itself; another prefix bound to the same namespace would not match.
    auto role = Supports<IDOMElement>(relu->SelectSingleNode(
        u"m:EntityDescriptor/m:RoleDescriptor[@xsi:type=\"fed:ApplicationServiceType\"]"));
    ASSERT_TRUE(role) << Utf16VersUtf8(document->GetXml());
    EXPECT_EQ(role->GetAttribute(u"protocolSupportEnumeration"),
              u"http://docs.oasis-open.org/wsfed/federation/200706");
    std::vector<String> adresses;
    for (const auto& n :
         role->SelectNodes(u"fed:PassiveRequestorEndpoint/a:EndpointReference/a:Address/text ()"))
        adresses.push_back(n->GetNodeValue());
    // The main URL from the decoration comes first, then the one from the provider.
    EXPECT_EQ(adresses, (std::vector<String>{u"https://a/", u"https://b/"}));
    EXPECT_TRUE(role->SelectSingleNode(
        u"m:KeyDescriptor[@use=\"encryption\"]/ds:KeyInfo/ds:X509Data/ds:X509Certificate"));

    // The children in order: endpoints, key, then the requested claims,
    // the name before the group, each optional.
    std::vector<String> enfants;
    for (const auto& n : role->GetChildNodes()) enfants.push_back(n->GetNodeName());
    // Two URLs give two endpoint elements rather than one endpoint with two addresses; with the
    // key and the claims that makes four children.
    EXPECT_EQ(enfants,
              (std::vector<String>{u"fed:PassiveRequestorEndpoint", u"fed:PassiveRequestorEndpoint",
                                   u"KeyDescriptor", u"fed:ClaimTypesRequested"}));
    const auto claims = role->SelectNodes(u"fed:ClaimTypesRequested/auth:ClaimType");
    // Only the two attributes that were given a namespace are requested; the others, left empty in
    // the record, must produce no claim.
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(Supports<IDOMElement>(claims[0])->GetAttribute(u"Uri"), u"urn:nom");
    EXPECT_EQ(Supports<IDOMElement>(claims[1])->GetAttribute(u"Uri"), u"urn:groupe");
    for (const auto& c : claims)
        EXPECT_EQ(Supports<IDOMElement>(c)->GetAttribute(u"Optional"), u"true");
}

}  // namespace
}  // namespace vx::tests
