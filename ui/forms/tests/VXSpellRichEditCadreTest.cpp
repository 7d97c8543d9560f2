// The spell-checking editor's frame: the bands and their counter, the
// length limit on keys, pastes and program texts with its tip, Return and
// Insert, the glyph button, the right button, links, the automatic height
// and the picture of the underlines.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/TickCountManuel.h"
#include "ui/controls/bulles/VXHint.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/orthographe/LiensTexte.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/forms/tests/EnvironnementOrthographe.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {
namespace {

// The editor with the messages it receives noted (its context menu's).
class EditeurNote : public TVXSpellRichEdit {
public:
    using TVXSpellRichEdit::TVXSpellRichEdit;
    // The context menu's requests are noted, not answered: the menu's own
    // loop would wait for a user.
    void Dispatch(TMessage& AMessage) override {
        if (AMessage.Msg == WM_CONTEXTMENU) {
            MenusContextuels.push_back(AMessage.LParam);
            return;
        }
        TVXSpellRichEdit::Dispatch(AMessage);
    }
    std::vector<LPARAM> MenusContextuels;
};

const String kLimite10 = u"Le nombre de caractères est limité à 10";

// Red and magenta as drawn, smoothed edges included.
bool Rouge(const QColor& P) {
    return P.red() > 150 && P.red() - std::max(P.green(), P.blue()) > 80;
}
bool Magenta(const QColor& P) {
    return P.red() > 150 && P.blue() > 150 && std::min(P.red(), P.blue()) - P.green() > 80;
}
QColor Qt_(TColor C) {
    return QColor(GetRValue(C), GetGValue(C), GetBValue(C));
}

class CadreEditeur : public tests::TestOrthographe {
protected:
    CadreEditeur() { Creer(); }
    ~CadreEditeur() override {
        Forme.reset();
        tests::Pomper();
    }

    void Creer() {
        Forme.reset();
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 420, 320);
        E = new EditeurNote(Forme.get());
        E->SetParent(Forme.get());
        E->SetBounds(10, 10, 300, 120);
        Autre = new TEdit(Forme.get());
        Autre->SetParent(Forme.get());
        Autre->SetBounds(10, 260, 100, 20);
        Forme->Show();
        tests::Pomper();
    }

    QTextEdit* Natif() const { return E->Edition(); }
    void Focaliser() {
        E->SetFocus();
        tests::Pomper();
    }
    void Touche(Qt::Key AKey, const QString& ATexte = {}, Qt::KeyboardModifiers AMod = {}) {
        tests::Taper(Natif(), AKey, ATexte, AMod);
    }
    void Ctrl(char ALettre) {
        const auto touche = static_cast<Qt::Key>(Qt::Key_A + (ALettre - 'A'));
        Touche(touche, QString(QChar(ALettre - 'A' + 1)), Qt::ControlModifier);
    }
    // The control's window as shown (the frame from its image, the text
    // from Qt).
    QImage Image() const { return E->Widget()->grab().toImage(); }
    // Pixels of the counter band that pass the test.
    template <class F>
    int PixelsDansBande(const QImage& AImage, F&& ATest) const {
        const double r = AImage.devicePixelRatio();
        int n = 0;
        const int haut = static_cast<int>((E->Height() - E->BandHeight()) * r);
        for (int y = haut; y < AImage.height(); ++y)
            for (int x = 0; x < AImage.width(); ++x)
                if (ATest(AImage.pixelColor(x, y))) ++n;
        return n;
    }
    // Pixels of the band that are not its background nor the border.
    int EncreDansBande(const QImage& AImage, int AXMin, int AXMax) const {
        const TColor f = VXJeuxCouleurs::CouleurGrisMoyen();
        const TColor b = VXJeuxCouleurs::CouleurTexteContraste();
        const QColor fond(GetRValue(f), GetGValue(f), GetBValue(f));
        const QColor bord(GetRValue(b), GetGValue(b), GetBValue(b));
        int n = 0;
        for (int y = E->Height() - E->BandHeight() + 1; y < E->Height() - 1; ++y)
            for (int x = AXMin; x < AXMax; ++x) {
                const QColor p = AImage.pixelColor(x, y);
                if (p != fond && p != bord) ++n;
            }
        return n;
    }
    // A press then a release of the left button at a point of the window
    // (frame included), given to the widget that is there.
    void CliquerFenetre(TPoint APoint, Qt::KeyboardModifiers AMod = {}) {
        QWidget* w = Natif();
        QPoint p(APoint.X, APoint.Y);
        if (Natif()->viewport()->geometry().contains(p)) {
            p -= Natif()->viewport()->pos();
            w = Natif()->viewport();
        }
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, p, w->mapToGlobal(p), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, AMod);
            QApplication::sendEvent(w, &e);
        }
    }
    void BougerSurFenetre(TPoint APoint) {
        const QPoint p(APoint.X, APoint.Y);
        QMouseEvent e(QEvent::MouseMove, p, Natif()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(Natif(), &e);
    }

    tests::TTickCountManuel Horloge;
    std::unique_ptr<TForm> Forme;
    EditeurNote* E = nullptr;
    TEdit* Autre = nullptr;
};

TEST_F(CadreEditeur, CompteurEnRougeAuDelaDeNeufDixiemesDeLaLimite) {
    struct Cas {
        int Limite;
        String Texte;
        String Compteur;
        bool Rouge;
    };
    const Cas cas[] = {
        {100, String(91, u'a'), u"91/100", true},
        {100, String(90, u'a'), u"90/100", false},
        {0, u"douze lettres", u"13", false},
        // A line break is one character.
        {0, u"ab\r\ncd", u"5", false},
    };
    for (const Cas& c : cas) {
        E->SetMaxLength(c.Limite);
        E->ChargerTexte(c.Texte);
        tests::Pomper();
        EXPECT_EQ(E->CounterText(), c.Compteur) << Utf16VersUtf8(c.Compteur);
        EXPECT_EQ(E->CounterInRed(), c.Rouge) << Utf16VersUtf8(c.Compteur);
        // What the band shows: red ink only when over the nine tenths.
        const int rouges = PixelsDansBande(Image(), Rouge);
        if (c.Rouge)
            EXPECT_GT(rouges, 3) << Utf16VersUtf8(c.Compteur);
        else
            EXPECT_EQ(rouges, 0) << Utf16VersUtf8(c.Compteur);
    }
}

TEST_F(CadreEditeur, LeProprietaireChangeLeCompteMontre) {
    E->OnCountChar = [](TControl*, const String& ATexte, int& ACount) {
        ACount = static_cast<int>(ATexte.size()) * 2;
    };
    E->SetMaxLength(10);
    E->ChargerTexte(u"abcd");
    EXPECT_EQ(E->CounterText(), u"8/10");
    EXPECT_FALSE(E->CounterInRed());
    E->ChargerTexte(u"abcde");
    EXPECT_EQ(E->CounterText(), u"10/10");
    EXPECT_TRUE(E->CounterInRed());
}

TEST_F(CadreEditeur, ALaLimiteUneLettreEstRefuseeMaisPasLesRaccourcis) {
    E->SetMaxLength(10);
    E->ChargerTexte(u"0123456789");
    Focaliser();
    E->SetSel(10, 0);
    Touche(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(E->GetTexte(), u"0123456789");
    ASSERT_NE(E->InfoTip(), nullptr);
    EXPECT_TRUE(E->InfoTip()->isVisible());
    EXPECT_EQ(E->InfoTipText(), kLimite10);
    // The tip stands above the caret.
    const QPoint caret = Natif()->viewport()->mapToGlobal(Natif()->cursorRect().topLeft());
    EXPECT_LT(E->InfoTip()->geometry().top(), caret.y());

    Ctrl('A');
    EXPECT_EQ(E->SelLength(), 10);
    Ctrl('C');
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0123456789"));
    Ctrl('X');
    EXPECT_EQ(E->GetTexte(), u"");
    Ctrl('Z');
    EXPECT_EQ(E->GetTexte(), u"0123456789");

    // Full, Backspace still takes a character away, and a selected
    // character is replaced by the one typed.
    E->SetSel(10, 0);
    Touche(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(E->GetTexte(), u"012345678");
    Touche(Qt::Key_9, QStringLiteral("9"));
    E->SetSel(0, 1);
    Touche(Qt::Key_Y, QStringLiteral("y"));
    EXPECT_EQ(E->GetTexte(), u"y123456789");
    // Ctrl+V reaches the paste filter, which has no room.
    QGuiApplication::clipboard()->setText(QStringLiteral("zz"));
    E->SetSel(10, 0);
    Ctrl('V');
    EXPECT_EQ(E->GetTexte(), u"y123456789");
}

TEST_F(CadreEditeur, UnCollageEstCoupeALaPlaceRestante) {
    E->SetMaxLength(10);
    Focaliser();
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdefghijklmnopqrst"));
    E->PasteFromClipboard();
    EXPECT_EQ(E->GetTexte(), u"abcdefghij");
    EXPECT_EQ(E->InfoTipText(), kLimite10);
    // Full: nothing more comes in.
    E->PasteFromClipboard();
    EXPECT_EQ(E->GetTexte(), u"abcdefghij");
    // The selection makes room; a CR LF is one character.
    E->SetSel(2, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n2345"));
    E->PasteFromClipboard();
    EXPECT_EQ(E->GetTexte(), u"ab1\r\n2fghij");
    EXPECT_EQ(E->TextLength(), 10);
    // Read-only takes nothing.
    E->SetReadOnly(true);
    E->SetSel(0, 10);
    E->CutToClipboard();
    E->SetSel(0, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    E->Perform(WM_PASTE, 0, 0);
    EXPECT_EQ(E->GetTexte(), u"ab1\r\n2fghij");
}

TEST_F(CadreEditeur, UnTexteDuProgrammeTropLongEstCoupeSansEtreUneModification) {
    int changements = 0;
    E->OnChange = [&](TControl*) { ++changements; };
    E->SetMaxLength(5);
    E->ChargerTexte(u"abcdefgh");
    tests::Pomper();
    EXPECT_EQ(E->GetTexte(), u"abcde");
    EXPECT_EQ(E->CounterText(), u"5/5");
    EXPECT_FALSE(E->EstModifie());
    EXPECT_EQ(changements, 0);
    // Before the window: cut at once, and the window made later shows the
    // cut text as loaded, with nothing to undo.
    auto* sans = new TVXSpellRichEdit(Forme.get());
    int changementsSans = 0;
    sans->OnChange = [&](TControl*) { ++changementsSans; };
    sans->SetMaxLength(3);
    sans->ChargerTexte(u"a\r\nbcd");
    EXPECT_EQ(sans->TControl::Text(), u"a\r\nb");
    changementsSans = 0;
    sans->SetParent(Forme.get());
    sans->SetBounds(10, 200, 200, 80);
    tests::Pomper();
    ASSERT_TRUE(sans->HandleAllocated());
    EXPECT_EQ(sans->GetTexte(), u"a\r\nb");
    EXPECT_FALSE(sans->EstModifie());
    EXPECT_FALSE(sans->CanUndo());
    EXPECT_EQ(changementsSans, 0);
}

TEST_F(CadreEditeur, SansWantReturnsSeulMajEntreeCoupeLaLigne) {
    E->SetWantReturns(false);
    E->ChargerTexte(u"abcd");
    Focaliser();
    E->SetSel(2, 0);
    Touche(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(E->GetTexte(), u"abcd");
    Touche(Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    EXPECT_EQ(E->GetTexte(), u"ab\r\ncd");
    EXPECT_EQ(E->LineCount(), 2);
    EXPECT_EQ(E->SelStart(), 3);
    // With WantReturns a plain Return breaks it too, as a paragraph.
    E->SetWantReturns(true);
    Touche(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(E->LineCount(), 3);
    // At the limit neither does.
    E->SetMaxLength(6);
    Touche(Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    EXPECT_EQ(E->LineCount(), 3);
}

TEST_F(CadreEditeur, LaBandeRappelleMajEntreeQuandElleLePeut) {
    E->SetSpellCheckingVelmont(false);  // no glyph: the band holds texts only
    E->ChargerTexte(u"abc");
    tests::Pomper();
    const int largeur = E->Width();
    const int sans = EncreDansBande(Image(), 0, largeur - 40);
    E->SetWantReturns(false);
    E->ChargerTexte(u"abcd");  // the counter is measured with the hint
    tests::Pomper();
    EXPECT_GT(EncreDansBande(Image(), 0, largeur - 40), sans + 50) << "the hint is drawn";
    // Too narrow for both: the counter only.
    E->SetWidth(80);
    E->ChargerTexte(u"abc");
    tests::Pomper();
    const QImage etroit = Image();
    EXPECT_EQ(EncreDansBande(etroit, 0, 40), 0);
}

TEST_F(CadreEditeur, InsertBasculeLeRemplacement) {
    E->ChargerTexte(u"abc");
    Focaliser();
    tests::Pomper();
    const int avant = EncreDansBande(Image(), 0, 90);
    E->SetSel(0, 0);
    Touche(Qt::Key_Insert);
    EXPECT_TRUE(E->Overwrite());
    EXPECT_TRUE(Natif()->overwriteMode());
    Touche(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(E->GetTexte(), u"xbc");
    tests::Pomper();
    EXPECT_GT(EncreDansBande(Image(), 0, 90), avant + 30) << "\"Remplacement\" is drawn";
    // Full, overwriting inside the text is allowed, adding at the end not.
    E->SetMaxLength(3);
    Touche(Qt::Key_Y, QStringLiteral("y"));
    EXPECT_EQ(E->GetTexte(), u"xyc");
    E->SetSel(3, 0);
    Touche(Qt::Key_Z, QStringLiteral("z"));
    EXPECT_EQ(E->GetTexte(), u"xyc");
    Touche(Qt::Key_Insert);
    EXPECT_FALSE(E->Overwrite());
    EXPECT_FALSE(Natif()->overwriteMode());
}

TEST_F(CadreEditeur, LesBandesEtLeBordPrennentLeurPlace) {
    const int bande = E->BandHeight();
    EXPECT_EQ(E->Cadre(), (TRect{1, 1, 1, 1 + bande}));
    E->SetShowCaption(true);
    E->SetCaption(u"Commentaire");
    EXPECT_EQ(E->Cadre(), (TRect{1, 1 + bande, 1, 1 + bande}));
    E->SetShowBorder(false);
    EXPECT_EQ(E->Cadre(), (TRect{0, bande, 0, bande}));
    E->SetShowCharCount(false);
    EXPECT_EQ(E->Cadre(), (TRect{0, bande, 0, 0}));
    EXPECT_TRUE(E->RectGlyphe().EstVide());
    E->SetShowCaption(false);
    E->SetShowBorder(true);
    E->SetShowCharCount(true);
    // Lower than three text lines: no counter band.
    int h = 10;
    while (!E->CounterBandShown(h)) ++h;
    E->SetHeight(h - 1);
    EXPECT_EQ(E->Cadre(), (TRect{1, 1, 1, 1}));
    E->SetHeight(h + 10);
    EXPECT_EQ(E->Cadre(), (TRect{1, 1, 1, 1 + bande}));
    // The caption band shows the caption on the skin's background.
    E->SetShowCaption(true);
    tests::Pomper();
    const QImage image = Image();
    EXPECT_EQ(image.pixelColor(E->Width() - 40, 2), Qt_(VXJeuxCouleurs::CouleurFond()));
}

TEST_F(CadreEditeur, AuDelaDeLaLongueurPermiseLaPositionSeMontreSurFondRouge) {
    // The spell-check dialog's limit: the caret past it is marked.
    E->SetAllowedLength(5);
    E->ChargerTexte(u"abcdefghij");
    E->SetSel(3, 0);
    tests::Pomper();
    const int avant = PixelsDansBande(Image(), Rouge);
    EXPECT_GT(avant, 3) << "the counter itself is red: 10/5";
    E->SetSel(8, 0);
    E->Perform(WM_KEYUP, 0, 0);
    E->Invalidate();
    tests::Pomper();
    EXPECT_GT(PixelsDansBande(Image(), Rouge), avant + 30);
}

TEST_F(CadreEditeur, LaPoliceDonneSaHauteurAuxBandes) {
    const int avant = E->BandHeight();
    E->Font().SetHeight(-20);
    E->Perform(CM_FONTCHANGED, 0, 0);
    EXPECT_EQ(E->BandHeight(), avant + 9);
    EXPECT_EQ(E->Cadre().Bottom, 1 + E->BandHeight());
}

TEST_F(CadreEditeur, LaBarreDeDefilementResteAuxCotesDuTexte) {
    E->SetShowCaption(true);
    E->SetCaption(u"Commentaire");
    E->ChargerTexte(u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
    tests::Pomper();
    QScrollBar* barre = Natif()->verticalScrollBar();
    ASSERT_TRUE(barre->isVisible());
    const QRect g(barre->mapTo(Natif(), QPoint(0, 0)), barre->size());
    const TRect& c = E->Cadre();
    EXPECT_EQ(g.top(), c.Top);
    EXPECT_EQ(g.bottom() + 1, E->Height() - c.Bottom);
    EXPECT_EQ(g.right() + 1, E->Width() - c.Right);
    EXPECT_EQ(g.left(), Natif()->viewport()->geometry().right() + 1);
}

TEST_F(CadreEditeur, LaBulleDureTroisSecondesEtPartAvecLeFocus) {
    E->SetMaxLength(3);
    E->ChargerTexte(u"abc");
    Focaliser();
    E->SetSel(3, 0);
    Touche(Qt::Key_D, QStringLiteral("d"));
    ASSERT_NE(E->InfoTip(), nullptr);
    ASSERT_GT(PeriodeMinuterie(E->Handle(), 102), 0u);
    Horloge.Avancer(1500);
    // Shown again, it keeps its first deadline.
    Touche(Qt::Key_D, QStringLiteral("d"));
    Horloge.Avancer(1400);
    E->Perform(WM_TIMER, 102, 0);
    EXPECT_NE(E->InfoTip(), nullptr);
    Horloge.Avancer(100);
    E->Perform(WM_TIMER, 102, 0);
    EXPECT_EQ(E->InfoTip(), nullptr);
    EXPECT_EQ(PeriodeMinuterie(E->Handle(), 102), 0u);

    Touche(Qt::Key_D, QStringLiteral("d"));
    ASSERT_NE(E->InfoTip(), nullptr);
    Autre->SetFocus();
    tests::Pomper();
    EXPECT_EQ(E->InfoTip(), nullptr);
    // Without the focus no tip shows.
    E->SetSel(3, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    E->PasteFromClipboard();
    EXPECT_EQ(E->InfoTip(), nullptr);
}

TEST_F(CadreEditeur, LeBoutonDuGlypheSeSurvoleSEnfonceEtClique) {
    int clics = 0;
    E->FSurClicGlyphe = [&] { ++clics; };
    const TRect r = E->RectGlyphe();
    ASSERT_FALSE(r.EstVide());
    EXPECT_GE(r.Top, E->Height() - E->BandHeight());
    EXPECT_LE(r.Right, E->Width() - 1);
    const TPoint centre{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    E->ChargerTexte(u"abc");
    E->SetSel(1, 0);

    tests::Pomper();
    const QImage repos = Image();
    BougerSurFenetre(centre);
    EXPECT_TRUE(E->GlypheChaud());
    tests::Pomper();
    EXPECT_NE(Image().pixelColor(r.Left + 1, r.Top + 1), repos.pixelColor(r.Left + 1, r.Top + 1));
    BougerSurFenetre({5, E->Height() - 3});
    EXPECT_FALSE(E->GlypheChaud());

    CliquerFenetre(centre);
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(E->GlypheEnfonce());
    // A press in the band is not a place in the text.
    EXPECT_EQ(E->SelStart(), 1);
    CliquerFenetre({5, E->Height() - 3});
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(E->SelStart(), 1);

    // No spelling, no button.
    E->SetSpellCheckingVelmont(false);
    EXPECT_TRUE(E->RectGlyphe().EstVide());
    CliquerFenetre(centre);
    EXPECT_EQ(clics, 1);
    E->SetSpellCheckingVelmont(true);
    EXPECT_FALSE(E->RectGlyphe().EstVide());
}

TEST_F(CadreEditeur, UnClicDroitDemandeUnSeulMenuAuPointDeLEcran) {
    E->ChargerTexte(u"Bonjour");
    const QPoint p(20, 8);
    QWidget* vue = Natif()->viewport();
    tests::Souris(vue, QEvent::MouseButtonPress, p, 1000, Qt::RightButton);
    tests::Souris(vue, QEvent::MouseButtonRelease, p, 1100, Qt::RightButton);
    // Once, whatever the loop still holds: no second request of the
    // editor's own beside the window layer's.
    tests::Pomper();
    ASSERT_EQ(E->MenusContextuels.size(), 1u);
    const QPoint ecran = vue->mapToGlobal(p);
    EXPECT_EQ(LoWord(E->MenusContextuels[0]), ecran.x());
    EXPECT_EQ(HiWord(E->MenusContextuels[0]), ecran.y());

    // The menu key asks in the keyboard's form.
    Focaliser();
    Touche(Qt::Key_Menu);
    tests::Pomper();
    ASSERT_EQ(E->MenusContextuels.size(), 2u);
    EXPECT_EQ(E->MenusContextuels[1], MakeLParam(-1, -1));
}

TEST(LiensTexte, SeulsLesLiensWebEtMailSontDesLiens) {
    struct Cas {
        String Texte;
        int Position;
        String Lien;
    };
    const Cas cas[] = {
        {u"voir https://exemple.fr/a?b=1.", 8, u"https://exemple.fr/a?b=1"},
        {u"(http://exemple.fr)", 1, u"http://exemple.fr"},
        {u"écrire à mailto:contact@exemple.fr, merci", 12, u"mailto:contact@exemple.fr"},
        {u"HTTPS://EXEMPLE.FR", 0, u"HTTPS://EXEMPLE.FR"},
        {u"voir https://exemple.fr", 2, u""},
        {u"file:///etc/passwd", 3, u""},
        {u"/usr/bin/xterm", 3, u""},
        {u"smb://serveur/partage", 3, u""},
        {u"javascript:alert(1)", 3, u""},
        {u"http://", 2, u""},
        {u"https:///etc/passwd", 2, u""},
        {u"mailto:personne", 2, u""},
        {u"xhttp://exemple.fr", 3, u""},
        {u"a https://x.fr", 99, u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LienEnPosition(c.Texte, c.Position), c.Lien) << Utf16VersUtf8(c.Texte);
}

// The desktop's opener replaced by a script that notes what it is given.
class LiensEditeur : public CadreEditeur {
protected:
    LiensEditeur() {
        const auto script = FDossier.Ecrire(
            "ouvreur", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" +
                           (FDossier.Chemin() / "ouverts").string() + "'\nexit 0\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        Regler(&plateforme::DefinirProgrammeOuverture, &plateforme::ProgrammeOuverture,
               script.string());
    }
    std::string Ouverts() const {
        std::ifstream f(FDossier.Chemin() / "ouverts");
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // The window point of the middle of the character at APosition.
    TPoint Sur(int APosition) const {
        const TPoint a = E->PosFromChar(APosition), b = E->PosFromChar(APosition + 1);
        const QRect r = Natif()->cursorRect();
        return {(a.X + b.X) / 2 + E->Cadre().Left, a.Y + r.height() / 2 + E->Cadre().Top};
    }
    tests::TDossierTemporaire FDossier;
};

TEST_F(LiensEditeur, CtrlClicOuvreLesSeulsLiensWeb) {
    E->ChargerTexte(u"Site https://exemple.fr/doc et file:///etc/passwd");
    CliquerFenetre(Sur(8));
    EXPECT_EQ(Ouverts(), "") << "a plain click edits";
    CliquerFenetre(Sur(8), Qt::ControlModifier);
    EXPECT_EQ(Ouverts(), "https://exemple.fr/doc\n");
    CliquerFenetre(Sur(40), Qt::ControlModifier);
    CliquerFenetre(Sur(2), Qt::ControlModifier);
    EXPECT_EQ(Ouverts(), "https://exemple.fr/doc\n");
}

TEST_F(CadreEditeur, LaHauteurAutomatiqueSuitLesLignes) {
    E->SetAutoSize(true);
    E->SetMaxVisibleLines(5);
    E->ChargerTexte(u"un");
    E->Perform(WM_TIMER, 101, 0);
    const int h3 = E->Height();
    E->ChargerTexte(u"1\r\n2\r\n3\r\n4");
    EXPECT_GT(PeriodeMinuterie(E->Handle(), 101), 0u);
    E->Perform(WM_TIMER, 101, 0);
    const int h4 = E->Height();
    EXPECT_GT(h4, h3);
    EXPECT_EQ(PeriodeMinuterie(E->Handle(), 101), 0u);
    // Bounded by MaxVisibleLines.
    E->ChargerTexte(u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7");
    E->Perform(WM_TIMER, 101, 0);
    const int h5 = E->Height();
    EXPECT_EQ(h5 - h4, h4 - h3);
    // Four lines fit without a scroll bar.
    E->ChargerTexte(u"1\r\n2\r\n3\r\n4");
    E->Perform(WM_TIMER, 101, 0);
    tests::Pomper();
    EXPECT_FALSE(Natif()->verticalScrollBar()->isVisible());
    // The caption band adds its height.
    E->SetShowCaption(true);
    EXPECT_EQ(E->Height(), h4 + E->BandHeight());
}

// The picture of both underlines: the red wave lies under the misspelt
// word only, the magenta dots under the repeated one.
class ImageEditeur : public CadreEditeur, public ::testing::WithParamInterface<int> {
protected:
    ~ImageEditeur() override {
        Forme.reset();
        tests::Pomper();
        DefinirDpi(0);
    }
};

TEST_P(ImageEditeur, SoulignementsSousLeursMots) {
    DefinirDpi(GetParam());
    Creer();
    ASSERT_EQ(E->CurrentPPI(), GetParam());
    ASSERT_TRUE(E->Moteur().HasSpellChecker());
    E->SetTexte(u"Bonjour le le monnde");
    Horloge.Avancer(500);
    E->Perform(WM_TIMER, kMinuterieVerification, 0);
    ASSERT_EQ(E->Soulignements().size(), 2u);
    tests::Pomper();
    const QImage image = Image();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(
        image.save(dossier + QStringLiteral("/editeur-orthographe-%1.png").arg(GetParam())));

    const double ratio = image.devicePixelRatio();
    const TRect& c = E->Cadre();
    // The columns of a word, in the image's pixels.
    auto colonnes = [&](int ADebut, int AFin) {
        return std::pair<int, int>{static_cast<int>((E->PosFromChar(ADebut).X + c.Left) * ratio),
                                   static_cast<int>((E->PosFromChar(AFin).X + c.Left) * ratio)};
    };
    const auto [rougeDebut, rougeFin] = colonnes(14, 20);
    const auto [magentaDebut, magentaFin] = colonnes(11, 13);
    int rouges = 0, magentas = 0, horsMot = 0;
    const int basClient = static_cast<int>((E->Height() - c.Bottom) * ratio);
    for (int y = static_cast<int>(c.Top * ratio); y < basClient; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (Rouge(p)) {
                ++rouges;
                if (x < rougeDebut - 1 || x > rougeFin + 1) ++horsMot;
            } else if (Magenta(p)) {
                ++magentas;
                if (x < magentaDebut - 1 || x > magentaFin + 1) ++horsMot;
            }
        }
    EXPECT_GT(rouges, 5);
    EXPECT_GT(magentas, 1);
    EXPECT_EQ(horsMot, 0);
    // The counter band is there, with its glyph button.
    const QColor gris = Qt_(VXJeuxCouleurs::CouleurGrisMoyen());
    EXPECT_GT(PixelsDansBande(image, [&](const QColor& P) { return P == gris; }), 100);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ImageEditeur, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx
