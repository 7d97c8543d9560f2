// The connection frame and the manual connection dialog as the showcase
// shows them: the frame with its search button, an address and a port
// shown; the dialog with its search panel, filled for a modification.
// Their search buttons open no search: the showcase sends no query to the
// network it runs on.

#include "app/demo/VitrineConsole.h"
#include "console/decouverte/FicheSaisieConnexionClient.h"
#include "console/decouverte/FrameConnexionServeurAvecDecouverte.h"
#include "console/decouverte/OuvertureRechercheUDP.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

namespace {

// While one of the showcase's windows lives, the search answers at once
// without a choice; the search in force before comes back after the last.
class TRechercheUDPVitrine : public TComponent {
public:
    explicit TRechercheUDPVitrine(TComponent* AOwner) : TComponent(AOwner) {
        if (Nombre()++ == 0)
            Avant() = DefinirFonctionRechercheUDP(
                [](TypeParametresRechercheUDP&, const TypeParametresRechercheUDP&,
                   IInformationApplication*, bool, int, std::uint32_t, std::uint32_t, StringView,
                   TypeAffichageServeurUDP&, StringView, StringView) { return false; });
    }
    ~TRechercheUDPVitrine() override {
        if (--Nombre() == 0) DefinirFonctionRechercheUDP(std::move(Avant()));
    }

private:
    static int& Nombre() {
        static int nombre = 0;
        return nombre;
    }
    static TypeFonctionRechercheUDP& Avant() {
        static TypeFonctionRechercheUDP avant;
        return avant;
    }
};

// The frame in a window of its own, as a settings tab holds it.
class TFicheVitrineCadreConnexion : public TVXSkinForm {
public:
    explicit TFicheVitrineCadreConnexion(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Connexion au serveur", 1) {
        new TRechercheUDPVitrine(this);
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
    new TRechercheUDPVitrine(fiche);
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
