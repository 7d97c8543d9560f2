/*
 * Finds the last dot of a name, marks duplicates and reduces names to permitted ASCII characters.
 */
#include "foundation/text/NomFichier.h"

#include <algorithm>

#include "foundation/text/Chaine.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Encodage.h"

namespace vx {

namespace {

constexpr StringView kCaracteresInterdits = u"?*,\"~/\\<>:|";

// Ligatures go first: the conversion has no base letter for them and would give "?", which the
// callers then remove.
String EnAscii(StringView ATexte) {
    return ConvertirParEncodage(Chaine::DevelopperLigatures(ATexte), TEncodage::ASCII());
}

}  // namespace

int PositionDernierPoint(StringView ATexte) {
    return Chaine::DernierePositionCaractere(u'.', ATexte, 0);
}

void AjouterSuffixeDuplication(String& ANom) {
    const int point = PositionDernierPoint(ANom);
    // Positions are 1-based: in "liste.xml" the dot is at 6, so the suffix goes in before it;
    // without a dot, Length + 1 appends.
    Insert(u"_dupl", ANom, point > 0 ? point : Length(ANom) + 1);
}

String NomFichierAscii(StringView ATexte) {
    String r = EnAscii(ATexte);
    Chaine::SupprimerCaracteres(r, kCaracteresInterdits);
    return r;
}

String NomFichierAsciiSansEspaces(StringView ATexte) {
    String r = EnAscii(ATexte);
    std::replace(r.begin(), r.end(), u' ', u'_');
    Chaine::SupprimerCaracteres(r, kCaracteresInterdits);
    return r;
}

}  // namespace vx
