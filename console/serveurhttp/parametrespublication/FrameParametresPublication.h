#pragma once
// The "Adresses de publication" page: the publication settings of a
// secondary server as its users database stores them (listening address
// and port, protocol, root, machine name, local addresses, public URL),
// each change sent at once (TEditionParametresPublication), the URL
// prefix's reservation and the public URL opened in a browser.
//
// TFrameParametresPublicationServeurSecondaire holds the behaviour over a
// users-base provider; TFrameOV_ParametresPublicationServeurHttp binds it
// to a web-server entity and shows the entity's article at every refresh.
//
//   auto* frame = CreerCadre<TFrameOV_ParametresPublicationServeurHttp>(owner, entite);
//
// Edit states: 0 free, 1 used (the addresses and the machine name are
// fixed), 2 in service (nothing can be changed). Whatever the state, only
// a super administrator or a user allowed on the article's data server may
// change anything.
//
// UI thread only. Sizes are written at 96 DPI and scaled with the control.

#include <cstdint>
#include <memory>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "console/serveurhttp/parametrespublication/EditionParametresPublication.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/listviews/selection/I_ListeSelec.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/tables/TableUTI_ServeurSecondaire.h"

namespace vx {

class TContenuAffAdresseIP;
class TEditionParametresPublication;
class TGestionServeurAdministreServeurHttpOV;
class TListeSelec;
class TVXButton;
class TVXCheckBox;
class TVXComboBox;
class TVXLabel;
class TVXOrnafontImage;
class TVXPanelEdit;
class TVXRadioButton;
class TVXSkinPanel;

VX_RESOURCESTRING(FrameParametresPublication_RS_PasDeBase,
                  u"Vous devez être connecté au contrôleur pour accéder à ces informations.");
VX_RESOURCESTRING(FrameParametresPublication_RS_ReserverPrefixe_S, u"Réserver le préfixe d'URL %s");
VX_RESOURCESTRING(FrameParametresPublication_RS_TitrePrefixe,
                  u"Pour pouvoir publier la base, vous devez impérativement réserver le préfixe "
                  u"de votre URL.");
VX_RESOURCESTRING(FrameParametresPublication_RS_AdressePublique, u"Adresse publique");
VX_RESOURCESTRING(FrameParametresPublication_RS_AdresseIP, u"Adresse IP :");
VX_RESOURCESTRING(FrameParametresPublication_RS_Port, u"Port d'écoute :");
VX_RESOURCESTRING(FrameParametresPublication_RS_Nom, u"Nom :");
VX_RESOURCESTRING(FrameParametresPublication_RS_Racine, u"Racine :");
VX_RESOURCESTRING(FrameParametresPublication_RS_ChoixProtocole, u"Choix du protocole :");
VX_RESOURCESTRING(FrameParametresPublication_RS_EcouterSur, u"Écouter sur :");
VX_RESOURCESTRING(FrameParametresPublication_RS_ToutesLesAdresses, u"Toutes les adresses");
VX_RESOURCESTRING(FrameParametresPublication_RS_UniquementAdresse, u"Uniquement l'adresse :");
VX_RESOURCESTRING(FrameParametresPublication_RS_Navigateur, u"Ouvrir dans un navigateur");
VX_RESOURCESTRING(FrameParametresPublication_RS_OptionsTraitement, u"Options de traitement");
VX_RESOURCESTRING(FrameParametresPublication_RS_DiffererErreur401,
                  u"Attendre la fin d'un message avant de répondre que l'authentification est "
                  u"incorrecte");
VX_RESOURCESTRING(FrameParametresPublication_RS_TailleLimite,
                  u"Rejeter les messages de plus de $1 Ko");
VX_RESOURCESTRING(FrameParametresPublication_RS_PlusieursCartes_S,
                  u"Plusieurs cartes réseaux sur le poste abritant \"%s\"");
VX_RESOURCESTRING(FrameParametresPublication_RS_UneCarte_S,
                  u"Une seule carte réseau sur le poste abritant \"%s\"");
VX_RESOURCESTRING(FrameParametresPublication_RS_UrlPublique_S, u"URL publique de \"%s\"");
VX_RESOURCESTRING(FrameParametresPublication_RS_ConfigurationHttp,
                  u"Configuration du serveur HTTP");
VX_RESOURCESTRING(FrameParametresPublication_RS_ConfigurationServiceWeb,
                  u"Configuration du Service Web");
VX_RESOURCESTRING(FrameParametresPublication_RS_Utilisee,
                  u"Cette publication est utilisée, l'adresse IP et le nom ne sont plus "
                  u"modifiables.");
VX_RESOURCESTRING(FrameParametresPublication_RS_EnService,
                  u"Cette publication est en service, elle n'est plus modifiable.");

class TFrameParametresPublicationServeurSecondaire : public TVXSkinFrame,
                                                     public IContainerListeSelec {
public:
    // The longest text the in-place entries take.
    static constexpr int kLongueurSaisie = 100;

    TFrameParametresPublicationServeurSecondaire(TComponent* AOwner,
                                                 RefPtr<IGestionBaseUtilisateurs> AFournisseur);
    ~TFrameParametresPublicationServeurSecondaire() override;

    // Shows article ANumero in edit state AEtat; ALocal: the server runs on
    // this machine (the prefix reservation and the browser are offered).
    // Without users base only the error panel shows.
    void Afficher(std::uint32_t ANumero, std::uint8_t AEtat, bool ALocal);
    // The reservation button's caption and the public URL, from the article
    // read again (a missing article raises the base's exception).
    void ActualiserPrefixeEtUrl();
    // The listening addresses offered: the article's local addresses when
    // several cards are chosen, the listen address selected.
    void RemplirAdressesEcoute(const String& AAdresseEcoute);

    // Whether the current session may change the article (computed by
    // Afficher).
    bool Modifiable() const { return FModifiable; }
    std::uint32_t NumeroServeurSecondaire() const { return FNumero; }
    std::uint8_t EtatEdition() const { return FEtat; }
    TContenuAffAdresseIP* ContenuAdresses() const { return FContenu.get(); }
    TListeSelec* ListeAdresses() const { return FListe; }

    // The handlers of the form.
    void EditPortClick(TVXPanelEdit* AChamp);
    void EditRacineClick(TVXPanelEdit* AChamp);
    void EditNomClick(TVXPanelEdit* AChamp);
    void Edit1CRAdresseIPClick();
    void EditURLServeurExterneClick();
    void EditTailleLimiteClick();
    void CBPCRUniquementAdresseChange();
    void RBPCRAdresseClick(bool AUniquement);
    void ProtocoleClick(bool AHttps);
    void RBUneCarteReseauClick();
    void RBPlusieursCartesReseauClick();
    void BtnReserverUrlClick();
    void btnNavigateurClick();

    // IContainerListeSelec: only a change of the rows matters.
    void SurChangementSelection(IListeSelec*) override {}
    void SurValidation(IListeSelec*, TypeEtatValidation) override {}
    void SurModificationLigne(IListeSelec* AListe, std::int32_t AGenre,
                              std::int32_t ALigne) override;
    void SurEdition(IListeSelec*, bool) override {}
    void SurRedimensionnement(IListeSelec*, std::int32_t, std::int32_t) override {}
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    TVXSkinPanel* PanelReseauInterne = nullptr;
    TVXLabel* LabelTitreConfiguration = nullptr;
    TVXOrnafontImage* ImageExplication = nullptr;
    TVXSkinPanel* PanelPrefixeURL = nullptr;
    TVXLabel* LabelTitrePrefixeURL = nullptr;
    TVXButton* BtnReserverUrl = nullptr;
    TVXOrnafontImage* ImageBouclier = nullptr;
    TVXSkinPanel* PanelUneCarteReseau = nullptr;
    TVXRadioButton* RBUneCarteReseau = nullptr;
    TVXLabel* LabelUneCarteReseau = nullptr;
    TVXLabel* Label1CRAdresseIP = nullptr;
    TVXLabel* Label1CRPort = nullptr;
    TVXLabel* Label1CRNom = nullptr;
    TVXLabel* Label1CRPrefixe = nullptr;
    TVXSkinPanel* Panel1CRChoixProtocole = nullptr;
    TVXLabel* Label1CRChoixProtocole = nullptr;
    TVXRadioButton* RB1CRHTTP = nullptr;
    TVXRadioButton* RB1CRHTTPS = nullptr;
    TVXPanelEdit* Edit1CRAdresseIP = nullptr;
    TVXPanelEdit* Edit1CRPort = nullptr;
    TVXPanelEdit* Edit1CRNom = nullptr;
    TVXPanelEdit* Edit1CRPrefixe = nullptr;
    TVXSkinPanel* PanelPlusieursCartesReseau = nullptr;
    TVXRadioButton* RBPlusieursCartesReseau = nullptr;
    TVXLabel* LabelPlusieursCartesReseau = nullptr;
    TVXSkinPanel* PanelPCRListe = nullptr;
    TVXSkinPanel* PanelPCRParametres = nullptr;
    TVXLabel* LabelPCREcouterSur = nullptr;
    TVXRadioButton* RBPCRToutesLesAdresses = nullptr;
    TVXRadioButton* RBPCRUniquementAdresse = nullptr;
    TVXComboBox* CBPCRUniquementAdresse = nullptr;
    TVXLabel* LabelPCRNom = nullptr;
    TVXPanelEdit* EditPCRNom = nullptr;
    TVXLabel* LabelPCRPortEcoute = nullptr;
    TVXPanelEdit* EditPCRPortEcoute = nullptr;
    TVXLabel* LabelPCRPrefixe = nullptr;
    TVXPanelEdit* EditPCRPrefixe = nullptr;
    TVXSkinPanel* PanelPCRChoixProtocole = nullptr;
    TVXLabel* LabelPCRChoixProtocole = nullptr;
    TVXRadioButton* RBPCRHTTP = nullptr;
    TVXRadioButton* RBPCRHTTPS = nullptr;
    TVXSkinPanel* PanelAccesExterieur = nullptr;
    TVXLabel* LabelURLPublique = nullptr;
    TVXLabel* LabelAdressePublique = nullptr;
    TVXButton* btnNavigateur = nullptr;
    TVXPanelEdit* EditURLServeurExterne = nullptr;
    TVXSkinPanel* PanelOptionsTraitementsSvcW = nullptr;
    TVXLabel* LabelOptionsTraitements = nullptr;
    TVXCheckBox* cbDiffererErreur401 = nullptr;
    TVXCheckBox* cbAppliquerTailleLimite = nullptr;
    TVXPanelEdit* EditTailleLimite = nullptr;
    TVXLabel* LabelTailleLimite = nullptr;
    TVXSkinPanel* PanelErreur = nullptr;
    TVXLabel* LabelErreur = nullptr;

protected:
    // Hooks of the processing options (web-service servers); nothing here.
    virtual void AfficherOptionsTraitement() {}
    // Appended to the public URL before it is opened.
    virtual String GetSuffixeUrlNavigateur() { return String(); }
    virtual void SurModificationTailleLimite() {}
    virtual void SurClicTailleLimite(TControl*) {}
    virtual void SurClicDiffererErreur401(TControl*) {}

    void Resize() override;
    // Places the fields after their labels and sizes the panels to what
    // shows.
    void Disposer();

private:
    void CreerControles();
    bool LireArticle(TypeServeurSecondaire& AArticle) const;
    bool DroitsModification(const TypeServeurSecondaire& AArticle) const;
    TEditionParametresPublication Edition() const;
    // Closes any in-place entry before a handler acts.
    static void SortirSaisie();
    // A text typed over AChamp; False when given up.
    bool Saisir(TVXPanelEdit* AChamp, String& ATexte, const TypeProcKeyOverride& AFiltre = {});
    // The enabled states from the rights, the edit state and the card
    // choice.
    void ActiverControles(std::size_t ANbAdresses);
    void ViderChampsPlusieursCartes();
    void ViderChampsUneCarte();
    void AttacherContenuListe();
    void AfficherPorts(std::uint16_t APort);
    int Px(int AValeur) const;

    RefPtr<IGestionBaseUtilisateurs> FFournisseur;
    std::uint32_t FNumero = 0;
    bool FLocal = false;
    std::uint8_t FEtat = 0;
    bool FModifiable = false;
    RefPtr<TContenuAffAdresseIP> FContenu;
    TListeSelec* FListe = nullptr;  // the frame's
};

class TFrameOV_ParametresPublicationServeurHttp
    : public TFrameParametresPublicationServeurSecondaire,
      public IActualisable {
public:
    // The provider is the entity's users-database extension. The frame
    // fills its parent and is refreshed at every pass of the entity while
    // it lives.
    TFrameOV_ParametresPublicationServeurHttp(TComponent* AOwner,
                                              TGestionServeurAdministreServeurHttpOV* AEntite);
    ~TFrameOV_ParametresPublicationServeurHttp() override;

    // The entity's article, in state 2 while published, 1 otherwise; the
    // error panel without publication extension or users base. Skipped
    // while an in-place entry is open.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

private:
    TGestionServeurAdministreServeurHttpOV* FEntite;
};

class TInstanciateurParametresPublication : public TInstanciateurFrameAS {
public:
    using TInstanciateurFrameAS::TInstanciateurFrameAS;
    // Raises when the entity is no web server.
    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;
};

// Registers the frame for the web servers' publication tab (once at
// start-up).
void InscrireCadreParametresPublication();

}  // namespace vx
