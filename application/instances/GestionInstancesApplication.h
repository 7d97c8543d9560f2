#pragma once
// The limit on running copies of a program. Slots are named after the
// program's identity (label, version, distribution country) and a suffix
// (the console's mode), so another version, country or mode is not limited
// by this one; "Local" slots count the copies of one user's session,
// "Global" ones the whole machine. A copy that finds no free slot may tell
// the running ones through a message named like the slots, with its
// session number, so that one of them comes to the front.
//
// The slot taken is held until the object goes. Main thread.

#include <cstdint>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "platform/synchronisation/EmplacementNomme.h"

namespace vx {

class IInformationApplication;

VX_RESOURCESTRING(GestionInstancesApplication_RS_UneSeuleFois,
                  u"Cette application ne peut être lancée qu'une seule fois sur ce poste.");
VX_RESOURCESTRING(GestionInstancesApplication_RS_PlusieursFois_D,
                  u"Cette application ne peut être lancée que %d fois sur ce poste.");

class IGestionInstancesApplication : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F8D63F24-72CB-4558-9E87-E9A09D0FEA02}");
    virtual String GetNomInstance() = 0;
    // The message of the name (0 when it could not be registered).
    virtual std::uint32_t GetMessageInstance() = 0;
    // Takes the first free slot of 1 to AMaximum and holds it.
    virtual bool ReserverInstance(std::int32_t AMaximum) = 0;
    // True when this copy may run; otherwise AMessage says why and, with
    // ADiffuser, the running copies are told.
    virtual bool VerifierInstance(std::int32_t AMaximum, String& AMessage, bool ADiffuser) = 0;
    // True when a slot of 1 to AMaximum is taken (this copy's own included).
    virtual bool InstanceLancee(std::int32_t AMaximum) = 0;
};

class TGestionInstancesApplication
    : public Implements<TObjetInterfacable, IGestionInstancesApplication> {
public:
    TGestionInstancesApplication(IInformationApplication& AInformation, bool AGlobal,
                                 std::int32_t ANombreNumerosVersion, StringView ASuffixe);

    String GetNomInstance() override { return FNom; }
    std::uint32_t GetMessageInstance() override { return FMessage; }
    bool ReserverInstance(std::int32_t AMaximum) override;
    bool VerifierInstance(std::int32_t AMaximum, String& AMessage, bool ADiffuser) override;
    bool InstanceLancee(std::int32_t AMaximum) override;

    // Slot k: the name, followed by k from the second one on.
    String NomEmplacement(std::int32_t ARang) const;

private:
    String FNom;
    std::uint32_t FMessage;
    std::unique_ptr<plateforme::EmplacementNomme> FEmplacement;  // the slot held
};

}  // namespace vx
