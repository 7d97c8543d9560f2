#pragma once
// The table view of a list's data source, a developer's window opened from
// the list panel's debug button: the window, what it calls back on the
// panel, and the factory the application registers at start-up. A program
// without the factory opens no window.
//
//   FabriqueVisuTableAff = RefPtr<IInstanciateurFicheVisuTableAff>(Creer<TMaFabrique>());
//   liste->AfficherVisuTableAff();   // the factory's window, or nothing
//
// The panel keeps the window while it is open and frees it (Liberer), its
// close callback reset first, when it closes it itself (FermerVisuTableAff,
// or the panel going). When the window tells it is closed (its SurFermeture
// callback), the panel forgets it at once and cuts its handler, but frees it
// only after that notice has returned: from a task of the main loop, or at
// the latest when the panel opens the next window, closes it or goes.
// Meanwhile the callback stays set and does nothing. So a window:
// - does not free itself when it closes: the panel's Liberer comes later;
// - may go on with its own close once the callback returns: neither the
//   window nor the running callback is gone by then;
// - does not call its handler once freed (a cut handler answers False).

#include <cstdint>
#include <functional>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"

namespace vx {

class IInterfaceurListe;
class TControl;

// What the window calls on the panel that opened it.
class IHandlerEventFicheVisuTableAff : public IInterface {
public:
    static constexpr TGUID IID = Guid("{69CD8852-FF45-4212-B786-E939E142EA71}");

    // The user picked the row of key ACle in the window: the panel selects
    // it; False when the data source has no row of that key.
    virtual bool SurLigneVisuTableAff(std::uint32_t ACle) = 0;

protected:
    ~IHandlerEventFicheVisuTableAff() = default;
};

class IFicheVisuTableAff : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8D56E477-7167-4E86-8EA2-1ABA8D9B250F}");

    virtual void AmenerAuPremierPlan() = 0;
    // The key of the panel's first selected row (0: none).
    virtual void SignalerCleSelectionnee(std::uint32_t ACle) = 0;
    // Called by the window when the user closes it (nil: nobody listens);
    // the window is not freed nor the callback reset while it runs.
    virtual void SetSurFermeture(std::function<void()> ASurFermeture) = 0;
    // Closes and frees the window; nothing is called back afterwards.
    virtual void Liberer() = 0;

protected:
    ~IFicheVisuTableAff() = default;
};

class IInstanciateurFicheVisuTableAff : public IInterface {
public:
    static constexpr TGUID IID = Guid("{020BBF45-2C17-4908-A827-7B80A344DE7F}");

    // APanneau: the list panel (its skin is the window's); ARectEcran: the
    // window's screen rectangle, its top left beside the panel's grid;
    // AOption is passed through from the panel.
    virtual RefPtr<IFicheVisuTableAff> CreerFiche(TControl* APanneau, const TRect& ARectEcran,
                                                  RefPtr<IInterfaceurListe> AInterfaceur,
                                                  RefPtr<IHandlerEventFicheVisuTableAff> AHandler,
                                                  bool AOption) = 0;

protected:
    ~IInstanciateurFicheVisuTableAff() = default;
};

// Set once at start-up, released at exit.
extern RefPtr<IInstanciateurFicheVisuTableAff> FabriqueVisuTableAff;

}  // namespace vx
