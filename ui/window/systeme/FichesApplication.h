#pragma once
// The application object's forms (CreerFiche) and its error handling.
//
// CreerFiche makes a form owned by the application: the first one so made
// becomes the main form, and every one gets the form defaults (the standard
// font, Arial 8 pt, and what the skin adds through DefinirDefautsFiche).
// DetruireFichesApplication, at the end of the run, destroys them all.
//
//   TFormePrincipale* principale = nullptr;
//   CreerFiche(principale);

#include <functional>

#include "application/rapports/GestionRapportErreur.h"
#include "ui/window/controles/Composant.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

// The owner of the application's forms.
TComponent& ProprietaireFiches();
// Applies the form defaults and makes the first form the main one.
void FicheCreee(TCustomForm& AFiche);
// What the skin adds to every form made by CreerFiche (nullptr: nothing).
void DefinirDefautsFiche(std::function<void(TCustomForm&)> ADefauts);
// Destroys every component the application owns, the main form included.
void DetruireFichesApplication();

template <class TFiche>
TFiche* CreerFiche(TFiche*& AFiche) {
    AFiche = new TFiche(&ProprietaireFiches());
    FicheCreee(*AFiche);
    return AFiche;
}

// The error-report manager as the application's exception handling: what
// escapes a turn of the loop or code called by Qt goes to its
// TraiterException. nullptr restores the default handling.
void InstallerGestionRapportErreur(RefPtr<IGestionRapportErreur> AGestion);

}  // namespace vx
