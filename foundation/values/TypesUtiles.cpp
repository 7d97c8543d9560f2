#include "foundation/values/TypesUtiles.h"

namespace vx::TypesUtiles {

std::vector<std::uint32_t> TableauDeCardinaux(std::span<const std::uint32_t> AValeurs) {
    return {AValeurs.begin(), AValeurs.end()};
}

std::vector<std::uint32_t> TableauDeCardinaux(std::initializer_list<std::uint32_t> AValeurs) {
    return TableauDeCardinaux(std::span<const std::uint32_t>(AValeurs.begin(), AValeurs.size()));
}

std::vector<String> TableauDeChaines(std::span<const String> AValeurs) {
    return {AValeurs.begin(), AValeurs.end()};
}

std::vector<String> TableauDeChaines(std::initializer_list<String> AValeurs) {
    return TableauDeChaines(std::span<const String>(AValeurs.begin(), AValeurs.size()));
}

std::vector<String> CopieProfondeChaines(const std::vector<String>& AValeurs) {
    std::vector<String> copie;
    copie.reserve(AValeurs.size());
    for (const String& s : AValeurs) copie.emplace_back(s.data(), s.size());
    return copie;
}

String JoindreNonVides(std::span<const String> AValeurs, StringView ASeparateur) {
    String resultat;
    bool premier = true;
    for (const String& s : AValeurs) {
        if (s.empty()) continue;
        if (!premier) resultat += ASeparateur;
        resultat += s;
        premier = false;
    }
    return resultat;
}

String JoindreNonVides(std::initializer_list<String> AValeurs, StringView ASeparateur) {
    return JoindreNonVides(std::span<const String>(AValeurs.begin(), AValeurs.size()), ASeparateur);
}

}  // namespace vx::TypesUtiles
