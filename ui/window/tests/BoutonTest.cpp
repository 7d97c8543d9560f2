// A button shows where the focus is and when it is held down, and clicks
// only when let go.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <memory>

#include "OutilsFenetres.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;

void Touche(QWidget* AWidget, QEvent::Type AType, Qt::Key ATouche, const QString& ATexte,
            bool ARepetee = false) {
    QKeyEvent e(AType, ATouche, Qt::NoModifier, ATexte, ARepetee);
    QApplication::sendEvent(AWidget, &e);
}

class Bouton : public tests::TestFenetres {
protected:
    Bouton() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 100);
        for (int i = 0; i < 2; ++i) {
            Boutons[i] = new TButton(Forme.get());
            Boutons[i]->SetParent(Forme.get());
            Boutons[i]->SetBounds(10 + 110 * i, 10, 100, 30);
            Boutons[i]->SetCaption(i == 0 ? u"Premier" : u"Second");
            Boutons[i]->OnClick = [this, i](TControl*) { ++Clics[i]; };
        }
        Forme->Show();
        // Focus events come only to the active window (an X server without
        // a window manager activates none by itself).
        QApplication::setActiveWindow(Forme->Widget());
        Pomper();
    }
    QImage Image(int AIndex) {
        Pomper();
        return Boutons[AIndex]->Widget()->grab().toImage();
    }

    std::unique_ptr<TForm> Forme;
    TButton* Boutons[2] = {};
    int Clics[2] = {};
};

TEST_F(Bouton, TabulationDeplaceUnCadreDeFocusVisible) {
    Boutons[0]->SetFocus();
    const QImage premierFocalise = Image(0), secondSansFocus = Image(1);
    Touche(Boutons[0]->Widget(), QEvent::KeyPress, Qt::Key_Tab, "\t");
    ASSERT_TRUE(Boutons[1]->Focused());
    EXPECT_NE(Image(0), premierFocalise) << "the frame left the first";
    EXPECT_NE(Image(1), secondSansFocus) << "and shows on the second";
    EXPECT_EQ(Clics[0] + Clics[1], 0);
}

TEST_F(Bouton, TenuEnfonceIlSeMontreEnfonceEtCliqueAuRelachement) {
    const QImage repos = Image(0);
    Boutons[0]->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(20, 15));
    EXPECT_TRUE(Boutons[0]->Enfonce());
    const QImage enfonce = Image(0);
    EXPECT_NE(enfonce, repos);
    // Out of the button while held: it comes up; back over it: down again.
    Boutons[0]->Perform(WM_MOUSEMOVE, ssLeft, MakeLParam(Boutons[0]->Width() + 5, 15));
    EXPECT_FALSE(Boutons[0]->Enfonce());
    Boutons[0]->Perform(WM_MOUSEMOVE, ssLeft, MakeLParam(20, 15));
    EXPECT_TRUE(Boutons[0]->Enfonce());
    EXPECT_EQ(Clics[0], 0) << "no click while held";
    Boutons[0]->Perform(WM_LBUTTONUP, 0, MakeLParam(20, 15));
    EXPECT_EQ(Clics[0], 1);
    EXPECT_FALSE(Boutons[0]->Enfonce());
    EXPECT_NE(Image(0), enfonce);
}

TEST_F(Bouton, LEspaceEnfonceLeBoutonEtCliqueQuandIlRemonte) {
    Boutons[1]->SetFocus();
    const QImage focalise = Image(1);
    QWidget* w = Boutons[1]->Widget();
    Touche(w, QEvent::KeyPress, Qt::Key_Space, " ");
    Touche(w, QEvent::KeyPress, Qt::Key_Space, " ", true);
    // The release the window system adds to a repeat is not the key coming up.
    Touche(w, QEvent::KeyRelease, Qt::Key_Space, " ", true);
    EXPECT_TRUE(Boutons[1]->Enfonce());
    EXPECT_EQ(Clics[1], 0);
    EXPECT_NE(Image(1), focalise) << "pressed look";
    Touche(w, QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_EQ(Clics[1], 1);
    EXPECT_EQ(Image(1), focalise);
}

TEST_F(Bouton, UnBoutonQueLOnNeVoitPasNeCliquePasAuClavier) {
    Boutons[1]->SetFocus();
    QWidget* w = Boutons[1]->Widget();
    Touche(w, QEvent::KeyPress, Qt::Key_Space, " ");
    Boutons[1]->Hide();
    Touche(w, QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_EQ(Clics[1], 0);
    Boutons[1]->Show();
    // Space held while the focus leaves: given up, no click later.
    Boutons[1]->SetFocus();
    Touche(w, QEvent::KeyPress, Qt::Key_Space, " ");
    Boutons[0]->SetFocus();
    EXPECT_FALSE(Boutons[1]->Enfonce());
    Touche(w, QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_EQ(Clics[1], 0);
}

}  // namespace
}  // namespace vx
