#pragma once
// The shared state of the one in-place entry that may be open: which entry
// it is, how it ended, and the click watch that ends it when the user
// presses elsewhere.
//
// The opener registers the entry when it opens it and unregisters it
// (nullptr) when its loop is over; the loop runs while the state is esInit.
// The entry's keys set esAnnulation, esError or esValidationParClavier; a
// press outside the entry sets esValidationParClickAilleurs; the program
// asks an entry to end through SortirSiEnSaisie (the window system's
// SortirSiEnSaisie and the closing of the forms reach it: it is registered
// with the window layer when this unit starts).
//
// A press belongs to the entry, and is delivered, when it is on the
// entry's window or inside it, when the entry's form is disabled (a modal
// window above it), or inside one of our popup lists (a combo box's
// drop-down) or an open popup menu. Any other press on a visible, enabled
// window ends the entry in progress and reaches no control. With no entry
// in progress (the registered one hidden), presses go through.
//
//   TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(editeur);
//   while (TSingletonGestionSaisies::EtatSaisie() == esInit) Boucle.Tourner();
//   TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
//
// UI thread only.

#include <functional>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "ui/window/Messages.h"

namespace vx {

enum TEtatSaisie {
    esInit,                          // the entry runs
    esAnnulation,                    // abandoned
    esError,                         // an exception was raised while the entry ran
    esValidationParClavier,          // validated with a key
    esValidationParClickAilleurs,    // validated by a press outside
    esValidationParSortirSiEnSaisie  // validated because the program asked it to end
};

enum TypeToucheDeValidation {
    tvAucune,
    tvRetour,
    tvTabulationAvant,
    tvTabulationArriere,
    tvFlecheHaut,
    tvFlecheBas,
    tvDebut,
    tvFin,
    tvPageHaut,
    tvPageBas,
    tvFlecheGauche,
    tvFlecheDroite
};

// An entry's character filter: it may leave the character, replace it, or
// set it to 0 to drop it.
using TypeProcKeyOverride = std::function<void(Char& AKey)>;

// What an entry field tells the entry state.
class IControleDynamiqueSaisie : public IInterface {
public:
    static constexpr TGUID IID = Guid("{58366D2B-98DB-4F02-993B-22A3F5383FA0}");
    virtual bool EstVisible() = 0;
    // The entry's window (0 when it has none).
    virtual HWND GetHandle() = 0;
    virtual bool EstVide() = 0;

protected:
    ~IControleDynamiqueSaisie() = default;
};

struct TypeGestionSaisieEnCours {
    RefPtr<IControleDynamiqueSaisie> ControleDynamiqueSaisie;
    int Hook = 0;  // the click filter's number, 0 when none
};

// Whether an entry is in progress.
using TypeFonctionTestEnSaisie = std::function<bool()>;

class TSingletonGestionSaisies : public TClasseFinalisableDe<TSingletonGestionSaisies> {
public:
    // With an entry: registers it, the state becomes esInit and the click
    // watch starts. With nullptr: the watch stops and the entry is forgotten.
    static void AffecterControleDynamiqueSaisie(RefPtr<IControleDynamiqueSaisie> AControle);
    // The test's answer (by default: a registered entry is visible).
    static bool EstEnSaisie();
    // With an entry in progress: its state becomes esAnnulation (AAbandonner)
    // or esValidationParSortirSiEnSaisie, and True; the entry's loop then
    // ends it (the caller does not wait). Otherwise False, nothing changed.
    static bool SortirSiEnSaisie(bool AAbandonner);
    // esInit clears the ended-with-keyboard flag, esValidationParClavier sets it.
    static void SetEtatSaisie(TEtatSaisie AEtat);
    static TEtatSaisie EtatSaisie();
    static bool FinParClavier();
    // The registered entry (nullptr when none).
    static RefPtr<IControleDynamiqueSaisie> ControleEnSaisie();
    // The test; nullptr puts the default back.
    static void DefinirTestEnSaisie(TypeFonctionTestEnSaisie ATest);

    // The unit's start: the default test, and the window system's way out of
    // an entry. Runs once, before main.
    static void Initialiser();
    // Stops the watch and forgets the entries.
    static void Finaliser();
};

}  // namespace vx
