// The custom dictionaries editor: the dictionaries listed default first,
// adding, modifying and deleting words, the keys, and what "Valider" writes
// (only the changed files, the header line kept first and none made up,
// UTF-8); the folder missing; a file that cannot be written.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/localisation/LanguesUI.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/orthographe/FicheEditCustomDicts.h"
#include "ui/forms/tests/MessagesNotes.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Dictionaries are written in UTF-8 with its byte-order mark.
const std::string kBom = "\xEF\xBB\xBF";

// A configuration folder of its own with French as the UI language, the
// window system, noted messages, and the word entry answered from
// Reponses (std::nullopt: cancelled), each question noted in Questions.
class EditeurDictionnaires : public tests::TestReglagesRestaures {
protected:
    EditeurDictionnaires() : FConfig("XDG_CONFIG_HOME", FDossier.Chemin().string()) {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        DefinirLanguesUIProcessus({});
        DefinirLanguesUIThread({0x040C});
    }
    ~EditeurDictionnaires() override {
        Fiche.reset();
        tests::Pomper();
        DefinirLanguesUIThread({});
    }

    fs::path Dossier() const { return FDossier.Chemin() / "Velmont" / "Spelling"; }
    fs::path Fichier(const std::string& ALangue) const {
        return Dossier() / ALangue / "default.dic";
    }
    void Ecrire(const std::string& ALangue, const std::string& AContenu) {
        FDossier.Ecrire((fs::path("Velmont") / "Spelling" / ALangue / "default.dic").string(),
                        AContenu);
    }
    std::string Lire(const std::string& ALangue) const {
        std::ifstream f(Fichier(ALangue), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    // The editor made and, unless it is to be shown modally, shown (the
    // list's selection lives in its window).
    TFormEditCustomDicts& Ouvrir(bool AMontrer = true) {
        Fiche.reset(CreerVXForm<TFormEditCustomDicts>(nullptr));
        Fiche->SaisirMot = [this](StringView ATitre, StringView AInvite, String& AValeur) {
            Questions.push_back(
                {Utf16VersUtf8(ATitre), Utf16VersUtf8(AInvite), Utf16VersUtf8(AValeur)});
            if (Reponses.empty()) {
                ADD_FAILURE() << "a word asked for that the test did not expect";
                return false;
            }
            const std::optional<std::string> r = Reponses.front();
            Reponses.pop_front();
            if (r) AValeur = Utf8VersUtf16(*r);
            return r.has_value();
        };
        if (AMontrer) Fiche->Show();
        tests::Pomper();
        return *Fiche;
    }

    std::vector<std::string> Mots() const {
        std::vector<std::string> r;
        for (int i = 0; i < Fiche->LBWords->Count(); ++i)
            r.push_back(Utf16VersUtf8(Fiche->LBWords->Item(i)));
        return r;
    }
    std::vector<std::string> Lignes() const {
        std::vector<std::string> r;
        for (const String& l : Fiche->Current()->FileLines) r.push_back(Utf16VersUtf8(l));
        return r;
    }
    std::vector<int> Selection() const {
        std::vector<int> r;
        for (int i = 0; i < Fiche->LBWords->Count(); ++i)
            if (Fiche->LBWords->Selected(i)) r.push_back(i);
        return r;
    }
    void Choisir(std::initializer_list<int> AIndex) {
        Fiche->LBWords->ClearSelection();
        for (int i : AIndex) Fiche->LBWords->SetSelected(i, true);
        Fiche->LBWordsClick(Fiche->LBWords);
    }

    struct Question {
        std::string Titre, Invite, Valeur;
    };

    RefPtr<TBoucleQt> Boucle;
    tests::TMessagesNotesInscrits Messages;
    std::unique_ptr<TFormEditCustomDicts> Fiche;
    std::deque<std::optional<std::string>> Reponses;
    std::vector<Question> Questions;

private:
    tests::TDossierTemporaire FDossier;
    tests::TVariableEnvironnement FConfig;
};

TEST_F(EditeurDictionnaires, LeDictionnaireParDefautVientEnPremierEtEstMarque) {
    Ecrire("en-US", "hello\n");
    Ecrire("fr-FR", "#LID 1036\nélève\nmaître\n");
    TFormEditCustomDicts& f = Ouvrir();

    EXPECT_EQ(Utf16VersUtf8(f.Caption()), "Edition des dictionnaires personnalisés du système");
    ASSERT_EQ(f.CBDictNames->Count(), 2);
    EXPECT_EQ(Utf16VersUtf8(f.CBDictNames->Item(0)), "français (par défaut)");
    EXPECT_EQ(Utf16VersUtf8(f.CBDictNames->Item(1)), "anglais");
    EXPECT_EQ(f.CBDictNames->ItemIndex(), 0);
    // The header line is not a word.
    EXPECT_EQ(Mots(), (std::vector<std::string>{"élève", "maître"}));
    EXPECT_TRUE(f.BtnAdd->Enabled());
    EXPECT_FALSE(f.BtnMod->Enabled());
    EXPECT_FALSE(f.BtnDel->Enabled());
    EXPECT_TRUE(f.LBWords->Enabled());
    EXPECT_TRUE(Messages->Textes.empty());

    // The user's choice in the combo box shows that dictionary's words.
    f.CBDictNames->ChoixUtilisateur(1);
    EXPECT_EQ(Utf16VersUtf8(f.Current()->DictLangName), "en-US");
    EXPECT_EQ(Mots(), (std::vector<std::string>{"hello"}));
}

TEST_F(EditeurDictionnaires, UnMotAjouteEstRogneEtUnMotDejaLaRefuseQuelleQueSoitSaCasse) {
    Ecrire("fr-FR", "élève\n");
    TFormEditCustomDicts& f = Ouvrir();

    Reponses = {" mot "};
    f.BtnAddClick(f.BtnAdd);
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0].Titre, "Ajouter un mot dans le dictionnaire personnalisé");
    EXPECT_EQ(Questions[0].Invite, "Mot");
    EXPECT_EQ(Questions[0].Valeur, "");
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"élève", "mot"}));
    EXPECT_EQ(Mots(), Lignes());
    EXPECT_EQ(Selection(), (std::vector<int>{1}));
    EXPECT_TRUE(f.BtnMod->Enabled());
    EXPECT_TRUE(f.Current()->Modified);

    // Refused or empty entries change nothing.
    for (const char* refuse : {"MOT", "ÉLÈVE", "Élève", "   ", ""}) {
        Reponses = {std::string(refuse)};
        f.BtnAddClick(f.BtnAdd);
        EXPECT_EQ(Lignes(), (std::vector<std::string>{"élève", "mot"})) << refuse;
    }
    Reponses = {std::nullopt};
    f.BtnAddClick(f.BtnAdd);
    EXPECT_EQ(Mots(), (std::vector<std::string>{"élève", "mot"}));
}

TEST_F(EditeurDictionnaires, UneModificationVersUnMotDejaLaOuDeCasseSeuleEstRefusee) {
    Ecrire("fr-FR", "élève\nmaître\ncahier\n");
    TFormEditCustomDicts& f = Ouvrir();
    Choisir({0});

    for (const char* refuse : {"ÉLÈVE", "élève", " Maître ", "  "}) {
        Reponses = {std::string(refuse)};
        f.BtnModClick(f.BtnMod);
        EXPECT_EQ(Lignes(), (std::vector<std::string>{"élève", "maître", "cahier"})) << refuse;
        EXPECT_FALSE(f.Current()->Modified) << refuse;
    }
    EXPECT_EQ(Questions.back().Titre, "Modifier le mot du dictionnaire personnalisé");
    EXPECT_EQ(Questions.back().Invite, "Mot");
    EXPECT_EQ(Questions.back().Valeur, "élève");

    // The first selected word is the one offered and replaced in place.
    Choisir({1, 2});
    Reponses = {" professeur "};
    f.BtnModClick(f.BtnMod);
    EXPECT_EQ(Questions.back().Valeur, "maître");
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"élève", "professeur", "cahier"}));
    EXPECT_EQ(Mots(), Lignes());
    EXPECT_EQ(Selection(), (std::vector<int>{1}));
    EXPECT_TRUE(f.Current()->Modified);
}

TEST_F(EditeurDictionnaires, ApresSuppressionLeMotVenuALIndexLePlusBasEstChoisi) {
    Ecrire("fr-FR", "m0\nm1\nm2\nm3\nm4\nm5\nm6\nm7\n");
    TFormEditCustomDicts& f = Ouvrir();
    Choisir({2, 5});
    EXPECT_FALSE(f.BtnMod->Enabled());  // two words: nothing to modify
    ASSERT_TRUE(f.BtnDel->Enabled());
    f.BtnDelClick(f.BtnDel);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"m0", "m1", "m3", "m4", "m6", "m7"}));
    EXPECT_EQ(Mots(), Lignes());
    EXPECT_EQ(Selection(), (std::vector<int>{2}));
    EXPECT_TRUE(f.Current()->Modified);

    // The last word deleted: nothing comes to its index.
    Choisir({5});
    f.BtnDelClick(f.BtnDel);
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(f.BtnDel->Enabled());
}

TEST_F(EditeurDictionnaires, UnClicEtLesTouchesChoisissentAjoutentModifientSuppriment) {
    Ecrire("fr-FR", "un\ndeux\ntrois\n");
    TFormEditCustomDicts& f = Ouvrir();
    QWidget* liste = f.LBWords->Widget();
    ASSERT_NE(liste, nullptr);

    // A click on a word selects it and the buttons follow.
    QWidget* vue = static_cast<QAbstractScrollArea*>(liste)->viewport();
    const QPoint ligne1(20, f.LBWords->ItemRect(1).Top + 3);
    tests::Souris(vue, QEvent::MouseButtonPress, ligne1, 1000);
    tests::Souris(vue, QEvent::MouseButtonRelease, ligne1, 1050);
    EXPECT_EQ(Selection(), (std::vector<int>{1}));
    EXPECT_TRUE(f.BtnMod->Enabled());
    EXPECT_TRUE(f.BtnDel->Enabled());

    Reponses = {"quatre"};
    tests::Taper(liste, Qt::Key_Insert, {});
    EXPECT_EQ(Mots(), (std::vector<std::string>{"un", "deux", "trois", "quatre"}));

    Choisir({0});
    Reponses = {"zéro"};
    tests::Taper(liste, Qt::Key_F2, {});
    EXPECT_EQ(Mots(), (std::vector<std::string>{"zéro", "deux", "trois", "quatre"}));

    tests::Taper(liste, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
    EXPECT_EQ(Selection(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(f.BtnMod->Enabled());
    // F2 with several words selected asks nothing (no answer is queued).
    tests::Taper(liste, Qt::Key_F2, {});
    EXPECT_EQ(Questions.size(), 2u);
    tests::Taper(liste, Qt::Key_Delete, {});
    EXPECT_TRUE(Mots().empty());
    // An empty list is disabled and drawn in the disabled entry colour.
    EXPECT_FALSE(f.LBWords->Enabled());
    EXPECT_EQ(f.LBWords->Color(), VXJeuxCouleurs::CouleurFondSaisie(true));
}

TEST_F(EditeurDictionnaires, ValiderEcritLesSeulsDictionnairesChangesEnteteEnTete) {
    const std::string avecEntete = "#LID 1036\r\nélève\r\n";
    const std::string sansEntete = "hello\r\nhello\r\n";  // a save would change these bytes
    Ecrire("fr-FR", avecEntete);
    Ecrire("en-US", sansEntete);
    Ecrire("de-DE", "Haus\n");
    TFormEditCustomDicts& f = Ouvrir();

    // Nothing changed: nothing written.
    f.BtnOKClick(f.BtnOK);
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(Lire("fr-FR"), avecEntete);
    EXPECT_EQ(Lire("en-US"), sansEntete);

    // French and English changed, German not.
    f.SetModalResult(mrNone);
    Reponses = {"cahier"};
    f.BtnAddClick(f.BtnAdd);
    for (int i = 0; i < f.CBDictNames->Count(); ++i) {
        f.CBDictNames->SetItemIndex(i);
        f.CBDictNamesChange(f.CBDictNames);
        if (f.Current()->DictLangName != u"en-US") continue;
        Reponses = {"world"};
        f.BtnAddClick(f.BtnAdd);
    }
    f.BtnOKClick(f.BtnOK);
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(Lire("fr-FR"), kBom + "#LID 1036\nélève\ncahier\n");
    EXPECT_EQ(Lire("en-US"), kBom + "hello\nworld\n");  // no empty line for a header
    EXPECT_EQ(Lire("de-DE"), "Haus\n");
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(EditeurDictionnaires, UnFichierUtf16EstLuPuisEcritEnUtf8) {
    // "#LID 1036", "élève" in UTF-16 LE with its byte-order mark.
    std::string utf16 = "\xFF\xFE";
    for (const char16_t c : std::u16string(u"#LID 1036\r\nélève\r\n")) {
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    Ecrire("fr-FR", utf16);
    TFormEditCustomDicts& f = Ouvrir();
    EXPECT_EQ(Mots(), (std::vector<std::string>{"élève"}));
    Reponses = {"maître"};
    f.BtnAddClick(f.BtnAdd);
    f.BtnOKClick(f.BtnOK);
    EXPECT_EQ(Lire("fr-FR"), kBom + "#LID 1036\nélève\nmaître\n");
}

TEST_F(EditeurDictionnaires, SansDossierDesDictionnairesUneErreurEtUneFicheVide) {
    TFormEditCustomDicts& f = Ouvrir();
    ASSERT_EQ(Messages->Textes.size(), 1u);
    EXPECT_EQ(Messages->Textes[0],
              "Le répertoire contenant les dictionnaires du système n'a pas été trouvé");
    EXPECT_EQ(Messages->Types[0], tmsErreur);
    EXPECT_EQ(f.CBDictNames->Count(), 0);
    EXPECT_EQ(f.Current(), nullptr);
    EXPECT_FALSE(f.BtnAdd->Enabled());
    EXPECT_FALSE(f.LBWords->Enabled());
    EXPECT_EQ(f.LBWords->Color(), VXJeuxCouleurs::CouleurFondSaisie(true));
    // Insert does not ask for a word without a dictionary.
    tests::Taper(f.LBWords->Widget(), Qt::Key_Insert, {});
    EXPECT_TRUE(Questions.empty());
}

TEST_F(EditeurDictionnaires, UnFichierQuiNePeutEtreEcritEstNommeEtLaFicheResteOuverte) {
    Ecrire("fr-FR", "élève\n");
    TFormEditCustomDicts& f = Ouvrir();
    Reponses = {"cahier"};
    f.BtnAddClick(f.BtnAdd);
    // A folder where the file was: it cannot be replaced.
    fs::remove(Fichier("fr-FR"));
    fs::create_directories(Fichier("fr-FR") / "occupe");

    f.BtnOKClick(f.BtnOK);
    EXPECT_EQ(f.ModalResult(), mrNone);
    ASSERT_EQ(Messages->Textes.size(), 1u);
    EXPECT_EQ(Messages->Textes[0],
              "Le dictionnaire « " + Fichier("fr-FR").string() + " » n'a pas pu être enregistré.");
    // The changes are kept, the header not left among the words.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"élève", "cahier"}));
    EXPECT_TRUE(f.Current()->Modified);
}

TEST_F(EditeurDictionnaires, AnnulerNEcritRienValiderFermeAvecOK) {
    Ecrire("fr-FR", "élève\n");
    for (const bool valider : {false, true}) {
        TFormEditCustomDicts& f = Ouvrir(false);
        Reponses = {"cahier"};
        QTimer::singleShot(0, [&] {
            f.BtnAdd->Click();
            (valider ? f.BtnOK : f.BtnCancel)->Click();
        });
        // A form the clicks left open is closed so that the test ends; a
        // form closed and freed by then is not touched.
        auto enCours = std::make_shared<bool>(true);
        QTimer::singleShot(2000, [&f, enCours] {
            if (*enCours) f.Close();
        });
        EXPECT_EQ(f.ShowModal(), valider ? mrOk : mrCancel);
        *enCours = false;
        EXPECT_EQ(Lire("fr-FR"), valider ? kBom + "élève\ncahier\n" : "élève\n");
    }
}

TEST_F(EditeurDictionnaires, ImageDeLEditeur) {
    Ecrire("fr-FR", "#LID 1036\nélève\nmaître\ncahier\nprofesseur\n");
    Ecrire("en-US", "hello\n");
    TFormEditCustomDicts& f = Ouvrir();
    Choisir({1});
    tests::Pomper();
    const QImage image = f.Widget()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The command buttons stand right of the list, OK right of Cancel.
    EXPECT_GE(f.PanelCmd->Left(), f.LBWords->Left() + f.LBWords->Width());
    EXPECT_GT(f.BtnOK->Left(), f.BtnCancel->Left());
    EXPECT_LT(f.BtnAdd->Top(), f.BtnMod->Top());
    EXPECT_LT(f.BtnMod->Top(), f.BtnDel->Top());
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/editeur-dictionnaires.png"));
}

}  // namespace
}  // namespace vx
