#include "foundation/processus/LancementADistance.h"

#include "foundation/lignecommande/ArgumentsLigneCommande.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/systeme/DisqueVolumeInformations.h"

namespace vx {

namespace {

String DossierExecutable() {
    const String exe = TLigneDeCommande::ParamStr(0);
    const std::size_t p = exe.rfind(u'/');
    return p == String::npos ? String() : exe.substr(0, p + 1);
}

std::unique_ptr<TLancementADistance> GInstance;
TTestDisqueDistant GTestDisqueDistant = TSingletonLancementADistance::TestDisqueDistantParDefaut();

}  // namespace

TLancementADistance::TLancementADistance(const TTestDisqueDistant& ATest) {
    FEstLanceSurDisqueDistant = TLigneDeCommande::ParametrePresent(kSwitchDebugSimulerDistant) ||
                                (ATest && ATest(DossierExecutable()));
    FEstInitialementLanceSurDisqueDistant = TLigneDeCommande::ParametrePresent(kSwitchCopieLocale);
    TLigneDeCommande::ValeurParam(kSwitchExeOriginal, FExeOriginalDistant);
}

std::vector<String> TLancementADistance::ArgumentsOriginaux() const {
    std::vector<String> arguments{FExeOriginalDistant};
    const std::vector<String> parametres = TLigneDeCommande::TousLesParametres();
    const auto estSwitch = [](const String& AMot, const char16_t* ANom) {
        return AMot.size() > 1 && (AMot[0] == u'-' || AMot[0] == u'/') &&
               StringView(AMot).substr(1) == ANom;
    };
    for (std::size_t i = 0; i < parametres.size(); ++i) {
        const String& p = parametres[i];
        if (p == kFinParametres) {
            arguments.insert(arguments.end(), parametres.begin() + static_cast<std::ptrdiff_t>(i),
                             parametres.end());
            break;
        }
        if (estSwitch(p, kSwitchCopieLocale)) continue;
        if (estSwitch(p, kSwitchExeOriginal) || estSwitch(p, kSwitchContexte)) {
            ++i;  // its value goes with it
            continue;
        }
        arguments.push_back(p);
    }
    return arguments;
}

String TLancementADistance::LigneDeCommandeOriginale() const {
    String ligne;
    for (const String& a : ArgumentsOriginaux()) ligne += ArgumentCite(a) + u" ";
    return ligne;
}

TLancementADistance& TSingletonLancementADistance::Instance() {
    if (!GInstance) {
        GInstance = std::make_unique<TLancementADistance>(GTestDisqueDistant);
        InscrireFinalisation(cfFinalisationPrecoce);
    }
    return *GInstance;
}

bool TSingletonLancementADistance::EstLanceSurDisqueDistant() {
    return Instance().EstLanceSurDisqueDistant();
}
bool TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant() {
    return Instance().EstInitialementLanceSurDisqueDistant();
}
String TSingletonLancementADistance::ExeOriginalDistant() {
    return Instance().ExeOriginalDistant();
}
String TSingletonLancementADistance::LigneDeCommandeOriginale() {
    return Instance().LigneDeCommandeOriginale();
}
std::vector<String> TSingletonLancementADistance::ArgumentsOriginaux() {
    return Instance().ArgumentsOriginaux();
}

void TSingletonLancementADistance::DefinirTestDisqueDistant(TTestDisqueDistant ATest) {
    GTestDisqueDistant = std::move(ATest);
}

TTestDisqueDistant TSingletonLancementADistance::TestDisqueDistantParDefaut() {
    return [](StringView ADossier) { return TVXPartition::EstDisqueDistant(ADossier); };
}

void TSingletonLancementADistance::Finaliser() {
    GInstance.reset();
}

}  // namespace vx
