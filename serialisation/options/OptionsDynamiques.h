#pragma once
// The attributes that make a record an options set: DeclOption on each
// option field (its description), DeclNomOptions on the record type (the
// set's name, which also names its options file and its element in the
// dynamic options exchanged with servers).
//
// Two more marks travel with an option and change nothing of its name,
// type or value:
//  - DeclOptionSensible: a security or test switch (test addresses,
//    relaxed checks). Its value is taken from an options file only in debug
//    builds; elsewhere the file's value is ignored.
//  - DeclOptionSecrete: a secret (a key, a shared secret). Its value never
//    reaches a trace.

#include "foundation/core/Types.h"
#include "foundation/types/TypeInfo.h"

namespace vx {

class DeclOption : public TAttributType {
public:
    explicit DeclOption(const char16_t* ADescription) : FDescription(ADescription) {}
    explicit DeclOption(String ADescription) : FDescription(std::move(ADescription)) {}
    String FDescription;
};

class DeclNomOptions : public DeclOption {
public:
    using DeclOption::DeclOption;
};

class DeclOptionSensible : public TAttributType {};

class DeclOptionSecrete : public TAttributType {};

}  // namespace vx
