/*
 * Prints a report on the current printer by replaying its recorded pages into a Qt print job.
 * PreparerGeneration saves the printer's settings and puts the report's choices in their place;
 * the size and page methods then measure and record pages from those settings, Executer sends
 * them, and RestaurerParametres gives the saved settings back. The settings are shared state,
 * reached through a pointer and asked for again by each method, so a change made by one is seen by
 * the next. Measures give zero sizes without a usable printer, while printing a document that has
 * pages throws.
 */
#include "printing/rapport/CibleImprimante.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "printing/ChainesImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/imprimantes/GestionImprimante.h"
#include "printing/rapport/CiblesPdf.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

namespace {

// The current printer's settings, or null (no printer, no settings).
TReglagesPeripherique* ReglagesLisibles() {
    // Callers write through this pointer to change the printer's settings, so it is not a private
    // copy. An Exception raised while asking counts as having no printer, which lets callers test
    // for null alone.
    try {
        if (!TUtilitaireGestionImprimante::ImprimanteParDefautExiste()) return nullptr;
        return ListeImprimantes().ReglagesCourants();
    } catch (const Exception&) {
        return nullptr;
    }
}

// Returns a copy of the printer's description, unlike ReglagesLisibles. The two can fail
// separately, which is why callers test both results.
std::optional<TImprimante> ImprimanteCourante() {
    try {
        if (!TUtilitaireGestionImprimante::ImprimanteParDefautExiste()) return std::nullopt;
        return ListeImprimantes().Courante();
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// A paper number Qt knows gives its standard size; a custom or unknown one is built from the
// measured size, tenths of a millimetre being divided by 10 (1500 gives 150.0 mm). The size is
// that of the upright sheet, the orientation being set apart on the job.
QPageSize TaillePageQt(const TReglagesPeripherique& AReglages) {
    const TSize taille = TaillePapier10eMm(AReglages);
    const QPageSize::PageSizeId id = AReglages.Papier == kPapierPersonnalise
                                         ? QPageSize::Custom
                                         : QPageSize::id(AReglages.Papier);
    if (id != QPageSize::Custom) return QPageSize(id);
    return QPageSize(QSizeF(taille.cx / 10.0, taille.cy / 10.0), QPageSize::Millimeter);
}

// The sheet and the printable area of a printer as set, in its pixels.
struct TGeometrie {
    TSize Physique;
    TSize Imprimable;
};

// An inch is 254 tenths of a millimetre, so a 2100 x 2970 sheet at 600 dots per inch gives 4960 x
// 7015 pixels, rounded down. With an offset of 100 on both axes, taken off on both sides, the
// printable area is 4760 x 6815. It never goes below 0.
TGeometrie Geometrie(const TImprimante& AImprimante, const TReglagesPeripherique& AReglages) {
    const TSize papier = TaillePapier10eMm(AReglages);
    TSize physique{static_cast<int>(std::floor(papier.cx / 254.0 * AImprimante.Resolution.cx)),
                   static_cast<int>(std::floor(papier.cy / 254.0 * AImprimante.Resolution.cy))};
    TPoint decalage = AImprimante.DecalagePhysique;
    // The swap comes after the conversion to pixels, so that each side of the sheet is converted
    // with the resolution of its own axis. The offsets turn with the sheet.
    if (AReglages.Orientation == poLandscape) {
        std::swap(physique.cx, physique.cy);
        std::swap(decalage.X, decalage.Y);
    }
    return {physique,
            {std::max(0, physique.cx - 2 * decalage.X), std::max(0, physique.cy - 2 * decalage.Y)}};
}

}  // namespace

// Gives the upright size of the paper. A number known to Qt wins over the width and length in the
// settings: Letter gives 2159 x 2794. Those two fields serve for a custom, unknown, zero or
// negative number.
TSize TaillePapier10eMm(const TReglagesPeripherique& AReglages) {
    if (AReglages.Papier != kPapierPersonnalise && AReglages.Papier > 0) {
        const QPageSize::PageSizeId id = QPageSize::id(AReglages.Papier);
        if (id != QPageSize::Custom) {
            const QSizeF mm = QPageSize(id).size(QPageSize::Millimeter);
            // Rounds to the nearest, because a product such as 215.9 * 10 may fall just under the
            // whole number in floating point and lose a unit if cut off.
            return {static_cast<int>(std::lround(mm.width() * 10)),
                    static_cast<int>(std::lround(mm.height() * 10))};
        }
    }
    return {AReglages.Largeur, AReglages.Longueur};
}

// The name is empty for a number Qt does not know; callers must be ready for that.
String NomPapier(std::int16_t APapier) {
    const QPageSize::PageSizeId id = QPageSize::id(APapier);
    if (id == QPageSize::Custom) return {};
    return QPageSize::name(id).toStdU16String();
}

// An empty FNomSauvegarde means that no settings are saved, the state RestaurerParametres tests
// first.
TCibleRapportImprimante::TCibleRapportImprimante(TRapport& ARapport)
    : TCibleRapport(ARapport, std::make_unique<TOptionsCibleImprimante>()) {
    FNomSauvegarde.clear();
    OptionsImprimante().CalculerMargesNonImprimable();
}

TCibleRapportImprimante::~TCibleRapportImprimante() = default;

TSize TCibleRapportImprimante::GetTailleZoneImprimable() {
    const auto imprimante = ImprimanteCourante();
    TReglagesPeripherique* reglages = ReglagesLisibles();
    if (!imprimante || reglages == nullptr) return {};
    return Geometrie(*imprimante, *reglages).Imprimable;
}

// Yields two different sizes: the report receives the printable area, ATaille the whole sheet.
// Without a usable printer both are zero.
void TCibleRapportImprimante::CalculerTaillesPage(TSize& ATaille) {
    Rapport().SetTaillePage(GetTailleZoneImprimable());
    const auto imprimante = ImprimanteCourante();
    TReglagesPeripherique* reglages = ReglagesLisibles();
    if (!imprimante || reglages == nullptr) {
        ATaille = {};
        return;
    }
    if (OptionsImprimante().FormatPapier != kPapierPersonnalise) {
        ATaille = Geometrie(*imprimante, *reglages).Physique;
        return;
    }
    // A custom format is converted straight from the width and length in the settings. In
    // landscape they trade places before the conversion: a width of 1000 and a length of 2000 give
    // cx from 2000 and cy from 1000.
    const TConvertisseurUnitesImp conv(ghcImprimante);
    const bool paysage = reglages->Orientation == poLandscape;
    ATaille.cx =
        conv.Convert10eMillimetresEnPixelsX(paysage ? reglages->Longueur : reglages->Largeur);
    ATaille.cy =
        conv.Convert10eMillimetresEnPixelsY(paysage ? reglages->Largeur : reglages->Longueur);
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportImprimante::CreerConvertisseur() {
    return std::make_unique<TConvertisseurUnitesImp>(ghcImprimante);
}

void TCibleRapportImprimante::CreerPage(std::unique_ptr<TMetafile>& AMetafile,
                                        std::unique_ptr<TMetafileCanvas>& ACanvas) {
    const TSize taille = GetTailleZoneImprimable();
    const auto imprimante = ImprimanteCourante();
    const int resolution =
        imprimante ? imprimante->Resolution.cy : TConvertisseurUnitesImp::kResolutionSansImprimante;
    // The old canvas was built on the old recording, so it must go before AMetafile is replaced;
    // otherwise it would refer to a destroyed object.
    ACanvas.reset();
    AMetafile = std::make_unique<TMetafile>();
    AMetafile->SetSize(taille.cx, taille.cy);
    ACanvas = std::make_unique<TMetafileCanvas>(*AMetafile, resolution);
    // The font must follow the same resolution as the canvas, or its text would not match the
    // page's measures, which are in printer pixels.
    TDessinImp::AdapterResolutionFont(resolution, ACanvas->Font);
}

// Each call is to be paired with RestaurerParametres: a second call in between would save the
// settings already changed by the first.
void TCibleRapportImprimante::PreparerGeneration() {
    const auto imprimante = ImprimanteCourante();
    TReglagesPeripherique* reglages = ReglagesLisibles();
    if (imprimante && reglages != nullptr) {
        // Our own copy, tied to the printer's name: it is given back to
        // that printer only.
        FNomSauvegarde = imprimante->Nom;
        // The copy must be taken before the writes below, which change the printer's settings in
        // place.
        FReglagesSauvegardes = *reglages;
        FOrientationSauvegardee = reglages->Orientation;
        const TOptionsCibleImprimante& o = OptionsImprimante();
        // A zero in the copies, quality or paper format means no choice and leaves the printer's
        // own value. Sorting, colour and orientation have no such value and are always imposed.
        if (o.NbCopies > 0) reglages->Copies = o.NbCopies;
        if (o.Qualite != 0) reglages->Qualite = o.Qualite;
        reglages->Assembler = o.CopiesTriees;
        reglages->Couleur = !o.NoirEtBlanc;
        if (o.FormatPapier != 0) reglages->Papier = o.FormatPapier;
        reglages->Orientation = Rapport().Options().Orientation;
    }
    // With a usable printer the orientation is already in place, so this call serves to recompute
    // the non-printable margins from the new settings. It also runs without one.
    ChangerOrientation(Rapport().Options().Orientation);
}

// The margins are recomputed even when the orientation was already right, since the paper or the
// printer may have changed.
void TCibleRapportImprimante::ChangerOrientation(TPrinterOrientation AOrientation) {
    if (TUtilitaireGestionImprimante::ImprimanteParDefautExiste()) {
        if (TReglagesPeripherique* reglages = ReglagesLisibles();
            reglages != nullptr && reglages->Orientation != AOrientation) {
            reglages->Orientation = AOrientation;
        }
    }
    OptionsImprimante().CalculerMargesNonImprimable();
}

// Works the other way from PreparerGeneration: the printer's settings are copied into the options.
// Without a usable printer the options stay as they were and AFormatModifie is false.
void TCibleRapportImprimante::ActualiserParametres(bool& AFormatModifie) {
    AFormatModifie = false;
    TOptionsCibleImprimante& o = OptionsImprimante();
    const auto imprimante = ImprimanteCourante();
    TReglagesPeripherique* reglages = ReglagesLisibles();
    if (!imprimante || reglages == nullptr) return;
    o.NbCopies = reglages->Copies;
    o.Qualite = static_cast<std::int16_t>(reglages->Qualite);
    o.CopiesTriees = reglages->Assembler;
    // The comparison must come before the next line, which overwrites the old format.
    AFormatModifie = reglages->Papier != o.FormatPapier;
    o.FormatPapier = reglages->Papier;
    o.FormatPapierDisponible.clear();
    o.IdentifiantsPapierDisponible.clear();
    // Both lists are filled in step, so that an index in one serves in the other; a paper without
    // a known name keeps its place with an empty one.
    for (const std::int16_t papier : imprimante->Papiers) {
        o.FormatPapierDisponible.push_back(NomPapier(papier));
        o.IdentifiantsPapierDisponible.push_back(papier);
    }
    const auto& ids = o.IdentifiantsPapierDisponible;
    // A format the printer does not list is replaced in the options by A4 if it is offered,
    // otherwise by the first paper listed. The printer's settings are not touched, and an empty
    // list leaves the format as read.
    if (!ids.empty() && std::find(ids.begin(), ids.end(), o.FormatPapier) == ids.end()) {
        o.FormatPapier =
            std::find(ids.begin(), ids.end(), kPapierA4) != ids.end() ? kPapierA4 : ids.front();
    }
}

// Changes the printer's settings only; the options' CopiesTriees follows when ActualiserParametres
// reads the settings back.
void TCibleRapportImprimante::ChangerCopiesTriees(bool ACopiesTriees) {
    if (TReglagesPeripherique* reglages = ReglagesLisibles()) reglages->Assembler = ACopiesTriees;
}

void TCibleRapportImprimante::RestaurerParametres() {
    if (FNomSauvegarde.empty()) return;
    const auto imprimante = ImprimanteCourante();
    TReglagesPeripherique* reglages = ReglagesLisibles();
    if (imprimante && reglages != nullptr) {
        // Another printer chosen meanwhile keeps its own settings.
        if (imprimante->Nom == FNomSauvegarde) {
            *reglages = FReglagesSauvegardes;
            reglages->Orientation = FOrientationSauvegardee;
        }
    }
    // The backup serves once: it is dropped even when the printer has changed or cannot be read,
    // so a second call does nothing.
    FNomSauvegarde.clear();
}

// The limit itself is still accepted: with a limit of 50, 50 pages pass without a question and 51
// ask for one. A limit of zero or less turns the question off.
bool TCibleRapportImprimante::ConfirmerNombrePages(int ANombre) {
    const TOptionsCible& o = Options();
    if (!o.DeclencherAlerteCible || o.LimiteAlerteCible <= 0 || ANombre <= o.LimiteAlerteCible)
        return true;
    // With no message handler there is nobody to ask, so the printing goes on.
    if (!I_MessageSimple::GetGestionnaireMessageSimple()) return true;
    return I_MessageSimple::DemanderConfirmation(
               Format(ChargerChaineRessource(ImpressionCible_RS_MsgInfos), {ANombre}),
               ChargerChaineRessource(ImpressionCible_RS_Attention)) == kResultatOui;
}

// Only a job still active is aborted; a finished one is simply released.
void TCibleRapportImprimante::AbandonnerJobEnCours() {
    if (FJob && FJob->printerState() == QPrinter::Active) FJob->abort();
    FJob.reset();
}

bool TCibleRapportImprimante::Executer() {
    AbandonnerJobEnCours();
    // Pages already generated are used again; generation runs only when the report has none.
    if (Rapport().NombrePages() == 0) {
        Rapport().TitreInfoProgression(
            ChargerChaineRessource(ChainesImpression_RS_TxtCibleGenerationImage));
        Rapport().GenererPages();
    }
    Rapport().ValiderGenerationPage();
    TListeDocuments& documents = Documents();
    const bool parRessource = Options().UnDocumentParRessource;
    // With one document per resource the range covers all the pages of all the documents, and
    // ImprimerDocument picks out each one's own. Otherwise it is the first and last page numbers
    // given by the list.
    const int premiere = parRessource ? 1 : documents.NumeroPremierePage();
    const int derniere =
        parRessource ? documents.NombrePagesTotal() : documents.NumeroDernierePage();
    if (derniere <= 0 || premiere <= 0 || derniere < premiere) return false;
    // Asked once for the whole range, before any job exists, so that a refusal sends nothing to
    // the printer. Pages 3 to 7 count as 5, both ends included.
    if (!ConfirmerNombrePages(derniere - premiere + 1))
        throw EExceptionImpressionInterruption(
            ChargerChaineRessource(ImpressionUtil_RS_InterruptionImpression));
    Rapport().InitProgression(static_cast<std::uint32_t>(derniere - premiere + 1));
    const String& nomJob = Rapport().Options().NomDuJob;
    FTitreJob = nomJob;
    if (!parRessource) return ImprimerDocument(documents.DocumentUnique(), premiere, derniere);
    bool imprime = false;
    // Each accepted document becomes a job of its own, named after the report's job and the
    // document. One printed document is enough for a true result; an exception leaves the loop and
    // the following documents are not printed.
    for (std::int32_t i = 0; i < documents.Count(); ++i) {
        TDocument* document = documents.GetValeur(i);
        FTitreJob =
            Trim(nomJob).empty() ? document->NomEnAscii() : nomJob + u"_" + document->NomEnAscii();
        if (AccepteDocument(*document) && ImprimerDocument(*document, premiere, derniere))
            imprime = true;
    }
    return imprime;
}

// The angle that fits a page on the sheet as the printer is set: 90 for a portrait page on a
// landscape sheet, -90 for a landscape page on a portrait one.
int TCibleRapportImprimante::AngleRotation(TPrinterOrientation APage,
                                           TPrinterOrientation AImprimante) {
    if (APage == AImprimante) return 0;
    return AImprimante == poLandscape ? 90 : -90;
}

void TCibleRapportImprimante::TournerPeintre(QPainter& APeintre, int AAngle, TSize ATaille) {
    // A quarter turn about the top-left corner puts the page beside the
    // sheet; moving it back by the whole printable height (turned left)
    // or width (turned right) puts it wholly on the sheet again.
    if (AAngle < 0)
        APeintre.translate(0, ATaille.cy);
    else if (AAngle > 0)
        APeintre.translate(ATaille.cx, 0);
    // Qt applies the last transformation first, so points are turned, then shifted. On a 6000 x
    // 4000 area with an angle of 90, the point (x, y) lands on (6000 - y, x): the far corner
    // (4000, 6000) of a portrait page goes to (0, 4000).
    APeintre.rotate(AAngle);
}

// Expects FTitreJob to be set, as Executer does. A document without pages gives false before any
// job is made; failures afterwards come out as exceptions, with the job released.
bool TCibleRapportImprimante::ImprimerDocument(TDocument& ADocument, int APremiere, int ADerniere) {
    if (ADocument.Pages().IsEmpty()) return false;
    const auto imprimante = ImprimanteCourante();
    TReglagesPeripherique* reglages = ReglagesLisibles();
    if (!imprimante || reglages == nullptr)
        throw EExceptionImpression(
            ChargerChaineRessource(ChainesImpression_RS_ImpressionImpossible));
    // The job is held by the object and not by this call, so that AbandonnerJobEnCours can reach
    // it.
    FJob = std::make_unique<QPrinter>(
        QPrinterInfo::printerInfo(QString::fromStdU16String(imprimante->Nom)),
        QPrinter::HighResolution);
    QPrinter& job = *FJob;
    job.setCopyCount(std::max(1, reglages->Copies));
    job.setCollateCopies(reglages->Assembler);
    job.setColorMode(reglages->Couleur ? QPrinter::Color : QPrinter::GrayScale);
    job.setPageSize(TaillePageQt(*reglages));
    job.setPageOrientation(reglages->Orientation == poLandscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    job.setDocName(QString::fromStdU16String(FTitreJob));
    QPainter peintre;
    try {
        if (!peintre.begin(&job))
            throw EExceptionImpression(
                ChargerChaineRessource(ChainesImpression_RS_ImpressionImpossible));
        // Read after the paper size and orientation are set, because the printable rectangle
        // depends on them.
        const QRect zone = job.pageRect(QPrinter::DevicePixel).toRect();
        const TSize zoneDevice{zone.width(), zone.height()};
        bool premierePage = true;
        for (const TPage& page : ADocument.Pages().Items()) {
            if (page.FNumeroPage < APremiere || page.FNumeroPage > ADerniere) continue;
            const TMetafile* enregistrement = Rapport().GetPageApercu(page.FNumeroPage);
            if (enregistrement == nullptr) continue;
            // Starting the painter already opens the first sheet, so a new one is asked for only
            // before the following pages. Testing premierePage, and not the page number, keeps
            // skipped pages from producing blank sheets.
            if (!premierePage && !job.newPage()) {
                // The job was cancelled from outside.
                throw EExceptionImpressionInterruption(
                    ChargerChaineRessource(CibleImprimante_RS_NImprimePas));
            }
            premierePage = false;
            Rapport().TitreInfoProgression(
                ChargerChaineRessource(ChainesImpression_RS_TxtCibleImpression) + u" " +
                ChargerChaineRessource(ChainesImpression_RS_EnCours));
            // Saved and restored around each page, so that its rotation and scale do not add up
            // with those of the next.
            peintre.save();
            TournerPeintre(peintre, AngleRotation(page.FOrientation, reglages->Orientation),
                           zoneDevice);
            // The page was recorded at the printer's resolution as the list
            // knows it; replaying a recording scales it by the device's
            // resolution over the recording's, which is taken back.
            const QPicture& dessin = enregistrement->Enregistrement();
            // With a recording at 96 dots per inch and a printer at 600, replaying enlarges by
            // 6.25 and this factor of 0.16 brings it back to 1. Coming after TournerPeintre, it
            // leaves that method's shift in device pixels.
            peintre.scale(static_cast<double>(dessin.logicalDpiX()) / imprimante->Resolution.cx,
                          static_cast<double>(dessin.logicalDpiY()) / imprimante->Resolution.cy);
            peintre.drawPicture(0, 0, dessin);
            peintre.restore();
            Rapport().Progresser(1);
        }
        // The painter must be ended before the job's state is tested, since an error may only show
        // when the last page is closed.
        if (!peintre.end() || job.printerState() == QPrinter::Aborted ||
            job.printerState() == QPrinter::Error)
            throw EExceptionImpressionInterruption(
                ChargerChaineRessource(CibleImprimante_RS_NImprimePas));
        FJob.reset();
        return true;
    } catch (const EExceptionImpressionInterruption& e) {
        // An outside cancellation is told from other interruptions by its text alone, so the
        // throws above must keep using this same message. Only that case calls LibererPages; the
        // others leave the report's pages as they are.
        const bool annuleDehors =
            e.Message() == ChargerChaineRessource(CibleImprimante_RS_NImprimePas);
        if (peintre.isActive()) {
            // Aborting first keeps the end of painting from completing a partial job. The painter
            // must then be ended before FJob is released, because it paints on that object.
            job.abort();
            peintre.end();
        }
        FJob.reset();
        if (annuleDehors) Rapport().LibererPages();
        throw;
    } catch (...) {
        // The same clean-up for any other failure. When the painter could not start it is
        // inactive, and only the job is released.
        if (peintre.isActive()) {
            job.abort();
            peintre.end();
        }
        FJob.reset();
        throw;
    }
}

}  // namespace vx
