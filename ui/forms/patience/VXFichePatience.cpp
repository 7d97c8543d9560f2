/*
 * Runs wait windows by key, each key being either a live window or a deferred record that holds
 * its settings and keeps the other windows disabled. Setters go to the window if there is one,
 * otherwise into the record. Afficher turns a record into a window and replays what was stored;
 * Liberer ends either state. The two functions at the end wrap this factory into the general
 * progress factory that callers use.
 */
#include "ui/forms/patience/VXFichePatience.h"

#include "foundation/progression/FabriqueProgression.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/forms/patience/VXMerePatience.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/Fenetres.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

// The form of AHandle when it is still a live, visible form (the pointer
// kept alone could name a form freed since).
TCustomForm* FormeVisibleDe(TCustomForm* AForme, HWND AHandle) {
    if (!AForme || AHandle == 0 || !IsWindow(AHandle) || !IsWindowVisible(AHandle)) return nullptr;
    // The address is compared before the form is touched, so a freed form is never dereferenced.
    // The handle must match too, because a new form can be allocated at the old address.
    for (TCustomForm* forme : FormesVivantes())
        if (forme == AForme && forme->HandleAllocated() && forme->Handle() == AHandle) return forme;
    return nullptr;
}

TCustomForm* FormeDeTete() {
    return VXControlsUtils::GetFormePremierPlan(nullptr);
}

}  // namespace

TFabriqueMerePatience::TFabriqueMerePatience(bool ACreationDifferee)
    : FCreationDifferee(ACreationDifferee) {}

// Null means that no window exists for the key; it may still have a deferred record.
TVXMerePatience* TFabriqueMerePatience::Fenetre(const TGUID& AKey) const {
    const auto it = FFenetres.find(AKey);
    return it == FFenetres.end() ? nullptr : it->second;
}

TypeInfoCreationDiffereeMerePatience* TFabriqueMerePatience::Differee(const TGUID& AKey) {
    const auto it = FCreationsDifferees.find(AKey);
    return it == FCreationsDifferees.end() ? nullptr : &it->second;
}

TVXMerePatience* TFabriqueMerePatience::CreerFenetre(TCustomForm* AOwner,
                                                     RefPtr<IDesactivateurFenetres> ADesactivateur,
                                                     const TGUID& AKey, const String& ACaption,
                                                     TVXPatienceOptions AOptions) {
    // The window receives a counted reference to the factory, while the map holds a plain pointer.
    // The entry must therefore go when the window does, which is what Oublier and Liberer see to.
    auto* fenetre =
        CreerVXForm<TVXMerePatience>(AOwner, std::move(ADesactivateur),
                                     RefPtr<IFabriqueMerePatience>(this), AKey, ACaption, AOptions);
    FFenetres[AKey] = fenetre;
    return fenetre;
}

void TFabriqueMerePatience::Instancier(const TGUID& AKey, const TVXPatienceOptions& AOptions,
                                       const String& ACaption) {
    if (FCreationDifferee) {
        TypeInfoCreationDiffereeMerePatience info;
        // The handle is kept beside the pointer so that FormeVisibleDe can later tell whether this
        // is still the same form.
        info.ProprietaireInit = FormeDeTete();
        if (info.ProprietaireInit && info.ProprietaireInit->HandleAllocated())
            info.HandleProprietaireInit = info.ProprietaireInit->Handle();
        info.Options = AOptions;
        info.Caption = ACaption;
        // The user must not act on the other windows from now on, even
        // before the window shows.
        info.DesactivateurFenetres = DesactivateurFenetres::CreerDesactivateurFenetres();
        info.DesactivateurFenetres->DesactiverFenetres();
        FCreationsDifferees[AKey] = std::move(info);
    } else {
        CreerFenetre(FormeDeTete(), nullptr, AKey, ACaption, AOptions);
    }
}

TVXMerePatience* TFabriqueMerePatience::AfficherDifferee(const TGUID& AKey) {
    auto it = FCreationsDifferees.find(AKey);
    if (it == FCreationsDifferees.end()) return nullptr;
    // The record leaves the map before the window is built, so a key is never in both states. The
    // local copy keeps its reference to the disabler until the function returns, so the other
    // windows stay disabled throughout the change.
    const TypeInfoCreationDiffereeMerePatience info = std::move(it->second);
    FCreationsDifferees.erase(it);
    TCustomForm* proprietaire = FormeVisibleDe(info.ProprietaireInit, info.HandleProprietaireInit);
    // The form that was in front at the start may have closed or been hidden during the delay; the
    // one in front now then becomes the owner.
    if (!proprietaire) proprietaire = FormeDeTete();
    // The record's disabler already disabled the windows: the window keeps
    // it and does not disable again at its first show.
    TVXMerePatience* fenetre =
        CreerFenetre(proprietaire, info.DesactivateurFenetres, AKey, info.Caption, info.Options);
    // Only settings that were really given are replayed, so the others keep the window's own
    // defaults. The bounds go before the value whatever the order of the calls: SetValeur(50)
    // followed by SetValeurMax(200) is replayed as maximum 200, then value 50.
    if (info.ChangeTitreModifie) fenetre->ChangerTitre(info.ChangeTitre);
    if (info.TexteInfoModifie) fenetre->SetTexteInfo(info.TexteInfo);
    if (info.ValeurMinModifiee) fenetre->SetValeurMin(info.ValeurMin);
    if (info.ValeurMaxModifiee) fenetre->SetValeurMax(info.ValeurMax);
    if (info.ValeurModifiee) fenetre->SetValeur(info.Valeur);
    return fenetre;
}

void TFabriqueMerePatience::Afficher(const TGUID& AKey) {
    TVXMerePatience* fenetre = Fenetre(AKey);
    // The record is used up by the first call, so a second call finds the window and shows that
    // one again. An unknown key does nothing.
    if (!fenetre) fenetre = AfficherDifferee(AKey);
    if (fenetre) fenetre->Afficher();
}

void TFabriqueMerePatience::Liberer(const TGUID& AKey) {
    if (TVXMerePatience* fenetre = Fenetre(AKey)) {
        // The entry is removed before the deletion, so nothing can find a half-destroyed window
        // under this key, and an Oublier coming from its destruction finds nothing left to erase.
        FFenetres.erase(AKey);
        delete fenetre;
    } else {
        // The record's disabler goes with it: the windows come back.
        FCreationsDifferees.erase(AKey);
    }
}

void TFabriqueMerePatience::Masquer(const TGUID& AKey) {
    // A deferred record is left as it is: it stays pending, with the other windows still disabled.
    if (TVXMerePatience* fenetre = Fenetre(AKey)) fenetre->Masquer();
}

void TFabriqueMerePatience::SetChangeTitre(const TGUID& AKey, const String& ATitre) {
    if (TVXMerePatience* fenetre = Fenetre(AKey))
        fenetre->ChangerTitre(ATitre);
    else if (auto* info = Differee(AKey)) {
        // Each call overwrites the last, so only the latest title reaches the window. The flag,
        // not the text, marks the change, so an empty title is replayed too.
        info->ChangeTitre = ATitre;
        info->ChangeTitreModifie = true;
    }
}

void TFabriqueMerePatience::SetTexteInfo(const TGUID& AKey, const String& ATexte) {
    if (TVXMerePatience* fenetre = Fenetre(AKey))
        fenetre->SetTexteInfo(ATexte);
    else if (auto* info = Differee(AKey)) {
        info->TexteInfo = ATexte;
        info->TexteInfoModifie = true;
    }
}

void TFabriqueMerePatience::SetValeur(const TGUID& AKey, std::int32_t AValeur) {
    if (TVXMerePatience* fenetre = Fenetre(AKey))
        fenetre->SetValeur(AValeur);
    else if (auto* info = Differee(AKey)) {
        info->Valeur = AValeur;
        // The flag lets a value of 0 count as a real setting.
        info->ValeurModifiee = true;
    }
}

void TFabriqueMerePatience::SetValeurMin(const TGUID& AKey, std::int32_t AValeur) {
    if (TVXMerePatience* fenetre = Fenetre(AKey))
        fenetre->SetValeurMin(AValeur);
    else if (auto* info = Differee(AKey)) {
        info->ValeurMin = AValeur;
        info->ValeurMinModifiee = true;
    }
}

void TFabriqueMerePatience::SetValeurMax(const TGUID& AKey, std::int32_t AValeur) {
    if (TVXMerePatience* fenetre = Fenetre(AKey))
        fenetre->SetValeurMax(AValeur);
    else if (auto* info = Differee(AKey)) {
        info->ValeurMax = AValeur;
        info->ValeurMaxModifiee = true;
    }
}

// No flag is needed here: the record has held options since Instancier, and they are passed when
// the window is created.
void TFabriqueMerePatience::SetOptions(const TGUID& AKey, const TVXPatienceOptions& AOptions) {
    if (TVXMerePatience* fenetre = Fenetre(AKey))
        fenetre->SetOptions(AOptions);
    else if (auto* info = Differee(AKey))
        info->Options = AOptions;
}

bool TFabriqueMerePatience::Interruption(const TGUID& AKey) {
    TVXMerePatience* fenetre = Fenetre(AKey);
    return !fenetre || fenetre->EstInterrompu();
}

void TFabriqueMerePatience::NettoyerInterruption(const TGUID& AKey) {
    if (TVXMerePatience* fenetre = Fenetre(AKey)) fenetre->NettoyerInterruption();
}

TRect TFabriqueMerePatience::GetScreenRect(const TGUID& AKey) {
    TVXMerePatience* fenetre = Fenetre(AKey);
    // Without a window there is no place on the screen, and the rectangle is empty.
    return fenetre ? VXUtilitairesAffichage::GetRectEcran(fenetre) : TRect{0, 0, 0, 0};
}

void TFabriqueMerePatience::Oublier(const TGUID& AKey) {
    // Only the entry goes: the window is already being destroyed and must not be deleted again.
    // Erasing an absent key is harmless.
    FFenetres.erase(AKey);
}

RefPtr<IFabriqueProgression> CreerFabriqueMerePatience(bool ACreationDifferee,
                                                       THorlogeTicks AHorloge) {
    return CreerFabriqueProgression(
        RefPtr<IFabriqueProgressionAsync>(Creer<TFabriqueMerePatience>(ACreationDifferee)),
        std::move(AHorloge));
}

RefPtr<IProgression> CreerAttente(TVXPatienceOptions AOptions, const String& ATexte) {
    // With deferral off, Instancier builds the window at once instead of keeping a record.
    return CreerFabriqueMerePatience(false)->CreerProgression(AOptions, ATexte);
}

}  // namespace vx
