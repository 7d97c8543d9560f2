#pragma once
// The numbers of the test server's command line and control commands: a
// decimal number the type holds, and nothing else around it.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace vx::essai {

template <class T>
bool LireNombre(const std::string& ATexte, std::optional<T>& ANombre) {
    T valeur = 0;
    const char* fin = ATexte.data() + ATexte.size();
    const auto [p, erreur] = std::from_chars(ATexte.data(), fin, valeur);
    if (ATexte.empty() || erreur != std::errc{} || p != fin) return false;
    ANombre = valeur;
    return true;
}

// A delay in milliseconds: a number, 0 or more.
inline bool LireDelai(const std::string& ATexte, std::int64_t& ADelai) {
    std::optional<std::int64_t> valeur;
    if (!LireNombre(ATexte, valeur) || *valeur < 0) return false;
    ADelai = *valeur;
    return true;
}

}  // namespace vx::essai
