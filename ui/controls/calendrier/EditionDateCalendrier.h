#pragma once
// TVXEditDateCalendar: a mask edit for one date in the locale's short date
// order, with a calendar glyph in its button that opens the pop-up month
// calendar below the field (above it near the bottom of the screen). The
// date can be typed or picked; it is checked against a lower and an upper
// bound, forbidden weekdays and excluded days, and every refusal is told in
// the edit's tip. Leaving the field with a text that is not an allowed date
// shows the last good date again.
//
// OnDateChanging may replace a new date before it is taken (it receives the
// date held before the change); OnDateChange follows a change; OnCloseUp
// the calendar closing; OnCancel its cancellation.
//
//   auto* d = new TVXEditDateCalendar(fiche);
//   d->SetParent(fiche);
//   d->InterdireJourSemaine(Sun);
//   d->OnDateChange = [d](TControl*) { Enregistrer(d->Date()); };
//
// UI thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/DateTime.h"
#include "ui/controls/calendrier/I_PersonnalisationCalendrier.h"
#include "ui/controls/calendrier/ReglesDates.h"
#include "ui/controls/saisies/EditionMasqueSkin.h"

namespace vx {

class TVXPopupMonthCalendar;

// Posted to the date edit once its calendar closed: the pop-up is freed
// then, out of the pop-up's own handlers.
inline constexpr std::uint32_t WM_LIBERER_CALENDRIER = 0x3400;

VX_RESOURCESTRING(VXCalendar_RS_FormatDateInvalide, u"Ce format de date n'est pas valide");
VX_RESOURCESTRING(VXCalendar_RS_DateHorsBornes_SS, u"La date doit être comprise entre %s et %s");
VX_RESOURCESTRING(VXCalendar_RS_JourInterdit_S, u"Ce jour de la semaine (%s) n'est pas autorisé");
VX_RESOURCESTRING(VXCalendar_RS_DateExclue, u"Cette date ne fait pas partie des dates autorisées");

class TVXEditDateCalendar : public TVXCustomMaskEdit,
                            public IGestionCalendrier,
                            public IProprietaireCalendrier {
public:
    using TOnDateChanging =
        std::function<void(TControl* ASender, TDateTime AOldDate, TDateTime& ANewDate)>;

    explicit TVXEditDateCalendar(TComponent* AOwner);
    ~TVXEditDateCalendar() override;

    // 0: no date.
    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime ADate);
    // SetDate without OnDateChange.
    void SetDateSansEvenement(TDateTime ADate);
    void ViderDate();
    bool TodayDefault() const { return FTodayDefault; }
    void SetTodayDefault(bool AValue);
    TbsDaysOfWeeks JoursInterdits() const { return FRegles.JoursInterdits; }
    void SetJoursInterdits(TbsDaysOfWeeks AValue) { FRegles.JoursInterdits = AValue; }
    TypeModeAffichageMois ModeAffichageMois() const { return FModeAffichageMois; }
    TDateTime DateMin() const { return FRegles.DateMin; }
    TDateTime DateMax() const { return FRegles.DateMax; }
    void SetPersonnalisationCalendrier(RefPtr<IPersonnalisationCalendrier> APersonnalisation) {
        FPersonnalisation = std::move(APersonnalisation);
    }
    // The display format (dd/mm/yyyy in French).
    const String& FormatDate() const { return FFormatDate; }

    // A valid calendar date that the rules allow.
    bool DateAutorisee(TDateTime ADate) const;
    // ADate, or the bound it passed (code 1), or the current date for a
    // forbidden weekday (2) or an excluded day (3); code 0 when allowed.
    TDateTime CorrigerDate(TDateTime ADate, std::uint8_t& ACode) const;

    // IGestionCalendrier.
    bool ExclureDate(TDateTime ADate) override;
    void ExclurePeriode(TDateTime ADebut, TDateTime AFin) override;
    void ExclureDates(const std::vector<TDateTime>& ADates) override;
    void SetDateMin(TDateTime ADate) override;
    void SetDateMax(TDateTime ADate) override;
    void SetModeAffichageMois(TypeModeAffichageMois AMode) override;
    void InterdireJourSemaine(TbsDaysOfWeek AJour) override;

    // The pop-up calendar.
    void OuvrirCalendrier();
    void FermerCalendrier(bool AAccepter) override;
    void AnnulerCalendrier() override;
    bool CalendrierOuvert() const { return FCalendrierOuvert; }
    // The open pop-up (nullptr when none).
    TVXPopupMonthCalendar* Calendrier() const { return FCalendrier; }

    TNotifyEvent OnDateChange, OnCloseUp, OnCancel;
    TOnDateChanging OnDateChanging;

protected:
    // The calendar opens when the button is pressed (not when released).
    void BoutonEnfonce() override;
    void Dispatch(TMessage& AMessage) override;
    bool CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;

private:
    // The text read as a date by the display format, and allowed.
    bool TexteDateValide(const String& ATexte, TDateTime& ADate) const;
    // The year part of the text holds four digits from 1900 on.
    bool AnneeComplete(const String& ATexte) const;
    // After every change of the text not made by the edit itself.
    void SurChangementTexte();
    // Leaving the field: a text that is not an allowed date gives way to
    // the date held.
    void ValiderMasque(bool& AValide);
    // Where the pop-up goes on the screen.
    TPoint PositionCalendrier() const;

    TDateTime FDate = 0;
    TDateTime FDateSaisie = 0;
    // The bounds, forbidden weekdays and excluded days, as the pop-up gets them.
    TReglesDates FRegles;
    bool FTodayDefault = false;
    TbsDaysOfWeek FPremierJour = Mon;
    TypeModeAffichageMois FModeAffichageMois = MAM_AnneeCivile;
    String FFormatDate;
    String FTexteVide;
    RefPtr<IPersonnalisationCalendrier> FPersonnalisation;
    TVXPopupMonthCalendar* FCalendrier = nullptr;
    bool FCalendrierOuvert = false;
    bool FMajEnCours = false;
    // Set when the text written by SetDate was taken as the new date.
    bool FTextePris = false;
};

}  // namespace vx
