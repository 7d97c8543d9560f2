#pragma once
// The certificate-import mode (first word "IMPORT_CERTIFICAT"): the console
// starts it with administrator rights to import a certificate into the
// machine's personal store. An administrator gets the import wizard
// (certificates only, into the local machine's "MY" store, which cannot be
// changed); anyone else gets nothing. No main window: the loop ends at once.

#include "application/phases/ApplicationVelmontVcl.h"

namespace vx {

VX_RESOURCESTRING(ApplicationImportCertificat_RS_ImportCertificats, u"Import de certificats");

class TApplicationImportCertificat : public TApplicationVelmontVcl {
public:
    explicit TApplicationImportCertificat(IInformationApplication* AInformation,
                                          RefPtr<IBouclePrincipale> ABoucle = nullptr);

protected:
    void PreparerExecution() override;
};

}  // namespace vx
