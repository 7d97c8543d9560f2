#pragma once
// Base64 of a text's single-byte ("ANSI") bytes, as the Basic authorisation
// header of the HTTP client wants it (user, colon, password).

#include "foundation/core/Types.h"

namespace vx {

// The standard alphabet with padding, no line breaks, over the text's bytes
// in Windows-1252 (characters outside it become "?").
String EncoderBase64Ansi(StringView AText);

}  // namespace vx
