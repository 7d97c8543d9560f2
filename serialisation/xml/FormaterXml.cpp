// Re-indentation of a document text and the UTF-8 declaration.
//
// The indenter walks the text tag by tag. Every element starts on its own
// line, indented by one tab per depth; an element holding only text stays
// on one line; the closing tag of an element with children stands on its
// own line. Text content is never changed: only runs of blanks between two
// tags are layout (dropped, then replaced by the indentation). A blank run
// that is an element's whole content is data and stays, and an element
// whose content holds text gets no line break at all among its children,
// where it would become part of that text. Under xml:space="preserve"
// nothing is added or removed.

#include <vector>

#include "foundation/text/ChainesBase.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

bool EstBlanc(Char c) {
    return c <= u' ';
}

bool QueBlancs(const String& S, std::size_t ADebut, std::size_t AFin) {
    for (std::size_t i = ADebut; i < AFin; ++i)
        if (!EstBlanc(S[i])) return false;
    return true;
}

// Position after blanks, "=", blanks and a double quote found from ADebut
// in D (just after a word such as "encoding"); npos when they are not there.
std::size_t ApresMotEgalGuillemet(const String& D, std::size_t ADebut) {
    std::size_t i = ADebut;
    while (i < D.size() && EstBlanc(D[i])) ++i;
    if (i >= D.size() || D[i] != u'=') return String::npos;
    ++i;
    while (i < D.size() && EstBlanc(D[i])) ++i;
    if (i >= D.size() || D[i] != u'"') return String::npos;
    return i + 1;
}

// Position just after the ">" that ends the tag opened at ADebut; a ">" inside
// a quoted attribute value does not end it. npos when the tag is not closed.
std::size_t FinBalise(const String& C, std::size_t ADebut) {
    Char guillemet = 0;
    for (std::size_t i = ADebut + 1; i < C.size(); ++i) {
        const Char c = C[i];
        if (guillemet) {
            if (c == guillemet) guillemet = 0;
        } else if (c == u'"' || c == u'\'') {
            guillemet = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return String::npos;
}

}  // namespace

String TXMLUtils::FormaterXML(const String& AContenu) {
    const String& C = AContenu;
    String R;
    String I;
    bool J = false;  // the last tag opened an element
    // Per open element (the document first).
    struct Contenu {
        bool Mixte;     // holds text: a line break in it would join that text
        bool Preserve;  // under xml:space="preserve": every blank is data
    };
    std::vector<Contenu> niveaux{{false, false}};
    std::size_t a = 0;
    auto nouvelleLigne = [&] {
        if (!R.empty() && !niveaux.back().Mixte && !niveaux.back().Preserve) R += u"\r\n" + I;
    };
    while (a < C.size()) {
        std::size_t lt = C.find(u'<', a);
        // A CDATA section belongs to the text around it.
        while (lt != String::npos && C.compare(lt + 1, 2, u"![") == 0) {
            const std::size_t fin = C.find(u"]]>", lt);
            if (fin == String::npos) throw Exception(XMLUtils_RS_BaliseNonFermee);
            lt = C.find(u'<', fin + 3);
        }
        const std::size_t finTexte = lt == String::npos ? C.size() : lt;
        if (finTexte > a) {
            const bool blanc = QueBlancs(C, a, finTexte);
            const bool contenuEntier = J && lt != String::npos && C.compare(lt + 1, 1, u"/") == 0;
            if (!blanc || contenuEntier || niveaux.back().Preserve) {
                R.append(C, a, finTexte - a);
                if (!blanc) niveaux.back().Mixte = true;
            }
        }
        if (lt == String::npos) break;
        std::size_t finBalise;
        if (C.compare(lt + 1, 2, u"!-") == 0) {
            // "->" may stand inside a comment; only "-->" ends it.
            const std::size_t f = C.find(u"-->", lt + 4);
            if (f == String::npos) throw Exception(XMLUtils_RS_CommentaireNonFerme);
            finBalise = f + 3;
        } else if (C.compare(lt + 1, 1, u"?") == 0) {
            // The data of a processing instruction may hold ">".
            const std::size_t f = C.find(u"?>", lt + 2);
            if (f == String::npos) throw Exception(XMLUtils_RS_BaliseNonFermee);
            finBalise = f + 2;
        } else {
            finBalise = FinBalise(C, lt);
            if (finBalise == String::npos) throw Exception(XMLUtils_RS_BaliseNonFermee);
        }
        const String balise = C.substr(lt, finBalise - lt);
        a = finBalise;
        const Char avantFin = balise.size() >= 2 ? balise[balise.size() - 2] : u'\0';
        if (balise.size() >= 2 && balise[1] == u'/') {
            if (I.empty()) throw Exception(XMLUtils_RS_TropDeBalisesFermantes);
            I.pop_back();
            if (J)
                J = false;
            else
                nouvelleLigne();
            niveaux.pop_back();
        } else if (avantFin == u'?' || avantFin == u'-' || avantFin == u'/') {
            nouvelleLigne();
            J = false;
        } else {
            nouvelleLigne();
            I += u'\t';
            J = true;
            bool preserve = niveaux.back().Preserve;
            if (balise.find(u"xml:space=\"preserve\"") != String::npos ||
                balise.find(u"xml:space='preserve'") != String::npos)
                preserve = true;
            else if (balise.find(u"xml:space=\"default\"") != String::npos ||
                     balise.find(u"xml:space='default'") != String::npos)
                preserve = false;
            niveaux.push_back({false, preserve});
        }
        R += balise;
    }
    return R;
}

namespace XMLUtils {

String ForcerEncodageUTF8(const String& ATexte) {
    static const String kDeclaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    // Only the XML declaration is touched, never another leading processing
    // instruction.
    const bool declaration = ATexte.compare(0, 5, u"<?xml") == 0 && ATexte.size() > 5 &&
                             (EstBlanc(ATexte[5]) || ATexte[5] == u'?');
    if (!declaration) return kDeclaration + ATexte;
    const std::size_t p = ATexte.find(u"?>", 2);
    if (p == String::npos) return ATexte;
    const String D = ATexte.substr(0, p + 1);
    String S = ATexte;
    const std::size_t enc = D.find(u"encoding");
    const std::size_t valeurEnc =
        enc == String::npos ? String::npos : ApresMotEgalGuillemet(D, enc + 8);
    if (valeurEnc != String::npos) {
        const std::size_t fin = D.find(u'"', valeurEnc);
        if (fin == String::npos) return S;
        if (!SameText(D.substr(valeurEnc, fin - valeurEnc), u"UTF-8"))
            S.replace(valeurEnc, fin - valeurEnc, u"UTF-8");
        return S;
    }
    const std::size_t ver = D.find(u"version");
    const std::size_t valeurVer =
        ver == String::npos ? String::npos : ApresMotEgalGuillemet(D, ver + 7);
    const std::size_t finVer = valeurVer == String::npos ? String::npos : D.find(u'"', valeurVer);
    S.insert(finVer != String::npos ? finVer + 1 : p, u" encoding=\"UTF-8\"");
    return S;
}

}  // namespace XMLUtils

}  // namespace vx
