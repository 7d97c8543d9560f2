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

#include <atomic>
#include <memory>
#include <mutex>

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

    // Service thread: each queues its request and wakes the sequencer.
    void DemanderEnvoiDonnees(TCanal ACanal, const Octets& ADonnees, std::int32_t AIdEchange);
    void DemanderDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre);
    void DemanderFermetureCanal(TCanal ACanal, const String& ARaison);
    void DemanderArret(bool AForcerFermeture);

    // True once the thread's work is over: every result is queued and the
    // thread only has to return, so a wait for its end is short. Read it
    // before taking the results. When it turns True with no result waiting,
    // the service is woken once more (the end of a thread wakes nobody).
    bool TravailTermine() const { return FTravailTermine.load(std::memory_order_acquire); }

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

    void EmpilerParamDeService(TParamDeServiceCommunication* AParam);
    void EmpilerParamPourService(TParamPourServiceCommunication* AParam);
    void TraiterPileParamDeService();
    void SignalerTravailTermine();

    std::unique_ptr<TSequenceurCommunication> FSequenceur;
    std::mutex FSectionCritique;
    TPileObjetsEmpilables FPileParamPourService;
    TPileObjetsEmpilables FPileParamDeService;
    TPileObjetsEmpilables FPileParamDeServiceInterne;
    std::atomic<bool> FTravailTermine{false};
};

}  // namespace vx
