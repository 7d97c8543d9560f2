// The date edit driven through its window: dates typed as keys, the field
// left for another one, the calendar opened by a press on its button and
// closed from the pop-up or by a key in the field. The French settings
// (dd/mm/yyyy) are in force.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/ParametresFormat.h"
#include "foundation/time/Calendrier.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/calendrier/CalendrierMois.h"
#include "ui/controls/calendrier/EditionDateCalendrier.h"
#include "ui/controls/calendrier/LectureDate.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Taper;
using tests::TaperTexte;

TDateTime J(int AAnnee, int AMois, int AJour) {
    return Calendrier::EncoderDate(AAnnee, AMois, AJour);
}

// The journal of the edit's events, the dates in the display format.
struct TJournal {
    std::vector<std::string> Lignes;
    void Noter(const std::string& A) { Lignes.push_back(A); }
};

std::string Texte(TDateTime ADate) {
    if (ADate == 0) return "0";
    const Calendrier::TypeDate d = Calendrier::DecoderDate(ADate);
    char s[16];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d", d.Jour, d.Mois, d.Annee);
    return s;
}

class EditionDate : public ::testing::Test {
protected:
    // Declared first: it goes after the forms.
    tests::TEcranEssai FEcran;
    EditionDate() {
        DefinirParametresFormat(TFormatSettings::Francais());
        EXPECT_TRUE(ChargerPoliceOrnafont());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(100, 100, 400, 200);
        Date = new TVXEditDateCalendar(Forme.get());
        Date->SetParent(Forme.get());
        Date->SetBounds(10, 10, 120, 20);
        Date->SetDate(J(2024, 9, 18));
        Autre = new TVXEdit(Forme.get());
        Autre->SetParent(Forme.get());
        Autre->SetBounds(10, 60, 120, 20);
    }
    ~EditionDate() override { Forme.reset(); }

    // The form shown and active, the date edit focused.
    void Focaliser() {
        Forme->Show();
        QApplication::setActiveWindow(Forme->Widget());
        Pomper();
        Date->SetFocus();
        Pomper();
        ASSERT_TRUE(Date->Focused());
    }
    // The day and month typed over the start of the field.
    void TaperDebut(const QString& ATexte) {
        Date->SetSel(0, 0);
        TaperTexte(Date->Widget(), ATexte);
    }
    void Quitter() {
        Autre->SetFocus();
        Pomper();
    }
    void Journaliser() {
        Date->OnDateChanging = [this](TControl*, TDateTime AAncienne, TDateTime& ANouvelle) {
            Journal.Noter("changing " + Texte(AAncienne) + " -> " + Texte(ANouvelle));
        };
        Date->OnDateChange = [this](TControl*) { Journal.Noter("change " + Texte(Date->Date())); };
        Date->OnCloseUp = [this](TControl*) { Journal.Noter("closeup"); };
        Date->OnCancel = [this](TControl*) { Journal.Noter("cancel"); };
    }

    std::unique_ptr<TForm> Forme;
    TVXEditDateCalendar* Date = nullptr;
    TVXEdit* Autre = nullptr;
    TJournal Journal;
};

TEST_F(EditionDate, LaCreationDonneFormatMasqueEtBornes) {
    EXPECT_EQ(Date->FormatDate(), u"dd/mm/yyyy");
    EXPECT_EQ(Date->EditMask(), u"!90\\/90\\/0000;1;0");
    EXPECT_EQ(Date->EditText(), u"18/09/2024");
    EXPECT_EQ(Date->DateMin(), J(1900, 12, 31));
    EXPECT_EQ(Date->DateMax(), J(2100, 12, 31));
    // A new edit holds today, without its time.
    TVXEditDateCalendar neuve(nullptr);
    EXPECT_EQ(neuve.Date(), std::floor(neuve.Date()));
    EXPECT_GT(neuve.Date(), J(2020, 1, 1));
}

TEST_F(EditionDate, UneDateTapeeEstPriseEtAnnonceeAvecLAncienne) {
    Journaliser();
    Focaliser();
    // Typing overwrites: 08/09, 05/09, 05/19 (no date), 05/10.
    TaperDebut("0510");
    EXPECT_EQ(Date->EditText(), u"05/10/2024");
    EXPECT_EQ(Date->Date(), J(2024, 10, 5));
    EXPECT_EQ(Journal.Lignes,
              (std::vector<std::string>{"changing 18/09/2024 -> 08/09/2024", "change 08/09/2024",
                                        "changing 08/09/2024 -> 05/09/2024", "change 05/09/2024",
                                        "changing 05/09/2024 -> 05/10/2024", "change 05/10/2024"}));
}

TEST_F(EditionDate, LeChangementParProgrammeDonneLAncienneDate) {
    Journaliser();
    Date->SetDate(J(2024, 12, 25));
    Date->SetDate(J(2024, 12, 25));  // the same text: nothing
    Date->SetDateSansEvenement(J(2025, 1, 2));
    EXPECT_EQ(Journal.Lignes,
              (std::vector<std::string>{"changing 18/09/2024 -> 25/12/2024", "change 25/12/2024",
                                        "changing 25/12/2024 -> 02/01/2025"}));
    EXPECT_EQ(Date->Date(), J(2025, 1, 2));
    EXPECT_EQ(Date->EditText(), u"02/01/2025");
}

TEST_F(EditionDate, UnGestionnaireRemplaceLaNouvelleDate) {
    Date->OnDateChanging = [](TControl*, TDateTime, TDateTime& ANouvelle) {
        ANouvelle = J(2024, 11, 11);
    };
    Date->SetDate(J(2024, 12, 25));
    EXPECT_EQ(Date->Date(), J(2024, 11, 11));
    EXPECT_EQ(Date->EditText(), u"11/11/2024");
}

}  // namespace
}  // namespace vx
