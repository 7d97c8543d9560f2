#include "ui/window/MetriquesFixes.h"

#include <algorithm>

namespace vx {

namespace {

bool EstSecondeMoitie(Char c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool EstBlanc(Char c) {
    return c == u' ' || c == u'\t' || c == 0x00A0 || c == u'\r' || c == u'\n';
}

}  // namespace

std::vector<int> TMetriquesFixes::Positions(StringView ATexte) const {
    std::vector<int> positions(ATexte.size() + 1, 0);
    int x = 0;
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        positions[i] = x;
        // The second half of a pair adds nothing: the pair is one character.
        if (!EstSecondeMoitie(ATexte[i])) x += LargeurCaractere;
    }
    positions[ATexte.size()] = x;
    return positions;
}

int TMetriquesFixes::Largeur(StringView ATexte) const {
    return Positions(ATexte).back();
}

TRect TMetriquesFixes::Encre(StringView ATexte) const {
    const std::vector<int> positions = Positions(ATexte);
    TRect encre;
    bool trouve = false;
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        if (EstBlanc(ATexte[i]) || EstSecondeMoitie(ATexte[i])) continue;
        const int debut = positions[i];
        const int fin = debut + LargeurCaractere;
        if (!trouve) encre = {debut, Interligne, fin, AscentFixe};
        encre.Left = std::min(encre.Left, debut);
        encre.Right = std::max(encre.Right, fin);
        trouve = true;
    }
    return encre;
}

}  // namespace vx
