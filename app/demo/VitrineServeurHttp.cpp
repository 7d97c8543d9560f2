/*
 * Shows a web server's banner at the top of a small window, over an entity held in Donnees. The
 * constructor gets the banner from its factory, then updates three of the entity's actions by
 * hand. The destructor removes the banner while the entity still exists.
 */
#include "app/demo/VitrineServeurHttp.h"

#include "app/demo/EntiteServeurHttpVitrine.h"
#include "console/menus/BoutonBouclier.h"
#include "console/serveurhttp/bandeau/FrameBandeauServeurHttpOV.h"
#include "console/serveurhttp/bandeau/InstanciateurFrameBandeauServeurHttpOV.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"

namespace vx {

namespace {

// Of the window's 120 pixels, this leaves 48 free under the banner.
constexpr int kHauteurBandeau = 72;

}  // namespace

struct TVitrineServeurHttp::Donnees {
    TEntiteServeurHttpVitrine Serveur{u"VitrineServeurHttp",
                                      u"{5E0B6C1A-2F47-4D8B-9A63-0C1D2E3F4A5B}"};
};

TVitrineServeurHttp::TVitrineServeurHttp(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Serveur web");
    SetClientSize(kLargeur, kHauteur);

    RefPtr<TInstanciateurFrameBandeauServeurHttpOV> fabrique =
        Creer<TInstanciateurFrameBandeauServeurHttpOV>(nullptr, nullptr);
    // These two are there for the factory call, which takes them as arguments; nothing here reads
    // them afterwards.
    std::vector<TypeInfosMenus> menus;
    RefPtr<IInterface> fournisseur;
    // The cast is unchecked: it holds as long as this factory makes this very type of banner,
    // whose BtnAction MontrerFocus needs.
    FBandeau = static_cast<TFrameBandeauServeurHttpOV*>(
        fabrique->CreerFrameBandeau(this, nullptr, FDonnees->Serveur.Entite.get(), nullptr,
                                    TColor(0xF0E6D8), u"", nullptr, menus, fournisseur));
    FBandeau->SetParent(this);
    FBandeau->SetAlign(alTop);
    FBandeau->SetHeight(kHauteurBandeau);
    // The captions and states the main window's idle updates would give.
    for (TAction* action : {&FDonnees->Serveur.Entite->ActionSupprimer(),
                            FDonnees->Serveur.Entite->ActionServiceWindows(),
                            FDonnees->Serveur.Entite->ActionArretApplication()})
        action->Update();
}

// Left to the form's base class, the banner would go after FDonnees.
TVitrineServeurHttp::~TVitrineServeurHttp() {
    // The banner leaves the entity before the entity goes.
    delete FBandeau;
    FBandeau = nullptr;
}

void TVitrineServeurHttp::MontrerFocus() {
    FBandeau->BtnAction->SetFocus();
}

}  // namespace vx
