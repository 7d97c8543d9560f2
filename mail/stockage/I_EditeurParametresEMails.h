#pragma once
// The editor the application lets the user correct the e-mail settings
// with (the workstation's settings form). The store only knows it and
// hands it on; the callers open it and store what it gives back.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/traces/Trace.h"
#include "mail/methodes/I_GestionnaireMethodeEnvoiEMail.h"
#include "mail/parametres/ParametresInternet.h"

namespace vx {

// Bits of the editor's options.
inline constexpr std::uint8_t kEditeurMasquerIdentiteConnectee = 1;
inline constexpr std::uint8_t kEditeurMasquerCopie = 2;

class IEditeurParametresEMails : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1D281A50-0A62-4E7B-B547-272A0356397A}");
    // True when the user validated; AParametres then holds what was edited.
    virtual bool Editer(TypeParametresSmtp& AParametres,
                        IGestionnaireMethodeEnvoiEMail* AGestionnaire, std::uint8_t AOptions,
                        TCustomTraceur* ATraceur, IInterface* AContexte) = 0;
    virtual bool EstDisponible() = 0;

protected:
    ~IEditeurParametresEMails() = default;
};

}  // namespace vx
