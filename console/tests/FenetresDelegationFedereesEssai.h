#pragma once
// What the tests of the SAML and WS-Federation edit windows share: the
// test server's web server with its metadata files (MetadataServeurHttpEssai.h),
// the choice prompt of claims answered by the test, and the questions
// answered Yes while a TReponsesOui is on the message stack.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/serveurhttp/delegation/ConfirmationUrlNonSecurisee.h"
#include "console/serveurhttp/delegation/FrameParametresClientFedere.h"
#include "console/tests/MetadataServeurHttpEssai.h"
#include "foundation/services/BouclePrincipale.h"
#include "testing/serveur_essai/serveurhttp/ServiceScriptServeurHttpEssai.vxd.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/jauge/JaugeInfinie.h"

namespace vx::tests {

// Answers every box Yes, noting it, while it is on top of the stack.
class TMessagesOui : public TMessagesTitres {
public:
    int AfficherMessage(bool AAfficher, const String& AMessage, const String& ATitre,
                        TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                        TControl* AControle, bool AAjuster, bool ALiberer, std::uint8_t AEmpilage,
                        std::uint8_t AOptions) override {
        TMessagesTitres::AfficherMessage(AAfficher, AMessage, ATitre, AType, ABoutons, AControle,
                                         AAjuster, ALiberer, AEmpilage, AOptions);
        return kResultatOui;
    }
};

class TReponsesOui {
public:
    TReponsesOui()
        : FPile(Supports<IPileGestionMessageSimple>(
              I_MessageSimple::GetGestionnaireMessageSimple())) {
        if (FPile) FPile->Empiler(Messages.get());
    }
    ~TReponsesOui() {
        if (FPile) FPile->Depiler();
    }
    TReponsesOui(const TReponsesOui&) = delete;
    TReponsesOui& operator=(const TReponsesOui&) = delete;

    const RefPtr<TMessagesOui> Messages = Creer<TMessagesOui>();

private:
    RefPtr<IPileGestionMessageSimple> FPile;
};

class TestFenetresDelegationFederees : public TestMetadataServeurHttp {
protected:
    void SetUp() override {
        TestMetadataServeurHttp::SetUp();
        if (HasFatalFailure()) return;
        Script = Serveur->GetService<IServiceScriptServeurHttpEssai>();
        ASSERT_TRUE(Script);
        DefinirChoixClaim(
            [this](const String& ATitre, const std::vector<String>& ALabels, std::int32_t ADefaut) {
                Prompts.push_back({ATitre, ALabels, ADefaut});
                return Reponse;
            });
    }
    void TearDown() override { DefinirChoixClaim({}); }

    // The checks the server received so far.
    std::size_t Verifications() const { return Script->GetVerificationsMetadata().size(); }
    // Leaves the metadata address with AUrl in it.
    static void Quitter(TFrameParametresClientFedere& AFenetre, const String& AUrl) {
        AFenetre.EditUrlServeur->SetText(AUrl);
        AFenetre.EditUrlServeur->OnExit(AFenetre.EditUrlServeur);
    }
    // AAction at the loop's next turn (a modal window's loop runs it).
    static void PlusTard(std::function<void()> AAction) {
        BouclePrincipale()->Poster(std::move(AAction));
    }
    // Runs the loop until the window's check is answered.
    void AttendreReponse(TFrameParametresClientFedere& AFenetre) {
        AttendreQue([&] { return AFenetre.Etat() != scs_EnCours; });
    }

    struct Prompt {
        String Titre;
        std::vector<String> Libelles;
        std::int32_t Defaut;
    };
    std::vector<Prompt> Prompts;
    std::int32_t Reponse = -1;
    RefPtr<IServiceScriptServeurHttpEssai> Script;
};

// What the state table shows.
struct AffichageEtat {
    bool Jauge, Erreur, UrlLogin, Parametres, Valider;
    bool operator==(const AffichageEtat&) const = default;
};

inline void PrintTo(const AffichageEtat& A, std::ostream* AFlux) {
    *AFlux << "{jauge " << A.Jauge << ", erreur " << A.Erreur << ", url " << A.UrlLogin
           << ", paramètres " << A.Parametres << ", valider " << A.Valider << "}";
}

inline AffichageEtat Affichage(const TFrameParametresClientFedere& AFenetre) {
    return {AFenetre.gaugeContactServeur->Visible(), AFenetre.lblErreurContactServeur->Visible(),
            AFenetre.pnlUrlLogin->Visible(), AFenetre.btnParametresIdentification->Enabled(),
            AFenetre.BtnOK->Enabled()};
}

inline const AffichageEtat kAffichageInconnu{false, false, false, false, false};
inline const AffichageEtat kAffichageContacte{false, false, true, true, true};
inline const AffichageEtat kAffichageEnCours{true, false, false, false, false};
inline const AffichageEtat kAffichageErreur{false, true, false, false, false};

}  // namespace vx::tests
