// The apostrophe before a copied cell a spreadsheet would run.

#include "ui/grid/moteur/ProtectionFormules.h"

namespace vx {

namespace {

bool EstChiffre(Char C) {
    return C >= u'0' && C <= u'9';
}

bool EstSeparateurMilliers(Char C) {
    return C == u' ' || C == u'\u00A0' || C == u'\u202F';
}

bool DebutDeFormule(Char C) {
    return C == u'=' || C == u'+' || C == u'-' || C == u'@';
}

}  // namespace

bool EstNombreTableur(StringView AChamp) {
    std::size_t i = 0;
    if (i < AChamp.size() && (AChamp[i] == u'-' || AChamp[i] == u'+')) ++i;
    if (i >= AChamp.size() || !EstChiffre(AChamp[i])) return false;
    // Digits of the group being read; whether groups are split at all.
    std::size_t groupe = 0;
    bool groupes = false, decimale = false;
    for (; i < AChamp.size(); ++i) {
        const Char c = AChamp[i];
        if (EstChiffre(c)) {
            ++groupe;
            continue;
        }
        // A separator stands between two digits, never at an end nor twice
        // in a row.
        if (i + 1 >= AChamp.size() || !EstChiffre(AChamp[i + 1])) return false;
        if (decimale) return false;
        if (c == u',' || c == u'.') {
            decimale = true;
        } else if (!EstSeparateurMilliers(c)) {
            return false;
        }
        // Thousands come by three after a first group of one to three: a
        // phone number ("+33 6 12 34 56 78") is no number.
        if (groupes ? groupe != 3 : (EstSeparateurMilliers(c) && groupe > 3)) return false;
        groupes = groupes || EstSeparateurMilliers(c);
        groupe = 0;
    }
    return !groupes || decimale || groupe == 3;
}

String ProtegerFormuleTableur(String AChamp) {
    if (AChamp.empty() || !DebutDeFormule(AChamp.front()) || EstNombreTableur(AChamp))
        return AChamp;
    AChamp.insert(AChamp.begin(), kPrefixeTexteTableur);
    return AChamp;
}

}  // namespace vx
