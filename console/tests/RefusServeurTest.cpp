// Which failures of a call count as the server's refusal of the change (the
// screens keep their fixed texts for those) and the message any failure
// is shown with.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "console/users/affectations/RefusServeur.h"
#include "database/clientserveur/ExceptionsXiCS.h"
#include "database/resultats/ResultatsBase.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/erreurs/ExceptionSerialisable.h"

namespace vx {
namespace {

// The refusal and the message of what AAction raises.
std::pair<bool, String> Lu(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const std::exception& e) {
        return {EstRefusServeur(e), MessageErreur(e)};
    }
    ADD_FAILURE() << "nothing raised";
    return {false, {}};
}

TEST(RefusServeur, TheRefusalsAndTheOtherFailures) {
    const struct {
        const char* Cas;
        std::function<void()> Lever;
        bool Refus;
        String Message;
    } cas[] = {
        {"refusal here", [] { throw EOperationImpossibleCS(String(u"Déjà pris")); }, true,
         u"Déjà pris"},
        {"status refusal", [] { throw EErreurModificationImpossible(u"Statut refusé", u"Titre"); },
         true, u"Statut refusé"},
        {"cancelled result", [] { throw EResultatAnnulation(); }, true, u""},
        {"refusal rendered",
         [] { throw EExceptionRendueSerialisable(u"Nom pris", u"EOperationImpossibleCS"); }, true,
         u"Nom pris"},
        {"status refusal rendered",
         [] { throw EExceptionRendueSerialisable(u"Refusé", u"EErreurModificationImpossible"); },
         true, u"Refusé"},
        // A referencing error is a refusal of another kind: not a name taken.
        {"other class rendered",
         [] {
             throw EExceptionRendueSerialisable(u"Erreur de référencement",
                                                u"EExceptionReferencementInvalide");
         },
         false, u"Erreur de référencement"},
        {"plain exception", [] { throw Exception(String(u"Article inexistant")); }, false,
         u"Article inexistant"},
        {"standard exception", [] { throw std::runtime_error("délai dépassé"); }, false,
         u"délai dépassé"},
    };
    for (const auto& c : cas) {
        const auto [refus, message] = Lu(c.Lever);
        EXPECT_EQ(refus, c.Refus) << c.Cas;
        EXPECT_EQ(message, c.Message) << c.Cas;
    }
}

}  // namespace
}  // namespace vx
