#include "ui/controls/calendrier/EditionDateCalendrier.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/objects/GardeSortie.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/DateFormat.h"
#include "foundation/time/FormatDateHeure.h"
#include "ui/controls/calendrier/CalendrierMois.h"
#include "ui/controls/calendrier/LectureDate.h"
#include "ui/window/Ecrans.h"
#include "ui/window/Fenetres.h"
#include "ui/window/saisie/MasqueSaisie.h"

namespace vx {

namespace {

// The calendar glyph of the icon font.
constexpr Char kGlypheCalendrier = 0xF073;

// The calendar's clock, so that the field and its pop-up agree on today.
TDateTime Aujourdhui() {
    return std::floor(TVXCustomMonthCalendar::Maintenant());
}

}  // namespace

TVXEditDateCalendar::TVXEditDateCalendar(TComponent* AOwner) : TVXCustomMaskEdit(AOwner) {
    DefinirTexteBouton(String(1, kGlypheCalendrier), clNone);
    String masque;
    DateFormat::FormatsSaisieDate(FFormatDate, masque, FTexteVide);
    SetEditMask(masque);
    SetAutoSize(true);
    // The bounds do not exist yet: today is taken as it is.
    SetDate(Aujourdhui());
    FRegles.DateMin = Calendrier::EncoderDate(1900, 12, 31);
    FRegles.DateMax = Calendrier::EncoderDate(2100, 12, 31);
    SurValiderMasque = [this](TControl*, bool& AValide) { ValiderMasque(AValide); };
}

TVXEditDateCalendar::~TVXEditDateCalendar() {
    if (FCalendrier) {
        FCalendrierOuvert = false;
        delete FCalendrier;
        FCalendrier = nullptr;
    }
}

// --- The date ---

void TVXEditDateCalendar::SetDate(TDateTime ADate) {
    if (ADate == 0) {
        ViderDate();
        return;
    }
    ADate = std::floor(ADate);
    if (!DateAutorisee(ADate)) {
        std::uint8_t code = 0;
        ADate = CorrigerDate(ADate, code);
        // A refused day without a date held leaves the field empty.
        if (ADate == 0) {
            ViderDate();
            return;
        }
    }
    FDateSaisie = ADate;
    const String texte = FormaterDateHeure(FFormatDate, ADate);
    if (EditText() == texte) {
        FDate = ADate;
        return;
    }
    // The text read back as typing passes the new date through
    // OnDateChanging while FDate still holds the former one, then takes it.
    FTextePris = false;
    SetEditText(texte);
    if (FMajEnCours || !FTextePris) FDate = ADate;
    FTextePris = false;
}

void TVXEditDateCalendar::SetDateSansEvenement(TDateTime ADate) {
    TNotifyEvent evenement = std::exchange(OnDateChange, nullptr);
    TGardeSortie retour([&] { OnDateChange = std::move(evenement); });
    SetDate(ADate);
}

void TVXEditDateCalendar::ViderDate() {
    const bool majEnCours = std::exchange(FMajEnCours, true);
    TGardeSortie retour([&] { FMajEnCours = majEnCours; });
    TDateTime nouvelle = 0;
    if (OnDateChanging) OnDateChanging(this, FDate, nouvelle);
    SetEditText(nouvelle != 0 ? FormaterDateHeure(FFormatDate, nouvelle) : FTexteVide);
    FDate = nouvelle;
    Declencher(OnDateChange, this);
}

void TVXEditDateCalendar::SetTodayDefault(bool AValue) {
    FTodayDefault = AValue;
    if (AValue) SetDate(Aujourdhui());
}

bool TVXEditDateCalendar::DateAutorisee(TDateTime ADate) const {
    const Calendrier::TypeDate d = Calendrier::DecoderDate(ADate);
    if (!Calendrier::DateValide(d.Annee, d.Mois, d.Jour)) return false;
    return FRegles.Autorisee(ADate);
}

TDateTime TVXEditDateCalendar::CorrigerDate(TDateTime ADate, std::uint8_t& ACode) const {
    ACode = FRegles.Verifier(ADate);
    switch (ACode) {
        case RD_Aucun:
            return ADate;
        case RD_HorsBornes:
            return FRegles.Borner(ADate);
        default:
            return FDate;
    }
}

// --- Restrictions ---

bool TVXEditDateCalendar::ExclureDate(TDateTime ADate) {
    return FRegles.Exclure(ADate);
}
void TVXEditDateCalendar::ExclurePeriode(TDateTime ADebut, TDateTime AFin) {
    FRegles.ExclurePeriode(ADebut, AFin);
}
void TVXEditDateCalendar::ExclureDates(const std::vector<TDateTime>& ADates) {
    FRegles.ExclureDates(ADates);
}

void TVXEditDateCalendar::SetDateMin(TDateTime ADate) {
    FRegles.DateMin = std::floor(ADate);
    if (FRegles.DateMin == 0) return;
    if (FRegles.DateMax != 0 && FRegles.DateMax < FRegles.DateMin)
        FRegles.DateMax = FRegles.DateMin;
    if (FDate != 0 && FDate < FRegles.DateMin) SetDateSansEvenement(FRegles.DateMin);
}

void TVXEditDateCalendar::SetDateMax(TDateTime ADate) {
    FRegles.DateMax = std::floor(ADate);
    if (FRegles.DateMax == 0) return;
    if (FRegles.DateMin != 0 && FRegles.DateMin > FRegles.DateMax)
        FRegles.DateMin = FRegles.DateMax;
    if (FDate != 0 && FDate > FRegles.DateMax) SetDateSansEvenement(FRegles.DateMax);
}

void TVXEditDateCalendar::SetModeAffichageMois(TypeModeAffichageMois AMode) {
    FModeAffichageMois = AMode;
}
void TVXEditDateCalendar::InterdireJourSemaine(TbsDaysOfWeek AJour) {
    FRegles.JoursInterdits.Inclure(AJour);
}

// --- Typing ---

bool TVXEditDateCalendar::TexteDateValide(const String& ATexte, TDateTime& ADate) const {
    return LectureDate::LireDate(ATexte, FFormatDate, ParametresFormat(), ADate) &&
           DateAutorisee(ADate);
}

bool TVXEditDateCalendar::AnneeComplete(const String& ATexte) const {
    // A year still being typed ("20") waits for its last digits.
    std::int32_t annee = 0;
    return TryStrToInt(LectureDate::PartieAnnee(ATexte, FFormatDate), annee) && annee >= 1900;
}

void TVXEditDateCalendar::SurChangementTexte() {
    if (FMajEnCours) return;
    const String texte = Text();
    TDateTime date = 0;
    if (TexteDateValide(texte, date)) {
        AfficherInfoBulle(String());
        if (!AnneeComplete(texte)) return;
        if (OnDateChanging) OnDateChanging(this, FDate, date);
        {
            FMajEnCours = true;
            TGardeSortie retour([&] { FMajEnCours = false; });
            FDate = date;
            SetDate(date);
        }
        FTextePris = true;
        Declencher(OnDateChange, this);
        return;
    }
    const String edition = EditText();
    if (Trim(texte).empty() || edition == FTexteVide ||
        edition == TMasqueSaisie(EditMask()).TexteEditionVide() || FDateSaisie == 0) {
        ViderDate();
        return;
    }
    if (!LectureDate::LireDate(texte, FFormatDate, ParametresFormat(), date)) {
        AfficherInfoBulle(ChargerChaineRessource(VXCalendar_RS_FormatDateInvalide));
        return;
    }
    std::uint8_t code = 0;
    CorrigerDate(date, code);
    switch (code) {
        case RD_HorsBornes:
            AfficherInfoBulle(Format(ChargerChaineRessource(VXCalendar_RS_DateHorsBornes_SS),
                                     {FormaterDateHeure(FFormatDate, FRegles.DateMin),
                                      FormaterDateHeure(FFormatDate, FRegles.DateMax)}));
            break;
        case RD_JourInterdit:
            AfficherInfoBulle(Format(ChargerChaineRessource(VXCalendar_RS_JourInterdit_S),
                                     {ParametresFormat().LongDayNames[JourSemaine(date)]}));
            break;
        default:
            AfficherInfoBulle(ChargerChaineRessource(VXCalendar_RS_DateExclue));
            break;
    }
}

void TVXEditDateCalendar::ValiderMasque(bool& AValide) {
    // What is shown when the field is left is the date held: a refused text,
    // or a year left unfinished, gives way to it. The platform's mask error
    // never comes.
    TDateTime date = 0;
    const String texte = Text();
    if (!TexteDateValide(texte, date) || !AnneeComplete(texte) || date != FDate) {
        if (FDate != 0)
            SetDate(FDate);
        else
            ViderDate();
    }
    AValide = true;
}

// --- The pop-up calendar ---

void TVXEditDateCalendar::BoutonEnfonce() {
    TVXCustomMaskEdit::BoutonEnfonce();
    OuvrirCalendrier();
}

TPoint TVXEditDateCalendar::PositionCalendrier() const {
    const TPoint origine = ClientOrigin();
    const TPoint p{origine.X - Cadre().Left, origine.Y - Cadre().Top};
    const std::optional<TMonitor> moniteur = Screen::MonitorFromPoint(p);
    const TRect zone = moniteur ? moniteur->WorkareaRect : Screen::WorkAreaRect();
    TPoint position{p.X, p.Y + Height()};
    if (p.X + FCalendrier->Width() > zone.Right) position.X = p.X + Width() - FCalendrier->Width();
    if (p.Y + Height() + FCalendrier->Height() > zone.Bottom)
        position.Y = p.Y - FCalendrier->Height();
    return position;
}

void TVXEditDateCalendar::OuvrirCalendrier() {
    if (FCalendrierOuvert || EtatContient(csDesigning)) return;
    // A pop-up closed a moment ago and not freed yet gives way.
    delete FCalendrier;
    FCalendrier = nullptr;

    FCalendrierOuvert = true;
    FCalendrier = new TVXPopupMonthCalendar(this);
    FCalendrier->OnNumberClick = [this](TControl*) { FermerCalendrier(true); };
    FCalendrier->DefinirPlage(FRegles.DateMin, FRegles.DateMax, FDateSaisie);
    FCalendrier->SetJoursInterdits(FRegles.JoursInterdits);
    FCalendrier->SetPersonnalisationCalendrier(FPersonnalisation);
    for (TDateTime d : FRegles.DatesExclues) FCalendrier->ExclureDate(d);
    FCalendrier->SetModeAffichageMois(FModeAffichageMois);
    FCalendrier->SetFirstDayOfWeek(FPremierJour);
    FCalendrier->Font().SetSize(Font().Size());
    FCalendrier->SetTodayDefault(FTodayDefault);
    if (!FTodayDefault) {
        TDateTime date = FDate;
        if (date == 0 || !DateAutorisee(date)) {
            date = FRegles.Borner(Aujourdhui());
        }
        FCalendrier->SetDate(date);
    }
    FCalendrier->SetVisible(false);
    FCalendrier->SetParent(this);
    FCalendrier->Redimensionner();

    FCalendrier->Afficher(PositionCalendrier());

    TDateTime tapee = 0;
    if (TexteDateValide(Text(), tapee)) FDateSaisie = tapee;
}

void TVXEditDateCalendar::FermerCalendrier(bool AAccepter) {
    if (!FCalendrierOuvert) return;
    FCalendrierOuvert = false;
    if (FCalendrier) FCalendrier->Hide();
    Declencher(OnCloseUp, this);
    if (AAccepter && FCalendrier) SetDate(FCalendrier->Date());
    if (HandleAllocated()) {
        PostMessage(Handle(), WM_LIBERER_CALENDRIER, 0, 0);
        // The pop-up had the activation: the field's window takes it back
        // with the focus.
        Widget()->window()->activateWindow();
    }
    DonnerFocus();
}

void TVXEditDateCalendar::AnnulerCalendrier() {
    Declencher(OnCancel, this);
    FermerCalendrier(false);
}

bool TVXEditDateCalendar::CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    // The pop-up is a child that stands in its own window: it is not to be
    // wrapped. Only the height follows the standard.
    (void)ANouvelleLargeur;
    ANouvelleHauteur = VXComCtrls::HauteurStandard(this);
    return true;
}

void TVXEditDateCalendar::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case CN_KEYDOWN:
            // While the pop-up is open a key in the field only cancels it.
            if (FCalendrierOuvert) {
                AMessage.Result = 1;
                AnnulerCalendrier();
                return;
            }
            break;
        case WM_LIBERER_CALENDRIER:
            if (!FCalendrierOuvert) {
                delete FCalendrier;
                FCalendrier = nullptr;
            }
            return;
        case CM_TEXTCHANGED: {
            // A text the mask lays out again comes back here laid out: it is
            // read then, once.
            const String avant = EditText();
            TVXCustomMaskEdit::Dispatch(AMessage);
            if (EditText() == avant) SurChangementTexte();
            return;
        }
        default:
            break;
    }
    TVXCustomMaskEdit::Dispatch(AMessage);
}

}  // namespace vx
