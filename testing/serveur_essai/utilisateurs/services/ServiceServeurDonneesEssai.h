#pragma once
// The test server's double of IServiceServeurDonnees: the data servers of the
// server's users database (the ServeurDonnees table), one transaction per
// call:
//   Creer, CreerSansNom, CreerAvecGUID  a server of that system name (or none)
//                                       under a new GUID or the one given; the
//                                       double has no administration server
//                                       to become;
//   Dupliquer                           a copy under a new GUID, named "Copie
//                                       de " and the system name, with its
//                                       users' assignments when asked;
//   Modifier*                           that publication setting;
//   SupprimerAssociationPosteHote       its local addresses and machine name;
//   AppliquerUnModele                   each user of the model in his group there;
//   Supprimer, SupprimerTableau         the servers, their assignments and
//                                       secondary servers.
// A missing number raises "Article inexistant".

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceServeurDonnees.vxd.h"

namespace vx::essai {

class TServiceServeurDonneesEssai : public Implements<TObjetInterfacable, IServiceServeurDonnees>,
                                    TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceServeurDonneesEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    // The double has no administration server to become.
    void Creer(const String& ANomSysteme, bool, std::uint32_t& ANumeroCree) override;
    void CreerSansNom(std::uint32_t& ANumeroCree) override;
    void CreerAvecGUID(const String& AGUID, std::uint32_t& ANumeroCree) override;
    // A copy under a new GUID, named "Copie de " and the model's system
    // name; with its users, each in the group he has on the model.
    void Dupliquer(std::uint32_t ANumero, bool ARecupererUtilisateurs,
                   std::uint32_t& ANumeroCree) override;
    void ModifierNomSysteme(std::uint32_t N, const String& A) override;
    void ModifierNomPublie(std::uint32_t N, const String& A) override;
    void ModifierAdresseIpEcoute(std::uint32_t N, const String& A) override;
    void ModifierPortTcpEcoute(std::uint32_t N, std::uint16_t A) override;
    void ModifierAdresseIpEcouteAdmin(std::uint32_t N, const String& A) override;
    void ModifierPortTcpEcouteAdmin(std::uint32_t N, std::uint16_t A) override;
    void ModifierAdressesIpLocales(std::uint32_t N, const TypeTableauChaines& A) override;
    void ModifierNomMachineLocale(std::uint32_t N, const String& A) override;
    void ModifierAdressePublique(std::uint32_t N, const String& A) override;
    void ModifierPortTcpPublic(std::uint32_t N, std::uint16_t A) override;
    // The server is no longer bound to a machine: its local addresses and
    // machine name go.
    void SupprimerAssociationPosteHote(std::uint32_t N) override;
    void Supprimer(std::uint32_t N) override;
    // With their assignments, their users' and their secondary servers.
    void SupprimerTableau(const TypeTableauNumeros& ANumeros) override;
    // Each user of the model is assigned, on the server, to his group there.
    void AppliquerUnModele(std::uint32_t AServeur, std::uint32_t AModele) override;

private:
    std::uint32_t CreerServeur(const String& AGUID, const String& ANomSysteme);
    template <class F>
    void Modifier(std::uint32_t ANumero, F AChanger);
};

}  // namespace vx::essai
