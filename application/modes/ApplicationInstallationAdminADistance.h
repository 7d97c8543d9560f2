#pragma once
// The installation mode of remote administration (first word
// "INSTALLATION_ADMINADISTANCE"): an installer starts the console once this
// way to make it a remote-administration console. It switches ACTIVE on in
// the list of remotely administered servers of the console's own settings
// file ("<executable>.xcfg" in the application's folder), the servers
// listed there left as they are, and ends: no window, the main loop ends
// at once. A file already switched on is not written. A failure to open or
// write the file is shown by phase 2's error box, the file left as it was.
//
// From the main block: make it with the application's identity, Execute,
// end with GetCodeSortie.

#include "application/phases/ApplicationVelmontVcl.h"

namespace vx {

class TApplicationInstallationAdminADistance : public TApplicationVelmontVcl {
public:
    explicit TApplicationInstallationAdminADistance(IInformationApplication* AInformation,
                                                    RefPtr<IBouclePrincipale> ABoucle = nullptr);

protected:
    void PreparerExecution() override;
};

}  // namespace vx
