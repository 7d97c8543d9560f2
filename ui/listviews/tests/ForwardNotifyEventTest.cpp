// A function given where a notify event is expected: it lives with the
// component its owner keeps, and the event made for it stops with it.

#include <gtest/gtest.h>

#include <memory>

#include "ui/listviews/evenements/ForwardNotifyEvent.h"
#include "ui/window/controles/Composant.h"

namespace vx {
namespace {

// The event is made here; what it calls lives on after this returns.
TNotifyEvent Fabriquer(TComponent& AOwner, std::shared_ptr<int> ACompteur, TControl*& AEmetteur) {
    int pas = 2;
    return TForwardNotifyEvent::CreerNotifyEvent(&AOwner,
                                                 [ACompteur, pas, &AEmetteur](TControl* S) {
                                                     *ACompteur += pas;
                                                     AEmetteur = S;
                                                 });
}

TEST(ForwardNotifyEvent, LEvenementAppelleLaFonctionTantQueSonProprietaireVit) {
    auto compteur = std::make_shared<int>(0);
    std::weak_ptr<int> suivi = compteur;
    TControl* emetteur = nullptr;
    auto owner = std::make_unique<TComponent>(nullptr);
    TNotifyEvent evenement = Fabriquer(*owner, compteur, emetteur);
    compteur.reset();
    ASSERT_EQ(owner->ComponentCount(), 1);
    EXPECT_NE(dynamic_cast<TForwardNotifyEvent*>(owner->Components(0)), nullptr);

    TControl controle(nullptr);
    TControl* envoyeur = &controle;
    evenement(envoyeur);
    evenement(envoyeur);
    ASSERT_FALSE(suivi.expired()) << "the component keeps the function";
    EXPECT_EQ(*suivi.lock(), 4);
    EXPECT_EQ(emetteur, envoyeur);

    // The owner goes: its component, and the function with it.
    owner.reset();
    EXPECT_TRUE(suivi.expired());
    emetteur = nullptr;
    evenement(envoyeur);
    EXPECT_EQ(emetteur, nullptr) << "a call after the owner went does nothing";
}

TEST(ForwardNotifyEvent, SansProprietaireLEvenementGardeLaFonction) {
    int appels = 0;
    TNotifyEvent evenement =
        TForwardNotifyEvent::CreerNotifyEvent(nullptr, [&appels](TControl*) { ++appels; });
    evenement(nullptr);
    EXPECT_EQ(appels, 1);
}

}  // namespace
}  // namespace vx
