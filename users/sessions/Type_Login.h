#pragma once
// The login token, the named results of a login and the two answer readers
// of an authentication. The services themselves are declared in
// ServiceApp_Login.vxd and ServiceAS_Authentification.vxd.
//
// Authentication answers, once deciphered by the client (at least 5 bytes;
// integers little-endian):
//   administration server: IdentUtilisateur (4), NecessiteCreationSuperAdministrateur
//                          (1 byte, 0 or 1), SecretChiffrement (the rest)
//   application:           GenreUtilisateur (1), IdentUtilisateur (4),
//                          SecretChiffrement (the rest)

#include <cstdint>

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"
#include "foundation/text/Collation.h"
#include "users/sessions/Type_Login.vxd.h"

namespace vx {

using TypeJetonLogin = TGUID;

// Success; 1 to 4 are refusals of the identification; 18 a disabled user;
// any other value a refusal for another reason.
inline constexpr TypeResultatReponseLogin RRL_LoginOk = 0;
inline constexpr TypeResultatReponseLogin RRL_LoginInconnu = 1;
inline constexpr TypeResultatReponseLogin RRL_MotDePasseIncorrect = 2;
inline constexpr TypeResultatReponseLogin RRL_DroitsInsuffisants = 3;
inline constexpr TypeResultatReponseLogin RRL_GroupeInconnu = 4;
inline constexpr TypeResultatReponseLogin RRL_UtilisateurDesactive = 18;
inline constexpr int kNombreResultatsReponseLogin = 19;

// The shortest authentication answer.
inline constexpr std::size_t kTailleMinReponseAuthentification = 5;

// False, the record cleared, when the answer is shorter than 5 bytes.
bool LireReponseAuthentificationAS(const Octets& AOctets,
                                   TypeReponseAuthentificationASUtilisateur& AReponse);
bool LireReponseAuthentificationUtilisateur(const Octets& AOctets,
                                            TypeReponseAuthentificationUtilisateur& AReponse);

// Comparison options as exchanged (bit 0 ignore case, bit 1 ignore
// non-spacing marks) and back; other bits are not comparison options here.
TypeOptionsComparaisonEchange OptionsComparaisonEnEchange(TOptionsComparaison AOptions);
TOptionsComparaison OptionsComparaisonDepuisEchange(const TypeOptionsComparaisonEchange& AOptions);

}  // namespace vx
