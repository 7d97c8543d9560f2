#pragma once
// The test server's accounts file: the users its authentication knows, read
// once when it starts (ComptesEssai.xml beside the server, or the file its
// option --comptes names; docs/formats/comptes-essai.md). Test data: the
// passwords are the test accounts', written in docs/testing.md.
//
//   file        := <comptes> utilisateur* </comptes>   XML, comments allowed
//   utilisateur := <utilisateur ident="N" login="L" motdepasse="P" nom="S"
//                   [prenom="F"] [fonctions="FU_... ..."] [desactive="B"]/>
//   N  the user's ident: decimal, 1 to 2147483647
//   L, P, S  the login, the password and the surname: not empty
//   fonctions  names of TypeFonctionUtilisateur separated by blanks (none
//              when absent)
//   B  an xsd:boolean, "true" or "1": the user may not log in
//      (CU_ConnexionInterdite); false when absent
//
// A file that does not read, another element or attribute, a value refused
// above, raise Exception "Fichier de comptes « <file> » : <cause>", the
// cause naming the user by his rank in the file (from 1).

#include <string>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx::essai {

VX_RESOURCESTRING(FichierComptesEssai_RS_Fichier_SS, u"Fichier de comptes « %0:s » : %1:s");
VX_RESOURCESTRING(FichierComptesEssai_RS_Utilisateur_DS, u"utilisateur %0:d : %1:s");
VX_RESOURCESTRING(FichierComptesEssai_RS_RacineAttendue, u"l'élément racine doit être « comptes »");
VX_RESOURCESTRING(FichierComptesEssai_RS_ContenuInattendu_S, u"contenu inattendu « %s »");
VX_RESOURCESTRING(FichierComptesEssai_RS_AttributInconnu_S, u"attribut « %s » inconnu");
VX_RESOURCESTRING(FichierComptesEssai_RS_AttributManquant_S, u"attribut « %s » manquant ou vide");
VX_RESOURCESTRING(FichierComptesEssai_RS_IdentIncorrect_S, u"ident « %s » incorrect");
VX_RESOURCESTRING(FichierComptesEssai_RS_FonctionInconnue_S, u"fonction « %s » inconnue");

// One account as the file gives it; the password is already enciphered.
struct TypeCompteEssai {
    std::uint32_t Ident = 0;
    String Login;
    TypeMotDePasseChiffre MotDePasse;
    String Nom;
    String Prenom;
    TypeFonctionsUtilisateur Fonctions{};
    bool Desactive = false;
};

// The accounts of the file, in its order.
std::vector<TypeCompteEssai> LireFichierComptesEssai(const std::string& AFichier);

// The message of a refusal of the file's user of rank ARang (from 1).
String MessageCompteEssaiRefuse(const std::string& AFichier, int ARang, const String& ACause);

}  // namespace vx::essai
