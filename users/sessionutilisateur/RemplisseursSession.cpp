#include "users/sessionutilisateur/RemplisseursSession.h"

#include <typeinfo>

#include "users/base/BaseXiUTI.h"

namespace vx {
namespace {

bool EstSessionClient(TypeGenreSession AGenre) {
    return AGenre == gsClientExecutable || AGenre == gsClientHttp;
}

template <class I>
void Ajouter(ISessionUtilisateurComplete* ASession, I* ADroit) {
    ASession->AjouterExtensionSession(I::IID, ADroit);
}

}  // namespace

// --- Anonymous server administrator -----------------------------------------------------

bool TInstanciateurQuiAdminServeurAnonyme::Accepte(TypeGenreSession AGenre, const TGUID&,
                                                   IInterface* AContexte,
                                                   std::uint8_t AGenreUtilisateur,
                                                   std::uint32_t AIdentUtilisateur) {
    if (!EstSessionClient(AGenre) || AGenreUtilisateur != 0 ||
        AIdentUtilisateur != IdentAdminServeurAnonyme)
        return false;
    RefPtr<IContexteCreationSession> contexte =
        AContexte ? Supports<IContexteCreationSession>(RefPtr<IInterface>(AContexte)) : nullptr;
    return contexte && contexte->EstTubeLocalVerifie();
}

Possede<TQui> TInstanciateurQuiAdminServeurAnonyme::Creer(TypeGenreSession, const TGUID&,
                                                          IInterface*, std::uint8_t,
                                                          std::uint32_t AIdentUtilisateur) {
    return CreerPossede<TQuiAdminServeur>(AIdentUtilisateur);
}

bool TRemplisseurSessionAdminServeurAnonyme::Concerne(ISessionUtilisateurComplete* ASession) {
    auto* qui = dynamic_cast<TQuiAdminServeur*>(ASession->GetQui());
    return qui && qui->GetIdentUtilisateur() == IdentAdminServeurAnonyme;
}

void TRemplisseurSessionAdminServeurAnonyme::Remplir(ISessionUtilisateurComplete* ASession) {
    Ajouter<IDroitAdministrationServeur>(
        ASession, Creer<TDroitAdministrationServeur>(kMasqueAdminServeurAnonyme));
}

// --- Administrative sessions -------------------------------------------------------------

bool TInstanciateurQuiAdministratifASUTI::Accepte(TypeGenreSession AGenre, const TGUID&,
                                                  IInterface*, std::uint8_t AGenreUtilisateur,
                                                  std::uint32_t AIdentUtilisateur) {
    return EstSessionClient(AGenre) && AGenreUtilisateur == 0 &&
           AIdentUtilisateur != IdentAdminServeurAnonyme &&
           AIdentUtilisateur != IdentUtilisateurIndefini;
}

Possede<TQui> TInstanciateurQuiAdministratifASUTI::Creer(TypeGenreSession, const TGUID&,
                                                         IInterface*, std::uint8_t,
                                                         std::uint32_t AIdentUtilisateur) {
    return CreerPossede<TQuiAdminServeurUTI>(FAccesBase, AIdentUtilisateur);
}

bool TRemplisseurSessionAdministratifASUTI::Concerne(ISessionUtilisateurComplete* ASession) {
    return EstQuiAdminServeurUTI(ASession->GetQui());
}

TQuiUTI* TRemplisseurSessionAdministratifASUTI::QuiUTI(ISessionUtilisateurComplete* ASession) {
    auto* qui = dynamic_cast<TQuiUTI*>(ASession->GetQui());
    if (!qui) throw std::bad_cast();
    return qui;
}

void TRemplisseurSessionAdministratifASUTI::Remplir(ISessionUtilisateurComplete* ASession) {
    TQuiUTI* qui = QuiUTI(ASession);
    Ajouter<IDroitGestionServeur>(ASession,
                                  Creer<TDroitGestionServeurAdministratifOV>(FAccesBase, qui));
    TBaseXiUTI* base = FAccesBase ? FAccesBase->GetBaseUTI() : nullptr;
    if (!base) return;
    if (base->Utilisateur &&
        base->Utilisateur->EstNumeroSuperAdministrateur(qui->GetNumeroUtilisateur()))
        Ajouter<IDroitAdministrationServeur>(
            ASession, Creer<TDroitAdministrationServeurSuperAdministrateur>());
}

void TRemplisseurSessionAdministratifASUTIOV::Remplir(ISessionUtilisateurComplete* ASession) {
    TRemplisseurSessionAdministratifASUTI::Remplir(ASession);
    TQuiUTI* qui = QuiUTI(ASession);
    Ajouter<IDroitGestionSecuriteUTI>(
        ASession, Creer<TDroitGestionSecuriteUTIAdministratifOV>(FAccesBase, qui));
    if (qui->EstAdminBasePotentiel())
        Ajouter<IDroitAdministrationUtilisateurs>(ASession,
                                                  Creer<TDroitAdministrationUtilisateurs>());
    Ajouter<IDroitsAdministrationMetier>(
        ASession, Creer<TDroitsAdministrationMetierAdministratifOV>(FAccesBase, qui));
    Ajouter<IDroitHebergement>(ASession, Creer<TDroitHebergementAdministratif>(FAccesBase, qui, 0));
}

}  // namespace vx
