#include "users/serveurs/ParametresServicesNTServeurSecondaire.h"

#include "users/base/BaseXiUTI.h"

namespace vx {

TParametresServicesNTMultiServeurBU::TParametresServicesNTMultiServeurBU(
    IInformationApplication* AInformation, IOffuscateur* AOffuscateur,
    IGestionBaseUtilisateurs* AGestionBase, String ANomServeur, StringView APrefixeIdentifiant,
    String APrefixeTitre, String ADescription, String AExecutable, std::vector<String> ADependances,
    TypeLoginChiffre ALogin, TypeMotDePasseChiffre AMotDePasse, String ALibelle)
    : TParametresServicesNTMultiServeur(
          AInformation, AOffuscateur, std::move(ANomServeur), APrefixeIdentifiant,
          std::move(APrefixeTitre), std::move(ADescription), std::move(AExecutable),
          std::move(ADependances), std::move(ALogin), std::move(AMotDePasse)),
      FGestionBase(AGestionBase),
      FLibelle(std::move(ALibelle)) {}

String TParametresServicesNTServeurSecondaire::GetLibelleServeur() {
    String libelle = Libelle().empty() ? GetNomServeur() : Libelle();
    TBaseXiUTI* base = GestionBase() ? GestionBase()->GetBaseUTI() : nullptr;
    if (!base || !base->ServeurSecondaire || !base->ServeurDonnees) return libelle;
    const std::uint32_t numero = base->ServeurSecondaire->RechercherParGUID(GetNomServeur());
    TypeServeurSecondaire secondaire;
    TypeServeurDonnees donnees;
    if (base->ServeurSecondaire->Lire(numero, secondaire) &&
        base->ServeurDonnees->Lire(secondaire.NumeroServeurDonnees, donnees))
        libelle = secondaire.NomPublie;
    return libelle;
}

}  // namespace vx
