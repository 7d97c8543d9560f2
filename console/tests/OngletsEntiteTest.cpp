// The tabs of an administered entity: the state pictures cut from a strip,
// the tab's height, the drawing by state, the entity's checks on a click,
// the object reported to the main window, and the frame factories.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "console/entites/EntiteAdministrable.h"
#include "console/onglets/ControleCollectionAffichageAS.h"
#include "console/onglets/GraphicOngletAS.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "console/onglets/OngletAS.h"
#include "foundation/streams/RegistreRessources.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/menus/Menus.h"
#include "ui/window/tests/OctetsImage.h"

namespace vx::tests {
namespace {

// The three states of the test strips, left to right.
const QColor kEtatNormal(200, 30, 30);
const QColor kEtatDesactive(30, 160, 30);
const QColor kEtatActif(30, 30, 200);

// An entity whose authentication answers what the test queued (True once
// the queue is empty), counting the questions.
class TEntiteOnglets : public TEntiteAdministrable {
public:
    TEntiteOnglets()
        : TEntiteAdministrable(nullptr, Creer<TGestionTraitementDiffere>(), u"Petite", u"Grande") {}
    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return std::make_unique<TCollectionAffichage>();
    }
    void SetAuthentificationNecessaire(bool AValeur) override {
        FAuthentificationNecessaire = AValeur;
    }
    std::uint8_t GetGenreEntite() override { return kGenreServeurLocal; }
    bool EstAccessible() override { return true; }
    String GetMessageErreurConnexion() override { return {}; }
    bool VerifierAuthentification() override {
        ++Verifications;
        if (Reponses.empty()) return true;
        const bool reponse = Reponses.front();
        Reponses.pop_front();
        return reponse;
    }

    int Verifications = 0;
    std::deque<bool> Reponses;
};

// A frame factory that makes a panel and tells which entity it serves.
class TInstanciateurPanneau : public TInstanciateurFrameAS {
public:
    using TInstanciateurFrameAS::TInstanciateurFrameAS;
    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override {
        auto panneau = std::make_unique<TPanel>(AOwner);
        panneau->SetCaption(Entite()->Nom());
        return panneau;
    }
};

// A strip of three states ALargeur/3 x AHauteur each, in the three state
// colours.
QImage Bande(int ALargeur, int AHauteur) {
    QImage image(ALargeur, AHauteur, QImage::Format_ARGB32);
    QPainter p(&image);
    const int tiers = ALargeur / 3;
    p.fillRect(0, 0, tiers, AHauteur, kEtatNormal);
    p.fillRect(tiers, 0, tiers, AHauteur, kEtatDesactive);
    p.fillRect(2 * tiers, 0, ALargeur - 2 * tiers, AHauteur, kEtatActif);
    return image;
}

TColor Couleur(const QColor& ACouleur) {
    return CouleurDepuisQRgb(ACouleur.rgb());
}

class OngletsEntite : public ::testing::Test {
protected:
    OngletsEntite() {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        DefinirDpi(96);
        Inscrire(u"EssaiOnglet90x30", Bande(90, 30));
        Inscrire(u"EssaiOnglet270x90", Bande(270, 90));
        Forme.SetBounds(0, 0, 260, 360);
        Onglets = new TVXControleCollectionAffichageAS(&Forme);
        Onglets->SetBounds(0, 0, 220, 340);
        Onglets->SetParent(&Forme);
        Entite->SetNom(u"Serveur d'essai");
    }
    ~OngletsEntite() override {
        Pomper();
        for (const String& nom : FNoms) RegistreRessources::Retirer(RT_RCDATA, nom);
        DefinirDpi(0);
    }

    void Inscrire(const String& ANom, const QImage& AImage) {
        RegistreRessources::Inscrire(RT_RCDATA, ANom, EncoderImage(AImage));
        FNoms.push_back(ANom);
    }

    TCollectionAffichage& Collection() const { return *Entite->CollectionAffichage(); }

    TOngletAS* Onglet(TCollectionAffichage& ACollection, StringView AID, StringView ALibelle,
                      StringView AIcone = u"EssaiOnglet90x30") {
        auto* onglet = Creer<TOngletAS>(&ACollection, AID, Entite.get());
        onglet->Libelle = String(ALibelle);
        if (!AIcone.empty()) onglet->AffecterIcone(AIcone);
        return onglet;
    }
    TGraphicOngletAS* Tab(StringView AID) const {
        return dynamic_cast<TGraphicOngletAS*>(Onglets->OngletDeIdentifiant(AID));
    }

    // The objects reported to the main window, by identifier.
    std::vector<String> Affiches;
    void Ecouter() {
        Onglets->OnChangementAffichage = [this](TControl* AControle, TObjetAffichage* AObjet) {
            EXPECT_EQ(AControle, Onglets);
            Affiches.push_back(AObjet ? AObjet->ID() : String(u"(aucun)"));
        };
    }

    QImage Grab() {
        Forme.Show();
        Pomper();
        return Forme.Widget()->grab().toImage();
    }
    // The colour of a tab's pixel (tab coordinates) in the grab.
    TColor Pixel(const QImage& AImage, const TGraphicTab* ATab, int X, int Y) const {
        const TPoint o = Onglets->ClientOrigin(), f = Forme.ClientOrigin();
        return CouleurDepuisQRgb(
            AImage.pixel(o.X - f.X + ATab->Left() + X, o.Y - f.Y + ATab->Top() + Y));
    }
    // The pixels of the zone within ATolerance of ACouleur on each
    // channel (text is smoothed: its stems only come near its colour).
    int NombrePixels(const QImage& AImage, const TGraphicTab* ATab, const TRect& AZone,
                     TColor ACouleur, int ATolerance = 40) const {
        const QColor cible(CouleurVersQRgb(ACouleur));
        int n = 0;
        for (int y = AZone.Top; y < AZone.Bottom; ++y)
            for (int x = AZone.Left; x < AZone.Right; ++x) {
                const QColor c(CouleurVersQRgb(Pixel(AImage, ATab, x, y)));
                if (std::abs(c.red() - cible.red()) <= ATolerance &&
                    std::abs(c.green() - cible.green()) <= ATolerance &&
                    std::abs(c.blue() - cible.blue()) <= ATolerance)
                    ++n;
            }
        return n;
    }

    // Declared first: freed after the form and its tabs.
    RefPtr<TEntiteOnglets> Entite = Creer<TEntiteOnglets>();
    TForm Forme{nullptr};
    TVXControleCollectionAffichageAS* Onglets = nullptr;

private:
    std::vector<String> FNoms;
};

TEST_F(OngletsEntite, UneBandeDeTroisEtatsDonneTroisImagesDUnTiersDeSaLargeur) {
    struct Cas {
        const char16_t* Ressource;
        int Cote;
    };
    for (const Cas& cas : {Cas{u"EssaiOnglet90x30", 30}, Cas{u"EssaiOnglet270x90", 90}}) {
        TOngletAS* onglet = Onglet(Collection(), cas.Ressource, u"Onglet", cas.Ressource);
        const std::pair<TVXPngImage*, QColor> attendus[] = {
            {onglet->ImageNormale(), kEtatNormal},
            {onglet->ImageDesactivee(), kEtatDesactive},
            {onglet->ImageActive(), kEtatActif}};
        for (const auto& [image, couleur] : attendus) {
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->Width(), cas.Cote);
            EXPECT_EQ(image->Height(), cas.Cote);
            // Each picture is its own third of the strip, edges included.
            EXPECT_EQ(QColor(image->Image().pixel(0, 0)), couleur);
            EXPECT_EQ(QColor(image->Image().pixel(cas.Cote - 1, cas.Cote - 1)), couleur);
        }
    }
}

TEST_F(OngletsEntite, SansNomLesImagesPartentEtUneRessourceAbsenteLesLaisse) {
    TOngletAS* onglet = Onglet(Collection(), u"A", u"Alertes");
    TVXPngImage* active = onglet->ImageActive();
    EXPECT_THROW(onglet->AffecterIcone(u"RessourceQuiNExistePas"), EResNotFound);
    EXPECT_EQ(onglet->ImageActive(), active);
    EXPECT_EQ(onglet->ImageNormale()->Width(), 30);

    onglet->AffecterIcone(u"");
    EXPECT_EQ(onglet->ImageNormale(), nullptr);
    EXPECT_EQ(onglet->ImageDesactivee(), nullptr);
    EXPECT_EQ(onglet->ImageActive(), nullptr);
    // Cut again into new pictures.
    onglet->AffecterIcone(u"EssaiOnglet270x90");
    ASSERT_NE(onglet->ImageDesactivee(), nullptr);
    EXPECT_EQ(onglet->ImageDesactivee()->Width(), 90);

    TOngletAS* sansImage = Onglet(Collection(), u"B", u"Bases", u"");
    EXPECT_THROW(sansImage->AffecterIcone(u"RessourceQuiNExistePas"), EResNotFound);
    EXPECT_EQ(sansImage->ImageNormale(), nullptr);
    EXPECT_EQ(sansImage->ImageActive(), nullptr);
}

// 3 x the height of "0" in the tab's font at that resolution.
int TroisZeros(int APpi) {
    TBitmap bitmap(1, 1);
    TFont police(APpi);
    police.SetName(TFont(96).Name());
    police.SetSize(10);
    bitmap.Canvas().Font = police;
    return 3 * bitmap.Canvas().TextHeight(u"0");
}

TEST_F(OngletsEntite, UnOngletALaHauteurDeSonIconePlusUnDixiemeOuDeTroisLignesDeZero) {
    Onglet(Collection(), u"P", u"Petite icône", u"EssaiOnglet90x30");
    Onglet(Collection(), u"G", u"Grande icône", u"EssaiOnglet270x90");
    Onglet(Collection(), u"S", u"Sans icône", u"");
    Onglets->AffecterCollection(&Collection());
    ASSERT_EQ(Onglets->Font().Name(), TFont(96).Name());

    for (int ppi : {96, 192}) {
        if (ppi != Onglets->CurrentPPI()) Onglets->ChangeScale(ppi, Onglets->CurrentPPI());
        ASSERT_EQ(Tab(u"P")->CurrentPPI(), ppi);
        const int texte = TroisZeros(ppi);
        // Pictures keep their own size whatever the resolution.
        struct Cas {
            const char16_t* ID;
            int Attendu;
        };
        for (const Cas& cas :
             {Cas{u"P", std::max(33, texte)}, Cas{u"G", std::max(99, texte)}, Cas{u"S", texte}}) {
            EXPECT_EQ(Tab(cas.ID)->Height(), cas.Attendu) << ppi << " " << Utf16VersUtf8(cas.ID);
            // As wide as the column, stacked in the collection's order.
            EXPECT_EQ(Tab(cas.ID)->Width(), Onglets->Width());
        }
        EXPECT_EQ(Tab(u"P")->Top(), 0);
        EXPECT_EQ(Tab(u"G")->Top(), Tab(u"P")->Height());
        EXPECT_EQ(Tab(u"S")->Top(), Tab(u"G")->Top() + Tab(u"G")->Height());
        // The text follows the picture, three lines of "0" high.
        EXPECT_EQ(Tab(u"G")->RectTexte(), (TRect{99, 0, Onglets->Width(), texte}));
        // Without a picture it starts inside the block: the block's inset
        // and a margin, 3 + 6 pixels at 96 DPI.
        EXPECT_EQ(Tab(u"S")->RectTexte().Left, 9 * ppi / 96);
    }
    // Between the two pictures' heights at both resolutions: each rule
    // decided for one of them.
    EXPECT_GT(TroisZeros(96), 33);
    EXPECT_LT(TroisZeros(192), 99);
    EXPECT_NEAR(TroisZeros(192), 2 * TroisZeros(96), 6);
}

TEST_F(OngletsEntite, LeDessinSuitLEtatDeLOnglet) {
    Onglet(Collection(), u"A", u"Alertes");
    TOngletAS* b = Onglet(Collection(), u"B", u"Bases");
    Onglet(Collection(), u"C", u"Comptes");
    TOngletAS* d = Onglet(Collection(), u"D", u"Désactivé");
    d->SetActif(false);
    const TJeuxCouleurs jeu = VXJeuxCouleurs::ListeJeuxCouleurs().at(4);
    ASSERT_NE(jeu.CouleurFoncee, jeu.CouleurClaire);
    Onglets->SetJeuxCouleurs(jeu);
    Collection().SetObjetAffichageCourant(b);
    Onglets->AffecterCollection(&Collection());
    Tab(u"C")->Perform(CM_MOUSEENTER, 0, 0);
    ASSERT_TRUE(Tab(u"C")->Survole());
    ASSERT_FALSE(Tab(u"D")->Enabled());

    const QImage image = Grab();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/OngletsEntite.png"));

    const TColor fond = VXJeuxCouleurs::CouleurFond();
    struct Cas {
        const char16_t* ID;
        TColor Bloc;   // inside the rounded block, clear of picture and text
        QColor Image;  // the picture's state
    };
    for (const Cas& cas :
         {Cas{u"A", fond, kEtatNormal}, Cas{u"B", jeu.CouleurFoncee, kEtatActif},
          Cas{u"C", jeu.CouleurClaire, kEtatActif}, Cas{u"D", fond, kEtatDesactive}}) {
        const TGraphicOngletAS* t = Tab(cas.ID);
        EXPECT_EQ(Pixel(image, t, t->Width() / 2, 6), cas.Bloc) << Utf16VersUtf8(cas.ID);
        // The background shows around the block.
        EXPECT_EQ(Pixel(image, t, t->Width() - 1, 0), fond) << Utf16VersUtf8(cas.ID);
        EXPECT_EQ(Pixel(image, t, 15, t->Height() / 2), Couleur(cas.Image))
            << Utf16VersUtf8(cas.ID);
    }
    // No rule between tabs: the left column of A holds only background
    // and picture.
    const TGraphicOngletAS* a = Tab(u"A");
    for (int y = 0; y < a->Height(); ++y) {
        const TColor c = Pixel(image, a, 0, y);
        EXPECT_TRUE(c == fond || c == Couleur(kEtatNormal)) << y;
    }
    // White text on the current tab's block, the skin's text colour on the
    // hovered one's; both begin after the picture.
    TGraphicOngletAS* ob = Tab(u"B");
    TGraphicOngletAS* oc = Tab(u"C");
    const TRect texte = ob->RectTexte();
    ASSERT_EQ(texte.Left, 33);
    const TRect zone{texte.Left, 8, texte.Left + 60, ob->Height() - 8};
    EXPECT_GT(NombrePixels(image, ob, zone, clWhite), 20);
    EXPECT_EQ(NombrePixels(image, ob, zone, VXJeuxCouleurs::CouleurTexte(true)), 0);
    EXPECT_GT(NombrePixels(image, oc, zone, VXJeuxCouleurs::CouleurTexte(true)), 20);
    EXPECT_EQ(NombrePixels(image, oc, zone, clWhite, 10), 0);
    EXPECT_EQ(NombrePixels(image, ob, {0, 8, texte.Left - 3, ob->Height() - 8}, clWhite), 0);

    // The caption's font: the control's name, 10 points, regular.
    for (const char16_t* id : {u"A", u"B", u"C"}) {
        const TFont police = Tab(id)->PoliceTexte();
        EXPECT_EQ(police.Name(), Onglets->Font().Name());
        EXPECT_EQ(police.Size(), 10);
        EXPECT_EQ(police.Style(), TFontStyles{});
        EXPECT_EQ(police.Color(),
                  id == String(u"B") ? clWhite : VXJeuxCouleurs::CouleurTexte(true));
    }
}

TEST_F(OngletsEntite, UnClicDemandeLAuthentificationEtUnRefusGardeLOngletPrecedent) {
    TOngletAS* a = Onglet(Collection(), u"A", u"Alertes");
    TOngletAS* b = Onglet(Collection(), u"B", u"Bases");
    Collection().SetObjetAffichageCourant(a);
    Onglets->AffecterCollection(&Collection());
    Ecouter();
    const int avant = Entite->Verifications;

    Entite->Reponses = {false};
    Tab(u"B")->Click();
    EXPECT_EQ(Entite->Verifications, avant + 1);
    EXPECT_TRUE(a->EstCourant());
    EXPECT_TRUE(Affiches.empty());

    Entite->Reponses = {true};
    Tab(u"B")->Click();
    EXPECT_EQ(Entite->Verifications, avant + 2);
    EXPECT_TRUE(b->EstCourant());
    EXPECT_EQ(Affiches, std::vector<String>{u"B"});

    // Activations that ask for no checks never ask the entity.
    const int apres = Entite->Verifications;
    EXPECT_TRUE(ActiverObjetAffichage(a, false, false));
    EXPECT_NE(Onglets->ActiverParAdresse(u"B", false), nullptr);
    EXPECT_TRUE(b->EstCourant());
    EXPECT_EQ(Entite->Verifications, apres);
    // A checked activation of an object the entity refuses changes nothing.
    Entite->Reponses = {false};
    EXPECT_FALSE(ActiverObjetAffichage(a, false, true));
    EXPECT_TRUE(b->EstCourant());
}

TEST_F(OngletsEntite, UnClicSurLOngletCourantLeSignaleDeNouveau) {
    TOngletAS* a = Onglet(Collection(), u"A", u"Alertes");
    Onglet(Collection(), u"B", u"Bases");
    Collection().SetObjetAffichageCourant(a);
    Onglets->AffecterCollection(&Collection());
    Ecouter();
    EXPECT_TRUE(Tab(u"A")->Reactivable());

    Tab(u"A")->Click();
    Tab(u"A")->Click();
    EXPECT_EQ(Affiches, (std::vector<String>{u"A", u"A"}));
    EXPECT_TRUE(a->EstCourant());

    // The control's own query may still refuse.
    Onglets->OnQueryPageActivate = [](TControl*, TObjetAffichage*, bool& AActiver) {
        AActiver = false;
    };
    Tab(u"A")->Click();
    EXPECT_EQ(Affiches.size(), 2u);
}

TEST_F(OngletsEntite, UnOngletASousOngletsVisiblesSignaleLeCourantDeSaSousCollection) {
    Onglet(Collection(), u"A", u"Alertes");
    TOngletAS* b = Onglet(Collection(), u"B", u"Bases");
    TOngletAS* b1 = Onglet(*b->SousCollection(), u"B1", u"Première");
    TOngletAS* b2 = Onglet(*b->SousCollection(), u"B2", u"Seconde");
    b->SousCollection()->SetObjetAffichageCourant(b2);
    TOngletAS* c = Onglet(Collection(), u"C", u"Comptes");
    TOngletAS* c1 = Onglet(*c->SousCollection(), u"C1", u"Cachée");
    c1->SetVisible(false);
    Onglets->AffecterCollection(&Collection());
    Ecouter();

    Tab(u"B")->Click();
    Tab(u"C")->Click();
    Tab(u"A")->Click();
    EXPECT_EQ(Affiches, (std::vector<String>{u"B2", u"C", u"A"}));

    // Checked along the current chain: the tab and its current sub-tab.
    Entite->Reponses = {true, false};
    Tab(u"B")->Click();
    EXPECT_TRUE(Collection().GetItemFromID(u"A")->EstCourant());
    EXPECT_EQ(Affiches.size(), 3u);

    EXPECT_EQ(TVXControleCollectionAffichageAS::ObjetAAfficher(b), b2);
    b->SousCollection()->SetObjetAffichageCourant(b1);
    EXPECT_EQ(TVXControleCollectionAffichageAS::ObjetAAfficher(b), b1);
    EXPECT_EQ(TVXControleCollectionAffichageAS::ObjetAAfficher(c), c);
    EXPECT_EQ(TVXControleCollectionAffichageAS::ObjetAAfficher(nullptr), nullptr);
}

// Chooses the second item of every pop-up menu that opens while it lives.
class TChoixMenu {
public:
    TChoixMenu() {
        FMinuterie.setInterval(0);
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            ++Ouverts;
            Taper(menu, Qt::Key_Down, {});
            Taper(menu, Qt::Key_Down, {});
            Taper(menu, Qt::Key_Return, {});
            if (QApplication::activePopupWidget() == menu) FermerMenusOuverts();
        });
        FMinuterie.start();
    }
    int Ouverts = 0;

private:
    QTimer FMinuterie;
};

TEST_F(OngletsEntite, UnChoixDansLeMenuDesSousOngletsDemandeAussiLAuthentification) {
    TOngletAS* a = Onglet(Collection(), u"A", u"Alertes");
    TOngletAS* b = Onglet(Collection(), u"B", u"Bases");
    Onglet(*b->SousCollection(), u"B1", u"Première");
    TOngletAS* b2 = Onglet(*b->SousCollection(), u"B2", u"Seconde");
    Collection().SetObjetAffichageCourant(a);
    Onglets->AffecterCollection(&Collection());
    Ecouter();
    const int avant = Entite->Verifications;

    TChoixMenu choix;
    Entite->Reponses = {false};
    Tab(u"B")->Perform(WM_RBUTTONDOWN, 0, MakeLParam(5, 5));
    Tab(u"B")->Perform(WM_RBUTTONUP, 0, MakeLParam(5, 5));
    Pomper();
    ASSERT_EQ(choix.Ouverts, 1);
    EXPECT_EQ(Entite->Verifications, avant + 1);
    EXPECT_TRUE(a->EstCourant());
    EXPECT_FALSE(b2->EstCourant());
    EXPECT_TRUE(Affiches.empty());

    // As a click, the choice asks the whole chain: the tab agrees, the
    // sub-tab chosen refuses.
    Entite->Reponses = {true, false};
    Tab(u"B")->Perform(WM_RBUTTONDOWN, 0, MakeLParam(5, 5));
    Tab(u"B")->Perform(WM_RBUTTONUP, 0, MakeLParam(5, 5));
    Pomper();
    ASSERT_EQ(choix.Ouverts, 2);
    EXPECT_EQ(Entite->Verifications, avant + 3);
    EXPECT_TRUE(a->EstCourant());
    EXPECT_FALSE(b2->EstCourant());
    EXPECT_TRUE(Affiches.empty());

    Tab(u"B")->Perform(WM_RBUTTONDOWN, 0, MakeLParam(5, 5));
    Tab(u"B")->Perform(WM_RBUTTONUP, 0, MakeLParam(5, 5));
    Pomper();
    ASSERT_EQ(choix.Ouverts, 3);
    EXPECT_TRUE(b2->EstCourant());
    EXPECT_TRUE(b->EstCourant());
    EXPECT_EQ(Affiches, std::vector<String>{u"B2"});
}

TEST_F(OngletsEntite, LaFenetreQuiChangeDeCollectionPendantLeSignalEstSuivie) {
    TOngletAS* a = Onglet(Collection(), u"A", u"Alertes");
    Onglet(Collection(), u"B", u"Bases");
    Collection().SetObjetAffichageCourant(a);
    Onglets->AffecterCollection(&Collection());
    // Another entity's tabs, shown as the first report comes.
    RefPtr<TEntiteOnglets> autre = Creer<TEntiteOnglets>();
    auto* x = Creer<TOngletAS>(autre->CollectionAffichage(), u"X", autre.get());
    autre->CollectionAffichage()->SetObjetAffichageCourant(x);
    Ecouter();
    auto signaler = Onglets->OnChangementAffichage;
    bool change = false;
    Onglets->OnChangementAffichage = [&](TControl* C, TObjetAffichage* O) {
        signaler(C, O);
        if (change) return;
        change = true;
        Onglets->AffecterCollection(autre->CollectionAffichage());
    };
    std::vector<String> pages;
    Onglets->OnPageActivate = [&](TControl*, TObjetAffichage* O) { pages.push_back(O->ID()); };

    Tab(u"B")->Click();
    EXPECT_EQ(Affiches, (std::vector<String>{u"B", u"X"}));
    // The tab of B went with the old collection: only X's page is told.
    EXPECT_EQ(pages, std::vector<String>{u"X"});
    EXPECT_EQ(Onglets->Collection(), autre->CollectionAffichage());
    Onglets->AffecterCollection(nullptr);
}

// Whichever tab the handler's new collection frees last, the new tab that
// may take its place in memory is not mistaken for it.
TEST_F(OngletsEntite, LOngletCliqueQuiPartPendantLeSignalNEstPasConfonduAvecUnNouveau) {
    TOngletAS* a = Onglet(Collection(), u"A", u"Alertes");
    Onglet(Collection(), u"B", u"Bases");
    for (const char16_t* id : {u"A", u"B"}) {
        SCOPED_TRACE(Utf16VersUtf8(id));
        Collection().SetObjetAffichageCourant(a);
        Onglets->AffecterCollection(&Collection());
        RefPtr<TEntiteOnglets> autre = Creer<TEntiteOnglets>();
        auto* x = Creer<TOngletAS>(autre->CollectionAffichage(), u"X", autre.get());
        autre->CollectionAffichage()->SetObjetAffichageCourant(x);
        std::vector<String> pages;
        Onglets->OnPageActivate = [&](TControl*, TObjetAffichage* O) { pages.push_back(O->ID()); };
        bool change = false;
        Onglets->OnChangementAffichage = [&](TControl*, TObjetAffichage*) {
            if (std::exchange(change, true)) return;
            Onglets->AffecterCollection(autre->CollectionAffichage());
        };

        Tab(id)->Click();
        EXPECT_EQ(pages, std::vector<String>{u"X"});
        Onglets->OnChangementAffichage = nullptr;
        Onglets->OnPageActivate = nullptr;
        Onglets->AffecterCollection(nullptr);
    }
}

// An entity that goes at its first authentication: the column is emptied
// and the last reference to it dropped, as the window does when a server
// is removed while its login dialog is up. The questions are counted
// outside it.
class TEntitePartante : public TEntiteOnglets {
public:
    bool VerifierAuthentification() override {
        ++*Questions;
        if (RefPtr<TEntitePartante>* tenant = std::exchange(Tenant, nullptr)) {
            Colonne->AffecterCollection(nullptr);
            *tenant = nullptr;  // this goes here
        }
        return true;
    }

    int* Questions = nullptr;
    RefPtr<TEntitePartante>* Tenant = nullptr;
    TVXControleCollectionAffichage* Colonne = nullptr;
};

TEST_F(OngletsEntite, UneEntiteQuiPartPendantLaPremiereVerificationRefuseLaSuivante) {
    int questions = 0;
    RefPtr<TEntitePartante> partante = Creer<TEntitePartante>();
    const GardeEntiteAdministrable garde = partante->GetGarde();
    TCollectionAffichage* collection = partante->CollectionAffichage();
    Creer<TOngletAS>(collection, u"A", partante.get());
    auto* b = Creer<TOngletAS>(collection, u"B", partante.get());
    RefPtr<TOngletAS> b1(Creer<TOngletAS>(b->SousCollection(), u"B1", partante.get()));
    b->SousCollection()->SetObjetAffichageCourant(b1.get());
    collection->SetObjetAffichageCourant(collection->GetItemFromID(u"A"));
    Onglets->AffecterCollection(collection);
    Ecouter();
    partante->Questions = &questions;
    partante->Tenant = &partante;
    partante->Colonne = Onglets;

    Tab(u"B")->Click();
    EXPECT_TRUE(garde.expired());
    // The tab said yes and went; its current sub-tab, still held by the
    // activation, has no entity left to ask and refuses.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(b1->Entite(), nullptr);
    EXPECT_FALSE(b1->EstCourant());
    EXPECT_TRUE(Affiches.empty());
}

// A refresh that rebuilds the tabs around the same page does not make the
// window rebuild that page; one that changes the page to show does.
TEST_F(OngletsEntite, UneActualisationNeSignaleQueLeChangementDePage) {
    TOngletAS* a = Onglet(Collection(), u"A", u"Alertes");
    TOngletAS* a1 = Onglet(*a->SousCollection(), u"A1", u"Active");
    a1->SetVisible(false);
    a->SousCollection()->SetObjetAffichageCourant(a1);
    TOngletAS* b = Onglet(Collection(), u"B", u"Bases");
    Collection().SetObjetAffichageCourant(a);
    Ecouter();
    std::vector<String> pages;
    Onglets->OnPageActivate = [&](TControl*, TObjetAffichage* O) { pages.push_back(O->ID()); };
    Onglets->AffecterCollection(&Collection());
    EXPECT_EQ(Affiches, std::vector<String>{u"A"});

    Affiches.clear();
    b->SetVisible(false);
    Onglets->Actualiser(false);
    EXPECT_EQ(Onglets->OngletDeObjet(b), nullptr);
    Onglets->Actualiser(true);
    EXPECT_TRUE(Affiches.empty());
    // The row itself is still told of its current tab.
    EXPECT_EQ(pages, (std::vector<String>{u"A", u"A", u"A"}));

    // A sub-tab appears that is current: its page is the one to show now.
    a1->SetVisible(true);
    Onglets->Actualiser(false);
    EXPECT_EQ(Affiches, std::vector<String>{u"A1"});
    Onglets->Actualiser(false);
    EXPECT_EQ(Affiches, std::vector<String>{u"A1"});

    // Real activations of the page already shown are told every time.
    Tab(u"A")->Click();
    EXPECT_NE(Onglets->ActiverParAdresse(u"A", true), nullptr);
    EXPECT_EQ(Affiches, (std::vector<String>{u"A1", u"A1", u"A1"}));
}

TEST_F(OngletsEntite, UnOngletSansFabriqueSAfficheAvecSonSeulLibelle) {
    TOngletAS* a = Onglet(Collection(), u"A", u"Alertes", u"");
    TOngletAS* b = Onglet(Collection(), u"B", u"Bases");
    b->Instanciateur = Creer<TInstanciateurPanneau>(Entite.get());
    Collection().SetObjetAffichageCourant(b);
    Onglets->AffecterCollection(&Collection());
    Ecouter();

    EXPECT_EQ(a->Instanciateur, nullptr);
    Tab(u"A")->Click();
    EXPECT_EQ(Affiches, std::vector<String>{u"A"});
    EXPECT_EQ(Tab(u"A")->ImageSelonEtat(), nullptr);
    EXPECT_EQ(Tab(u"A")->TailleIcone(), (TSize{0, 0}));
    // Its caption starts inside the block, by the block's inset (3) and a
    // margin (6): the block's first columns hold no text; white on the
    // block after them.
    const QImage image = Grab();
    TGraphicOngletAS* t = Tab(u"A");
    EXPECT_EQ(t->RectTexte().Left, 9);
    EXPECT_EQ(NombrePixels(image, t, {3, 14, 9, t->Height() - 14}, clWhite), 0);
    EXPECT_GT(NombrePixels(image, t, {10, 8, 40, t->Height() - 8}, clWhite), 10);

    // The factory found by its GUID makes a frame the caller owns.
    RefPtr<IInterface> inconnu(static_cast<IInterface*>(b->Instanciateur.get()));
    RefPtr<IInstanciateurFrameAS> fabrique = Supports<IInstanciateurFrameAS>(inconnu);
    ASSERT_NE(fabrique, nullptr);
    std::unique_ptr<TControl> cadre = fabrique->CreerFrame(&Forme);
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->Owner(), &Forme);
    EXPECT_EQ(cadre->Caption(), u"Serveur d'essai");
}

}  // namespace
}  // namespace vx::tests
