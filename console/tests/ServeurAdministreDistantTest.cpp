// The administered server against the test server, over the real
// remote-invocation layer: the labels dialog and what it sends, the
// server's refusal shown, and the stop of the server's application
// followed by the console's lock.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/traitements/GestionTraitementDiffere.h"
#include "console/dialogues/FicheSaisieLibellesServeurAdministre.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ServeurAdministreDistantEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/serveur_essai/administration/ServiceAdministrationApplicatifEssai.vxd.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

const String kNom = u"Lycée Est";
const String kDescription = u"Salle 12";
const String kRefus = u"Le serveur refuse ce nom pour le moment.";

// A waiter that notes each wait instead of waiting: whether it had a
// condition and that condition was met, the longest sleep, and whether the
// test server's application was still in service then. (Asked after the
// condition: the remote call runs the idle queue, which leaves the
// condition nothing pending to see.)
class TAttenteNotee : public Implements<TObjetInterfacable, IAttente> {
public:
    struct Appel {
        bool Condition;
        std::uint64_t Delai;
        bool Terminee;
        bool EnService;
    };

    explicit TAttenteNotee(std::function<bool()> AEnService) : FEnService(std::move(AEnService)) {}

    void Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) override {
        const bool terminee = ACondition && ACondition->AttenteTerminee(false, false);
        Appels.push_back({ACondition != nullptr, ADelai, terminee, FEnService()});
    }
    bool AttenteEnCours() override { return false; }
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}
    void Reveiller(TThread*) override {}

    std::vector<Appel> Appels;

private:
    std::function<bool()> FEnService;
};

class ServeurAdministreDistant : public TestServeurAdministreDistantDe<TestDialogues> {
protected:
    void SetUp() override {
        ConnecterServeurAdministre(
            {"--nom", Utf16VersUtf8(kNom), "--description", Utf16VersUtf8(kDescription)});
        if (HasFatalFailure()) return;
        Script = Service<IServiceScriptAdministrationApplicatifEssai>();
        ASSERT_TRUE(Script);
        Serveur->SetNom(kNom);
        Serveur->SetDescription(kDescription);
    }
    void TearDown() override {
        Script = nullptr;
        TestServeurAdministreDistantDe::TearDown();
    }

    // The labels the test server holds.
    std::pair<String, String> LibellesDuServeur() {
        String nom, description;
        Script->LireLibelles(nom, description);
        return {nom, description};
    }

    // ModifierLibelles, with AAction run on its dialog once it is up. A call
    // still running a while after fails the test, and a labels dialog then
    // in front is closed, whether it stayed open or came up late.
    void ModifierLibelles(std::function<void(TFicheSaisieLibellesServeurAdministre&)> AAction) {
        auto enCours = std::make_shared<bool>(true);
        QTimer::singleShot(0, [enCours, AAction] {
            if (!*enCours) return;
            auto* fiche = dynamic_cast<TFicheSaisieLibellesServeurAdministre*>(FormePremierPlan());
            ASSERT_NE(fiche, nullptr) << "no labels dialog";
            AAction(*fiche);
        });
        QTimer::singleShot(2000, [enCours] {
            if (!*enCours) return;
            ADD_FAILURE() << "ModifierLibelles still running";
            auto* fiche = dynamic_cast<TFicheSaisieLibellesServeurAdministre*>(FormePremierPlan());
            if (fiche && fiche->Visible()) fiche->Close();
        });
        Serveur->ModifierLibelles();
        *enCours = false;
    }

    RefPtr<IServiceScriptAdministrationApplicatifEssai> Script;
};

TEST_F(ServeurAdministreDistant, ModifierLesLibellesEnvoieLesTextesSaisis) {
    String montreNom, montreDescription;
    ModifierLibelles([&](TFicheSaisieLibellesServeurAdministre& AFiche) {
        montreNom = AFiche.GetNom();
        montreDescription = AFiche.GetDescriptif();
        AFiche.EditNom->SetText(u"Collège Ouest");
        AFiche.EditDescription->SetText(u"Bâtiment B");
        AFiche.BtnValider->Click();
    });
    // The entity hears of the new labels from the server, at the refresh
    // now queued (before another call's wait runs it).
    EXPECT_TRUE(Traitements->ExisteTraitementEnAttente());
    EXPECT_EQ(Serveur->Nom(), kNom);
    EXPECT_EQ(Serveur->Verifications, 1);
    EXPECT_EQ(montreNom, kNom);
    EXPECT_EQ(montreDescription, kDescription);
    EXPECT_EQ(LibellesDuServeur(), std::make_pair(String(u"Collège Ouest"), String(u"Bâtiment B")));
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(ServeurAdministreDistant, UnRefusDuServeurMontreSonMessageEtGardeLesLibelles) {
    Script->RefuserProchainAppel(kRefus);
    ModifierLibelles([](TFicheSaisieLibellesServeurAdministre& AFiche) {
        AFiche.EditNom->SetText(u"Collège Ouest");
        AFiche.BtnValider->Click();
    });
    EXPECT_FALSE(Traitements->ExisteTraitementEnAttente());
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{Utf16VersUtf8(kRefus)}));
    EXPECT_EQ(Messages->Types, (std::vector<TypeMessageSimple>{tmsErreur}));
    EXPECT_EQ(LibellesDuServeur(), std::make_pair(kNom, kDescription));
    EXPECT_EQ(Serveur->Nom(), kNom);
}

TEST_F(ServeurAdministreDistant, AnnulerOuUneAuthentificationRefuseeNEnvoientRien) {
    ModifierLibelles([](TFicheSaisieLibellesServeurAdministre& AFiche) {
        AFiche.EditNom->SetText(u"Collège Ouest");
        AFiche.BtnAnnuler->Click();
    });
    Serveur->Authentifie = false;
    // No dialog opens: the call returns at once.
    Serveur->ModifierLibelles();
    EXPECT_FALSE(Traitements->ExisteTraitementEnAttente());
    EXPECT_EQ(Serveur->Verifications, 2);
    EXPECT_EQ(LibellesDuServeur(), std::make_pair(kNom, kDescription));
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(ServeurAdministreDistant, ArreterLApplicationLaMetHorsServicePuisVerrouille) {
    ASSERT_TRUE(Script->EstEnService());
    // Something queued: the wait before the stop ends at once.
    Traitements->AjouterCallback([] {}, false);
    Serveur->ArreterApplication();
    EXPECT_FALSE(Script->EstEnService());
    EXPECT_EQ(Verrou->Demandes, (std::vector<bool>{true}));
    EXPECT_FALSE(Serveur->Actualisation()->EstActif());
}

TEST_F(ServeurAdministreDistant, LArretAttendLesTraitementsAvantDeStopperLApplication) {
    RefPtr<TAttenteNotee> attente = Creer<TAttenteNotee>([this] { return Script->EstEnService(); });
    Serveur = Creer<TServeurAdministreEssai>(
        RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), RefPtr<IAttente>(attente.get()), Horloge);
    Serveur->Distant = Distant;
    Traitements->AjouterCallback([] {}, false);
    Serveur->ArreterApplication();
    ASSERT_EQ(attente->Appels.size(), 1u);
    const TAttenteNotee::Appel& appel = attente->Appels.front();
    EXPECT_TRUE(appel.Condition);
    EXPECT_EQ(appel.Delai, 2000u);
    // What the wait is for: a treatment is pending.
    EXPECT_TRUE(appel.Terminee);
    // The stop is sent after the wait, not before.
    EXPECT_TRUE(appel.EnService);
    EXPECT_FALSE(Script->EstEnService());
}

TEST_F(ServeurAdministreDistant, UnArretRefuseEstAvaleEtNeVerrouillePas) {
    Script->RefuserProchainAppel(kRefus);
    Traitements->AjouterCallback([] {}, false);
    EXPECT_NO_THROW(Serveur->ArreterApplication());
    EXPECT_TRUE(Script->EstEnService());
    EXPECT_TRUE(Verrou->Demandes.empty());
    EXPECT_TRUE(Messages->Textes.empty());
}

}  // namespace
}  // namespace vx::tests
