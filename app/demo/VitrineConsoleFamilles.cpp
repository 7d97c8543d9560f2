// The families and headings editor as the showcase shows it, over a users
// base of the showcase's own (no server behind it: a change is refused
// with the message), the first family chosen so that its headings show.

#include <memory>

#include "app/demo/BaseUtilisateursVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/users/FicheEditionFamillesBU.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

namespace {

RefPtr<TGestionBaseVitrine> CreerGestionVitrine() {
    RefPtr<TGestionBaseVitrine> gestion = Creer<TGestionBaseVitrine>(false);
    TBaseXiUTI& base = *gestion->GetBaseUTI();
    const struct {
        const char16_t* Nom;
        std::initializer_list<const char16_t*> Rubriques;
    } familles[] = {{u"Classes", {u"Seconde", u"Première", u"Terminale"}},
                    {u"Options", {u"Latin", u"Grec ancien"}},
                    {u"Établissements", {}}};
    for (const auto& f : familles) {
        const std::uint32_t n = CreerFamilleUtilisateursVitrine(base, f.Nom);
        for (const char16_t* r : f.Rubriques) CreerRubriqueVitrine(base, n, r);
    }
    return gestion;
}

}  // namespace

TCustomForm* CreerVitrineEditionFamilles(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheEditionFamillesBU>(
        AOwner, RefPtr<IGestionBaseUtilisateurs>(CreerGestionVitrine().get()));
    fiche->InitialiserListes();
    fiche->ListeFamilles->Actualiser(false);
    fiche->ListeFamilles->SetLignesCochees({0});
    fiche->SurChangementSelection(fiche->ListeFamilles);
    return fiche;
}

}  // namespace vx
