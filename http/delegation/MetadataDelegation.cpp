#include "http/delegation/MetadataDelegation.h"

#include "http/delegation/InterpreteurMetadata.h"
#include "serialisation/formatters/Base64Lignes.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

struct TServicesMetadata {
    RefPtr<IGestionnaireMiseAjourFichiers> Gestionnaire;
    RefPtr<IDossierSpecial> DossierSpecial;
};

TServicesMetadata& Services() {
    static TServicesMetadata services;
    return services;
}

}  // namespace

void DefinirServicesMetadataDelegation(IGestionnaireMiseAjourFichiers* AGestionnaire,
                                       IDossierSpecial* ADossierSpecial) {
    Services().Gestionnaire = RefPtr<IGestionnaireMiseAjourFichiers>(AGestionnaire);
    Services().DossierSpecial = RefPtr<IDossierSpecial>(ADossierSpecial);
}

RefPtr<IGestionnaireMiseAjourFichiers> GestionnaireMiseAJourMetadata() {
    return Services().Gestionnaire;
}

RefPtr<IDossierSpecial> DossierSpecialMetadata() {
    return Services().DossierSpecial;
}

std::vector<String> UrlsDeServiceMetadata(IInterface* AParametres,
                                          IFournisseurUrlSecondaires* AFournisseur) {
    std::vector<String> urls;
    if (auto principale = Supports<IDecorationUrlServicePrincipale>(AParametres))
        urls.push_back(principale->GetUrlServicePrincipale());
    if (AFournisseur)
        for (String& url : AFournisseur->GetUrlsSecondaires()) urls.push_back(std::move(url));
    return urls;
}

void AjouterDescripteurCleChiffrement(IDOMNode* ADescripteur, ICertificat* ACertificat) {
    namespace N = NamespacesMetadata;
    auto cle = TXMLUtils::AjouterNoeudFilsNS(ADescripteur, String(N::kMetadata), u"KeyDescriptor");
    // Unqualified, as the metadata schema declares it: a provider that
    // follows the schema would not see a qualified one.
    cle->SetAttribute(u"use", u"encryption");
    // The element in the signature namespace carries its own default
    // declaration, the explicit xmlns providers look for.
    auto info = TXMLUtils::AjouterNoeudFilsNS(cle.get(), String(N::kSignature), u"KeyInfo");
    auto donnees = TXMLUtils::AjouterNoeudFilsNS(info.get(), String(N::kSignature), u"X509Data");
    auto certificat =
        TXMLUtils::AjouterNoeudFilsNS(donnees.get(), String(N::kSignature), u"X509Certificate");
    const auto der = ACertificat->Contexte(false)->DER();
    TXMLUtils::AffecterTexte(certificat.get(), Base64Lignes::Encoder(der.data(), der.size()));
}

}  // namespace vx
