/*
 * Implements the elementary text routines on 1-based positions, each converted to a 0-based offset
 * only after being checked or clipped. Case handling covers the 26 unaccented letters alone, so
 * results do not depend on any locale.
 */
#include "foundation/text/ChainesBase.h"

#include <algorithm>

namespace vx {

int Pos(StringView sous, StringView texte, int depart) {
    // An empty substring would otherwise match at the start position. The range test also keeps
    // depart - 1 from going negative before the unsigned cast.
    if (sous.empty() || depart < 1 || depart > Length(texte)) return 0;
    auto p = texte.find(sous, static_cast<std::size_t>(depart - 1));
    return p == StringView::npos ? 0 : static_cast<int>(p) + 1;
}

int Pos(Char c, StringView texte, int depart) {
    if (depart < 1 || depart > Length(texte)) return 0;
    auto p = texte.find(c, static_cast<std::size_t>(depart - 1));
    return p == StringView::npos ? 0 : static_cast<int>(p) + 1;
}

String Copy(StringView texte, int index, int compte) {
    int n = Length(texte);
    // Moving the index does not shorten the count: Copy of "abcd" from -1 for 2 gives "ab".
    if (index < 1) index = 1;
    if (compte <= 0 || index > n) return String();
    compte = std::min(compte, n - index + 1);
    return String(
        texte.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(compte)));
}

String Copy(StringView texte, int index) {
    return Copy(texte, index, Length(texte));
}

void Delete(String& texte, int index, int compte) {
    int n = Length(texte);
    // Unlike Copy, an index below 1 is not moved to 1: nothing is deleted.
    if (index < 1 || index > n || compte <= 0) return;
    compte = std::min(compte, n - index + 1);
    texte.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(compte));
}

void Insert(StringView source, String& destination, int index) {
    int n = Length(destination);
    if (index < 1) index = 1;
    // n + 1 is the position just after the end, so anything beyond it appends.
    if (index > n + 1) index = n + 1;
    destination.insert(static_cast<std::size_t>(index - 1), source);
}

String Trim(StringView t) {
    std::size_t d = 0, f = t.size();
    while (d < f && t[d] <= u' ') ++d;
    while (f > d && t[f - 1] <= u' ') --f;
    return String(t.substr(d, f - d));
}

String TrimLeft(StringView t) {
    std::size_t d = 0;
    while (d < t.size() && t[d] <= u' ') ++d;
    return String(t.substr(d));
}

String TrimRight(StringView t) {
    std::size_t f = t.size();
    while (f > 0 && t[f - 1] <= u' ') --f;
    return String(t.substr(0, f));
}

String UpperCase(StringView t) {
    String r(t);
    for (auto& c : r)
        if (c >= u'a' && c <= u'z') c = static_cast<Char>(c - 32);
    return r;
}

String LowerCase(StringView t) {
    String r(t);
    for (auto& c : r)
        if (c >= u'A' && c <= u'Z') c = static_cast<Char>(c + 32);
    return r;
}

int CompareText(StringView a, StringView b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        Char x = a[i], y = b[i];
        // Folding goes to upper case, which settles the order against the signs in between: "_"
        // (95) sorts after "a", compared as "A" (65).
        if (x >= u'a' && x <= u'z') x = static_cast<Char>(x - 32);
        if (y >= u'a' && y <= u'z') y = static_cast<Char>(y - 32);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(StringView a, StringView b) {
    return CompareText(a, b) == 0;
}

String RemplacerTout(StringView texte, StringView ancien, StringView nouveau) {
    // An empty match would never move the start forward, and the loop would not end.
    if (ancien.empty()) return String(texte);
    String r;
    std::size_t debut = 0;
    for (;;) {
        auto p = texte.find(ancien, debut);
        if (p == StringView::npos) break;
        r.append(texte.substr(debut, p - debut));
        r.append(nouveau);
        // The search resumes in the source after the match, so inserted text is not searched
        // again: "aaa" with "aa" replaced by "b" gives "ba".
        debut = p + ancien.size();
    }
    r.append(texte.substr(debut));
    return r;
}

bool CommencePar(StringView t, StringView p) {
    return t.substr(0, p.size()) == p;
}

bool FinitPar(StringView t, StringView s) {
    // The size test must come first, or the subtraction would wrap round and substr would throw.
    return t.size() >= s.size() && t.substr(t.size() - s.size()) == s;
}

String Latin1(std::string_view t) {
    String r;
    r.reserve(t.size());
    // Passing through unsigned char keeps byte E9 as U+00E9; a signed char would extend to FFE9.
    for (char c : t) r.push_back(static_cast<Char>(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace vx
