#include "ui/lists/InfoCumul.h"

#include <algorithm>

namespace vx {

TypeInfoCumul TypeInfoCumul::CreateLevel(bool AEstDeploye, std::int32_t ALevel,
                                         std::int32_t ALevelMax, TypeDessinCumul ADessinCumul) {
    TypeInfoCumul c;
    c.DessinCumul = ADessinCumul;
    c.OptionsCumul = {ocDeployable};
    c.FEstDeploye = AEstDeploye;
    c.FLevel = ALevel;
    c.FLevelMax = ALevelMax;
    if (ALevel == 0 && ALevelMax > 0) {
        c.FLevel = 1;
        c.FLevelMax = std::max(ALevelMax, 2);
    }
    c.CustomColIndex = -1;
    c.AvecCouleurs = true;
    return c;
}

TypeInfoCumul TypeInfoCumul::CreateLigneSeule(bool AEstDeploye, TypeDessinCumul ADessinCumul) {
    return CreateLevel(AEstDeploye, 1, 2, ADessinCumul);
}

bool TypeInfoCumul::EstDeployable() const {
    return OptionsCumul.Contient(ocDeployable) && DessinCumul != dcTitre && FLevel < FLevelMax;
}

}  // namespace vx
