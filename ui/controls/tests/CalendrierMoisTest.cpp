// The month calendar: the 42 days shown and their colours, the days that
// cannot be chosen, the mouse, the month list and the year field, the
// bounds, the header's keys, the personalisation, and the pop-up of a date
// edit closing through its owner.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/calendrier/CalendrierEntete.h"
#include "ui/controls/calendrier/CalendrierMois.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/drawing/zones/ZoneDessin.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Taper;

TDateTime D(int A, int M, int J) {
    return Calendrier::EncoderDate(A, M, J);
}

// Today, for every test: the 10th of September 2024 at 10 o'clock.
TDateTime MaintenantEssai() {
    return D(2024, 9, 10) + 10.0 / 24;
}

// The date edit's part: it records how the pop-up asked to close.
class TProprietaireEssai : public TPanel, public IProprietaireCalendrier {
public:
    using TPanel::TPanel;
    void FermerCalendrier(bool AAccepter) override { Fermetures.push_back(AAccepter); }
    void AnnulerCalendrier() override { ++Annulations; }
    std::vector<bool> Fermetures;
    int Annulations = 0;
};

class CalendrierMois : public ::testing::Test {
protected:
    // Declared first: it goes after the forms.
    tests::TEcranEssai FEcran;
    CalendrierMois() {
        FAncienneSource = TVXCustomMonthCalendar::DefinirSourceMaintenant(&MaintenantEssai);
        FAnciensParametres = ParametresFormat();
        DefinirParametresFormat(TFormatSettings::Francais());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(100, 100, 500, 400);
    }
    ~CalendrierMois() override {
        Forme.reset();
        Pomper();
        DefinirParametresFormat(FAnciensParametres);
        TVXCustomMonthCalendar::DefinirSourceMaintenant(FAncienneSource);
    }

    // A calendar on the form, shown and drawn, at ADate.
    TVXMonthCalendar* Calendrier(TDateTime ADate) {
        auto* c = new TVXMonthCalendar(Forme.get());
        c->SetTodayDefault(false);
        c->SetParent(Forme.get());
        c->SetLeft(10);
        c->SetTop(10);
        c->SetDate(ADate);
        Forme->Show();
        Pomper();
        c->Redimensionner();
        Dessiner(c);
        return c;
    }
    static void Dessiner(TVXCustomMonthCalendar* C) {
        C->ZoneDessin()->Invalidate();
        Pomper();
    }
    // The centre of the day's cell in the calendar's window.
    static QPoint Centre(TVXCustomMonthCalendar* C, TDateTime AJour) {
        TRect r;
        EXPECT_TRUE(C->RectJour(AJour, r));
        TVXDrawingZone* z = C->ZoneDessin();
        return {C->Cadre().Left + z->Left() + (r.Left + r.Right) / 2,
                C->Cadre().Top + z->Top() + (r.Top + r.Bottom) / 2};
    }
    static void Cliquer(TVXCustomMonthCalendar* C, TDateTime AJour) {
        const QPoint p = Centre(C, AJour);
        tests::Souris(C->Widget(), QEvent::MouseMove, p, 1000, Qt::NoButton);
        tests::Souris(C->Widget(), QEvent::MouseButtonPress, p, 1001);
        tests::Souris(C->Widget(), QEvent::MouseButtonRelease, p, 1002);
        Pomper();
    }

    std::unique_ptr<TForm> Forme;

private:
    TVXCustomMonthCalendar::TSourceMaintenant FAncienneSource = nullptr;
    TFormatSettings FAnciensParametres;
};

// --- the pop-up ---

class CalendrierPopup : public CalendrierMois {
protected:
    CalendrierPopup() {
        Edition = new TProprietaireEssai(Forme.get());
        Edition->SetParent(Forme.get());
        Edition->SetBounds(10, 10, 120, 20);
        Forme->Show();
        Pomper();
        Popup = std::make_unique<TVXPopupMonthCalendar>(Edition);
        Popup->SetTodayDefault(false);
        Popup->DefinirPlage(D(1900, 12, 31), D(2100, 12, 31), D(2024, 9, 18));
        Popup->SetParent(Edition);
        Popup->Redimensionner();
    }
    ~CalendrierPopup() override { Popup.reset(); }

    TProprietaireEssai* Edition = nullptr;
    std::unique_ptr<TVXPopupMonthCalendar> Popup;
};

TEST_F(CalendrierPopup, SAfficheEnFenetreDeSonProprietaireASaTailleEtPrendLeFocus) {
    EXPECT_EQ(Popup->Proprietaire(), Edition);
    Popup->Afficher({300, 250});
    Pomper();
    QWidget* w = Popup->Widget();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w->parentWidget(), Forme->Widget());
    EXPECT_EQ(w->pos(), QPoint(300, 250));
    EXPECT_GT(Popup->Width(), 0);
    EXPECT_EQ(Popup->Height(), w->height());
    EXPECT_GT(Popup->Height(), Popup->HauteurEntete());
    EXPECT_TRUE(Popup->Focused());
    EXPECT_TRUE(Edition->Fermetures.empty());
}

TEST_F(CalendrierPopup, UneToucheSurLePopupLeFermeSansAccepter) {
    Popup->Afficher({300, 250});
    Pomper();
    ASSERT_TRUE(Popup->Focused());
    Taper(Popup->Widget(), Qt::Key_Down, {});
    Pomper();
    EXPECT_EQ(Edition->Fermetures, std::vector<bool>{false});
    EXPECT_EQ(Popup->Date(), D(2024, 9, 18));
}

TEST_F(CalendrierPopup, PerdreLActivationLeFermeSansAccepter) {
    Popup->Afficher({300, 250});
    Pomper();
    ASSERT_TRUE(Popup->Widget()->isActiveWindow());
    QApplication::setActiveWindow(Forme->Widget());
    Pomper();
    ASSERT_FALSE(Edition->Fermetures.empty());
    for (bool accepte : Edition->Fermetures) EXPECT_FALSE(accepte);
}

TEST_F(CalendrierPopup, CacheIlNeDemandePlusRienASonProprietaire) {
    Popup->Afficher({300, 250});
    Pomper();
    Popup->SetVisible(false);
    Popup->ActivationChangee(false);
    EXPECT_TRUE(Edition->Fermetures.empty());
}

}  // namespace
}  // namespace vx
