/*
 * Binds the support actions to one administered server and lists them for the support window. The
 * provider gathers the shared services once, in its constructor, then builds new action objects
 * from them at each request. Visibility tests only the connection, while execution goes through
 * the login check where one is required. The server is held everywhere as a plain pointer, so it
 * must outlive the provider and the actions made from it.
 */
#include "console/assistance/ActionsAssistanceAdminServeur.h"

#include "console/entites/EntiteAdministrable.h"
#include "foundation/values/Type_PaysDistribution.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "support/assistance/ServiceAccesSiteClient.h"
#include "support/capture/PieceJointeCaptureEcran.h"
#include "support/dialogue/FicheCourrierAssistance.h"

namespace vx {

// Used by the Visibilite methods: it reads the connection state and does not start the login
// check, so displaying the actions cannot prompt for a login. A null entity gives false.
bool EntiteAssistanceConnectee(TEntiteAdministrable* AEntite) {
    return AEntite && AEntite->EstConnecte();
}

// Used by the Execute methods, since the check may prompt. The null test comes first, so an action
// without a server simply does nothing.
bool EntiteAssistanceAuthentifiee(TEntiteAdministrable* AEntite) {
    return AEntite && AEntite->VerifierAuthentification();
}

TAAS_AccederForumDiscussionAdminServeur::TAAS_AccederForumDiscussionAdminServeur(
    const TypeDonneesActionAssistanceCP& ADonneesCP,
    const TypeDonneesActionAssistanceAdminServeur& ADonnees)
    : TAAS_AccederForumDiscussionCP(ADonneesCP),
      FDonneesAdminServeur(ADonnees.EntiteAdministrable) {}

// Both conditions must hold: a forum the base class shows is still hidden when the server is
// disconnected. The base class is asked first, and the connection is not read if it already says
// no.
TypeGenreVisibiliteActionAssistance TAAS_AccederForumDiscussionAdminServeur::Visibilite() {
    return TAAS_AccederForumDiscussionCP::Visibilite() == GVAA_Visible &&
                   EntiteAssistanceConnectee(FDonneesAdminServeur)
               ? GVAA_Visible
               : GVAA_Invisible;
}

void TAAS_AccederForumDiscussionAdminServeur::Execute() {
    if (!EntiteAssistanceAuthentifiee(FDonneesAdminServeur)) return;
    // Country, name and version below all come from this object, so without it the request is
    // dropped silently, even after a successful login.
    IInformationApplication* information = FDonneesCP.InformationApplication.get();
    if (!information) return;
    // The service stays registered with the idle services until its answer
    // has been handled.
    RefPtr<TServiceDemandeAccesForum> service(Creer<TServiceDemandeAccesForum>(
        FDonneesCP.SessionsHttp, RefPtr<IExploitantReponseAccesSiteClient>(
                                     Creer<TExploitationReponseAccesSiteClientGraphique>())));
    service->DemanderAcces(
        FDonneesCP.NumeroClient,
        String(Type_PaysDistribution::CodePays(information->GetPaysDistribution())),
        information->GetNom(), information->GetVersion(), true);
}

TAAS_ContacterParMailAdminServeur::TAAS_ContacterParMailAdminServeur(
    const TypeDonneesActionAssistanceCP& ADonneesCP,
    const TypeDonneesActionAssistanceAdminServeur& ADonnees)
    : TAAS_ContacterParMailCP(ADonneesCP), FDonneesAdminServeur(ADonnees.EntiteAdministrable) {}

// Unlike the forum and the call-back, this does not consult the inherited visibility; the
// connection alone decides.
TypeGenreVisibiliteActionAssistance TAAS_ContacterParMailAdminServeur::Visibilite() {
    return EntiteAssistanceConnectee(FDonneesAdminServeur) ? GVAA_Visible : GVAA_Invisible;
}

RefPtr<IPieceJointeCourrierAssistance> TAAS_ContacterParMailAdminServeur::CreerCapture() {
    return RefPtr<IPieceJointeCourrierAssistance>(Creer<TPieceJointeCaptureEcran>());
}

// Both e-mail actions send their request through this method, so an override changes the two
// together.
void TAAS_ContacterParMailAdminServeur::LancerCourrier(
    const TypePiecesJointesCourrierAssistance& APieces) {
    LancerCourrierAssistance(FDonneesCP.InformationApplication, FDonneesCP.SessionsHttp,
                             FDonneesCP.Attente, nullptr, APieces, objSansBaseJointe);
}

// Makes no login check; the derived web server action adds it. The capture is an argument of the
// call, so it is made before the dialog can open.
void TAAS_ContacterParMailAdminServeur::Execute() {
    LancerCourrier({CreerCapture()});
}

void TAAS_ContacterParMailAdminServeurOV::Execute() {
    // The picture is taken only for a request that will be made.
    if (!EntiteAssistanceAuthentifiee(FDonneesAdminServeur)) return;
    LancerCourrier({CreerCapture()});
}

TAAS_ContacterParTelephoneAdminServeur::TAAS_ContacterParTelephoneAdminServeur(
    const TypeDonneesActionAssistanceCP& ADonneesCP,
    const TypeDonneesActionAssistanceAdminServeur& ADonnees)
    : TAAS_ContacterParTelephoneCP(ADonneesCP),
      FDonneesAdminServeur(ADonnees.EntiteAdministrable) {}

// Same rule as the forum: the inherited answer and the connection must both agree, otherwise the
// action is hidden.
TypeGenreVisibiliteActionAssistance TAAS_ContacterParTelephoneAdminServeur::Visibilite() {
    return TAAS_ContacterParTelephoneCP::Visibilite() == GVAA_Visible &&
                   EntiteAssistanceConnectee(FDonneesAdminServeur)
               ? GVAA_Visible
               : GVAA_Invisible;
}

// Only the login check is added here; the request itself stays in the base class, which is not
// reached when the check fails.
void TAAS_ContacterParTelephoneAdminServeur::Execute() {
    if (!EntiteAssistanceAuthentifiee(FDonneesAdminServeur)) return;
    TAAS_ContacterParTelephoneCP::Execute();
}

// With a null entity the application information keeps its default value, and the server-bound
// actions receive a null pointer, which their own tests handle.
TFournisseurActionsAssistanceAdminServeurOV::TFournisseurActionsAssistanceAdminServeurOV(
    TEntiteAdministrable* AEntite, String AImage)
    : FImage(std::move(AImage)) {
    if (AEntite) FDonneesCP.InformationApplication = AEntite->InformationApplication();
    FDonneesCP.EnModeClient = false;
    const TDictionnaireExtensions& extensions =
        TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
    // The results of these lookups are ignored: a service the program did not register does not
    // stop the provider from being built.
    extensions.TryGet(FDonneesCP.ConsultationEtatModeExclusif);
    extensions.TryGet(FDonneesCP.Attente);
    extensions.TryGet(FDonneesCP.SessionsHttp);
    // Copies the pointer without taking ownership; each server-bound action then copies it again
    // from this structure.
    FDonneesAdminServeur.EntiteAdministrable = AEntite;
}

// The caller owns the new list, whose order is the order of insertion. Only the forum depends on
// the server; the pages after it receive the common data alone.
ActionsAssistance TFournisseurActionsAssistanceAdminServeurOV::GetReponses() {
    ActionsAssistance actions;
    actions.push_back(std::make_unique<TAAS_AccederForumDiscussionAdminServeurOV>(
        FDonneesCP, FDonneesAdminServeur));
    actions.push_back(std::make_unique<TAAS_AccederAideEnLigne>(FDonneesCP));
    actions.push_back(std::make_unique<TAAS_AccederFaq>(FDonneesCP));
    actions.push_back(std::make_unique<TAAS_AccederTutoriels>(FDonneesCP));
    actions.push_back(std::make_unique<TAAS_AccederDocumentation>(FDonneesCP));
    actions.push_back(std::make_unique<TAAS_AccederRGPD>(FDonneesCP));
    return actions;
}

// Nothing is filtered here: without a connected server the e-mail and the call-back are still in
// the list, and their Visibilite reports them invisible. The caller therefore has to ask each
// action before showing it.
ActionsAssistance TFournisseurActionsAssistanceAdminServeurOV::GetServices() {
    ActionsAssistance actions;
    actions.push_back(
        std::make_unique<TAAS_ContacterParMailAdminServeurOV>(FDonneesCP, FDonneesAdminServeur));
    actions.push_back(
        std::make_unique<TAAS_ContacterParTelephoneAdminServeur>(FDonneesCP, FDonneesAdminServeur));
    actions.push_back(std::make_unique<TAAS_AccesTelechargementMiseAJour>(FDonneesCP));
    return actions;
}

}  // namespace vx
