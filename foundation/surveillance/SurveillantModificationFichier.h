#pragma once
// TSurveillantModificationFichier: tells a listener, on the main thread,
// that one file has been written.
//
// A worker (TThreadNotificationsFichier) watches the file's folder; the
// watcher is an idle application service that delivers what the worker
// noticed, and restarts the worker after a failure:
//   - several changes between two steps are delivered as one call;
//   - a failed worker is reported once (TraiterErreur), then a new one is
//     tried 60 seconds later, counted from the step that reported it, and
//     so on without end.
//
//   RefPtr<IServiceVelmontSurveillantModificationFichier> s =
//       Creer<TSurveillantModificationFichier>(nom, traitement,
//       plateforme::FILE_NOTIFY_CHANGE_LAST_WRITE);
//   TServicesApplication::Ajouter(s.get(), dsiIdle, psiIndifferent, true);

#include <cstdint>
#include <memory>

#include "foundation/core/Exception.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/services/ServiceVelmont.h"
#include "foundation/surveillance/ThreadNotificationsFichier.h"

namespace vx {

class ITraitementSurModificationFichier : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F9C0B44C-F326-4FCD-92A9-3C487FFD629D}");
    virtual void TraiterModification(const String& ANomFichier) = 0;
    // The watching thread failed. The exception belongs to the watcher and
    // goes right after the call: keep its message, not the object.
    virtual void TraiterErreur(const String& ANomFichier, const Exception& AException) = 0;
};

class IServiceVelmontSurveillantModificationFichier : public IServiceVelmont {
public:
    using Ancetre = IServiceVelmont;
    static constexpr TGUID IID = Guid("{FD275EEC-342D-4AD1-BDD2-385D62B09594}");
    // Forgets the listener: the watcher stays silent from now on (its
    // worker runs until the watcher goes).
    virtual void Detacher() = 0;
};

class TSurveillantModificationFichier
    : public Implements<TServiceVelmontNonReentrant,
                        IServiceVelmontSurveillantModificationFichier> {
public:
    // Time between a reported failure and the next worker.
    static constexpr std::int64_t kDelaiRelanceMs = 60000;

    // Starts a worker on the file, and returns once the worker watches (or
    // has failed: the failure is reported at the next step). AFiltre: the
    // FILE_NOTIFY_CHANGE_* kinds (settings files use LAST_WRITE).
    TSurveillantModificationFichier(StringView ANomFichier,
                                    RefPtr<ITraitementSurModificationFichier> ATraitement,
                                    std::uint32_t AFiltre);
    // Stops the worker and waits for it.
    ~TSurveillantModificationFichier() override;

    // The service step; always True.
    bool Executer() override;
    void Detacher() override { FTraitement = nullptr; }

    // Both paths to IServiceVelmont lead to the non-reentrant service.
    bool EstActif() override { return TServiceVelmontNonReentrant::EstActif(); }
    void SetActif(bool AActif) override { TServiceVelmontNonReentrant::SetActif(AActif); }
    bool Entrer() override { return TServiceVelmontNonReentrant::Entrer(); }
    void Sortir() override { TServiceVelmontNonReentrant::Sortir(); }

private:
    void DemarrerThread();
    void SignalerErreur();

    std::unique_ptr<TThreadNotificationsFichier> FThread;
    RefPtr<ITraitementSurModificationFichier> FTraitement;
    String FNomFichier;
    std::int64_t FHeureRelance = 0;  // tick count; 0 = none
    std::uint32_t FFiltre;
};

}  // namespace vx
