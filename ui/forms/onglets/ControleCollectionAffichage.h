#pragma once
// TVXControleCollectionAffichage: the row of tabs over a collection of
// display objects. It owns no page: it shows one tab per visible object of
// the collection, activates objects through the collection's activation
// routine, and offers each object's sub-collection as a pop-up menu (mouse
// resting on the tab, or a right click).
//
//   auto* onglets = new TVXControleCollectionAffichage(cadre);
//   onglets->SetParent(cadre);
//   onglets->SetAlign(alTop);
//   onglets->OnPageActivate = [](TControl*, TObjetAffichage* O) { Montrer(O); };
//   onglets->AffecterCollection(&collection);   // not owned
//
// Layout: the tabs follow the collection's order from left to right (or
// top to bottom). When their labels do not fit, every tab shows its short
// label (LibelleSecondaire, the label when empty); when even those do not
// fit, every tab but the current one is narrowed in proportion.
//
// Addresses: ActiverParAdresse takes the identifiers of nested objects,
// outermost first, joined by "/" (or by full stops, as every other display
// address is written); see the .cpp for the walk.
//
// The pop-up menus are counted objects: the control keeps the last one
// closed until its own message kMessageLibererMenu comes back, and that
// message frees only the menu recorded, whatever its parameters say.
//
// UI thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/controls/collections/GroupesOngletsAffichages.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/menus/Menus.h"

namespace vx {

class TGraphicTab;
class TVXControleCollectionAffichage;

enum TOrientationGraphicTab : std::uint8_t { OGT_Horizontal, OGT_Vertical };

// AActiver: set to True to let the activation go on.
using TNotifyQueryActionObjetAffichage =
    std::function<void(TControl* ASender, TObjetAffichage* AObjetAffichage, bool& AActiver)>;
using TNotifyActionObjetAffichage =
    std::function<void(TControl* ASender, TObjetAffichage* AObjetAffichage)>;
// Makes the tabs of a control (the class of its tabs): a descendant gives
// one that returns its own tab class, made with TGraphicTab::Creer.
using TFabriqueOnglet =
    std::function<TGraphicTab*(TVXControleCollectionAffichage* AControle, TObjetAffichage* AObjet)>;

class TVXControleCollectionAffichage : public TCustomPanel {
public:
    enum TypeLook : std::uint8_t { lookMainForm, lookParam };

    // Posted to itself once a tab's pop-up menu has closed, to free it.
    static constexpr std::uint32_t kMessageLibererMenu = WM_USER + 0x500;
    // Posted to itself by the hover timer: the followed tab's menu opens
    // after the timer's tick has returned, so that the timer goes on
    // ticking while the menu is open.
    static constexpr std::uint32_t kMessageOuvrirMenuSurvol = WM_USER + 0x501;

    explicit TVXControleCollectionAffichage(TComponent* AOwner);
    ~TVXControleCollectionAffichage() override;

    // Shows ACollection (not owned; nil: nothing), making a current object
    // when the collection has none that is visible and active.
    void AffecterCollection(TCollectionAffichage* ACollection);
    TCollectionAffichage* Collection() const { return FCollection; }
    // After the collection changed: with AConserverOnglets False the tabs
    // follow the objects again; the current object's tab is told active.
    virtual void Actualiser(bool AConserverOnglets);
    // Activates the object of an address "A/B/C"; the tab of its first
    // identifier, or nil (nothing done) when it has none, or when that tab
    // is already current and AForcer is False.
    TGraphicTab* ActiverParAdresse(StringView AAdresse, bool AForcer);
    TGraphicTab* OngletDeObjet(const TObjetAffichage* AObjet) const;
    // Identifiers compared without case.
    TGraphicTab* OngletDeIdentifiant(StringView AIdentifiant) const;

    // The tabs, from the collection's last visible object to its first.
    std::vector<TGraphicTab*> Onglets() const {
        std::vector<TGraphicTab*> onglets;
        for (const auto& onglet : FOnglets) onglets.push_back(onglet.get());
        return onglets;
    }
    // 0: labels; 1: short labels.
    int ModeLibelle() const { return FModeLibelle; }
    // The tabs' total width at the last layout (before any narrowing).
    int LargeurOnglets() const { return FLargeurOnglets; }

    TypeLook Look() const { return FLook; }
    void SetLook(TypeLook ALook);
    // taLeftJustify or taRightJustify.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment AAlignment);
    // Read at the next layout.
    TOrientationGraphicTab Orientation() const { return FOrientation; }
    void SetOrientation(TOrientationGraphicTab AOrientation) { FOrientation = AOrientation; }
    // Used by the next AffecterCollection or Actualiser.
    void SetFabriqueOnglet(TFabriqueOnglet AFabrique);

    TNotifyQueryActionObjetAffichage OnQueryPageActivate;
    TNotifyActionObjetAffichage OnPageActivate, OnPageEnter, OnPageLeave;

    // The closed menu waiting for kMessageLibererMenu (nil: none), and the
    // value that message carries for it.
    TPopupMenu* MenuALiberer() const { return FMenuALiberer.get(); }
    WPARAM JetonMenuALiberer() const { return FJetonMenu; }

    void Dispatch(TMessage& AMessage) override;
    void ChangeScale(int AM, int AD) override;

protected:
    virtual void LibererOnglets();
    virtual void MettreEnPage();
    virtual bool DoQueryPageActivate(TGraphicTab* ATab);
    virtual void DoPageActivate(TGraphicTab* ATab, bool AParUtilisateur);
    // After the layout that changed the label mode.
    virtual void ApresChangementModeLibelle() {}

    void Paint() override;
    void Resize() override;

private:
    friend class TGraphicTab;

    TGraphicTab* NouvelOnglet(TObjetAffichage* AObjet);
    void MettreEnPageHorizontale();
    void MettreEnPageVerticale();
    void ChangementActivation();
    // The closed menu is kept until the message posted here comes back.
    void ConfierMenuFerme(RefPtr<TPopupMenu> AMenu);

    TCollectionAffichage* FCollection = nullptr;
    TFabriqueOnglet FClasseOnglet;
    int FModeLibelle = 0;
    TAlignment FAlignment = taLeftJustify;
    TOrientationGraphicTab FOrientation = OGT_Horizontal;
    int FLargeurOnglets = 0;
    // A tab freed by anyone else leaves the list itself (its destructor).
    std::vector<std::unique_ptr<TGraphicTab>> FOnglets;
    TypeLook FLook = lookMainForm;
    RefPtr<TPopupMenu> FMenuALiberer;
    WPARAM FJetonMenu = 0;
    WPARAM FDernierJeton = 0;
};

}  // namespace vx
