#pragma once
// TFrameParametresSecuriteAS: the web server's "Paramètres de sécurité"
// tab. It shows the HTTP security extension's settings and sends each
// change at once through it, then asks the entity for a full refresh, so
// that the extension reads the server again and the frame shows what it
// read (there is no validate button). Its address lists take a creation
// line and edits only while the publication is stopped.
//
//   onglet->Instanciateur = Creer<TInstanciateurParametresSecuriteAS>(entite, false);
//
// UI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TGestionASPublicationServeurHttp;
class TGestionASSecuriteHttp;
class TGestionServeurAdministre;
class TInterfaceurListe;
class TVXButton;
class TVXCheckBox;
class TVXCheckBoxGroupBox;
class TVXComboBox;
class TVXGroupBox;
class TVXLabel;
class TVXPanelTitre;
class TPopupMenu;
class TVXPopupMenu;
class TVXSkinListe;
class TVXSkinPanel;

VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Titre, u"Paramètres de sécurité");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_SuspendreIP,
                  u"Suspendre la connexion des adresses IP suspectes");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_TexteIP,
                  u"La connexion des adresses suspectes sera suspendue pendant");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Privilegiees, u"Liste des adresses IP privilégiées");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Filtrage, u"Filtrage adresses autorisées");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Autorisees, u"Liste des adresses IP autorisées");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_EnteteHttp,
                  u"Autoriser l'authentification par entête HTTP sur ces adresses IP");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_InfoAutorisees,
                  u"Seules les requêtes HTTP provenant de ces adresses IP seront acceptées");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Deconnexion, u"Déconnexion des utilisateurs");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Deconnexion1,
                  u"Déconnecter automatiquement un utilisateur après");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Deconnexion2, u"d'inactivité");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Debloquer, u"Débloquer les IP suspendues");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Tentatives,
                  u"Nombre de tentatives d'authentification avant suspension");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Connexions,
                  u"Consulter la liste des connexions en cours");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Blacklist, u"Consulter l'état de la blacklist");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_Nouvelle, u"Nouvelle");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_AjouterAdresse, u"Ajouter une adresse IP");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_TitreColonne, u"Adresse IP");
VX_RESOURCESTRING(FrameParametresSecuriteAS_RS_SupprimerAdresse,
                  u"Supprimer l'adresse IP sélectionnée");

class TFrameParametresSecuriteAS : public TVXSkinFrame, public IActualisable {
public:
    // AEntite outlives the frame and holds both extensions; ASansFiltrage
    // hides the accepted addresses.
    TFrameParametresSecuriteAS(TComponent* AOwner, TGestionServeurAdministre* AEntite,
                               bool ASansFiltrage);
    ~TFrameParametresSecuriteAS() override;

    // IActualisable (every pass): Afficher with the publication's state.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // The extension's settings on the controls; APublie: the publication
    // runs (lists read only, title checks off, page buttons on).
    void Afficher(bool APublie);

    // The handlers: one command each, then the entity's full refresh.
    void cbbCBDelaiInactiviteChange();
    void CheckBoxDesactiverQuarantaineIP();
    void ComboBoxInterdireIPChange();
    void ComboNbreTentativeAvantSuspension1Change();
    void GroupBoxAdressesAutoriseesCBClick();
    void ChBxAuthentificationEnteteHTTPClick();
    void VXbsSkinButtonViderListeIPSuspendues1Click();
    // The server's blacklist and connections pages in the browser.
    void ButtonIPClick();
    void ButtonProxyClick();

    // An address of a list entered over its cell (ARangee: the grid's row;
    // the creation line adds): typed again until it is an address not yet
    // listed, then sent; a refusal is shown by the extension. Always False,
    // which ends the grid's edit there.
    bool EditerAdresse(bool APrivilegiees, std::int32_t ARangee);
    // The selected row of that list removed.
    void SupprimerAdresseSelectionnee(bool APrivilegiees);
    // Each list's bin: enabled, with its hint, only while a row is
    // selected.
    void GererBoutonPoubelle();
    // The list's context menu, rebuilt as it opens: the bin's deletion
    // when a row is selected, nothing otherwise.
    void RemplirMenuContextuel(bool APrivilegiees, TPopupMenu& AMenu);

    const std::vector<String>& AdressesPrivilegiees() const { return FPrivilegiees; }
    const std::vector<String>& AdressesAutorisees() const { return FAutorisees; }

    TVXSkinPanel* PanelParametresSecurite = nullptr;
    TVXPanelTitre* PanelTitre = nullptr;
    TVXSkinPanel* PanelParametre = nullptr;
    TVXGroupBox* grpGBDeconnexionAutomatique = nullptr;
    TVXLabel* lblDeconnexionAutomatique1 = nullptr;
    TVXComboBox* cbbCBDelaiInactivite = nullptr;
    TVXLabel* lblDeconnexionAutomatique2 = nullptr;
    TVXSkinPanel* PanelBoxIP = nullptr;
    TVXCheckBoxGroupBox* GroupBoxIP = nullptr;
    TVXCheckBoxGroupBox* GroupBoxAdressesAutorisees = nullptr;
    TVXLabel* LabelTexteIP = nullptr;
    TVXComboBox* ComboBoxInterdireIP = nullptr;
    TVXLabel* ButtonNbreSuspension = nullptr;
    TVXComboBox* ComboNbreTentativeAvantSuspension1 = nullptr;
    TVXLabel* Label1 = nullptr;
    TVXSkinListe* ListeAdressesPrivilegiees = nullptr;
    TVXButton* ButtonIP = nullptr;
    TVXButton* ButtonUtilisateur = nullptr;
    TVXButton* VXbsSkinButtonViderListeIPSuspendues1 = nullptr;
    TVXLabel* LblAdressesAutorisees = nullptr;
    TVXLabel* lblInfoAdressesAutorisees = nullptr;
    TVXLabel* lblChBxAuthentificationEnteteHTTP = nullptr;
    TVXSkinListe* ListeAdressesAutorisees = nullptr;
    TVXCheckBox* ChBxAuthentificationEnteteHTTP = nullptr;

private:
    TVXSkinListe* CreerListe(TWinControl* AParent, StringView ANom, const char16_t* ANomColonne,
                             bool APrivilegiees, RefPtr<TInterfaceurListe>& ASource);
    void Charger();
    void Rafraichir();
    void OuvrirPage(const String& APage);

    TGestionServeurAdministre* FEntite;
    TGestionASPublicationServeurHttp* FPublication;
    TGestionASSecuriteHttp* FSecurite;
    std::vector<String> FPrivilegiees;
    std::vector<String> FAutorisees;
    std::vector<std::int32_t> FDureesSession;
    RefPtr<TInterfaceurListe> FSourcePrivilegiees;
    RefPtr<TInterfaceurListe> FSourceAutorisees;
    RefPtr<TVXPopupMenu> FMenuPrivilegiees;
    RefPtr<TVXPopupMenu> FMenuAutorisees;
    bool FSansFiltrage;
    bool FPublie = false;
};

class TInstanciateurParametresSecuriteAS : public TInstanciateurFrameAS {
public:
    TInstanciateurParametresSecuriteAS(TEntiteAdministrable* AEntite, bool ASansFiltrage)
        : TInstanciateurFrameAS(AEntite), FSansFiltrage(ASansFiltrage) {}
    // Raises when the entity is no administered server holding the
    // publication and security extensions.
    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;

private:
    bool FSansFiltrage;
};

// Registers the frame for the web servers' security tab (once at start-up).
void InscrireCadreParametresSecurite();

}  // namespace vx
