#include "foundation/services/AttenteBouclePrincipale.h"

#include <utility>

namespace vx {

TAttenteBouclePrincipale::TAttenteBouclePrincipale(RefPtr<IBouclePrincipale> ABoucle)
    : FBoucle(std::move(ABoucle)) {}

void TAttenteBouclePrincipale::Reveiller(TThread* /*AThread*/) {
    FBoucle->Reveiller();
}

void TAttenteBouclePrincipale::Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) {
    const std::uint64_t precedent = FDelaiTours;
    bool change = false;
    if (FBoucle->EstTermine()) {
        FDelaiTours = 0;
    } else if (ADelai != 0 && (precedent == 0 || ADelai < precedent)) {
        FDelaiTours = ADelai;
        change = true;
    }
    ++FCompteurAttentesEnCours;
    // Undone on every exit, an exception included.
    struct Fin {
        TAttenteBouclePrincipale& Attente;
        std::uint64_t Precedent;
        bool Change;
        ~Fin() {
            --Attente.FCompteurAttentesEnCours;
            if (Attente.FBoucle->EstTermine())
                Attente.FDelaiTours = 0;
            else if (Change)
                Attente.FDelaiTours = Precedent;
        }
    } fin{*this, precedent, change};

    while (!ACondition->AttenteTerminee(FBoucle->EstTermine(), false))
        FBoucle->TraiterUnTour(ACondition, FDelaiTours);
}

}  // namespace vx
