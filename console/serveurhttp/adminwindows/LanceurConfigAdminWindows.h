#pragma once
// The road of every machine-wide change (URL reservation, certificate
// binding, Windows service, rights on a settings folder): the caller fills
// a TypeParamConfigAdminWindows and calls LancerConfigAdminWindows.
//
// A user who is not an administrator starts a copy of the program through
// the elevation helper (a setting, "pkexec" by default), with the argument
// vector [program, "CONFIG_ADMIN_WINDOWS", CAW3 text]: no shell and no
// quoting, so no field can add an argument. The console waits for the
// copy's end with its loop running. An administrator, or a user whose
// elevation could not start, gets the window inside the console.
//
// The elevated copy trusts nothing of the text it is given: a field holding
// a double quote is refused, services are only those of the product and
// their executables only under the product's folder
// (ControlerParametresConfigAdminWindows, called on both sides).

#include <functional>

#include "console/serveurhttp/adminwindows/ParamConfigAdminWindows.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IAttente;
class IParametresServicesNT;
class ISessionsClientsHttp;
class TWinControl;

VX_RESOURCESTRING(ConfigAdminServicesWindows_RS_TitreGestionServices,
                  u"Gestion des services Windows");
VX_RESOURCESTRING(ConfigAdminServicesWindows_RS_ExecutableNonRenseigne,
                  u"Chemin de l'exécutable du service Windows non renseigné");
VX_RESOURCESTRING(LanceurConfigAdminWindows_RS_Guillemet,
                  u"Les paramètres d'administration Windows ne peuvent pas contenir de "
                  u"guillemet (\").");
VX_RESOURCESTRING(LanceurConfigAdminWindows_RS_ExecutableHorsProduit_SS,
                  u"L'exécutable %s n'est pas dans le dossier du produit %s : le service ne peut "
                  u"pas être installé.");
VX_RESOURCESTRING(LanceurConfigAdminWindows_RS_ServiceHorsProduit_S,
                  u"Le service Windows %s n'est pas un service du produit.");
VX_RESOURCESTRING(LanceurConfigAdminWindows_RS_FenetreIndisponible,
                  u"La fenêtre d'administration Windows n'est pas disponible dans ce programme.");

// The first word of the elevated copy's command line, the one the start-up
// chooser knows it by.
inline constexpr const char16_t* kArgumentConfigAdminWindows = u"CONFIG_ADMIN_WINDOWS";

// The elevation helper run before the program's own path; empty: the
// program is started directly (tests, or a console already elevated by
// other means).
String ProgrammeElevation();
void DefinirProgrammeElevation(StringView AProgramme);
// The executable the elevated copy runs: the running program unless set.
String ExecutableConfigAdminWindows();
void DefinirExecutableConfigAdminWindows(StringView AExecutable);
// Whether the user is an administrator: EstMembreAdministrateurs unless
// set (tests); empty restores it. Gives back the former test.
std::function<bool()> DefinirTestAdministrateurConfigAdminWindows(std::function<bool()> ATest);
bool EstAdministrateurConfigAdminWindows();

// The window inside this process (the skinned host form of the frame): the
// window layer registers it; without one the in-process road raises
// LanceurConfigAdminWindows_RS_FenetreIndisponible.
using TAfficheurConfigAdminWindows =
    std::function<void(TWinControl* AParent, const TypeParamConfigAdminWindows& AParametres,
                       const RefPtr<ISessionsClientsHttp>& ASessions, IAttente* AAttente)>;
TAfficheurConfigAdminWindows DefinirAfficheurConfigAdminWindows(TAfficheurConfigAdminWindows A);

// Raises when the request names something the elevated copy must not do:
// a double quote in any field; a service to install whose executable is not
// under the product's folder; a service to delete, start or stop that is
// not one of the product's (its registered executable outside that folder).
void ControlerParametresConfigAdminWindows(const TypeParamConfigAdminWindows& AParametres);

// Runs one request; returns when it is over.
void LancerConfigAdminWindows(TWinControl* AParent, const TypeParamConfigAdminWindows& AParametres,
                              const RefPtr<ISessionsClientsHttp>& ASessions);

namespace ConfigAdminServicesWindows {

void ExecuterActionServiceWindows(TypeGenreActionServiceWindows AAction,
                                  IParametresServicesNT* AService, const String& ANomApplication,
                                  bool ASilencieux, bool ASansMessageReussite);
void CreerServiceWindows(IParametresServicesNT* AService, const String& ANomApplication,
                         bool ASilencieux, bool ASansMessageReussite, bool ADemarrer);
void SupprimerServiceWindows(IParametresServicesNT* AService, const String& ANomApplication,
                             bool ASilencieux, bool ASansMessageReussite);
void DemarrerServiceWindows(IParametresServicesNT* AService, const String& ANomApplication,
                            bool ASilencieux, bool ASansMessageReussite);
void ArreterServiceWindows(IParametresServicesNT* AService, const String& ANomApplication,
                           bool ASilencieux, bool ASansMessageReussite);
void SupprimerServiceWindowsParNom(const String& ANomService, bool ASilencieux,
                                   bool ASansMessageReussite);
void DemarrerServiceWindowsParNom(const String& ANomService, bool ASilencieux,
                                  bool ASansMessageReussite);
void ArreterServiceWindowsParNom(const String& ANomService, bool ASilencieux,
                                 bool ASansMessageReussite);

}  // namespace ConfigAdminServicesWindows

}  // namespace vx
