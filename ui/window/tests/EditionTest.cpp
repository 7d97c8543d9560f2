// TEdit's frame: the text margins follow it, it is painted from the
// window's image over the native edit, presses in it stay out of the native
// edit; EM_SETSEL; the word a double click selects; painting over the
// native picture; the case of the text; the selection without the focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <memory>
#include <vector>

#include "OutilsFenetres.h"
#include "testing/EvenementsQt.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Souris;
using tests::TaperTexte;

// An edit with a 30-pixel zone at the right of its frame, painted red, and
// a blue mark painted over the native picture when asked.
class TEditionZone : public TEdit {
public:
    using TEdit::TEdit;
    std::vector<std::uint32_t> Messages;
    bool Marque = false;
    std::vector<int> Carets;  // where the caret was after each native key

protected:
    // TEdit handles each message first: the switch then cuts 30 more pixels off the client
    // rectangle and paints over the frame TEdit has drawn. Painting before TEdit would let its
    // frame cover the zone.
    void Dispatch(TMessage& M) override {
        TEdit::Dispatch(M);
        switch (M.Msg) {
            case WM_NCCALCSIZE:
                // For WM_NCCALCSIZE LParam carries the address of the rectangle, which is changed
                // in place. With a width of 200 the client width goes from 196 to 166.
                reinterpret_cast<TRect*>(M.LParam)->Right -= 30;
                break;
            case WM_NCPAINT: {
                TCanvas& c = SurfaceFenetre().Canvas();
                c.Brush.Style = bsSolid;
                c.Brush.Color = clRed;
                // Window coordinates, inside the 2-pixel frame: for an edit of 200 by 24 the zone
                // runs from x 168 to 197 and from y 2 to 21.
                c.FillRect({Width() - 32, 2, Width() - 2, Height() - 2});
                break;
            }
            case WM_NCLBUTTONDOWN:
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
                Messages.push_back(M.Msg);
                break;
            default:
                break;
        }
    }
    void ApresToucheNative(WORD AKey, TShiftState) override {
        if (AKey == VK_RIGHT) Carets.push_back(SelStart());
    }
    void PeindreSurNatif(TCanvas& ACanvas) override {
        if (!Marque) return;
        ACanvas.Brush.Style = bsSolid;
        ACanvas.Brush.Color = clBlue;
        // Client coordinates: with a 2-pixel frame this square covers 2 to 5 in the window's
        // image.
        ACanvas.FillRect({0, 0, 4, 4});
    }
};

// The pixels of AImage in exactly the colour ACouleur.
int PixelsDeCouleur(const QImage& AImage, QRgb ACouleur) {
    // Alpha is masked out on both sides. The match is exact, so blended pixels at glyph edges do
    // not count, and callers compare with a threshold or with zero rather than an exact number.
    int n = 0;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if ((AImage.pixel(x, y) & 0xFFFFFF) == (ACouleur & 0xFFFFFF)) ++n;
    return n;
}

// The form is made but not shown: each test adds its edits with Ajouter() and shows the form when
// it needs the window, because some cases set properties before the window exists.
class Edition : public tests::TestFenetres {
protected:
    Edition() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 100);
        Forme->SetColor(clWhite);
    }
    ~Edition() override {
        // Deletes the form, and with it the edits it owns, before the queue is emptied.
        Forme.reset();
        Pomper();
    }
    // Every edit gets the same bounds, so a test that needs two in view has to move one. The edit
    // belongs to the form, and the pointer returned must not be used after it.
    template <class T = TEdit>
    T* Ajouter() {
        auto* e = new T(Forme.get());
        e->SetParent(Forme.get());
        e->SetBounds(10, 10, 200, 24);
        return e;
    }
    // Asked again at each use, because the native widget may be another one after RecreateWnd().
    // The cast requires that widget to be a QLineEdit.
    static QLineEdit* Ligne(TEdit* AE) { return static_cast<QLineEdit*>(AE->Widget()); }

    std::unique_ptr<TForm> Forme;
};

TEST_F(Edition, LesMargesDuTexteSuiventLeCadre) {
    auto* e = Ajouter();
    Forme->Show();
    Pomper();
    EXPECT_EQ(e->ClientWidth(), 196);
    EXPECT_EQ(Ligne(e)->textMargins(), QMargins(2, 2, 2, 2));
    e->SetBorderStyle(bsNone);
    EXPECT_EQ(e->ClientWidth(), 200);
    EXPECT_EQ(Ligne(e)->textMargins(), QMargins(0, 0, 0, 0));

    auto* z = Ajouter<TEditionZone>();
    EXPECT_EQ(z->ClientWidth(), 166);
    // The right margin is the 2 of the border plus the 30 of the zone, so the native text stops
    // where the red begins.
    EXPECT_EQ(Ligne(z)->textMargins(), QMargins(2, 2, 32, 2));
}

TEST_F(Edition, LeCadreEstPeintParDessusLEditionNative) {
    auto* z = Ajouter<TEditionZone>();
    z->SetText(u"texte");
    Forme->Show();
    Pomper();
    const QImage image = z->Widget()->grab().toImage();
    // x is 190, inside the red zone of 168 to 197, while x 5 further down is in the text area.
    EXPECT_EQ(image.pixel(z->Width() - 10, 12) & 0xFFFFFF, 0xFF0000u);
    // The border: one pixel all round.
    EXPECT_EQ(image.pixel(0, 12) & 0xFFFFFF, CouleurVersQRgb(clBtnShadow) & 0xFFFFFF);
    EXPECT_NE(image.pixel(5, 12) & 0xFFFFFF, 0xFF0000u);
    // Painting over the native picture, in client coordinates.
    z->Marque = true;
    z->Invalidate();
    const QImage marquee = z->Widget()->grab().toImage();
    EXPECT_EQ(marquee.pixel(3, 3) & 0xFFFFFF, 0x0000FFu);
    EXPECT_NE(marquee.pixel(7, 7) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(Edition, UnAppuiDansLeCadreNeBougePasLeCurseur) {
    auto* z = Ajouter<TEditionZone>();
    z->SetText(u"un texte assez long");
    Forme->Show();
    QApplication::setActiveWindow(Forme->Widget());
    z->SetFocus();
    Pomper();
    z->SetSel(3, 0);
    // x 190 is in the zone that WM_NCCALCSIZE took from the client area, so the press arrives as
    // WM_NCLBUTTONDOWN and the caret stays at 3.
    Souris(z->Widget(), QEvent::MouseButtonPress, {z->Width() - 10, 12}, 1000);
    Souris(z->Widget(), QEvent::MouseButtonRelease, {z->Width() - 10, 12}, 1001);
    EXPECT_EQ(z->SelStart(), 3);
    EXPECT_EQ(z->Messages, (std::vector<std::uint32_t>{WM_NCLBUTTONDOWN}));
    // x 6 is 4 pixels into the client area, at the start of the first letter, which puts the caret
    // at 0.
    Souris(z->Widget(), QEvent::MouseButtonPress, {6, 12}, 5000);
    Souris(z->Widget(), QEvent::MouseButtonRelease, {6, 12}, 5001);
    EXPECT_EQ(z->Messages, (std::vector<std::uint32_t>{WM_NCLBUTTONDOWN, WM_LBUTTONDOWN}));
    EXPECT_EQ(z->SelStart(), 0) << "a press in the text moves the caret";
}

TEST_F(Edition, LeDoubleClicSelectionneLeMotEtArriveAuControle) {
    auto* z = Ajouter<TEditionZone>();
    z->SetText(u"alpha beta gamma");
    Forme->Show();
    QApplication::setActiveWindow(Forme->Widget());
    z->SetFocus();
    Pomper();
    // Inside "beta": past the frame, Qt's own 2-pixel margin and "alpha b".
    const int x = 4 + QFontMetrics(Ligne(z)->font()).horizontalAdvance("alpha b");
    Souris(z->Widget(), QEvent::MouseButtonPress, {x, 12}, 1000);
    Souris(z->Widget(), QEvent::MouseButtonRelease, {x, 12}, 1001);
    Souris(z->Widget(), QEvent::MouseButtonDblClick, {x, 12}, 1100);
    Souris(z->Widget(), QEvent::MouseButtonRelease, {x, 12}, 1101);
    // "alpha " is six characters, so the word starts at 6; its four letters are taken without the
    // space that follows.
    EXPECT_EQ(z->SelStart(), 6);
    EXPECT_EQ(z->SelLength(), 4);
    EXPECT_EQ(z->Messages, (std::vector<std::uint32_t>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
}

TEST_F(Edition, UnCaractereDeMasqueCacheLeTexte) {
    auto* e = Ajouter();
    e->SetText(u"secret");
    e->SetPasswordChar(u'*');
    Forme->Show();
    Pomper();
    EXPECT_EQ(Ligne(e)->displayText(), QString("******"));
    EXPECT_EQ(e->Text(), u"secret");
    e->SetPasswordChar(u'#');
    EXPECT_EQ(Ligne(e)->displayText(), QString("######"));
    // The proxy style that draws the character is a child of the native edit: a second one here
    // would mean that styles pile up with each change.
    EXPECT_EQ(Ligne(e)->findChildren<QProxyStyle*>().size(), 1)
        << "the former character's style went";
    // Kept across the window's re-creation; #0 shows the text again.
    e->RecreateWnd();
    EXPECT_EQ(Ligne(e)->displayText(), QString("######"));
    e->SetPasswordChar(0);
    EXPECT_EQ(Ligne(e)->displayText(), QString("secret"));
}

TEST_F(Edition, ApresToucheNativeVoitLeCurseurDejaDeplace) {
    auto* z = Ajouter<TEditionZone>();
    z->SetText(u"abc");
    Forme->Show();
    QApplication::setActiveWindow(Forme->Widget());
    z->SetFocus();
    Pomper();
    z->SetSel(0, 0);
    for (int i = 0; i < 2; ++i) {
        QKeyEvent droite(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(z->Widget(), &droite);
    }
    // A hook called before the native edit moved the caret would have noted 0 and 1.
    EXPECT_EQ(z->Carets, (std::vector<int>{1, 2}));
    // A key a handler drops never reaches the native edit, nor the hook.
    z->OnKeyDown = [](TControl*, WORD& K, TShiftState) { K = 0; };
    QKeyEvent droite(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(z->Widget(), &droite);
    EXPECT_EQ(z->Carets, (std::vector<int>{1, 2}));
    EXPECT_EQ(z->SelStart(), 2);
}

TEST_F(Edition, EmSetSelSelectionneDansLesBornesDuTexte) {
    auto* e = Ajouter();
    e->SetText(u"0123456789");
    Forme->Show();
    Pomper();
    struct {
        int Debut, Fin, Start, Longueur;
    } const cas[] = {{0, -1, 0, 10}, {2, 4, 2, 2}, {8, 50, 8, 2}, {-3, 2, 0, 2}, {6, 3, 6, 0}};
    for (const auto& c : cas) {
        // A negative start wraps to a huge value in the unsigned WPARAM, so it has to be read back
        // as signed: -3 is then held at 0. An end of -1 means the end of the text, 50 is cut to
        // 10, and an end before the start, as in 6 and 3, selects nothing.
        e->Perform(EM_SETSEL, static_cast<WPARAM>(c.Debut), static_cast<LPARAM>(c.Fin));
        EXPECT_EQ(e->SelLength(), c.Longueur) << c.Debut << "," << c.Fin;
        if (c.Longueur > 0) {
            EXPECT_EQ(e->SelStart(), c.Start) << c.Debut << "," << c.Fin;
        }
    }
}

TEST_F(Edition, LaCasseSappliqueAuTexteTapeColleEtDonne) {
    struct {
        TEditCharCase Casse;
        // 0 sets no limit: straße may grow from six letters to seven.
        int MaxLength;
        const char16_t* Donne;  // set by the program first
        const char* Tape;
        const char* Colle;
        const char16_t* Attendu;
    } const cas[] = {
        {ecUpperCase, 0, u"", "éa", "", u"ÉA"},
        {ecUpperCase, 0, u"", "", "été", u"ÉTÉ"},
        {ecLowerCase, 0, u"ÀBC", "", "", u"àbc"},
        {ecLowerCase, 0, u"X", "É", "ÇA", u"xéça"},
        // ß maps to two letters: the mapped text is kept, cut to MaxLength.
        {ecUpperCase, 2, u"", "aß", "", u"AS"},
        {ecUpperCase, 0, u"straße", "", "", u"STRASSE"},
        {ecNormal, 0, u"Mixte", "é", "", u"Mixteé"},
    };
    Forme->Show();
    QApplication::setActiveWindow(Forme->Widget());
    for (const auto& c : cas) {
        auto* e = Ajouter();
        e->SetCharCase(c.Casse);
        e->SetMaxLength(c.MaxLength);
        e->SetFocus();
        Pomper();
        // Case and length are set before the text, then the caret goes to the end so that typing
        // and pasting add to it. With a limit of 2, "aß" maps to ASS and is kept as AS.
        e->SetText(c.Donne);
        e->SetSel(static_cast<int>(e->Text().size()), 0);
        TaperTexte(e->Widget(), QString::fromUtf8(c.Tape));
        if (*c.Colle) {
            QApplication::clipboard()->setText(QString::fromUtf8(c.Colle));
            Ligne(e)->paste();
        }
        EXPECT_EQ(e->Text(), c.Attendu) << c.Tape << c.Colle;
        // Compared as well, so that a mapping done only when Text() is read would fail.
        EXPECT_EQ(Ligne(e)->text(), QString::fromStdU16String(c.Attendu));
        delete e;
    }
}

TEST_F(Edition, ChangerLaCasseConvertitLeTexteEtLaSaisieSuivante) {
    auto* e = Ajouter();
    // Before the window: kept, and mapped once the window exists.
    e->SetText(u"Ça Va");
    e->SetCharCase(ecUpperCase);
    EXPECT_EQ(e->Text(), u"ÇA VA");
    Forme->Show();
    QApplication::setActiveWindow(Forme->Widget());
    e->SetFocus();
    Pomper();
    EXPECT_EQ(Ligne(e)->text(), QString("ÇA VA"));
    e->SetCharCase(ecLowerCase);
    EXPECT_EQ(e->Text(), u"ça va");
    // Back to normal: the text stays as it is, what comes next is not mapped.
    e->SetCharCase(ecNormal);
    // The mixed case of the first text is gone for good: each mapping replaced the text rather
    // than covering it.
    EXPECT_EQ(e->Text(), u"ça va");
    e->SetSel(5, 0);
    TaperTexte(e->Widget(), "É");
    EXPECT_EQ(e->Text(), u"ça vaÉ");
    // Across the window's re-creation.
    e->SetCharCase(ecUpperCase);
    e->RecreateWnd();
    Pomper();
    // The window made anew needs the focus again before the keys; the capital B below shows that
    // the mapping still applies to it.
    e->SetFocus();
    Pomper();
    e->SetSel(static_cast<int>(e->Text().size()), 0);
    TaperTexte(e->Widget(), "b");
    EXPECT_EQ(e->Text(), u"ÇA VAÉB");
}

TEST_F(Edition, LaSelectionSansLeFocusEstCacheeOuMontree) {
    auto* e = Ajouter();
    e->SetText(u"xxxxxxxxxx");
    auto* autre = Ajouter();
    // Moved down from the place Ajouter() gives, clear of the first edit; it is there to take the
    // focus.
    autre->SetTop(50);
    Forme->Show();
    QApplication::setActiveWindow(Forme->Widget());
    e->SetFocus();
    Pomper();
    e->SelectAll();
    const QRgb surbrillance = QPalette().color(QPalette::Active, QPalette::Highlight).rgb();
    EXPECT_GT(PixelsDeCouleur(e->Widget()->grab().toImage(), surbrillance), 20)
        << "shown while focused";

    autre->SetFocus();
    Pomper();
    ASSERT_FALSE(e->Focused());
    EXPECT_EQ(e->SelLength(), 10) << "the selection survives the focus";
    EXPECT_TRUE(e->HideSelection());
    EXPECT_EQ(PixelsDeCouleur(e->Widget()->grab().toImage(), surbrillance), 0);

    // Takes effect at once, with the focus still on the other edit.
    e->SetHideSelection(false);
    EXPECT_GT(PixelsDeCouleur(e->Widget()->grab().toImage(), surbrillance), 20);
    // A new colour gives a new palette: the choice holds.
    e->SetHideSelection(true);
    e->SetColor(clYellow);
    EXPECT_EQ(PixelsDeCouleur(e->Widget()->grab().toImage(), surbrillance), 0);

    // Back in the edit the selection shows again.
    e->SetFocus();
    Pomper();
    EXPECT_EQ(e->SelLength(), 10);
    EXPECT_GT(PixelsDeCouleur(e->Widget()->grab().toImage(), surbrillance), 20);
}

}  // namespace
}  // namespace vx
