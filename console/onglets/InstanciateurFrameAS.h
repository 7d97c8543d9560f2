#pragma once
// The factory through which a tab of an administered entity builds its
// page on demand: the main window asks the current tab's factory for a
// frame each time the tab is shown, and frees the frame when another tab
// takes its place.
//
//   class TInstanciateurFrameJournal : public TInstanciateurFrameAS {
//   public:
//       using TInstanciateurFrameAS::TInstanciateurFrameAS;
//       std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override {
//           return std::make_unique<TFrameJournal>(AOwner, Entite());
//       }
//   };
//   onglet->Instanciateur = Creer<TInstanciateurFrameJournal>(entite);
//
// UI thread only.

#include <memory>

#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TComponent;
class TControl;
class TEntiteAdministrable;

class IInstanciateurFrameAS : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E5BA6A0D-FAAA-4ACC-86B6-2A635DC0B12F}");

    // The tab's page, owned by the caller (AOwner only hears of it).
    virtual std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) = 0;

protected:
    ~IInstanciateurFrameAS() = default;
};

// Base of the factories of an entity's pages. The entity is not held: it
// owns the tabs that hold the factories, so it outlives them.
class TInstanciateurFrameAS : public Implements<TObjetInterfacable, IInstanciateurFrameAS> {
public:
    explicit TInstanciateurFrameAS(TEntiteAdministrable* AEntite) : FEntite(AEntite) {}

    TEntiteAdministrable* Entite() const { return FEntite; }

private:
    TEntiteAdministrable* FEntite;
};

}  // namespace vx
