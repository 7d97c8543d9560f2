/*
 * Asks the main form, at each call, whether it implements the optional task bar notifications.
 */
#include "ui/forms/dialogues/I_TaskbarNotifications.h"

#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

ITaskbarNotifications* NotificationsBarreDesTaches() {
    return dynamic_cast<ITaskbarNotifications*>(FormePrincipale());
}

}  // namespace vx
