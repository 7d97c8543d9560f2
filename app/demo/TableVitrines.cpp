/*
 * Ties each command-line option to the functions that prepare, create and capture one showcase.
 * The templates at the top turn a form class into plain function pointers, since a row holds no
 * state; the rows of kVitrines are built from them or from captureless lambdas. TrouverVitrine
 * looks a row up by its option, and DemonstrationSimple gives the row of the plain form, kept out
 * of the table. Within a row, Creer and the functions that receive the form must agree on the
 * class, because the latter cast the TForm& back without a check.
 */
#include "app/demo/TableVitrines.h"

#include <QTimer>
#include <array>

#include "app/demo/CapturesVitrines.h"
#include "app/demo/FicheDemo.h"
#include "app/demo/Vitrine.h"
#include "app/demo/VitrineAPropos.h"
#include "app/demo/VitrineAdminWindows.h"
#include "app/demo/VitrineAdresseConnexion.h"
#include "app/demo/VitrineApercuImpression.h"
#include "app/demo/VitrineArbre.h"
#include "app/demo/VitrineBandeauControleur.h"
#include "app/demo/VitrineChoixColonnes.h"
#include "app/demo/VitrineConfigHttp.h"
#include "app/demo/VitrineConfigMaj.h"
#include "app/demo/VitrineControles.h"
#include "app/demo/VitrineCourrierAssistance.h"
#include "app/demo/VitrineDebuggerHtml.h"
#include "app/demo/VitrineDelegation.h"
#include "app/demo/VitrineDelegationFederee.h"
#include "app/demo/VitrineDessines.h"
#include "app/demo/VitrineDeveloppeur.h"
#include "app/demo/VitrineDialogues.h"
#include "app/demo/VitrineEchangeMessage.h"
#include "app/demo/VitrineEntrees.h"
#include "app/demo/VitrineEspion.h"
#include "app/demo/VitrineFiltreListe.h"
#include "app/demo/VitrineGrille.h"
#include "app/demo/VitrineImpressionListe.h"
#include "app/demo/VitrineIntegrationKlx.h"
#include "app/demo/VitrineJournal.h"
#include "app/demo/VitrineListe.h"
#include "app/demo/VitrineListePlannings.h"
#include "app/demo/VitrineListeSelec.h"
#include "app/demo/VitrineOngletsServeur.h"
#include "app/demo/VitrineOrthographe.h"
#include "app/demo/VitrineOutilsSupport.h"
#include "app/demo/VitrinePanneauListe.h"
#include "app/demo/VitrinePanneauxLumineux.h"
#include "app/demo/VitrineParametresConnexion.h"
#include "app/demo/VitrinePublicationAdresses.h"
#include "app/demo/VitrineSaisies.h"
#include "app/demo/VitrineSecurite.h"
#include "app/demo/VitrineSelec.h"
#include "app/demo/VitrineServeurHttp.h"
#include "app/demo/VitrineServeursADistance.h"
#include "app/demo/VitrineStatistiques.h"
#include "app/demo/VitrineTransfert.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "support/espion/InstanciateurF11.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {
namespace {

// One instantiation per form class gives an address that fits Creer. The form is made without an
// owner, so its lifetime is that of the returned unique_ptr.
template <class TFiche>
std::unique_ptr<TForm> CreerFiche() {
    return std::make_unique<TFiche>(nullptr);
}

// The capture of a showcase whose own routine takes its class.
template <class TFiche, void (*ACapturer)(TFiche&, const QString&)>
void Capturer(TForm& AFiche, const QString& AFichier) {
    // The routine is a template argument, not a parameter, which leaves the signature the Capturer
    // field expects. The static_cast holds as long as Creer in the same row makes a TFiche.
    ACapturer(static_cast<TFiche&>(AFiche), AFichier);
}

// The capture after the showcase's MontrerFocus.
template <class TFiche>
void CapturerFocus(TForm& AFiche, const QString& AFichier) {
    // MontrerFocus is handed over rather than called here, so that CapturerApresFocus decides when
    // it runs. The lambda captures nothing and knows the class through TFiche.
    CapturerApresFocus(
        AFiche, [](TForm& AVitrine) { static_cast<TFiche&>(AVitrine).MontrerFocus(); }, AFichier);
}

// For a showcase whose class offers MontrerFocus() and needs no setting beforehand:
// AvantApplication, Preparer and AvantEcran stay null. A showcase that needs one of them spells
// its row out, as --vitrine-espion does.
template <class TFiche>
constexpr TVitrineInscrite AvecFocus(const char* AOption) {
    return {.Option = AOption, .Creer = CreerFiche<TFiche>, .Capturer = CapturerFocus<TFiche>};
}

// The boxes are kept inside the screen: without a display, the screen is
// made as big as the showcase they stand on, twice as high so that a set
// that outgrows its showcase grows it rather than piles up at the bottom.
template <TJeuVitrine AJeu>
TVitrineInscrite Dialogues(const char* AOption) {
    // AJeu being a template argument, the lambdas below use it without capturing it and still
    // convert to function pointers; each set of dialogs thus gets functions of its own.
    return {.Option = AOption,
            .Preparer =
                [] {
                    // For a set 800 wide and 600 high, the screen asked for is 800 × 1200.
                    EcranFictifALaTaille(TVitrineDialogues::Largeur(AJeu),
                                         2 * TVitrineDialogues::Hauteur(AJeu));
                    // The spelling set also needs its dictionaries, prepared here so that they are
                    // there before its form is built.
                    if (AJeu == TJeuVitrine::Orthographe) PreparerDictionnairesVitrine();
                },
            .Creer = [] { return std::unique_ptr<TForm>(new TVitrineDialogues(nullptr, AJeu)); },
            .Capturer = Capturer<TVitrineDialogues, CapturerDialogues>};
}

// The array's size is deduced from the rows, so no count has to be kept up to date. Designated
// initialisers must follow the order of the struct: Option, AvantApplication, Preparer, Creer,
// Capturer, AvantEcran. A function field left out is null. The options must differ, as the search
// stops at the first match.
const std::array kVitrines{
    TVitrineInscrite{.Option = "--vitrine",
                     .Creer = CreerFiche<TVitrine>,
                     .Capturer = Capturer<TVitrine, CapturerVitrine>},
    TVitrineInscrite{.Option = "--vitrine-saisies",
                     .Creer = CreerFiche<TVitrineSaisies>,
                     .Capturer = Capturer<TVitrineSaisies, CapturerSaisies>},
    TVitrineInscrite{.Option = "--vitrine-controles",
                     .Creer = CreerFiche<TVitrineControles>,
                     .Capturer = Capturer<TVitrineControles, CapturerControles>,
                     .AvantEcran =
                         [](TForm& AFiche) {
                             // Creer in this row makes a TVitrineControles, which the cast relies
                             // on.
                             auto* vitrine = static_cast<TVitrineControles*>(&AFiche);
                             // PreparerCapture runs once, from the event loop, 300 ms later at the
                             // earliest; this function returns at once. The lambda keeps a bare
                             // pointer, so the form has to live until the timer fires.
                             QTimer::singleShot(300, [vitrine] { vitrine->PreparerCapture(); });
                         }},
    Dialogues<TJeuVitrine::Dialogues>("--vitrine-dialogues"),
    Dialogues<TJeuVitrine::Orthographe>("--vitrine-orthographe"),
    Dialogues<TJeuVitrine::Console>("--vitrine-console"),
    Dialogues<TJeuVitrine::Courriel>("--vitrine-courriel"),
    Dialogues<TJeuVitrine::MiseAJour>("--vitrine-mise-a-jour"),
    TVitrineInscrite{.Option = "--vitrine-grille",
                     .Creer = CreerFiche<TVitrineGrille>,
                     .Capturer = Capturer<TVitrineGrille, CapturerGrille>},
    // Dark mode is read when the colours are taken: set before any window.
    TVitrineInscrite{.Option = "--vitrine-grille-sombre",
                     .Preparer = [] { OptionsLibrairies().GestionThemesVCL.ModeSombre = true; },
                     .Creer = CreerFiche<TVitrineGrille>,
                     .Capturer = Capturer<TVitrineGrille, CapturerGrille>},
    AvecFocus<TVitrineListe>("--vitrine-liste"),
    AvecFocus<TVitrinePanneauListe>("--vitrine-panneau"),
    TVitrineInscrite{.Option = "--vitrine-filtre",
                     .Creer = CreerFiche<TVitrineFiltreListe>,
                     .Capturer = Capturer<TVitrineFiltreListe, CapturerFiltre>},
    AvecFocus<TVitrineTransfert>("--vitrine-transfert"),
    AvecFocus<TVitrineImpressionListe>("--vitrine-impression-liste"),
    AvecFocus<TVitrineChoixColonnes>("--vitrine-choix-colonnes"),
    AvecFocus<TVitrineListeSelec>("--vitrine-liste-selec"),
    AvecFocus<TVitrineArbre>("--vitrine-arbre"),
    AvecFocus<TVitrineDebuggerHtml>("--vitrine-debugger-html"),
    AvecFocus<TVitrineStatistiques>("--vitrine-statistiques"),
    // Without a display, the screen is the showcase's size: the dialog then
    // keeps inside it as it would on a screen holding the showcase.
    TVitrineInscrite{
        .Option = "--vitrine-selec",
        .Preparer = [] { EcranFictifALaTaille(TVitrineSelec::kLargeur, TVitrineSelec::kHauteur); },
        .Creer = CreerFiche<TVitrineSelec>,
        .Capturer =
            [](TForm& AFiche, const QString& AFichier) {
                // MontrerFocus goes through CapturerAvecFenetresHautes here, where the AvecFocus
                // rows use CapturerApresFocus; that and the Preparer are why this row is written
                // out.
                CapturerAvecFenetresHautes(
                    AFiche,
                    [](TForm& AVitrine) { static_cast<TVitrineSelec&>(AVitrine).MontrerFocus(); },
                    AFichier);
            }},
    // Without a display, the screen is the showcase's size, so that the
    // pop-up calendar opens where it would on a screen holding it.
    TVitrineInscrite{
        .Option = "--vitrine-entrees",
        .Preparer =
            [] { EcranFictifALaTaille(TVitrineEntrees::kLargeur, TVitrineEntrees::kHauteur); },
        .Creer = CreerFiche<TVitrineEntrees>,
        .Capturer = Capturer<TVitrineEntrees, CapturerEntrees>},
    TVitrineInscrite{.Option = "--vitrine-dessines",
                     .Creer = CreerFiche<TVitrineDessines>,
                     .Capturer = Capturer<TVitrineDessines, CapturerDessines>},
    // A menu is kept inside its screen: the screen is asked at the
    // showcase's size before the application starts. The developer views
    // exist with the debug option, read as the windows are made; the paint
    // spy is the grids' debug command.
    TVitrineInscrite{.Option = "--vitrine-developpeur",
                     .AvantApplication =
                         [] {
                             // The size is asked for here and not in Preparer, as the rows above
                             // do with EcranFictifALaTaille, because Preparer runs when the
                             // application already exists. The path goes back to the caller, which
                             // has that file to remove.
                             return EcranHorsAffichage(TVitrineDeveloppeur::kLargeur,
                                                       TVitrineDeveloppeur::kHauteur);
                         },
                     .Preparer =
                         [] {
                             // Both switches hold for the whole process, and nothing in this row
                             // sets them back.
                             OptionsLibrairies().debug = true;
                             EspionPeinturesActif = true;
                         },
                     .Creer = CreerFiche<TVitrineDeveloppeur>,
                     .Capturer = Capturer<TVitrineDeveloppeur, CapturerDeveloppeur>},
    AvecFocus<TVitrineServeursADistance>("--vitrine-serveurs-distants"),
    AvecFocus<TVitrineParametresConnexion>("--vitrine-parametres-connexion"),
    AvecFocus<TVitrineBandeauControleur>("--vitrine-bandeau-controleur"),
    AvecFocus<TVitrineServeurHttp>("--vitrine-serveur-http"),
    AvecFocus<TVitrineAdminWindows>("--vitrine-admin-windows"),
    AvecFocus<TVitrineOutilsSupport>("--vitrine-outils-support"),
    // The spy answers F11 in the showcase too (a trial under X with xdotool).
    TVitrineInscrite{.Option = "--vitrine-espion",
                     .Preparer =
                         [] {
                             // The option is switched on in Preparer so that it is already set
                             // when Creer makes the form.
                             OptionsLibrairies().EspionStructureVelmont = true;
                             InstallerEspionF11();
                         },
                     .Creer = CreerFiche<TVitrineEspion>,
                     .Capturer = CapturerFocus<TVitrineEspion>},
    AvecFocus<TVitrineDelegation>("--vitrine-delegation"),
    AvecFocus<TVitrineDelegationCas>("--vitrine-delegation-cas"),
    AvecFocus<TVitrineIdentificationCas>("--vitrine-identification-cas"),
    // Wider and taller than the default offscreen screen.
    TVitrineInscrite{.Option = "--vitrine-delegation-federee",
                     .AvantApplication =
                         [] {
                             // As in the developer row, the size must be known before the
                             // application starts, so EcranHorsAffichage is called here and the
                             // row has no Preparer.
                             return EcranHorsAffichage(TVitrineDelegationFederee::kLargeur,
                                                       TVitrineDelegationFederee::kHauteur);
                         },
                     .Creer = CreerFiche<TVitrineDelegationFederee>,
                     .Capturer = CapturerFocus<TVitrineDelegationFederee>},
    AvecFocus<TVitrineEchangeMessage>("--vitrine-echange-message"),
    AvecFocus<TVitrineAPropos>("--vitrine-a-propos"),
    AvecFocus<TVitrineConfigHttp>("--vitrine-config-http"),
    AvecFocus<TVitrineFicheConfigHttp>("--vitrine-fiche-config-http"),
    AvecFocus<TVitrineSecurite>("--vitrine-securite"),
    AvecFocus<TVitrineApercuImpression>("--vitrine-apercu-impression"),
    AvecFocus<TVitrinePublicationAdresses>("--vitrine-publication-adresses"),
    AvecFocus<TVitrinePublicationAdressesCartes>("--vitrine-publication-adresses-cartes"),
    AvecFocus<TVitrineCourrierAssistance>("--vitrine-courrier-assistance"),
    AvecFocus<TVitrineConfigMaj>("--vitrine-config-maj"),
    AvecFocus<TVitrineIntegrationKlx>("--vitrine-integration-klx"),
    AvecFocus<TVitrinePanneauxLumineux>("--vitrine-panneaux-lumineux"),
    AvecFocus<TVitrineJournal>("--vitrine-journal"),
    AvecFocus<TVitrineAdresseConnexion>("--vitrine-adresse-connexion"),
    AvecFocus<TVitrineListePlannings>("--vitrine-liste-plannings"),
    AvecFocus<TVitrineOngletsServeur>("--vitrine-onglets-serveur"),
};

}  // namespace

// A linear search on the whole text: --vitrine-liste does not match --vitrine-liste-selec. The
// pointer aims into kVitrines, so it stays valid for the run and is not the caller's to free.
const TVitrineInscrite* TrouverVitrine(std::string_view AOption) {
    for (const TVitrineInscrite& vitrine : kVitrines)
        if (AOption == vitrine.Option) return &vitrine;
    // An unknown option ends here, and so does an empty one, since no row of the table has an
    // empty Option.
    return nullptr;
}

const TVitrineInscrite& DemonstrationSimple() {
    // Built at the first call and kept in a static, which makes the returned reference lasting.
    // Its empty Option is not compared by TrouverVitrine, as the row is outside kVitrines.
    static const TVitrineInscrite demonstration{.Option = "",
                                                .Creer = CreerFiche<TFicheDemo>,
                                                .Capturer = Capturer<TFicheDemo, CapturerDemo>};
    return demonstration;
}

}  // namespace vx
