#pragma once
// Where a group of base parameters publishes its changes: the database's
// parameters item, which turns a change into a modification command.

#include <cstdint>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "serialisation/parametres/CustomParametre.h"

namespace vx {

using TParametresModification = std::vector<RefPtr<ICustomParametre>>;

class IPersistanceParametresBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C47E2A19-5B36-4D80-A1F3-9E6B2D0C7F58}");

    // AOperation: the setter's index in its group.
    virtual void PublierModification(std::int32_t AOperation,
                                     const TParametresModification& AParametres, bool AForcer) = 0;
    // True when changes stay local (the engine emits no commands).
    virtual bool SansPublication() = 0;
    virtual std::int32_t GetGenreBase() = 0;
    virtual String GetNomFichier() = 0;
    virtual bool EstChargee() = 0;
};

// The named arguments of one published change (made by the parameters
// item that applies it).
class TDictionnaireParametres;

}  // namespace vx
