#pragma once
// TVXCustomMonthCalendar: one month as six weeks of days under a header
// band holding the month list and the year field. The administrator picks a
// day with the mouse; the colours tell the days outside the month, today,
// the chosen day, the days that cannot be chosen (outside the bounds, a
// forbidden weekday, an excluded day) and the days a personalisation marks.
// The month grid is an HTML table, laid out and drawn by the HTML engine in
// a drawing zone; each cell's identifier is its day's serial number.
//
// TVXMonthCalendar is the calendar placed on forms; TVXPopupMonthCalendar
// the pop-up, framed by a 1-pixel border, the date edit opens under (or
// above) itself.
//
//   auto* c = new TVXMonthCalendar(fiche);
//   c->SetParent(fiche);
//   c->SetDateMin(aujourdhui);
//   c->OnNumberClick = [c](TControl*) { Choisir(c->Date()); };
//
// UI thread only.

#include <memory>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/DateTime.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/calendrier/I_PersonnalisationCalendrier.h"
#include "ui/controls/calendrier/ReglesDates.h"
#include "ui/controls/conteneurs/PanneauSkin.h"

namespace vx {

class TComboCalendar;
class TSpinEditCalendar;
class TVXDrawingZone;
class THtmlDocument;

class TVXCustomMonthCalendar : public TVXCustomSkinPanel, public IGestionCalendrier {
public:
    explicit TVXCustomMonthCalendar(TComponent* AOwner);
    ~TVXCustomMonthCalendar() override;

    TDateTime Date() const { return FDate; }
    // Brought into [DateMin, DateMax] (a bound of 0 is none).
    void SetDate(TDateTime ADate);
    bool TodayDefault() const { return FTodayDefault; }
    void SetTodayDefault(bool AValue);
    TbsDaysOfWeek FirstDayOfWeek() const { return FFirstDayOfWeek; }
    void SetFirstDayOfWeek(TbsDaysOfWeek AValue);
    bool BoldDays() const { return FBoldDays; }
    void SetBoldDays(bool AValue);
    TbsDaysOfWeeks JoursInterdits() const { return FRegles.JoursInterdits; }
    void SetJoursInterdits(TbsDaysOfWeeks AValue) { FRegles.JoursInterdits = AValue; }
    TDateTime DateMin() const { return FRegles.DateMin; }
    TDateTime DateMax() const { return FRegles.DateMax; }
    TypeModeAffichageMois ModeAffichageMois() const { return FModeAffichageMois; }
    // Kept; when not nil it is initialised with the calendar and configures it.
    void SetPersonnalisationCalendrier(RefPtr<IPersonnalisationCalendrier> APersonnalisation);
    // The bounds from the smaller and the larger of A and B (integer parts;
    // a 0 stays on its side: no bound there), then the date brought into them.
    void DefinirPlage(TDateTime A, TDateTime B, TDateTime ADate);
    // The days excluded so far.
    const TypeEnsemble<TDateTime>& DatesExclues() const { return FRegles.DatesExclues; }

    // IGestionCalendrier.
    bool ExclureDate(TDateTime ADate) override;
    void ExclurePeriode(TDateTime ADebut, TDateTime AFin) override;
    void ExclureDates(const std::vector<TDateTime>& ADates) override;
    void SetDateMin(TDateTime ADate) override;
    void SetDateMax(TDateTime ADate) override;
    void SetModeAffichageMois(TypeModeAffichageMois AMode) override;
    void InterdireJourSemaine(TbsDaysOfWeek AJour) override;

    // The first of the 42 days shown: the first row starts on
    // FirstDayOfWeek and holds the first day of the month.
    TDateTime PremierJourAffiche() const;
    // The day can be chosen: within the bounds, not a forbidden weekday,
    // not excluded.
    bool DateBloquee(TDateTime ADate) const;
    // The HTML of the month as it is drawn now.
    String ConstruireHTML() const;
    // The calendar's size from its laid-out month and the header.
    void Redimensionner();

    // A day was clicked (after the date changed).
    TNotifyEvent OnNumberClick;

    // The header's fields (for the keys of the pop-up and for tests).
    TComboCalendar* ComboMois() const { return FComboMois; }
    TSpinEditCalendar* SpinAnnee() const { return FSpinAnnee; }
    TVXDrawingZone* ZoneDessin() const { return FZone; }
    // The first day of each month the combo lists, in its order.
    const std::vector<TDateTime>& MoisListes() const { return FMois; }
    // The days the personalisation marked for the weeks shown.
    const TypeDatesMarquees& DatesMarquees() const { return FDatesMarquees; }
    // The day framed under the mouse (0: none).
    TDateTime JourSurvole() const { return FJourSurvole; }
    // The day's cell in the drawing zone, as last drawn; false when the
    // day is not shown or not drawn yet.
    bool RectJour(TDateTime AJour, TRect& ARect) const;
    // The height of the band holding the combo and the year field.
    int HauteurEntete() const { return FHauteurEntete; }
    // The year field shows: not when every month between the two bounds
    // is listed with its year.
    bool AnneeVisible() const;

    // Where the calendar reads the current date-time (today's frame, the
    // default date): the system clock unless a source is set. Returns the
    // former source; nullptr gives the clock back.
    using TSourceMaintenant = TDateTime (*)();
    static TSourceMaintenant DefinirSourceMaintenant(TSourceMaintenant ASource);
    static TDateTime Maintenant();

protected:
    void ApresPremiereCreationFenetre() override;
    void ChangeScale(int AM, int AD) override;
    void AdjustClientRect(TRect& ARect) override;

private:
    friend class TComboCalendar;
    friend class TSpinEditCalendar;

    // The HTML of the month given to the document.
    void PreparerDocument();
    // Refills the combo when the list of months changed; true when it did.
    bool RemplirMois(TDateTime ADate);
    // The spin edit, the combo and the drawing brought to Date.
    void AfficherDate();
    // Date moved by months, then by years (the day kept within the month).
    void ChangerMois(int AMois, int AAnnees);
    void SurChoixMois();
    void SurChoixAnnee();
    void SurPeinture(TCanvas& ACanvas);
    void SurMouvementSouris(int X, int Y);
    void SurRelachementSouris(TMouseButton AButton, int X, int Y);
    // The cell under the point of the zone: false outside every cell;
    // AJour is its day, 0 for a weekday name's cell.
    bool JourSousPoint(int X, int Y, TDateTime& AJour, TRect& ACellule);
    void DisposerEntete();
    // The lightest shade of the calendar's colour set (its skin's, else the neutre one).
    TColor CouleurClaireJeu() const;

    // --- filled by the calendar's own code ---
    TDateTime FDate = 0;
    // The bounds, forbidden weekdays and excluded days.
    TReglesDates FRegles;
    bool FTodayDefault = true;
    bool FBoldDays = false;
    TbsDaysOfWeek FFirstDayOfWeek = Mon;
    TypeModeAffichageMois FModeAffichageMois = MAM_AnneeCivile;
    RefPtr<IPersonnalisationCalendrier> FPersonnalisation;
    TComboCalendar* FComboMois = nullptr;
    TSpinEditCalendar* FSpinAnnee = nullptr;
    TVXDrawingZone* FZone = nullptr;
    double FFacteurLargeur = 1.5;
    bool FContourClair = false;
    bool FPasseGrise = false;
    TypeDatesMarquees FDatesMarquees;
    std::vector<TDateTime> FMois;
    std::unique_ptr<THtmlDocument> FDocument;
    TDateTime FJourSurvole = 0;
    int FHauteurEntete = 0;
    // Set while the calendar moves its own header fields.
    bool FSynchro = false;
};

class TVXMonthCalendar : public TVXCustomMonthCalendar {
public:
    using TVXCustomMonthCalendar::TVXCustomMonthCalendar;
};

// The pop-up of a date edit: a tool window framed by a 1-pixel border,
// without a shadow or a context menu. A key that reaches the pop-up itself, or the pop-up
// losing its activation, closes it without accepting (through its owner).
class TVXPopupMonthCalendar : public TVXCustomMonthCalendar {
public:
    // ADateEdit: the date edit (a control implementing IProprietaireCalendrier).
    explicit TVXPopupMonthCalendar(TWinControl* ADateEdit);
    IProprietaireCalendrier* Proprietaire() const { return FProprietaire; }
    // Shown above every window at APosition (screen coordinates) without
    // taking the activation, drawn, then given the focus.
    void Afficher(TPoint APosition);

    void Dispatch(TMessage& AMessage) override;
    void ActivationChangee(bool AActive) override;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    bool EstFenetreHaute() const override { return true; }
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;

private:
    // Closes without accepting, once per showing.
    void Fermer();

    IProprietaireCalendrier* FProprietaire = nullptr;
};

}  // namespace vx
