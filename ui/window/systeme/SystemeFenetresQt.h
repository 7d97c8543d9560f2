#pragma once
// The application framework's view of the window system (ISystemeFenetres,
// IChoixFichier) implemented over the window layer, and the start-up of a
// program with windows.
//
// Forms are the live forms (Screen.Forms order); the main thread's windows
// are every top-level Qt window (forms, menus, dialogs, hints), a menu
// answering the class "#32768" and a dialog box "#32770". The desktop's
// windows are the same: the platform does not show other programs'
// windows. On the main thread only.

#include <functional>

#include "application/fenetres/ChoixFichier.h"
#include "application/fenetres/SystemeFenetres.h"
#include "foundation/core/Types.h"
#include "ui/window/boucle/BoucleQt.h"

namespace vx {

class TCustomForm;

// A skinned form implements it to hear that it is being closed by force.
class IFicheHabillee {
public:
    virtual void SignalerFermetureForcee() = 0;

protected:
    ~IFicheHabillee() = default;
};

// The program's main form (nullptr: none).
void DefinirFichePrincipale(TCustomForm* AFiche);
TCustomForm* FichePrincipale();
// A drop-down list counts as open for ListeDeroulanteOuverte while it is
// registered with InscrireListeSurgissante (ListesSurgissantes.h) and shown.
// What leaves the in-place entry in progress (True when one was open); the
// entries register it while they are open.
void DefinirSortieSaisie(std::function<bool()> ASortie);

// "Label|*.a;*.b|..." as Qt's "Label (*.a *.b);;...".
String FiltreQt(const String& AFiltre);

RefPtr<ISystemeFenetres> CreerSystemeFenetresQt();
RefPtr<IChoixFichier> CreerChoixFichierQt();

// The start of a program with windows, once the QApplication exists: the
// application's style, palette and font (StyleApplication.h), the Qt main
// loop, the window system and the file chooser registered, the hints of
// the controls on. Returns the loop.
RefPtr<TBoucleQt> DemarrerCoucheFenetres();

}  // namespace vx
