/*
 * Keeps secret UTF-16 text in a string that is wiped before its storage is reused or released.
 * Copies and moves both go through Ajouter, which calls Reserver when room is short, and a move
 * then wipes its source.
 */
#include "platform/memoire/TexteSecret.h"

#include <algorithm>
#include <utility>

#include "platform/memoire/Effacement.h"

namespace vx::plateforme {

TexteSecret::TexteSecret(std::u16string_view ATexte) {
    Ajouter(ATexte);
}

TexteSecret::TexteSecret(std::u16string&& ATexte) {
    // The caller's text is wiped however the copy ends.
    struct Effacement {
        std::u16string& Texte;
        ~Effacement() { EffacerMemoire(Texte.data(), Texte.size() * sizeof(char16_t)); }
    };
    {
        const Effacement effacement{ATexte};
        Ajouter(ATexte);
    }
    // Cleared only after the guard has run, because the wipe takes its length from size().
    ATexte.clear();
}

TexteSecret::TexteSecret(const TexteSecret& AAutre) {
    Ajouter(AAutre);
}

TexteSecret::TexteSecret(TexteSecret&& AAutre) {
    Ajouter(AAutre);
    // Reached only once the copy succeeded; if Ajouter throws, AAutre still holds its text.
    AAutre.Vider();
}

TexteSecret& TexteSecret::operator=(const TexteSecret& AAutre) {
    if (this != &AAutre) {
        Vider();
        Ajouter(AAutre);
    }
    return *this;
}

TexteSecret& TexteSecret::operator=(TexteSecret&& AAutre) {
    if (this != &AAutre) {
        Vider();
        Ajouter(AAutre);
        AAutre.Vider();
    }
    return *this;
}

TexteSecret::~TexteSecret() {
    Vider();
}

void TexteSecret::Reserver(std::size_t ACapacite) {
    if (ACapacite <= FTexte.capacity()) return;
    std::u16string nouveau;
    nouveau.reserve(ACapacite);
    nouveau.assign(FTexte);
    // Wiped after the copy and before the swap, so nouveau frees storage that no longer holds the
    // text.
    Vider();
    FTexte.swap(nouveau);
}

void TexteSecret::Ajouter(std::u16string_view ATexte) {
    if (ATexte.empty()) return;
    const std::size_t taille = FTexte.size() + ATexte.size();
    if (taille > FTexte.capacity()) Reserver(std::max(taille, 2 * FTexte.capacity()));
    FTexte.append(ATexte);
}

void TexteSecret::Vider() noexcept {
    // The length is in bytes: 5 characters wipe 10.
    EffacerMemoire(FTexte.data(), FTexte.size() * sizeof(char16_t));
    FTexte.clear();
}

}  // namespace vx::plateforme
