#include "foundation/securite/DroitsWindows.h"

#include "foundation/core/ExceptionSysteme.h"
#include "platform/securite/Sddl.h"

namespace vx {

TDroitsWindows::TDroitsWindows(plateforme::DescripteurSecurite ADescripteur, std::uint32_t ATaille,
                               bool AHeriter)
    : FDescripteur(std::move(ADescripteur)), FTaille(ATaille) {
    FAttributs.nLength = sizeof(TSecurityAttributes);
    FAttributs.lpSecurityDescriptor = &FDescripteur;
    FAttributs.bInheritHandle = AHeriter ? 1 : 0;
}

RefPtr<IDroitsWindows> CreerDroitsWindows(StringView ASddl, bool AHeriter) {
    if (ASddl == kSddlSansControleAcces)
        return Creer<TDroitsWindows>(plateforme::DescripteurSansControleAcces(),
                                     TDroitsWindows::kTailleDescripteurFixe, AHeriter);
    plateforme::DescripteurSecurite descripteur;
    const plateforme::CodeErreur code = plateforme::SddlVersDescripteur(ASddl, descripteur);
    if (code != plateforme::ERROR_SUCCESS)
        throw CreerExceptionSystemeRes(I_DroitsWindows_RS_DescripteurNonCree, code, u"");
    const std::uint32_t taille = descripteur.TailleAutoRelative();
    return Creer<TDroitsWindows>(std::move(descripteur), taille, AHeriter);
}

}  // namespace vx
