// Two windows to look at the window layer as a user does:
// - the demonstration (by default): it answers clicks (left: counted,
//   right: a menu), keys and resizing, and shows what it received;
// - the showcase (--vitrine): one screen of what the console's screens are
//   made of, designed at 96 DPI and shown at the screen's resolution;
// - the showcase of the entry controls (--vitrine-saisies): the skinned
//   edits and combo boxes in their looks;
// - the showcase of the standard controls (--vitrine-controles): buttons,
//   bars, lists, the search field, title bars and tab rows;
// - the showcase of the dialogs (--vitrine-dialogues): message boxes, wait
//   windows, help sheets, certificate dialogs and toasts, side by side;
// - the showcase of spelling (--vitrine-orthographe): the spell-checking
//   editors, the spell-check dialog and the custom dictionaries editor,
//   over sample dictionaries of its own;
// - the showcase of the grid (--vitrine-grille, --vitrine-grille-sombre in
//   dark mode): lists over the grid engine, with a column group, marching
//   ants, a column being resized, and every kind of cell under grouping
//   rows with a merged cell;
// - the showcase of a list bound to its data source (--vitrine-liste): rows
//   from a flat source, three of them selected, under the creation row;
// - the showcase of the list panel (--vitrine-panneau): a list with both
//   bands, its tool buttons, level buttons, count labels and free zone,
//   beside a list without bands;
// - the showcase of a transfer list (--vitrine-transfert): the choice of a
//   list's printed columns, available on the left, printed on the right;
// - the showcase of the selection lists (--vitrine-liste-selec): a check
//   list of rooms under its sort row, with ticked, mixed and locked rows,
//   beside a single-choice list of days;
// - the showcase of a list being searched (--vitrine-filtre): pupils under
//   their classes with the search bar open, the counts, a sort key and two
//   fixed bottom rows;
// - the showcase of the entries (--vitrine-entrees): an in-place entry open
//   over a grid cell, the month calendar, the date edit with its pop-up and
//   the phone-number editor;
// - the showcase of the drawn controls (--vitrine-dessines): drawn buttons
//   and images, check boxes, radio buttons, switch and combo box, zones
//   and group buttons, in their hosts, and a list with drawn controls in
//   its cells, a hovered row and a drop between two rows;
// - the showcase of the developer views (--vitrine-developpeur): the HTML
//   source window with its completion box, a grid cell's debug table in
//   its hint with the paint spy on, and the HTML viewer's developer menu;
// - the showcase of the console's own windows (--vitrine-console): the main
//   window's look, messages and value entry, small dialogs, pages to print,
//   help sheets, error reports, IP address entry and password rules;
// - the showcase of the connection-settings tabs
//   (--vitrine-parametres-connexion): the controller entity's and a
//   secondary server's.
//
//   build/default/app/demo/demo_fenetres
//   [--vitrine|--vitrine-saisies|--vitrine-controles|--vitrine-dialogues|
//    --vitrine-orthographe|--vitrine-grille|--vitrine-grille-sombre|
//    --vitrine-liste|--vitrine-panneau|--vitrine-filtre|--vitrine-transfert|
//    --vitrine-liste-selec|--vitrine-entrees|
//    --vitrine-dessines|--vitrine-developpeur|--vitrine-console|
//    --vitrine-parametres-connexion]
//   build/default/app/demo/demo_fenetres [--vitrine…] --capture image.png
//   build/default/app/demo/demo_fenetres [--vitrine…] --ecran image.png 6000
//
// With --capture, the demonstration plays a click, a key and a resize
// itself and saves a picture of the screen; the showcase gives the focus
// to its button and saves a picture of its window; the entry showcase
// gives the focus to its read-only edit, types a letter there (its tip
// shows) and saves a picture of its window; the controls' showcase does
// what its sections asked for (a list dropped, a text typed) and saves a
// picture of its window with the pop-up windows over it; the dialogs'
// showcase saves its window with the boxes over it; the grid's showcase
// draws its feedback (marching ants, a column being resized) and saves a
// picture of its window; the list's showcase gives its grid the focus and
// saves a picture of its window, and so does the list panel's showcase.
// Each then stops.
// With --ecran FILE MS, the program saves the screen after MS milliseconds
// (while someone, or a tool such as xdotool, uses the window) and stops.
// app/demo/essai-xvfb.sh does both on a virtual X server at 96 and 192 DPI.

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/demo/FicheDemo.h"
#include "app/demo/Vitrine.h"
#include "app/demo/VitrineBandeauControleur.h"
#include "app/demo/VitrineControles.h"
#include "app/demo/VitrineDessines.h"
#include "app/demo/VitrineDeveloppeur.h"
#include "app/demo/VitrineDialogues.h"
#include "app/demo/VitrineEntrees.h"
#include "app/demo/VitrineFiltreListe.h"
#include "app/demo/VitrineGrille.h"
#include "app/demo/VitrineListe.h"
#include "app/demo/VitrineListeSelec.h"
#include "app/demo/VitrineOrthographe.h"
#include "app/demo/VitrinePanneauListe.h"
#include "app/demo/VitrineParametresConnexion.h"
#include "app/demo/VitrineSaisies.h"
#include "app/demo/VitrineServeurHttp.h"
#include "app/demo/VitrineServeursADistance.h"
#include "app/demo/VitrineTransfert.h"
#include "platform/memoire/AllocateurMemoire.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/certificats/DialoguesCertificatsFenetres.h"
#include "ui/forms/dialogues/AfficheurBoitesMessagesSkin.h"
#include "ui/forms/fichiers/DialogueSystemeFichiers.h"
#include "ui/forms/json/MonsieurFicheRessources.h"
#include "ui/forms/orthographe/InstanciateurSpellRichEditDialog.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

void Ecrire(bool AEcrit, const QString& AFichier) {
    std::printf("%s %s\n", AEcrit ? "image enregistrée :" : "échec de l'enregistrement :",
                AFichier.toUtf8().constData());
}

// Saves the screen after ADelai ms (an open menu with it) and closes the form.
void EnregistrerEcran(TForm& AFiche, const QString& AFichier, int ADelai) {
    QTimer::singleShot(ADelai, [&AFiche, AFichier] {
        const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
        Ecrire(ecran.save(AFichier), AFichier);
        FermerMenusOuverts();
        AFiche.Close();
    });
}

// Plays a click, a key and a resize, then saves the screen and stops.
void CapturerDemo(TFicheDemo& AFiche, const QString& AFichier) {
    QWidget* zone = AFiche.Zone()->Widget();
    QTimer::singleShot(300, [zone] {
        const QPointF p(60, 40);
        QMouseEvent appui(QEvent::MouseButtonPress, p, zone->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent relache(QEvent::MouseButtonRelease, p, zone->mapToGlobal(p), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &appui);
        QApplication::sendEvent(zone, &relache);
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : zone;
        for (const char* touche : {"O", "K"}) {
            QKeyEvent e(QEvent::KeyPress, touche[0], Qt::ShiftModifier, touche);
            QApplication::sendEvent(cible, &e);
        }
    });
    QTimer::singleShot(600, [&AFiche] { AFiche.Widget()->window()->resize(560, 360); });
    EnregistrerEcran(AFiche, AFichier, 1200);
}

// The focus on the button, the list scrolled a little; then the window's
// picture, and the end.
void CapturerVitrine(TVitrine& AVitrine, const QString& AFichier) {
    QTimer::singleShot(200, [&AVitrine] {
        AVitrine.Valider()->SetFocus();
        AVitrine.Defilement()->VertScrollBar().SetPosition(36);
    });
    QTimer::singleShot(600, [&AVitrine, AFichier] {
        Ecrire(AVitrine.Widget()->grab().save(AFichier), AFichier);
        AVitrine.Close();
    });
}

// The focus in the read-only edit and a letter typed there; then the
// window's picture, and the end.
void CapturerSaisies(TVitrineSaisies& AVitrine, const QString& AFichier) {
    QTimer::singleShot(200, [&AVitrine] {
        AVitrine.EditionLectureSeule()->SetFocus();
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(AVitrine.EditionLectureSeule()->Widget(), &appui);
    });
    QTimer::singleShot(600, [&AVitrine, AFichier] {
        Ecrire(AVitrine.Widget()->grab().save(AFichier), AFichier);
        AVitrine.Close();
    });
}

// The window's picture with the other top-level windows shown (pop-up
// lists, boxes, toasts) painted where they stand over it.
QPixmap ImageAvecFenetresHautes(QWidget* AFenetre) {
    QPixmap image = AFenetre->grab();
    QPainter peintre(&image);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == AFenetre || !w->isVisible()) continue;
        const QPoint ou = w->geometry().topLeft() - AFenetre->geometry().topLeft();
        peintre.drawPixmap(ou, w->grab());
    }
    peintre.end();
    return image;
}

// What the sections asked for; then the window's picture with our pop-up
// windows (dropped lists) over it, and the end.
void CapturerControles(TVitrineControles& AVitrine, const QString& AFichier) {
    QTimer::singleShot(200, [&AVitrine] { AVitrine.PreparerCapture(); });
    QTimer::singleShot(700, [&AVitrine, AFichier] {
        const QPixmap image = ImageAvecFenetresHautes(AVitrine.Widget()->window());
        Ecrire(image.save(AFichier), AFichier);
        AVitrine.Close();
    });
}

// The grids' feedback once they have painted; then the window's picture.
void CapturerGrille(TVitrineGrille& AVitrine, const QString& AFichier) {
    QTimer::singleShot(200, [&AVitrine] { AVitrine.MontrerRetours(); });
    QTimer::singleShot(600, [&AVitrine, AFichier] {
        Ecrire(AVitrine.Widget()->grab().save(AFichier), AFichier);
        AVitrine.Close();
    });
}

// The showcase's list focused (its MontrerFocus: the list of a list's
// showcase, an available column of the transfer list, the full panel, the
// check list of the selection lists); then the window's picture.
template <class TVitrineFocus>
void CapturerApresFocus(TVitrineFocus& AVitrine, const QString& AFichier) {
    QTimer::singleShot(200, [&AVitrine] { AVitrine.MontrerFocus(); });
    QTimer::singleShot(600, [&AVitrine, AFichier] {
        Ecrire(AVitrine.Widget()->grab().save(AFichier), AFichier);
        AVitrine.Close();
    });
}

// The search bar open with its letters typed, holding the focus.
void CapturerFiltre(TVitrineFiltreListe& AVitrine, const QString& AFichier) {
    QTimer::singleShot(200, [&AVitrine] { AVitrine.MontrerRecherche(); });
    QTimer::singleShot(450, [&AVitrine] { AVitrine.ChoisirEleve(); });
    QTimer::singleShot(800, [&AVitrine, AFichier] {
        Ecrire(AVitrine.Widget()->grab().save(AFichier), AFichier);
        AVitrine.Close();
    });
}

// The entry open over a cell, holding the focus: its own picture beside
// the showcase's (-saisie); then the pop-up calendar, which takes the focus,
// and the window's picture with the pop-up over it. An entry left running
// ends when the program does.
void CapturerEntrees(TVitrineEntrees& AVitrine, const QString& AFichier) {
    QTimer::singleShot(200, [&AVitrine] { AVitrine.PreparerCapture(TVitrineEntrees::ecSaisie); });
    QTimer::singleShot(700, [&AVitrine, AFichier] {
        QString fichier = AFichier;
        if (fichier.endsWith(QStringLiteral(".png"))) fichier.chop(4);
        fichier += QStringLiteral("-saisie.png");
        Ecrire(AVitrine.Widget()->window()->grab().save(fichier), fichier);
        AVitrine.PreparerCapture(TVitrineEntrees::ecCalendrier);
    });
    QTimer::singleShot(1300, [&AVitrine, AFichier] {
        const QPixmap image = ImageAvecFenetresHautes(AVitrine.Widget()->window());
        Ecrire(image.save(AFichier), AFichier);
        AVitrine.Close();
    });
}

// What the sections show (a hovered control, a dropped list), then the
// window's picture with the pop-up windows over it.
void CapturerDessines(TVitrineDessines& AVitrine, const QString& AFichier) {
    QTimer::singleShot(200, [&AVitrine] { AVitrine.PreparerCapture(); });
    QTimer::singleShot(800, [&AVitrine, AFichier] {
        const QPixmap image = ImageAvecFenetresHautes(AVitrine.Widget()->window());
        Ecrire(image.save(AFichier), AFichier);
        AVitrine.Close();
    });
}

// The completion box, the hint and the menu open (the menu's call returns
// when it closes: the picture is taken meanwhile), then the window's
// picture with them over it; the menu is closed before the end.
void CapturerDeveloppeur(TVitrineDeveloppeur& AVitrine, const QString& AFichier) {
    QTimer::singleShot(200, [&AVitrine] { AVitrine.PreparerCapture(); });
    QTimer::singleShot(900, [&AVitrine, AFichier] {
        const QPixmap image = ImageAvecFenetresHautes(AVitrine.Widget()->window());
        Ecrire(image.save(AFichier), AFichier);
        FermerMenusOuverts();
        AVitrine.Close();
    });
}

// The boxes once shown and laid out; then the showcase's picture with them.
void CapturerDialogues(TVitrineDialogues& AVitrine, const QString& AFichier) {
    QTimer::singleShot(900, [&AVitrine, AFichier] {
        const QPixmap image = ImageAvecFenetresHautes(AVitrine.Widget()->window());
        Ecrire(image.save(AFichier), AFichier);
        AVitrine.Close();
    });
}

// Without a display the window system's screen is 800 × 600, and a menu
// is kept inside its screen: the showcase's menu would leave its point.
// Before the application starts, an offscreen screen is asked as big as
// the showcase at the font DPI; the answer is the file that asks it, for
// the caller to remove once the application runs.
std::filesystem::path EcranHorsAffichage(int ALargeur, int AHauteur) {
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    if (!plateforme || std::strcmp(plateforme, "offscreen") != 0) return {};
    const char* dpi = std::getenv("QT_FONT_DPI");
    const int ppi = dpi && std::atoi(dpi) > 0 ? std::atoi(dpi) : 96;
    const std::filesystem::path chemin =
        std::filesystem::temp_directory_path() /
        ("demo-fenetres-ecran-" + std::to_string(QCoreApplication::applicationPid()) + ".json");
    std::ofstream fichier(chemin);
    fichier << "{\"screens\": [{\"name\": \"vitrine\", \"x\": 0, \"y\": 0, \"width\": "
            << MulDiv(ALargeur, ppi, 96) << ", \"height\": " << MulDiv(AHauteur, ppi, 96)
            << "}]}\n";
    fichier.close();
    if (!fichier) return {};
    const std::string option = "offscreen:configfile=" + chemin.string();
    setenv("QT_QPA_PLATFORM", option.c_str(), 1);
    return chemin;
}

}  // namespace
}  // namespace vx

int main(int argc, char** argv) {
    vx::plateforme::ReglerAllocateurMemoire();
    vx::ActiverPixelsPhysiques();
    std::filesystem::path ecran;
    if (argc > 1 && std::strcmp(argv[1], "--vitrine-developpeur") == 0)
        ecran = vx::EcranHorsAffichage(vx::TVitrineDeveloppeur::kLargeur,
                                       vx::TVitrineDeveloppeur::kHauteur);
    QApplication application(argc, argv);
    if (!ecran.empty()) {
        std::error_code ignoree;
        std::filesystem::remove(ecran, ignoree);
    }
    auto boucle = vx::DemarrerCoucheFenetres();
    // The forms' file dialog in place of the window layer's plain one.
    vx::InscrireChoixFichierDialogue();
    // The lower layers' message boxes and help sheets are the skinned ones.
    vx::InscrireAfficheurBoitesMessages();
    vx::InscrireMonsieurFicheRessources();
    vx::InscrireDialoguesCertificats();
    vx::InscrireInstanciateurCorrecteur();
    vx::InscrirePolicesSubstitution();
    vx::ChargerPoliceOrnafont();

    int premier = 1;
    const bool vitrine = argc > 1 && std::strcmp(argv[1], "--vitrine") == 0;
    const bool saisies = argc > 1 && std::strcmp(argv[1], "--vitrine-saisies") == 0;
    const bool controles = argc > 1 && std::strcmp(argv[1], "--vitrine-controles") == 0;
    const bool orthographe = argc > 1 && std::strcmp(argv[1], "--vitrine-orthographe") == 0;
    const bool grilleSombre = argc > 1 && std::strcmp(argv[1], "--vitrine-grille-sombre") == 0;
    const bool grille = grilleSombre || (argc > 1 && std::strcmp(argv[1], "--vitrine-grille") == 0);
    // Dark mode is read when the colours are taken: set before any window.
    if (grilleSombre) vx::OptionsLibrairies().GestionThemesVCL.ModeSombre = true;
    const bool console = argc > 1 && std::strcmp(argv[1], "--vitrine-console") == 0;
    const bool dialogues =
        orthographe || console || (argc > 1 && std::strcmp(argv[1], "--vitrine-dialogues") == 0);
    const bool liste = argc > 1 && std::strcmp(argv[1], "--vitrine-liste") == 0;
    const bool panneau = argc > 1 && std::strcmp(argv[1], "--vitrine-panneau") == 0;
    const bool filtre = argc > 1 && std::strcmp(argv[1], "--vitrine-filtre") == 0;
    const bool transfert = argc > 1 && std::strcmp(argv[1], "--vitrine-transfert") == 0;
    const bool listeSelec = argc > 1 && std::strcmp(argv[1], "--vitrine-liste-selec") == 0;
    const bool entrees = argc > 1 && std::strcmp(argv[1], "--vitrine-entrees") == 0;
    const bool dessines = argc > 1 && std::strcmp(argv[1], "--vitrine-dessines") == 0;
    const bool developpeur = argc > 1 && std::strcmp(argv[1], "--vitrine-developpeur") == 0;
    const bool serveursDistants =
        argc > 1 && std::strcmp(argv[1], "--vitrine-serveurs-distants") == 0;
    const bool bandeauControleur =
        argc > 1 && std::strcmp(argv[1], "--vitrine-bandeau-controleur") == 0;
    // The developer views exist with the debug option, read as the windows
    // are made; the paint spy is the grids' debug command.
    if (developpeur) {
        vx::OptionsLibrairies().debug = true;
        vx::EspionPeinturesActif = true;
    }
    if (vitrine || saisies || controles || dialogues || grille || liste || panneau || filtre ||
        transfert || listeSelec || entrees || dessines || developpeur || serveursDistants ||
        bandeauControleur)
        ++premier;
    const bool parametresConnexion =
        argc > 1 && std::strcmp(argv[1], "--vitrine-parametres-connexion") == 0;
    if (parametresConnexion) ++premier;
    const bool serveurHttp = argc > 1 && std::strcmp(argv[1], "--vitrine-serveur-http") == 0;
    if (serveurHttp) ++premier;
    const int reste = argc - premier;
    std::unique_ptr<vx::TForm> fiche;
    if (vitrine)
        fiche = std::make_unique<vx::TVitrine>(nullptr);
    else if (saisies)
        fiche = std::make_unique<vx::TVitrineSaisies>(nullptr);
    else if (controles)
        fiche = std::make_unique<vx::TVitrineControles>(nullptr);
    else if (grille)
        fiche = std::make_unique<vx::TVitrineGrille>(nullptr);
    else if (liste)
        fiche = std::make_unique<vx::TVitrineListe>(nullptr);
    else if (panneau)
        fiche = std::make_unique<vx::TVitrinePanneauListe>(nullptr);
    else if (filtre)
        fiche = std::make_unique<vx::TVitrineFiltreListe>(nullptr);
    else if (transfert)
        fiche = std::make_unique<vx::TVitrineTransfert>(nullptr);
    else if (listeSelec)
        fiche = std::make_unique<vx::TVitrineListeSelec>(nullptr);
    else if (dessines)
        fiche = std::make_unique<vx::TVitrineDessines>(nullptr);
    else if (developpeur)
        fiche = std::make_unique<vx::TVitrineDeveloppeur>(nullptr);
    else if (serveursDistants)
        fiche = std::make_unique<vx::TVitrineServeursADistance>(nullptr);
    else if (parametresConnexion)
        fiche = std::make_unique<vx::TVitrineParametresConnexion>(nullptr);
    else if (bandeauControleur)
        fiche = std::make_unique<vx::TVitrineBandeauControleur>(nullptr);
    else if (serveurHttp)
        fiche = std::make_unique<vx::TVitrineServeurHttp>(nullptr);
    else if (entrees) {
        // Without a display, the screen is the showcase's size, so that the
        // pop-up calendar opens where it would on a screen holding it.
        if (QGuiApplication::platformName() == u"offscreen") {
            const int ppi = vx::Screen::PixelsPerInch();
            const vx::TRect bornes{0, 0, vx::MulDiv(vx::TVitrineEntrees::kLargeur, ppi, 96),
                                   vx::MulDiv(vx::TVitrineEntrees::kHauteur, ppi, 96)};
            auto ecran = vx::Creer<vx::TEcransFictifs>();
            ecran->Ajouter(bornes, bornes, ppi);
            vx::DefinirSourceEcrans(ecran);
        }
        fiche = std::make_unique<vx::TVitrineEntrees>(nullptr);
    } else if (dialogues) {
        // The boxes are kept inside the screen: without a display, the
        // screen is made as big as the showcase they stand on.
        const vx::TJeuVitrine jeu = orthographe ? vx::TJeuVitrine::Orthographe
                                    : console   ? vx::TJeuVitrine::Console
                                                : vx::TJeuVitrine::Dialogues;
        if (QGuiApplication::platformName() == u"offscreen") {
            const int ppi = vx::Screen::PixelsPerInch();
            const vx::TRect bornes{0, 0, vx::MulDiv(vx::TVitrineDialogues::Largeur(jeu), ppi, 96),
                                   vx::MulDiv(vx::TVitrineDialogues::Hauteur(jeu), ppi, 96)};
            auto ecran = vx::Creer<vx::TEcransFictifs>();
            ecran->Ajouter(bornes, bornes, ppi);
            vx::DefinirSourceEcrans(ecran);
        }
        if (orthographe) vx::PreparerDictionnairesVitrine();
        fiche = std::make_unique<vx::TVitrineDialogues>(nullptr, jeu);
    } else
        fiche = std::make_unique<vx::TFicheDemo>(nullptr);
    vx::DefinirFichePrincipale(fiche.get());
    fiche->OnClose = [&](vx::TControl*, vx::TCloseAction&) { boucle->Terminer(); };
    fiche->Show();
    if (reste >= 2 && std::strcmp(argv[premier], "--capture") == 0) {
        const QString fichier = QString::fromLocal8Bit(argv[premier + 1]);
        if (vitrine)
            vx::CapturerVitrine(static_cast<vx::TVitrine&>(*fiche), fichier);
        else if (saisies)
            vx::CapturerSaisies(static_cast<vx::TVitrineSaisies&>(*fiche), fichier);
        else if (controles)
            vx::CapturerControles(static_cast<vx::TVitrineControles&>(*fiche), fichier);
        else if (grille)
            vx::CapturerGrille(static_cast<vx::TVitrineGrille&>(*fiche), fichier);
        else if (liste)
            vx::CapturerApresFocus(static_cast<vx::TVitrineListe&>(*fiche), fichier);
        else if (panneau)
            vx::CapturerApresFocus(static_cast<vx::TVitrinePanneauListe&>(*fiche), fichier);
        else if (filtre)
            vx::CapturerFiltre(static_cast<vx::TVitrineFiltreListe&>(*fiche), fichier);
        else if (transfert)
            vx::CapturerApresFocus(static_cast<vx::TVitrineTransfert&>(*fiche), fichier);
        else if (listeSelec)
            vx::CapturerApresFocus(static_cast<vx::TVitrineListeSelec&>(*fiche), fichier);
        else if (serveursDistants)
            vx::CapturerApresFocus(static_cast<vx::TVitrineServeursADistance&>(*fiche), fichier);
        else if (parametresConnexion)
            vx::CapturerApresFocus(static_cast<vx::TVitrineParametresConnexion&>(*fiche), fichier);
        else if (bandeauControleur)
            vx::CapturerApresFocus(static_cast<vx::TVitrineBandeauControleur&>(*fiche), fichier);
        else if (serveurHttp)
            vx::CapturerApresFocus(static_cast<vx::TVitrineServeurHttp&>(*fiche), fichier);
        else if (entrees)
            vx::CapturerEntrees(static_cast<vx::TVitrineEntrees&>(*fiche), fichier);
        else if (dessines)
            vx::CapturerDessines(static_cast<vx::TVitrineDessines&>(*fiche), fichier);
        else if (developpeur)
            vx::CapturerDeveloppeur(static_cast<vx::TVitrineDeveloppeur&>(*fiche), fichier);
        else if (dialogues)
            vx::CapturerDialogues(static_cast<vx::TVitrineDialogues&>(*fiche), fichier);
        else
            vx::CapturerDemo(static_cast<vx::TFicheDemo&>(*fiche), fichier);
    } else if (reste >= 3 && std::strcmp(argv[premier], "--ecran") == 0) {
        if (controles) {
            auto* vitrine = static_cast<vx::TVitrineControles*>(fiche.get());
            QTimer::singleShot(300, [vitrine] { vitrine->PreparerCapture(); });
        }
        vx::EnregistrerEcran(*fiche, QString::fromLocal8Bit(argv[premier + 1]),
                             std::atoi(argv[premier + 2]));
    }

    boucle->Executer(nullptr);
    vx::DefinirFichePrincipale(nullptr);
    return 0;
}
