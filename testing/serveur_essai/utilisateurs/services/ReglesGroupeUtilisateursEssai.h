#pragma once
// The rules of the usage profiles that the test server keeps beyond the
// tables' own refusals, as a real server keeps them whatever the console
// checks first (each refusal an EOperationImpossibleCS with the server's
// message):
//   - the users base always keeps one administration profile: the kind of
//     the last one does not change, and it is not deleted (an array
//     deletion that holds every administration profile keeps the last of
//     them and reports it);
//   - a profile users are assigned to does not become an administration
//     profile;
//   - when the server runs its calls as user sessions
//     (--sessions-utilisateurs 1), only a super administrator's session
//     changes or deletes a profile users are assigned to, and the rights
//     of an administration profile: a super administrator's only in the
//     users' passwords, an ordinary administrator's not at all.
// An array deletion keeps each refused profile and reports it among its
// failures.

#include <utility>
#include <vector>

#include "testing/serveur_essai/utilisateurs/services/ServiceGroupeUtilisateursEssai.h"

namespace vx::essai {

VX_RESOURCESTRING(ReglesGroupeUtilisateursEssai_RS_DernierAdministration,
                  u"Il est obligatoire d'avoir au moins un profil \"Administration\".");
VX_RESOURCESTRING(ReglesGroupeUtilisateursEssai_RS_SupprimerDernierAdministration,
                  u"Il est impossible de supprimer le dernier profil d'utilisation "
                  u"\"Administration\".");
VX_RESOURCESTRING(ReglesGroupeUtilisateursEssai_RS_UtilisateursAffectes,
                  u"Vous devez enlever les utilisateurs du profil avant de le transformer en "
                  u"\"Administration\"");
VX_RESOURCESTRING(ReglesGroupeUtilisateursEssai_RS_ProfilAvecUtilisateurs,
                  u"Impossible de modifier ou de supprimer un profil d'utilisation dans lequel "
                  u"sont affectés des utilisateurs pour au moins un planning !");
VX_RESOURCESTRING(ReglesGroupeUtilisateursEssai_RS_DroitsAdministration,
                  u"Les autorisations d'un profil \"Administration\" ne peuvent pas être "
                  u"modifiées.");

class TServiceGroupeUtilisateursReglesEssai : public TServiceGroupeUtilisateursEssai {
public:
    explicit TServiceGroupeUtilisateursReglesEssai(TBaseUtilisateursEssai& ABase)
        : TServiceGroupeUtilisateursEssai(ABase), FBase(ABase) {}

    void ModifierAutorisation(std::uint32_t ANumero, TypeGenreAutorisation A) override;
    void ModifierNom(std::uint32_t ANumero, const String& ANom) override;
    void ModifierDroits(std::uint32_t ANumero, TypeGenreClientMetier AGenre,
                        const Octets& ADroits) override;
    void ModifierDroitsTousGenresClientMetier(std::uint32_t ANumero,
                                              const TypeDroitsGenreClientMetier& ADroits) override;
    void ModifierConnexionAutorisee(std::uint32_t ANumero, TypeGenreClientMetier AGenre,
                                    bool AAutorise) override;
    void ModifierOptionsDeconnexionAutomatique(std::uint32_t ANumero, bool AActive,
                                               std::int32_t ADelai) override;
    void Supprimer(std::uint32_t ANumero) override;
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The administration profiles of the base, by number.
    std::vector<std::uint32_t> ProfilsAdministration() const;
    bool EstAdministration(std::uint32_t ANumero) const;
    bool AvecUtilisateurs(std::uint32_t ANumero) const;
    // Calls run as sessions, and the current one is not a super
    // administrator's.
    bool SessionNonSuperAdministrateur() const;
    bool SessionSuperAdministrateur() const;
    // Raises the sessions' refusal of changing ANumero.
    void VerifierModification(std::uint32_t ANumero) const;
    // Raises the refusal of giving ANumero the rights ADroits of kind AGenre.
    void VerifierDroits(std::uint32_t ANumero, TypeGenreClientMetier AGenre,
                        const Octets& ADroits) const;
    // The numbers of ANumeros that may go, and the refusals of the others.
    std::pair<TypeTableauNumeros, std::vector<String>> TrierSuppressions(
        const TypeTableauNumeros& ANumeros) const;

    TBaseUtilisateursEssai& FBase;
};

}  // namespace vx::essai
