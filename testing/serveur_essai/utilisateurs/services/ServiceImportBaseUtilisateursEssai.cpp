#include "testing/serveur_essai/utilisateurs/services/ServiceImportBaseUtilisateursEssai.h"

namespace vx::essai {

TypeBilanImportEssai TServiceImportBaseUtilisateursEssai::Importer(
    const Octets& AFichier, const TypeGenresClientMetier& AGenres,
    const TypeOptionsRecuperation& AOptions) {
    TypeBilanImportEssai bilan;
    Executer([&] { bilan = ImporterBaseUtilisateursEssai(B(), AFichier, AGenres, AOptions); });
    return bilan;
}

RefPtr<IResultat> TServiceImportBaseUtilisateursEssai::RecupererDonnees(
    const Octets& ABase, const TypeGenresClientMetier& AGenres,
    const TypeOptionsRecuperation& AOptions, std::uint32_t& AGroupesCrees,
    std::uint32_t& AGroupesModifies, std::uint32_t& AUtilisateursCrees,
    std::uint32_t& AUtilisateursModifies, bool& AIdentifierPrenoms) {
    const TypeBilanImportEssai bilan = Importer(ABase, AGenres, AOptions);
    AGroupesCrees = bilan.GroupesCrees;
    AGroupesModifies = bilan.GroupesModifies;
    AUtilisateursCrees = bilan.UtilisateursCrees;
    AUtilisateursModifies = bilan.UtilisateursModifies;
    AIdentifierPrenoms = bilan.IdentifierPrenoms;
    return bilan.Echecs;
}

RefPtr<IResultat> TServiceImportBaseUtilisateursEssai::FusionnerDonnees(
    const Octets& ABase, const TypeGenresClientMetier& AGenres,
    const TypeOptionsRecuperation& AOptions, std::uint32_t& AGroupesCrees,
    std::uint32_t& AGroupesModifies, std::uint32_t& AUtilisateursCrees,
    std::uint32_t& AUtilisateursModifies) {
    bool prenoms = false;
    return RecupererDonnees(ABase, AGenres, AOptions, AGroupesCrees, AGroupesModifies,
                            AUtilisateursCrees, AUtilisateursModifies, prenoms);
}

}  // namespace vx::essai
