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
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/zones/ZoneDessin.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Taper;

// A TDateTime counts days, with the time of day as its fraction, so D(2024, 9, 12) + 0.75 is six
// in the evening of the 12th and adding 1 gives the next day.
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
    // Records the answer and closes nothing, so a calendar stays alive and usable after asking,
    // and one test can send several keys in a row.
    void FermerCalendrier(bool AAccepter) override { Fermetures.push_back(AAccepter); }
    void AnnulerCalendrier() override { ++Annulations; }
    std::vector<bool> Fermetures;
    int Annulations = 0;
};

// Replaces two settings that outlive a test, the calendar's clock and the format settings, and
// gives them back at the end. The form owns the controls that tests create with new, so tests do
// not delete them.
class CalendrierMois : public ::testing::Test {
protected:
    // Declared first: it goes after the forms.
    tests::TEcranEssai FEcran;
    CalendrierMois() {
        // The former clock is kept for the destructor; without the fixed one, the frame round
        // today and the greying of past days would change with the date of the run.
        FAncienneSource = TVXCustomMonthCalendar::DefinirSourceMaintenant(&MaintenantEssai);
        FAnciensParametres = ParametresFormat();
        // Month and weekday names are compared with French text, so the result must not depend on
        // the machine's own settings.
        DefinirParametresFormat(TFormatSettings::Francais());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(100, 100, 500, 400);
    }
    ~CalendrierMois() override {
        // The form goes first, with the controls it owns, and the events still queued are run
        // while the test's clock and formats are in place. Only then are the former ones put back.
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
        // Sized once the form is shown, then drawn. Tests that ask RectJour for a cell, click or
        // read pixels start from here, so that the cells have their places.
        c->Redimensionner();
        Dessiner(c);
        return c;
    }
    static void Dessiner(TVXCustomMonthCalendar* C) {
        // Invalidate only asks for a paint; pumping lets it happen. A test that changes bounds or
        // forbidden days after Calendrier calls this again before it clicks or looks at pixels.
        C->ZoneDessin()->Invalidate();
        Pomper();
    }
    // The centre of the day's cell in the calendar's window.
    static QPoint Centre(TVXCustomMonthCalendar* C, TDateTime AJour) {
        TRect r;
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(C->RectJour(AJour, r));
        TVXDrawingZone* z = C->ZoneDessin();
        // RectJour answers in the drawing zone's coordinates, so the zone's offset and the border
        // are added. With no border, a zone at 30 and a cell from 60 to 80, the vertical centre is
        // 30 + 70 = 100.
        return {C->Cadre().Left + z->Left() + (r.Left + r.Right) / 2,
                C->Cadre().Top + z->Top() + (r.Top + r.Bottom) / 2};
    }
    static void Cliquer(TVXCustomMonthCalendar* C, TDateTime AJour) {
        const QPoint p = Centre(C, AJour);
        // A move without button comes first, as with a real mouse, so the calendar has dealt with
        // the hover before the press.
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

// The cell of a day in the calendar's HTML (its td, opening tag to end).
std::string Cellule(const TVXCustomMonthCalendar& C, TDateTime AJour) {
    const std::string html = Utf16VersUtf8(C.ConstruireHTML());
    // The id is the day's whole number. The closing quote is part of the search, so a number
    // cannot match the beginning of a longer one.
    const std::string debut = "<td id=\"" + std::to_string(static_cast<int>(AJour)) + "\"";
    const auto i = html.find(debut);
    // A day that is not among the cells gives an empty string, in which no later search finds
    // anything.
    if (i == std::string::npos) return {};
    return html.substr(i, html.find("</td>", i) - i);
}

// The identifiers of the 42 day cells, in order.
std::vector<int> Identifiants(const TVXCustomMonthCalendar& C) {
    const std::string html = Utf16VersUtf8(C.ConstruireHTML());
    std::vector<int> ids;
    // The weekday names sit in cells without an id, so they do not match. The text and the
    // expression are both named variables because the iterator keeps referring to them during the
    // loop.
    const std::regex id("<td id=\"([0-9]+)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator();
         ++it)
        ids.push_back(std::stoi((*it)[1]));
    return ids;
}

std::string CSS(TColor ACouleur) {
    // Expected colours pass through the library's own conversion, so the tests check which colour
    // a cell has and not how CSS writes it.
    return Utf16VersUtf8(VXHTMLUtils::CouleurVersCSS(ACouleur));
}

// --- the days shown ---

TEST_F(CalendrierMois, LaPremiereLigneCommenceAuPremierJourDeLaSemaineEtTientLe1er) {
    struct Cas {
        TDateTime Date;
        TbsDaysOfWeek Premier;
        TDateTime PremiereCellule;
    };
    // The first cell is the last chosen weekday on or before the 1st, so it lies 0 to 6 days back.
    // September 2024 starts on a Sunday: six days back to the 26th of August with Monday first,
    // none with Sunday first.
    const Cas cas[] = {
        {D(2024, 7, 10), Mon, D(2024, 7, 1)},    // a month starting on a Monday
        {D(2024, 9, 18), Mon, D(2024, 8, 26)},   // on a Sunday: six days before
        {D(2024, 9, 18), Sun, D(2024, 9, 1)},    // the same with Sunday first
        {D(2024, 10, 31), Mon, D(2024, 9, 30)},  // on a Tuesday
        {D(2024, 6, 1), Sat, D(2024, 6, 1)},     // on a Saturday, Saturday first
        {D(2024, 6, 1), Sun, D(2024, 5, 26)},
    };
    // One calendar serves the whole table, so each case also checks that the page is worked out
    // again. It has no parent and is never shown: its HTML needs no window.
    auto* c = new TVXMonthCalendar(Forme.get());
    for (const Cas& k : cas) {
        c->SetFirstDayOfWeek(k.Premier);
        c->SetDate(k.Date);
        EXPECT_EQ(c->PremierJourAffiche(), k.PremiereCellule) << k.Date << " " << int(k.Premier);
        const std::vector<int> ids = Identifiants(*c);
        ASSERT_EQ(ids.size(), 42u);
        // Identifiers follow one another without a gap across month ends: from the 26th of August,
        // the last of the 42 cells is the 6th of October.
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(ids[i], static_cast<int>(k.PremiereCellule) + static_cast<int>(i));
    }
}

TEST_F(CalendrierMois, LesNomsDesJoursSuiventLePremierJourEtLesJoursInterditsSontGrisClair) {
    auto* c = new TVXMonthCalendar(Forme.get());
    c->SetDate(D(2024, 9, 18));
    c->SetJoursInterdits(TbsDaysOfWeeks{Sat, Sun});
    const std::string html = Utf16VersUtf8(c->ConstruireHTML());
    const auto& noms = ParametresFormat().ShortDayNames;
    std::string attendu = "<tr>";
    for (int i = 0; i < 7; ++i) {
        // The format's day names start with Sunday at index 0. The first column, i = 0, reads
        // index 1, Monday, and the last, i = 6, wraps round to 0.
        const int b = (i + 1) % 7;  // Monday first
        const std::string nom = Utf16VersUtf8(noms[b]);
        attendu += b == Sat || b == Sun ? "<td style=\"color: 14869218;\">" + nom + "</td>"
                                        : "<td style=\"color: black;\">" + nom + "</td>";
    }
    attendu += "</tr>";
    // Searched as one piece with the table's opening tag, so the names must be its first row, in
    // this order, with nothing in between.
    EXPECT_NE(html.find("<table style=\"width: 100%; text-align: center;\">" + attendu),
              std::string::npos)
        << html.substr(0, 400);
}

TEST_F(CalendrierMois, LesCouleursDisentLeMoisAujourdhuiLeJourChoisiEtLesJoursBloques) {
    auto* c = new TVXMonthCalendar(Forme.get());
    c->SetTodayDefault(false);
    // These values give each day read below one state of its own: the 1st of October is within the
    // bounds but outside the month, the 2nd of September is in the month but before DateMin, the
    // 10th is today, the 18th is chosen and the 12th is none of these.
    c->DefinirPlage(D(2024, 9, 4), D(2025, 12, 31), D(2024, 9, 18));
    const std::string gris = CSS(TColor(0x776E6B)), clair = CSS(TColor(0xE2E2E2));
    // The next month's day: grey italic.
    const std::string dehors = Cellule(*c, D(2024, 10, 1));
    EXPECT_NE(dehors.find("color: " + gris + ";"), std::string::npos) << dehors;
    EXPECT_NE(dehors.find("font-style:italic;"), std::string::npos) << dehors;
    // Before DateMin: light grey, upright (blocked wins over the month).
    const std::string avant = Cellule(*c, D(2024, 9, 2));
    EXPECT_NE(avant.find("color: " + clair + ";"), std::string::npos) << avant;
    EXPECT_EQ(avant.find("italic"), std::string::npos) << avant;
    // Today (the 10th): framed in grey.
    const std::string aujourdhui = Cellule(*c, D(2024, 9, 10));
    EXPECT_NE(aujourdhui.find("border: 1px " + gris + " solid;"), std::string::npos) << aujourdhui;
    // The chosen day: the highlight colours, its box filled.
    const std::string choisi = Cellule(*c, D(2024, 9, 18));
    EXPECT_NE(choisi.find("color: " + CSS(clHighlightText) + ";"), std::string::npos) << choisi;
    EXPECT_NE(choisi.find("<div style=\"margin: 1px; background-color:" + CSS(clHighlight) +
                          ";\">18</div>"),
              std::string::npos)
        << choisi;
    // A plain day of the month: no colour of its own.
    const std::string simple = Cellule(*c, D(2024, 9, 12));
    // Matching the style from its opening quote leaves no room for a colour, which would stand
    // before text-decoration.
    EXPECT_NE(simple.find("border=\"0\" style=\" text-decoration:none; font-weight: normal; "
                          "font-style: normal;\"><div style=\"margin: 1px;\">12</div>"),
              std::string::npos)
        << simple;
}

TEST_F(CalendrierMois, UnJourEstBloqueHorsBornesUnJourInterditOuExclu) {
    auto* c = new TVXMonthCalendar(Forme.get());
    c->DefinirPlage(D(2024, 9, 4), D(2024, 9, 27), D(2024, 9, 18));
    c->InterdireJourSemaine(Wed);
    // Runs from six in the evening of the 12th to noon on the 13th, yet both days are blocked
    // whole: the times of the two ends are dropped.
    c->ExclurePeriode(D(2024, 9, 12) + 0.75, D(2024, 9, 13) + 0.5);
    struct Cas {
        TDateTime Jour;
        bool Bloque;
    };
    const Cas cas[] = {
        {D(2024, 9, 3), true},   {D(2024, 9, 4), true},         // before; the bound is a Wednesday
        {D(2024, 9, 5), false},  {D(2024, 9, 5) + 0.9, false},  // the time of day does not count
        {D(2024, 9, 11), true},                                 // a Wednesday
        {D(2024, 9, 12), true},  {D(2024, 9, 13), true},        // excluded
        {D(2024, 9, 14), false}, {D(2024, 9, 27), false},      {D(2024, 9, 28), true},
    };
    for (const Cas& k : cas) EXPECT_EQ(c->DateBloquee(k.Jour), k.Bloque) << k.Jour;
    // False means that the day was excluded before; the different time of day does not make it a
    // new one.
    EXPECT_FALSE(c->ExclureDate(D(2024, 9, 13) + 0.2));  // already there
    EXPECT_TRUE(c->ExclureDate(D(2024, 9, 20)));
    // Without bounds nothing is out of range.
    c->SetDateMin(0);
    c->SetDateMax(0);
    // Wednesdays are still forbidden here. These two days are a Thursday and a Saturday, so only
    // the bounds could have blocked them.
    EXPECT_FALSE(c->DateBloquee(D(1800, 1, 2)));
    EXPECT_FALSE(c->DateBloquee(D(2500, 1, 2)));
}

// --- bounds ---

TEST_F(CalendrierMois, LesBornesRamenentLaDate) {
    auto* c = new TVXMonthCalendar(Forme.get());
    c->SetTodayDefault(false);
    EXPECT_EQ(c->DateMin(), D(1900, 12, 31));
    EXPECT_EQ(c->DateMax(), D(2099, 12, 28));
    c->SetDate(D(2024, 9, 18));
    // Moving a bound past the current date takes the date along: the 18th of September becomes the
    // 2nd of October. The later calls to SetDate show the same clamping from above and from below.
    c->SetDateMin(D(2024, 10, 2));
    EXPECT_EQ(c->Date(), D(2024, 10, 2));
    c->SetDateMax(D(2024, 12, 31));
    c->SetDate(D(2030, 1, 1));
    EXPECT_EQ(c->Date(), D(2024, 12, 31));
    c->SetDate(D(2020, 1, 1));
    EXPECT_EQ(c->Date(), D(2024, 10, 2));
    // The range from either order, whole days; the date brought into it.
    c->DefinirPlage(D(2025, 3, 5) + 0.7, D(2025, 1, 10) + 0.3, D(2024, 6, 1));
    EXPECT_EQ(c->DateMin(), D(2025, 1, 10));
    EXPECT_EQ(c->DateMax(), D(2025, 3, 5));
    EXPECT_EQ(c->Date(), D(2025, 1, 10));
    // The year field takes its limits from the bounds' years, here 2025 for both.
    EXPECT_EQ(c->SpinAnnee()->MinValue(), 2025);
    EXPECT_EQ(c->SpinAnnee()->MaxValue(), 2025);
}

TEST_F(CalendrierMois, UneBorneAvecUneHeureDonneUnJourEntierQuiSAllume) {
    auto* c = Calendrier(D(2024, 9, 18));
    // The time must go from the bound because the date is brought onto it: cells stand for whole
    // days, and a date still holding 0.6 would equal none of them, leaving the chosen day without
    // its highlight.
    c->SetDateMin(D(2024, 10, 2) + 0.6);
    EXPECT_EQ(c->DateMin(), D(2024, 10, 2));
    EXPECT_EQ(c->Date(), D(2024, 10, 2));
    c->SetDateMax(D(2024, 12, 31) + 0.4);
    EXPECT_EQ(c->DateMax(), D(2024, 12, 31));
    c->SetDate(D(2030, 1, 1));
    EXPECT_EQ(c->Date(), D(2024, 12, 31));
    // The bound is the chosen day, drawn as chosen.
    EXPECT_NE(Cellule(*c, D(2024, 12, 31)).find(CSS(clHighlight)), std::string::npos)
        << Cellule(*c, D(2024, 12, 31));
}

TEST_F(CalendrierMois, UneBorneNulleDeLaPlageResteSansBorneDeSonCote) {
    auto* c = new TVXMonthCalendar(Forme.get());
    c->SetTodayDefault(false);
    // No upper bound: the lower one must not become it.
    c->DefinirPlage(D(2024, 1, 1), 0, D(2030, 5, 5));
    EXPECT_EQ(c->DateMin(), D(2024, 1, 1));
    EXPECT_EQ(c->DateMax(), 0);
    EXPECT_EQ(c->Date(), D(2030, 5, 5));
    EXPECT_EQ(c->SpinAnnee()->MinValue(), 2024);
    // Without an upper bound the year field goes up to 9999, the last year the calendar accepts.
    EXPECT_EQ(c->SpinAnnee()->MaxValue(), 9999);
    // The mirror case: only the upper bound acts, so 2030 comes down to the 1st of January 2024.
    c->DefinirPlage(0, D(2024, 1, 1), D(2030, 5, 5));
    EXPECT_EQ(c->DateMin(), 0);
    EXPECT_EQ(c->DateMax(), D(2024, 1, 1));
    EXPECT_EQ(c->Date(), D(2024, 1, 1));
    c->DefinirPlage(0, 0, D(1850, 3, 3));
    EXPECT_EQ(c->Date(), D(1850, 3, 3));
    EXPECT_FALSE(c->DateBloquee(D(1850, 3, 3)));
}

// --- the month list and the year field ---

std::vector<std::string> Elements(TComboCalendar* ACombo) {
    std::vector<std::string> r;
    // Items are converted to UTF-8 so that whole lists compare with plain literals and a failure
    // prints readable names.
    for (int i = 0; i < ACombo->Count(); ++i) r.push_back(Utf16VersUtf8(ACombo->Item(i)));
    return r;
}

TEST_F(CalendrierMois, LaListeTientLesMoisDeLAnneeDansLesBornes) {
    auto* c = new TVXMonthCalendar(Forme.get());
    c->SetTodayDefault(false);
    c->DefinirPlage(D(2024, 9, 15), D(2025, 7, 10), D(2024, 11, 3));
    EXPECT_EQ(Elements(c->ComboMois()),
              (std::vector<std::string>{"septembre", "octobre", "novembre", "décembre"}));
    // An index counts from the first month listed, not from January: the list starts in September,
    // so November is 11 - 9 = 2.
    EXPECT_EQ(c->ComboMois()->ItemIndex(), 2);
    EXPECT_TRUE(c->AnneeVisible());
    EXPECT_EQ(c->SpinAnnee()->Value(), 2024);
    // Changing the year rebuilds the list: 2025 runs from January to the bound's month, July,
    // which makes seven entries with February at index 1.
    c->SetDate(D(2025, 2, 14));
    EXPECT_EQ(Elements(c->ComboMois()).size(), 7u);
    EXPECT_EQ(Elements(c->ComboMois()).back(), "juillet");
    EXPECT_EQ(c->ComboMois()->ItemIndex(), 1);
}

TEST_F(CalendrierMois, TousLesMoisEntreLesBornesAvecLeurAnneeSansChampAnnee) {
    auto* c = Calendrier(D(2024, 11, 3));
    c->DefinirPlage(D(2024, 9, 15), D(2025, 7, 10), D(2024, 11, 3));
    // In this mode one list crosses the year end, so each entry carries its year and the separate
    // year field has no use. November 2024 is still at index 2, counted from September 2024.
    c->SetModeAffichageMois(MAM_TousEntreMinEtMax);
    EXPECT_EQ(
        Elements(c->ComboMois()),
        (std::vector<std::string>{"septembre 2024", "octobre 2024", "novembre 2024",
                                  "décembre 2024", "janvier 2025", "février 2025", "mars 2025",
                                  "avril 2025", "mai 2025", "juin 2025", "juillet 2025"}));
    EXPECT_EQ(c->ComboMois()->ItemIndex(), 2);
    EXPECT_FALSE(c->AnneeVisible());
    EXPECT_FALSE(c->SpinAnnee()->Visible());
    // The combo alone, 80 % of the width, centred.
    const int w = c->Width();
    // The width is cut to a whole number as by the cast here: a calendar 301 wide gives 240.
    EXPECT_EQ(c->ComboMois()->Width(), static_cast<int>(0.8 * w));
    EXPECT_EQ(c->ComboMois()->Left(), (w - c->ComboMois()->Width()) / 2);
    // Choosing a month of the next year moves the date there.
    c->ComboMois()->ChoixUtilisateur(5);
    EXPECT_EQ(c->Date(), D(2025, 2, 3));
}

TEST_F(CalendrierMois, ChoisirUnMoisGardeLeJourDansLeMois) {
    auto* c = new TVXMonthCalendar(Forme.get());
    c->SetTodayDefault(false);
    c->SetDate(D(2024, 1, 31));
    // The 31st does not exist in February, so the day comes down to the month's last, the 29th in
    // a leap year.
    c->ComboMois()->ChoixUtilisateur(1);  // février
    EXPECT_EQ(c->Date(), D(2024, 2, 29));
    // December has a 31st, but the date stays on the 29th: the day is taken from the current date,
    // and the one held before the shortening is not remembered.
    c->ComboMois()->ChoixUtilisateur(11);
    EXPECT_EQ(c->Date(), D(2024, 12, 29));
}

TEST_F(CalendrierMois, LAnneeHorsDe1761A9999EstIgnoree) {
    auto* c = new TVXMonthCalendar(Forme.get());
    c->SetTodayDefault(false);
    // Both bounds are removed so that the year's own limits are tested, not the clamping to
    // DateMin and DateMax.
    c->SetDateMin(0);
    c->SetDateMax(0);
    c->SetDate(D(2024, 2, 29));
    // One year below the lowest accepted, one above the highest, and zero: the date keeps its year
    // each time.
    for (double annee : {1760.0, 10000.0, 0.0}) {
        c->SpinAnnee()->SetValue(annee);
        EXPECT_EQ(c->Date(), D(2024, 2, 29)) << annee;
    }
    // 1761 is accepted and is not a leap year, so the 29th of February becomes the 28th. The day
    // then stays 28 in 9999.
    c->SpinAnnee()->SetValue(1761);
    EXPECT_EQ(c->Date(), D(1761, 2, 28));
    c->SpinAnnee()->SetValue(9999);
    EXPECT_EQ(c->Date(), D(9999, 2, 28));
    EXPECT_EQ(c->SpinAnnee()->Value(), 9999);
}

TEST_F(CalendrierMois, UneAnneeTapeeChiffreParChiffreNeBougeQuALaFin) {
    auto* c = Calendrier(D(2024, 9, 18));
    // The test depends on this bound: while 2030 is typed the field passes through 2, 20 and 203,
    // which lie before 1900. Were each taken at once, the date would be clamped and the field
    // rewritten under the user's fingers.
    ASSERT_EQ(c->DateMin(), D(1900, 12, 31));
    TVXSpinNumericEdit* edition = c->SpinAnnee()->Edition();
    // With the old year selected, the first digit replaces it instead of being added to 2024.
    edition->SelectAll();
    tests::TaperTexte(edition->Widget(), QStringLiteral("2030"));
    Pomper();
    EXPECT_EQ(Utf16VersUtf8(edition->Text()), "2030");
    EXPECT_EQ(c->Date(), D(2030, 9, 18));
}

TEST_F(CalendrierMois, LEnteteSeDisposeSelonLaLargeur) {
    auto* c = Calendrier(D(2024, 9, 18));
    const int w = c->Width();
    EXPECT_EQ(c->HauteurEntete(), 30);  // 1.5 × the standard edit height at 96 DPI
    TRect r;
    ASSERT_TRUE(c->RectJour(D(2024, 8, 26), r));
    EXPECT_EQ(c->ZoneDessin()->Top(), 30);
    EXPECT_EQ(c->ZoneDessin()->Width(), w);
    EXPECT_EQ(c->ZoneDessin()->Height(), c->Height() - 30);
    const int combo = static_cast<int>(0.6 * w), spin = static_cast<int>(0.3 * w);
    // Combo and year field take 60 and 30 % of the width, a quarter of the last 10 % separates
    // them, and the rest is shared between the sides. For a width of 400: 240, 120 and 10, which
    // leaves margins of 15.
    const int marge = (w - combo - spin - static_cast<int>(0.1 * w) / 4) / 2;
    EXPECT_EQ(c->ComboMois()->Left(), marge);
    EXPECT_EQ(c->ComboMois()->Width(), combo);
    EXPECT_EQ(c->SpinAnnee()->Width(), spin);
    EXPECT_EQ(c->SpinAnnee()->Left() + spin, w - marge);
    // Centred in the band: 30 less a field height of 20 leaves 5 above and 5 below.
    EXPECT_EQ(c->ComboMois()->Top(), 5);
}

// --- the picture ---

TEST_F(CalendrierMois, LImageMontreLeJourChoisiLesJoursBloquesEtLeTraitSousLesNoms) {
    auto* c = Calendrier(D(2024, 9, 18));
    c->SetDateMin(D(2024, 9, 5));
    c->SetJoursInterdits(TbsDaysOfWeeks{Sat, Sun});
    // The bound and the forbidden days were set after the first drawing, so the calendar is drawn
    // again before the picture is taken.
    Dessiner(c);
    const QImage image = c->Widget()->grab().toImage();
    // The folder may not exist yet, and QImage's save does not create it. The picture is kept for
    // looking at; the checks below read the image in memory.
    std::filesystem::create_directories(VX_DOSSIER_SORTIES);
    EXPECT_TRUE(image.save(QString::fromUtf8(VX_DOSSIER_SORTIES "/Calendrier.png")));

    const int dx = c->Cadre().Left + c->ZoneDessin()->Left();
    const int dy = c->Cadre().Top + c->ZoneDessin()->Top();
    // Takes coordinates relative to the drawing zone, as RectJour gives them, and masks the alpha
    // byte so that only red, green and blue are compared.
    const auto pixel = [&](int X, int Y) {
        return image.pixelColor(dx + X, dy + Y).rgb() & 0xFFFFFF;
    };
    // The chosen day's box is filled with the highlight colour.
    TRect r;
    ASSERT_TRUE(c->RectJour(D(2024, 9, 18), r));
    // Three pixels in from the corner is past the box's margin of 1 and still clear of the number
    // in the middle.
    EXPECT_EQ(pixel(r.Left + 3, r.Top + 3), CouleurVersQRgb(clHighlight) & 0xFFFFFF);
    // Another day's box is the document's white.
    ASSERT_TRUE(c->RectJour(D(2024, 9, 19), r));
    EXPECT_EQ(pixel(r.Left + 3, r.Top + 3), CouleurVersQRgb(clWhite) & 0xFFFFFF);
    // The header band is the calendar's grey.
    EXPECT_EQ(image.pixelColor(2, 2).rgb() & 0xFFFFFF,
              CouleurVersQRgb(TColor(0x776E6B)) & 0xFFFFFF);
    // The line under the weekday names, across the width, just above the first week.
    ASSERT_TRUE(c->RectJour(D(2024, 8, 26), r));
    // The line's exact height depends on the font, so every row from the zone's top to the first
    // week is tried. Both ends must be the same grey, which a letter of a day name cannot give.
    bool trait = false;
    for (int y = 0; y < r.Top + 1 && !trait; ++y)
        trait = pixel(1, y) == (CouleurVersQRgb(TColor(0x776E6B)) & 0xFFFFFF) &&
                pixel(c->ZoneDessin()->Width() - 2, y) == pixel(1, y);
    EXPECT_TRUE(trait);
}

// --- the mouse ---

TEST_F(CalendrierMois, UnClicSurUnJourChoisissableLePrendEtLeDit) {
    auto* c = Calendrier(D(2024, 9, 18));
    int clics = 0;
    c->OnNumberClick = [&](TControl* S) {
        EXPECT_EQ(S, c);
        // Read inside the handler: the date is already the clicked day when the event comes, so a
        // listener can use it directly.
        EXPECT_EQ(c->Date(), D(2024, 9, 24));
        ++clics;
    };
    Cliquer(c, D(2024, 9, 24));
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(c->Date(), D(2024, 9, 24));
    // A day of the next month moves the month.
    c->OnNumberClick = [&](TControl*) { ++clics; };
    Cliquer(c, D(2024, 10, 2));
    EXPECT_EQ(clics, 2);
    EXPECT_EQ(c->Date(), D(2024, 10, 2));
    // October is at index 9 because the default bounds leave the whole of 2024 in the list.
    EXPECT_EQ(c->ComboMois()->ItemIndex(), 9);
}

TEST_F(CalendrierMois, UnClicSurUnJourBloqueNeFaitRien) {
    auto* c = Calendrier(D(2024, 9, 18));
    c->SetDateMin(D(2024, 9, 5));
    c->SetJoursInterdits(TbsDaysOfWeeks{Sat, Sun});
    Dessiner(c);
    int clics = 0;
    c->OnNumberClick = [&](TControl*) { ++clics; };
    // One day before DateMin, then a Saturday and a Sunday: both kinds of blocking are tried.
    for (TDateTime jour : {D(2024, 9, 3), D(2024, 9, 21), D(2024, 9, 22)}) {
        Cliquer(c, jour);
        EXPECT_EQ(c->Date(), D(2024, 9, 18)) << jour;
        // Cliquer moves the mouse over the day first, so this also shows that a blocked day is
        // never taken as hovered; 0 stands for no day.
        EXPECT_EQ(c->JourSurvole(), 0) << jour;
    }
    EXPECT_EQ(clics, 0);
    // A weekend day's cell is drawn light grey.
    EXPECT_NE(Cellule(*c, D(2024, 9, 21)).find("color: " + CSS(TColor(0xE2E2E2)) + ";"),
              std::string::npos);
}

TEST_F(CalendrierMois, LeSurvolEncadreUnJourChoisissable) {
    auto* c = Calendrier(D(2024, 9, 18));
    c->SetDateMin(D(2024, 9, 5));
    Dessiner(c);
    tests::Souris(c->Widget(), QEvent::MouseMove, Centre(c, D(2024, 9, 12)), 1000, Qt::NoButton);
    EXPECT_EQ(c->JourSurvole(), D(2024, 9, 12));
    // The frame is drawn round the cell, in the highlight colour.
    TRect r;
    ASSERT_TRUE(c->RectJour(D(2024, 9, 12), r));
    const QImage image = c->Widget()->grab().toImage();
    const int x = c->Cadre().Left + r.Left, y = c->Cadre().Top + c->ZoneDessin()->Top() + r.Top;
    // Read on the cell's left edge at half its height, where the frame passes and the number does
    // not.
    EXPECT_EQ(image.pixelColor(x, y + (r.Bottom - r.Top) / 2).rgb() & 0xFFFFFF,
              CouleurVersQRgb(clHighlight) & 0xFFFFFF);
    // Over a blocked day: the former frame goes, none is drawn.
    tests::Souris(c->Widget(), QEvent::MouseMove, Centre(c, D(2024, 9, 3)), 1001, Qt::NoButton);
    EXPECT_EQ(c->JourSurvole(), 0);
    // A new grab is needed, as the first image is a copy that does not follow the window. The same
    // pixel is read again, now that the mouse has left for a blocked day.
    const QImage apres = c->Widget()->grab().toImage();
    EXPECT_NE(apres.pixelColor(x, y + (r.Bottom - r.Top) / 2).rgb() & 0xFFFFFF,
              CouleurVersQRgb(clHighlight) & 0xFFFFFF);
}

// --- the header's keys ---

class CalendrierEnteteTouches : public CalendrierMois {
protected:
    // The calendar's owner and parent differ here: it sits on the form, but its owner is the edit,
    // and it is the owner that receives the requests to close.
    CalendrierEnteteTouches() {
        Edition = new TProprietaireEssai(Forme.get());
        Edition->SetParent(Forme.get());
        Edition->SetBounds(10, 300, 120, 20);
        Cal = new TVXMonthCalendar(Edition);
        Cal->SetTodayDefault(false);
        Cal->SetParent(Forme.get());
        Cal->SetDate(D(2024, 9, 18));
        Forme->Show();
        // Only an active window gives its controls the keyboard focus, which the tests below rely
        // on.
        QApplication::setActiveWindow(Forme->Widget());
        Pomper();
        Cal->Redimensionner();
        Pomper();
    }
    // Plain pointers, as the form owns the edit and the edit owns the calendar; both go when the
    // base fixture frees the form.
    TProprietaireEssai* Edition = nullptr;
    TVXMonthCalendar* Cal = nullptr;
};

TEST_F(CalendrierEnteteTouches, TabPasseDuMoisALAnneeEtRetour) {
    Cal->ComboMois()->SetFocus();
    Pomper();
    ASSERT_TRUE(Cal->ComboMois()->Focused());
    Taper(Cal->ComboMois()->Widget(), Qt::Key_Tab, {});
    Pomper();
    EXPECT_TRUE(Cal->SpinAnnee()->Edition()->Focused());
    // Tab turns between the two header fields: from the year it comes back to the month instead of
    // leaving the calendar, and the owner is asked nothing.
    Taper(Cal->SpinAnnee()->Edition()->Widget(), Qt::Key_Tab, {});
    Pomper();
    EXPECT_TRUE(Cal->ComboMois()->Focused());
    EXPECT_TRUE(Edition->Fermetures.empty());
}

TEST_F(CalendrierEnteteTouches, EntreeAccepteEtEchapRefuseParLeProprietaire) {
    Cal->ComboMois()->SetFocus();
    Pomper();
    Taper(Cal->ComboMois()->Widget(), Qt::Key_Return, {});
    Taper(Cal->ComboMois()->Widget(), Qt::Key_Escape, {});
    // The focus is given to the year field as a whole, but the keys are sent to its inner edit,
    // the control that really receives typing.
    Cal->SpinAnnee()->DonnerFocus();
    Pomper();
    Taper(Cal->SpinAnnee()->Edition()->Widget(), Qt::Key_Return, {});
    Taper(Cal->SpinAnnee()->Edition()->Widget(), Qt::Key_Escape, {});
    Pomper();
    // Enter then Escape from the month list, then the same pair from the year field: true asks to
    // accept, false to give up. Neither key changes the date.
    EXPECT_EQ(Edition->Fermetures, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(Cal->Date(), D(2024, 9, 18));
}

// --- the personalisation ---

class TPersonnalisationEssai : public Implements<TObjetInterfacable, IPersonnalisationCalendrier> {
public:
    void Initialiser(IGestionCalendrier* AGestion) override {
        // The calendar's pointer is kept without ownership, for the test to compare. Initialiser
        // is also the moment to restrict days: the 16th is excluded from here.
        Gestion = AGestion;
        AGestion->ExclureDate(D(2024, 9, 16));
    }
    void MarquerDates(TDateTime ADebut, TDateTime AFin, TypeDatesMarquees& ADates,
                      const TypeStyleDateMarquees& AStyleDefaut) override {
        Debut = ADebut;
        Fin = AFin;
        // Starting from the default style keeps whatever is not set below.
        TypeStyleDateMarquees s = AStyleDefaut;
        s.CouleurPolice = clRed;
        s.Style = TFontStyles{fsBold};
        s.Bordure = 2;
        // One marked day inside September and one on the same page but outside it, to compare how
        // the month affects their style. Entries are keyed by whole day.
        ADates[D(2024, 9, 20)] = s;
        ADates[D(2024, 10, 1)] = s;
    }
    void Configurer(double& AFacteurLargeur, bool&, bool& APasseGrise) override {
        // The settings come by reference with their current values; the unnamed one is left as it
        // was received.
        AFacteurLargeur = 2;
        APasseGrise = true;
    }
    IGestionCalendrier* Gestion = nullptr;
    TDateTime Debut = 0, Fin = 0;
};

TEST_F(CalendrierMois, UnePersonnalisationRestreintMarqueEtConfigure) {
    auto* c = Calendrier(D(2024, 9, 18));
    const int largeur = c->Width();
    // The test keeps its own reference, so it can read what the calendar handed over after the
    // calendar has taken the object.
    RefPtr<TPersonnalisationEssai> p = Creer<TPersonnalisationEssai>();
    c->SetPersonnalisationCalendrier(RefPtr<IPersonnalisationCalendrier>(p.get()));
    // Converted to the interface before comparing, since an object's address and that of one of
    // its interfaces may differ.
    EXPECT_EQ(p->Gestion, static_cast<IGestionCalendrier*>(c));
    EXPECT_TRUE(c->DateBloquee(D(2024, 9, 16)));
    // The factor counts only when the calendar is sized again. Going from 1.5 to 2 turns a width
    // of 300 into 400; the tolerance of 2 covers rounding to whole pixels.
    c->Redimensionner();
    // The width follows the factor it set (2 for 1.5).
    EXPECT_NEAR(c->Width(), largeur * 2 / 1.5, 2.0);
    c->SetDate(D(2024, 9, 19));
    // The span handed over is the whole page, from the first cell to the 42nd, not the month
    // alone.
    EXPECT_EQ(p->Debut, D(2024, 8, 26));
    EXPECT_EQ(p->Fin, D(2024, 10, 6));
    const std::string marque = Cellule(*c, D(2024, 9, 20));
    EXPECT_NE(marque.find("border=\"2\""), std::string::npos) << marque;
    EXPECT_NE(marque.find("color: " + CSS(clRed) + ";"), std::string::npos) << marque;
    EXPECT_NE(marque.find("border: 1px " + CSS(TColor(0xC5C5C5)) + " solid;"), std::string::npos)
        << marque;
    EXPECT_NE(marque.find("font-weight:bold;"), std::string::npos) << marque;
    // The bold comes from the marking, while italic belongs to days outside the month, so this day
    // of September has none.
    EXPECT_EQ(marque.find("italic"), std::string::npos) << marque;
    // Outside the month a marked day is italic too.
    EXPECT_NE(Cellule(*c, D(2024, 10, 1)).find("font-style:italic;"), std::string::npos);
    // Past days greyed: the box's background, and no frame for today.
    const std::string passe = Cellule(*c, D(2024, 9, 3));
    EXPECT_NE(passe.find("background-color:" + CSS(TColor(0xF8F8F8))), std::string::npos) << passe;
    EXPECT_EQ(Cellule(*c, D(2024, 9, 10)).find("border: 1px"), std::string::npos);
}

// --- the pop-up ---

class CalendrierPopup : public CalendrierMois {
protected:
    CalendrierPopup() {
        Edition = new TProprietaireEssai(Forme.get());
        Edition->SetParent(Forme.get());
        Edition->SetBounds(10, 10, 120, 20);
        Forme->Show();
        Pomper();
        // Held by the fixture and owned by the edit as well, so the edit hears its requests to
        // close. Parent and owner are the same control here, unlike in the tests of the header's
        // keys.
        Popup = std::make_unique<TVXPopupMonthCalendar>(Edition);
        Popup->SetTodayDefault(false);
        Popup->DefinirPlage(D(1900, 12, 31), D(2100, 12, 31), D(2024, 9, 18));
        Popup->SetParent(Edition);
        Popup->Redimensionner();
    }
    // The pop-up goes before the base fixture frees the form and, with it, the edit that owns the
    // pop-up; the other way round it would be freed twice.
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
    // Although the control's parent is the edit, its window hangs from the form's window: as a
    // window of its own it can reach beyond the edit's small rectangle.
    EXPECT_EQ(w->parentWidget(), Forme->Widget());
    EXPECT_EQ(w->pos(), QPoint(300, 250));
    EXPECT_GT(Popup->Width(), 0);
    EXPECT_EQ(Popup->Height(), w->height());
    EXPECT_GT(Popup->Height(), Popup->HauteurEntete());
    EXPECT_TRUE(Popup->Focused());
    // Showing moves the activation from the form to the pop-up, and that must not be taken for a
    // reason to close.
    EXPECT_TRUE(Edition->Fermetures.empty());
}

TEST_F(CalendrierPopup, UnBordFinEntoureLeMoisSansLeRogner) {
    // A plain calendar with the same bounds and date gives the size to compare with, so no fixed
    // number of pixels depends on the font.
    auto* seul = new TVXMonthCalendar(Forme.get());
    seul->SetTodayDefault(false);
    seul->SetParent(Forme.get());
    seul->DefinirPlage(D(1900, 12, 31), D(2100, 12, 31), D(2024, 9, 18));
    seul->Redimensionner();
    Popup->Afficher({300, 250});
    Pomper();
    EXPECT_EQ(Popup->Cadre(), (TRect{1, 1, 1, 1}));
    // The border adds one pixel on each side, hence 2 in both directions. The equal heights of the
    // drawing zones show that it is added round the month, not taken from it.
    EXPECT_EQ(Popup->Width(), seul->Width() + 2);
    EXPECT_EQ(Popup->Height(), seul->Height() + 2);
    EXPECT_EQ(Popup->ZoneDessin()->Height(), seul->ZoneDessin()->Height());
    const QImage image = Popup->Widget()->grab().toImage();
    std::filesystem::create_directories(VX_DOSSIER_SORTIES);
    EXPECT_TRUE(image.save(QString::fromUtf8(VX_DOSSIER_SORTIES "/CalendrierPopup.png")));
    const QRgb bord = CouleurVersQRgb(VXJeuxCouleurs::CouleurBordure()) & 0xFFFFFF;
    // A corner, the middle of the right side and the middle of the bottom: a border cut off at the
    // far edges would fail the last two.
    EXPECT_EQ(image.pixelColor(0, 0).rgb() & 0xFFFFFF, bord);
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() / 2).rgb() & 0xFFFFFF, bord);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 1).rgb() & 0xFFFFFF, bord);
}

TEST_F(CalendrierPopup, UneToucheSurLePopupLeFermeSansAccepter) {
    Popup->Afficher({300, 250});
    Pomper();
    ASSERT_TRUE(Popup->Focused());
    // Even Enter: on the pop-up itself it accepts nothing.
    Taper(Popup->Widget(), Qt::Key_Down, {});
    Taper(Popup->Widget(), Qt::Key_A, QStringLiteral("a"));
    Taper(Popup->Widget(), Qt::Key_Return, {});
    Pomper();
    // One refusal for each key. The owner only records them, so the pop-up stays open for the next
    // key, and Down does not move the date.
    EXPECT_EQ(Edition->Fermetures, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Popup->Date(), D(2024, 9, 18));
}

TEST_F(CalendrierPopup, PerdreLActivationLeFermeSansAccepter) {
    Popup->Afficher({300, 250});
    Pomper();
    // Without this the next step would prove nothing: the pop-up must hold the activation in order
    // to lose it.
    ASSERT_TRUE(Popup->Widget()->isActiveWindow());
    QApplication::setActiveWindow(Forme->Widget());
    Pomper();
    ASSERT_FALSE(Edition->Fermetures.empty());
    // The number of requests is left open, since losing the activation may be reported more than
    // once; at least one must come and none may accept.
    for (bool accepte : Edition->Fermetures) EXPECT_FALSE(accepte);
}

TEST_F(CalendrierPopup, CacheIlNeDemandePlusRienASonProprietaire) {
    Popup->Afficher({300, 250});
    Pomper();
    Popup->SetVisible(false);
    // Called directly, to play a loss of activation that arrives after hiding. Neither the hiding
    // nor this late notice may ask the owner to close.
    Popup->ActivationChangee(false);
    EXPECT_TRUE(Edition->Fermetures.empty());
}

}  // namespace
}  // namespace vx
