/*
 * Fills a tree list with two schools, two classes and their pupils, each node carrying an image
 * and, for pupils, a presence icon. Noeud prepares a node and IconePastille draws the presence
 * discs; the constructor sets the images first, adds the nodes inside one update, then expands,
 * selects and checks. Glyphs and icons share a single numbering, the one of the image enumeration.
 */
#include "app/demo/VitrineArbre.h"

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "app/demo/SectionsVitrine.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/selection/arbre/VXTreeviewListe.h"

namespace vx {

namespace {

constexpr int kLargeur = 640;
constexpr int kHauteur = 320;
constexpr int kHauteurTitre = 22;
constexpr int kMarge = 12;

// Images: a house, a book, a pupil (glyphs of the icon font); then two
// icons, present and absent, after a pupil's caption.
enum : std::int32_t { kImageEcole, kImageClasse, kImageEleve, kImagePresent, kImageAbsent };

// Makes a node with one left image. A node without a check box gets no check options, and the
// default of -1 for the right image leaves that side empty.
TypeTreeNode Noeud(const char16_t* ACaption, TypeNodeCheck ACoche, std::int32_t AImage,
                   std::int32_t AImageDroite = -1) {
    TypeTreeNode n = TypeTreeNode::DefaultTreeNode(ACaption, nullptr);
    n.SetCheckOpts(false, ACoche, ACoche == ncNone ? 0 : ccCheckedLink, -1);
    n.LeftImageIndex.Assign(std::vector<std::int32_t>{AImage});
    if (AImageDroite >= 0) n.RightImageIndex.Assign(std::vector<std::int32_t>{AImageDroite});
    return n;
}

// A disc with a darker ring, at 16 and 32 pixels (the larger one for a
// dense screen).
std::unique_ptr<TIcon> IconePastille(QColor ACouleur) {
    auto icone = std::make_unique<TIcon>();
    for (const int cote : {16, 32}) {
        QImage image(cote, cote, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is cleared to transparent before the disc is
        // drawn.
        image.fill(0);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal trait = cote / 16.0;
        p.setPen(QPen(ACouleur.darker(150), trait));
        p.setBrush(ACouleur);
        // The inset leaves room for the ring, as the pen straddles the outline: at 16 pixels the
        // rectangle runs from 1 to 15 and the stroke from 0.5 to 15.5; at 32 all is doubled.
        p.drawEllipse(QRectF(trait, trait, cote - 2 * trait, cote - 2 * trait));
        // Painting is ended before the image is handed to the icon, as the painter must no longer
        // be active on it.
        p.end();
        icone->AjouterVersion(image);
    }
    return icone;
}

}  // namespace

TVitrineArbre::TVitrineArbre(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche = HabillerVitrine(
        *this, u"Vitrine d'une liste arborescente",
        u"Arbre : élèves cochés par classe, chemin de l'élève choisi", kLargeur, kHauteur);

    const int haut = kHauteurTitre + 8;
    const int largeur = kLargeur - 2 * kMarge;
    auto* legende = new TVXLabel(this);
    legende->SetParent(fiche);
    legende->SetBounds(kMarge, haut, largeur, 16);
    legende->SetCaption(u"Établissements, classes et élèves");

    FArbre = new TVXTreeviewListe(this);
    FArbre->SetParent(fiche);
    // With haut at 30 this gives 320 - 30 - 20 - 24 - 20 = 226: the tree runs from 50 to 276 and
    // leaves 44 units below it.
    const int hauteur = kHauteur - haut - 20 - 2 * kMarge - 20;
    FArbre->SetBounds(kMarge, haut + 20, largeur, hauteur);
    FArbre->Glyphes() = {TypeInfoChar::CreateBasic(0xF015, TColor{0x13458B}, efsNormal, rNormal),
                         TypeInfoChar::CreateBasic(0xF02D, TColor{0x327D2E}, efsNormal, rNormal),
                         TypeInfoChar::CreateBasic(0xE927, TColor{0x1C1CB7}, efsNormal, rNormal)};
    // Indexes below the glyphs' count are glyphs: the icons come after.
    FArbre->Icones().resize(kImagePresent);
    // The list has just been brought to three entries, so these two land at 3 and 4, the values of
    // kImagePresent and kImageAbsent. Their order matters.
    FArbre->Icones().push_back(IconePastille(QColor(0x3C, 0xA0, 0x46)));
    FArbre->Icones().push_back(IconePastille(QColor(0xE0, 0x6C, 0x1E)));
    FArbre->SetShowCheckCount(true);
    FArbre->SetShowNodePath(true);
    FArbre->SetActiverCreation(true);
    FArbre->SetActiverEdition(true);

    FArbre->DebutMaj();
    const std::uint32_t ecole =
        FArbre->AjouterNoeudFils(0, Noeud(u"École Jules-Ferry", ncNone, kImageEcole));
    const std::uint32_t cm2 =
        FArbre->AjouterNoeudFils(ecole, Noeud(u"CM2 — Mme Lefèvre", ncCheck, kImageClasse));
    std::uint32_t choisi = 0;
    for (const char16_t* eleve : {u"Anne Martin", u"Hélène Rousseau", u"Jérôme Durand"}) {
        // choisi is still 0 while the first pupil's node is prepared, so that pupil gets the
        // absent icon; it then takes the new identifier, and the following pupils are shown
        // present.
        const std::uint32_t n = FArbre->AjouterNoeudFils(
            cm2, Noeud(eleve, ncCheck, kImageEleve, choisi ? kImagePresent : kImageAbsent));
        if (!choisi) choisi = n;
    }
    const std::uint32_t cm1 =
        FArbre->AjouterNoeudFils(ecole, Noeud(u"CM1 — M. Bérard", ncCheck, kImageClasse));
    for (const char16_t* eleve : {u"Noël Garçon", u"Zoé Château"})
        FArbre->AjouterNoeudFils(cm1, Noeud(eleve, ncCheck, kImageEleve, kImagePresent));
    FArbre->AjouterNoeudFils(0, Noeud(u"Collège Saint-Étienne", ncNone, kImageEcole));
    FArbre->FinMaj();
    FArbre->DeployerNoeud(ecole, false);
    FArbre->SelectionnerNoeud(choisi);
    // The node selected and toggled is the first pupil of CM2, Anne Martin. This comes after
    // FinMaj, once the whole tree is in place.
    FArbre->InverserCoche(choisi);
}

TVitrineArbre::~TVitrineArbre() = default;

void TVitrineArbre::MontrerFocus() {
    VXControlsUtils::EssayerDonnerFocus(FArbre->Grille());
}

}  // namespace vx
