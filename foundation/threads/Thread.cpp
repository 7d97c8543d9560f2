#include "foundation/threads/Thread.h"

#include <mutex>
#include <utility>

#include "foundation/core/Exception.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/objects/ClasseFinalisable.h"

namespace vx {

namespace {

// Held while the hook runs, so that replacing it waits for calls in progress.
std::mutex& VerrouCrochet() {
    static std::mutex verrou;
    return verrou;
}
TCrochetReveilThreadPrincipal& Crochet() {
    static TCrochetReveilThreadPrincipal crochet;
    return crochet;
}

}  // namespace

TThread::TThread() {
    if (!FSysteme.Preparer())
        throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, u"CreateThread");
}

TThread::~TThread() {
    Terminate();
    WaitFor();
}

void TThread::Start() {
    if (!FSysteme.Demarrer([this] { Executer(); }))
        throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, u"CreateThread");
}

void TThread::Executer() {
    std::exception_ptr echec;
    try {
        Execute();
    } catch (...) {
        echec = std::current_exception();
    }
    // The last step of a worker's work: its per-thread class state goes.
    TClasseFinalisable::FinaliserTout(cfFinalisationThread);
    if (echec) std::rethrow_exception(echec);
}

void TThread::WaitFor() {
    FSysteme.Joindre();
}

std::exception_ptr TThread::GetExceptionNonGeree(bool ADevenirProprietaire,
                                                 bool ACreerSiNecessaire) {
    if (!Finished()) return nullptr;
    std::exception_ptr e =
        ADevenirProprietaire ? FSysteme.PrendreException() : FSysteme.Exception();
    if (!e && ACreerSiNecessaire) e = std::make_exception_ptr(Exception(VXThread_RS_AucunMessage));
    return e;
}

void TThread::AttendreArret() {
    WaitFor();
    if (std::exception_ptr e = GetExceptionNonGeree(true, false)) std::rethrow_exception(e);
}

void TThread::ReveillerThreadControle() {
    ReveillerThreadPrincipal(this);
}

TCrochetReveilThreadPrincipal DefinirCrochetReveilThreadPrincipal(
    TCrochetReveilThreadPrincipal ACrochet) {
    std::lock_guard verrou(VerrouCrochet());
    return std::exchange(Crochet(), std::move(ACrochet));
}

void ReveillerThreadPrincipal(TThread* AThread) {
    std::lock_guard verrou(VerrouCrochet());
    if (Crochet()) Crochet()(AThread);
}

}  // namespace vx
