#pragma once
// Base64 (standard alphabet, with padding) in lines of 76 characters
// separated by CR LF, the form of byte blocks in the text formatters.

#include "foundation/core/Types.h"

namespace vx::Base64Lignes {

String Encoder(const Octet* AOctets, std::size_t ATaille);
// Line breaks and blanks are skipped; any other character outside the
// alphabet, or a length that is not a whole number of groups, raises
// EConvertError.
Octets Decoder(StringView ATexte);

}  // namespace vx::Base64Lignes
