// The HTML members of the grid's paint procedures: cells laid out by the
// HTML engine, from the engine's own document (plain cells), from a
// document a column keeps (cached cells) or for the text painter's
// fallback; and the marked HTML of a cell's text for hints and the panel.
//
// A document drawn here is lent the painter's host for the drawing only,
// and keeps its selection marks between passes. What the painter left on a
// document it does not own (the marks it set, a colour it replaced) is
// kept in FPeintureHtml and forgotten when that document goes.

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/html/HoteCanvas.h"
#include "ui/lists/CanvasExportCSV.h"

namespace vx {

struct TVelmontListe::TPeintureHtml {
    explicit TPeintureHtml(TVelmontListe& AGrille) : Grille(AGrille) {}

    // What the painter left on one document.
    struct TEtatDocument {
        bool Marque = false;  // the marks below are on the document
        bool Selection = false;
        const THtmlContent* Lien = nullptr;
        // The node given the accent background, and its own colour.
        THtmlContent* NoeudColore = nullptr;
        TColor CouleurNoeud = clNone;
        bool Suivi = false;  // its destruction event tells us
    };

    TVelmontListe& Grille;
    std::unordered_map<const THtmlDocument*, TEtatDocument> Etats;
    std::unique_ptr<THoteCanvas> Hote;
    TCanvas* CanvasHote = nullptr;

    // The host over ACanvas, made again when the drawing canvas changes.
    IHoteHtml& HoteSur(TCanvas& ACanvas) {
        if (!Hote || CanvasHote != &ACanvas) {
            Hote = std::make_unique<THoteCanvas>(ACanvas);
            CanvasHote = &ACanvas;
        }
        return *Hote;
    }

    // A document the grid does not own is followed to its destruction,
    // which removes it from the grid's list and forgets its state.
    void Suivre(THtmlDocument& ADoc, const std::weak_ptr<TPeintureHtml>& AGarde) {
        TEtatDocument& etat = Etats[&ADoc];
        if (etat.Suivi || &ADoc == Grille.FDocumentHtml.get()) return;
        etat.Suivi = true;
        ADoc.FOnDestroy = [AGarde,
                           precedent = std::move(ADoc.FOnDestroy)](THtmlDocument* ADocument) {
            if (const std::shared_ptr<TPeintureHtml> peinture = AGarde.lock()) {
                peinture->Oublier(ADocument);
            }
            if (precedent) precedent(ADocument);
        };
    }

    void Oublier(const THtmlDocument* ADoc) {
        Etats.erase(ADoc);
        auto& liste = Grille.FDocumentsHtml;
        liste.erase(std::remove(liste.begin(), liste.end(), ADoc), liste.end());
    }
};

namespace {

bool EstNoeudDe(const THtmlDocument& ADoc, const THtmlContent* ANoeud) {
    if (ANoeud == nullptr) return false;
    const auto& noeuds = ADoc.FFlatChildNodes;
    return std::find(noeuds.begin(), noeuds.end(), ANoeud) != noeuds.end();
}

void MarquerBranche(THtmlContent& ANoeud) {
    ANoeud.FSelected = true;
    for (const auto& enfant : ANoeud.FChildNodes) MarquerBranche(*enfant);
}

// Unselected, all selected, or only the link node and what it holds.
void MarquerSelection(THtmlDocument& ADoc, bool ASelection, THtmlContent* ALien) {
    ADoc.FSelected = false;
    for (THtmlContent* noeud : ADoc.FFlatChildNodes) noeud->FSelected = false;
    if (!ASelection) return;
    if (ALien != nullptr) {
        MarquerBranche(*ALien);
        return;
    }
    ADoc.FSelected = true;
    for (THtmlContent* noeud : ADoc.FFlatChildNodes) noeud->FSelected = true;
}

// Whether the marks MarquerSelection would set are still there: a column
// that parsed its document again since has left it unmarked.
bool MarquesEnPlace(const THtmlDocument& ADoc, bool ASelection, const THtmlContent* ALien) {
    const THtmlContent* premier = ADoc.FFlatChildNodes.empty() ? nullptr : ADoc.FFlatChildNodes[0];
    if (!ASelection) return !ADoc.FSelected && (premier == nullptr || !premier->FSelected);
    if (ALien != nullptr) return !ADoc.FSelected && ALien->FSelected;
    return ADoc.FSelected && (premier == nullptr || premier->FSelected);
}

TColorsArray CouleursCellule(const std::vector<TColor>& AColors) {
    TColorsArray couleurs = VXHTMLUtils::InitCouleursAucune();
    for (std::size_t i = 0; i < couleurs.size() && i < AColors.size(); ++i) {
        couleurs[i] = AColors[i];
    }
    return couleurs;
}

}  // namespace

TVelmontListe::TPeintureHtml& TVelmontListe::PeintureHtml() {
    if (!FPeintureHtml) FPeintureHtml = std::make_shared<TPeintureHtml>(*this);
    return *FPeintureHtml;
}

THtmlDocument& TVelmontListe::DocumentHtml() {
    if (!FDocumentHtml) FDocumentHtml = std::make_unique<THtmlDocument>();
    return *FDocumentHtml;
}

void TVelmontListe::AppliquerDefautsHtml(THtmlDocument& ADoc) {
    const TFont& police = GetCanvasDessin()->Font;
    ADoc.FDocMargin = 0;
    ADoc.FLineSpacing = lsTiny;
    ADoc.SetDefaultFont(police.Name(), police.Size(), police.Style());
}

void TVelmontListe::DefinirHTML(const String& AHTML) {
    THtmlDocument& doc = DocumentHtml();
    // The same text keeps its parse: cells of one column often repeat it.
    if (doc.HTMLString() != AHTML) doc.SetHTMLString(AHTML);
    AppliquerDefautsHtml(doc);
}

TRect TVelmontListe::DrawStdHTML(const TRect& ARect, const String& AHTML,
                                 const TListKlxDrawState& AState, bool ATransparent) {
    TTracePeinture trace(*this, u"DrawStdHTML");
    if (AHTML.empty()) {
        FillStdCell(ARect, AState);
        return ARect;
    }
    DefinirHTML(AHTML);
    return DessinerCelluleHTML(ARect, DocumentHtml(), AState, nullptr, TModeCelluleHTML::Simple,
                               ATransparent);
}

TRect TVelmontListe::DrawStdHTMLCache(const TRect& ARect, THtmlDocument* ADoc,
                                      const TListKlxDrawState& AState, THtmlContent* ALinkNode,
                                      bool ATransparent) {
    TTracePeinture trace(*this, u"DrawStdHTMLCache");
    if (ADoc == nullptr || ADoc->HTMLString().empty()) {
        FillStdCell(ARect, AState);
        return ARect;
    }
    const TRect dessine =
        DessinerCelluleHTML(ARect, *ADoc, AState, ALinkNode, TModeCelluleHTML::Cache, ATransparent);
    const bool liste =
        std::find(FDocumentsHtml.begin(), FDocumentsHtml.end(), ADoc) != FDocumentsHtml.end();
    // DessinerCelluleHTML already follows the document to its destruction.
    if (ADoc->FLoaded && dessine.Hauteur() > 0 && !liste) FDocumentsHtml.push_back(ADoc);
    return dessine;
}

TRect TVelmontListe::DessinerCelluleHTML(const TRect& ARect, THtmlDocument& ADoc,
                                         const TListKlxDrawState& AState, THtmlContent* ALinkNode,
                                         TModeCelluleHTML AMode, bool ATransparent) {
    TTracePeinture trace(*this, u"DessinerCelluleHTML");
    if (ADoc.HTMLString().empty()) {
        FillStdCell(ARect, AState);
        return {};
    }
    TCanvas& canvas = *GetCanvasDessin();
    TPeintureHtml& peinture = PeintureHtml();
    peinture.Suivre(ADoc, FPeintureHtml);
    TPeintureHtml::TEtatDocument& etat = peinture.Etats[&ADoc];
    // Sizes for an export are measured on the real canvas: the export
    // canvas has no fonts.
    const bool mesureExport = EstCanvasExport() && EnCalculTaille();
    const TPretHote pret(ADoc, peinture.HoteSur(mesureExport ? FBitmap.Canvas() : canvas));

    // The text painter sets up its own document (its font style, memo
    // line spacing) before handing it over.
    if (AMode != TModeCelluleHTML::Texte && &ADoc != FDocumentHtml.get()) {
        AppliquerDefautsHtml(ADoc);
    }
    if (etat.NoeudColore != nullptr) {
        if (EstNoeudDe(ADoc, etat.NoeudColore)) {
            etat.NoeudColore->FColors[fcsBkg] = etat.CouleurNoeud;
        }
        etat.NoeudColore = nullptr;
    }
    TListKlxDrawState horsSelection = AState;
    horsSelection.Exclure(gdSelected);
    ADoc.SetColorFont(CouleurPoliceEtat(horsSelection, clBlack));

    // Marks: the selection look, or the search matches, which must show
    // in selected rows too.
    const bool selection = AState.Contient(gdSelected);
    // The link node of a selected row without search words: it alone takes
    // the selection look.
    THtmlContent* lienSelectionne = nullptr;
    if (FMotsRecherche.empty()) {
        if (ADoc.FWordsSelected || !ADoc.DocumentReady()) {
            ADoc.PrepareDocument();
            etat.Marque = false;
        }
        // A link node from an earlier parse is no node of this document.
        THtmlContent* lien = EstNoeudDe(ADoc, ALinkNode) ? ALinkNode : nullptr;
        const bool inchange = AMode == TModeCelluleHTML::Cache && etat.Marque &&
                              etat.Selection == selection && etat.Lien == lien &&
                              MarquesEnPlace(ADoc, selection, lien);
        if (!inchange) {
            MarquerSelection(ADoc, selection, lien);
            etat.Marque = true;
            etat.Selection = selection;
            etat.Lien = lien;
        }
        if (selection) lienSelectionne = lien;
    } else {
        ADoc.SearchWords(FMotsRecherche, {});
        MarquerSelection(ADoc, false, nullptr);
        etat.Marque = false;
    }

    // Colours. The text painter draws over the background it has already
    // filled, so its documents keep theirs.
    if (AMode != TModeCelluleHTML::Texte && lienSelectionne != nullptr) {
        const TColor fond = CouleurFondEtat(horsSelection);
        ADoc.FColors[fcsBkg] = fond;
        if (!ATransparent) RemplirRect(canvas, ARect, fond);
        etat.NoeudColore = lienSelectionne;
        etat.CouleurNoeud = lienSelectionne->FColors[fcsBkg];
        lienSelectionne->FColors[fcsBkg] = CouleurFondEtat(AState);
    } else if (AMode != TModeCelluleHTML::Texte) {
        const TColor fond = ATransparent ? clNone : CouleurFondEtat(AState);
        ADoc.FColors[fcsBkg] = fond;
        if (!ATransparent) RemplirRect(canvas, ARect, fond);
    }

    // Layout rectangle: one margin in, or a single line centred in a row
    // too low for the margins.
    TRect zone = ARect;
    if (AMode != TModeCelluleHTML::Texte) {
        const std::int32_t marge = GetMargeCellule();
        const std::int32_t ligne = canvas.TextHeight(u"Ag");
        if (TientAvecMarges(ARect, marge, ligne)) {
            zone.Top += marge;
        } else {
            zone.Top = ARect.Top + (ARect.Hauteur() - ligne) / 2;
        }
        zone.Left += marge;
    }

    TypeDrawErrors erreurs;
    if (EstCanvasExport()) {
        TCanvasExportCSV& export_ = *CanvasExport();
        if (mesureExport) {
            const TRect mesure =
                ADoc.Draw(zone, {doCalcSize, doForceFontSize, doCompactMode}, erreurs);
            export_.UpdateRect(mesure);
        } else if (EnInfoCellule()) {
            export_.AjouterHtml(ADoc.HTMLString());
        } else {
            ADoc.Draw({zone.Left, zone.Top, zone.Left + 65535, zone.Top + 65535},
                      {doForceFontSize, doCompactMode}, erreurs);
        }
        return {};
    }
    TypeDrawOptions options{doForceFontSize, doCompactMode};
    if (ATransparent) options.Inclure(doDoNotEraseBkg);
    canvas.SaveDC();
    canvas.IntersectClipRect(ARect);
    const TRect dessine = ADoc.Draw(zone, options, erreurs);
    canvas.RestoreDC();
    return dessine;
}

bool TVelmontListe::MesurerHTML(std::int32_t AWidth, const String& AHTML, std::int32_t& AHeight) {
    DefinirHTML(AHTML);
    THtmlDocument& document = DocumentHtml();
    // A document without a host of its own measures on the drawing canvas.
    std::optional<TPretHote> pret;
    if (document.FHote == nullptr)
        pret.emplace(document, PeintureHtml().HoteSur(*GetCanvasDessin()));
    TypeDrawErrors erreurs;
    const TRect zone{0, 0, std::max(AWidth - 2 * GetMargeCellule(), 0), 65535};
    const TRect mesure = document.Draw(zone, {doCalcSize, doForceFontSize, doCompactMode}, erreurs);
    AHeight = std::max(HauteurAvecMarges(mesure.Hauteur()), FDefaultRowHeight);
    return erreurs.EstVide() &&
           std::all_of(document.FFlatChildNodes.begin(), document.FFlatChildNodes.end(),
                       [](const THtmlContent* ANoeud) { return ANoeud->FFullyVisible; });
}

String TVelmontListe::TexteHTMLCelluleLargeur(const String& AHTML,
                                              const std::vector<TColor>& AColors,
                                              const TFontStyles& AFontStyles, std::int32_t AWidth) {
    String style;
    if (!AFontStyles.EstVide()) style = VXHTMLUtils::StyleFonteVersCSS(AFontStyles);
    style += VXHTMLUtils::CouleursVersCSS(CouleursCellule(AColors));
    const String attributs = Format(u"style=\"%s font-size: %dpt;\" overrideftsize",
                                    {style, GetCanvasDessin()->Font.Size()});
    return VXHTMLUtils::AjouterMarqueurHTML(Format(u"<div %s>%s</div>", {attributs, AHTML}),
                                            AWidth);
}

String TVelmontListe::TexteHTMLCellule(const String& AText, const std::vector<TColor>& AColors,
                                       const TFontStyles& AFontStyles) {
    if (Trim(AText).empty()) return {};
    if (VXHTMLUtils::EstTexteHTML(AText)) {
        std::int32_t largeur = 0;
        const String html = VXHTMLUtils::RetirerMarqueurHTML(AText, largeur, 0);
        return TexteHTMLCelluleLargeur(html, AColors, AFontStyles, largeur);
    }
    // Plain text is escaped: a cell's words never become mark-up.
    return TexteHTMLCelluleLargeur(VXHTMLUtils::TexteMultiligneVersHTML(AText), AColors,
                                   AFontStyles, 0);
}

}  // namespace vx
