// The update tab of an administered server against the test server's
// double of its update settings: which answers are the server's and which
// are fixed, one read per refresh, a change sent once and then answered
// from memory, and a server without the service or gone away.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/journal/FrameJournalDesEvenements.h"
#include "console/ongletsserveur/FrameConfigMajAS.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "testing/PompeQt.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/serveur/AppelsServeurEssai.vxd.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/forms/conteneurs/CheckBoxGroupBox.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {
namespace {

using Appels = std::vector<std::string>;

// The fixture runs the tab over a real connection to the test server and checks it by the calls
// that server records. A test opens the frame, empties the record with Vus, acts, then compares
// the next Vus with the exact calls expected.
class FrameConfigMajAS : public TestServeurSignale {
protected:
    void SetUp() override {
        Connecter(TransportSignale::Tube);
        // A fatal failure in Connecter returns from that method alone, so it is tested before the
        // server is used.
        if (HasFatalFailure()) return;
        Script = Serveur->GetService<IServiceScriptAppelsEssai>();
        Forme.SetBounds(0, 0, 640, 400);
    }
    void TearDown() override {
        // The frame goes while its form and the server link still exist. A test that didn't call
        // Ouvrir deletes a null pointer, which does nothing.
        delete Frame;
        Frame = nullptr;
    }

    // The server's calls since the last look.
    Appels Vus() {
        Appels vus;
        for (const String& a : Script->Appels()) vus.push_back(Utf16VersUtf8(a));
        // Reading also empties the record, so two calls in a row give the new calls and then an
        // empty list.
        Script->OublierAppels();
        return vus;
    }
    // Counts calls by name, with or without arguments: "SetParam" matches "SetParam 2 180 1", but
    // "ChercherDerniereVersion" doesn't match "ChercherDerniereVersionEx", where no space follows
    // the name.
    static long Nombre(const Appels& AAppels, const std::string& ANom) {
        return std::count_if(AAppels.begin(), AAppels.end(), [&](const std::string& a) {
            return a == ANom || a.rfind(ANom + " ", 0) == 0;
        });
    }
    TFrameConfigMajAS& Ouvrir() {
        // Earlier calls, such as those of the connection, are dropped so that the record starts
        // with the opening of the frame.
        Script->OublierAppels();
        std::unique_ptr<TControl> cadre =
            Creer<TInstanciateurConfigMajAS>(Serveur.get())->CreerFrame(&Forme);
        // Ownership leaves the smart pointer here and passes to Frame, which TearDown deletes.
        Frame = dynamic_cast<TFrameConfigMajAS*>(cadre.release());
        // An ASSERT can't be used in a method that returns a value, hence the EXPECT.
        EXPECT_NE(Frame, nullptr);
        Frame->SetParent(&Forme);
        Forme.Show();
        return *Frame;
    }

    RefPtr<IServiceScriptAppelsEssai> Script;
    TForm Forme{nullptr};
    TFrameConfigMajAS* Frame = nullptr;
};

TEST_F(FrameConfigMajAS, LeCadreMontreLesReglagesDuServeurLusUneFois) {
    TFrameConfigMajAS& f = Ouvrir();
    const Appels vus = Vus();
    // Several controls are filled from this single read.
    EXPECT_EQ(Nombre(vus, "GetInformations"), 1);
    EXPECT_EQ(Nombre(vus, "Demarrer"), 0);
    EXPECT_EQ(f.Align(), alClient);
    // The test server's settings: automatic, at a fixed hour, 03:00.
    EXPECT_TRUE(f.cbMajHeureFixe->Checked());
    EXPECT_TRUE(f.edHeureMaj->Enabled());
    // The hour is held in minutes: 180 gives 03:00.
    EXPECT_EQ(Utf16VersUtf8(f.edHeureMaj->Caption()), "03:00");
    EXPECT_TRUE(f.ClientBasNiveau()->EstConnecte());
    EXPECT_EQ(f.ClientBasNiveau()->GetInformationApplication(), Serveur->InformationApplication());
}

TEST_F(FrameConfigMajAS, LesReponsesPropresALaConsoleSontFixesEtSansAppel) {
    TFrameConfigMajAS& f = Ouvrir();
    Vus();
    TClientBasNiveauSvcMajAS& c = *f.ClientBasNiveau();
    // The setter is accepted without effect: the getter below still answers false.
    c.SetMajProgrammeeAutorisee(true);
    c.Demarrer();
    c.AjouterAbonne(nullptr);
    EXPECT_FALSE(c.EstLanceEnModeMaj());
    EXPECT_FALSE(c.GetMajProgrammeeAutorisee());
    EXPECT_FALSE(c.EstArretePourMaj());
    EXPECT_FALSE(c.InstallerVersionAEchoue(TypeVersion{2024, 2}, 60));
    EXPECT_EQ(c.LaVersionEstInstallee(TypeVersion{2025, 0}), u"");
    EXPECT_EQ(c.InstallerVersionMajeure(TypeVersion{2025, 0}), u"");
    // The comparison comes last, so it covers the setters, the null subscriber and all the
    // questions above.
    EXPECT_EQ(Vus(), Appels{}) << "none of these reaches the server";
}

TEST_F(FrameConfigMajAS, LesAutresOperationsPassentAuServeur) {
    TFrameConfigMajAS& f = Ouvrir();
    Vus();
    TClientBasNiveauSvcMajAS& c = *f.ClientBasNiveau();
    c.SetMeilleureVersion(TypeVersion{2024, 3, 0, 1});
    // This reading is absent from the calls expected below: the value just set is answered from
    // memory.
    EXPECT_EQ(c.GetMeilleureVersion(), (TypeVersion{2024, 3, 0, 1}));
    EXPECT_EQ(c.ChercherDerniereVersion(true), (TypeVersion{2024, 3, 0, 1}));
    EXPECT_TRUE(c.VersionDisponible(TypeVersion{2024, 3, 0, 1}));
    EXPECT_FALSE(c.VersionDisponible(TypeVersion{2024, 4}));
    EXPECT_TRUE(c.DroitDEcrireDans(u"\\\\poste\\partage"));
    // The text is filled beforehand so that finding it empty proves the call overwrote it.
    String raison = u"avant";
    EXPECT_TRUE(c.ArretPossiblePourMaj(raison));
    EXPECT_EQ(raison, u"");
    c.Connecter();
    EXPECT_NE(c.GetJournal({u"HIST"}, 0).find(u"Arrêt du serveur"), String::npos);
    // The list is compared whole and in order, so an extra call fails. Some names differ between
    // client and server: Connecter arrives as AttendreConnexionServiceMaj.
    EXPECT_EQ(Vus(), (Appels{"SetMeilleureVersion 2024.3.0.1", "ChercherDerniereVersionEx",
                             "VersionDisponible 2024.3.0.1", "VersionDisponible 2024.4",
                             "DroitDEcrireDans \\\\poste\\partage", "ArretPossiblePourDemandeMaj",
                             "AttendreConnexionServiceMaj", "GetJournal HIST, 0"}));
}

TEST_F(FrameConfigMajAS, UnChangementPartUneFoisPuisSeLitSansAppel) {
    TFrameConfigMajAS& f = Ouvrir();
    Vus();
    TClientBasNiveauSvcMajAS& c = *f.ClientBasNiveau();
    // From the frame's own control: the whole record, once.
    f.cbMajHeureFixe->SetChecked(false);
    // The second number is the hour in minutes. It is sent although only the box changed, because
    // the record goes as a whole.
    EXPECT_EQ(Vus(), (Appels{"SetParam 2 180 1"}));
    EXPECT_FALSE(c.GetParam().OptionsMaj.Contient(osmMajAutomatique));
    EXPECT_EQ(Vus(), Appels{}) << "the new value is read from memory";

    // A new fixed hour.
    TypeParamClientSvcMaj p = c.GetParam();
    // 23 x 60 + 15 = 1395, that is 23:15. The record is a copy of the current one, so its other
    // fields go back unchanged.
    p.HeureMaj = 1395;
    c.SetParam(p);
    EXPECT_EQ(Vus(), (Appels{"SetParam 2 1395 1"}));
    EXPECT_EQ(c.GetParam().HeureMaj, 1395);
    EXPECT_EQ(Vus(), Appels{});
}

TEST_F(FrameConfigMajAS, UneActualisationFaitUnSeulGetInformations) {
    TFrameConfigMajAS& f = Ouvrir();
    Vus();
    // The server's answer is changed without the client knowing; only a refresh can bring it in.
    Script->DefinirConnecteMaj(false);
    // The refresh goes through the server's own pass and not the frame's method, so it also shows
    // that the frame is registered there.
    Serveur->Actualisation()->Actualiser(false);
    EXPECT_EQ(Vus(), (Appels{"GetInformations"}));
    EXPECT_FALSE(f.ClientBasNiveau()->EstConnecte());
}

TEST_F(FrameConfigMajAS, UnServeurPartiLeveEtGardeLeCachePuisLeNouveauServiceSert) {
    TFrameConfigMajAS& f = Ouvrir();
    TypeParamClientSvcMaj p = f.ClientBasNiveau()->GetParam();
    // An hour other than the server's usual 180, which tells the cached value from a freshly read
    // one.
    p.HeureMaj = 600;
    f.ClientBasNiveau()->SetParam(p);
    TuerServeurEssai();
    // The loss of the connection is noticed some time after the server's end, hence the wait
    // before the refresh.
    AttendreQue([&] { return !Serveur->EstConnecte(); });
    ASSERT_FALSE(Serveur->EstConnecte());
    EXPECT_THROW(f.Actualiser(), Exception);
    EXPECT_EQ(f.ClientBasNiveau()->GetParam().HeureMaj, 600) << "the cache keeps its content";

    // A new server (its settings its own again): the next refresh uses the
    // service of the new connection.
    DemarrerServeurEssai();
    ASSERT_FALSE(HasFatalFailure());
    // The old connector must have stopped before a reconnection is attempted.
    AttendreQue([&] { return !Serveur->Connecteur()->EstActif(); });
    TickReconnexion([&] { return ConnexionActive(); });
    ASSERT_TRUE(ConnexionActive());
    f.Actualiser();
    // 180 and not 600: the values come from the new server and have replaced the cached ones.
    EXPECT_EQ(f.ClientBasNiveau()->GetParam().HeureMaj, 180);
}

TEST(FrameConfigMajASSansService, LeCadreNeSeConstruitPasEtRienNeResteInscrit) {
    TServeurAdministreEssaiSeul seul;
    TForm forme(nullptr);
    // The constructor throws, so the frame's own destructor doesn't run. Whatever was registered
    // by then has to be undone without it.
    const std::string message =
        MessageDe([&] { TFrameConfigMajAS cadre(&forme, seul.Serveur.get()); });
    EXPECT_EQ(message, "Service non recensé {142AC0E3-9632-46A9-A82F-A212121C106A}");
    // Nothing left registered for a refresh pass to call.
    seul.Serveur->Actualisation()->Actualiser(true);
}

class FrameConfigMajASCapture : public FrameConfigMajAS,
                                public ::testing::WithParamInterface<int> {};

// The tab as drawn at 96 and 192 DPI, for review under sorties/.
TEST_P(FrameConfigMajASCapture, LOngletSeDessineEntier) {
    const int dpi = GetParam();
    // A newer version known to the server, and the journal's button.
    Serveur->GetService<IServiceASConfigMaj>()->SetMeilleureVersion({2024, 2, 0, 1});
    // The opener of the journal is installed before the frame is built, so that its button is
    // shown.
    InscrireJournalMajConsole();
    // The resolution is set before the form is created so that all sizes are computed with it: at
    // 192 the form is 1240 by 720.
    DefinirDpi(dpi);
    TForm forme(nullptr);
    forme.SetBounds(0, 0, MulDiv(620, dpi, 96), MulDiv(360, dpi, 96));
    // Built directly on a form of its own and not by Ouvrir; the fixture's Frame stays null.
    auto* cadre = new TFrameConfigMajAS(&forme, Serveur.get());
    cadre->SetParent(&forme);
    forme.Show();
    Pomper();
    const QImage image =
        Capturer(forme, (std::string("FrameConfigMajAS") + std::to_string(dpi)).c_str());
    DefinirDpi(0);
    EXPECT_EQ(image.width(), forme.Width());
    EXPECT_EQ(cadre->Width(), forme.ClientWidth());
    EXPECT_TRUE(cadre->btnRechercherMaj->Visible());
    EXPECT_TRUE(cadre->btnJournal->Visible());
    // Deleted before the form it sits on goes out of scope.
    delete cadre;
    // The opener outlives the test unless it is removed.
    DefinirOuvreurJournalMaj(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Dpi, FrameConfigMajASCapture, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::tests
