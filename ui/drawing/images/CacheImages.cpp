/*
 * Loads a picture by resource name once per DPI, and per language when the mode is 1, then hands
 * out plain pointers to it. The maps are tied together by the string CleCache makes: the picture's
 * key extends it with language and DPI, while replacement texts use it bare. Treatments and texts
 * have to be registered before the first request for a picture, because both are looked up while
 * it loads. The free functions at the end forward to the cache found in the dictionary.
 */
#include "ui/drawing/images/CacheImages.h"

#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/Format.h"
#include "foundation/traces/TracePngEcran.h"
#include "foundation/values/CodeLangueCourante.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/Ressources.h"

namespace vx {

TGestionCacheImages::TGestionCacheImages(int AModeLangue, bool AImagesEnDonnees)
    : FModeLangue(AModeLangue), FImgEnDonnees(AImagesEnDonnees) {
    const std::pair<const char16_t*, String> textes[] = {
        {u"CocheVerte", u"X"},
        {u"CocheGrise", u"(X)"},
        {u"CocheCroixRouge", u"X"},
        {u"CocheCroixGrise", u"(X)"},
        {u"cocheskinee", u"X"},
        {u"CocheAbsencePersonnalisee", u"(X)"},
        {u"PaletteDesCouleurs", ChargerChaineRessource(ImplGestionCacheImages_RS_Couleur)},
    };
    for (const auto& [nom, texte] : textes) AjouterTexteRemplacement(texte, nom);
}

TGestionCacheImages::~TGestionCacheImages() = default;

String TGestionCacheImages::CleCache(StringView ANom) {
    return Format(u"%s-#%s", {u"TVXPngImage", ANom});
}

// In language mode 0 at 96 DPI, "CocheVerte" is kept under "TVXPngImage-#CocheVerte-D96"; in mode
// 1 an "-L" part with the language comes before the "-D".
TGraphic* TGestionCacheImages::GetImageRessource(StringView ANom) {
    const String cle = CleCache(ANom);
    const String cleLangue =
        FModeLangue == 1
            ? Format(u"%s-L%s", {cle, ChargerChaineRessource(CodeLangueCourante_RS_SP_IdLangue)})
            : cle;
    // A picture is scaled to the screen when it is loaded: each DPI keeps
    // its own, or a picture loaded before the DPI changed would stay at
    // the old size. Those of another DPI stay, as callers may hold them.
    const String cleRecherche = Format(u"%s-D%d", {cleLangue, VXDPI::GetDPICourant()});
    if (const auto trouve = FImages.find(cleRecherche); trouve != FImages.end()) {
        TDebuggerListeImage::TraceImgRessource(ANom);
        return trouve->second.get();
    }
    // The bare key is tried first, so a treatment registered for every language wins over one
    // registered for the current language only.
    RefPtr<ITraitementImage> traitement;
    if (const auto t = FTraitements.find(cle); t != FTraitements.end())
        traitement = t->second;
    else if (FModeLangue == 1)
        if (const auto tl = FTraitements.find(cleLangue); tl != FTraitements.end())
            traitement = tl->second;
    std::unique_ptr<TVXPngImage> image;
    if (traitement) {
        image = ChargerPngRessource(traitement->NomRessourceSource());
        image->FTraitement = traitement;
        // The loader was given the source's name; the requested name is put back so that drawing
        // traces the picture the caller asked for.
        image->FNomRessource = String(ANom);
        image->ExecuterTraitement();
    } else {
        image = ChargerPngRessource(ANom);
    }
    TVXPngImage* resultat = image.get();
    // The key was missing above, so an entry here can only come from a nested request made during
    // the load or the treatment. Its address is forgotten before the assignment below destroys it,
    // or a stale pointer would stay as a key.
    if (const auto ancienne = FImages.find(cleRecherche); ancienne != FImages.end())
        FClesParImage.erase(ancienne->second.get());
    FImages[cleRecherche] = std::move(image);
    // Texts ignore language and DPI, so each variant of a picture leads back to the same bare key.
    if (FTextesRemplacement.count(cle) != 0) FClesParImage[resultat] = cle;
    return resultat;
}

String TGestionCacheImages::GetBaliseImageRessource(StringView ANom, const TRect& AMarges,
                                                    StringView ATitre, StringView AId) {
    const String id = AId.empty() ? String() : Format(u"id=\"%s\" ", {AId});
    const String titre =
        ATitre.empty()
            ? String()
            : Format(u"title=\"%s\" ", {FragmentSgml::EchapperCaracteresXml(ATitre, true)});
    const bool sansMarges =
        AMarges.Left == 0 && AMarges.Top == 0 && AMarges.Right == 0 && AMarges.Bottom == 0;
    // AMarges runs left, top, right, bottom but CSS wants top, right, bottom, left: margins {1, 2,
    // 3, 4} give "margin: 2px 3px 4px 1px;".
    const String style =
        sansMarges ? String()
                   : Format(u"style=\"%s: %dpx %dpx %dpx %dpx;\" ",
                            {u"margin", AMarges.Top, AMarges.Right, AMarges.Bottom, AMarges.Left});
    return Format(u"<img %s%s%s %s=\"%s\"/>", {id, titre, style, u"resourceid", ANom});
}

// ACle is used as it stands, so it must already be a full key as CleCache returns it, not a bare
// resource name.
void TGestionCacheImages::AjouterTraitement(StringView ACle, ITraitementImage* ATraitement) {
    FTraitements.try_emplace(String(ACle), ATraitement);
}

String TGestionCacheImages::TexteRemplacement(const TGraphic* AImage) {
    const auto cle = FClesParImage.find(AImage);
    if (cle == FClesParImage.end()) return {};
    const auto texte = FTextesRemplacement.find(cle->second);
    return texte == FTextesRemplacement.end() ? String() : texte->second;
}

void TGestionCacheImages::AjouterTexteRemplacement(StringView ATexte, StringView ANomRessource) {
    FTextesRemplacement[CleCache(ANomRessource)] = String(ATexte);
}

namespace {

RefPtr<IGestionCacheImages> Cache() {
    return TSingletonDictionnaireExtensions::GetDictionnaireExtensions().Get<IGestionCacheImages>();
}

}  // namespace

TGraphic* GetImageRessource(StringView ANom) {
    return Cache()->GetImageRessource(ANom);
}

String GetBaliseImageRessource(StringView ANom, const TRect& AMarges, StringView ATitre,
                               StringView AId) {
    return Cache()->GetBaliseImageRessource(ANom, AMarges, ATitre, AId);
}

}  // namespace vx
