// The console's application: the start-up chooser, the services its phases
// register and remove in order, the refusals of phase 1, a second console
// of the same mode, and a console run against the test server.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "application/dossiers/DossierSpecial.h"
#include "application/identite/InformationApplication.h"
#include "application/instances/GestionInstancesApplication.h"
#include "application/localisation/GestionIcu.h"
#include "application/modes/ApplicationFermetureApplicationSoeurs.h"
#include "application/modes/ApplicationInstallationAdminADistance.h"
#include "application/rapports/GestionRapportErreur.h"
#include "application/recherche/ParametresRechercheUDP.h"
#include "application/requetes/I_RequeteHttpThread.h"
#include "application/serveursdistants/I_ListeServeursAdministresADistance.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/application/ApplicationAdminServeurHttpOV.h"
#include "console/application/ChoixApplication.h"
#include "console/application/RecensementApplicationConsole.h"
#include "console/barre/BarreServeursAdministrables.h"
#include "console/miseajour/FabriqueClientSvcMajConsole.h"
#include "console/principale/FormePrincipaleAdminServeur.h"
#include "console/registre/GestionServeursAdministres.h"
#include "console/tests/ClientSvcMajNeutreEssai.h"
#include "console/tests/ReponsesDialoguesEssai.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "platform/registre/Registre.h"
#include "platform/synchronisation/MutexNomme.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"
#include "testing/serveur_essai/administration/ServiceAdministrationApplicatifEssai.vxd.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/verrouillage/VerrouillageAdmin.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/drawing/images/Ressources.h"
#include "ui/forms/fiches/PositionFenetre.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"
#include "updates/client/ClientSvcMaj.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"

namespace vx::tests {
namespace {

// Runs the console's real application in the test process and checks it phase by phase.
// TConsoleObservee derives from it and notes what it registers, removes, asks and reports, while
// the fixture supplies the loop, the windows and private folders. A test builds a console with its
// command line, sets flags or PendantExecution, calls Execute and compares the notes. Services
// live in a process-wide dictionary and are gone after phase 3, so whatever needs them is read
// inside PendantExecution and copied to locals. A few tests ask the chooser for an application
// without running it.
RefPtr<IInformationApplication> IdentiteEssai() {
    return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0));
}

// The fourteen services of the console, in the order phase 1 registers them.
const std::vector<TGUID>& ServicesConsole() {
    // Ranks are places in this table counted from 1: IPileGestionMessageSimple is 1,
    // IParametresRechercheUDP is 14. The expected lists in the tests use these numbers, so a
    // service inserted here shifts all those after it.
    static const std::vector<TGUID> services = {IPileGestionMessageSimple::IID,
                                                IGestionSkin::IID,
                                                IGestionCacheImages::IID,
                                                IGestionTraitementDiffere::IID,
                                                ISessionsClientsHttp::IID,
                                                kIID_IStockageParametresInternet,
                                                IListeServeursAdministresADistance::IID,
                                                IMonsieurFiche::IID,
                                                kIID_IClientSvcMaj,
                                                IGestionServeursAdministres::IID,
                                                IGestionInstancesApplication::IID,
                                                IVerrouillageAdministrationAuthentification::IID,
                                                IGestionRapportErreur::IID,
                                                IParametresRechercheUDP::IID};
    return services;
}

// Turns identifiers into ranks, keeping their order and any duplicate. Those outside the table,
// such as IDossierSpecial, are dropped, so the comparisons are not disturbed by other
// registrations.
std::vector<int> RangsServices(const std::vector<TGUID>& AGuids) {
    std::vector<int> rangs;
    for (const TGUID& g : AGuids) {
        const auto& s = ServicesConsole();
        const auto trouve = std::find(s.begin(), s.end(), g);
        if (trouve != s.end()) rangs.push_back(static_cast<int>(trouve - s.begin()) + 1);
    }
    return rangs;
}

// An update client that only says it is there.
class TClientSvcMajEssai : public tests::TClientSvcMajNeutre {};

// The console with its registrations watched, its folder check and its
// ICU answered by the test, and its run ended by the test once the main
// loop turns.
class TConsoleObservee : public TApplicationAdminServeurHttpOV {
public:
    TConsoleObservee(RefPtr<IInformationApplication> AInformation,
                     RefPtr<IBouclePrincipale> ABoucle, std::filesystem::path ADossier)
        : TApplicationAdminServeurHttpOV(std::move(AInformation), std::move(ABoucle)),
          FDossier(std::move(ADossier)) {}

    // Swaps the object before the base registers it, so the rest of phase 1 already works with the
    // test's folders or without ICU.
    void AjouterExtension(const TGUID& AGuid, IInterface* AExtension) override {
        // The folders of the test, in place of the user's.
        if (AGuid == IDossierSpecial::IID && !FDossiersEssai) {
            // Made at the first registration and kept in a member: the base is given a raw
            // pointer, and the object has to live as long as the console does. A later
            // registration of the same service passes through unchanged.
            FDossiersEssai = RefPtr<IDossierSpecial>(
                Creer<TDossierSpecial>(Get<IInformationApplication>().get(), nullptr, nullptr));
            FDossiersEssai->SetDossierApplication(Utf8VersUtf16((FDossier / "app").string()));
            AExtension = FDossiersEssai.get();
        }
        // Looked at when ICU is registered, so the flag has to be set before Execute.
        if (AGuid == IGestionIcu::IID && IcuAbsente)
            AExtension = static_cast<IGestionIcu*>(FIcuAbsente.get());
        // Noted ahead of the base call, so the attempt is on record even if the registration
        // throws.
        Ajouts.push_back(AGuid);
        TApplicationAdminServeurHttpOV::AjouterExtension(AGuid, AExtension);
    }
    void SupprimerExtension(const TGUID& AGuid) override {
        // Has to be asked before the base call, which takes the entry out. A removal requested for
        // a service that was not registered is left out of the notes, which is why ranks absent
        // from Ajouts are absent here too.
        if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().Connait(AGuid))
            Suppressions.push_back(AGuid);
        TApplicationAdminServeurHttpOV::SupprimerExtension(AGuid);
    }

    std::vector<TGUID> Ajouts, Suppressions;
    // Kept apart by phase, so a test can tell a refusal at start-up from an error during the run.
    std::vector<String> Questions, ErreursPhase1, ErreursPhase2;
    bool Ecriture = true;
    bool IcuAbsente = false;
    // Stays false when phase 1 fails, because phase 2 is then skipped; it becomes true for a
    // second console that shows nothing.
    bool FinExecutionFaite = false;
    // Run once the main loop turns; the run then ends.
    std::function<void(TConsoleObservee&)> PendantExecution;

protected:
    // The flag can turn a yes into a no but not the reverse: with Ecriture true the real check
    // decides, with false it is not even called. No folder is changed to play the refusal.
    bool PeutEcrireDans(const String& ADossier) override {
        return Ecriture && TApplicationAdminServeurHttpOV::PeutEcrireDans(ADossier);
    }
    // Records the question and declines, so the program has to give up without correcting the
    // rights.
    bool AccepterCorrectionDroits(const String& AQuestion) override {
        Questions.push_back(AQuestion);
        return false;
    }
    void ErreurInitialisation(const String&, const String& AMessage) override {
        ErreursPhase1.push_back(AMessage);
    }
    void ErreurExecution(const String&, const String& AMessage) override {
        ErreursPhase2.push_back(AMessage);
    }
    // The base prepares first, so the services and the window exist when the hook runs. The delay
    // of 0 puts the hook off until the loop's first turn instead of running it here.
    void PreparerExecution() override {
        TApplicationAdminServeurHttpOV::PreparerExecution();
        // Bound to this console: a console whose loop never turned (a
        // second one of its mode) must not have it run in a later test.
        QTimer::singleShot(0, &FContexte, [this] {
            // An ASSERT or an early return in the hook leaves the hook alone, so the line below
            // still ends the run.
            if (PendantExecution) PendantExecution(*this);
            // Called with or without a hook, which is why a test that sets none also gets back
            // from Execute.
            TerminerApplication();
        });
    }
    // The flag is set ahead of the base call, so it shows that the step was reached, whatever the
    // base then does.
    void FinExecution() override {
        FinExecutionFaite = true;
        TApplicationAdminServeurHttpOV::FinExecution();
    }

private:
    class TIcuAbsente : public Implements<TObjetInterfacable, IGestionIcu> {
    public:
        // The answer phase 1 refuses to start on; the two comparators below are there because the
        // interface demands them.
        bool IcuDisponible() override { return false; }
        RefPtr<IComparateurChaines> ComparateurPourLcid(int, TypeLcid) override { return {}; }
        RefPtr<IComparateurChaines> ComparateurPourLocale(int, const String&) override {
            return {};
        }
    };
    std::filesystem::path FDossier;
    QObject FContexte;
    RefPtr<IDossierSpecial> FDossiersEssai;
    // Created for each console but registered only under IcuAbsente. The member keeps it alive
    // behind the raw pointer passed on at registration.
    RefPtr<TIcuAbsente> FIcuAbsente = Creer<TIcuAbsente>();
};

// Each test gets its own loop, folders, registry and locks, so consoles run one after another
// without finding each other's settings.
class ApplicationConsole : public TestReglagesRestaures {
protected:
    ApplicationConsole() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        // Machine-wide locks are kept in the test's folder, so one held outside the test is not
        // met here.
        plateforme::DefinirDossierVerrousMachine((FDossier / "verrous").string());
        // Both registry roots lead to folders of the test; a window placement saved during a run
        // ends up there and not among the user's settings.
        for (auto [racine, nom] :
             {std::pair{plateforme::RacineRegistre::MachineLocale, "hklm"},
              std::pair{plateforme::RacineRegistre::UtilisateurCourant, "hkcu"}})
            ReglerVers<std::string>(
                [racine](const std::string& d) { plateforme::DefinirDossierRegistre(racine, d); },
                "", (FDossier / nom).string());
    }
    ~ApplicationConsole() override {
        plateforme::DefinirDossierVerrousMachine("");
        // Tests replace makers in this process-wide record or clear it, so the copy taken when the
        // fixture was built is put back.
        RecensementApplicationConsole() = FRecensementAvant;
    }

    // Puts the program's path in front, so the caller's first word is the first one after it, the
    // place where a mode's name is looked for. The list is taken by value, and the caller's own
    // stays as it was.
    void Parametres(std::vector<String> AMots) {
        AMots.insert(AMots.begin(), u"/opt/velmont/Console");
        DefinirParametresEssai(std::move(AMots));
    }
    // The command line is set before the console is built. It belongs to the process, so building
    // another console replaces the words of the one before.
    std::unique_ptr<TConsoleObservee> Console(std::vector<String> AMots) {
        Parametres(std::move(AMots));
        return std::make_unique<TConsoleObservee>(
            IdentiteEssai(), RefPtr<IBouclePrincipale>(Boucle.get()), FDossier.Dossier("donnees"));
    }

    RefPtr<TBoucleQt> Boucle;
    // Declared above the environment variables because their initialisers take folders from it,
    // and destroyed after them.
    TDossierTemporaire FDossier;
    TVariableEnvironnement FDonnees{"XDG_DATA_HOME", FDossier.Dossier("xdg-data").string()};
    TVariableEnvironnement FConfig{"XDG_CONFIG_HOME", FDossier.Dossier("xdg-config").string()};
    TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};

private:
    TypeRecensementApplicationConsole FRecensementAvant = RecensementApplicationConsole();
};

struct CasChoix {
    std::vector<String> Mots;
    const char* Attendu;  // "console", "config", "maj", "installation", "fermeture", "import"
    // Compared for the test's own two modes; the other rows leave it empty.
    const char* Parametre;
};

// Keeps which maker was called and with what parameter, so the chooser can be checked without the
// real modes.
class TModeEssai : public TApplicationVelmont {
public:
    // Built without an identity or a loop, as it is created by the chooser and then examined, not
    // run.
    TModeEssai(std::string AGenre, String AParametre)
        : TApplicationVelmont(u"ModeEssai", nullptr, nullptr),
          Genre(std::move(AGenre)),
          Parametre(std::move(AParametre)) {}
    std::string Genre;
    String Parametre;

protected:
    void Executer() override {}
    void ErreurInitialisation(const String&, const String&) override {}
    void ErreurExecution(const String&, const String&) override {}
    void ErreurTerminaison(const String&, const String&) override {}
};

// Tells the application's kind from its class. A null pointer fails each dynamic_cast and gives
// "autre", as does a class not listed here.
std::string GenreDe(TApplicationVelmont* AApplication) {
    if (auto* mode = dynamic_cast<TModeEssai*>(AApplication)) return mode->Genre;
    if (dynamic_cast<TApplicationAdminServeurHttpOV*>(AApplication)) return "console";
    if (dynamic_cast<TApplicationInstallationAdminADistance*>(AApplication)) return "installation";
    if (dynamic_cast<TApplicationFermetureApplicationSoeurs*>(AApplication)) return "fermeture";
    return "autre";
}

TEST_F(ApplicationConsole, LeChoixDuModeSuitLePremierMotExactementPuisMaj) {
    // Replaces whatever maker is recorded under this name for the length of the test; the
    // fixture's destructor undoes it.
    RecensementApplicationConsole().Modes[kModeConfigAdminWindows] =
        [](RefPtr<IInformationApplication>, const String& AParametre) {
            return std::make_unique<TModeEssai>("config", AParametre);
        };
    RecensementApplicationConsole().Modes[kModeMiseAJour] = [](RefPtr<IInformationApplication>,
                                                               const String& AParametre) {
        return std::make_unique<TModeEssai>("maj", AParametre);
    };
    // The rows fix the order of choice. CONFIG_ADMIN_WINDOWS wins over "-maj", but in first place
    // and in capitals only: after "x" or in small letters it gives the console. "-maj" counts from
    // the second place too, and wins over INSTALLATION_ADMINADISTANCE.
    const CasChoix cas[] = {
        {{u"CONFIG_ADMIN_WINDOWS", u"p"}, "config", "p"},
        {{u"CONFIG_ADMIN_WINDOWS", u"p", u"-maj"}, "config", "p"},
        {{u"x", u"CONFIG_ADMIN_WINDOWS"}, "console", ""},
        {{u"config_admin_windows"}, "console", ""},
        {{u"x", u"-maj"}, "maj", ""},
        {{u"INSTALLATION_ADMINADISTANCE", u"-maj"}, "maj", ""},
        {{u"INSTALLATION_ADMINADISTANCE"}, "installation", ""},
        {{u"FERMETUREAPPSOEURS"}, "fermeture", ""},
        {{}, "console", ""},
    };
    for (const CasChoix& c : cas) {
        Parametres(c.Mots);
        std::unique_ptr<TApplicationVelmont> application =
            CreerApplication(IdentiteEssai(), RefPtr<IBouclePrincipale>(Boucle.get()));
        // Used to label failures; the row without words has an empty label.
        const std::string premier = c.Mots.empty() ? "" : Utf16VersUtf8(c.Mots[0]);
        EXPECT_EQ(GenreDe(application.get()), c.Attendu) << premier;
        if (auto* mode = dynamic_cast<TModeEssai*>(application.get())) {
            EXPECT_EQ(Utf16VersUtf8(mode->Parametre), c.Parametre) << premier;
        }
    }
}

TEST_F(ApplicationConsole, LaConsoleEstLeProduit4Genre9AvecSesPortsInterdits) {
    const RefPtr<IInformationApplication> identite = CreerIdentiteConsole();
    EXPECT_EQ(identite->GetProduit(), PZX_OV);
    EXPECT_EQ(static_cast<int>(identite->GetGenre()), 9);
    Parametres({});
    std::unique_ptr<TApplicationVelmont> application =
        CreerApplication(IdentiteEssai(), RefPtr<IBouclePrincipale>(Boucle.get()));
    auto* console = dynamic_cast<TApplicationAdminServeur*>(application.get());
    ASSERT_NE(console, nullptr);
    // 21200 is also the default UDP port of the server search, checked in the local console's test
    // below.
    EXPECT_EQ(console->GetPortsInterdits(), (std::vector<std::uint16_t>{21200, 21201}));
}

TEST_F(ApplicationConsole, UnModeQueCeProgrammeNAPasEchoueEnLeNommant) {
    // With no mode recorded, the chooser still recognises the words but has nothing to create.
    RecensementApplicationConsole().Modes.clear();
    for (const char16_t* mot : {u"CONFIG_ADMIN_WINDOWS", u"-maj"}) {
        Parametres({mot});
        try {
            CreerApplication(IdentiteEssai(), RefPtr<IBouclePrincipale>(Boucle.get()));
            // Reached when no exception was thrown, which would otherwise go unnoticed.
            ADD_FAILURE() << "no error for " << Utf16VersUtf8(mot);
        } catch (const Exception& e) {
            // The message names the mode without its dash: "-maj" is looked for as "maj", in
            // quotes, so that a longer word containing it does not match.
            const std::string nom = Utf16VersUtf8(mot[0] == u'-' ? String(mot + 1) : String(mot));
            EXPECT_NE(Utf16VersUtf8(e.Message()).find("\"" + nom + "\""), std::string::npos)
                << Utf16VersUtf8(e.Message());
        }
    }
}

TEST_F(ApplicationConsole, LaConsoleLocaleInscritSesServicesPuisLesRetireDansLOrdre) {
    auto console = Console({});
    // All start false, so a hook that did not run fails the checks after Execute instead of
    // passing them.
    bool fenetre = false, udp = false, fabriques = false, placementRelu = false;
    String slot, clefFenetres;
    console->PendantExecution = [&](TConsoleObservee& AConsole) {
        // A skinned window's placement goes under the program's key.
        clefFenetres = ClefApplication();
        TForm fiche(nullptr);
        fiche.SetBounds(40, 30, 320, 200);
        SauvegarderPosition(fiche, {}, u"");
        TPositionFenetre position;
        // The placement is written at 40, 30 and read back through the same key, which proves that
        // saving and reading agree while the console runs.
        placementRelu = LirePosition(fiche, {}, u"", position) && position.Rect.Left == 40 &&
                        position.Rect.Top == 30;
        // The request maker, read by putting it back at once.
        TFabriqueRequeteHttpThread requetes = DefinirFabriqueRequeteHttpThread({});
        fabriques = GetFabriqueTraitementsSessions() != nullptr && static_cast<bool>(requetes);
        // Setting an empty maker returned the current one, so up to this line the program has
        // none; no request may start in between.
        DefinirFabriqueRequeteHttpThread(std::move(requetes));
        fenetre = AConsole.FormePrincipale() != nullptr && AConsole.FormePrincipale()->Visible();
        const auto parametres = AConsole.Get<IParametresRechercheUDP>()->GetParametresParDefaut();
        udp = parametres == ParametresRechercheUDPParDefaut() && parametres.PortUdpServeur == 21200;
        // Copied out here because the instance service is removed before Execute returns.
        slot = AConsole.Get<IGestionInstancesApplication>()->GetNomInstance();
    };
    console->Execute();
    EXPECT_TRUE(console->ErreursPhase1.empty())
        << (console->ErreursPhase1.empty() ? "" : Utf16VersUtf8(console->ErreursPhase1[0]));
    EXPECT_TRUE(fenetre);
    EXPECT_TRUE(udp);
    EXPECT_TRUE(fabriques) << "the sessions' treatments and the request thread's maker";
    EXPECT_EQ(GetFabriqueTraitementsSessions(), nullptr) << "taken back in phase 3";
    EXPECT_NE(Utf16VersUtf8(slot).find("LOCAL"), std::string::npos) << Utf16VersUtf8(slot);
    EXPECT_FALSE(console->GetADistance());
    // Built from the test's identity: the product's name, then the first two numbers of version
    // 2024.1.0.5.
    EXPECT_EQ(Utf16VersUtf8(clefFenetres), "Software\\Velmont\\ORVANNE\\2024.1\\");
    EXPECT_TRUE(placementRelu);
    EXPECT_TRUE(ClefApplication().empty()) << "phase 3 lets the key go";
    // 6 (internet settings) and 9 (update client) come from layers this
    // test does not register.
    EXPECT_EQ(RangsServices(console->Ajouts),
              (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14}));
    // The exact reverse of the registrations: a service goes before those registered ahead of it,
    // which it may still be using.
    EXPECT_EQ(RangsServices(console->Suppressions),
              (std::vector<int>{14, 13, 12, 11, 10, 8, 7, 5, 4, 3, 2, 1}));
    for (const TGUID& g : ServicesConsole())
        EXPECT_FALSE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().Connait(g));
}

TEST_F(ApplicationConsole, UnServeurDistantDeLaLigneDeCommandeAjouteLeClientDeMiseAJour) {
    RefPtr<TClientSvcMajEssai> client = Creer<TClientSvcMajEssai>();
    // Supplies the update client in place of the program's maker. The returned pointer refers to
    // the object held by the test, so its identity can be compared below.
    RecensementApplicationConsole().CreerClientSvcMaj = [&](TApplicationAdminServeur&) {
        return RefPtr<IClientSvcMajSecondaire>(client.get());
    };
    // An address no one answers on: the console keeps trying, which is not
    // what this test looks at.
    auto console =
        Console({u"-AdminDistance", u"-AdresseServeur", u"127.0.0.1", u"-PortServeur", u"9"});
    String slot;
    bool deuxInterfaces = false;
    console->PendantExecution = [&](TConsoleObservee& AConsole) {
        slot = AConsole.Get<IGestionInstancesApplication>()->GetNomInstance();
        // Two checks in one: the dictionary knows the primary interface, and the secondary one
        // leads to the very object the maker returned.
        deuxInterfaces = TSingletonDictionnaireExtensions::GetDictionnaireExtensions().Connait(
                             kIID_IClientSvcMaj) &&
                         AConsole.Get<IClientSvcMajSecondaire>().get() ==
                             static_cast<IClientSvcMajSecondaire*>(client.get());
    };
    console->Execute();
    EXPECT_TRUE(console->ErreursPhase1.empty());
    EXPECT_TRUE(console->GetADistance());
    EXPECT_TRUE(deuxInterfaces);
    // The stored list is inactive: the slot stays the local one.
    EXPECT_NE(Utf16VersUtf8(slot).find("LOCAL"), std::string::npos) << Utf16VersUtf8(slot);
    // Against the local console's list, 9 now stands between 8 and 10; 6 is still absent.
    EXPECT_EQ(RangsServices(console->Ajouts),
              (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(RangsServices(console->Suppressions),
              (std::vector<int>{14, 13, 12, 11, 10, 9, 8, 7, 5, 4, 3, 2, 1}));
    // The secondary interface is not among the fourteen ranks, so its removal would go unseen in
    // the lists above.
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().Connait(
        IClientSvcMajSecondaire::IID));
}

// The program's own maker: the prompting client over the graphical
// low-level one, its settings in the shared file, left not connected with
// no service there.
TEST_F(ApplicationConsole, LaFabriqueDeLaConsoleCreeSonClientDeMiseAJour) {
    // An empty folder of this test, so no update service can be found in it.
    TDossierTemporaire tubes;
    // Declared after the folder it names, so the variable is put back before the folder goes.
    TVariableEnvironnement dossierTubes("VELMONT_TUBES_MACHINE", tubes.Chemin().string());
    RecenserClientSvcMajConsole();
    auto console =
        Console({u"-AdminDistance", u"-AdresseServeur", u"127.0.0.1", u"-PortServeur", u"9"});
    // "connecte" starts true because false is expected: a hook that did not run would otherwise
    // pass that check.
    bool graphique = false, memeObjet = false, connecte = true, reglagesEcrits = false;
    console->PendantExecution = [&](TConsoleObservee& AConsole) {
        RefPtr<IClientSvcMaj> client = AConsole.Get<IClientSvcMaj>();
        RefPtr<IClientSvcMajSecondaire> secondaire = AConsole.Get<IClientSvcMajSecondaire>();
        // The classes are checked at both levels, the client and the low-level client under it,
        // since either could be of another kind.
        graphique =
            dynamic_cast<TClientSvcMajGraphiqueSecondaire*>(secondaire.get()) &&
            dynamic_cast<TClientBasNiveauSvcMajGraphique*>(client->GetClientBasNiveau().get());
        // The secondary interface is converted to the primary one before comparing, so both
        // pointers are of the same type.
        memeObjet = static_cast<IClientSvcMaj*>(secondaire.get()) == client.get();
        connecte = client->EstConnecte();
        reglagesEcrits = !AConsole.FichierCommun()
                              ->GetNodeRoot()
                              ->SelectNodes(u"TypeParamClientSvcMajV1")
                              .empty();
    };
    console->Execute();
    EXPECT_TRUE(console->ErreursPhase1.empty());
    EXPECT_TRUE(graphique);
    EXPECT_TRUE(memeObjet);
    EXPECT_FALSE(connecte) << "no update service here";
    EXPECT_TRUE(reglagesEcrits) << "the defaults are written to the shared settings";
    EXPECT_FALSE(
        TSingletonDictionnaireExtensions::GetDictionnaireExtensions().Connait(IClientSvcMaj::IID));
}

TEST_F(ApplicationConsole, UnPortHorsDeUnA65535EchoueEnPhaseUnEnLeNommant) {
    // One value for each way to be wrong: above 65535, not a number, and below 1. Every value gets
    // a fresh console.
    for (const char16_t* port : {u"70000", u"abc", u"0"}) {
        auto console =
            Console({u"-AdminDistance", u"-AdresseServeur", u"h", u"-PortServeur", port});
        console->Execute();
        // Stops the test unless there is exactly one error, as the next check reads the first
        // element.
        ASSERT_EQ(console->ErreursPhase1.size(), 1u) << Utf16VersUtf8(port);
        EXPECT_NE(Utf16VersUtf8(console->ErreursPhase1[0]).find(Utf16VersUtf8(port)),
                  std::string::npos)
            << Utf16VersUtf8(console->ErreursPhase1[0]);
        EXPECT_EQ(console->FormePrincipale(), nullptr);
        EXPECT_FALSE(console->FinExecutionFaite) << "phase 2 is skipped";
        EXPECT_FALSE(console->Suppressions.empty()) << "phase 3 still runs";
    }
}

TEST_F(ApplicationConsole, SansIcuLaPhaseUnEchoueAvecSonMessage) {
    auto console = Console({});
    // Set before Execute, because the swap happens when phase 1 registers ICU.
    console->IcuAbsente = true;
    console->Execute();
    ASSERT_EQ(console->ErreursPhase1.size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(console->ErreursPhase1[0]),
              "La bibliothèque ICU (International Components for Unicode) n'est pas chargée.");
    EXPECT_FALSE(console->FinExecutionFaite);
}

TEST_F(ApplicationConsole,
       UnDossierNonInscriptibleDemandeSaCorrectionPuisEchoueSansChangerSesDroits) {
    // The same folder that XDG_DATA_HOME names in the fixture, hence the one the console would
    // work in.
    const std::filesystem::path donnees = FDossier.Dossier("xdg-data");
    struct stat avant {};
    ASSERT_EQ(::stat(donnees.c_str(), &avant), 0);
    auto console = Console({});
    console->Ecriture = false;
    console->Execute();
    ASSERT_EQ(console->Questions.size(), 1u);
    // rfind with position 0 tests the beginning of the text: the question goes on with the
    // folder's path, which changes from run to run.
    EXPECT_EQ(Utf16VersUtf8(console->Questions[0])
                  .rfind("Vous devez avoir les droits en écriture sur le dossier \"", 0),
              0u)
        << Utf16VersUtf8(console->Questions[0]);
    ASSERT_EQ(console->ErreursPhase1.size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(console->ErreursPhase1[0]), "Droits insuffisants");
    EXPECT_FALSE(console->FinExecutionFaite);
    struct stat apres {};
    ASSERT_EQ(::stat(donnees.c_str(), &apres), 0);
    // The whole mode is compared, so a change to any permission bit would show.
    EXPECT_EQ(apres.st_mode, avant.st_mode);
}

TEST_F(ApplicationConsole, UneSecondeConsoleDuMemeModeNeMontreRienEtTermineSesPhases) {
    // The first console of the mode holds its slot.
    const RefPtr<IInformationApplication> identite = IdentiteEssai();
    // Takes the slot with the same identity and the local mode, as a first console would. It is
    // declared before the second console and so holds the slot during the whole run.
    TGestionInstancesApplication premiere(*identite, false, 4, kModeInstanceLocal);
    ASSERT_TRUE(premiere.ReserverInstance(1));
    auto console = Console({});
    console->Execute();
    // Being second is not an error: the console stops quietly and InstanceRefusee() tells why.
    EXPECT_TRUE(console->ErreursPhase1.empty()) << Utf16VersUtf8(console->ErreursPhase1.at(0));
    EXPECT_TRUE(console->InstanceRefusee());
    EXPECT_EQ(console->FormePrincipale(), nullptr);
    EXPECT_TRUE(console->FinExecutionFaite);
    // Rank 14 leads the removals, so phase 1 had registered its last service before the console
    // was refused and phase 3 still cleared it.
    EXPECT_EQ(RangsServices(console->Suppressions).front(), 14);
}

TEST_F(ApplicationConsole,
       LaConsoleSurLeServeurDEssaiSeConnecteVerrouilleeEtSonLoginLaDeverrouille) {
    using namespace std::chrono_literals;
    // Port 0 leaves the choice of port to the system; the server's ready report gives the number
    // that goes on the console's command line.
    essai::TProcessusServeurEssai serveur({"--port", "0", "--profil", "serveur-http"}, false);
    ASSERT_TRUE(serveur.Demarre());
    const auto pret = serveur.AttendrePret(10s, true);
    ASSERT_TRUE(pret && pret->Port);
    auto console = Console({u"-AdminDistance", u"-AdresseServeur", u"127.0.0.1", u"-PortServeur",
                            Utf8VersUtf16(std::to_string(*pret->Port))});
    bool connecte = false, services = false, verrouille = false, affiche = false;
    bool deverrouille = false, exceptionRecue = false, rapportLu = false;
    std::vector<String> loginsProposes;
    int imprevus = 0;
    String erreur;
    console->PendantExecution = [&](TConsoleObservee& AConsole) {
        auto registre = AConsole.Get<IGestionServeursAdministres>();
        auto verrou = AConsole.Get<IVerrouillageAdministrationAuthentification>();
        TGestionServeurAdministreSignale* tcp = registre->GetServeur(kIdentifiantServeurTcp);
        // Leaves the hook, not the test. The flags then keep their false values and the checks
        // after Execute report the rest.
        ASSERT_NE(tcp, nullptr);
        // The hook is itself called from the loop, so it has to turn the loop by hand below,
        // otherwise no network event would be handled. The steady clock keeps the 15 s limit free
        // of changes to the system time.
        const auto fin = std::chrono::steady_clock::now() + 15s;
        // Connected, then the server's services fetched: the login needs
        // its authentication service.
        while (!(tcp->EstConnecte() && tcp->ServiceRecense(IServiceASAuthentification::IID)) &&
               std::chrono::steady_clock::now() < fin)
            Boucle->TraiterUnTour(nullptr, 50);
        connecte = tcp->EstConnecte();
        services = tcp->ServiceRecense(IServiceASAuthentification::IID);
        erreur = tcp->DerniereErreur();
        verrouille = verrou->EstVerrouille();
        affiche = AConsole.FormePrincipale()->EntiteAffichee() == tcp;
        // Without a connection, the services or the tile there is nothing to log in to; the checks
        // after the run tell which one failed.
        if (!connecte || !services || !affiche) return;

        // The user presses the lock and types the test account's login.
        TReponsesDialogues reponses;
        // The answer is queued before the click, because the login dialog is opened and answered
        // while Click runs.
        reponses.Logins = {Identifiants{u"essai", u"Essai-mot-de-passe"}};
        AConsole.FormePrincipale()->BoutonVerrou()->Click();
        loginsProposes = reponses.LoginsProposes;
        // Two locks have to open: the console's own and the server's need for a login.
        deverrouille = !verrou->EstVerrouille() && !tcp->AuthentificationNecessaire();

        // The internal-usage command reaches the server: the refusal armed
        // for the server's next call is what it meets there.
        RefPtr<IServiceScriptAdministrationApplicatifEssai> script;
        RefPtr<IServiceAdministrationApplicatifServeur> administration;
        if (!tcp->TryGetService(script) || !tcp->TryGetService(administration)) return;
        // Arms one refusal on the server, for whichever call comes next.
        script->RefuserProchainAppel(u"Refus de l'essai");
        // Expected to use up the armed refusal by reaching the server.
        AConsole.FormePrincipale()->DeclencherExceptionServeur();
        exceptionRecue = true;
        try {
            // Tells whether the command got there. If it did, the refusal is spent and this call
            // succeeds; if it did not, this call meets the refusal and rapportLu stays false.
            administration->GetConfigRapportErreur();
            rapportLu = true;
        } catch (const Exception&) {
            // rapportLu stays False: the refusal was still armed.
        }
        // Reached whether the call above succeeded or was refused, since the exception is caught.
        imprevus = reponses.Imprevus;
    };
    console->Execute();
    EXPECT_TRUE(console->ErreursPhase1.empty()) << Utf16VersUtf8(console->ErreursPhase1.at(0));
    EXPECT_TRUE(console->ErreursPhase2.empty()) << Utf16VersUtf8(console->ErreursPhase2.at(0));
    EXPECT_TRUE(connecte) << Utf16VersUtf8(erreur);
    EXPECT_TRUE(services) << "the server's services were not fetched";
    EXPECT_TRUE(affiche);
    EXPECT_TRUE(verrouille) << "connected, the console waits for a login";
    EXPECT_EQ(loginsProposes.size(), 1u) << "one login dialog";
    EXPECT_TRUE(deverrouille) << "the login unlocked the console and the tile";
    EXPECT_TRUE(exceptionRecue) << "the server's test exception did not come back";
    EXPECT_TRUE(rapportLu) << "the test exception never reached the server";
    EXPECT_EQ(imprevus, 0) << "no second login was asked";
}

// Every picture the console names while it starts and shows its first
// screen is among its resources: a missing one would leave a hole where
// the product's logo, a tile or a button should be. One console a process:
// the first application's end empties the meta-information registry, and a
// second console cannot read the server's services (docs/testing.md).
class ApplicationConsoleImages : public ApplicationConsole,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(ApplicationConsoleImages, ChaqueImageDemandeeAuDemarrageEstUneRessource) {
    using namespace std::chrono_literals;
    const bool distante = GetParam();
    // Filled for the remote case alone, and declared before the console so that the server
    // outlives the run.
    std::optional<essai::TProcessusServeurEssai> serveur;
    std::vector<String> mots;
    if (distante) {
        serveur.emplace(std::vector<std::string>{"--port", "0", "--profil", "serveur-http"}, false);
        ASSERT_TRUE(serveur->Demarre());
        const auto pret = serveur->AttendrePret(10s, true);
        ASSERT_TRUE(pret && pret->Port);
        mots = {u"-AdminDistance", u"-AdresseServeur", u"127.0.0.1", u"-PortServeur",
                Utf8VersUtf16(std::to_string(*pret->Port))};
    }
    // The list of names not found belongs to the process, so it is emptied before the console is
    // built; what is in it afterwards comes from this run.
    OublierImagesRessourcesAbsentes();
    auto console = Console(mots);
    bool affichee = false;
    console->PendantExecution = [&](TConsoleObservee& AConsole) {
        // Connected, the banner and the tile show their connected state.
        auto registre = AConsole.Get<IGestionServeursAdministres>();
        TGestionServeurAdministreSignale* tcp = registre->GetServeur(kIdentifiantServeurTcp);
        const auto fin = std::chrono::steady_clock::now() + 10s;
        // When no server is registered under this identifier the pointer is null and the wait is
        // skipped; otherwise it ends on connection or after 10 s.
        while (tcp && !tcp->EstConnecte() && std::chrono::steady_clock::now() < fin)
            Boucle->TraiterUnTour(nullptr, 50);
        // A few more turns let the repaints that follow the connection happen, so the pictures
        // they ask for are counted as well.
        for (int i = 0; i < 5; ++i) Boucle->TraiterUnTour(nullptr, 10);
        affichee = AConsole.FormePrincipale() && AConsole.FormePrincipale()->Visible();
    };
    console->Execute();
    EXPECT_TRUE(console->ErreursPhase1.empty());
    EXPECT_TRUE(affichee);
    std::string absentes;
    // All names are joined into one message, so a single failure lists every picture to add.
    for (const String& nom : ImagesRessourcesAbsentes()) absentes += " " + Utf16VersUtf8(nom);
    EXPECT_TRUE(absentes.empty()) << "missing:" << absentes;
    // Emptied again so that the names found here are not charged to a later test.
    OublierImagesRessourcesAbsentes();
}

INSTANTIATE_TEST_SUITE_P(Modes, ApplicationConsoleImages, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& AInfo) {
                             // The suffix is the whole case name, so the two runs appear as
                             // "Modes/…/Locale" and "Modes/…/Distante".
                             return std::string(AInfo.param ? "Distante" : "Locale");
                         });

}  // namespace
}  // namespace vx::tests
