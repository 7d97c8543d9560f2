#pragma once
// Interfaces and their references are declared below the object model, in
// foundation/core/Interface.h, so that the core and the text can name one.
// This name stays for the sources that still include it here.

#include "foundation/core/Interface.h"
