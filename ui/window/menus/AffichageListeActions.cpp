/*
 * Builds menu entries from an action list, placing each action in nested sub-menus read from its
 * category. ConstruireMenu first merges the list's images into the menu and records where each one
 * went, then walks the actions, finding or making one sub-menu per level. Each sub-menu made gets
 * a THackedAction, whose Update shows it or hides it according to its entries. Those updates run
 * last, once all the entries are in place.
 */
#include "ui/window/menus/AffichageListeActions.h"

#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Normalisation.h"

namespace vx {

namespace {

bool EstLigne(const TMenuItem* AItem) {
    return AItem && AItem->Caption == u"-";
}

// A caption as compared: without the access-key marker, lower case.
String CleLegende(const String& ALegende) {
    return MinusculesInvariantes(RemplacerTout(ALegende, u"&", u""));
}

TMenuItem* SousMenuDeTitre(TMenuItem* AParent, const String& ATitre) {
    const String cle = CleLegende(ATitre);
    // The first entry with that caption is taken, whether or not it already has entries of its
    // own: "&Outils" and "OUTILS" are the same title.
    for (int k = 0; k < AParent->Count(); ++k)
        if (CleLegende(AParent->Items(k)->Caption) == cle) return AParent->Items(k);
    return nullptr;
}

}  // namespace

THackedAction::THackedAction(String ACaption, TMenuItem* ASousMenu)
    : TAction(std::move(ACaption)), FSousMenu(ASousMenu) {}

bool THackedAction::Update() {
    const bool avecGestionnaire = TAction::Update();
    bool visible = false;
    for (int k = 0; k < FSousMenu->Count(); ++k) {
        TMenuItem* item = FSousMenu->Items(k);
        // Entries are updated before being looked at, as their handlers may change visibility. For
        // a nested category this recurses down its levels. A sub-menu without entries ends up
        // hidden.
        if (TAction* action = item->GetAction()) action->Update();
        if (!EstLigne(item) && item->Visible) visible = true;
    }
    SetVisible(visible);
    return avecGestionnaire;
}

std::vector<TUtilAffichageListeActions::TypeInfoCategorie> TUtilAffichageListeActions::Niveaux(
    const String& ACategorie) {
    // "Groupe/Outils<12>/Divers" gives (Outils, 12) and (Divers, -1). "Groupe/" gives one level
    // with an empty title.
    std::vector<TypeInfoCategorie> niveaux;
    std::size_t debut = ACategorie.find(u'/');
    while (debut != String::npos) {
        const std::size_t fin = ACategorie.find(u'/', debut + 1);
        String partie =
            ACategorie.substr(debut + 1, fin == String::npos ? String::npos : fin - debut - 1);
        TypeInfoCategorie info;
        const std::size_t ouvrant = partie.find(u'<');
        // With ">" last, the "<" found stands before it, so the length computed below cannot go
        // under zero: "Outils<12>" has size 10 and "<" at 6, hence 2 characters from 7.
        if (ouvrant != String::npos && !partie.empty() && partie.back() == u'>') {
            std::int32_t numero = -1;
            if (TryStrToInt(StringView(partie).substr(ouvrant + 1, partie.size() - ouvrant - 2),
                            numero))
                info.FIndiceImage = numero;
            // The brackets leave the title even when their content is no number; the image then
            // stays -1.
            partie.resize(ouvrant);
        }
        info.FTitre = std::move(partie);
        niveaux.push_back(std::move(info));
        debut = fin;
    }
    return niveaux;
}

void TUtilAffichageListeActions::AjouterListeImage(TImageList* AListeImages, TMenuItem* AMenuPere) {
    if (AMenuPere && !AMenuPere->SubMenuImages) AMenuPere->SubMenuImages = AListeImages;
}

std::int32_t TUtilAffichageListeActions::ConstruireMenu(TActionList* AListeActions,
                                                        TMenuItem* AMenuPere,
                                                        bool AAvecSeparateur) {
    if (!AListeActions || !AMenuPere || AListeActions->Count() == 0) return 0;
    // An empty menu starts with fresh images, so those of a former filling do not pile up.
    if (AMenuPere->Count() == 0) {
        AMenuPere->PossederImages(nullptr);
        AMenuPere->SubMenuImages = nullptr;
    }

    // The list's images join the menu's; each action's image number is
    // translated to where its image now stands.
    std::vector<int> traduction;
    const TImageList* images = AListeActions->Images;
    if (images && images->Count() > 0) {
        // Without a list the menu gets its own copy and the numbers stay as they are. Otherwise
        // the images are appended and each new position is noted.
        if (!AMenuPere->SubMenuImages) {
            auto copie = std::make_unique<TImageList>(images->Width(), images->Height());
            for (int k = 0; k < images->Count(); ++k) copie->AjouterImage(images->Image(k));
            AMenuPere->PossederImages(std::move(copie));
            for (int k = 0; k < images->Count(); ++k) traduction.push_back(k);
        } else {
            for (int k = 0; k < images->Count(); ++k)
                traduction.push_back(AMenuPere->SubMenuImages->AjouterImage(images->Image(k)));
        }
    }
    // An empty table means the list brought no images, and numbers pass unchanged. With 3 images,
    // 1 gives the new place of image 1, while 7 or -1 gives -1.
    auto traduire = [&](int AImage) {
        if (traduction.empty()) return AImage;
        return AImage >= 0 && AImage < static_cast<int>(traduction.size())
                   ? traduction[static_cast<std::size_t>(AImage)]
                   : -1;
    };

    std::int32_t ajoutes = 0;
    if (AAvecSeparateur && AMenuPere->Count() > 0 &&
        !EstLigne(AMenuPere->Items(AMenuPere->Count() - 1))) {
        AMenuPere->Add(NouvelElementMenu(u"-"));
        ++ajoutes;
    }

    std::vector<RefPtr<TAction>> categories;  // the sub-menus made, in order
    for (int a = 0; a < AListeActions->Count(); ++a) {
        TAction* action = AListeActions->Actions(a);
        RefPtr<TMenuItem> item(Creer<TMenuItem>());
        item->SetAction(RefPtr<TAction>(action));
        item->Tag = action->Tag;
        // The translated number goes on the item; the action keeps its own, which counts in the
        // list's images.
        item->ImageIndex = traduire(action->ImageIndex);
        action->Update();

        TMenuItem* parent = AMenuPere;
        for (const TypeInfoCategorie& niveau : Niveaux(action->Category)) {
            TMenuItem* sous = SousMenuDeTitre(parent, niveau.FTitre);
            if (!sous) {
                RefPtr<TMenuItem> nouveau(Creer<TMenuItem>());
                RefPtr<TAction> hacked(Creer<THackedAction>(niveau.FTitre, nouveau.get()));
                hacked->ImageIndex = traduire(niveau.FIndiceImage);
                nouveau->SetAction(hacked);
                categories.push_back(hacked);
                // Taken before the move below empties the pointer.
                sous = nouveau.get();
                parent->Add(std::move(nouveau));
                // Only direct children count: two actions under a new "G/Outils" add 1, not 2.
                if (parent == AMenuPere) ++ajoutes;
            }
            parent = sous;
        }
        parent->Add(std::move(item));
        if (parent == AMenuPere) ++ajoutes;
    }
    // The deepest sub-menus first, so that an empty level hides its parent.
    for (auto it = categories.rbegin(); it != categories.rend(); ++it) (*it)->Update();
    return ajoutes;
}

}  // namespace vx
