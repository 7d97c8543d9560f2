#include "foundation/lignecommande/ArgumentsLigneCommande.h"

namespace vx {

namespace {

bool EstSur(Char c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'@' || c == u'%' || c == u'+' || c == u'=' || c == u':' ||
           c == u',' || c == u'.' || c == u'/' || c == u'-';
}

bool EstBlanc(Char c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

}  // namespace

String ArgumentCite(StringView AArgument) {
    bool sur = !AArgument.empty();
    for (const Char c : AArgument) sur = sur && EstSur(c);
    if (sur) return String(AArgument);
    String cite = u"'";
    for (const Char c : AArgument) {
        if (c == u'\'')
            cite += u"'\\''";
        else
            cite += c;
    }
    cite += u'\'';
    return cite;
}

String JoindreArguments(const std::vector<String>& AArguments) {
    String ligne;
    for (std::size_t i = 0; i < AArguments.size(); ++i) {
        if (i > 0) ligne += u' ';
        ligne += ArgumentCite(AArguments[i]);
    }
    return ligne;
}

bool DecouperArguments(StringView ALigne, std::vector<String>& AMots) {
    AMots.clear();
    String mot;
    bool dansMot = false;
    std::size_t i = 0;
    const std::size_t n = ALigne.size();
    while (i < n) {
        const Char c = ALigne[i];
        if (EstBlanc(c)) {
            if (dansMot) AMots.push_back(std::move(mot));
            mot.clear();
            dansMot = false;
            ++i;
            continue;
        }
        dansMot = true;
        if (c == u'\'') {
            const std::size_t fin = ALigne.find(u'\'', i + 1);
            if (fin == StringView::npos) break;
            mot.append(ALigne.substr(i + 1, fin - i - 1));
            i = fin + 1;
        } else if (c == u'"') {
            ++i;
            bool ferme = false;
            while (i < n) {
                const Char d = ALigne[i];
                if (d == u'"') {
                    ferme = true;
                    ++i;
                    break;
                }
                if (d == u'\\' && i + 1 < n &&
                    (ALigne[i + 1] == u'$' || ALigne[i + 1] == u'`' || ALigne[i + 1] == u'"' ||
                     ALigne[i + 1] == u'\\' || ALigne[i + 1] == u'\n')) {
                    if (ALigne[i + 1] != u'\n') mot += ALigne[i + 1];
                    i += 2;
                    continue;
                }
                mot += d;
                ++i;
            }
            if (!ferme) {
                i = n + 1;
                break;
            }
        } else if (c == u'\\') {
            if (i + 1 >= n) {
                i = n + 1;
                break;
            }
            if (ALigne[i + 1] != u'\n') mot += ALigne[i + 1];
            i += 2;
        } else {
            mot += c;
            ++i;
        }
    }
    if (i != n) {
        AMots.clear();
        return false;
    }
    if (dansMot) AMots.push_back(std::move(mot));
    return true;
}

}  // namespace vx
