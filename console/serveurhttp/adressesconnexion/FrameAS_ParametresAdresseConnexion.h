#pragma once
// TFrameAS_ParametresAdresseConnexion: the web server's "Connexion des
// internautes" page. For each web space of the server, the address users
// connect to (and that of its mobile version for five of them), a box
// "Personnaliser" letting the administrator replace the space's default
// page name by one of their own, and the name itself, typed in place; then
// two options of the server: keeping a history of connections and letting
// the support services read it. Every change goes at once to the server
// through the spaces or the publication extension; the page's own controls
// show it at once, the caches after the extensions' next reading. Nothing
// can be changed while the base is published. The students', parents' and
// companies' rows show only on a server that has such a space.
//
// UI thread only.

#include <array>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TGestionASPublicationEspacesOV;
class TGestionASPublicationServeurHttp;
class TGestionServeurAdministre;
class TVXCheckBox;
class TVXLabel;
class TVXPanelEdit;
class TVXPanelTitre;
class TVXSkinPanel;

VX_RESOURCESTRING(FrameAS_ParametresAdresseConnexion_RS_Titre,
                  u"Adresses de connexion des internautes");
VX_RESOURCESTRING(FrameAS_ParametresAdresseConnexion_RS_Options, u"Options d'ORVANNE.net");
VX_RESOURCESTRING(FrameAS_ParametresAdresseConnexion_RS_AdressesEspaces, u"Adresses des espaces");
VX_RESOURCESTRING(FrameAS_ParametresAdresseConnexion_RS_VersionMobile, u"Version mobile");
VX_RESOURCESTRING(FrameAS_ParametresAdresseConnexion_RS_Personnaliser, u"Personnaliser");
VX_RESOURCESTRING(FrameAS_ParametresAdresseConnexion_RS_ActiverLogs,
                  u"Conserver l'historique des connexions");
VX_RESOURCESTRING(FrameAS_ParametresAdresseConnexion_RS_AutoriserVelmont,
                  u"Rendre l'historique accessible aux services d'assistance d'VELMONT");
VX_RESOURCESTRING(Chaines_ServeurHttp_RS_Accueil, u"Accueil");
VX_RESOURCESTRING(Chaines_ServeurHttp_RS_EspaceEnseignants, u"Espace Enseignants");
VX_RESOURCESTRING(Chaines_ServeurHttp_RS_EspaceSecretariat, u"Espace Secrétariat");
VX_RESOURCESTRING(Chaines_ServeurHttp_RS_EspaceAppariteurs, u"Espace Appariteurs");
VX_RESOURCESTRING(Chaines_ServeurHttp_RS_EspaceEtudiants, u"Espace Étudiants");
VX_RESOURCESTRING(Chaines_ServeurHttp_RS_EspaceInvites, u"Espace Invités");
VX_RESOURCESTRING(Chaines_ServeurHttp_RS_EspaceParents, u"Espace Parents");
VX_RESOURCESTRING(Chaines_ServeurHttp_RS_EspaceEntreprise, u"Espace Entreprise");

class TFrameAS_ParametresAdresseConnexion : public TVXSkinFrame, public IActualisable {
public:
    // The rows, in the order of the spaces' names record.
    enum Rangee : std::size_t {
        rAccueil,
        rEnseignants,
        rSecretariat,
        rAppariteur,
        rEtudiants,
        rInvites,
        rParents,
        rEntreprise,
        kNbRangees
    };

    // One space's controls. The mobile pair is null for the spaces without
    // a mobile version (secretariat, ushers, guests).
    struct ControlesRangee {
        TVXLabel* Libelle = nullptr;
        TVXLabel* Adresse = nullptr;
        TVXLabel* LibelleMobile = nullptr;
        TVXLabel* AdresseMobile = nullptr;
        TVXCheckBox* Personnaliser = nullptr;
        TVXPanelEdit* EditNomPage = nullptr;
    };

    // AEntite outlives the frame and holds the spaces and publication
    // extensions (raises otherwise).
    TFrameAS_ParametresAdresseConnexion(TComponent* AOwner, TGestionServeurAdministre* AEntite);

    // IActualisable: which rows show, what can be changed, the names, the
    // addresses and the two options, from the extensions' caches; the
    // "Personnaliser" boxes keep the state the administrator gave them.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // A row's "Personnaliser" box changed: its state sent; checked, the
    // name becomes typable and shows the cached one; unchecked, the
    // default name is shown, sent and the field closed.
    void CheckBoxPersonnalisationClick(Rangee ARangee);
    // The in-place entry over a row's name: only letters, digits, "-", "."
    // and "_" typed; the confirmed text trimmed, sent, and the row's
    // addresses redrawn. A cancelled entry changes nothing.
    void EditNomPageClick(Rangee ARangee);
    // ANom sent as the row's page name, the row's addresses redrawn.
    void EditNomPageChange(Rangee ARangee, const String& ANom);

    TVXPanelTitre* PanelTitre = nullptr;
    TVXSkinPanel* PanelConnexion = nullptr;
    TVXLabel* LabelOptions = nullptr;
    TVXCheckBox* CheckBox_ActiverLogs = nullptr;
    TVXCheckBox* CheckBoxAutoriserVelmont = nullptr;
    TVXLabel* LabelPersonnalisationNomPage = nullptr;
    std::array<ControlesRangee, kNbRangees> Rangees{};
    // The thin lines between the options, the spaces and the rows.
    std::array<TVXSkinPanel*, 7> Separateurs{};

private:
    void Disposer();
    void MajLibellesAdresse(Rangee ARangee, const String& ANomPage);
    bool Modifiable() const;

    TGestionASPublicationEspacesOV* FEspaces;
    TGestionASPublicationServeurHttp* FPublication;
};

}  // namespace vx
