#pragma once
// What the options registry asks of the process around it: the folder of
// the options files, whether the program was started with parameters,
// whether security and test options may come from files, and whether a
// file lies where only administrators can write. Each answer can be
// replaced (tests, or the application's own choice at start-up).

#include <optional>

#include "foundation/core/Types.h"

namespace vx::EnvironnementOptions {

// The folder of the options files, ending with "/": the application's
// internal folder (under the common application data, which only
// administrators can write). Computed once and kept for the process.
String DossierOptions();
// Sets the folder (a "/" is added when missing); an empty text forgets it,
// so that the next call computes it again.
void DefinirDossierOptions(StringView ADossier);

// The program was started with at least one parameter.
bool ProgrammeAvecParametres();
// Replaces the answer; std::nullopt puts the program's own back.
void DefinirProgrammeAvecParametres(std::optional<bool> AValeur);

// Security and test options may be read from files: in debug builds only.
bool OptionsSensiblesAutorisees();
// Replaces the answer; std::nullopt puts the build's own back.
void DefinirOptionsSensiblesAutorisees(std::optional<bool> AValeur);

// The file and every folder above it belong to an administrator (root),
// and none of them can be written by anybody else: neither group nor
// others may write it, except a folder with the sticky bit (/tmp), where
// others cannot replace what they do not own. Links are followed, and the
// place they lead to is what is checked.
bool EmplacementReserveAdministrateurs(StringView AFichier);

}  // namespace vx::EnvironnementOptions
