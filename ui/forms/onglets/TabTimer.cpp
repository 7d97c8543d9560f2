/*
 * Follows the tab under the mouse with one shared timer and opens, fills and closes the menu of
 * its sub-collection. Suivre starts the timing, Tick decides on each period, and the opening goes
 * through a posted message and DemanderMenu to TGraphicTab::OuvrirMenu, which blocks until the
 * menu closes and then reports to MenuFerme. Since a tab or an object may be freed while a menu is
 * open, the tab code checks the shared FVivant flag and looks objects up again by address before
 * using them.
 */
#include "ui/forms/onglets/TabTimer.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

#include "foundation/time/VXTickCount.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"
#include "ui/forms/onglets/GraphicTab.h"
#include "ui/window/Application.h"
#include "ui/window/Fenetres.h"
#include "ui/window/Souris.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

// Returned by reference so that Instance can fill the pointer and LibererMinuterie clear it.
TUTabTimer*& Unique() {
    static TUTabTimer* minuterie = nullptr;
    return minuterie;
}

// The pointer is emptied before the delete, so Instance(false) then answers nil rather than a
// freed timer.
void LibererMinuterie() {
    delete std::exchange(Unique(), nullptr);
}

// The point (screen) is on the tab's zone, in the tab control's window.
bool SourisDansOnglet(const TGraphicTab& AOnglet, TPoint APoint) {
    TVXControleCollectionAffichage* controle = AOnglet.Controle();
    // The handle comparison makes a point covered by another window count as outside, even within
    // the tab's rectangle.
    if (!controle->HandleAllocated() || WindowFromPoint(APoint) != controle->Handle()) return false;
    return AOnglet.PointDansOnglet(AOnglet.ScreenToClient(APoint));
}

bool SourisSurMenu(TPoint APoint) {
    const QWidget* w = QApplication::widgetAt(APoint.X, APoint.Y);
    return w && qobject_cast<const QMenu*>(w->window());
}

// The object, by address, among the visible and invisible objects of the
// tree: an object freed while its menu was open is not found.
bool Contient(const TCollectionAffichage* ACollection, const TObjetAffichage* AObjet) {
    // Only objects still in the tree are dereferenced; AObjet itself is just compared, so it may
    // be a dangling address.
    if (!ACollection) return false;
    for (int i = 0; i < ACollection->Nombre(); ++i) {
        const TObjetAffichage* o = ACollection->GetItemFromIndex(i);
        if (o == AObjet || Contient(o->SousCollection(), AObjet)) return true;
    }
    return false;
}

}  // namespace

// --- The timer -------------------------------------------------------------------

TUTabTimer::TUTabTimer(TComponent* AOwner) : TTimer(AOwner) {
    SetEnabled(false);
    SetInterval(kIntervalleMs);
    SetOnTimer([this](TTimer*) {
        if (!TicksALaMain) Tick();
    });
}

TUTabTimer* TUTabTimer::Instance(bool ACreer) {
    if (!Unique() && ACreer) {
        Unique() = new TUTabTimer(nullptr);
        // Gone with the application object, before Qt is.
        if (QCoreApplication::instance()) qAddPostRoutine(&LibererMinuterie);
    }
    return Unique();
}

void TUTabTimer::Arreter() {
    if (Unique()) Unique()->SetEnabled(false);
}

// FDerniereFermeture is left alone: that is what lets the next tab open its menu without the full
// wait. The tab is held by a bare pointer, so Oublier must run before it is freed.
void TUTabTimer::Suivre(TGraphicTab* ATab) {
    FOnglet = ATab;
    FEcoule = 0;
    FMenuDemande = false;
    SetEnabled(true);
}

void TUTabTimer::Oublier() {
    SetEnabled(false);
    FOnglet = nullptr;
    FEcoule = 0;
    FMenuDemande = false;
}

void TUTabTimer::MenuFerme() {
    SetEnabled(false);
    FMenuDemande = false;
    FDerniereFermeture = VXTickCount::TickCount64();
}

TPoint TUTabTimer::Souris() const {
    return PositionSouris ? PositionSouris() : GetCursorPos();
}

// With a 100 ms period and a 1500 ms delay, the fifteenth tick on the tab brings FEcoule to 1500
// and asks for the menu. If a menu closed 600 ms ago, the first tick asks for it.
void TUTabTimer::Tick() {
    TGraphicTab* onglet = FOnglet;
    if (!onglet || !ApplicationActive()) {
        SetEnabled(false);
        return;
    }
    if (onglet->FBoutonEnfonce || onglet->FEnDestruction) return;
    const TPoint souris = Souris();
    const bool dedans = SourisDansOnglet(*onglet, souris);
    // This test comes before the hover one: with a menu open, leaving the tab for the menu must
    // not end the hover.
    if (MenuOuvert()) {
        // Gone elsewhere than the tab or a menu: the menu closes.
        if (!dedans && !SourisSurMenu(souris)) FermerMenusOuverts();
        return;
    }
    if (!dedans) {
        onglet->FinSurvol();
        return;
    }
    if (!onglet->AvecMenuSurvol() || !onglet->AccepteSurvol()) return;
    // Zero means no menu has closed yet, and a negative difference is not taken as recent.
    const std::int64_t depuisFermeture = VXTickCount::TickCount64() - FDerniereFermeture;
    const bool fermeRecemment =
        FDerniereFermeture != 0 && depuisFermeture >= 0 && depuisFermeture < FDelai;
    if (!fermeRecemment) {
        FEcoule += Interval();
        if (FEcoule < FDelai) return;
    }
    // The menu blocks until it closes; opened from this tick, it would
    // stop the timer meanwhile, and nothing would close it when the mouse
    // goes elsewhere.
    if (FMenuDemande) return;
    // Stays set until the request is handled or dropped, so later ticks do not post the message
    // again.
    FMenuDemande = true;
    PostMessage(onglet->Controle()->Handle(),
                TVXControleCollectionAffichage::kMessageOuvrirMenuSurvol, 0, 0);
}

// The flag may have been cleared by Suivre, Oublier or MenuFerme since the message was posted; the
// request is then dropped. The mouse is read again, as it may have moved.
void TUTabTimer::DemanderMenu() {
    if (!FMenuDemande) return;
    FMenuDemande = false;
    TGraphicTab* onglet = FOnglet;
    if (!onglet || MenuOuvert()) return;
    onglet->OuvrirMenu(onglet->ScreenToClient(Souris()));
}

// --- The tab's menu --------------------------------------------------------------

RefPtr<TPopupMenu> TGraphicTab::CreerMenu() {
    const TCollectionAffichage* sous = FObjet->SousCollection();
    if (!sous || sous->NombreVisibles() == 0) return nullptr;
    RefPtr<TVXPopupMenu> menu(vx::Creer<TVXPopupMenu>());
    menu->Items().Name = FObjet->ID();
    menu->PopupComponent = this;
    SetColor(FObjet->CouleurFondOnglet());
    RemplirMenu(menu->Items(), *sous);
    return menu;
}

// Recursive: an object with visible children becomes a sub-menu and gets no click handler, while
// one whose children are all hidden stays a plain choice.
void TGraphicTab::RemplirMenu(TMenuItem& AItems, const TCollectionAffichage& ACollection) {
    for (int i = 0; i < ACollection.Nombre(); ++i) {
        TObjetAffichage* objet = ACollection.GetItemFromIndex(i);
        if (!objet->Visible()) continue;
        RefPtr<TMenuItem> element(vx::Creer<TMenuItem>());
        element->Caption =
            objet->Libelle.empty() ? objet->ID() + u" Oubli de la description !" : objet->Libelle;
        element->Bitmap = objet->BitmapMenuOnglet();
        element->Tag = reinterpret_cast<std::intptr_t>(objet);
        const TCollectionAffichage* sous = objet->SousCollection();
        if (sous && sous->NombreVisibles() > 0) {
            RemplirMenu(*element, *sous);
        } else {
            // The handler holds its own share of the flag, which therefore outlives the tab and
            // can be read before this is touched.
            element->OnClick = [this, vivant = FVivant](TMenuItem* AItem) {
                if (*vivant) ClicElementMenu(reinterpret_cast<TObjetAffichage*>(AItem->Tag));
            };
        }
        AItems.Add(std::move(element));
    }
}

void TGraphicTab::ClicElementMenu(TObjetAffichage* AObjet) {
    // The tree may have changed while the menu was open.
    if (!Contient(FObjet->SousCollection(), AObjet)) return;
    TVXControleCollectionAffichage* controle = FControle;
    const auto vivant = FVivant;
    // Both calls can run code that frees the tab, so the flag is tested after each one and the
    // control is kept in a local.
    if (!controle->DoQueryPageActivate(this) || !*vivant) return;
    if (ActiverObjetAffichage(AObjet, true, ActivationAvecVerifications()) && *vivant)
        controle->Actualiser(true);
}

bool TGraphicTab::OuvrirMenu(TPoint APoint) {
    if (!FAvecMenuSurvol || !AccepteSurvol() || !PointDansOnglet(APoint)) return false;
    RefPtr<TPopupMenu> menu;
    try {
        menu = CreerMenu();
    } catch (...) {
        TUTabTimer::Arreter();
        Application().HandleException(std::current_exception());
        return false;
    }
    if (!menu) return false;
    // Copied before Popup because this may be gone when it returns; until the flag is tested, no
    // member may be used.
    const auto vivant = FVivant;
    const TPoint coin = ClientToScreen({0, Height()});
    menu->Popup(coin.X, coin.Y);

    TUTabTimer::Instance()->MenuFerme();
    if (!*vivant) return true;  // the tab went meanwhile; the menu goes with this scope
    if (!SourisDansOnglet(*this, TUTabTimer::Instance()->Souris())) FinSurvol();
    FControle->ConfierMenuFerme(std::move(menu));
    return true;
}

}  // namespace vx
