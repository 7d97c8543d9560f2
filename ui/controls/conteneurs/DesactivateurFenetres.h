#pragma once
// The window disabler: while a wait window shows over a long operation,
// every visible, enabled form of the application is disabled at once, and
// later exactly those forms are enabled again and the one that was active
// gets the activation back. The wait window itself is not modal.
//
// A form that must stay usable (the wait window, a toast) answers True
// through IRequeteFenetreDesactivable.EstNonDesactivable. Forms disabled
// before the call are never touched, so nested disablers restore in
// reverse order. Releasing the last reference enables the windows again.
//
//   RefPtr<IDesactivateurFenetres> d = DesactivateurFenetres::CreerDesactivateurFenetres();
//   d->DesactiverFenetres();
//   ...                                 // d->ReactiverFenetres(), or let d go
//
// UI thread only.

#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/window/Messages.h"

namespace vx {

// Asked of each form before it is disabled.
class IRequeteFenetreDesactivable {
public:
    static constexpr TGUID IID = Guid("{8C0F68B9-CDDA-4BA3-A017-61BD96EA5913}");
    // True when the form must stay enabled.
    virtual bool EstNonDesactivable() = 0;

protected:
    ~IRequeteFenetreDesactivable() = default;
};

class IDesactivateurFenetres : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C33A8B64-364F-40F4-AC22-31E21A0477E6}");
    virtual void DesactiverFenetres() = 0;
    virtual void ReactiverFenetres() = 0;
};

class TDesactivateurFenetres : public Implements<TObjetInterfacable, IDesactivateurFenetres> {
public:
    // Disables the listed forms (the list rebuilt from scratch).
    void DesactiverFenetres() override;
    // Enables them again, the last first, skipping windows gone meanwhile;
    // a second call does nothing.
    void ReactiverFenetres() override;

protected:
    ~TDesactivateurFenetres() override;

private:
    std::vector<HWND> FFenetres;  // in the order of the live forms
    int FIndexActive = -1;
};

namespace DesactivateurFenetres {

// A new disabler; the reference keeps it alive.
RefPtr<IDesactivateurFenetres> CreerDesactivateurFenetres();

}  // namespace DesactivateurFenetres

// Makes the disabler the one the main loop uses for its modal waits
// (IBouclePrincipale / IAttente DesactiverFenetres). Called at start-up.
void InstallerDesactivateurFenetres();

}  // namespace vx
