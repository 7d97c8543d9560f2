// The column of an entity's tabs as the console's main window shows it,
// for the console's showcase: four tabs with their state pictures (one
// current, one disabled) and one without a picture, hovered; and the page
// the column reports.

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "app/demo/EntiteLocaleVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/onglets/ControleCollectionAffichageAS.h"
#include "console/onglets/OngletAS.h"
#include "foundation/streams/RegistreRessources.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/onglets/GraphicTab.h"
#include "ui/forms/onglets/TabTimer.h"
#include "ui/icones/ImagesOrnafont.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace {

constexpr int kCoteIcone = 32;  // at 96 DPI
constexpr int kLargeurColonne = 210;

// The showcase's tab pictures: a glyph, grey when normal, pale when
// disabled, and on a white disc in the colour set's dark shade when active
// (it shows on the current tab's dark block and on the hovered one's light
// block alike). Each state keeps a margin, so that the picture clears the
// block's rounded edge. Drawn at the screen's resolution, as a set of
// resources made for it would be, and registered as the program's
// resources.
void InscrireBandeOnglet(StringView ANom, TypeCodeChar AGlyphe, TColor AActive) {
    const int cote = MulDiv(kCoteIcone, DpiCourant(), kDpiReference);
    const int marge = cote / 8;
    const int coteGlyphe = cote * 11 / 20;
    QImage bande(3 * cote, cote, QImage::Format_ARGB32);
    bande.fill(Qt::transparent);
    QPainter p(&bande);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(2 * cote + marge, marge, cote - 2 * marge, cote - 2 * marge);
    const TColor couleurs[] = {TColor(0x6E6E6E), TColor(0xC4C4C4), AActive};
    for (int etat = 0; etat < 3; ++etat) {
        const auto glyphe =
            ImageInfoChar({coteGlyphe, coteGlyphe},
                          TypeInfoChar::CreateBasic(AGlyphe, couleurs[etat], efsNormal, rGrand),
                          true, couleurs[etat]);
        if (!glyphe) continue;
        const QImage& image = glyphe->Image();
        p.drawImage(etat * cote + (cote - image.width()) / 2, (cote - image.height()) / 2, image);
    }
    p.end();
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    bande.save(&tampon, "PNG");
    const auto* debut = reinterpret_cast<const Octet*>(octets.constData());
    RegistreRessources::Inscrire(RT_RCDATA, ANom, Octets(debut, debut + octets.size()));
}

// A local server with four pages and no peer.
class TEntiteVitrine : public TEntiteLocaleVitrine {
public:
    TEntiteVitrine()
        : TEntiteLocaleVitrine(Creer<TGestionTraitementDiffere>(), u"Serveur", u"ServeurGrand",
                               u"Lycée Condorcet") {}
};

class TVitrineOngletsEntite : public TForm {
public:
    explicit TVitrineOngletsEntite(TComponent* AOwner) : TForm(AOwner) {
        SetCaption(u"Onglets d'une entité");
        SetBounds(0, 0, 470, 250);
        SetColor(VXJeuxCouleurs::CouleurFondGrise());
        const TJeuxCouleurs jeu = VXJeuxCouleurs::ListeJeuxCouleurs().at(4);

        struct TOngletVitrine {
            const char16_t* ID;
            const char16_t* Libelle;
            TypeCodeChar Glyphe;
        };
        const TOngletVitrine onglets[] = {
            {u"LISTESERVEURSADISTANCE", u"Serveurs administrés", 0xF1C0},
            {u"UTILISATEURS", u"Utilisateurs", 0xE91A},
            {u"PUBLICATIONS", u"Publications", 0xF073},
            {u"JOURNALEVENEMENTS", u"Journal des événements", 0xF022},
            // A tab without a picture: its caption starts inside its block.
            {u"PARAMETRES", u"Paramètres", 0}};
        TCollectionAffichage& collection = *FEntite->CollectionAffichage();
        for (const TOngletVitrine& o : onglets) {
            auto* onglet = Creer<TOngletAS>(&collection, o.ID, FEntite.get());
            onglet->Libelle = o.Libelle;
            if (o.Glyphe == 0) continue;
            const String ressource = String(u"VitrineOnglet") + o.ID;
            InscrireBandeOnglet(ressource, o.Glyphe, jeu.CouleurFoncee);
            onglet->AffecterIcone(ressource);
        }
        auto* publications = static_cast<TOngletAS*>(collection.GetItemFromID(u"PUBLICATIONS"));
        for (const char16_t* sous : {u"Plannings", u"Espaces publiés"})
            Creer<TOngletAS>(publications->SousCollection(), sous, FEntite.get())->Libelle = sous;
        collection.GetItemFromID(u"JOURNALEVENEMENTS")->SetActif(false);
        collection.SetObjetAffichageCourant(collection.GetItemFromID(u"LISTESERVEURSADISTANCE"));

        FPage = new TVXLabel(this);
        FPage->SetParent(this);
        FPage->SetBounds(kLargeurColonne + 16, 16, 470 - kLargeurColonne - 24, 40);

        FOnglets = new TVXControleCollectionAffichageAS(this);
        FOnglets->SetParent(this);
        FOnglets->SetBounds(0, 0, kLargeurColonne, 250);
        FOnglets->SetJeuxCouleurs(jeu);
        FOnglets->OnChangementAffichage = [this](TControl*, TObjetAffichage* AObjet) {
            FPage->SetCaption(String(u"Page affichée : ") + AObjet->Libelle);
        };
        FOnglets->AffecterCollection(&collection);

        // The mouse rests on "Paramètres"; the hover timer, which would
        // end it as no real mouse is there, is stopped.
        if (TGraphicTab* survole = FOnglets->OngletDeIdentifiant(u"PARAMETRES")) {
            survole->Perform(CM_MOUSEENTER, 0, 0);
            TUTabTimer::Arreter();
        }
    }
    ~TVitrineOngletsEntite() override {
        // The tabs go before the entity's collection they show.
        FOnglets->AffecterCollection(nullptr);
    }

private:
    RefPtr<TEntiteVitrine> FEntite = Creer<TEntiteVitrine>();
    TVXControleCollectionAffichageAS* FOnglets = nullptr;
    TVXLabel* FPage = nullptr;
};

}  // namespace

TCustomForm* CreerVitrineOngletsEntite(TComponent* AOwner) {
    return new TVitrineOngletsEntite(AOwner);
}

}  // namespace vx
