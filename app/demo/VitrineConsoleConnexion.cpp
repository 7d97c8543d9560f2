// The connection frame and the manual connection dialog as the showcase
// shows them: the frame with its search button, an address and a port
// shown; the dialog with its search panel, filled for a modification.

#include "app/demo/VitrineConsole.h"
#include "console/decouverte/FicheSaisieConnexionClient.h"
#include "console/decouverte/FrameConnexionServeurAvecDecouverte.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

namespace {

// The frame in a window of its own, as a settings tab holds it.
class TFicheVitrineCadreConnexion : public TVXSkinForm {
public:
    explicit TFicheVitrineCadreConnexion(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Connexion au serveur", 1) {
        BorderStyle = bsDialog;
        auto* cadre = CreerCadre<TFrame_ConnexionServeurAvecDecouverte>(this);
        cadre->SetLeft(8);
        cadre->SetTop(8);
        SetClientSize(cadre->Width() + 16, cadre->Height() + 16);
        cadre->SetParent(this);
        cadre->ActiverRechercheUDP(3, 1u << PZX_OV, 1u << GAI_Controleur, false, u"", u"");
        cadre->Afficher(u"10.1.2.3", 21200, true);
    }
};

}  // namespace

TCustomForm* CreerVitrineCadreConnexion(TComponent* AOwner) {
    return new TFicheVitrineCadreConnexion(AOwner);
}

TCustomForm* CreerVitrineSaisieConnexionClient(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheSaisieConnexionClient>(AOwner);
    TypeOuvertureSaisieConnexion ouverture;
    ouverture.ParametresDefaut = ParametresRechercheUDPParDefaut();
    ouverture.Parametres = ouverture.ParametresDefaut;
    ouverture.AvecRecherche = true;
    ouverture.NombreNumerosVersion = 3;
    ouverture.PortsInterdits = {21200, 21201};
    ouverture.Hote = u"serveur-lycee.academie.local";
    ouverture.Port = 8292;
    ouverture.Description = u"Lycée des Acacias - salle des serveurs";
    fiche->Preparer(ouverture);
    return fiche;
}

}  // namespace vx
