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
    CopierChamps(AV1, r);
    r.PortTcpEcoute = PortDepuisTexteV1(AV1.PortTcpEcoute);
    r.PortTcpAdmin = PortDepuisTexteV1(AV1.PortTcpAdmin);
    r.PortTcpPublic = PortDepuisTexteV1(AV1.PortTcpPublic);
    return r;
}

}  // namespace vx
