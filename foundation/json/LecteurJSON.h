#pragma once
// Reading JSON text (RFC 8259, strictly) into the document model.
//
//   text      = ws value ws
//   value     = "null" | "true" | "false" | number | string | array | object
//   array     = "[" ws [ value ( ws "," ws value )* ] ws "]"
//   object    = "{" ws [ member ( ws "," ws member )* ] ws "}"
//   member    = string ws ":" ws value
//   number    = [ "-" ] ( "0" | [1-9] digit* ) [ "." digit+ ] [ ( "e" | "E" ) [ "+" | "-" ] digit+
//   ] string    = '"' ( unescaped | "\" ( '"' | "\" | "/" | "b" | "f" | "n" | "r" | "t" | "u" hex4
//   ) )* '"' ws        = ( space | tab | LF | CR )*
//
// The text comes as UTF-8 bytes (a leading byte-order mark is passed over;
// ill-formed UTF-8 is refused) or as UTF-16 text. A \u escape of a
// surrogate pair gives the pair; a lone escaped surrogate is kept as that
// one code unit. Control characters must be escaped inside strings;
// nothing but white space may follow the value.
//
// Arrays and objects nest at most kProfondeurMaxJSON levels: deeper text
// is refused like any other bad text, so outside bytes never exhaust the
// stack.

#include <memory>
#include <span>
#include <string_view>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/json/JSONValeurs.h"

namespace vx {

inline constexpr int kProfondeurMaxJSON = 512;

VX_RESOURCESTRING(LecteurJSON_RS_TexteInvalide_DS,
                  u"Texte JSON invalide à la position %0:d : %1:s");
VX_RESOURCESTRING(LecteurJSON_RS_FinInattendue, u"fin inattendue du texte");
VX_RESOURCESTRING(LecteurJSON_RS_CaractereInattendu, u"caractère inattendu");
VX_RESOURCESTRING(LecteurJSON_RS_NombreMalForme, u"nombre mal formé");
VX_RESOURCESTRING(LecteurJSON_RS_EchappementInvalide, u"séquence d'échappement invalide");
VX_RESOURCESTRING(LecteurJSON_RS_ControleDansChaine,
                  u"caractère de contrôle non échappé dans une chaîne");
VX_RESOURCESTRING(LecteurJSON_RS_Utf8Invalide, u"octets UTF-8 invalides");
VX_RESOURCESTRING(LecteurJSON_RS_ImbricationExcessive_D,
                  u"plus de %0:d niveaux de tableaux et d'objets imbriqués");
VX_RESOURCESTRING(LecteurJSON_RS_TexteApresValeur, u"texte après la valeur");

// A text that is not JSON. Position() is the offset (in bytes for UTF-8
// text, in code units for UTF-16 text) where reading stopped.
class EJSONErreur : public Exception {
public:
    EJSONErreur(std::size_t APosition, const String& AMessage)
        : Exception(AMessage), FPosition(APosition) {}
    std::size_t Position() const { return FPosition; }

private:
    std::size_t FPosition;
};

// The value of the text; EJSONErreur when it is not JSON.
std::unique_ptr<TJSONValue> LireJSON(std::span<const Octet> AUtf8);
std::unique_ptr<TJSONValue> LireJSON(std::string_view AUtf8);
std::unique_ptr<TJSONValue> LireJSON(StringView ATexte);

// The same, nullptr when the text is not JSON (never raises for the text).
std::unique_ptr<TJSONValue> ParseJSONValue(std::span<const Octet> AUtf8);
std::unique_ptr<TJSONValue> ParseJSONValue(std::string_view AUtf8);
std::unique_ptr<TJSONValue> ParseJSONValue(StringView ATexte);

}  // namespace vx
