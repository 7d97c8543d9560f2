#include "foundation/publication/PublishSubscribeStd.h"

#include <vector>

namespace vx {

namespace {

std::vector<String> SousApi(std::initializer_list<String> AEvenement) {
    std::vector<String> chemin;
    chemin.reserve(AEvenement.size() + 1);
    chemin.emplace_back(TPublisherStd::kEvenementApi);
    chemin.insert(chemin.end(), AEvenement.begin(), AEvenement.end());
    return chemin;
}

}  // namespace

void TPublisherStd::InhiberEvenementsBase() {
    ActivationEvenement({String(kEvenementApi)}, false);
}

void TPublisherStd::DesinhiberEvenementsBase() {
    ActivationEvenement({String(kEvenementApi)}, true);
}

void TPublisherStd::InhiberAffichage() {
    ++FCompteurInhibationAffichage;
}

void TPublisherStd::DesinhiberAffichage() {
    if (FCompteurInhibationAffichage > 0) --FCompteurInhibationAffichage;
}

void TPublisherStd::BloquerApi() {
    ++FCompteurBlocageApi;
}

void TPublisherStd::DebloquerApi() {
    if (FCompteurBlocageApi > 0) --FCompteurBlocageApi;
}

void TPublisherStd::NotifierApi(std::initializer_list<String> AEvenement, void* AArg) {
    Notifier(SousApi(AEvenement), AArg);
}

TAbonnement TPublisherStd::AbonnerApi(std::initializer_list<String> AEvenement,
                                      TypeCallbackNotification ACallback) {
    return Abonner(SousApi(AEvenement), std::move(ACallback));
}

}  // namespace vx
