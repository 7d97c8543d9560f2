// The main of the test programs above the platform layer: results must not
// depend on the machine's locale, so the French settings are pinned.

#include <gtest/gtest.h>

#include "foundation/text/ParametresFormat.h"

int main(int argc, char** argv) {
    vx::DefinirParametresFormat(vx::TFormatSettings::Francais());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
