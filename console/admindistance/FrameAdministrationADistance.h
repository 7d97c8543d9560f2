#pragma once
// TFrameAdministrationADistance: the tab "Administration à distance" of a
// server on the console's own machine. It shows whether consoles of other
// machines are accepted, the TCP port they use and the IP address blocks
// they may come from, and sends every change to the server at once
// (IServiceASAdministrationDistance, through the entity). Nothing is kept
// here but a copy of the blocks being edited: after each change the
// extension reads the server's state again and the frame shows that, so
// that a setting the server refused never stays on screen.
//
//   onglet->Instanciateur = Creer<TInstanciateurFrameAdministrationADistance>(serveur);
//
// The frame refreshes with every pass of the entity's refresh service while
// it exists, except while one of its own dialogs or boxes is open: the
// display catches up when it closes. Such a dialog runs a loop of its own,
// in which the frame may be freed; nothing of it is touched afterwards.
// UI thread only.

#include <cstdint>
#include <memory>
#include <utility>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/adressesip/EditionBlocsIp.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TGestionASAdministrationADistance;
class TGestionServeurAdministre;
class TInterfaceurListe;
class TVXButton;
class TVXCheckBox;
class TVXLabel;
class TVXPanelEdit;
class TVXPanelTitre;
class TVXSkinListe;
class TVXSkinPanel;

// The tab of the entity that offers it.
inline constexpr char16_t kIdOngletAdministrationDistance[] = u"ADMINISTRATIONDISTANCE";
inline constexpr char16_t kIconeOngletAdministrationDistance[] = u"ConsoleServeurDistant";
VX_RESOURCESTRING(FrameAdministrationADistance_RS_Onglet, u"Administration à distance");

VX_RESOURCESTRING(FrameAdministrationADistance_RS_Autoriser,
                  u"Autoriser l'administration à distance");
VX_RESOURCESTRING(FrameAdministrationADistance_RS_Port, u"Port d'administration TCP");
VX_RESOURCESTRING(FrameAdministrationADistance_RS_HintModifier,
                  u"Pour modifier cette valeur, veuillez cocher l'option \"Configurer "
                  u"l'administration\"");
VX_RESOURCESTRING(FrameAdministrationADistance_RS_Politique, u"Paramètres de sécurité");
VX_RESOURCESTRING(FrameAdministrationADistance_RS_Defaut, u"Valeurs par défaut");
VX_RESOURCESTRING(FrameAdministrationADistance_RS_InfoSecurite,
                  u"Définissez les blocs d'adresses IP autorisées à se connecter au serveur à "
                  u"distance :");
VX_RESOURCESTRING(FrameAdministrationADistance_RS_AucuneAdresse,
                  u"Vous n'avez défini aucun bloc d'adresses IP : personne n'est autorisé à se "
                  u"connecter au serveur à distance");
VX_RESOURCESTRING(FrameAdministrationADistance_RS_TitreBloc, u"Bloc d'adresses IP");
VX_RESOURCESTRING(FrameAdministrationADistance_RS_AjouterBloc, u"Ajouter un bloc d'adresses IP");
VX_RESOURCESTRING(FrameAdministrationADistance_RS_ImpossibleActiver,
                  u"Impossible d'activer l'administration à distance");
VX_RESOURCESTRING(FrameAdministrationADistance_RS_ImpossibleDesactiver,
                  u"Impossible de désactiver l'administration à distance");

class TFrameAdministrationADistance : public TVXSkinFrame, public IActualisable {
public:
    // AEntite: the server, which outlives the frame; its extension is made
    // when it has none yet.
    TFrameAdministrationADistance(TComponent* AOwner, TGestionServeurAdministre* AEntite);
    ~TFrameAdministrationADistance() override;

    // IActualisable: shows the extension's values again (once the dialog
    // open, if any, has closed).
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // The extension's settings, blocks and error text put on the controls.
    void Afficher();

    // The box's new state sent with the current address and port.
    void chkActiverClick();
    // The in-place port entry over the panel; a validated port is sent
    // with the current state and address.
    void VXPanelEditPortClick();
    // The server's defaults put back.
    void btnDefautClick();
    // The range dialog on the block shown at AIndiceBloc (past the blocks:
    // a new one); validated, the server gets the resulting ranges. The
    // block is found again by its addresses in the ranges known when the
    // dialog closes (gone meanwhile: the entry is added). True when it was
    // validated and the frame still exists.
    bool EditerBloc(int AIndiceBloc);
    // The block shown at AIndiceBloc taken out and the remaining ranges
    // sent (nothing outside the blocks).
    void SupprimerBloc(int AIndiceBloc);

    const TypeEditionBlocsIp& Edition() const { return FEdition; }

    TVXPanelTitre* VXPanelTitre = nullptr;
    TVXCheckBox* chkAutoriser = nullptr;
    TVXLabel* lblPort = nullptr;
    TVXPanelEdit* VXPanelEditPort = nullptr;
    TVXLabel* lblPolitique = nullptr;
    TVXButton* btnDefaut = nullptr;
    TVXLabel* lblInfoSecurite = nullptr;
    TVXSkinListe* VXSkinListe1 = nullptr;
    TVXLabel* LabelAucuneAdresseDefinie = nullptr;
    TVXLabel* LabelErreurActivation = nullptr;
    TVXLabel* LabelExplication = nullptr;

private:
    // SetParametresAdministration; a refusal is shown under the title of
    // what was asked. Then the server's state, whatever happened.
    void EnvoyerParametres(bool AActiver, std::uint16_t APortTCP);
    void EnvoyerPlages();
    // The extension read again from the server, then shown.
    void Relire();
    void AfficherBlocs();
    // The block shown at engine row ARow (-1 outside the blocks).
    int IndiceBlocDeRangee(std::int32_t ARow) const;
    // AAction run with the passes' display held back; false when the
    // frame was freed in the meantime (nothing of it may be touched then).
    template <class F>
    bool SansAffichage(F&& AAction);

    // Expires with the frame.
    std::shared_ptr<bool> FVie = std::make_shared<bool>(true);
    int FDialoguesEnCours = 0;
    bool FAffichageEnRetard = false;

    TGestionServeurAdministre* FEntite;
    TGestionASAdministrationADistance* FExtension;
    TypeEditionBlocsIp FEdition;
    RefPtr<TInterfaceurListe> FSource;
};

// Builds the frame for its entity, which must be an administered server.
class TInstanciateurFrameAdministrationADistance : public TInstanciateurFrameAS {
public:
    using TInstanciateurFrameAS::TInstanciateurFrameAS;
    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;
};

}  // namespace vx
