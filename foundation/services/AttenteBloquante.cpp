#include "foundation/services/AttenteBloquante.h"

#include <algorithm>
#include <limits>

#include "foundation/core/ExceptionSysteme.h"
#include "platform/synchronisation/Attente.h"

namespace vx {

namespace {

struct CompteurAttente {
    explicit CompteurAttente(std::atomic<int>& ACompteur) : Compteur(ACompteur) { ++Compteur; }
    ~CompteurAttente() { --Compteur; }
    CompteurAttente(const CompteurAttente&) = delete;
    CompteurAttente& operator=(const CompteurAttente&) = delete;
    std::atomic<int>& Compteur;
};

}  // namespace

TAttenteBloquante::TAttenteBloquante() {
    // Auto-reset, not signalled.
    if (!FEvenement.Creer(false, false))
        throw CreerExceptionDerniereErreur(AttenteBloquante_RS_EchecCreationEvenement_XS,
                                           u"CreateEvent");
}

void TAttenteBloquante::Reveiller(TThread* /*AThread*/) {
    FEvenement.Signaler();
}

void TAttenteBloquante::ModeAttente(bool& AAttendre, bool& AAuRepos) {
    AAttendre = true;
    AAuRepos = false;
}

void TAttenteBloquante::Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) {
    const std::int64_t sommeil = ADelai == 0
                                     ? plateforme::kDelaiInfini
                                     : static_cast<std::int64_t>(std::min<std::uint64_t>(
                                           ADelai, std::numeric_limits<std::int64_t>::max()));
    CompteurAttente compteur(FCompteurAttentesEnCours);
    while (!ACondition->AttenteTerminee(false, false)) {
        bool attendre = true;
        bool auRepos = false;
        ModeAttente(attendre, auRepos);
        if (auRepos && ACondition->AttenteTerminee(false, true)) break;
        // Signalled, delay elapsed or failed: in every case the condition is
        // asked again.
        if (attendre) plateforme::AttendreObjet(FEvenement, sommeil);
    }
}

}  // namespace vx
