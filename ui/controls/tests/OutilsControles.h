#pragma once
// Helpers of the controls' tests: Qt's pending events handled.

#include "testing/PompeQt.h"
