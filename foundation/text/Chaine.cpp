/*
 * Searches, cuts, splits, joins and normalises UTF-16 texts. Positions are 1-based at the
 * interface and turned into 0-based offsets inside. The two extraction routines share one helper,
 * and the joined form with escapes is read back by its matching splitter. The folding routines all
 * go through AppliquerFoldString, so a refused mapping raises the same exception everywhere.
 */
#include "foundation/text/Chaine.h"

#include <algorithm>
#include <utility>

#include "foundation/core/Exception.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/ChainesBase.h"

namespace vx::Chaine {

namespace {

constexpr Char kI = u'i';
constexpr Char kIMajuscule = u'I';
constexpr Char kISansPoint = u'\u0131';
constexpr Char kIMajusculePointe = u'\u0130';

bool EstSurrogatHaut(Char c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

// Cuts ATexte in place: "a;b" returns "a" and leaves "b". The not-found case comes first, because
// adding the separator's length to npos would wrap round.
String Extraire(String& ATexte, std::size_t APosition, std::size_t ALongueurSeparateur) {
    if (APosition == String::npos) return std::exchange(ATexte, String());
    String avant = ATexte.substr(0, APosition);
    ATexte.erase(0, APosition + ALongueurSeparateur);
    return avant;
}

}  // namespace

bool ContientCaractere(Char ACaractere, StringView ATexte) {
    return ATexte.find(ACaractere) != StringView::npos;
}

int DernierePositionCaractere(Char ACaractere, StringView ATexte, int ADepart) {
    const int longueur = Length(ATexte);
    const int depart = (ADepart <= 0 || ADepart >= longueur) ? longueur : ADepart;
    for (int i = depart; i >= 1; --i)
        if (ATexte[static_cast<std::size_t>(i - 1)] == ACaractere) return i;
    return 0;
}

int DernierePositionSousChaine(StringView ASousChaine, StringView ATexte, int ADepart) {
    if (ASousChaine.empty() || ASousChaine.size() > ATexte.size()) return 0;
    // The last place where the substring still fits: 5 units and a substring of 2 give 4. Starting
    // there keeps each comparison on a full-length slice.
    const int dernierDebut = Length(ATexte) - Length(ASousChaine) + 1;
    const int depart = (ADepart > 0 && ADepart < dernierDebut) ? ADepart : dernierDebut;
    for (int i = depart; i >= 1; --i)
        if (ATexte.substr(static_cast<std::size_t>(i - 1), ASousChaine.size()) == ASousChaine)
            return i;
    return 0;
}

String ExtraireJusquACaractere(String& ATexte, Char ASeparateur) {
    return Extraire(ATexte, ATexte.find(ASeparateur), 1);
}

String ExtraireJusquASeparateur(String& ATexte, StringView ASeparateur) {
    // An empty separator would be found at offset 0 and remove nothing, so a caller looping until
    // the text is empty would never finish. Treating it as absent returns the whole text.
    const std::size_t p = ASeparateur.empty() ? String::npos : ATexte.find(ASeparateur);
    return Extraire(ATexte, p, ASeparateur.size());
}

String PrefixeCommun(StringView A, StringView B, bool ASensibleALaCasse) {
    const std::size_t max = std::min(A.size(), B.size());
    std::size_t n = 0;
    while (n < max && (A[n] == B[n] || (!ASensibleALaCasse &&
                                        MinusculeCaractere(A[n]) == MinusculeCaractere(B[n]))))
        ++n;
    // U+1F600 and U+1F601 share the first half D83D and differ only in the second, so the loop
    // stops between the halves and the lone one is dropped. When n equals A.size(), no second half
    // follows in A.
    if (n > 0 && n < A.size() && EstSurrogatHaut(A[n - 1])) --n;  // the pairs' second halves differ
    return String(A.substr(0, n));
}

void AjouterAvecSeparateur(String& ATexte, StringView AAjout, StringView ASeparateur) {
    // Only the existing text is tested: adding "" and then "b" to an empty text gives "b", without
    // a separator.
    if (!ATexte.empty()) ATexte += ASeparateur;
    ATexte += AAjout;
}

void AjouterLigne(String& ATexte, StringView ALigne) {
    AjouterAvecSeparateur(ATexte, ALigne, u"\r\n");
}

std::vector<String> Decouper(StringView ATexte, StringView ASeparateur, int ANombreMax,
                             bool ASupprimerEspaces) {
    std::vector<String> parts;
    if (ANombreMax == 0) return parts;
    std::size_t debut = 0;
    for (;;) {
        // Once a single part remains, the search is skipped and that part takes the rest: "a,b,c"
        // with a limit of 2 gives "a" and "b,c". A negative limit never sets this.
        const bool dernierePermise =
            ANombreMax > 0 && static_cast<int>(parts.size()) == ANombreMax - 1;
        std::size_t fin = StringView::npos;
        if (!dernierePermise && !ASeparateur.empty()) fin = ATexte.find(ASeparateur, debut);
        const StringView part =
            ATexte.substr(debut, fin == StringView::npos ? StringView::npos : fin - debut);
        parts.push_back(ASupprimerEspaces ? Trim(part) : String(part));
        if (fin == StringView::npos) break;
        // The start may now equal the text's length, which substr accepts, so "a," gives "a" and
        // an empty part.
        debut = fin + ASeparateur.size();
    }
    return parts;
}

String JoindreAvecEchappement(const std::vector<String>& AElements, Char ASeparateur,
                              Char AEchappement) {
    std::size_t taille = 0;
    // Worst case: every unit escaped, plus the closing separator. One allocation is then enough.
    for (const String& e : AElements) taille += 2 * e.size() + 1;
    String r;
    r.reserve(taille);
    for (const String& e : AElements) {
        for (Char c : e) {
            if (c == ASeparateur || c == AEchappement) r.push_back(AEchappement);
            r.push_back(c);
        }
        // The last element gets its separator too. This tells an empty list (empty text) from a
        // list holding one empty element (a lone separator).
        r.push_back(ASeparateur);
    }
    return r;
}

std::vector<String> DecouperAvecEchappement(StringView ATexte, Char ASeparateur,
                                            Char AEchappement) {
    std::vector<String> elements;
    String courant;
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        const Char c = ATexte[i];
        if (c == ASeparateur) {
            elements.push_back(std::exchange(courant, String()));
        } else if (c == AEchappement) {
            // The unit after an escape is taken literally, even a separator: with "\" and ";", the
            // text "a\;b;" gives the single element "a;b".
            if (++i == ATexte.size()) throw Exception(Chaine_RS_TableauChainesMalForme);
            courant.push_back(ATexte[i]);
        } else {
            courant.push_back(c);
        }
    }
    // Units left over here belong to an element that no separator closed, so the text was cut
    // short.
    if (!courant.empty()) throw Exception(Chaine_RS_TableauChainesMalForme);
    return elements;
}

void SupprimerCaracteres(String& ATexte, StringView ACaracteres) {
    std::erase_if(ATexte, [&](Char c) { return ACaracteres.find(c) != StringView::npos; });
}

String AppliquerFoldString(StringView ATexte, TIndicateursFoldString AIndicateurs) {
    if (ATexte.empty()) return String();
    String r;
    if (!FoldString(ATexte, AIndicateurs, r))
        throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, u"FoldString");
    return r;
}

String DevelopperLigatures(StringView ATexte) {
    return AppliquerFoldString(ATexte, {TIndicateurFoldString::ifsDevelopperLigatures});
}

String SupprimerAccents(StringView ATexte) {
    // Decomposing splits "é" into "e" and U+0301, which makes the mark removable by itself. The
    // final recomposition joins again what was split but not removed.
    String r = AppliquerFoldString(ATexte, {TIndicateurFoldString::ifsComposite});
    std::erase_if(r, [](Char c) { return c >= 0x0300 && c <= 0x036F; });
    return AppliquerFoldString(r, {TIndicateurFoldString::ifsPrecompose});
}

String NormaliserITurcs(StringView ATexte) {
    // Each replacement is one unit for one, so length and positions are kept.
    String r(ATexte);
    for (Char& c : r) {
        if (c == kISansPoint)
            c = kI;
        else if (c == kIMajusculePointe)
            c = kIMajuscule;
    }
    return r;
}

String NormaliserPourComparaison(StringView ATexte, TOptionsComparaison AOptions,
                                 bool ANormaliserITurcs) {
    String r(ATexte);
    // Without any option the text stays untouched, even when ANormaliserITurcs is set. With both
    // options "Élève" becomes "Eleve", then "eleve".
    if (!AOptions.EstVide() && ANormaliserITurcs) r = NormaliserITurcs(r);
    if (AOptions.Contient(TOptionComparaison::ocIgnorerNonEspacants)) r = SupprimerAccents(r);
    if (AOptions.Contient(TOptionComparaison::ocIgnorerCasse)) r = MinusculesInvariantes(r);
    return r;
}

}  // namespace vx::Chaine
