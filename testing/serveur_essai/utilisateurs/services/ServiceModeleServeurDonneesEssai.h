#pragma once
// The test server's double of IServiceModeleServeurDonnees: the models of
// data servers (ModeleServeurDonnees, with their entries in
// ModeleAffectationUtilisateur, of the server's users database), one
// transaction per call:
//   Creer (name)                    an empty model;
//   CreerDepuisServeurDonnees       a model holding the server's assignments,
//                                   named after its published name, else its
//                                   system name;
//   CreerDepuisServeurDonneesEtNom  the same under the name given;
//   Supprimer                       the model and its entries.
// A missing number raises "Article inexistant"; a name another model bears
// (as the table's order by name compares them) is refused with "Un modèle d'affectations porte déjà
// ce nom." (EOperationImpossibleCS).

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceModeleServeurDonnees.vxd.h"

namespace vx::essai {

VX_RESOURCESTRING(ServiceModeleServeurDonneesEssai_RS_NomDejaPris,
                  u"Un modèle d'affectations porte déjà ce nom.");

class TServiceModeleServeurDonneesEssai
    : public Implements<TObjetInterfacable, IServiceModeleServeurDonnees>,
      TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceModeleServeurDonneesEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    void Creer(const String& ANom, std::uint32_t& ANumeroCree) override;
    // Named after the server's published name, else its system name.
    void CreerDepuisServeurDonnees(std::uint32_t AServeur, std::uint32_t& ANumeroCree) override;
    void CreerDepuisServeurDonneesEtNom(std::uint32_t AServeur, const String& ANom,
                                        std::uint32_t& ANumeroCree) override;
    // Its entries go with it.
    void Supprimer(std::uint32_t ANumero) override;

private:
    std::uint32_t CreerModele(const String& ANom);
    // The model holds the server's assignments.
    std::uint32_t CreerDepuis(std::uint32_t AServeur, const String& ANom);
};

}  // namespace vx::essai
