#pragma once
// TexteSecret: a UTF-16 text that must not outlive its use (a password, a
// login on its way to a key, a clear text read back from a cipher).
//
// The same guarantees as OctetsSecrets, for text: the characters are wiped
// when the object goes, growth copies to new storage and wipes the old one,
// and a text taken over from a plain string is wiped in that string. A short
// text lives inside the string object itself; it is wiped there all the same,
// which is why a move copies and wipes instead of handing the storage over.
//
// Beside OctetsSecrets in platform/, so that every layer sees both.

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::plateforme {

class TexteSecret {
public:
    TexteSecret() = default;
    explicit TexteSecret(std::u16string_view ATexte);
    explicit TexteSecret(const char16_t* ATexte) : TexteSecret(std::u16string_view(ATexte)) {}
    // Copies the text, then wipes it in ATexte.
    explicit TexteSecret(std::u16string&& ATexte);
    TexteSecret(const TexteSecret& AAutre);
    TexteSecret(TexteSecret&& AAutre);
    TexteSecret& operator=(const TexteSecret& AAutre);
    TexteSecret& operator=(TexteSecret&& AAutre);
    ~TexteSecret();

    // The text, for calls that read the plain string type.
    const std::u16string& Valeur() const noexcept { return FTexte; }
    operator std::u16string_view() const noexcept { return FTexte; }

    const char16_t* data() const noexcept { return FTexte.data(); }
    std::size_t size() const noexcept { return FTexte.size(); }
    std::size_t capacity() const noexcept { return FTexte.capacity(); }
    bool empty() const noexcept { return FTexte.empty(); }

    // ATexte may not point into this text.
    void Ajouter(std::u16string_view ATexte);
    void Ajouter(char16_t ACaractere) { Ajouter(std::u16string_view(&ACaractere, 1)); }
    void Reserver(std::size_t ACapacite);
    // Wipes the text; the storage is kept.
    void Vider() noexcept;

private:
    // Characters past size() are never secret (see OctetsSecrets).
    std::u16string FTexte;
};

}  // namespace vx::plateforme
