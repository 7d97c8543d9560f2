#pragma once
// TSessionUtilisateur: one user session. Its sessions manager creates it,
// registers it and, when it closes it, invalidates it; the session is
// freed when its last reference goes. It owns its identity and its two
// dictionaries of extensions: the lasting ones (the rights, the session
// information) and a cache that may be emptied at any time.
//
// One thread at a time: the manager's.

#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "users/sessionutilisateur/I_SessionUtilisateur.h"

namespace vx {

VX_RESOURCESTRING(SessionUtilisateur_RS_SessionInvalide, u"Session invalide");
VX_RESOURCESTRING(SessionUtilisateur_RS_PasPretEncore, u"Pas prêt encore ?");

// What GetModeAcces answers: these sessions never restrict the base to
// consultation.
inline constexpr std::int32_t kModeAccesSessionNormal = 0;

class TSessionUtilisateur final
    : public Implements<TObjetInterfacable, ISessionUtilisateurComplete> {
public:
    // Takes the identity. Runs each filler that concerns the session: at
    // once when it is ready, else later (RemplirEnAttente).
    TSessionUtilisateur(TypeGenreSession AGenre, const TGUID& AIdSession,
                        std::vector<RefPtr<IInterface>> AInterfaces, const TGUID& AIdInterlocuteur,
                        Possede<TQui> AQui, const TypeInfosConnexionSession& AInfosConnexion,
                        const std::vector<RefPtr<IRemplisseurSessionUtilisateur>>& ARemplisseurs);

    // ISessionUtilisateur
    TQui* GetQui() override { return FQui.get(); }
    TDictionnaireExtensions* GetExtensions() override;
    std::int32_t GetModeAcces() override { return kModeAccesSessionNormal; }

    // ISessionUtilisateurComplete
    void ReinitialiserCacheQui() override;
    void Invalider() override { FInvalide = true; }
    void RemplirEnAttente() override;
    TypeGenreSession GetGenre() override;
    TGUID GetIdSession() override;
    TGUID GetIdInterlocuteur() override;
    void SetIdInterlocuteur(const TGUID& AId) override;
    TDateTime GetHeureCreation() override;
    void AjouterExtensionSession(const TGUID& AGuid, IInterface* AExtension) override;
    void AjouterExtensionCache(const TGUID& AGuid, IInterface* AExtension) override;
    void SupprimerExtensionCache(const TGUID& AGuid) override;
    TDictionnaireExtensions* GetExtensionsCache() override;
    void ViderCache() override;
    TypeInfosConnexionSession GetInfosConnexion() override;
    std::vector<RefPtr<IInterface>> GetInterfaces() override;
    RefPtr<ISessionUtilisateurComplete> Depiler() override;
    void Empiler(ISessionUtilisateurComplete* ASession) override;
    std::int32_t NombreEmpiles() override {
        return static_cast<std::int32_t>(FPileSessions.size());
    }
    bool ConnaitExtension(const TGUID& AGuid) override;
    bool TryGetExtension(const TGUID& AGuid, RefPtr<IInterface>& AExtension) override;
    using ISessionUtilisateurComplete::TryGetExtension;

protected:
    ~TSessionUtilisateur() override;

private:
    void Verifier() const;

    TypeGenreSession FGenre;
    TGUID FIdSession;
    std::vector<RefPtr<IInterface>> FInterfaces;
    TGUID FIdInterlocuteur;
    TDateTime FHeureCreation = 0;
    bool FInvalide = false;
    std::unique_ptr<TDictionnaireExtensions> FExtensions;
    std::unique_ptr<TDictionnaireExtensions> FExtensionsCache;
    Possede<TQui> FQui;
    TypeInfosConnexionSession FInfosConnexion;
    std::vector<RefPtr<IRemplisseurSessionUtilisateur>> FRemplisseursEnAttente;
    std::vector<RefPtr<ISessionUtilisateurComplete>> FPileSessions;
};

}  // namespace vx
