#pragma once
// Whether a text is a mail address a screen can use: the checks the list
// cells, the mail dialogs and the support form apply before they show an
// address as valid or send anything to it.
//
// A well-formed address is "local@domain": no blank and no second "@"
// anywhere, a local part of one or more dot-separated words, a domain of at
// least two dot-separated words, no word empty ("a..b@x.fr", ".a@x.fr" and
// "a@x" are refused). Blanks are those of the C locale (space, tab, line
// feed, vertical tab, form feed, carriage return).
//
//   TOutilsAdresseMail::EstCorrectementFormee(u"anne.martin@ecole.fr");   // true
//   TOutilsAdresseMail::SontCorrectementFormees(u"a@x.fr ; b@y.fr");     // true

#include "foundation/core/Types.h"

namespace vx {

class TOutilsAdresseMail {
public:
    // The whole text is one well-formed address.
    static bool EstCorrectementFormee(StringView AAdresseMail);
    // Every part of the text split at ";", without its surrounding blanks
    // (characters up to the space), is a well-formed address; an empty part
    // (an empty text, a ";" at the end) is not.
    static bool SontCorrectementFormees(StringView AAdresseMail);
    // Not empty and well formed.
    static bool EstUtilisable(StringView AAdresseMail);
};

}  // namespace vx
