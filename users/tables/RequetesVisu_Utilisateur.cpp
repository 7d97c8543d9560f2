/*
 * Answers address and name queries about a user from his number. Address lines and postal code go
 * through Ligne, which deciphers them, while town, region and country go through NomLieu, which
 * follows a number stored in the user's record to another table.
 */
#include "users/tables/RequetesVisu_Utilisateur.h"

namespace vx {

// ALigne is a pointer to member, so one lookup and one null test serve all the enciphered fields.
String TRequetesVisuUtilisateur::Ligne(std::uint32_t ANumero,
                                       TypeChaineChiffree TypeUtilisateur::*ALigne) const {
    const TypeUtilisateur* u = FUtilisateurs->Contenu(ANumero);
    return u ? DechiffrerChaine(u->*ALigne) : String();
}

String TRequetesVisuUtilisateur::GetAdresse1(std::uint32_t ANumero) {
    return Ligne(ANumero, &TypeUtilisateur::Adresse1);
}

String TRequetesVisuUtilisateur::GetAdresse2(std::uint32_t ANumero) {
    return Ligne(ANumero, &TypeUtilisateur::Adresse2);
}

String TRequetesVisuUtilisateur::GetAdresse3(std::uint32_t ANumero) {
    return Ligne(ANumero, &TypeUtilisateur::Adresse3);
}

String TRequetesVisuUtilisateur::GetAdresse4(std::uint32_t ANumero) {
    return Ligne(ANumero, &TypeUtilisateur::Adresse4);
}

String TRequetesVisuUtilisateur::GetCodePostal(std::uint32_t ANumero) {
    return Ligne(ANumero, &TypeUtilisateur::CodePostal);
}

String TRequetesVisuUtilisateur::GetVille(std::uint32_t ANumero) {
    // Two lookups, the user and then the town; a miss at either gives an empty string.
    return NomLieu(ANumero, &TypeUtilisateur::NumeroVille, FVilles);
}

String TRequetesVisuUtilisateur::GetRegion(std::uint32_t ANumero) {
    return NomLieu(ANumero, &TypeUtilisateur::NumeroRegion, FRegions);
}

String TRequetesVisuUtilisateur::GetPays(std::uint32_t ANumero) {
    return NomLieu(ANumero, &TypeUtilisateur::NumeroPays, FPays);
}

String TRequetesVisuUtilisateur::GetCivilite(std::uint32_t ANumero) {
    const TypeUtilisateur* u = FUtilisateurs->Contenu(ANumero);
    // Stored in clear, unlike the address lines, so it is returned without deciphering.
    return u ? u->Civilite : String();
}

String TRequetesVisuUtilisateur::GetNomComplet(std::uint32_t ANumero, TypeModeNomEtPrenom AFormat) {
    const TypeUtilisateur* u = FUtilisateurs->Contenu(ANumero);
    // AFormat is passed on as is: the arrangement of the parts is decided by
    // ConstruireNomEtPrenom.
    return u ? ConstruireNomEtPrenom(u->Nom, {u->Prenom}, u"", u->Civilite, AFormat) : String();
}

}  // namespace vx
