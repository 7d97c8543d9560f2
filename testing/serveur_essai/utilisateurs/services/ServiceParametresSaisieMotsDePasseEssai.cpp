#include "testing/serveur_essai/utilisateurs/services/ServiceParametresSaisieMotsDePasseEssai.h"

#include <utility>

namespace vx::essai {

template <class F>
void TServiceParametresSaisieMotsDePasseEssai::Modifier(F AChanger) {
    // A refusal is used once: the next call goes through again.
    if (!FRefus.empty() && FSautees-- <= 0) throw Exception(std::exchange(FRefus, String()));
    Executer([&] { AChanger(*B().ParametresSaisieMotsDePasse); });
}

void TServiceParametresSaisieMotsDePasseEssai::ModifierOptionsGenerationMotDePasse(
    const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse) {
    Modifier([&](TParametresSaisieMotsDePasse& p) {
        p.SetOptionsGenerationMotDePasse(AOptionsGenerationMotDePasse);
    });
}

void TServiceParametresSaisieMotsDePasseEssai::ModifierTailleMinMotDePasse(
    std::int32_t ATailleMinMotDePasse) {
    Modifier(
        [&](TParametresSaisieMotsDePasse& p) { p.SetTailleMinMotDePasse(ATailleMinMotDePasse); });
}

void TServiceParametresSaisieMotsDePasseEssai::ModifierDureeMaximumMotDePasse(
    std::int32_t ANombreJours) {
    Modifier([&](TParametresSaisieMotsDePasse& p) { p.SetDureeMaximumMotDePasse(ANombreJours); });
}

void TServiceParametresSaisieMotsDePasseEssai::SetPolitiqueChangementMotDePassePerime(
    TypePolitiqueChangementMotDePassePerime APolitique) {
    Modifier([&](TParametresSaisieMotsDePasse& p) {
        p.SetPolitiqueChangementMotDePassePerime(APolitique);
    });
}

void TServiceParametresSaisieMotsDePasseEssai::ActiverEnvoiCodePINParSMS(bool AActiver) {
    Modifier([&](TParametresSaisieMotsDePasse& p) { p.SetActiverEnvoiCodePINParSMS(AActiver); });
}

void TServiceParametresSaisieMotsDePasseEssai::ImposerDoubleAuthentification(
    const TypeModesGestionDoubleAuthentification& AModes) {
    Modifier([&](TParametresSaisieMotsDePasse& p) { p.SetModesDoubleAuthentification(AModes); });
}

void TServiceParametresSaisieMotsDePasseEssai::ReInitialiserParDefaut() {
    Modifier([](TParametresSaisieMotsDePasse& p) { p.ReInitialiserParDefaut(); });
}

void TServiceParametresSaisieMotsDePasseEssai::AutoriserReInitialisationCodePIN(bool AAutoriser) {
    Modifier([&](TParametresSaisieMotsDePasse& p) {
        p.SetAutoriserReInitialisationCodePIN(AAutoriser);
    });
}

void TServiceParametresSaisieMotsDePasseEssai::RefuserModification(std::int32_t ASautees,
                                                                   const String& AMessage) {
    FSautees = ASautees;
    FRefus = AMessage;
}

}  // namespace vx::essai
