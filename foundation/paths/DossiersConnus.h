#pragma once
// The folders where the system keeps its files: the user's base folders
// (XDG base directories) and a machine-wide data folder.
//
// Each user folder is its XDG variable when that holds an absolute path
// (a relative value is ignored), otherwise its default under the home
// folder. Every folder is returned with a trailing "/"; empty when it
// cannot be known.

#include "foundation/core/Types.h"

namespace vx {

// The folder name of the product under the base folders.
inline constexpr const char16_t* kDossierProduit = u"velmont";

namespace DossiersConnus {

String DossierPersonnel();                 // $HOME, else the account's home
String DossierConfigurationUtilisateur();  // $XDG_CONFIG_HOME, else ~/.config
String DossierDonneesUtilisateur();        // $XDG_DATA_HOME, else ~/.local/share
String DossierEtatUtilisateur();           // $XDG_STATE_HOME, else ~/.local/state
String DossierCacheUtilisateur();          // $XDG_CACHE_HOME, else ~/.cache
// $XDG_RUNTIME_DIR (sockets, locks); empty when the session has none.
String DossierExecutionUtilisateur();

// The machine-wide data folder: a setting, by default /var/lib/velmont/.
String DossierDonneesMachine();
// Sets it (tests, or the installation's choice); an empty value restores the default.
void DefinirDossierDonneesMachine(StringView ADossier);

}  // namespace DossiersConnus
}  // namespace vx
