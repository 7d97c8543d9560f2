/*
 * Runs the file watcher against a real temporary folder and checks what reaches its handler. A
 * change seen by the worker calls the main-thread wake-up hook, which counts it and wakes the
 * loop; the handler hears of it only at the next idle step. The tests therefore follow one order:
 * start the watch, change the disk, wait for the wake-up, then run EtapeIdle and read the recorded
 * lists. Failures do not wake the hook, so they are awaited by turning the loop instead. The
 * relaunch delay runs on the hand-driven tick count, so no test sleeps for a minute.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "SupportThreads.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/surveillance/SurveillantModificationFichier.h"
#include "foundation/text/Utf.h"
#include "platform/surveillance/NotificationsDossier.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

using test::TChienDeGarde;
using test::TCrochetCompteur;
using test::TTickCountManuel;

// Records each call for the tests to compare. Fichiers and Erreurs grow together, so entry i of
// one belongs to entry i of the other. The lists have no lock: the calls must come on the thread
// that reads them.
class TTraitementEssai : public Implements<TObjetInterfacable, ITraitementSurModificationFichier> {
public:
    void TraiterModification(const String& ANomFichier) override {
        Modifications.push_back(ANomFichier);
    }
    void TraiterErreur(const String& ANomFichier, const Exception& AException) override {
        Fichiers.push_back(ANomFichier);
        Erreurs.push_back(AException.Message());
    }
    std::vector<String> Modifications;
    std::vector<String> Fichiers;
    std::vector<String> Erreurs;
};

// Moves the file's last-write time: each call gives a new time, so that
// the worker sees each change, and only one event is made.
void Toucher(const std::filesystem::path& AFichier, int AHeuresAvant) {
    // A larger AHeuresAvant gives an older time: with 1, then 2, the file goes back from an hour
    // ago to two hours ago. The watcher must thus react to a different time, not only to a later
    // one.
    std::filesystem::last_write_time(
        AFichier, std::filesystem::file_time_type::clock::now() - std::chrono::hours(AHeuresAvant));
}

class SurveillantModificationFichier : public ::testing::Test {
protected:
    void SetUp() override {
        // The services are process-wide, so each test starts from a stopped set.
        TServicesApplication::Arreter();
        Dossier = Temporaire.Dossier("conf");
        Fichier = Temporaire.Ecrire("conf/reglages.xcfg", "<ROOT/>");
        Nom = Utf8VersUtf16(Fichier.string());
        Traitement = Creer<TTraitementEssai>();
        Boucle = Creer<TBouclePrincipaleAutonome>();
        Attente = Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
        // The lambda holds its own reference to the loop, which must exist before the hook is
        // installed.
        Crochet = std::make_unique<TCrochetCompteur>([boucle = Boucle] { boucle->Reveiller(); });
    }
    // The services stop and the watcher is released while the hook is still installed; the former
    // hook comes back only after that.
    void TearDown() override {
        TServicesApplication::Arreter();
        Surveillant = nullptr;
        Crochet.reset();
    }

    // Watches last-write changes only and registers the watcher under dsiIdle, the same moment
    // that EtapeIdle invokes. The tests change the disk as soon as this returns.
    void Surveiller() {
        Surveillant = Creer<TSurveillantModificationFichier>(
            Nom, RefPtr<ITraitementSurModificationFichier>(Traitement.get()),
            plateforme::FILE_NOTIFY_CHANGE_LAST_WRITE);
        TServicesApplication::Ajouter(Surveillant.get(), dsiIdle, psiIndifferent, true);
    }
    static void EtapeIdle() { TServicesApplication::Invoquer(dsiIdle); }

    // Runs the main loop, idle services included, until APredicat holds
    // (the worker's failures wake nobody: the turns look every 5 ms).
    bool TournerJusqua(std::function<bool()> APredicat) {
        // If APredicat still fails after the safety delay, the watchdog ends the loop; EstTermine
        // then makes the condition true and the wait returns.
        TChienDeGarde garde([boucle = Boucle] { boucle->Terminer(); });
        auto condition = RefPtr<IConditionFinDAttente>(
            Creer<TCondition>([&] { return APredicat() || Boucle->EstTermine(); }));
        Attente->Attendre(condition.get(), 5);
        // The predicate is asked again because the wait may have ended by the rescue, which must
        // give false.
        return APredicat();
    }
    // Turns a plain function into the end condition of a wait; the two flags given by the wait
    // play no part in the answer.
    class TCondition : public Implements<TObjetInterfacable, IConditionFinDAttente> {
    public:
        explicit TCondition(std::function<bool()> AFin) : FFin(std::move(AFin)) {}
        bool AttenteTerminee(bool, bool) override { return FFin(); }

    private:
        std::function<bool()> FFin;
    };

    // Declared first, so destroyed last: the folder outlives everything that refers to it.
    tests::TDossierTemporaire Temporaire;
    std::filesystem::path Dossier, Fichier;
    String Nom;
    TTickCountManuel Horloge;
    RefPtr<TTraitementEssai> Traitement;
    RefPtr<TBouclePrincipaleAutonome> Boucle;
    RefPtr<IAttente> Attente;
    std::unique_ptr<TCrochetCompteur> Crochet;
    RefPtr<IServiceVelmontSurveillantModificationFichier> Surveillant;
};

TEST_F(SurveillantModificationFichier, DeuxEcrituresAvantLEtapeIdleDonnentUnSeulAppel) {
    Surveiller();
    Toucher(Fichier, 1);
    // Waiting here keeps the two changes apart; made back to back, they could reach the worker as
    // one.
    ASSERT_TRUE(Crochet->AttendreAppels(1));
    Toucher(Fichier, 2);
    ASSERT_TRUE(Crochet->AttendreAppels(2));
    EtapeIdle();
    // Two wake-ups, one entry: pending changes merge until the idle step, which also clears them,
    // so the second step below adds nothing.
    EXPECT_EQ(Traitement->Modifications, std::vector<String>{Nom});
    EtapeIdle();
    EXPECT_EQ(Traitement->Modifications.size(), 1u);

    // A later change is a new call.
    Toucher(Fichier, 3);
    ASSERT_TRUE(Crochet->AttendreAppels(3));
    EtapeIdle();
    EXPECT_EQ(Traitement->Modifications.size(), 2u);
    EXPECT_TRUE(Traitement->Erreurs.empty());
}

TEST_F(SurveillantModificationFichier, LaPremiereNotificationSignaleLeFichierQuandIlExiste) {
    Surveiller();
    // Another file of the folder changes, not the watched one. The first notification reports the
    // watched file all the same, since it exists.
    std::ofstream(Dossier / "autre.txt") << "autre";
    ASSERT_TRUE(Crochet->AttendreAppels(1));
    EtapeIdle();
    EXPECT_EQ(Traitement->Modifications, std::vector<String>{Nom});
}

TEST_F(SurveillantModificationFichier, ApresDetacherPlusAucunAppel) {
    Surveiller();
    Toucher(Fichier, 1);
    ASSERT_TRUE(Crochet->AttendreAppels(1));
    // The change is already pending when the watcher is detached, and the idle step must still
    // drop it.
    Surveillant->Detacher();
    EtapeIdle();
    EXPECT_TRUE(Traitement->Modifications.empty());
}

TEST_F(SurveillantModificationFichier,
       UnDossierSupprimeDonneUneErreurPuisUneRelanceAuBoutDUneMinute) {
    Surveiller();
    std::filesystem::remove_all(Dossier);
    // AttendreAppels would not do here, as a failure does not call the hook.
    ASSERT_TRUE(TournerJusqua([&] { return !Traitement->Erreurs.empty(); }));
    ASSERT_EQ(Traitement->Erreurs.size(), 1u);
    EXPECT_EQ(Traitement->Fichiers[0], Nom);
    // rfind with position 0 tests for a prefix, so the system's own text after the colon is left
    // out of the comparison.
    EXPECT_EQ(Traitement->Erreurs[0].rfind(
                  u"Erreur interne (FindNextChangeNotification, 0x00000003) : ", 0),
              0u)
        << Utf16VersUtf8(Traitement->Erreurs[0]);

    // Reported once; no new worker before 60 000 ms.
    Horloge.Avancer(TSurveillantModificationFichier::kDelaiRelanceMs - 1);
    EtapeIdle();
    EtapeIdle();
    EXPECT_EQ(Traitement->Erreurs.size(), 1u);

    // The new worker fails at once while the folder is missing.
    Horloge.Avancer(1);
    // Two steps leave room for restarting the worker and then for handing over its failure.
    EtapeIdle();
    EtapeIdle();
    ASSERT_EQ(Traitement->Erreurs.size(), 2u);
    // The failing call differs from the first time: the watch was lost while running then, whereas
    // now it cannot even be opened.
    EXPECT_EQ(Traitement->Erreurs[1].rfind(
                  u"Erreur interne (FindFirstChangeNotification, 0x00000002) : ", 0),
              0u)
        << Utf16VersUtf8(Traitement->Erreurs[1]);

    // The folder is back: the next worker watches it again.
    std::filesystem::create_directory(Dossier);
    std::ofstream(Fichier) << "<ROOT/>";
    // The delay counts afresh from the second failure, so a whole one must pass again.
    Horloge.Avancer(TSurveillantModificationFichier::kDelaiRelanceMs);
    EtapeIdle();
    // Earlier wake-ups are already in the count, so the wait below asks for one more than the
    // present number.
    const int appels = Crochet->Appels();
    Toucher(Fichier, 1);
    ASSERT_TRUE(Crochet->AttendreAppels(appels + 1));
    EtapeIdle();
    EXPECT_EQ(Traitement->Modifications, std::vector<String>{Nom});
    EXPECT_EQ(Traitement->Erreurs.size(), 2u);
}

TEST_F(SurveillantModificationFichier, UnFichierAbsentDesLeDebutEstSignaleASaCreation) {
    std::filesystem::remove(Fichier);
    Surveiller();
    // Creating and filling the file may wake the hook more than once; the single idle step still
    // gives one call.
    std::ofstream(Fichier) << "<ROOT/>";
    ASSERT_TRUE(Crochet->AttendreAppels(1));
    EtapeIdle();
    EXPECT_EQ(Traitement->Modifications, std::vector<String>{Nom});
}

// A filter of 0 names no kind of change and is refused when the watch is opened. The very first
// idle step reports it, with no wait and no move of the clock.
TEST_F(SurveillantModificationFichier, UnFiltreRefuseEstSignaleParTraiterErreur) {
    Surveillant = Creer<TSurveillantModificationFichier>(
        Nom, RefPtr<ITraitementSurModificationFichier>(Traitement.get()), 0);
    TServicesApplication::Ajouter(Surveillant.get(), dsiIdle, psiIndifferent, true);
    EtapeIdle();
    ASSERT_EQ(Traitement->Erreurs.size(), 1u);
    EXPECT_EQ(Traitement->Erreurs[0].rfind(
                  u"Erreur interne (FindFirstChangeNotification, 0x00000057) : ", 0),
              0u)
        << Utf16VersUtf8(Traitement->Erreurs[0]);
}

}  // namespace
}  // namespace vx
