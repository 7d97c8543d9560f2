/*
 * Looks in the process-wide extensions dictionary for an image cache and registers one only when
 * the lookup fails, so repeated calls are harmless.
 */
#include "app/demo/CacheImagesVitrine.h"

#include <optional>

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/drawing/images/InscriptionCacheImages.h"

namespace vx {

void AssurerCacheImagesVitrine() {
    // Static, so the registration outlives the call; optional, so nothing is built when a cache is
    // found.
    static std::optional<TInscriptionCacheImages> inscription;
    RefPtr<IGestionCacheImages> cache;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(cache))
        inscription.emplace();
}

}  // namespace vx
