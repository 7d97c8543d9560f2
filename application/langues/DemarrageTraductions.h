#pragma once
// The start of the program's translations, for the application object's
// initialisation, before any resource string is shown.
//
// The translation dictionary's sources are the language module chosen for
// the program (updated, checked, loaded and attached on the first request)
// and the program's DRC text, its resource "DRC" (the build writes it from
// the resource strings of the sources). Every resource string then goes
// through the dictionary.

#include "application/localisation/DictionnaireTraductions.h"

namespace vx {

// What the dictionary is made of; no module when none could be attached.
// Raises what choosing the module raises ("Module de ressource
// introuvable"...).
TSingletonDictionnaireTraductions::TSources SourcesTraductionsDuProgramme();

// Registers those sources, routes the resource strings through the
// dictionary and runs the start-up check: raises "Installation incorrecte :
// impossible de charger le module de ressources." when no dictionary could
// be made (no module, a module of another version, a name defined twice).
void DemarrerTraductions();

// The end: resource strings keep the code's texts again, the dictionary is
// released, then the process's language change. A later DemarrerTraductions
// starts anew.
void ArreterTraductions();

}  // namespace vx
