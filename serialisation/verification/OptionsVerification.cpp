/*
 * Fills the options object once, in its constructor, and afterwards only answers from it. The
 * constructor keeps the list of reports as given and indexes the same pointers by name, and
 * GetRapport searches that index.
 */
#include "serialisation/verification/OptionsVerification.h"

namespace vx {

TImplOptionsVerification::TImplOptionsVerification(Octet AOptions,
                                                   const TypeRapportsVerification& ARapports)
    : Implements(true), FOptions(AOptions) {
    // Without reports FOptions keeps the caller's bits untouched and FRapportsParNom stays null,
    // which GetRapport tests before it searches.
    if (ARapports.empty()) return;
    FRapports = ARapports;
    FOptions |= OptionsVerification_AvecRapports;
    FRapportsParNom = std::make_unique<std::unordered_map<String, TRapportVerification*>>();
    for (TRapportVerification* rapport : FRapports) {
        // A null entry has no name to index, yet it stays in FRapports and GetRapports returns it.
        if (!rapport) continue;
        if (!FRapportsParNom->emplace(rapport->GetNom(), rapport).second)
            throw Exception(OptionsVerification_RS_DoublonsNonAutorises);
    }
}

TRapportVerification* TImplOptionsVerification::GetRapport(const String& ANom) {
    // The caller's bit 3 without reports finds no dictionary: no report.
    if (!(FOptions & OptionsVerification_AvecRapports) || !FRapportsParNom) return nullptr;
    auto trouve = FRapportsParNom->find(ANom);
    if (trouve == FRapportsParNom->end())
        throw Exception(OptionsVerification_RS_ElementIntrouvable);
    return trouve->second;
}

RefPtr<IOptionsVerification> CreerOptionsVerification(Octet AOptions,
                                                      const TypeRapportsVerification& ARapports) {
    return Creer<TImplOptionsVerification>(AOptions, ARapports);
}

}  // namespace vx
