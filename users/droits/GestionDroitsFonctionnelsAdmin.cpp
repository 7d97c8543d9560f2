#include "users/droits/GestionDroitsFonctionnelsAdmin.h"

#include "users/base/BaseXiUTI.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"

namespace vx {
namespace {

const TypeEnsembleDroitsFonctionnels& Plafond(TypeGenreAutorisation AAutorisation) {
    switch (AAutorisation) {
        case GA_Admin:
            return DroitsPlafondAdministrateur();
        case GA_Modif:
            return DroitsAdministrateur();
        case GA_ModifRestreinte:
        case GA_Consult:
            break;
    }
    return DroitsPlafondRestreint();
}

}  // namespace

void TGestionDroitsFonctionnelsAdmin::DroitsDuGroupe(TypeDroitsFonctionnelsAdmin& ADroits,
                                                     std::uint32_t AGroupe) {
    TBaseXiUTI* base = FGestionBase ? FGestionBase->GetBaseUTI() : nullptr;
    TXiGroupeUtilisateurs* groupes = base ? base->GroupeUtilisateurs : nullptr;
    // Without the groups, nothing says what the group grants: no right
    // (never the administrator's, which a missing table would otherwise open).
    if (!groupes) {
        ADroits = {};
        return;
    }
    TypeGroupeUtilisateurs groupe;
    groupes->LireExistant(AGroupe, groupe);
    const TypeEnsembleDroitsFonctionnels stockes = EnsembleDepuisOctets(groupe.Droits[GCM_KLX]);
    ADroits = DroitsDepuisEnsemble(stockes * Plafond(groupe.Autorisations));
}

bool TGestionDroitsFonctionnelsAdmin::EnregistrerDroitsDuGroupe(
    std::uint32_t AGroupe, const TypeDroitsFonctionnelsAdmin& ADroits) {
    try {
        const Octets octets = OctetsDepuisEnsemble(EnsembleDepuisDroits(ADroits));
        TBaseXiUTI* base = FGestionBase ? FGestionBase->GetBaseUTI() : nullptr;
        if (!base) return false;
        base->GetService<IServiceGroupeUtilisateurs>()->ModifierDroits(AGroupe, GCM_KLX, octets);
        return true;
    } catch (const std::exception&) {
        // The screen reports the refusal; the exception says nothing more to it.
        return false;
    }
}

void TGestionDroitsFonctionnelsAdmin::DroitsDeLUtilisateur(TypeDroitsFonctionnelsAdmin& ADroits,
                                                           std::uint32_t AUtilisateur,
                                                           std::uint32_t AServeurDonnees) {
    ADroits = {};
    TBaseXiUTI* base = FGestionBase ? FGestionBase->GetBaseUTI() : nullptr;
    if (!base || !base->Utilisateur || !base->AffectationUtilisateur) return;
    // No user (0) is not the initial user of a base read without one.
    if (AUtilisateur != 0 && base->Utilisateur->EstUtilisateurInitial(AUtilisateur)) {
        ADroits = DroitsDepuisEnsemble(DroitsPlafondAdministrateur());
        return;
    }
    const std::uint32_t groupe =
        base->AffectationUtilisateur->GetGroupeDeUtilisateur(AUtilisateur, AServeurDonnees);
    // A user with no group on that data server has no right there.
    if (groupe != 0) DroitsDuGroupe(ADroits, groupe);
}

}  // namespace vx
