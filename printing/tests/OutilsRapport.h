/*
 * Gives report tests both ends of a print run: a printable fed from a table, and an image target
 * that notes what it was asked to run. During layout the printable reports the current element's
 * size, draws it and moves on, logging zones, blocks, pages and texts in public vectors. What was
 * really painted is checked separately, by replaying a page's recorded picture on a paint device
 * whose engine keeps the texts and their boxes. A popen wrapper and a substring counter serve
 * checks on the output of commands.
 */
#pragma once
// Helpers of the report's tests: a printable drawn from a table of
// elements, an image target that counts its runs, a device that notes the
// texts a page recording draws (with their boxes), and a run of the PDF
// readers (pdftotext, pdfinfo, qpdf).

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "printing/rapport/CiblesPdf.h"
#include "printing/rapport/Rapport.h"

namespace vx::tests {

// One element of a TImprimableEssai.
struct TElementEssai {
    TElementEssai(TSize ATaille, String ATexte, bool ADessine = true,
                  std::uint8_t ADrapeaux = kBlocGarderLigneLibre, std::function<void()> AEchec = {})
        : Taille(ATaille),
          Texte(std::move(ATexte)),
          Dessine(ADessine),
          Drapeaux(ADrapeaux),
          Echec(std::move(AEchec)) {}

    TSize Taille;
    String Texte;
    bool Dessine;
    std::uint8_t Drapeaux;
    // Raised while drawing (EExceptionImpressionErreur, EAbortImpressionSource).
    std::function<void()> Echec;
    // The document the element's page belongs to.
    String Document;
};

class TImprimableEssai : public TImprimable {
public:
    TImprimableEssai(TRapport& ARapport, std::vector<TElementEssai> AElements)
        : TImprimable(ARapport), Elements(std::move(AElements)) {
        // Tests change Options() right after construction, so the options object has to be in
        // place here.
        SetOptions(std::make_unique<TOptionsImprimable>());
    }

    bool ImprimerBloc(TBlocImpression& ABloc, bool) override {
        const TElementEssai& e = Elements[FCourant];
        // Noted before the hook and the failure can throw, so Zones may hold more entries than
        // Blocs.
        Zones.push_back({Rapport().OriginePage(), Rapport().TaillePage()});
        if (AvantDessin) AvantDessin(ABloc);
        // A throw here, or in AvantDessin, skips everything below: the element leaves no entry in
        // Blocs, Pages or Dessines.
        if (e.Echec) e.Echec();
        Blocs.push_back(ABloc.Rect());
        Pages.push_back(Rapport().NombrePages());
        if (!e.Document.empty()) FNoms[Rapport().NombrePages()] = e.Document;
        // Written second under the same page key, so NomDocument wins over the element's own
        // Document. With several elements on a page, the last one to write decides.
        if (NomDocument) FNoms[Rapport().NombrePages()] = NomDocument();
        if (e.Dessine && !e.Texte.empty()) {
            ABloc.Canvas()->Font.SetSize(12);
            ABloc.Canvas()->FondOpaque = false;
            ABloc.Canvas()->TextOut(ABloc.Rect().Left, ABloc.Rect().Top, e.Texte);
            Dessines.push_back(e.Texte);
        }
        // Reports what the table says, not what was painted: an element with Dessine true and no
        // text returns true but adds nothing to Dessines.
        return e.Dessine;
    }
    void ElementSuivant() override { ++FCourant; }
    bool EstTermine() override { return FCourant >= Elements.size(); }
    TSize GetTailleBloc(bool, bool, std::uint8_t& AFlags) override {
        // The index is clamped to the last element: with three elements and FCourant at 3, it
        // reads index 2.
        const TElementEssai& e = Elements[std::min(FCourant, Elements.size() - 1)];
        AFlags = e.Drapeaux;
        return e.Taille;
    }
    // Only the cursor goes back. The logs keep growing, so a printable run for three sources has
    // three entries per drawn element.
    void Reinitialiser() override { FCourant = 0; }
    int HauteurMinimaleBloc(const TBlocImpression&) override { return HauteurMinimale; }
    void Terminer() override { ++NbTerminer; }
    void GetNomDocument(std::uint32_t ANumeroPage, String& ANom) override {
        // A page with no recorded name gets an empty one.
        auto trouve = FNoms.find(ANumeroPage);
        ANom = trouve == FNoms.end() ? String() : trouve->second;
    }
    bool AccepteSource(TSourceImprimable* ASource) override {
        SourcesVues.push_back(ASource);
        return true;
    }

    std::vector<TElementEssai> Elements;
    std::function<void(TBlocImpression&)> AvantDessin;
    // The document of the page being drawn on, when given.
    std::function<String()> NomDocument;
    std::vector<TRect> Blocs;
    std::vector<int> Pages;
    std::vector<std::pair<TPoint, TSize>> Zones;
    std::vector<String> Dessines;
    std::vector<TSourceImprimable*> SourcesVues;
    int NbTerminer = 0;
    int HauteurMinimale = 0;

private:
    std::size_t FCourant = 0;
    std::map<std::uint32_t, String> FNoms;
};

// A custom-size image target (pixels of a 96-dpi screen) that succeeds.
class TCibleEssai : public TCibleRapportImage {
public:
    TCibleEssai(TRapport& ARapport, int ALargeurEcran, int AHauteurEcran)
        : TCibleRapportImage(ARapport) {
        OptionsImage().RenduImage.FormatDocument = impPersonnalise;
        OptionsImage().RenduImage.SetTailleDocumentPersonnaliseX(ALargeurEcran);
        OptionsImage().RenduImage.SetTailleDocumentPersonnaliseY(AHauteurEcran);
    }
    bool Executer() override {
        ++NbExecuter;
        PagesAExecuter = Rapport().NombrePages();
        // Copied during the run, because the target's documents are already emptied when Lancer
        // returns.
        for (std::int32_t i = 0; i < Documents().Count(); ++i)
            for (const auto& d : Documents().GetValeur(i)->Destinataires().Items())
                Destinataires.push_back(d.Nom);
        return true;
    }
    int NbExecuter = 0;
    // Stays at -1 until Executer runs, which tells a target that never ran from one that ran with
    // zero pages.
    int PagesAExecuter = -1;
    std::vector<String> Destinataires;
};

// A text a recording draws, with its box in the recording's pixels.
struct TTexteDessine {
    std::string Texte;
    QRectF Boite;
};

// A device that notes the texts drawn on it.
class TReleveTextes : public QPaintDevice {
public:
    TReleveTextes(int ALargeur, int AHauteur) : FLargeur(ALargeur), FHauteur(AHauteur) {}
    QPaintEngine* paintEngine() const override { return &FMoteur; }
    std::vector<TTexteDessine> Textes;

    // Every text of a page.
    static std::vector<TTexteDessine> DeLaPage(const TMetafile& APage) {
        TReleveTextes releve(APage.Width(), APage.Height());
        QPainter peintre(&releve);
        peintre.drawPicture(0, 0, APage.Enregistrement());
        peintre.end();
        return releve.Textes;
    }

protected:
    int metric(PaintDeviceMetric AMesure) const override {
        switch (AMesure) {
            case PdmWidth:
                return FLargeur;
            case PdmHeight:
                return FHauteur;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                // metric() returns an int, so Qt expects this ratio multiplied by its fixed scale;
                // the 1 is the real ratio.
                return 1 * QPaintDevice::devicePixelRatioFScale();
            default:
                return 1;
        }
    }

private:
    class TMoteur : public QPaintEngine {
    public:
        // AllFeatures makes QPainter hand text over in logical coordinates instead of emulating
        // transforms, which is why drawTextItem maps the box itself.
        explicit TMoteur(TReleveTextes& AReleve) : QPaintEngine(AllFeatures), FReleve(AReleve) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        // Pixmaps and polygons are dropped, as only text is recorded.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& APoint, const QTextItem& AItem) override {
            const QFontMetricsF mesures(AItem.font());
            // APoint lies on the baseline, so the top of the box is one ascent higher: y 50 with
            // an ascent of 12 gives a top of 38.
            const QRectF boite(APoint.x(), APoint.y() - mesures.ascent(),
                               mesures.horizontalAdvance(AItem.text()), mesures.height());
            // A text outside the clip is not seen.
            if (painter()->hasClipping() && !painter()->clipBoundingRect().intersects(boite))
                return;
            // The clip test above compares logical coordinates on both sides; the box is mapped to
            // device pixels only when stored.
            FReleve.Textes.push_back(
                {AItem.text().toStdString(), painter()->transform().mapRect(boite)});
        }
        Type type() const override { return User; }

    private:
        TReleveTextes& FReleve;
    };

    int FLargeur, FHauteur;
    // Mutable because paintEngine() is const but has to return a non-const engine.
    mutable TMoteur FMoteur{*this};
};

// The standard output of a command, and its exit status.
struct TSortie {
    std::string Texte;
    int Statut = -1;
};

inline TSortie Executer(const std::string& ACommande) {
    TSortie sortie;
    // Error output is merged into the same pipe, so messages a tool writes to stderr also end up
    // in Texte.
    FILE* tube = ::popen((ACommande + " 2>&1").c_str(), "r");
    if (tube == nullptr) return sortie;
    char tampon[4096];
    std::size_t lus;
    while ((lus = std::fread(tampon, 1, sizeof tampon, tube)) > 0) sortie.Texte.append(tampon, lus);
    // pclose returns the wait status, not the bare exit code: success is 0, while an exit code of
    // 1 reads as 256 on Linux. If popen fails, Statut keeps its -1.
    sortie.Statut = ::pclose(tube);
    return sortie;
}

// Counts matches that do not overlap, since the search resumes after the whole match: "aa" is
// found twice in "aaaa".
inline std::size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
    std::size_t n = 0;
    for (std::size_t p = ATexte.find(AMotif); p != std::string::npos;
         p = ATexte.find(AMotif, p + AMotif.size()))
        ++n;
    return n;
}

}  // namespace vx::tests
