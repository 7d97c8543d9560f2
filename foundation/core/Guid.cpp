#include "foundation/core/Guid.h"

#include "foundation/core/ExceptionSysteme.h"
#include "platform/environnement/Environnement.h"
#include "platform/octets/GrandBoutiste.h"

namespace vx {

namespace {
constexpr char16_t kChiffres[] = u"0123456789ABCDEF";

void AjouterHexa(String& s, std::uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) s.push_back(kChiffres[(v >> (4 * i)) & 0xF]);
}

bool LireHexa(StringView s, std::size_t debut, std::size_t n, std::uint64_t& v) {
    v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        char16_t c = s[debut + i];
        int d = c < 128 ? detail::ValeurHexa(static_cast<char>(c)) : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<std::uint64_t>(d);
    }
    return true;
}
}  // namespace

String GuidEnTexte(const TGUID& g) {
    String s;
    s.reserve(38);
    s.push_back(u'{');
    AjouterHexa(s, g.D1, 8);
    s.push_back(u'-');
    AjouterHexa(s, g.D2, 4);
    s.push_back(u'-');
    AjouterHexa(s, g.D3, 4);
    s.push_back(u'-');
    AjouterHexa(s, g.D4[0], 2);
    AjouterHexa(s, g.D4[1], 2);
    s.push_back(u'-');
    for (int i = 2; i < 8; ++i) AjouterHexa(s, g.D4[i], 2);
    s.push_back(u'}');
    return s;
}

bool TryTexteEnGuid(StringView s, TGUID& g) {
    if (s.size() != 38 || s[0] != u'{' || s[9] != u'-' || s[14] != u'-' || s[19] != u'-' ||
        s[24] != u'-' || s[37] != u'}')
        return false;
    std::uint64_t v = 0;
    TGUID r;
    if (!LireHexa(s, 1, 8, v)) return false;
    r.D1 = static_cast<std::uint32_t>(v);
    if (!LireHexa(s, 10, 4, v)) return false;
    r.D2 = static_cast<std::uint16_t>(v);
    if (!LireHexa(s, 15, 4, v)) return false;
    r.D3 = static_cast<std::uint16_t>(v);
    if (!LireHexa(s, 20, 2, v)) return false;
    r.D4[0] = static_cast<std::uint8_t>(v);
    if (!LireHexa(s, 22, 2, v)) return false;
    r.D4[1] = static_cast<std::uint8_t>(v);
    for (int i = 0; i < 6; ++i) {
        if (!LireHexa(s, 25 + 2 * i, 2, v)) return false;
        r.D4[2 + i] = static_cast<std::uint8_t>(v);
    }
    g = r;
    return true;
}

TGUID NouveauGuid() {
    std::array<std::uint8_t, 16> o{};
    if (!plateforme::OctetsAleatoires(o.data(), o.size()))
        throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, u"getrandom");
    TGUID g;
    // The fields take the random bytes in text order (highest byte first).
    g.D1 = GrandBoutiste::Lire32(&o[0]);
    g.D2 = GrandBoutiste::Lire16(&o[4]);
    // Version 4 (random) in the high nibble of D3, variant 10xx in D4[0].
    g.D3 = static_cast<std::uint16_t>((GrandBoutiste::Lire16(&o[6]) & 0x0FFF) | 0x4000);
    g.D4[0] = static_cast<std::uint8_t>((o[8] & 0x3F) | 0x80);
    for (int i = 1; i < 8; ++i) g.D4[i] = o[8 + i];
    return g;
}

}  // namespace vx
