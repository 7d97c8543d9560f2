#include "foundation/values/Comparaisons_TypesCommuns.h"

#include <cmath>
#include <cstring>

#include "foundation/text/Collation.h"

namespace vx::Comparaisons_TypesCommuns {

namespace {

template <class T>
bool Ordonner(T A, T B, int& AResultat) {
    AResultat = A < B ? -1 : B < A ? 1 : 0;
    return AResultat != 0;
}

bool Resultat(int AValeur, int& AResultat) {
    AResultat = AValeur;
    return AResultat != 0;
}

// The time of day of a date-time in milliseconds: the fraction's magnitude
// (the time of a date before 1899-12-30 is written after the minus sign
// too), rounded to the millisecond; a value that is not finite has none.
std::int64_t MillisecondesDuJour(TDateTime ADate) {
    if (!std::isfinite(ADate)) return 0;
    const double fraction = std::fabs(ADate - std::trunc(ADate));
    return std::llround(fraction * MSecsPerDay) % static_cast<std::int64_t>(MSecsPerDay);
}

}  // namespace

bool ComparerEntiers(std::int32_t A, std::int32_t B, int& AResultat) {
    return Ordonner(A, B, AResultat);
}

bool ComparerCardinaux(std::uint32_t A, std::uint32_t B, int& AResultat) {
    return Ordonner(A, B, AResultat);
}

bool ComparerEntiers64(std::int64_t A, std::int64_t B, int& AResultat) {
    return Ordonner(A, B, AResultat);
}

bool ComparerOctets(std::uint8_t A, std::uint8_t B, int& AResultat) {
    return Resultat(static_cast<int>(A) - static_cast<int>(B), AResultat);
}

bool ComparerOctetsSansSigne(std::uint8_t A, std::uint8_t B, int& AResultat) {
    return Ordonner(A, B, AResultat);
}

bool ComparerReels(double A, double B, int& AResultat) {
    return Resultat(A == B ? 0 : A < B ? -1 : 1, AResultat);
}

bool ComparerDates(TDateTime A, TDateTime B, int& AResultat) {
    return ComparerReels(std::trunc(A), std::trunc(B), AResultat);
}

bool ComparerHeures(TDateTime A, TDateTime B, int& AResultat) {
    return Ordonner(MillisecondesDuJour(A), MillisecondesDuJour(B), AResultat);
}

bool ComparerNotes(TypeNote A, TypeNote B, int& AResultat) {
    return Resultat(Type_Note::ComparerNotesBrutes(A, B), AResultat);
}

bool ComparerTextes(StringView A, StringView B, int& AResultat) {
    return Resultat(ComparerSelonLocale(A, B, {TOptionComparaison::ocIgnorerCasse}), AResultat);
}

bool ComparerChaines(StringView A, StringView B, int& AResultat) {
    return Resultat(ComparerSelonLocale(A, B), AResultat);
}

bool ComparerMemoire(const void* A, const void* B, std::size_t ALongueur, int& AResultat) {
    const int r = ALongueur == 0 ? 0 : std::memcmp(A, B, ALongueur);
    return Resultat((r > 0) - (r < 0), AResultat);
}

int ComparerTextesSansAccents(const String& A, const String& B) {
    return ComparerSelonLocale(
        A, B, {TOptionComparaison::ocIgnorerCasse, TOptionComparaison::ocIgnorerNonEspacants});
}

}  // namespace vx::Comparaisons_TypesCommuns
