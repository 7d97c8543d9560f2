#include "invocation/invocateurs/AbonneReponseServiceInvocableSynchrone.h"

#include <utility>

namespace vx {

void TAbonneReponseServiceInvocableSynchrone::SurRetour(std::int32_t,
                                                        const RefPtr<IContexteSerialisation>&,
                                                        const Octets& ADonnees, std::int32_t) {
    FReponse = ADonnees;
}

void TAbonneReponseServiceInvocableSynchrone::SurException(std::exception_ptr E) {
    FException = std::move(E);
}

void TAbonneReponseServiceInvocableSynchrone::SurFin(bool AInterrompu, const String& AMessage) {
    if (FTermine) return;
    FTermine = true;
    // An exception already delivered says more than the end that follows it.
    if (AInterrompu && !FException) FException = std::make_exception_ptr(Exception(AMessage));
}

bool TAbonneReponseServiceInvocableSynchrone::AttenteTerminee(bool AArretEnCours, bool) {
    if (AArretEnCours && FInterruptible && !FTermine) {
        FInterrompu = true;
        FTermine = true;
    }
    return FTermine;
}

void TAbonneReponseServiceInvocableSynchrone::Attendre(Octets& AResultat, IAttente* AAttente,
                                                       std::uint64_t APeriode) {
    AAttente->Attendre(this, APeriode);
    if (FException) std::rethrow_exception(std::exchange(FException, nullptr));
    if (FInterrompu) throw EAbort(InvocateurInterlocuteur_RS_AttenteInterrompue);
    AResultat = std::move(FReponse);
}

}  // namespace vx
