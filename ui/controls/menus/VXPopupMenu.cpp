/*
 * Surrounds the blocking popup of the base menu with an opening and a closing event, and offers
 * two static helpers, one for item pictures and one for an HTML view of a menu. Popup keeps the
 * menu referenced while handlers run and leaves the closing event to a scope guard. The HTML
 * helper walks the item tree depth first, all levels appending to one row buffer and sharing one
 * first-row flag.
 */
#include "ui/controls/menus/VXPopupMenu.h"

#include "foundation/objects/GardeSortie.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/html/HTMLUtils.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/window/controles/Composant.h"

namespace vx {

void TVXPopupMenu::Popup(int X, int Y) {
    if (!HandleDisponible()) return;
    // The handlers may give up the last reference to the menu.
    RefPtr<TVXPopupMenu> garde(this);
    Declencher(OnInitBeforePopup, this);
    // Closed however the menu ends, even when its loop raised.
    TGardeSortie fermeture([this] { DoPopupClosed(); });
    // On the way out locals are destroyed in reverse order: fermeture fires OnPopupClosed, then
    // garde lets go, so the handler still receives a live menu.
    TPopupMenu::Popup(X, Y);
}

void TVXPopupMenu::DoPopupClosed() {
    Declencher(OnPopupClosed, this);
}

std::unique_ptr<TBitmap> TVXPopupMenu::BitmapItem(const TypeInfoChar& AInfoChar) {
    const int cote = VXDPI::HauteurCocheMenu();
    std::unique_ptr<TBitmap> image =
        BitmapInfoChar({cote, cote}, AInfoChar, VXJeuxCouleurs::CouleurFondMenu());
    // The background already has the menu's colour, so no pixel needs to be see-through.
    image->Transparent = false;
    return image;
}

namespace {

// An item or one of its parents is hidden.
bool EstCache(const TMenuItem& AItem) {
    for (const TMenuItem* item = &AItem; item; item = item->Parent())
        if (!item->Visible) return true;
    return false;
}

// The caption without its first access-key marker.
String SansMarqueur(String ACaption) {
    // "&Ouvrir" becomes "Ouvrir" and "A && B" becomes "A & B"; any later marker stays.
    if (const auto pos = ACaption.find(u'&'); pos != String::npos) ACaption.erase(pos, 1);
    return ACaption;
}

void DecrireElement(const TMenuItem& AItem, int ANiveau, bool& APremiere, String& ALignes) {
    // Each level indents by 20 pixels: 0 for a top item, 40 for a grandchild.
    String styleCellule = u"padding-left: " + IntToStr(ANiveau * 20) + u"px;";
    // An item with neither a handler nor children is styled as a heading.
    if (!AItem.OnClick && AItem.Count() == 0)
        styleCellule += u"text-align: center; font-weight: bold;";
    // Hidden wins over disabled: an item that is both shows red.
    if (EstCache(AItem))
        styleCellule += u"color: red;";
    else if (!AItem.Enabled)
        styleCellule += u"color: gray;";
    const String texte = AItem.Caption == u"-"
                             ? String(u"-----------------")
                             : VXHTMLUtils::EncoderHTML(SansMarqueur(AItem.Caption));
    // The flag is shared by reference through the recursion, so only the table's very first row
    // gets this border.
    if (APremiere) {
        styleCellule += u"border-top: 1px;";
        APremiere = false;
    }
    const TMenuItem* parent = AItem.Parent();
    // The last of its siblings gets a bottom line, as does an item with children: of A, B with a
    // submenu and C, only A has none.
    const bool dernier = parent && AItem.MenuIndex() == parent->Count() - 1;
    String styleBoite = u"border-color: gray; padding-left: 5px; padding-right: 5px;";
    if (dernier)
        styleBoite += u"border-width: 0 1 1 1px;";
    else if (AItem.Count() == 0)
        styleBoite += u"border-width: 0 1 0 1px;";
    else
        styleBoite += u"border-width: 0 1 1 1px;";
    String ligne = u"<td style=\"" + styleCellule + u"\"><div style=\"" + styleBoite + u"\">" +
                   texte + u"</div></td>";
    if (AItem.ShortCut != scNone) ligne += u"<td>" + ShortCutToText(AItem.ShortCut) + u"</td>";
    ALignes += u"<tr>" + ligne + u"</tr>";
    for (int i = 0; i < AItem.Count(); ++i)
        DecrireElement(*AItem.Items(i), ANiveau + 1, APremiere, ALignes);
}

}  // namespace

String TVXPopupMenu::DescriptionHTMLMenu(TPopupMenu& AMenu) {
    TMenuItem& racine = AMenu.Items();
    if (racine.Count() == 0) return {};
    String lignes;
    bool premiere = true;
    for (int i = 0; i < racine.Count(); ++i) DecrireElement(*racine.Items(i), 0, premiere, lignes);
    return u"<table cellpadding=\"0\">" + lignes + u"</table>";
}

}  // namespace vx
