// Any bytes read as the customer site's answer: nothing raises; a login
// answer carries no message, an error answer always a text, and an
// unreadable or other answer neither an address nor a text.

#include <cstddef>
#include <cstdint>

#include "support/assistance/ReponsesServicesAssistance.h"

namespace {

void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    const TypeReponseSite reponse = LireReponseSite(Octets(AOctets, AOctets + ATaille));
    switch (reponse.Genre) {
        case TypeGenreReponseSite::Login:
            Verifier(reponse.Message.empty());
            break;
        case TypeGenreReponseSite::Erreur:
            Verifier(reponse.Url.empty() && !reponse.Message.empty());
            break;
        case TypeGenreReponseSite::Illisible:
        case TypeGenreReponseSite::Autre:
            Verifier(reponse.Url.empty() && reponse.Message.empty());
            break;
    }
    return 0;
}
