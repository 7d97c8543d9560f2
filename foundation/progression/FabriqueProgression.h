#pragma once
// TFabriqueProgression: turns a factory of progress windows into a factory
// of progress objects (TProgressionFabriqueAsync).

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/progression/IProgression.h"
#include "foundation/time/HorlogeTicks.h"

namespace vx {

class TFabriqueProgression : public Implements<TObjetInterfacable, IFabriqueProgression> {
public:
    // AHorloge paces the progress objects made (the system's clock unless a
    // test drives one).
    explicit TFabriqueProgression(RefPtr<IFabriqueProgressionAsync> AFabrique,
                                  THorlogeTicks AHorloge = HorlogeTicksSysteme());

    RefPtr<IFabriqueProgressionAsync> FabriqueAsync() override;
    RefPtr<IProgression> CreerProgression(TVXPatienceOptions AOptions,
                                          const String& ACaption) override;

private:
    RefPtr<IFabriqueProgressionAsync> FFabrique;
    THorlogeTicks FHorloge;
};

RefPtr<IFabriqueProgression> CreerFabriqueProgression(
    RefPtr<IFabriqueProgressionAsync> AFabrique, THorlogeTicks AHorloge = HorlogeTicksSysteme());

}  // namespace vx
