#include "console/modes/ModeMiseAJour.h"

#include <memory>

#include "application/identite/I_InformationApplication.h"
#include "console/application/ChoixApplication.h"
#include "console/application/RecensementApplicationConsole.h"
#include "console/modes/ApplicationAdminServeurPourMaJ.h"

namespace vx {

void RecenserModeMiseAJour() {
    RecensementApplicationConsole().Modes[kModeMiseAJour] =
        [](RefPtr<IInformationApplication> AIdentite, const String&) {
            return std::unique_ptr<TApplicationVelmont>(
                std::make_unique<TApplicationAdminServeurPourMaJ>(std::move(AIdentite),
                                                                  GAI_ServeurHttp));
        };
}

}  // namespace vx
