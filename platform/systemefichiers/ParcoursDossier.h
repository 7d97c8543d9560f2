#pragma once
// Walking a folder tree through handles, so that a tree can be emptied
// without ever following a link out of it: every entry is looked at and
// removed relative to the handle of its folder, sub-folders are opened with
// links refused, and a link is removed as itself.

#include <string>
#include <vector>

#include "platform/handles/Handle.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx::plateforme {

// Names relative to this handle are relative to the current folder.
extern const THandle kHandleDossierCourant;

// Opens the folder ANom of ADossier for walking. With ASuivreLien False a
// link in place of the folder is refused.
THandle OuvrirDossier(THandle ADossier, const std::string& ANom, bool ASuivreLien);
// The entries of an open folder without "." and "..", sorted by name, each
// typed without following links.
bool ListerDossierOuvert(THandle ADossier, std::vector<EntreeDossier>& AEntrees);
// Removes the entry ANom of ADossier: an empty folder when AEstDossier,
// otherwise a file or a link (never its target).
bool SupprimerEntreeDans(THandle ADossier, const std::string& ANom, bool AEstDossier);
// Gives the owner read, write and search rights on the sub-folder ANom of
// ADossier (so that its content can be listed and removed). Refuses a link.
bool AutoriserProprietaireDans(THandle ADossier, const std::string& ANom);

}  // namespace vx::plateforme
