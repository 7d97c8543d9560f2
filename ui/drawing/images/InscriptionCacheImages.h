#pragma once
// A new image cache registered in the dictionary of extensions, under both
// interfaces it serves, for the lifetime of the guard; both go when it
// goes. For the programs and tests that stand without the application,
// which registers its own.

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/drawing/images/CacheImages.h"

namespace vx {

class TInscriptionCacheImages {
public:
    TInscriptionCacheImages() : FCache(Creer<TGestionCacheImages>(0, false)) {
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionCacheImages::IID, IFournisseurTexteRemplacementImage::IID},
            static_cast<IGestionCacheImages*>(FCache.get()));
    }
    ~TInscriptionCacheImages() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(
            IFournisseurTexteRemplacementImage::IID);
    }
    TInscriptionCacheImages(const TInscriptionCacheImages&) = delete;
    TInscriptionCacheImages& operator=(const TInscriptionCacheImages&) = delete;

    TGestionCacheImages& Cache() const { return *FCache; }

private:
    RefPtr<TGestionCacheImages> FCache;
};

}  // namespace vx
