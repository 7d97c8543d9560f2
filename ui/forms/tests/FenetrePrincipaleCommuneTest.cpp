#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "application/instances/GestionInstancesApplication.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/ServicesApplication.h"
#include "platform/processus/Processus.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "transport/messages/ReceptionMessagesInterProcessus.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/forms/principale/FenetrePrincipaleCommune.h"
#include "ui/window/Messages.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Panneau.h"

namespace vx::tests {
namespace {

// An instance control that only names its message.
class TInstancesEssai : public Implements<TObjetInterfacable, IGestionInstancesApplication> {
public:
    explicit TInstancesEssai(TMessageInterProcessus AMessage) : FMessage(AMessage) {}
    String GetNomInstance() override { return u"essai"; }
    std::uint32_t GetMessageInstance() override { return FMessage; }
    bool ReserverInstance(std::int32_t) override { return true; }
    bool VerifierInstance(std::int32_t, String&, bool) override { return true; }
    bool InstanceLancee(std::int32_t) override { return false; }

private:
    TMessageInterProcessus FMessage;
};

// A main window that notes what the base asks of it.
class TFenetreEssai : public TVXFenetrePrincipaleCommune {
public:
    TFenetreEssai(RefPtr<IGestionInstancesApplication> AInstances, std::int64_t* AMaintenant)
        : TVXFenetrePrincipaleCommune(nullptr, std::move(AInstances),
                                      [AMaintenant] { return *AMaintenant; }) {}

    int Traitements = 0;
    int Restaurations = 0;
    int Masquages = 0;
    int Raccourcis = 0;
    bool Prioritaire = false;
    std::vector<WPARAM> CommandesSysteme;

    void Dispatch(TMessage& AMessage) override {
        if (AMessage.Msg == WM_SYSCOMMAND) {
            CommandesSysteme.push_back(AMessage.WParam);
            return;
        }
        TVXFenetrePrincipaleCommune::Dispatch(AMessage);
    }

    using TVXFenetrePrincipaleCommune::ControleGardeLesTouches;

protected:
    void TraitementPeriodique() override { ++Traitements; }
    void RestaurerFenetre() override {
        ++Restaurations;
        TVXFenetrePrincipaleCommune::RestaurerFenetre();
    }
    void SurFenetreMasquee() override { ++Masquages; }
    bool TraiterRaccourciPrioritaire(WORD, TShiftState) override { return Prioritaire; }
    bool TraiterRaccourci(WORD AKey, TShiftState AShift) override {
        if (AKey != 'S' || AShift != ssCtrl) return false;
        ++Raccourcis;
        return true;
    }
};

class FenetrePrincipaleCommune : public TestReglagesRestaures {
protected:
    FenetrePrincipaleCommune() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
    }
    ~FenetrePrincipaleCommune() override {
        Fenetre.reset();
        TServicesApplication::Arreter();
        TSingletonGestionSaisies::DefinirTestEnSaisie(nullptr);
        Pomper();
    }

    TFenetreEssai& Nouvelle(TMessageInterProcessus AMiseAuPremierPlan = 0) {
        RefPtr<IGestionInstancesApplication> instances;
        if (AMiseAuPremierPlan != 0) instances = Creer<TInstancesEssai>(AMiseAuPremierPlan);
        Fenetre = std::make_unique<TFenetreEssai>(instances, &Maintenant);
        Fenetre->SetBounds(0, 0, 400, 300);
        return *Fenetre;
    }

    static TMessageRecuInterProcessus Message(TMessageInterProcessus ANumero, std::uint64_t AWParam,
                                              std::uint32_t AUid) {
        TMessageRecuInterProcessus m;
        m.Message = ANumero;
        m.WParam = AWParam;
        m.UidExpediteur = AUid;
        return m;
    }

    RefPtr<TBoucleQt> Boucle;
    std::int64_t Maintenant = 10'000;
    std::unique_ptr<TFenetreEssai> Fenetre;
};

TEST_F(FenetrePrincipaleCommune, LeTraitementPeriodiqueAttendUneDemiSecondeEntreDeuxPassages) {
    TFenetreEssai& f = Nouvelle();
    f.InscrireServiceRepos();
    EXPECT_TRUE(f.EstActif());
    struct TPas {
        std::int64_t Instant;
        int Traitements;
    };
    for (const TPas pas : {TPas{10'000, 1}, TPas{10'000, 1}, TPas{10'250, 1}, TPas{10'499, 1},
                           TPas{10'500, 2}, TPas{10'999, 2}, TPas{11'000, 3}, TPas{20'000, 4}}) {
        Maintenant = pas.Instant;
        // However often the idle moments come.
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
        EXPECT_EQ(f.Traitements, pas.Traitements) << "at " << pas.Instant;
    }
    f.SetActif(false);
    Maintenant = 30'000;
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(f.Traitements, 4);
}

TEST_F(FenetrePrincipaleCommune, LeServiceNeSExecutePasDansSaPropreExecution) {
    IServiceVelmont& service = Nouvelle().Service();
    ASSERT_TRUE(service.Entrer());
    EXPECT_FALSE(service.Entrer());
    service.Sortir();
    EXPECT_TRUE(service.Entrer());
    service.Sortir();
}

TEST_F(FenetrePrincipaleCommune, LeMessageDArretPorteLeCheminDuProgramme) {
    TFenetreEssai& f = Nouvelle();
    EXPECT_NE(f.MessageArretDemande(), 0u);
    EXPECT_EQ(f.MessageArretDemande(),
              EnregistrerMessage(CalculDossierSpecial::CheminModuleCourant(), OIP_ArretDemande));
    // Another program's stop message has another number.
    EXPECT_NE(EnregistrerMessage(u"/usr/bin/autre-programme", OIP_ArretDemande),
              f.MessageArretDemande());
    EXPECT_EQ(f.MessageMiseAuPremierPlan(), 0u);
}

TEST_F(FenetrePrincipaleCommune, LArretNestObeiQueDuMemeUtilisateur) {
    TFenetreEssai& f = Nouvelle();
    const std::uint32_t moi = plateforme::IdentifiantUtilisateur();
    const TMessageInterProcessus autreProgramme =
        EnregistrerMessage(u"/usr/bin/autre-programme", OIP_ArretDemande);
    f.TraiterMessageInterProcessus(Message(f.MessageArretDemande(), 0, 65534));
    f.TraiterMessageInterProcessus(Message(autreProgramme, 0, moi));
    EXPECT_FALSE(Boucle->EstTermine());
    f.TraiterMessageInterProcessus(Message(f.MessageArretDemande(), 0, moi));
    EXPECT_TRUE(Boucle->EstTermine());
}

TEST_F(FenetrePrincipaleCommune, UnAutreProcessusDuMemeUtilisateurArreteLApplication) {
    TFenetreEssai& f = Nouvelle();
    f.HandleNeeded();
    const TMessageInterProcessus arret = f.MessageArretDemande();
    const pid_t enfant = ::fork();
    if (enfant == 0) ::_exit(DiffuserMessage(arret, false) == 1 ? 0 : 1);
    int statut = -1;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    for (int i = 0; i < 200 && !Boucle->EstTermine(); ++i) Boucle->TraiterUnTour(nullptr, 10);
    EXPECT_TRUE(Boucle->EstTermine());
}

TEST_F(FenetrePrincipaleCommune, LaMiseAuPremierPlanNeVautQuePourLaMemeSession) {
    const TMessageInterProcessus instance = EnregistrerMessageNomme(u"Local\\FenetreEssai");
    TFenetreEssai& f = Nouvelle(instance);
    EXPECT_EQ(f.MessageMiseAuPremierPlan(), instance);
    const std::uint64_t session = plateforme::IdentifiantSessionConnexion();
    const std::uint32_t moi = plateforme::IdentifiantUtilisateur();
    f.TraiterMessageInterProcessus(Message(instance, session + 1, moi));
    EXPECT_EQ(f.Restaurations, 0);
    f.TraiterMessageInterProcessus(Message(instance, session, moi));
    EXPECT_EQ(f.Restaurations, 1);
    EXPECT_FALSE(Boucle->EstTermine());
}

TEST_F(FenetrePrincipaleCommune, SansControleDInstancesLeMessageZeroNEstRien) {
    TFenetreEssai& f = Nouvelle();
    f.TraiterMessageInterProcessus(Message(0, plateforme::IdentifiantSessionConnexion(),
                                           plateforme::IdentifiantUtilisateur()));
    EXPECT_EQ(f.Restaurations, 0);
    EXPECT_FALSE(Boucle->EstTermine());
}

TEST_F(FenetrePrincipaleCommune, LaFinDeSessionSuitLaReponseDeLaFenetre) {
    TFenetreEssai& f = Nouvelle();
    bool permise = false;
    f.OnCloseQuery = [&](TControl*, bool& APeutFermer) { APeutFermer = permise; };
    EXPECT_FALSE(f.FinSessionDemandee());
    EXPECT_FALSE(Boucle->EstTermine());
    permise = true;
    EXPECT_TRUE(f.FinSessionDemandee());
    EXPECT_TRUE(Boucle->EstTermine());
}

TEST_F(FenetrePrincipaleCommune, MasquerLaFenetreLeLuiDit) {
    TFenetreEssai& f = Nouvelle();
    f.Show();
    Pomper();
    EXPECT_EQ(f.Masquages, 0);
    f.Hide();
    Pomper();
    EXPECT_EQ(f.Masquages, 1);
}

TEST_F(FenetrePrincipaleCommune, UneToucheDansUneZoneDeSaisieNEstJamaisUnRaccourci) {
    TFenetreEssai& f = Nouvelle();
    f.Show();
    Pomper();
    // Typed in the form itself: the shortcut.
    Taper(f.Widget(), Qt::Key_S, QString(), Qt::ControlModifier);
    EXPECT_EQ(f.Raccourcis, 1);

    auto* edition = new TEdit(&f);
    edition->SetParent(&f);
    edition->SetBounds(10, 10, 200, 24);
    int touchesEdition = 0;
    edition->OnKeyDown = [&](TControl*, WORD&, TShiftState) { ++touchesEdition; };
    edition->SetFocus();
    Pomper();
    ASSERT_EQ(f.ActiveControl(), edition);
    Taper(edition->Widget(), Qt::Key_S, QString(), Qt::ControlModifier);
    EXPECT_EQ(f.Raccourcis, 1);
    EXPECT_EQ(touchesEdition, 1);

    // A priority shortcut is taken from the edit too.
    f.Prioritaire = true;
    Taper(edition->Widget(), Qt::Key_S, QString(), Qt::ControlModifier);
    EXPECT_EQ(touchesEdition, 1);
}

TEST_F(FenetrePrincipaleCommune, PasDeRaccourciPendantUneSaisieEnPlaceNiFenetreCachee) {
    TFenetreEssai& f = Nouvelle();
    f.Show();
    Pomper();
    TSingletonGestionSaisies::DefinirTestEnSaisie([] { return true; });
    EXPECT_FALSE(f.IsShortCut('S', ssCtrl));
    TSingletonGestionSaisies::DefinirTestEnSaisie(nullptr);
    EXPECT_TRUE(f.IsShortCut('S', ssCtrl));
    f.Hide();
    EXPECT_FALSE(f.IsShortCut('S', ssCtrl));
    EXPECT_EQ(f.Raccourcis, 1);
}

TEST_F(FenetrePrincipaleCommune, LesControlesQuiGardentLeursTouches) {
    TFenetreEssai& f = Nouvelle();
    auto* edition = new TEdit(&f);
    auto* panneau = new TPanel(&f);
    EXPECT_TRUE(f.ControleGardeLesTouches(edition));
    EXPECT_FALSE(f.ControleGardeLesTouches(panneau));
    EXPECT_FALSE(f.ControleGardeLesTouches(nullptr));
}

TEST_F(FenetrePrincipaleCommune, SeulUneFenetreSansBordSeDeplaceAuBoutonGauche) {
    TFenetreEssai& f = Nouvelle();
    f.BorderStyle = bsSizeable;
    f.DemarrerDeplacement(mbLeft);
    EXPECT_TRUE(f.CommandesSysteme.empty());
    f.BorderStyle = bsNone;
    f.DemarrerDeplacement(mbRight);
    EXPECT_TRUE(f.CommandesSysteme.empty());
    f.DemarrerDeplacement(mbLeft);
    EXPECT_EQ(f.CommandesSysteme, std::vector<WPARAM>{SC_DRAGMOVE});
}

}  // namespace
}  // namespace vx::tests
