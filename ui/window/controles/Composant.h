#pragma once
// TComponent: ownership, name, tag, state and free notifications.
//
// An owner frees the components it owns when it goes, the last made first.
// A component freed on its own leaves its owner's list. A component asked
// for FreeNotification hears Notification(opRemove) when the other one
// goes (both ways, as a pair that knows of each other). Designing is never
// set here: nothing is ever edited in a designer.

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

// Calls an event handler through a copy: a handler may free its
// component, and with it the handler itself, while it runs.
template <class F, class... A>
void Declencher(const F& AGestionnaire, A&&... AArgs) {
    if (!AGestionnaire) return;
    const F copie = AGestionnaire;
    copie(std::forward<A>(AArgs)...);
}

enum TComponentStateFlag : std::uint8_t {
    csLoading = 0x01,
    csReading = 0x02,
    csWriting = 0x04,
    csDestroying = 0x08,
    csDesigning = 0x10
};
enum TOperation : std::uint8_t { opInsert, opRemove };

class TComponent {
public:
    explicit TComponent(TComponent* AOwner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const String& Name() const { return FName; }
    void SetName(String ANom) { FName = std::move(ANom); }
    std::intptr_t Tag = 0;

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int AIndex) const {
        return FComponents.at(static_cast<std::size_t>(AIndex));
    }
    // An owned component by name (case as given); nullptr when none.
    TComponent* FindComponent(StringView ANom) const;

    std::uint8_t ComponentState() const { return FComponentState; }
    bool EtatContient(TComponentStateFlag AEtat) const { return (FComponentState & AEtat) != 0; }

    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // Marks the component as going (csDestroying), before any part of it is freed.
    void Destroying() { FComponentState |= csDestroying; }
    // Frees the owned components, the last made first.
    void DestroyComponents();
    // The state flags loading sets, and what loading ends with.
    void SetLoading(bool ALoading);
    virtual void Loaded() { FComponentState &= static_cast<std::uint8_t>(~csLoading); }

protected:
    // An owned component came or went, or one asked for a free notification is going.
    virtual void Notification(TComponent* AComponent, TOperation AOperation);

private:
    void Inserer(TComponent* AComponent);
    void Retirer(TComponent* AComponent);

    TComponent* FOwner = nullptr;
    String FName;
    std::uint8_t FComponentState = 0;
    std::vector<TComponent*> FComponents;         // owned
    std::vector<TComponent*> FFreeNotifications;  // not owned
};

}  // namespace vx
