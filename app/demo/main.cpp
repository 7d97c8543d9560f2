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
// - the showcase of the column chooser (--vitrine-choix-colonnes): the
//   customisation of a pupils' list, hidden columns on the left, shown ones
//   on the right with two cumul levels;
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
// - the showcase of the e-mail screens (--vitrine-courriel): addresses in
//   edits, right and malformed, the contact address dialog and the
//   one-line text prompt, the OAuth authorisation dialog of a device grant;
// - the showcase of the connection-settings tabs
//   (--vitrine-parametres-connexion): the controller entity's and a
//   secondary server's;
// - the showcase of the support's developer tools (--vitrine-outils-
//   support): the in-memory table viewer and the debug-options editor.
//
//   build/default/app/demo/demo_fenetres
//   [--vitrine|--vitrine-saisies|--vitrine-controles|--vitrine-dialogues|
//    --vitrine-orthographe|--vitrine-grille|--vitrine-grille-sombre|
//    --vitrine-liste|--vitrine-panneau|--vitrine-filtre|--vitrine-transfert|
//    --vitrine-choix-colonnes|
//    --vitrine-liste-selec|--vitrine-entrees|
//    --vitrine-dessines|--vitrine-developpeur|--vitrine-console|
//    --vitrine-parametres-connexion|…: every option of TableVitrines.cpp]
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
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/demo/CapturesVitrines.h"
#include "app/demo/TableVitrines.h"
#include "platform/memoire/AllocateurMemoire.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/certificats/DialoguesCertificatsFenetres.h"
#include "ui/forms/dialogues/AfficheurBoitesMessagesSkin.h"
#include "ui/forms/fichiers/DialogueSystemeFichiers.h"
#include "ui/forms/json/MonsieurFicheRessources.h"
#include "ui/forms/orthographe/InstanciateurSpellRichEditDialog.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

int main(int argc, char** argv) {
    vx::plateforme::ReglerAllocateurMemoire();
    vx::ActiverPixelsPhysiques();
    const vx::TVitrineInscrite* demandee = argc > 1 ? vx::TrouverVitrine(argv[1]) : nullptr;
    const vx::TVitrineInscrite& vitrine = demandee ? *demandee : vx::DemonstrationSimple();
    const int premier = demandee ? 2 : 1;
    const std::filesystem::path ecran =
        vitrine.AvantApplication ? vitrine.AvantApplication() : std::filesystem::path{};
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

    if (vitrine.Preparer) vitrine.Preparer();
    const int reste = argc - premier;
    std::unique_ptr<vx::TForm> fiche = vitrine.Creer();
    vx::DefinirFichePrincipale(fiche.get());
    fiche->OnClose = [&](vx::TControl*, vx::TCloseAction&) { boucle->Terminer(); };
    fiche->Show();
    if (reste >= 2 && std::strcmp(argv[premier], "--capture") == 0) {
        vitrine.Capturer(*fiche, QString::fromLocal8Bit(argv[premier + 1]));
    } else if (reste >= 3 && std::strcmp(argv[premier], "--ecran") == 0) {
        if (vitrine.AvantEcran) vitrine.AvantEcran(*fiche);
        vx::EnregistrerEcran(*fiche, QString::fromLocal8Bit(argv[premier + 1]),
                             std::atoi(argv[premier + 2]));
    }

    boucle->Executer(nullptr);
    vx::DefinirFichePrincipale(nullptr);
    return 0;
}
