#pragma once
// Events: a signalled state that threads wait for, over an eventfd.
//
// A manual-reset event stays signalled until Reinitialiser; an auto-reset
// event is taken by the one wait that ends on it. Signalling an event that
// is already signalled changes nothing, and a signal given while nobody
// waits stays until a wait takes it: no wake-up is lost.

#include "platform/handles/DescripteurPossede.h"
#include "platform/handles/Handle.h"
#include "platform/synchronisation/Attente.h"

namespace vx::plateforme {

class Evenement final : public ObjetAttendable {
public:
    Evenement() = default;
    ~Evenement();
    Evenement(const Evenement&) = delete;
    Evenement& operator=(const Evenement&) = delete;

    // False, with the last error set, when the system refuses the event.
    bool Creer(bool AReinitialisationManuelle, bool ASignale);
    bool EstCree() const { return FDescripteur.EstOuvert(); }

    // Safe from any thread while the event exists.
    bool Signaler();
    bool Reinitialiser();
    // True when signalled; an auto-reset event is taken (reset) by the look.
    bool EstSignale() { return AttendreObjet(*this, 0) == 0; }

    THandle Descripteur() const override { return FDescripteur.Valeur(); }
    bool Prendre() override;

private:
    DescripteurPossede FDescripteur;
    bool FManuel = false;
};

}  // namespace vx::plateforme
