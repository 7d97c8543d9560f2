#pragma once
// TFabriqueMerePatience: the factory of wait windows behind the progress
// objects of this process (IProgression, FabriqueProgression.h). Each
// progress is a key; the factory maps keys to windows (TVXMerePatience).
//
// Immediate factory: Instancier makes the window at once, hidden, owned by
// the form in front. Deferred factory: Instancier only disables the other
// windows and writes the request down; the window is made when the
// progress is first shown, with the changes made meanwhile applied in the
// order title, secondary text, minimum, maximum, value. A progress never
// shown thus costs no window, yet the user cannot touch the others.
//
// The factory does not own the windows (their owner form does) and is told
// by a window that goes (Oublier): a progress whose window was destroyed
// behind its back reads as interrupted. UI thread only.
//
//   RefPtr<IProgression> p = CreerAttente({VXPOAvecInterruption}, u"Export des données");
//   p->Afficher();
//   while (...) { p->Avancer(1); if (p->Interrompu()) break; }
//   p.reset();                                   // the window goes

#include <map>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/progression/IProgression.h"
#include "foundation/time/HorlogeTicks.h"
#include "ui/controls/conteneurs/DesactivateurFenetres.h"
#include "ui/forms/patience/I_FabriqueMerePatience.h"

namespace vx {

class TCustomForm;
class TVXMerePatience;

// A window asked for but not made yet, with what was set meanwhile.
struct TypeInfoCreationDiffereeMerePatience {
    // The form in front when the window was asked for; reached again only
    // through its window handle, which tells whether it still stands.
    TCustomForm* ProprietaireInit = nullptr;
    HWND HandleProprietaireInit = 0;
    // Disabled the other windows when the window was asked for.
    RefPtr<IDesactivateurFenetres> DesactivateurFenetres;
    TVXPatienceOptions Options;
    String Caption;
    String ChangeTitre;
    String TexteInfo;
    std::int32_t ValeurMin = 0;
    std::int32_t ValeurMax = 0;
    std::int32_t Valeur = 0;
    bool ChangeTitreModifie = false;
    bool TexteInfoModifie = false;
    bool ValeurMinModifiee = false;
    bool ValeurMaxModifiee = false;
    bool ValeurModifiee = false;
};

class TFabriqueMerePatience : public Implements<TObjetInterfacable, IFabriqueMerePatience,
                                                IFabriqueProgressionAsyncLocale> {
public:
    explicit TFabriqueMerePatience(bool ACreationDifferee);

    // IFabriqueProgressionAsync.
    void Instancier(const TGUID& AKey, const TVXPatienceOptions& AOptions,
                    const String& ACaption) override;
    void Liberer(const TGUID& AKey) override;
    void Afficher(const TGUID& AKey) override;
    void Masquer(const TGUID& AKey) override;
    void SetChangeTitre(const TGUID& AKey, const String& ATitre) override;
    void SetTexteInfo(const TGUID& AKey, const String& ATexte) override;
    void SetValeur(const TGUID& AKey, std::int32_t AValeur) override;
    void SetValeurMin(const TGUID& AKey, std::int32_t AValeur) override;
    void SetValeurMax(const TGUID& AKey, std::int32_t AValeur) override;
    void SetOptions(const TGUID& AKey, const TVXPatienceOptions& AOptions) override;

    // IFabriqueProgressionAsyncLocale. A key without window (never shown
    // by a deferred factory, or destroyed) reads as interrupted.
    bool Interruption(const TGUID& AKey) override;
    void NettoyerInterruption(const TGUID& AKey) override;
    // The window's bounds on the screen; empty without window.
    TRect GetScreenRect(const TGUID& AKey) override;

    // IFabriqueMerePatience.
    void Oublier(const TGUID& AKey) override;

    bool CreationDifferee() const { return FCreationDifferee; }
    // The window of AKey; nullptr when none is made.
    TVXMerePatience* Fenetre(const TGUID& AKey) const;
    // Whether AKey waits for its window.
    bool EstDifferee(const TGUID& AKey) const { return FCreationsDifferees.count(AKey) != 0; }

protected:
    ~TFabriqueMerePatience() override = default;

private:
    TVXMerePatience* CreerFenetre(TCustomForm* AOwner,
                                  RefPtr<IDesactivateurFenetres> ADesactivateur, const TGUID& AKey,
                                  const String& ACaption, TVXPatienceOptions AOptions);
    TVXMerePatience* AfficherDifferee(const TGUID& AKey);
    // The record of AKey, or nullptr.
    TypeInfoCreationDiffereeMerePatience* Differee(const TGUID& AKey);

    bool FCreationDifferee;
    std::map<TGUID, TVXMerePatience*> FFenetres;  // not owned: each by its owner form
    std::map<TGUID, TypeInfoCreationDiffereeMerePatience> FCreationsDifferees;
};

// A factory of progress objects over a new factory of wait windows.
RefPtr<IFabriqueProgression> CreerFabriqueMerePatience(
    bool ACreationDifferee, THorlogeTicks AHorloge = HorlogeTicksSysteme());
// A progress with its wait window (made at once, hidden), maximum 100.
RefPtr<IProgression> CreerAttente(TVXPatienceOptions AOptions, const String& ATexte);

}  // namespace vx
