#include "foundation/threads/VXThread.h"

#include <utility>

#include "foundation/core/Exception.h"
#include "foundation/core/ExceptionSysteme.h"
#include "platform/synchronisation/Attente.h"

namespace vx {

TVXThread::TVXThread(RefPtr<IReveilThread> AReveilThreadControle, bool AAvecInitialisation)
    : FReveilThreadControle(std::move(AReveilThreadControle)) {
    // Manual reset, not signalled: once signalled it stays so.
    if (AAvecInitialisation && !FEvtFinInitialisation.Creer(true, false))
        throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, u"CreateEvent");
}

TVXThread::~TVXThread() {
    Terminate();
    WaitFor();
}

plateforme::Evenement& TVXThread::EvenementInitialisation() {
    if (!FEvtFinInitialisation.EstCree()) throw Exception(VXThread_RS_SansInitialisation);
    return FEvtFinInitialisation;
}

void TVXThread::SignalerFinInitialisation() {
    EvenementInitialisation().Signaler();
}

bool TVXThread::AttendreSignalOuFin() {
    plateforme::ObjetAttendable* objets[] = {&EvenementInitialisation(), &HandleFin()};
    switch (plateforme::AttendreObjets(objets, plateforme::kDelaiInfini)) {
        case 0:
            return true;
        case 1:
            return false;
        default:
            throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS,
                                               u"WaitForMultipleObjects");
    }
}

void TVXThread::AttendreFinInitialisation() {
    if (!AttendreSignalOuFin()) std::rethrow_exception(GetExceptionNonGeree(true, true));
}

void TVXThread::ReveillerThreadControle() {
    if (FReveilThreadControle)
        FReveilThreadControle->Reveiller(this);
    else
        TThread::ReveillerThreadControle();
}

}  // namespace vx
