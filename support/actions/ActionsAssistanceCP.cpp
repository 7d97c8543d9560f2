/*
 * Turns the support window's context into ready-made actions. The site pages and the download each
 * compute a link from the application's information when executed, and an empty link opens
 * nothing. The call-back takes another path: it hands the HTTP sessions and an answer handler to a
 * service, which makes the request. Visibility is worked out at each call, from an option or the
 * distribution country where it is not fixed, so no action caches it.
 */
#include "support/actions/ActionsAssistanceCP.h"

#include "application/liens/LiensVelmont.h"
#include "foundation/processus/ProcessusExterne.h"
#include "foundation/values/CodeLangueCourante.h"
#include "foundation/values/Type_PaysDistribution.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "support/assistance/ServiceAccesSiteClient.h"
#include "ui/drawing/images/CacheImages.h"

namespace vx {

namespace {

constexpr TColor kCouleurEmail{1732806};
constexpr TColor kCouleurTelephone{2980973};
constexpr TColor kCouleurTelechargement{1412284};

// Passes the link on unchecked: both callers test for an empty one first.
void OuvrirLien(const String& ALien) {
    ProcessusExterne::Executer(ALien, u"", u"", u"open", false, SW_SHOW, true);
}

// Without application information the result is empty, which Execute takes as nothing to open. The
// language code is loaded at each call, not stored in the action.
String LienPage(const TypeDonneesActionAssistanceCP& ADonnees, StringView APage) {
    if (!ADonnees.InformationApplication) return {};
    return GetLienRedirectionApplication(
        ADonnees.InformationApplication.get(), APage,
        ChargerChaineRessource(CodeLangueCourante_RS_SP_CodeLangueIso639_1),
        kFlagServiceAssistance);
}

}  // namespace

// Copying the context takes a reference on each interface it holds, so these live at least as long
// as the action.
TAAS_AccederForumDiscussionCP::TAAS_AccederForumDiscussionCP(
    const TypeDonneesActionAssistanceCP& ADonnees)
    : TActionReponse(u"Forum de discussion", GetImageRessource(u"AssistanceForum"), clNone),
      FDonneesCP(ADonnees) {}

TypeGenreVisibiliteActionAssistance TAAS_AccederForumDiscussionCP::Visibilite() {
    // Read from the options at each call. When the option is off the entry is hidden, not shown
    // disabled.
    return OptionsCommunProduits().DemandeAccesForum.actif ? GVAA_Visible : GVAA_Invisible;
}

TAAS_AccederSiteVelmontCP::TAAS_AccederSiteVelmontCP(const TypeDonneesActionAssistanceCP& ADonnees,
                                                     const String& ACaption, const String& AImage,
                                                     const String& APage)
    : TActionReponse(ACaption, GetImageRessource(AImage), clNone),
      FDonneesCP(ADonnees),
      FPage(APage) {}

String TAAS_AccederSiteVelmontCP::Lien() const {
    return LienPage(FDonneesCP, FPage);
}

// The link is built once and kept in a local, so the string tested is the one opened.
void TAAS_AccederSiteVelmontCP::Execute() {
    const String lien = Lien();
    if (!lien.empty()) OuvrirLien(lien);
}

// This class and the four after it only supply a caption, a picture name and a page name, in that
// order; visibility and opening come from the base.
TAAS_AccederAideEnLigne::TAAS_AccederAideEnLigne(const TypeDonneesActionAssistanceCP& ADonnees)
    : TAAS_AccederSiteVelmontCP(ADonnees, u"Base de connaissances", u"AssistanceAide",
                                u"AssistanceAideEnLigne") {}
// Picture and page differ by case alone here: AssistanceFAQ is the picture, AssistanceFaq the
// page.
TAAS_AccederFaq::TAAS_AccederFaq(const TypeDonneesActionAssistanceCP& ADonnees)
    : TAAS_AccederSiteVelmontCP(ADonnees, u"FAQ", u"AssistanceFAQ", u"AssistanceFaq") {}
TAAS_AccederTutoriels::TAAS_AccederTutoriels(const TypeDonneesActionAssistanceCP& ADonnees)
    : TAAS_AccederSiteVelmontCP(ADonnees, u"Tutoriels vidéos", u"AssistanceTuto",
                                u"AssistanceTutoriels") {}
TAAS_AccederDocumentation::TAAS_AccederDocumentation(const TypeDonneesActionAssistanceCP& ADonnees)
    : TAAS_AccederSiteVelmontCP(ADonnees, u"Documentation", u"AssistanceDocumentation",
                                u"AssistanceDocumentation") {}
TAAS_AccederRGPD::TAAS_AccederRGPD(const TypeDonneesActionAssistanceCP& ADonnees)
    : TAAS_AccederSiteVelmontCP(ADonnees, u"RGPD", u"AssistanceRGPD", u"AssistanceRGPD") {}

TAAS_ContacterParMailCP::TAAS_ContacterParMailCP(const TypeDonneesActionAssistanceCP& ADonnees)
    : TActionService(u"Contacter l'assistance par Email", GetImageRessource(u"AssistanceEmail"),
                     kCouleurEmail),
      FDonneesCP(ADonnees) {}

TAAS_ContacterParTelephoneCP::TAAS_ContacterParTelephoneCP(
    const TypeDonneesActionAssistanceCP& ADonnees)
    : TActionService(u"Etre contacté par téléphone", GetImageRessource(u"AssistanceTel"),
                     kCouleurTelephone),
      FDonneesCP(ADonnees) {}

// The information is tested before its country is read. A country added to the enumeration stays
// hidden until it gets a case here.
TypeGenreVisibiliteActionAssistance TAAS_ContacterParTelephoneCP::Visibilite() {
    if (!FDonneesCP.InformationApplication) return GVAA_Invisible;
    switch (FDonneesCP.InformationApplication->GetPaysDistribution()) {
        case FRANCE:
        case ITALIE:
        case SUISSE:
            return GVAA_Visible;
        default:
            return GVAA_Invisible;
    }
}

void TAAS_ContacterParTelephoneCP::Execute() {
    IInformationApplication* information = FDonneesCP.InformationApplication.get();
    // Tested again because Execute does not consult Visibilite and may be called without it.
    if (!information) return;
    RefPtr<IExploitantReponseAccesSiteClient> exploitant(
        Creer<TExploitationReponseAccesSiteClientGraphique>());
    // The service stays registered with the idle services until its answer
    // has been handled.
    RefPtr<TServiceDemandeRappelTelephonique> service(
        Creer<TServiceDemandeRappelTelephonique>(FDonneesCP.SessionsHttp, exploitant));
    // The country goes as the text CodePays gives, not as the enumeration's number.
    service->DemanderRappel(
        FDonneesCP.NumeroClient,
        String(Type_PaysDistribution::CodePays(information->GetPaysDistribution())),
        information->GetNom(), information->GetVersion());
}

TAAS_AccesTelechargementMiseAJour::TAAS_AccesTelechargementMiseAJour(
    const TypeDonneesActionAssistanceCP& ADonnees)
    : TActionService(u"Télécharger la mise à jour", GetImageRessource(u"AssistanceTelechargement"),
                     kCouleurTelechargement),
      FDonneesCP(ADonnees) {}

String TAAS_AccesTelechargementMiseAJour::Lien() const {
    // Same rule as LienPage: no application information, no link.
    if (!FDonneesCP.InformationApplication) return {};
    return GetLienTelechargementMaj(FDonneesCP.InformationApplication.get(),
                                    kFlagServiceAssistance);
}

void TAAS_AccesTelechargementMiseAJour::Execute() {
    const String lien = Lien();
    if (!lien.empty()) OuvrirLien(lien);
}

}  // namespace vx
