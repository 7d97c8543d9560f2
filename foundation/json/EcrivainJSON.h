#pragma once
// Writing the document model as compact JSON text: no white space between
// tokens, members in their order, numbers as their text. In strings,
// '"', '\' and the control characters (below U+0020) are escaped (\b, \f,
// \n, \r, \t or \u00XX); any other character is written as it is, in
// UTF-8 for the byte form. A lone surrogate, which UTF-8 cannot carry, is
// written as its \u escape, so that the text reads back to the same units.

#include <string>

#include "foundation/json/JSONValeurs.h"

namespace vx {

// The UTF-8 text of the value.
std::string EcrireJSON(const TJSONValue& AValeur);
// The same text in UTF-16.
String EcrireJSONTexte(const TJSONValue& AValeur);

}  // namespace vx
