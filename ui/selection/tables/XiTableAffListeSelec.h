#pragma once
// TXiTableAffListeSelec<T>: the table of rows T that a display table
// (TTableAff<T>) owns and answers for: typed access over the table view
// bound to a display adapter.

#include "ui/listviews/adaptateur/XiTableAffListeSelec_.h"
#include "ui/selection/tables/XiTableAffType.h"

namespace vx {

template <class T>
class TXiTableAffListeSelec : public TXiTableAffType<T, TXiTableAffListeSelec_> {
protected:
    ~TXiTableAffListeSelec() override = default;
};

}  // namespace vx
