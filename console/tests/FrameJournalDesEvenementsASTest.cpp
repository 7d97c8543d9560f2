// The journal tab of an administered server against the test server's
// journal and administration doubles: the categories by the keys held, the
// peer of the server application as the journal's source, the error-report
// box read on each refresh and never sent back, and a refused switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/ongletsserveur/FrameJournalDesEvenementsAS.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "database/netbase/EtatClavier.h"
#include "testing/PompeQt.h"
#include "testing/serveur_essai/administration/ServiceAdministrationApplicatifEssai.vxd.h"
#include "testing/serveur_essai/serveur/AppelsServeurEssai.vxd.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {
namespace {

using Appels = std::vector<std::string>;

// A keyboard whose two keys stay as given to the constructor, so that a test does not depend on
// the keys really held on the machine.
class TClavierTenu : public Implements<TObjetInterfacable, IEtatClavier> {
public:
    TClavierTenu(bool AShift, bool AControle) : FShift(AShift), FControle(AControle) {}
    bool ShiftEnfonce() override { return FShift; }
    bool ControleEnfonce() override { return FControle; }

private:
    bool FShift, FControle;
};

// Opens the tab on a connected test server and records what that server is asked. The tests
// compare three things: the calls in Script, the box of the frame and the value the server holds.
class FrameJournalAS : public TestServeurSignale {
protected:
    void SetUp() override {
        Connecter(TransportSignale::Tube);
        // A fatal failure inside Connecter only leaves that function, so it has to be looked for
        // here before Serveur is used.
        if (HasFatalFailure()) return;
        Script = Serveur->GetService<IServiceScriptAppelsEssai>();
        Administration = Serveur->GetService<IServiceScriptAdministrationApplicatifEssai>();
        Forme.SetBounds(0, 0, 700, 420);
    }
    // The frame goes while Forme, its parent, still exists. The keyboard is uninstalled so that
    // the held keys do not outlast the test.
    void TearDown() override {
        delete Frame;
        Frame = nullptr;
        EtatClavier::Installer(nullptr);
    }

    // Hands over the calls recorded since the last reading and clears them, so two checks in a row
    // never see the same call. Called for its effect alone, it discards what came before.
    Appels Vus() {
        Appels vus;
        for (const String& a : Script->Appels()) vus.push_back(Utf16VersUtf8(a));
        Script->OublierAppels();
        return vus;
    }
    // Replaces the frame of an earlier call, so a test can open the tab several times. The
    // keyboard is installed and the old calls forgotten before the frame is built: the keys then
    // count from the start, and Vus returns only what this opening asked.
    TFrameJournalDesEvenementsAS& Ouvrir(bool AShift = false, bool AControle = false) {
        delete Frame;
        EtatClavier::Installer(Creer<TClavierTenu>(AShift, AControle));
        Script->OublierAppels();
        std::unique_ptr<TControl> cadre =
            Creer<TInstanciateurJournalDesEvenements>(Serveur.get(), nullptr, Attente,
                                                      kMasqueJournalServeur)
                ->CreerFrame(&Forme);
        Frame = dynamic_cast<TFrameJournalDesEvenementsAS*>(cadre.release());
        EXPECT_NE(Frame, nullptr);
        Frame->SetParent(&Forme);
        Forme.Show();
        return *Frame;
    }
    // Asks the server's service directly, past the frame, so that a box showing the wrong state
    // cannot hide a value that was not sent.
    bool RapportAutoServeur() {
        return Serveur->GetService<IServiceAdministrationApplicatifServeur>()
            ->GetConfigRapportErreur();
    }

    TInscriptionCacheImages Cache;
    TMessagesTitresEmpiles Messages;
    RefPtr<IServiceScriptAppelsEssai> Script;
    RefPtr<IServiceScriptAdministrationApplicatifEssai> Administration;
    TForm Forme{nullptr};
    // Released from its unique_ptr in Ouvrir, hence deleted by hand, either by the next Ouvrir or
    // by TearDown.
    TFrameJournalDesEvenementsAS* Frame = nullptr;
};

TEST_F(FrameJournalAS, ShiftEtCtrlSeulsMontrentToutesLesCategories) {
    // Appel is the piece of the recorded call between the method's name and the journal's index. "
    // HIST, " gives "GetJournal HIST, 0"; with both keys the category list is empty and two spaces
    // are left, "GetJournal  0".
    struct Cas {
        bool Shift, Controle;
        const char* Appel;
        std::size_t Lignes;
        bool ColonneCategorie;
    };
    // The live journal says an older one follows: the page gathers both.
    for (const Cas& c :
         {Cas{true, true, "  ", 6, true}, Cas{true, false, " HIST, ", 4, false},
          Cas{false, true, " HIST, ", 4, false}, Cas{false, false, " HIST, ", 4, false}}) {
        TFrameJournalDesEvenementsAS& f = Ouvrir(c.Shift, c.Controle);
        const std::string appel = std::string("GetJournal") + c.Appel;
        // Index 0 is the live journal and 1 the older one, read in that order with the same
        // categories.
        EXPECT_EQ(Vus(), (Appels{appel + "0", appel + "1"})) << c.Shift << c.Controle;
        EXPECT_EQ(f.Journal->Pages().Nombre(), c.Lignes) << c.Shift << c.Controle;
        EXPECT_EQ(f.Journal->ListeEvenements->EstColonneVisibleParNom(kColonneJournalCategorie),
                  c.ColonneCategorie)
            << c.Shift << c.Controle;
    }
}

TEST_F(FrameJournalAS, LaBoiteSuitLeServeurEtUneActualisationNeLuiRenvoieRien) {
    TFrameJournalDesEvenementsAS& f = Ouvrir();
    EXPECT_FALSE(f.CheckBoxRapportErreur->Checked());
    EXPECT_EQ(Utf16VersUtf8(f.CheckBoxRapportErreur->Caption()),
              "Envoyer automatiquement les rapports d'erreurs du service à VELMONT");
    EXPECT_EQ(f.CheckBoxRapportErreur->Align(), alTop);
    EXPECT_EQ(f.CheckBoxRapportErreur->Margins(), (TMargins{4, 4, 4, 8}));

    // The box's handler, counted: a refresh must not run it.
    int clics = 0;
    // The frame's own handler is copied before being replaced, so the wrapper can count a run and
    // still do the real work. The wrapper refers to locals of this test, so it must not run once
    // the body has ended.
    const auto gestionnaire = f.CheckBoxRapportErreur->OnClick;
    f.CheckBoxRapportErreur->OnClick = [&](TControl* AControle) {
        ++clics;
        gestionnaire(AControle);
    };
    // Changed on the server by someone else: the next pass reads it.
    Serveur->GetService<IServiceAdministrationApplicatifServeur>()->SetConfigRapportErreur(true);
    // Drops the calls made while opening, or they would be mixed with those of the refresh checked
    // below.
    Vus();
    Serveur->Actualisation()->Actualiser(false);
    EXPECT_TRUE(f.CheckBoxRapportErreur->Checked());
    EXPECT_EQ(clics, 0) << "nothing sent back to the server";
    EXPECT_EQ(Vus(), (Appels{"GetJournal HIST, 0", "GetJournal HIST, 1"}))
        << "the journal is read again";
    EXPECT_TRUE(Messages.Vus().empty());
    // The handler itself is what a click runs.
    f.CheckBoxRapportErreur->SetChecked(false);
    // Outside a refresh the same SetChecked does run the handler: the count goes from 0 to 1 and
    // the server's value from true back to false.
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(RapportAutoServeur());
}

TEST_F(FrameJournalAS, UnClicEnvoieLEtatNouveau) {
    TFrameJournalDesEvenementsAS& f = Ouvrir();
    // SetChecked stands for the click, as it runs OnClick when the state changes. The server is
    // asked after each direction.
    f.CheckBoxRapportErreur->SetChecked(true);
    EXPECT_TRUE(RapportAutoServeur());
    f.CheckBoxRapportErreur->SetChecked(false);
    EXPECT_FALSE(RapportAutoServeur());
    EXPECT_TRUE(Messages.Vus().empty());
}

TEST_F(FrameJournalAS, UnChangementRefuseLeDitEtRemetLaValeurDuServeur) {
    TFrameJournalDesEvenementsAS& f = Ouvrir();
    // The reason given here is not what the user reads: the expected message is the general one,
    // shown as information and not as an error.
    Administration->RefuserProchainAppel(u"refusé");
    f.CheckBoxRapportErreur->SetChecked(true);
    EXPECT_EQ(Messages.Vus(),
              (std::vector<MessageVu>{{"Connexion interrompue", "", tmsInformation}}));
    EXPECT_FALSE(f.CheckBoxRapportErreur->Checked()) << "the box shows what the server has";
    EXPECT_FALSE(RapportAutoServeur());

    // A server gone away: said the same way.
    Messages.Oublier();
    TuerServeurEssai();
    // Waits until the client itself has noticed the loss, so that the click below meets a closed
    // connection and not one about to close.
    AttendreQue([&] { return !ConnexionActive(); });
    f.CheckBoxRapportErreur->SetChecked(true);
    // One message for one click: putting the box back is not itself reported as another refused
    // change. The earlier message was forgotten above, or the count would be 2.
    EXPECT_EQ(Messages.Vus().size(), 1u);
    EXPECT_FALSE(f.CheckBoxRapportErreur->Checked());
}

TEST_F(FrameJournalAS, SansPairDuMasqueLeJournalEstVideSansErreur) {
    // No peer of the test server has that capability.
    RefPtr<TSourceJournalEvenementsAS> source =
        Creer<TSourceJournalEvenementsAS>(Serveur.get(), 1u << 20);
    // A source without a matching peer answers null instead of throwing, for the journal and for
    // the extraction alike.
    EXPECT_EQ(source->GetDocumentJournal({u"HIST"}, 0), nullptr);
    EXPECT_EQ(source->GetDocumentExtraction(u"x"), nullptr);
    EXPECT_EQ(Vus(), Appels{}) << "nothing asked of the server";

    // The server application's peer serves it.
    source = Creer<TSourceJournalEvenementsAS>(Serveur.get(), kMasqueJournalServeur);
    const RefPtr<IDOMDocument> page = source->GetDocumentJournal({u"SECURITE"}, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetDocumentElement()->SelectNodes(u"EVENTS/EVENT").size(), 2u);
    EXPECT_EQ(Vus(), Appels{"GetJournal SECURITE, 0"});
}

// A plain TEST, as it needs neither the connection nor the form that the fixture sets up.
TEST(FrameJournalASSansPair, UnServeurSansPairDonneUnJournalVide) {
    TServeurAdministreEssaiSeul seul;
    TSourceJournalEvenementsAS source(seul.Serveur.get(), kMasqueJournalServeur);
    EXPECT_EQ(source.GetDocumentJournal({}, 0), nullptr);
}

// Keeps the fixture's connection and cleanup, and adds the DPI as the parameter.
class FrameJournalASCapture : public FrameJournalAS, public ::testing::WithParamInterface<int> {};

// The tab as drawn at 96 and 192 DPI, every category shown, for review
// under sorties/.
TEST_P(FrameJournalASCapture, LOngletSeDessineEntier) {
    const int dpi = GetParam();
    EtatClavier::Installer(Creer<TClavierTenu>(true, true));
    // Set before the form and the frame are built, so that they are laid out at this DPI. The
    // bounds are scaled the same way: 720 by 400 at 96, 1440 by 800 at 192.
    DefinirDpi(dpi);
    TForm forme(nullptr);
    forme.SetBounds(0, 0, MulDiv(720, dpi, 96), MulDiv(400, dpi, 96));
    // A local frame, not the fixture's Frame, which stays null here. That is why the test deletes
    // it itself, before its form goes out of scope.
    auto* cadre = new TFrameJournalDesEvenementsAS(&forme, Serveur.get(), nullptr, Attente,
                                                   kMasqueJournalServeur, {});
    cadre->SetParent(&forme);
    forme.Show();
    // Lets the pending Qt events run, so that the layout and painting they carry are done before
    // the capture.
    Pomper();
    const QImage image =
        Capturer(forme, (std::string("FrameJournalDesEvenementsAS") + std::to_string(dpi)).c_str());
    // The DPI is set outside the fixture and would otherwise carry over into the tests that
    // follow.
    DefinirDpi(0);
    EXPECT_EQ(image.width(), forme.Width());
    EXPECT_EQ(cadre->Journal->Pages().Nombre(), 6u);
    delete cadre;
}

INSTANTIATE_TEST_SUITE_P(Dpi, FrameJournalASCapture, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::tests
