#include "support/espion/InspecteurEspion.h"

#include <algorithm>
#include <typeinfo>

#include "foundation/text/Format.h"
#include "support/espion/ArbreEspion.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/listviews/inspection/InspectionControles.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/window/Application.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

namespace {

String Booleen(bool A) {
    return A ? u"True" : u"False";
}

TRect Decaler(TRect R, int DX, int DY) {
    return {R.Left + DX, R.Top + DY, R.Right + DX, R.Bottom + DY};
}

TRect Unir(const TRect& A, const TRect& B) {
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}

TRect AvecTaille(TPoint P, int L, int H) {
    return {P.X, P.Y, P.X + L, P.Y + H};
}

// The control's window on screen (its bounds where it sits).
TRect RectFenetre(const TControl* C) {
    const TPoint p =
        C->Parent() ? C->Parent()->ClientToScreen({C->Left(), C->Top()}) : C->ClientOrigin();
    return AvecTaille(p, C->Width(), C->Height());
}

TRect RectClientEcran(const TControl* C) {
    return AvecTaille(C->ClientOrigin(), C->ClientWidth(), C->ClientHeight());
}

// The target rectangle: a windowed control's window, narrowed to its
// client area along an axis where the two differ; a graphic control's
// client area. Never smaller than one pixel.
TRect RectCible(const TControl* C) {
    TRect r;
    if (dynamic_cast<const TWinControl*>(C)) {
        r = RectFenetre(C);
        const TPoint o = C->ClientOrigin();
        if (C->ClientWidth() != C->Width()) {
            r.Left = o.X;
            r.Right = o.X + C->ClientWidth();
        }
        if (C->ClientHeight() != C->Height()) {
            r.Top = o.Y;
            r.Bottom = o.Y + C->ClientHeight();
        }
    } else {
        r = RectClientEcran(C);
    }
    r.Right = std::max(r.Right, r.Left + 1);
    r.Bottom = std::max(r.Bottom, r.Top + 1);
    return r;
}

}  // namespace

String LigneNommee(StringView ANom, StringView AValeur) {
    return Format(u"%13s : %s", {String(ANom), String(AValeur)});
}

String ListeAncres(TAnchors AAncres) {
    String r;
    if (AAncres & akLeft) r += u"akLeft,";
    if (AAncres & akTop) r += u"akTop,";
    if (AAncres & akRight) r += u"akRight,";
    if (AAncres & akBottom) r += u"akBottom,";
    if (!r.empty()) r.pop_back();
    return r;
}

namespace {

// The classes that size themselves as a developer expects.
bool AutosizeMaitrise(const TControl* C) {
    return dynamic_cast<const TVXLabel*>(C) || dynamic_cast<const TVXButton*>(C) ||
           dynamic_cast<const TVXFlatBoutonImage*>(C) || dynamic_cast<const TVXRadioButton*>(C) ||
           dynamic_cast<const TVXCheckBox*>(C);
}

}  // namespace

bool AutosizeReglable(const TControl* C) {
    return AutosizeMaitrise(C) || dynamic_cast<const TWinControl*>(C);
}

std::vector<TypeLigneInfo> LignesInfos(TControl* C) {
    std::vector<TypeLigneInfo> r;
    if (!C) return r;
    auto nommee = [&](StringView ANom, StringView AValeur) {
        r.push_back({LigneNommee(ANom, AValeur), false});
    };
    auto alerte = [&](String ATexte) { r.push_back({std::move(ATexte), true}); };

    // A windowed container that sizes itself to its children changes size
    // each time one moves: a likely layout fault.
    if (!AutosizeMaitrise(C) && dynamic_cast<const TWinControl*>(C) && C->AutoSize())
        alerte(u"Autosize non recommandé sur un TWinControl");
    nommee(u"ParentFont", Booleen(C->ParentFont()));
    const TFont& f = C->Font();
    nommee(u"Font", Format(u"%s (%d) %dpx, %s", {f.Name(), f.Size(), std::abs(f.Height()),
                                                 VXJeuxCouleurs::NomCouleurDebug(f.Color())}));
    // A label whose hint still follows its caption has no hint of its own
    // to show or to warn about.
    const auto* libelle = dynamic_cast<const TVXLabel*>(C);
    if (libelle && libelle->AutoShowHint()) {
        nommee(u"AutoShowHint", u"True");
    } else if (!C->Hint.empty()) {
        nommee(u"Hint", C->Hint);
        if (!C->ShowHint) alerte(u"Hint sans ShowHint :" + C->Hint);
    }
    if (ControleDelegue(C)) alerte(u"Il faut placer ce ctrl avec DelegateCtrlPos");
    if (C->Align() == alNone || C->Align() == alCustom) {
        const String liste = ListeAncres(C->Anchors());
        if (C->Align() == alCustom || C->Anchors() != (akLeft | akTop))
            alerte(Format(u"Anchors incompatible DPI ! [%s]", {liste}));
        else
            nommee(u"Anchors", liste);
    } else {
        nommee(u"Anchors", u"Align");
    }
    // The layer scales every control by one rule: no control opts out of
    // a part of it, so the set of flags is always empty.
    nommee(u"ScalingFlags", u"aucun");
    nommee(u"CurrentPPI", Format(u"%d", {C->CurrentPPI()}));
    nommee(u"Tag", Format(u"%d", {static_cast<long long>(C->Tag)}));
    if (C->Color() == f.Color()) alerte(u"Couleur Font = Arrière-plan !!!");
    if (auto* w = dynamic_cast<TWinControl*>(C)) {
        nommee(u"TabOrder", Format(u"%d", {w->TabOrder()}));
        nommee(u"Handle", w->HandleAllocated()
                              ? Format(u"%d", {static_cast<long long>(w->Handle())})
                              : String(u"NOT ALLOCATED"));
        if (EtatDesynchronise(C)) alerte(u"Desynchronisation Vcl Enabled/Visible !");
        if (SeulFilsAlClient(C)) alerte(u"Contrôle seul AlClient");
    }
    const TSizeConstraints& k = C->Constraints();
    if (k.MinWidth || k.MaxWidth || k.MinHeight || k.MaxHeight)
        nommee(u"Constraints", Format(u"W(%d > %d) , H(%d > %d )",
                                      {k.MinWidth, k.MaxWidth, k.MinHeight, k.MaxHeight}));
    return r;
}

String HtmlLignesInfos(const std::vector<TypeLigneInfo>& ALignes) {
    String r = u"<table style=\"width: 100%;\">";
    for (std::size_t i = 0; i < ALignes.size(); i += 2) {
        String ligne = ALignes[i].Alerte ? u"<td style=\"width: 50%; color: red;\">"
                                         : u"<td style=\"width: 50%;\">";
        ligne += ALignes[i].Texte + u"</td>";
        if (i + 1 < ALignes.size()) {
            ligne += ALignes[i + 1].Alerte ? u"<td style=\"color: red;\">" : u"<td>";
            ligne += ALignes[i + 1].Texte + u"</td>";
        }
        r += u"<tr>" + ligne + u"</tr>";
    }
    return r + u"</table>";
}

TypeBornesLibres BornesLibres(TAlign AAlign) {
    TypeBornesLibres r;
    const bool horizontal = AAlign == alTop || AAlign == alBottom || AAlign == alClient;
    const bool vertical = AAlign == alLeft || AAlign == alRight || AAlign == alClient;
    r.Left = r.Width = !horizontal;
    r.Top = r.Height = !vertical;
    return r;
}

void AppliquerAuxControles(const std::vector<TControl*>& AControles,
                           const std::function<void(TControl*)>& AModification) {
    for (TControl* c : AControles) Application().Proteger([&] { AModification(c); });
}

TypeSurimpression CalculerSurimpression(TControl* C, TDrawingType T, const TArbreEspion& AEspion,
                                        TVXTreeviewListe& AArbre, int AChiffre) {
    TypeSurimpression s;
    if (!C || T == dtNone) return s;
    const TRect r = RectCible(C);
    TRect o = r;
    auto* w = dynamic_cast<TWinControl*>(C);
    const bool recherche = T == dtFindFormControls || T == dtFindTVControls;

    if (T == dtControls && w) {
        for (int i = 0; i < w->ControlCount(); ++i)
            o = Unir(o, Decaler(w->Controls(i)->BoundsRect(), r.Left, r.Top));
    } else if (T == dtMargins && C->AlignWithMargins() && C->Parent()) {
        const TMargins& m = C->Margins();
        o = {o.Left - m.Left, o.Top - m.Top, o.Right + m.Right, o.Bottom + m.Bottom};
    } else if (recherche) {
        std::uint32_t n =
            T == dtFindFormControls ? AEspion.NoeudDeControle(C) : AArbre.GetPremierNoeud();
        std::uint32_t conteneur = 0;
        for (; n != 0; n = AArbre.GetNumeroPere(n)) {
            auto* cadre = dynamic_cast<TScrollingWinControl*>(AEspion.Controle(n));
            if (cadre && cadre->HandleAllocated()) {
                conteneur = n;
                o = RectFenetre(cadre);
                break;
            }
        }
        if (conteneur == 0) return s;
        const String classe = NomClasseControle(C);
        std::vector<TRect> trouves;
        for (const std::uint32_t f : AArbre.GetNumerosFils(conteneur)) {
            const TControl* fils = AEspion.Controle(f);
            if (!fils || NomClasseControle(fils) != classe) continue;
            const TRect z = RectClientEcran(fils);
            o = Unir(o, z);
            trouves.push_back(z);
        }
        for (const TRect& z : trouves) s.Trouves.push_back(Decaler(z, -o.Left, -o.Top));
        if (s.Trouves.empty()) s.Trouves.push_back({0, 0, o.Largeur(), o.Hauteur()});
        s.Texte = Format(u"%d %s trouvé(s)", {static_cast<int>(trouves.size()), classe});
    }
    s.ADessiner = true;
    s.Recherche = recherche;
    s.Zone = o;
    s.Couleur = (recherche || FenetreVisible(C)) ? clSkyBlue : TColor{0x008CFF};
    if (recherche) return s;

    const int dx = r.Left - o.Left, dy = r.Top - o.Top;
    s.Contour = Decaler({0, 0, C->Width(), C->Height()}, dx, dy);
    const TColor vert = VXJeuxCouleurs::CouleurVerte(false);
    const TColor rouge = VXJeuxCouleurs::CouleurRouge(false);
    if (T == dtControls && w) {
        for (int i = 0; i < w->ControlCount(); ++i) {
            TControl* fils = w->Controls(i);
            auto* wf = dynamic_cast<TWinControl*>(fils);
            s.Cadres.push_back({Decaler(fils->BoundsRect(), dx, dy),
                                FenetreVisible(fils) ? vert : rouge, wf ? wf->TabOrder() : -1});
        }
    } else if (T == dtMargins) {
        const TMargins& m = C->Margins();
        if (C->AlignWithMargins() && C->Parent() && (m.Left || m.Top || m.Right || m.Bottom))
            s.Cadres.push_back({{0, 0, o.Largeur(), o.Hauteur()}, rouge});
        if (w) {
            const TPadding& p = w->Padding();
            if (p.Left || p.Top || p.Right || p.Bottom)
                s.Cadres.push_back({{s.Contour.Left + p.Left, s.Contour.Top + p.Top,
                                     s.Contour.Right - p.Right, s.Contour.Bottom - p.Bottom},
                                    vert});
        }
    } else if (T == dtControl && w) {
        s.Cadres.push_back({Decaler(RectClientEcran(w), -o.Left, -o.Top), vert});
    }
    if (const TWinControl* pere = C->Parent()) {
        const TRect b = C->BoundsRect();
        // The parent's client area where it lies on the overlay's picture,
        // so that its edges and the triangles fall over the control.
        const TRect p = Decaler(pere->ClientRect(), dx - b.Left, dy - b.Top);
        const TRect client = pere->ClientRect();
        const bool contient = b.Left >= client.Left && b.Top >= client.Top &&
                              b.Right <= client.Right && b.Bottom <= client.Bottom;
        if (!contient) {
            const int t = AChiffre * 3 / 2;
            const int x = (std::min(p.Largeur(), o.Largeur()) - t) / 2;
            const int y = (std::min(p.Hauteur(), o.Hauteur()) - t) / 2;
            if (b.Left < 0) s.Triangles.push_back({TypeTriangle::Gauche, {p.Left, y}, t});
            if (client.Right < b.Right)
                s.Triangles.push_back({TypeTriangle::Droite, {p.Right - t, y}, t});
            if (client.Bottom < b.Bottom)
                s.Triangles.push_back({TypeTriangle::Bas, {x, p.Bottom - t}, t});
            if (b.Top < client.Top) s.Triangles.push_back({TypeTriangle::Haut, {x, p.Top}, t});
            s.CadreParent = true;
            s.Parent = p;
        }
    }
    return s;
}

}  // namespace vx
