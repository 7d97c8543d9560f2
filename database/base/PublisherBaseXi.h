#pragma once
// TPublisherBaseXi: the publisher of a table base. Besides the notices of
// base parameters, it tells the subscribers of a table (or of every table)
// about the operations on its articles. Nothing is published while the
// engine blocks the emission of commands or while the base's events are
// inhibited; a subscriber that fails with an Exception does not keep the
// others from being told.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "database/parametres/PublisherParametresBase.h"
#include "invocation/multiples/InvocateurMultipleMethode.h"

namespace vx {

class TBaseXi;
class TXiClientServeur_;

struct TypeOperationXi {
    std::int32_t Genre = 0;  // the kind of operation, given by the caller
    TXiClientServeur_* Table = nullptr;
    std::vector<std::uint32_t> Numeros;
    std::vector<const void*> Articles;
};

// A subscriber: an object and one of its methods, so that subscribing twice
// is recognised.
using TypeCallbackNotificationXi = TypePtrMethode<void(const TypeOperationXi&)>;

class TPublisherBaseXi : public TPublisherParametresBase {
public:
    explicit TPublisherBaseXi(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

    // The event-path subscriptions stay available beside those of tables.
    using TPublisherParametresBase::Abonner;
    using TPublisherParametresBase::Desabonner;

    // ATable nil: every table. True when it was added (not already there).
    bool Abonner(const TypeCallbackNotificationXi& ACallback, TXiClientServeur_* ATable);
    // True when it was there.
    bool Desabonner(const TypeCallbackNotificationXi& ACallback, TXiClientServeur_* ATable);
    void NotifierOperation(TXiClientServeur_* ATable, std::int32_t AGenre,
                           std::span<const std::uint32_t> ANumeros,
                           std::span<const void* const> AArticles);

    // While the engine blocks command emission.
    bool EvenementsSuspendus() override;
    void InhiberEvenementsBase() override;
    void DesinhiberEvenementsBase() override;
    void NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation,
                               const String& ANomParametre, void* AArg) override;

    std::int32_t CompteurInhibition() const { return FCompteurInhibition; }

private:
    using TAbonnes = std::vector<TypeCallbackNotificationXi>;
    void Appeler(const TAbonnes& AAbonnes, const TypeOperationXi& AOperation);

    TBaseXi* FBaseXi;
    std::int32_t FCompteurInhibition = 0;
    std::map<TXiClientServeur_*, TAbonnes> FAbonnes;
};

}  // namespace vx
