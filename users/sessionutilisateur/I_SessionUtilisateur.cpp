#include "users/sessionutilisateur/I_SessionUtilisateur.h"

namespace vx {
namespace {

class TContexteCreationSession : public Implements<TObjetInterfacable, IContexteCreationSession> {
public:
    explicit TContexteCreationSession(bool ATubeLocalVerifie)
        : FTubeLocalVerifie(ATubeLocalVerifie) {}
    bool EstTubeLocalVerifie() override { return FTubeLocalVerifie; }

private:
    bool FTubeLocalVerifie;
};

}  // namespace

RefPtr<IContexteCreationSession> CreerContexteCreationSession(bool ATubeLocalVerifie) {
    return RefPtr<IContexteCreationSession>(Creer<TContexteCreationSession>(ATubeLocalVerifie));
}

Possede<TQui> CreerQuiSession(const std::vector<RefPtr<IInstanciateurQui>>& AInstanciateurs,
                              TypeGenreSession AGenre, const TGUID& AIdSession,
                              IInterface* AContexte, std::uint8_t AGenreUtilisateur,
                              std::uint32_t AIdentUtilisateur) {
    for (const RefPtr<IInstanciateurQui>& i : AInstanciateurs)
        if (i->Accepte(AGenre, AIdSession, AContexte, AGenreUtilisateur, AIdentUtilisateur))
            return i->Creer(AGenre, AIdSession, AContexte, AGenreUtilisateur, AIdentUtilisateur);
    throw Exception(SessionUtilisateur_RS_AucunQuiTrouve);
}

}  // namespace vx
