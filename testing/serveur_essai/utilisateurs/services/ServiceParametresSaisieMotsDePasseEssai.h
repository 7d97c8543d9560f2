#pragma once
// The test server's double of IServiceParametresSaisieMotsDePasse: the
// password rules of the server's users database (its
// TParametresSaisieMotsDePasse), one transaction per call; each setter
// publishes its change, which reaches the clients' copies as the commands
// of the call:
//   ModifierOptionsGenerationMotDePasse  the kinds of characters required;
//   ModifierTailleMinMotDePasse          the minimum length;
//   ModifierDureeMaximumMotDePasse       the maximum age in days;
//   SetPolitiqueChangementMotDePassePerime, ActiverEnvoiCodePINParSMS,
//   ImposerDoubleAuthentification, AutoriserReInitialisationCodePIN
//                                        that rule;
//   ReInitialiserParDefaut               every rule back to its default.
// The double checks no value: the rules are taken as sent.
//
// For the tests of a screen's failure path it also serves
// IServiceScriptParametresSaisieMotsDePasseEssai: a change to come (the
// next, or the one after a number of others) is then refused with the
// message given (an Exception that travels back to the caller), and the
// base keeps and sends nothing of it.

#include "testing/serveur_essai/utilisateurs/ServeurBaseUtilisateursEssai.vxd.h"
#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/securite/ServiceParametresSaisieMotsDePasse.vxd.h"

namespace vx::essai {

class TServiceParametresSaisieMotsDePasseEssai
    : public Implements<TObjetInterfacable, IServiceParametresSaisieMotsDePasse,
                        IServiceScriptParametresSaisieMotsDePasseEssai>,
      TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceParametresSaisieMotsDePasseEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    void ModifierOptionsGenerationMotDePasse(
        const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse) override;
    void ModifierTailleMinMotDePasse(std::int32_t ATailleMinMotDePasse) override;
    void ModifierDureeMaximumMotDePasse(std::int32_t ANombreJours) override;
    void SetPolitiqueChangementMotDePassePerime(
        TypePolitiqueChangementMotDePassePerime APolitique) override;
    void ActiverEnvoiCodePINParSMS(bool AActiver) override;
    void ImposerDoubleAuthentification(
        const TypeModesGestionDoubleAuthentification& AModes) override;
    void ReInitialiserParDefaut() override;
    void AutoriserReInitialisationCodePIN(bool AAutoriser) override;

    // An empty message refuses nothing.
    void RefuserModification(std::int32_t ASautees, const String& AMessage) override;

private:
    // AChanger on the rules in one call, unless a refusal was scripted.
    template <class F>
    void Modifier(F AChanger);

    String FRefus;
    std::int32_t FSautees = 0;
};

}  // namespace vx::essai
