#pragma once
// TFrameConfigAdminWindows: the content of the Windows-administration
// window: three tabs ("Préfixes d'URL réservés", "Liaisons avec les
// certificats", "Services Windows") over the lists of
// TGestionConfigAdminWindows, the binding controls and the "Fermer" button.
// The two host forms: TFicheConfigAdminWindows, main form of the elevated
// copy (a stop request of the program's path closes it), and
// TFicheConfigAdminWindowsSkinnee, shown modally inside the console.
//
// A user who is not an administrator sees the lists and changes nothing.

#include <memory>

#include "console/serveurhttp/adminwindows/GestionConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/forms/principale/FenetrePrincipaleCommune.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

class TAction;
class TActionList;
class TInterfaceurListe;
class TPageControl;
class TTabSheet;
class TVXButton;
class TVXCheckBox;
class TVXEdit;
class TVXEditEntier;
class TVXLabel;
class TVXSkinListe;

VX_RESOURCESTRING(FrameConfigAdminWindows_RS_OngletReservations, u"Préfixes d'URL réservés");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_OngletLiaisons, u"Liaisons avec les certificats");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_OngletServices, u"Services Windows");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ExplicationReservations,
                  u"Il faut réserver un préfixe d'URL pour le serveur HTTP : cela définit les "
                  u"droits d'utiliser certaines URL pour des utilisateurs, des groupes "
                  u"d'utilisateurs ou des services.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_Filtre_S,
                  u"Les préfixes d'URL sur fond vert sont ceux dont le chemin commence par "
                  u"\"%s\".");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_Attention,
                  u"Attention ! Les modifications effectuées ici affectent d'autres programmes "
                  u"sur cet ordinateur.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ExplicationLiaisons,
                  u"Il faut associer un certificat à un port TCP pour activer HTTPS sur ce port. "
                  u"Les certificats doivent être dans le magasin de certificats Personnel de "
                  u"l'ordinateur local (et non de l'utilisateur courant pour être visibles des "
                  u"services Windows) et doivent avoir pour rôle de garantir l'identité d'un "
                  u"ordinateur distant.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_TitreListeServices,
                  u"Liste des services Windows VELMONT :");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_PortTcp, u"Port TCP :");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_Hote, u"Hôte :");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_DefautIpV4, u"Hôte par défaut pour IP v4");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_DefautIpV6, u"Hôte par défaut pour IP v6");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_CreerLaLiaison, u"Créer la liaison ...");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_CreerLesLiaisons, u"Créer les liaisons ...");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_Fermer, u"Fermer");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_Importer, u"Importer des certificats ...");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ProprietesService,
                  u"  Propriétés du service sélectionné  ");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_Description, u"Description :");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_Executable, u"Exécutable :");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_NouveauPrefixe, u"Réserver un nouveau préfixe d'URL");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ColPrefixe, u"Préfixe d'URL");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ColAutorisations, u"Autorisations");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ColHote, u"Hôte");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ColPortTcp, u"Port TCP");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ColCertificat, u"Certificat");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ColNom, u"Nom");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ColVersion, u"Version");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ColEtat, u"État");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ColDemarrage, u"Démarrage");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_Actualiser, u"Actualiser");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_HintActualiser, u"Actualiser la liste des services");

// The colour a service's state is written in: red stopped or paused, green
// running or starting, orange on the way; clDefault (the skin's text
// colour) otherwise.
inline constexpr TColor kCouleurEtatServiceEnCours{0x0080FF};
TColor CouleurEtatService(std::uint32_t AEtat);
// The key that reloads the window's lists.
inline constexpr WORD kToucheActualiserConfigAdminWindows = 0x74;  // F5

// The window message the frame posts itself to show its pending message.
inline constexpr std::uint32_t kMessageDiffereConfigAdminWindows = 0x0400 + 100;

class TFrameConfigAdminWindows : public TPanel {
public:
    // Raises FrameConfigAdminWindows_RS_AucunProtocoleIp when neither IPv4
    // nor IPv6 is active.
    TFrameConfigAdminWindows(TComponent* AOwner,
                             std::shared_ptr<plateforme::MagasinConfigHttpSys> AMagasin = nullptr,
                             bool AAdministrateur = EstAdministrateurConfigAdminWindows());
    ~TFrameConfigAdminWindows() override;

    TGestionConfigAdminWindows& Gestion() { return *FGestion; }

    bool Configurer(const TypeParamConfigAdminWindows& AParametres,
                    RefPtr<ISessionsClientsHttp> ASessions, IAttente* AAttente);
    void Actualiser();
    bool ConfirmerFermeture();
    // The binding button: the certificate chosen by AChoisir (the system's
    // selection dialog on "MY" when empty).
    void CreerLiaisons(const TGestionConfigAdminWindows::TChoixCertificat& AChoisir = {});

    TPageControl* Onglets = nullptr;
    TTabSheet* OngletReservations = nullptr;
    TTabSheet* OngletLiaisons = nullptr;
    TTabSheet* OngletServices = nullptr;
    TVXLabel* LabelExplicationReservations = nullptr;
    TVXEdit* EdNouveauPrefixe = nullptr;
    TVXButton* BtnReserver = nullptr;
    TVXSkinListe* ListeReservations = nullptr;
    TVXLabel* LabelExplicationLiaisons = nullptr;
    TVXEditEntier* EdPortTcp = nullptr;
    TVXCheckBox* cbHote = nullptr;
    TVXEdit* edHote = nullptr;
    TVXCheckBox* cbDefautIpV4 = nullptr;
    TVXCheckBox* cbDefautIpV6 = nullptr;
    TVXButton* BtnCreerLiaisons = nullptr;
    TVXButton* BtnAssistantImportCertificats = nullptr;
    TVXSkinListe* ListeLiaisons = nullptr;
    TVXLabel* LabelTitreListeServices = nullptr;
    TVXSkinListe* ListeServices = nullptr;
    TVXLabel* LabelContenuDescription = nullptr;
    TVXEdit* EditExecutable = nullptr;
    TVXButton* VXbsSkinButtonRefresh = nullptr;
    TVXButton* BtnFermer = nullptr;
    // The service commands, in the services list's context menu for an
    // administrator.
    RefPtr<TActionList> ActionListServices;
    TAction* ActionLancerService = nullptr;
    TAction* ActionArreterService = nullptr;
    TAction* ActionSupprimerService = nullptr;
    // Run by "Fermer" (the host form closes itself).
    std::function<void()> SurFermer;

    void SurChangementTypesLiaisons();
    // The creation line: reserves the prefix typed.
    void ReserverPrefixeSaisi();
    void MettreAJourActionsServices();
    std::vector<std::size_t> ServicesSelectionnes() const;
    // The host forms' key hook: F5 reloads the lists. True when the key was
    // taken.
    bool TraiterRaccourci(WORD AKey, TShiftState AShift);

protected:
    void Dispatch(TMessage& AMessage) override;

private:
    void RemplirListes();
    void AppliquerAffichages();
    void ConstruireMenuServices();

    std::unique_ptr<TGestionConfigAdminWindows> FGestion;
    RefPtr<TInterfaceurListe> FSourceReservations, FSourceLiaisons, FSourceServices;
};

// The frame's host form over a form base B: the frame fills the form,
// closes it when asked, takes its shortcuts and may refuse its closing.
template <class B>
class THoteConfigAdminWindows : public B {
public:
    // The form's caption from the parameters, then the frame's own
    // configuration; False when it has nothing to show.
    bool Configurer(const TypeParamConfigAdminWindows& AParametres,
                    RefPtr<ISessionsClientsHttp> ASessions, IAttente* AAttente);
    TFrameConfigAdminWindows* Frame() const { return FFrame; }

protected:
    using B::B;
    // The frame made, from the form's constructor.
    void Heberger();
    bool CloseQuery() override;

private:
    TFrameConfigAdminWindows* FFrame = nullptr;
};

extern template class THoteConfigAdminWindows<TVXSkinForm>;
extern template class THoteConfigAdminWindows<TVXFenetrePrincipaleCommune>;

// The window inside the console: made, configured, shown modally when it
// has a page, freed. What LancerConfigAdminWindows registers.
class TFicheConfigAdminWindowsSkinnee : public THoteConfigAdminWindows<TVXSkinForm> {
public:
    explicit TFicheConfigAdminWindowsSkinnee(TComponent* AOwner);
};

// The main form of the elevated copy: closing it, or a stop request of the
// program's path, ends the application.
class TFicheConfigAdminWindows : public THoteConfigAdminWindows<TVXFenetrePrincipaleCommune> {
public:
    explicit TFicheConfigAdminWindows(TComponent* AOwner);

protected:
    void DoClose(TCloseAction& AAction) override;
    void TraitementPeriodique() override {}
};

// Registers the in-console window with the launcher.
void RecenserFenetreConfigAdminWindows();

}  // namespace vx
