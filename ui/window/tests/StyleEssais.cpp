// Every Qt test program dresses the application as the console does at
// start-up (StyleApplication.h: the fixed style, the system palette and
// font) before its first test, so that tests see the widgets users see.
// The test main stands below the window layer and cannot call it: this
// environment is compiled into each Qt test program (vx_tests ... QT).

#include <gtest/gtest.h>

#include "ui/window/systeme/StyleApplication.h"

namespace vx {
namespace {

class TStyleApplicationEssais : public ::testing::Environment {
public:
    void SetUp() override { AppliquerStyleApplication(); }
};

[[maybe_unused]] ::testing::Environment* const kStyleEssais =
    ::testing::AddGlobalTestEnvironment(new TStyleApplicationEssais);

}  // namespace
}  // namespace vx
