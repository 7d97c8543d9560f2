#include "ui/window/boucle/BoucleQt.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "foundation/core/ChaineRessource.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "ui/window/Application.h"

namespace vx {

VX_RESOURCESTRING(BoucleQt_RS_ExceptionInconnue, u"Exception inconnue");

struct TBoucleQt::TSurveillance {
    std::unique_ptr<QSocketNotifier> Notificateur;
    std::function<void()> Traitement;
};

// Deferred deletes done from a Qt frame of our own, one level deeper than
// the turn: Qt then does those asked for outside any of its frames, or from
// frames that have returned, and never one asked for by a handler still
// running under the turn (a window freed from its own event, a modal wait in
// that event's handler: the object goes once the handler has returned).
struct TBoucleQt::TPassageSuppressions : QObject {
    static QEvent::Type Type() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    bool event(QEvent* E) override {
        if (E->type() != Type()) return QObject::event(E);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }
};

namespace {

QSocketNotifier::Type TypeNotificateur(TEvenementDescripteur AEvenement) {
    switch (AEvenement) {
        case edEcriture:
            return QSocketNotifier::Write;
        case edException:
            return QSocketNotifier::Exception;
        case edLecture:
            break;
    }
    return QSocketNotifier::Read;
}

}  // namespace

TBoucleQt::TBoucleQt()
    : FDispatcher(QAbstractEventDispatcher::instance(QThread::currentThread())),
      FPassageSuppressions(std::make_unique<TPassageSuppressions>()) {
    if (FDispatcher)
        QObject::connect(FDispatcher, &QAbstractEventDispatcher::aboutToBlock, &FContexte,
                         [this] { AvantBlocageEtranger(); });
}

TBoucleQt::~TBoucleQt() = default;

std::function<void()> TBoucleQt::ProchaineTache() {
    std::lock_guard verrou(FVerrou);
    if (FTaches.empty()) return {};
    auto tache = std::move(FTaches.front());
    FTaches.pop_front();
    return tache;
}

bool TBoucleQt::ServirDescripteurPret() {
    while (!FPrets.empty()) {
        const TCle cle = FPrets.front();
        FPrets.pop_front();
        auto it = FSurveillances.find(cle);
        // Removed (or replaced) since it was signalled.
        if (it == FSurveillances.end() || it->second->Notificateur->isEnabled()) continue;
        // The handler may stop the watch (its own included): run a copy, and
        // listen again only to a notifier still in place.
        auto copie = it->second->Traitement;
        QSocketNotifier* notificateur = it->second->Notificateur.get();
        struct TRearmer {
            TBoucleQt* Boucle;
            TCle Cle;
            QSocketNotifier* Notificateur;
            ~TRearmer() {
                auto it = Boucle->FSurveillances.find(Cle);
                if (it != Boucle->FSurveillances.end() &&
                    it->second->Notificateur.get() == Notificateur)
                    Notificateur->setEnabled(true);
            }
        } rearmer{this, cle, notificateur};
        copie();
        return true;
    }
    return false;
}

void TBoucleQt::TraiterUnTour(IConditionFinDAttente* ACondition, std::uint64_t ADelai) {
    ++FProfondeur;
    struct TSortie {
        int& Profondeur;
        ~TSortie() { --Profondeur; }
    } sortie{FProfondeur};
    // What was deleted later before this turn (by work that raised, or code
    // outside any turn) goes before its object can get another event.
    FaireSuppressionsDifferees();
    // The window system's events first, at every turn: a burst of posted
    // tasks holds input and painting back for one task at most.
    ServirFenetres();
    const bool dormir = !ServirUnTravail() && MomentDeRepos(ACondition);
    // What the turn's own work deleted later: it ran outside any Qt loop,
    // so none would ever do it.
    FaireSuppressionsDifferees();
    if (dormir) Dormir(ADelai);
}

void TBoucleQt::FaireSuppressionsDifferees() {
    if (!FDispatcher) return;
    QEvent passage(TPassageSuppressions::Type());
    QCoreApplication::sendEvent(FPassageSuppressions.get(), &passage);
}

void TBoucleQt::ServirFenetres() {
    // All the events waiting now, in one pass that does not block (Qt does
    // not tell reliably whether a pass dispatched anything, so the turn does
    // not ask). A descriptor they signalled is served by this same turn.
    if (FDispatcher) FDispatcher->processEvents(QEventLoop::AllEvents);
}

bool TBoucleQt::ServirUnTravail() {
    if (auto tache = ProchaineTache()) {
        tache();
        return true;
    }
    // A wake-up is a message of its own: the caller looks at its condition again.
    if (FReveil.exchange(false)) return true;
    if (ServirDescripteurPret()) return true;
    return FMinuteries.DeclencherDue();
}

bool TBoucleQt::MomentDeRepos(IConditionFinDAttente* ACondition) {
    const bool fait = TServicesApplication::Invoquer(dsiIdle);
    // At rest only once the idle services are done: the main loop's own
    // services run there, and must not pass between two idle steps.
    const bool encore = fait && ACondition && ACondition->AttenteTerminee(EstTermine(), true);
    if (!fait || encore || EstTermine() || !FDispatcher) return false;
    // A wake-up or a task that came during the idle moment ends the turn.
    if (FReveil.load()) return false;
    std::lock_guard verrou(FVerrou);
    return FTaches.empty();
}

void TBoucleQt::Dormir(std::uint64_t ADelai) {
    const std::int64_t delai = FMinuteries.DelaiAvantProchaine(
        ADelai == 0 ? -1
                    : static_cast<std::int64_t>(
                          std::min<std::uint64_t>(ADelai, std::numeric_limits<int>::max())));
    if (delai == 0) return;
    // One per sleep: a wait nested in a handler has its own.
    QTimer finSommeil;
    finSommeil.setSingleShot(true);
    finSommeil.setTimerType(Qt::PreciseTimer);
    if (delai > 0) finSommeil.start(static_cast<int>(delai));
    FSommeilPropre = true;
    // Woken, signalled, delay over: the turn ends; a descriptor signalled
    // meanwhile is served by the next turn.
    FDispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    FSommeilPropre = false;
}

void TBoucleQt::AvantBlocageEtranger() {
    if (std::exchange(FSommeilPropre, false)) return;  // our own sleep: its idle moment just ran
    if (FDansBlocageEtranger) return;
    FDansBlocageEtranger = true;
    struct TFin {
        bool& Drapeau;
        ~TFin() { Drapeau = false; }
    } fin{FDansBlocageEtranger};
    bool encore = false;
    Application().Proteger([&] {
        while (auto tache = ProchaineTache()) tache();
        encore = !TServicesApplication::Invoquer(dsiIdle);
    });
    // A service that wants another step keeps that loop awake.
    if (encore && FDispatcher) FDispatcher->wakeUp();
}

void TBoucleQt::Executer(IConditionFinDAttente* ACondition) {
    while (!EstTermine()) {
        try {
            TraiterUnTour(ACondition, 0);
        } catch (const EAbort&) {
            // A silent abort ends only what raised it.
        } catch (const Exception&) {
            Application().HandleException(std::current_exception());
        }
    }
    if (auto crochet = std::exchange(FCrochetQuitter, nullptr))
        Application().Proteger([&] { crochet(); });
    if (ACondition) ACondition->AttenteTerminee(true, true);
}

void TBoucleQt::Terminer() {
    FTermine.store(true, std::memory_order_release);
    if (FDispatcher) FDispatcher->wakeUp();
}

void TBoucleQt::Reveiller() {
    FReveil.store(true, std::memory_order_release);
    if (FDispatcher) FDispatcher->wakeUp();
}

void TBoucleQt::Poster(std::function<void()> ATache) {
    {
        std::lock_guard verrou(FVerrou);
        FTaches.push_back(std::move(ATache));
    }
    if (FDispatcher) FDispatcher->wakeUp();
}

namespace {

TDesactivationFenetres& DesactivationFenetres() {
    static TDesactivationFenetres desactivation;
    return desactivation;
}

}  // namespace

TDesactivationFenetres DefinirDesactivationFenetres(TDesactivationFenetres ADesactivation) {
    return std::exchange(DesactivationFenetres(), std::move(ADesactivation));
}

void* TBoucleQt::DesactiverFenetres() {
    const TDesactivationFenetres desactivation = DesactivationFenetres();
    if (!desactivation) return nullptr;
    return new std::function<void()>(desactivation());
}

void TBoucleQt::ReactiverFenetres(void* AFenetres) {
    std::unique_ptr<std::function<void()>> reactiver(
        static_cast<std::function<void()>*>(AFenetres));
    if (reactiver && *reactiver) (*reactiver)();
}

void TBoucleQt::DefinirTraitementException(TTraitementException ATraitement) {
    if (!ATraitement) {
        Application().DefinirTraitementException(nullptr);
        return;
    }
    Application().DefinirTraitementException(
        [traitement = std::move(ATraitement)](const std::exception_ptr& AErreur) {
            try {
                std::rethrow_exception(AErreur);
            } catch (const Exception& e) {
                traitement(e);
            } catch (const std::exception& e) {
                traitement(Exception(Utf8VersUtf16(e.what())));
            } catch (...) {
                traitement(Exception(BoucleQt_RS_ExceptionInconnue));
            }
        });
}

std::function<void()> TBoucleQt::DefinirCrochetQuitter(std::function<void()> ACrochet) {
    return std::exchange(FCrochetQuitter, std::move(ACrochet));
}

RefPtr<IMinuterie> TBoucleQt::CreerMinuterie(std::uint32_t AIntervalleMs,
                                             std::function<void()> ASurMinuterie) {
    return FMinuteries.CreerMinuterie(static_cast<IBouclePrincipale*>(this), AIntervalleMs,
                                      std::move(ASurMinuterie));
}

void TBoucleQt::Surveiller(plateforme::THandle ADescripteur,
                           std::function<void()> ALecturePossible) {
    Surveiller(ADescripteur, edLecture, std::move(ALecturePossible));
}

void TBoucleQt::Surveiller(plateforme::THandle ADescripteur, TEvenementDescripteur AEvenement,
                           std::function<void()> ATraitement) {
    const TCle cle{ADescripteur, AEvenement};
    auto& surveillance = FSurveillances[cle];
    if (surveillance) {
        surveillance->Traitement = std::move(ATraitement);
        return;
    }
    surveillance = std::make_unique<TSurveillance>();
    surveillance->Traitement = std::move(ATraitement);
    surveillance->Notificateur = std::make_unique<QSocketNotifier>(
        static_cast<qintptr>(ADescripteur), TypeNotificateur(AEvenement));
    QSocketNotifier* notificateur = surveillance->Notificateur.get();
    // Qt only signals: the handler runs from a turn, outside Qt's frames.
    // Silent until served, so a level-triggered descriptor is not signalled
    // again and again meanwhile.
    QObject::connect(notificateur, &QSocketNotifier::activated, &FContexte,
                     [this, cle, notificateur] {
                         notificateur->setEnabled(false);
                         FPrets.push_back(cle);
                     });
}

void TBoucleQt::RetirerSurveillance(plateforme::THandle ADescripteur) {
    for (auto it = FSurveillances.begin(); it != FSurveillances.end();)
        if (it->first.first == ADescripteur && it->first.second != edEcriture)
            it = FSurveillances.erase(it);
        else
            ++it;
}

void TBoucleQt::SurveillerEcriture(plateforme::THandle ADescripteur,
                                   std::function<void()> AEcriturePossible) {
    Surveiller(ADescripteur, edEcriture, std::move(AEcriturePossible));
}

void TBoucleQt::RetirerSurveillanceEcriture(plateforme::THandle ADescripteur) {
    FSurveillances.erase(TCle{ADescripteur, edEcriture});
}

RefPtr<TBoucleQt> InstallerBoucleQt() {
    RefPtr<TBoucleQt> boucle(Creer<TBoucleQt>());
    DefinirBouclePrincipale(RefPtr<IBouclePrincipale>(boucle.get()));
    return boucle;
}

}  // namespace vx
