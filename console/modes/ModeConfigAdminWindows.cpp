/*
 * Makes a console mode and its launcher available to the rest of the program. One registration
 * call stores a factory that builds the mode's application, registers its window and security
 * editor, and queues the step that later puts the launcher into the extension dictionary. Menu
 * code can then start the mode through an interface, without depending on the function behind it.
 */
#include "console/modes/ModeConfigAdminWindows.h"

#include <memory>

#include "application/identite/I_InformationApplication.h"
#include "console/application/ChoixApplication.h"
#include "console/application/RecensementApplicationConsole.h"
#include "console/menus/ConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/ApplicationConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/DialogueDroitsSddl.h"
#include "console/serveurhttp/adminwindows/FrameConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

// Compares the characters at compile time, not the pointers. If the two words differed, the
// started copy would not find its mode in the table filled below.
static_assert(StringView(kArgumentConfigAdminWindows) == StringView(kModeConfigAdminWindows),
              "the launcher starts the copy with the chooser's word");

namespace {

// What the configuration menu reaches through the dictionary.
class TLanceurConfigAdminWindows
    : public Implements<TObjetInterfacable, ILanceurConfigAdminWindows> {
public:
    void LancerConfigAdminWindows(TComponent* AProprietaire,
                                  const TypeParamConfigAdminWindows& AParam,
                                  IInterface* ASessionsHttp) override {
        // The vx:: prefix is needed: the bare name would find this method and not the free
        // function. An owner that is not a window control is passed on as null by the cast.
        vx::LancerConfigAdminWindows(dynamic_cast<TWinControl*>(AProprietaire), AParam,
                                     Supports<ISessionsClientsHttp>(ASessionsHttp));
    }
};

}  // namespace

void RecenserModeConfigAdminWindows() {
    // Assigning by key means that registering again replaces the factory instead of adding a
    // second one.
    RecensementApplicationConsole().Modes[kModeConfigAdminWindows] =
        [](RefPtr<IInformationApplication> AIdentite, const String& AParametre) {
            return std::unique_ptr<TApplicationVelmont>(
                std::make_unique<TApplicationConfigAdminWindows>(std::move(AIdentite), AParametre));
        };
    RecenserFenetreConfigAdminWindows();
    InscrireEditeurSecuriteFenetre();
    // Only stored here: the launcher is created and added to the dictionary when the installation
    // steps are run.
    RecensementApplicationConsole().InstallationsFabriques.push_back([] {
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {ILanceurConfigAdminWindows::IID},
            static_cast<ILanceurConfigAdminWindows*>(Creer<TLanceurConfigAdminWindows>()));
    });
}

}  // namespace vx
