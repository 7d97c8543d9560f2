#pragma once
// The display objects of an administered entity: TAffichageAS, a page of
// the entity with the factory of its frame, and TOngletAS, a tab with its
// own sub-tabs and its three state pictures.
//
//   auto* onglet = Creer<TOngletAS>(collection, u"LISTESERVEURSADISTANCE", entite);
//   onglet->Libelle = u"Serveurs";
//   onglet->AffecterIcone(u"OngletServeurs");    // a strip of three states
//   onglet->Instanciateur = Creer<TInstanciateurFrameServeurs>(entite);
//
// Activation: an activation that asks for checks (a click on the tab, a
// choice in its menu) goes on only once the entity's
// VerifierAuthentification agreed; the others are always allowed. UI
// thread only.

#include <memory>

#include "console/onglets/InstanciateurFrameAS.h"
#include "ui/controls/collections/GroupesOngletsAffichages.h"
#include "ui/drawing/images/ImagePngVX.h"

namespace vx {

class TEntiteAdministrable;

class TAffichageAS : public TObjetAffichage {
public:
    // AEntite: the entity whose collection the object joins (only its
    // guard is kept: an activation holds its objects across a login
    // dialog, during which the entity may go). Without one, or once it has
    // gone, every checked activation is refused.
    TAffichageAS(TCollectionAffichage* ACollection, StringView AID, TEntiteAdministrable* AEntite);

    // Nil: the page shows only its caption.
    RefPtr<IInstanciateurFrameAS> Instanciateur;
    // Nil once the entity has gone.
    TEntiteAdministrable* Entite() const { return FGarde.lock().get(); }

protected:
    ~TAffichageAS() override = default;

private:
    std::weak_ptr<TEntiteAdministrable> FGarde;
};

class TOngletAS : public TAffichageAS {
public:
    // The sub-collection is made empty here.
    TOngletAS(TCollectionAffichage* ACollection, StringView AID, TEntiteAdministrable* AEntite);

    // Cuts the PNG resource ANom, three states side by side, into the
    // three pictures; an empty name frees them. A resource that cannot be
    // loaded raises and leaves the pictures as they were.
    void AffecterIcone(StringView ANom);

    // All three present or all three nil.
    TVXPngImage* ImageNormale() const { return FImageNormale.get(); }
    TVXPngImage* ImageDesactivee() const { return FImageDesactivee.get(); }
    TVXPngImage* ImageActive() const { return FImageActive.get(); }

protected:
    ~TOngletAS() override = default;

private:
    std::unique_ptr<TVXPngImage> FImageNormale;
    std::unique_ptr<TVXPngImage> FImageDesactivee;
    std::unique_ptr<TVXPngImage> FImageActive;
};

}  // namespace vx
