/*
 * Turns a tree of JSON values into text by one recursive walk that appends to a single UTF-8
 * buffer. Strings and member names share the same escaping routine. The UTF-16 form is converted
 * from the finished UTF-8, so both forms come from the same walk.
 */
#include "foundation/json/EcrivainJSON.h"

#include "foundation/text/Utf.h"

namespace vx {

namespace {

bool EstSurrogatHaut(Char c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool EstSurrogatBas(Char c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

void AjouterEchappementU(std::string& ASortie, unsigned AUnite) {
    static constexpr char kHexa[] = "0123456789abcdef";
    ASortie += "\\u";
    for (int decalage = 12; decalage >= 0; decalage -= 4)
        ASortie += kHexa[(AUnite >> decalage) & 0xF];
}

void EcrireChaine(std::string& ASortie, StringView ATexte) {
    ASortie += '"';
    std::size_t i = 0;
    while (i < ATexte.size()) {
        const Char c = ATexte[i];
        switch (c) {
            case u'"':
                ASortie += "\\\"";
                break;
            case u'\\':
                ASortie += "\\\\";
                break;
            case u'\b':
                ASortie += "\\b";
                break;
            case u'\f':
                ASortie += "\\f";
                break;
            case u'\n':
                ASortie += "\\n";
                break;
            case u'\r':
                ASortie += "\\r";
                break;
            case u'\t':
                ASortie += "\\t";
                break;
            default:
                // The control characters with a short escape were taken by the cases above, so
                // only the others arrive here.
                if (c < 0x20) {
                    AjouterEchappementU(ASortie, c);
                } else if (c < 0x80) {
                    // Below 0x80 the UTF-8 form is the same single byte, so no conversion is
                    // needed.
                    ASortie += static_cast<char>(c);
                } else if (EstSurrogatHaut(c) && i + 1 < ATexte.size() &&
                           EstSurrogatBas(ATexte[i + 1])) {
                    // Both halves are converted together, since they make one character: D83D DE00
                    // becomes the four bytes F0 9F 98 80. The extra step below skips the second
                    // half, which would otherwise be met again and escaped as a lone one.
                    ASortie += Utf16VersUtf8(ATexte.substr(i, 2));
                    ++i;
                } else if (EstSurrogatHaut(c) || EstSurrogatBas(c)) {
                    // Must come after the pair test: a high half at the end of the text or before
                    // an ordinary character, or a low half with no high half before it, lands
                    // here.
                    AjouterEchappementU(ASortie, c);
                } else {
                    ASortie += Utf16VersUtf8(ATexte.substr(i, 1));
                }
        }
        ++i;
    }
    ASortie += '"';
}

// The casts are unchecked and rely on Genre() agreeing with the real class of the value. A new
// genre needs its own case, as a value that matches none writes nothing and would leave a gap such
// as "[1,]".
void Ecrire(std::string& ASortie, const TJSONValue& AValeur) {
    switch (AValeur.Genre()) {
        case TJSONGenre::Null:
            ASortie += "null";
            return;
        case TJSONGenre::Faux:
            ASortie += "false";
            return;
        case TJSONGenre::Vrai:
            ASortie += "true";
            return;
        case TJSONGenre::Nombre:
            ASortie += static_cast<const TJSONNumber&>(AValeur).Texte();
            return;
        case TJSONGenre::Chaine:
            EcrireChaine(ASortie, static_cast<const TJSONString&>(AValeur).Valeur());
            return;
        case TJSONGenre::Tableau: {
            const auto& tableau = static_cast<const TJSONArray&>(AValeur);
            ASortie += '[';
            for (std::size_t i = 0; i < tableau.Count(); ++i) {
                // The comma goes before each item but the first, so an empty array gives "[]" with
                // no special case.
                if (i > 0) ASortie += ',';
                Ecrire(ASortie, *tableau.Item(i));
            }
            ASortie += ']';
            return;
        }
        case TJSONGenre::Objet: {
            const auto& objet = static_cast<const TJSONObject&>(AValeur);
            ASortie += '{';
            for (std::size_t i = 0; i < objet.Count(); ++i) {
                if (i > 0) ASortie += ',';
                // Members are read by position, not by name, so duplicate names are all written.
                // Names are escaped like values.
                EcrireChaine(ASortie, objet.Pair(i).Nom);
                ASortie += ':';
                Ecrire(ASortie, *objet.Pair(i).Valeur);
            }
            ASortie += '}';
            return;
        }
    }
}

}  // namespace

std::string EcrireJSON(const TJSONValue& AValeur) {
    std::string sortie;
    Ecrire(sortie, AValeur);
    return sortie;
}

String EcrireJSONTexte(const TJSONValue& AValeur) {
    // The writer's UTF-8 is well formed (lone surrogates are escaped), so
    // this conversion is exact.
    return Utf8VersUtf16(EcrireJSON(AValeur));
}

}  // namespace vx
