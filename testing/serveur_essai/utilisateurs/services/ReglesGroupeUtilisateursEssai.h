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
//     profile.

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

class TServiceGroupeUtilisateursReglesEssai : public TServiceGroupeUtilisateursEssai {
public:
    explicit TServiceGroupeUtilisateursReglesEssai(TBaseUtilisateursEssai& ABase)
        : TServiceGroupeUtilisateursEssai(ABase), FBase(ABase) {}

    void ModifierAutorisation(std::uint32_t ANumero, TypeGenreAutorisation A) override;
    void Supprimer(std::uint32_t ANumero) override;
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The administration profiles of the base, by number.
    std::vector<std::uint32_t> ProfilsAdministration() const;
    bool EstAdministration(std::uint32_t ANumero) const;

    TBaseUtilisateursEssai& FBase;
};

}  // namespace vx::essai
