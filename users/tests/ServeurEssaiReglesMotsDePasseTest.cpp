// The test server's double of the password rules' service called from
// another process: each operation reaches the server's rules as itself,
// the console's copy holds the change once the server's commands have come
// back, and a scripted refusal changes and sends nothing.

#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "users/securite/ServiceParametresSaisieMotsDePasse.vxd.h"

namespace vx::essai {
namespace {

// Changes the test server's password rules through the remote service interface and reads the
// outcome in the console's local copy of the users database. Each test acts through Regles(),
// calls Synchroniser() to bring the copy up to date, and only then compares what Copie_() returns;
// an expectation placed before that call could still see the previous state. The second test also
// scripts a refusal through a separate service and compares the number of streams the copy has
// received.
class ServeurEssaiReglesMotsDePasse : public TestServeurEssaiBaseUtilisateurs {
protected:
    RefPtr<IServiceParametresSaisieMotsDePasse> Regles() {
        return S<IServiceParametresSaisieMotsDePasse>();
    }
    TParametresSaisieMotsDePasse& Copie_() { return *B().ParametresSaisieMotsDePasse; }
};

TEST_F(ServeurEssaiReglesMotsDePasse, ChaqueOperationArriveTelleQuelle) {
    Regles()->ModifierTailleMinMotDePasse(14);
    Regles()->ModifierOptionsGenerationMotDePasse(
        {OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecControleIdentifiantDifferent});
    Regles()->ModifierDureeMaximumMotDePasse(61);
    Regles()->SetPolitiqueChangementMotDePassePerime(PCMMP_ForcerChangement);
    Regles()->ActiverEnvoiCodePINParSMS(true);
    Regles()->ImposerDoubleAuthentification({MGDA_SaisieCodePIN});
    // This flag and the SMS one are set opposite to the defaults checked further down (true here,
    // false for the SMS), so the later reset has something visible to undo.
    Regles()->AutoriserReInitialisationCodePIN(false);
    // One synchronisation covers the seven changes above, so they must all arrive, none replacing
    // another.
    Synchroniser();
    EXPECT_EQ(Copie_().GetTailleMinMotDePasse(), 14);
    EXPECT_EQ(Copie_().GetOptionsGenerationMotDePasse(),
              (TypeOptionsGenerationMotDePasse{OGMDP_AvecAuMoinsUnCaractereSpecial,
                                               OGMDP_AvecControleIdentifiantDifferent}));
    EXPECT_EQ(Copie_().GetDureeMaximumMotDePasse(), 61);
    EXPECT_EQ(Copie_().GetPolitiqueChangementMotDePassePerime(), PCMMP_ForcerChangement);
    EXPECT_TRUE(Copie_().GetActiverEnvoiCodePINParSMS());
    EXPECT_EQ(Copie_().GetModesDoubleAuthentification(),
              (TypeModesGestionDoubleAuthentification{MGDA_SaisieCodePIN}));
    EXPECT_FALSE(Copie_().GetAutoriserReInitialisationCodePIN());

    Regles()->ReInitialiserParDefaut();
    Synchroniser();
    EXPECT_EQ(Copie_().GetTailleMinMotDePasse(), kTailleMinMotDePasseParDefaut);
    EXPECT_EQ(Copie_().GetOptionsGenerationMotDePasse(), kOptionsGenerationMotDePasseParDefaut);
    EXPECT_EQ(Copie_().GetDureeMaximumMotDePasse(), kDureeMaximumMotDePasseParDefaut);
    EXPECT_EQ(Copie_().GetPolitiqueChangementMotDePassePerime(), PCMPP_Aucune);
    EXPECT_FALSE(Copie_().GetActiverEnvoiCodePINParSMS());
    EXPECT_EQ(Copie_().GetModesDoubleAuthentification(), kModesDoubleAuthentificationParDefaut);
    EXPECT_TRUE(Copie_().GetAutoriserReInitialisationCodePIN());
}

TEST_F(ServeurEssaiReglesMotsDePasse, UnRefusScripteNeChangeRien) {
    RefPtr<IServiceScriptParametresSaisieMotsDePasseEssai> script =
        S<IServiceScriptParametresSaisieMotsDePasseEssai>();
    Regles()->ModifierTailleMinMotDePasse(12);
    Synchroniser();
    // One change through, the next refused with the message, then through again.
    script->RefuserModification(1, u"Refusé par le serveur");
    Regles()->ModifierDureeMaximumMotDePasse(20);
    Synchroniser();
    // Taken after both accepted changes have been synchronised, so the later comparison measures
    // the refused call alone.
    const std::uint32_t avant = Copie->FluxRecus();
    tests::AttendreErreur([&] { Regles()->ModifierTailleMinMotDePasse(16); },
                          u"Refusé par le serveur");
    Synchroniser();
    EXPECT_EQ(Copie->FluxRecus(), avant);
    EXPECT_EQ(Copie_().GetTailleMinMotDePasse(), 12);
    EXPECT_EQ(Copie_().GetDureeMaximumMotDePasse(), 20);
    // The same value that was just refused now passes, which shows that the scripted refusal is
    // used up by one call.
    Regles()->ModifierTailleMinMotDePasse(16);
    Synchroniser();
    EXPECT_EQ(Copie_().GetTailleMinMotDePasse(), 16);
    // An empty message refuses nothing.
    script->RefuserModification(0, u"");
    // With a message, a count of 0 would leave no change to let through first; here 18 must reach
    // the copy.
    Regles()->ModifierTailleMinMotDePasse(18);
    Synchroniser();
    EXPECT_EQ(Copie_().GetTailleMinMotDePasse(), 18);
}

}  // namespace
}  // namespace vx::essai
