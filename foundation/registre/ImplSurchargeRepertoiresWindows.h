#pragma once
// TSurchargeRepertoireWindows: the folder overrides held in memory.

#include <utility>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/registre/I_SurchargeRepertoiresWindows.h"

namespace vx {

VX_RESOURCESTRING(ImplSurchargeRepertoiresWindows_RS_ElementIntrouvable, u"Élément introuvable");

class TSurchargeRepertoireWindows
    : public Implements<TObjetInterfacable, ISurchargeRepertoiresWindows> {
public:
    TSurchargeRepertoireWindows() = default;

    bool AjouterSurcharge(const String& ANom, const String& ARepertoire) override;
    std::vector<String> NomsSurcharges() override;
    String Surcharge(const String& ANom) override;

private:
    // Few entries: kept in the order of addition, searched in turn.
    std::vector<std::pair<String, String>> FSurcharges;
};

RefPtr<ISurchargeRepertoiresWindows> CreerSurchargeRepertoiresWindows();

}  // namespace vx
