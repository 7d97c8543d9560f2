#include "foundation/text/RetourChariot.h"

#include <algorithm>

namespace vx::RetourChariot {

namespace {

constexpr Char CR = u'\r';
constexpr Char LF = u'\n';

bool EstSurrogatHaut(Char c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool EstSurrogatBas(Char c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// True when every break of the text already is the style's.
bool DejaAuStyle(StringView t, TStyleFinDeLigne style) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (style == TStyleFinDeLigne::sflLF) {
            if (t[i] == CR) return false;
        } else if (t[i] == CR) {
            if (i + 1 == t.size() || t[i + 1] != LF) return false;
            ++i;
        } else if (t[i] == LF) {
            return false;
        }
    }
    return true;
}

// Wraps one line holding no break: an iterative form of "first line up to
// the cut, the break, then the rest wrapped".
void CouperLigne(StringView ligne, StringView saut, std::size_t largeur, String& r) {
    while (ligne.size() > largeur) {
        std::size_t coupe = ligne.find_last_of(u' ', largeur - 1);
        if (coupe != StringView::npos) {
            coupe += 1;  // the blank ends the line
        } else {
            coupe = largeur;
            if (EstSurrogatHaut(ligne[coupe - 1]) && EstSurrogatBas(ligne[coupe]))
                coupe = coupe > 1 ? coupe - 1 : coupe + 1;
        }
        if (coupe >= ligne.size()) break;  // a lone pair wider than the width
        r += ligne.substr(0, coupe);
        r += saut;
        ligne.remove_prefix(coupe);
    }
    r += ligne;
}

}  // namespace

StringView TexteFinDeLigne(TStyleFinDeLigne AStyle) {
    return AStyle == TStyleFinDeLigne::sflLF ? StringView(u"\n") : StringView(u"\r\n");
}

String AjusterFinsDeLigne(StringView ATexte, TStyleFinDeLigne AStyle) {
    if (DejaAuStyle(ATexte, AStyle)) return String(ATexte);
    const StringView fin = TexteFinDeLigne(AStyle);
    String r;
    r.reserve(ATexte.size() + ATexte.size() / 8);
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        const Char c = ATexte[i];
        if (c == CR || c == LF) {
            if (c == CR && i + 1 < ATexte.size() && ATexte[i + 1] == LF) ++i;
            r += fin;
        } else {
            r.push_back(c);
        }
    }
    return r;
}

String FinsDeLigneStandard(StringView ATexte) {
    return AjusterFinsDeLigne(ATexte, StyleFinDeLigneParDefaut);
}

String CouperLignes(StringView ATexte, StringView ASautDeLigne, int ALargeur) {
    const std::size_t largeur = static_cast<std::size_t>(std::max(ALargeur, 1));
    if (ATexte.size() <= largeur) return String(ATexte);
    String r;
    r.reserve(ATexte.size() + ATexte.size() / largeur * (ASautDeLigne.size() + 1));
    // Cutting at the first break and wrapping both sides, as long as a side
    // is longer than the width, comes to wrapping each line on its own.
    std::size_t debut = 0;
    for (;;) {
        const std::size_t p =
            ASautDeLigne.empty() ? StringView::npos : ATexte.find(ASautDeLigne, debut);
        CouperLigne(ATexte.substr(debut, p == StringView::npos ? StringView::npos : p - debut),
                    ASautDeLigne, largeur, r);
        if (p == StringView::npos) break;
        r += ASautDeLigne;
        debut = p + ASautDeLigne.size();
    }
    return r;
}

String CouperLignesStyle(StringView ATexte, int ALargeur, TStyleFinDeLigne AStyle) {
    return CouperLignes(ATexte, TexteFinDeLigne(AStyle), ALargeur);
}

String CouperLignesStandard(StringView ATexte, int ALargeur) {
    return CouperLignesStyle(ATexte, ALargeur, StyleFinDeLigneParDefaut);
}

}  // namespace vx::RetourChariot
