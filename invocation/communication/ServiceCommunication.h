#pragma once
// TServiceCommunication: one end point run by a communication thread of its
// own, and the idle service of the main thread that delivers what the
// thread reports. Everything here runs on the main thread; the thread is
// reached only through its request queue and read only through its notice
// queue.
//
// Activer(True) starts the thread and waits, in a nested run of the main
// loop, for the end point to be open; the thread's errors (or its end)
// fail the opening. Activer(False) asks a stop, forces it after
// kDelaiArretMs, and gives the thread kDelaiArretMs more before it
// abandons it: a thread stuck in the system must not hang the application's
// stop. Every idle turn delivers the notices in the order the thread made
// them; the turn that sees the thread finished does the stop handling and
// tells the subscribers (TraiterArret) with the number of turns in progress.
//
// Sends go out from the main thread itself when the communication thread
// sleeps with nothing queued (TThreadCommunication::EnvoyerDonnees). A
// channel on which a request awaits its answer (AttendreReponseSur) is
// read on the main thread while a wait is in progress: its descriptor is
// watched by the main loop (ISurveillanceDescripteurs, when the loop has
// it), the reads run there under the thread's lock, and their notices are
// delivered by the idle turns as the thread's are. The first idle turn
// with no wait in progress gives such channels back to the thread, and so
// does the end of the thread. The only channel open on an end point is
// lent for as long as it is the only one: a lone client's requests and
// answers then wake the main thread directly, whichever side it is.

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/services/I_Attente.h"
#include "foundation/services/SurveillanceDescripteurs.h"
#include "invocation/communication/AbonnesServiceCommunication.h"
#include "transport/canaux/ThreadCommunication.h"

namespace vx {

VX_RESOURCESTRING(ServiceCommunication_RS_ThreadAbandonne,
                  u"La communication ne s'est pas arrêtée à temps : elle est abandonnée.");

class TServiceCommunication
    : public Implements<TObjetInterfacable, IServiceCommunication, IReponseAttendueCanal> {
public:
    // Graceful stop, then forced stop: each gets this long.
    static constexpr std::uint32_t kDelaiArretMs = 3000;

    TServiceCommunication(RefPtr<IPointDAttacheCanauxCommunication> APointDAttache,
                          RefPtr<IAttente> AAttente, bool AEncapsulerMessagesEnModeFlux);

    // True while a communication thread exists.
    bool EstActif() override { return FThread != nullptr; }
    void SetActif(bool AActif) override { Activer(AActif); }
    bool Executer() override;
    // Always True: nested turns run while a subscriber waits.
    bool Entrer() override;
    void Sortir() override { --FCompteurReentrance; }

    void Activer(bool AActif) override;
    RefPtr<IInvocateurMultiple> GetAbonnes() override;
    void Demarrer() override;
    void DemanderArret(bool AForcerFermeture) override;
    void DemanderEnvoiDonnees(TCanal ACanal, Octets& ADonnees, std::int32_t AIdEchange) override;
    void DemanderDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre) override;
    void DemanderFermetureCanal(TCanal ACanal, const String& ARaison) override;
    std::int32_t NouvelIdEchange() override;
    void AttendreReponseSur(TCanal ACanal) override;

    // Threads given up by a closing are kept until they end; frees those
    // that have, and answers how many are left.
    static std::size_t LibererThreadsAbandonnesTermines();

protected:
    ~TServiceCommunication() override;

private:
    void Fermer(class TConditionAttenteActivationServiceCommunication& ACondition);
    // The end of the thread: cancels its untaken requests, frees it and
    // tells the subscribers.
    void TraiterFinThread(IAbonneServiceCommunication* ADiffuseur);
    void AbandonnerThread();
    RefPtr<IAbonneServiceCommunication> Diffuseur();
    // The notices taken from the thread, delivered in order, until none
    // is left (a send made while delivering queues its own).
    void Livrer(IAbonneServiceCommunication* ADiffuseur);
    // A result this thread queues now needs no wake-up: outside the idle
    // moments (the next one takes it before the loop sleeps), or within
    // this service's innermost delivery (which takes it before it ends).
    bool ResultatsPrisSansReveil() const;
    // Lends the channel's reads to the main thread (when the loop can
    // watch its descriptor and the thread is not in a turn).
    void Emprunter(TCanal ACanal);
    // At the end of each idle turn: a channel lent for an answer goes back
    // to the thread once no wait is in progress; the one open channel of
    // the end point stays lent (or is lent).
    void RevoirEmprunts();
    // The loop's handler of a lent channel's descriptor.
    void LireEmprunt(TCanal ACanal);
    // AAuThread: the thread takes the channel's reads back (not a thread
    // given up, which may hold its lock for ever).
    void Rendre(TCanal ACanal, bool AAuThread = true);
    void RendreEmprunts(bool AAuThread = true);

    struct TEmprunt {
        plateforme::THandle Handle;
        RefPtr<ISurveillanceDescripteurs> Surveillance;
    };

    RefPtr<IPointDAttacheCanauxCommunication> FPointDAttache;
    RefPtr<IAttente> FAttente;
    bool FEncapsulerMessagesEnModeFlux;
    std::unique_ptr<TThreadCommunication> FThread;
    TPileObjetsEmpilables FNotices;             // taken from the thread, not yet delivered
    TPileInvocationsMultiples FPileLivraisons;  // before the subscribers: they use it
    RefPtr<TAbonnesServiceCommunication> FAbonnes;
    std::int32_t FDernierIdEchange = 0;
    std::int32_t FCompteurReentrance = 0;
    // Deliveries in progress (nested when a subscriber waits), and the
    // depth of the idle moments (TServicesApplication) of the innermost.
    std::int32_t FLivraisons = 0;
    int FProfondeurLivraison = -1;
    std::map<TCanal, TEmprunt> FEmprunts;
};

// The exchange identifier after ADernier: 1 to 2147483647, then 1 again
// (0 stands for no exchange).
constexpr std::int32_t IdEchangeSuivant(std::int32_t ADernier) {
    return ADernier == INT32_MAX ? 1 : ADernier + 1;
}

RefPtr<IServiceCommunication> CreerServiceCommunication(
    RefPtr<IPointDAttacheCanauxCommunication> APointDAttache, RefPtr<IAttente> AAttente,
    bool AEncapsulerMessagesEnModeFlux);

}  // namespace vx
