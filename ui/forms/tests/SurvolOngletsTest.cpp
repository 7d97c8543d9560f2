/*
 * Drives the menus that tabs open on hover or right click, with a manual clock, a mouse position
 * set by the test and timer ticks made by hand. Entering a tab starts the shared TUTabTimer;
 * enough ticks at rest open the tab's menu of sub-objects, and a watcher on a real Qt timer
 * records the menu's texts, then closes it or lets the test act on it. The timer object is shared
 * between tests, so the fixture installs its hooks in the constructor and removes them in the
 * destructor.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/TickCountManuel.h"
#include "ui/forms/onglets/TabTimer.h"
#include "ui/forms/tests/EssaiOnglets.h"
#include "ui/icones/InfoChar.h"

namespace vx {
namespace {

using tests::Objet;
using tests::Sous;
using Textes = std::vector<std::string>;

// Every menu that opens while it lives: its texts, then AQuandOuvert (which
// may close it); a menu still open after that is closed, so that no test
// ever waits on one.
class TGuetteurMenus {
public:
    explicit TGuetteurMenus(std::function<void(QMenu*)> AQuandOuvert = {})
        : FQuandOuvert(std::move(AQuandOuvert)) {
        // A zero interval fires whenever the event loop has nothing else to do, including a loop
        // run by an open menu, which is what lets the watcher act while the menu is up.
        FMinuterie.setInterval(0);
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] { Regarder(); });
        FMinuterie.start();
    }
    std::vector<Textes> Menus;

private:
    void Regarder() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            FVu = nullptr;
            return;
        }
        if (menu == FVu) {
            // The menu outlived its callback. After 50 more looks it is closed by force, so a
            // wrong expectation fails the test instead of hanging it.
            if (++FTours > 50) FermerMenusOuverts();
            return;
        }
        // A menu made later may take the address of one gone.
        FVu = menu;
        // FMinuterie is the context object, so the connection ends with the watcher even if the
        // menu lives longer.
        QObject::connect(menu, &QMenu::aboutToHide, &FMinuterie, [this] { FVu = nullptr; });
        FTours = 0;
        Textes textes;
        for (QAction* a : menu->actions()) textes.push_back(a->text().toStdString());
        // The texts are stored before the callback runs, since the callback may close the menu.
        Menus.push_back(textes);
        if (FQuandOuvert)
            FQuandOuvert(menu);
        else
            FermerMenusOuverts();
    }

    std::function<void(QMenu*)> FQuandOuvert;
    QTimer FMinuterie;
    // Only compared with the current popup, never dereferenced, as the menu may already be gone.
    QMenu* FVu = nullptr;
    int FTours = 0;
};

// A (sub-objects with and without label), B (one sub-object), G (a glyph,
// with sub-objects), C (none); C current. The mouse is where the test puts
// it, the timer ticks when the test says, the application is active.
class Survol : public tests::TEssaiOnglets {
protected:
    Survol() {
        TObjetAffichage* a = Objet(Collection, u"A", u"Alertes");
        Sous(a, {u"X1", u"X2"});
        // X2 loses its label here; the first test expects a reminder text in its place.
        a->SousCollection()->GetItemFromID(u"X2")->Libelle.clear();
        Sous(Objet(Collection, u"B", u"Bases"), {u"Y1"});
        TObjetAffichage* g = Objet(Collection, u"G", u"Recherche");
        g->Icone = TypeInfoChar::CreateBasic(0xF002, clNone, efsNormal, rGrand);
        Sous(g, {u"Z1"});
        Collection.SetObjetAffichageCourant(Objet(Collection, u"C", u"Comptes"));
        Onglets->AffecterCollection(&Collection);
        Forme.Show();
        tests::Pomper();
        // Emitted by hand, so that the timer takes the application as active whatever the real
        // state of the test's window.
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        Minuterie = TUTabTimer::Instance();
        Minuterie->PositionSouris = [this] { return Souris; };
        Minuterie->TicksALaMain = true;
    }
    // The instance outlives the fixture: it first drops the tab it follows, then the position
    // hook, which captures this fixture.
    ~Survol() override {
        Minuterie->Oublier();
        Minuterie->PositionSouris = {};
        Minuterie->TicksALaMain = false;
    }

    // The mouse comes over the tab's middle.
    void Entrer(StringView AID) {
        TGraphicTab* onglet = Onglet(AID);
        // The position is set before the message, because a tick compares the mouse with the tab
        // and would end the hover if it were elsewhere.
        Souris = onglet->ClientToScreen({onglet->Width() / 2, onglet->Height() / 2});
        onglet->Perform(CM_MOUSEENTER, 0, 0);
    }
    // N ticks of the timer, 100 ms apart, with the events they cause.
    void Ticks(int N) {
        for (int i = 0; i < N; ++i) {
            // The clock moves before the tick, so the Nth tick sees N × 100 ms since the mouse
            // came in.
            Horloge.Avancer(TUTabTimer::kIntervalleMs);
            Minuterie->Tick();
            tests::Pomper();
        }
    }

    // Well after the last closing of any menu before this test.
    tests::TTickCountManuel Horloge{TUTabTimer::Instance()->DerniereFermeture() + 1000000};
    TUTabTimer* Minuterie = nullptr;
    TPoint Souris{-500, -500};
};

TEST_F(Survol, LeMenuSOuvreApresUneSecondeEtDemieDeRepos) {
    TGuetteurMenus guetteur;
    Entrer(u"A");
    // 14 ticks make 1400 ms, just short of the 1500 ms of rest; the next one reaches it.
    Ticks(14);
    EXPECT_TRUE(guetteur.Menus.empty());
    Ticks(1);
    ASSERT_EQ(guetteur.Menus.size(), 1u);
    // A sub-object without a label is shown by its ID followed by a reminder that the description
    // was forgotten.
    EXPECT_EQ(guetteur.Menus[0], (Textes{"X1", "X2 Oubli de la description !"}));
    EXPECT_NE(Onglets->MenuALiberer(), nullptr);
    // The watcher closes the menu while the manual clock stands still, so the closing bears the
    // time of the tick that opened it.
    EXPECT_EQ(Minuterie->DerniereFermeture(), Horloge.Maintenant());
}

TEST_F(Survol, UnMenuFermeIlYAMoinsDUneSecondeEtDemieFaitOuvrirLeSuivantAussitot) {
    TGuetteurMenus guetteur;
    Entrer(u"A");
    Ticks(15);
    ASSERT_EQ(guetteur.Menus.size(), 1u);
    // With the next tick, 1100 ms have passed since the closing, under the 1500 ms limit, so B's
    // menu needs no rest.
    Horloge.Avancer(1000);
    Entrer(u"B");
    Ticks(1);
    ASSERT_EQ(guetteur.Menus.size(), 2u);
    EXPECT_EQ(guetteur.Menus[1], Textes{"Y1"});

    Horloge.Avancer(1500);  // long enough: the rest is needed again
    Entrer(u"A");
    Ticks(14);
    EXPECT_EQ(guetteur.Menus.size(), 2u);
    Ticks(1);
    EXPECT_EQ(guetteur.Menus.size(), 3u);
}

TEST_F(Survol, UnOngletAGlypheNOuvreJamaisDeMenu) {
    TGuetteurMenus guetteur;
    Entrer(u"G");
    // Four seconds, well past the rest that opens a menu on the other tabs.
    Ticks(40);
    EXPECT_FALSE(Onglet(u"G")->OuvrirMenu({2, 2}));  // nor by a right click
    EXPECT_TRUE(guetteur.Menus.empty());
}

TEST_F(Survol, UnClicDroitOuvreLeMenuSaufSurUnOngletAGlyphe) {
    TGuetteurMenus guetteur;
    for (const char16_t* id : {u"B", u"G"}) {
        Onglet(id)->Perform(WM_RBUTTONDOWN, 0, MakeLParam(5, 5));
        Onglet(id)->Perform(WM_RBUTTONUP, 0, MakeLParam(5, 5));
        tests::Pomper();
    }
    // One menu for two right clicks: B's opened, the glyph tab's did not.
    EXPECT_EQ(guetteur.Menus, std::vector<Textes>{Textes{"Y1"}});
    EXPECT_TRUE(Collection.GetItemFromID(u"C")->EstCourant()) << "a right click activates nothing";
}

TEST_F(Survol, LaMinuterieSArreteQuandLApplicationNEstPlusActive) {
    TGuetteurMenus guetteur;
    Entrer(u"A");
    Ticks(10);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    // Without the stop, these would bring the hover to 2000 ms and the menu would have opened.
    Ticks(10);
    EXPECT_FALSE(Minuterie->Enabled());
    EXPECT_TRUE(guetteur.Menus.empty());
    // Puts the application state back to active, as the fixture had set it.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
}

TEST_F(Survol, LeMenuOuvertSeFermeQuandLaSourisVaAilleurs) {
    bool ouvertSurLOnglet = false;
    // Runs while the menu is open. The callback does not close the menu itself: it ticks once with
    // the mouse on the tab, then once with the mouse away.
    TGuetteurMenus guetteur([&](QMenu*) {
        Minuterie->Tick();  // still on the tab: the menu stays
        ouvertSurLOnglet = QApplication::activePopupWidget() != nullptr;
        Souris = {-500, -500};
        Minuterie->Tick();
    });
    Entrer(u"A");
    Ticks(15);
    ASSERT_EQ(guetteur.Menus.size(), 1u);
    EXPECT_TRUE(ouvertSurLOnglet);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Closed away from the tab: the hover has ended.
    EXPECT_FALSE(Onglet(u"A")->Survole());
    EXPECT_EQ(Minuterie->Onglet(), nullptr);
}

TEST_F(Survol, QuitterLOngletArreteLeSurvol) {
    std::vector<std::string> journal;
    Onglets->OnPageEnter = [&](TControl*, TObjetAffichage* O) {
        journal.push_back("entre " + Utf16VersUtf8(O->ID()));
    };
    Onglets->OnPageLeave = [&](TControl*, TObjetAffichage* O) {
        journal.push_back("sort " + Utf16VersUtf8(O->ID()));
    };
    TGuetteurMenus guetteur;
    Entrer(u"A");
    EXPECT_TRUE(Onglet(u"A")->Survole());
    Ticks(10);
    Souris = {-500, -500};  // gone without a leave message: the tick sees it
    Ticks(1);
    EXPECT_FALSE(Onglet(u"A")->Survole());
    EXPECT_FALSE(Minuterie->Enabled());
    Entrer(u"B");
    Onglet(u"B")->Perform(CM_MOUSELEAVE, 0, 0);
    // Each entry is matched by one exit, whether the leaving was noticed by a tick (A) or
    // announced by a message (B).
    EXPECT_EQ(journal, (Textes{"entre A", "sort A", "entre B", "sort B"}));
    EXPECT_TRUE(guetteur.Menus.empty());
}

TEST_F(Survol, UnClicDansLeMenuActiveLObjetAvecSesProprietaires) {
    TGuetteurMenus guetteur([](QMenu* AMenu) {
        // Down selects the first entry, X1, and Return triggers it.
        tests::Taper(AMenu, Qt::Key_Down, {});
        tests::Taper(AMenu, Qt::Key_Return, {});
    });
    TObjetAffichage* x1 = Collection.GetItemFromID(u"A")->SousCollection()->GetItemFromID(u"X1");
    Entrer(u"A");
    Ticks(15);
    ASSERT_EQ(guetteur.Menus.size(), 1u);
    EXPECT_TRUE(x1->EstCourant());
    // Choosing a sub-object makes its owner current too, in the outer collection.
    EXPECT_TRUE(Collection.GetItemFromID(u"A")->EstCourant());
}

// A user's tab that asks the objects' checks.
class TOngletVerifiant : public TGraphicTab {
public:
    using TGraphicTab::TGraphicTab;

protected:
    // The value returned here is what the objects receive as AParam in OnDemandeActivation.
    bool ActivationAvecVerifications() const override { return true; }
};

TEST_F(Survol, LeClicEtLeChoixDuMenuPassentLeParametreDeLaClasseDOnglet) {
    TGuetteurMenus guetteur([](QMenu* AMenu) {
        tests::Taper(AMenu, Qt::Key_Down, {});
        tests::Taper(AMenu, Qt::Key_Return, {});
    });
    TObjetAffichage* a = Collection.GetItemFromID(u"A");
    TObjetAffichage* x1 = a->SousCollection()->GetItemFromID(u"X1");
    std::vector<std::string> demandes;
    for (TObjetAffichage* o : {a, x1, Collection.GetItemFromID(u"B")})
        o->OnDemandeActivation = [&](TObjetAffichage* O, bool AParam, bool&) {
            // The sign records the parameter: "A+" is a request for A with checks, "A-" one
            // without.
            demandes.push_back(Utf16VersUtf8(O->ID()) + (AParam ? "+" : "-"));
        };
    struct Cas {
        bool Verifiant;
        std::vector<std::string> Demandes;
    };
    // The basic tab has to come first: the factory set in the second pass is not taken off again.
    // In both passes the owner A is asked before its sub-object X1.
    for (const Cas& c : {Cas{false, {"B-", "A-", "X1-"}}, Cas{true, {"B+", "A+", "X1+"}}}) {
        SCOPED_TRACE(c.Verifiant ? "onglet vérifiant" : "onglet de base");
        if (c.Verifiant)
            Onglets->SetFabriqueOnglet([](TVXControleCollectionAffichage* C, TObjetAffichage* O) {
                return TGraphicTab::Creer<TOngletVerifiant>(C, O);
            });
        // Back to C, with no current sub-object, so that the second pass asks for the same
        // activations as the first.
        Collection.SetObjetAffichageCourant(Collection.GetItemFromID(u"C"));
        a->SousCollection()->SetObjetAffichageCourant(nullptr);
        // Assigned again after the factory is set, so that the tabs are made anew with the class
        // of this pass.
        Onglets->AffecterCollection(&Collection);
        // Drops any requests made by the reset above; only those of the clicks are compared.
        demandes.clear();

        Onglet(u"B")->Click();
        // Opens A's menu, in which the watcher's callback then picks X1 by keyboard.
        Onglet(u"A")->Perform(WM_RBUTTONDOWN, 0, MakeLParam(5, 5));
        Onglet(u"A")->Perform(WM_RBUTTONUP, 0, MakeLParam(5, 5));
        tests::Pomper();
        EXPECT_EQ(demandes, c.Demandes);
        EXPECT_TRUE(x1->EstCourant());
    }
}

}  // namespace
}  // namespace vx
