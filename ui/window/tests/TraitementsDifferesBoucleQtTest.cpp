// The Qt loop serves the deferred treatments' two queues as every loop owes.
// A file of its own: the manager's notify-event type and the controls' share
// a name, so this one sees no control.

#include <gtest/gtest.h>

#include "application/tests/SuiteTraitementsDifferesBoucle.h"
#include "ui/window/boucle/BoucleQt.h"

namespace vx::suitetraitements {

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, SuiteTraitementsDifferesBoucle, ::testing::Types<TBoucleQt>);

}  // namespace vx::suitetraitements
