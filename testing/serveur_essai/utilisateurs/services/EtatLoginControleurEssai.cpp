#include "testing/serveur_essai/utilisateurs/services/EtatLoginControleurEssai.h"

#include <algorithm>

namespace vx::essai {

const TEtatLoginControleurEssai::Session* TEtatLoginControleurEssai::SessionDe(
    const TypeJetonLogin& AJeton) const {
    auto it = FSessions.find(AJeton);
    return it == FSessions.end() ? nullptr : &it->second;
}

void TEtatLoginControleurEssai::Fermer(const TypeJetonLogin& AJeton) {
    auto it = FSessions.find(AJeton);
    if (it == FSessions.end()) return;
    OublierRappel(it->second.Client);
    FSessions.erase(it);
}

bool TEtatLoginControleurEssai::EstConnecte(const TGUID& AClient) const {
    return std::any_of(FSessions.begin(), FSessions.end(),
                       [&](const auto& ASession) { return ASession.second.Client == AClient; });
}

std::size_t TEtatLoginControleurEssai::Rappeler(TypeModeDeconnexionApplicatif AMode) {
    std::size_t atteints = 0;
    std::erase_if(FRappels, [&](const auto& ARappel) {
        try {
            ARappel.second->SurDeconnexionParLeServeur(AMode);
            ++atteints;
            return false;
        } catch (const Exception&) {
            return true;
        }
    });
    return atteints;
}

}  // namespace vx::essai
