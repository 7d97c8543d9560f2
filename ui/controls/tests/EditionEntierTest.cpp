// The integer edit typed into through Qt key events (the key pipeline,
// the native edit).

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "testing/EvenementsQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/saisies/EditionEntier.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/messages/Son.h"

namespace vx {
namespace {

using tests::Pomper;

class EditionEntier : public tests::TestReglagesRestaures {
protected:
    EditionEntier() {
        ReglerEchange(&DefinirCrochetSon, TCrochetSon([this](std::uint32_t) { ++Bips; }));
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 200, 60);
        E = new TVXEditEntier(Forme.get());
        E->SetBounds(10, 10, 100, 21);
        E->SetParent(Forme.get());
        Forme->Show();
    }
    ~EditionEntier() override {
        Forme.reset();
        Pomper();
    }

    QLineEdit* Ligne() const { return static_cast<QLineEdit*>(E->Widget()); }
    void Touche(int AKey, const QString& ATexte, Qt::KeyboardModifiers AMod = {}) {
        tests::Taper(Ligne(), static_cast<Qt::Key>(AKey), ATexte, AMod);
    }
    void Taper(const QString& ATexte) {
        for (QChar c : ATexte) {
            const int key = c == u'-' ? Qt::Key_Minus : Qt::Key_0 + (c.unicode() - u'0');
            Touche(key, QString(c));
        }
    }
    void PerdreFocus() {
        QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Ligne(), &sortie);
    }

    std::unique_ptr<TForm> Forme;
    TVXEditEntier* E = nullptr;
    int Bips = 0;
};

TEST_F(EditionEntier, LaLongueurSuitLaBorneDuSigneTape) {
    struct {
        const char* Cas;
        int Min, Max;
        QString Frappe;
        String Texte;
        int Bips;
    } const cas[] = {
        {"négatif jusqu'à −50", -50, 200, "-50", u"-50", 0},
        {"un troisième chiffre après −50", -50, 200, "-500", u"-50", 1},
        {"250 a la longueur de 200", -50, 200, "250", u"250", 0},
        {"quatre chiffres", -50, 200, "2000", u"200", 1},
        {"un second signe", -50, 200, "-5-", u"-5", 1},
        {"bornes positives : pas de signe", 0, 10, "-1", u"1", 1},
        {"sans bornes", 0, 0, "123456", u"123456", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        E->SetBornes(true, c.Min, c.Max);
        E->SetValeur(0);
        Ligne()->selectAll();
        Bips = 0;
        Taper(c.Frappe);
        EXPECT_EQ(E->Text(), c.Texte);
        EXPECT_EQ(Bips, c.Bips);
    }
}

TEST_F(EditionEntier, UneValeurHorsBornesEstRameneeALaValidation) {
    E->SetBornes(true, 0, 200);
    E->SetText(u"");
    Taper("250");
    // Typing checks only lengths: 250 stands while the edit is in use.
    EXPECT_EQ(E->Valeur(), 250);
    EXPECT_FALSE(E->ValeurDansBornes());
    PerdreFocus();
    EXPECT_EQ(E->Valeur(), 200);
    EXPECT_EQ(E->Text(), u"200");

    int vueParLeGestionnaire = 0;
    E->OnKeyDown = [&](TControl*, WORD& AKey, TShiftState) {
        if (AKey == VK_RETURN) vueParLeGestionnaire = E->Valeur();
    };
    E->SetBornes(true, -50, 200);
    E->SetText(u"");
    Taper("-99");
    EXPECT_EQ(E->Valeur(), -99);
    Touche(Qt::Key_Return, "\r");
    EXPECT_EQ(vueParLeGestionnaire, -50);
    EXPECT_EQ(E->Text(), u"-50");
}

TEST_F(EditionEntier, LesCaracteresDeControleSontRefusesSaufLEffacement) {
    E->SetValeur(42);
    Ligne()->end(false);
    for (auto [touche, texte] :
         {std::pair{Qt::Key_C, "\x03"}, std::pair{Qt::Key_V, "\x16"}, std::pair{Qt::Key_A, "\x01"}})
        Touche(touche, texte, Qt::ControlModifier);
    EXPECT_EQ(Bips, 3);
    EXPECT_FALSE(Ligne()->hasSelectedText());
    Touche(Qt::Key_Backspace, "\b");
    EXPECT_EQ(E->Text(), u"4");
    EXPECT_EQ(E->Valeur(), 4);
    // The keys that end an entry are no wrong character: no beep.
    Touche(Qt::Key_Return, "\r");
    Touche(Qt::Key_Escape, "\x1b");
    Touche(Qt::Key_Tab, "\t");
    EXPECT_EQ(E->Text(), u"4");
    EXPECT_EQ(Bips, 3);
}

TEST_F(EditionEntier, UnTexteColleQuiNEstPasUnNombreRendLaValeur) {
    E->SetValeur(17);
    int changements = 0;
    E->OnChange = [&](TControl*) { ++changements; };
    Ligne()->selectAll();
    Ligne()->insert("1a");  // as the context menu's paste does
    EXPECT_EQ(E->Text(), u"17");
    EXPECT_EQ(E->Valeur(), 17);
    EXPECT_GE(changements, 1);
}

TEST_F(EditionEntier, LeTexteSpecialResteALaSortieEtCedeAuChiffreTape) {
    E->SetValeur(8);
    E->AfficherTexteSpecial();
    EXPECT_EQ(E->Text(), u"XXX");
    EXPECT_EQ(E->Valeur(), 0);
    EXPECT_TRUE(E->AfficheTexteSpecial());
    PerdreFocus();
    EXPECT_EQ(E->Text(), u"XXX");

    Ligne()->selectAll();
    Taper("5");
    EXPECT_EQ(E->Text(), u"5");
    EXPECT_EQ(E->Valeur(), 5);

    E->AfficherTexteSpecial(u"Différents");
    EXPECT_TRUE(E->AfficheTexteSpecial());
    Ligne()->end(false);
    Taper("5");
    EXPECT_EQ(E->Text(), u"0");
    EXPECT_EQ(E->Valeur(), 0);
}

TEST_F(EditionEntier, UnTexteVideNeVautZeroQueSiDemande) {
    for (bool videVautZero : {false, true}) {
        SCOPED_TRACE(videVautZero);
        E->VideVautZero = videVautZero;
        E->SetValeur(12);
        Ligne()->selectAll();
        Touche(Qt::Key_Backspace, "\b");
        EXPECT_EQ(E->Text(), u"");
        EXPECT_EQ(E->Valeur(), videVautZero ? 0 : 12);
    }
}

TEST_F(EditionEntier, LEditionGardeLesTouchesDeSortie) {
    const LRESULT code = E->Perform(WM_GETDLGCODE, VK_TAB, 0);
    EXPECT_TRUE(code & DLGC_WANTALLKEYS);
    EXPECT_TRUE(code & DLGC_WANTTAB);
    EXPECT_TRUE(code & DLGC_WANTARROWS);
    EXPECT_TRUE(Ligne()->alignment() & Qt::AlignRight);
}

}  // namespace
}  // namespace vx
