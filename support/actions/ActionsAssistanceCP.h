#pragma once
// The ready-made support actions the products share. Each gets the
// context of the support window (TypeDonneesActionAssistanceCP, copied);
// any member may be nil, and the actions below use the application's
// information and the HTTP sessions. Their pictures are the image cache's.
//
// The site pages open the maker's redirect link for the application
// (produit, page, version, distribution country, "fr" and the flag
// "ServiceAssistance"); the call-back asks the customer site
// (ServiceAccesSiteClient.h) with the installation's customer number.
// The forum and the e-mail contact have no effect of their own: the
// administered servers' variants give them one.

#include "application/identite/I_InformationApplication.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "database/base/ConsultationEtatModeExclusif.h"
#include "database/base/SessionsUtilisateurs.h"
#include "foundation/services/I_Attente.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "support/actions/ActionAssistance.h"

namespace vx {

struct TypeDonneesActionAssistanceCP {
    bool EnModeClient = false;
    RefPtr<IAttente> Attente;
    RefPtr<IConsultationEtatModeExclusif> ConsultationEtatModeExclusif;
    RefPtr<IInformationApplication> InformationApplication;
    RefPtr<ISessionsClientsHttp> SessionsHttp;
    RefPtr<IGestionTraitementDiffere> GestionTraitementDiffere;
    RefPtr<IAccesseurLectureSessionCourante> AccesseurSessionUtilisateur;
    // The installation's customer number, sent by the actions that need it.
    String NumeroClient;
};

// The flag of the links the support window opens.
inline constexpr const char16_t* kFlagServiceAssistance = u"ServiceAssistance";

class TAAS_AccederForumDiscussionCP : public TActionReponse {
public:
    explicit TAAS_AccederForumDiscussionCP(const TypeDonneesActionAssistanceCP& ADonnees);
    // Visible while the common option DemandeAccesForum.actif is on.
    TypeGenreVisibiliteActionAssistance Visibilite() override;

protected:
    TypeDonneesActionAssistanceCP FDonneesCP;
};

// A page of the maker's site.
class TAAS_AccederSiteVelmontCP : public TActionReponse {
public:
    TAAS_AccederSiteVelmontCP(const TypeDonneesActionAssistanceCP& ADonnees, const String& ACaption,
                              const String& AImage, const String& APage);
    TypeGenreVisibiliteActionAssistance Visibilite() override { return GVAA_Visible; }
    void Execute() override;
    // The link Execute opens.
    String Lien() const;

protected:
    TypeDonneesActionAssistanceCP FDonneesCP;
    String FPage;
};

class TAAS_AccederAideEnLigne : public TAAS_AccederSiteVelmontCP {
public:
    explicit TAAS_AccederAideEnLigne(const TypeDonneesActionAssistanceCP& ADonnees);
};
class TAAS_AccederFaq : public TAAS_AccederSiteVelmontCP {
public:
    explicit TAAS_AccederFaq(const TypeDonneesActionAssistanceCP& ADonnees);
};
class TAAS_AccederTutoriels : public TAAS_AccederSiteVelmontCP {
public:
    explicit TAAS_AccederTutoriels(const TypeDonneesActionAssistanceCP& ADonnees);
};
class TAAS_AccederDocumentation : public TAAS_AccederSiteVelmontCP {
public:
    explicit TAAS_AccederDocumentation(const TypeDonneesActionAssistanceCP& ADonnees);
};
class TAAS_AccederRGPD : public TAAS_AccederSiteVelmontCP {
public:
    explicit TAAS_AccederRGPD(const TypeDonneesActionAssistanceCP& ADonnees);
};

class TAAS_ContacterParMailCP : public TActionService {
public:
    explicit TAAS_ContacterParMailCP(const TypeDonneesActionAssistanceCP& ADonnees);

protected:
    TypeDonneesActionAssistanceCP FDonneesCP;
};

class TAAS_ContacterParTelephoneCP : public TActionService {
public:
    explicit TAAS_ContacterParTelephoneCP(const TypeDonneesActionAssistanceCP& ADonnees);
    // Visible for a distribution in France, Italy or Switzerland.
    TypeGenreVisibiliteActionAssistance Visibilite() override;
    // Raises, before anything is sent, when the customer site's address or
    // secret is missing.
    void Execute() override;

protected:
    TypeDonneesActionAssistanceCP FDonneesCP;
};

class TAAS_AccesTelechargementMiseAJour : public TActionService {
public:
    explicit TAAS_AccesTelechargementMiseAJour(const TypeDonneesActionAssistanceCP& ADonnees);
    TypeGenreVisibiliteActionAssistance Visibilite() override { return GVAA_Visible; }
    void Execute() override;
    String Lien() const;

protected:
    TypeDonneesActionAssistanceCP FDonneesCP;
};

}  // namespace vx
