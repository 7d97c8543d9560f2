#include "ui/controls/saisies/SuiviDestruction.h"

#include <utility>

namespace vx {

TSuiviDestruction::TSuiviDestruction(TComponent* ASuivi, std::function<void()> ASurDestruction)
    : TComponent(nullptr), FSuivi(ASuivi), FSurDestruction(std::move(ASurDestruction)) {
    if (FSuivi) FSuivi->FreeNotification(this);
}

TSuiviDestruction::~TSuiviDestruction() {
    if (FSuivi) FSuivi->RemoveFreeNotification(this);
}

void TSuiviDestruction::Notification(TComponent* AComponent, TOperation AOperation) {
    TComponent::Notification(AComponent, AOperation);
    if (AOperation != opRemove || AComponent != FSuivi) return;
    FSuivi = nullptr;
    if (FSurDestruction) FSurDestruction();
}

}  // namespace vx
