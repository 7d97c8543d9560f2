#include "application/langues/DefinitionsLangues.h"

#include <unicode/uchar.h>
#include <unicode/uloc.h>

#include <algorithm>

#include "foundation/core/ExceptionSysteme.h"
#include "platform/erreurs/CodesErreur.h"

namespace vx {

namespace {

// The locale's own name of itself: its language alone, or with its country.
String NomNatif(TypeIdLangue AIdLangue, bool AAvecPays) {
    UErrorCode err = U_ZERO_ERROR;
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    uloc_getLocaleForLCID(AIdLangue, locale, sizeof locale, &err);
    if (U_FAILURE(err) || locale[0] == '\0')
        throw CreerExceptionSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS,
                                       plateforme::ERROR_INVALID_PARAMETER, u"GetLocaleInfo");
    UChar nom[256] = {};
    err = U_ZERO_ERROR;
    const int32_t n = AAvecPays ? uloc_getDisplayName(locale, locale, nom, 255, &err)
                                : uloc_getDisplayLanguage(locale, locale, nom, 255, &err);
    if (U_FAILURE(err) || n <= 0) return {};
    String texte(reinterpret_cast<const char16_t*>(nom), static_cast<std::size_t>(n));
    if (!texte.empty()) texte[0] = static_cast<char16_t>(u_toupper(texte[0]));
    return texte;
}

}  // namespace

TypeDefinitionLangue TypeDefinitionLangue::Create(TypeIdLangue AIdLangue,
                                                  TypeIdLangue AIdLangueDemarrage) {
    TypeDefinitionLangue d;
    d.IdLangue = AIdLangue;
    d.IdLangueNeutre = LanguePrimaire(AIdLangue);
    d.Actif = AIdLangue == AIdLangueDemarrage;
    return d;
}

TypeDefinitionsLangues ConstruireDefinitionsLangues(const TypeListeLangues& ALangues,
                                                    TypeIdLangue AIdLangueDemarrage) {
    TypeDefinitionsLangues definitions;
    for (TypeIdLangue langue : ALangues)
        definitions.push_back(TypeDefinitionLangue::Create(langue, AIdLangueDemarrage));
    for (TypeDefinitionLangue& d : definitions) {
        const auto memeNeutre = std::count_if(
            definitions.begin(), definitions.end(),
            [&](const auto& AAutre) { return AAutre.IdLangueNeutre == d.IdLangueNeutre; });
        d.SeuleLangueDeCetteLangueNeutre = memeNeutre == 1;
        d.Description = NomNatif(d.IdLangue, !d.SeuleLangueDeCetteLangueNeutre);
    }
    return definitions;
}

}  // namespace vx
