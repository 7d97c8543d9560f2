/*
 * Carries out lock requests in a fixed order: the descendant applies the change, the inactivity
 * controller is stopped or started to match, then the subscribers are told. AfterConstruction has
 * to run before any request, because it creates the subscriber list and, when none was passed in,
 * the controller. The button code shows the state and, on a right click while unlocked, offers the
 * menu of delays, whose choice goes back through SetDelaiVerrouillage to the controller.
 */
#include "ui/controls/verrouillage/VerrouillageAdmin.h"

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/menus/VXPopupMenu.h"

namespace vx {

namespace {

constexpr char16_t kHintEnfonce[] = u"Verrouiller l'accès à l'application.";
constexpr char16_t kHintRelache[] = u"Déverrouiller l'accès à l'application.";
constexpr char16_t kHintClicDroit[] =
    u"Clic droit pour paramétrer le délais de verrouillage automatique.";

}  // namespace

const std::vector<TypeChoixDelaiVerrouillage>& ChoixDelaisVerrouillage() {
    static const std::vector<TypeChoixDelaiVerrouillage> choix = {
        {180, u"3 min"},   {300, u"5 min"},   {600, u"10 min"},
        {1200, u"20 min"}, {1800, u"30 min"}, {3600, u"60 min"},
    };
    return choix;
}

TCustomVerrouillageAdmin::TCustomVerrouillageAdmin(IPersistanceParametresApplicatif* APersistance,
                                                   IControleurActiviteUtilisateur* AControleur,
                                                   THorlogeTicks AHorloge)
    : FPersistance(APersistance), FControleur(AControleur), FHorloge(std::move(AHorloge)) {}

void TCustomVerrouillageAdmin::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    // The descendant's overrides are reachable only once it is built.
    AppliquerVerrouillage(false, true);
    // The controller made here gets this object as a plain pointer. A delay of 0 leaves the choice
    // to the saved delay, or to the default of 180 seconds.
    if (!FControleur)
        FControleur = RefPtr<IControleurActiviteUtilisateur>(
            Creer<TControleurActiviteUtilisateurVerrouillageIU>(this, FPersistance.get(), 0,
                                                                FHorloge));
    // Created after the initial unlock above, which therefore reaches no subscriber.
    // AppliquerVerrouillage must not count on this list during that first call.
    FAbonnes = Creer<TInvocateurChangementVerrouillage>(geiPoursuivre);
}

TCustomVerrouillageAdmin::~TCustomVerrouillageAdmin() {
    // A controller passed in may outlive this object, so its watching is ended here. The test
    // covers an object destroyed before AfterConstruction gave it a controller.
    if (FControleur) FControleur->ArreterControle();
}

void TCustomVerrouillageAdmin::Verrouiller(bool AVerrou) {
    if (EstVerrouille() == AVerrou) return;
    ChangerVerrouillage(AVerrou);
}

void TCustomVerrouillageAdmin::ChangerVerrouillage(bool AVerrou) {
    // Subscribers hear of the request even when applying it failed.
    try {
        AppliquerVerrouillage(AVerrou, false);
        // Locking the current server while another stays open keeps the watching on; it ends once
        // the descendant reports everything locked.
        if (ToutEstVerrouille())
            FControleur->ArreterControle();
        else
            FControleur->DemarrerControle(nullptr);
    } catch (...) {
        FAbonnes->Diffuser(AVerrou);
        throw;
    }
    FAbonnes->Diffuser(AVerrou);
}

void TCustomVerrouillageAdmin::VerrouillerTout() {
    // The descendant locks what it can before raising: the main window
    // must hear of it even then, and nothing is left to watch.
    try {
        // There is no state test here as there is in Verrouiller: subscribers are told true even
        // when everything was already locked.
        AppliquerVerrouillage(true, true);
    } catch (...) {
        FControleur->ArreterControle();
        FAbonnes->Diffuser(true);
        throw;
    }
    FControleur->ArreterControle();
    FAbonnes->Diffuser(true);
}

void TCustomVerrouillageAdmin::SetDelaiVerrouillage(std::int32_t ASecondes) {
    // SetDelai leaves a running countdown alone; DemarrerControle then sees the different delay
    // and starts anew. Going from 180 to 600 seconds restarts the countdown, while setting 180
    // again lets it run on.
    FControleur->SetDelai(ASecondes);
    FControleur->DemarrerControle(nullptr);
}

void TCustomVerrouillageAdmin::ActiverControleActivite(bool AActif) {
    if (AActif)
        FControleur->DemarrerControle(nullptr);
    else
        FControleur->ArreterControle();
}

void TCustomVerrouillageAdmin::ConfigurerBoutonVerrouillage(TVXFlatBoutonImage* ABouton) {
    // The handler keeps plain pointers to this object and the button, so both must live as long as
    // it can be called.
    ABouton->OnMouseDown = [this, ABouton](TControl*, TMouseButton AButton, TShiftState, int, int) {
        SurMouseDownBouton(ABouton, AButton);
    };
    ABouton->ShowHint = true;
    ABouton->SetVisible(true);
    ABouton->SetCaracteresOrnafont(kGlypheBoutonVerrouillage, kGlypheBoutonVerrouillageEnfonce,
                                   clNone, clNone);
    // The button is down while unlocked, so the down hint offers to lock and the up hint to
    // unlock.
    ABouton->SetHintEnfonce(String(kHintEnfonce) + u"\r\n" + kHintClicDroit);
    ABouton->SetHintRelache(String(kHintRelache) + u"\r\n" + kHintClicDroit);
    ABouton->SetGroupIndex(1);
    ABouton->SetAllowAllUp(true);
    ABouton->SetDrawButtonFace(false);
    ABouton->TabStop = false;
    ActualiserBoutonVerrouillage(ABouton);
}

void TCustomVerrouillageAdmin::ActualiserBoutonVerrouillage(TVXFlatBoutonImage* ABouton) {
    ABouton->SetDownSansEvenement(!EstVerrouille());
}

void TCustomVerrouillageAdmin::SurMouseDownBouton(TVXFlatBoutonImage* ABouton,
                                                  TMouseButton AButton) {
    // Locked, the delay is not the user's to change.
    if (AButton != mbRight || EstVerrouille()) return;
    if (!FMenu) ConstruireMenuDelais();
    // Left and Top are relative to the parent, which converts them to the screen. A button at top
    // 10 with height 24 opens the menu at the parent's y 34.
    TPoint coin{ABouton->Left(), ABouton->Top() + ABouton->Height()};
    if (TWinControl* parent = ABouton->Parent()) coin = parent->ClientToScreen(coin);
    AfficherMenuDelais(FMenu.get(), coin.X, coin.Y);
}

void TCustomVerrouillageAdmin::AfficherMenuDelais(TVXPopupMenu* AMenu, int X, int Y) {
    AMenu->Popup(X, Y);
}

void TCustomVerrouillageAdmin::ConstruireMenuDelais() {
    if (!FMenu) FMenu = Creer<TVXPopupMenu>();
    FMenu->Items().Clear();
    const std::int32_t courant = GetDelaiVerrouillage();
    for (const auto& choix : ChoixDelaisVerrouillage()) {
        const std::int32_t secondes = choix.Secondes;
        RefPtr<TMenuItem> item = NouvelElementMenu(
            choix.Libelle, [this, secondes](TMenuItem*) { SurChoixDelai(secondes); });
        item->Tag = secondes;
        // A current delay outside the list, such as 240, leaves every item unchecked.
        item->SetChecked(secondes == courant);
        FMenu->Items().Add(item);
    }
}

void TCustomVerrouillageAdmin::SurChoixDelai(std::int32_t ASecondes) {
    if (ASecondes == GetDelaiVerrouillage()) return;
    SetDelaiVerrouillage(ASecondes);
    ConstruireMenuDelais();
}

}  // namespace vx
