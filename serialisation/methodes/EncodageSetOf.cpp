#include "serialisation/methodes/EncodageSetOf.h"

#include <cstdint>
#include <vector>

#include "foundation/text/ChainesBase.h"

namespace vx {

namespace {

// Splits at ASeparateur: the rest is trimmed and, when it is not empty, the
// part before the first separator is taken (its leading blanks thus gone,
// its trailing ones kept) and the text after it split the same way.
std::vector<String> Decouper(StringView ATexte, StringView ASeparateur) {
    std::vector<String> parties;
    String reste = Trim(ATexte);
    while (!reste.empty()) {
        const std::size_t p = reste.find(ASeparateur);
        if (p == String::npos) {
            parties.push_back(reste);
            break;
        }
        parties.push_back(reste.substr(0, p));
        reste = Trim(StringView(reste).substr(p + ASeparateur.size()));
    }
    return parties;
}

}  // namespace

bool TEncodageSetOf::EncoderSetOfEnCHaine(String& AChaine, const TypeSetOfByte& ASetOf) {
    AChaine = TexteDesPlages(0, 255,
                             [&](int n) { return ASetOf.Contient(static_cast<std::uint8_t>(n)); });
    return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(StringView AChaine, TypeSetOfByte& ASetOf) {
    ASetOf = TypeSetOfByte{};
    const String texte = Trim(AChaine);
    if (texte.size() < 2 || texte.front() != u'[' || texte.back() != u']') return false;
    for (const String& item : Decouper(StringView(texte).substr(1, texte.size() - 2), u",")) {
        const std::vector<String> bornes = Decouper(item, u"..");
        std::int32_t premier = 0, dernier = 0;
        if (bornes.size() == 1) {
            if (!TryStrToInt(bornes[0], premier)) return false;
            ASetOf.Inclure(static_cast<std::uint8_t>(premier));
        } else if (bornes.size() == 2) {
            if (!TryStrToInt(bornes[0], premier) || !TryStrToInt(bornes[1], dernier)) return false;
            const auto de = static_cast<std::uint8_t>(premier),
                       a = static_cast<std::uint8_t>(dernier);
            for (int n = de; n <= a; ++n) ASetOf.Inclure(static_cast<std::uint8_t>(n));
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace vx
