#pragma once
// TPublisherStd: the publisher of the record database, with the standard
// "API" branch (notifications of the base's programming interface) and two
// counters that the database's screens consult: one that holds back display
// refreshes, one that blocks calls of that interface.
//
// The database's publishers of parameter changes and of record operations
// derive from it and add their own branches: each extends
// InhiberEvenementsBase after, and DesinhiberEvenementsBase before, calling
// this class's operation.

#include <cstdint>
#include <initializer_list>

#include "foundation/publication/PublishSubscribe.h"

namespace vx {

class TPublisherStd : public TPublisher {
public:
    // The first word of the events of the base's programming interface.
    static constexpr const char16_t* kEvenementApi = u"API";

    // One inhibition of the "API" branch.
    virtual void InhiberEvenementsBase();
    // Removes one inhibition of the "API" branch.
    virtual void DesinhiberEvenementsBase();

    // The counters: each Inhiber/Bloquer is undone by one Desinhiber/
    // Debloquer; an undo without its counterpart is ignored, so that a
    // stray call never leaves a counter below zero.
    void InhiberAffichage();
    void DesinhiberAffichage();
    bool InhibitionAffichage() const { return FCompteurInhibationAffichage > 0; }
    void BloquerApi();
    void DebloquerApi();
    bool BlocageApi() const { return FCompteurBlocageApi > 0; }

    // Notifications and subscriptions under the "API" branch: AEvenement is
    // the path below "API".
    void NotifierApi(std::initializer_list<String> AEvenement, void* AArg = nullptr);
    TAbonnement AbonnerApi(std::initializer_list<String> AEvenement,
                           TypeCallbackNotification ACallback);

private:
    std::int32_t FCompteurInhibationAffichage = 0;
    std::int32_t FCompteurBlocageApi = 0;
};

}  // namespace vx
