#pragma once
// A system error is an exception of the core: its declarations are in
// foundation/core/ExceptionSysteme.h. This name stays for the sources that
// still include it here.

#include "foundation/core/ExceptionSysteme.h"
