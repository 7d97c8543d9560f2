#include "users/sessions/Type_Login.h"

#include "platform/octets/PetitBoutiste.h"
#include "transport/chiffrement/ChiffrementVelmont.h"

namespace vx {

bool LireReponseAuthentificationAS(const Octets& AOctets,
                                   TypeReponseAuthentificationASUtilisateur& AReponse) {
    AReponse = {};
    if (AOctets.size() < kTailleMinReponseAuthentification) return false;
    AReponse.IdentUtilisateur = PetitBoutiste::Lire32(AOctets.data());
    AReponse.NecessiteCreationSuperAdministrateur = AOctets[4] != 0;
    AReponse.SecretChiffrement.assign(AOctets.begin() + kTailleMinReponseAuthentification,
                                      AOctets.end());
    return true;
}

bool LireReponseAuthentificationUtilisateur(const Octets& AOctets,
                                            TypeReponseAuthentificationUtilisateur& AReponse) {
    AReponse = {};
    if (AOctets.size() < kTailleMinReponseAuthentification) return false;
    AReponse.GenreUtilisateur = AOctets[0];
    AReponse.IdentUtilisateur = PetitBoutiste::Lire32(AOctets.data() + 1);
    AReponse.SecretChiffrement.assign(AOctets.begin() + kTailleMinReponseAuthentification,
                                      AOctets.end());
    return true;
}

TypeOptionsComparaisonEchange OptionsComparaisonEnEchange(TOptionsComparaison AOptions) {
    TypeOptionsComparaisonEchange r;
    if (AOptions.Contient(TOptionComparaison::ocIgnorerCasse)) r.Inclure(0);
    if (AOptions.Contient(TOptionComparaison::ocIgnorerNonEspacants)) r.Inclure(1);
    return r;
}

TOptionsComparaison OptionsComparaisonDepuisEchange(const TypeOptionsComparaisonEchange& AOptions) {
    TOptionsComparaison r;
    if (AOptions.Contient(0)) r.Inclure(TOptionComparaison::ocIgnorerCasse);
    if (AOptions.Contient(1)) r.Inclure(TOptionComparaison::ocIgnorerNonEspacants);
    return r;
}

TypeLoginChiffreV2 LoginEnEchange(const TypeLoginChiffre& ALogin) {
    return {ALogin.FValeurChiffree,
            ChiffrementVelmont::ModeComparaisonEnDrapeaux(ALogin.FModeComparaison)};
}

TypeMotDePasseChiffreV2 MotDePasseEnEchange(const TypeMotDePasseChiffre& AMotDePasse) {
    return {AMotDePasse.FValeurChiffree,
            ChiffrementVelmont::ModeComparaisonEnDrapeaux(AMotDePasse.FModeComparaison)};
}

}  // namespace vx
