#pragma once
// The communication service and its connector as the main thread sees
// them: the service runs one end point on a communication thread of its own
// and delivers what that thread reports to its subscribers, in order, at
// the idle moments of the main loop.

#include <cstdint>

#include "foundation/services/ServiceVelmont.h"
#include "invocation/multiples/InvocateurMultipleInterface.h"
#include "invocation/routage/ConnecteurInterlocuteur.h"
#include "transport/canaux/I_AbonneSequenceurCommunication.h"

namespace vx {

// A subscriber of a communication service: the thread's notices, and the
// end of the thread, told by the service with the number of its idle turns
// in progress at that moment (1: the outermost turn).
class IAbonneServiceCommunication : public IAbonneSequenceurCommunication {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{8D4F2B6A-1E37-4C95-B0A8-5F2E9C7D3A14}");
    using Ancetre = IAbonneSequenceurCommunication;
    virtual void TraiterArret(std::int32_t ACompteurReentrance) = 0;
};

// A subscriber that hears only one channel's notices (its channel end's):
// the broadcaster hands the notices of the other channels only to the
// others, so that a service with many channels does not tell every end
// what only one of them takes. The channel may only ever become
// kAucunCanal (the end closed), never another one.
class IAbonneUnCanal : public IInterface {
public:
    // This project's own GUID.
    static constexpr TGUID IID = Guid("{5C0E7A93-2B4D-4E16-9F38-D71A6B0C4E25}");
    virtual TCanal CanalEcoute() = 0;

protected:
    ~IAbonneUnCanal() = default;
};

// Told by a channel end that a request awaiting its answer goes out on the
// channel: while a wait of the main thread is in progress, the channel's
// reads may then be made on the main thread (the communication thread is
// kept off them), which spares the answer its hand-over between the two
// threads. A hint only: what cannot lend ignores it.
class IReponseAttendueCanal : public IInterface {
public:
    // This project's own GUID.
    static constexpr TGUID IID = Guid("{2F7B9C41-8D3E-4A60-B5C2-9E1D7A4F3B86}");
    virtual void AttendreReponseSur(TCanal ACanal) = 0;

protected:
    ~IReponseAttendueCanal() = default;
};

class IServiceCommunication : public IServiceVelmont {
public:
    static constexpr TGUID IID = Guid("{3E9A7C15-62D4-4B08-9F3E-A1B5D7C2E608}");
    using Ancetre = IServiceVelmont;
    // Opens (True) or closes (False) the end point and waits for the outcome;
    // a failed opening raises with the thread's error texts.
    virtual void Activer(bool AActif) = 0;
    // The subscribers (IAbonneServiceCommunication), each told every notice.
    virtual RefPtr<IInvocateurMultiple> GetAbonnes() = 0;
    // Starts the communication thread when there is none.
    virtual void Demarrer() = 0;
    virtual void DemanderArret(bool AForcerFermeture) = 0;
    // Queues a send; ADonnees is emptied. With no thread the exchange fails
    // at once (an error on the channel for a non-zero exchange identifier).
    virtual void DemanderEnvoiDonnees(TCanal ACanal, Octets& ADonnees, std::int32_t AIdEchange) = 0;
    // Hands the parameter back to the subscribers as a notice of the channel,
    // in order with the thread's notices (at once with no thread).
    virtual void DemanderDiffusionParametre(TCanal ACanal,
                                            const RefPtr<IInterface>& AParametre) = 0;
    virtual void DemanderFermetureCanal(TCanal ACanal, const String& ARaison) = 0;
    // 1 to 2147483647, then 1 again; never 0 (no exchange).
    virtual std::int32_t NouvelIdEchange() = 0;
};

// What a peer over a communication service holds: the service of one end
// point and the channel requests, without the stop and exchange numbers.
class IConnecteurServiceCommunication : public IConnecteurInterlocuteur {
public:
    static constexpr TGUID IID = Guid("{B71E4D2C-9A05-4F63-8C1D-2E6F0A9B7C35}");
    using Ancetre = IConnecteurInterlocuteur;
    virtual RefPtr<IPointDAttacheCanauxCommunication> GetPointDAttache() = 0;
    // Replaces the end point: the old service is closed and dropped (its
    // subscribers with it); the new one starts inactive.
    virtual void SetPointDAttache(
        const RefPtr<IPointDAttacheCanauxCommunication>& APointDAttache) = 0;
    // 14, or 3 for the legacy channel of the update service.
    virtual std::int32_t GetVersionTrame() = 0;
    virtual RefPtr<IInvocateurMultiple> GetAbonnes() = 0;
    virtual void Demarrer() = 0;
    virtual void DemanderEnvoiDonnees(TCanal ACanal, Octets& ADonnees, std::int32_t AIdEchange) = 0;
    virtual void DemanderDiffusionParametre(TCanal ACanal,
                                            const RefPtr<IInterface>& AParametre) = 0;
    virtual void DemanderFermetureCanal(TCanal ACanal, const String& ARaison) = 0;
};

}  // namespace vx
