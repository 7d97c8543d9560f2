#pragma once
// IDecorateurChoixColonne: what a caller adds to the column chooser: a
// control shown in the dialog (aligned to its top, under the cumul group,
// or to its bottom, over the buttons) and, when it asks for them, the
// shown columns after every change.
//
//   fiche->SetDecorateur(Creer<TApercuColonnes>(...));  // before ConstruireAffichage

#include <cstdint>
#include <span>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class TControl;

class IDecorateurChoixColonne : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9898C731-FA1F-41B7-B9BF-5D61AE467E77}");
    // The control put in the dialog; the decorator owns it.
    virtual TControl* GetControle() = 0;
    virtual bool AvecNotification() = 0;
    // The shown columns in displayed order, and the number of cumuls.
    virtual void Notifier(std::span<const String> ANoms, std::int32_t ANombreCumuls) = 0;

protected:
    ~IDecorateurChoixColonne() = default;
};

}  // namespace vx
