/*
 * Keeps one process-wide factory for HTTP request threads and starts requests through it.
 * Installing a factory swaps it under the mutex and hands back the previous one, so that a caller
 * can restore it; with no factory, or one that answers null, a start raises.
 */
#include <mutex>
#include <utility>

#include "application/requetes/I_RequeteHttpThread.h"
#include "foundation/core/Exception.h"

namespace vx {

namespace {

// Set at start-up, read by any thread that starts a request.
std::mutex gVerrouFabrique;

TFabriqueRequeteHttpThread& Fabrique() {
    static TFabriqueRequeteHttpThread fabrique;
    return fabrique;
}

}  // namespace

TFabriqueRequeteHttpThread DefinirFabriqueRequeteHttpThread(TFabriqueRequeteHttpThread AFabrique) {
    std::lock_guard verrou(gVerrouFabrique);
    return std::exchange(Fabrique(), std::move(AFabrique));
}

RefPtr<IRequeteHttpThread> DemarrerRequeteHttpThread(const TypeRequeteHttpThread& ARequete) {
    // Copied under the lock but called outside it: a slow factory holds up no other start, and one
    // that calls back into these functions does not deadlock.
    TFabriqueRequeteHttpThread fabrique;
    {
        std::lock_guard verrou(gVerrouFabrique);
        fabrique = Fabrique();
    }
    if (!fabrique) throw Exception(RequeteHttpThread_RS_Indisponible);
    RefPtr<IRequeteHttpThread> requete = fabrique(ARequete);
    if (!requete) throw Exception(RequeteHttpThread_RS_Indisponible);
    return requete;
}

}  // namespace vx
