/*
 * Gives the declaration classes their point orders and their "(X;Y)" text. The comparators and the
 * formatter receive untyped pointers and cast them straight to TypePoint, so they must be given
 * nothing else and no null.
 */
#include "serialisation/tests/DeclarationsEssai.h"

#include "foundation/text/ConversionsTexte.h"
#include "serialisation/tests/TypesChampsEssai.vxd.h"

namespace vx {

namespace {

int ComparerParY(const void* A, const void* B) {
    const auto& a = *static_cast<const TypePoint*>(A);
    const auto& b = *static_cast<const TypePoint*>(B);
    // Y decides and X breaks ties: (5;1) comes before (0;2). Comparing instead of subtracting
    // avoids integer overflow.
    if (a.Y != b.Y) return a.Y < b.Y ? -1 : 1;
    return (a.X > b.X) - (a.X < b.X);
}

int ComparerParX(const void* A, const void* B) {
    const auto& a = *static_cast<const TypePoint*>(A);
    const auto& b = *static_cast<const TypePoint*>(B);
    // Points with equal X give 0 whatever their Y.
    return (a.X > b.X) - (a.X < b.X);
}

}  // namespace

RefPtr<IComparateurNonType> TComparerPointParY::GetComparateur() const {
    return CreerComparateur(&ComparerParY);
}

RefPtr<IComparateurNonType> TComparerPointParX::GetComparateur() const {
    return CreerComparateur(&ComparerParX);
}

String TStringReprPoint::ToStringRepr(const void* AContenu) const {
    const auto& p = *static_cast<const TypePoint*>(AContenu);
    return u"(" + IntToStr(p.X) + u";" + IntToStr(p.Y) + u")";
}

}  // namespace vx
