#include "foundation/text/Collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "foundation/text/IntercepteurCompareString.h"
#include "foundation/text/ParametresFormat.h"

namespace vx {

namespace {

int Signe(int v) {
    return (v > 0) - (v < 0);
}

int ComparerCodes(StringView a, StringView b) {
    return Signe(a.compare(b));
}

std::unique_ptr<icu::Collator> CreerCollateur(const std::string& locale,
                                              TOptionsComparaison options) {
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(
        icu::Collator::createInstance(icu::Locale(locale.c_str()), err));
    if (U_FAILURE(err) || !c) return nullptr;
    using enum TOptionComparaison;
    if (options.Contient(ocIgnorerNonEspacants)) {
        c->setStrength(icu::Collator::PRIMARY);
        if (!options.Contient(ocIgnorerCasse)) c->setAttribute(UCOL_CASE_LEVEL, UCOL_ON, err);
    } else {
        c->setStrength(options.Contient(ocIgnorerCasse) ? icu::Collator::SECONDARY
                                                        : icu::Collator::TERTIARY);
    }
    return U_SUCCESS(err) ? std::move(c) : nullptr;
}

// One collator per locale and options, per thread: a collator is not shared
// between threads. A null entry remembers that ICU had none.
const icu::Collator* Collateur(const std::string& locale, TOptionsComparaison options) {
    thread_local std::map<std::pair<std::string, std::uint64_t>, std::unique_ptr<icu::Collator>>
        cache;
    auto cle = std::make_pair(locale, options.Bits());
    auto it = cache.find(cle);
    if (it == cache.end())
        it = cache.emplace(std::move(cle), CreerCollateur(locale, options)).first;
    return it->second.get();
}

std::uint32_t OptionsIntercepteur(TOptionsComparaison AOptions) {
    using enum TOptionComparaison;
    return (AOptions.Contient(ocIgnorerCasse) ? NORM_IGNORECASE : 0) |
           (AOptions.Contient(ocIgnorerNonEspacants) ? NORM_IGNORENONSPACE : 0);
}

}  // namespace

// Code units in order, three bytes each (2, 7 and 7 bits, each plus one):
// no zero byte, and the byte order is the code units' order.
void AjouterCleTriCodes(StringView ATexte, plateforme::OctetsSecrets& ACle) {
    ACle.Reserver(ACle.size() + 3 * ATexte.size() + 1);
    for (const Char c : ATexte) {
        const std::uint8_t o[3] = {static_cast<std::uint8_t>((c >> 14) + 1),
                                   static_cast<std::uint8_t>(((c >> 7) & 0x7F) + 1),
                                   static_cast<std::uint8_t>((c & 0x7F) + 1)};
        ACle.Ajouter(o, 3);
    }
    const std::uint8_t fin = 0;
    ACle.Ajouter(&fin, 1);
}

void AjouterCleTriSelonLocale(StringView ATexte, TOptionsComparaison AOptions,
                              plateforme::OctetsSecrets& ACle) {
    constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<int32_t>::max() / 4);
    const std::uint8_t fin = 0;
    if (ATexte.size() > kMax) {
        ACle.Ajouter(&fin, 1);
        return;
    }
    if (auto intercepteur = IntercepteurCompareString()) {
        if (!intercepteur->CleTriIntercepte(LOCALE_USER_DEFAULT, OptionsIntercepteur(AOptions),
                                            ATexte.data(), static_cast<int>(ATexte.size()), ACle))
            ACle.Ajouter(&fin, 1);
        return;
    }
    const icu::Collator* c = Collateur(ParametresFormat().Locale, AOptions);
    if (!c) {
        AjouterCleTriCodes(ATexte, ACle);
        return;
    }
    AjouterCleTriIcu(ACle, [&](std::uint8_t* ADestination, std::int32_t ATaille) {
        return c->getSortKey(ATexte.data(), static_cast<std::int32_t>(ATexte.size()), ADestination,
                             ATaille);
    });
}

int ComparerSelonLocale(StringView A, StringView B, TOptionsComparaison AOptions) {
    constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<int32_t>::max());
    if (auto intercepteur = IntercepteurCompareString();
        intercepteur && A.size() <= kMax && B.size() <= kMax) {
        return Signe(intercepteur->CompareStringIntercepte(
                         LOCALE_USER_DEFAULT, OptionsIntercepteur(AOptions), A.data(),
                         static_cast<int>(A.size()), B.data(), static_cast<int>(B.size())) -
                     CSTR_EQUAL);
    }
    const icu::Collator* c = Collateur(ParametresFormat().Locale, AOptions);
    if (!c || A.size() > kMax || B.size() > kMax) return ComparerCodes(A, B);
    UErrorCode err = U_ZERO_ERROR;
    UCollationResult r = c->compare(A.data(), static_cast<int32_t>(A.size()), B.data(),
                                    static_cast<int32_t>(B.size()), err);
    if (U_FAILURE(err)) return ComparerCodes(A, B);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

}  // namespace vx
