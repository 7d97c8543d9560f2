#pragma once
// The printer target: sends a report's pages to the current printer of the
// printer list. Before generation it pushes the printer options into the
// printer's device settings (keeping a copy, given back only to the
// printer it came from when the pages are released); pages are recorded at
// the printer's resolution, confirmed above a page count, and printed as
// one job (or one job per document), a page of the other orientation
// turned a quarter so that it lies wholly on the sheet.

#include <memory>

#include "printing/rapport/Rapport.h"

class QPrinter;
class QPainter;

namespace vx {

VX_RESOURCESTRING(ImpressionCible_RS_MsgInfos,
                  u"Vous avez lancé une impression de %d pages. Confirmez-vous cette impression ?");
VX_RESOURCESTRING(ImpressionCible_RS_Attention, u"Attention !");
VX_RESOURCESTRING(ChainesImpression_RS_TxtCibleImpression, u"Impression");
VX_RESOURCESTRING(ChainesImpression_RS_EnCours, u"en cours...");
VX_RESOURCESTRING(CibleImprimante_RS_NImprimePas, u"L'imprimante n'imprime pas actuellement");

// The paper number of a size of its own (lengths then come from the
// settings).
inline constexpr std::int16_t kPapierPersonnalise = 256;
inline constexpr std::int16_t kPapierA4 = 9;

class TCibleRapportImprimante : public TCibleRapport {
public:
    explicit TCibleRapportImprimante(TRapport& ARapport);
    ~TCibleRapportImprimante() override;

    TOptionsCibleImprimante& OptionsImprimante() const {
        return static_cast<TOptionsCibleImprimante&>(Options());
    }

    TSize GetTailleZoneImprimable() override;
    void CalculerTaillesPage(TSize& ATaille) override;
    std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
    void CreerPage(std::unique_ptr<TMetafile>& AMetafile,
                   std::unique_ptr<TMetafileCanvas>& ACanvas) override;
    void PreparerGeneration() override;
    void ChangerOrientation(TPrinterOrientation AOrientation) override;
    void ActualiserParametres(bool& AFormatModifie) override;
    void RestaurerParametres() override;
    bool Executer() override;
    bool EstNoirEtBlanc() override { return OptionsImprimante().NoirEtBlanc; }
    bool EstLisibiliteNoirEtBlanc() override { return OptionsImprimante().LisibiliteNoirEtBlanc; }

    // Asked before each document when one document per resource is printed.
    virtual bool AccepteDocument(TDocument& ADocument) {
        (void)ADocument;
        return true;
    }
    // Used by the preview after the print dialog.
    void ChangerCopiesTriees(bool ACopiesTriees);

    // The saved copy of the printer's settings (empty name: none).
    const String& NomImprimanteSauvegardee() const { return FNomSauvegarde; }
    // The title of the last job begun.
    const String& TitreJob() const { return FTitreJob; }

    // The quarter turn a page of orientation APage needs on a printer set
    // to AImprimante, in degrees (0, 90 or -90); the painter is turned and
    // moved by the whole printable width or height, so that the page lies
    // on the sheet. ATaille: the printable area in device pixels.
    static int AngleRotation(TPrinterOrientation APage, TPrinterOrientation AImprimante);
    static void TournerPeintre(QPainter& APeintre, int AAngle, TSize ATaille);

protected:
    // One print job of the document's pages within the range; False when
    // the document has no page.
    virtual bool ImprimerDocument(TDocument& ADocument, int APremiere, int ADerniere);
    // True when no confirmation is needed or the user agreed.
    bool ConfirmerNombrePages(int ANombre);

private:
    void AbandonnerJobEnCours();

    String FNomSauvegarde;
    TReglagesPeripherique FReglagesSauvegardes;
    TPrinterOrientation FOrientationSauvegardee = poPortrait;
    String FTitreJob;
    std::unique_ptr<QPrinter> FJob;
};

// The size of a paper, in tenths of millimetres, portrait; from the paper
// number, or the settings' lengths for a paper of its own or one unknown.
TSize TaillePapier10eMm(const TReglagesPeripherique& AReglages);
// The name the print system gives a paper number (empty when unknown).
String NomPapier(std::int16_t APapier);

}  // namespace vx
