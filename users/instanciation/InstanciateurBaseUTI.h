#pragma once
// The makers of users databases. A holder never builds a users base and
// its engine by hand: an instanciator makes the pair and customises the
// engine (formatter list on the database files' secrets manager, the
// ".profils" file object, the serialisation context, the remote peer).
//
// TInstanciateurBaseUTI: what every users database needs.
// TInstanciateurBaseUTIClient: a copy of a server's users database reached
//   through the peer that a provider gives for a capability mask; when the
//   copy lets go of its server, the server is told that it closes
//   (IServiceSignalementNetBaseDistante), when it offers that.
// TInstanciateurBaseUTIOVClient: the product's client instanciator, which
//   fixes the version and product of the engine and gives it the
//   initial-articles managers.
//
// The pair belongs to the caller of InstancierBase (the engine goes first);
// each out argument is set as soon as its object exists, so that a failure
// of a later step leaves the caller what to free. The objects registered
// with the base (the notifications manager of the commands, the servers'
// state subscriber) go with the base. Everything runs on the holder's
// thread.

#include <cstdint>
#include <functional>

#include "database/base/SessionsUtilisateurs.h"
#include "database/instanciation/InstanciateurBase.h"
#include "invocation/recherche/FournisseurInterlocuteur.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"
#include "users/base/NetBaseUTI.h"

namespace vx {

// Capability masks the console's holders ask of the server's peer.
inline constexpr std::int32_t kMasqueInterlocuteurAdministrationUtilisateurs = 1024;
inline constexpr std::int32_t kMasqueInterlocuteurClientControleur = 4;

// Called once a pair exists.
using TRappelCreationBaseUtilisateurs = std::function<void(TBaseXiUTI*, TNetBaseUTI*)>;

class TInstanciateurBaseUTI : public TCustomInstanciateurBase {
public:
    TInstanciateurBaseUTI(RefPtr<IInterface> ASourceSerialisation,
                          RefPtr<IInfosApplicationNetBase> AInfosApplication,
                          RefPtr<IAccesseurLectureSessionCourante> AAccesseurSession,
                          RefPtr<INotifieurEventImpactantSession> ANotifieurSession,
                          PGestionChiffrementAsym AGestionnaireSecrets);

    // A new list each time, on the secrets manager.
    RefPtr<IListeNetFormatterClass> GetListeFormatters() override;
    // The ".profils" file object.
    RefPtr<IFichierNetBase> CreerFichier(TNetBase* ABase) override;

    const PGestionChiffrementAsym& GestionnaireSecrets() const { return FGestionnaireSecrets; }

protected:
    const RefPtr<IAccesseurLectureSessionCourante>& AccesseurSession() const {
        return FAccesseurSession;
    }
    const RefPtr<INotifieurEventImpactantSession>& NotifieurSession() const {
        return FNotifieurSession;
    }

private:
    RefPtr<IAccesseurLectureSessionCourante> FAccesseurSession;
    RefPtr<INotifieurEventImpactantSession> FNotifieurSession;
    PGestionChiffrementAsym FGestionnaireSecrets;
};

class TInstanciateurBaseUTIClient : public TInstanciateurBaseUTI {
public:
    TInstanciateurBaseUTIClient(RefPtr<IInterface> ASourceSerialisation,
                                RefPtr<IInfosApplicationNetBase> AInfosApplication,
                                RefPtr<IAccesseurLectureSessionCourante> AAccesseurSession,
                                RefPtr<INotifieurEventImpactantSession> ANotifieurSession,
                                PGestionChiffrementAsym AGestionnaireSecrets,
                                std::uint8_t AOptionsBase,
                                RefPtr<IFournisseurInterlocuteur> AFournisseurInterlocuteur,
                                std::int32_t AMasqueInterlocuteur,
                                TRappelCreationBaseUtilisateurs ASurCreationBase = nullptr);

    // The base (TBaseXiUTI with the options), its engine (TNetBaseUTI
    // customised by this instanciator, with the tables' file forms), the
    // engine's receiver of the
    // server's modification commands and the servers' state subscriber;
    // then the creation callback, when there is one.
    void InstancierBase(std::int32_t AGenreBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
    // The provider's peer for the mask (the peer itself when it offers the
    // capability, else a connected peer that does).
    RefPtr<IInterlocuteur> GetFournisseurInterlocuteurs() override;
    // Tells the server that its copy closes, when the base offers the
    // service, then detaches. A failed notice does not keep the copy bound
    // to its server: it is traced and the detachment goes on.
    void DetacherInterlocuteurSecondaire(TNetBase* ABase) override;

    std::uint8_t OptionsBase() const { return FOptionsBase; }
    std::int32_t MasqueInterlocuteur() const { return FMasqueInterlocuteur; }

private:
    RefPtr<IFournisseurInterlocuteur> FFournisseurInterlocuteur;
    std::int32_t FMasqueInterlocuteur;
    std::uint8_t FOptionsBase;
    TRappelCreationBaseUtilisateurs FSurCreationBase;
};

class TInstanciateurBaseUTIOVClient : public TInstanciateurBaseUTIClient {
public:
    using TInstanciateurBaseUTIClient::TInstanciateurBaseUTIClient;

    // Then version 8.0.12.0 of product 4, accepting no other product, and
    // the initial-articles managers of the data servers, users and groups.
    void InstancierBase(std::int32_t AGenreBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
};

}  // namespace vx
