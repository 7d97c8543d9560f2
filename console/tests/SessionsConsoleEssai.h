#pragma once
// A console's administrative sessions over a base the test holds: the
// identity factory and the session filler the console registers, and every
// session made so far, kept for the test's duration.
//
//   TSessionsConsoleEssai sessions(kIdSession);
//   sessions.Gestion->Remplacer(&base);
//   RefPtr<TSessionUtilisateur> s = sessions.Ouvrir(utilisateur);

#include <utility>
#include <vector>

#include "users/sessions/Type_Login.h"
#include "users/sessionutilisateur/RemplisseursSession.h"
#include "users/sessionutilisateur/SessionUtilisateur.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::tests {

class TSessionsConsoleEssai {
public:
    explicit TSessionsConsoleEssai(TGUID AIdSession) : FIdSession(AIdSession) {}

    // The session of that user (read from the held base), with the rights a
    // console's administrative session gets.
    RefPtr<TSessionUtilisateur> Ouvrir(const TypeUtilisateur& AUtilisateur) {
        Possede<TQui> qui = CreerQuiSession(FInstanciateurs, gsClientHttp, FIdSession, nullptr, 0,
                                            AUtilisateur.Ident);
        RefPtr<TSessionUtilisateur> s(Creer<TSessionUtilisateur>(
            gsClientHttp, FIdSession, std::vector<RefPtr<IInterface>>{}, TGUID{}, std::move(qui),
            TypeInfosConnexionSession::Create(DemandeModif, AutoriseModif, 0, AUtilisateur.Ident,
                                              PL_ViaServeurHttp),
            FRemplisseurs));
        Sessions.push_back(s);
        return s;
    }

    RefPtr<TGestionBaseEssai> Gestion = Creer<TGestionBaseEssai>(nullptr);
    std::vector<RefPtr<TSessionUtilisateur>> Sessions;

private:
    TGUID FIdSession;
    std::vector<RefPtr<IInstanciateurQui>> FInstanciateurs{
        RefPtr<IInstanciateurQui>(Creer<TInstanciateurQuiAdministratifASUTI>(Gestion))};
    std::vector<RefPtr<IRemplisseurSessionUtilisateur>> FRemplisseurs{
        RefPtr<IRemplisseurSessionUtilisateur>(
            Creer<TRemplisseurSessionAdministratifASUTIOV>(Gestion))};
};

}  // namespace vx::tests
