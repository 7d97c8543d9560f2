/*
 * Defines when two recipients are the same and how they sort. Equality and ordering use the same
 * fields, so they agree, and both ignore the postal fields.
 */
#include "printing/documents/DestinatairesImpression.h"

#include <functional>
#include <tuple>

namespace vx {

bool TypeDestinataireImpressionCourrier::Equals(const TypeDestinataireImpressionCourrier& A) const {
    return GenreIndividu == A.GenreIndividu && Nom == A.Nom &&
           NumeroRessource == A.NumeroRessource && GenreCible == A.GenreCible &&
           NomCible == A.NomCible && NomClasseCible == A.NomClasseCible &&
           NumeroCible == A.NumeroCible && EnvoyerMail == A.EnvoyerMail &&
           NumeroSupport == A.NumeroSupport && PremierePagePaysage == A.PremierePagePaysage &&
           ClassDestinataire == A.ClassDestinataire;
}

std::strong_ordering operator<=>(const TypeDestinataireImpressionCourrier& A,
                                 const TypeDestinataireImpressionCourrier& B) {
    // The key ties references, so no string is copied; both recipients outlive the comparison.
    auto cle = [](const TypeDestinataireImpressionCourrier& D) {
        return std::tie(D.GenreIndividu, D.Nom, D.NumeroRessource, D.GenreCible, D.NomCible,
                        D.NomClasseCible, D.NumeroCible, D.EnvoyerMail, D.NumeroSupport,
                        D.PremierePagePaysage);
    };
    if (const auto r = cle(A) <=> cle(B); r != 0) return r;
    // The built-in < on unrelated pointers has an unspecified result; compare_three_way gives a
    // total order, null included.
    return std::compare_three_way{}(A.ClassDestinataire, B.ClassDestinataire);
}

}  // namespace vx
