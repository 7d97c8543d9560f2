#pragma once
// Deferred treatments: work handed to the UI thread to run later, queued in
// the deferred-treatment manager (GestionTraitementDiffere.h). Before each
// pass a queued treatment says whether it is ready, wants to wait or is to
// be dropped.

#include <cstdint>
#include <functional>
#include <memory>

#include "application/fenetres/ElementsMenu.h"
#include "application/fenetres/SystemeFenetres.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/TObject.h"

namespace vx {

// Any value other than etdExecuter and etdAbandonner counts as etdAttendre.
enum TypeEtatTraitementDiffere : std::uint8_t {
    etdExecuter = 0,
    etdAttendre = 1,
    etdAbandonner = 2
};

class ITraitementDiffere : public IInterface {
public:
    static constexpr TGUID IID = Guid("{043B3F62-9AA6-446E-8362-72AB4B7D15EB}");
    // The kind of treatment, so that callers queue one of a kind (empty:
    // none).
    virtual String GetNom() = 0;
    virtual void Executer() = 0;
    virtual TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) = 0;
    // True when the treatment handled the exception (raised by Executer
    // when AEnExecution, else by GetEtat).
    virtual bool TraiterException(bool AEnExecution, const Exception& AException) = 0;
};

// The base of the program's treatments: ready at once, dropped while the
// application is ending, exceptions not handled.
class TTraitementDiffere : public Implements<TObjetInterfacable, ITraitementDiffere> {
public:
    explicit TTraitementDiffere(String ANom = {}) : FNom(std::move(ANom)) {}
    String GetNom() override { return FNom; }
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override {
        return AApplicationTerminee ? etdAbandonner : etdExecuter;
    }
    bool TraiterException(bool, const Exception&) override { return false; }

private:
    String FNom;
};

// A treatment that runs once every other window of the program is closed
// and the in-place entry is left: made, it starts closing them (sparing
// AFiche); each poll closes again what is still open and waits for it.
// Without a form to spare it is ready at once.
class TTraitementDiffereApresSortieSaisieEtFermetureFiches : public TTraitementDiffere {
public:
    explicit TTraitementDiffereApresSortieSaisieEtFermetureFiches(THandleFenetre AFiche,
                                                                  String ANom = {});
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override;

private:
    THandleFenetre FFiche;
};

// The built-in kinds: each swallows every exception of the call it makes.

// A click on a menu item, with its handler of the moment the treatment runs.
class TTraitementDiffereMenu : public TTraitementDiffere {
public:
    TTraitementDiffereMenu(RefPtr<IElementMenu> AElement, RefPtr<IInterface> AEmetteur);
    void Executer() override;

private:
    RefPtr<IElementMenu> FElement;
    RefPtr<IInterface> FEmetteur;
};

// Not the window layer's TNotifyEvent: a treatment's sender is any object.
using TNotifyEventObjet = std::function<void(TObject* AEmetteur)>;

// An event called with its sender. A sender handed over is owned by the
// treatment: it is freed after the call, and also when the treatment goes
// without having run (dropped or emptied out), so that it never leaks.
class TTraitementDiffereNotifyEvent : public TTraitementDiffere {
public:
    // AEmetteur is borrowed.
    TTraitementDiffereNotifyEvent(TNotifyEventObjet AEvenement, TObject* AEmetteur);
    TTraitementDiffereNotifyEvent(TNotifyEventObjet AEvenement, std::unique_ptr<TObject> AEmetteur);
    ~TTraitementDiffereNotifyEvent() override;
    void Executer() override;

private:
    TNotifyEventObjet FEvenement;
    // The sender when the treatment owns it; FEmetteur, the one passed.
    std::unique_ptr<TObject> FEmetteurPossede;
    TObject* FEmetteur;
};

// A plain call.
class TTraitementDiffereCallback : public TTraitementDiffere {
public:
    explicit TTraitementDiffereCallback(std::function<void()> AMethode);
    void Executer() override;

private:
    std::function<void()> FMethode;
};

}  // namespace vx
