#pragma once
// The login token in the annex data of remote calls. The side that sends a
// call writes the token of the user on whose behalf it calls; the side that
// runs it reads the token and acts as that user for the call's duration.
//
// Block, written unless the call flags hold one of kSansJetonLogin:
//   the 16 bytes of the token (the formatter's GUID form).
// A null token is never written nor accepted: "L'accès est interdit aux
// utilisateurs non authentifiés.".
//
// Two back-ends: a remembered token (IMemorisationJetonLogin, the console's),
// which takes precedence, or a sessions manager, where the token selects the
// session made current during the call. A handler on the sessions back-end
// always requires the session's user to have authenticated (unless the
// call's flags hold kSansExigenceAuthentification), and accepts a session of
// the anonymous server administrator only from the peer it was opened for.
//
// Read from its stream form (the way a client receives its server's
// handler), a handler keeps nothing of the sessions back-end: it takes the
// memorisation named "MemorisationJetonLogin" in the reading's context, or
// else the process-wide one ("Extension non recensée %s" when there is
// none).

#include "invocation/annexes/GestionDonneesAnnexesComposee.h"
#include "invocation/erreurs/ExceptionSerialisable.h"
#include "users/login/InfosLogin.h"
#include "users/sessionutilisateur/I_GestionSessionsUtilisateurs.h"

namespace vx {

VX_RESOURCESTRING(GestionDonneesAnnexesJetonsLogin_RS_AccesInterditNonAuthentifies,
                  u"L'accès est interdit aux utilisateurs non authentifiés.");

// Call flags under which no token is written or read.
inline constexpr std::int32_t kSansJetonLogin = 0x10 | 0x100 | 0x800000;
// A call not subject to the authentication requirement.
inline constexpr std::int32_t kSansExigenceAuthentification = 0x20000;

// The account securing of a server session's user. Only whether the user
// has authenticated is used here; nothing in this program implements it.
class IGestionSecurisationCompteServeur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{59EB816C-3A10-4683-80D3-A209BC038500}");
    virtual bool UtilisateurAuthentifie() = 0;

protected:
    ~IGestionSecurisationCompteServeur() = default;
};

class TGestionDonneesAnnexesJetonsLogin : public TGestionDonneesAnnexes {
    VX_CLASSE(TGestionDonneesAnnexesJetonsLogin, TGestionDonneesAnnexes)

public:
    explicit TGestionDonneesAnnexesJetonsLogin(bool ALibererSurDernierRelease = true);

    RefPtr<IGestionSessionsUtilisateursComplete> GestionSessions;
    bool AuthentificationExigee = false;
    RefPtr<IMemorisationJetonLogin> MemorisationJeton;

    void EcrireDonneesAnnexes(IFormatter* AFormateur, std::int32_t AAutorisations) override;
    void LireDonneesAnnexes(RefPtr<ITransactionBackendServices>& ATransaction,
                            IFormatter* AFormateur, std::int32_t AAutorisations) override;

    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

// A handler on the sessions back-end, authentication required.
RefPtr<TGestionDonneesAnnexesJetonsLogin> CreerGestionDonneesAnnexesJetonsLoginSessions(
    RefPtr<IGestionSessionsUtilisateursComplete> AGestionSessions);
// A handler on a remembered token.
RefPtr<TGestionDonneesAnnexesJetonsLogin> CreerGestionDonneesAnnexesJetonsLoginMemorisation(
    RefPtr<IMemorisationJetonLogin> AMemorisation);

// Around one received call: what was current before is kept and put back.
class TTransactionBackendServicesJetonLogin
    : public Implements<TObjetInterfacable, ITransactionBackendServices> {
public:
    // AIdDemandeur: the peer the call comes from (null when unknown).
    TTransactionBackendServicesJetonLogin(RefPtr<TGestionDonneesAnnexesJetonsLogin> AGestion,
                                          const TGUID& AJeton, bool AAuthentificationExigee,
                                          const TGUID& AIdDemandeur);

    // Acts as the token's user; when that is refused, nothing stays changed.
    void Debuter(IJournalInvocationsServices* AJournal) override;
    void Terminer(bool ASucces) override;

private:
    void Refuser();

    RefPtr<TGestionDonneesAnnexesJetonsLogin> FGestion;
    TGUID FJeton;
    bool FAuthentificationExigee;
    TGUID FIdDemandeur;
    TypeContexteSessionCourante FContexteSauve;
};

// Declares the class to the meta-information registry, so that a handler
// of this class can be read (idempotent).
void DeclarerGestionDonneesAnnexesJetonsLogin();

}  // namespace vx
