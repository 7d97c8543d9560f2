#include "foundation/values/Type_PaysDistribution.h"

#include <array>

namespace vx::Type_PaysDistribution {

namespace {

constexpr std::array<StringView, USA + 1> CodesPays = {
    u"FR", u"IT", u"BE", u"CH", u"NL", u"DE", u"GB", u"MA", u"CA", u"US",
};

}  // namespace

StringView CodePays(TypePaysDistribution APays) {
    return CodesPays.at(APays);
}

String NomRessourceDrapeau(TypePaysDistribution APays) {
    return u"flag" + String(CodePays(APays));
}

bool EstHorsFrance(TypePaysDistribution APays) {
    return APays != FRANCE;
}

}  // namespace vx::Type_PaysDistribution
