#pragma once
// The measures of a table cell's content kept for one pass of table
// layouts, by the rect and walk state they were taken from, so that
// nested tables cost a few layouts per cell and width instead of a number
// that doubles with each level.
//
// A table lays each cell out twice, in the room the table has and then in
// its column's width, and the layout of a cell lays out the tables it
// holds, which do the same: nested N deep, the innermost cell was laid out
// 2^N times, at widths that mostly repeat (the second layout of a table is
// at its natural width, where its cells were laid out already) and
// otherwise stay among the widths the page allows (a bordered table in a
// cell is laid out a pixel short of its natural width, so each level
// gives the next new widths). Only cells that hold a table keep measures.
//
// A pass is the layout of an outermost table with everything it holds
// (THtmlDocument::FPasseTables): all of it is measured, nothing painted.
// What a layout of a cell's content gives depends on the rect, the draw
// options, the list state and whether text happened (the walk inherits
// them), the cell's style (selected just before), and on the nodes inside
// only through what the layout itself writes first: a layout asked again
// from the same start gives what it gave. What it leaves in the document
// is kept with it: the font, the colours and the current node of the last
// style it selected, the overflow flag and the brush where it set them,
// and, when the cell's line records were started for it (an aligned cell
// at its final width), the lines it recorded.
//
// What the nodes inside hold is what the last layout that ran left. Once
// the pass is laid out, each cell whose last layout asked was given from
// memory is laid out again from that start, outermost first, down the
// layouts that were kept (TTableManager::Finaliser): the content then
// holds what the last layout of each cell wrote, as if every layout had
// run. Content that the kept layouts do not reach (a nested table left no
// room, what lies past a cut) keeps what an earlier layout that ran left
// there, not always what the last of all to reach it would have: no
// result depends on it and nothing paints it.
//
// Not given back: the brush each node inside notes during a measure for a
// later repaint (FBckUpBrushColor); the painting notes it again.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ui/html/DrawHTML.h"

namespace vx {

class TMesuresCellule {
public:
    // What one layout of a cell's content gave: whether it all fitted, the
    // right edge it reached, where the pen ended, the height of the line
    // still open there (0 at a line's start), and the inline the walk
    // ended in.
    struct TResultat {
        bool Ok = false;
        int MaxX = 0;
        TPosHtml Fin;
        int LigneOuverte = 0;
        const THtmlContent* DernierInline = nullptr;
    };

    // Where a layout starts from: its rect and the walk's state.
    struct TDepart {
        TRect Rect;
        TypeDrawOptions Options;
        THtmlBlock* CurrentUlOl = nullptr;
        int LiCounter = 0;
        int LiLeftSpace = 0;
        int LiIndent = 0;
        bool OlSequence = false;
        bool TextHappened = false;
        friend bool operator==(const TDepart&, const TDepart&) = default;
    };
    static TDepart DepartDe(const THtmlDocument& ADocument, const TRect& ARect);
    // Puts the walk's state of ADepart back in the document.
    static void Reprendre(THtmlDocument& ADocument, const TDepart& ADepart);

    // A layout of the content is asked (ASequence: the document's count of
    // table layouts and cell layouts, THtmlDocument::FSequenceTables), with
    // the line records or without. True, with AResultat, when a layout
    // from that start ran in this pass and, for records started afresh,
    // recorded its lines: the document and the cell's records are then
    // left as that layout left them.
    bool Demander(THtmlDocument& ADocument, THtmlBlock& ACellule, const TRect& ARect, bool ALignes,
                  std::uint64_t ASequence, TResultat& AResultat);
    // Around the layout that runs when Demander gave nothing.
    void Debuter(const THtmlDocument& ADocument, std::uint64_t ASequence);
    void Noter(const THtmlDocument& ADocument, const THtmlBlock& ACellule,
               const TResultat& AResultat);

    // The last layout asked in this pass: its start, whether with the line
    // records, and when it was asked; false when none was.
    bool DerniereDemande(const THtmlDocument& ADocument, TDepart& ADepart, bool& ALignes,
                         std::uint64_t& ASequence) const;
    // True when the content holds what the last layout asked wrote.
    bool ContenuAJour() const;
    // The counts between which the layout whose writes the content holds
    // ran: the tables it laid out have their last layout in between.
    std::uint64_t DebutContenu() const { return FContenuDebut; }
    std::uint64_t FinContenu() const { return FContenuFin; }

private:
    struct THachage {
        std::size_t operator()(const TDepart& ADepart) const;
    };
    // What a layout gave and left.
    struct TMesure {
        TResultat Resultat;
        bool Teste = false;
        bool Debordement = false;
        bool FondChange = false;
        TColor Fond;
        TColor Brosse;
        TColor CouleurPolice;
        THtmlContent* Courant = nullptr;
        TPoliceHtml Police;
        TSizeHtml TailleEspace;
        // The lines it recorded in the cell, when the records were started
        // for it, and the cell's count of words it left.
        bool LignesNotees = false;
        std::vector<TypeLineInfo> Lignes;
        int Mots = 0;
    };
    void Ouvrir(const THtmlDocument& ADocument);

    std::uint64_t FPasse = 0;
    std::unordered_map<TDepart, TMesure, THachage> FMesures;
    // The last layout asked.
    bool FDemande = false;
    TDepart FDerniere;
    bool FDerniereAvecLignes = false;
    std::uint64_t FDerniereSequence = 0;
    // The layout that ran last, whose writes the content holds.
    bool FContenu = false;
    TDepart FContenuDepart;
    std::uint64_t FContenuDebut = 0;
    std::uint64_t FContenuFin = 0;
    // The document's counts and the start of the layout that runs.
    TDepart FEnCours;
    std::uint64_t FTestsAvant = 0;
    std::uint64_t FFondsAvant = 0;
};

}  // namespace vx
