#pragma once
// The test server's double of IServiceGroupeUtilisateurs: the groups of
// users of the server's users database (the GroupeUtilisateurs table), one
// transaction per call:
//   Creer, CreerAvecOrigineCreation  a group of that authorisation, name,
//                                    connection rights and rights per kind of
//                                    business client (origin OCGU_Utilisateur
//                                    unless given);
//   DupliquerTableau                 a copy of each, named "Copie de " and its
//                                    model's name; the copies' numbers answered;
//   Modifier*                        that field (a delay below 0 is 0);
//   Supprimer, SupprimerTableau      the groups; one an assignment points to is
//                                    refused ("Tentative de suppression d'un
//                                    article référencé").
// A missing number raises "Article inexistant"; a name taken, the table's
// refusal of a duplicate.

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"

namespace vx::essai {

class TServiceGroupeUtilisateursEssai
    : public Implements<TObjetInterfacable, IServiceGroupeUtilisateurs>,
      TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceGroupeUtilisateursEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    void Creer(TypeGenreAutorisation AAutorisation, const String& ANom,
               const TypeConnexionAutoriseeGenreClientMetier& AConnexion,
               const TypeDroitsGenreClientMetier& ADroits, std::uint32_t& ANumeroCree) override;
    void CreerAvecOrigineCreation(TypeGenreAutorisation AAutorisation,
                                  TypeOrigineCreationGroupeUtilisateur AOrigine, const String& ANom,
                                  const TypeConnexionAutoriseeGenreClientMetier& AConnexion,
                                  const TypeDroitsGenreClientMetier& ADroits,
                                  std::uint32_t& ANumeroCree) override;
    // A copy is named "Copie de " and its model's name.
    RefPtr<IResultat> DupliquerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeTableauNumeros& ADupliques,
                                       TypeOptionOperationTableau AOption) override;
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
    template <class F>
    void Modifier(std::uint32_t ANumero, F AChanger);
};

}  // namespace vx::essai
