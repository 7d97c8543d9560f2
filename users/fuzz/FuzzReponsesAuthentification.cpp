// Any bytes read as an administration server's and as an application's
// authentication answer: a short answer is refused and leaves the record
// empty, a long one fills it with the rest as secret, never a read past
// the bytes.

#include <cstddef>
#include <cstdint>

#include "users/sessions/Type_Login.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const vx::Octets octets(AOctets, AOctets + ATaille);
    vx::TypeReponseAuthentificationASUtilisateur as;
    const bool lueAS = vx::LireReponseAuthentificationAS(octets, as);
    vx::TypeReponseAuthentificationUtilisateur app;
    const bool lueApp = vx::LireReponseAuthentificationUtilisateur(octets, app);
    const bool assez = ATaille >= vx::kTailleMinReponseAuthentification;
    if (lueAS != assez || lueApp != assez) __builtin_trap();
    const std::size_t secret = assez ? ATaille - vx::kTailleMinReponseAuthentification : 0;
    if (as.SecretChiffrement.size() != secret || app.SecretChiffrement.size() != secret)
        __builtin_trap();
    if (!assez && (as.IdentUtilisateur != 0 || app.IdentUtilisateur != 0)) __builtin_trap();
    return 0;
}
