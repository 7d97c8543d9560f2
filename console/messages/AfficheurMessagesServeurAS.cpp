#include "console/messages/AfficheurMessagesServeurAS.h"

#include "console/messages/GestionASMessages.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/services/I_Attente.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

bool AttenteEnCours() {
    RefPtr<IAttente> attente;
    return TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(attente) &&
           attente->AttenteEnCours();
}

bool ApplicationReduite() {
    TCustomForm* principale = FormePrincipale();
    return principale && principale->WindowState() == wsMinimized;
}

}  // namespace

TAfficheurMessagesServeurAS::TAfficheurMessagesServeurAS(TEntiteAdministrable* AEntite)
    : Implements(false), FEntite(AEntite) {
    FEntite->AjouterExtension(this, true, false, true);
}

void TAfficheurMessagesServeurAS::Actualiser() {
    // A box over a wait would hide the wait window the user interrupts it
    // with.
    if (FEntite->EstAffichee() && !AttenteEnCours()) AfficherMessages();
}

void TAfficheurMessagesServeurAS::AfficherMessages() {
    if (FAffichageEnCours) return;
    FAffichageEnCours = true;
    TGardeSortie fin([this] { FAffichageEnCours = false; });
    // A box's loop may run the entity's removal: its extensions, this one
    // included, are then gone when the box closes.
    const GardeEntiteAdministrable garde = FEntite->GetGarde();
    TypeMessagesServeur message;
    while (auto* file = FEntite->GetExtension<TGestionASMessages>()) {
        if (!file->ExtraireMessage(message)) break;
        if (ApplicationReduite()) continue;
        I_MessageSimple::AfficherMessageAvecDelai(
            message.Message, message.Titre, kDelaiMessageServeur, kTypeMessageServeur,
            kBoutonsMessageServeur, true, 0, OptionsMessageServeur(message.FormatHTML));
        if (garde.expired()) {
            fin.Desarmer();
            return;
        }
    }
}

}  // namespace vx
