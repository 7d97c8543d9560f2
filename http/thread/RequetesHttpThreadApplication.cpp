/*
 * Gives callers a request object that hides a running thread. The maker looks up the shared
 * sessions object, builds the request on it, and the thread is already running when the caller
 * receives it. The caller can then poll for the end, or read a result and be held until the thread
 * has finished.
 */
#include "http/thread/RequetesHttpThreadApplication.h"

#include <memory>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "http/thread/ThreadRequeteHttpSessions.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

namespace {

class TRequeteHttpThreadSessions : public Implements<TObjetInterfacable, IRequeteHttpThread> {
public:
    TRequeteHttpThreadSessions(ISessionsClientsHttp* ASessions, const TypeRequeteHttpThread& AR)
        : FThread(std::make_unique<http::TThreadRequeteHttp>(
              ASessions, AR.Url, AR.Methode, AR.Entetes, AR.Corps, AR.ResolveTimeout,
              AR.ConnectTimeout, AR.SendTimeout, AR.ReceiveTimeout)) {
        // Started in the body, once FThread is fully built; a caller never sees a request that is
        // not started.
        FThread->Start();
    }

    // The one question that does not wait: a caller that must not be held asks it before reading a
    // result.
    bool EstTerminee() override { return FThread->Finished(); }
    void AttendreFin() override { FThread->WaitFor(); }
    // The thread writes its answer only before it ends: each getter waits
    // for that end first, so nothing is read while it is written.
    String GetStatut() override {
        AttendreFin();
        return FThread->StatutReponse();
    }
    String GetStrStatut() override {
        AttendreFin();
        return FThread->StrStatutReponse();
    }
    Octets GetReponse() override {
        AttendreFin();
        return FThread->Reponse();
    }
    String GetTypeMime() override {
        AttendreFin();
        return FThread->TypeMimeReponse();
    }
    std::exception_ptr GetErreur() override {
        AttendreFin();
        return FThread->GetExceptionNonGeree(false, false);
    }

private:
    // Its destructor waits for the thread, so releasing the last reference to an unfinished
    // request holds the caller until the exchange ends.
    std::unique_ptr<http::TThreadRequeteHttp> FThread;
};

RefPtr<IRequeteHttpThread> Demarrer(const TypeRequeteHttpThread& ARequete) {
    RefPtr<ISessionsClientsHttp> sessions;
    // Two tests, since an entry may be found and yet hold a null pointer.
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(sessions) ||
        !sessions)
        throw Exception(RequetesHttpThread_RS_SessionsAbsentes);
    return RefPtr<IRequeteHttpThread>(Creer<TRequeteHttpThreadSessions>(sessions.get(), ARequete));
}

}  // namespace

void InscrireFabriqueRequetesHttpThread() {
    DefinirFabriqueRequeteHttpThread(Demarrer);
}

void RetirerFabriqueRequetesHttpThread() {
    DefinirFabriqueRequeteHttpThread(nullptr);
}

}  // namespace vx
