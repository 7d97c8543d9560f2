#pragma once
// The start-up chooser: the application object of the mode the command
// line names, tested in this order (words compared exactly, letter case
// included; the first word only, but for the switch "maj" anywhere):
//   CONFIG_ADMIN_WINDOWS <p>      the elevated Windows-administration copy
//   IMPORT_CERTIFICAT             the elevated certificate import
//   -maj                          the update mode
//   INSTALLATION_ADMINADISTANCE   makes this console a remote one
//   FERMETUREAPPSOEURS            closes the other copies of the program
//   otherwise                     the console
// A mode whose layer this program does not hold raises, naming it.

#include <memory>

#include "application/phases/ApplicationVelmont.h"
#include "foundation/core/ChaineRessource.h"

namespace vx {

class IBouclePrincipale;
class IInformationApplication;

// %s: the mode's word.
VX_RESOURCESTRING(ChoixApplication_RS_ModeIndisponible_S,
                  u"Le mode de démarrage \"%s\" n'est pas disponible dans ce programme.");

inline constexpr const char16_t* kModeConfigAdminWindows = u"CONFIG_ADMIN_WINDOWS";
inline constexpr const char16_t* kModeImportCertificat = u"IMPORT_CERTIFICAT";
inline constexpr const char16_t* kModeMiseAJour = u"maj";
inline constexpr const char16_t* kModeInstallationAdminADistance = u"INSTALLATION_ADMINADISTANCE";
inline constexpr const char16_t* kModeFermetureApplicationsSoeurs = u"FERMETUREAPPSOEURS";

// The console's identity: product 4, kind 9, the program's version, the
// country of the distribution file (France when it names none).
RefPtr<IInformationApplication> CreerIdentiteConsole();

// ABoucle: the loop the application runs (the process's when empty).
std::unique_ptr<TApplicationVelmont> CreerApplication(RefPtr<IBouclePrincipale> ABoucle = nullptr);
std::unique_ptr<TApplicationVelmont> CreerApplication(RefPtr<IInformationApplication> AIdentite,
                                                      RefPtr<IBouclePrincipale> ABoucle);

}  // namespace vx
