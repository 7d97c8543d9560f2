#include "ui/forms/onglets/ControleCollectionAffichage.h"

#include <algorithm>

#include "ui/controls/collections/CollectionFabriqueAdresse.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/onglets/GraphicTab.h"
#include "ui/forms/onglets/TabTimer.h"
#include "ui/window/Application.h"
#include "ui/window/Fenetres.h"

namespace vx {

TVXControleCollectionAffichage::TVXControleCollectionAffichage(TComponent* AOwner)
    : TCustomPanel(AOwner) {
    ControlStyle &= ~csSetCaption;
    FClasseOnglet = [](TVXControleCollectionAffichage* C, TObjetAffichage* O) {
        return TGraphicTab::Creer(C, O);
    };
    SetParentFont(false);
    SetParentColor(false);
    SetColor(VXJeuxCouleurs::CouleurGrisMoyen());
    SetHeight(30);
}

TVXControleCollectionAffichage::~TVXControleCollectionAffichage() {
    LibererOnglets();
}

void TVXControleCollectionAffichage::SetFabriqueOnglet(TFabriqueOnglet AFabrique) {
    if (AFabrique) FClasseOnglet = std::move(AFabrique);
}

TGraphicTab* TVXControleCollectionAffichage::NouvelOnglet(TObjetAffichage* AObjet) {
    return FClasseOnglet(this, AObjet);
}

void TVXControleCollectionAffichage::LibererOnglets() {
    // Emptied first: a tab going may ask the control about its tabs.
    auto onglets = std::exchange(FOnglets, {});
    onglets.clear();
}

void TVXControleCollectionAffichage::AffecterCollection(TCollectionAffichage* ACollection) {
    FCollection = ACollection;
    TUTabTimer::Arreter();
    LibererOnglets();
    if (!FCollection) return;

    TObjetAffichage* courant = FCollection->ObjetAffichageCourant();
    const bool choisir = Enabled() && (!courant || !courant->Visible() || !courant->Actif());
    TGraphicTab* ongletCourant = nullptr;
    for (int i = FCollection->Nombre() - 1; i >= 0; --i) {
        TObjetAffichage* objet = FCollection->GetItemFromIndex(i);
        if (!objet->Visible()) continue;
        TGraphicTab* onglet = NouvelOnglet(objet);
        if (choisir && FOnglets.empty()) FCollection->SetObjetAffichageCourant(objet);
        FOnglets.emplace_back(onglet);
        if (objet->EstCourant()) ongletCourant = onglet;
    }
    MettreEnPage();
    if (ongletCourant && Enabled()) DoPageActivate(ongletCourant, true);
}

void TVXControleCollectionAffichage::Actualiser(bool AConserverOnglets) {
    if (!FCollection) return;
    if (!AConserverOnglets) {
        auto anciens = std::exchange(FOnglets, {});
        for (int i = FCollection->Nombre() - 1; i >= 0; --i) {
            TObjetAffichage* objet = FCollection->GetItemFromIndex(i);
            if (!objet->Visible()) continue;
            auto garde = std::find_if(anciens.begin(), anciens.end(),
                                      [objet](const auto& T) { return T->Objet() == objet; });
            if (garde != anciens.end()) {
                std::unique_ptr<TGraphicTab> onglet = std::move(*garde);
                anciens.erase(garde);
                onglet->SetEnabled(objet->Actif() && Enabled());
                onglet->Hint = objet->Conseil;
                FOnglets.push_back(std::move(onglet));
            } else {
                FOnglets.emplace_back(NouvelOnglet(objet));
            }
        }
        // Left the collection, or hidden.
        anciens.clear();
    }
    TObjetAffichage* courant = FCollection->ObjetAffichageCourant();
    if (TGraphicTab* onglet = OngletDeObjet(courant)) {
        MettreEnPage();
        DoPageActivate(onglet, false);
    }
    MettreEnPage();
}

// --- Layout ------------------------------------------------------------------

void TVXControleCollectionAffichage::MettreEnPage() {
    const int disponible = FOrientation == OGT_Horizontal ? Width() : Height();
    int somme = 0;
    for (const auto& onglet : FOnglets) somme += onglet->LargeurSelonMode(0);
    const int mode = somme < disponible ? 0 : 1;
    const bool changement = mode != FModeLibelle;
    FModeLibelle = mode;
    if (FOrientation == OGT_Horizontal)
        MettreEnPageHorizontale();
    else
        MettreEnPageVerticale();
    if (changement) ApresChangementModeLibelle();
}

void TVXControleCollectionAffichage::MettreEnPageHorizontale() {
    FLargeurOnglets = 0;
    int largeurCourant = 0;
    for (const auto& onglet : FOnglets) {
        onglet->AjusterSelonMode();
        FLargeurOnglets += onglet->Width();
        if (onglet->EstCourant()) largeurCourant = onglet->Width();
    }
    if (FLargeurOnglets > Width()) {
        // The current tab keeps its width; the others share what is left.
        const int reste = FLargeurOnglets - largeurCourant;
        const double facteur =
            reste < 1 ? 1.0 : static_cast<double>(Width() - largeurCourant) / reste;
        for (const auto& onglet : FOnglets)
            if (!onglet->EstCourant())
                onglet->SetWidth(std::max(0, static_cast<int>(onglet->Width() * facteur)));
    }
    if (FAlignment == taRightJustify) {
        int x1 = Width();
        for (const auto& onglet : FOnglets) {
            x1 -= onglet->Width();
            onglet->SetBounds(x1, onglet->Top(), onglet->Width(), Height());
        }
    } else {
        int x0 = 0;
        for (auto it = FOnglets.rbegin(); it != FOnglets.rend(); ++it) {
            (*it)->SetBounds(x0, (*it)->Top(), (*it)->Width(), Height());
            x0 += (*it)->Width();
        }
    }
}

void TVXControleCollectionAffichage::MettreEnPageVerticale() {
    int y = 0;
    for (auto it = FOnglets.rbegin(); it != FOnglets.rend(); ++it) {
        // As wide as the row, as a horizontal row's tabs are as high.
        (*it)->SetBounds(0, y, Width(), (*it)->Height());
        (*it)->AjusterSelonMode();
        y += (*it)->Height();
    }
}

void TVXControleCollectionAffichage::SetLook(TypeLook ALook) {
    FLook = ALook;
    MettreEnPage();
    Invalidate();
}

void TVXControleCollectionAffichage::SetAlignment(TAlignment AAlignment) {
    FAlignment = AAlignment == taRightJustify ? taRightJustify : taLeftJustify;
    MettreEnPage();
}

void TVXControleCollectionAffichage::Resize() {
    TCustomPanel::Resize();
    MettreEnPage();
    Invalidate();
}

void TVXControleCollectionAffichage::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush.Color = Color();
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(ClientRect());
}

// --- Lookups and activation ----------------------------------------------------

TGraphicTab* TVXControleCollectionAffichage::OngletDeObjet(const TObjetAffichage* AObjet) const {
    if (!AObjet) return nullptr;
    auto it = std::find_if(FOnglets.begin(), FOnglets.end(),
                           [AObjet](const auto& T) { return T->Objet() == AObjet; });
    return it == FOnglets.end() ? nullptr : it->get();
}

TGraphicTab* TVXControleCollectionAffichage::OngletDeIdentifiant(StringView AIdentifiant) const {
    // The collection's own lookup: upper-cased in the user's locale.
    return FCollection ? OngletDeObjet(FCollection->GetItemFromID(AIdentifiant)) : nullptr;
}

bool TVXControleCollectionAffichage::DoQueryPageActivate(TGraphicTab* ATab) {
    if (!OnQueryPageActivate) return true;
    bool activer = false;
    OnQueryPageActivate(this, ATab->Objet(), activer);
    return activer;
}

void TVXControleCollectionAffichage::DoPageActivate(TGraphicTab* ATab, bool /*AParUtilisateur*/) {
    Repaint();
    if (OnPageActivate) OnPageActivate(this, ATab->Objet());
}

// The identifiers at every "/" or full stop. C follows the current objects
// down the tree, O the address; they are compared level by level. An
// address deeper than the tree below its first object stops where the tree
// does: the deepest object reached is activated and the identifiers left
// are ignored (so a page that lost its sub-pages is still reached).
TGraphicTab* TVXControleCollectionAffichage::ActiverParAdresse(StringView AAdresse, bool AForcer) {
    if (!FCollection) return nullptr;
    String adresse(AAdresse);
    std::replace(adresse.begin(), adresse.end(), u'/', u'.');
    const auto ids = TFabriqueurAdresseCollection::SplitAdresse(adresse);
    if (!ids || ids->empty()) return nullptr;

    TObjetAffichage* c = FCollection->ObjetAffichageCourant();
    TGraphicTab* onglet = OngletDeIdentifiant((*ids)[0]);
    if (!onglet) return nullptr;
    TObjetAffichage* o = onglet->Objet();
    if (o == c && !AForcer) return nullptr;

    for (std::size_t i = 1; i < ids->size() && o; ++i) {
        TCollectionAffichage* sous = o->SousCollection();
        if (!sous) break;
        if (c && c->SousCollection()) c = c->SousCollection()->ObjetAffichageCourant();
        TObjetAffichage* cible = sous->GetItemFromID((*ids)[i]);
        o = cible ? cible : sous->ObjetAffichageCourant();
    }
    const bool accepte = o ? ActiverObjetAffichage(o, o != c, false)
                           : ActiverObjetAffichage(onglet->Objet(), true, false);
    if (accepte) {
        MettreEnPage();
        DoPageActivate(onglet, true);
    }
    return onglet;
}

// --- Messages --------------------------------------------------------------------

void TVXControleCollectionAffichage::ConfierMenuFerme(RefPtr<TPopupMenu> AMenu) {
    FMenuALiberer = std::move(AMenu);
    FJetonMenu = ++FDernierJeton;
    PostMessage(Handle(), kMessageLibererMenu, FJetonMenu, 0);
}

void TVXControleCollectionAffichage::ChangementActivation() {
    for (const auto& onglet : FOnglets) onglet->SetEnabled(Enabled() && onglet->Objet()->Actif());
    if (!Enabled()) {
        if (FCollection) FCollection->SetObjetAffichageCourant(nullptr);
        TUTabTimer::Arreter();
    }
    MettreEnPage();
}

void TVXControleCollectionAffichage::Dispatch(TMessage& M) {
    switch (M.Msg) {
        case kMessageLibererMenu:
            // Only the menu recorded, and only by the value posted with it:
            // the parameter is never read as an address.
            if (FMenuALiberer && M.WParam == FJetonMenu) {
                FJetonMenu = 0;
                Application().Proteger([&] { FMenuALiberer = nullptr; });
            }
            return;
        case kMessageOuvrirMenuSurvol: {
            TUTabTimer* minuterie = TUTabTimer::Instance(false);
            if (minuterie) minuterie->DemanderMenu();
            return;
        }
        case CM_ENABLEDCHANGED:
            TCustomPanel::Dispatch(M);
            ChangementActivation();
            return;
        default:
            TCustomPanel::Dispatch(M);
    }
}

void TVXControleCollectionAffichage::ChangeScale(int AM, int AD) {
    TCustomPanel::ChangeScale(AM, AD);
    Font().SetPixelsPerInch(CurrentPPI());
    // The tabs were scaled as any child; their widths are measured again
    // at the new resolution.
    MettreEnPage();
}

}  // namespace vx
