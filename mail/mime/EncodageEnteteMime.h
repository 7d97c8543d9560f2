#pragma once
// Header lines made 7-bit: words outside ASCII become encoded-words in UTF-8
// with the "Q" encoding ("=?utf-8?Q?...?="), and neighbouring words are
// encoded together when that makes the line shorter.
//
// Control characters (CR and LF included, the tab aside) become blanks
// first, so that no value can start a header of its own. An encoded-word
// never exceeds 75 characters: a longer run is cut between characters into
// several words, each on its own folded line ("\r\n "), which readers put
// back together. A line still longer than 998 characters is folded before a
// blank. Lines that need neither keep the shortest form, on one line.

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

// One piece of a header line: a run of blanks or a word, as UTF-8.
struct TypeMorceauEnteteMime {
    Octets Valeur;
    Octets ValeurEncodee;
    bool ContientUnCaractereEtendu = false;
    // Only looked for when quotes must stay paired.
    bool ContientUnGuillemet = false;
    bool ContientUneParenthese = false;
    std::int32_t TailleValeur = 0;
    std::int32_t TailleValeurEncodee = 0;

    // Bytes of "!*+-/0-9A-Za-z" are kept; every other byte, the blank
    // included, becomes "=" and two upper-case hexadecimal digits.
    static TypeMorceauEnteteMime Create(const Octets& AValeur, bool AGuillemetsAparies);
};
using TypeMorceauxEnteteMime = std::vector<TypeMorceauEnteteMime>;

class TEncodageEnteteMime {
public:
    // The longest encoded-word and the longest line a header may hold.
    static constexpr std::size_t kTailleMaxMotEncode = 75;
    static constexpr std::size_t kTailleMaxLigne = 998;

    // AGuillemetsAparies: when an encoded word holds a double quote, every
    // piece holding a double quote or a parenthesis is encoded too, so that
    // no quote is left unpaired outside the encoded-words.
    static String EncoderEntete(StringView AEntete, bool AGuillemetsAparies);
};

}  // namespace vx
