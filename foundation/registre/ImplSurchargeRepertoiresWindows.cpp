#include "foundation/registre/ImplSurchargeRepertoiresWindows.h"

#include <algorithm>

#include "foundation/containers/ExceptionsConteneurs.h"

namespace vx {

bool TSurchargeRepertoireWindows::AjouterSurcharge(const String& ANom, const String& ARepertoire) {
    const bool present = std::any_of(FSurcharges.begin(), FSurcharges.end(),
                                     [&](const auto& s) { return s.first == ANom; });
    if (present) return false;
    FSurcharges.emplace_back(ANom, ARepertoire);
    return true;
}

std::vector<String> TSurchargeRepertoireWindows::NomsSurcharges() {
    std::vector<String> noms;
    noms.reserve(FSurcharges.size());
    for (const auto& s : FSurcharges) noms.push_back(s.first);
    return noms;
}

String TSurchargeRepertoireWindows::Surcharge(const String& ANom) {
    for (const auto& s : FSurcharges)
        if (s.first == ANom) return s.second;
    throw EListError(ImplSurchargeRepertoiresWindows_RS_ElementIntrouvable);
}

RefPtr<ISurchargeRepertoiresWindows> CreerSurchargeRepertoiresWindows() {
    return Creer<TSurchargeRepertoireWindows>();
}

}  // namespace vx
