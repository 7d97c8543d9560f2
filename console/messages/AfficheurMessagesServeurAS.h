#pragma once
// Shows the messages queued on an entity (its TGestionASMessages), one
// message box each, closing by itself after 10 seconds: at every refresh
// pass of the entity while it is on screen and no wait is in progress.
// While the application's main window is minimised, the messages are taken
// off the queue unseen.
//
// A message box runs a loop of its own, in which the entity's refresh may
// fire again: a display started while another runs further up the stack
// returns at once, and the one running goes on with the queue.
//
// The entity owns it (registered as its extension). UI thread only.

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/entites/EntiteAdministrable.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

// The box of a server's message: its kind and one Close button, on screen
// for at most kDelaiMessageServeur ms; option bit 0 when the text is HTML.
inline constexpr int kDelaiMessageServeur = 10000;
inline constexpr TypeMessageSimple kTypeMessageServeur = tmsErreur;
inline constexpr TypeBoutonsMessageSimple kBoutonsMessageServeur{bmsOK};
inline constexpr std::uint8_t OptionsMessageServeur(bool AFormatHTML) {
    return AFormatHTML ? 1 : 0;
}

class TAfficheurMessagesServeurAS : public Implements<TObjetInterfacable, IActualisable> {
    VX_CLASSE(TAfficheurMessagesServeurAS, TObjetInterfacable)

public:
    // Registers itself with AEntite, which owns it from then on.
    explicit TAfficheurMessagesServeurAS(TEntiteAdministrable* AEntite);

    // IActualisable
    void Actualiser() override;
    void AfficherMessages();

private:
    TEntiteAdministrable* FEntite;
    bool FAffichageEnCours = false;
};

}  // namespace vx
