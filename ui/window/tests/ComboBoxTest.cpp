// TCustomComboBox: items with their objects kept across the window, the
// sorted order, the current item as the program and the user set it, the
// closed box and the rows drawn by the control, the dropped width, the
// list known to the click filter while it shows; the case of the text
// typed; rows of their own heights.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OutilsFenetres.h"
#include "testing/EvenementsQt.h"
#include "ui/window/controles/ComboBox.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/saisie/FiltreClics.h"

namespace vx {
namespace {

using tests::Pomper;

// Each test gets a fresh borderless form with one combo on it. The four handlers write to one
// journal, so a test can check which events came and in what order. The form is left hidden here,
// which lets a test fill the combo before its window is shown.
class Combo : public tests::TestFenetres {
protected:
    Combo() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 300);
        C = new TComboBox(Forme.get());
        C->SetParent(Forme.get());
        C->SetBounds(10, 10, 120, 21);
        C->OnChange = [this](TControl*) {
            // The index is read inside the handler, so an entry such as "change 0" also proves
            // that the new item was already current when the event fired.
            Journal.push_back("change " + std::to_string(C->ItemIndex()));
        };
        C->OnSelect = [this](TControl*) { Journal.push_back("select"); };
        C->OnDropDown = [this](TControl*) { Journal.push_back("dropdown"); };
        C->OnCloseUp = [this](TControl*) { Journal.push_back("closeup"); };
    }
    ~Combo() override {
        // The form has to go here, while the journal still exists: members are destroyed in
        // reverse order, so Journal would otherwise die before the form whose handlers write to
        // it.
        Forme.reset();
        Pomper();
    }
    // Asked for again at each use rather than stored, so a test that recreates the window or
    // changes the style does not hold an old widget. The cast is unchecked.
    QComboBox* Natif() const { return static_cast<QComboBox*>(C->Widget()); }

    std::unique_ptr<TForm> Forme;
    TComboBox* C = nullptr;
    std::vector<std::string> Journal;
};

// The items are added before the form is shown, then the window is recreated. Texts, objects and
// current index must come through both steps.
TEST_F(Combo, LesElementsEtLeursObjetsSurviventALaFenetre) {
    int lecture = 1, ecriture = 2;
    EXPECT_EQ(C->Add(u"Lecture", &lecture), 0);
    EXPECT_EQ(C->Add(u"Écriture", &ecriture), 1);
    C->SetItemIndex(1);
    Forme->Show();
    Pomper();
    ASSERT_EQ(Natif()->count(), 2);
    EXPECT_EQ(Natif()->currentIndex(), 1);
    C->RecreateWnd();
    EXPECT_EQ(Natif()->count(), 2);
    EXPECT_EQ(C->ItemIndex(), 1);
    EXPECT_EQ(C->Text(), u"Écriture");
    EXPECT_EQ(C->Objet(0), &lecture);
    EXPECT_EQ(C->Objet(1), &ecriture);
    EXPECT_EQ(C->IndexOf(u"Lecture"), 0);
    EXPECT_EQ(C->IndexOf(u"Aucun"), -1);
    // Reading past the end throws, while a failed search just gives -1.
    EXPECT_THROW(C->Item(2), std::out_of_range);
    EXPECT_TRUE(Journal.empty()) << "set by the program: no event";
}

// The current item is followed by identity, not by position. With b current in a, b, c, inserting
// z in front moves it from 1 to 2, and deleting z brings it back to 1. Deleting b itself leaves no
// current item and an empty text.
TEST_F(Combo, InsererEtSupprimerGardentLElementCourant) {
    for (const char16_t* t : {u"a", u"b", u"c"}) C->Add(t);
    C->SetItemIndex(1);
    C->Insert(0, u"z");
    EXPECT_EQ(C->ItemIndex(), 2);
    EXPECT_EQ(C->Text(), u"b");
    C->Delete(0);
    EXPECT_EQ(C->ItemIndex(), 1);
    C->Delete(1);
    EXPECT_EQ(C->ItemIndex(), -1);
    EXPECT_EQ(C->Text(), u"");
    // Only a and c are left, so 7 is out of range and means no current item. The message with
    // index 9 likewise answers -1 and removes nothing.
    C->SetItemIndex(7);
    EXPECT_EQ(C->ItemIndex(), -1);
    EXPECT_EQ(C->Perform(CB_DELETESTRING, 9, 0), -1);
    EXPECT_EQ(C->Count(), 2);
}

// A plain comparison of code units would put É and é after Z. The expected order places them
// between A and Z, and Été comes before étoile because e precedes o, whatever the case of the
// first letter.
TEST_F(Combo, TrieSelonLaLangue) {
    for (const char16_t* t : {u"Zèbre", u"étoile", u"Avion", u"Été"}) C->Add(t);
    C->SetItemIndex(0);  // Zèbre
    C->SetSorted(true);
    std::vector<String> ordre;
    for (int i = 0; i < C->Count(); ++i) ordre.push_back(C->Item(i));
    EXPECT_EQ(ordre, (std::vector<String>{u"Avion", u"Été", u"étoile", u"Zèbre"}));
    // Sorting moved the current item from 0 to 3, and the selection went with it.
    EXPECT_EQ(C->Text(), u"Zèbre");
    // In a sorted list Add returns the place found, here between Avion and Été, not the end.
    EXPECT_EQ(C->Add(u"Banane"), 1);
}

TEST_F(Combo, LeChoixDeLUtilisateurPrevient) {
    for (const char16_t* t : {u"a", u"b", u"c"}) C->Add(t);
    Forme->Show();
    // The form must be the active window for SetFocus to give the combo real keyboard focus.
    QApplication::setActiveWindow(Forme->Widget());
    C->SetFocus();
    Pomper();
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(Natif(), &bas);
    // Nothing was current, so one Down goes from -1 to the first item. Unlike SetItemIndex, a key
    // press raises events, select before change.
    EXPECT_EQ(C->ItemIndex(), 0);
    EXPECT_EQ(Journal, (std::vector<std::string>{"select", "change 0"}));
}

TEST_F(Combo, LaBoiteFermeeEtLesLignesSontDessineesParLeControle) {
    for (const char16_t* t : {u"un", u"deux"}) C->Add(t);
    struct Dessin {
        int Index;
        bool Boite;
    };
    std::vector<Dessin> dessins;
    // The same handler serves the closed box and the list rows; odComboBoxEdit in the state tells
    // them apart.
    C->OnDrawItem = [&](TControl* S, int I, const TRect& R, TOwnerDrawState E) {
        EXPECT_EQ(S, C);
        ASSERT_NE(C->Canvas(), nullptr);
        C->Canvas()->Brush.Color = clRed;
        C->Canvas()->FillRect(R);
        dessins.push_back({I, (E & odComboBoxEdit) != 0});
    };
    C->SetItemIndex(1);
    Forme->Show();
    Pomper();
    const QImage image = C->Widget()->grab().toImage();
    ASSERT_FALSE(dessins.empty());
    EXPECT_EQ(dessins.back().Index, 1);
    EXPECT_TRUE(dessins.back().Boite);
    EXPECT_EQ(C->Canvas(), nullptr) << "only while drawing";
    // The mask drops the alpha byte, leaving pure red as QImage orders it. The pixel lies within
    // the rectangle filled by the handler.
    EXPECT_EQ(image.pixel(10, 10) & 0xFFFFFF, 0xFF0000u);

    // Without a current item, the closed box is only its background.
    dessins.clear();
    C->SetItemIndex(-1);
    const QImage vide = C->Widget()->grab().toImage();
    EXPECT_TRUE(dessins.empty());
    EXPECT_NE(vide.pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(Combo, LaListeOuverteALaLargeurDemandeeEtConnueDuFiltre) {
    for (const char16_t* t : {u"un", u"deux"}) C->Add(t);
    C->SetDroppedWidth(260);
    EXPECT_EQ(C->Perform(CB_GETDROPPEDWIDTH, 0, 0), 260);
    Forme->Show();
    Pomper();
    bool dansListe = false;
    // The filter writes to a local by reference, so it must be removed before the test returns.
    // Returning false leaves the click to its usual handling.
    const int filtre = AjouterFiltreClics([&](const TClicVu& AClic) {
        dansListe = AClic.DansListeSurgissante;
        return false;
    });
    C->SetDroppedDown(true);
    Pomper();
    ASSERT_TRUE(C->DroppedDown());
    EXPECT_EQ(C->Perform(CB_GETDROPPEDSTATE, 0, 0), 1);
    // The view sits inside a popup container, and it is that top-level window whose width is
    // measured.
    QWidget* liste = Natif()->view()->window();
    EXPECT_GE(liste->width(), 260);
    const QPoint dedans = liste->mapToGlobal(QPoint(5, 5));
    QMouseEvent appui(QEvent::MouseButtonPress, QPoint(5, 5), dedans, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Mouse events of an item view arrive at its viewport, so the press is sent there.
    QApplication::sendEvent(Natif()->view()->viewport(), &appui);
    EXPECT_TRUE(dansListe);
    C->SetDroppedDown(false);
    Pomper();
    RetirerFiltreClics(filtre);
    EXPECT_FALSE(C->DroppedDown());
    EXPECT_EQ(Journal, (std::vector<std::string>{"dropdown", "closeup"}));
    // A list not shown does not close up.
    Natif()->hidePopup();
    EXPECT_EQ(Journal, (std::vector<std::string>{"dropdown", "closeup"}));
    // Never narrower than the box.
    C->SetDroppedWidth(30);
    // The box is 120 wide, so asking for 30 yields 120.
    EXPECT_EQ(C->Perform(CB_GETDROPPEDWIDTH, 0, 0), 120);
}

TEST_F(Combo, UnStyleAvecSaisieGardeLeTexteTape) {
    C->Add(u"un");
    C->SetStyle(csDropDown);
    // This text matches no item and is set before the form is shown; the editable box must still
    // display it.
    C->SetText(u"libre");
    Forme->Show();
    Pomper();
    ASSERT_TRUE(Natif()->isEditable());
    EXPECT_EQ(Natif()->currentText(), QString("libre"));
    Natif()->lineEdit()->setText("autre");
    EXPECT_EQ(C->Text(), u"autre");
}

TEST_F(Combo, LaCasseSappliqueAuTexteDeLaSaisie) {
    C->SetStyle(csDropDown);
    C->SetCharCase(ecUpperCase);
    C->SetText(u"été");
    EXPECT_EQ(C->Text(), u"ÉTÉ");
    Forme->Show();
    QApplication::setActiveWindow(Forme->Widget());
    C->SetFocus();
    Pomper();
    QLineEdit* ligne = Natif()->lineEdit();
    ASSERT_NE(ligne, nullptr);
    // The caret goes to the end so that the typed letters follow ÉTÉ instead of landing inside it.
    ligne->setCursorPosition(ligne->text().size());
    tests::TaperTexte(ligne, "éa");
    EXPECT_EQ(C->Text(), u"ÉTÉÉA");
    // Changing the case also converts the text already there, in the control and in the native
    // edit alike.
    C->SetCharCase(ecLowerCase);
    EXPECT_EQ(C->Text(), u"étééa");
    EXPECT_EQ(ligne->text(), QString("étééa"));
    // A list style has no text of its own to map: the item is left as it is.
    C->Add(u"Mixte");
    C->SetStyle(csDropDownList);
    C->SetItemIndex(0);
    EXPECT_EQ(C->Text(), u"Mixte");
}

TEST_F(Combo, LesLignesOntLaHauteurQueMesureItemDonne) {
    for (const char16_t* t : {u"court", u"haut", u"défaut"}) C->Add(t);
    std::map<int, int> entrees;  // the height each row was measured from
    C->OnMeasureItem = [&](TWinControl* S, int I, int& H) {
        EXPECT_EQ(S, C);
        // The height is noted before it is changed, which shows the value each row starts from.
        // Row 2 is left alone and so keeps the standard height.
        entrees[I] = H;
        if (I == 0) H = 20;
        if (I == 1) H = 40;
    };
    std::map<int, int> dessinees;
    C->OnDrawItem = [&](TControl*, int I, const TRect& R, TOwnerDrawState E) {
        // The closed box is skipped, as its height says nothing about the rows.
        if (!(E & odComboBoxEdit)) dessinees[I] = R.Hauteur();
    };
    const auto hauteurs = [&] {
        std::vector<int> h;
        QAbstractItemView* vue = Natif()->view();
        for (int i = 0; i < C->Count(); ++i)
            h.push_back(vue->visualRect(vue->model()->index(i, 0)).height());
        return h;
    };

    // The other styles do not ask: every row is ItemHeight high.
    Forme->Show();
    Pomper();
    C->SetDroppedDown(true);
    Pomper();
    const int standard = C->ItemHeight();
    // If the standard height were 20 or 40, a measured row could not be told from an unmeasured
    // one.
    ASSERT_NE(standard, 20);
    ASSERT_NE(standard, 40);
    EXPECT_EQ(hauteurs(), (std::vector<int>{standard, standard, standard}));
    EXPECT_TRUE(entrees.empty());
    C->SetDroppedDown(false);
    Pomper();

    C->SetStyle(csOwnerDrawVariable);
    EXPECT_FALSE(Natif()->isEditable());
    C->SetDroppedDown(true);
    Pomper();
    ASSERT_TRUE(C->DroppedDown());
    EXPECT_EQ(hauteurs(), (std::vector<int>{20, 40, standard}));
    EXPECT_EQ(entrees, (std::map<int, int>{{0, standard}, {1, standard}, {2, standard}}));
    Natif()->view()->viewport()->grab();  // the rows are drawn in their rectangles
    // A row that was never drawn would read as 0 from the map and fail here.
    EXPECT_EQ(dessinees[0], 20);
    EXPECT_EQ(dessinees[1], 40);
    C->SetDroppedDown(false);
    Pomper();
}

}  // namespace
}  // namespace vx
