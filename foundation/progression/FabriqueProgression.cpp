#include "foundation/progression/FabriqueProgression.h"

#include "foundation/progression/ProgressionFabriqueAsync.h"

namespace vx {

TFabriqueProgression::TFabriqueProgression(RefPtr<IFabriqueProgressionAsync> AFabrique,
                                           THorlogeTicks AHorloge)
    : FFabrique(std::move(AFabrique)), FHorloge(std::move(AHorloge)) {}

RefPtr<IFabriqueProgressionAsync> TFabriqueProgression::FabriqueAsync() {
    return FFabrique;
}

RefPtr<IProgression> TFabriqueProgression::CreerProgression(TVXPatienceOptions AOptions,
                                                            const String& ACaption) {
    return Creer<TProgressionFabriqueAsync>(FFabrique, AOptions, ACaption, FHorloge);
}

RefPtr<IFabriqueProgression> CreerFabriqueProgression(RefPtr<IFabriqueProgressionAsync> AFabrique,
                                                      THorlogeTicks AHorloge) {
    return Creer<TFabriqueProgression>(std::move(AFabrique), std::move(AHorloge));
}

}  // namespace vx
