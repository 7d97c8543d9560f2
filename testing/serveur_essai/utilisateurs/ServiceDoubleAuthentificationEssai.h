#pragma once
// The test server's double of IServiceGestionDoubleAuthentification: a
// user's second-factor mode, and a new PIN drawn for him. Only a
// super-administrator's session renews a PIN (any session without user
// sessions), and only for a user who chose the PIN strategy; the new PIN
// goes back to the caller alone, its digest salted into the user's record.
// The known connection sources are not kept by the double: their calls
// are refused with a message that says so.

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/securite/ServiceGestionDoubleAuthentification.h"

namespace vx::essai {

VX_RESOURCESTRING(ServiceDoubleAuthentificationEssai_RS_PINRefuse,
                  u"Seul un superadministrateur peut réinitialiser un code PIN");
VX_RESOURCESTRING(ServiceDoubleAuthentificationEssai_RS_PasDeStrategiePIN,
                  u"L'utilisateur n'a pas choisi la stratégie de saisie d'un code PIN.");
VX_RESOURCESTRING(ServiceDoubleAuthentificationEssai_RS_SourcesNonServies,
                  u"Les sources de connexion connues ne sont pas servies par ce serveur d'essai.");

class TServiceDoubleAuthentificationEssai
    : public Implements<TObjetInterfacable, IServiceGestionDoubleAuthentification>,
      TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceDoubleAuthentificationEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    void ModifierMode(std::uint32_t ANumeroUtilisateur,
                      TypeModeGestionDoubleAuthentification AMode) override;
    void AffecterCodePIN(std::uint32_t ANumeroUtilisateur,
                         const TypeChaineChiffreeSensibleEnEchange& ACodePIN) override;
    void ReInitialiserCodePIN(std::uint32_t ANumeroUtilisateur, bool AEffacerSourcesConnexions,
                              String& ANouveauCodePIN) override;
    void CreerSourceConnexionConnue(std::uint32_t, TypeGenreSourceConnexion,
                                    const TypeChaineChiffreeEnEchange&,
                                    const TypeChaineChiffreeEnEchange&,
                                    const TypeChaineChiffreeEnEchange&) override;
    void RenommerSourceConnexionConnue(std::uint32_t, TypeGenreSourceConnexion,
                                       const TypeChaineChiffreeEnEchange&,
                                       const TypeChaineChiffreeEnEchange&) override;
    void ModifierSourceConnexionConnue(std::uint32_t, TypeGenreSourceConnexion,
                                       const TypeChaineChiffreeEnEchange&,
                                       const TypeChaineChiffreeEnEchange&,
                                       const TypeChaineChiffreeEnEchange&) override;
    void SupprimerSourceConnexionConnue(std::uint32_t) override;
};

}  // namespace vx::essai
