#pragma once
// TMonsieurFiche: the console's help-sheet service. A sheet is the RT_HTML
// resource of its name, a UTF-8 JSON object describing a message window
// (see ui/forms/json/VXCadreTraductionEditeur.h); the sheets the console
// ships are in aide/fiches/ (docs/console.md lists them).
//
//   InscrireMonsieurFiche();                 // at start-up, main thread
//   RefPtr<IMonsieurFiche> fiches;
//   if (TryGetExtensionMonsieurFiche(this, fiches)) fiches->Afficher(u"MFicheUrlServeurSaml");
//
// Showing never raises: an empty name, a missing resource, a sheet that
// builds no window or any failure answers 0. The title does: asking the
// title of a sheet the program lacks raises EResNotFound, so that a screen
// naming a sheet nobody shipped is caught when it is built rather than
// showing a help button without a hint; a text that is not a JSON object,
// or one without "titre", gives ''.

#include "ui/forms/json/MonsieurFicheRessources.h"

namespace vx {

class TMonsieurFiche : public TMonsieurFicheRessources {
public:
    // The "titre" member of the sheet, with CR LF breaks; '' for an empty
    // resource, a text that is not a JSON object or a sheet without a
    // title. EResNotFound when the program has no sheet of that name.
    String GetTitreTexteAide(const String& AClef) override;
};

// Registers a TMonsieurFiche as the application's IMonsieurFiche, in place
// of any other; RetirerMonsieurFiche removes it.
void InscrireMonsieurFiche();
void RetirerMonsieurFiche();

}  // namespace vx
