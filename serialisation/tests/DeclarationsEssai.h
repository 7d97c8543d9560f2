#pragma once
// Declaration classes named by the attributes of the test types
// (TypesChampsEssai.vxd).

#include "serialisation/attributs/RoutinesComparaison.h"
#include "serialisation/attributs/StringReprDecl.h"

namespace vx {

// Points by Y, then by X.
class TComparerPointParY : public TComparerDecl {
public:
    RefPtr<IComparateurNonType> GetComparateur() const override;
};
// Points by X only.
class TComparerPointParX : public TComparerDecl {
public:
    RefPtr<IComparateurNonType> GetComparateur() const override;
};
// "(X;Y)".
class TStringReprPoint : public TStringReprDecl {
public:
    String ToStringRepr(const void* AContenu) const override;
};

}  // namespace vx
