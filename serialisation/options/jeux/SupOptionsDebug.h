#pragma once
// "Options OV Debug": the debugging options of the timetabling product.
// Two default records: the normal one (the registries' defaults) and the
// developer's. The live record starts from the developer's when the live
// libraries' debug option is on at its first use, else from the normal one.

#include "serialisation/options/OptionsWrapperRTTI.h"
#include "serialisation/options/jeux/SupOptionsDebug.vxd.h"

namespace vx {

const TypeOptionsDebug& OptionsDebugParDefaut();
const TypeOptionsDebug& OptionsDebugDeveloppeur();
// The record the live one starts from, by the libraries' debug option now.
const TypeOptionsDebug& OptionsDebugInitiales();
TypeOptionsDebug& OptionsDebug();

class TOptionsWrapperDebug : public TOptionsWrapperRTTI<TypeOptionsDebug> {
public:
    TOptionsWrapperDebug();
};

class TOptionsWrapperDebugAS : public TOptionsWrapperRTTI<TypeOptionsDebug> {
public:
    TOptionsWrapperDebugAS();
    TypeOptionsDebug FOptions{};
};

}  // namespace vx
