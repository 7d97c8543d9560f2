#include "http/delegation/MetadataDelegation.h"

#include <filesystem>

#include "foundation/core/Guid.h"
#include "foundation/text/Format.h"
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

TCopieMetadataDelegation::TCopieMetadataDelegation(const TGUID& AId,
                                                   IGestionnaireMiseAjourFichiers* AGestionnaire,
                                                   IDossierSpecial* ADossierSpecial,
                                                   StringView AModeleNomFichier,
                                                   std::function<void()> AInterpreter)
    : FId(AId),
      FGestionnaire(AGestionnaire),
      FDossierSpecial(ADossierSpecial),
      FModeleNomFichier(AModeleNomFichier),
      FInterpreter(std::move(AInterpreter)) {
    FAbonne = Creer<TAbonneNotificationsMiseAJour<TCopieMetadataDelegation>>(this);
    if (FGestionnaire) FGestionnaire->Abonner(FAbonne.get());
}

TCopieMetadataDelegation::~TCopieMetadataDelegation() {
    FAbonne->Detacher();
    if (FGestionnaire) FGestionnaire->Desabonner(FAbonne.get());
}

void TCopieMetadataDelegation::Declarer() {
    if (!FDossierSpecial || !FGestionnaire || FId.EstNul()) return;
    FGestionnaire->Declarer(FId, Format(FModeleNomFichier, {GuidEnTexte(FId)}),
                            FDossierSpecial->GetDossierApplication(), 0, 0, false, true);
}

void TCopieMetadataDelegation::Telecharger(const String& AUrl) {
    FGestionnaire->AffecterUrls(FId, {AUrl});
    FGestionnaire->Lancer(FId);
}

void TCopieMetadataDelegation::ChangerUrl(const String& AAncienne, const String& ANouvelle) {
    if (ANouvelle == AAncienne || !FGestionnaire) return;
    if (!ANouvelle.empty()) {
        FStatut = scs_EnCours;
        Telecharger(ANouvelle);
    } else {
        FGestionnaire->AffecterUrls(FId, {});
    }
}

void TCopieMetadataDelegation::Recharger(const String& AUrl) {
    FFichier.clear();
    if (!AUrl.empty() && FGestionnaire) {
        Telecharger(AUrl);
        FFichier = FGestionnaire->GetFichier(FId);
    }
    FInterpreter();
}

void TCopieMetadataDelegation::Reprendre(const String& AUrl) {
    if (AUrl.empty() || !FGestionnaire) return;
    FGestionnaire->AffecterUrl(FId, AUrl);
    FFichier = FGestionnaire->GetFichier(FId);
    if (!FFichier.empty()) FInterpreter();
}

void TCopieMetadataDelegation::Oublier() {
    FFichier.clear();
    FInterpreter();
}

void TCopieMetadataDelegation::Supprimer() {
    if (FGestionnaire) FGestionnaire->Supprimer(FId);
    if (FFichier.empty()) return;
    std::error_code erreur;
    std::filesystem::remove(std::filesystem::path(FFichier), erreur);
}

void TCopieMetadataDelegation::SurReponseMiseAJour(const TGUID& AIdentifiant, bool AAMettreAJour) {
    if (AIdentifiant != FId || !FGestionnaire) return;
    const String avant = FFichier;
    FFichier = FGestionnaire->GetFichier(FId);
    if (avant.empty() || AAMettreAJour)
        FInterpreter();
    else
        FStatut = scs_Contacte;
}

}  // namespace vx
