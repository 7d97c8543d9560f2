#pragma once
// The controls' failures and their messages.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"

namespace vx {

VX_RESOURCESTRING(Controles_RS_FocusImpossible,
                  u"Impossible de focaliser une fenêtre désactivée ou invisible");
VX_RESOURCESTRING(Controles_RS_ModaleVisible, u"Impossible de rendre modale une fenêtre visible");
VX_RESOURCESTRING(Controles_RS_SansBoucle,
                  u"Aucune boucle principale n'est inscrite pour afficher une fenêtre modale");
VX_RESOURCESTRING(Controles_RS_BornesBarreDefilement,
                  u"Propriété de la barre de défilement hors limites");

// An operation the control's state does not allow (focus on a hidden
// window, a visible window made modal).
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

}  // namespace vx
