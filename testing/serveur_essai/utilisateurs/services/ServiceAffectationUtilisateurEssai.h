#pragma once
// The test server's double of IServiceAffectationUtilisateur: which group a
// user has on a data server (the AffectationUtilisateur table of the
// server's users database), one transaction per call:
//   AffecterUtilisateurAuGroupe, AffecterTableauUtilisateursAuGroupe
//       a user has one group per data server: an assignment there changes
//       group, else one is made (its number answered);
//   RetirerUtilisateurDuGroupe, RetirerTableauUtilisateursDuGroupe
//       the assignment goes; a user without that group there raises
//       "L'utilisateur n'est pas affecté à ce groupe sur ce serveur";
//   Supprimer, SupprimerTableau
//       the assignments by number.
// A server, user or group that does not exist is refused by the table's
// references ("Erreur de référencement").

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"

namespace vx::essai {

class TServiceAffectationUtilisateurEssai
    : public Implements<TObjetInterfacable, IServiceAffectationUtilisateur>,
      TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceAffectationUtilisateurEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    void Supprimer(std::uint32_t ANumero) override;
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override;
    // A user has one group per data server: an assignment there changes
    // group, else one is made.
    void AffecterUtilisateurAuGroupe(std::uint32_t AServeur, std::uint32_t AUtilisateur,
                                     std::uint32_t AGroupe, std::uint32_t& ANumero) override;
    void AffecterTableauUtilisateursAuGroupe(std::uint32_t AServeur,
                                             const TypeTableauNumeros& AUtilisateurs,
                                             std::uint32_t AGroupe) override;
    void RetirerUtilisateurDuGroupe(std::uint32_t AServeur, std::uint32_t AUtilisateur,
                                    std::uint32_t AGroupe) override;
    void RetirerTableauUtilisateursDuGroupe(std::uint32_t AServeur,
                                            const TypeTableauNumeros& AUtilisateurs,
                                            std::uint32_t AGroupe) override;

private:
    std::uint32_t Affecter(std::uint32_t AServeur, std::uint32_t AUtilisateur,
                           std::uint32_t AGroupe);
    void Retirer(std::uint32_t AServeur, std::uint32_t AUtilisateur, std::uint32_t AGroupe);
};

}  // namespace vx::essai
