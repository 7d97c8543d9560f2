// The month calendar: its date and bounds, the header's month list and
// year field, the drawing of the month and the choice of a day with the
// mouse. The HTML of the month is in CalendrierHtml.cpp, the pop-up's
// window in CalendrierPopup.cpp.

#include "ui/controls/calendrier/CalendrierMois.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/VXTickCount.h"
#include "ui/controls/calendrier/CalendrierEntete.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/zones/ZoneDessin.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/Bitmap.h"

namespace vx {

namespace {

// The year field refuses years the calendar cannot show.
constexpr int kAnneeMin = 1761;
constexpr int kAnneeMax = 9999;

TDateTime MaintenantSysteme() {
    return VXTickCount::HeureSystemeVersDateTime(VXTickCount::HeureSystemeMs(), false);
}

TVXCustomMonthCalendar::TSourceMaintenant gSourceMaintenant = nullptr;

// The document drawn through AHote for the call, its own host back after.
TRect DessinerDocument(THtmlDocument& ADocument, IHoteHtml& AHote, const TRect& ARect,
                       TypeDrawOptions AOptions) {
    const TPretHote pret(ADocument, AHote);
    TypeDrawErrors erreurs;
    return ADocument.Draw(ARect, AOptions, erreurs);
}

int Annee(TDateTime ADate) {
    return Calendrier::DecoderDate(ADate).Annee;
}

// The same day ANombre months later, kept within the target month.
TDateTime AjouterMois(TDateTime ADate, int ANombre) {
    if (ANombre == 0) return ADate;
    const Calendrier::TypeDate d = Calendrier::DecoderDate(ADate);
    const int total = d.Annee * 12 + (d.Mois - 1) + ANombre;
    const int annee = total / 12, mois = total % 12 + 1;
    const int jour = std::min(d.Jour, Calendrier::JoursDansMois(annee, mois));
    return Calendrier::EncoderDate(annee, mois, jour) + (ADate - std::floor(ADate));
}

}  // namespace

TVXCustomMonthCalendar::TSourceMaintenant TVXCustomMonthCalendar::DefinirSourceMaintenant(
    TSourceMaintenant ASource) {
    const TSourceMaintenant ancienne = gSourceMaintenant;
    gSourceMaintenant = ASource;
    return ancienne;
}

TDateTime TVXCustomMonthCalendar::Maintenant() {
    return gSourceMaintenant ? gSourceMaintenant() : MaintenantSysteme();
}

TVXCustomMonthCalendar::TVXCustomMonthCalendar(TComponent* AOwner)
    : TVXCustomSkinPanel(AOwner), FDocument(std::make_unique<THtmlDocument>(&HoteMesure())) {
    // The header band behind the month list and the year field.
    SetColor(TColor(0x776E6B));
    FDocument->FColors[fcsBkg] = VXJeuxCouleurs::CouleurFondInverse();

    FZone = new TVXDrawingZone(this);
    FZone->SetParent(this);
    FZone->SetAlign(alClient);
    FZone->SetColor(VXJeuxCouleurs::CouleurFondInverse());
    FZone->OnCustomDraw = [this](TVXDrawingZone*, TCanvas& ACanvas, TDrawContexts) {
        SurPeinture(ACanvas);
    };
    FZone->OnMouseMove = [this](TControl*, TShiftState, int X, int Y) { SurMouvementSouris(X, Y); };
    FZone->OnMouseUp = [this](TControl*, TMouseButton AButton, TShiftState, int X, int Y) {
        SurRelachementSouris(AButton, X, Y);
    };

    // In a pop-up the header's Enter and Escape go to the date edit.
    auto* proprietaire = dynamic_cast<IProprietaireCalendrier*>(AOwner);
    FComboMois = new TComboCalendar(this, proprietaire);
    FComboMois->SetParent(this);
    FComboMois->SetTabOrder(0);
    FComboMois->OnChange = [this](TControl*) { SurChoixMois(); };
    FSpinAnnee = new TSpinEditCalendar(this, proprietaire);
    FSpinAnnee->SetParent(this);
    FSpinAnnee->SetTabOrder(1);
    FSpinAnnee->SetValueType(vtInteger);
    FSpinAnnee->OnChange = [this](TControl*) { SurChoixAnnee(); };

    FDate = std::floor(Maintenant());
    FRegles.DateMin = Calendrier::EncoderDate(1900, 12, 31);
    FRegles.DateMax = Calendrier::EncoderDate(2099, 12, 28);
    AfficherDate();
}

TVXCustomMonthCalendar::~TVXCustomMonthCalendar() {
    // The children go with the panel, after the document: nothing of
    // theirs may call back into the calendar by then.
    FZone->OnCustomDraw = nullptr;
    FZone->OnMouseMove = nullptr;
    FZone->OnMouseUp = nullptr;
    FComboMois->OnChange = nullptr;
    FSpinAnnee->OnChange = nullptr;
}

// --- date and bounds ---

void TVXCustomMonthCalendar::SetDate(TDateTime ADate) {
    // Only the day counts: the cells compare whole days.
    FDate = FRegles.Borner(std::floor(ADate));
    if (FPersonnalisation) {
        FDatesMarquees.clear();
        const TDateTime premier = PremierJourAffiche();
        FPersonnalisation->MarquerDates(premier, premier + 41, FDatesMarquees,
                                        StyleDateMarqueesDefaut);
    }
    AfficherDate();
}

void TVXCustomMonthCalendar::SetTodayDefault(bool AValue) {
    FTodayDefault = AValue;
    if (AValue) SetDate(Maintenant());
}

void TVXCustomMonthCalendar::SetFirstDayOfWeek(TbsDaysOfWeek AValue) {
    FFirstDayOfWeek = AValue;
    AfficherDate();
}

void TVXCustomMonthCalendar::SetBoldDays(bool AValue) {
    FBoldDays = AValue;
    FZone->Invalidate();
}

void TVXCustomMonthCalendar::SetPersonnalisationCalendrier(
    RefPtr<IPersonnalisationCalendrier> APersonnalisation) {
    FPersonnalisation = std::move(APersonnalisation);
    if (!FPersonnalisation) return;
    FPersonnalisation->Initialiser(this);
    FPersonnalisation->Configurer(FFacteurLargeur, FContourClair, FPasseGrise);
}

void TVXCustomMonthCalendar::DefinirPlage(TDateTime A, TDateTime B, TDateTime ADate) {
    // A bound of 0 is no bound and stays on its side: ordered with the
    // other, it would become the upper bound of a range that has none.
    const bool deuxBornes = A != 0 && B != 0;
    FRegles.DateMin = std::floor(deuxBornes ? std::min(A, B) : A);
    FRegles.DateMax = std::floor(deuxBornes ? std::max(A, B) : B);
    SetDate(ADate);
}

bool TVXCustomMonthCalendar::ExclureDate(TDateTime ADate) {
    return FRegles.Exclure(ADate);
}

void TVXCustomMonthCalendar::ExclurePeriode(TDateTime ADebut, TDateTime AFin) {
    FRegles.ExclurePeriode(ADebut, AFin);
}

void TVXCustomMonthCalendar::ExclureDates(const std::vector<TDateTime>& ADates) {
    FRegles.ExclureDates(ADates);
}

void TVXCustomMonthCalendar::SetDateMin(TDateTime ADate) {
    // A whole day, as the date it bounds: a bound with a time of day would
    // become the date, and no cell would match it.
    ADate = std::floor(ADate);
    if (ADate == FRegles.DateMin) return;
    FRegles.DateMin = ADate;
    if (ADate != 0 && FDate < ADate)
        SetDate(ADate);
    else
        AfficherDate();
}

void TVXCustomMonthCalendar::SetDateMax(TDateTime ADate) {
    ADate = std::floor(ADate);
    if (ADate == FRegles.DateMax) return;
    FRegles.DateMax = ADate;
    if (ADate != 0 && FDate > ADate)
        SetDate(ADate);
    else
        AfficherDate();
}

void TVXCustomMonthCalendar::SetModeAffichageMois(TypeModeAffichageMois AMode) {
    if (AMode == FModeAffichageMois) return;
    FModeAffichageMois = AMode;
    Redimensionner();
    AfficherDate();
}

void TVXCustomMonthCalendar::InterdireJourSemaine(TbsDaysOfWeek AJour) {
    FRegles.JoursInterdits.Inclure(AJour);
}

// --- the days shown ---

TDateTime TVXCustomMonthCalendar::PremierJourAffiche() const {
    const Calendrier::TypeDate d = Calendrier::DecoderDate(FDate);
    const TDateTime premier = Calendrier::EncoderDate(d.Annee, d.Mois, 1);
    // The days of the first row before the 1st.
    return premier - (JourSemaine(premier) - FFirstDayOfWeek + 7) % 7;
}

bool TVXCustomMonthCalendar::DateBloquee(TDateTime ADate) const {
    return !FRegles.Autorisee(ADate);
}

bool TVXCustomMonthCalendar::AnneeVisible() const {
    return !(FModeAffichageMois == MAM_TousEntreMinEtMax && FRegles.DateMin != 0 &&
             FRegles.DateMax != 0);
}

TColor TVXCustomMonthCalendar::CouleurClaireJeu() const {
    TVXSkinData* skin = VXSkinInformations()->GetVXSkinData();
    return skin ? skin->JeuCouleurs().CouleurClaire : VXJeuxCouleurs::JeuNeutre().CouleurClaire;
}

// --- header ---

bool TVXCustomMonthCalendar::RemplirMois(TDateTime ADate) {
    std::vector<TDateTime> mois;
    const auto premierDuMois = [](TDateTime D) {
        const Calendrier::TypeDate d = Calendrier::DecoderDate(D);
        return Calendrier::EncoderDate(d.Annee, d.Mois, 1);
    };
    const bool tous = !AnneeVisible();
    if (tous) {
        for (TDateTime m = premierDuMois(FRegles.DateMin); m <= FRegles.DateMax;
             m = AjouterMois(m, 1))
            mois.push_back(m);
    } else {
        const int annee = Annee(ADate);
        const int debut = FRegles.DateMin != 0 && Annee(FRegles.DateMin) == annee
                              ? Calendrier::DecoderDate(FRegles.DateMin).Mois
                              : 1;
        const int fin = FRegles.DateMax != 0 && Annee(FRegles.DateMax) == annee
                            ? Calendrier::DecoderDate(FRegles.DateMax).Mois
                            : 12;
        for (int m = debut; m <= fin; ++m) mois.push_back(Calendrier::EncoderDate(annee, m, 1));
    }
    if (mois == FMois && FComboMois->Count() == static_cast<int>(mois.size())) return false;
    FMois = std::move(mois);
    const TFormatSettings& p = ParametresFormat();
    FComboMois->Clear();
    for (TDateTime m : FMois) {
        const Calendrier::TypeDate d = Calendrier::DecoderDate(m);
        String texte = p.LongMonthNames[d.Mois - 1];
        if (tous) texte += u" " + IntToStr(d.Annee);
        FComboMois->Add(std::move(texte));
    }
    return true;
}

void TVXCustomMonthCalendar::AfficherDate() {
    const Calendrier::TypeDate d = Calendrier::DecoderDate(FDate);
    bool rempli = false;
    {
        FSynchro = true;
        // No bound on either side: the year field is free, the calendar
        // itself refuses the years it cannot show.
        const bool sansBornes = FRegles.DateMin == 0 && FRegles.DateMax == 0;
        FSpinAnnee->SetMinValue(sansBornes             ? 0
                                : FRegles.DateMin != 0 ? Annee(FRegles.DateMin)
                                                       : kAnneeMin);
        FSpinAnnee->SetMaxValue(sansBornes             ? 0
                                : FRegles.DateMax != 0 ? Annee(FRegles.DateMax)
                                                       : kAnneeMax);
        FSpinAnnee->SetValueSansEvenement(d.Annee);
        FSpinAnnee->SetVisible(AnneeVisible());

        rempli = RemplirMois(FDate);
        int choix = -1;
        for (std::size_t i = 0; i < FMois.size(); ++i) {
            const Calendrier::TypeDate m = Calendrier::DecoderDate(FMois[i]);
            if (m.Annee == d.Annee && m.Mois == d.Mois) choix = static_cast<int>(i);
        }
        if (choix < 0 && !FMois.empty()) {
            const Calendrier::TypeDate premier = Calendrier::DecoderDate(FMois.front());
            choix = premier.Annee < d.Annee || d.Mois >= premier.Mois
                        ? static_cast<int>(FMois.size()) - 1
                        : 0;
        }
        FComboMois->SetItemIndex(choix);
        FSynchro = false;
    }
    if (rempli) SurChoixMois();
    if (Showing()) FZone->Invalidate();
}

void TVXCustomMonthCalendar::ChangerMois(int AMois, int AAnnees) {
    SetDate(AjouterMois(AjouterMois(FDate, AMois), 12 * AAnnees));
}

void TVXCustomMonthCalendar::SurChoixMois() {
    if (FSynchro) return;
    const int i = FComboMois->ItemIndex();
    if (i < 0 || i >= static_cast<int>(FMois.size())) return;
    const Calendrier::TypeDate choisi = Calendrier::DecoderDate(FMois[i]);
    const Calendrier::TypeDate d = Calendrier::DecoderDate(FDate);
    if (choisi.Annee == d.Annee && choisi.Mois == d.Mois) return;
    ChangerMois(choisi.Mois - d.Mois, choisi.Annee - d.Annee);
    Invalidate();
}

void TVXCustomMonthCalendar::SurChoixAnnee() {
    if (FSynchro) return;
    // The number as typed: the field's value is already brought into its
    // bounds, and a year being typed ("2", "20") would move the date to a
    // bound and rewrite the field under the typing. Those partial years are
    // outside the years shown, and wait for the next digits.
    std::int32_t annee = 0;
    if (!TryStrToInt(Trim(FSpinAnnee->Edition()->Text()), annee)) return;
    if (annee < kAnneeMin || annee > kAnneeMax) return;
    const int actuelle = Annee(FDate);
    if (annee == actuelle) return;
    ChangerMois(0, annee - actuelle);
    Invalidate();
    FSpinAnnee->Invalidate();
}

// --- size ---

void TVXCustomMonthCalendar::PreparerDocument() {
    const String html = ConstruireHTML();
    if (FDocument->HTMLString() != html) FDocument->SetHTMLString(html);
    FDocument->SetDefaultFont(Font().Name(), Font().Size(), Font().Style());
}

void TVXCustomMonthCalendar::Redimensionner() {
    PreparerDocument();
    TCanvas& canvas = CanvasMesure();
    canvas.Font = Font();
    const int u = canvas.TextWidth(ParametresFormat().LongDayNames[Sun]);
    THoteCanvas hote(canvas);
    const TRect mesure =
        DessinerDocument(*FDocument, hote, {0, 0, 7 * u, 65535}, {doCalcSize, doForceFontSize});
    FHauteurEntete =
        FComboMois ? static_cast<int>(std::trunc(1.5 * VXComCtrls::HauteurStandard(this))) : 0;
    const int largeur = static_cast<int>(std::trunc(mesure.Largeur() * FFacteurLargeur));
    // A frame (the pop-up's border) comes around the laid-out month.
    TRect client{0, 0, 1000, 1000};
    Perform(WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&client));
    SetBounds(Left(), Top(), largeur + 1000 - client.Largeur(),
              mesure.Hauteur() + FHauteurEntete + 1000 - client.Hauteur());
    DisposerEntete();
    Realign();
}

void TVXCustomMonthCalendar::DisposerEntete() {
    const int w = ClientWidth();
    const int h = VXComCtrls::HauteurStandard(this);
    const int haut = std::max(0, (FHauteurEntete - h) / 2);
    if (AnneeVisible()) {
        const int combo = static_cast<int>(std::trunc(0.6 * w));
        const int spin = static_cast<int>(std::trunc(0.3 * w));
        const int marge = (w - combo - spin - static_cast<int>(std::trunc(0.1 * w)) / 4) / 2;
        FComboMois->SetBounds(marge, haut, combo, h);
        FSpinAnnee->SetBounds(w - marge - spin, haut, spin, h);
    } else {
        const int combo = static_cast<int>(std::trunc(0.8 * w));
        FComboMois->SetBounds((w - combo) / 2, haut, combo, h);
    }
}

void TVXCustomMonthCalendar::AdjustClientRect(TRect& ARect) {
    TVXCustomSkinPanel::AdjustClientRect(ARect);
    ARect.Top += FHauteurEntete;
}

void TVXCustomMonthCalendar::ApresPremiereCreationFenetre() {
    TVXCustomSkinPanel::ApresPremiereCreationFenetre();
    Redimensionner();
    if (FTodayDefault) SetDate(Maintenant());
    if (FComboMois->Count() == 0 && RemplirMois(FDate)) AfficherDate();
}

void TVXCustomMonthCalendar::ChangeScale(int AM, int AD) {
    TVXCustomSkinPanel::ChangeScale(AM, AD);
    Redimensionner();
}

// --- drawing and mouse ---

void TVXCustomMonthCalendar::SurPeinture(TCanvas& ACanvas) {
    PreparerDocument();
    const TRect zone{0, 0, FZone->Width(), FZone->Height()};
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = VXJeuxCouleurs::CouleurFondInverse();
    ACanvas.FillRect(zone);
    THoteCanvas hote(ACanvas);
    hote.DefinirZonePeinte(zone);
    DessinerDocument(*FDocument, hote, zone, {doForceFontSize});
    // A line under the weekday names, across the whole width: at the
    // bottom of the first cell (the table lays out cells, not rows).
    for (THtmlContent* n : FDocument->FFlatChildNodes) {
        auto* cellule = dynamic_cast<THtmlBlock*>(n);
        if (!cellule || cellule->FBlockType != hbTd || cellule->FRects.empty()) continue;
        const int y = cellule->FRects.front().Bottom;
        ACanvas.Pen.Color = TColor(0x776E6B);
        ACanvas.Pen.Style = psSolid;
        ACanvas.MoveTo(0, y);
        ACanvas.LineTo(zone.Right, y);
        break;
    }
}

bool TVXCustomMonthCalendar::RectJour(TDateTime AJour, TRect& ARect) const {
    const String id = IntToStr(static_cast<int>(std::floor(AJour)));
    for (THtmlContent* n : FDocument->FFlatChildNodes) {
        auto* cellule = dynamic_cast<THtmlBlock*>(n);
        if (!cellule || cellule->FBlockType != hbTd || cellule->FId != id) continue;
        if (cellule->FRects.empty()) return false;
        ARect = cellule->FRects.front();
        return true;
    }
    return false;
}

bool TVXCustomMonthCalendar::JourSousPoint(int X, int Y, TDateTime& AJour, TRect& ACellule) {
    THtmlBlock* cellule = nullptr;
    if (!FDocument->HitTestBlock(X, Y, TypeHtmlsBlock{hbTd}, cellule) || !cellule) return false;
    // The weekday names have no identifier: no day.
    AJour = StrToIntDef(cellule->FId, 0);
    ACellule = cellule->FRects.empty() ? TRect{} : cellule->FRects.front();
    return true;
}

void TVXCustomMonthCalendar::SurMouvementSouris(int X, int Y) {
    TDateTime jour = 0;
    TRect cellule;
    if (!JourSousPoint(X, Y, jour, cellule)) return;
    // The image without the former frame.
    FZone->RecopierTampon();
    FJourSurvole = 0;
    if (jour == 0 || DateBloquee(jour)) return;
    FJourSurvole = jour;
    TCanvas& surface = CanvasFenetre();
    const int dx = Cadre().Left + FZone->Left(), dy = Cadre().Top + FZone->Top();
    surface.Brush.Style = bsSolid;
    surface.Brush.Color = clHighlight;
    surface.FrameRect(
        {cellule.Left + dx, cellule.Top + dy, cellule.Right + dx, cellule.Bottom + dy});
}

void TVXCustomMonthCalendar::SurRelachementSouris(TMouseButton, int X, int Y) {
    TDateTime jour = 0;
    TRect cellule;
    if (!JourSousPoint(X, Y, jour, cellule) || jour == 0 || DateBloquee(jour)) return;
    SetDate(jour);
    Declencher(OnNumberClick, this);
}

}  // namespace vx
