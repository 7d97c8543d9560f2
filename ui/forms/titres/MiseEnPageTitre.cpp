// The layout of a title bar: standard buttons from the right, then on the
// left the expand button, the icon and the title, then the docked zones.

#include <algorithm>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/forms/titres/PanelTitre.h"

namespace vx {

void TVXCustomPanelTitre::OublierControlesPartis() {
    // A docked control given to another parent is no longer the bar's to
    // place.
    for (TListeCtrlRef* zone : {&FZoneGauche, &FZoneDroite, &FZoneCentre})
        std::erase_if(*zone, [this](const auto& R) {
            if (R->FCtrl->Parent() == this) return false;
            // Taken back here because once the record is erased the bar has no pointer left to do
            // it with.
            RemoveFreeNotification(R->FCtrl);
            return true;
        });
}

// Paint asks this each time, as the program may resize or hide a docked control without telling
// the bar. The current state is compared with what the last layout recorded.
bool TVXCustomPanelTitre::MiseEnPageDue() {
    OublierControlesPartis();
    if (FMiseEnPageRequise) return true;
    for (const TListeCtrlRef* zone : {&FZoneGauche, &FZoneDroite, &FZoneCentre})
        for (const auto& r : *zone) {
            // A hidden control may change width without a layout; the new width is picked up when
            // it is shown again.
            if (r->FCtrl->Visible() && r->FCtrl->Width() != r->FLastWidth) return true;
            if (r->FCtrl->Visible() != r->FLastVisible) return true;
        }
    for (int i = kBoutonTitreMin; i <= kBoutonTitreMax; ++i) {
        const TVXBoutonTitre* bouton = GetBouton(i);
        // A missing button counts as hidden, so creating or deleting one is noticed too. The array
        // is indexed by the button number itself, not from zero.
        if ((bouton && bouton->Visible()) != FBoutonsVisibles[static_cast<std::size_t>(i)])
            return true;
    }
    return false;
}

// Example: with A, separator, hidden B, separator, C, the first separator stays and the second
// goes, since it would follow another separator. The separators' own visibility is never
// consulted, so a hidden one comes back when its neighbours do.
void TVXCustomPanelTitre::MettreAJourSeparateurs(TListeCtrlRef& AZone) {
    // Kept: a separator after something kept that is not a separator, and
    // the visible controls; then the separators that end the zone go.
    std::vector<TCtrlRef*> retenus;
    for (const auto& r : AZone) {
        if (r->TitleSep) {
            if (!retenus.empty() && !retenus.back()->TitleSep) retenus.push_back(r.get());
        } else if (r->FCtrl->Visible()) {
            retenus.push_back(r.get());
        }
    }
    while (!retenus.empty() && retenus.back()->TitleSep) retenus.pop_back();
    for (const auto& r : AZone) {
        if (!r->TitleSep) continue;
        const bool visible = std::find(retenus.begin(), retenus.end(), r.get()) != retenus.end();
        r->FCtrl->SetVisible(visible);
        // Recorded at once, so that MiseEnPageDue does not take the bar's own change for one made
        // by the program.
        r->FLastVisible = visible;
    }
}

// In a bar 26 high, a control of 21 is put at y = 2 and a separator, 24 high, at y = 1. The width
// is read back after the move: if the control settles on another one, comparing with the width
// asked for would make a layout due at every paint.
void TVXCustomPanelTitre::PlacerControle(TCtrlRef& ARef, int X, int AWidth) {
    TControl* c = ARef.FCtrl;
    const int h = ARef.TitleSep ? Height() - 2 : std::min(Height(), c->Height());
    const int y = std::max(0, (Height() - h) / 2);
    c->SetBounds(X, y, AWidth, h);
    ARef.FLastWidth = c->Width();
}

int TVXCustomPanelTitre::LargeurDonnee(const TCtrlRef& ARef, double ARatio) const {
    // A flat image button is as wide as its picture: shrunk, it would only
    // lose it.
    if (dynamic_cast<const TVXFlatBoutonImage*>(ARef.FCtrl)) return ARef.FDefaultWidth;
    // Rounded down: 101 at a ratio of 0.5 gives 50.
    return static_cast<int>(ARef.FDefaultWidth * ARatio);
}

// Two cursors, gauche and droite, close in on each other as parts are placed; what remains between
// them at the end goes to the centre zone. Nothing happens unless a layout was requested
// beforehand.
void TVXCustomPanelTitre::MettreEnPage() {
    if (EtatContient(csLoading) || EtatContient(csDestroying) || !Parent()) return;
    if (!HandleAllocated()) {
        // Without a window handle the request is only kept, and a later paint carries it out.
        FMiseEnPageRequise = true;
        return;
    }
    if (!FMiseEnPageRequise) return;
    OublierControlesPartis();
    // From now on DemanderMiseEnPage invalidates the bar.
    FMiseEnPageFaite = true;
    int droite = Width() - FMarge;
    for (int i = kBoutonTitreMax; i >= kBoutonTitreMin; --i) {
        TVXBoutonTitre* bouton = GetBouton(i);
        const bool visible = bouton && bouton->Visible();
        FBoutonsVisibles[static_cast<std::size_t>(i)] = visible;
        if (!visible) continue;
        bouton->SetBounds(droite - bouton->Width(), (Height() - bouton->Height()) / 2,
                          bouton->Width(), bouton->Height());
        droite = bouton->Left() - FMarge;
    }
    // Gives back the margin taken after the last button. With a width of 400, a margin of 5 and
    // one button of 20, droite goes 395, 370, then 375, the button's left edge; with no button it
    // returns to 400.
    droite += FMarge;

    // The secondary level keeps two margins free for the bullet that Paint draws one margin from
    // the edge.
    int gauche = FNiveauTitre == TT_Secondaire ? 2 * FMarge : 0;
    if (FBoutonDeploiement) {
        gauche += FMarge;
        TVXFlatBoutonImage* b = FBoutonDeploiement;
        b->SetBounds(gauche, (Height() - b->Height()) / 2, b->Width(), b->Height());
        gauche += b->Width() + FMarge;
        // Run at each layout so that the expanded control follows the bar's position.
        AppliquerDeploiement();
    }
    if (FIcone) {
        // After a bullet or an expand button the margin is already counted.
        if (gauche == 0) gauche = FMarge;
        FIcone->SetBounds(gauche, 0, Height(), Height());
        gauche = FIcone->Left() + FIcone->Width();
    }

    // A width the program gave a control since the last layout is the one
    // it wants from now on.
    for (TListeCtrlRef* zone : {&FZoneGauche, &FZoneDroite})
        for (const auto& r : *zone) {
            // Must come before any placement rewrites FLastWidth. A control of 100 shrunk to 60 by
            // a layout has 60 recorded there, so its default stays 100 and it grows back when
            // there is room.
            if (r->TitleSep) continue;
            if (r->FCtrl->Visible() && r->FCtrl->Width() != r->FLastWidth)
                r->FDefaultWidth = r->FCtrl->Width();
            r->FLastVisible = r->FCtrl->Visible();
        }
    // Centre widths come from the space left over, so they are not taken as defaults.
    for (const auto& r : FZoneCentre)
        if (!r->TitleSep) r->FLastVisible = r->FCtrl->Visible();
    for (TListeCtrlRef* zone : {&FZoneGauche, &FZoneDroite, &FZoneCentre})
        MettreAJourSeparateurs(*zone);
    // Stays empty unless the title finds room below; Paint and HintShow then skip the title.
    FRectTitre = TRect{};

    if (gauche >= droite) {
        // No room at all: the side zones disappear, the centre is left as
        // it is. The application's command bar keeps its controls whole.
        if (FNiveauTitre != TT_CommandesApplication)
            for (TListeCtrlRef* zone : {&FZoneGauche, &FZoneDroite})
                for (const auto& r : *zone) {
                    if (!r->FCtrl->Visible()) continue;
                    r->FCtrl->SetWidth(0);
                    // Recorded so that this 0 is not later taken for a width chosen by the
                    // program, which would replace the default.
                    r->FLastWidth = 0;
                }
    } else {
        int besoin = 0;
        for (TListeCtrlRef* zone : {&FZoneGauche, &FZoneDroite})
            for (const auto& r : *zone)
                if (r->FCtrl->Visible()) besoin += r->CtrlSpace() + r->FDefaultWidth;
        double ratio = 1.0;
        if (droite - gauche < besoin && FNiveauTitre != TT_CommandesApplication) {
            // The need is above a positive room here, so it cannot be zero. Room 300 for a need of
            // 400 gives 0.75; the widths shrink, the spaces do not.
            ratio = static_cast<double>(droite - gauche) / besoin;
            besoin = static_cast<int>(besoin * ratio);
        }
        // The title only gets what the side zones leave at full width. With room from 0 to 300, a
        // need of 220 and a margin of 5, it has 300 - 5 - 220 = 75 at most.
        if (ratio == 1.0 && besoin < droite - gauche && AvecTitre()) {
            if (gauche == 0 || (FIcone && FIcone->Width() > 0)) gauche += FMarge;
            int w = TailleTitre().cx;
            w = std::max(0, std::min(w, droite - gauche - besoin));
            FRectTitre = TRect{gauche, 0, gauche + w, Height()};
            gauche = FRectTitre.Right;
        }
        for (const auto& r : FZoneGauche) {
            if (!r->FCtrl->Visible()) continue;
            PlacerControle(*r, gauche + r->CtrlSpace(), LargeurDonnee(*r, ratio));
            gauche = r->FCtrl->Left() + r->FCtrl->Width();
        }
        for (const auto& r : FZoneDroite) {
            if (!r->FCtrl->Visible()) continue;
            const int w = LargeurDonnee(*r, ratio);
            // The first control docked on the right is the rightmost, and the cursor never passes
            // the end of the left part.
            droite = std::max(gauche, droite - w - r->CtrlSpace());
            PlacerControle(*r, droite, w);
            droite = r->FCtrl->Left();
        }
        const auto visibles = std::count_if(FZoneCentre.begin(), FZoneCentre.end(),
                                            [](const auto& R) { return R->FCtrl->Visible(); });
        if (droite - gauche > 0 && visibles > 0) {
            int espaces = 0;
            for (const auto& r : FZoneCentre) espaces += 2 * r->CtrlSpace();
            // Two visible controls with a space of 10 each, in a room of 300, get (300 - 40) / 2 =
            // 130.
            const int w = (droite - gauche - espaces) / static_cast<int>(visibles);
            for (const auto& r : FZoneCentre) {
                if (!r->FCtrl->Visible()) continue;
                PlacerControle(*r, gauche + r->CtrlSpace(), w);
                gauche = r->FCtrl->Left() + r->FCtrl->Width() + r->CtrlSpace();
            }
        }
    }
    DonnerOrdreTabulation();
    // Cleared last, so a request raised by the layout's own moves ends with it.
    FMiseEnPageRequise = false;
}

// Follows the screen from left to right, which is why the right zone is read backwards. It runs
// after placement because controls left with a width of 0 are skipped.
void TVXCustomPanelTitre::DonnerOrdreTabulation() {
    int ordre = 0;
    auto donner = [&ordre](TControl* C) {
        auto* w = dynamic_cast<TWinControl*>(C);
        if (!w || !w->Visible() || w->Width() == 0) return;
        w->SetTabOrder(ordre++);
    };
    for (const auto& r : FZoneGauche) donner(r->FCtrl);
    for (const auto& r : FZoneCentre) donner(r->FCtrl);
    for (auto it = FZoneDroite.rbegin(); it != FZoneDroite.rend(); ++it) donner((*it)->FCtrl);
    for (int i = kBoutonTitreMin; i <= kBoutonTitreMax; ++i)
        if (TVXBoutonTitre* bouton = GetBouton(i)) donner(bouton);
}

void TVXCustomPanelTitre::ForcerMiseEnPage() {
    FMiseEnPageRequise = true;
    // MettreEnPage only postpones its work when there is no handle, so the handle is made first.
    HandleNeeded();
    MettreEnPage();
}

// Adds up what the bar would need to show everything, or returns its present width when it cannot
// be measured. Default widths tell what a shrunk bar needs to be whole again; current widths tell
// what it uses now.
int TVXCustomPanelTitre::LargeurNecessaire(bool AUtiliserLargeursParDefaut) {
    if (EtatContient(csDestroying) || EtatContient(csLoading) || !Parent() || !HandleAllocated())
        return Width();
    OublierControlesPartis();
    int largeur = FMarge;
    for (int i = kBoutonTitreMin; i <= kBoutonTitreMax; ++i)
        if (TVXBoutonTitre* bouton = GetBouton(i); bouton && bouton->Visible())
            largeur += bouton->Width() + FMarge;
    if (FNiveauTitre == TT_Secondaire) largeur += 2 * FMarge;
    if (FBoutonDeploiement && FBoutonDeploiement->Visible())
        largeur += FBoutonDeploiement->Width() + FMarge;
    if (FIcone) largeur += FMarge + FIcone->Width();
    for (TListeCtrlRef* zone : {&FZoneGauche, &FZoneDroite, &FZoneCentre}) {
        // Measuring also shows or hides separators, so that only those which will stand are
        // counted.
        MettreAJourSeparateurs(*zone);
        for (const auto& r : *zone)
            if (r->FCtrl->Visible())
                largeur += r->CtrlSpace() +
                           (AUtiliserLargeursParDefaut ? r->FDefaultWidth : r->FCtrl->Width());
    }
    if (AvecTitre()) largeur += FMarge + TailleTitre().cx;
    return largeur;
}

}  // namespace vx
