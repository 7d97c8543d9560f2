#pragma once
// The rules the test server's users double applies beyond the tables'
// refusals, as a server keeps them whatever its console checked first:
//   - the built-in supervisor stays a super-administrator, and only a
//     super-administrator's session changes statuses at all (the others
//     get EErreurModificationImpossible, nothing changed);
//   - the supervisor's place (postal code, town, region, country) is his
//     own unless a super-administrator's session changes it;
//   - a deletion keeps the supervisor and the session's own user, and,
//     unless the session is a super-administrator's, users assigned to a
//     profile and super-administrators.
// What a batch keeps is answered per user in an IResultatOperationTableau
// (the users' numbers as failures); the rest is done. Without user
// sessions only the supervisor's rules apply.

#include "testing/serveur_essai/utilisateurs/services/ServiceUtilisateurEssai.h"

namespace vx::essai {

VX_RESOURCESTRING(ReglesUtilisateursEssai_RS_StatutRefuse,
                  u"Seul un superadministrateur peut modifier le statut des utilisateurs.");
VX_RESOURCESTRING(ReglesUtilisateursEssai_RS_Refuse, u"Modification impossible !");
VX_RESOURCESTRING(ReglesUtilisateursEssai_RS_LieuSuperviseur,
                  u"Seul un superadministrateur peut modifier les coordonnées du superviseur.");

class TReglesUtilisateursEssai : TDoubleBaseUtilisateursEssai {
public:
    explicit TReglesUtilisateursEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    // Raises EErreurModificationImpossible unless statuses may be changed.
    void VerifierChangementStatut() const;
    // The users of ANumeros that AGarder keeps (true: kept); the others in
    // ARestants.
    template <class F>
    std::vector<std::uint32_t> Garder(const TypeTableauNumeros& ANumeros,
                                      TypeTableauNumeros& ARestants, F AGarder) const {
        std::vector<std::uint32_t> gardes;
        for (const std::uint32_t n : ANumeros) (AGarder(n) ? gardes : ARestants).push_back(n);
        return gardes;
    }
    bool EstSuperviseur(std::uint32_t ANumero) const;
    // Without user sessions: true.
    bool SessionSuperAdministrateur() const;
    bool EstUtilisateurDeLaSession(std::uint32_t ANumero) const;
    bool EstAffecte(std::uint32_t ANumero) const;
    bool EstSuperAdministrateur(std::uint32_t ANumero) const;
    // The batch's answer: AGardes failed, the others done, AResultat's
    // failures (numbers of ATentes) added.
    static RefPtr<IResultat> Resultat(const std::vector<std::uint32_t>& AGardes,
                                      const TypeTableauNumeros& ATentes, IResultat* AResultat);
};

class TServiceUtilisateurReglesEssai : public TServiceUtilisateurEssai {
public:
    explicit TServiceUtilisateurReglesEssai(TBaseUtilisateursEssai& ABase)
        : TServiceUtilisateurEssai(ABase), FRegles(ABase) {}

    RefPtr<IResultat> ModifierTableauAdminPotentiel(const TypeTableauNumeros& ANumeros,
                                                    bool AValeur) override;
    RefPtr<IResultat> ModifierTableauSuperAdministrateur(const TypeTableauNumeros& ANumeros,
                                                         bool AValeur) override;
    RefPtr<IResultat> ModifierTableauCodePostal(const TypeTableauNumeros& ANumeros,
                                                const TypeChaineChiffreeEnEchange& ACodePostal,
                                                TypeOptionOperationTableau AOption) override;
    RefPtr<IResultat> ModifierTableauVille(const TypeTableauNumeros& ANumeros,
                                           std::uint32_t ANumeroVille,
                                           TypeOptionOperationTableau AOption) override;
    RefPtr<IResultat> ModifierTableauRegion(const TypeTableauNumeros& ANumeros,
                                            std::uint32_t ANumeroRegion,
                                            TypeOptionOperationTableau AOption) override;
    RefPtr<IResultat> ModifierTableauPays(const TypeTableauNumeros& ANumeros,
                                          std::uint32_t ANumeroPays,
                                          TypeOptionOperationTableau AOption) override;
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros) override;

private:
    // The supervisor kept out of a place change unless allowed.
    template <class F>
    RefPtr<IResultat> Lieu(const TypeTableauNumeros& ANumeros, TypeOptionOperationTableau AOption,
                           F AAppel);

    TReglesUtilisateursEssai FRegles;
};

}  // namespace vx::essai
