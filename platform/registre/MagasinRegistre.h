#pragma once
// The content of one registry store (the machine's or a user's) in memory,
// and its text form (docs/formats/registre.md):
//
//   file     = "VXREGISTRE 1" EOL { line EOL }
//   line     = "" | ";" comment | "[" key-path "]" | quoted "=" data
//   key-path = names separated by "\" (no control character)
//   quoted   = '"' { char | "\\" | '\"' | "\n" | "\r" | "\t" | "\u" 4hex } '"'
//   data     = quoted                       REG_SZ, UTF-16 text
//            | "text(" type "):" quoted     any type, UTF-16 text
//            | "dword:" 8hex                REG_DWORD, 4 bytes
//            | "qword:" 16hex               REG_QWORD, 8 bytes
//            | "hex(" type "):" [2hex {"," 2hex}]   any type, raw bytes
//
// Values belong to the key line above them. The file is UTF-8; EOL is LF
// (a CR before it is ignored). Names of keys and values compare without
// regard to ASCII case and keep their first spelling.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::plateforme {

// Value types, numbered as the system stores them.
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;
inline constexpr std::uint32_t REG_MULTI_SZ = 7;
inline constexpr std::uint32_t REG_QWORD = 11;

// A value: its type and its raw data (texts as UTF-16LE code units, without
// a terminating NUL unless the writer put one).
struct ValeurRegistre {
    std::uint32_t Type = REG_NONE;
    std::vector<std::uint8_t> Donnees;

    friend bool operator==(const ValeurRegistre&, const ValeurRegistre&) = default;
};

// Typed values for the callers that store texts and numbers (texts are
// UTF-8 here, UTF-16 in the value).
ValeurRegistre ValeurTexte(std::string_view AUtf8);
ValeurRegistre ValeurMultiTexte(const std::vector<std::string>& ATextes);
ValeurRegistre ValeurDword(std::uint32_t ANombre);
// nullopt when the value is not of that type (a REG_SZ loses its final NULs).
std::optional<std::string> TexteDeValeur(const ValeurRegistre& AValeur);
std::optional<std::vector<std::string>> MultiTexteDeValeur(const ValeurRegistre& AValeur);
std::optional<std::uint32_t> DwordDeValeur(const ValeurRegistre& AValeur);

struct ValeurNommee {
    std::string Nom;  // UTF-8; "" is the key's default value
    ValeurRegistre Valeur;
};

struct ClefRegistre {
    std::string Chemin;  // UTF-8 names joined by "\", no empty name
    std::vector<ValeurNommee> Valeurs;
};

class MagasinRegistre {
public:
    // The path with empty names dropped ("\A\\B\" is "A\B"); nullopt when a
    // name holds a control character or is not UTF-8.
    static std::optional<std::string> NormaliserChemin(std::string_view AChemin);
    // A name is well-formed UTF-8.
    static bool NomValide(std::string_view ANom);
    // Same names, ASCII case ignored.
    static bool MemeNom(std::string_view A, std::string_view B);

    // The key of a normalised path; nullptr when absent. The root ("") always exists.
    const ClefRegistre* Trouver(std::string_view AChemin) const;
    bool Existe(std::string_view AChemin) const;
    // The key, made with its missing ancestors.
    ClefRegistre& Creer(std::string_view AChemin);
    // Sets a value of a key (made when missing), replacing one of the same name.
    void Ecrire(std::string_view AChemin, std::string_view ANom, ValeurRegistre AValeur);
    static const ValeurRegistre* TrouverValeur(const ClefRegistre& AClef, std::string_view ANom);
    // Removes a value; false when the key or the value is not there.
    bool Supprimer(std::string_view AChemin, std::string_view ANom);
    // Removes a key with its values and every key below it; false when it is
    // not there (the root cannot be removed).
    bool SupprimerClef(std::string_view AChemin);
    // The names of the direct sub-keys of a key, in store order.
    std::vector<std::string> SousClefs(std::string_view AChemin) const;

    const std::vector<ClefRegistre>& Clefs() const { return FClefs; }

    // The text form; Lire gives false (and leaves the store empty) for a
    // text that does not follow the grammar.
    std::string Texte() const;
    bool Lire(std::string_view ATexte);

private:
    ClefRegistre* TrouverModifiable(std::string_view AChemin);
    std::vector<ClefRegistre> FClefs;
};

}  // namespace vx::plateforme
