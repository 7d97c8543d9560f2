#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"

#include "foundation/core/Guid.h"

namespace vx::essai {

RefPtr<IResultat> TDoubleBaseUtilisateursEssai::ExecuterResultat(
    const std::function<RefPtr<IResultat>()>& AOperation) {
    RefPtr<IResultat> r;
    FBase.Executer([&] { r = AOperation(); });
    return r;
}

void TDoubleBaseUtilisateursEssai::SupprimerArticles(TXiClientServeur_* ATable,
                                                     std::span<const std::uint32_t> ANumeros) {
    if (!ANumeros.empty()) ATable->SupprimerArticlesCS(ANumeros);
}

String TDoubleBaseUtilisateursEssai::NouveauGuidTexte() {
    return GuidEnTexte(NouveauGuid());
}

TypeMotDePasseChiffre TDoubleBaseUtilisateursEssai::MotDePasseAuHasard() {
    return TypeMotDePasseChiffre::Create(NouveauGuidTexte().substr(1, 12));
}

}  // namespace vx::essai
