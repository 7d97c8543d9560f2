/*
 * Answers which account-securing steps are left to do, fills in the device's system values and
 * builds the identifiers of a connection source. The steps are read straight from the byte behind
 * the set, while the reconnection token has its own pair of methods to set and clear it.
 */
#include "users/securite/SecurisationCompte.h"

#include "users/sessions/Type_Login.h"

namespace vx {

bool ActionAFaire(const TypeInfosSecurisationCompte& AInfos,
                  TypeActionIHMSecurisationCompte AAction) {
    // The set travels as one byte: bits the enumeration does not name yet
    // still answer, anything beyond the byte does not.
    const auto ordinal = static_cast<unsigned>(AAction);
    // The bound is tested first, so the shift stays within the byte. With a byte of 0x05, ordinals
    // 0 and 2 answer True, 1 answers False, and 9 stops at the bound.
    return ordinal <= 7 && ((AInfos.FActions.Octets()[0] >> ordinal) & 1u) != 0;
}

bool AuMoinsUneActionEstNecessaire(const TypeInfosSecurisationCompte& AInfos) {
    // Looks at the whole byte, so a bit without a name in the enumeration also counts as a step.
    return AInfos.FActions.Octets()[0] != 0;
}

void AffecterValeursSystemes(TypeInfosSecurisationCompte& AInfos,
                             TypeGenreSourceConnexion AGenreSourceConnexion,
                             const TypeMotDePasseChiffre& AIdentifiantSysteme,
                             const TypeMotDePasseChiffre& ALibelleSysteme) {
    AInfos.FGenreSourceConnexion = AGenreSourceConnexion;
    // The record holds both texts in their exchange form, hence the conversion. The steps to do
    // are left unchanged.
    AInfos.FIdentifiantSysteme = MotDePasseEnEchange(AIdentifiantSysteme);
    AInfos.FLibelleSysteme = MotDePasseEnEchange(ALibelleSysteme);
}

TypeIdentifiantsSourceConnexion TypeIdentifiantsSourceConnexion::Create(
    TypeGenreSourceConnexion AGenreSourceConnexion,
    const TypeMotDePasseChiffre& AIdentifiantSysteme,
    const std::vector<TypeMotDePasseChiffre>& AAnciensIdentifiantsSysteme,
    const TypeMotDePasseChiffre& ALibelleSysteme) {
    TypeIdentifiantsSourceConnexion r;
    r.FGenreSourceConnexion = AGenreSourceConnexion;
    r.FIdentifiantSysteme = AIdentifiantSysteme;
    r.FAnciensIdentifiantsSysteme = AAnciensIdentifiantsSysteme;
    r.FLibelleSysteme = ALibelleSysteme;
    // Uses the same method as a later removal, so a new record and one whose token was removed
    // hold a token built the same way.
    r.SupprimerJetonReconnexionDoubleAuth();
    return r;
}

void TypeIdentifiantsSourceConnexion::AffecterJetonReconnexionDoubleAuth(
    const TypeMotDePasseChiffre& AJeton) {
    FJetonReconnexionDoubleAuth = AJeton;
}

void TypeIdentifiantsSourceConnexion::SupprimerJetonReconnexionDoubleAuth() {
    FJetonReconnexionDoubleAuth = TypeMotDePasseChiffre::Create(u"");
}

}  // namespace vx
