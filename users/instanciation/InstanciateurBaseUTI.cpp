/*
 * Makes a users database as a pair, a base and the engine that works on it, and serves the
 * engine's needs afterwards. InstancierBase of the client form builds the base, hands it to the
 * engine together with this instanciator, then hangs the helper objects on the base and runs the
 * creation callback. The product form runs that whole sequence first, then sets the version and
 * the initial-articles managers on the engine. Formatters, file object, remote peer and detachment
 * are supplied through the other overrides, from what the constructors stored.
 */
#include "users/instanciation/InstanciateurBaseUTI.h"

#include "database/session/GestionNotificationsCommandesModifications.h"
#include "foundation/core/Exception.h"
#include "users/base/NetFichierParametresUtilisateurs.h"
#include "users/base/NetFormatterBaseUtilisateurs.h"
#include "users/fichier/InstanciateursNetTablesUTI.h"
#include "users/instanciation/GestionnairesArticlesInitiauxUTI.h"
#include "users/instanciation/ServiceSignalementNetBaseDistante.vxd.h"
#include "users/instanciation/TraceBaseUtilisateurs.h"
#include "users/tables/AbonneModificationEtatServeursUTI.h"

namespace vx {

VX_RESOURCESTRING(InstanciateurBaseUTI_RS_SignalementFermeture,
                  u"Signalement de la fermeture de la base utilisateurs au serveur");

namespace {

// Keeps the engine's receiver of modification commands as long as the
// base: the receiver registers itself with the base without being owned.
class TGardeNotificationsCommandesUTI : public TObject {
    // The macro gives the guard a class identity of its own, which InstancierBase uses as the key
    // when it registers the guard with the base.
    VX_CLASSE(TGardeNotificationsCommandesUTI, TObject)

public:
    explicit TGardeNotificationsCommandesUTI(RefPtr<TGestionNotificationsCommandesModifications> A)
        : FGestion(std::move(A)) {}

private:
    // Not read by this class: holding the reference is the point. When the guard is destroyed,
    // this reference goes with it.
    RefPtr<TGestionNotificationsCommandesModifications> FGestion;
};

}  // namespace

// --- TInstanciateurBaseUTI --------------------------------------------------------------

TInstanciateurBaseUTI::TInstanciateurBaseUTI(
    RefPtr<IInterface> ASourceSerialisation, RefPtr<IInfosApplicationNetBase> AInfosApplication,
    RefPtr<IAccesseurLectureSessionCourante> AAccesseurSession,
    RefPtr<INotifieurEventImpactantSession> ANotifieurSession,
    PGestionChiffrementAsym AGestionnaireSecrets)
    : TCustomInstanciateurBase(std::move(ASourceSerialisation), std::move(AInfosApplication),
                               nullptr),
      FAccesseurSession(std::move(AAccesseurSession)),
      FNotifieurSession(std::move(ANotifieurSession)),
      FGestionnaireSecrets(std::move(AGestionnaireSecrets)) {}

RefPtr<IListeNetFormatterClass> TInstanciateurBaseUTI::GetListeFormatters() {
    return RefPtr<IListeNetFormatterClass>(
        Creer<TListeNetFormatterClassBaseUtilisateurs>(FGestionnaireSecrets));
}

// ABase must be non-null and must really be a users engine: the cast is by reference, so another
// engine type ends in std::bad_cast rather than in a null pointer.
RefPtr<IFichierNetBase> TInstanciateurBaseUTI::CreerFichier(TNetBase* ABase) {
    return RefPtr<IFichierNetBase>(
        Creer<TNetFichierParametresUtilisateurs>(&dynamic_cast<TNetBaseUTI&>(*ABase)));
}

// --- TInstanciateurBaseUTIClient --------------------------------------------------------

TInstanciateurBaseUTIClient::TInstanciateurBaseUTIClient(
    RefPtr<IInterface> ASourceSerialisation, RefPtr<IInfosApplicationNetBase> AInfosApplication,
    RefPtr<IAccesseurLectureSessionCourante> AAccesseurSession,
    RefPtr<INotifieurEventImpactantSession> ANotifieurSession,
    PGestionChiffrementAsym AGestionnaireSecrets, std::uint8_t AOptionsBase,
    RefPtr<IFournisseurInterlocuteur> AFournisseurInterlocuteur, std::int32_t AMasqueInterlocuteur,
    TRappelCreationBaseUtilisateurs ASurCreationBase)
    : TInstanciateurBaseUTI(std::move(ASourceSerialisation), std::move(AInfosApplication),
                            std::move(AAccesseurSession), std::move(ANotifieurSession),
                            std::move(AGestionnaireSecrets)),
      FFournisseurInterlocuteur(std::move(AFournisseurInterlocuteur)),
      FMasqueInterlocuteur(AMasqueInterlocuteur),
      FOptionsBase(AOptionsBase),
      FSurCreationBase(std::move(ASurCreationBase)) {}

void TInstanciateurBaseUTIClient::InstancierBase(std::int32_t AGenreBase, TBaseXi*& ABaseXi,
                                                 TNetBase*& ANetBase) {
    // The holder gives up the base here, and until ABaseXi is set by the next statement nobody
    // else could free it: no step that can fail belongs between the two.
    TBaseXiUTI* base =
        CreerBaseXi<TBaseXiUTI>(AGenreBase, AccesseurSession(), NotifieurSession(), FOptionsBase)
            .release();
    ABaseXi = base;
    TNetBaseUTI* moteur = Creer<TNetBaseUTI>(
        AGenreBase, base, RefPtr<IPersonnalisationNetBase>(this), GetInfosApplication());
    ANetBase = moteur;
    moteur->SetFabriqueNetTables(FabriqueNetTablesUTI());
    RefPtr<TGestionNotificationsCommandesModifications> notifications(
        Creer<TGestionNotificationsCommandesModifications>(moteur));
    ObjetTenu garde(new TGardeNotificationsCommandesUTI(std::move(notifications)));
    // Read before the move: the order in which arguments are evaluated is not fixed, so asking
    // garde for its class inside the call below could find it already emptied.
    const TClass classe = &garde->ClassType();
    base->EnregistrerObjet(classe, std::move(garde));
    Creer<TAbonneModificationEtatServeursUTI>(*base);
    // Last, so that the callback finds the tables' factory, the notifications and the subscriber
    // in place. Calling an empty std::function would throw, hence the test.
    if (FSurCreationBase) FSurCreationBase(base, moteur);
}

RefPtr<IInterlocuteur> TInstanciateurBaseUTIClient::GetFournisseurInterlocuteurs() {
    if (!FFournisseurInterlocuteur) return nullptr;
    // No peer offers the capability (the server has gone): there is nothing
    // to link a base to, nor to unlink it from, and unpublishing a base
    // while its engine goes must not fail.
    try {
        // Only Exception and its descendants are turned into the answer "no peer"; an error of
        // another type still reaches the caller.
        return FFournisseurInterlocuteur->GetInterlocuteur(FMasqueInterlocuteur);
    } catch (const Exception&) {
        return nullptr;
    }
}

void TInstanciateurBaseUTIClient::DetacherInterlocuteurSecondaire(TNetBase* ABase) {
    try {
        RefPtr<IInterface> service;
        // Tested from left to right: no engine, an engine without a base, or a base without the
        // service each skip the notice silently and leave only the detachment below.
        if (ABase && ABase->GetBaseXi() &&
            ABase->GetBaseXi()->TryGetService(IServiceSignalementNetBaseDistante::IID, service))
            Supports<IServiceSignalementNetBaseDistante>(service)->SignalerFermeture();
    } catch (...) {
        // The engine also detaches while it goes: nothing may escape here,
        // and the server learns of the closing from the disconnection.
        TracerEchecBaseUtilisateurs(
            ChargerChaineRessource(InstanciateurBaseUTI_RS_SignalementFermeture),
            std::current_exception());
    }
    TInstanciateurBaseUTI::DetacherInterlocuteurSecondaire(ABase);
}

// --- TInstanciateurBaseUTIOVClient ------------------------------------------------------

void TInstanciateurBaseUTIOVClient::InstancierBase(std::int32_t AGenreBase, TBaseXi*& ABaseXi,
                                                   TNetBase*& ANetBase) {
    // Must come first, as it fills the two out arguments used below. The creation callback
    // therefore runs inside this call, before the version and the initial-articles managers are
    // set, and must not count on them.
    TInstanciateurBaseUTIClient::InstancierBase(AGenreBase, ABaseXi, ANetBase);
    auto& moteur = dynamic_cast<TNetBaseUTI&>(*ANetBase);
    moteur.DefinirVersionEtProduits(4, 0, 0);
    // Declared to the base when the engine makes its sections: before any
    // base is made or read.
    moteur.SetGestionnaireArticlesInitiaux(
        TypeGestionnaireArticlesInitiauxUTI::ServeursDonnees,
        RefPtr<IGestionnaireArticlesInitiaux>(
            Creer<TGestionnaireServeursDonneesInitiauxMonoServeur>(ABaseXi)));
    moteur.SetGestionnaireArticlesInitiaux(
        TypeGestionnaireArticlesInitiauxUTI::Utilisateurs,
        RefPtr<IGestionnaireArticlesInitiaux>(
            Creer<TGestionnaireUtilisateursInitiaux>(ABaseXi, true)));
    moteur.SetGestionnaireArticlesInitiaux(
        TypeGestionnaireArticlesInitiauxUTI::Groupes,
        RefPtr<IGestionnaireArticlesInitiaux>(
            Creer<TGestionnaireGroupesUtilisateursInitiauxOV>(ABaseXi)));
}

}  // namespace vx
