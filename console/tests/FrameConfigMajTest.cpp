// The update settings frame, offscreen, over an update client talking to
// the test update service in the same process: what each set of options
// shows and what each control sends, the hour of the silent update, the
// state of the service and of the connection, the newer version, and the
// start of a stopped service.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "application/identite/InformationApplication.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/services/ServiceControlManager.h"
#include "console/miseajour/FrameConfigMaj.h"
#include "console/tests/VeilleBoiteEssai.h"
#include "database/tests/ClavierTenuEssai.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "platform/services/GestionnaireServices.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "testing/svcmaj_essai/ServiceMajEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/tests/SaisieEnPlaceEssai.h"
#include "ui/forms/conteneurs/CheckBoxGroupBox.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "updates/client/ClientBasNiveauSvcMaj.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;
namespace pf = plateforme;

// The program's own version, against which the tests choose a newer one and an equal one.
const TypeVersion kCourante{2024, 1, 0, 5};

// Builds a set of options from a list, so that settings and expected values can be written in
// place and compared as sets, whatever their order.
TypeOptionsSvcMaj Options(std::initializer_list<TypeOptionSvcMaj> AOptions) {
    TypeOptionsSvcMaj o;
    for (TypeOptionSvcMaj x : AOptions) o.Inclure(x);
    return o;
}

std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

// The fixture stacks the real client layers over a service in the same process: the frame acts on
// Client, which goes through BasNiveau to Service. Tests therefore check a change twice, in the
// client's settings and in what the service received.
class FrameConfigMajTest : public SaisieEnPlaceEssai {
protected:
    void SetUp() override {
        // The services are declared in a registry of the test's own.
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale,
                                   (FDossier.Chemin() / "registre").string());
        // The service's pipes are kept in the test's temporary folder, apart from those of other
        // tests.
        Service = Creer<essai::TServiceMajEssai>((FDossier.Chemin() / "tubes").string(), true);
        TypeProcessusClientSvcMaj processus;
        processus.IdProcessus = 4242;
        processus.NomExecutable = u"/opt/velmont/console";
        Info = Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, kCourante,
                                              TypePlateforme::linux64, FRANCE, 1);
        // The settings file is in the temporary folder as well, so each test begins with the
        // default settings and leaves none behind.
        BasNiveau = Creer<TClientBasNiveauSvcMaj>(
            RefPtr<IInformationApplication>(Info.get()),
            RefPtr<IPersistanceParametresApplicatif>(
                TPersistanceParametresApplicatif::CreateFichier(
                    Utf8VersUtf16((FDossier.Chemin() / "config.xcfg").string()), nullptr,
                    u"2024.1.0.5")),
            ParamClientSvcMajParDefaut(), processus, TypeConfianceSvcMaj{},
            RefPtr<IProgrammationMajSvcMaj>(), TypeVersion{});
        // Client is built over BasNiveau and shares it: a setting made on one is what the frame
        // reads through the other.
        Client = Creer<TClientSvcMaj>(RefPtr<IClientBasNiveauSvcMaj>(BasNiveau.get()));
        Forme->SetBounds(0, 0, 640, 400);
    }
    void TearDown() override {
        // The frame is deleted first, as it was given the client released further down.
        delete Frame;
        Frame = nullptr;
        // The simulated keyboard is removed so that keys held in one test don't change the mode of
        // the next.
        EtatClavier::Installer(nullptr);
        // Services that a test started are stopped here. They are listed before the registry
        // folder is put back, since they are declared in the test's own.
        for (const std::string& nom : pf::ListerServices()) {
            pf::EtatService e;
            // The test on the process number matters: kill with 0 would signal the whole process
            // group of the tests, and with -1 every process it may signal.
            if (pf::EtatDuService(nom, e) && e.Processus > 0) ::kill(e.Processus, SIGKILL);
        }
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale, "");
        // The tests' hooks capture local variables by reference, so they must not remain installed
        // once the test is over.
        DefinirDemarreurServiceMaj(nullptr);
        DefinirOuvreurJournalMaj(nullptr);
        Client = nullptr;
        BasNiveau = nullptr;
    }

    // The service's proxies and its readiness, as the link hands them.
    void Connecter() {
        // The same object serves as both services. A test that doesn't call Connecter sees the
        // frame without a connection.
        BasNiveau->SurConnexionSvcMaj(RefPtr<IServiceSvcMaj>(Service.get()),
                                      RefPtr<IServiceSvcMajMajeure>(Service.get()));
        BasNiveau->SurPretAServir();
    }
    // Puts the client in a known state. With a connection the settings also reach the service, so
    // what it recorded is cleared afterwards and later checks see only what the frame sends.
    void Regler(TypeOptionsSvcMaj AOptions, std::int32_t AHeure, bool ADemarrage = false) {
        TypeParamClientSvcMaj p{};
        p.OptionsMaj = AOptions;
        p.HeureMaj = AHeure;
        p.MajDemarrage = ADemarrage;
        BasNiveau->SetParam(p);
        Service->OptionsRecues.reset();
        // -1 can't be an hour in minutes, so it marks that none was received.
        Service->HeureRecue = -1;
    }
    TFrameConfigMaj& Ouvrir(bool AAvance = false) {
        // The keyboard is installed before the frame is built: with both keys held it opens in
        // advanced mode, with neither in simple mode.
        EtatClavier::Installer(Creer<TClavierTenuEssai>(AAvance, AAvance));
        // The previous frame is destroyed, so a reference returned by an earlier call must no
        // longer be used.
        delete Frame;
        Frame = new TFrameConfigMaj(Forme.get());
        Frame->SetParent(Forme.get());
        // The frame reads the client's state when it is shown, so a test prepares that state
        // before calling Ouvrir.
        Frame->Show(RefPtr<IClientSvcMaj>(Client.get()));
        return *Frame;
    }
    // Gives the text expected from a resource, with the program's name put in its place.
    String Texte(const ChaineRessource& ARes, bool AAvecNom = true) {
        const String t = ChargerChaineRessource(ARes);
        return AAvecNom ? Format(t, {String(u"ORVANNE")}) : t;
    }

    TDossierTemporaire FDossier;
    // Members are built in the order of declaration, so FDossier must stay above this line, which
    // uses its path.
    TVariableEnvironnement FServices{"VELMONT_SERVICES", (FDossier.Chemin() / "services").string()};
    TVariableEnvironnement FMode{"VX_SERVICE_CAW", std::nullopt};
    RefPtr<essai::TServiceMajEssai> Service;
    RefPtr<TInformationApplication> Info;
    RefPtr<TClientBasNiveauSvcMaj> BasNiveau;
    RefPtr<TClientSvcMaj> Client;
    TFrameConfigMaj* Frame = nullptr;
};

TEST_F(FrameConfigMajTest, AHeureFixeLaCaseSimpleActiveLaMiseAJourEtLHeure) {
    Connecter();
    // The hour is chosen but automatic updates are off, which is why the simple box starts
    // unticked.
    Regler(Options({osmMajHeureFixe}), 90);
    TFrameConfigMaj& f = Ouvrir();
    EXPECT_FALSE(f.ModeAvance());
    EXPECT_FALSE(f.gbMajAutomatique->Visible());
    EXPECT_TRUE(f.PanelMajHeureFixe->Visible());
    EXPECT_FALSE(f.cbMajDesQuePossible->Visible());
    EXPECT_FALSE(f.cbMajHeureFixe->Checked());
    EXPECT_FALSE(f.edHeureMaj->Enabled());
    // 90 minutes give 01:30. The hour is shown even while it can't be changed.
    EXPECT_EQ(U8(f.edHeureMaj->Caption()), "01:30");
    // Right of the box, centred on it.
    EXPECT_EQ(f.edHeureMaj->Left(), f.cbMajHeureFixe->Left() + f.cbMajHeureFixe->Width() + 5);
    EXPECT_EQ(f.edHeureMaj->Top() + f.edHeureMaj->Height() / 2,
              f.cbMajHeureFixe->Top() + f.cbMajHeureFixe->Height() / 2);
    EXPECT_FALSE(Service->OptionsRecues.has_value()) << "showing sends nothing";

    // Ticking adds osmMajAutomatique to the option already there and leaves the hour at 90.
    f.cbMajHeureFixe->SetChecked(true);
    EXPECT_EQ(BasNiveau->GetParam().OptionsMaj, Options({osmMajAutomatique, osmMajHeureFixe}));
    EXPECT_EQ(BasNiveau->GetParam().HeureMaj, 90);
    // The optional must hold a value before it is read below, hence an ASSERT.
    ASSERT_TRUE(Service->OptionsRecues.has_value()) << "the service is told at once";
    EXPECT_EQ(*Service->OptionsRecues, Options({osmMajAutomatique, osmMajHeureFixe}));
    EXPECT_EQ(Service->HeureRecue, 90);
    EXPECT_TRUE(f.edHeureMaj->Enabled());

    // Unticking removes the automatic option alone; the choice of a fixed hour is kept for the
    // next time.
    f.cbMajHeureFixe->SetChecked(false);
    EXPECT_EQ(BasNiveau->GetParam().OptionsMaj, Options({osmMajHeureFixe}));
    EXPECT_FALSE(f.edHeureMaj->Enabled());
}

TEST_F(FrameConfigMajTest, SansHeureFixeLaCaseSimpleGardeLaDerniereVersion) {
    Connecter();
    // The last argument turns on updates at start-up, a setting whose box isn't visible in this
    // mode.
    Regler(Options({osmDerniereVersion}), 0, true);
    TFrameConfigMaj& f = Ouvrir();
    EXPECT_FALSE(f.PanelMajHeureFixe->Visible());
    EXPECT_FALSE(f.edHeureMaj->Visible());
    ASSERT_TRUE(f.cbMajDesQuePossible->Visible());
    EXPECT_FALSE(f.cbMajDesQuePossible->Checked());
    EXPECT_EQ(U8(f.cbMajDesQuePossible->Caption()), "Activer la mise à jour automatique");
    // Start-up updates are offered only with the fixed hour in simple mode.
    EXPECT_FALSE(f.cbMajDemarrage->Visible());

    // The simple box changes one option and must leave osmDerniereVersion in the set, although no
    // control shows it here.
    f.cbMajDesQuePossible->SetChecked(true);
    EXPECT_EQ(BasNiveau->GetParam().OptionsMaj, Options({osmMajAutomatique, osmDerniereVersion}));
    EXPECT_TRUE(BasNiveau->GetParam().MajDemarrage) << "a control not shown keeps its value";
}

TEST_F(FrameConfigMajTest, LHeureChoisieEstEnregistreeEnMinutes) {
    Connecter();
    Regler(Options({osmMajAutomatique, osmMajHeureFixe}), 90);
    TFrameConfigMaj& f = Ouvrir();
    ASSERT_TRUE(f.edHeureMaj->Enabled());
    // The steps are queued before the click, because the entry opens during it and they act on the
    // open field.
    Puis([&] {
        ASSERT_NE(Champ(), nullptr) << "no entry over the hour";
        // The present "01:30" is selected so that the typing replaces it.
        Champ()->SelectAll();
        // Only digits are typed; the field supplies the separator, and 2315 is read as 23:15.
        TaperTexte("2315");
    });
    // Enter is a step of its own, after the typing, and validates the hour.
    Puis([&] { Touche(Qt::Key_Return); });
    f.edHeureMaj->Click();
    // 23 x 60 + 15 = 1395.
    EXPECT_EQ(f.HeureMaj(), 1395);
    EXPECT_EQ(U8(f.edHeureMaj->Caption()), "23:15");
    EXPECT_EQ(BasNiveau->GetParam().HeureMaj, 1395);
    EXPECT_EQ(Service->HeureRecue, 1395);
    // A change of hour must not alter the options sent with it.
    EXPECT_EQ(BasNiveau->GetParam().OptionsMaj, Options({osmMajAutomatique, osmMajHeureFixe}));
}

TEST_F(FrameConfigMajTest, EnModeAvanceLeGroupeCommandeLesBoutonsRadio) {
    Connecter();
    // 600 minutes, or 10:00, with automatic updates off.
    Regler(Options({osmMajHeureFixe}), 600);
    TFrameConfigMaj& f = Ouvrir(true);
    ASSERT_TRUE(f.ModeAvance());
    EXPECT_TRUE(f.gbMajAutomatique->Visible());
    EXPECT_FALSE(f.PanelMajHeureFixe->Visible());
    EXPECT_FALSE(f.cbMajDesQuePossible->Visible());
    EXPECT_TRUE(f.cbMajDemarrage->Visible());
    EXPECT_FALSE(f.gbMajAutomatique->CBChecked());
    // The radio button shows the stored choice even though the group is off and the button
    // disabled.
    EXPECT_TRUE(f.rbMajHeureFixe->Checked());
    EXPECT_FALSE(f.rbMajDesQuePossible->Checked());
    EXPECT_FALSE(f.rbMajHeureFixe->Enabled());
    EXPECT_FALSE(f.edHeureMaj->Enabled());
    // Connected and able to download: the advanced mode says so in green.
    EXPECT_TRUE(f.LabelConnecte->Visible());
    EXPECT_EQ(f.LabelConnecte->Caption(), Texte(FrameConfigMaj_RS_Connecte_S));
    EXPECT_EQ(f.LabelConnecte->Font().Color(), clGreen);

    // Ticking the group adds the automatic option and enables its buttons; the hour follows
    // because the fixed hour is the button selected.
    f.gbMajAutomatique->SetCBChecked(true);
    EXPECT_EQ(BasNiveau->GetParam().OptionsMaj, Options({osmMajAutomatique, osmMajHeureFixe}));
    EXPECT_TRUE(f.rbMajDesQuePossible->Enabled());
    EXPECT_TRUE(f.edHeureMaj->Enabled());
    // Choosing the other button removes osmMajHeureFixe from the set and disables the hour.
    f.rbMajDesQuePossible->SetChecked(true);
    EXPECT_EQ(BasNiveau->GetParam().OptionsMaj, Options({osmMajAutomatique}));
    EXPECT_FALSE(f.edHeureMaj->Enabled());
    // The hour survives the change, so a return to the fixed hour would find 10:00 again.
    EXPECT_EQ(BasNiveau->GetParam().HeureMaj, 600);
}

TEST_F(FrameConfigMajTest, LEtatDeLaConnexionSeLitDansLeLibelle) {
    // Not connected: red, and nothing to ask of the service.
    {
        TFrameConfigMaj& f = Ouvrir();
        EXPECT_TRUE(f.LabelConnecte->Visible());
        EXPECT_EQ(f.LabelConnecte->Caption(), Texte(FrameConfigMaj_RS_NonConnecte_S));
        // The text is also compared with a literal, since the line above would accept any wording
        // of the resource.
        EXPECT_EQ(U8(f.LabelConnecte->Caption()),
                  "ORVANNE ne parvient pas à accéder au service de mise à jour.");
        EXPECT_EQ(f.LabelConnecte->Font().Color(), clRed);
        // Without a connection there is no service to search with or to read a journal from.
        EXPECT_FALSE(f.btnRechercherMaj->Enabled());
        EXPECT_FALSE(f.btnJournal->Enabled());
        EXPECT_FALSE(f.hlAction->Visible());
    }
    Connecter();
    // Connected, the download site out of reach: orange, in both modes.
    Service->TelechargementAccessible = false;
    // The frame is built again for each mode, as the mode depends on the keys held at that time.
    for (bool avance : {false, true}) {
        SCOPED_TRACE(avance ? "advanced" : "simple");
        TFrameConfigMaj& f = Ouvrir(avance);
        EXPECT_TRUE(f.LabelConnecte->Visible());
        EXPECT_EQ(f.LabelConnecte->Caption(),
                  Texte(FrameConfigMaj_RS_TelechargementInaccessible_S));
        EXPECT_EQ(f.LabelConnecte->Font().Color(), TColor{42495});
        // The journal stays available: it needs the service, not the download site.
        EXPECT_TRUE(f.btnJournal->Enabled());
    }
    // All is well: the simple mode says nothing.
    Service->TelechargementAccessible = true;
    // Opened again in simple mode, where the label appears only to report a problem.
    TFrameConfigMaj& f = Ouvrir();
    EXPECT_FALSE(f.LabelConnecte->Visible());
    EXPECT_TRUE(f.btnJournal->Enabled());
}

TEST_F(FrameConfigMajTest, UneVersionPlusRecenteEstRecommandee) {
    Connecter();
    // Automatic updates without osmDerniereVersion: the latest version isn't followed.
    Regler(Options({osmMajAutomatique}), 0);
    // Nothing known and no latest version followed: no search to offer,
    // the journal button takes its place.
    DefinirOuvreurJournalMaj([](const RefPtr<IClientSvcMaj>&, const TypeCategoriesJournal&) {});
    {
        TFrameConfigMaj& f = Ouvrir();
        EXPECT_FALSE(f.btnRechercherMaj->Visible());
        EXPECT_TRUE(f.btnJournal->Visible());
        // The two buttons share the same left edge here, which leaves no gap where the search
        // would be.
        EXPECT_EQ(f.btnJournal->Left(), f.btnRechercherMaj->Left());
        EXPECT_TRUE(f.LabelMeilleureVersion->Caption().empty());
    }
    // It differs from the program's 2024.1.0.5 in the third part, 2 against 0, and that is enough
    // to be newer.
    const TypeVersion plusRecente{2024, 1, 2, 5};
    BasNiveau->SetMeilleureVersion(plusRecente);
    TFrameConfigMaj& f = Ouvrir();
    EXPECT_TRUE(f.btnRechercherMaj->Visible());
    // With the search visible, the journal button moves to its right.
    EXPECT_GT(f.btnJournal->Left(), f.btnRechercherMaj->Left());
    const String attendu = Format(ChargerChaineRessource(FrameConfigMaj_RS_MajDisponible_S),
                                  {Info->GetLibelleDeVersion(plusRecente, 4, 0)});
    EXPECT_EQ(f.LabelMeilleureVersion->Caption(), attendu);
    // The opening words are checked apart from the formatted text, which comes from the same
    // resource as the frame's.
    EXPECT_NE(U8(attendu).find("Il existe une mise à jour plus récente : "), std::string::npos);
    EXPECT_EQ(f.LabelMeilleureVersion->Font().Color(), clRed);
    // The same version as ours is nothing to recommend.
    BasNiveau->SetMeilleureVersion(kCourante);
    // This call destroys the frame behind f, so the last check uses the new one.
    TFrameConfigMaj& g = Ouvrir();
    EXPECT_TRUE(g.LabelMeilleureVersion->Caption().empty());
}

TEST_F(FrameConfigMajTest, LeJournalDemandeHistSaufAvecShiftEtCtrl) {
    Connecter();
    std::vector<TypeCategoriesJournal> demandes;
    // Kept for a comparison of identity only; it owns nothing.
    IClientSvcMaj* source = nullptr;
    DefinirOuvreurJournalMaj(
        [&](const RefPtr<IClientSvcMaj>& AClient, const TypeCategoriesJournal& ACategories) {
            source = AClient.get();
            demandes.push_back(ACategories);
        });
    TFrameConfigMaj& f = Ouvrir();
    f.btnJournal->Click();
    // The keyboard is replaced while the frame stays open: the keys are read at the click, not
    // when the frame was built.
    EtatClavier::Installer(Creer<TClavierTenuEssai>(true, true));
    f.btnJournal->Click();
    // One key alone isn't enough, so the third request is expected to ask for HIST like the first.
    EtatClavier::Installer(Creer<TClavierTenuEssai>(true, false));
    f.btnJournal->Click();
    // The count is asserted before the entries are indexed.
    ASSERT_EQ(demandes.size(), 3u);
    EXPECT_EQ(demandes[0], TypeCategoriesJournal{u"HIST"});
    EXPECT_TRUE(demandes[1].empty()) << "Shift and Ctrl: every entry";
    EXPECT_EQ(demandes[2], TypeCategoriesJournal{u"HIST"});
    EXPECT_EQ(source, static_cast<IClientSvcMaj*>(Client.get()));
}

TEST_F(FrameConfigMajTest, UnServiceArreteSeDemarreParLeLien) {
    // The path of the running test program, which is used again as the program of the service.
    const std::string programme = fs::read_symlink("/proc/self/exe").string();
    // The service is declared with a filter that makes the test program run a single test, the one
    // that acts as the service's body.
    ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
        kNomServiceMaj, u"Mise à jour", u"Un service d'essai", Utf8VersUtf16(programme),
        u"--gtest_filter=ServiceConfigAdminWindowsEssai.Corps", u"", u"", {}, false, false));
    // 1 is the stopped state and 4 the running one, as in the Windows service API.
    ASSERT_EQ(TServiceControlManager::EtatDuServiceNT(kNomServiceMaj), 1u);
    Connecter();
    std::vector<String> demarres;
    // Declared outside the function below, which uses it each time it is called and captures it by
    // reference.
    RefPtr<IAttente> attente = Creer<TAttenteBloquante>();
    // The frame doesn't start the service itself but calls this function with its name. It records
    // the name, then asks for state 4.
    DefinirDemarreurServiceMaj([&](const String& ANom) {
        demarres.push_back(ANom);
        std::uint32_t obtenu = 0, code = 0;
        TServiceControlManager::ChangerEtatServiceNT(ANom, 4, attente.get(), obtenu, code);
    });
    TFrameConfigMaj& f = Ouvrir(true);
    // Only the stopped service is told, whatever the connection says.
    EXPECT_EQ(U8(f.LabelConnecte->Caption()), "Le service de mise à jour est arrêté.");
    EXPECT_EQ(f.LabelConnecte->Font().Color(), clRed);
    ASSERT_TRUE(f.hlAction->Visible());
    EXPECT_EQ(U8(f.hlAction->Caption()), "Démarrer le service de mise à jour");

    // The checks follow the click directly, so the start and the new reading of the state both
    // happen within it.
    f.hlAction->Click();
    ASSERT_EQ(demarres.size(), 1u);
    EXPECT_EQ(U8(demarres[0]), "MajVelmontService");
    EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(kNomServiceMaj), 4u);
    // The link was there only for the stopped service. The connection made earlier can now be
    // reported, so the label turns green.
    EXPECT_FALSE(f.hlAction->Visible());
    EXPECT_EQ(f.LabelConnecte->Caption(), Texte(FrameConfigMaj_RS_Connecte_S));
    EXPECT_EQ(f.LabelConnecte->Font().Color(), clGreen);
}

TEST_F(FrameConfigMajTest, LActionOuvreLeCadreSurLeClientDuProgramme) {
    Connecter();
    Regler(Options({osmMajHeureFixe}), 90);
    TAction_MiseAJour action;
    EXPECT_EQ(U8(action.GetCaption()), "Mise à jour ...");
    // The action receives no client: it finds it in this dictionary, which must be filled before
    // Execute.
    TSingletonDictionnaireExtensions::AjouterExtensions({IClientSvcMaj::IID},
                                                        static_cast<IClientSvcMaj*>(Client.get()));
    String titre;
    String heure;
    // It starts at true, the opposite of what is expected, so the test fails if the dialog is
    // never looked at.
    bool fixe = true;
    // The box in front, once shown, is looked at, then closed.
    TVeilleBoiteEssai veille([&](TVXCustomBoiteDeDialogue& ABoite) {
        titre = ABoite.Caption();
        // If the dialog held another control the cast would give null, and heure and fixe would
        // keep values that the checks below reject.
        if (auto* cadre = dynamic_cast<TFrameConfigMaj*>(ABoite.Controle())) {
            heure = cadre->edHeureMaj->Caption();
            fixe = cadre->cbMajHeureFixe->Checked();
            // An entry in the dialog reaches the program's client.
            cadre->cbMajHeureFixe->SetChecked(true);
        }
    });
    EXPECT_TRUE(action.Execute());
    // The dictionary outlasts the test, so the client is taken out before the fixture releases it.
    TSingletonDictionnaireExtensions::SupprimerExtension(IClientSvcMaj::IID);
    EXPECT_EQ(U8(titre), "Mise à jour");
    EXPECT_EQ(U8(heure), "01:30");
    EXPECT_FALSE(fixe);
    // The box ticked inside the dialog changed the same client as the program's, with the fixed
    // hour kept in the set.
    EXPECT_EQ(BasNiveau->GetParam().OptionsMaj, Options({osmMajAutomatique, osmMajHeureFixe}));
}

}  // namespace
}  // namespace vx::tests
