#pragma once
// One argument of the positional Format: an integer, a real, a character,
// a text or a pointer, kept with its kind so that Format can refuse a
// specifier that does not fit it.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "foundation/core/Types.h"

namespace vx {

class ArgFormat {
public:
    enum class Genre { Entier, Cardinal, Reel, Caractere, Texte, Pointeur };

    template <std::signed_integral T>
    requires(!std::same_as<T, bool>) ArgFormat(T v)
        : FGenre(Genre::Entier), FEntier(static_cast<std::int64_t>(v)), FOctets(sizeof(T)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char16_t>) ArgFormat(T v)
        : FGenre(Genre::Cardinal), FCardinal(static_cast<std::uint64_t>(v)), FOctets(sizeof(T)) {}
    template <std::floating_point T>
    ArgFormat(T v) : FGenre(Genre::Reel), FReel(static_cast<double>(v)) {}
    ArgFormat(char16_t c) : FGenre(Genre::Caractere), FTexte(1, c) {}
    ArgFormat(const String& s) : FGenre(Genre::Texte), FTexte(s) {}
    ArgFormat(StringView s) : FGenre(Genre::Texte), FTexte(s) {}
    ArgFormat(const char16_t* s) : FGenre(Genre::Texte), FTexte(s ? s : u"") {}
    ArgFormat(const void* p)
        : FGenre(Genre::Pointeur), FCardinal(reinterpret_cast<std::uintptr_t>(p)) {}

    Genre GetGenre() const { return FGenre; }
    std::int64_t Entier() const { return FEntier; }
    std::uint64_t Cardinal() const { return FCardinal; }
    double Reel() const { return FReel; }
    const String& Texte() const { return FTexte; }
    // Storage width of an integer argument in bytes: a negative 32-bit value
    // prints in hexadecimal as eight digits, a 64-bit one as sixteen.
    int Octets() const { return FOctets; }

private:
    Genre FGenre;
    std::int64_t FEntier = 0;
    std::uint64_t FCardinal = 0;
    double FReel = 0;
    String FTexte;
    int FOctets = 8;
};

using ArgsFormat = std::initializer_list<ArgFormat>;

}  // namespace vx
