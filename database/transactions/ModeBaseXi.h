#pragma once
// Two questions asked of a table base before changing it, answered from
// what it is bound to:
// - remote: the base is bound to a peer standing for another process (the
//   secondary peer of a client copy): its content is the server's, changed
//   there, and it neither emits commands nor starts ordinary transactions;
// - in simulation: a local transaction is open on it: what is changed now
//   is tried and then undone, never kept, never saved.

#include "database/base/BaseXi.h"
#include "database/parametres/TransactionBase.h"

namespace vx {

inline bool EstBaseXiDistante(const TBaseXi& ABaseXi) {
    const RefPtr<IInterlocuteur>& pair = ABaseXi.GetInterlocuteur();
    return pair && pair->EstDistant();
}

inline bool EstBaseXiEnSimulation(const TBaseXi& ABaseXi) {
    IBaseTrans* baseTrans = ABaseXi.GetBaseTrans();
    if (!baseTrans) return false;
    RefPtr<ITransactionBase> courante = baseTrans->GetTransactionCourante();
    return courante && courante->EstLocale();
}

}  // namespace vx
