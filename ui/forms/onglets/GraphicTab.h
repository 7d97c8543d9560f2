#pragma once
// TGraphicTab: one tab of a TVXControleCollectionAffichage, a control
// without a window painted by the tab control. It shows its object's label
// (or short label, or glyph) on a background telling its state: current
// (the object's active colour, bold white text), hovered, or normal with
// a thin rule at its left edge when it does not follow the current tab.
//
// A click activates the object; resting on the tab (see TUTabTimer) or a
// right click opens the menu of the object's sub-collection, for tabs
// without a glyph only.
//
// Tabs are made by the tab control through its tab factory, with Creer,
// which runs the virtual set-up the constructor cannot.

#include <memory>

#include "ui/controls/collections/GroupesOngletsAffichages.h"
#include "ui/window/controles/Controle.h"
#include "ui/window/menus/Menus.h"

namespace vx {

class TVXControleCollectionAffichage;

class TGraphicTab : public TGraphicControl {
public:
    TGraphicTab(TVXControleCollectionAffichage* AControle, TObjetAffichage* AObjet);
    ~TGraphicTab() override;

    // A tab of class T, set up.
    template <class T = TGraphicTab>
    static T* Creer(TVXControleCollectionAffichage* AControle, TObjetAffichage* AObjet) {
        auto* onglet = new T(AControle, AObjet);
        onglet->Initialiser();
        return onglet;
    }

    TObjetAffichage* Objet() const { return FObjet; }
    TVXControleCollectionAffichage* Controle() const { return FControle; }
    bool AvecMenuSurvol() const { return FAvecMenuSurvol; }
    const String& Texte() const { return FTexte; }
    bool BoutonEnfonce() const { return FBoutonEnfonce; }
    bool Survole() const { return FSurvole; }
    bool Reactivable() const { return FReactivable; }
    bool EstCourant() const;
    // False once the tab is gone: kept across a call that may free it.
    std::shared_ptr<const bool> JetonVivant() const { return FVivant; }

    // The text and the size for the control's label mode and orientation.
    void AjusterSelonMode();
    // The point (client coordinates) is in the part of the tab that opens
    // its menu: the text's width for the current tab, the whole tab else.
    bool PointDansOnglet(TPoint APoint) const;
    // The menu of the sub-collection at the tab's bottom-left corner, when
    // the tab has one and APoint is in the tab; True when it was shown.
    // Returns once the menu has closed.
    bool OuvrirMenu(TPoint APoint);

    // The hover ends (the mouse left, or the menu closed elsewhere).
    void FinSurvol();

    void RequestAlign() override {}
    void Dispatch(TMessage& AMessage) override;
    void Click() override;

protected:
    virtual void DessinerTexte();
    // The menu of the object's sub-collection; nil when there is nothing
    // to show.
    virtual RefPtr<TPopupMenu> CreerMenu();
    virtual bool GetReactivable() { return false; }
    // What a click on the tab and a choice in its menu give the activation
    // as its parameter (AParam of ActiverObjetAffichage): True asks the
    // objects' activation handlers for their checks.
    virtual bool ActivationAvecVerifications() const { return false; }
    virtual bool PointDansZoneAnnexe(TPoint /*APoint*/) { return false; }
    virtual void DessinerSeparateur();
    virtual void DessinerFondActif();
    virtual void DessinerFondSurvol();
    virtual void DessinerFondNormal();
    virtual void PreparerPolice();
    virtual TRect RectTexte();
    // Whether the tab takes part in the hover and menus at all.
    virtual bool AccepteSurvol() { return true; }
    // The width the tab wants for the label mode (its height for a glyph).
    virtual int LargeurSelonMode(int AMode);

    void Paint() override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

    // What the constructor cannot do (it calls virtual methods).
    void Initialiser();

private:
    friend class TUTabTimer;
    friend class TVXControleCollectionAffichage;

    void EntreeSouris();
    void SortieSouris();
    void RemplirFond(TColor ACouleur);
    // The text for a label mode.
    String TexteSelonMode(int AMode) const;
    // Fills AItems with the visible objects of ACollection, sub-menus for
    // those that have visible objects of their own.
    void RemplirMenu(TMenuItem& AItems, const TCollectionAffichage& ACollection);
    void ClicElementMenu(TObjetAffichage* AObjet);

    TObjetAffichage* FObjet;
    TVXControleCollectionAffichage* FControle;
    bool FAvecMenuSurvol;
    String FTexte;
    bool FBoutonEnfonce = false;
    bool FSurvole = false;
    bool FReactivable = false;
    bool FEnDestruction = false;
    int FLargeurTexte = 0;  // the width measured by the last LargeurSelonMode
    // Shared with the menu's handlers, which must not touch a tab gone
    // while its menu was open.
    std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace vx
