#pragma once
// The test server's double of IServiceServeurSecondaire: the secondary
// servers of the data servers (the ServeurSecondaire table of the server's
// users database), one transaction per call:
//   Creer, CreerAvecGUID           a secondary server of that kind, published
//                                  name and root on the data server, under a
//                                  new GUID or the one given;
//   Modifier*                      that publication setting;
//   SupprimerAssociationPosteHote  its local addresses and machine name;
//   Supprimer, SupprimerTableau    the secondary servers.
// A missing number raises "Article inexistant"; a data server that does not
// exist, "Erreur de référencement". Each change of an article first raises
// the refusal a test armed for its method (TBaseUtilisateursEssai::SetVerificationAppel).

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceServeurSecondaire.vxd.h"

namespace vx::essai {

class TServiceServeurSecondaireEssai
    : public Implements<TObjetInterfacable, IServiceServeurSecondaire>,
      TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceServeurSecondaireEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    void Creer(std::uint32_t AServeur, TypeGenreServeurSecondaire AGenre, const String& ANomPublie,
               const String& ARacine, std::uint32_t& ANumeroCree) override;
    void CreerAvecGUID(std::uint32_t AServeur, const String& AGUID,
                       TypeGenreServeurSecondaire AGenre, const String& ANomPublie,
                       const String& ARacine, std::uint32_t& ANumeroCree) override;
    void ModifierNomPublie(std::uint32_t N, const String& A) override;
    void ModifierAdresseIpEcouteDonnees(std::uint32_t N, const String& A) override;
    void ModifierPortTcpEcouteDonnees(std::uint32_t N, std::uint16_t A) override;
    void ModifierAdresseIpEcouteAdminDonnees(std::uint32_t N, const String& A) override;
    void ModifierPortTcpEcouteAdminDonnees(std::uint32_t N, std::uint16_t A) override;
    void ModifierChiffre(std::uint32_t N, bool A) override;
    void ModifierRacine(std::uint32_t N, const String& A) override;
    void ModifierAdressesIpLocalesDonnees(std::uint32_t N, const TypeTableauChaines& A) override;
    void ModifierNomMachineLocaleDonnees(std::uint32_t N, const String& A) override;
    void ModifierUrlPubliqueDonnees(std::uint32_t N, const String& A) override;
    void ModifierPortTcpPublicDonnees(std::uint32_t N, std::uint16_t A) override;
    void SupprimerAssociationPosteHote(std::uint32_t N) override;
    void Supprimer(std::uint32_t N) override;
    void SupprimerTableau(const TypeTableauNumeros& ANumeros) override;

private:
    template <class F>
    void Modifier(StringView AMethode, std::uint32_t ANumero, F AChanger);
};

}  // namespace vx::essai
