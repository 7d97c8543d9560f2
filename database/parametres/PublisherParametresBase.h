#pragma once
// TPublisherParametresBase: the publisher of a database's changes of base
// parameters (the table base's own publisher derives from it). A change of
// parameter X of group G is notified on the path
//   "PARAMBASE", class name of G [, operation [, X]]
// where the operation word is left out for a generic notice. Inhibiting the
// base's events also silences the "PARAMBASE" branch.

#include <vector>

#include "foundation/publication/PublishSubscribeStd.h"
#include "foundation/publication/TypeOperation.h"

namespace vx {

class TParametresBase;

class TPublisherParametresBase : public TPublisherStd {
public:
    static constexpr const char16_t* kEvenementParametresBase = u"PARAMBASE";

    // No notice goes out while this answers True.
    virtual bool EvenementsSuspendus() = 0;
    void InhiberEvenementsBase() override;
    void DesinhiberEvenementsBase() override;
    virtual void NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation,
                                       const String& ANomParametre, void* AArg);

    static std::vector<String> CheminEvenement(const TParametresBase* AParametreBase,
                                               TypeOperation AOperation,
                                               const String& ANomParametre);
};

}  // namespace vx
