/*
 * Breaks a text into positioned lines from font metrics alone. DisposerTexte strips accelerators,
 * splits the text into paragraphs, cuts each into character ranges when words wrap, and turns
 * every range into a line of segments, shortened with an ellipsis if asked. Alignment comes last
 * because it needs the final widths. TParagraphe answers the width questions of these steps from
 * measurements it caches on first use.
 */
#include "ui/window/DispositionTexte.h"

#include <algorithm>

#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

constexpr int kCaracteresParTabulation = 8;

bool EstBlanc(Char c) {
    return c == u' ' || c == u'\t';
}
bool EstSecondeMoitie(Char c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// One paragraph: its whole width measured at once; the positions of its
// characters (one shaping) only when a break, a tab or a cut needs them.
class TParagraphe {
public:
    // Keeps a reference and a view, so the metrics and the text must outlive the object. Tab
    // handling is switched on only when the text really holds a tab; other texts take the simpler
    // path.
    TParagraphe(const TMetriquesTexte& AMetriques, StringView ATexte, bool ATabulations)
        : FMetriques(AMetriques),
          FTexte(ATexte),
          FTabulation(kCaracteresParTabulation * AMetriques.LargeurMoyenne()),
          FTabulations(ATabulations && ATexte.find(u'\t') != StringView::npos) {}

    StringView Texte() const { return FTexte; }

    // The width of [ADebut, AFin) drawn from a line start at ADebut.
    int Largeur(std::size_t ADebut, std::size_t AFin) const {
        if (!FTabulations) {
            if (ADebut == 0 && AFin == FTexte.size()) {
                if (FLargeur < 0) FLargeur = FMetriques.Largeur(FTexte);
                return FLargeur;
            }
            const std::vector<int>& p = Positions();
            return p[AFin] - p[ADebut];
        }
        int x = 0;
        // The last run is reported even when empty, so its end is the full width and a tab at the
        // end counts.
        Segments(ADebut, AFin, [&](std::size_t, std::size_t, int, int AFinX) { x = AFinX; });
        return x;
    }

    // Calls AVoir(start, end, x, end x) for each run between tabs.
    template <class F>
    void Segments(std::size_t ADebut, std::size_t AFin, F AVoir) const {
        if (!FTabulations) {
            AVoir(ADebut, AFin, 0, Largeur(ADebut, AFin));
            return;
        }
        const std::vector<int>& p = Positions();
        int x = 0;
        std::size_t debut = ADebut;
        for (std::size_t i = ADebut; i < AFin; ++i) {
            if (FTexte[i] != u'\t') continue;
            const int fin = x + p[i] - p[debut];
            AVoir(debut, i, x, fin);
            // The next stop is strictly after the text: with stops every 80 pixels, a run ending
            // at 20 resumes at 80, and one ending at 80 resumes at 160. The test avoids a division
            // by zero when the average width is 0; the tab then adds nothing.
            x = FTabulation > 0 ? (fin / FTabulation + 1) * FTabulation : fin;
            debut = i + 1;
        }
        AVoir(debut, AFin, x, x + p[AFin] - p[debut]);
    }

    bool AvecTabulations() const { return FTabulations; }

private:
    const std::vector<int>& Positions() const {
        if (FPositions.empty()) FPositions = FMetriques.Positions(FTexte);
        return FPositions;
    }

    const TMetriquesTexte& FMetriques;
    StringView FTexte;
    int FTabulation;
    bool FTabulations;
    mutable int FLargeur = -1;
    mutable std::vector<int> FPositions;
};

struct TMorceau {
    std::size_t Debut;
    std::size_t Fin;
};

// The lines of a paragraph broken at blanks within AMax pixels.
std::vector<TMorceau> Couper(const TParagraphe& AParagraphe, int AMax) {
    const StringView t = AParagraphe.Texte();
    std::vector<TMorceau> lignes;
    std::size_t debutLigne = 0;
    std::size_t finVisible = 0;  // end of the last word taken, blanks after it excluded
    bool vide = true;
    std::size_t i = 0;
    // Takes one word and the blanks after it per turn. With 10 pixels a character and AMax 50, "aa
    // bb cc" gives [0, 5) then [6, 8): the third word would bring the width to 80, so the line
    // closes after "bb" and the next starts at "cc".
    while (i < t.size()) {
        std::size_t finMot = i;
        while (finMot < t.size() && !EstBlanc(t[finMot])) ++finMot;
        std::size_t finBlancs = finMot;
        while (finBlancs < t.size() && EstBlanc(t[finBlancs])) ++finBlancs;
        // The first word, and the word that starts a line after a break, are taken without a width
        // check, which is what keeps an overlong word whole.
        if (!vide && AParagraphe.Largeur(debutLigne, finMot) > AMax) {
            lignes.push_back({debutLigne, finVisible});
            debutLigne = i;
        }
        finVisible = finMot;
        vide = false;
        i = finBlancs;
    }
    lignes.push_back({debutLigne, vide ? t.size() : finVisible});
    return lignes;
}

// The longest start of [ADebut, AFin) that fits with the ellipsis.
std::size_t FinAvantPoints(const TParagraphe& AParagraphe, std::size_t ADebut, std::size_t AFin,
                           int AMax) {
    std::size_t fin = AFin;
    if (!AParagraphe.AvecTabulations()) {
        // Widths grow with the length: search.
        std::size_t bas = ADebut, haut = AFin;
        // What ends at bas fits or is empty. Rounding milieu up makes bas advance when two
        // candidates are left. Six characters of 10 pixels with 30 available try 3, 5, then 4, and
        // stop at 3. A negative AMax ends at ADebut.
        while (bas < haut) {
            const std::size_t milieu = (bas + haut + 1) / 2;
            if (AParagraphe.Largeur(ADebut, milieu) <= AMax)
                bas = milieu;
            else
                haut = milieu - 1;
        }
        fin = bas;
    } else {
        while (fin > ADebut && AParagraphe.Largeur(ADebut, fin) > AMax) --fin;
    }
    const StringView t = AParagraphe.Texte();
    if (fin > ADebut && fin < t.size() && EstSecondeMoitie(t[fin])) --fin;
    return fin;
}

TLigneTexte Ligne(const TParagraphe& AParagraphe, const TMorceau& AMorceau, int AMax, bool APoints,
                  int ALargeurPoints) {
    TLigneTexte ligne;
    const StringView t = AParagraphe.Texte();
    std::size_t fin = AMorceau.Fin;
    const bool couper = APoints && AParagraphe.Largeur(AMorceau.Debut, fin) > AMax;
    // Room for the ellipsis is taken off first: at 45 pixels with a 15-pixel ellipsis, the text
    // itself gets 30.
    if (couper) fin = FinAvantPoints(AParagraphe, AMorceau.Debut, fin, AMax - ALargeurPoints);
    AParagraphe.Segments(
        AMorceau.Debut, fin, [&](std::size_t ADebut, std::size_t AFin, int AX, int AFinX) {
            if (AFin > ADebut)
                ligne.Segments.push_back({String(t.substr(ADebut, AFin - ADebut)), AX});
            ligne.Largeur = AFinX;
        });
    if (couper) {
        if (ligne.Segments.empty()) ligne.Segments.push_back({String(), 0});
        ligne.Segments.back().Texte += kPointsSuspension;
        ligne.Largeur += ALargeurPoints;
    }
    return ligne;
}

std::vector<StringView> Paragraphes(StringView ATexte, bool AUneLigne) {
    std::vector<StringView> paragraphes;
    if (AUneLigne) {
        paragraphes.push_back(ATexte);
        return paragraphes;
    }
    std::size_t debut = 0;
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        if (ATexte[i] != u'\r' && ATexte[i] != u'\n') continue;
        paragraphes.push_back(ATexte.substr(debut, i - debut));
        if (ATexte[i] == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
        debut = i + 1;
    }
    // A line end at the very end adds no empty paragraph, while an empty text still gives one, and
    // so one line.
    if (debut < ATexte.size() || paragraphes.empty()) paragraphes.push_back(ATexte.substr(debut));
    return paragraphes;
}

}  // namespace

String TexteSansAccelerateurs(StringView ATexte) {
    String texte;
    texte.reserve(ATexte.size());
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        if (ATexte[i] == u'&') {
            // A lone prefix at the very end has nothing to mark and is dropped. Elsewhere the
            // character after it is copied as it is, so "A&&B&C" gives "A&BC".
            if (i + 1 >= ATexte.size()) break;
            ++i;
        }
        texte += ATexte[i];
    }
    return texte;
}

TDispositionTexte DisposerTexte(const TMetriquesTexte& AMetriques, StringView ATexte,
                                const TRect& ARect, std::uint32_t AFlags) {
    // Declared at this level because ATexte becomes a view of it for the rest of the call.
    String sansAccelerateurs;
    if ((AFlags & DT_ACCELERATEURS) != 0 && (AFlags & DT_NOPREFIX) == 0) {
        sansAccelerateurs = TexteSansAccelerateurs(ATexte);
        ATexte = sansAccelerateurs;
    }
    const bool uneLigne = (AFlags & DT_SINGLELINE) != 0;
    const bool couperMots = !uneLigne && (AFlags & DT_WORDBREAK) != 0;
    const bool points = (AFlags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) != 0;
    const int largeurMax = ARect.Largeur();
    const int hauteurLigne = AMetriques.Hauteur();
    const int largeurPoints = points ? AMetriques.Largeur(kPointsSuspension) : 0;

    TDispositionTexte resultat;
    for (StringView texte : Paragraphes(ATexte, uneLigne)) {
        const TParagraphe paragraphe(AMetriques, texte, (AFlags & DT_EXPANDTABS) != 0);
        const std::vector<TMorceau> morceaux =
            couperMots ? Couper(paragraphe, largeurMax) : std::vector<TMorceau>{{0, texte.size()}};
        for (const TMorceau& m : morceaux)
            resultat.Lignes.push_back(Ligne(paragraphe, m, largeurMax, points, largeurPoints));
    }

    int largeur = 0;
    for (const TLigneTexte& l : resultat.Lignes) largeur = std::max(largeur, l.Largeur);
    const int hauteur = hauteurLigne * static_cast<int>(resultat.Lignes.size());
    // Vertical flags count for a single line only. A 20-pixel line centred in a height of 50
    // starts 15 down and leaves y at 35 from the top, which is the height returned, while the
    // resulting rectangle keeps a height of 20.
    int y = ARect.Top;
    if (uneLigne && (AFlags & DT_BOTTOM) != 0)
        y = ARect.Bottom - hauteur;
    else if (uneLigne && (AFlags & DT_VCENTER) != 0)
        y = ARect.Top + (ARect.Hauteur() - hauteur) / 2;
    for (TLigneTexte& l : resultat.Lignes) {
        // DT_RIGHT wins over DT_CENTER when both are set. A line wider than the rectangle is not
        // clamped and can start to the left of it.
        if ((AFlags & DT_RIGHT) != 0)
            l.X = ARect.Right - l.Largeur;
        else if ((AFlags & DT_CENTER) != 0)
            l.X = ARect.Left + (largeurMax - l.Largeur) / 2;
        else
            l.X = ARect.Left;
        l.Y = y;
        y += hauteurLigne;
    }
    resultat.Rect = {ARect.Left, ARect.Top, ARect.Left + largeur, ARect.Top + hauteur};
    // The height returned is measured from the top of the rectangle when
    // the text is placed lower in it.
    resultat.Hauteur =
        (uneLigne && (AFlags & (DT_VCENTER | DT_BOTTOM)) != 0) ? y - ARect.Top : hauteur;
    return resultat;
}

}  // namespace vx
