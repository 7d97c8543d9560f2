/*
 * Prepares checks of identity-provider metadata from end to end, over real TLS. The fixture first
 * connects to a web server given the test authority's stores, then creates the delegations
 * extension, and last publishes good, irrelevant and truncated documents. A test takes an address
 * from the file servers and a provider from the extension's parameters. Answers reach the
 * subscriber through separate callbacks for failure, SAML success and WS-Federation success, which
 * all reduce them to one record type in one list, so both protocols can be checked the same way.
 */
#pragma once
// What the tests of the metadata checks share: the test server's web
// server trusting a test authority (its stores given by --magasins), two
// openssl file servers on loopback (one under a certificate of that
// authority, one under another authority's), the documents they serve,
// the delegations extension, and a subscriber that notes the answers the
// server sends to the console.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/serveurhttp/delegation/GestionASDelegationsAuthentification.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "foundation/text/Utf.h"
#include "testing/PompeQt.h"
#include "testing/ServeurHttpsEssai.h"
#include "testing/pairs_http/PairFichiersTls.h"

namespace vx::tests {

// A SAML identity provider's metadata: its login URL and two attributes.
inline constexpr char kMetadataSamlEssai[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<EntityDescriptor xmlns="urn:oasis:names:tc:SAML:2.0:metadata"
    xmlns:saml="urn:oasis:names:tc:SAML:2.0:assertion" entityID="https://idp.essai/">
  <IDPSSODescriptor protocolSupportEnumeration="urn:oasis:names:tc:SAML:2.0:protocol">
    <SingleSignOnService Binding="urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect"
        Location="https://idp.essai/sso"/>
    <saml:Attribute Name="urn:oid:0.9.2342.19200300.100.1.1" FriendlyName="uid"/>
    <saml:Attribute Name="urn:oid:2.5.4.4" FriendlyName="sn"/>
  </IDPSSODescriptor>
</EntityDescriptor>
)";

// A WS-Federation security-token service's metadata.
inline constexpr char kMetadataWsFedEssai[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<EntityDescriptor xmlns="urn:oasis:names:tc:SAML:2.0:metadata"
    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
    xmlns:fed="http://docs.oasis-open.org/wsfed/federation/200706"
    xmlns:auth="http://docs.oasis-open.org/wsfed/authorization/200706"
    xmlns:wsa="http://www.w3.org/2005/08/addressing" entityID="https://sts.essai/">
  <RoleDescriptor xsi:type="fed:SecurityTokenServiceType"
      protocolSupportEnumeration="http://docs.oasis-open.org/wsfed/federation/200706">
    <fed:ClaimTypesOffered>
      <auth:ClaimType Uri="urn:claims:upn"><auth:Description>UPN</auth:Description></auth:ClaimType>
      <auth:ClaimType Uri="urn:claims:groupe"><auth:Description>Groupe</auth:Description></auth:ClaimType>
      <auth:ClaimType Uri="urn:claims:nom"><auth:Description>Nom</auth:Description></auth:ClaimType>
    </fed:ClaimTypesOffered>
    <fed:PassiveRequestorEndpoint>
      <wsa:EndpointReference><wsa:Address>https://sts.essai/adfs/ls/</wsa:Address></wsa:EndpointReference>
    </fed:PassiveRequestorEndpoint>
  </RoleDescriptor>
</EntityDescriptor>
)";

// Well-formed XML, but no identity provider's metadata.
inline constexpr char kPasMetadataEssai[] = "<html><body>Bienvenue</body></html>\n";

// What the server's check answered, in order.
struct ReponseVerificationVue {
    // The identifier of the call being answered, which lets a test match an answer to its request
    // when several are under way.
    TGUID Appel;
    // Tells which fields mean something: a failure fills Message and leaves UrlLogin and Claims
    // empty, a success does the reverse. Etat is filled in both cases.
    bool Reussite = false;
    String Message;
    String UrlLogin;
    std::vector<TypeClaim> Claims;
    TypeStatutContactServeur Etat = scs_Inconnu;
};

// A single object subscribes to both protocols, so answers to SAML and WS-Federation checks keep
// their relative order in Vues.
class TAbonneVerificationsEssai
    : public Implements<TObjetInterfacable, INotifASIntegrationSaml, INotifASIntegrationWsFed> {
public:
    void SurErreurVerificationMetadata(const TGUID& AIdAppel, const String& AMessage,
                                       TypeStatutContactServeur AEtat) override {
        // The braces fill ReponseVerificationVue by position, so reordering its fields means
        // changing the three callbacks too.
        Vues.push_back({AIdAppel, false, AMessage, {}, {}, AEtat});
    }
    void SurReussiteVerificationMetadata(const TGUID& AIdAppel, const String& AUrlLogin,
                                         const TArrayClaims& AClaims,
                                         TypeStatutContactServeur AEtat) override {
        Vues.push_back({AIdAppel, true, {}, AUrlLogin, AClaims, AEtat});
    }
    // The WS-Federation answer, told from the SAML one by its parameters alone: the login URL and
    // the claims come packed in one text, which is unpacked here so that the record looks the same
    // as for SAML.
    void SurReussiteVerificationMetadata(const TGUID& AIdAppel, const String& AParamAuthWsFed,
                                         TypeStatutContactServeur AEtat) override {
        TypeParamAuthWsFed lu;
        // EXPECT rather than ASSERT: a text that cannot be read fails the test and is printed, but
        // the answer is still recorded, so a test waiting for an entry does not wait in vain.
        EXPECT_TRUE(ParamAuthWsFedDepuisTexte(AParamAuthWsFed, lu, nullptr))
            << Utf16VersUtf8(AParamAuthWsFed);
        Vues.push_back({AIdAppel, true, {}, lu.UrlLogin, lu.Claims, AEtat});
    }
    std::vector<ReponseVerificationVue> Vues;
};

class TestMetadataServeurHttp : public TestExtensionsServeurHttp {
protected:
    void SetUp() override {
        // The store folder comes from Pki, a member, so it is ready before SetUp starts the server
        // with its path.
        ConnecterServeurWeb(
            {"--profil", "serveur-http", "--magasins", Pki.DossierMagasins().string()});
        // Without a connected server, the dereference of Serveur below would be invalid.
        if (HasFatalFailure()) return;
        TGestionServeurAdministre& e = *Serveur;
        Extension = Creer<TGestionASDelegationsAuthentification>(
            e, Creer<TInstanciateurFournisseurInformationsCasHttpOV>(e, nullptr),
            Creer<TInstanciateurFournisseurInformationsWsFedHttpOV>(e, nullptr), nullptr,
            Creer<TInstanciateurFournisseurInformationsSamlHttpOV>(e, nullptr));
        Extension->Actualiser();
        Fichiers.Servir("saml.xml", kMetadataSamlEssai);
        Fichiers.Servir("wsfed.xml", kMetadataWsFedEssai);
        // Two distinct failures are on offer: this page parses as XML but describes no provider,
        // whereas casse.xml stops inside its first tag and does not parse at all.
        Fichiers.Servir("page.xml", kPasMetadataEssai);
        Fichiers.Servir("casse.xml", "<EntityDescriptor");
        // The same bytes as on the first server, so a different outcome can only come from the
        // certificate and not from the document.
        Etrangers.Servir("saml.xml", kMetadataSamlEssai);
    }

    // A server certificate for 127.0.0.1 that an authority unknown to the
    // server signed.
    static std::shared_ptr<plateforme::CertificatX509> CertificatEtranger() {
        // One request serves twice: first for the authority, then, with the changed fields
        // overwritten, for the server certificate. The validity dates carry over from the first to
        // the second.
        plateforme::DemandeCertificat demande;
        demande.Sujet = "CN=Autre autorité";
        demande.Autorite = true;
        // The validity starts an hour in the past and ends a day ahead, so a small clock
        // difference does not make the certificate invalid for the wrong reason.
        demande.Debut = std::time(nullptr) - 3600;
        demande.Fin = std::time(nullptr) + 86400;
        // With no issuer given, the authority signs itself.
        const auto autorite = plateforme::FabriquerCertificat(demande, nullptr);
        demande.Sujet = "CN=127.0.0.1";
        demande.Autorite = false;
        // The address is listed in the certificate, so the name matches the loopback URL and the
        // unknown authority remains the only ground for refusal.
        demande.AdressesIp = {"127.0.0.1"};
        demande.NumeroSerie = 7;
        return plateforme::FabriquerCertificat(demande, autorite.get());
    }

    // Addresses on the trusted server only; for the foreign one a test has to ask Etrangers
    // itself.
    String Url(const std::string& ANom) const { return Utf8VersUtf16(Fichiers.Url(ANom)); }
    // The first SAML configuration's provider ("Académie").
    RefPtr<IFournisseurInformationSaml> Saml() const {
        // Takes the first entry whose protocol is SAML, in the order of the parameters. The result
        // is null when there is none, and also when that entry's provider does not offer the SAML
        // interface.
        for (const auto& l : Extension->Parametres())
            if (l.Protocole == daSAML)
                return Supports<IFournisseurInformationSaml>(l.FournisseurInformation);
        return nullptr;
    }

    // Must stay declared before Fichiers, whose initialiser reads Pki.Serveur: members are built
    // in the order of their declaration.
    TPkiHttpsEssai Pki;
    TPairFichiersTls Fichiers{*Pki.Serveur};
    TPairFichiersTls Etrangers{*CertificatEtranger()};
    // The entity's.
    TGestionASDelegationsAuthentification* Extension = nullptr;
};

}  // namespace vx::tests
