/*
 * Holds one constant default record and one live record, copied from it at first use, and binds
 * the administration console's registry to both.
 */
#include "serialisation/options/jeux/OptionsAdminServeur.h"

namespace vx {

const TypeOptionsAdminServeur& OptionsAdminServeurParDefaut() {
    static const TypeOptionsAdminServeur d{};
    return d;
}

TypeOptionsAdminServeur& OptionsAdminServeur() {
    static TypeOptionsAdminServeur o = OptionsAdminServeurParDefaut();
    return o;
}

TOptionsWrapperAdminServeur::TOptionsWrapperAdminServeur() {
    InitialiserRTTI(&OptionsAdminServeur(), OptionsAdminServeurParDefaut());
}

}  // namespace vx
