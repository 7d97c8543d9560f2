#pragma once
// Readers of the two sources of the translation dictionary.
//
// "CHAINES" text of one language (UTF-8), as the translators write it:
//   <chaine numero="245" cle="Unit_RS_Id">text, over lines if need be</chaine>
//   <chaine numero="246" cle="Unit_RS_Vide"/>
// Only these elements count (attribute numero before cle, values in double
// quotes); XML entities are decoded in names and texts; texts get CR LF
// line breaks and are trimmed of blanks and control characters.
//
// DRC text of one module (written by the build):
//   #define Unit_RS_Id 00042
//   ...
//   STRINGTABLE
//   BEGIN
//   <TAB>Unit_RS_Id,<TAB>L"escaped text"
//   END
// The identifier is the five characters after the name; escapes \r \n \t,
// \xHHHH (a UTF-16 code unit) and \<any> (that character).

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

struct TElementChaines {
    String Cle;
    String Prefixe;  // the number and one blank, or empty
    String Texte;
};

// Raises the entity decoder's EConvertError for a malformed entity.
std::vector<TElementChaines> LireChaines(StringView ATexte);

// Walks a DRC text: the define lines in order, and the text of a name from
// the string table (read forward only: names are asked in define order).
class TAnalyseurDrc {
public:
    explicit TAnalyseurDrc(StringView ATexte) : FTexte(ATexte) {}

    // The next define line; False at the end. Raises EConvertError for an
    // identifier that is not a number.
    bool Suivante(String& ANom, std::uint32_t& AId);
    // The text of the name in the string table, CR LF line breaks; empty
    // when the table has no line for it.
    String TexteDe(StringView ANom);

private:
    StringView FTexte;
    std::size_t FPositionDefine = 0;
    std::size_t FPositionTable = 0;
};

}  // namespace vx
