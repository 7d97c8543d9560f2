#pragma once
// TThreadCommunication: one channel sequencer on a worker thread of its own,
// linked to the service thread that owns it. The two threads never call
// each other: the service's requests (send, broadcast, close, stop) go
// through one queue and wake the sequencer's port; the sequencer's events
// come back as results through another queue, and the service thread is
// woken through its IReveilThread, once per batch (only a push onto an
// empty queue wakes it, so the service drains the whole queue each time).
// Both queues are first in, first out, under one lock held only while
// objects are linked or unlinked.
//
// Life: created suspended -> Start -> the sequencer starts (a
// TraiterFinInitialisation result) -> requests in, results out ->
// DemanderArret -> channels close, the last operations drain, the loop
// returns -> the end point is released -> finished. The owner then takes
// the last results (read Finished first, then the results: every result
// queued before the end is then there), reads the thread's unhandled
// exception if any, calls AnnulerParamDeService and destroys the thread.
// An end nobody asked for is never silent: an exception out of the
// sequencer is also sent to the service as an error with no channel.
//
// Work done on the service thread: the communication thread holds the
// sequencer's lock (FVerrouTours) except while it sleeps in the port's
// wait. While it sleeps, the service thread may take that lock and do at
// once, on its own thread, what the communication thread would do after a
// hand-over: send a message when no request waits before it
// (EnvoyerDonnees), and make the reads of a channel lent to it
// (EmprunterCanal, LireCanalEmprunte, RendreCanal). The sequencer's
// handlers then run on the service thread, under the lock, and their
// results are queued as the communication thread's are, in the same
// order; with ASansReveil they wake nobody (the service says it takes them
// before the loop sleeps), and ResultatsSansReveil tells a delivery in
// progress to take them too.

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "foundation/containers/PileObjetsEmpilables.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/threads/VXThread.h"
#include "transport/canaux/SequenceurCommunication.h"

namespace vx {

VX_RESOURCESTRING(ThreadCommunication_RS_EnvoiAnnule, u"La communication a dû être interrompue.");
VX_RESOURCESTRING(ThreadCommunication_RS_ArretSurErreur_S,
                  u"La communication s'est arrêtée sur une erreur : %s");

// A result waiting for the service thread: the subscriber call it stands for.
class TParamPourServiceCommunication : public TObjetEmpilable {
public:
    virtual void InvoquerAbonne(IAbonneSequenceurCommunication* AAbonne) = 0;
};

// A request waiting for the communication thread.
class TParamDeServiceCommunication : public TObjetEmpilable {
public:
    virtual void InvoquerSequenceur(TSequenceurCommunication& ASequenceur) = 0;
    // What to tell the service about a request never carried out.
    virtual void Annuler(IAbonneSequenceurCommunication* AAbonne);
};

class TThreadCommunication : public TVXThread {
public:
    // Suspended; the owner starts it. Raises when the end point is held by
    // another sequencer.
    TThreadCommunication(RefPtr<IReveilThread> AReveilThreadService,
                         RefPtr<IPointDAttacheCanauxCommunication> APointDAttache,
                         bool AEncapsulerMessagesEnModeFlux);
    // Called once the thread has finished (a thread still running is
    // stopped, forced, and waited for first).
    ~TThreadCommunication() override;

    // Service thread: each queues its request and wakes the sequencer. A
    // send takes the bytes (framed by the write itself: no copy).
    void DemanderEnvoiDonnees(TCanal ACanal, Octets ADonnees, std::int32_t AIdEchange);
    void DemanderDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre);
    void DemanderFermetureCanal(TCanal ACanal, const String& ARaison);
    void DemanderArret(bool AForcerFermeture);

    // True once the thread's work is over: every result is queued and the
    // thread only has to return, so a wait for its end is short. Read it
    // before taking the results. When it turns True with no result waiting,
    // the service is woken once more (the end of a thread wakes nobody).
    bool TravailTermine() const { return FTravailTermine.load(std::memory_order_acquire); }

    // Service thread: sends at once from this thread when the sequencer is
    // sleeping with no request waiting (the channel's writes still in
    // flight go first); otherwise queues the send as DemanderEnvoiDonnees.
    void EnvoyerDonnees(TCanal ACanal, Octets ADonnees, std::int32_t AIdEchange, bool ASansReveil);
    // Service thread: lends the channel's reads to the caller, who watches
    // AHandle and calls LireCanalEmprunte when it is readable, until
    // RendreCanal. False when the channel is not open or not framed, or
    // the sequencer no longer runs. LireCanalEmprunte answers False once
    // the channel is closed or the sequencer stopped: the caller then
    // stops watching and gives the channel back.
    bool EmprunterCanal(TCanal ACanal, plateforme::THandle& AHandle);
    // Service thread: 1 with ACanal when exactly one channel is open, 0
    // when none or several are, -1 when the thread is in a turn (unknown).
    int CanalOuvertSeul(TCanal& ACanal);
    // Service thread: 1 when the channel is open, 0 when not, -1 when the
    // thread is in a turn (unknown).
    int EstCanalOuvert(TCanal ACanal);
    bool LireCanalEmprunte(TCanal ACanal, bool ASansReveil);
    void RendreCanal(TCanal ACanal);
    // Service thread: True (once) when results were queued by the service
    // thread without a wake-up.
    bool ResultatsSansReveil() { return std::exchange(FResultatsSansReveil, false); }

    // Service thread: appends every waiting result to APile (the service
    // then calls each one's InvoquerAbonne in order and frees it).
    void RecupererParamPourService(TPileObjetsEmpilables& APile);
    // Once the thread has finished: tells AAbonne about every request left
    // (Annuler) and frees it.
    void AnnulerParamDeService(IAbonneSequenceurCommunication* AAbonne);

protected:
    void Execute() override;

private:
    friend class TProxyAbonneSequenceurCommunication;
    friend class TParamCommandeTraiterPileParamDeService;
    friend class TTourDirect;

    void EmpilerParamDeService(TParamDeServiceCommunication* AParam);
    void EmpilerParamPourService(TParamPourServiceCommunication* AParam);
    void TraiterPileParamDeService();
    void SignalerTravailTermine();

    // Before the sequencer, whose port holds it.
    std::mutex FVerrouTours;
    std::unique_ptr<TSequenceurCommunication> FSequenceur;
    // Under FVerrouTours: the loop runs (the sequencer is initialised and
    // not finalised); a turn of the service thread is in progress, and
    // the wake-up its results asked for.
    bool FBouclageEnCours = false;
    bool FTourDirect = false;
    bool FReveilDiffere = false;
    // Service thread only.
    bool FResultatsSansReveil = false;
    std::mutex FSectionCritique;
    TPileObjetsEmpilables FPileParamPourService;
    TPileObjetsEmpilables FPileParamDeService;
    TPileObjetsEmpilables FPileParamDeServiceInterne;
    std::atomic<bool> FTravailTermine{false};
};

}  // namespace vx
