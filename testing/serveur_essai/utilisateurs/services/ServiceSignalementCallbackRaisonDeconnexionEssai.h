#pragma once
// Keeps the disconnection callback each client hands the test server
// (IServiceSignalementCallbackRaisonDeconnexion): its tests then make it
// call them back with a reason (the control socket's RAPPEL command,
// TEtatLoginControleurEssai::Rappeler).

#include <memory>

#include "testing/serveur_essai/utilisateurs/services/EtatLoginControleurEssai.h"

namespace vx::essai {

class TServiceSignalementCallbackRaisonDeconnexionEssai
    : public Implements<TObjetInterfacable, IServiceSignalementCallbackRaisonDeconnexion> {
public:
    explicit TServiceSignalementCallbackRaisonDeconnexionEssai(
        std::shared_ptr<TEtatLoginControleurEssai> AEtat)
        : FEtat(std::move(AEtat)) {}

    void FournirCallback(const RefPtr<ICallbackRaisonDeconnexion>& ACallback) override {
        if (ACallback) FEtat->GarderRappel(ACallback);
    }

private:
    std::shared_ptr<TEtatLoginControleurEssai> FEtat;
};

}  // namespace vx::essai
