#pragma once
// The demonstration set of the options editor: a registry that binds its
// options by hand, one call per option. It is not declared for the
// start-up loading; the editor names it "Test" and edits it under the
// title "Jeux de tests".

#include "serialisation/options/OptionsWrapper.h"
#include "serialisation/options/jeux/TestOptionsParametrables.vxd.h"

namespace vx {

const TypeTestOptionsParametrables& TestOptionsParametrablesParDefaut();
TypeTestOptionsParametrables& TestOptionsParametrables();

class TOptionsWrapperTest : public TOptionsWrapper {
public:
    TOptionsWrapperTest();
    void BindOptions(TypeModeLiaison AMode) override;

private:
    TypeTestOptionsParametrables FDefauts;
};

}  // namespace vx
