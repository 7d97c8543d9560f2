#include "foundation/services/I_Attente.h"

#include <limits>

#include "foundation/time/VXTickCount.h"

namespace vx {

namespace {

// now + ADelai, held at the largest count instead of wrapping.
std::int64_t CalculerEcheance(std::uint64_t ADelai) {
    const std::int64_t maintenant = VXTickCount::TickCount64();
    const auto reste =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - maintenant);
    if (ADelai > reste) return std::numeric_limits<std::int64_t>::max();
    return maintenant + static_cast<std::int64_t>(ADelai);
}

}  // namespace

TConditionAttenteDelai::TConditionAttenteDelai(std::uint64_t ADelai)
    : FEcheance(CalculerEcheance(ADelai)) {}

bool TConditionAttenteDelai::AttenteTerminee(bool AArretEnCours, bool /*AAuRepos*/) {
    FAtteinte = AArretEnCours || FAtteinte || FEcheance < VXTickCount::TickCount64();
    return FAtteinte;
}

namespace I_Attente {

void AttendreDelai(IAttente* AAttente, std::uint64_t ADelai, std::uint64_t APas) {
    if (ADelai == 0) return;
    RefPtr<IConditionFinDAttente> condition = Creer<TConditionAttenteDelai>(ADelai);
    AAttente->Attendre(condition.get(), APas != 0 ? APas : ADelai);
}

EAbort ExceptionArretApplication() {
    return EAbort(I_Attente_RS_ArretApplication);
}

}  // namespace I_Attente

}  // namespace vx
