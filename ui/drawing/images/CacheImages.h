#pragma once
// The image cache: one per process, registered by the application in the
// dictionary of extensions. Pictures are asked by resource name, loaded on
// first use at each DPI (scaled to the screen) and shared until the cache
// goes: callers draw them and never change or free them. A picture that
// cannot be loaded is a red square, cached like any other (it is not
// retried). The cache also gives the replacement texts of some pictures
// (for text exports) and the HTML img element that names a resource. UI
// thread only.

#include <memory>
#include <unordered_map>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Guid.h"
#include "foundation/core/Rect.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/drawing/images/ImagePngVX.h"

namespace vx {

VX_RESOURCESTRING(ImplGestionCacheImages_RS_Couleur, u"Couleur");

class IGestionCacheImages : public IInterface {
public:
    static constexpr TGUID IID = Guid("{61D38BE1-8361-4210-A72C-F5B20F6DD396}");
    // The cached image, owned by the cache.
    virtual TGraphic* GetImageRessource(StringView ANom) = 0;
    // AMarges: left, top, right, bottom in pixels.
    virtual String GetBaliseImageRessource(StringView ANom, const TRect& AMarges, StringView ATitre,
                                           StringView AId) = 0;
    // The first treatment registered under a key wins.
    virtual void AjouterTraitement(StringView ACle, ITraitementImage* ATraitement) = 0;
    virtual String CleCache(StringView ANom) = 0;
    virtual void PurgerRessourcesRemplacees() = 0;

protected:
    ~IGestionCacheImages() = default;
};

class IFournisseurTexteRemplacementImage : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B268A32E-2232-4E78-A41A-84C91F311B9D}");
    // The text of a cached picture; empty when it has none.
    virtual String TexteRemplacement(const TGraphic* AImage) = 0;
    virtual void AjouterTexteRemplacement(StringView ATexte, StringView ANomRessource) = 0;

protected:
    ~IFournisseurTexteRemplacementImage() = default;
};

class TGestionCacheImages
    : public Implements<TObjetInterfacable, IFournisseurTexteRemplacementImage,
                        IGestionCacheImages> {
public:
    // AModeLangue 1: keys carry the current language. AImagesEnDonnees:
    // img elements would embed the picture (not available yet: they name
    // the resource).
    TGestionCacheImages(int AModeLangue, bool AImagesEnDonnees);
    ~TGestionCacheImages() override;

    TGraphic* GetImageRessource(StringView ANom) override;
    String GetBaliseImageRessource(StringView ANom, const TRect& AMarges, StringView ATitre,
                                   StringView AId) override;
    void AjouterTraitement(StringView ACle, ITraitementImage* ATraitement) override;
    String CleCache(StringView ANom) override;
    // Nothing replaces resources in this program: no entry goes.
    void PurgerRessourcesRemplacees() override {}

    String TexteRemplacement(const TGraphic* AImage) override;
    void AjouterTexteRemplacement(StringView ATexte, StringView ANomRessource) override;

private:
    int FModeLangue;
    bool FImgEnDonnees;
    std::unordered_map<String, std::unique_ptr<TVXPngImage>> FImages;
    std::unordered_map<String, RefPtr<ITraitementImage>> FTraitements;
    std::unordered_map<String, String> FTextesRemplacement;
    std::unordered_map<const TGraphic*, String> FClesParImage;
};

// The registered cache's image and img element (the dictionary's error
// when no cache is registered).
TGraphic* GetImageRessource(StringView ANom);
String GetBaliseImageRessource(StringView ANom, const TRect& AMarges, StringView ATitre,
                               StringView AId);

}  // namespace vx
