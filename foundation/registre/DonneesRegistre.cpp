#include "foundation/registre/DonneesRegistre.h"

namespace vx::DonneesRegistre {

std::vector<std::uint8_t> TexteVersDonnees(StringView ATexte) {
    std::vector<std::uint8_t> r;
    r.reserve(ATexte.size() * 2);
    for (Char c : ATexte) {
        r.push_back(static_cast<std::uint8_t>(c & 0xFF));
        r.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return r;
}

String DonneesVersTexte(const std::vector<std::uint8_t>& ADonnees) {
    String r;
    for (std::size_t i = 0; i < ADonnees.size(); i += 2) {
        const Char c =
            static_cast<Char>(ADonnees[i] | (i + 1 < ADonnees.size() ? ADonnees[i + 1] << 8 : 0));
        if (c == u'\0') break;
        r += c;
    }
    return r;
}

}  // namespace vx::DonneesRegistre
