#pragma once
// The control socket's commands of the test server's web-server profile
// (ProfilServeurHttpEssai.h), shared by the server and its tests' clients;
// lines as CommandesControleEssai.h writes them.
//
//   BASE-CHARGEE <0|1>            the timetable database is loaded, or not
//                                 (unloaded, the publication stops)
//   NOM-BASE-ASSOCIEE <text>      the name of the database published
//   NOM-SYSTEME <text>            the data-server article's system name,
//                                 a change of the users database that
//                                 goes out to its clients
//   ECHEC-HTTP <method> <message> [<title>]
//                                 the next call of that method of either
//                                 service, or of a change of the users
//                                 database's secondary servers, raises a
//                                 serialisable exception (titled when a
//                                 title is given)
//   ESPACES-OV <0|1> <0|1> <0|1>  whether the server has the students',
//                                 parents' and companies' web spaces
//   BLACKLISTER <address>         the address is suspended (blacklisted)
//   ETAT-CONTACT-DELEGATION <GUID> <0..3>
//                                 the contact state of that SAML or
//                                 WS-Federation configuration with its
//                                 provider (scs_Inconnu .. scs_Erreur)
//   RETARD-VERIFICATION-METADATA <ms>
//                                 the answer of the next metadata check is
//                                 sent that much later than it could be
//                                 (an answer that comes after a newer one)
//   BASE-UTILISATEURS-PRETE <PRETE|ATTENTE|NONCONNECTE>...
//                                 the next answers of BaseUtilisateursPrete,
//                                 one per call (ready once spent)

namespace vx::essai {

inline constexpr char kCommandeBaseChargee[] = "BASE-CHARGEE";
inline constexpr char kCommandeNomBaseAssociee[] = "NOM-BASE-ASSOCIEE";
inline constexpr char kCommandeNomSysteme[] = "NOM-SYSTEME";
inline constexpr char kCommandeEchecHttp[] = "ECHEC-HTTP";
inline constexpr char kCommandeEspacesOV[] = "ESPACES-OV";
inline constexpr char kCommandeBlacklister[] = "BLACKLISTER";
inline constexpr char kCommandeBaseUtilisateursPrete[] = "BASE-UTILISATEURS-PRETE";
inline constexpr char kCommandeEtatContactDelegation[] = "ETAT-CONTACT-DELEGATION";
inline constexpr char kCommandeRetardVerificationMetadata[] = "RETARD-VERIFICATION-METADATA";

}  // namespace vx::essai
