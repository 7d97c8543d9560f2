#include "users/sessionutilisateur/I_SessionUtilisateur.h"

#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"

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

RefPtr<IContexteCreationSession> CreerContexteCreationSessionDepuisCanal(
    const String& ADescriptionCanal) {
    // The description's fixed start, up to the pipe's name.
    const StringView modele(kDescriptionTubeServeur);
    const StringView debut = modele.substr(0, modele.find(u"%0:s"));
    return CreerContexteCreationSession(StringView(ADescriptionCanal).starts_with(debut));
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
