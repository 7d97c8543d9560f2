#pragma once
// What the login dialogs and the server exchange about securing an account
// (the records are declared in users/sessions/Type_SecurisationCompte.vxd):
// the operations on the steps still to do and on the device, and the
// identifiers of a connection source with its reconnection token.

#include <cstdint>
#include <vector>

#include "foundation/core/Interface.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "users/sessions/Type_SecurisationCompte.vxd.h"

namespace vx {

// True when the step is among those to do; an ordinal above 7 (outside the
// one-byte set) answers False.
bool ActionAFaire(const TypeInfosSecurisationCompte& AInfos,
                  TypeActionIHMSecurisationCompte AAction);
// True when any step is left to do.
bool AuMoinsUneActionEstNecessaire(const TypeInfosSecurisationCompte& AInfos);
// The device as the system names it: its kind, identifier and label.
void AffecterValeursSystemes(TypeInfosSecurisationCompte& AInfos,
                             TypeGenreSourceConnexion AGenreSourceConnexion,
                             const TypeMotDePasseChiffre& AIdentifiantSysteme,
                             const TypeMotDePasseChiffre& ALibelleSysteme);

struct TypeIdentifiantsSourceConnexion {
    TypeGenreSourceConnexion FGenreSourceConnexion = GSC_ClientLourd;
    TypeMotDePasseChiffre FIdentifiantSysteme;
    std::vector<TypeMotDePasseChiffre> FAnciensIdentifiantsSysteme;
    TypeMotDePasseChiffre FLibelleSysteme;
    TypeMotDePasseChiffre FJetonReconnexionDoubleAuth;

    // A cleared record with these four values and no reconnection token
    // (the empty text, enciphered).
    static TypeIdentifiantsSourceConnexion Create(
        TypeGenreSourceConnexion AGenreSourceConnexion,
        const TypeMotDePasseChiffre& AIdentifiantSysteme,
        const std::vector<TypeMotDePasseChiffre>& AAnciensIdentifiantsSysteme,
        const TypeMotDePasseChiffre& ALibelleSysteme);

    void AffecterJetonReconnexionDoubleAuth(const TypeMotDePasseChiffre& AJeton);
    // The token becomes the empty text, enciphered.
    void SupprimerJetonReconnexionDoubleAuth();
};

// What the login dialogs run the account-securing steps through. Its one
// operation is declared with the screens that implement it.
class IGestionIHMSecurisationCompte : public IInterface {
public:
    static constexpr TGUID IID = Guid("{68338CC6-6366-42E7-AA40-9F31CB5E9BEA}");
};

}  // namespace vx
