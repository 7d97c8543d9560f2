#include "http/delegation/InterpreteurMetadata.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "serialisation/formatters/Base64Lignes.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

namespace N = NamespacesMetadata;

String Declaration(StringView APrefixe, StringView ANamespace) {
    return String(u"xmlns:") + String(APrefixe) + u"=\"" + String(ANamespace) + u"\"";
}

String Declarations(std::initializer_list<std::pair<StringView, StringView>> APaires) {
    String texte;
    for (const auto& [prefixe, ns] : APaires) {
        if (!texte.empty()) texte += u' ';
        texte += Declaration(prefixe, ns);
    }
    return texte;
}

// The copy's bytes; False when there is no such file.
bool LireFichier(const String& ANomFichier, Octets& AOctets) {
    std::error_code erreur;
    const std::filesystem::path chemin(ANomFichier);
    if (ANomFichier.empty() || !std::filesystem::is_regular_file(chemin, erreur)) return false;
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) return false;
    AOctets.assign(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
    return true;
}

void Charger(IDOMDocument* ADocument, const Octets& AOctets) {
    try {
        ADocument->Load(AOctets);
    } catch (const Exception& e) {
        throw Exception(ChargerChaineRessource(InterpreteurMetadata_RS_ErreurLecture) + u" : " +
                        e.Message());
    }
    if (!ADocument->GetDocumentElement()) throw Exception(InterpreteurMetadata_RS_ErreurLecture);
}

RefPtr<IDOMElement> CommeElement(const RefPtr<IDOMNode>& ANoeud) {
    return Supports<IDOMElement>(ANoeud);
}

// The certificates of the nodes' Base64 texts, in order; a text that is not
// a certificate raises the certificate layer's error.
void LireCertificats(IDOMNode* ADescripteur, const String& AXPath,
                     std::vector<RefPtr<ICertificat>>& ACertificats) {
    for (const auto& noeud : ADescripteur->SelectNodes(AXPath)) {
        Octets octets;
        try {
            octets = Base64Lignes::Decoder(noeud->GetNodeValue());
        } catch (const EConvertError& e) {
            // Text that is not Base64 is no encoded certificate either.
            throw Exception(Certificat_RS_ChargementCertificat,
                            {std::uint32_t(plateforme::CRYPT_E_ASN1_BADTAG), e.Message()});
        }
        ACertificats.push_back(ChargerCertificat(octets));
    }
}

const String& DeclarationsSaml() {
    static const String texte =
        Declarations({{u"m", N::kMetadata}, {u"dsig", N::kSignature}, {u"s2", N::kAssertion}});
    return texte;
}

const String& DeclarationsWsFed() {
    static const String texte = Declarations({{u"m", N::kMetadata},
                                              {u"xsi", N::kInstanceSchema},
                                              {u"fed", N::kFederation},
                                              {u"dsig", N::kSignature},
                                              {u"a", N::kAdressage},
                                              {u"auth", N::kAutorisation}});
    return texte;
}

const String kXPathCertificats =
    u"m:KeyDescriptor[@use=\"signing\"]/dsig:KeyInfo/dsig:X509Data/dsig:X509Certificate/text()";

// No file and no URL: nothing to read; a URL without its copy: an error.
template <class R, class F>
R Interpreter(const String& ANomFichier, const String& AUrlMetadata, F ALire) {
    R resultat;
    if (ANomFichier.empty() && AUrlMetadata.empty()) {
        resultat.ServeurWsFedContacte = scs_Inconnu;
        return resultat;
    }
    Octets octets;
    if (!LireFichier(ANomFichier, octets)) {
        resultat.ServeurWsFedContacte = scs_Erreur;
        resultat.Erreur =
            Format(ChargerChaineRessource(InterpreteurMetadata_RS_FichierAbsent_S), {ANomFichier});
        return resultat;
    }
    return ALire(octets);
}

// Reads the document inside one guard: any failure becomes scs_Erreur with
// its reason, and what was gathered before it stays.
template <class R, class F>
R LireDocument(const Octets& AOctets, const String& ANamespaces, F ALire) {
    R resultat;
    try {
        RefPtr<IDOMDocument> document = TXMLUtils::NouveauDocument();
        TExtensionsMsxml::SetSelectionNamespaces(document.get(), ANamespaces);
        Charger(document.get(), AOctets);
        ALire(document.get(), resultat);
        resultat.ServeurWsFedContacte = scs_Contacte;
    } catch (const Exception& e) {
        resultat.ServeurWsFedContacte = scs_Erreur;
        resultat.Erreur = e.Message();
    } catch (const std::exception&) {
        resultat.ServeurWsFedContacte = scs_Erreur;
        resultat.Erreur = ChargerChaineRessource(InterpreteurMetadata_RS_ErreurLecture);
    }
    return resultat;
}

void LireSaml(IDOMDocument* ADocument, TInterpreteurMetadataSaml::TResultatInterpretation& R) {
    RefPtr<IDOMElement> descripteur;
    for (const auto& noeud : ADocument->SelectNodes(u"m:EntityDescriptor/m:IDPSSODescriptor")) {
        auto element = CommeElement(noeud);
        if (element && element->GetAttribute(u"protocolSupportEnumeration").find(N::kProtocole) !=
                           String::npos) {
            descripteur = element;
            break;
        }
    }
    if (!descripteur) return;
    if (auto url = descripteur->SelectSingleNode(
            u"m:SingleSignOnService[@Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-"
            u"Redirect\"]/@Location"))
        R.UrlLogin = url->GetNodeValue();
    LireCertificats(descripteur.get(), kXPathCertificats, R.CertificatsSignature);
    const auto attributs = descripteur->SelectNodes(u"s2:Attribute");
    // The full length first: a failure leaves the unread entries empty.
    R.Claims.assign(attributs.size(), TypeClaim{});
    for (std::size_t i = 0; i < attributs.size(); ++i) {
        auto element = CommeElement(attributs[i]);
        if (!element || !element->HasAttribute(u"Name") || !element->HasAttribute(u"FriendlyName"))
            throw Exception(InterpreteurMetadata_RS_AttributIncomplet);
        R.Claims[i] =
            TypeClaim{element->GetAttribute(u"Name"), element->GetAttribute(u"FriendlyName")};
    }
    TrierClaimsParDescription(R.Claims);
}

void LireWsFed(IDOMDocument* ADocument, TInterpreteurMetadataWsFed::TResultatInterpretation& R) {
    auto role = ADocument->SelectSingleNode(
        u"m:EntityDescriptor/m:RoleDescriptor[@xsi:type=\"fed:SecurityTokenServiceType\"]");
    if (!role) return;
    if (auto url = role->SelectSingleNode(
            u"fed:PassiveRequestorEndpoint/a:EndpointReference/a:Address/text()"))
        R.ParamAuthWsFed.UrlLogin = url->GetNodeValue();
    LireCertificats(role.get(), kXPathCertificats, R.CertificatsSignature);
    R.ParamAuthWsFed.Claims.clear();
    if (auto offerts = role->SelectSingleNode(u"fed:ClaimTypesOffered")) {
        for (const auto& noeud : offerts->SelectNodes(u"auth:ClaimType")) {
            auto element = CommeElement(noeud);
            if (!element || !element->HasAttribute(u"Uri"))
                throw Exception(InterpreteurMetadata_RS_ClaimSansUri);
            TypeClaim claim{element->GetAttribute(u"Uri"), String()};
            if (auto description = element->SelectSingleNode(u"auth:Description/text ()"))
                claim.Description = description->GetNodeValue();
            R.ParamAuthWsFed.Claims.push_back(std::move(claim));
        }
    }
    TrierClaimsParDescription(R.ParamAuthWsFed.Claims);
}

}  // namespace

void TrierClaimsParDescription(std::vector<TypeClaim>& AClaims) {
    // std::u16string compares char16_t values: code unit by code unit.
    std::stable_sort(AClaims.begin(), AClaims.end(), [](const TypeClaim& A, const TypeClaim& B) {
        return A.Description < B.Description;
    });
}

TInterpreteurMetadataSaml::TResultatInterpretation TInterpreteurMetadataSaml::Interpreter(
    const String& ANomFichier, const String& AUrlMetadata) {
    return vx::Interpreter<TResultatInterpretation>(
        ANomFichier, AUrlMetadata,
        [](const Octets& AOctets) { return InterpreterOctets(AOctets); });
}

TInterpreteurMetadataSaml::TResultatInterpretation TInterpreteurMetadataSaml::InterpreterOctets(
    const Octets& AOctets) {
    return LireDocument<TResultatInterpretation>(AOctets, DeclarationsSaml(), LireSaml);
}

TInterpreteurMetadataWsFed::TResultatInterpretation TInterpreteurMetadataWsFed::Interpreter(
    const String& ANomFichier, const String& AUrlMetadata) {
    return vx::Interpreter<TResultatInterpretation>(
        ANomFichier, AUrlMetadata,
        [](const Octets& AOctets) { return InterpreterOctets(AOctets); });
}

TInterpreteurMetadataWsFed::TResultatInterpretation TInterpreteurMetadataWsFed::InterpreterOctets(
    const Octets& AOctets) {
    return LireDocument<TResultatInterpretation>(AOctets, DeclarationsWsFed(), LireWsFed);
}

}  // namespace vx
