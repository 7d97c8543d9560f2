/*
 * Screens UTF-16 text before it enters the DOM and converts it to and from the UTF-8 that libxml2
 * works in. A name passes the character check first, then libxml2's own check of qualified names,
 * and both refusals reach the caller as EDOMError.
 */
#include "serialisation/dom/VerificationTexteXml.h"

#include <libxml/tree.h>

#include <cstring>

#include "foundation/text/Utf.h"
#include "serialisation/dom/InterfacesDOM.h"

namespace vx::DOM {

namespace {
bool EstHaut(Char c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool EstBas(Char c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
}  // namespace

void VerifierTexte(StringView ATexte) {
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        const Char c = ATexte[i];
        bool permis;
        if (c < 0x20) {
            permis = c == u'\t' || c == u'\n' || c == u'\r';
        } else if (EstHaut(c)) {
            // A surrogate pair is one character: 0xD83D then 0xDE00 passes, and the index skips
            // the low half, which would be refused on its own.
            permis = i + 1 < ATexte.size() && EstBas(ATexte[i + 1]);
            if (permis) ++i;
        } else {
            permis = !EstBas(c) && c != 0xFFFE && c != 0xFFFF;
        }
        if (!permis) throw EDOMError(DOM_RS_CaractereInterdit_X, {static_cast<int>(c)});
    }
}

void VerifierNom(StringView ANom) {
    VerifierTexte(ANom);
    const std::string nom = Utf16VersUtf8(ANom);
    const auto* n = reinterpret_cast<const xmlChar*>(nom.c_str());
    // VerifierTexte has already refused U+0000, so c_str() cannot cut the name short. The 0
    // accepts no blanks around it.
    if (ANom.empty() || xmlValidateQName(n, 0) != 0)
        throw EDOMError(DOM_RS_NomIncorrect_S, {String(ANom)});
}

std::string EnUtf8(StringView ATexte) {
    return Utf16VersUtf8(ATexte);
}

String DepuisUtf8(const unsigned char* ATexte) {
    if (!ATexte) return {};
    return Utf8VersUtf16(std::string_view(reinterpret_cast<const char*>(ATexte)));
}

}  // namespace vx::DOM
