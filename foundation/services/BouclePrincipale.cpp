#include "foundation/services/BouclePrincipale.h"

#include <mutex>
#include <utility>

#include "foundation/threads/Thread.h"

namespace vx {

namespace {

std::mutex& Verrou() {
    static std::mutex verrou;
    return verrou;
}
RefPtr<IBouclePrincipale>& Courante() {
    static RefPtr<IBouclePrincipale> boucle;
    return boucle;
}

}  // namespace

RefPtr<IBouclePrincipale> DefinirBouclePrincipale(RefPtr<IBouclePrincipale> ABoucle) {
    std::lock_guard verrou(Verrou());
    if (ABoucle)
        // The hook holds the loop: a worker may wake it while it is replaced.
        DefinirCrochetReveilThreadPrincipal([boucle = ABoucle](TThread*) { boucle->Reveiller(); });
    else
        DefinirCrochetReveilThreadPrincipal(nullptr);
    return std::exchange(Courante(), std::move(ABoucle));
}

RefPtr<IBouclePrincipale> BouclePrincipale() {
    std::lock_guard verrou(Verrou());
    return Courante();
}

}  // namespace vx
