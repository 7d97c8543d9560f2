#pragma once
// TBoucleQt: the main loop of programs with windows, over Qt's event loop.
//
// A turn first dispatches the window system's pending events, all of them,
// without waiting; then it runs one posted task, or takes one wake-up, or
// serves one ready descriptor, or fires one due timer, in this order;
// otherwise it is an idle moment (see IBouclePrincipale), whose sleep is
// one blocking pass of Qt's dispatcher, bounded by the delay and the next
// timer's deadline. So input and painting wait for one task at most, however
// many are posted, and the tasks still run one per turn in posting order.
// Waits and modal loops are nested turns, so the idle services go on under
// them.
//
// Descriptor handlers, timers and tasks run from the turn itself, outside
// any Qt frame: their exceptions go up to the caller as with the loop of
// programs without windows. Code that Qt calls (event handlers, slots)
// runs inside Application().Proteger instead, and what escapes Executer's
// turns goes to Application().HandleException.
//
// The deferred deletes (deleteLater) that work asks for are done by the
// same turn: Qt does one only once control is back in the loop that asked
// for it, and the turn's work runs in no Qt loop. One asked for under a Qt
// event handler that is still running (a window freed from its own event,
// a modal wait in that handler) waits until the handler has returned, as
// Qt's own rule has it.
//
// Loops the program does not run itself (a menu's, a system dialog's) still
// run the idle services and the posted tasks each time they are about to
// block.
//
//   auto boucle = InstallerBoucleQt();  // after the QApplication
//   boucle->Executer(CreerConditionAttenteBouclePrincipale().get());

#include <QObject>
#include <QTimer>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/MinuteriesBoucle.h"
#include "foundation/services/SurveillanceDescripteurs.h"
#include "foundation/services/TableMinuteries.h"

class QAbstractEventDispatcher;
class QSocketNotifier;

namespace vx {

// What a descriptor is watched for: readable, writable, or an exceptional
// condition (out-of-band data; errors are seen as readable).
enum TEvenementDescripteur { edLecture, edEcriture, edException };

class TBoucleQt : public Implements<TObjetInterfacable, IBouclePrincipale, IMinuteriesBoucle,
                                    ISurveillanceDescripteurs> {
public:
    using TTraitementException = std::function<void(const Exception&)>;

    // On the thread that runs Qt's event loop, once the application object
    // exists.
    TBoucleQt();
    ~TBoucleQt() override;

    void TraiterUnTour(IConditionFinDAttente* ACondition, std::uint64_t ADelai) override;
    void Executer(IConditionFinDAttente* ACondition) override;
    void Terminer() override;
    bool EstTermine() override { return FTermine.load(std::memory_order_acquire); }
    void Reveiller() override;
    void Poster(std::function<void()> ATache) override;
    // The application's windows disabled for a modal wait, through the
    // disabling registered with DefinirDesactivationFenetres (nothing and
    // nullptr without one), and enabled again.
    void* DesactiverFenetres() override;
    void ReactiverFenetres(void* AFenetres) override;

    // Replaces Application().HandleException's handling (of what escapes a
    // turn of Executer or code that Qt called) by one taking an Exception
    // (another exception comes as an Exception with its message); an empty
    // one restores the default, the message on the standard error output.
    void DefinirTraitementException(TTraitementException ATraitement);
    // The quit hook: called once, on the loop's thread, when Executer sees
    // the loop ended, before its condition's last pass. Returns the former.
    std::function<void()> DefinirCrochetQuitter(std::function<void()> ACrochet);

    RefPtr<IMinuterie> CreerMinuterie(std::uint32_t AIntervalleMs,
                                      std::function<void()> ASurMinuterie) override;
    // Watching for readability; watching again replaces the handler.
    void Surveiller(plateforme::THandle ADescripteur,
                    std::function<void()> ALecturePossible) override;
    void Surveiller(plateforme::THandle ADescripteur, TEvenementDescripteur AEvenement,
                    std::function<void()> ATraitement);
    // Stops the watches of the descriptor but that of writes.
    void RetirerSurveillance(plateforme::THandle ADescripteur) override;
    void SurveillerEcriture(plateforme::THandle ADescripteur,
                            std::function<void()> AEcriturePossible) override;
    void RetirerSurveillanceEcriture(plateforme::THandle ADescripteur) override;

    // How many turns are running, one inside the other (2 and more: a wait
    // or a modal loop inside a turn).
    int ProfondeurTours() const { return FProfondeur; }

private:
    struct TSurveillance;
    struct TPassageSuppressions;
    using TCle = std::pair<plateforme::THandle, TEvenementDescripteur>;

    std::function<void()> ProchaineTache();
    // The deferred deletes (deleteLater) Qt's rule allows one frame below
    // the caller.
    void FaireSuppressionsDifferees();
    // The parts of a turn, in their order.
    // The window system's pending events, in one pass that does not wait.
    void ServirFenetres();
    // One task, wake-up, ready descriptor or due timer; false when none waits.
    bool ServirUnTravail();
    // The idle services and the condition; true when the turn may sleep.
    bool MomentDeRepos(IConditionFinDAttente* ACondition);
    void Dormir(std::uint64_t ADelai);
    bool ServirDescripteurPret();
    // Idle services and tasks when a loop other than ours is about to block.
    void AvantBlocageEtranger();

    QAbstractEventDispatcher* FDispatcher;
    QObject FContexte;  // owns the notifiers and connections
    std::unique_ptr<TPassageSuppressions> FPassageSuppressions;
    std::map<TCle, std::unique_ptr<TSurveillance>> FSurveillances;
    std::deque<TCle> FPrets;  // descriptors signalled, served one per turn
    TTableMinuteries FMinuteries;
    std::mutex FVerrou;
    std::deque<std::function<void()>> FTaches;
    std::function<void()> FCrochetQuitter;
    std::atomic<bool> FReveil{false};
    std::atomic<bool> FTermine{false};
    int FProfondeur = 0;
    bool FSommeilPropre = false;  // the next "about to block" is our own sleep
    bool FDansBlocageEtranger = false;
};

// What disables the application's windows for a modal wait: it disables
// them and returns what enables them again. The controls register their
// window disabler at start-up; it is the one way windows are disabled for
// a wait. Returns the former one (an empty one: nothing is disabled).
using TDesactivationFenetres = std::function<std::function<void()>()>;
TDesactivationFenetres DefinirDesactivationFenetres(TDesactivationFenetres ADesactivation);

// Made, registered as the process's main loop and returned; the former one
// is put back by DefinirBouclePrincipale(nullptr) or another loop.
RefPtr<TBoucleQt> InstallerBoucleQt();

}  // namespace vx
