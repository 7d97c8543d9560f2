#pragma once
// "Options Admin Serveur": the options of the administration console.

#include "serialisation/options/OptionsWrapperRTTI.h"
#include "serialisation/options/jeux/OptionsAdminServeur.vxd.h"

namespace vx {

const TypeOptionsAdminServeur& OptionsAdminServeurParDefaut();
TypeOptionsAdminServeur& OptionsAdminServeur();

class TOptionsWrapperAdminServeur : public TOptionsWrapperRTTI<TypeOptionsAdminServeur> {
public:
    TOptionsWrapperAdminServeur();
};

}  // namespace vx
