#include "users/publication/Type_ParametresPublication.h"

#include "foundation/text/ConversionsTexte.h"

namespace vx {

std::uint16_t PortDepuisTexteV1(StringView ATexte) {
    // The field is 16 bits wide: the low 16 bits of the value are kept, as
    // the older readers stored it.
    return static_cast<std::uint16_t>(StrToIntDef(ATexte, 0));
}

TypeParametresPublication ConvertirParametresPublication(const TypeParametresPublicationV1& AV1) {
    TypeParametresPublication r;
    r.AdresseIPEcoute = AV1.AdresseIPEcoute;
    r.PortTcpEcoute = PortDepuisTexteV1(AV1.PortTcpEcoute);
    r.AdresseIPEcouteAdmin = AV1.AdresseIPEcouteAdmin;
    r.PortTcpAdmin = PortDepuisTexteV1(AV1.PortTcpAdmin);
    r.Chiffre = AV1.Chiffre;
    r.Racine = AV1.Racine;
    r.AdressesIPLocale = AV1.AdressesIPLocale;
    r.NomMachineLocal = AV1.NomMachineLocal;
    r.AdressePublique = AV1.AdressePublique;
    r.PortTcpPublic = PortDepuisTexteV1(AV1.PortTcpPublic);
    r.DateDerniereUtilisation = AV1.DateDerniereUtilisation;
    return r;
}

}  // namespace vx
