#include "ui/controls/recherche/ClassementRecherche.h"

#include "foundation/text/CasseLocale.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Normalisation.h"

namespace vx {

namespace {

bool EstAscii(StringView ATexte) {
    for (Char c : ATexte)
        if (c >= 0x80) return false;
    return true;
}

bool EstSurrogatHaut(Char c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool EstSurrogatBas(Char c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

String NormaliserTexteEntier(StringView ATexte) {
    return Chaine::SupprimerAccents(MajusculesSelonLocale(ATexte));
}

// One character (one or two code units): its full normalisation when that
// keeps its length, else its one-to-one upper case (ß stays ß, a combining
// accent stays itself), so that the characters after it keep their places.
String NormaliserCaractere(StringView ACaractere) {
    String n = NormaliserTexteEntier(ACaractere);
    if (n.size() == ACaractere.size()) return n;
    return MajusculesInvariantes(ACaractere);
}

void MarquerMasque(std::vector<int>& AMasque, int ADebut, int ALongueur) {
    for (int i = ADebut; i < ADebut + ALongueur && i <= static_cast<int>(AMasque.size()); ++i)
        AMasque[static_cast<std::size_t>(i - 1)] = 1;
}

bool MasqueLibre(const std::vector<int>& AMasque, int ADebut, int ALongueur) {
    for (int i = ADebut; i < ADebut + ALongueur; ++i)
        if (AMasque[static_cast<std::size_t>(i - 1)] != 0) return false;
    return true;
}

// The first occurrence of AMot in ATexte none of whose characters is
// matched yet; 0 when there is none.
int OccurrenceLibre(StringView AMot, StringView ATexte, const std::vector<int>& AMasque) {
    for (int p = Pos(AMot, ATexte); p > 0; p = Pos(AMot, ATexte, p + 1))
        if (MasqueLibre(AMasque, p, Length(AMot))) return p;
    return 0;
}

TResultInfo Resultat(const TElementsRecherche& AElements, int AIndex, int ANiveau, TMatchType AType,
                     std::vector<int> AMasque) {
    TResultInfo r;
    r.FObject = AElements.Objet(AIndex);
    r.FString = AElements.Texte(AIndex);
    r.FMatchLevel = ANiveau;
    r.FMatchType = AType;
    r.FWordMask = TypeListe<int>(std::move(AMasque));
    return r;
}

// The first pass: the item equals the search, or holds the whole phrase
// before position 50. False when the item is left to the second pass.
bool PremierePasse(TElementsRecherche& AElements, int AIndex, StringView AQ, StringView APhrase,
                   TSearchResults& AResultats) {
    const String& n = AElements.Normalise(AIndex);
    std::vector<int> masque(n.size(), 0);
    int niveau = 0;
    TMatchType type = mtPerfect;
    if (n == AQ) {
        niveau = AElements.Texte(AIndex) == AQ ? 100 : 99;
        masque.assign(n.size(), 1);
    } else if (const int p = Pos(APhrase, n); p > 0) {
        niveau = 50 - p;
        type = mtMediumPos;
        // The phrase's own length: the search may have had several blanks
        // between two words, which the item does not hold.
        MarquerMasque(masque, p, Length(APhrase));
    }
    if (niveau <= 0) return false;
    AResultats.Add(Resultat(AElements, AIndex, niveau, type, std::move(masque)));
    return true;
}

// The second pass: every word, in the typed order or, unless ADepth says
// otherwise, on characters not yet matched.
void SecondePasse(TElementsRecherche& AElements, int AIndex, const std::vector<String>& AMots,
                  TypeSearchDepth ADepth, TSearchResults& AResultats) {
    const String& n = AElements.Normalise(AIndex);
    std::vector<int> masque(n.size(), 0);
    int pos = 0, somme = 0;
    bool desordre = false;
    for (std::size_t j = 0; j < AMots.size(); ++j) {
        const String& mot = AMots[j];
        pos = j == 0 ? Pos(mot, n) : Pos(mot, n, pos + Length(AMots[j - 1]) + 1);
        if (pos == 0 || desordre) {
            if (j == 0 || ADepth == sdPosDependant) return;
            pos = OccurrenceLibre(mot, n, masque);
            if (pos == 0) return;
            desordre = true;
        }
        MarquerMasque(masque, pos, Length(mot));
        somme += pos;
    }
    if (AMots.empty()) return;
    AResultats.Add(
        Resultat(AElements, AIndex, desordre ? -50 - somme : -somme, mtLow, std::move(masque)));
}

String JoindreMots(const std::vector<String>& AMots) {
    String r;
    for (const String& m : AMots) Chaine::AjouterAvecSeparateur(r, m, u" ");
    return r;
}

}  // namespace

String NormaliserRecherche(StringView ATexte) {
    // Plain ASCII never changes length: one mapping for the whole text.
    if (EstAscii(ATexte)) return NormaliserTexteEntier(ATexte);
    String r;
    r.reserve(ATexte.size());
    std::size_t i = 0;
    while (i < ATexte.size()) {
        std::size_t fin = i + 1;
        if (EstAscii(ATexte.substr(i, 1))) {
            while (fin < ATexte.size() && ATexte[fin] < 0x80) ++fin;
            r += NormaliserTexteEntier(ATexte.substr(i, fin - i));
        } else {
            if (EstSurrogatHaut(ATexte[i]) && fin < ATexte.size() && EstSurrogatBas(ATexte[fin]))
                ++fin;
            r += NormaliserCaractere(ATexte.substr(i, fin - i));
        }
        i = fin;
    }
    return r;
}

std::vector<String> DecouperMotsRecherche(StringView ATexte) {
    std::vector<String> mots;
    std::size_t i = 0;
    const auto blanc = [&](std::size_t k) { return k < ATexte.size() && ATexte[k] <= u' '; };
    while (blanc(i)) ++i;
    while (i < ATexte.size()) {
        String mot;
        if (ATexte[i] == u'"') {
            ++i;
            while (i < ATexte.size()) {
                if (ATexte[i] == u'"') {
                    if (i + 1 < ATexte.size() && ATexte[i + 1] == u'"') {
                        mot += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                mot += ATexte[i++];
            }
        } else {
            while (i < ATexte.size() && ATexte[i] > u' ') mot += ATexte[i++];
        }
        mots.push_back(std::move(mot));
        while (blanc(i)) ++i;
    }
    return mots;
}

void TElementsRecherche::Ajouter(String ATexte, TObject* AObjet) {
    FTextes.push_back(std::move(ATexte));
    FObjets.push_back(AObjet);
    OublierNormalises();
}

void TElementsRecherche::Vider() {
    FTextes.clear();
    FObjets.clear();
    OublierNormalises();
}

const String& TElementsRecherche::Normalise(int AIndex) {
    if (!NormalisesPrets()) {
        FNormalises.clear();
        FNormalises.reserve(FTextes.size());
        for (const String& t : FTextes) FNormalises.push_back(NormaliserRecherche(t));
    }
    return FNormalises.at(static_cast<std::size_t>(AIndex));
}

void ClasserElements(TElementsRecherche& AElements, StringView ATexte, TypeSearchDepth ADepth,
                     int AMaxResults, TSearchResults& AResultats) {
    AResultats.Clear(AElements.Count());
    const String q = NormaliserRecherche(ATexte);
    const std::vector<String> mots = DecouperMotsRecherche(q);
    const String phrase = JoindreMots(mots);
    std::vector<bool> trouve(static_cast<std::size_t>(AElements.Count()), false);
    for (int i = 0; i < AElements.Count(); ++i)
        trouve[static_cast<std::size_t>(i)] = PremierePasse(AElements, i, q, phrase, AResultats);
    // The second pass visits every item left, even once MaxResults is
    // reached: the owner of OnSearchDone sees them all.
    if (AResultats.Count() < AMaxResults && ADepth != sdExactContains)
        for (int i = 0; i < AElements.Count(); ++i)
            if (!trouve[static_cast<std::size_t>(i)])
                SecondePasse(AElements, i, mots, ADepth, AResultats);
    AResultats.Sort();
}

std::vector<TPlageSurlignee> PlagesDuMasque(const TypeListe<int>& AMasque) {
    std::vector<TPlageSurlignee> plages;
    for (int i = 0; i < AMasque.Count(); ++i) {
        if (AMasque[i] != 1) continue;
        if (!plages.empty() && plages.back().Debut + plages.back().Longueur == i + 1)
            ++plages.back().Longueur;
        else
            plages.push_back({i + 1, 1});
    }
    return plages;
}

std::vector<TPlageSurlignee> PlagesDesMots(StringView AElementNormalise,
                                           StringView ARechercheNormalisee) {
    std::vector<TPlageSurlignee> plages;
    for (const String& mot : DecouperMotsRecherche(ARechercheNormalisee))
        for (int p = Pos(mot, AElementNormalise); p > 0; p = Pos(mot, AElementNormalise, p + 1))
            plages.push_back({p, Length(mot)});
    return plages;
}

}  // namespace vx
