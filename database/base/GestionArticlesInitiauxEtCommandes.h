#pragma once
// Registered in a base while a database is read: notes the tables that
// received initial articles, so that the replay of the command journal
// refuses a creation command on such a table (the article would exist
// twice).

#include <set>

#include "database/clientserveur/Referencement.h"
#include "foundation/objects/Classe.h"
#include "foundation/objects/TObject.h"

namespace vx {

class TBaseXi;

class TGestionArticlesInitiauxEtCommandes : public TObject {
    VX_CLASSE(TGestionArticlesInitiauxEtCommandes, TObject)

public:
    explicit TGestionArticlesInitiauxEtCommandes(TBaseXi* ABaseXi = nullptr) : FBaseXi(ABaseXi) {}

    bool EstSansArticlesInitiaux(TClassXiCS AClasse) const {
        return !ClassesAvecArticlesInitiaux.contains(AClasse);
    }

    std::set<TClassXiCS> ClassesAvecArticlesInitiaux;

private:
    TBaseXi* FBaseXi;
};

}  // namespace vx
