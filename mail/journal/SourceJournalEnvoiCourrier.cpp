#include "mail/journal/SourceJournalEnvoiCourrier.h"

#include "invocation/gestionnaire/RechercheInterlocuteursPublics.h"
#include "mail/resultats/ServiceApp_EnvoiMailServeur.h"
#include "updates/client/ClientSvcMaj.h"

namespace vx {

RefPtr<IServiceEnvoiMailServeur> TSourceJournalEvenementEnvoiCourrier::TrouverService() {
    const RefPtr<IInterlocuteur> serveur = TrouverInterlocuteurViaRelais(
        kFonctionsServeurJournalEnvoiCourrier, kFonctionsRelaisJournalEnvoiCourrier);
    if (!serveur) return nullptr;
    RefPtr<IInterface> service;
    if (!serveur->GetListeProxies().TryGetServiceDeGuid(IServiceEnvoiMailServeur::IID, service))
        return nullptr;
    return Supports<IServiceEnvoiMailServeur>(service);
}

RefPtr<IDOMDocument> TSourceJournalEvenementEnvoiCourrier::GetDocumentJournal(
    const TypeCategoriesJournal& ACategories, std::int32_t AIndiceJournal) {
    const RefPtr<IServiceEnvoiMailServeur> service = TrouverService();
    if (!service) return nullptr;
    const String texte = service->GetJournal(ACategories, AIndiceJournal);
    if (texte.empty()) return nullptr;
    RefPtr<IDOMDocument> document = CreerDocumentDOM();
    document->LoadXML(texte);
    return document;
}

RefPtr<IDOMDocument> TSourceJournalEvenementEnvoiCourrier::GetDocumentExtraction(const String&) {
    throw Exception(ChargerChaineRessource(ClientSvcMaj_RS_ExtractionNonImplementee));
}

}  // namespace vx
