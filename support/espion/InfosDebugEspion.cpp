/*
 * Turns a control, or the tree of controls under it, into HTML tables and menu items for
 * inspection. HtmlInfosDebug assembles the report: it adds each section the caller chose, in a
 * fixed order, from a class count, a picture census, the texts the control publishes and its popup
 * menu. A separate pair of functions finds pictures an HTML document left without any rectangle
 * and writes a notice over their parents' zones once the viewer has painted. RemplirCommandesDebug
 * fills a submenu with the commands a control publishes. Nothing is kept between calls, so every
 * result reflects the controls as they are at that moment.
 */
#include "support/espion/InfosDebugEspion.h"

#include <algorithm>
#include <map>
#include <vector>

#include "foundation/text/Format.h"
#include "support/espion/ArbreEspion.h"
#include "support/espion/ResolveurDebug.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/images/OrnafontImage.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/menus/Menus.h"

namespace vx {

namespace {

String Nombre(int N) {
    return Format(u"%d", {N});
}

// Visible itself and through every parent.
bool VisibleJusquEnHaut(const TControl* C) {
    // The walk goes up to the topmost parent, so a control whose own flag is set still counts as
    // invisible on a hidden page. A null control gives true.
    for (; C; C = C->Parent())
        if (!C->Visible()) return false;
    return true;
}

// Counts for one class name. The zero initial values matter because Compter creates entries
// through the map's operator[].
struct TypeInfoCtrl {
    int Visible = 0;
    int InVisible = 0;
};

// Counts the descendants of AControle by class, recursively; AControle itself is left out. A
// control that is not windowed has no children to list, so it ends the recursion, as does null.
void Compter(const TControl* AControle, std::map<String, TypeInfoCtrl>& AClasses) {
    const auto* w = dynamic_cast<const TWinControl*>(AControle);
    if (!w) return;
    for (int i = 0; i < w->ControlCount(); ++i) {
        const TControl* enfant = w->Controls(i);
        TypeInfoCtrl& info = AClasses[NomClasseControle(enfant)];
        if (VisibleJusquEnHaut(enfant))
            ++info.Visible;
        else
            ++info.InVisible;
        Compter(enfant, AClasses);
    }
}

// A zero becomes a blank cell in the class rows; the totals row calls Nombre directly and does
// show 0.
String CompteOuVide(int N) {
    return N == 0 ? String() : Nombre(N);
}

// The pictures of one control, by kind.
struct TypeImages {
    std::vector<String> Ornafont, Png, Texte;
};

// One row of four cells: control name, drawn glyph, its code and name, its colour. The other kinds
// of row use a name and a cell spanning three columns, so all of them fit the same table.
String LigneGlyphe(const TControl* C, const TypeInfoChar& AGlyphe) {
    String couleur = AGlyphe.FontColor == clNone
                         ? String(u"clNone")
                         : VXJeuxCouleurs::NomCouleurDebug(AGlyphe.FontColor);
    return u"<tr><td>" + VXHTMLUtils::EncoderHTML(NomOuPasDeNom(C)) + u"</td><td>" +
           VXHTMLUtils::BaliseOrnafontSimple(static_cast<Char>(AGlyphe.CodeChar()),
                                             AGlyphe.FontColor, u"", 0, u"") +
           u"</td><td>" + CodeEtNomGlyphe(static_cast<Char>(AGlyphe.CodeChar())) + u"</td><td>" +
           VXHTMLUtils::EncoderHTML(couleur) + u"</td></tr>";
}

void AjouterGlyphe(const TControl* C, const TypeInfoChar& AGlyphe, TypeImages& AImages) {
    if (!AGlyphe.Initialized()) return;
    // A glyph that carries a string is listed as text and not also as an Ornafont glyph.
    if (!AGlyphe.OrnaString().empty()) {
        AImages.Texte.push_back(u"<tr><td>" + VXHTMLUtils::EncoderHTML(NomOuPasDeNom(C)) +
                                u"</td><td colspan=\"3\">" +
                                VXHTMLUtils::EncoderHTML(AGlyphe.OrnaString()) + u"</td></tr>");
        return;
    }
    AImages.Ornafont.push_back(LigneGlyphe(C, AGlyphe));
}

// Adds the pictures of C, then those of its descendants when ARecursif is set. For a button, an
// initialized glyph takes precedence and the resource name is read only without one, so a button
// gives at most one row.
void Recenser(const TControl* C, bool ARecursif, TypeImages& AImages) {
    if (const auto* b = dynamic_cast<const TVXFlatBoutonImage*>(C)) {
        if (b->Glyphe().Initialized()) {
            AjouterGlyphe(C, b->Glyphe(), AImages);
        } else if (!b->ImageRessource().empty()) {
            AImages.Png.push_back(u"<tr><td>" + VXHTMLUtils::EncoderHTML(NomOuPasDeNom(C)) +
                                  u"</td><td colspan=\"3\">" +
                                  VXHTMLUtils::EncoderHTML(b->ImageRessource()) + u"</td></tr>");
        }
    } else if (const auto* o = dynamic_cast<const TVXOrnafontImage*>(C)) {
        AjouterGlyphe(C, o->InfoChar(), AImages);
    }
    if (!ARecursif) return;
    if (const auto* w = dynamic_cast<const TWinControl*>(C))
        for (int i = 0; i < w->ControlCount(); ++i) Recenser(w->Controls(i), true, AImages);
}

}  // namespace

String TexteEfficience(int AVisibles, int AInvisibles) {
    const int total = AVisibles + AInvisibles;
    if (total <= 0) return u".";
    // Integer division truncates before the thresholds are tested: 1 visible and 2 hidden give 100
    // / 3 = 33, shown in orange; 299 visible out of 1000 give 29, shown in red. From 50 up the
    // text is plain.
    const int pourcent = AVisibles * 100 / total;
    const String texte = Nombre(pourcent) + u"%";
    if (pourcent >= 50) return texte;
    if (pourcent >= 30)
        return u"<span style=\"font-weight: bold; background-color: orange; color: white;\">" +
               texte + u"</span>";
    return u"<span style=\"font-weight: bold; background-color: red; color: white;\">" + texte +
           u"</span>";
}

// Gives an empty string when the control has no children. Rows follow the map's order, that is,
// sorted by class name.
String HtmlEfficience(const TControl* AControle) {
    std::map<String, TypeInfoCtrl> classes;
    Compter(AControle, classes);
    if (classes.empty()) return {};
    String lignes;
    int visibles = 0, invisibles = 0;
    for (const auto& [nom, info] : classes) {
        lignes += u"<tr><td style=\"text-align: left;\">" + VXHTMLUtils::EncoderHTML(nom) +
                  u"</td><td>" + CompteOuVide(info.Visible) + u"</td><td>" +
                  CompteOuVide(info.InVisible) + u"</td><td>" +
                  TexteEfficience(info.Visible, info.InVisible) + u"</td></tr>";
        // The last row's percentage comes from these sums, not from an average of the rows: one
        // class at 1 visible and 1 hidden (50%) and another at 0 and 8 (0%) total 1 and 9, hence
        // 10%.
        visibles += info.Visible;
        invisibles += info.InVisible;
    }
    return u"<table border=\"1\" style=\"text-align: center;\"><tr><th>CLASS</th><th>VISIBLE</th>"
           u"<th>INVISIBLE</th><th>EFFICACITE</th></tr>" +
           lignes + u"<tr><th>" + Nombre(static_cast<int>(classes.size())) + u"</th><th>" +
           Nombre(visibles) + u"</th><th>" + Nombre(invisibles) + u"</th><th>" +
           TexteEfficience(visibles, invisibles) + u"</th></tr></table>";
}

String DescriptionHTMLImagesControle(const TControl* AControle, bool ARecursif) {
    if (!AControle) return {};
    TypeImages images;
    Recenser(AControle, ARecursif, images);
    String r;
    // A kind with no rows gets no heading, and if all three are empty no table is produced at all.
    auto groupe = [&](const char16_t* ATitre, const std::vector<String>& ALignes) {
        if (ALignes.empty()) return;
        r += u"<tr><th colspan=\"4\">" + String(ATitre) + u"</th></tr>";
        for (const String& l : ALignes) r += l;
    };
    groupe(u"Ornafont", images.Ornafont);
    groupe(u"PNG", images.Png);
    groupe(u"Texte", images.Texte);
    return r.empty() ? String() : u"<table border=\"1\">" + r + u"</table>";
}

String TitreSectionDebug(StringView ATitre) {
    return u"<div style=\"text-decoration: underline; font-weight: bold;font-size: 9pt; "
           u"margin-bottom: 6px;\">" +
           String(ATitre) + u"</div>";
}

String HtmlInfosDebug(TControl* AControle, const TypeChoixInfosDebug& AChoix) {
    if (!AControle) return {};
    String r;
    if (AChoix.Efficience) r += TitreSectionDebug(kTitreEfficience) + HtmlEfficience(AControle);
    if (AChoix.Images)
        r += TitreSectionDebug(kTitreImages) + DescriptionHTMLImagesControle(AControle);
    // A control that publishes its own menu text says it better than the
    // menu's description; one that publishes nothing at all has asked for
    // no section.
    bool avecMenu = true;
    // The menu section depends on three outcomes: no source, or a dictionary without a menu entry,
    // leaves the popup menu's description in place; a null dictionary suppresses it; a dictionary
    // with a menu entry replaces it, even when that category is unchecked. The published texts are
    // inserted as they are, so they must already be HTML.
    if (RefPtr<IInfoDebug> source = InfosDebugDe(AControle)) {
        std::unique_ptr<TypeDicoDebug> dico = source->GetInfosDebug();
        if (!dico) {
            avecMenu = false;
        } else {
            for (const auto& [genre, texte] : *dico)
                if (genre < AChoix.Categories.size() && AChoix.Categories[genre])
                    r += TitreSectionDebug(kNomsDebugGenerique[genre]) + texte;
            avecMenu = dico->find(dgInfosMenu) == dico->end();
        }
    }
    if (avecMenu && AChoix.Categories[dgInfosMenu])
        if (TPopupMenu* menu = MenuSurgissantDe(AControle))
            r += TitreSectionDebug(kNomsDebugGenerique[dgInfosMenu]) +
                 TVXPopupMenu::DescriptionHTMLMenu(*menu);
    return r;
}

namespace {

// A node counts as hidden as soon as it or one of its ancestors is.
bool Cache(const THtmlContent* ANoeud) {
    for (; ANoeud; ANoeud = ANoeud->FParent)
        if (ANoeud->FHidden) return true;
    return false;
}

// The parent's zone. A parent that holds nothing but the picture left
// out is flat: it still gives its place and its width.
TRect ZoneParent(const THtmlContent& AParent) {
    const TRect zone = AParent.GetZoneRect();
    if (!zone.EstVide()) return zone;
    // Takes the first rectangle that has a width, whatever its height. Without one, the result is
    // an empty rectangle, which the caller drops by its width test.
    for (const TRect& r : AParent.FRects)
        if (r.Right > r.Left) return r;
    return {};
}

}  // namespace

// Looks for visible picture nodes that received no rectangle. Zones are in document coordinates,
// unscrolled.
std::vector<TRect> ZonesImagesNonDisposees(const THtmlDocument& ADocument) {
    std::vector<TRect> zones;
    std::vector<const THtmlContent*> parents;
    for (const THtmlContent* n : ADocument.FFlatChildNodes) {
        if (!THtmlDocument::TestInLineType(n, {hiImg}) || !n->FRects.empty() || Cache(n)) continue;
        const THtmlContent* parent = n->FParent;
        if (!parent || std::find(parents.begin(), parents.end(), parent) != parents.end()) continue;
        // Recorded before its zone is tested, so several missing pictures in one parent give a
        // single notice.
        parents.push_back(parent);
        const TRect zone = ZoneParent(*parent);
        if (zone.Right > zone.Left) zones.push_back(zone);
    }
    return zones;
}

void SignalerImagesNonDisposees(TVXCustomHTMLViewer& AVisionneuse) {
    TCanvas* canvas = AVisionneuse.CanvasApresDessin();
    if (!canvas) return;
    const std::vector<TRect> zones = ZonesImagesNonDisposees(AVisionneuse.Document());
    if (zones.empty()) return;
    const int decalage = AVisionneuse.VertScrollBar().Position();
    // Font and brush style are saved here and put back at the end because the canvas is the
    // viewer's. The early returns come before any change, so they have nothing to restore.
    const TFont police = canvas->Font;
    const TBrushStyle fond = canvas->Brush.Style;
    canvas->Font = AVisionneuse.Font();
    canvas->Font.SetColor(VXJeuxCouleurs::CouleurRouge(false));
    canvas->Brush.Style = bsClear;
    const int hauteurTexte = canvas->TextHeight(kTexteImageTropGrande);
    for (const TRect& z : zones) {
        // On one line from the zone's left, past its right if need be: a
        // cell the picture left empty is narrow. A flat parent gives the
        // line its top.
        TRect r{z.Left, z.Top - decalage, z.Right, z.Bottom - decalage};
        // A flat zone at top 200 with a text height of 15 becomes 200 to 215; without this the
        // vertical centring would have no height to work in.
        r.Bottom = std::max(r.Bottom, r.Top + hauteurTexte);
        canvas->DrawText(kTexteImageTropGrande, r,
                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    }
    canvas->Font = police;
    canvas->Brush.Style = fond;
}

void RemplirCommandesDebug(TMenuItem& ASousMenu, TControl* AControle,
                           std::function<TControl*()> AControleCourant) {
    // Cleared before the source is looked up, so a control that publishes no commands leaves an
    // empty submenu rather than the previous control's items.
    ASousMenu.Clear();
    RefPtr<ICommandesDebug> source = CommandesDebugDe(AControle);
    if (!source) return;
    const TDbgCommandList commandes = source->GetCommandesDebug();
    for (std::size_t i = 0; i < commandes.size(); ++i) {
        const TDbgCommand& commande = commandes[i];
        TMenuItem::TSurClic clic;
        if (commande.Event) {
            // A menu item is no control here: the command hears no sender.
            clic = [e = commande.Event](TMenuItem*) { e(nullptr); };
        } else {
            // The list is asked for again: the one shown may be stale, and
            // the control may publish nothing any more.
            clic = [AControleCourant, i](TMenuItem*) {
                TControl* c = AControleCourant ? AControleCourant() : nullptr;
                RefPtr<ICommandesDebug> actuelle = CommandesDebugDe(c);
                if (!actuelle) return;
                const TDbgCommandList liste = actuelle->GetCommandesDebug();
                // The command is found again by position, not by name, so a source must keep its
                // commands in a stable order between calls. A list that has become shorter makes
                // the click do nothing.
                if (i < liste.size() && liste[i].Execute) liste[i].Execute(liste[i]);
            };
        }
        RefPtr<TMenuItem> item = NouvelElementMenu(commande.Name, std::move(clic));
        item->Tag = static_cast<std::intptr_t>(i);
        ASousMenu.Add(item);
    }
}

}  // namespace vx
