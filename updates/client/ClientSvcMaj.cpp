#include "updates/client/ClientSvcMaj.h"

#include "serialisation/dom/InterfacesDOM.h"
#include "updates/client/PolitiqueMajSilencieuse.h"

namespace vx {

TClientSvcMaj::TClientSvcMaj(RefPtr<IClientBasNiveauSvcMaj> AClient)
    : FClient(std::move(AClient)) {}

bool TClientSvcMaj::ProposerMiseAJour(bool) {
    return FClient->EstArretePourMaj();
}

bool TClientSvcMaj::ProposerMiseAJourVersVersion(const TypeVersion&, bool, bool) {
    return FClient->EstArretePourMaj();
}

RefPtr<IDOMDocument> TClientSvcMaj::GetDocumentJournal(const TypeCategoriesJournal& ACategories,
                                                       std::int32_t AIndiceJournal) {
    RefPtr<IDOMDocument> document = CreerDocumentDOM();
    const String texte = FClient->GetJournal(ACategories, AIndiceJournal);
    if (!texte.empty()) document->LoadXML(texte);
    return document;
}

RefPtr<IDOMDocument> TClientSvcMaj::GetDocumentExtraction(const String&) {
    throw Exception(ChargerChaineRessource(ClientSvcMaj_RS_ExtractionNonImplementee));
}

bool TClientSvcMaj::ServiceTelechargementAccessible() {
    return FClient->ServiceTelechargementAccessible();
}

bool TClientSvcMaj::RechercherMiseAJour() {
    if (FClient->GetParam().OptionsMaj.Contient(osmDerniereVersion))
        return ProposerMiseAJour(false);
    return ProposerMiseAJourVersVersion(FClient->GetMeilleureVersion(), true, false);
}

bool TClientSvcMaj::MajProgrammee(TypeProduitVelmont& AProduit, TypeGenreApplicationVelmont& AGenre,
                                  TypeVersion& AVersion, std::int32_t& ANbSecondesAvantMaj,
                                  TypeNatureDelaiAvantMaj& ANatureDelai) {
    return FClient->MajProgrammee(AProduit, AGenre, AVersion, ANbSecondesAvantMaj, ANatureDelai);
}

bool TClientSvcMajNonGraphique::ProposerMiseAJour(bool AAutomatique) {
    return ProposerMiseAJourSilencieuse(*FClient, AAutomatique);
}

bool TClientSvcMajNonGraphique::ProposerMiseAJourVersVersion(const TypeVersion& AVersion,
                                                             bool AConnexionPossible,
                                                             bool AAutomatique) {
    return ProposerMiseAJourVersVersionSilencieuse(*FClient, AVersion, AConnexionPossible,
                                                   AAutomatique);
}

TClientSvcMajSecondaireSur::TClientSvcMajSecondaireSur(RefPtr<TClientSvcMaj> AClient)
    : FClient(std::move(AClient)) {}

TClientSvcMajNonGraphiqueSecondaire::TClientSvcMajNonGraphiqueSecondaire(
    RefPtr<IClientBasNiveauSvcMaj> AClient)
    : TClientSvcMajSecondaireSur(Creer<TClientSvcMajNonGraphique>(std::move(AClient))) {}

}  // namespace vx
