#include "ui/listviews/inspection/InspectionControles.h"

#include <cxxabi.h>

#include <algorithm>

#include "foundation/objects/TObject.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

// The class a class derives from first (its primary base), nil at the root.
const std::type_info* ClasseParente(const std::type_info& AType) {
    if (auto* simple = dynamic_cast<const abi::__si_class_type_info*>(&AType))
        return simple->__base_type;
    if (auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&AType)) {
        if (multiple->__base_count > 0) return multiple->__base_info[0].__base_type;
    }
    return nullptr;
}

// A template helper mixed into a class (Implements<...>) is no class of the
// vocabulary: its name carries template arguments.
bool EstClasseAuxiliaire(const String& ANom) {
    return ANom.find(u'<') != String::npos;
}

// The window number of a windowed control whose window is live; 0 otherwise.
HWND FenetreVivante(TControl* AControle) {
    auto* fenetre = dynamic_cast<TWinControl*>(AControle);
    if (!fenetre || !fenetre->HandleAllocated()) return 0;
    const HWND h = fenetre->Handle();
    return IsWindow(h) ? h : 0;
}

}  // namespace

String CheminClassesDeType(const std::type_info& AType, const String& AClasseArret) {
    String chemin;
    for (const std::type_info* t = &AType; t; t = ClasseParente(*t)) {
        const String nom = NomClasseDeType(t->name());
        if (EstClasseAuxiliaire(nom)) continue;
        if (nom == AClasseArret) {
            if (chemin.empty()) chemin = nom;
            break;
        }
        if (!chemin.empty()) chemin += u" > ";
        chemin += nom;
    }
    return chemin;
}

String CheminClasses(const TComponent* AObjet, const String& AClasseArret) {
    return AObjet ? CheminClassesDeType(typeid(*AObjet), AClasseArret) : String();
}

String CheminClasses(const TObject* AObjet, const String& AClasseArret) {
    return AObjet ? CheminClassesDeType(typeid(*AObjet), AClasseArret) : String();
}

bool FenetreVisible(TControl* AControle) {
    if (!AControle) return false;
    if (dynamic_cast<TWinControl*>(AControle)) {
        const HWND h = FenetreVivante(AControle);
        return h != 0 && IsWindowVisible(h);
    }
    const HWND parent = FenetreVivante(AControle->Parent());
    return parent != 0 && IsWindowVisible(parent);
}

bool EtatFenetreIncoherent(TControl* AControle) {
    const HWND h = FenetreVivante(AControle);
    if (h == 0) return false;
    if (!dynamic_cast<TCustomForm*>(AControle) && IsWindowEnabled(h) != AControle->Enabled())
        return true;
    return IsWindowVisible(h) != AControle->Visible();
}

bool GetZoneVisibleEcran(TControl* AControle, TRect& AZone) {
    AZone = TRect{};
    const HWND h = FenetreVivante(AControle);
    if (h == 0 || !IsWindowVisible(h)) return false;
    const TRect client = AControle->ClientRect();
    const TPoint origine = AControle->ClientOrigin();
    int largeur = client.Largeur();
    int hauteur = client.Hauteur();
    if (auto* defilant = dynamic_cast<TScrollingWinControl*>(AControle)) {
        if (defilant->VertScrollBar().IsScrollBarVisible())
            hauteur = std::max(hauteur, defilant->VertScrollBar().Range());
        if (defilant->HorzScrollBar().IsScrollBarVisible())
            largeur = std::max(largeur, defilant->HorzScrollBar().Range());
    }
    AZone = TRect{origine.X, origine.Y, origine.X + largeur, origine.Y + hauteur};
    return true;
}

bool EstHorsZoneParent(TControl* AControle) {
    if (!AControle || !AControle->Visible() || !AControle->Parent()) return false;
    TRect zoneParent;
    if (!GetZoneVisibleEcran(AControle->Parent(), zoneParent)) return false;
    const TRect client = AControle->ClientRect();
    const TPoint origine = AControle->ClientOrigin();
    const TRect zone{origine.X, origine.Y, origine.X + client.Largeur(),
                     origine.Y + client.Hauteur()};
    return zone.Left < zoneParent.Left || zone.Top < zoneParent.Top ||
           zone.Right > zoneParent.Right || zone.Bottom > zoneParent.Bottom;
}

}  // namespace vx
