// The grid's debug views: the table appended to a cell's hint that tells
// how the cell is built, and the source window of an HTML cell.

#include <algorithm>
#include <memory>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Format.h"
#include "foundation/types/TypeInfo.h"
#include "ui/controls/saisies/SuiviDestruction.h"
#include "ui/controls/visionneuse/MenuDebugVisionneuse.h"
#include "ui/forms/sourcehtml/FicheSourceHtml.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/BoutonsCellule.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/icones/Superpositions.h"

namespace vx {

namespace {

constexpr StringView kDebutTable =
    u"<table style=\"border: 1px black solid; font-family: courier new; margin-top: 12px;\">";
constexpr StringView kFinTable = u"</table>";
constexpr StringView kLigne = u"<tr>%s</tr>";
constexpr StringView kEntete =
    u"<th colspan=\"2\" style=\"font-weight: bold; background-color: gray; color: white;\">%s</th>";
constexpr StringView kCellules = u"<td>%s</td><td>%s</td>";
constexpr StringView kSansHint = u"<i>Pas de hint sur place suffisante</i>";
constexpr StringView kSansIndex = u"<span style=\"color: red;\">SansIndexAffichage";
constexpr StringView kTexteEtInfos = u"<span style=\"color: red;\">Texte + InfosCell ???";

void Entete(String& ATable, StringView ATitre) {
    ATable += Format(kLigne, {Format(kEntete, {String(ATitre)})});
}

void Ligne(String& ATable, StringView ALibelle, StringView AValeur) {
    ATable += Format(kLigne, {Format(kCellules, {String(ALibelle), String(AValeur)})});
}

template <typename T>
String NomEnum(T AValeur) {
    return NomValeurEnumeration(DescriptionType<T>::Get(), static_cast<std::int64_t>(AValeur));
}

// The glyph's names: the glyph's own, and its badge's glyph when it has
// one, joined by a colon.
String NomsGlyphe(const TypeInfoChar& AGlyphe) {
    String r = NomGlypheOrnafont(AGlyphe.CodeChar());
    if (AGlyphe.Superposition() == fsNone) return r;
    const String badge = NomGlypheOrnafont(DefinitionSuperposition(AGlyphe.Superposition()).Glyphe);
    if (!badge.empty()) r += u":" + badge;
    return r;
}

String TexteElement(const TElementInfo& AElement) {
    switch (AElement.FKind) {
        case pkOrna:
            return NomsGlyphe(AElement.FInfoChar) + u", ";
        case pkShapeEF:
            return Format(u"%d ", {static_cast<int>(AElement.FInfoShape.FShape)}) +
                   NomsGlyphe(AElement.FInfoChar) + u", ";
        case pkShapeTxt:
            return Format(u"%d ", {static_cast<int>(AElement.FInfoShape.FShape)}) +
                   AElement.FInfoShape.FText + u", ";
        case pkPng:
            return AElement.FText + u", ";
        case pkDrawCtrl:
            return (AElement.FDrawCtrl ? AElement.FDrawCtrl->ClassName() : String()) + u", ";
        case pkEmpty:
            break;
    }
    return {};
}

String TexteElements(const TElementInfos& AElements) {
    String r;
    for (const TElementInfo& e : AElements) r += TexteElement(e);
    return r;
}

}  // namespace

String TVelmontListe::TexteInfoDebugCellule(const String& AHint, std::int32_t X, std::int32_t Y) {
    const TListCoord cellule = CalcCoordFromPoint(X, Y);
    String hint = AHint;
    if (VXHTMLUtils::EstTexteHTML(hint)) {
        int largeur = 0;
        hint = VXHTMLUtils::RetirerMarqueurHTML(hint, largeur, 0);
    }
    if (hint.empty()) hint = String(kSansHint);

    String table(kDebutTable);
    if (TAbstractInfoColonne* colonne = GetColonneSousX(X)) {
        Entete(table, u"Info colonne");
        Ligne(table, u"ClassName", colonne->ClassName());
        Ligne(table, u"Nom", colonne->Nom);
        Ligne(table, u"Titre Long", colonne->TitreLong);
        Ligne(table, u"Titrel Court", colonne->TitreCourt);

        const std::int32_t rang = cellule.Y - FFixedRows + 1;
        Entete(table, u"DrawCell");
        Ligne(table, u"Coord", Format(u"Col %d, Row %d", {cellule.X, cellule.Y}));
        Ligne(table, u"Rang", Format(u"%d", {rang}));

        if (FInterfaceur) {
            Entete(table, u"Interfaceur liste");
            const std::uint32_t numero =
                cellule.Y >= FFixedRows ? FInterfaceur->GetCleDeLigne(rang) : 0;
            if (numero != 0) {
                Ligne(table, u"Numero", Format(u"%d", {static_cast<std::int64_t>(numero)}));
                Ligne(table, u"GestionParente",
                      FInterfaceur->EstModeArborescent() ? u"True" : u"False");
            } else {
                Ligne(table, kSansIndex, u"");
            }
        }

        TypeInfosCell infos;
        const bool definie =
            GetInfosCellule(cellule.X, cellule.Y, CellRect(cellule.X, cellule.Y, false), infos);
        TypeInfoCumul cumul;
        if (FInterfaceur && GetInfosCumulLigne(cellule.Y, cumul)) {
            Entete(table, u"Info cumuls");
            Ligne(table, u"Level/LevelMax", Format(u"%d/%d", {cumul.FLevel, cumul.FLevelMax}));
            Ligne(table, u"DessinCumul", NomEnum(cumul.DessinCumul));
            if (!cumul.Texte.empty())
                Ligne(table, definie ? kTexteEtInfos : StringView(u"Texte"), cumul.Texte);
        }
        if (!definie) {
            // The column paints the cell itself.
            Ligne(table, u"DessinerCellule", u"");
        } else {
            Entete(table, u"Info Cells");
            Ligne(table, u"TypeInfoCell", NomEnum(infos.FDrawCell));
            Ligne(table, u"ToString", infos.ToString(iceDefault));
            const std::pair<StringView, String> listes[]{
                {u"ElementInfo", TexteElement(infos.FSingleElementInfo)},
                {u"EltsInfosLeft", TexteElements(infos.FLeftElementInfos)},
                {u"EltsInfosCenter", TexteElements(infos.FCenterElementInfos)},
                {u"EltsInfosRight", TexteElements(infos.FRightElementInfos)},
            };
            for (const auto& [libelle, texte] : listes)
                if (!texte.empty()) Ligne(table, libelle, texte);
            if (infos.CustomExportCSV.empty())
                Ligne(table, u"ExportCSV", infos.ToString(iceCsv));
            else
                Ligne(table, u"CustomExportCSV", infos.CustomExportCSV);
        }
    }
    return VXHTMLUtils::AjouterMarqueurHTML(hint + table + String(kFinTable), 0);
}

void TVelmontListe::OnShowSourceButtonClick(THtmlDebugButton* ASender) {
    if (!ASender) return;
    // The window is modal, and the button is remade by every paint pass
    // (an Apply repaints): opened from inside the click, it would free the
    // button the click is still running in. It opens from the main loop,
    // once the click is over, over what is still there then.
    RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    if (!boucle) return;
    THtmlDocument* document = ASender->Document();
    auto suivi = std::make_shared<TSuiviDestruction>(this);
    boucle->Poster([this, document, suivi] {
        if (suivi->Present()) MontrerSourceDocument(document);
    });
}

void TVelmontListe::MontrerSourceDocument(THtmlDocument* ADocument) {
    auto present = [this](THtmlDocument* ADoc) {
        return std::find(FDocumentsHtml.begin(), FDocumentsHtml.end(), ADoc) !=
               FDocumentsHtml.end();
    };
    // A document freed since the pass has left the list.
    if (!ADocument || !present(ADocument)) return;
    auto suivi = std::make_shared<TSuiviDestruction>(this);
    TApplyProc appliquer = [this, ADocument, suivi, present](StringView ATexte) {
        // The grid or the document may have gone while the window was open.
        if (!suivi->Present() || !present(ADocument)) return;
        ADocument->SetHTMLString(ATexte);
        Invalidate();
    };
    // The rectangle every debug window of the process shares: the next one
    // opens where this one was left.
    MontrerSourceHtml(ADocument->HTMLString(), GDebugWindowRect, std::move(appliquer));
}

}  // namespace vx
