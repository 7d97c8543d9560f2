// The console's entry point: the process-wide set-up the layers leave to
// the program (translations, the window system, the icon font, the skinned
// boxes and dialogs, the window disabler), then the application object of
// the mode the command line names, run through its three phases.
//
//   console                                       the console on this machine's servers
//   console -AdminDistance -AdresseServeur <h> -PortServeur <p>
//                                                 the console on one remote server
//   console INSTALLATION_ADMINADISTANCE           makes it a remote-administration console
//   console -maj [-traces]                        brings it to the version of its remote servers

#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "application/langues/DemarrageTraductions.h"
#include "console/application/ChoixApplication.h"
#include "console/application/RecensementApplicationConsole.h"
#include "console/application/StockageParametresInternetConsole.h"
#include "console/baseutilisateurs/GestionASBaseUTI.h"
#include "console/dialogues/FicheMentionsLegales.h"
#include "console/journal/FrameJournalDesEvenements.h"
#include "console/miseajour/FabriqueClientSvcMajConsole.h"
#include "console/modes/ModeConfigAdminWindows.h"
#include "console/modes/ModeMiseAJour.h"
#include "console/ongletsserveur/OngletsServeurAS.h"
#include "console/ongletutilisateurs/FicheOVUtilisateurs.h"
#include "console/serveurhttp/delegation/FrameASDelegationAuthentification.h"
#include "console/serveurhttp/delegation/FrameAS_ParametresClientCas.h"
#include "console/serveurhttp/delegation/FrameParametresClientWsFed.h"
#include "console/serveurhttp/delegation/GestionASDelegationsAuthentification.h"
#include "console/serveurhttp/onglets/FicheASOngletsPublication.h"
#include "console/serveurhttp/parametrespublication/FrameParametresPublication.h"
#include "console/serveurhttp/parametressecurite/FrameParametresSecuriteAS.h"
#include "console/users/FicheEditionFamillesBU.h"
#include "http/ecrans/DialogueTestAccesInternet.h"
#include "http/ecrans/SessionsClientsHttpAppGraphique.h"
#include "mail/resultats/ResultatEnvoiMailServeur.h"
#include "platform/memoire/AllocateurMemoire.h"
#include "support/apropos/FicheAProposDe.h"
#include "support/courrier/CourrierAssistance.h"
#include "support/espion/InstanciateurF11.h"
#include "support/visutable/InstanciateurVisualisateurTableAffXi.h"
#include "ui/controls/conteneurs/DesactivateurFenetres.h"
#include "ui/forms/certificats/DialoguesCertificatsFenetres.h"
#include "ui/forms/dialogues/AfficheurBoitesMessagesSkin.h"
#include "ui/forms/orthographe/InstanciateurSpellRichEditDialog.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/selection/InstallationFabriquesListes.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/systeme/SystemeFenetresQt.h"
#include "updates/journal/JournalOperations.h"

int main(int argc, char** argv) {
    vx::plateforme::ReglerAllocateurMemoire();
    vx::ActiverPixelsPhysiques();
    QApplication qt(argc, argv);
    std::int32_t code = 0;
    try {
        vx::DemarrerTraductions();
        vx::InscrireNomsGlyphesOrnafont();
        // The common application makes its operations journal with it.
        vx::DefinirFabriqueJournalOperations();
        auto boucle = vx::DemarrerCoucheFenetres();
        vx::InscrireAfficheurBoitesMessages();
        vx::InscrireDialoguesCertificats();
        vx::InscrireInstanciateurCorrecteur();
        vx::InscrirePolicesSubstitution();
        vx::ChargerPoliceOrnafont();
        vx::InstallerDesactivateurFenetres();
        // What the layers above the console's screens give its start-up.
        vx::InscrireGestionASBaseUTI();
        vx::InscrireDelegationsServeurHttp();
        vx::InscrireFenetresDelegationCas();
        vx::InscrireFrameDelegationServeurHttp();
        vx::InscrireFenetresDelegationFederees();
        vx::InscrireCadreParametresSecurite();
        vx::InscrireCadreParametresPublication();
        // After the addresses page's own: the publication tab gets its pages.
        vx::InscrireOngletsPublication();
        vx::InscrireEditeurFamillesBU();
        // The controller entity's users tab gets its frame.
        vx::InscrireOngletUtilisateursControleur();
        vx::RecenserModeConfigAdminWindows();
        // "-maj": the console brings itself to its servers' version.
        vx::RecenserModeMiseAJour();
        vx::RecenserClientSvcMajConsole();
        // The update settings frame's journal button opens the journal viewer.
        vx::InscrireJournalMajConsole();
        // The web server's update and journal tabs show the server's own.
        vx::InscrireOngletsMajEtJournalServeurHttp();
        // Proxy credentials asked of the user, the menu's configuration dialog.
        vx::InscrireSessionsClientsHttpAppGraphique();
        vx::RecensementApplicationConsole().DeclarationsClassesSerialisables.push_back(
            &vx::DeclarerResultatsEnvoiMailServeur);
        vx::RecensementApplicationConsole().InstallationsFabriques.push_back(
            &vx::InstallerFabriquesListes);
        // The lists' debug button opens the in-memory table viewer.
        vx::RecensementApplicationConsole().InstallationsFabriques.push_back(
            &vx::InscrireVisualisateurTableAff);
        // The about box's credits open the console's legal notices.
        vx::DefinirOuvertureMentionsLegales(&vx::TFicheMentionsLegales::Afficher);
        // F11 opens the structure spy while the library option asks for it.
        vx::RecensementApplicationConsole().InstallationsFabriques.push_back(
            &vx::InstallerEspionF11);
        // Support requests leave by the support web API, after the HTTP
        // client's internet check.
        vx::RecensementApplicationConsole().InstallationsFabriques.push_back(
            &vx::InscrireStrategieCourrierAssistanceConsole);
        vx::TCourrierAssistance::DefinirTestAccesInternet(
            [](vx::ISessionsClientsHttp* ASessions, vx::IAttente* AAttente) {
                return vx::TesterAccesInternet(ASessions, AAttente, vx::kAccesInternetHttps, 0,
                                               nullptr);
            });

        // The e-mail settings store, its editor the workstation's settings form.
        vx::InscrireStockageParametresInternetConsole();

        std::unique_ptr<vx::TApplicationVelmont> application = vx::CreerApplication(boucle);
        if (!application) return 0;
        application->Execute();
        code = application->GetCodeSortie();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return code;
}
