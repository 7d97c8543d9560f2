/*
 * Moves work between a service thread and a sequencer that runs on a thread of its own. Requests
 * and events are wrapped in small objects and queued; TraiterPileParamDeService replays requests
 * on the sequencer, and the service replays events on its subscriber through InvoquerAbonne.
 * FSectionCritique guards the two shared queues, while FVerrouTours says whose turn it is to drive
 * the sequencer. When the loop sleeps, the service thread can take that turn itself, within a
 * TTourDirect that settles the wake-ups at its end. Where both locks are held, FVerrouTours is
 * taken first.
 */
#include "transport/canaux/ThreadCommunication.h"

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Format.h"

namespace vx {

// By default a request left over is dropped without a word to the subscriber; close and stop
// requests rely on this.
void TParamDeServiceCommunication::Annuler(IAbonneSequenceurCommunication*) {}

namespace {

// Results: each carries the arguments of one subscriber call, copied so
// that nothing is shared between the threads.

class TParamTraiterFinInitialisation : public TParamPourServiceCommunication {
public:
    void InvoquerAbonne(IAbonneSequenceurCommunication* AAbonne) override {
        AAbonne->TraiterFinInitialisation();
    }
};

class TParamTraiterOuvertureCanal : public TParamPourServiceCommunication {
public:
    TParamTraiterOuvertureCanal(TCanal ACanal, const String& ANomCanal)
        : FCanal(ACanal), FNomCanal(ANomCanal) {}
    void InvoquerAbonne(IAbonneSequenceurCommunication* AAbonne) override {
        AAbonne->TraiterOuvertureCanal(FCanal, FNomCanal);
    }

private:
    TCanal FCanal;
    String FNomCanal;
};

class TParamTraiterFermetureCanal : public TParamPourServiceCommunication {
public:
    explicit TParamTraiterFermetureCanal(TCanal ACanal) : FCanal(ACanal) {}
    void InvoquerAbonne(IAbonneSequenceurCommunication* AAbonne) override {
        AAbonne->TraiterFermetureCanal(FCanal);
    }

private:
    TCanal FCanal;
};

class TParamTraiterReceptionDonnees : public TParamPourServiceCommunication {
public:
    // Takes the bytes and leaves the caller's array empty: the sequencer
    // keeps nothing as already received.
    TParamTraiterReceptionDonnees(TCanal ACanal, Octets& ADonnees)
        : FCanal(ACanal), FDonnees(std::move(ADonnees)) {
        ADonnees.clear();
    }
    void InvoquerAbonne(IAbonneSequenceurCommunication* AAbonne) override {
        // The subscriber receives the result's own array by non-const reference and can take the
        // bytes out, so a second delivery could find it empty.
        AAbonne->TraiterReceptionDonnees(FCanal, FDonnees);
    }

private:
    TCanal FCanal;
    Octets FDonnees;
};

class TParamTraiterEnvoiDonnees : public TParamPourServiceCommunication {
public:
    TParamTraiterEnvoiDonnees(TCanal ACanal, std::int32_t AIdEchange)
        : FCanal(ACanal), FIdEchange(AIdEchange) {}
    void InvoquerAbonne(IAbonneSequenceurCommunication* AAbonne) override {
        AAbonne->TraiterEnvoiDonnees(FCanal, FIdEchange);
    }

private:
    TCanal FCanal;
    std::int32_t FIdEchange;
};

class TParamTraiterDiffusionParametre : public TParamPourServiceCommunication {
public:
    TParamTraiterDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre)
        : FCanal(ACanal), FParametre(AParametre) {}
    void InvoquerAbonne(IAbonneSequenceurCommunication* AAbonne) override {
        AAbonne->TraiterDiffusionParametre(FCanal, FParametre);
    }

private:
    TCanal FCanal;
    RefPtr<IInterface> FParametre;
};

class TParamTraiterTrace : public TParamPourServiceCommunication {
public:
    explicit TParamTraiterTrace(const String& ATrace) : FTrace(ATrace) {}
    void InvoquerAbonne(IAbonneSequenceurCommunication* AAbonne) override {
        AAbonne->TraiterTrace(FTrace);
    }

private:
    String FTrace;
};

class TParamTraiterErreur : public TParamPourServiceCommunication {
public:
    TParamTraiterErreur(TCanal ACanal, const String& AErreur) : FCanal(ACanal), FErreur(AErreur) {}
    void InvoquerAbonne(IAbonneSequenceurCommunication* AAbonne) override {
        AAbonne->TraiterErreur(FCanal, FErreur);
    }

private:
    TCanal FCanal;
    String FErreur;
};

// Requests.

class TParamDemanderEnvoiDonnees : public TParamDeServiceCommunication {
public:
    TParamDemanderEnvoiDonnees(TCanal ACanal, Octets ADonnees, std::int32_t AIdEchange)
        : FCanal(ACanal), FDonnees(std::move(ADonnees)), FIdEchange(AIdEchange) {}
    void InvoquerSequenceur(TSequenceurCommunication& ASequenceur) override {
        // The bytes are moved out, so the request can be carried out only once;
        // TraiterPileParamDeService frees it right after.
        ASequenceur.DemanderEnvoiDonnees(FCanal, std::move(FDonnees), FIdEchange);
    }
    void Annuler(IAbonneSequenceurCommunication* AAbonne) override {
        // An exchange number of 0 gets no report: a cancelled send numbered 7 raises one
        // TraiterErreur on its channel, one numbered 0 is dropped silently.
        if (FIdEchange != 0)
            AAbonne->TraiterErreur(FCanal,
                                   ChargerChaineRessource(ThreadCommunication_RS_EnvoiAnnule));
    }

private:
    TCanal FCanal;
    Octets FDonnees;
    std::int32_t FIdEchange;
};

class TParamDemanderDiffusionParametre : public TParamDeServiceCommunication {
public:
    TParamDemanderDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre)
        : FCanal(ACanal), FParametre(AParametre) {}
    void InvoquerSequenceur(TSequenceurCommunication& ASequenceur) override {
        ASequenceur.DemanderDiffusionParametre(FCanal, FParametre);
    }
    // The broadcast is delivered anyway.
    void Annuler(IAbonneSequenceurCommunication* AAbonne) override {
        AAbonne->TraiterDiffusionParametre(FCanal, FParametre);
    }

private:
    TCanal FCanal;
    RefPtr<IInterface> FParametre;
};

class TParamDemanderFermetureCanal : public TParamDeServiceCommunication {
public:
    TParamDemanderFermetureCanal(TCanal ACanal, const String& ARaison)
        : FCanal(ACanal), FRaison(ARaison) {}
    void InvoquerSequenceur(TSequenceurCommunication& ASequenceur) override {
        ASequenceur.DemanderFermetureCanal(FCanal, FRaison);
    }

private:
    TCanal FCanal;
    String FRaison;
};

class TParamDemanderArret : public TParamDeServiceCommunication {
public:
    explicit TParamDemanderArret(bool AForcerFermeture) : FForcerFermeture(AForcerFermeture) {}
    void InvoquerSequenceur(TSequenceurCommunication& ASequenceur) override {
        ASequenceur.DemanderArret(FForcerFermeture);
    }

private:
    bool FForcerFermeture;
};

}  // namespace

// The sequencer's subscriber: turns each event into a result for the service.
class TProxyAbonneSequenceurCommunication
    : public Implements<TObjetInterfacable, IAbonneSequenceurCommunication> {
public:
    explicit TProxyAbonneSequenceurCommunication(TThreadCommunication* AThread)
        : FThread(AThread) {}

    // These methods run on whichever thread drives the sequencer, the communication thread or the
    // service thread in a TTourDirect; EmpilerParamPourService deals with the difference.
    void TraiterFinInitialisation() override {
        FThread->EmpilerParamPourService(new TParamTraiterFinInitialisation);
    }
    void TraiterOuvertureCanal(TCanal ACanal, const String& ANomCanal) override {
        FThread->EmpilerParamPourService(new TParamTraiterOuvertureCanal(ACanal, ANomCanal));
    }
    void TraiterFermetureCanal(TCanal ACanal) override {
        FThread->EmpilerParamPourService(new TParamTraiterFermetureCanal(ACanal));
    }
    void TraiterReceptionDonnees(TCanal ACanal, Octets& ADonnees) override {
        FThread->EmpilerParamPourService(new TParamTraiterReceptionDonnees(ACanal, ADonnees));
    }
    void TraiterEnvoiDonnees(TCanal ACanal, std::int32_t AIdEchange) override {
        FThread->EmpilerParamPourService(new TParamTraiterEnvoiDonnees(ACanal, AIdEchange));
    }
    void TraiterDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre) override {
        FThread->EmpilerParamPourService(new TParamTraiterDiffusionParametre(ACanal, AParametre));
    }
    void TraiterTrace(const String& ATrace) override {
        FThread->EmpilerParamPourService(new TParamTraiterTrace(ATrace));
    }
    void TraiterErreur(TCanal ACanal, const String& AErreur) override {
        FThread->EmpilerParamPourService(new TParamTraiterErreur(ACanal, AErreur));
    }

private:
    TThreadCommunication* FThread;  // not counted: the thread owns the sequencer that holds this
};

// The sequencer's commands parameter: a wake-up of the port means requests wait.
class TParamCommandeTraiterPileParamDeService : public TParamOperationOverlapped {
public:
    explicit TParamCommandeTraiterPileParamDeService(TThreadCommunication* AThread)
        : FThread(AThread) {}
    // The code and byte count are ignored because a posted wake-up and a wait that timed out call
    // for the same thing. If several posts pile up, the first call takes the requests queued so
    // far and the later ones may find the queue empty.
    void TraiterFinOperation(std::uint32_t, std::uint32_t) override {
        FThread->TraiterPileParamDeService();
    }

private:
    TThreadCommunication* FThread;
};

// A turn of the service thread, under FVerrouTours: its results wake the
// service only when it is not delivering, and the communication thread
// only when the sequencer has nothing left to wait for (its loop must then
// end, which only a turn of its own sees).
class TTourDirect {
public:
    // The caller must hold FVerrouTours until this object is destroyed, as the flags and the
    // sequencer are used at both ends.
    TTourDirect(TThreadCommunication& AThread, bool ASansReveil)
        : FThread(AThread), FLivraisonEnCours(ASansReveil) {
        FThread.FTourDirect = true;
        FThread.FReveilDiffere = false;
    }
    ~TTourDirect() {
        FThread.FTourDirect = false;
        // If a turn puts three results on an empty queue, the first sets FReveilDiffere and the
        // turn ends with one action: FResultatsSansReveil when the service is already delivering,
        // one wake-up otherwise. Results added to a queue that was not empty ask for nothing here.
        if (FThread.FReveilDiffere) {
            if (FLivraisonEnCours)
                FThread.FResultatsSansReveil = true;
            else
                FThread.ReveillerThreadControle();
        }
        // The loop tests for pending operations only between waits; the posted completion ends its
        // wait so that it sees the empty table and returns.
        if (FThread.FSequenceur->NombreOperationsEnCours() == 0)
            FThread.FSequenceur->SignalerCommandes();
    }
    TTourDirect(const TTourDirect&) = delete;
    TTourDirect& operator=(const TTourDirect&) = delete;

private:
    TThreadCommunication& FThread;
    bool FLivraisonEnCours;
};

TThreadCommunication::TThreadCommunication(RefPtr<IReveilThread> AReveilThreadService,
                                           RefPtr<IPointDAttacheCanauxCommunication> APointDAttache,
                                           bool AEncapsulerMessagesEnModeFlux)
    : TVXThread(std::move(AReveilThreadService), false) {
    RefPtr<IAbonneSequenceurCommunication> proxy(Creer<TProxyAbonneSequenceurCommunication>(this));
    FSequenceur = std::make_unique<TSequenceurCommunication>(
        std::move(APointDAttache), std::move(proxy), AEncapsulerMessagesEnModeFlux);
    FSequenceur->SetParamCommandes(new TParamCommandeTraiterPileParamDeService(this));
    // The port releases this mutex while it waits and holds it again afterwards, which is why
    // Execute must own it when it calls Boucler.
    FSequenceur->DefinirVerrouTours(&FVerrouTours);
}

TThreadCommunication::~TThreadCommunication() {
    if (Started() && !Finished()) {
        DemanderArret(true);
        WaitFor();
    }
    FSequenceur->DetruireParamCommandes();
    FSequenceur.reset();
    FPileParamPourService.Vider(true);
    FPileParamDeService.Vider(true);
    FPileParamDeServiceInterne.Vider(true);
}

void TThreadCommunication::Execute() {
    std::exception_ptr erreur;
    try {
        FSequenceur->Initialiser();
        // Held but while the port sleeps, for the loop only: the service
        // thread never waits on an end point's start or release.
        std::unique_lock tours(FVerrouTours);
        // Declared after the lock, so it is destroyed before it: the flag goes down while
        // FVerrouTours is still held, even when Boucler throws, and the service thread cannot
        // mistake an ended loop for a running one.
        struct Fin {
            bool& BouclageEnCours;
            ~Fin() { BouclageEnCours = false; }
        } fin{FBouclageEnCours};
        FBouclageEnCours = true;
        FSequenceur->Boucler();
    } catch (...) {
        erreur = std::current_exception();
    }
    try {
        // Runs after a failure too, without the lock. An error here is kept only if none came
        // before, so the original cause is not masked.
        FSequenceur->Finaliser();
    } catch (...) {
        if (!erreur) erreur = std::current_exception();
    }
    if (!erreur) {
        SignalerTravailTermine();
        return;
    }
    // The owner reads it as the thread's exception; the service is told at
    // once too, since the end of a thread wakes nobody.
    EmpilerParamPourService(new TParamTraiterErreur(
        kAucunCanal, Format(ChargerChaineRessource(ThreadCommunication_RS_ArretSurErreur_S),
                            {MessageDException(erreur)})));
    // Comes after the error result is queued, so a service that reads TravailTermine as true and
    // then takes the results finds it.
    SignalerTravailTermine();
    std::rethrow_exception(erreur);
}

void TThreadCommunication::SignalerTravailTermine() {
    // Under the lock: a service that takes results after this sees the work
    // over; one with results still to take has a wake-up coming already.
    bool etaitVide;
    {
        std::lock_guard verrou(FSectionCritique);
        FTravailTermine.store(true, std::memory_order_release);
        etaitVide = FPileParamPourService.EstVide();
    }
    if (etaitVide) ReveillerThreadControle();
}

void TThreadCommunication::EmpilerParamDeService(TParamDeServiceCommunication* AParam) {
    {
        std::lock_guard verrou(FSectionCritique);
        FPileParamDeService.Empiler(AParam);
    }
    // The request must be in the queue before the port is signalled, or the loop could wake, find
    // nothing and sleep again. Unlike results, each request posts its own wake-up.
    FSequenceur->SignalerCommandes();
}

void TThreadCommunication::EmpilerParamPourService(TParamPourServiceCommunication* AParam) {
    bool etaitVide;
    {
        std::lock_guard verrou(FSectionCritique);
        // Only the push that finds the queue empty asks for a wake-up: of three results queued
        // before the service drains them, the first does and the other two return early.
        etaitVide = FPileParamPourService.EstVide();
        FPileParamPourService.Empiler(AParam);
    }
    // FTourDirect can be true only under FVerrouTours while the loop runs. Results queued during
    // Initialiser or Finaliser, when that lock is not held, therefore take the direct wake-up.
    if (!etaitVide) return;
    // On the service thread, the end of its turn decides.
    if (FTourDirect)
        FReveilDiffere = true;
    else
        ReveillerThreadControle();
}

void TThreadCommunication::TraiterPileParamDeService() {
    {
        std::lock_guard verrou(FSectionCritique);
        // The waiting requests are moved in one step to a queue the service does not push to, so
        // FSectionCritique is not held while they run and the service can go on queuing.
        FPileParamDeServiceInterne.TransfererDepuis(FPileParamDeService);
    }
    TObjetEmpilable* objet;
    while (FPileParamDeServiceInterne.TryDepiler(objet)) {
        std::unique_ptr<TParamDeServiceCommunication> requete(
            static_cast<TParamDeServiceCommunication*>(objet));
        requete->InvoquerSequenceur(*FSequenceur);
    }
}

void TThreadCommunication::DemanderEnvoiDonnees(TCanal ACanal, Octets ADonnees,
                                                std::int32_t AIdEchange) {
    EmpilerParamDeService(new TParamDemanderEnvoiDonnees(ACanal, std::move(ADonnees), AIdEchange));
}

void TThreadCommunication::EnvoyerDonnees(TCanal ACanal, Octets ADonnees, std::int32_t AIdEchange,
                                          bool ASansReveil) {
    // Never waits for the lock: a communication thread at work hands the
    // send over as before.
    std::unique_lock tours(FVerrouTours, std::try_to_lock);
    bool libre = tours.owns_lock() && FBouclageEnCours;
    if (libre) {
        std::lock_guard verrou(FSectionCritique);
        // A request still queued must go first. With a close waiting, a direct send would overtake
        // it; queuing the send behind it keeps the order.
        libre = FPileParamDeService.EstVide();
    }
    if (!libre) {
        // Released before queuing, so that the communication thread woken by the request can take
        // its turn at once.
        if (tours.owns_lock()) tours.unlock();
        DemanderEnvoiDonnees(ACanal, std::move(ADonnees), AIdEchange);
        return;
    }
    // Declared after the lock, so its destructor settles the wake-ups while the lock is still
    // held.
    TTourDirect tour(*this, ASansReveil);
    FSequenceur->DemanderEnvoiDonnees(ACanal, std::move(ADonnees), AIdEchange);
    // Completes what is already finished and refreshes the port's watch, so that the sleeping loop
    // takes account of the operation just started.
    FSequenceur->TerminerPretes();
}

bool TThreadCommunication::EmprunterCanal(TCanal ACanal, plateforme::THandle& AHandle) {
    // A communication thread at work keeps its channel.
    std::unique_lock tours(FVerrouTours, std::try_to_lock);
    // False also means that the thread was busy, not only that the channel cannot be lent; AHandle
    // is left untouched in each case.
    if (!tours.owns_lock() || !FBouclageEnCours || !FSequenceur->EmprunterCanal(ACanal))
        return false;
    AHandle = FSequenceur->HandleDe(ACanal);
    return true;
}

int TThreadCommunication::CanalOuvertSeul(TCanal& ACanal) {
    std::unique_lock tours(FVerrouTours, std::try_to_lock);
    if (!tours.owns_lock()) return -1;
    return FBouclageEnCours && FSequenceur->CanalOuvertSeul(ACanal) ? 1 : 0;
}

int TThreadCommunication::EstCanalOuvert(TCanal ACanal) {
    std::unique_lock tours(FVerrouTours, std::try_to_lock);
    if (!tours.owns_lock()) return -1;
    return FBouclageEnCours && FSequenceur->HandleDe(ACanal) != plateforme::INVALID_HANDLE_VALUE;
}

bool TThreadCommunication::LireCanalEmprunte(TCanal ACanal, bool ASansReveil) {
    // Busy in a turn: the descriptor stays readable, the loop calls again.
    std::unique_lock tours(FVerrouTours, std::try_to_lock);
    if (!tours.owns_lock()) return true;
    if (!FBouclageEnCours) return false;
    TTourDirect tour(*this, ASansReveil);
    const bool ouvert = FSequenceur->LireCanalEmprunte(ACanal);
    FSequenceur->TerminerPretes();
    return ouvert;
}

void TThreadCommunication::RendreCanal(TCanal ACanal) {
    // Waits for the lock, unlike the other calls on a lent channel: a return that gave up when the
    // thread was busy would leave the channel lent. After the loop has ended the call does
    // nothing.
    std::lock_guard tours(FVerrouTours);
    if (FBouclageEnCours) FSequenceur->RendreCanal(ACanal);
}

void TThreadCommunication::DemanderDiffusionParametre(TCanal ACanal,
                                                      const RefPtr<IInterface>& AParametre) {
    EmpilerParamDeService(new TParamDemanderDiffusionParametre(ACanal, AParametre));
}

void TThreadCommunication::DemanderFermetureCanal(TCanal ACanal, const String& ARaison) {
    EmpilerParamDeService(new TParamDemanderFermetureCanal(ACanal, ARaison));
}

void TThreadCommunication::DemanderArret(bool AForcerFermeture) {
    // The stop takes its place in the same queue, so requests made before it are carried out
    // first.
    EmpilerParamDeService(new TParamDemanderArret(AForcerFermeture));
}

void TThreadCommunication::RecupererParamPourService(TPileObjetsEmpilables& APile) {
    std::lock_guard verrou(FSectionCritique);
    // Emptying the queue re-arms the wake-up, as the next push finds it empty. The caller runs the
    // results after the lock is released.
    APile.TransfererDepuis(FPileParamPourService);
}

void TThreadCommunication::AnnulerParamDeService(IAbonneSequenceurCommunication* AAbonne) {
    TObjetEmpilable* objet;
    // No lock is taken: with the thread finished, the service thread is the queue's only user.
    // Requests come out in the order they were made, and each is freed even if Annuler throws.
    while (FPileParamDeService.TryDepiler(objet)) {
        std::unique_ptr<TParamDeServiceCommunication> requete(
            static_cast<TParamDeServiceCommunication*>(objet));
        requete->Annuler(AAbonne);
    }
}

}  // namespace vx
