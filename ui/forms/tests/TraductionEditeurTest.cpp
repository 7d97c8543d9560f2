/*
 * Registers small JSON texts as HTML resources, loads them as sheets, and checks the dialogue box,
 * viewer and buttons that come out. The fixture uses one resource name for its texts, puts a Qt
 * main loop and window system in place before each test, and takes the resource away afterwards.
 * Loading alone is enough for the tests on kind, title and buttons; those on size and drawing also
 * show the box and run the pending events. The derived fixture reaches the sheets through the
 * registered help-sheet service, whose modal box blocks the caller, so the click that ends it must
 * be queued first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/streams/RegistreRessources.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/text/Utf.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/dialogues/PileMessagesEnAttente.h"
#include "ui/forms/dialogues/VXMessages.h"
#include "ui/forms/json/MonsieurFicheRessources.h"
#include "ui/forms/json/VXCadreTraductionEditeur.h"
#include "ui/forms/tests/EcransFictifsEssai.h"
#include "ui/window/Dpi.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

// Inscrire writes under this name and the fixture's destructor removes it. A test that registered
// a sheet under another name would have to remove that one itself.
constexpr const char16_t* kNom = u"ESSAI_TRADUCTION";

const char* const kParagraphe =
    "<p>Les sauvegardes sont faites chaque nuit ; la derni\\u00e8re est gard\\u00e9e sept "
    "jours sur le serveur avant d'\\u00eatre copi\\u00e9e ailleurs.</p>";

// The sheets are resources the test registers, removed after it.
class TraductionEditeur : public tests::TestReglagesRestaures {
protected:
    // Both services are in place before the test body makes its first sheet. Boucle and the
    // application's main loop are two references to one object.
    TraductionEditeur() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
    }
    // The test's own sheets are gone by now, as locals of the body end before the fixture does.
    // Events still queued are run before the pile of waiting messages is finalised.
    ~TraductionEditeur() override {
        RegistreRessources::Retirer(RT_HTML, kNom);
        tests::Pomper();
        TSingletonPileMessagesEnAttente::Finaliser();
    }

    // Registering again under the same name replaces the earlier text, which the reload test
    // relies on. The bytes are taken without a closing zero, so "" gives a resource of length
    // zero.
    static void Inscrire(const std::string& AJson) {
        RegistreRessources::Inscrire(RT_HTML, kNom, Octets(AJson.begin(), AJson.end()));
    }

    // The sheet made from AJson, loaded.
    std::unique_ptr<TVXTraductionEditeur> Charger(const std::string& AJson) {
        Inscrire(AJson);
        // Made without an owner, so that the unique_ptr alone frees it.
        auto editeur = std::make_unique<TVXTraductionEditeur>(nullptr);
        editeur->Charger(kNom);
        return editeur;
    }

    // A sheet of kind AGenre with the paragraph as raw HTML.
    static std::string Fiche(const char* AGenre, const char* ABoutons, int ALargeur = 500,
                             const std::string& AHtml = kParagraphe) {
        // The arguments are pasted in as they are. AGenre goes in without quotes, so a case can
        // pass 4, 4.0 or a quoted "4"; AHtml and ABoutons land inside quotes and must already be
        // valid JSON string content, which is why links in the HTML use single quotes. For
        // example, Fiche("4", "1024") ends with "type":4,"width":500,"height":100 and a "boutons"
        // whose V is "1024".
        return std::string("{\"html\":{\"_T\":23,\"V\":\"") + AHtml +
               "\"},\"titre\":\"Sauvegardes\\r\\nde nuit\",\"type\":" + AGenre +
               ",\"width\":" + std::to_string(ALargeur) +
               ",\"height\":100,\"boutons\":{\"_T\":18,\"V\":\"" + ABoutons + "\"}}";
    }

    // The width the viewer's text takes laid out for AWidth, plus the bar.
    static int LargeurAttendue(TVXHTMLViewer& AViewer, int AWidth) {
        // Asked of the viewer rather than written as a constant, because the width of a text
        // depends on the fonts. If the layout ends at 400, the answer is 417.
        return AViewer.CalculerTailleDocument(AWidth).Right + 17;
    }

    // Members outlive the destructor's body, so the loop is still there while the last events are
    // run.
    RefPtr<TBoucleQt> Boucle;
};

TEST_F(TraductionEditeur, UneFicheDAideAuTitreDonneAvecFermerSeulement) {
    auto editeur = Charger(Fiche("4", "1024"));
    EXPECT_EQ(editeur->NomRessource(), kNom);
    EXPECT_EQ(editeur->GenreBoite(), 4);
    auto* fiche = dynamic_cast<TVXMrFiche*>(editeur->BoiteDialogue());
    ASSERT_NE(fiche, nullptr);
    // The caption is cut and made CR LF like every text read for display.
    EXPECT_EQ(fiche->Caption(), u"Sauvegardes\r\nde nuit");
    // "&Fermer" comes from the kind, not from "boutons" (1024 is Fermer too,
    // so the kind is checked with another set below).
    EXPECT_EQ(fiche->Boutons(), TVXBDBoutons{VXBFermer});
    ASSERT_NE(fiche->Bouton(VXBFermer), nullptr);
    EXPECT_EQ(fiche->Bouton(VXBFermer)->Caption(), u"&Fermer");

    TVXHTMLViewer* viewer = editeur->Viewer();
    ASSERT_NE(viewer, nullptr);
    // The viewer has two links: the box shows it as its content, while the sheet is its owner.
    // Freeing the box also frees the viewer, as a later test checks.
    EXPECT_EQ(fiche->Controle(), viewer);
    EXPECT_EQ(viewer->Owner(), editeur.get());
    EXPECT_TRUE(viewer->CompactMode);
    EXPECT_EQ(viewer->Document().FLineSpacing, lsTiny);
    EXPECT_EQ(Utf16VersUtf8(viewer->Document().HTMLString()).substr(0, 30),
              "<p>Les sauvegardes sont faites");
    // The width includes the bar, so a result of at most 500 means that the text itself was laid
    // out within 483 px.
    const int largeur = LargeurAttendue(*viewer, 500);
    EXPECT_GT(largeur, 400) << "the paragraph wraps near 500 px";
    EXPECT_LE(largeur, 500);
    EXPECT_EQ(fiche->TailleContenu().X, largeur);
    EXPECT_EQ(fiche->TailleContenu().Y, viewer->CalculerTailleDocument(500).Bottom);

    // 66 is 64 + 2, the bits of VXBOK and VXBYes. The help sheet still has Fermer alone, which
    // shows that its kind decides.
    auto autre = Charger(Fiche("4", "66"));
    EXPECT_EQ(autre->BoiteDialogue()->Boutons(), TVXBDBoutons{VXBFermer});
}

// The "width" of a sheet is a limit and not a size to fill: a text that doesn't reach it gives a
// box as wide as the text plus the bar.
TEST_F(TraductionEditeur, UnTexteCourtDonneUneBoiteEtroite) {
    auto editeur = Charger(Fiche("4", "0", 500, "<p>Oui.</p>"));
    ASSERT_NE(editeur->BoiteDialogue(), nullptr);
    const int largeur = LargeurAttendue(*editeur->Viewer(), 500);
    EXPECT_LT(largeur, 150);
    EXPECT_EQ(editeur->BoiteDialogue()->TailleContenu().X, largeur);
}

TEST_F(TraductionEditeur, LesBoutonsDUneConfirmationViennentDeBoutons) {
    // 66 = 2 + 64: bit 1 is VXBYes and bit 6 is VXBOK. The same number had no effect on a help
    // sheet.
    auto editeur = Charger(Fiche("3", "66"));
    auto* confirmation = dynamic_cast<TVXConfirmation*>(editeur->BoiteDialogue());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->Boutons(), (TVXBDBoutons{VXBYes, VXBOK}));
    EXPECT_EQ(confirmation->Bouton(VXBYes)->Caption(), u"&Oui");
    EXPECT_EQ(confirmation->Bouton(VXBOK)->Caption(), u"&Valider");
}

TEST_F(TraductionEditeur, ChaqueGenreDonneSaBoite) {
    // Genre is the raw JSON token and Lu the kind the sheet reports for it.
    struct Cas {
        const char* Genre;
        std::uint8_t Lu;
        const char* Classe;  // empty: no box
    };
    // The kind is held in a byte, so 260 is read as 260 - 256 = 4 and gives a help sheet. 5 is
    // kept as read but has no box. A quoted "4" and 4.0 are not whole JSON numbers and are read as
    // 0.
    const Cas cas[] = {
        {"1", 1, "generale"}, {"2", 2, "information"}, {"3", 3, "confirmation"},
        {"4", 4, "fiche"},    {"260", 4, "fiche"},     {"0", 0, ""},
        {"5", 5, ""},         {"\"4\"", 0, ""},        {"4.0", 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Genre);
        auto editeur = Charger(Fiche(c.Genre, "2"));
        EXPECT_EQ(editeur->GenreBoite(), c.Lu);
        TVXCustomBoiteDeDialogue* boite = editeur->BoiteDialogue();
        // A null box is tested first, as each dynamic_cast would also give null and the answer
        // would be "autre". The general class comes last, so that a box of a more precise class is
        // named by that class.
        const std::string classe = !boite                                  ? ""
                                   : dynamic_cast<TVXInformation*>(boite)  ? "information"
                                   : dynamic_cast<TVXConfirmation*>(boite) ? "confirmation"
                                   : dynamic_cast<TVXMrFiche*>(boite)      ? "fiche"
                                   : dynamic_cast<TVXBoiteDeDialogueGenerale*>(boite) ? "generale"
                                                                                      : "autre";
        EXPECT_EQ(classe, c.Classe);
        EXPECT_NE(editeur->Viewer(), nullptr) << "a viewer even without a box";
    }
}

TEST_F(TraductionEditeur, LaBoiteGeneralePrendTitreEtBoutons) {
    auto editeur = Charger(Fiche("1", "40"));  // bits 3 and 5: Non, Annuler
    auto* boite = dynamic_cast<TVXBoiteDeDialogueGenerale*>(editeur->BoiteDialogue());
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(boite->Caption(), u"Sauvegardes\r\nde nuit");
    EXPECT_EQ(boite->Boutons(), (TVXBDBoutons{VXBNo, VXBCancel}));
}

TEST_F(TraductionEditeur, DesBoutonsQuiNeSontPasUnNombreNeDonnentAucunBouton) {
    // Only plain digits make a number here: a sign, a space or a trailing letter voids the whole
    // text. 4294967296 is one more than the largest value accepted. The box is still made, with
    // its button panel hidden.
    for (const char* boutons : {"abc", "-2", "+2", " 2", "2x", "4294967296", ""}) {
        SCOPED_TRACE(boutons);
        auto editeur = Charger(Fiche("1", boutons));
        ASSERT_NE(editeur->BoiteDialogue(), nullptr);
        EXPECT_TRUE(editeur->BoiteDialogue()->Boutons().EstVide());
        EXPECT_FALSE(editeur->BoiteDialogue()->PanelBoutons()->Visible());
    }
    // The largest number is read; the bits beyond the buttons are dropped.
    auto editeur = Charger(Fiche("1", "4294967295"));
    // With 17 buttons this is 131072 - 2 = 131070, that is bits 1 to 16. Taking away 2 clears bit
    // 0, the one of VXBAucun.
    EXPECT_EQ(editeur->BoiteDialogue()->Boutons().Bits(),
              (std::uint64_t{1} << kNombreBoutonsDialogue) - 2);  // all but VXBAucun
    // A "boutons" of another kind of variable is no set.
    Inscrire("{\"type\":1,\"boutons\":{\"_T\":23,\"V\":\"2\"}}");
    TVXTraductionEditeur autre(nullptr);
    autre.Charger(kNom);
    EXPECT_TRUE(autre.BoiteDialogue()->Boutons().EstVide());
}

TEST_F(TraductionEditeur, UnHtmlEnChaineSimpleDonneUnMessageVide) {
    // The message is read only from an object with "_T" and "V". Any other form leaves the text
    // empty but doesn't stop the box and the viewer from being made.
    auto editeur = Charger("{\"html\":\"<p>Texte</p>\",\"titre\":\"T\",\"type\":4,\"width\":500}");
    ASSERT_NE(editeur->BoiteDialogue(), nullptr);
    EXPECT_EQ(editeur->Viewer()->Document().HTMLString(), u"");
    // Of another kind of variable, too.
    auto autre = Charger("{\"html\":{\"_T\":18,\"V\":\"<p>Texte</p>\"},\"type\":4}");
    EXPECT_EQ(autre->Viewer()->Document().HTMLString(), u"");
}

// The box is made before it goes on its monitor, then scaled with its
// content there: once shown, the sheet is as wide and its text as high, in
// inches, whatever the monitor's resolution.
TEST_F(TraductionEditeur, LaFicheMontreeGardeSaTailleSelonLaResolution) {
    // 120 paragraphs are far taller than the height limit, so the second sheet is sure to be cut.
    std::string long_;
    for (int i = 0; i < 120; ++i) long_ += "<p>Ligne " + std::to_string(i) + "</p>";
    for (const int dpi : {96, 144, 192}) {
        SCOPED_TRACE(dpi);
        // The screens are declared before the sheets and so outlive them. The monitor and the
        // global DPI are given the same value before a box is made.
        tests::TEcransEssai ecrans;
        ecrans.Ajouter({0, 0, 3840, 2400}, {0, 0, 3840, 2360}, dpi);
        Regler(&DefinirDpi, &DpiDefini, dpi);

        // The paragraph wraps near its 460 px (at 96 DPI), bar included.
        auto fiche = Charger(Fiche("4", "0", 460));
        TVXCustomBoiteDeDialogue* boite = fiche->BoiteDialogue();
        ASSERT_NE(boite, nullptr);
        boite->Show();
        tests::Pomper();
        EXPECT_EQ(boite->CurrentPPI(), dpi);
        const int largeur = fiche->Viewer()->Width();
        // At 192 DPI the bounds are 400 * 2 = 800 and 477 * 2 = 954.
        EXPECT_GT(largeur, MulDiv(400, dpi, 96));
        EXPECT_LE(largeur, MulDiv(460 + 17, dpi, 96));
        boite->Hide();

        // A text taller than 768 px (at 96 DPI) is cut there and scrolls.
        auto haute = Charger(Fiche("4", "0", 300, long_));
        boite = haute->BoiteDialogue();
        ASSERT_NE(boite, nullptr);
        boite->Show();
        tests::Pomper();
        // At 192 DPI the viewer is 768 * 2 = 1536 px high.
        EXPECT_EQ(haute->Viewer()->Height(), MulDiv(kHauteurMaxTraduction, dpi, 96));
        boite->Hide();
    }
}

TEST_F(TraductionEditeur, SansRessourceLErreurDuRegistre) {
    TVXTraductionEditeur editeur(nullptr);
    // The registry's exception comes through Charger unchanged, and the sheet is left with neither
    // box nor viewer.
    EXPECT_EQ(tests::MessageDe<EResNotFound>([&] { editeur.Charger(u"ABSENTE"); }),
              "La ressource \"ABSENTE\" de type HTML est introuvable.");
    EXPECT_EQ(editeur.BoiteDialogue(), nullptr);
    EXPECT_EQ(editeur.Viewer(), nullptr);
}

TEST_F(TraductionEditeur, VideOuPasJSON) {
    // An empty resource is not treated as bad JSON: the kind falls back to 4 and no viewer is
    // made. The texts below give the opposite, a viewer with kind 0.
    auto vide = Charger("");
    EXPECT_EQ(vide->GenreBoite(), 4);
    EXPECT_EQ(vide->Viewer(), nullptr);
    EXPECT_EQ(vide->BoiteDialogue(), nullptr);

    // In turn: no JSON at all, valid JSON that is not an object, an object cut short, and an
    // object without "type".
    for (const char* texte : {"pas du JSON", "[4]", "{\"type\":4", "{\"html\":1}"}) {
        SCOPED_TRACE(texte);
        auto editeur = Charger(texte);
        EXPECT_NE(editeur->Viewer(), nullptr);
        EXPECT_EQ(editeur->BoiteDialogue(), nullptr);
        EXPECT_EQ(editeur->GenreBoite(), 0);
    }
}

TEST_F(TraductionEditeur, UnSecondChargementRemplaceLePremier) {
    auto editeur = Charger(Fiche("3", "2"));
    Inscrire(Fiche("4", "0"));
    editeur->Charger(kNom);
    EXPECT_NE(dynamic_cast<TVXMrFiche*>(editeur->BoiteDialogue()), nullptr);
    EXPECT_EQ(editeur->BoiteDialogue()->Controle(), editeur->Viewer());
    // Only the second viewer is left among the object's components.
    EXPECT_EQ(editeur->ComponentCount(), 1);
    // An empty resource also clears what the last load left, and the kind returns to 4.
    Inscrire("");
    editeur->Charger(kNom);
    EXPECT_EQ(editeur->BoiteDialogue(), nullptr);
    EXPECT_EQ(editeur->Viewer(), nullptr);
    EXPECT_EQ(editeur->GenreBoite(), 4);
}

TEST_F(TraductionEditeur, UneBoiteLibereeAilleursEstOubliee) {
    // The form in front owns the box and may free it first: the sheet must
    // not free it again.
    auto editeur = Charger(Fiche("4", "0"));
    ASSERT_NE(editeur->BoiteDialogue(), nullptr);
    // Stands for an owner that frees the box first. The sheet must drop both pointers at once, as
    // its own destructor runs at the end of this test.
    delete editeur->BoiteDialogue();
    EXPECT_EQ(editeur->BoiteDialogue(), nullptr);
    EXPECT_EQ(editeur->Viewer(), nullptr) << "the viewer went with the box, its parent";
}

TEST_F(TraductionEditeur, CaptureDUneFicheDAide) {
    auto editeur = Charger(Fiche(
        "4", "0", 420,
        "<p><b>Sauvegarde de nuit</b></p><p>La base est copi\\u00e9e chaque nuit \\u00e0 "
        "2 h :</p><ul><li>les fiches des \\u00e9l\\u00e8ves ;</li><li>les emplois du "
        "temps.</li></ul><p>Voir <a href='https://exemple.fr/aide'>l'aide en ligne</a>.</p>"));
    TVXCustomBoiteDeDialogue* boite = editeur->BoiteDialogue();
    ASSERT_NE(boite, nullptr);
    boite->Show();
    tests::Pomper();
    // The grab is in device pixels, so its width equals that of the box as long as the device
    // pixel ratio is 1.
    const QImage image = boite->Widget()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // Makes the missing parent folders too, and succeeds if the folder is already there. Without
    // the folder the save below would fail.
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/FicheAideJson.png"));
    EXPECT_EQ(image.width(), boite->Width());
    boite->Hide();
}

// The help-sheet service: a sheet shown modally answers its button's result.
class MonsieurFiche : public TraductionEditeur {
protected:
    // The service is registered for each test and withdrawn before the base fixture removes the
    // resource and finalises the pile.
    MonsieurFiche() { InscrireMonsieurFicheRessources(); }
    ~MonsieurFiche() override { RetirerMonsieurFicheRessources(); }

    // Clicks ABouton of the box in front as soon as it is shown: looked for
    // at each turn of the loop, which the modal box runs. The turns stop
    // with the fixture (their context goes with it).
    void CliquerQuandAffichee(TVXBDBouton ABouton) {
        // Reset on each call, since a test may click twice and Vue must then speak for the second
        // click.
        Tours = 0;
        Vue = false;
        QTimer::singleShot(0, &Contexte, [this, ABouton] { Chercher(ABouton); });
    }

    RefPtr<IMonsieurFiche> Service() {
        RefPtr<IMonsieurFiche> service;
        // EXPECT and not ASSERT: the fatal form can't be used in a function that returns a value.
        EXPECT_TRUE(TryGetExtensionMonsieurFiche(nullptr, service));
        return service;
    }

    // Destroyed before the base fixture's destructor runs its last events, so a search still
    // queued is dropped by Qt and never touches a fixture half gone.
    QObject Contexte;
    int Tours = 0;
    // Tells a result given by a real click from one returned without a box.
    bool Vue = false;

private:
    // Queues itself again at each turn until the box in front has the button. The cast is
    // unchecked: it holds as long as these tests put nothing but dialogue boxes on the pile.
    void Chercher(TVXBDBouton ABouton) {
        TCustomForm* devant = nullptr;
        if (GetPileMessagesEnAttente().MessageVisibleAuSommet(devant)) {
            auto* boite = static_cast<TVXCustomBoiteDeDialogue*>(devant);
            if (TVXButton* bouton = boite->Bouton(ABouton)) {
                Vue = true;
                bouton->Click();
                return;
            }
        }
        // A box in front without the wanted button also uses up a turn. The limit ends a search
        // that finds nothing.
        if (++Tours < 1000)
            QTimer::singleShot(0, &Contexte, [this, ABouton] { Chercher(ABouton); });
    }
};

TEST_F(MonsieurFiche, LaFicheMontreeRendLeResultatDuBoutonClique) {
    Inscrire(Fiche("3", "10"));  // Oui, Non
    CliquerQuandAffichee(VXBNo);
    // Blocks in the modal loop until the queued search clicks, so the click has to be queued
    // before this call.
    EXPECT_EQ(Service()->EditerTexteAide(kNom), mrNo);
    EXPECT_TRUE(Vue);
    Inscrire(Fiche("4", "0"));
    CliquerQuandAffichee(VXBFermer);
    EXPECT_EQ(Service()->Afficher(kNom), mrOk);
    EXPECT_TRUE(Vue);
}

TEST_F(MonsieurFiche, RienAMontrerDonneZero) {
    // No click is queued in this test: a box shown here would wait for an answer. The 0 is the
    // same value as mrNone.
    RefPtr<IMonsieurFiche> service = Service();
    EXPECT_EQ(service->EditerTexteAide(u""), 0);
    EXPECT_EQ(service->EditerTexteAide(u"ABSENTE"), 0) << "a missing sheet never raises";
    // A kind of 9 is read without error but matches no box.
    Inscrire(Fiche("9", "0"));
    EXPECT_EQ(service->EditerTexteAide(kNom), 0) << "no box for that kind";
}

TEST_F(MonsieurFiche, LeTitreDeLaFiche) {
    RefPtr<IMonsieurFiche> service = Service();
    Inscrire(Fiche("4", "0"));
    EXPECT_EQ(service->GetTitreTexteAide(kNom), u"Sauvegardes\r\nde nuit");
    EXPECT_EQ(service->GetTitre(kNom), u"Sauvegardes\r\nde nuit");
    // A sheet without a title, a missing resource and an empty name all give an empty text, and
    // none of them raises.
    Inscrire("{\"type\":4}");
    EXPECT_EQ(service->GetTitreTexteAide(kNom), u"");
    EXPECT_EQ(service->GetTitreTexteAide(u"ABSENTE"), u"");
    EXPECT_EQ(service->GetTitreTexteAide(u""), u"");
}

}  // namespace
}  // namespace vx
