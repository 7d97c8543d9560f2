#pragma once
// A users database as the test server keeps it, and as a console keeps its
// copy: the base and its engine at the current version, loaded, with a
// command journal. Their persistent tables are the users database's file
// forms, the enciphered tables under the base's own secret, as a server
// writes them: what the server sends (the whole base, a modification
// command) is what a console's base reads. The secret's block opens with
// the test server's asymmetric keys (ServiceChiffrementAsymEssai.h). A copy
// starts without a secret: it takes the one of the whole base it reads, or
// adopts the server's block.
//
// The server's side (TBaseUtilisateursEssai::Serveur) runs each service
// call in a transaction and hands the commands of a committed one to its
// emitter; the console's copy (::Copie) applies the streams it is given.

#include <cstdint>
#include <functional>
#include <memory>

#include "database/base/SessionsUtilisateurs.h"
#include "database/transactions/NetBaseTrans.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/NetBaseUTI.h"

namespace vx::essai {

// The product of the test server's users database.
inline constexpr std::uint8_t kProduitBaseUtilisateursEssai = 4;

class TBaseUtilisateursEssai {
public:
    // Where a committed call's commands go: their "CMD" blocks one after
    // the other, and the peer whose request made them (null when none).
    using TEmetteur = std::function<void(const Octets& AFlux, const TGUID& ASource)>;

    // The server's database: emits the commands of every committed change.
    static std::unique_ptr<TBaseUtilisateursEssai> Serveur(TEmetteur AEmetteur);
    // A console's copy: changed only by the streams it applies. Its
    // GetSessionCourante reads ASessionConsole (none when nil), as the
    // console's base reads the session its user opened.
    static std::unique_ptr<TBaseUtilisateursEssai> Copie(
        RefPtr<IAccesseurLectureSessionCourante> ASessionConsole = nullptr);

    ~TBaseUtilisateursEssai();
    TBaseUtilisateursEssai(const TBaseUtilisateursEssai&) = delete;
    TBaseUtilisateursEssai& operator=(const TBaseUtilisateursEssai&) = delete;

    TBaseXiUTI& Base() const { return *FBase; }
    TNetBaseUTI& Moteur() const { return *FMoteur; }

    // Runs AOperation as one server call: in a transaction committed when
    // it returns (its commands then go out together) and rolled back when
    // it raises (nothing goes out, the exception goes on).
    void Executer(const std::function<void()>& AOperation);

    // The secret block of this base, as its file holds it.
    Octets BlocSecret() const;
    // Whether the base has a secret: a server's always, a copy's once it
    // read a whole base or adopted a block.
    bool ConnaitSecret() const;
    // Takes the secret of another base's block (its enciphered records then
    // read here).
    void AdopterSecret(const Octets& ABloc);

    // Applies a stream of commands another process emitted.
    void AppliquerCommandes(const Octets& AFlux);

    // The session of the call in progress, when the server runs its calls
    // as user sessions (nil otherwise): the doubles that check the caller's
    // rights ask it.
    void SetSessions(RefPtr<IAccesseurLectureSessionCourante> ASessions) {
        FSessions = std::move(ASessions);
    }
    IAccesseurLectureSessionCourante* Sessions() const { return FSessions.get(); }

    // Run with a service method's name before the doubles that let a test
    // refuse a call do it (the secondary servers' changes): it raises the
    // refusal the test armed. None by default.
    using TVerificationAppel = std::function<void(StringView AMethode)>;
    void SetVerificationAppel(TVerificationAppel AVerification) {
        FVerificationAppel = std::move(AVerification);
    }
    void VerifierAppel(StringView AMethode) const {
        if (FVerificationAppel) FVerificationAppel(AMethode);
    }

private:
    TBaseUtilisateursEssai(RefPtr<IAccesseurLectureSessionCourante> ASessionConsole,
                           bool ASecretPropre);

    PGestionChiffrementAsym FGestionSecret;
    std::unique_ptr<TBaseXiUTI> FBase;
    RefPtr<TNetBaseUTI> FMoteur;
    RefPtr<IInterface> FDestinataire;
    RefPtr<IAccesseurLectureSessionCourante> FSessions;
    TVerificationAppel FVerificationAppel;
};

}  // namespace vx::essai
