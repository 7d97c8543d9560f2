#pragma once
// What the structure spy's debug-information panel shows for a control, in
// this order: the efficiency table of its descendants (how many of each
// class show, how many are hidden), the pictures it uses, then the texts
// it publishes through IInfoDebug, one section per category checked, and
// its pop-up menu when it publishes no menu text of its own. The commands
// it publishes through ICommandesDebug fill the tree menu's "Commandes
// debug" submenu. Kept apart from the window so that each rule can be
// checked alone; the window only gathers the check boxes' states.

#include <array>
#include <functional>
#include <vector>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/drawing/debug/I_InfoDebug.h"

namespace vx {

class TControl;
class TMenuItem;
class THtmlDocument;
class TVXCustomHTMLViewer;

// The category names, by TypeDebugGenerique.
inline constexpr std::array<const char16_t*, 5> kNomsDebugGenerique{
    u"Erreur", u"Recommandation", u"InfoColonnes", u"Menu", u"Infos"};
inline constexpr char16_t kTitreEfficience[] = u"Efficience";
inline constexpr char16_t kTitreImages[] = u"Images";

// "." when there is nothing to count, else the integer part of the share
// of visible controls and "%"; under 50 it stands out, orange from 30 and
// red below.
String TexteEfficience(int AVisibles, int AInvisibles);

// The descendants of a control (all levels, itself excluded) by class,
// visible (its Visible and every ancestor's True) or not, as a table with
// a total row; empty when it has no descendant.
String HtmlEfficience(const TControl* AControle);

// The pictures a control uses (its descendants' too when ARecursif), one
// group per kind (icon font, PNG image, plain text); empty when none.
String DescriptionHTMLImagesControle(const TControl* AControle, bool ARecursif = false);

// A section's title, to which its body (when not empty) is appended.
String TitreSectionDebug(StringView ATitre);

// What the panel is asked to show.
struct TypeChoixInfosDebug {
    bool Efficience = true;
    bool Images = true;
    std::array<bool, 5> Categories{};  // by TypeDebugGenerique
};

// The panel's whole document for a control; empty without one.
String HtmlInfosDebug(TControl* AControle, const TypeChoixInfosDebug& AChoix);

// What the panel writes where a picture did not fit its width.
inline constexpr char16_t kTexteImageTropGrande[] = u"Agrandir pour voir l'image";

// The zones (document coordinates) of the parents of the pictures the
// last painting left without a place, once each (a parent that holds
// nothing else is flat: its place and width); hidden pictures and
// parents not laid out give none.
std::vector<TRect> ZonesImagesNonDisposees(const THtmlDocument& ADocument);

// Over the viewer's finished picture (from its OnAfterDraw), writes
// kTexteImageTropGrande in the skin's red in each of those zones, so that
// a picture too wide for the panel is not silently missing.
void SignalerImagesNonDisposees(TVXCustomHTMLViewer& AVisionneuse);

// Empties ASousMenu and lists the commands AControle publishes, one item
// each, tagged with its index. An item runs the command's Event when it
// has one; otherwise it asks AControleCourant() (the selected control at
// the time of the click) for its commands again and runs the one at that
// index, nothing when there is none any more.
void RemplirCommandesDebug(TMenuItem& ASousMenu, TControl* AControle,
                           std::function<TControl*()> AControleCourant);

}  // namespace vx
