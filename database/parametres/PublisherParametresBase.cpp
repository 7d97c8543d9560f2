#include "database/parametres/PublisherParametresBase.h"

#include "database/parametres/ParametresBase.h"

namespace vx {

std::vector<String> TPublisherParametresBase::CheminEvenement(const TParametresBase* AParametreBase,
                                                              TypeOperation AOperation,
                                                              const String& ANomParametre) {
    std::vector<String> chemin{kEvenementParametresBase, AParametreBase->ClassName()};
    if (AOperation != cNotifGenerique) {
        chemin.emplace_back(NomOperation(AOperation));
        if (!ANomParametre.empty()) chemin.push_back(ANomParametre);
    }
    return chemin;
}

void TPublisherParametresBase::InhiberEvenementsBase() {
    TPublisherStd::InhiberEvenementsBase();
    ActivationEvenement({String(kEvenementParametresBase)}, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase() {
    ActivationEvenement({String(kEvenementParametresBase)}, true);
    TPublisherStd::DesinhiberEvenementsBase();
}

void TPublisherParametresBase::NotifierParametreBase(TParametresBase* AParametreBase,
                                                     TypeOperation AOperation,
                                                     const String& ANomParametre, void* AArg) {
    const std::vector<String> chemin = CheminEvenement(AParametreBase, AOperation, ANomParametre);
    Notifier(TypeEvenement(chemin), AArg);
}

}  // namespace vx
