// The displays for information panels against the test server's web
// server: the extension asking the server each time and showing its
// refusal, the rows sorted by name then identifier with their encoded
// addresses, the titles over two rows, and the context menu that copies
// the first published display chosen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/serveurhttp/panneaux/ContenuAdressesPanneauxLumineux.h"
#include "console/serveurhttp/panneaux/FrameASAdressesPanneauxLumineux.h"
#include "console/serveurhttp/panneaux/GestionASPanneauxLumineux.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/serveurhttp/PanneauxLumineuxEssai.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/menus/Menus.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx::tests {
namespace {

// Flattens the list into one string, "name/identifier;" for each display, so a single comparison
// covers count, order and both fields, and a failure prints both lists readably. An empty list
// gives an empty string.
std::string Noms(const TypeTableauInfosPanneauxLumineux& AInfos) {
    std::string texte;
    for (const TypeInfosPanneauLumineux& p : AInfos)
        texte += Utf16VersUtf8(p.Nom) + "/" + Utf16VersUtf8(p.Identifiant) + ";";
    return texte;
}

// SetUp only adds the displays' extension to the entity. A test then changes the publication
// settings or arms a refusal, and calls Ouvrir itself when it needs the page; the tests of the
// extension alone never make one.
class PanneauxLumineux : public TestExtensionsServeurHttp {
protected:
    void SetUp() override {
        TestExtensionsServeurHttp::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so this line still
        // runs and must cope with a null Serveur.
        if (Serveur) Panneaux = Creer<TGestionASPanneauxLumineux>(*Serveur);
        Page.SetBounds(0, 0, 820, 300);
    }
    // The frame goes while its parent form and the entity it was made on still exist.
    void TearDown() override { Frame.reset(); }

    // The publication settings are read before the frame is made, since its addresses are built on
    // them. A port set on the service before this call therefore shows in the rows at once.
    void Ouvrir() {
        Publication->Actualiser();
        Frame.reset(CreerCadre<TFrameASAdressesPanneauxLumineux>(&Page, Serveur.get()));
        Frame->SetParent(&Page);
        Frame->SetAlign(alClient);
        Page.Show();
    }
    // The row's three cells, "|" between them.
    std::string Rangee(std::int32_t ALigne) const {
        TContenuAdressesPanneauxLumineux& c = *Frame->Contenu();
        std::string texte;
        for (std::int32_t col = 0; col < 3; ++col)
            texte += (col ? "|" : "") + Utf16VersUtf8(c.GetTexteCellule(Frame->Liste, col, ALigne));
        return texte;
    }
    // The menu as it opens over the chosen rows: its items' captions.
    std::vector<std::string> Menu(TVXPopupMenu& AMenu) const {
        // Fills the menu directly from the rows currently chosen, without opening it on screen; a
        // test sets the choice with SetEtatsCoches first.
        Frame->RemplirMenu(&AMenu);
        std::vector<std::string> items;
        for (int i = 0; i < AMenu.Items().Count(); ++i)
            items.push_back(Utf16VersUtf8(AMenu.Items().Items(i)->Caption));
        return items;
    }

    TGestionASPanneauxLumineux* Panneaux = nullptr;  // the entity's
    TForm Page{nullptr};
    std::unique_ptr<TFrameASAdressesPanneauxLumineux> Frame;
};

TEST_F(PanneauxLumineux, LExtensionDonneLesAffichagesDansLOrdreDuServeur) {
    EXPECT_EQ(Serveur->GetExtension<TGestionASPanneauxLumineux>(), Panneaux);
    // The comparison depends on order, so the extension must hand over the server's list unsorted;
    // sorting belongs to the page's rows.
    EXPECT_EQ(Noms(Panneaux->GetInfos()), Noms(essai::PanneauxLumineuxEssai()));
    EXPECT_TRUE(Vus.Vus().empty());
}

TEST_F(PanneauxLumineux, UnEchecSeMontreEtNeDonneRien) {
    ASSERT_TRUE(Refuser("IServiceASPanneauxLumineux.GetInfos", "Affichages indisponibles."));
    // A refusal by the server becomes a message and an empty list. With no server to reach,
    // GetInfos throws instead, as OngletsPublicationSansServeur relies on.
    EXPECT_TRUE(Panneaux->GetInfos().empty());
    EXPECT_EQ(Vus.Vus(), (std::vector<MessageVu>{{"Affichages indisponibles.", "", tmsErreur}}));
}

TEST_F(PanneauxLumineux, LesRangeesSontTrieesParNomPuisIdentifiantSansLaCasse) {
    Ouvrir();
    ASSERT_EQ(Frame->Liste->GetNbLignes(), 5);
    // Both sort keys matter here. A case-sensitive order would put "Salle des professeurs" before
    // "hall", and "Hall-2" before "hall-1", capitals coming first. In the first address the space
    // becomes %20 and the ampersand %26, while an unpublished display shows "Non publié" in place
    // of an address.
    const std::vector<std::string> attendu = {
        "Accueil|a b&c|http://NomDeDomaine/panneauinformations.html?id=a%20b%26c",
        "Cafétéria|cafet|Non publié",
        "Hall|hall-1|Non publié",
        "hall|Hall-2|http://NomDeDomaine/panneauinformations.html?id=Hall-2",
        "Salle des professeurs|profs|http://NomDeDomaine/panneauinformations.html?id=profs",
    };
    for (std::int32_t i = 0; i < 5; ++i) EXPECT_EQ(Rangee(i), attendu[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Utf16VersUtf8(Frame->PanelTitre->Caption()),
              "Adresse de connexion des affichages pour panneaux lumineux");
}

TEST_F(PanneauxLumineux, LaBaseSuitLePortEtLAdressePublique) {
    Serveur->GetService<IServiceASPublicationServeurHttp>()->SetPortEcoute(8080);
    Ouvrir();
    EXPECT_EQ(Rangee(0),
              "Accueil|a b&c|http://NomDeDomaine:8080/panneauinformations.html?id=a%20b%26c");
    Serveur->GetService<IServiceASPublicationServeurHttp>()->SetAdressePublique(
        u"https://edt.exemple.fr");
    // Same order as in Ouvrir: the settings are read again, then the frame rebuilds its rows over
    // them. The public address replaces the whole base, so the port 8080 set earlier no longer
    // appears.
    Publication->Actualiser();
    Frame->Actualiser();
    EXPECT_EQ(
        Rangee(4),
        "Salle des professeurs|profs|https://edt.exemple.fr/panneauinformations.html?id=profs");
}

TEST_F(PanneauxLumineux, DeuxRangeesDeTitresEtLeursFusions) {
    Ouvrir();
    TContenuAdressesPanneauxLumineux& c = *Frame->Contenu();
    // Titre is the title row, -2 for the upper and -1 for the lower. Colonnes, Haut and Bas count
    // only when Fusion is true.
    struct Cas {
        std::int32_t Colonne, Titre;
        const char* Texte;
        bool Fusion;
        std::vector<std::int32_t> Colonnes;
        std::int32_t Haut, Bas;
    };
    // The upper title spans columns 0 and 1; the last column's title spans both rows. Every cell
    // of a merged area must give the same text and the same extent, hence two cases for each area.
    const std::vector<Cas> cas = {
        {0, -2, "Affichages pour panneaux lumineux", true, {0, 1}, -2, -2},
        {1, -2, "Affichages pour panneaux lumineux", true, {0, 1}, -2, -2},
        {0, -1, "Nom", false, {}, 0, 0},
        {1, -1, "Identifiant de connexion", false, {}, 0, 0},
        {2, -2, "Adresse de connexion", true, {2}, -2, -1},
        {2, -1, "Adresse de connexion", true, {2}, -2, -1},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::to_string(k.Colonne) + " " + std::to_string(k.Titre));
        EXPECT_EQ(Utf16VersUtf8(c.GetTitreColonne(Frame->Liste, k.Colonne, k.Titre)), k.Texte);
        TypeOptionsAffichageTitre options = TypeOptionsAffichageTitre::Create();
        // The title row comes before the column here, the reverse of GetTitreColonne above; both
        // are integers, so a swap would compile.
        EXPECT_TRUE(c.GetOptionsAffichageTitre(Frame->Liste, k.Titre, k.Colonne, options));
        EXPECT_EQ(options.FCelluleFusionnee, k.Fusion);
        if (!k.Fusion) continue;
        EXPECT_EQ(options.FColsContenuFusion, k.Colonnes);
        EXPECT_EQ(options.FTopRowFusion, k.Haut);
        EXPECT_EQ(options.FBottomRowFusion, k.Bas);
    }
}

TEST_F(PanneauxLumineux, LaCopieNEstOfferteQuePourUnAffichagePublieEtPrendLePremier) {
    Ouvrir();
    RefPtr<TVXPopupMenu> vxmenu(vx::Creer<TVXPopupMenu>());
    TVXPopupMenu& menu = *vxmenu;
    // Only displays not published: nothing offered.
    Frame->Liste->SetEtatsCoches({1, 2}, {});
    // Rows 1 and 2 are "Cafétéria" and "Hall", both unpublished.
    EXPECT_TRUE(Menu(menu).empty());
    Frame->Liste->SetEtatsCoches({}, {});
    EXPECT_TRUE(Menu(menu).empty());
    // Published ones among them: the first published in the list's order.
    Clipboard().SetAsText(u"avant");
    // Row 2 is unpublished and is skipped; row 3, "Hall-2", comes before row 4, so its address is
    // the one copied.
    Frame->Liste->SetEtatsCoches({2, 3, 4}, {});
    // Fatal on a mismatch, because the next line clicks item 0 and needs it to exist.
    ASSERT_EQ(Menu(menu), std::vector<std::string>{"Copier l'adresse de connexion"});
    menu.Items().Items(0)->Click();
    EXPECT_EQ(Utf16VersUtf8(Clipboard().AsText()),
              "http://NomDeDomaine/panneauinformations.html?id=Hall-2");
    // Rebuilt at each opening: one item, not two.
    EXPECT_EQ(Menu(menu).size(), 1u);
}

TEST_F(PanneauxLumineux, ChaqueRafraichissementRedemandeAuServeur) {
    Ouvrir();
    ASSERT_EQ(Frame->Liste->GetNbLignes(), 5);
    // Armed after Ouvrir, whose own request to the server would otherwise have met the refusal.
    ASSERT_TRUE(Refuser("IServiceASPanneauxLumineux.GetInfos", "Affichages indisponibles."));
    Frame->Actualiser();
    EXPECT_EQ(Vus.Vus(), (std::vector<MessageVu>{{"Affichages indisponibles.", "", tmsErreur}}));
    // A refused refresh empties the list; the previous rows are not kept.
    EXPECT_EQ(Frame->Liste->GetNbLignes(), 0);
    // The refusal served for one call only, so this second request succeeds and the five rows
    // return.
    Frame->Actualiser();
    EXPECT_EQ(Frame->Liste->GetNbLignes(), 5);
}

// The list stands as tall as its rows, and with no display as tall as
// one row: four rows fewer than five, four row heights lower.
TEST_F(PanneauxLumineux, SansAffichageLaListeGardeUneRangee) {
    Ouvrir();
    tests::Pomper();
    ASSERT_EQ(Frame->Liste->GetNbLignes(), 5);
    const std::int32_t cinq = Frame->Liste->Height();
    // The distance from one row to the next: the row's height plus the line drawn between rows.
    const std::int32_t rangee =
        Frame->Liste->ListeChoix->DefaultRowHeight() + Frame->Liste->ListeChoix->ListLineWidth();
    // With a zero distance, the final check would expect no change in height and pass on a list
    // that never shrank.
    ASSERT_GT(rangee, 0);
    ASSERT_TRUE(Refuser("IServiceASPanneauxLumineux.GetInfos", "Affichages indisponibles."));
    Frame->Actualiser();
    tests::Pomper();
    ASSERT_EQ(Frame->Liste->GetNbLignes(), 0);
    EXPECT_EQ(Frame->Liste->GetNbLignesMin(), 1);
    // Within a line's width per row; two rows kept would be a row less.
    EXPECT_NEAR(cinq - Frame->Liste->Height(), 4 * rangee, 4);
}

// A server without the web servers' services.
class PanneauxSansServeurWeb : public PanneauxLumineux {
protected:
    // Does not call the parent's SetUp: the connection is made here with an empty set of services.
    void SetUp() override {
        ConnecterServeurWeb({});
        if (Serveur) Panneaux = Creer<TGestionASPanneauxLumineux>(*Serveur);
    }
};

TEST_F(PanneauxSansServeurWeb, LaPageNeSeFaitPas) {
    // The missing service leaves Ouvrir as an exception, unlike a refused call, which shows a
    // message and lets the page live on with no rows.
    AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>(
        [&] { Ouvrir(); }, u"Service non recensé {2E4B630C-95C2-4A74-BE89-C65B0F0E5111}");
    EXPECT_TRUE(Vus.Vus().empty());
}

}  // namespace
}  // namespace vx::tests
