#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "OutilsFenetres.h"
#include "foundation/tests/SuiteBouclePrincipale.h"
#include "testing/PairsBruts.h"
#include "ui/window/Application.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace suiteboucle {

// The loop of windows owes what every loop owes.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, SuiteBouclePrincipale, ::testing::Types<TBoucleQt>);
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, SuiteMinuteriesBoucle, ::testing::Types<TBoucleQt>);

}  // namespace suiteboucle

namespace {

using suiteboucle::Inscrire;
using test::TChienDeGarde;
using tests::TTickCountManuel;

class BoucleQt : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        TServicesApplication::Arreter();
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        Boucle->DefinirTraitementException(
            [this](const Exception& e) { Erreurs.push_back(e.Message()); });
    }
    void TearDown() override {
        Boucle->DefinirTraitementException(nullptr);
        TServicesApplication::Arreter();
    }

    // One turn as Executer runs it: what a task raises comes up from the
    // turn, is counted, and does not stop the test.
    void Tour() {
        try {
            Boucle->TraiterUnTour(nullptr, 1);
        } catch (const Exception&) {
            ++Levees;
        }
    }

    RefPtr<TBoucleQt> Boucle;
    std::vector<String> Erreurs;
    int Levees = 0;
};

// Tasks posted by a worker while a loop the program does not run (a menu's,
// a dialog's) blocks still run on the UI thread, in order, as do the idle
// services.
TEST_F(BoucleQt, UneBoucleEtrangereFaitTournerLesTachesEtLesServicesIdle) {
    std::vector<int> ordre;
    std::vector<std::thread::id> threads;
    int idle = 0;
    auto service = Inscrire([&] {
        ++idle;
        return true;
    });
    QEventLoop etrangere;
    std::thread posteur([&] {
        for (int i = 1; i <= 3; ++i)
            Boucle->Poster([&, i] {
                ordre.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        Boucle->Poster([&] { etrangere.quit(); });
    });
    TChienDeGarde garde([&] { QMetaObject::invokeMethod(&etrangere, "quit"); });
    etrangere.exec();
    posteur.join();
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(ordre, (std::vector<int>{1, 2, 3}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_GE(idle, 1);
}

// A loop run by an event handler while our turn sleeps is a foreign loop:
// the idle services run when it blocks.
TEST_F(BoucleQt, UneBoucleOuverteDansLeSommeilDUnTourFaitTournerLesServicesIdle) {
    int idle = 0;
    int idleDansLaBoucle = -1;
    QObject contexte;
    auto boucleEtrangere = [&] {
        const int avant = idle;
        QEventLoop etrangere;
        QTimer::singleShot(30, &etrangere, &QEventLoop::quit);
        etrangere.exec();
        idleDansLaBoucle = idle - avant;
    };
    // The idle moment posts the event, so it waits when the sleep begins.
    auto service = Inscrire([&] {
        if (idle++ == 0)
            QMetaObject::invokeMethod(&contexte, boucleEtrangere, Qt::QueuedConnection);
        return true;
    });
    TChienDeGarde garde([&] { Boucle->Terminer(); });
    for (int tour = 0; tour < 20 && idleDansLaBoucle < 0 && !Boucle->EstTermine(); ++tour)
        Boucle->TraiterUnTour(nullptr, 0);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_GE(idleDansLaBoucle, 1);
}

// An exception raised in code that Qt calls reaches the loop's handler, and
// the loop goes on; a silent abort is dropped.
TEST_F(BoucleQt, UneExceptionDansUnCadreQtVaAuTraitementDeLaBoucle) {
    int apres = 0;
    QTimer::singleShot(0, [] { Application().Proteger([] { throw EConvertError(u"mauvais"); }); });
    QTimer::singleShot(
        0, [] { Application().Proteger([] { throw std::runtime_error("hors du système"); }); });
    QTimer::singleShot(0, [] { Application().Proteger([] { throw EAbort(u"silence"); }); });
    QTimer::singleShot(0, [&] { ++apres; });
    TChienDeGarde garde([&] { Boucle->Terminer(); });
    while (apres == 0 && !Boucle->EstTermine()) Boucle->TraiterUnTour(nullptr, 10);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(Erreurs, (std::vector<String>{u"mauvais", u"hors du système"}));
    EXPECT_EQ(apres, 1);
}

TEST_F(BoucleQt, UnDescripteurEstSurveilleEnEcritureEtEnLecture) {
    tests::PaireBrute paire;
    ASSERT_EQ(tests::CreerPaireBrute(tests::GenreSocket::Flux, paire), 0);
    const int nous = paire.Nous.Valeur();
    std::vector<String> journal;
    Boucle->Surveiller(nous, edEcriture, [&] {
        journal.push_back(u"écriture");
        // Once told, stop: a socket stays writable.
        Boucle->RetirerSurveillance(nous);
        Boucle->Surveiller(nous, [&] {
            Octets octet;
            ASSERT_TRUE(tests::LireExactement(nous, octet, 1));
            journal.push_back(u"lecture");
        });
        tests::EcrireTout(paire.Pair.Valeur(), Octets{9});
    });
    TChienDeGarde garde([&] { Boucle->Terminer(); });
    for (int tour = 0; tour < 20 && journal.size() < 2 && !Boucle->EstTermine(); ++tour)
        Boucle->TraiterUnTour(nullptr, 50);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(journal, (std::vector<String>{u"écriture", u"lecture"}));
}

// The loop disables windows only through the disabling registered with
// it (the controls' window disabler), and gives back what it returned.
TEST_F(BoucleQt, LesFenetresPassentParLaDesactivationInscrite) {
    EXPECT_EQ(Boucle->DesactiverFenetres(), nullptr) << "nothing registered, nothing disabled";
    std::vector<String> journal;
    ReglerEchange(&DefinirDesactivationFenetres,
                  TDesactivationFenetres([&]() -> std::function<void()> {
                      journal.push_back(u"désactiver");
                      return [&] { journal.push_back(u"réactiver"); };
                  }));
    void* liste = Boucle->DesactiverFenetres();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(journal, (std::vector<String>{u"désactiver"}));
    Boucle->ReactiverFenetres(liste);
    EXPECT_EQ(journal, (std::vector<String>{u"désactiver", u"réactiver"}));
}

// A modal form over the loop of windows: its loop is nested turns, in which
// the idle services run; the result set by a handler ends it.
TEST_F(BoucleQt, UneFicheModaleTourneSurLaBoucleEtRendSonResultat) {
    int idle = 0;
    auto service = Inscrire([&] {
        ++idle;
        return true;
    });
    TForm modale(nullptr);
    int profondeur = 0;
    QTimer::singleShot(20, [&] {
        profondeur = Boucle->ProfondeurTours();
        modale.SetModalResult(mrOk);
    });
    TChienDeGarde garde([&] { Boucle->Terminer(); });
    EXPECT_EQ(modale.ShowModal(), 1);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_GE(idle, 1);
    EXPECT_GE(profondeur, 1);
}

TEST_F(BoucleQt, LeCrochetDeSortieEstAppeleUneFoisQuandLaBoucleSeTermine) {
    std::vector<std::string> journal;
    Boucle->DefinirCrochetQuitter([&] {
        journal.push_back(Boucle->EstTermine() ? "crochet après la fin" : "crochet trop tôt");
    });
    auto condition = suiteboucle::Condition([&](bool AArret, bool) {
        if (AArret) journal.push_back("dernier passage");
        return false;
    });
    Boucle->Poster([&] { Boucle->Terminer(); });
    TChienDeGarde garde([&] { Boucle->Terminer(); });
    Boucle->Executer(condition.get());
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(journal, (std::vector<std::string>{"crochet après la fin", "dernier passage"}));
    // Once: a second run does not call it again.
    Boucle->Executer(nullptr);
    EXPECT_EQ(journal.size(), 2u);
}

// A window that counts the presses and the paints it gets.
class TTemoin : public QWidget {
public:
    int Pressions = 0;
    int Peintures = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++Pressions; }
    void paintEvent(QPaintEvent*) override { ++Peintures; }
};

constexpr int kTachesRafale = 2000;

// Bursts of posted tasks, each task noting its number; all of them note
// 1..kTachesRafale, in this order, once they have run.
struct TRafale {
    const char* Nom;
    std::function<void(TBoucleQt&, std::vector<int>&)> Poster;
    bool Levent = false;  // every task raises
};

const TRafale kRafales[] = {
    {"from a worker thread",
     [](TBoucleQt& ABoucle, std::vector<int>& AJournal) {
         std::thread posteur([&] {
             for (int i = 1; i <= kTachesRafale; ++i)
                 ABoucle.Poster([&AJournal, i] { AJournal.push_back(i); });
         });
         posteur.join();
     }},
    {"tasks that post tasks",
     [](TBoucleQt& ABoucle, std::vector<int>& AJournal) {
         for (int i = 1; i <= kTachesRafale / 2; ++i)
             ABoucle.Poster([&ABoucle, &AJournal, i] {
                 AJournal.push_back(i);
                 ABoucle.Poster([&AJournal, i] { AJournal.push_back(kTachesRafale / 2 + i); });
             });
     }},
    {"tasks that raise",
     [](TBoucleQt& ABoucle, std::vector<int>& AJournal) {
         for (int i = 1; i <= kTachesRafale; ++i)
             ABoucle.Poster([&AJournal, i] {
                 AJournal.push_back(i);
                 throw EConvertError(u"tâche");
             });
     },
     true},
};

// What the window system has waiting while the burst runs, and how the
// window shows it was served.
struct TEvenementFenetre {
    const char* Nom;
    std::function<void(TTemoin&)> Provoquer;
    std::function<int(const TTemoin&)> Compte;
};

const TEvenementFenetre kEvenementsFenetre[] = {
    {"a press",
     [](TTemoin& AFenetre) {
         const QPointF point(4, 4);
         QCoreApplication::postEvent(
             &AFenetre,
             new QMouseEvent(QEvent::MouseButtonPress, point, AFenetre.mapToGlobal(point),
                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
     },
     [](const TTemoin& AFenetre) { return AFenetre.Pressions; }},
    {"a paint", [](TTemoin& AFenetre) { AFenetre.update(); },
     [](const TTemoin& AFenetre) { return AFenetre.Peintures; }},
};

// A burst of tasks does not hold input and painting back: the window
// system's events are served by the first turn, while each turn still runs
// one task, in posting order, none lost.
TEST_F(BoucleQt, UneRafaleDeTachesLaissePasserLesEvenementsDesFenetres) {
    for (const TRafale& rafale : kRafales)
        for (const TEvenementFenetre& evenement : kEvenementsFenetre) {
            SCOPED_TRACE(std::string(rafale.Nom) + ", " + evenement.Nom);
            TTemoin fenetre;
            fenetre.resize(40, 30);
            fenetre.show();
            ASSERT_TRUE(tests::PomperJusqua([&] { return fenetre.Peintures > 0; }));
            std::vector<int> journal;
            const int leveesAvant = Levees;
            rafale.Poster(*Boucle, journal);
            const int avant = evenement.Compte(fenetre);
            evenement.Provoquer(fenetre);
            int tours = 0;
            while (evenement.Compte(fenetre) == avant && tours < 10) {
                Tour();
                ++tours;
            }
            EXPECT_EQ(tours, 1) << "served by the first turn";
            EXPECT_EQ(journal.size(), static_cast<std::size_t>(tours)) << "one task per turn";
            for (int tour = 0; tour < 2 * kTachesRafale && journal.size() < kTachesRafale; ++tour)
                Tour();
            std::vector<int> attendu(kTachesRafale);
            std::iota(attendu.begin(), attendu.end(), 1);
            EXPECT_EQ(journal, attendu);
            EXPECT_EQ(Levees - leveesAvant, rafale.Levent ? kTachesRafale : 0);
        }
}

// What the turn runs outside any Qt frame: its own work.
struct TSourceTravail {
    // What a source needs while the turn runs.
    struct TPreparation {
        std::unique_ptr<TTickCountManuel> Ticks;
        RefPtr<IMinuterie> Minuterie;
        RefPtr<IServiceVelmont> Service;
    };
    const char* Nom;
    // Arranges for AAction to run from the next turn.
    std::function<void(TBoucleQt&, std::function<void()>, TPreparation&)> Preparer;
};

const TSourceTravail kSourcesTravail[] = {
    {"a posted task", [](TBoucleQt& ABoucle, std::function<void()> AAction,
                         TSourceTravail::TPreparation&) { ABoucle.Poster(std::move(AAction)); }},
    {"a timer of the loop",
     [](TBoucleQt& ABoucle, std::function<void()> AAction, TSourceTravail::TPreparation& AP) {
         AP.Ticks = std::make_unique<TTickCountManuel>();
         AP.Minuterie = ABoucle.CreerMinuterie(10, std::move(AAction));
         AP.Minuterie->SetActive(true);
         AP.Ticks->Avancer(10);
     }},
    {"an idle service",
     [](TBoucleQt&, std::function<void()> AAction, TSourceTravail::TPreparation& AP) {
         AP.Service = Inscrire([AAction, fait = false]() mutable {
             if (!std::exchange(fait, true)) AAction();
             return true;
         });
     }},
};

// Qt honours a deferred delete once control is back in the loop that asked
// for it; the turn's own work is outside any Qt loop, so the turn does it.
TEST_F(BoucleQt, UneSuppressionDiffereeParLeTravailDuTourEstFaiteDansLeTour) {
    for (const TSourceTravail& source : kSourcesTravail) {
        SCOPED_TRACE(source.Nom);
        QPointer<QObject> objet = new QObject;
        bool demande = false;
        TSourceTravail::TPreparation preparation;
        source.Preparer(
            *Boucle,
            [&] {
                objet->deleteLater();
                demande = true;
            },
            preparation);
        Boucle->TraiterUnTour(nullptr, 1);
        ASSERT_TRUE(demande);
        EXPECT_TRUE(objet.isNull());
        delete objet.data();
    }
}

// An object whose handler for one event of its own is given by the test.
class TObjetEvenement : public QObject {
public:
    static QEvent::Type Type() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    // AGestionnaire outlives the object: the object may be gone when it returns.
    explicit TObjetEvenement(const std::function<void(QObject&)>& AGestionnaire)
        : FGestionnaire(AGestionnaire) {}

protected:
    bool event(QEvent* E) override {
        if (E->type() != Type()) return QObject::event(E);
        FGestionnaire(*this);
        return true;
    }

private:
    const std::function<void(QObject&)>& FGestionnaire;
};

// An object whose own event is still running is never freed under it, even
// by a turn nested in its handler (a modal wait); it goes once the handler
// has returned, by the end of the turn that dispatched the event.
TEST_F(BoucleQt, UnObjetNEstPasSupprimeSousSonPropreEvenement) {
    struct TCas {
        const char* Nom;
        std::function<void(TBoucleQt&, QObject&)> DansLEvenement;
    };
    const TCas cas[] = {
        {"deleted later by its handler",
         [](TBoucleQt& ABoucle, QObject& AObjet) {
             AObjet.deleteLater();
             ABoucle.Poster([] {});
             ABoucle.TraiterUnTour(nullptr, 1);
         }},
        {"deleted later by a task of the nested turn",
         [](TBoucleQt& ABoucle, QObject& AObjet) {
             ABoucle.Poster([objet = QPointer<QObject>(&AObjet)] { objet->deleteLater(); });
             ABoucle.TraiterUnTour(nullptr, 1);
         }},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        bool servi = false;
        bool vivantSousLEvenement = false;
        const std::function<void(QObject&)> gestionnaire = [&](QObject& AObjet) {
            QPointer<QObject> soi(&AObjet);
            c.DansLEvenement(*Boucle, AObjet);
            servi = true;
            vivantSousLEvenement = !soi.isNull();
        };
        QPointer<QObject> objet = new TObjetEvenement(gestionnaire);
        QCoreApplication::postEvent(objet, new QEvent(TObjetEvenement::Type()));
        for (int tour = 0; tour < 5 && !servi; ++tour) Boucle->TraiterUnTour(nullptr, 1);
        ASSERT_TRUE(servi) << "the event was not dispatched";
        EXPECT_TRUE(vivantSousLEvenement);
        EXPECT_TRUE(objet.isNull()) << "still there after the turn";
        delete objet.data();
    }
}

// A task that raised left its deferred delete undone: the next turn does it
// before the window events, so the object gets none of those posted to it.
TEST_F(BoucleQt, UnObjetSupprimePlusTardParUneTacheQuiLeveNeRecoitPlusDEvenement) {
    int evenements = 0;
    const std::function<void(QObject&)> gestionnaire = [&](QObject&) { ++evenements; };
    QPointer<QObject> objet = new TObjetEvenement(gestionnaire);
    Boucle->Poster([&] {
        objet->deleteLater();
        QCoreApplication::postEvent(objet, new QEvent(TObjetEvenement::Type()));
        throw EConvertError(u"après deleteLater");
    });
    EXPECT_THROW(Boucle->TraiterUnTour(nullptr, 1), EConvertError);
    Boucle->TraiterUnTour(nullptr, 1);
    EXPECT_TRUE(objet.isNull());
    EXPECT_EQ(evenements, 0);
    delete objet.data();
}

}  // namespace
}  // namespace vx
