// The section of the showcase of the drawn controls that shows the drawn
// buttons and images in their host: a caption with its glyph on the left
// or on the right, the three dots, a latched and a disabled button, a
// caption cut to its button, a picture strip, a button drawn from it and the picture of a missing
// resource;
// the "Suivant" button is shown under the mouse.

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <vector>

#include "app/demo/VitrineDessines.h"
#include "foundation/streams/RegistreRessources.h"
#include "ui/controls/dessines/ControleDoubleTamponHote.h"
#include "ui/controls/dessines/DrawButton.h"
#include "ui/controls/dessines/DrawImage.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/window/Messages.h"

namespace vx {
namespace {

constexpr const char16_t* kNomBande = u"VitrineBandeEtats";
constexpr TypeCodeChar kGlypheEnregistrer = 0xF0C7;
constexpr TypeCodeChar kGlypheSuivant = 0xF054;
constexpr TypeCodeChar kGlypheImprimer = 0xF02F;
constexpr TypeCodeChar kGlypheFiltre = 0xF005;
constexpr TypeCodeChar kGlypheSupprimer = 0xF014;

// A strip of six 20 × 20 states (normal, disabled, click, down, hot, down
// and hot): a disc whose colour tells the state.
void InscrireBande() {
    TDonneesRessource existante;
    if (RegistreRessources::Trouver(RT_RCDATA, kNomBande, existante)) return;
    const QColor couleurs[6] = {QColor(0x33, 0x99, 0xDD), QColor(0xB0, 0xB0, 0xB0),
                                QColor(0x1F, 0x5F, 0x99), QColor(0x2A, 0x7A, 0x40),
                                QColor(0x66, 0xBB, 0xEE), QColor(0x3C, 0xA0, 0x5A)};
    QImage image(120, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(couleurs[i]);
        p.drawEllipse(QRectF(20 * i + 2, 2, 16, 16));
    }
    p.end();
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    RegistreRessources::Inscrire(RT_RCDATA, kNomBande, Octets(png.begin(), png.end()));
}

// Lays its controls out in rows at each redraw of its buffer.
class THoteBoutons : public TVXDoubleBufferedHote {
public:
    explicit THoteBoutons(TComponent* AOwner) : TVXDoubleBufferedHote(AOwner) {}

    template <typename T>
    T* Creer() {
        auto controle =
            CreerPossede<T>(this, CanvasControles(), CanvasControlesAlterne(), false, crHandPoint);
        T* c = controle.get();
        AjouterDrawControl(Possede<TDrawControl>(controle.release()));
        return c;
    }
    void NouvelleRangee() { FRangees.emplace_back(); }
    void Ajouter(TDrawControl* AControle) { FRangees.back().push_back(AControle); }

protected:
    void DrawBuffer(int AWidth, int AHeight) override {
        TVXDoubleBufferedHote::DrawBuffer(AWidth, AHeight);
        const int ecart = VXDPI::ValeurSelonDPI(10);
        int y = ecart;
        for (const auto& rangee : FRangees) {
            int x = ecart, hauteur = 0;
            for (TDrawControl* c : rangee) {
                Routeur().Placer(c, {x, y}, TCtrlColors::CreateOne(clNone));
                x += c->GetWidth() + ecart;
                hauteur = std::max(hauteur, c->GetHeight());
            }
            y += hauteur + ecart;
        }
    }

private:
    std::vector<std::vector<TDrawControl*>> FRangees;
};

TDrawButton* Bouton(THoteBoutons& AHote, const String& ACaption, TypeCodeChar AGlyphe,
                    bool AGauche) {
    auto* b = AHote.Creer<TDrawButton>();
    if (AGlyphe != 0) b->SetCaractereOrnafont(AGlyphe, 0);
    // The size comes from the caption and the host's font, not the glyph.
    b->SetHeight(0);
    b->SetWidth(0);
    b->SetCaption(ACaption);
    b->FImageAGauche = AGauche;
    AHote.Ajouter(b);
    return b;
}

}  // namespace

void ConstruireSectionBoutonsDessines(TVitrineDessines& AVitrine, TWinControl* AZone) {
    InscrireBande();
    auto* hote = new THoteBoutons(&AVitrine);
    hote->SetParent(AZone);
    hote->SetAlign(alClient);

    hote->NouvelleRangee();
    Bouton(*hote, u"Enregistrer", kGlypheEnregistrer, true);
    TDrawButton* suivant = Bouton(*hote, u"Suivant", kGlypheSuivant, false);
    TDrawButton* points = Bouton(*hote, u"", 0, true);
    points->SetTroisPoints(true);
    points->SetHint(u"Plus d'options");
    // Room for the three dots, which a square of the text's height lacks.
    points->SetAutoWidth(false);
    points->SetWidth(VXDPI::ValeurSelonDPI(28));

    hote->NouvelleRangee();
    Bouton(*hote, u"Favoris", kGlypheFiltre, true)->FDown = true;
    Bouton(*hote, u"Supprimer", kGlypheSupprimer, true)->SetEnabled(false);
    TDrawButton* coupe = Bouton(*hote, u"Imprimer la liste des élèves", kGlypheImprimer, true);
    coupe->SetAutoWidth(false);
    coupe->SetWidth(VXDPI::ValeurSelonDPI(130));

    // An image asks for one state's width but shows its whole strip: each
    // ends its row.
    hote->NouvelleRangee();
    auto* imageBouton = hote->Creer<TDrawButton>();
    imageBouton->SetImageRessource(kNomBande);
    imageBouton->FDown = true;
    hote->Ajouter(imageBouton);
    auto* image = hote->Creer<TDrawImage>();
    image->SetImageRessource(kNomBande);
    hote->Ajouter(image);
    hote->NouvelleRangee();
    auto* absente = hote->Creer<TDrawImage>();
    absente->SetImageRessource(u"RessourceAbsenteDeLaVitrine");
    hote->Ajouter(absente);

    AVitrine.AjouterPreparation([hote, suivant] {
        const TRect r = suivant->GetBoundsRect();
        hote->Perform(WM_MOUSEMOVE, 0,
                      MakeLParam(r.Left + r.Largeur() / 2, r.Top + r.Hauteur() / 2));
    });
}

}  // namespace vx
