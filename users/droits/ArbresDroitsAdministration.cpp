#include "users/droits/ArbresDroitsAdministration.h"

namespace vx {

const TypeEntreeArbreDroits* EntreeArbre(std::span<const TypeEntreeArbreDroits> AEntrees,
                                         std::size_t AIndice) {
    return AIndice < AEntrees.size() ? &AEntrees[AIndice] : nullptr;
}

String LibelleEntree(const TypeEntreeArbreDroits* AEntree) {
    return AEntree ? ChargerChaineRessource(AEntree->Texte) : String();
}

bool LireEntree(const TypeEntreeArbreDroits* AEntree, const TypeDroitsFonctionnelsAdmin& ADroits) {
    return AEntree && AEntree->Champ >= 0 && ADroits.Champs[AEntree->Champ];
}

void EcrireEntree(const TypeEntreeArbreDroits* AEntree, TypeDroitsFonctionnelsAdmin& ADroits,
                  bool AValeur) {
    if (!AEntree || AEntree->Champ < 0) return;
    ADroits.Champs[AEntree->Champ] = AValeur;
    if (AValeur && AEntree->ChampImplique >= 0) ADroits.Champs[AEntree->ChampImplique] = true;
}

}  // namespace vx
