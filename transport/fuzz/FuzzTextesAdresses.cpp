// Any text read as an IPv4 address, an IPv6 address, a port or a socket
// address: either refused, or an address whose written forms read back to
// the same address. Nothing raises.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/text/Utf.h"
#include "transport/reseau/AdresseIp.h"
#include "transport/reseau/UtilitairesReseau.h"
#include "transport/reseau/UtilitairesWinsock.h"

namespace {

// Ends the process on a false condition, which the fuzzer reports together with the input that
// caused it. Unlike assert, it stays active when NDEBUG is defined.
void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

bool MemeAdresseSocket(const vx::TypeAdresseWinsock& A, const vx::TypeAdresseWinsock& B) {
    // Compares the whole storage, bytes the family leaves unused included, so the check at the end
    // also demands that parsing sets those bytes the same way each time.
    return std::memcmp(&A, &B, sizeof A) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    // The bytes go in unchecked, so malformed UTF-8 reaches the conversion too.
    const String texte =
        Utf8VersUtf16(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));

    TypeIpv4 v4;
    if (AdresseIp::ChaineEnIpv4(texte, v4)) {
        TypeIpv4 relu;
        Verifier(AdresseIp::ChaineEnIpv4(AdresseIp::Ipv4EnChaine(v4), relu) && relu == v4);
    }
    TypeIpv6 v6;
    if (AdresseIp::ChaineEnIpv6(texte, v6)) {
        for (auto forme :
             {AdresseIp::TypeFormeIpv6::fiComplete, AdresseIp::TypeFormeIpv6::fiSansZeros,
              AdresseIp::TypeFormeIpv6::fiCompressee}) {
            TypeIpv6 relu;
            Verifier(AdresseIp::ChaineEnIpv6(AdresseIp::Ipv6EnChaine(v6, forme), relu) &&
                     relu == v6);
        }
    }

    std::uint16_t port = 0;
    const TypeValiditePort validite = UtilitairesReseau::AnalyserPort(texte, port);
    // Relies on the order of the enumerators: port 0 must come with a validity below vpReserve,
    // any other port with one from vpReserve to vpDynamique.
    Verifier(validite <= vpDynamique && (validite >= vpReserve) == (port != 0));

    // The same text is tried under both families; a refusal by one only moves on to the next.
    for (int famille : {AF_INET, AF_INET6}) {
        TypeAdresseWinsock a;
        if (!UtilitairesWinsock::EssayerChaineEnAdresse(famille, texte, a)) continue;
        Verifier(a.ss_family == famille);
        const String ecrit = UtilitairesWinsock::AdresseEnChaine(a);
        TypeAdresseWinsock relu;
        Verifier(UtilitairesWinsock::EssayerChaineEnAdresse(famille, ecrit, relu) &&
                 MemeAdresseSocket(a, relu));
    }
    return 0;
}
