/*
 * Extracts translations from two text forms by searching for fixed markers, without a full parser,
 * so the spacing and order of the input matter. LireChaines walks the "cle" attributes and takes
 * the text up to the closing tag. TAnalyseurDrc keeps two separate positions in one text, one for
 * the "#define" lines and one for the string table, so calls to Suivante and TexteDe can
 * alternate.
 */
#include "application/localisation/LectureTraductions.h"

#include "foundation/entities/EntiteSgml.h"
#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Hexa.h"
#include "foundation/text/RetourChariot.h"
#include "platform/octets/GrandBoutiste.h"

namespace vx {

namespace {

constexpr StringView kNumero = u"numero=\"";
constexpr StringView kCle = u"cle=\"";
constexpr StringView kFinChaine = u"</chaine>";

const TEntitesXml& EntitesXml() {
    static const TEntitesXml e;
    return e;
}

String Decoder(StringView ATexte) {
    return FragmentSgml::DecoderEntites(ATexte, EntitesXml(), false);
}

}  // namespace

std::vector<TElementChaines> LireChaines(StringView ATexte) {
    std::vector<TElementChaines> r;
    std::size_t p = 0;
    while (p < ATexte.size()) {
        TElementChaines e;
        if (const auto n = ATexte.find(kNumero, p); n != StringView::npos) {
            const auto debut = n + kNumero.size();
            const auto fin = ATexte.find(u'"', debut);
            if (fin != StringView::npos)
                e.Prefixe = String(ATexte.substr(debut, fin - debut)) + u" ";
        }
        const auto c = ATexte.find(kCle, p);
        // An entry is added only at the end of the loop, so leaving here drops a prefix already
        // read for a missing key.
        if (c == StringView::npos) break;
        const auto debutNom = c + kCle.size();
        const auto finNom = ATexte.find(u'"', debutNom);
        if (finNom == StringView::npos) break;
        e.Cle = Decoder(ATexte.substr(debutNom, finNom - debutNom));
        // Skips the quote and the ">" after it, so "cle" must be the last attribute, with nothing
        // between the quote and ">" or "/>".
        p = finNom + 2;
        if (finNom + 1 < ATexte.size() && ATexte[finNom + 1] == u'/') {
            // An empty element: an empty translation.
        } else {
            // When the text ends at the quote, p is one past the size and substr would throw; the
            // bound prevents that.
            const std::size_t debutTexte = std::min(p, ATexte.size());
            auto fin = ATexte.find(kFinChaine, debutTexte);
            // Without a closing tag the rest is the translation; p then passes the end and the
            // loop stops.
            if (fin == StringView::npos) fin = ATexte.size();
            // Line ends are standardised before decoding, so characters written as entities escape
            // that step; Trim comes last and sees them.
            e.Texte = Trim(Decoder(
                RetourChariot::FinsDeLigneStandard(ATexte.substr(debutTexte, fin - debutTexte))));
            p = fin + kFinChaine.size();
        }
        r.push_back(std::move(e));
    }
    return r;
}

// Returns the next name and identifier; on false, the outputs and the position are unchanged.
bool TAnalyseurDrc::Suivante(String& ANom, std::uint32_t& AId) {
    constexpr StringView kDefine = u"#define ";
    const auto d = FTexte.find(kDefine, FPositionDefine);
    if (d == StringView::npos) return false;
    const auto debutNom = d + kDefine.size();
    const auto blanc = FTexte.find(u' ', debutNom);
    if (blanc == StringView::npos) return false;
    ANom = String(FTexte.substr(debutNom, blanc - debutNom));
    // The identifier is read as exactly five characters. In "#define A 64000" the space is at 9,
    // the digits at 10 to 14, and the next search starts at 16, after a one-character line end.
    AId = static_cast<std::uint32_t>(StrToInt(FTexte.substr(blanc + 1, 5)));
    FPositionDefine = blanc + 7;
    return true;
}

// Searches forward from the last text found, so names must be asked for in table order. An unknown
// name gives an empty text, as an empty entry does, and leaves the position alone.
String TAnalyseurDrc::TexteDe(StringView ANom) {
    // The leading tab and the comma make the whole name match: "B" does not find "AB".
    const String debut = u"\t" + String(ANom) + u",\tL\"";
    const auto t = FTexte.find(debut, FPositionTable);
    if (t == StringView::npos) return {};
    std::size_t p = t + debut.size();
    String r;
    for (;;) {
        const auto guillemet = FTexte.find(u'"', p);
        const auto barre = FTexte.find(u'\\', p);
        // The text ends at a quote that no backslash precedes; a lone backslash at the very end of
        // the input is kept as text.
        if (barre == StringView::npos || barre >= guillemet || barre + 1 >= FTexte.size()) {
            const auto fin = std::min(guillemet, FTexte.size());
            r.append(FTexte.substr(p, fin - p));
            p = fin == FTexte.size() ? fin : fin + 1;
            break;
        }
        r.append(FTexte.substr(p, barre - p));
        const Char echappe = FTexte[barre + 1];
        p = barre + 2;
        switch (echappe) {
            case u'r':
                r.push_back(u'\r');
                break;
            case u'n':
                r.push_back(u'\n');
                break;
            case u't':
                r.push_back(u'\t');
                break;
            case u'x': {
                Octet octets[2];
                // Four hexadecimal digits make one 16-bit unit: "\x0041" gives "A". Otherwise the
                // "x" is kept and what follows is read as ordinary text.
                if (p + 4 <= FTexte.size() &&
                    Hexa::TryHexaEnOctets(FTexte.substr(p, 4), octets, 2)) {
                    r.push_back(static_cast<Char>(GrandBoutiste::Lire16(octets)));
                    p += 4;
                } else {
                    r.push_back(u'x');
                }
                break;
            }
            default:
                // An escaped quote or backslash stands for itself, and p is already past it, so
                // such a quote does not end the text.
                r.push_back(echappe);
        }
    }
    FPositionTable = p;
    return RetourChariot::FinsDeLigneStandard(r);
}

}  // namespace vx
