/*
 * Keeps a list of subscribers per table, the nil key holding those of every table, and tells an
 * operation to the table's own list first, then to the nil one. Two gates silence table
 * operations: the engine's block, asked afresh at each notice, and a counter moved by the
 * inhibition pair. What is dropped meanwhile is neither queued nor replayed.
 */
#include "database/base/PublisherBaseXi.h"

#include <algorithm>

#include "database/base/BaseXi.h"
#include "foundation/objects/ErreurAbandonnee.h"

namespace vx {

bool TPublisherBaseXi::Abonner(const TypeCallbackNotificationXi& ACallback,
                               TXiClientServeur_* ATable) {
    // The first subscription for a table creates its list here; subscribers are later called in
    // the order they were added.
    TAbonnes& abonnes = FAbonnes[ATable];
    if (std::find(abonnes.begin(), abonnes.end(), ACallback) != abonnes.end()) return false;
    abonnes.push_back(ACallback);
    return true;
}

bool TPublisherBaseXi::Desabonner(const TypeCallbackNotificationXi& ACallback,
                                  TXiClientServeur_* ATable) {
    auto it = FAbonnes.find(ATable);
    if (it == FAbonnes.end()) return false;
    auto position = std::find(it->second.begin(), it->second.end(), ACallback);
    if (position == it->second.end()) return false;
    it->second.erase(position);
    // A table left without subscribers loses its key, so the map does not hold on to its pointer.
    if (it->second.empty()) FAbonnes.erase(it);
    return true;
}

void TPublisherBaseXi::NotifierOperation(TXiClientServeur_* ATable, std::int32_t AGenre,
                                         std::span<const std::uint32_t> ANumeros,
                                         std::span<const void* const> AArticles) {
    if (EvenementsSuspendus() || FCompteurInhibition != 0) return;
    // The numbers are copied, but the articles stay the caller's pointers: a subscriber that keeps
    // the operation must not count on them after the call.
    const TypeOperationXi operation{
        AGenre, ATable, {ANumeros.begin(), ANumeros.end()}, {AArticles.begin(), AArticles.end()}};
    // Copies: a subscriber may subscribe or unsubscribe while it is told.
    auto it = FAbonnes.find(ATable);
    if (it != FAbonnes.end()) Appeler(TAbonnes(it->second), operation);
    // With a nil table the first lookup already found the nil list, and a second pass would tell
    // it twice. A callback subscribed under both a table and nil is called twice for that table.
    if (ATable) {
        auto tous = FAbonnes.find(nullptr);
        if (tous != FAbonnes.end()) Appeler(TAbonnes(tous->second), operation);
    }
}

void TPublisherBaseXi::Appeler(const TAbonnes& AAbonnes, const TypeOperationXi& AOperation) {
    for (const TypeCallbackNotificationXi& abonne : AAbonnes) {
        try {
            abonne(AOperation);
        } catch (const Exception&) {
            // One subscriber's failure is its own; the others are still told.
        }
    }
}

bool TPublisherBaseXi::EvenementsSuspendus() {
    // Without a base or an engine nothing counts as suspended.
    IBaseTrans* baseTrans = FBaseXi ? FBaseXi->GetBaseTrans() : nullptr;
    return baseTrans && baseTrans->EmissionCommandesBloquee();
}

void TPublisherBaseXi::InhiberEvenementsBase() {
    TPublisherParametresBase::InhiberEvenementsBase();
    // Inhibitions nest: after two of them the counter is 2, one undo leaves 1, and table
    // operations stay silent until the second.
    ++FCompteurInhibition;
}

void TPublisherBaseXi::DesinhiberEvenementsBase() {
    // An undo without its inhibition would leave the counters below zero,
    // and the next inhibition would then silence nothing.
    if (FCompteurInhibition == 0) return;
    --FCompteurInhibition;
    TPublisherParametresBase::DesinhiberEvenementsBase();
}

void TPublisherBaseXi::NotifierParametreBase(TParametresBase* AParametreBase,
                                             TypeOperation AOperation, const String& ANomParametre,
                                             void* AArg) {
    if (EvenementsSuspendus()) return;
    try {
        TPublisherParametresBase::NotifierParametreBase(AParametreBase, AOperation, ANomParametre,
                                                        AArg);
    } catch (...) {
        // A parameter change stands whatever its subscribers do.
        AbandonnerErreur(u"TPublisherBaseXi.NotifierParametreBase");
    }
}

}  // namespace vx
