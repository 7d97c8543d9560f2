#pragma once
// What a server's banner keeps of the entity it shows, for as long as it
// shows it: a place in the entity's refresh passes, and a subscriber that
// hands the entity's notices on to the banner. A window is not counted,
// so the subscriber is a relay the entity holds: the link cuts it off from
// the banner, leaves the refresh passes and unsubscribes when it goes,
// which the banner does first in its destructor (the entity outlives it).
//
//   FLien = std::make_unique<TLienBandeauServeurAdministre>(
//       *AEntite, this, TLienBandeauServeurAdministre::TypeReactions{
//                           [this] { ActualiserBoutons(); }, [this] { SurChangementEtat(); }});
//
// Also the banners' common look: the separator strip at their foot in the
// skin's dark colour. UI thread only.

#include <functional>

#include "console/serveurs/GestionServeurAdministre.h"

namespace vx {

class TVXSkinData;
class TVXSkinFrame;
class TVXSkinPanel;

class TLienBandeauServeurAdministre {
public:
    // What the banner does on each notice; an empty one ignores it.
    struct TypeReactions {
        std::function<void()> SurSignalement;
        std::function<void()> SurChangementEtat;
    };

    // Joins AEntite's refresh passes with AActualisable (not full passes
    // only) and subscribes to its notices.
    TLienBandeauServeurAdministre(TGestionServeurAdministre& AEntite, IActualisable* AActualisable,
                                  TypeReactions AReactions);
    ~TLienBandeauServeurAdministre();
    TLienBandeauServeurAdministre(const TLienBandeauServeurAdministre&) = delete;
    TLienBandeauServeurAdministre& operator=(const TLienBandeauServeurAdministre&) = delete;

private:
    class TRelais;

    TGestionServeurAdministre& FEntite;
    IActualisable* FActualisable;
    RefPtr<TRelais> FRelais;
};

// Paints ASeparation in the dark colour of ACadre's skin: now from ASkin
// (none: left as it is) and again each time the frame's skin data is set.
void LierCouleurSeparationAuSkin(TVXSkinFrame& ACadre, TVXSkinPanel& ASeparation,
                                 TVXSkinData* ASkin);

}  // namespace vx
