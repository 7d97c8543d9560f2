// A small window to try the window layer by hand: it answers clicks (left:
// counted, right: a menu), keys and resizing, and shows what it received.
//
//   build/default/app/demo/demo_fenetres
//   xvfb-run -a build/default/app/demo/demo_fenetres --capture ecran.png
//
// With --capture, the program plays a click, a key and a resize itself,
// saves a picture of the screen in the file and stops. With --ecran FILE MS
// it only saves the screen after MS milliseconds (while someone, or a tool
// such as xdotool, uses the window) and stops.

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/text/Format.h"
#include "platform/memoire/AllocateurMemoire.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/fiches/Fiche.h"
#include "ui/window/menus/Menus.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

class TFicheDemo : public TForm {
public:
    explicit TFicheDemo(TComponent* AOwner) : TForm(AOwner) {
        SetCaption(u"Démonstration de la couche fenêtres");
        Position = poScreenCenter;
        KeyPreview = true;
        SetBounds(0, 0, 480, 320);

        FBandeau = new TPanel(this);
        FBandeau->SetParent(this);
        FBandeau->SetAlign(alTop);
        FBandeau->SetHeight(40);
        FBandeau->SetColor(TColor(0x00804000));
        FBandeau->Font().SetColor(clWhite);
        FBandeau->FontChanged();
        FBandeau->SetCaption(u"Cliquez, tapez au clavier, redimensionnez la fenêtre");

        FBas = new TPanel(this);
        FBas->SetParent(this);
        FBas->SetAlign(alBottom);
        FBas->SetHeight(44);
        auto* quitter = new TButton(FBas);
        quitter->SetParent(FBas);
        quitter->SetCaption(u"Quitter");
        quitter->SetBounds(10, 8, 100, 28);
        quitter->OnClick = [this](TControl*) { Close(); };

        FZone = new TPanel(this);
        FZone->SetParent(this);
        FZone->SetAlign(alClient);
        FZone->SetColor(clWhite);
        FZone->Hint = u"Clic gauche : compter ; clic droit : menu";
        FZone->ShowHint = true;
        FZone->OnMouseDown = [this](TControl*, TMouseButton ABouton, TShiftState, int X, int Y) {
            if (ABouton == mbRight) {
                const TPoint ecran = FZone->ClientToScreen({X, Y});
                FMenu->Popup(ecran.X, ecran.Y);
                return;
            }
            ++FClics;
            FDernier = Format(u"clic %0:d en (%1:d, %2:d)", {FClics, X, Y});
            Afficher();
        };
        OnKeyPress = [this](TControl*, Char& ACar) {
            if (ACar >= u' ') FTouches.push_back(ACar);
            if (FTouches.size() > 30) FTouches.erase(0, FTouches.size() - 30);
            Afficher();
        };
        OnResize = [this](TControl*) { Afficher(); };

        FMenu = Creer<TPopupMenu>();
        FMenu->Items().Add(NouvelElementMenu(u"&Effacer", [this](TMenuItem*) {
            FClics = 0;
            FDernier.clear();
            FTouches.clear();
            Afficher();
        }));
        FMenu->Items().Add(NouvelElementMenu(u"-"));
        FMenu->Items().Add(NouvelElementMenu(u"&Quitter", [this](TMenuItem*) { Close(); }));
        Afficher();
    }

    TPanel* Zone() const { return FZone; }

private:
    void Afficher() {
        if (!FZone) return;
        String texte = Format(u"%0:d × %1:d", {ClientWidth(), ClientHeight()});
        if (!FDernier.empty()) texte += u"   —   " + FDernier;
        if (!FTouches.empty()) texte += u"   —   touches : " + FTouches;
        FZone->SetCaption(texte);
    }

    TPanel* FBandeau = nullptr;
    TPanel* FBas = nullptr;
    TPanel* FZone = nullptr;
    RefPtr<TPopupMenu> FMenu;
    int FClics = 0;
    String FDernier;
    String FTouches;
};

// Saves the screen after ADelai ms and stops.
void EnregistrerEcran(TFicheDemo& AFiche, const QString& AFichier, int ADelai) {
    QTimer::singleShot(ADelai, [&AFiche, AFichier] {
        const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
        const bool ecrit = ecran.save(AFichier);
        std::printf("%s %s\n", ecrit ? "écran enregistré :" : "échec de l'enregistrement :",
                    AFichier.toUtf8().constData());
        AFiche.Close();
    });
}

// Plays a click, a key and a resize, then saves the screen and stops.
void Capturer(TFicheDemo& AFiche, const QString& AFichier) {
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

}  // namespace
}  // namespace vx

int main(int argc, char** argv) {
    vx::plateforme::ReglerAllocateurMemoire();
    vx::ActiverPixelsPhysiques();
    QApplication application(argc, argv);
    auto boucle = vx::DemarrerCoucheFenetres();

    vx::TFicheDemo fiche(nullptr);
    vx::DefinirFichePrincipale(&fiche);
    fiche.OnClose = [&](vx::TControl*, vx::TCloseAction&) { boucle->Terminer(); };
    fiche.Show();
    if (argc >= 3 && std::strcmp(argv[1], "--capture") == 0)
        vx::Capturer(fiche, QString::fromLocal8Bit(argv[2]));
    else if (argc >= 4 && std::strcmp(argv[1], "--ecran") == 0)
        vx::EnregistrerEcran(fiche, QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));

    boucle->Executer(nullptr);
    vx::DefinirFichePrincipale(nullptr);
    return 0;
}
