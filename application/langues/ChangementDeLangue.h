#pragma once
// Which language module belongs to the program, and the start-up language.
//
// Everything starts from the language configuration file: an INI text named
// after the program with its extension replaced by ".lng", in the program's
// folder:
//   [Configuration]
//   CheminMiseAJour=https://serveur/modules/   (the module's file name is appended)
//   [Module_Principal]                          (prefix "Module_", letter case counts)
//   Fichier=console.vxl                         (relative to the program's folder)
//   Langues=1036,2057,3084                      (decimal; "\" escapes "," and "\")
//   LangueParDefaut=1036
// The first "Module_" section whose file exists is taken (with an update
// address, the first one, since it will be downloaded).
//
// Start-up language: the switch "Locale", else the program's value under
// Software\Velmont\Locales of the user's registry, then the machine's, else
// LangueParDefaut; it becomes the process's preferred UI language. The
// switch "MettreAJourDll" with "faux" skips the update and the version check.

#include <optional>

#include "application/langues/DefinitionsLangues.h"
#include "application/langues/ModuleDeRessources.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/traces/Trace.h"
#include "serialisation/versions/Version.h"

namespace vx {

VX_RESOURCESTRING(ChangementDeLangue_RS_ModuleIntrouvable, u"Module de ressource introuvable");
VX_RESOURCESTRING(ChangementDeLangue_RS_MauvaiseVersion_SS,
                  u"La dll de ressources n'est pas dans la bonne version (%s au lieu de %s).");

inline constexpr char16_t kCleLocales[] = u"\\Software\\Velmont\\Locales";

// What the process gives the language change: tests give their own.
struct TContexteChangementDeLangue {
    String CheminExecutable;  // names the registry value and the ".lng" file
    String DossierProgramme;  // with a trailing "/"
    TypeVersion VersionExecutable;

    // The running program: its path, its binaries folder, its version.
    static TContexteChangementDeLangue DuProcessus();
};

class TChangementDeLangue {
public:
    // Reads the configuration, applies the start-up language and builds the
    // definitions. Raises "Module de ressource introuvable" when no module
    // section fits, the conversion error for a bad number, and the system
    // error naming "GetLocaleInfo" for an unknown language.
    explicit TChangementDeLangue(const TContexteChangementDeLangue& AContexte);

    // Updates, checks, loads and attaches the language module; True when
    // attached. The version-reading error of a file that is no module
    // propagates.
    bool ChargerModuleDeRessources(TCustomTraceur* ATraceur = nullptr);

    const String& NomFichierDll() const { return FNomFichierDll; }
    const String& CheminMiseAJour() const { return FCheminMiseAJour; }
    const TypeDefinitionsLangues& DefinitionsLangues() const { return FDefinitionsLangues; }
    // The program whose choice is read at start-up: a new choice is saved
    // under the same name.
    const String& CheminExecutable() const { return FContexte.CheminExecutable; }
    TypeIdLangue IdLangueDemarrage() const { return FIdLangueDemarrage; }

private:
    TypeIdLangue LangueDemarrage(const String& ALangueParDefaut) const;

    TContexteChangementDeLangue FContexte;
    bool FSansMiseAJourNiControle = false;
    String FNomFichierDll;
    String FCheminMiseAJour;
    TypeIdLangue FIdLangueDemarrage = 0;
    TypeDefinitionsLangues FDefinitionsLangues;
};

// The process's language change, made on the first call from the context
// last given (the running program's when none was).
TChangementDeLangue& ChangementDeLangueCourant();
// For programs that stand for another one (tests, tools); takes effect at
// the next creation (after LibererChangementDeLangue).
void DefinirContexteChangementDeLangue(std::optional<TContexteChangementDeLangue> AContexte);
TypeDefinitionsLangues DefinitionsLangues();
bool ChargerModuleDeRessourcesCourant(TCustomTraceur* ATraceur = nullptr);
// Frees the process's language change (the next call makes a new one).
void LibererChangementDeLangue();

// The language chosen for a program (ANom: its full path) under
// Software\Velmont\Locales of the machine's registry (AMachine) or the
// user's; False when there is none or it cannot be read.
bool LireLocaleRegistre(bool AMachine, StringView ANom, TypeIdLangue& AIdLangue);
// False when the key cannot be opened or made, or the value written.
bool EcrireLocaleRegistre(bool AMachine, StringView ANom, TypeIdLangue AIdLangue);

}  // namespace vx
