#pragma once
// TFicheConfigClientsHttp: the dialog "Configuration HTTP". It holds no
// copy of the configuration: it reads and changes everything through the
// sessions' configuration interface and redraws itself from it at every
// change notification, whoever made the change.
//
//   std::unique_ptr<TFicheConfigClientsHttp> f(
//       CreerVXForm<TFicheConfigClientsHttp>(parent, sessions, attente, false));
//   f->ShowModal();
//
// UI thread only.

#include "foundation/core/ChaineRessource.h"
#include "http/ecrans/FenetresSelecConfigClientsHttp.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TBoutonBouclier;
class TListeSelec;
class TVXButton;
class TVXCheckBox;
class TVXEdit;
class TVXLabel;
class TVXPanelTitre;
class TVXRadioButton;

VX_RESOURCESTRING(FicheConfigClientsHttp_RS_Titre, u"Configuration HTTP");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_ChoixProxy, u"Choix du serveur proxy");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_CopierVersSysteme,
                  u"Copier ces paramètres vers ceux par défaut du système");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_UrlADefinir, u"(adresse à définir)");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_Authentification,
                  u"Serveurs proxy pour lesquels des authentifiants sont enregistrés");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_AucunAuthentifiant,
                  u"Aucun authentifiant n'est enregistré pour l'instant");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_TitreColonne, u"Serveurs proxy avec authentifiants");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_SecuriteHttps, u"Sécurité des requêtes HTTPS");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_VersionsTLSDuSysteme,
                  u"Autoriser les anciennes versions de TLS (moins sécurisées)");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_Tester, u"Tester la configuration");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_Fermer, u"Fermer");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_TestConfigurationCourante,
                  u"Test de la configuration courante");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_AucuneSuggestion,
                  u"Aucune meilleure configuration n'a été trouvée.");

class TFicheConfigClientsHttp : public TVXSkinForm, public IAbonneChangementConfigClientsHttp {
public:
    // The background of fields that cannot be changed.
    static constexpr TColor kCouleurLectureSeule{0xEDEDED};

    TFicheConfigClientsHttp(TComponent* AOwner, RefPtr<ISessionsClientsHttp> ASessions,
                            RefPtr<IAttente> AAttente, bool ARechercherAutresConfig);
    ~TFicheConfigClientsHttp() override;

    // IAbonneChangementConfigClientsHttp
    void SurChangementConfig() override { Actualiser(); }
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // Every control from the configuration; the radios and the box are set
    // without their click.
    void Actualiser();

    void Dispatch(TMessage& AMessage) override;
    // Shown: the search asked at opening is posted to come once it appears.
    void DoShow() override;

    TVXPanelTitre* ptChoixProxy = nullptr;
    TVXRadioButton* rbConfigSysteme = nullptr;
    TVXLabel* lbProxyHttpSysteme = nullptr;
    TVXEdit* edProxyHttpSysteme = nullptr;
    TVXLabel* lbProxyHttpsSysteme = nullptr;
    TVXEdit* edProxyHttpsSysteme = nullptr;
    TVXLabel* lbTabExceptionsProxiesSysteme = nullptr;
    TVXEdit* edTabExceptionsProxiesSysteme = nullptr;
    TVXRadioButton* rbConfigVelmont = nullptr;
    TVXLabel* lbProxyHttpVelmont = nullptr;
    TVXEdit* edProxyHttpVelmont = nullptr;
    TVXButton* btnProxyHttpVelmont = nullptr;
    TVXLabel* lbProxyHttpsVelmont = nullptr;
    TVXEdit* edProxyHttpsVelmont = nullptr;
    TVXButton* btnProxyHttpsVelmont = nullptr;
    TVXLabel* lbTabExceptionsProxiesVelmont = nullptr;
    TVXEdit* edTabExceptionsProxiesVelmont = nullptr;
    TVXButton* btnTabExceptionsProxiesVelmont = nullptr;
    // With the elevation shield when the user is not an administrator.
    TBoutonBouclier* btnCopierConfigVelmontVersConfigSysteme = nullptr;
    TVXRadioButton* rbUrlConfigProxies = nullptr;
    TVXEdit* edUrlConfigProxies = nullptr;
    TVXButton* btnUrlConfigProxies = nullptr;
    TVXRadioButton* rbWpad = nullptr;
    TVXPanelTitre* ptAuthentification = nullptr;
    TListeSelec* lstProxiesAvecInfoAuth = nullptr;
    TVXPanelTitre* ptAnciennesVersionsTLS = nullptr;
    TVXCheckBox* cbAnciennesVersionsTLS = nullptr;
    TVXButton* btnTester = nullptr;
    TVXButton* btnFermer = nullptr;

    // The handlers, for the tests as for the controls.
    void btnProxyHttpVelmontClick();
    void btnProxyHttpsVelmontClick();
    void btnTabExceptionsProxiesVelmontClick();
    void btnUrlConfigProxiesClick();
    void btnCopierConfigVelmontVersConfigSystemeClick();
    void btnTesterClick();
    // The search at opening (the message the form posts to itself when shown).
    void RechercherALOuverture();

    static constexpr std::uint32_t kMessageRechercherAutresConfig = 1124;

private:
    void Construire();
    void Rechercher(bool AAvecMessageSiAucune);
    TVXEdit* EditLectureSeule(int X, int Y, int ALargeur, const String& AIndicatif);

    RefPtr<ISessionsClientsHttp> FSessions;
    RefPtr<IAttente> FAttente;
    bool FRechercherAutresConfig;
    TColor FCouleurLectureSeule = kCouleurLectureSeule;
    TColor FCouleurSaisie;
    String FLibelleConfigSysteme;
    RefPtr<TContenuSelec> FContenuAuth;
};

// Registers the dialog's show with the graphical sessions.
void InscrireFicheConfigClientsHttp();

}  // namespace vx
