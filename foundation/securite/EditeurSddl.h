#pragma once
// Editing a security descriptor written in SDDL in a permissions dialog.
//
// TEditeurSddl answers the dialog's questions (ISecurityInformation): what
// the object is, its current descriptor, the rights to offer, and it takes
// the descriptor the user made back as SDDL. The dialog itself belongs to
// the window layer, which registers it (DefinirEditeurSecurite); without
// one, editing reports that the editor is not available on this system.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "platform/securite/DescripteurSecurite.h"

namespace vx {

// Flags of a right offered.
inline constexpr std::uint32_t SI_ACCESS_SPECIFIC = 0x00010000;
inline constexpr std::uint32_t SI_ACCESS_GENERAL = 0x00020000;
inline constexpr std::uint32_t SI_ACCESS_CONTAINER = 0x00040000;
inline constexpr std::uint32_t SI_ACCESS_PROPERTY = 0x00080000;

// One right the dialog offers: its mask, its caption and where it shows.
struct TSiAccess {
    const TGUID* pguid = nullptr;
    std::uint32_t mask = 0;
    String pszName;
    std::uint32_t dwFlags = 0;
};
using TypeDroitsEditablesSddl = std::vector<TSiAccess>;

// What the dialog shows of the object.
struct TSiObjectInfo {
    std::uint32_t dwFlags = 0;  // 0: the basic permissions page only
    void* hInstance = nullptr;
    String pszServerName;
    String pszObjectName;
    String pszPageTitle;
    TGUID guidObjectType{};
};

// An inheritance choice the dialog offers (none are offered here).
struct TSiInheritType {
    const TGUID* pguid = nullptr;
    std::uint32_t dwFlags = 0;
    String pszName;
};

// The questions a permissions dialog asks about the object it edits.
// Results are 0 for success, else an error code.
class ISecurityInformation : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5E4A7C13-2B9D-4F60-8E1A-93C4D2B7F605}");

    virtual HRESULT GetObjectInformation(TSiObjectInfo& AInformations) = 0;
    // A new descriptor holding (at least) the parts ADemande names.
    virtual HRESULT GetSecurity(std::uint32_t ADemande,
                                std::unique_ptr<plateforme::DescripteurSecurite>& ADescripteur,
                                bool AParDefaut) = 0;
    // The descriptor the user made; AInformations names the parts it sets.
    virtual HRESULT SetSecurity(std::uint32_t AInformations,
                                const plateforme::DescripteurSecurite& ADescripteur) = 0;
    virtual HRESULT GetAccessRights(const TGUID* ATypeObjet, std::uint32_t ADrapeaux,
                                    const TSiAccess*& ADroits, std::uint32_t& ANombre,
                                    std::uint32_t& ADefaut) = 0;
    virtual HRESULT MapGeneric(const TGUID* ATypeObjet, std::uint8_t& ADrapeauxAce,
                               std::uint32_t& AMasque) = 0;
    virtual HRESULT GetInheritTypes(const TSiInheritType*& ATypes, std::uint32_t& ANombre) = 0;
    virtual HRESULT PropertySheetPageCallback(void* AFenetre, std::uint32_t AMessage,
                                              std::uint32_t APage) = 0;
};

// A permissions dialog. Editer runs it modally over AFenetreParent and
// answers 0 once it is closed (whether with OK or Cancel: the descriptor
// reaches SetSecurity only when the user applied a change), else the error
// that kept it from opening.
class IEditeurSecurite : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0D7E3B58-6A41-4C2F-B9E5-1F8A2C64D3B7}");

    virtual std::uint32_t Editer(void* AFenetreParent, ISecurityInformation& AInformations) = 0;
};

// The registered dialog (nil when none); returns the one it replaces.
RefPtr<IEditeurSecurite> EditeurSecurite();
RefPtr<IEditeurSecurite> DefinirEditeurSecurite(RefPtr<IEditeurSecurite> AEditeur);

class TEditeurSddl : public Implements<TObjetInterfacable, ISecurityInformation> {
public:
    TEditeurSddl(String ANomObjet, String ASddl, TypeDroitsEditablesSddl ADroits);

    // Opens the dialog on ASddl; True when the user changed the descriptor,
    // ASddl then holding the new text. A dialog that cannot open raises
    // "Erreur interne (EditSecurity, 0x...) : ..." (ERROR_NOT_SUPPORTED when
    // none is registered).
    static bool EditerSddl(void* AFenetreParent, const String& ANomObjet, String& ASddl,
                           const TypeDroitsEditablesSddl& ADroits);

    const String& Sddl() const { return FSddl; }
    bool Modifie() const { return FModifie; }

    HRESULT GetObjectInformation(TSiObjectInfo& AInformations) override;
    HRESULT GetSecurity(std::uint32_t ADemande,
                        std::unique_ptr<plateforme::DescripteurSecurite>& ADescripteur,
                        bool AParDefaut) override;
    HRESULT SetSecurity(std::uint32_t AInformations,
                        const plateforme::DescripteurSecurite& ADescripteur) override;
    HRESULT GetAccessRights(const TGUID* ATypeObjet, std::uint32_t ADrapeaux,
                            const TSiAccess*& ADroits, std::uint32_t& ANombre,
                            std::uint32_t& ADefaut) override;
    HRESULT MapGeneric(const TGUID* ATypeObjet, std::uint8_t& ADrapeauxAce,
                       std::uint32_t& AMasque) override;
    HRESULT GetInheritTypes(const TSiInheritType*& ATypes, std::uint32_t& ANombre) override;
    HRESULT PropertySheetPageCallback(void* AFenetre, std::uint32_t AMessage,
                                      std::uint32_t APage) override;

private:
    std::uint32_t FFlagsInformationObjet = 0;
    String FNomObjet;
    String FSddl;
    TypeDroitsEditablesSddl FDroits;
    bool FModifie = false;
};

}  // namespace vx
