#pragma once
// The commands that change the articles of a persistent table: applied by
// the table item (Appliquer) to its own table.

#include "database/commandes/CommandeModification.h"

namespace vx {

class TNetXi;

class TCommandeModificationArticle : public TCommandeModification {
    VX_CLASSE(TCommandeModificationArticle, TCommandeModification)

public:
    using TCommandeModification::TCommandeModification;
    virtual void Appliquer(RefPtr<IResultat>& AResultat, TNetXi* ATable) = 0;
};

}  // namespace vx
