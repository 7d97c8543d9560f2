// What the grid offers a developer: the paint spy and its commands, the
// paint procedures of one cell, and an HTML report of the columns and
// column groups.

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Format.h"
#include "ui/grid/colonnes/BoutonTitre.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/HTMLUtils.h"
#include "ui/lists/CanvasExportCSV.h"

namespace vx {

namespace {

// Builds what a debugger asks of the grid: a command list, the list of procedures that paint a
// cell, and HTML tables describing columns and groups. The commands either flip the paint spy or
// measure data cells one by one; the measurement redraws each cell into a capture canvas and reads
// how many procedures were recorded in FProceduresPeinture. That list is cleared for every cell,
// so its count has to be read before the next cell is recorded. The report is separate: it reads
// the column lists, the layout and the groups, and files its HTML under debug categories.
constexpr StringView kActiverEspion = u"Activer espion structure peintures";
constexpr StringView kDesactiverEspion = u"Désactiver espion structure peintures";
constexpr StringView kPireCellule = u"ClampInView pire cellule";

// The thirteen headings follow the order in which GetInfosDebug appends the cells of a row; a
// column added here needs its cell at the same place there.
constexpr StringView kEnteteColonnes =
    u"<table border=\"1\"><tr><th>Rang</th><th>Numero</th><th>Nom</th><th>Long</th>"
    u"<th>Court</th><th>DPI96</th><th>Largeur</th><th>LuePersistance</th>"
    u"<th>TInfoColonne</th><th>BtnPop</th><th>BtnAct</th><th>BtnPrm</th><th>Rect</th></tr>";
constexpr StringView kEnteteGroupes =
    u"<table border=\"1\"><caption>Groupes de colonnes</caption><tr><th>ID</th><th>Titre</th>"
    u"<th>Rect</th><th>BtnPop</th><th>BtnAct</th><th>BtnPrm</th><th>NomsColonnes</th>"
    u"<th>Row</th></tr>";
constexpr StringView kFinTable = u"</table>";
constexpr StringView kCelluleTexte = u"<td>%s</td>";
constexpr StringView kCelluleNombre = u"<td>%d</td>";
constexpr StringView kSansInfoColonnes =
    u"<div style=\"color: red; font-weight: bold;\">Liste codée sans InfoColonnes !</div>";

// Folds only A to Z, so 'T' gives 't' while an accented capital such as 'É' comes back unchanged.
Char MinusculeAscii(Char C) {
    return C >= u'A' && C <= u'Z' ? static_cast<Char>(C - u'A' + u'a') : C;
}

// AText without the first AMot, whatever the case of either.
String RetirerSansCasse(const String& AText, StringView AMot) {
    if (AMot.empty() || AText.size() < AMot.size()) return AText;
    for (std::size_t i = 0; i + AMot.size() <= AText.size(); ++i) {
        bool egal = true;
        // Having egal in the condition ends the comparison at the first differing character.
        for (std::size_t j = 0; j < AMot.size() && egal; ++j)
            egal = MinusculeAscii(AText[i + j]) == MinusculeAscii(AMot[j]);
        if (egal) return AText.substr(0, i) + AText.substr(i + AMot.size());
    }
    return AText;
}

// Inserts the text as it is, without encoding it: callers encode column names and titles first,
// while button tags must go in raw to remain markup.
String CelluleTexte(const String& ATexte) {
    return Format(kCelluleTexte, {ATexte});
}

// The icon-font tag of a title button; empty without a button or glyph.
String CelluleBouton(TDrawControl* ABouton, int ATaillePt) {
    String balise;
    if (auto* bouton = dynamic_cast<TBoutonTitre*>(ABouton))
        balise =
            VXHTMLUtils::BaliseOrnafont(bouton->Glyphe(), bouton->GetHint(), ATaillePt, u"", u"");
    return CelluleTexte(balise);
}

}  // namespace

// --- One cell's paint procedures --------------------------------------------

void TVelmontListe::EnregistrerProceduresCellule(const TListCoord& ACellule) {
    // Cleared before the range test, so a cell outside the grid leaves an empty list and not the
    // procedures of the previous cell.
    FProceduresPeinture.Clear();
    if (ACellule.X < 0 || ACellule.X >= FColonnesVisibles->Count() || ACellule.Y < 0 ||
        ACellule.Y >= FRowCount)
        return;
    TypeInfosDessin info;
    CalcDrawInfo(info);
    const TRect rect = CellRect(ACellule.X, ACellule.Y, false);
    ReinitialiserPoliceCanvas();
    // Painted into a capture: the screen keeps its picture.
    TCanvasExportCSV capture(*GetCanvasDessin(), GetMargeCellule(), GetEcartElements(),
                             meInfosCell);
    TCanvasExportCSV* precedente = FCanvasExport;
    // The spy is forced on for this one drawing and put back afterwards: a caller that had it off
    // finds it off again, and ClampInViewPireCellule, which turned it on, keeps it on.
    const bool espion = EspionPeinturesActif;
    EspionPeinturesActif = true;
    SetCanvasExport(&capture);
    FListe->SurSauverPointeurs();
    // Declared after the capture, the guard runs before the capture is destroyed, so the grid
    // never keeps a pointer to a dead canvas. It also runs when the drawing throws.
    TGardeSortie restaurer([&] {
        FListe->SurRestaurerPointeurs();
        SetCanvasExport(precedente);
        EspionPeinturesActif = espion;
    });
    capture.PrepareNextCellExportCSV(rect);
    FListe->SurAccederAuPremier(ACellule.X, ACellule.Y);
    // Only the fixed state is reproduced; the cell is recorded as neither selected nor focused.
    TListKlxDrawState etat;
    if (ACellule.X < FFixedCols || ACellule.Y < FFixedRows) etat.Inclure(gdFixed);
    TypeInfosCell infos;
    DessinerCellule(info, ACellule.X, ACellule.Y, rect, etat, infos);
}

// --- Debug commands ------------------------------------------------------------

TDbgCommandList TVelmontListe::GetCommandesDebug() {
    TDbgCommandList commandes;
    // One handler serves both spy commands; the tag given at registration, 1 or 0, tells them
    // apart.
    auto basculer = [this](const TDbgCommand& ACommande) { BasculerEspionPeintures(ACommande); };
    commandes.AddCommand(kActiverEspion, basculer, 1);
    commandes.AddCommand(kDesactiverEspion, basculer, 0);
    commandes.AddCommand(
        kPireCellule, [this](const TDbgCommand&) { ClampInViewPireCellule(); }, 0);
    return commandes;
}

void TVelmontListe::BasculerEspionPeintures(const TDbgCommand& ACommande) {
    EspionPeinturesActif = ACommande.Tag > 0;
    Invalidate();
}

// Finds the data cell painted by the most procedures, scrolls to it and selects its row. The spy
// stays on afterwards.
void TVelmontListe::ClampInViewPireCellule() {
    EspionPeinturesActif = true;
    FMaxPeintures = 0;
    FPireCellule = TListCoord{-1, -1};
    // Each data cell painted once, as an export would, counts its own
    // procedures; the clipboard is left alone.
    const std::int32_t colonnes = std::min(FColCount, FColonnesVisibles->Count());
    for (std::int32_t row = FFixedRows; row < FRowCount; ++row) {
        for (std::int32_t col = 0; col < colonnes; ++col) {
            EnregistrerProceduresCellule(TListCoord{col, row});
            // The strict comparison keeps the first cell met on a tie, going row by row and left
            // to right.
            if (FProceduresPeinture.Count() > FMaxPeintures) {
                FMaxPeintures = FProceduresPeinture.Count();
                FPireCellule = TListCoord{col, row};
            }
        }
    }
    Invalidate();
    // With no data row, or nothing recorded, FPireCellule is still {-1, -1} and must not be
    // scrolled to or selected.
    if (FMaxPeintures == 0) return;
    ClampInView(FPireCellule);
    // Selected rows are numbered from 1 after the fixed rows: with FFixedRows at 2, grid row 5
    // becomes data row 4.
    AffecterSelectionLignes(TypeEnsemble<std::uint32_t>::Create(
        {static_cast<std::uint32_t>(FPireCellule.Y - FFixedRows + 1)}));
}

// --- The report -------------------------------------------------------------------

std::unique_ptr<TypeDicoDebug> TVelmontListe::GetInfosDebug() {
    auto infos = std::make_unique<TypeDicoDebug>();
    infos->AppendOrSetValueDbg(dgInfos, Format(u"FixedCols: %d", {FFixedCols}));
    infos->AppendOrSetValueDbg(dgInfos, Format(u"FixedRows: %d", {FFixedRows}));

    if (FColCount == 0) {
        infos->AppendOrSetValueDbg(dgInfos, u"Aucune colonne");
    } else if (FColonnesOrdonnees->Count() == 0) {
        infos->AppendOrSetValueDbg(dgRecommande, kSansInfoColonnes);
    } else {
        // The rectangles of the columns shown are those of the current
        // layout.
        TypeInfosDessin info;
        CalcDrawInfo(info);
        std::vector<TAbstractInfoColonne*> visibles, autres;
        for (std::int32_t i = 0; i < FColonnesVisibles->Count(); ++i)
            visibles.push_back(FColonnesVisibles->Items(i));
        // Descriptors not shown keep the order of FColonnesOrdonnees; they are told apart by
        // pointer, not by name or number.
        for (std::int32_t i = 0; i < FColonnesOrdonnees->Count(); ++i) {
            TAbstractInfoColonne* c = FColonnesOrdonnees->Items(i);
            if (std::find(visibles.begin(), visibles.end(), c) == visibles.end())
                autres.push_back(c);
        }
        const int taille = GetCanvasDessin()->Font.Size();
        // Shared by both tables, so the numbering continues: after 5 visible columns, the first of
        // the others has rank 6.
        std::int32_t rang = 0;
        auto table = [&](const std::vector<TAbstractInfoColonne*>& AColonnes, bool AAvecRect) {
            if (AColonnes.empty()) return String();
            String html(kEnteteColonnes);
            for (TAbstractInfoColonne* c : AColonnes) {
                ++rang;
                // The rank starts at 1, hence the subtraction: with FFixedCols at 2, ranks 1 and 2
                // are fixed.
                const bool fixe = rang - 1 < FFixedCols;
                TListKlxDrawState etat;
                if (fixe) etat.Inclure(gdFixed);
                String style;
                // Red for an always visible column wins over the fixed text colour. Each style
                // ends with a semicolon because the background colour is appended directly to it.
                if (c->ToujoursVisible)
                    style = u"color: red;";
                else if (fixe)
                    style =
                        Format(u"color: %s;",
                               {VXHTMLUtils::CouleurVersCSS(CouleurPoliceEtat(etat, clDefault))});
                html += Format(u"<tr style=\"%sbackground-color: %s;\">",
                               {style, VXHTMLUtils::CouleurVersCSS(CouleurFondEtat(etat))});
                html += Format(kCelluleNombre, {rang});
                html += Format(kCelluleNombre, {c->Numero});
                for (const String* texte : {&c->Nom, &c->TitreLong, &c->TitreCourt})
                    html += CelluleTexte(VXHTMLUtils::EncoderHTML(*texte));
                html += Format(kCelluleNombre, {c->LargeurDefautDPI96()});
                html += Format(kCelluleNombre, {c->Largeur});
                html += CelluleTexte(c->LargeurLuePersistance() ? u"True" : u"False");
                html += CelluleTexte(RetirerSansCasse(c->ClassName(), u"TInfoColonne"));
                // A descriptor of another class has no title buttons to ask for and gets three
                // empty cells.
                auto* colonne = dynamic_cast<TInfoColonne*>(c);
                html += CelluleBouton(colonne ? colonne->BtnTitlePopupMenu() : nullptr, taille);
                html += CelluleBouton(colonne ? colonne->BtnTitleAction() : nullptr, taille);
                html += CelluleBouton(colonne ? colonne->BtnTitleParametre() : nullptr, taille);
                html += AAvecRect ? CelluleTexte(RectVersTexte(c->DisplayRect()))
                                  : String(u"<td>Null</td>");
                html += u"</tr>";
            }
            return html + String(kFinTable);
        };
        // The visible table must be built first: the ranks, and the fixed colours drawn from them,
        // depend on it.
        const String tableVisibles = table(visibles, true);
        const String tableAutres = table(autres, false);
        infos->AppendOrSetValueDbg(dgInfosColonnes, u"Triées visibles<br>" + tableVisibles);
        infos->AppendOrSetValueDbg(dgInfosColonnes, u"Triées toutes<br>" + tableAutres);
    }

    if (!FGroupesColonnes.empty()) {
        const int taille = GetCanvasDessin()->Font.Size();
        String html(kEnteteGroupes);
        for (const TGroupeColonne& g : FGroupesColonnes) {
            String style, rect = RectVersTexte(g.Rect);
            // A group not painted properly is shown in bold red, and its width picks the message:
            // above zero the rectangle is kept with a note, otherwise the text replaces it.
            if (!g.PeintureOk) {
                style = u"color: red; font-weight: bold;";
                rect = g.Rect.Largeur() > 0 ? rect + u"<br/>DessinerCelluleTitre à éradiquer"
                                            : String(u"Groupe non appliqué<br/>peinture écrasée");
            }
            String noms;
            for (const String& nom : g.NomsColonnes)
                noms += VXHTMLUtils::EncoderHTML(nom) + u"<br />";
            // Each button already brings its own td, which is why the row's format has a bare %s
            // at that place.
            const String boutons = CelluleBouton(g.BtnPopup, taille) +
                                   CelluleBouton(g.BtnAction, taille) +
                                   CelluleBouton(g.BtnParametres, taille);
            html += Format(
                u"<tr style=\"%s\"><td>%d</td><td>%s</td><td>%s</td>%s<td>%s</td><td>%d</td></tr>",
                {style, g.ID, VXHTMLUtils::EncoderHTML(g.Titre), rect, boutons, noms, g.Row});
        }
        infos->AppendOrSetValueDbg(dgInfosColonnes, html + String(kFinTable));
    }
    Invalidate();
    return infos;
}

HRESULT TVelmontListe::QueryInterface(const TGUID& AIid, void** AObjet) {
    return FInterfacesDebug.Repondre(AIid, AObjet);
}

}  // namespace vx
