#pragma once
// How the users list is grouped and which family its families column
// shows. Families are kept by their Ident, so that they survive a new copy
// of the users base, and handed out by their article number in the
// families table of the base loaded now (0: none, or no base).
//
// The operations keep their order: it is the interface's slot order.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IGestionParamsAffListeUtilisateurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{03B48943-765D-44ED-9447-5D738F0B2399}");

    // The family whose headings group the list.
    virtual std::uint32_t GetNumeroFamilleCumul() = 0;
    // A number without article stores no family.
    virtual void SetNumeroFamilleCumul(std::uint32_t ANumero) = 0;
    // The family the families column shows.
    virtual std::uint32_t GetNumeroFamilleCourante() = 0;
    virtual void SetNumeroFamilleCourante(std::uint32_t ANumero) = 0;
    // Whether the list is grouped under the headings.
    virtual bool GetAffichageParCumul() = 0;
    virtual void SetAffichageParCumul(bool AValeur) = 0;

protected:
    ~IGestionParamsAffListeUtilisateurs() = default;
};

}  // namespace vx
