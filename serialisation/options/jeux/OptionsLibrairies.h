#pragma once
// "Options Librairies": debugging, traces, checks and tuning of the lower
// layers. The live record is read everywhere (OptionsLibrairies()); it
// holds the defaults from its first use and the options file's values once
// the start-up loading has run.

#include "serialisation/options/OptionsWrapperRTTI.h"
#include "serialisation/options/jeux/OptionsLibrairies.vxd.h"

namespace vx {

const TypeOptionsLibrairies& OptionsLibrairiesParDefaut();
TypeOptionsLibrairies& OptionsLibrairies();

// Bound to the live record; declared for the start-up loading.
class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
public:
    TOptionsWrapperLibrairies();
};

// Bound to a record of its own (all zero at first), for the options of an
// administered server.
class TOptionsWrapperLibrairiesAS : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
public:
    TOptionsWrapperLibrairiesAS();
    TypeOptionsLibrairies FOptionsLibrairies{};
};

}  // namespace vx
