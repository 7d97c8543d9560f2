#pragma once
// TFicheApercuImp: the modal window that shows the pages a report
// generated for its preview before they go to their target: the current
// page on white paper at a zoom (20 to 240 %), a column of thumbnails, the
// navigation and zoom commands in the title bar, and the buttons that run
// the target and close. It never frees the report.
//
//   std::unique_ptr<TFicheApercuImp> apercu(CreerVXForm<TFicheApercuImp>(this));
//   apercu->AffecterRapport(&rapport);          // pages already generated
//   apercu->AffecterTypeCible(impCibleImprimante);
//   apercu->AfficherApercu();
//
// The zoom is kept per orientation in the report's options, the window's
// placement under "Print" and "poLandscape" or "poPortrait". A page lower
// or narrower than its box is centred in it; a larger one is dragged with
// the mouse. Ctrl with the wheel zooms; the wheel over the thumbnails
// turns the pages.

#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "printing/rapport/Rapport.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/icones/InfoChar.h"

namespace vx {

class TVXButton;
class TVXFlatBoutonImage;
class TVXLabel;
class TVXNumericEdit;
class TVXPanelTitre;
class TVXScrollBox;
class TVXSkinListe;
class TVXSkinPanel;
class TBitmap;

VX_RESOURCESTRING(ChainesImpression_RS_ImpressionTitreFiche, u"Aperçu avant impression");
VX_RESOURCESTRING(ChainesImpression_RS_PublicationTitreFiche, u"Aperçu avant génération");
VX_RESOURCESTRING(ChainesImpression_RS_Imprimer, u"Imprimer");
VX_RESOURCESTRING(ChainesImpression_RS_ImprimerMailer, u"Imprimer/Mailer");
VX_RESOURCESTRING(ChainesImpression_RS_Publier, u"Générer");
VX_RESOURCESTRING(ChainesImpression_RS_Envoyer, u"Envoyer");
VX_RESOURCESTRING(ChainesImpression_RS_Fermer, u"Fermer");
VX_RESOURCESTRING(ChainesImpression_RS_Sur, u"sur");
VX_RESOURCESTRING(ChainesImpression_RS_Configurer, u"Configurer");
VX_RESOURCESTRING(ChainesImpression_RS_BoutonZoomPlus, u"Zoom +");
VX_RESOURCESTRING(ChainesImpression_RS_BoutonZoomMoins, u"Zoom -");
VX_RESOURCESTRING(ChainesImpression_RS_BoutonZoomAjuste, u"Ajuster");
VX_RESOURCESTRING(ChainesImpression_RS_BoutonZoomLargeur, u"Ajuster sur la largeur");
VX_RESOURCESTRING(ChainesImpression_RS_BoutonZoom100, u"Taille réelle");
VX_RESOURCESTRING(ChainesImpression_RS_BoutonPremierePage, u"Première page");
VX_RESOURCESTRING(ChainesImpression_RS_BoutonPagePrec, u"Page précédente");
VX_RESOURCESTRING(ChainesImpression_RS_BoutonPageSuiv, u"Page suivante");
VX_RESOURCESTRING(ChainesImpression_RS_BoutonDernierePage, u"Dernière page");
VX_RESOURCESTRING(FicheImp_Apercu_RS_ErreurAffichageApercu,
                  u"Impossible d'afficher l'aperçu, une erreur s'est produite.");
VX_RESOURCESTRING(FicheImp_Apercu_RS_TitreApercuImpossible, u"Aperçu impossible");
VX_RESOURCESTRING(FicheImp_Apercu_RS_CadreReserveAMaileva,
                  u"CADRE ENVELOPPE RÉSERVÉ À MAILEVA\r\nAdresse, référence de suivi");

// The key path and sub-keys of the window's placement.
inline constexpr const char16_t* kCheminPositionApercu = u"Print";
inline constexpr const char16_t* kSuffixeApercuPaysage = u"poLandscape";
inline constexpr const char16_t* kSuffixeApercuPortrait = u"poPortrait";

// The first-show size: a share of the main window, at most these pixels.
inline constexpr double kPartPaysage = 0.85, kPartPortrait = 0.95;
inline constexpr int kLargeurMaxPaysage = 1098, kHauteurMaxPaysage = 739;
inline constexpr int kLargeurMaxPortrait = 839, kHauteurMaxPortrait = 889;

class TFicheApercuImp : public TVXSkinForm {
public:
    explicit TFicheApercuImp(TComponent* AOwner);
    ~TFicheApercuImp() override;

    // A report without page is not taken.
    void AffecterRapport(TRapport* ARapport);
    void AffecterTypeCible(TypeCibleRapport ATypeCible);
    // Without a report: an information box and False. Otherwise shown
    // modally: True when closed with the OK result.
    bool AfficherApercu();
    // Nothing without a report, for a page out of the report or without
    // recording.
    void AfficherPage(int ANum, bool AActualiserMiniatures);

    int PageCourante() const { return FPageCourante; }
    int Zoom() const { return FZoom; }
    const TRect& RectPage() const { return FRectPage; }
    // The page as last rendered, and its place in the scroll box.
    const TBitmap& ImagePage() const { return *FImage; }
    TPoint PositionImage() const;
    int PremierePageImpression() const { return FPremierePageImpression; }
    int DernierePageImpression() const { return FDernierePageImpression; }

    // The whole-page and page-width zooms of the current page.
    int ZoomAjuste() const;
    int ZoomLargeur() const;

    // Draws row ARow's thumbnail (page ARow + 1) into ARect of ACanvas.
    void DessinerMiniature(TCanvas& ACanvas, int ARow, const TRect& ARect);
    // The postal service's envelope frame at the current zoom.
    void DessinerCadreMaileva(TCanvas& ACanvas) const;

    // The form's components.
    TVXPanelTitre* PaletteOutil = nullptr;
    TVXLabel* LblPage = nullptr;
    TVXFlatBoutonImage* BoutonPremierePage = nullptr;
    TVXFlatBoutonImage* BoutonPagePrec = nullptr;
    TVXFlatBoutonImage* BoutonPageSuiv = nullptr;
    TVXFlatBoutonImage* BoutonDernierePage = nullptr;
    TVXNumericEdit* EditPage = nullptr;
    TVXFlatBoutonImage* BoutonZoomAjuste = nullptr;
    TVXFlatBoutonImage* BoutonZoom100 = nullptr;
    TVXFlatBoutonImage* BoutonZoomLargeur = nullptr;
    TVXFlatBoutonImage* BoutonZoomMoins = nullptr;
    TVXFlatBoutonImage* BoutonZoomPlus = nullptr;
    TVXNumericEdit* EditZoom = nullptr;
    TVXSkinPanel* PaletteBouton = nullptr;
    TVXButton* BoutonImprimer = nullptr;
    TVXFlatBoutonImage* BoutonOutilImpression = nullptr;
    TVXButton* BoutonFermer = nullptr;
    TVXScrollBox* SBApercu = nullptr;
    TWinControl* Image1 = nullptr;
    TVXSkinListe* ListeMiniatures = nullptr;
    // The thumbnail list's two texts: the zoom, and "Page n sur N".
    TVXLabel* LblZoomMiniatures = nullptr;
    TVXLabel* LblPageMiniatures = nullptr;

    // The commands.
    void BoutonPremierePageClick();
    void BoutonPagePrecClick();
    void BoutonPageSuivClick();
    void BoutonDernierePageClick();
    void EditPageChange();
    void ListeMiniaturesSelection();
    void BoutonZoomPlusClick();
    void BoutonZoomMoinsClick();
    void BoutonZoom100Click();
    void BoutonZoomAjusteClick();
    void BoutonZoomLargeurClick();
    void EditZoomChange();
    void BoutonApercuOuImprimerClick();
    void BoutonOutilImpressionClick();
    void Image1MouseDown(int X, int Y);
    void Image1MouseMove(int X, int Y);
    void Image1MouseUp();

    void AjusterAEcran() override {}

protected:
    void AvantAjustement() override;
    void DoClose(TCloseAction& AAction) override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) override;

private:
    void CreerComposants();
    void CreerBarreOutils();
    TVXFlatBoutonImage* CreerBouton(const char16_t* ANom, TypeCodeChar AGlyphe,
                                    const ChaineRessource& AHint, TWinControl* AParent);
    void RelacherModes();
    void Redessiner() { AfficherPage(FPageCourante, false); }
    void RendrePage(int ANum, bool AActualiserMiniatures);
    // The left and top non-printable margins in screen pixels.
    TPoint MargesEcran() const;
    // The current page's size in hundredths of millimetres.
    TSize TaillePageCentiemes(int ANum) const;
    TPrinterOrientation Orientation() const;
    void MettreAJourCurseur();
    int DernierePage() const;

    TRapport* FRapport = nullptr;
    int FPageCourante = 0;
    TRect FRectPage;
    int FZoom = 100;
    int FPremierePageImpression = 1;
    int FDernierePageImpression = 1;
    TypeCibleRapport FTypeCible = impCibleAucune;
    bool FGlisserEnCours = false;
    TPoint FDernierPointSouris;
    std::unique_ptr<TBitmap> FBitmapMiniature;
    std::unique_ptr<TBitmap> FImage;
    bool FActualisationMiniatures = false;
};

}  // namespace vx
