// The skinned combo box: its height, the placeholder drawn on a recording
// canvas and in a grab, the dropped width after items change, the
// owner-draw events and the hint of a text that does not fit.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Bitmap.h"
#include "ui/window/CanvasEnregistreur.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;

// A borderless form with one 120-pixel combo box. The fonts and the 96 DPI are set before any
// control exists, so that the pixel sizes in the tests do not depend on the machine's screen.
class ComboSkin : public ::testing::Test {
protected:
    ComboSkin() {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        DefinirDpi(96);
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 400, 200);
        C = new TVXComboBox(Forme.get());
        C->SetParent(Forme.get());
        C->SetBounds(10, 10, 120, 20);
    }
    ~ComboSkin() override {
        // The form goes first and takes C with it, then the events still waiting are handled, and
        // the DPI is changed once no control is left to react to it.
        Forme.reset();
        Pomper();
        DefinirDpi(0);
    }
    void Montrer() {
        // The events are pumped so that the window is really shown before a test paints, grabs or
        // opens the list.
        Forme->Show();
        Pomper();
    }
    int LargeurTexte(StringView ATexte) {
        // Measures with the box's own font on a throwaway bitmap, so that expected widths follow
        // the font in use instead of being fixed numbers.
        TBitmap mesure(1, 1);
        mesure.Canvas().Font.Assign(C->Font());
        return mesure.Canvas().TextWidth(ATexte);
    }
    // The widths the list takes when it drops down now.
    int LargeurOuverte() {
        // The width is read while the list is open, then the list is closed again so that the next
        // call goes through a new opening and sees the items as they are by then.
        C->SetDroppedDown(true);
        Pomper();
        const int largeur = static_cast<int>(C->Perform(CB_GETDROPPEDWIDTH, 0, 0));
        C->SetDroppedDown(false);
        Pomper();
        return largeur;
    }

    std::unique_ptr<TForm> Forme;
    // Owned by Forme: valid until the form is destroyed, and not to be deleted here.
    TVXComboBox* C = nullptr;
};

TEST_F(ComboSkin, HauteurStandardEtReglagesDeDepart) {
    EXPECT_EQ(C->Height(), 20);
    // The height asked for is ignored, as the box keeps its standard one. It does follow the
    // scale: 20 * 144 / 96 = 30.
    C->SetHeight(35);
    EXPECT_EQ(C->Height(), 20);
    EXPECT_EQ(C->Style(), csDropDownList);
    EXPECT_EQ(C->DropDownCount, 30);
    EXPECT_TRUE(C->ShowHint);
    Forme->ChangeScale(144, 96);
    EXPECT_EQ(C->Height(), 30);
    EXPECT_EQ(CrochetsStyle::Crochet(u"TVXComboBox"), String(u"TVXComboBoxStyleHook"));
}

TEST_F(ComboSkin, LeTexteParDefautEnItaliqueTantQueRienNEstChoisi) {
    C->Add(u"Lecture");
    C->SetDefaultText(u"Choisir un droit");
    Montrer();
    ASSERT_TRUE(C->TexteParDefautAffiche());
    const TRect boite{2, 2, 100, 18};
    // Each drawing starts from the box's font, as on its window.
    TCanvasEnregistreur canvas;
    canvas.Font.Assign(C->Font());
    // Nothing is chosen yet, so this draws the closed box with no item. odComboBoxEdit is what
    // tells DessinerLigne that it draws the closed box and not a row of the list.
    C->DessinerLigne(canvas, C->ItemIndex(), boite, odComboBoxEdit);
    ASSERT_FALSE(canvas.Appels().empty());
    // The text is the last call recorded. This refers to the canvas's own record, so it is read
    // before Vider empties it.
    const TAppelCanvas& texte = canvas.Appels().back();
    EXPECT_EQ(texte.Texte, u"Choisir un droit");
    EXPECT_EQ(texte.CouleurPolice, VXJeuxCouleurs::CouleurTexte(false));
    EXPECT_TRUE(canvas.Font.Style().Contient(fsItalic));
    EXPECT_FALSE(canvas.Font.Style().Contient(fsBold));

    // A row of the list is never the placeholder.
    canvas.Vider();
    canvas.Font.Assign(C->Font());
    C->DessinerLigne(canvas, 0, boite, 0);
    EXPECT_EQ(canvas.Appels().back().Texte, u"Lecture");

    // Chosen: the item replaces it, in the box's font.
    C->SetItemIndex(0);
    EXPECT_FALSE(C->TexteParDefautAffiche());
    canvas.Vider();
    canvas.Font.Assign(C->Font());
    C->DessinerLigne(canvas, C->ItemIndex(), boite, odComboBoxEdit);
    EXPECT_EQ(canvas.Appels().back().Texte, u"Lecture");
    EXPECT_FALSE(canvas.Font.Style().Contient(fsItalic));
}

TEST_F(ComboSkin, PasDeTexteParDefautAvecUneSaisieOuListeOuverte) {
    C->Add(u"Lecture");
    C->SetDefaultText(u"Choisir");
    Montrer();
    // The placeholder needs three things at once: no item chosen, the list closed and a style
    // without an edit field. Each step below changes one of them, and closing the list brings the
    // text back without any other call.
    C->SetDroppedDown(true);
    Pomper();
    EXPECT_FALSE(C->TexteParDefautAffiche());
    C->SetDroppedDown(false);
    Pomper();
    EXPECT_TRUE(C->TexteParDefautAffiche());
    C->SetStyle(csDropDown);
    EXPECT_FALSE(C->TexteParDefautAffiche());
    // Rows of their own heights keep a closed box without an edit window.
    C->SetStyle(csOwnerDrawVariable);
    EXPECT_TRUE(C->TexteParDefautAffiche());
}

TEST_F(ComboSkin, GrabDuTexteParDefautPuisDuChoix) {
    Forme->SetColor(clWhite);
    C->SetWidth(200);
    C->SetDefaultText(u"Choisir un droit");
    C->Add(u"Écriture");
    // The focus elsewhere: the chosen item is not highlighted.
    auto* autre = new TEdit(Forme.get());
    autre->SetParent(Forme.get());
    autre->SetBounds(10, 60, 100, 20);
    Montrer();
    autre->SetFocus();
    Pomper();
    // A focused box would paint its item in highlight colours and upset the count of dark pixels
    // at the end.
    ASSERT_FALSE(C->Focused());
    const QImage avant = C->Widget()->grab().toImage();
    EXPECT_TRUE(tests::SauverPlanche(avant, "ComboSkinTexteParDefaut.png"));
    // In the closed box (the arrow left out): the grey of the secondary
    // text, and none of the main text's black.
    auto compter = [](const QImage& AImage, int AMin, int AMax) {
        // Counts the pixels whose grey lies in the range, both ends included. The margins leave
        // out the frame and the arrow: in an image 200 wide, x runs from 2 to 177.
        int n = 0;
        for (int y = 2; y < AImage.height() - 2; ++y)
            for (int x = 2; x < AImage.width() - 22; ++x) {
                const int g = qGray(AImage.pixel(x, y));
                if (g >= AMin && g <= AMax) ++n;
            }
        return n;
    };
    const int gris = qGray(CouleurVersQRgb(VXJeuxCouleurs::CouleurTexte(false)));
    // A band of 12 around the grey and a low threshold of 5 pixels, because smoothed letters have
    // few pixels of the exact text colour.
    EXPECT_GT(compter(avant, gris - 12, gris + 12), 5);
    EXPECT_EQ(compter(avant, 0, 60), 0);
    C->SetItemIndex(0);
    Pomper();
    const QImage apres = C->Widget()->grab().toImage();
    EXPECT_TRUE(tests::SauverPlanche(apres, "ComboSkinChoix.png"));
    EXPECT_GT(compter(apres, 0, 60), 5);
}

TEST_F(ComboSkin, LaListeSElargitAuPlusLongElementJamaisSousLaBoite) {
    const int barre = GetSystemMetricsForDpi(SM_CXVSCROLL, 96);
    C->Add(u"Un");
    Montrer();
    // The open list takes the larger of the box's width and the content's width.
    EXPECT_EQ(LargeurOuverte(), 120) << "a short item: the box's width";

    const String long_ = u"Administration complète des serveurs publiés";
    C->Add(long_);
    // The content's width is the longest text, plus the vertical scroll bar, plus 10 pixels.
    const int attendu = LargeurTexte(long_) + barre + 10;
    // Were the text narrower than the box, the widths below would be 120 whatever the content, and
    // the test would prove nothing.
    ASSERT_GT(attendu, 120);
    EXPECT_EQ(C->LargeurContenu(), attendu);
    EXPECT_EQ(LargeurOuverte(), attendu);
    C->SetDroppedDown(true);
    Pomper();
    // Checks the popup window Qt really shows, not just the width the box reports.
    EXPECT_GE(static_cast<QComboBox*>(C->Widget())->view()->window()->width(), attendu);
    C->SetDroppedDown(false);
    Pomper();

    // Removing it narrows the next list back to the box.
    C->Delete(1);
    EXPECT_EQ(LargeurOuverte(), 120);
}

TEST_F(ComboSkin, LaLargeurDesElementsParOnCalcItemWidth) {
    for (const char16_t* t : {u"a", u"b"}) C->Add(t);
    std::vector<int> demandes;
    // With this handler the widths come from it and not from the texts. It is asked once for each
    // item, in order, and the largest answer counts: 300 here, to which the scroll bar and the 10
    // pixels are still added.
    C->OnCalcItemWidth = [&](TWinControl* S, TCanvas* ACanvas, int AIndex) {
        EXPECT_EQ(S, C);
        EXPECT_NE(ACanvas, nullptr);
        demandes.push_back(AIndex);
        return AIndex == 1 ? 300 : 20;
    };
    EXPECT_EQ(C->LargeurContenu(), 300 + GetSystemMetricsForDpi(SM_CXVSCROLL, 96) + 10);
    EXPECT_EQ(demandes, (std::vector<int>{0, 1}));
}

TEST_F(ComboSkin, SansElementLaLargeurDuTexte) {
    // An empty list is measured like a single empty text: the scroll bar and the margin are still
    // counted.
    EXPECT_EQ(C->LargeurContenu(),
              LargeurTexte(u"") + GetSystemMetricsForDpi(SM_CXVSCROLL, 96) + 10);
}

TEST_F(ComboSkin, LesGestionnairesDeDessin) {
    for (const char16_t* t : {u"un", u"deux"}) C->Add(t);
    C->SetItemIndex(1);
    Montrer();
    struct Appel {
        std::string Qui;
        int Index, Largeur, Hauteur;
    };
    std::vector<Appel> appels;
    TCanvasEnregistreur canvas;
    std::size_t appelsAvant = 0;
    auto noter = [&](const char* AQui) {
        // AQui is captured by copy because it is a parameter of noter, gone once noter has
        // returned. The rest is captured by reference and lives as long as the test.
        return [&, AQui](TWinControl* S, TCanvas* ACanvas, int I, int W, int H, const TRect& R,
                         TOwnerDrawState) {
            EXPECT_EQ(S, C);
            EXPECT_EQ(ACanvas, &canvas);
            EXPECT_EQ(W, R.Largeur());
            EXPECT_EQ(H, R.Hauteur());
            // Notes how many calls the canvas held on entry, so that the one just before the
            // handler's turn can be found afterwards.
            appelsAvant = canvas.Appels().size();
            appels.push_back({AQui, I, W, H});
        };
    };
    C->OnClosedBoxDrawItem = noter("fermee");
    C->OnComboBoxDrawItem = noter("ligne");
    const TRect boite{2, 2, 100, 18};
    C->DessinerLigne(canvas, 1, boite, odComboBoxEdit);
    // The background is filled before the handler draws.
    ASSERT_GE(appelsAvant, 1u);
    // Compares just the start of the recorded call: the whole box must be filled, with any colour.
    EXPECT_EQ(canvas.Appels()[appelsAvant - 1].EnTexte().rfind("FillRect(2,2,100,18)", 0), 0u);
    C->DessinerLigne(canvas, 0, {0, 0, 150, 16}, odSelected);
    C->DessinerLigne(canvas, 1, {0, 16, 150, 32}, 0);
    ASSERT_EQ(appels.size(), 3u);
    EXPECT_EQ(appels[0].Qui, "fermee");
    EXPECT_EQ(appels[0].Index, 1);
    // The width handed over is that of the rectangle, 100 - 2 = 98, not that of the control.
    EXPECT_EQ(appels[0].Largeur, 98);
    EXPECT_EQ(appels[1].Qui, "ligne");
    EXPECT_EQ(appels[2].Qui, "ligne") << "the chosen item as a row of the list";

    // Without the closed-box handler, the closed box is a row like the others.
    C->OnClosedBoxDrawItem = nullptr;
    appels.clear();
    C->DessinerLigne(canvas, 1, boite, odComboBoxEdit);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].Qui, "ligne");
}

TEST_F(ComboSkin, LaBulleMontreLeTexteQuandIlNeTientPas) {
    const String long_ = u"Administration complète des serveurs publiés";
    C->Add(u"Lecture");
    C->Add(long_);
    C->SetDefaultText(u"Un texte par défaut bien trop long pour la boîte");
    // An empty Attendu means that the hint must come back as it was given. A text too wide for the
    // box replaces an empty hint, or goes above the existing one with a line break between them.
    struct {
        const char* Cas;
        int Index;
        const char16_t* Aide;
        String Attendu;
    } const cas[] = {
        {"court", 0, u"", u""},
        {"long", 1, u"", long_},
        {"long avec aide", 1, u"Aide", long_ + u"\r\nAide"},
        {"texte par defaut long", -1, u"", u"Un texte par défaut bien trop long pour la boîte"},
    };
    Montrer();
    for (const auto& c : cas) {
        // Index -1 clears the choice, so the last case measures the placeholder instead of an
        // item.
        C->SetItemIndex(c.Index);
        C->Widget()->grab();  // the closed box painted: its text rectangle known
        THintInfo info;
        info.HintStr = c.Aide;
        // The message carries the address of info, and the box answers by changing HintStr in
        // place.
        C->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.HintStr, c.Attendu.empty() ? String(c.Aide) : c.Attendu) << c.Cas;
    }
}

TEST_F(ComboSkin, SelectionnerTexte) {
    for (const char16_t* t : {u"un", u"deux", u"deux"}) C->Add(t);
    C->SetItemIndex(0);
    // Of two equal items the first is chosen, 1 and not 2. A text that is not in the list gives -1
    // and leaves the current choice as it was.
    EXPECT_EQ(C->SelectionnerTexte(u"deux"), 1);
    EXPECT_EQ(C->ItemIndex(), 1);
    EXPECT_EQ(C->SelectionnerTexte(u"trois"), -1);
    EXPECT_EQ(C->ItemIndex(), 1);
}

}  // namespace
}  // namespace vx
