/*
 * Turns a live control hierarchy into a tree of captioned nodes and answers questions about those
 * nodes. Construire climbs from the given control to its topmost parent, Ajouter lists that root
 * and its descendants recursively, then Metriques makes a second pass to add the counts to the
 * captions. The link from node to control is an index into FControles, filled during the first
 * pass and read back by Controle, on which NoeudDeControle and Hint rely. The table holds plain
 * pointers, so lookups are valid only while the listed controls live; Construire must run again
 * after the window changes.
 */
#include "support/espion/ArbreEspion.h"

#include <QWidget>
#include <algorithm>
#include <typeinfo>

#include "foundation/objects/TObject.h"
#include "foundation/systeme/Memoire.h"
#include "foundation/text/Format.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/html/HTMLUtils.h"
#include "ui/icones/InfoChar.h"
#include "ui/listviews/inspection/InspectionControles.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/window/Fenetres.h"
#include "ui/window/NombreObjets.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

constexpr TypeCodeChar kGlypheFiche = 0xF0F6;
constexpr TypeCodeChar kGlypheSeulAlClient = 0xF059;
constexpr TypeCodeChar kGlypheMasque = 0xF0B2;
constexpr TypeCodeChar kGlypheDelegue = 0xF071;
constexpr TColor kOrangeSeulAlClient{0x00A5FF};

TColor Rouge() {
    return VXJeuxCouleurs::CouleurRouge(false);
}

bool EstFicheOuCadre(const TControl* C) {
    return dynamic_cast<const TCustomForm*>(C) || dynamic_cast<const TVXCustomFrame*>(C);
}

}  // namespace

// The window's state against the control's. The spy is modal: its wait
// disables every other window, and with them, in effect, all their
// children; the enabled state compared is therefore the window's own
// (disabled by itself, not through a parent). Forms are left out of it
// for the same reason.
bool EtatDesynchronise(TControl* C) {
    auto* w = dynamic_cast<TWinControl*>(C);
    // Without a live window there is no state to compare, so the control counts as synchronised.
    if (!w || !w->HandleAllocated() || !IsWindow(w->Handle()) || !w->Widget()) return false;
    // Qt sets WA_ForceDisabled on a widget disabled explicitly, whereas WA_Disabled is also
    // inherited from a disabled parent and would report the children of a blocked window.
    const bool actif = !w->Widget()->testAttribute(Qt::WA_ForceDisabled);
    if (!dynamic_cast<TCustomForm*>(C) && actif != C->Enabled()) return true;
    return IsWindowVisible(w->Handle()) != C->Visible();
}

String NomOuPasDeNom(const TControl* AControle) {
    if (!AControle || AControle->Name().empty()) return u"[PAS DE NOM]";
    return AControle->Name();
}

String NomClasseControle(const TControl* AControle) {
    // Dereferencing inside typeid gives the dynamic class of the control; a null pointer is caught
    // first because typeid would throw on it.
    return AControle ? NomClasseDeType(typeid(*AControle).name()) : String();
}

String LibelleControle(const TControl* AControle) {
    return NomOuPasDeNom(AControle) + u": " + NomClasseControle(AControle);
}

bool SeulFilsAlClient(const TControl* AControle) {
    const auto* w = dynamic_cast<const TWinControl*>(AControle);
    return w && w->ControlCount() == 1 && w->Controls(0)->Align() == alClient;
}

bool ControleDelegue(const TControl* AControle) {
    // Only the direct parent counts: a control nested deeper in the title bar is not examined.
    const auto* titre =
        AControle ? dynamic_cast<const TVXCustomPanelTitre*>(AControle->Parent()) : nullptr;
    return titre && !titre->PlaceControle(AControle);
}

String TexteRessources() {
    const double mo = static_cast<double>(TMemory::ProcessMemory()) / 1048576.0;
    return Format(u" RAM: %.fMo - Handles: %d/%d - Handles GDI: %d/%d ",
                  {mo, NombreFenetres(), 0, NombreBitmaps(), 0});
}

TArbreEspion::TArbreEspion(TVXTreeviewListe& AArbre) : FArbre(AArbre) {}

void TArbreEspion::InitialiserImages(TVXTreeviewListe& AArbre) {
    auto glyphe = [](TypeCodeChar ACode, TColor ACouleur) {
        return TypeInfoChar::CreateBasic(ACode, ACouleur, efsNormal, rNormal);
    };
    auto& g = AArbre.Glyphes();
    g.clear();
    // The order of these four entries must follow kImageFiche to kImageDelegue, since nodes store
    // those values as indexes into this table.
    g.push_back(glyphe(kGlypheFiche, clNone));
    g.push_back(glyphe(kGlypheSeulAlClient, kOrangeSeulAlClient));
    g.push_back(glyphe(kGlypheMasque, Rouge()));
    g.push_back(glyphe(kGlypheDelegue, Rouge()));
}

TArbreEspion::TNumeros TArbreEspion::Construire(TControl* ACurseur, TControl* AFocus,
                                                TControl* AMemorise, bool AShowInvisibles) {
    FArbre.ViderArbre();
    FControles.clear();
    FCurseur = ACurseur;
    FFocus = AFocus;
    FMemorise = AMemorise;
    FNumeros = {};
    // Without a starting control the tree stays empty and the three numbers stay 0. The focused
    // and memorised controls likewise keep 0 when they belong to another window or are not listed.
    if (!ACurseur) return FNumeros;
    TControl* racine = ACurseur;
    while (racine->Parent()) racine = racine->Parent();
    FArbre.DebutMaj();
    Ajouter(0, racine, AShowInvisibles);
    FArbre.FinMaj();
    // Depths and children are known once the batch is closed.
    if (const std::uint32_t premier = FArbre.GetPremierNoeud(); premier != 0) {
        // The root is absent when it is hidden and hidden controls are not wanted, hence the test
        // for a first node. The second batch groups the caption changes.
        FArbre.DebutMaj();
        std::int32_t total = 0, max = 0;
        Metriques(premier, total, max);
        FArbre.FinMaj();
    }
    return FNumeros;
}

// Adds the control before its children, because each child needs the number of its parent's node.
// Returns 0 when the control is left out, and its children are then not visited.
std::uint32_t TArbreEspion::Ajouter(std::uint32_t APere, TControl* C, bool AShowInvisibles) {
    const bool visible = FenetreVisible(C);
    if (!visible && !AShowInvisibles) return 0;
    auto* w = dynamic_cast<TWinControl*>(C);
    TypeTreeNode n = TypeTreeNode::DefaultTreeNode(LibelleControle(C), nullptr);
    String prefixe;
    bool masque = false, delegue = false;
    if (visible) {
        if (EstHorsZoneParent(C)) {
            masque = true;
            prefixe = u"MASQUE - ";
            n.LeftImageIndex.Append(kImageMasque);
            n.FontColor = Rouge();
        }
        if (ControleDelegue(C)) {
            delegue = true;
            // Put in front of the earlier prefix, so a control with both marks reads "DELEGATE -
            // MASQUE - name: class".
            prefixe = u"DELEGATE - " + prefixe;
            n.LeftImageIndex.Append(kImageDelegue);
            n.FontColor = Rouge();
        }
        if (EstFicheOuCadre(C)) {
            n.FontStyles = TFontStyles{fsBold, fsUnderline};
            // The colour assignments run in order and the last one wins: a clipped form turns
            // green here but keeps its prefix and picture, and a state mismatch found below turns
            // it red again.
            n.FontColor = VXJeuxCouleurs::CouleurVerte(false);
            n.LeftImageIndex.Append(kImageFiche);
        }
        // Skipped for marked controls so that the red stays visible; an unmarked disabled form
        // does lose its green.
        if (!C->Enabled() && !masque && !delegue) n.FontColor = VXJeuxCouleurs::CouleurTexte(false);
    } else {
        prefixe = u"INVISIBLE - ";
        n.FontColor = Rouge();
    }
    if (w) {
        if (EtatDesynchronise(C)) n.FontColor = Rouge();
        if (SeulFilsAlClient(C)) n.LeftImageIndex.Append(kImageSeulAlClient);
        n.ActionDrop = adDropIn;
    }
    n.Caption = prefixe + n.Caption;
    FControles.push_back(C);
    // The size after the push is the control's index plus one: the first control gets 1, leaving 0
    // to mean no control.
    n.NumeroData = static_cast<std::uint32_t>(FControles.size());
    const std::uint32_t numero = FArbre.AjouterNoeudFils(APere, n);
    // Three separate tests, as one control may be the cursor's, the focused and the memorised one
    // at once.
    if (C == FCurseur) FNumeros.Curseur = numero;
    if (C == FFocus) FNumeros.Focus = numero;
    if (C == FMemorise) FNumeros.Memorise = numero;
    if (w)
        for (int i = 0; i < w->ControlCount(); ++i)
            Ajouter(numero, w->Controls(i), AShowInvisibles);
    return numero;
}

// Works from the leaves up: each child adds itself plus its own descendants, and the greatest
// level rises with the results. For a node at level 2 with two children, one of which has a child
// at level 4, the total is (1 + 1) + (1 + 0) = 3 and the caption gains " [ 3 - 2/4 ]".
void TArbreEspion::Metriques(std::uint32_t ANoeud, std::int32_t& ATotal, std::int32_t& AMax) {
    TypeTreeNode n = FArbre.LireNoeud(ANoeud);
    std::int32_t total = 0;
    std::int32_t max = n.Level;
    for (const std::uint32_t fils : n.NumerosFils) {
        std::int32_t t = 0, m = 0;
        Metriques(fils, t, m);
        total += 1 + t;
        max = std::max(max, m);
    }
    // A leaf is left unmodified, with no Numeros; Hint depends on this to leave out the table.
    if (total > 0) {
        n.Caption += Format(u" [ %d - %d/%d ]", {total, n.Level, max});
        n.Numeros = TypeListe<std::uint32_t>{static_cast<std::uint32_t>(total),
                                             static_cast<std::uint32_t>(n.Level),
                                             static_cast<std::uint32_t>(max)};
        FArbre.ModifierNoeud(ANoeud, n);
    }
    ATotal = total;
    AMax = max;
}

TControl* TArbreEspion::Controle(std::uint32_t ANoeud) const {
    TypeTreeNode n;
    if (ANoeud == 0 || !FArbre.GetNoeud(ANoeud, n)) return nullptr;
    // The stored number is checked against the table before 1 is taken off, so 0 cannot wrap
    // around to a huge index.
    if (n.NumeroData == 0 || n.NumeroData > FControles.size()) return nullptr;
    return FControles[n.NumeroData - 1];
}

std::uint32_t TArbreEspion::NoeudDeControle(const TControl* AControle) const {
    if (!AControle) return 0;
    for (const std::uint32_t numero : FArbre.GetNumerosNoeuds())
        if (Controle(numero) == AControle) return numero;
    return 0;
}

std::vector<std::uint32_t> TArbreEspion::NoeudsAnomalies() const {
    std::vector<std::uint32_t> r;
    for (const std::uint32_t numero : FArbre.GetNumerosNoeuds()) {
        const TypeTreeNode n = FArbre.LireNoeud(numero);
        // Only pictures are examined. A node that is merely red, through a state mismatch or the
        // INVISIBLE prefix, is not returned, while a form with a second picture is.
        const bool ficheSeule = n.LeftImageIndex.Count() == 1 && n.LeftImageIndex[0] == kImageFiche;
        if (!n.LeftImageIndex.IsEmpty() && !ficheSeule) r.push_back(numero);
    }
    return r;
}

std::uint32_t TArbreEspion::NoeudLePlusProfond() const {
    std::vector<std::uint32_t> numeros = FArbre.GetNumerosNoeuds();
    // Sorted here so that the result among equally deep nodes does not depend on the order in
    // which the tree lists its numbers.
    std::sort(numeros.begin(), numeros.end());
    const std::int32_t max = FArbre.GetNiveauMax();
    for (const std::uint32_t numero : numeros)
        if (FArbre.LireNoeud(numero).Level == max) return numero;
    return 0;
}

std::vector<String> TArbreEspion::LignesExport(std::uint32_t ANoeud) const {
    std::vector<String> lignes;
    TypeTreeNode depart;
    if (!FArbre.GetNoeud(ANoeud, depart)) return lignes;
    // The lambda receives itself as an argument in order to recurse. Indentation is relative to
    // the starting node: from level 2, a node at level 4 gets 4 * 2 = 8 spaces.
    auto ecrire = [&](auto& ASoi, std::uint32_t N) -> void {
        const TypeTreeNode n = FArbre.LireNoeud(N);
        lignes.push_back(String(static_cast<std::size_t>(4 * (n.Level - depart.Level)), u' ') +
                         n.Caption);
        for (const std::uint32_t fils : n.NumerosFils) ASoi(ASoi, fils);
    };
    ecrire(ecrire, ANoeud);
    return lignes;
}

String TArbreEspion::Hint(std::uint32_t ANoeud) const {
    TypeTreeNode n;
    if (!FArbre.GetNoeud(ANoeud, n)) return {};
    String texte;
    // Three values are present only when Metriques found descendants; they are the total, the
    // level and the greatest level, in that order.
    if (n.Numeros.Count() == 3) {
        auto ligne = [](StringView ALibelle, std::int64_t AValeur) {
            return Format(u"<tr><td>%s</td><td style=\"text-align: center;\"><b>%d</td></tr>",
                          {ALibelle, AValeur});
        };
        texte = u"<table style=\"margins: 3px;\" border=\"1\">";
        texte += ligne(u"Nombre de fils directs", n.NumerosFils.Count());
        texte += ligne(u"Nombre de contrôles total sous ce père", n.Numeros[0]);
        texte += ligne(u"Profondeur du contrôle dans sa branche", n.Numeros[1]);
        texte += ligne(u"Profondeur max de la branche", n.Numeros[2]);
        texte += u"</table>";
    }
    TControl* c = Controle(ANoeud);
    if (SeulFilsAlClient(c)) {
        // The cast holds because SeulFilsAlClient has just established that this is a windowed
        // control with one child; it returns false for null.
        const auto* w = static_cast<const TWinControl*>(c);
        auto nom = [](const TControl* X) {
            return X->Name().empty() ? NomClasseControle(X) : X->Name();
        };
        const String conteneur = nom(w);
        const String fils = nom(w->Controls(0));
        const String image = VXHTMLUtils::BaliseOrnafontSimple(
            static_cast<Char>(kGlypheSeulAlClient), kOrangeSeulAlClient, u"", 0, u"");
        // The nine arguments fill the markers by position, so rewording the advice means
        // reordering the list with it.
        texte += Format(
            u"<div style=\"font-weight: bold;\">%s%s ne contient que %s aligné alClient</div>"
            u"<ul><li>Vérifier si un autre contrôle est parfois parenté en plus de <b>%s</b> dans "
            u"<b>%s</b></li><li>Si oui, ces 2 conteneurs sont potentiellement utiles</li>"
            u"<li>Si non et que <b>%s</b> a un DFM, peut-être que celui-ci ne sert à rien et que "
            u"<b>%s</b> est utilisable directement</li></ul>"
            u"<ul style=\"list-style-type: arrow\"><li>Pour tous les autres cas il devrait être "
            u"possible de supprimer soit <b>%s</b>, soit <b>%s</b>, pour accélerer les "
            u"redimensionnements et la mise à l'échelle au DPI</li></ul>",
            {image, conteneur, fils, fils, conteneur, conteneur, fils, conteneur, fils});
    }
    if (texte.empty()) return texte;
    return VXHTMLUtils::AjouterMarqueurHTML(texte, 640);
}

}  // namespace vx
