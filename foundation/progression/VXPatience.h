#pragma once
// The options of a progress (declared in VXPatience.vxd: they travel).

#include "foundation/progression/VXPatience.vxd.h"
