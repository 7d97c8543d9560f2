#pragma once
// Whether this process runs as a service of the product, and the reports
// it sends the service manager: progress while a long start or stop is
// pending (a thread that steps the check point every second), and, at
// process end, the final stop with the reason of the stop.
//
// The service state exists only in a process that Initialiser made a
// service (it finds its name where the manager put it); everything else
// answers from the command line.

#include <cstdint>
#include <memory>

#include "application/services/ServiceControlManager.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/threads/Thread.h"
#include "platform/services/GestionnaireServices.h"
#include "platform/synchronisation/Evenement.h"

namespace vx {

// Repeats a status, its check point one higher each second, until told to
// stop, until the tick limit passes, or until a report fails.
class TThreadSignalementStatusEnCours : public TThread {
public:
    TThreadSignalementStatusEnCours(std::string ANomService, const plateforme::EtatService& AEtat,
                                    std::int64_t ALimiteTicks);
    ~TThreadSignalementStatusEnCours() override;
    // Sets the end event and waits for the thread.
    void Arreter();
    // Reports sent so far.
    int NombreSignalements() const { return FSignalements.load(); }

protected:
    void Execute() override;

private:
    plateforme::Evenement FFin;
    std::string FNomService;
    plateforme::EtatService FEtat;
    std::int64_t FLimiteTicks;
    std::atomic<int> FSignalements{0};
};

class TSingletonServiceNTVelmont : public TClasseFinalisableDe<TSingletonServiceNTVelmont> {
public:
    TSingletonServiceNTVelmont() = delete;

    // With the service state: whether the process runs as a service.
    // Without: whether the command line has "-svc" or "/svc" (letters in
    // any case).
    static bool EstLance();

    // Makes the process a service: its name is the one the manager gave it
    // ($VELMONT_SERVICE). False when it was not started by the manager.
    static bool Initialiser();
    static bool EstInitialise();
    // Sends a status (the process's own).
    static bool Signaler(const plateforme::EtatService& AEtat);
    // Repeats the status, stepping its check point, until the next report
    // or ADelaiMaxMs.
    static void SignalerEnCours(const plateforme::EtatService& AEtat, std::int64_t ADelaiMaxMs);
    static void SetRaisonArret(TypeRaisonArretServiceNT ARaison);

    // The final report: the slowing debug option, the repeating thread
    // stopped, "stopped" sent with the reason as the service-specific exit
    // code, then the service state freed. Run at process end.
    static void Finaliser();
};

}  // namespace vx
