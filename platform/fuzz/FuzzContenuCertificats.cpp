// Any bytes offered as a certificate file: recognised as one kind or none,
// and read as DER certificates, never a read past the bytes, a crash or a
// password prompt. What reads as certificates is recognised as such.

#include <cstddef>
#include <cstdint>

#include "platform/certificats/ContenuCertificats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const vx::plateforme::OctetsCert octets(AOctets, AOctets + ATaille);
    const auto genre = vx::plateforme::ReconnaitreContenuCertificats(octets);
    const auto certificats = vx::plateforme::CertificatsDER(octets);
    for (const auto& c : certificats) {
        if (!c) __builtin_trap();
        (void)c->EmpreinteSha1();
    }
    if (!certificats.empty() && genre != vx::plateforme::GenreContenuCertificats::Certificats)
        __builtin_trap();
    return 0;
}
