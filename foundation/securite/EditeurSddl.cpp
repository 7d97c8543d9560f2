#include "foundation/securite/EditeurSddl.h"

#include <mutex>

#include "foundation/core/ExceptionSysteme.h"
#include "platform/erreurs/CodesErreur.h"
#include "platform/securite/Sddl.h"

namespace vx {
namespace {

std::mutex& VerrouEditeur() {
    static std::mutex m;
    return m;
}

RefPtr<IEditeurSecurite>& Editeur() {
    static RefPtr<IEditeurSecurite> e;
    return e;
}

}  // namespace

RefPtr<IEditeurSecurite> EditeurSecurite() {
    std::lock_guard verrou(VerrouEditeur());
    return Editeur();
}

RefPtr<IEditeurSecurite> DefinirEditeurSecurite(RefPtr<IEditeurSecurite> AEditeur) {
    std::lock_guard verrou(VerrouEditeur());
    RefPtr<IEditeurSecurite> ancien = Editeur();
    Editeur() = std::move(AEditeur);
    return ancien;
}

TEditeurSddl::TEditeurSddl(String ANomObjet, String ASddl, TypeDroitsEditablesSddl ADroits)
    : FNomObjet(std::move(ANomObjet)), FSddl(std::move(ASddl)), FDroits(std::move(ADroits)) {}

bool TEditeurSddl::EditerSddl(void* AFenetreParent, const String& ANomObjet, String& ASddl,
                              const TypeDroitsEditablesSddl& ADroits) {
    RefPtr<TEditeurSddl> editeur = Creer<TEditeurSddl>(ANomObjet, ASddl, ADroits);
    RefPtr<IEditeurSecurite> dialogue = EditeurSecurite();
    const std::uint32_t code =
        dialogue ? dialogue->Editer(AFenetreParent, *editeur) : plateforme::ERROR_NOT_SUPPORTED;
    if (code != 0)
        throw CreerExceptionSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS, code,
                                       u"EditSecurity");
    if (!editeur->Modifie()) return false;
    ASddl = editeur->Sddl();
    return true;
}

HRESULT TEditeurSddl::GetObjectInformation(TSiObjectInfo& AInformations) {
    AInformations = TSiObjectInfo{};
    AInformations.dwFlags = FFlagsInformationObjet;
    AInformations.pszObjectName = FNomObjet;
    return S_OK;
}

HRESULT TEditeurSddl::GetSecurity(std::uint32_t,
                                  std::unique_ptr<plateforme::DescripteurSecurite>& ADescripteur,
                                  bool) {
    auto d = std::make_unique<plateforme::DescripteurSecurite>();
    const plateforme::CodeErreur code = plateforme::SddlVersDescripteur(FSddl, *d);
    if (code != plateforme::ERROR_SUCCESS) return static_cast<HRESULT>(code);
    ADescripteur = std::move(d);
    return S_OK;
}

HRESULT TEditeurSddl::SetSecurity(std::uint32_t AInformations,
                                  const plateforme::DescripteurSecurite& ADescripteur) {
    FSddl = plateforme::DescripteurVersSddl(ADescripteur, AInformations);
    FModifie = true;
    return S_OK;
}

HRESULT TEditeurSddl::GetAccessRights(const TGUID*, std::uint32_t, const TSiAccess*& ADroits,
                                      std::uint32_t& ANombre, std::uint32_t& ADefaut) {
    ADroits = FDroits.empty() ? nullptr : FDroits.data();
    ANombre = static_cast<std::uint32_t>(FDroits.size());
    ADefaut = 0;
    return S_OK;
}

HRESULT TEditeurSddl::MapGeneric(const TGUID*, std::uint8_t&, std::uint32_t&) {
    return S_OK;
}

HRESULT TEditeurSddl::GetInheritTypes(const TSiInheritType*& ATypes, std::uint32_t& ANombre) {
    ATypes = nullptr;
    ANombre = 0;
    return S_OK;
}

HRESULT TEditeurSddl::PropertySheetPageCallback(void*, std::uint32_t, std::uint32_t) {
    return S_OK;
}

}  // namespace vx
