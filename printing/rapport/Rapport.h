#pragma once
// The report: lays its printables out in blocks, page after page, frames
// each page (header line, footer lines, copyright, copies for cutting, page
// numbers) and hands the pages to its current target. Pages are
// recordings at the target's resolution; their canvases exist only while
// the pages are generated. Everything is in device pixels of the target,
// with the process-wide current unit converter, which the report owns
// while it generates: one report generates at a time, on the UI thread.

#include <memory>
#include <utility>
#include <vector>

#include "foundation/progression/IProgression.h"
#include "foundation/streams/BytesStream.h"
#include "printing/rapport/Imprimable.h"

namespace vx {

VX_RESOURCESTRING(ImpressionUtil_RS_InterruptionImpression, u"Interruption impression utilisateur");
VX_RESOURCESTRING(ImpressionMecanisme_RS_BlocVerrouille,
                  u"Bloc verrouillé demandé pour impression");
VX_RESOURCESTRING(ImpressionMecanisme_RS_CreationCourrierEnvoyes, u"Création des archives...");
VX_RESOURCESTRING(ChainesImpression_RS_Page, u"Page");
VX_RESOURCESTRING(ImpressionMecanisme_RS_Copyright, u"© Velmont");

// The PDF of one document, and its recipients, handed to the archives.
struct TArchiveDocument {
    std::unique_ptr<TBytesStream> Flux;
    TypeListe<TypeDestinataireImpressionCourrier> Destinataires;
};
using TypeDictionnaireArchives = std::vector<TArchiveDocument>;

class TRapport {
public:
    // Archives are handed over as soon as their PDFs pass this many bytes.
    static constexpr std::int64_t kTailleLotArchives = 100'000'000;

    TRapport();
    virtual ~TRapport();
    TRapport(const TRapport&) = delete;
    TRapport& operator=(const TRapport&) = delete;

    TOptionsRapport& Options() { return *FOptions; }
    TReservationRectsNumeroPage& ReservationRectsNumeroPage() {
        return *FReservationRectsNumeroPage;
    }
    TRepartiteurBloc& RepartiteurBloc() { return *FRepartiteurBloc; }
    TListeCibleRapport& ListeCibles() { return FListeCibles; }

    // The caller keeps the target.
    void SetCibleRapport(TCibleRapport* ACibleRapport, TypeCibleRapport ATypeCibleRapport);
    TCibleRapport* CibleCourante() const { return FCibleCourante; }
    TypeCibleRapport TypeCibleCourante() const { return FTypeCibleCourante; }
    // The report owns the source; its position in the list.
    int AjouterSourceImprimable(std::unique_ptr<TSourceImprimable> ASourceImprimable);
    void ViderSourcesImprimable();
    int NbSources() const { return static_cast<int>(FSourcesImprimable.size()); }
    TSourceImprimable* GetSource(int ANum) const;
    void SetProgression(RefPtr<IProgression> AProgression) {
        FProgression = std::move(AProgression);
    }

    // Generates when needed, then runs the current target; True when the
    // target succeeded. The pages are always released afterwards.
    bool Lancer();
    virtual void GenererPages();
    // Pages become read-only recordings.
    void ValiderGenerationPage();
    void LibererPages();
    virtual void Generer(bool AEnTeteSeul);
    virtual void ArchiverDocuments(TypeDictionnaireArchives& ADictionnaire) { (void)ADictionnaire; }
    virtual void CreerArchives();
    virtual bool EstImpressionArchivee() { return false; }
    virtual bool LireOptions(const TProprietes& AProprietes);
    // False when any step failed.
    virtual bool EcrireOptions(TProprietes& AProprietes);
    virtual double GetMargeMailevaEnCm() { return 1.3; }
    virtual TypeDestinataireMaileva GetChampsIndividuMaileva(
        const TypeDestinataireImpressionCourrier& ADestImpression, int ACategorie, bool AAvecPays);

    // Preview.
    void LancerApercu();
    void LibererApercu();
    bool EstApercu() const { return FEstApercu; }
    void SetRangePage(int APremierePage, int ADernierePage);
    // 1-based; null beyond the last page.
    TMetafile* GetPageApercu(int ANum) const;
    TCanvas* GetCanvasApercu(int ANum) const;
    int NombrePages() const { return static_cast<int>(FListePages.size()); }

    // For the printables.
    // Raises "Bloc verrouillé demandé pour impression" while one is
    // reserved; null when no block of that size fits on this page.
    TBlocImpression* GetBloc(const TGouttieres* AGouttieres, const TSize& ATailleBloc,
                             bool AForceAGauche);
    void ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge);
    void AppliquerBlocAdaptatif(const TBlocImpression& ABloc);
    TSize DecoupageRegulierDeLaPage(int ANbBlocsX, int ANbBlocsY,
                                    const TGouttieres* AGouttieres) const;
    static TSize DecoupageRegulier(int ANbBlocsX, int ANbBlocsY, const TGouttieres* AGouttieres,
                                   const TSize& ATaille);
    void NouvellePage(bool APremierePage);
    void NouvellePageBlanche();
    // Null beyond the list.
    TImprimable* GetImprimable(int ANum) const;
    int NbImprimables() const { return static_cast<int>(FImprimables.size()); }
    TImprimable* ImprimableCourant() const { return FImprimableCourant; }

    // Progress; nothing without an indicator (a report without one cannot
    // be stopped).
    void InitProgression(std::uint32_t AMax);
    // Raises EExceptionImpressionInterruption when the user asked to stop.
    void Progresser(std::uint32_t AVariation);
    void TitreInfoProgression(const String& ATextTitre);
    void MasquerProgression();
    void AfficherProgression();

    // The page zone and the free position (device pixels).
    TPoint OriginePage() const { return FOriginePage; }
    TSize TaillePage() const { return FTaillePage; }
    void SetTaillePage(TSize ATaille) { FTaillePage = ATaille; }
    TPoint PosBlocLibre() const { return FPosBlocLibre; }
    int PosLigneLibreY() const { return FPosLigneLibreY; }
    int HauteurReelPiedPage() const { return FHauteurReelPiedPage; }
    TPrinterOrientation SauvegardeOrientation() const { return FSauvegardeOrientation; }

    // The PDF of one document (the caller owns the stream).
    virtual std::unique_ptr<TBytesStream> GenererStreamPDFDocument(TDocument& ADocument,
                                                                   bool APourArchivage);

    // The canvas pages are drawn on: the page buffer's when there is one,
    // else the last page's; null when none.
    TCanvas* CanvasCourant() const;

protected:
    // Page frame.
    void CalculerZonesPage();
    void PreparerNouvellePage();
    void TerminerPage();
    void NumeroterPages();
    void RepeterPourMassicotage();
    void ReinitialiserPositions();
    void AnnulerDernierePage();

private:
    friend class TImprimable;
    bool ImprimerSource(TSourceImprimable* ASource, TBlocImpression*& ABloc, bool& AContenu,
                        bool& ADebutPage, bool& AModeRenvois, bool& APageAnnulee);
    void LibererConvertisseur();
    std::pair<String, String> TextesEntete();

    TBlocImpression FBloc;
    bool FBlocEstReserve = false;
    std::unique_ptr<TMetafile> FMetafileTampon;
    std::unique_ptr<TMetafileCanvas> FCanvasTampon;
    std::unique_ptr<TReservationRectsNumeroPage> FReservationRectsNumeroPage;
    bool FGenerationEnCours = false;
    RefPtr<IProgression> FProgression;
    std::vector<TImprimable*> FImprimables;
    std::vector<std::unique_ptr<TSourceImprimable>> FSourcesImprimable;
    std::unique_ptr<TRepartiteurBloc> FRepartiteurBloc;
    TCibleRapport* FCibleCourante = nullptr;
    TypeCibleRapport FTypeCibleCourante = impCibleAucune;
    TListeCibleRapport FListeCibles;
    std::unique_ptr<TOptionsRapport> FOptions;
    TImprimable* FImprimableCourant = nullptr;
    bool FPremierePage = false;
    std::vector<std::unique_ptr<TMetafile>> FListePages;
    std::vector<std::unique_ptr<TMetafileCanvas>> FListeCanevasPages;
    // Pages already closed (closing the same page again does nothing).
    int FPagesTerminees = 0;
    TPoint FOriginePage;
    TSize FTaillePage;
    TPoint FOriginePourNouvellePage;
    TSize FTaillePourNouvellePage;
    TSize FTaillePapier;
    int FHauteurReelPiedPage = 0;
    int FHauteurPiedDePagePersonnalise = 0;
    TPoint FPosBlocLibre;
    int FPosLigneLibreY = 0;
    TPoint FAnciennePosBlocLibre;
    int FAnciennePosLigneLibreY = -1;
    TPoint FDernierePagePosBlocLibre;
    int FDernierePagePosLigneLibreY = -1;
    TPrinterOrientation FSauvegardeOrientation = poPortrait;
    bool FEstApercu = false;
    std::unique_ptr<TConvertisseurUnitesImp> FConvertisseur;
};

}  // namespace vx
