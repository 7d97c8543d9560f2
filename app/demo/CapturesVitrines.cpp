#include "app/demo/CapturesVitrines.h"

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
#include <fstream>
#include <string>

#include "app/demo/FicheDemo.h"
#include "app/demo/Vitrine.h"
#include "app/demo/VitrineControles.h"
#include "app/demo/VitrineDessines.h"
#include "app/demo/VitrineDeveloppeur.h"
#include "app/demo/VitrineDialogues.h"
#include "app/demo/VitrineEntrees.h"
#include "app/demo/VitrineFiltreListe.h"
#include "app/demo/VitrineGrille.h"
#include "app/demo/VitrineSaisies.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/controles/Bouton.h"

namespace vx {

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
namespace {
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

}  // namespace

void CapturerAvecFenetresHautes(TForm& AVitrine, void (*AMontrer)(TForm&),
                                const QString& AFichier) {
    QTimer::singleShot(200, [&AVitrine, AMontrer] { AMontrer(AVitrine); });
    QTimer::singleShot(900, [&AVitrine, AFichier] {
        const QPixmap image = ImageAvecFenetresHautes(AVitrine.Widget()->window());
        Ecrire(image.save(AFichier), AFichier);
        AVitrine.Close();
    });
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
void CapturerApresFocus(TForm& AVitrine, void (*AMontrerFocus)(TForm&), const QString& AFichier) {
    QTimer::singleShot(200, [&AVitrine, AMontrerFocus] { AMontrerFocus(AVitrine); });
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

void EcranFictifALaTaille(int ALargeur, int AHauteur) {
    if (QGuiApplication::platformName() != u"offscreen") return;
    const int ppi = Screen::PixelsPerInch();
    const TRect bornes{0, 0, MulDiv(ALargeur, ppi, 96), MulDiv(AHauteur, ppi, 96)};
    auto ecran = Creer<TEcransFictifs>();
    ecran->Ajouter(bornes, bornes, ppi);
    DefinirSourceEcrans(ecran);
}

}  // namespace vx
