// Any bytes read as the support API's answers: an upload's status and the
// mail's answer, the first byte choosing the HTTP status of the latter.
// Nothing raises but the mail's failures (the system's own exception); a
// status taken has a name and an identifier together or neither; a mail
// said to have left came with a 2xx status.

#include <cstddef>
#include <cstdint>

#include "foundation/core/Exception.h"
#include "support/assistance/ReponsesServicesAssistance.h"

namespace {

void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    if (ATaille == 0) return 0;
    const Octets corps(AOctets + 1, AOctets + ATaille);

    const TypeStatutTeleversement statut = LireStatutTeleversement(corps);
    Verifier(statut.NomFichier.empty() == statut.Identifiant.empty());
    if (!statut.Accepte) Verifier(statut.NomFichier.empty());
    if (statut.Accepte) Verifier(statut.Detail.empty());

    static const char16_t* const kStatuts[] = {u"200", u"201", u"206", u"404", u"500", u""};
    const String statutHttp = kStatuts[AOctets[0] % 6];
    try {
        LireReponseMail(statutHttp, u"Texte", corps);
        Verifier(statutHttp.size() == 3 && statutHttp[0] == u'2');
    } catch (const Exception&) {
        // a failure of the mail: its text is the user's
    }
    return 0;
}
