#pragma once
// TFrameConfigMaj: the automatic-update settings of one update client
// (IClientSvcMaj): whether the update service runs and answers, whether a
// newer version exists, the automatic-update options and the hour of the
// silent update. Every change goes to the client at once (no OK button);
// the client's own errors are not caught here.
//
//   auto* cadre = new TFrameConfigMaj(boite);
//   cadre->Show(client);
//
// The frame is in advanced mode when it is made while Shift and Ctrl are
// both held (EtatClavier): the group with its two radio buttons instead of
// the one check box of the simple mode, and the connected state shown in
// green. TAction_MiseAJour opens it in a dialog on the program's own
// client. UI thread only.

#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/window/actions/Actions.h"
#include "updates/client/ClientSvcMaj.h"

namespace vx {

class TVXButton;
class TVXCheckBox;
class TVXCheckBoxGroupBox;
class TVXLabel;
class TVXPanelEdit;
class TVXRadioButton;
class TVXSkinPanel;

VX_RESOURCESTRING(FrameConfigMaj_RS_Connecte_S, u"%s est connecté au service de mise à jour.");
VX_RESOURCESTRING(FrameConfigMaj_RS_TelechargementInaccessible_S,
                  u"%s est connecté au service de mise à jour, mais ce dernier ne parvient pas à "
                  u"accéder à internet.");
VX_RESOURCESTRING(FrameConfigMaj_RS_NonConnecte_S,
                  u"%s ne parvient pas à accéder au service de mise à jour.");
VX_RESOURCESTRING(FrameConfigMaj_RS_ServiceMajArrete, u"Le service de mise à jour est arrêté.");
VX_RESOURCESTRING(FrameConfigMaj_RS_MajDisponible_S,
                  u"Il existe une mise à jour plus récente : %s, nous vous recommandons de "
                  u"l'installer.");
VX_RESOURCESTRING(FrameConfigMaj_RS_DemarrerService, u"Démarrer le service de mise à jour");
VX_RESOURCESTRING(FrameConfigMaj_RS_ActiverMajAutomatique, u"Activer la mise à jour automatique");
VX_RESOURCESTRING(FrameConfigMaj_RS_MajHeureFixe, u"Mettre à jour silencieusement à heure fixe");
VX_RESOURCESTRING(FrameConfigMaj_RS_MajDesQuePossible,
                  u"Mettre à jour silencieusement dès que possible");
VX_RESOURCESTRING(FrameConfigMaj_RS_MajDemarrage_S, u"Mettre à jour à chaque démarrage de %s");
VX_RESOURCESTRING(FrameConfigMaj_RS_MajConnexion, u"Mettre à jour à chaque connexion");
VX_RESOURCESTRING(FrameConfigMaj_RS_RechercherMaj, u"Rechercher les mises à jour maintenant");
VX_RESOURCESTRING(FrameConfigMaj_RS_Journal, u"Voir le journal du service de mise à jour");
VX_RESOURCESTRING(Action_MiseAJour_RS_Caption, u"Mise à jour ...");
VX_RESOURCESTRING(Action_MiseAJour_RS_Titre, u"Mise à jour");

// The update service's name in the service manager.
inline constexpr const char16_t* kNomServiceMaj = u"MajVelmontService";
// The orange of a service that cannot reach the download site.
inline constexpr TColor kCouleurTelechargementInaccessible{42495};

// How the start link starts the service: the machine-wide change road by
// default (silent, no success message). Gives back the former one; nil
// puts the default back.
using TDemarreurServiceMaj = std::function<void(const String& ANomService)>;
TDemarreurServiceMaj DefinirDemarreurServiceMaj(TDemarreurServiceMaj ADemarreur);

// How the journal button shows the update service's journal: the client
// as journal source and the categories asked (none: every entry). The
// journal viewer registers itself here; without one the button is hidden.
using TOuvreurJournalMaj =
    std::function<void(const RefPtr<IClientSvcMaj>& AClient, const TypeCategoriesJournal&)>;
TOuvreurJournalMaj DefinirOuvreurJournalMaj(TOuvreurJournalMaj AOuvreur);

class TFrameConfigMaj : public TVXSkinFrame {
public:
    explicit TFrameConfigMaj(TComponent* AOwner);

    // Connects the client (one attempt), then shows the service's state and
    // the client's settings.
    void Show(const RefPtr<IClientSvcMaj>& AClient);

    // Any option control changed: enabling, then the settings to the client.
    void SurModifMajAutomatique();
    // The time-of-day entry over edHeureMaj; an accepted hour is stored.
    void edHeureMajClick();
    void btnRechercherMajClick();
    void btnJournalClick();
    // Starts the stopped service, then shows everything again.
    void hlActionClick();

    bool ModeAvance() const { return FModeAvance; }
    std::int32_t HeureMaj() const { return FHeureMaj; }
    // The hour as the frame shows it, "hh:nn".
    static String TexteHeure(std::int32_t AMinutes);

    TVXLabel* LabelConnecte = nullptr;
    TVXLabel* hlAction = nullptr;
    TVXLabel* LabelMeilleureVersion = nullptr;
    TVXCheckBoxGroupBox* gbMajAutomatique = nullptr;
    TVXRadioButton* rbMajHeureFixe = nullptr;
    TVXRadioButton* rbMajDesQuePossible = nullptr;
    TVXSkinPanel* PanelMajHeureFixe = nullptr;
    TVXCheckBox* cbMajHeureFixe = nullptr;
    TVXCheckBox* cbMajDesQuePossible = nullptr;
    TVXCheckBox* cbMajDemarrage = nullptr;
    TVXPanelEdit* edHeureMaj = nullptr;
    TVXSkinPanel* PanelBoutons = nullptr;
    TVXButton* btnRechercherMaj = nullptr;
    TVXButton* btnJournal = nullptr;

private:
    void AfficherEtat();
    void AfficherParametres();
    void AfficherMeilleureVersion();
    void ActualiserActivation();
    void PlacerHeure();
    TypeParamClientSvcMaj ParametresDesControles() const;

    RefPtr<IClientSvcMaj> FClient;
    String FNomApplication;
    bool FModeAvance = false;
    bool FHeureFixe = false;
    bool FDerniereVersion = false;
    std::int32_t FHeureMaj = 0;
};

// The menu action: the frame in a dialog titled "Mise à jour", on the
// program's own client (IClientSvcMaj in the extension dictionary); does
// nothing when the program has none.
class TAction_MiseAJour : public TAction {
public:
    TAction_MiseAJour();
    // Opens the dialog, modal.
    void Executer();
};

}  // namespace vx
