#include "foundation/text/Normalisation.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <limits>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx {

namespace {

struct Ligature {
    Char Caractere;
    const char16_t* Developpement;
};

// The Latin ligatures and digraph letters, each with the letters it stands
// for (a digraph with a caron keeps the precomposed letter); sorted by
// character.
constexpr std::array<Ligature, 27> kLigatures{{
    {u'\u00C6', u"AE"},       // Æ
    {u'\u00DF', u"ss"},       // ß
    {u'\u00E6', u"ae"},       // æ
    {u'\u0132', u"IJ"},       // Ĳ
    {u'\u0133', u"ij"},       // ĳ
    {u'\u0152', u"OE"},       // Œ
    {u'\u0153', u"oe"},       // œ
    {u'\u01C4', u"D\u017D"},  // Ǆ
    {u'\u01C5', u"D\u017E"},  // ǅ
    {u'\u01C6', u"d\u017E"},  // ǆ
    {u'\u01C7', u"LJ"},       // Ǉ
    {u'\u01C8', u"Lj"},       // ǈ
    {u'\u01C9', u"lj"},       // ǉ
    {u'\u01CA', u"NJ"},       // Ǌ
    {u'\u01CB', u"Nj"},       // ǋ
    {u'\u01CC', u"nj"},       // ǌ
    {u'\u01F1', u"DZ"},       // Ǳ
    {u'\u01F2', u"Dz"},       // ǲ
    {u'\u01F3', u"dz"},       // ǳ
    {u'\u1E9E', u"SS"},       // ẞ
    {u'\uFB00', u"ff"},       // ﬀ
    {u'\uFB01', u"fi"},       // ﬁ
    {u'\uFB02', u"fl"},       // ﬂ
    {u'\uFB03', u"ffi"},      // ﬃ
    {u'\uFB04', u"ffl"},      // ﬄ
    {u'\uFB05', u"st"},       // ﬅ (long s, t)
    {u'\uFB06', u"st"},       // ﬆ
}};

static_assert(std::is_sorted(kLigatures.begin(), kLigatures.end(),
                             [](const Ligature& a, const Ligature& b) {
                                 return a.Caractere < b.Caractere;
                             }));

const char16_t* DeveloppementLigature(Char c) {
    auto it = std::lower_bound(kLigatures.begin(), kLigatures.end(), c,
                               [](const Ligature& l, Char x) { return l.Caractere < x; });
    return it != kLigatures.end() && it->Caractere == c ? it->Developpement : nullptr;
}

String DevelopperLigatures(StringView t) {
    String r;
    r.reserve(t.size());
    for (Char c : t) {
        if (const char16_t* d = DeveloppementLigature(c))
            r += d;
        else
            r.push_back(c);
    }
    return r;
}

// Canonical decomposition or composition. ICU passes lone surrogates through.
bool Normaliser(StringView t, bool composer, String& r) {
    if (t.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) return false;
    UErrorCode err = U_ZERO_ERROR;
    const icu::Normalizer2* n =
        composer ? icu::Normalizer2::getNFCInstance(err) : icu::Normalizer2::getNFDInstance(err);
    if (U_FAILURE(err)) return false;
    const icu::UnicodeString source(false, t.data(), static_cast<int32_t>(t.size()));
    icu::UnicodeString resultat = n->normalize(source, err);
    if (U_FAILURE(err)) return false;
    r.assign(resultat.getBuffer(), static_cast<std::size_t>(resultat.length()));
    return true;
}

}  // namespace

bool FoldString(StringView ATexte, TIndicateursFoldString AIndicateurs, String& AResultat) {
    using enum TIndicateurFoldString;
    const bool decomposer = AIndicateurs.Contient(ifsComposite);
    const bool composer = AIndicateurs.Contient(ifsPrecompose);
    if (AIndicateurs.EstVide() || (decomposer && composer)) {
        plateforme::DefinirDerniereErreur(plateforme::ERROR_INVALID_PARAMETER);
        return false;
    }
    String texte = AIndicateurs.Contient(ifsDevelopperLigatures) ? DevelopperLigatures(ATexte)
                                                                 : String(ATexte);
    if (decomposer || composer) {
        String normalise;
        if (!Normaliser(texte, composer, normalise)) {
            plateforme::DefinirDerniereErreur(plateforme::ERROR_NOT_ENOUGH_MEMORY);
            return false;
        }
        texte = std::move(normalise);
    }
    AResultat = std::move(texte);
    return true;
}

namespace {

// Maps every code point one to one (a mapping that would change the number
// of code units keeps the character).
template <UChar32 (*Correspondance)(UChar32)>
String MapperUnPourUn(StringView ATexte) {
    String r;
    r.reserve(ATexte.size());
    const std::size_t n = ATexte.size();
    std::size_t i = 0;
    while (i < n) {
        UChar32 c;
        U16_NEXT(ATexte.data(), i, n, c);  // a lone surrogate comes back as itself
        UChar32 m = Correspondance(c);
        if (U16_LENGTH(m) != U16_LENGTH(c)) m = c;
        if (m <= 0xFFFF) {
            r.push_back(static_cast<Char>(m));
        } else {
            r.push_back(U16_LEAD(m));
            r.push_back(U16_TRAIL(m));
        }
    }
    return r;
}

}  // namespace

String MinusculesInvariantes(StringView ATexte) {
    return MapperUnPourUn<u_tolower>(ATexte);
}

String MajusculesInvariantes(StringView ATexte) {
    return MapperUnPourUn<u_toupper>(ATexte);
}

Char MinusculeCaractere(Char ACaractere) {
    if (U16_IS_SURROGATE(ACaractere)) return ACaractere;
    UChar32 m = u_tolower(ACaractere);
    return m <= 0xFFFF ? static_cast<Char>(m) : ACaractere;
}

}  // namespace vx
