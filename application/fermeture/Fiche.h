#pragma once
// Closing every window the program has open besides its main window, before
// the console changes its whole state: forms, message boxes, system
// dialogs, open menus, hints and the in-place entry in progress. One form
// may be spared (the one the action starts from). Each window is closed the
// way its kind allows; the closing messages are posted, so the windows go
// as the loop runs. Main thread only.

#include <vector>

#include "application/fenetres/SystemeFenetres.h"

namespace vx {

struct TypeInfosFenetre {
    THandleFenetre Handle = 0;
    String NomClasse;
    String Titre;
    RefPtr<IFenetre> Fenetre;  // kept to close it
    bool EstFiche = false;
};

namespace Fiche {

// Windows that other programs' components place in the process: never closed.
bool EstClasseJamaisFermee(const String& ANomClasse);

// What is to close, forms first, then the other windows of the main thread,
// then windows of the desktop owned by listed ones (until none is added).
// AFicheEpargnee: the window of the form to spare (0: none).
std::vector<TypeInfosFenetre> ListeFenetresAFermer(THandleFenetre AFicheEpargnee);
// Closes them; True when there was something to close.
bool FermerFenetres(THandleFenetre AFicheEpargnee);
// FermerFenetres, then leaves the in-place entry in progress; True when
// either found something open.
bool FermerFichesEtSortirSaisie(THandleFenetre AFicheEpargnee);

}  // namespace Fiche
}  // namespace vx
