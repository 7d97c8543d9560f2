/*
 * Judges a password policy against the recommendations and a password against the policy.
 * TypesObligatoires translates the options into character kinds, which VerifContrainte hands to
 * the general string check before adding its own rule on identical passwords.
 */
#include "users/securite/UtilitaireMotDePasse.h"

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/text/Format.h"

namespace vx {

bool RespecteRecommandations(std::int32_t ATailleMinMotDePasse,
                             const TypeOptionsGenerationMotDePasse& AOptions) {
    std::int32_t nombre = 0;
    // Walks the options by number from the first to the last, so an option placed outside these
    // two bounds would not be counted. The length and the count must both reach their recommended
    // minimum.
    for (int o = OGMDP_AvecAuMoinsUneLettre; o <= OGMDP_AvecControleIdentifiantDifferent; ++o)
        if (AOptions.Contient(static_cast<TypeOptionGenerationMotDePasse>(o))) ++nombre;
    return ATailleMinMotDePasse >= kTailleMinRecommandee && nombre >= kNombreOptionsRecommande;
}

String TexteConseilRecommandations() {
    return Format(
        ChargerChaineRessource(Type_OptionsGenerationMotDePasse_RS_ConseilRecommandations),
        {kTailleMinRecommandee});
}

TypesPwdChar TUtilitaireMotDePasse::TypesObligatoires(
    const TypeOptionsGenerationMotDePasse& AOptions) {
    TypesPwdChar types;
    if (AOptions.Contient(OGMDP_AvecAuMoinsUneLettre)) types.Inclure(tcLet);
    if (AOptions.Contient(OGMDP_AvecAuMoinsUnChiffre)) types.Inclure(tcNum);
    if (AOptions.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial)) types.Inclure(tcSpe);
    // Mixed case asks for two kinds at once. Together with the letter option the set holds tcLet,
    // tcMin and tcMaj.
    if (AOptions.Contient(OGMDP_AvecMelangeMinusculeMajuscule)) {
        types.Inclure(tcMin);
        types.Inclure(tcMaj);
    }
    return types;
}

bool TUtilitaireMotDePasse::VerifContrainte(
    std::int32_t ATailleMinMotDePasse,
    const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse, StringView AMotDePasse,
    const std::vector<String>& AChainesInterdites, bool AInterdireMDPIdentique,
    bool AMotDePasseIdentique, TypesPwdChar& AErrTypesManquants, bool& AErrTropCourt,
    bool& AErrRepetitions, bool& AErrChaines) {
    const TypeEnsemble<String> interdites{
        std::span<const String>(AChainesInterdites.data(), AChainesInterdites.size())};
    const bool valide = TCustomCodage::VerifierString(
        AMotDePasse, ATailleMinMotDePasse, false, TypesObligatoires(AOptionsGenerationMotDePasse),
        interdites.Items(), kOccurencesSansLimite, AErrTypesManquants, AErrTropCourt,
        AErrRepetitions, AErrChaines);
    // A refused identical password sets none of the four error results. When they report nothing
    // and the answer is still False, the caller has to look at its own two flags for the cause.
    return valide && !(AInterdireMDPIdentique && AMotDePasseIdentique);
}

// The list starts at 8, the floor that reading a file also applies, and contains the default of
// 10.
std::vector<std::int32_t> TUtilitaireMotDePasse::TaillesPossiblesMinMotDePasse() {
    return {8, 10, 12, 14, 16, 18, 20};
}

}  // namespace vx
