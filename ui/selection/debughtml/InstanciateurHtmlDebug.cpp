/*
 * Creates the debugger window for a viewer under a suitable owner form, and registers the makers
 * of both developer tools.
 */
#include "ui/selection/debughtml/InstanciateurHtmlDebug.h"

#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/sourcehtml/InstanciateurMemoHtml.h"
#include "ui/selection/debughtml/VXHTMLTVDebugger.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

TComponent* TInstanciateurTVDebugger::ProprietaireFiche(TControl* AControl) {
    if (AControl)
        if (TCustomForm* fiche = AControl->FormeParente()) return fiche;
    return FormePrincipale();
}

RefPtr<IHtmlTVDebugger> TInstanciateurTVDebugger::Instancier(TControl* AControl) {
    // Callers get an interface, not the window: it shares a token that the window's destructor
    // clears, so it may be kept after the owner form has freed the window.
    return CreerVXForm<TVXHtmlDebugger>(ProprietaireFiche(AControl), AControl)->Interface();
}

void InscrireOutilsDebugHtml() {
    GInstanciateurTVDebugger = RefPtr<IInstanciateurTVDebugger>(Creer<TInstanciateurTVDebugger>());
    InscrireMemoHtmlDebug();
}

}  // namespace vx
