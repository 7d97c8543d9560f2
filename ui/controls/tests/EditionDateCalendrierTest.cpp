// The date edit driven through its window: dates typed as keys, the field
// left for another one, the calendar opened by a press on its button and
// closed from the pop-up or by a key in the field. The French settings
// (dd/mm/yyyy) are in force.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objects/GardeSortie.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/time/Calendrier.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/calendrier/CalendrierEntete.h"
#include "ui/controls/calendrier/CalendrierMois.h"
#include "ui/controls/calendrier/EditionDateCalendrier.h"
#include "ui/controls/calendrier/LectureDate.h"
#include "ui/controls/calendrier/ReglesDates.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/controls/tests/EditionsEssai.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/drawing/zones/ZoneDessin.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Taper;
using tests::TaperTexte;

// Whole days, with no time of day; tests add a fraction such as 0.5 when they want to see the time
// dropped.
TDateTime J(int AAnnee, int AMois, int AJour) {
    return Calendrier::EncoderDate(AAnnee, AMois, AJour);
}

// The journal of the edit's events, the dates in the display format.
struct TJournal {
    // Lines in the order the events came, so one comparison checks their content, count and
    // sequence.
    std::vector<std::string> Lignes;
    void Noter(const std::string& A) { Lignes.push_back(A); }
};

std::string Texte(TDateTime ADate) {
    // A date of 0 stands for an empty field and is written as such, since decoding it would give
    // an ordinary-looking day.
    if (ADate == 0) return "0";
    const Calendrier::TypeDate d = Calendrier::DecoderDate(ADate);
    char s[16];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d", d.Jour, d.Mois, d.Annee);
    return s;
}

// Fixture holding a form with the date edit, set to Wednesday 18/09/2024, and a plain edit that
// exists to receive the focus. Both edits are created with the form as owner, so the raw pointers
// are not deleted here.
class EditionDate : public ::testing::Test {
protected:
    // Declared first: it goes after the forms.
    tests::TEcranEssai FEcran;
    EditionDate() {
        // Installed before the edit is created, because its format and mask follow the settings in
        // force.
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
    // The form goes first, by hand. Left to the members' own order, Journal, declared later, would
    // be destroyed before the form while the edit's handlers still refer to it.
    ~EditionDate() override { Forme.reset(); }

    // The form shown and active, the date edit focused.
    void Focaliser() { tests::FocaliserDans(*Forme, Date); }
    // The day and month typed over the start of the field.
    void TaperDebut(const QString& ATexte) {
        // The caret goes to the start with nothing selected, so the keys overwrite digit by digit
        // and step over the slashes: "0510" becomes 05/10 and leaves the year alone.
        Date->SetSel(0, 0);
        TaperTexte(Date->Widget(), ATexte);
    }
    void Quitter() {
        Autre->SetFocus();
        // The events still waiting are run, so that what the edit does on losing the focus is over
        // before the checks.
        Pomper();
    }
    void Journaliser() {
        // The new date comes by reference and may be replaced; this handler just notes it. The
        // change line is written from the date the edit holds at that moment, not from an
        // argument.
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
    const auto ancienne =
        TVXCustomMonthCalendar::DefinirSourceMaintenant([] { return J(2024, 9, 19) + 0.6; });
    TVXEditDateCalendar neuve(nullptr);
    TVXCustomMonthCalendar::DefinirSourceMaintenant(ancienne);
    EXPECT_EQ(neuve.Date(), J(2024, 9, 19));
    EXPECT_EQ(neuve.EditText(), u"19/09/2024");
}

TEST_F(EditionDate, UneDateTapeeEstPriseEtAnnonceeAvecLAncienne) {
    Journaliser();
    Focaliser();
    // Typing overwrites: 08/09, 05/09, 05/19 (no date), 05/10.
    TaperDebut("0510");
    EXPECT_EQ(Date->EditText(), u"05/10/2024");
    EXPECT_EQ(Date->Date(), J(2024, 10, 5));
    // Four keys give three announcements: after the third the field reads 05/19, which is no date,
    // so the one held stays 05/09. Each old date is the last one accepted, not the one held when
    // typing began.
    EXPECT_EQ(Journal.Lignes,
              (std::vector<std::string>{"changing 18/09/2024 -> 08/09/2024", "change 08/09/2024",
                                        "changing 08/09/2024 -> 05/09/2024", "change 05/09/2024",
                                        "changing 05/09/2024 -> 05/10/2024", "change 05/10/2024"}));
}

TEST_F(EditionDate, LeChangementParProgrammeDonneLAncienneDate) {
    Journaliser();
    Date->SetDate(J(2024, 12, 25));
    Date->SetDate(J(2024, 12, 25));  // the same text: nothing
    // The silence covers OnDateChange alone: OnDateChanging is still called, which is why the
    // journal ends with a changing line that no change line follows.
    Date->SetDateSansEvenement(J(2025, 1, 2));
    EXPECT_EQ(Journal.Lignes,
              (std::vector<std::string>{"changing 18/09/2024 -> 25/12/2024", "change 25/12/2024",
                                        "changing 25/12/2024 -> 02/01/2025"}));
    EXPECT_EQ(Date->Date(), J(2025, 1, 2));
    EXPECT_EQ(Date->EditText(), u"02/01/2025");
}

TEST_F(EditionDate, UnGestionnaireRemplaceLaNouvelleDate) {
    // What the handler writes into its reference is what the edit takes, for the date and for the
    // text shown.
    Date->OnDateChanging = [](TControl*, TDateTime, TDateTime& ANouvelle) {
        ANouvelle = J(2024, 11, 11);
    };
    Date->SetDate(J(2024, 12, 25));
    EXPECT_EQ(Date->Date(), J(2024, 11, 11));
    EXPECT_EQ(Date->EditText(), u"11/11/2024");
}

TEST_F(EditionDate, UnTexteRefuseEstExpliqueDansLaBulle) {
    Date->InterdireJourSemaine(Sat);
    Date->InterdireJourSemaine(Sun);
    // 25/12/2024 is a Wednesday, so the weekday rule lets it through and the excluded days are
    // what refuses it. The half day added must not keep the exclusion from matching.
    Date->ExclureDate(J(2024, 12, 25) + 0.5);
    struct {
        const char16_t* Texte;
        std::u16string Bulle;
    } const cas[] = {
        {u"31/02/2024", u"Ce format de date n'est pas valide"},
        {u"00/09/2024", u"Ce format de date n'est pas valide"},
        {u"21/09/2024", u"Ce jour de la semaine (samedi) n'est pas autorisé"},
        {u"22/09/2024", u"Ce jour de la semaine (dimanche) n'est pas autorisé"},
        {u"01/01/1850", u"La date doit être comprise entre 31/12/1900 et 31/12/2100"},
        {u"01/01/2101", u"La date doit être comprise entre 31/12/1900 et 31/12/2100"},
        {u"25/12/2024", u"Cette date ne fait pas partie des dates autorisées"},
    };
    Journaliser();
    Focaliser();
    for (const auto& c : cas) {
        // Each text has ten plain ASCII characters, so copying them one by one into a narrow
        // string loses nothing.
        SCOPED_TRACE(std::string(c.Texte, c.Texte + 10));
        Date->SetEditText(c.Texte);
        EXPECT_EQ(Date->TexteInfoBulle(), c.Bulle);
        EXPECT_TRUE(Date->InfoBulleAffichee());
        // A refused text stays in the field while the date held does not move, and no event is
        // sent.
        EXPECT_EQ(Date->Date(), J(2024, 9, 18));
    }
    EXPECT_TRUE(Journal.Lignes.empty());
    // An allowed date clears the tip.
    Date->SetEditText(u"19/09/2024");
    EXPECT_FALSE(Date->InfoBulleAffichee());
    EXPECT_EQ(Date->Date(), J(2024, 9, 19));
}

TEST_F(EditionDate, QuitterLeChampRemetLaDatePrecedente) {
    Date->InterdireJourSemaine(Sat);
    Date->InterdireJourSemaine(Sun);
    Focaliser();
    // 28/09/2024 then 21/09/2024: two Saturdays.
    TaperDebut("21");
    EXPECT_EQ(Date->EditText(), u"21/09/2024");
    EXPECT_EQ(Date->TexteInfoBulle(), u"Ce jour de la semaine (samedi) n'est pas autorisé");
    // Leaving is what drops the refused text: until then the field showed 21/09/2024 while the
    // date held was still the 18th.
    Quitter();
    EXPECT_EQ(Date->EditText(), u"18/09/2024");
    EXPECT_EQ(Date->Date(), J(2024, 9, 18));
    // The mask's own error never comes: the focus went on.
    EXPECT_TRUE(Autre->Focused());
    EXPECT_FALSE(Date->InfoBulleAffichee());
}

TEST_F(EditionDate, UneAnneeInacheveeNeChangeRien) {
    Journaliser();
    Focaliser();
    // Two digits of the year and two blanks. LireDate would accept a two-digit year, so the edit
    // itself has to wait for the rest; otherwise typing 2024 would pass through another year on
    // the way.
    Date->SetEditText(u"01/01/20  ");
    EXPECT_EQ(Date->Text(), u"01/01/20");
    EXPECT_EQ(Date->Date(), J(2024, 9, 18));
    EXPECT_FALSE(Date->InfoBulleAffichee());
    EXPECT_TRUE(Journal.Lignes.empty());
    // Left unfinished, the field shows the date held again.
    Quitter();
    EXPECT_EQ(Date->EditText(), u"18/09/2024");
}

TEST_F(EditionDate, ViderLeMasqueDonneZeroAOnDateChanging) {
    struct {
        const char* Cas;
        TDateTime Remplacement;
        const char16_t* Texte;
    } const cas[] = {
        {"vide", 0, u"00/00/0000"},
        {"remplace", J(2024, 1, 15), u"15/01/2024"},
    };
    Focaliser();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // The date is put back before the handlers are assigned, so this change does not enter the
        // journal.
        Date->SetDate(J(2024, 9, 18));
        std::vector<std::string> journal;
        Date->OnDateChanging = [&](TControl*, TDateTime AAncienne, TDateTime& ANouvelle) {
            journal.push_back(Texte(AAncienne) + " -> " + Texte(ANouvelle));
            ANouvelle = c.Remplacement;
        };
        Date->OnDateChange = [&](TControl*) { journal.push_back("change " + Texte(Date->Date())); };
        Date->SelectAll();
        Taper(Date->Widget(), Qt::Key_Delete, "");
        EXPECT_EQ(Date->EditText(), c.Texte);
        EXPECT_EQ(Date->Date(), c.Remplacement);
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"18/09/2024 -> 0", "change " + Texte(c.Remplacement)}));
        // The handlers hold references to this turn's journal, which is destroyed at the end of
        // the loop body. They are removed before a later SetDate could call them.
        Date->OnDateChanging = nullptr;
        Date->OnDateChange = nullptr;
    }
}

TEST_F(EditionDate, LesBornesDeplacentLaDateSansOnDateChange) {
    Journaliser();
    // The 0.75 is dropped from the bound. The date held, 18/09, is now below it and is moved up to
    // 01/10.
    Date->SetDateMin(J(2024, 10, 1) + 0.75);
    EXPECT_EQ(Date->DateMin(), J(2024, 10, 1));
    EXPECT_EQ(Date->Date(), J(2024, 10, 1));
    // Both bounds on the same day are accepted, and leave one possible date.
    Date->SetDateMax(J(2024, 10, 1));
    EXPECT_EQ(Date->Date(), J(2024, 10, 1));
    // A lower bound above the upper one takes it along.
    Date->SetDateMin(J(2024, 11, 15));
    EXPECT_EQ(Date->DateMax(), J(2024, 11, 15));
    EXPECT_EQ(Date->Date(), J(2024, 11, 15));
    // The other direction: an upper bound set below the lower one pulls that one down, and the
    // date with it.
    Date->SetDateMax(J(2024, 11, 2));
    EXPECT_EQ(Date->DateMin(), J(2024, 11, 2));
    EXPECT_EQ(Date->Date(), J(2024, 11, 2));
    EXPECT_EQ(Date->EditText(), u"02/11/2024");
    // Searching from position 0 backwards amounts to testing the start of the line. The changing
    // lines do not match, as they differ from "change " at the sixth letter, so they remain
    // allowed here.
    for (const std::string& l : Journal.Lignes) EXPECT_EQ(l.rfind("change ", 0), std::string::npos);
    // A date set against the bounds is brought to them.
    Date->SetDate(J(2030, 1, 1));
    EXPECT_EQ(Date->Date(), J(2024, 11, 2));
}

TEST_F(EditionDate, LaHauteurEstCelleDUneEdition) {
    EXPECT_TRUE(Date->AutoSize());
    // The height of 45 is refused in favour of the standard one, while the width is taken as
    // given.
    Date->SetBounds(10, 10, 120, 45);
    EXPECT_EQ(Date->Height(), VXComCtrls::HauteurStandard(Date));
    EXPECT_EQ(Date->Width(), 120);
}

// The pop-up calendar.

class CalendrierDate : public EditionDate {
protected:
    // A press on the calendar button, then its release.
    void Ouvrir() {
        const TRect r = Date->RectBouton();
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        // Far apart: two openings are not a double click.
        FInstant += 10000;
        // The press opens the calendar, and the events are run before the release is sent. The
        // release thus reaches the edit with the pop-up already open, as with a real mouse, and
        // must neither close it nor take its focus.
        tests::Souris(Date->Widget(), QEvent::MouseButtonPress, p, FInstant);
        Pomper();
        tests::Souris(Date->Widget(), QEvent::MouseButtonRelease, p, FInstant + 10);
        Pomper();
    }
    TVXPopupMonthCalendar* Calendrier() {
        EXPECT_TRUE(Date->CalendrierOuvert());
        return Date->Calendrier();
    }
    void Cliquer(TDateTime AJour) {
        TVXPopupMonthCalendar* c = Date->Calendrier();
        // The month is redrawn before the position of a day is asked, because the date may have
        // changed since the last drawing.
        c->ZoneDessin()->Invalidate();
        Pomper();
        TRect r;
        // In a helper, a failed ASSERT leaves the helper and not the test: the test would go on
        // without a click having been sent.
        ASSERT_TRUE(c->RectJour(AJour, r));
        // RectJour answers in the coordinates of the drawing zone. The offset of that zone and of
        // the frame are added to get a point of the pop-up's window.
        const QPoint p(c->Cadre().Left + c->ZoneDessin()->Left() + (r.Left + r.Right) / 2,
                       c->Cadre().Top + c->ZoneDessin()->Top() + (r.Top + r.Bottom) / 2);
        FInstant += 10000;
        // A move without a button comes before the press, as from a real mouse. No pending events
        // are run after the release, so the caller can look at the calendar while it is closed but
        // not yet freed.
        tests::Souris(c->Widget(), QEvent::MouseMove, p, FInstant, Qt::NoButton);
        tests::Souris(c->Widget(), QEvent::MouseButtonPress, p, FInstant + 1);
        tests::Souris(c->Widget(), QEvent::MouseButtonRelease, p, FInstant + 2);
    }

private:
    std::uint64_t FInstant = 0;
};

TEST_F(CalendrierDate, LeBoutonOuvreLeCalendrierAvecLesReglesDuChamp) {
    Date->InterdireJourSemaine(Sun);
    Date->ExclureDate(J(2024, 9, 20));
    Date->SetDateMin(J(2024, 9, 2));
    Focaliser();
    Ouvrir();
    TVXPopupMonthCalendar* c = Calendrier();
    ASSERT_NE(c, nullptr);
    // The release did not close it, nor take the focus back from it.
    EXPECT_TRUE(c->Visible());
    EXPECT_TRUE(c->Widget()->isVisible());
    EXPECT_TRUE(c->Widget()->isActiveWindow());
    EXPECT_FALSE(Date->Focused());
    // Both sides are compared as the interface type: the address of a base may differ from that of
    // the whole object.
    EXPECT_EQ(c->Proprietaire(), static_cast<IProprietaireCalendrier*>(Date));
    EXPECT_EQ(c->Date(), J(2024, 9, 18));
    EXPECT_EQ(c->DateMin(), J(2024, 9, 2));
    EXPECT_EQ(c->DateMax(), J(2100, 12, 31));
    EXPECT_TRUE(c->JoursInterdits().Contient(Sun));
    EXPECT_TRUE(c->DatesExclues().Contains(J(2024, 9, 20)));
    // 22/09/2024 is a Sunday, blocked by the weekday rule; the 19th is a Thursday that no rule
    // touches.
    EXPECT_TRUE(c->DateBloquee(J(2024, 9, 22)));
    EXPECT_FALSE(c->DateBloquee(J(2024, 9, 19)));
}

TEST_F(CalendrierDate, LaPositionResteDansLaZoneDeTravail) {
    // The screen is 1920 x 1080, its work area stops at 1040.
    Focaliser();
    Ouvrir();
    // The size is measured on a first opening, since the positions below are computed from it. The
    // calendar has to be wider than the edit, or lining up the right edges would not move it left.
    const int largeur = Calendrier()->Width(), hauteur = Calendrier()->Height();
    ASSERT_GT(largeur, Date->Width());
    ASSERT_GT(hauteur, 40);
    Taper(Date->Widget(), Qt::Key_Escape, "");
    Pomper();
    struct {
        const char* Cas;
        int FormeX, FormeY;
        int AttenduX, AttenduY;
    } const cas[] = {
        {"dessous", 100, 100, 110, 130},
        {"au-dessus pres du bas", 100, 1040 - 30 - hauteur + 1, 110,
         1040 - 30 - hauteur + 11 - hauteur},
        {"juste au-dessus du bas", 100, 1040 - 30 - hauteur, 110, 1040 - hauteur},
        {"aligne a droite pres du bord", 1920 - 10 - largeur + 1, 100,
         1920 - 10 - largeur + 1 + 10 + 120 - largeur, 130},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Forme->SetBounds(c.FormeX, c.FormeY, 400, 200);
        // The move of the form has to take effect before the calendar is placed from it.
        Pomper();
        Ouvrir();
        ASSERT_TRUE(Date->CalendrierOuvert());
        EXPECT_EQ(Calendrier()->Left(), c.AttenduX);
        EXPECT_EQ(Calendrier()->Top(), c.AttenduY);
        EXPECT_EQ(Calendrier()->Widget()->geometry().topLeft(), QPoint(c.AttenduX, c.AttenduY));
        Taper(Date->Widget(), Qt::Key_Escape, "");
        Pomper();
    }
}

TEST_F(CalendrierDate, EchapOuEntreeDansLeMoisFerment) {
    struct {
        Qt::Key Touche;
        const char* Texte;
        std::vector<std::string> Attendu;
        TDateTime Date;
    } const cas[] = {
        {Qt::Key_Escape, "\x1b", {"closeup"}, J(2024, 9, 18)},
        {Qt::Key_Return,
         "\r",
         {"closeup", "changing 18/09/2024 -> 03/10/2024", "change 03/10/2024"},
         J(2024, 10, 3)},
    };
    Journaliser();
    Focaliser();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Texte);
        Journal.Lignes.clear();
        Date->SetDateSansEvenement(J(2024, 9, 18));
        // Cleared a second time because SetDateSansEvenement may itself add a changing line.
        Journal.Lignes.clear();
        Ouvrir();
        TVXPopupMonthCalendar* calendrier = Calendrier();
        // Moving the date in the calendar leaves the field alone until the choice is confirmed:
        // Escape still finds 18/09 there.
        calendrier->SetDate(J(2024, 10, 3));
        calendrier->ComboMois()->SetFocus();
        Pomper();
        // The key goes to the month list inside the calendar, not to the calendar itself, so it
        // must find its way up from a child control.
        Taper(calendrier->ComboMois()->Widget(), c.Touche, c.Texte);
        EXPECT_FALSE(Date->CalendrierOuvert());
        EXPECT_EQ(Journal.Lignes, c.Attendu);
        EXPECT_EQ(Date->Date(), c.Date);
        EXPECT_FALSE(calendrier->Visible());
        // Freed once the closing is over, not during it.
        EXPECT_EQ(Date->Calendrier(), calendrier);
        Pomper();
        EXPECT_EQ(Date->Calendrier(), nullptr);
        EXPECT_TRUE(Date->Focused());
        EXPECT_EQ(Date->Width(), 120);
    }
}

TEST_F(CalendrierDate, CliquerUnJourFermepuisPrendLaDate) {
    Journaliser();
    Focaliser();
    Ouvrir();
    // 26/09/2024 is visible in the month on show, which RectJour needs to find it.
    Cliquer(J(2024, 9, 26));
    EXPECT_FALSE(Date->CalendrierOuvert());
    EXPECT_EQ(Journal.Lignes,
              (std::vector<std::string>{"closeup", "changing 18/09/2024 -> 26/09/2024",
                                        "change 26/09/2024"}));
    EXPECT_EQ(Date->EditText(), u"26/09/2024");
    Pomper();
    EXPECT_EQ(Date->Calendrier(), nullptr);
    EXPECT_TRUE(Date->Focused());
    // The next opening starts from the date taken.
    Ouvrir();
    EXPECT_EQ(Calendrier()->Date(), J(2024, 9, 26));
}

TEST_F(CalendrierDate, UneToucheDansLeChampAnnule) {
    Journaliser();
    Focaliser();
    Ouvrir();
    ASSERT_TRUE(Date->CalendrierOuvert());
    Taper(Date->Widget(), Qt::Key_5, "5");
    EXPECT_FALSE(Date->CalendrierOuvert());
    // A key typed in the field reports a cancel before the closing, whereas Escape pressed inside
    // the calendar reports the closing alone.
    EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{"cancel", "closeup"}));
    // The key went no further.
    EXPECT_EQ(Date->EditText(), u"18/09/2024");
    EXPECT_EQ(Date->Date(), J(2024, 9, 18));
    Pomper();
    EXPECT_EQ(Date->Calendrier(), nullptr);
}

TEST_F(CalendrierDate, UneDateInterditeOuvreSurAujourdhuiBorne) {
    // The field's date became forbidden after it was set.
    Date->InterdireJourSemaine(Wed);
    // 30/06/2020 is a Tuesday, so the weekday rule does not interfere. No clock is set in this
    // test: whatever the day it runs, today is past the bound.
    Date->SetDateMax(J(2020, 6, 30));
    Focaliser();
    Ouvrir();
    // Today is after the upper bound: the calendar starts on the bound.
    EXPECT_EQ(Calendrier()->Date(), J(2020, 6, 30));
}

TEST_F(CalendrierDate, LeChampDetruitEmporteSonCalendrier) {
    // Open, or closed with its freeing still to come.
    for (bool ferme : {false, true}) {
        SCOPED_TRACE(ferme);
        Focaliser();
        Ouvrir();
        ASSERT_NE(Date->Calendrier(), nullptr);
        // QPointer turns null when its widget is destroyed, so the window can still be asked about
        // after the edit is gone.
        const QPointer<QWidget> fenetre(Date->Calendrier()->Widget());
        // No events are run after the key, so the calendar is closed while its freeing is still
        // waiting when the edit is deleted.
        if (ferme) Taper(Date->Widget(), Qt::Key_Escape, "");
        delete Date;
        Date = nullptr;
        EXPECT_TRUE(fenetre.isNull());
        // Runs whatever freeing was still waiting, which must cope with the calendar and its edit
        // being gone already.
        Pomper();
        // A new edit takes the place of the deleted one, for the next turn and for the fixture,
        // whose form owns it in turn.
        Date = new TVXEditDateCalendar(Forme.get());
        Date->SetParent(Forme.get());
        Date->SetBounds(10, 10, 120, 20);
        Date->SetDate(J(2024, 9, 18));
    }
}

TEST_F(EditionDate, AujourdhuiParDefautSuitLesRegles) {
    struct {
        TDateTime Maintenant;
        TDateTime Attendu;
    } const cas[] = {
        {J(2024, 9, 19) + 0.4, J(2024, 9, 19)},
        // A forbidden Saturday leaves the date held.
        {J(2024, 9, 21) + 0.4, J(2024, 9, 18)},
        // After the upper bound: the bound.
        {J(2031, 1, 1), J(2030, 12, 31)},
    };
    Date->InterdireJourSemaine(Sat);
    Date->SetDateMax(J(2030, 12, 31));
    for (const auto& c : cas) {
        // Static, because the clock function below captures nothing and could not reach an
        // ordinary local variable.
        static TDateTime maintenant;
        maintenant = c.Maintenant;
        const auto ancienne =
            TVXCustomMonthCalendar::DefinirSourceMaintenant([] { return maintenant; });
        Date->SetDate(J(2024, 9, 18));
        // From the second turn on the property is already true, and setting it again still has to
        // bring the date to today.
        Date->SetTodayDefault(true);
        EXPECT_TRUE(Date->TodayDefault());
        EXPECT_EQ(Date->Date(), c.Attendu);
        TVXCustomMonthCalendar::DefinirSourceMaintenant(ancienne);
    }
}

TEST_F(EditionDate, LesJoursExclus) {
    // The answer tells whether the day was new: the same day with another time of day counts as
    // already excluded.
    EXPECT_TRUE(Date->ExclureDate(J(2024, 9, 20) + 0.3));
    EXPECT_FALSE(Date->ExclureDate(J(2024, 9, 20)));
    // Both ends belong to the period and times are dropped, so the 24th is excluded whole, along
    // with the 25th and 26th. The list below it excludes its own days alone: 02/10, between two of
    // them, stays allowed.
    Date->ExclurePeriode(J(2024, 9, 24) + 0.5, J(2024, 9, 26));
    Date->ExclureDates({J(2024, 10, 1), J(2024, 10, 3)});
    for (TDateTime d : {J(2024, 9, 20), J(2024, 9, 24), J(2024, 9, 25), J(2024, 9, 26),
                        J(2024, 10, 1), J(2024, 10, 3)})
        EXPECT_FALSE(Date->DateAutorisee(d)) << Texte(d);
    for (TDateTime d : {J(2024, 9, 23), J(2024, 9, 27), J(2024, 10, 2)})
        EXPECT_TRUE(Date->DateAutorisee(d)) << Texte(d);
    std::uint8_t code = 0;
    // An excluded day is replaced by the date held, and the reason is returned through the second
    // argument.
    EXPECT_EQ(Date->CorrigerDate(J(2024, 9, 25), code), J(2024, 9, 18));
    EXPECT_EQ(code, 3);
    // Without a date held, an excluded day leaves the field empty.
    Date->SetDate(0);
    Date->SetDate(J(2024, 9, 25));
    EXPECT_EQ(Date->Date(), 0);
    EXPECT_EQ(Date->EditText(), u"00/00/0000");
}

TEST(LectureDate, LitSelonLOrdreDuFormat) {
    const TFormatSettings fr = TFormatSettings::Francais();
    // The calendar's clock, far from the system's: a short year falls in
    // 2057-2156, whatever the year the test runs.
    const auto ancienne = TVXCustomMonthCalendar::DefinirSourceMaintenant(
        [] { return Calendrier::EncoderDate(2107, 3, 1); });
    // Puts the clock back when the test ends, by whatever way it leaves.
    const TGardeSortie horloge([&] { TVXCustomMonthCalendar::DefinirSourceMaintenant(ancienne); });
    struct {
        const char16_t* Texte;
        const char16_t* Format;
        TDateTime Attendu;  // 0: does not read
    } const cas[] = {
        {u"18/09/2024", u"dd/mm/yyyy", J(2024, 9, 18)},
        {u"2024/09/18", u"yyyy/mm/dd", J(2024, 9, 18)},
        {u"09/18/2024", u"mm/dd/yyyy", J(2024, 9, 18)},
        {u" 8/ 9/2024", u"dd/mm/yyyy", J(2024, 9, 8)},
        {u"29/02/2024", u"dd/mm/yyyy", J(2024, 2, 29)},
        {u"29/02/2023", u"dd/mm/yyyy", 0},
        {u"31/02/2024", u"dd/mm/yyyy", 0},
        {u"18/13/2024", u"dd/mm/yyyy", 0},
        {u"18/09/0000", u"dd/mm/yyyy", 0},
        {u"18/09", u"dd/mm/yyyy", 0},
        {u"18-09-2024", u"dd/mm/yyyy", 0},
        {u"1a/09/2024", u"dd/mm/yyyy", 0},
        {u"118/09/2024", u"dd/mm/yyyy", 0},
        {u"18/09/24", u"dd/mm/yyyy", J(2124, 9, 18)},
        {u"18/09/5", u"dd/mm/yyyy", J(2105, 9, 18)},
        {u"18/09/57", u"dd/mm/yyyy", J(2057, 9, 18)},
        {u"18/09/99", u"dd/mm/yyyy", J(2099, 9, 18)},
    };
    for (const auto& c : cas) {
        // The texts differ in length here, so the end is measured instead of assumed.
        SCOPED_TRACE(std::string(c.Texte, c.Texte + std::char_traits<char16_t>::length(c.Texte)));
        TDateTime d = 0;
        EXPECT_EQ(LectureDate::LireDate(c.Texte, c.Format, fr, d), c.Attendu != 0);
        // After a failed reading the content of d is not looked at.
        if (c.Attendu != 0) {
            EXPECT_EQ(d, c.Attendu);
        }
    }
    // The year is found by its place in the format, and is returned as typed even when it is
    // incomplete.
    EXPECT_EQ(LectureDate::PartieAnnee(u"01/01/20", u"dd/mm/yyyy"), u"20");
    EXPECT_EQ(LectureDate::PartieAnnee(u"2024/01/01", u"yyyy/mm/dd"), u"2024");
}

// The rules both the field and its pop-up ask: the first rule broken, in
// the order bounds, weekday, excluded day; whole days only.
TEST(ReglesDates, DonnentLaPremiereRegleEnfreinte) {
    TReglesDates regles;
    regles.DateMin = J(2024, 9, 4);
    regles.DateMax = J(2024, 9, 27);
    regles.JoursInterdits.Inclure(Wed);
    regles.ExclurePeriode(J(2024, 9, 12) + 0.75, J(2024, 9, 13) + 0.5);
    regles.Exclure(J(2024, 9, 30));  // outside the bounds: the bounds speak first
    struct {
        TDateTime Jour;
        TypeRefusDate Refus;
    } const cas[] = {
        {J(2024, 9, 3), RD_HorsBornes},  {J(2024, 9, 4), RD_JourInterdit},
        {J(2024, 9, 5) + 0.9, RD_Aucun}, {J(2024, 9, 11), RD_JourInterdit},
        {J(2024, 9, 12), RD_Exclue},     {J(2024, 9, 13) + 0.2, RD_Exclue},
        {J(2024, 9, 14), RD_Aucun},      {J(2024, 9, 27) + 0.99, RD_Aucun},
        {J(2024, 9, 28), RD_HorsBornes}, {J(2024, 9, 30), RD_HorsBornes},
    };
    for (const auto& c : cas) EXPECT_EQ(regles.Verifier(c.Jour), c.Refus) << Texte(c.Jour);
    // Borner looks at the bounds alone: a day outside goes to the nearer one, a day inside comes
    // back unchanged.
    EXPECT_EQ(regles.Borner(J(2024, 1, 1)), J(2024, 9, 4));
    EXPECT_EQ(regles.Borner(J(2025, 1, 1)), J(2024, 9, 27));
    EXPECT_EQ(regles.Borner(J(2024, 9, 15)), J(2024, 9, 15));
    EXPECT_EQ(JourSemaine(J(2024, 9, 15) + 0.5), Sun);
    // No bound on either side: nothing is out of range.
    regles.DateMin = regles.DateMax = 0;
    EXPECT_EQ(regles.Verifier(J(1800, 1, 2)), RD_Aucun);
    EXPECT_EQ(regles.Borner(J(2500, 1, 2)), J(2500, 1, 2));
}

}  // namespace
}  // namespace vx
