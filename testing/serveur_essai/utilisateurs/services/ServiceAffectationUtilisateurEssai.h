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
//
// The rules a real server keeps whatever the console checks first, each
// refusal an EOperationImpossibleCS with the server's message:
//   - a super administrator stands only in administration profiles, and
//     only potential administrators stand in them;
//   - the array assignment puts no user who has another profile on that
//     data server (the single one moves him: a drop between profiles);
//   - when the server runs its calls as user sessions
//     (--sessions-utilisateurs 1), the session's server-management right
//     must allow assignments to that profile on that data server, for an
//     assignment, a withdrawal and a deletion alike.
// An array deletion keeps each refused assignment and reports it among its
// failures.

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"

namespace vx::essai {

VX_RESOURCESTRING(ServiceAffectationUtilisateurEssai_RS_SuperAdministrateurHorsAdministration,
                  u"Un super-administrateur ne peut appartenir qu'à un profil d'utilisation "
                  u"\"Administration\".");
VX_RESOURCESTRING(ServiceAffectationUtilisateurEssai_RS_AdministrateurPotentielRequis,
                  u"Seul un administrateur potentiel peut appartenir à un profil d'utilisation "
                  u"\"Administration\".");
VX_RESOURCESTRING(ServiceAffectationUtilisateurEssai_RS_AutreProfil,
                  u"L'utilisateur a déjà un profil d'utilisation sur ce planning.");
VX_RESOURCESTRING(ServiceAffectationUtilisateurEssai_RS_DroitsInsuffisants,
                  u"Vos droits ne permettent pas cette affectation.");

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
    void SupprimerAffectation(std::uint32_t ANumero);
    // Raises the refusal of AUtilisateur standing in AGroupe.
    void VerifierAffectation(std::uint32_t AServeur, std::uint32_t AUtilisateur,
                             std::uint32_t AGroupe) const;
    // Raises the sessions' refusal of touching AGroupe's members on AServeur.
    void VerifierDroits(std::uint32_t AServeur, std::uint32_t AGroupe) const;
    void Retirer(std::uint32_t AServeur, std::uint32_t AUtilisateur, std::uint32_t AGroupe);
};

}  // namespace vx::essai
