/*
 * Sends messages to the handler stack found in the extension dictionary, and answers in its place
 * when none can be reached. The confirmation, information and error helpers fix the kind and
 * buttons and go through AfficherMessage, while the delayed form makes the same lookup itself. The
 * stack is looked up at each call and not kept between calls. When the lookup gives nothing,
 * ResultatNonAffiche logs the text and picks the answer from the kind and buttons.
 */
#include <QCoreApplication>
#include <QThread>

#include "foundation/text/Format.h"
#include "foundation/traces/SortieDebogueur.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx::I_MessageSimple {

namespace {

// The main thread is the one of the application object; without one,
// nothing can be shown.
bool SurThreadPrincipal() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

bool EstUneQuestion(TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons) {
    // Either the kind or a Yes button is enough: an information message offering bmsOui is a
    // question too.
    return AType == tmsConfirmation || ABoutons.Contient(bmsOui) ||
           ABoutons.Contient(bmsOuiPourTous);
}

}  // namespace

int ResultatNonAffiche(const String& AMessage, const String& ATitre, TypeMessageSimple AType,
                       TypeBoutonsMessageSimple ABoutons, int AParDefaut) {
    // The title fills the first placeholder and the message the second.
    EcrireDansDebogueur(Format(ChargerChaineRessource(I_MessageSimple_RS_MessageNonAffiche_SS),
                               {ATitre, AMessage}));
    if (!EstUneQuestion(AType, ABoutons)) return AParDefaut;
    // Yes with Cancel gives 2; Yes, No and Cancel give 7, as does a confirmation offering only OK.
    // "No to all" counts as a No button here.
    if (ABoutons.Contient(bmsAnnuler) && !ABoutons.Contient(bmsNon) &&
        !ABoutons.Contient(bmsNonPourTous))
        return kResultatAnnuler;
    return kResultatNon;
}

RefPtr<IGestionMessageSimple> GetGestionnaireMessageSimple() {
    // Tested first, so other threads never touch the dictionary from here.
    if (!SurThreadPrincipal()) return {};
    RefPtr<IPileGestionMessageSimple> pile;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(pile)) return {};
    // The stack is itself a handler; returned under the base interface, it does not offer callers
    // Empiler or Depiler.
    return RefPtr<IGestionMessageSimple>(pile.get());
}

int AfficherMessage(bool AAfficher, const String& AMessage, const String& ATitre,
                    TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons, TControl* AControle,
                    bool AAjusterLargeur, bool ALiberer, std::uint8_t AEmpilage,
                    std::uint8_t AOptions) {
    // The local reference holds the handler for the whole call, which may last as long as its box
    // is open.
    const RefPtr<IGestionMessageSimple> gestionnaire = GetGestionnaireMessageSimple();
    // The 6 passed here reaches the caller only for messages that are not questions: an OK-only
    // information gives 6, a Yes/No confirmation gives 7.
    if (!gestionnaire) return ResultatNonAffiche(AMessage, ATitre, AType, ABoutons, kResultatOui);
    return gestionnaire->AfficherMessage(AAfficher, AMessage, ATitre, AType, ABoutons, AControle,
                                         AAjusterLargeur, ALiberer, AEmpilage, AOptions);
}

int DemanderConfirmation(const String& AMessage, const String& ATitre, std::uint8_t AOptions) {
    // AEmpilage 0 leaves the stacking to the box. With no handler the answer is 7, so a caller
    // testing for 6 does not go ahead.
    return AfficherMessage(true, AMessage, ATitre, tmsConfirmation, {bmsOui, bmsNon}, nullptr,
                           false, true, 0, AOptions);
}

int AfficherInformation(const String& AMessage, const String& ATitre, std::uint8_t AOptions) {
    return AfficherMessage(true, AMessage, ATitre, tmsInformation, {bmsOK}, nullptr, false, true, 0,
                           AOptions);
}

int AfficherErreur(const String& AMessage, std::uint8_t AOptions) {
    return AfficherMessage(true, AMessage, String(), tmsErreur, {bmsOK}, nullptr, false, true, 0,
                           AOptions);
}

int AfficherErreurAvecTitre(const String& AMessage, const String& ATitre, std::uint8_t AOptions) {
    return AfficherMessage(true, AMessage, ATitre, tmsErreur, {bmsOK}, nullptr, false, true, 0,
                           AOptions);
}

int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int ADelai,
                             TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                             bool ALiberer, std::uint8_t AEmpilage, std::uint8_t AOptions) {
    const RefPtr<IGestionMessageSimple> gestionnaire = GetGestionnaireMessageSimple();
    // Same rule as the immediate form: the delay plays no part in the answer when nothing is
    // shown.
    if (!gestionnaire) return ResultatNonAffiche(AMessage, ATitre, AType, ABoutons, kResultatOui);
    return gestionnaire->AfficherMessageAvecDelai(AMessage, ATitre, ADelai, AType, ABoutons,
                                                  ALiberer, AEmpilage, AOptions);
}

}  // namespace vx::I_MessageSimple
