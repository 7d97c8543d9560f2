#include "users/droits/TUAadminModifEnseignants.h"

namespace vx {
namespace {

// The record field of an entry; -1 for a heading.
std::int32_t Champ(TypeUA_Modif_Ens AEntree) {
    switch (AEntree) {
        case TUAMEns_Ens_Creer:
            return 14;
        case TUAMEns_Ens_Modif:
            return 16;
        case TUAMEns_Ens_Suppr:
            return 15;
        case TUAMEns_Ens_Raz_mdp:
            return 17;
        case TUAMEns_Ens_ApportDepassable:
            return 18;
        case TUAMEns_Ens_VoirGererPersonnel:
            return 19;
        case TUAMEns__Ens_Enseignant:
        case TUAMEns__Ens_Personnel:
            break;
    }
    return -1;
}

}  // namespace

String Libelle(TypeUA_Modif_Ens AEntree) {
    switch (AEntree) {
        case TUAMEns__Ens_Enseignant:
            return ChargerChaineRessource(TUAadminModifEnseignants_RS_Enseignants);
        case TUAMEns_Ens_Creer:
            return ChargerChaineRessource(TUAadminModifEnseignants_RS_Creer);
        case TUAMEns_Ens_Modif:
            return ChargerChaineRessource(TUAadminModifEnseignants_RS_Modifier);
        case TUAMEns_Ens_Suppr:
            return ChargerChaineRessource(TUAadminModifEnseignants_RS_Supprimer);
        case TUAMEns_Ens_Raz_mdp:
            return ChargerChaineRessource(TUAadminModifEnseignants_RS_ReinitialiserMotsDePasse);
        case TUAMEns_Ens_ApportDepassable:
            return ChargerChaineRessource(TUAadminModifEnseignants_RS_ApportDepassable);
        case TUAMEns__Ens_Personnel:
            return ChargerChaineRessource(TUAadminModifEnseignants_RS_Personnels);
        case TUAMEns_Ens_VoirGererPersonnel:
            return ChargerChaineRessource(TUAadminModifEnseignants_RS_VoirGererPersonnel);
    }
    return {};
}

bool LireDans(TypeUA_Modif_Ens AEntree, const TypeDroitsFonctionnelsAdmin& ADroits) {
    const std::int32_t champ = Champ(AEntree);
    return champ >= 0 && ADroits.Champs[champ];
}

void EcrireDans(TypeUA_Modif_Ens AEntree, TypeDroitsFonctionnelsAdmin& ADroits, bool AValeur) {
    const std::int32_t champ = Champ(AEntree);
    if (champ >= 0) ADroits.Champs[champ] = AValeur;
}

TypeUA_Modif_Ens EnModif(TypeUA_Admin_Ens AEntree) {
    switch (AEntree) {
        case TUAAEns_Ens_Creer:
            return TUAMEns_Ens_Creer;
        case TUAAEns_Ens_Modif:
            return TUAMEns_Ens_Modif;
        case TUAAEns_Ens_Suppr:
            return TUAMEns_Ens_Suppr;
        case TUAAEns_Ens_ApportDepassable:
            return TUAMEns_Ens_ApportDepassable;
        case TUAAEns__Ens_Personnel:
            return TUAMEns__Ens_Personnel;
        case TUAAEns_Ens_VoirGererPersonnel:
            return TUAMEns_Ens_VoirGererPersonnel;
        case TUAAEns__Ens_Enseignant:
            break;
    }
    return TUAMEns__Ens_Enseignant;
}

String Libelle(TypeUA_Admin_Ens AEntree) {
    return Libelle(EnModif(AEntree));
}

bool LireDans(TypeUA_Admin_Ens AEntree, const TypeDroitsFonctionnelsAdmin& ADroits) {
    return LireDans(EnModif(AEntree), ADroits);
}

void EcrireDans(TypeUA_Admin_Ens AEntree, TypeDroitsFonctionnelsAdmin& ADroits, bool AValeur) {
    EcrireDans(EnModif(AEntree), ADroits, AValeur);
}

}  // namespace vx
