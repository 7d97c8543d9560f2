/*
 * Passes each message request to the handler pushed last and returns that handler's answer. The
 * stack holds counted references, so a handler lives at least as long as its entry. With an empty
 * stack the answer comes from I_MessageSimple::ResultatNonAffiche, worked out from the message's
 * own parameters and a default result.
 */
#include "ui/controls/messages/PileGestionMessageSimple.h"

namespace vx {

TPileGestionMessageSimple::TPileGestionMessageSimple(IGestionMessageSimple* AGestionnaire) {
    // A missing handler adds no null entry, so the stack starts empty and the display methods take
    // their fallback.
    if (AGestionnaire != nullptr) Empiler(AGestionnaire);
}

TPileGestionMessageSimple::~TPileGestionMessageSimple() = default;

void TPileGestionMessageSimple::Empiler(IGestionMessageSimple* AGestionnaire) {
    // Duplicates are kept: a handler pushed twice needs two calls to Depiler before the one below
    // it gets the messages again.
    FPile.emplace_back(AGestionnaire);
}

void TPileGestionMessageSimple::Depiler() {
    // pop_back on an empty vector is undefined, hence the test.
    if (!FPile.empty()) FPile.pop_back();
}

int TPileGestionMessageSimple::AfficherMessage(bool AAfficher, const String& AMessage,
                                               const String& ATitre, TypeMessageSimple AType,
                                               TypeBoutonsMessageSimple ABoutons,
                                               TControl* AControle, bool AAjusterLargeur,
                                               bool ALiberer, std::uint8_t AEmpilage,
                                               std::uint8_t AOptions) {
    if (FPile.empty())
        return I_MessageSimple::ResultatNonAffiche(AMessage, ATitre, AType, ABoutons, kResultatOui);
    // A counted reference: the handler may pop itself while it shows.
    const RefPtr<IGestionMessageSimple> sommet = FPile.back();
    return sommet->AfficherMessage(AAfficher, AMessage, ATitre, AType, ABoutons, AControle,
                                   AAjusterLargeur, ALiberer, AEmpilage, AOptions);
}

int TPileGestionMessageSimple::AfficherMessageAvecDelai(const String& AMessage,
                                                        const String& ATitre, int ADelai,
                                                        TypeMessageSimple AType,
                                                        TypeBoutonsMessageSimple ABoutons,
                                                        bool ALiberer, std::uint8_t AEmpilage,
                                                        std::uint8_t AOptions) {
    // The default passed here is 0, where AfficherMessage passes kResultatOui.
    if (FPile.empty())
        return I_MessageSimple::ResultatNonAffiche(AMessage, ATitre, AType, ABoutons, 0);
    // Popping during the call then removes only the stack's reference, not the one held here.
    const RefPtr<IGestionMessageSimple> sommet = FPile.back();
    return sommet->AfficherMessageAvecDelai(AMessage, ATitre, ADelai, AType, ABoutons, ALiberer,
                                            AEmpilage, AOptions);
}

}  // namespace vx
