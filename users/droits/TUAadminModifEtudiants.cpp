#include "users/droits/TUAadminModifEtudiants.h"

namespace vx {
namespace {

constexpr std::int32_t kChampConsulterFinancements = 103;

struct Entree {
    const ChaineRessource& Texte;
    std::int32_t Champ;  // -1 for a heading
};

// In the order of the enumeration.
const Entree kEntrees[] = {
    {TUAadminModifEtudiants_RS_Etudiants, -1},
    {TUAadminModifEtudiants_RS_CreerEtudiants, 26},
    {TUAadminModifEtudiants_RS_ModifierEtudiants, 28},
    {TUAadminModifEtudiants_RS_SupprimerEtudiants, 27},
    {TUAadminModifEtudiants_RS_ReinitialiserMotsDePasseEtudiants, 29},
    {TUAadminModifEtudiants_RS_Organismes, -1},
    {TUAadminModifEtudiants_RS_ConsulterFinancements, kChampConsulterFinancements},
    {TUAadminModifEtudiants_RS_SaisirFinancements, 104},
    {TUAadminModifEtudiants_RS_Parents, -1},
    {TUAadminModifEtudiants_RS_CreerParents, 61},
    {TUAadminModifEtudiants_RS_ModifierParents, 63},
    {TUAadminModifEtudiants_RS_SupprimerParents, 62},
    {TUAadminModifEtudiants_RS_ReinitialiserMotsDePasseParents, 64},
};
static_assert(std::size(kEntrees) == TUAMEtu_Par_Raz_mdp + 1);

const Entree* Trouver(TypeUA_Modif_Etu AEntree) {
    return AEntree < std::size(kEntrees) ? &kEntrees[AEntree] : nullptr;
}

}  // namespace

String Libelle(TypeUA_Modif_Etu AEntree) {
    const Entree* e = Trouver(AEntree);
    return e ? ChargerChaineRessource(e->Texte) : String();
}

bool LireDans(TypeUA_Modif_Etu AEntree, const TypeDroitsFonctionnelsAdmin& ADroits) {
    const Entree* e = Trouver(AEntree);
    return e && e->Champ >= 0 && ADroits.Champs[e->Champ];
}

void EcrireDans(TypeUA_Modif_Etu AEntree, TypeDroitsFonctionnelsAdmin& ADroits, bool AValeur) {
    const Entree* e = Trouver(AEntree);
    if (!e || e->Champ < 0) return;
    ADroits.Champs[e->Champ] = AValeur;
    if (AEntree == TUAMEtu_Fin_Editer && AValeur)
        ADroits.Champs[kChampConsulterFinancements] = true;
}

TypeUA_Modif_Etu EnModif(TypeUA_Admin_Etu AEntree) {
    switch (AEntree) {
        case TUAAEtu__Etu:
            return TUAMEtu__Etu;
        case TUAAEtu_Etu_Creer:
            return TUAMEtu_Etu_Creer;
        case TUAAEtu_Etu_Modif:
            return TUAMEtu_Etu_Modif;
        case TUAAEtu_Etu_Suppr:
            return TUAMEtu_Etu_Suppr;
        case TUAAEtu__Org:
            return TUAMEtu__Org;
        case TUAAEtu_Fin_Consulter:
            return TUAMEtu_Fin_Consulter;
        case TUAAEtu_Fin_Editer:
            return TUAMEtu_Fin_Editer;
        case TUAAEtu__Par:
            return TUAMEtu__Par;
        case TUAAEtu_Par_Creer:
            return TUAMEtu_Par_Creer;
        case TUAAEtu_Par_Modif:
            return TUAMEtu_Par_Modif;
        case TUAAEtu_Par_Suppr:
            return TUAMEtu_Par_Suppr;
    }
    return TUAMEtu__Etu;
}

String Libelle(TypeUA_Admin_Etu AEntree) {
    return Libelle(EnModif(AEntree));
}

bool LireDans(TypeUA_Admin_Etu AEntree, const TypeDroitsFonctionnelsAdmin& ADroits) {
    return LireDans(EnModif(AEntree), ADroits);
}

void EcrireDans(TypeUA_Admin_Etu AEntree, TypeDroitsFonctionnelsAdmin& ADroits, bool AValeur) {
    EcrireDans(EnModif(AEntree), ADroits, AValeur);
}

}  // namespace vx
