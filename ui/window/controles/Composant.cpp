/*
 * Links components in two ways: an owner deletes what it owns, and free notifications tell
 * unrelated components of each other's end. Both reach a component as Notification with opRemove.
 */
#include "ui/window/controles/Composant.h"

#include <algorithm>

namespace vx {

namespace {

void Enlever(std::vector<TComponent*>& AListe, TComponent* AComponent) {
    AListe.erase(std::remove(AListe.begin(), AListe.end(), AComponent), AListe.end());
}

}  // namespace

TComponent::TComponent(TComponent* AOwner) {
    // The owner's Notification runs while the new component is still a bare TComponent, before any
    // derived constructor body.
    if (AOwner) AOwner->Inserer(this);
}

TComponent::~TComponent() {
    Destroying();
    // Copies: a notified component may drop its own notification meanwhile.
    const auto notifies = FFreeNotifications;
    FFreeNotifications.clear();
    for (TComponent* c : notifies) {
        Enlever(c->FFreeNotifications, this);
        c->Notification(this, opRemove);
    }
    DestroyComponents();
    if (FOwner) FOwner->Retirer(this);
}

TComponent* TComponent::FindComponent(StringView ANom) const {
    for (TComponent* c : FComponents)
        if (!ANom.empty() && c->FName == ANom) return c;
    return nullptr;
}

// Registered on both sides, so whichever goes first tells the other; repeats are ignored.
void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    if (std::find(FFreeNotifications.begin(), FFreeNotifications.end(), AComponent) ==
        FFreeNotifications.end())
        FFreeNotifications.push_back(AComponent);
    if (std::find(AComponent->FFreeNotifications.begin(), AComponent->FFreeNotifications.end(),
                  this) == AComponent->FFreeNotifications.end())
        AComponent->FFreeNotifications.push_back(this);
}

// One call undoes the link both ways, however many times it was asked for.
void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    Enlever(FFreeNotifications, AComponent);
    Enlever(AComponent->FFreeNotifications, this);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        FComponents.pop_back();
        // Cleared before the delete, so the child's destructor does not call Retirer on this
        // owner. The list is read afresh each turn, as a dying child may take others with it.
        c->FOwner = nullptr;
        Notification(c, opRemove);
        delete c;
    }
}

void TComponent::SetLoading(bool ALoading) {
    if (ALoading)
        FComponentState |= csLoading | csReading;
    else
        FComponentState &= static_cast<std::uint8_t>(~csReading);
}

void TComponent::Notification(TComponent* /*AComponent*/, TOperation /*AOperation*/) {}

void TComponent::Inserer(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    Notification(AComponent, opInsert);
}

void TComponent::Retirer(TComponent* AComponent) {
    Enlever(FComponents, AComponent);
    AComponent->FOwner = nullptr;
    Notification(AComponent, opRemove);
}

}  // namespace vx
