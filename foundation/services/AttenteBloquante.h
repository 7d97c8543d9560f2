#pragma once
// TAttenteBloquante: the waiter of a worker thread.
//
// Attendre asks the condition, then sleeps on an auto-reset event for at
// most the delay, and asks again, until the condition is met. Reveiller,
// from any thread, sets the event: one wake-up ends one sleep, and a
// wake-up given while nobody sleeps ends the next sleep at once, so none is
// lost. Waits nest (a condition may wait in turn); the count of waits in
// progress is changed by the waiter's own thread only.
//
// The blocking waiter never tells a condition that the application is
// stopping: on a worker thread the stop comes through the condition itself
// (an interruption flag it reads) or through a wake-up.

#include <atomic>
#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/I_Attente.h"
#include "platform/synchronisation/Evenement.h"

namespace vx {

VX_RESOURCESTRING(
    AttenteBloquante_RS_EchecCreationEvenement_XS,
    u"Échec de la création d'un événement de synchronisation (CreateEvent, 0x%0:.8x) : %1:s");

class TAttenteBloquante : public Implements<TObjetInterfacable, IAttente> {
public:
    // Raises AttenteBloquante_RS_EchecCreationEvenement_XS when the system
    // refuses the event.
    TAttenteBloquante();

    void Reveiller(TThread* AThread) override;
    void Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) override;
    bool AttenteEnCours() override { return FCompteurAttentesEnCours.load() > 0; }
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void* /*AFenetres*/) override {}

protected:
    // How each turn of a wait goes: AAttendre, sleep on the event; AAuRepos,
    // first give the condition its idle check (which may end the wait).
    // Here: sleep, no idle check.
    virtual void ModeAttente(bool& AAttendre, bool& AAuRepos);

private:
    std::atomic<int> FCompteurAttentesEnCours{0};
    plateforme::Evenement FEvenement;
};

}  // namespace vx
