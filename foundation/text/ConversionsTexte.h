#pragma once
// Integers as text and back, with the run time's rules: decimal, or
// hexadecimal after "$", "x" or "0x"; leading blanks and a sign allowed;
// anything after the digits refused.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx {

String IntToStr(std::int64_t AValeur);
String UIntToStr(std::uint64_t AValeur);
// Upper-case hexadecimal with at least AChiffres digits.
String IntToHex(std::uint64_t AValeur, int AChiffres);

bool TryStrToInt(StringView ATexte, std::int32_t& AValeur);
bool TryStrToInt64(StringView ATexte, std::int64_t& AValeur);
bool TryStrToUInt(StringView ATexte, std::uint32_t& AValeur);
bool TryStrToUInt64(StringView ATexte, std::uint64_t& AValeur);
// Raise EConvertError "'%s' n'est pas une valeur entière correcte".
std::int32_t StrToInt(StringView ATexte);
std::int64_t StrToInt64(StringView ATexte);
std::int32_t StrToIntDef(StringView ATexte, std::int32_t ADefaut);
std::int64_t StrToInt64Def(StringView ATexte, std::int64_t ADefaut);

}  // namespace vx
