#include "users/sessionutilisateur/GestionCachesSessionsUtilisateurs.h"

namespace vx {

TGestionCachesSessionsUtilisateurs::TGestionCachesSessionsUtilisateurs(
    IGestionSessionsUtilisateursComplete* AGestionnaire,
    std::vector<RefPtr<IAbonneGestionCachesSessions>> AAbonnes)
    : FGestionnaire(AGestionnaire), FAbonnes(std::move(AAbonnes)) {}

void TGestionCachesSessionsUtilisateurs::Activer() {
    for (const auto& a : FAbonnes) {
        a->SurActivationGestionCaches(true);
        a->AffecterGestionCaches(this);
    }
}

void TGestionCachesSessionsUtilisateurs::ReinitialiserCaches() {
    if (!FGestionnaire) return;
    for (const auto& s : FGestionnaire->GetSessions(0xFF)) s->ReinitialiserCacheQui();
}

void TGestionCachesSessionsUtilisateurs::Detacher() {
    FGestionnaire = nullptr;
    for (const auto& a : FAbonnes) {
        a->SurActivationGestionCaches(false);
        a->AffecterGestionCaches(nullptr);
    }
    FAbonnes.clear();
}

}  // namespace vx
