// The context menu of a server tile: when "Modifier les libellés ..." and
// "Supprimer" show and may be chosen (a local server whose service runs is
// never removed, a test service of our service manager standing for it),
// the menu built from the tile's actions, and the removal queued for the
// main loop.

#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <filesystem>

#include "application/services/ServiceControlManager.h"
#include "console/registre/TraitementsDifferesGestionServeurs.h"
#include "console/tests/BarreServeursEssai.h"
#include "platform/registre/Registre.h"
#include "platform/services/GestionnaireServices.h"
#include "testing/DossierTemporaire.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/window/menus/Menus.h"

namespace vx::tests {
namespace {

namespace pf = plateforme;

// The two flags are compared together so that one expectation covers both. GoogleTest finds the
// friend PrintTo by argument-dependent lookup and prints the flags by name when a comparison
// fails.
struct Vue {
    bool Visible;
    bool Active;
    bool operator==(const Vue&) const = default;
    friend void PrintTo(const Vue& AVue, std::ostream* AFlux) {
        *AFlux << "visible " << AVue.Visible << ", active " << AVue.Active;
    }
};

// Update runs first because an action's visibility and enabled state are worked out there. Without
// it, a test that has just changed the server's state would read the answer to the earlier one.
Vue Lire(TAction* AAction) {
    AAction->Update();
    return {AAction->GetVisible(), AAction->GetEnabled()};
}

class BarreServeursMenu : public TestBarreServeurs {};

TEST_F(BarreServeursMenu, ModifierLesLibellesSuitLOptionEtLAccesAuServeur) {
    // The option and the state act on separate flags. Occulter alone hides the action, which stays
    // enabled: {false, true}. An unreachable server leaves it visible but disabled: {true, false}.
    // A stopped server still counts as reachable, so its labels can be changed.
    struct Cas {
        bool Occulter;
        std::uint8_t Etat;
        Vue Attendue;
    };
    for (const Cas& cas : {Cas{true, kEtatServeurEnService, {false, true}},
                           Cas{false, kEtatServeurEnService, {true, true}},
                           Cas{false, kEtatServeurArrete, {true, true}},
                           Cas{false, kEtatServeurInaccessible, {true, false}},
                           Cas{false, kEtatServeurInaccessibleServiceInstalle, {true, false}}}) {
        // The unary plus promotes the uint8_t to int, so that the trace shows a number and not a
        // character.
        SCOPED_TRACE(testing::Message() << "occulter " << cas.Occulter << ", état " << +cas.Etat);
        auto* barre = new TBarreServeursAdministrables(Fiche, true);
        barre->SetParent(Fiche);
        RefPtr<TRegistreEssai> registre = Creer<TRegistreEssai>();
        TServeurBarreEssai* serveur = registre->Creer(u"Collège Ouest", Horloge);
        // Set before Initialiser gives the server its tile, so no change needs telling: the next
        // GetEtat returns this value.
        serveur->EtatEssai = cas.Etat;
        barre->Initialiser(kJeuxCouleursEssai, kCouleurFondEssai,
                           RefPtr<IGestionServeursAdministres>(registre.get()), nullptr,
                           cas.Occulter, 0);
        EXPECT_EQ(Lire(barre->Tuile(serveur->Identifiant())->ActionModifierLibelles()),
                  cas.Attendue);
        // The form owns the bar and goes only with the fixture. Deleting the bar here keeps the
        // bars of earlier cases from piling up on the form, and ends this one before the local
        // reference to its registry goes.
        delete barre;
    }
}

// The server is not marked local, so its state has no say: the same answer is expected whether it
// is unreachable, stopped or in service.
TEST_F(BarreServeursMenu, UnServeurParTcpSeSupprimeToujours) {
    TServeurBarreEssai* serveur = Serveur(u"Collège Ouest");
    Initialiser();
    for (std::uint8_t etat :
         {kEtatServeurInaccessible, kEtatServeurArrete, kEtatServeurEnService}) {
        serveur->ChangerEtat(etat);
        EXPECT_EQ(Lire(Tuile(serveur)->ActionSupprimer()), (Vue{true, true})) << +etat;
    }
    EXPECT_EQ(Tuile(serveur)->ActionSupprimer()->ImageIndex, -1);
}

// The server is local but names no Windows service, so its state alone decides. Being stopped is
// not enough to allow the removal; it must be out of reach.
TEST_F(BarreServeursMenu, UnServeurLocalNeSeSupprimeQueQuandIlEstInaccessible) {
    TServeurBarreEssai* serveur = Serveur(u"Collège Ouest");
    serveur->SetEstLocal(true);
    Initialiser();
    TAction* supprimer = Tuile(serveur)->ActionSupprimer();
    struct Cas {
        std::uint8_t Etat;
        bool Active;
    };
    for (const Cas& cas : {Cas{kEtatServeurInaccessible, true}, Cas{kEtatServeurArrete, false},
                           Cas{kEtatServeurEnService, false}}) {
        serveur->ChangerEtat(cas.Etat);
        EXPECT_EQ(Lire(supprimer).Active, cas.Active) << +cas.Etat;
    }
    // No service: no shield.
    EXPECT_EQ(supprimer->ImageIndex, -1);
    EXPECT_FALSE(supprimer->GetAfficherBouclier());
}

// The menu as a right click opens it: the tile's actions, hidden ones left
// out; choosing "Supprimer" queues the removal, asking the user first.
TEST_F(BarreServeursMenu, SupprimerPasseParLaFileDeLaBouclePrincipale) {
    TServeurBarreEssai* a = Serveur(u"Alpha");
    Serveur(u"Bravo");
    // With the label action hidden by this argument, "Supprimer" is the one caption expected
    // below.
    Initialiser(true);
    TControleServeurAdministrable* tuile = Tuile(a);
    // Builds the menu without opening it, so the items can be read and clicked directly, with no
    // popup waiting for input.
    tuile->ConstruireMenu();
    TMenuItem& items = tuile->Menu()->Items();
    std::vector<String> visibles;
    TMenuItem* supprimer = nullptr;
    for (int i = 0; i < items.Count(); ++i) {
        if (!items.Items(i)->Visible) continue;
        visibles.push_back(items.Items(i)->Caption);
        // The item is recognised by its action and not by its caption, which shows that the click
        // below goes through the tile's own action.
        if (items.Items(i)->GetAction() == tuile->ActionSupprimer()) supprimer = items.Items(i);
    }
    EXPECT_EQ(visibles, (std::vector<String>{u"Supprimer"}));
    ASSERT_TRUE(supprimer);
    supprimer->Click();
    // Not yet: the menu's handler only queues it.
    EXPECT_TRUE(Registre->Suppressions.empty());
    EXPECT_TRUE(Traitements->ExisteTraitementEnAttente());
    // Stands in for the main loop by running the one queued treatment by hand. The registry then
    // notes the removal, and the bar drops Alpha's tile, which leaves Bravo alone.
    EXPECT_TRUE(Traitements->ExecuterUnTraitement(true));
    ASSERT_EQ(Registre->Suppressions.size(), 1u);
    EXPECT_EQ(Registre->Suppressions[0],
              (std::pair<TGestionServeurAdministreSignale*, bool>{a, true}));
    EXPECT_EQ(Noms(), (std::vector<String>{u"Bravo"}));
}

// A right click on a child of the tile opens the tile's menu at the
// click's point, its items those of the actions shown.
TEST_F(BarreServeursMenu, UnClicDroitOuvreLeMenuDeLaTuile) {
    TServeurBarreEssai* a = Serveur(u"Alpha");
    a->EtatEssai = kEtatServeurEnService;
    Initialiser(false);
    Fiche->Show();
    std::vector<std::string> textes;
    // Perform does not return while the menu is open, so the reading is posted beforehand and runs
    // from the menu's own event loop. If no menu is the active popup, textes stays empty and the
    // comparison below fails.
    QTimer::singleShot(0, [&textes] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu)
            for (QAction* action : menu->actions())
                if (action->isVisible()) textes.push_back(action->text().toStdString());
        // Outside the test on the menu, so that whatever popup is open gets closed and Perform can
        // return.
        FermerMenusOuverts();
    });
    TControleServeurAdministrable* tuile = Tuile(a);
    // The message goes to the label and not to the tile, to check that it reaches the tile's menu.
    // MakeLParam packs x in the low word and y in the high one: 40 * 65536 + 30 = 2621470, read
    // back below as 30 and 40.
    const LRESULT traite = tuile->LabelNom()->Perform(WM_CONTEXTMENU, 0, MakeLParam(30, 40));
    EXPECT_EQ(traite, 1);
    EXPECT_EQ(textes, (std::vector<std::string>{"Modifier les libellés ...", "Supprimer"}));
    EXPECT_EQ(tuile->Menu()->PopupX(), 30);
    EXPECT_EQ(tuile->Menu()->PopupY(), 40);
    Fiche->Hide();
}

// The queued removal is dropped when its server has left the registry
// before it runs, also when a server of the same identifier came since.
TEST_F(BarreServeursMenu, UneSuppressionDontLeServeurEstPartiNeFaitRien) {
    TServeurBarreEssai* a = Serveur(u"Alpha");
    Initialiser();
    const auto traitement = [&](TGestionServeurAdministreSignale* AServeur) {
        return Creer<TTraitementDiffereSupprimerServeur>(
            RefPtr<IGestionServeursAdministres>(Registre.get()),
            RefPtr<TGestionServeurAdministreSignale>(AServeur), true);
    };
    // The treatments are made directly and not through the menu, so that their state can be asked
    // for and their execution forced at chosen moments.
    RefPtr<TTraitementDiffereSupprimerServeur> parti = traitement(a);
    RefPtr<TTraitementDiffereSupprimerServeur> remplace = traitement(Serveur(u"Bravo"));
    // Still there: ready.
    EXPECT_EQ(parti->GetEtat(false), etdExecuter);
    Registre->Enlever(a);
    Registre->Enlever(Registre->GetServeur(u"id-Bravo"));
    // The new server also gets the identifier "id-Bravo" but is another object. A removal that
    // looked its server up by identifier alone would take this one away. Ajouter announces the
    // server, unlike Creer, hence its tile in the last expectation.
    Registre->Ajouter(u"Bravo", Horloge);
    for (TTraitementDiffereSupprimerServeur* t : {parti.get(), remplace.get()}) {
        EXPECT_EQ(t->GetEtat(false), etdAbandonner);
        // Run despite the abandoned state: the execution must itself notice that its server has
        // gone, and not rely on the caller having asked.
        t->Executer();
    }
    EXPECT_TRUE(Registre->Suppressions.empty());
    EXPECT_EQ(Noms(), (std::vector<String>{u"Bravo"}));
}

// Without a queue to post the removal on, "Supprimer" would do nothing: it
// is disabled.
TEST_F(BarreServeursMenu, SansFileDeTraitementsSupprimerEstInactif) {
    for (const bool avecFile : {false, true}) {
        SCOPED_TRACE(avecFile ? "avec file" : "sans file");
        auto* barre = new TBarreServeursAdministrables(Fiche, true);
        barre->SetParent(Fiche);
        RefPtr<TRegistreEssai> registre = Creer<TRegistreEssai>();
        TServeurBarreEssai* serveur = registre->Creer(u"Collège Ouest", Horloge);
        barre->Initialiser(kJeuxCouleursEssai, kCouleurFondEssai,
                           RefPtr<IGestionServeursAdministres>(registre.get()),
                           avecFile ? RefPtr<IGestionTraitementDiffere>(Traitements) : nullptr,
                           true, 0);
        TControleServeurAdministrable* tuile = barre->Tuile(serveur->Identifiant());
        EXPECT_EQ(Lire(tuile->ActionSupprimer()), (Vue{true, avecFile}));
        // Executed even when disabled: without a queue the command must do nothing and not reach
        // for the missing one. With a queue it posts one removal, which the loop below runs while
        // the bar and its registry still exist.
        tuile->ActionSupprimer()->Execute();
        EXPECT_EQ(Traitements->ExisteTraitementEnAttente(), avecFile);
        while (Traitements->ExisteTraitementEnAttente()) Traitements->ExecuterUnTraitement(true);
        EXPECT_EQ(registre->Suppressions.size(), avecFile ? 1u : 0u);
        delete barre;
    }
}

// The server leaves by another road while its tile's menu is open: the
// tile goes with it, closing its menu, and "Supprimer" chosen then reaches
// nothing of the freed tile.
TEST_F(BarreServeursMenu, UneTuileLibereeMenuOuvertFermeSonMenu) {
    TServeurBarreEssai* a = Serveur(u"Alpha");
    Serveur(u"Bravo");
    Initialiser(false);
    Fiche->Show();
    bool ouvert = false;
    bool resteOuvert = false;
    QTimer::singleShot(0, [&] {
        // Noted before the server is removed: it proves that a menu was open, without which
        // finding none afterwards would mean nothing.
        ouvert = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
        Registre->Enlever(a);
        // A QPointer becomes null when its menu is destroyed, which the key sent below may bring
        // about.
        QPointer<QMenu> menu(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        resteOuvert = !menu.isNull();
        // Entered only if the menu outlived its tile. "Supprimer" is then chosen with the Return
        // key, so that a handler still bound to the freed tile would show itself.
        if (menu) {
            for (QAction* action : menu->actions())
                if (action->text() == "Supprimer") menu->setActiveAction(action);
            QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &entree);
        }
        FermerMenusOuverts();
    });
    // The tile is freed while its own Perform is still running, and the registry lets go of the
    // server. Neither the tile nor a is used after this line.
    const LRESULT traite = Tuile(a)->Perform(WM_CONTEXTMENU, 0, MakeLParam(30, 40));
    EXPECT_EQ(traite, 1);
    EXPECT_TRUE(ouvert);
    EXPECT_FALSE(resteOuvert);
    EXPECT_FALSE(Traitements->ExisteTraitementEnAttente());
    EXPECT_TRUE(Registre->Suppressions.empty());
    EXPECT_EQ(Noms(), (std::vector<String>{u"Bravo"}));
    Fiche->Hide();
}

const String kServiceBarre = u"VxBarreServeursEssai";

// A local server whose service is installed by our service manager, its
// body the test service of the signalled server's tests.
class BarreServeursService : public TestBarreServeurs {
protected:
    BarreServeursService() {
        // FDossier is a member, so it exists before this body runs. Services are then registered
        // under the temporary folder and not in the machine's usual registry.
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale,
                                   (FDossier / "registre").string());
    }
    ~BarreServeursService() override {
        // The body of the destructor runs before the members go, so FServices and the folder are
        // still in place for the list to find the test's services.
        for (const std::string& nom : pf::ListerServices()) {
            pf::EtatService e;
            // The test on Processus matters: kill with 0 would signal the whole process group, the
            // test program included.
            if (pf::EtatDuService(nom, e) && e.Processus > 0) ::kill(e.Processus, SIGKILL);
        }
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale, "");
    }
    // ASSERT_TRUE leaves this method only, so callers check HasFatalFailure before going on.
    void InstallerService() {
        // The service's program is this very test executable. The filter passed as its argument
        // makes it run the single test that serves as the service's body.
        const String programme =
            Utf8VersUtf16(std::filesystem::read_symlink("/proc/self/exe").string());
        ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
            kServiceBarre, u"Serveur d'essai", u"Le serveur d'essai", programme,
            u"--gtest_filter=ServeurSignaleServiceEssai.Corps", u"", u"", {}, true, false));
    }
    // The answer is the success of the change alone; the state obtained and the error code are
    // dropped. The tests pass 4 for running and 1 for stopped.
    bool ChangerEtatService(std::uint32_t AEtat) {
        std::uint32_t obtenu = 0, code = 0;
        return TServiceControlManager::ChangerEtatServiceNT(kServiceBarre, AEtat, Attente.get(),
                                                            obtenu, code);
    }

    RefPtr<IAttente> Attente =
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
    TDossierTemporaire FDossier;
    // Declared after FDossier because it is built from its path. Members go in reverse order, so
    // the variable is restored before the folder is removed.
    TVariableEnvironnement FServices{"VELMONT_SERVICES", (FDossier / "services").string()};
};

TEST_F(BarreServeursService, UnServeurLocalDontLeServiceTourneNeSeSupprimePas) {
    TServeurBarreEssai* serveur = Serveur(u"Collège Ouest");
    serveur->SetEstLocal(true);
    serveur->SetNomServiceWindows(kServiceBarre);
    InstallerService();
    if (HasFatalFailure()) return;
    Initialiser();
    TControleServeurAdministrable* tuile = Tuile(serveur);
    TAction* supprimer = tuile->ActionSupprimer();

    // Installed and stopped: removable, with the shield of the rights the
    // service's removal needs.
    EXPECT_EQ(serveur->GetEtat(), kEtatServeurInaccessibleServiceInstalle);
    EXPECT_TRUE(Lire(supprimer).Active);
    EXPECT_EQ(supprimer->ImageIndex, Barre->RangImageBouclier());
    // Rules out a hollow match above, where both indexes would be -1 for want of an image.
    EXPECT_GE(Barre->RangImageBouclier(), 0);
    EXPECT_TRUE(supprimer->GetAfficherBouclier());

    // Running, the server not reached yet: still not removable.
    ASSERT_TRUE(ChangerEtatService(4));
    // The server's state alone would allow the removal here, since it is still out of reach. It is
    // the running service that forbids it.
    EXPECT_TRUE(serveur->EstInaccessible());
    EXPECT_FALSE(Lire(supprimer).Active);
    // Reached: not removable either.
    serveur->ChangerEtat(kEtatServeurEnService);
    EXPECT_FALSE(Lire(supprimer).Active);

    // Stopped again and out of reach: removable.
    serveur->EtatEssai.reset();
    ASSERT_TRUE(ChangerEtatService(1));
    EXPECT_TRUE(Lire(supprimer).Active);
}

TEST_F(BarreServeursService, UnAdministrateurNAPasDeBouclier) {
    TServeurBarreEssai* serveur = Serveur(u"Collège Ouest");
    serveur->SetEstLocal(true);
    serveur->SetNomServiceWindows(kServiceBarre);
    InstallerService();
    if (HasFatalFailure()) return;
    // A bar of the test's own, built with true where the fixture's bar has false. It has no image
    // list, so the action carries no shield, yet the removal stays allowed.
    auto* barre = new TBarreServeursAdministrables(Fiche, true);
    barre->SetParent(Fiche);
    barre->Initialiser(kJeuxCouleursEssai, kCouleurFondEssai,
                       RefPtr<IGestionServeursAdministres>(Registre.get()),
                       RefPtr<IGestionTraitementDiffere>(Traitements), true, 0);
    EXPECT_EQ(barre->ImagesActions(), nullptr);
    TAction* supprimer = barre->Tuile(serveur->Identifiant())->ActionSupprimer();
    EXPECT_TRUE(Lire(supprimer).Active);
    EXPECT_EQ(supprimer->ImageIndex, -1);
    delete barre;
}

}  // namespace
}  // namespace vx::tests
