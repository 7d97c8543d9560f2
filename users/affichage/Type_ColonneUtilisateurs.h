#pragma once
// The columns of the users list: one per piece of user information, and
// one per family of users (the family column with the family's Ident).
// Each has the key under which the list's stored layout saves it, its
// titles, hint, default width (pixels at 96 dots per inch) and whether it
// is shown by default.
//
// A family column's key is "ColUtilisateurFamille" followed by the
// family's Ident in decimal; "ColUtilisateurFamille/" followed by the Ident
// is the second text the users list gives it.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

enum TypeColonneUtilisateurs : std::uint8_t {
    ColUtilisateurDesactive,
    ColUtilisateurIdentifiantConnexion,
    ColUtilisateurNom,
    ColUtilisateurPrenom,
    ColUtilisateurCivilite,
    ColUtilisateurStatut,
    ColUtilisateurMotDePasse,
    ColUtilisateurEmail,
    ColUtilisateurIndicatifTelFixe,
    ColUtilisateurTelFixe,
    ColUtilisateurIndicatifTelPortable,
    ColUtilisateurTelPortable,
    ColUtilisateurIdentLDAP,
    ColUtilisateurIdentCAS,
    ColUtilisateurIdentWsFed,
    ColUtilisateurIdentSaml,
    ColUtilisateurFamille,
    ColUtilisateurAdresse1,
    ColUtilisateurAdresse2,
    ColUtilisateurAdresse3,
    ColUtilisateurAdresse4,
    ColUtilisateurCodePostal,
    ColUtilisateurVille,
    ColUtilisateurRegion,
    ColUtilisateurPays,
};

inline constexpr int kNombreColonnesUtilisateurs = 25;

VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationDesactive,
                  u"Permet de désactiver un utilisateur et ainsi lui interdire de se connecter");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtIdentifiantConnexion, u"Id. connexion");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongIdentifiantConnexion,
                  u"Identifiant de connexion");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationIdentifiantConnexion,
                  u"Identifiant de connexion");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtNom, u"Nom");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongNom, u"Nom");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtPrenom, u"Prénom");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongPrenom, u"Prénom");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtCivilite, u"Civ.");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongCivilite, u"Civilité");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationCivilite, u"Civilité");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtStatut, u"Statut");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongStatut, u"Statut de l'utilisateur");
VX_RESOURCESTRING(
    Type_ColonneUtilisateurs_RS_IndicationStatut,
    u"Indique si l'utilisateur peut être superadministrateur ou Administrateur de base");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtMotDePasse, u"MdP");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongMotDePasse, u"Mot de passe");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationMotDePasse, u"Mot de passe");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtEmail, u"Email");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongEmail, u"Email");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtIndicatifTelFixe, u"I. Fixe");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongIndicatifTelFixe,
                  u"Indicatif de téléphone fixe");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationIndicatifTelFixe,
                  u"Indicatif de téléphone fixe");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtTelFixe, u"Tél. Fixe");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongTelFixe, u"Téléphone fixe");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationTelFixe, u"Téléphone fixe");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtIndicatifTelPortable, u"I. Port");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongIndicatifTelPortable,
                  u"Indicatif de téléphone portable");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationIndicatifTelPortable,
                  u"Indicatif de téléphone portable");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtTelPortable, u"Tél. port.");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongTelPortable, u"Téléphone portable");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationTelPortable, u"Téléphone portable");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtIdentLDAP, u"Ident. LDAP");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongIdentLDAP, u"Identifiant LDAP");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationIdentLDAP, u"Identifiant LDAP");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtIdentCAS, u"Ident. CAS");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongIdentCAS, u"Identifiant CAS");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationIdentCAS, u"Identifiant CAS");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtIdentWsFed, u"Ident. WsFed");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongIdentWsFed, u"Identifiant Ws-Federation");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationIdentWsFed, u"Identifiant Ws-Federation");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtIdentSaml, u"Ident. SAML");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongIdentSaml, u"Identifiant Saml");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_IndicationIdentSaml, u"Identifiant Saml");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongFamille, u"Familles");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtAdresse1, u"Adr.1");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongAdresse1, u"Adresse1");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtAdresse2, u"Adr.2");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongAdresse2, u"Adresse2");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtAdresse3, u"Adr.3");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongAdresse3, u"Adresse3");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtAdresse4, u"Adr.4");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongAdresse4, u"Adresse4");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtCodePostal, u"CP");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongCodePostal, u"Code postal");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtVille, u"Ville");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongVille, u"Ville");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtRegion, u"Prov.");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongRegion, u"Etat/Province/Région");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreCourtPays, u"Pays");
VX_RESOURCESTRING(Type_ColonneUtilisateurs_RS_TitreLongPays, u"Pays");

// The stored layout's key; empty from 25 up.
String CleColonne(TypeColonneUtilisateurs AColonne);
// AIdentFamille := 0; a key of the columns 0 to 24 (case-sensitive, and the
// older "ColUtilisateurVille" for the town) gives
// that column; a key starting with "ColUtilisateurFamille" gives the family
// column and the Ident it names; any other key leaves AColonne as it was.
void ColonneDepuisCle(StringView ACle, TypeColonneUtilisateurs& AColonne,
                      std::uint32_t& AIdentFamille);
// Empty when the column has none, and from 25 up.
String TitreCourt(TypeColonneUtilisateurs AColonne);
String TitreLong(TypeColonneUtilisateurs AColonne);
String Indication(TypeColonneUtilisateurs AColonne);
// 50 from 25 up.
int LargeurParDefaut(TypeColonneUtilisateurs AColonne);
// The phone columns (8 to 11) and the address columns (17 to 24).
bool EstColonneMasqueeParDefaut(TypeColonneUtilisateurs AColonne);
inline int ColonneEnEntier(TypeColonneUtilisateurs AColonne) {
    return AColonne;
}
// The column of the integer's low byte.
inline TypeColonneUtilisateurs EntierEnColonne(int AEntier) {
    return static_cast<TypeColonneUtilisateurs>(static_cast<std::uint8_t>(AEntier));
}

}  // namespace vx
