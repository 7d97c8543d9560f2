// The message over a picture: the picture gives the window its size and
// background, the texts sit above "Fermer", a press on the cross closes
// the window with 2 and a press anywhere else on the picture drags it.

#include <gtest/gtest.h>

#include <memory>

#include "console/dialogues/FicheAffichageMessageAvecPhoto.h"
#include "console/tests/DialoguesEssai.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/window/Canvas.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Messages.h"

namespace vx::tests {
namespace {

constexpr int kLargeur = 300, kHauteur = 200;
const TColor kFond{0x336699};

// The picture message, with the drags it would have started noted.
class TFicheNotee : public TFicheAffichageMessageAvecPhoto {
public:
    using TFicheAffichageMessageAvecPhoto::TFicheAffichageMessageAvecPhoto;
    // What a change of resolution does to the form.
    using TFicheAffichageMessageAvecPhoto::ChangeScale;
    void Dispatch(TMessage& AMessage) override {
        if (AMessage.Msg == WM_SYSCOMMAND && AMessage.WParam == SC_DRAGMOVE) {
            ++Deplacements;
            return;
        }
        TFicheAffichageMessageAvecPhoto::Dispatch(AMessage);
    }
    int Deplacements = 0;
};

class DialogueMessageAvecPhoto : public TestDialogues {
protected:
    DialogueMessageAvecPhoto() {
        Image.Canvas().Brush.Color = kFond;
        Image.Canvas().FillRect({0, 0, kLargeur, kHauteur});
        Fiche->Preparer(u"Bienvenue dans la console", u"Bonne année à toute l'équipe", Image);
    }

    LRESULT Zone(TPoint AClient) {
        const TPoint ecran = Fiche->ClientToScreen(AClient);
        return Fiche->Perform(WM_NCHITTEST, 0, MakeLParam(ecran.X, ecran.Y));
    }
    // A left press of the mouse there, as the window system delivers it.
    void Appuyer(TPoint AClient) {
        tests::Souris(Fiche->Widget(), QEvent::MouseButtonPress, QPoint(AClient.X, AClient.Y),
                      ++Instant);
        tests::Souris(Fiche->Widget(), QEvent::MouseButtonRelease, QPoint(AClient.X, AClient.Y),
                      ++Instant);
    }
    std::uint64_t Instant = 1000;
    TPoint CentreCroix() const {
        const TRect r = Fiche->ImagePetiteCroix->BoundsRect();
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    TBitmap Image{kLargeur, kHauteur};
    std::unique_ptr<TFicheNotee> Fiche{CreerVXForm<TFicheNotee>(nullptr)};
};

TEST_F(DialogueMessageAvecPhoto, LImageDonneLaTailleEtLesTextesSontAuDessusDuBouton) {
    EXPECT_EQ(Fiche->Caption(), u"");
    EXPECT_EQ(Fiche->BorderStyle, bsNone);
    EXPECT_EQ(Fiche->ClientWidth(), kLargeur);
    EXPECT_EQ(Fiche->ClientHeight(), kHauteur);
    EXPECT_EQ(Fiche->Label2->Caption(), u"Bienvenue dans la console");
    EXPECT_EQ(Fiche->Label1->Caption(), u"Bonne année à toute l'équipe");
    EXPECT_EQ(Fiche->Label1->Width(), kLargeur - 10);
    EXPECT_EQ(Fiche->Label1->Top() + Fiche->Label1->Height(), Fiche->BtnFermer->Top() - 5);
    EXPECT_EQ(Fiche->Label2->Top() + Fiche->Label2->Height(), Fiche->Label1->Top());
    EXPECT_EQ(Fiche->BtnFermer->Caption(), u"Fermer");
}

// At another resolution the form, scaled, is filled by the picture: the
// texts keep their share of it, their margins scaled with it.
TEST_F(DialogueMessageAvecPhoto, AUneAutreResolutionLesTextesSuiventLImage) {
    Fiche->ChangeScale(3, 2);
    ASSERT_EQ(Fiche->ClientWidth(), kLargeur * 3 / 2);
    for (const TControl* label :
         {static_cast<TControl*>(Fiche->Label1), static_cast<TControl*>(Fiche->Label2)}) {
        EXPECT_EQ(label->Width(), (kLargeur - 10) * 3 / 2);
        EXPECT_EQ(label->Left(), 5 * 3 / 2);
    }
    EXPECT_EQ(Fiche->Label1->Top() + Fiche->Label1->Height(), Fiche->BtnFermer->Top() - 5);
    EXPECT_EQ(Fiche->Label2->Top() + Fiche->Label2->Height(), Fiche->Label1->Top());
}

TEST_F(DialogueMessageAvecPhoto, LaCroixFermeAvecDeuxAilleursLaFenetreSeDeplace) {
    const TModalResult r = Modal(*Fiche, [this] {
        const QImage image = Capturer(*Fiche, "MessageAvecPhoto");
        // The picture is the background.
        EXPECT_EQ(CouleurDepuisQRgb(image.pixel(20, 60)), kFond);
        EXPECT_EQ(Zone({20, 60}), HTCAPTION);
        EXPECT_EQ(Zone(CentreCroix()), HTCLIENT);
        Appuyer({20, 60});
        Appuyer({kLargeur - 60, 10});
        EXPECT_EQ(Fiche->Deplacements, 2);
        EXPECT_TRUE(Fiche->Visible());
        Appuyer(CentreCroix());
    });
    EXPECT_EQ(r, mrCancel);
    EXPECT_FALSE(ResteeOuverte);
}

}  // namespace
}  // namespace vx::tests
