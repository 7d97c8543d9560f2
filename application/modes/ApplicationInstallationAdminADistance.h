#pragma once
// The installation mode of remote administration (first word
// "INSTALLATION_ADMINADISTANCE"): an installer starts the console once this
// way to make it a remote-administration console. It switches ACTIVE on in
// the list of remotely administered servers of the console's own settings
// file ("<executable>.xcfg" in the application's folder), the servers
// listed there left as they are, and ends: no window, the main loop ends
// at once. A file already switched on is not written. A failure to open or
// write the file is shown by phase 2's error box, the file left as it was.
// Entries of the list that cannot be read are written to standard error,
// one line each, then, when the save dropped them, a line naming the dated
// copy of the file that still holds them.
//
// From the main block: make it with the application's identity, Execute,
// end with GetCodeSortie.

#include "application/phases/ApplicationVelmontVcl.h"
#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(ApplicationInstallationAdminADistance_RS_CopieDatee_S,
                  u"Le fichier de paramètres tel qu'il était, avec ces serveurs, est conservé "
                  u"dans \"%s\".");

class TApplicationInstallationAdminADistance : public TApplicationVelmontVcl {
public:
    explicit TApplicationInstallationAdminADistance(IInformationApplication* AInformation,
                                                    RefPtr<IBouclePrincipale> ABoucle = nullptr);

protected:
    void PreparerExecution() override;
};

}  // namespace vx
