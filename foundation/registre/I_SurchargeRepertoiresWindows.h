#pragma once
// The folder overrides that the application was given: names of special
// folders ("CSIDL_COMMON_APPDATA", "CSIDL_MYDOCUMENTS", or a program's
// folder) with the folder to use instead. Held by the application as an
// extension, so that overrides can be added before the special folders are
// computed (see CalculDossierSpecial.h).

#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

// Override names.
inline constexpr const char16_t* kSurchargeDonneesCommunes = u"CSIDL_COMMON_APPDATA";
inline constexpr const char16_t* kSurchargeDocuments = u"CSIDL_MYDOCUMENTS";

class ISurchargeRepertoiresWindows : public IInterface {
public:
    static constexpr TGUID IID = Guid("{FF8041E9-5993-4B71-9F0B-0012AAB871B3}");

    // Adds the override; False, and nothing changed, when the name is
    // already there (names compare exactly).
    virtual bool AjouterSurcharge(const String& ANom, const String& ARepertoire) = 0;
    // Every name, in the order of addition.
    virtual std::vector<String> NomsSurcharges() = 0;
    // The folder of an override; EListError "Élément introuvable" for a
    // name that is not there.
    virtual String Surcharge(const String& ANom) = 0;
};

}  // namespace vx
