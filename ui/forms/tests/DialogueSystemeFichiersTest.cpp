/*
 * Checks TVXDialogueFichiers and the free functions around it on real files in temporary folders.
 * In most dialog tests a function installed through DefinirExecuteurDialogueFichier takes the
 * place of the modal run: it receives the QFileDialog already set up, notes what it would show and
 * answers for the user. The call under test then turns that answer into its return value and its
 * in-out strings. One test lets the real modal loop run, and the others need no dialog: they cover
 * option conversion, making and removing folders, deleting files and opening a folder on the
 * desktop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>

#include "application/dossiers/I_DossierSpecial.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "testing/OuvreurEnregistreur.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/forms/fichiers/DialogueSystemeFichiers.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Reads the path's narrow string as UTF-8 and gives the UTF-16 String the dialog functions take.
String U(const fs::path& AChemin) {
    return Utf8VersUtf16(AChemin.string());
}
std::string S(const QString& ATexte) {
    return ATexte.toStdString();
}

// What the dialog showed when it was run, and how the "user" answers it.
struct TVuDialogue {
    std::string Titre;
    QStringList Filtres;
    std::string Suffixe;
    std::string Dossier;
    // The bare file name without its folder, or empty when the dialog offers no name.
    std::string Nom;
    std::string Bouton;
    // Starts as true while the tests expect false, so a dialog that was never looked at cannot
    // pass that check.
    bool Natif = true;
    bool ConfirmeEcrasement = false;
    bool DossierExistait = false;
    bool SuitLiens = true;
    bool MontreCaches = false;
    bool FichierExistant = false;
};

class DialogueFichiers : public tests::TestReglagesRestaures {
protected:
    // The dialog is answered in place of the user: AChoix (a full path) is
    // selected and accepted; an empty one cancels.
    void Repondre(std::string AChoix, std::string ADossierSurveille = {}) {
        // The answerer stays installed after Repondre() returns, so it holds its own copies of
        // both strings; only the fixture is captured by pointer. Calling Repondre() again replaces
        // the answer for the runs that follow.
        ReglerEchange(&DefinirExecuteurDialogueFichier,
                      ExecuteurDialogueFichier([this, AChoix, ADossierSurveille](QFileDialog& d) {
                          FVu.Titre = S(d.windowTitle());
                          FVu.Filtres = d.nameFilters();
                          FVu.Suffixe = S(d.defaultSuffix());
                          FVu.Dossier = S(d.directory().absolutePath());
                          // Read before any answer is given, because selectFile() further down
                          // changes the selection.
                          const QStringList choisis = d.selectedFiles();
                          // Without a name, the selection is the folder.
                          FVu.Nom =
                              choisis.isEmpty() || choisis.front() == d.directory().absolutePath()
                                  ? std::string()
                                  : fs::path(S(choisis.front())).filename().string();
                          FVu.Bouton = S(d.labelText(QFileDialog::Accept));
                          // Qt states these options in the negative (do not use, do not confirm,
                          // do not resolve), so each is inverted to give the positive field.
                          FVu.Natif = !d.testOption(QFileDialog::DontUseNativeDialog);
                          FVu.ConfirmeEcrasement = !d.testOption(QFileDialog::DontConfirmOverwrite);
                          FVu.SuitLiens = !d.testOption(QFileDialog::DontResolveSymlinks);
                          FVu.MontreCaches = d.filter().testFlag(QDir::Hidden);
                          FVu.FichierExistant = d.fileMode() == QFileDialog::ExistingFile;
                          // Looked up while the dialog is open, the one moment that tells a folder
                          // made for the dialog from one made afterwards. Without a folder to
                          // watch, the field keeps its earlier value.
                          if (!ADossierSurveille.empty())
                              FVu.DossierExistait = fs::is_directory(ADossierSurveille);
                          // Counted before the answer, so cancelled runs count too.
                          ++FAppels;
                          if (AChoix.empty()) return int(QDialog::Rejected);
                          // The user goes to the folder (making it when
                          // new) and types the name there.
                          const fs::path choix(AChoix);
                          // The chosen folder may not exist yet. It is made first so that the
                          // dialog can really be moved there before the name is selected.
                          fs::create_directories(choix.parent_path());
                          d.setDirectory(QString::fromStdString(choix.parent_path().string()));
                          d.selectFile(QString::fromStdString(choix.filename().string()));
                          return int(QDialog::Accepted);
                      }));
    }

    tests::TDossierTemporaire FTmp;
    // Holds the latest run only: each run writes over the one before, so a test has to check it
    // before the next call.
    TVuDialogue FVu;
    int FAppels = 0;
};

TEST(ConvertirOptionsDialogue, ChaqueOptionClassiqueDonneSonOptionDeDialogue) {
    using O = TOpenOption;
    using D = TFileDialogOption;
    // The first fourteen options have a dialog counterpart, the last eight have none and give an
    // empty set. Most pairs share a name; ofExtensionDifferent is the exception, giving
    // fdoStrictFileTypes.
    const std::pair<O, TFileDialogOptions> cas[] = {
        {O::ofOverwritePrompt, {D::fdoOverWritePrompt}},
        {O::ofNoChangeDir, {D::fdoNoChangeDir}},
        {O::ofNoValidate, {D::fdoNoValidate}},
        {O::ofAllowMultiSelect, {D::fdoAllowMultiSelect}},
        {O::ofExtensionDifferent, {D::fdoStrictFileTypes}},
        {O::ofPathMustExist, {D::fdoPathMustExist}},
        {O::ofFileMustExist, {D::fdoFileMustExist}},
        {O::ofCreatePrompt, {D::fdoCreatePrompt}},
        {O::ofShareAware, {D::fdoShareAware}},
        {O::ofNoReadOnlyReturn, {D::fdoNoReadOnlyReturn}},
        {O::ofNoTestFileCreate, {D::fdoNoTestFileCreate}},
        {O::ofNoDereferenceLinks, {D::fdoNoDereferenceLinks}},
        {O::ofDontAddToRecent, {D::fdoDontAddToRecent}},
        {O::ofForceShowHidden, {D::fdoForceShowHidden}},
        {O::ofReadOnly, {}},
        {O::ofHideReadOnly, {}},
        {O::ofShowHelp, {}},
        {O::ofNoNetworkButton, {}},
        {O::ofNoLongNames, {}},
        {O::ofOldStyleDialog, {}},
        {O::ofEnableIncludeNotify, {}},
        {O::ofEnableSizing, {}},
    };
    TOpenOptions toutes;
    TFileDialogOptions attendues;
    for (const auto& [classique, attendu] : cas) {
        EXPECT_EQ(ConvertirOptionsDialogue({classique}), attendu) << int(classique);
        toutes.Inclure(classique);
        attendues = attendues + attendu;
    }
    // All options together have to give exactly the union of the single results, so no option
    // hides or adds another when they are combined.
    EXPECT_EQ(ConvertirOptionsDialogue(toutes), attendues);
    EXPECT_TRUE(ConvertirOptionsDialogue({}).EstVide());
}

TEST(ExtensionParDefaut, SeulLePremierPointEstRetire) {
    // The first dot goes wherever it stands, not just at the start: "tar.gz" becomes "targz",
    // while "..csv" loses one dot and keeps the other. Text without a dot and empty text come back
    // unchanged.
    const std::pair<String, String> cas[] = {
        {u".csv", u"csv"}, {u"..csv", u".csv"}, {u"pdf", u"pdf"}, {u"", u""}, {u"tar.gz", u"targz"},
    };
    for (const auto& [extension, attendue] : cas)
        EXPECT_EQ(ExtensionParDefaut(extension), attendue) << Utf16VersUtf8(extension);
}

TEST_F(DialogueFichiers, LeDialogueSOuvreSurLeDossierEtLeNomDuFichier) {
    const fs::path exports = FTmp.Dossier("Exports");
    const fs::path tmp = FTmp.Dossier("Tmp");
    struct Cas {
        String NomFile;
        String InitialRep;
        fs::path Dossier;
        std::string Nom;
    };
    // A name with its own folder wins over the initial folder: the first case opens in Exports
    // although Tmp is given. A bare name or an empty one falls back to the initial folder.
    const Cas cas[] = {
        {U(exports / "liste.csv"), U(tmp), exports, "liste.csv"},
        {u"", U(tmp), tmp, ""},
        {u"rapport.pdf", U(tmp), tmp, "rapport.pdf"},
    };
    Repondre("");
    for (const auto& c : cas) {
        // The name is both input and output, so each case works on a copy and c.NomFile stays as
        // the reference.
        String nom = c.NomFile;
        EXPECT_FALSE(TVXDialogueFichiers::ChoisirFichierPourSauvegarde(nom, u"", u"", c.InitialRep,
                                                                       u"", u"", {}, nullptr));
        EXPECT_EQ(FVu.Dossier, c.Dossier.string());
        EXPECT_EQ(FVu.Nom, c.Nom);
        // A cancel leaves the name as it was.
        EXPECT_EQ(nom, c.NomFile);
    }
}

TEST_F(DialogueFichiers, TypesTitreBoutonExtensionEtOptions) {
    Repondre("");
    String nom;
    TVXDialogueFichiers::ChoisirFichierPourSauvegarde(
        nom, u"Textes|*.txt|Tableaux|*.csv;*.tsv", u".csv", U(FTmp.Chemin()), u"Exporter",
        u"&Exporter", {TOpenOption::ofOverwritePrompt}, nullptr);
    // The type text is read as pairs of name and mask split by bars. The semicolons between masks
    // become the spaces Qt expects, so "*.csv;*.tsv" turns into "(*.csv *.tsv)".
    EXPECT_EQ(FVu.Filtres, QStringList({"Textes (*.txt)", "Tableaux (*.csv *.tsv)"}));
    EXPECT_EQ(FVu.Titre, "Exporter");
    EXPECT_EQ(FVu.Bouton, "&Exporter");
    // The leading dot of ".csv" is removed before the extension becomes the dialog's default
    // suffix.
    EXPECT_EQ(FVu.Suffixe, "csv");
    EXPECT_FALSE(FVu.Natif);
    EXPECT_TRUE(FVu.ConfirmeEcrasement);

    // A last name without its mask is no file type; no overwrite prompt
    // unless asked.
    TVXDialogueFichiers::ChoisirFichierPourSauvegarde(nom, u"Textes|*.txt|Tableaux", u"", u"", u"",
                                                      u"", {}, nullptr);
    EXPECT_EQ(FVu.Filtres, QStringList({"Textes (*.txt)"}));
    EXPECT_FALSE(FVu.ConfirmeEcrasement);
}

TEST_F(DialogueFichiers, LesOptionsAgissentSurLeDialogue) {
    using O = TOpenOption;
    struct Cas {
        TOpenOptions Options;
        bool Ecrasement, SuitLiens, Caches, Existant;
    };
    // The first row is the base: no overwrite question, links followed, hidden files left out, any
    // name accepted. Each of the next four rows turns exactly one of these around.
    // ofNoDereferenceLinks is the one that turns a true into a false.
    const Cas cas[] = {
        {{}, false, true, false, false},
        {{O::ofOverwritePrompt}, true, true, false, false},
        {{O::ofNoDereferenceLinks}, false, false, false, false},
        {{O::ofForceShowHidden}, false, true, true, false},
        {{O::ofFileMustExist}, false, true, false, true},
        // Options without a dialog counterpart change nothing.
        {{O::ofHideReadOnly, O::ofEnableSizing, O::ofShareAware}, false, true, false, false},
    };
    Repondre("");
    for (const auto& c : cas) {
        String nom;
        TVXDialogueFichiers::ChoisirFichierPourSauvegarde(nom, u"", u"", U(FTmp.Chemin()), u"", u"",
                                                          c.Options, nullptr);
        EXPECT_EQ(FVu.ConfirmeEcrasement, c.Ecrasement) << c.Options.Bits();
        // The option bits are added to each message to tell which row failed.
        EXPECT_EQ(FVu.SuitLiens, c.SuitLiens) << c.Options.Bits();
        EXPECT_EQ(FVu.MontreCaches, c.Caches) << c.Options.Bits();
        EXPECT_EQ(FVu.FichierExistant, c.Existant) << c.Options.Bits();
    }
}

TEST_F(DialogueFichiers, LeDialogueEstPoseSurLaFormeDeDevant) {
    TForm principale(nullptr);
    DefinirFormePrincipale(&principale);
    principale.Show();
    tests::Pomper();
    QWidget* parent = nullptr;
    // Installed directly instead of through Repondre(), because this test needs only the parent
    // widget. The lambda writes to a local variable by reference, which is sound here as it runs
    // inside the call below.
    ReglerEchange(&DefinirExecuteurDialogueFichier, ExecuteurDialogueFichier([&](QFileDialog& d) {
        parent = d.parentWidget();
        return int(QDialog::Rejected);
    }));
    String nom;
    TVXDialogueFichiers::ChoisirFichierPourSauvegarde(nom, u"", u"", u"", u"", u"", {}, nullptr);
    EXPECT_EQ(parent, principale.Widget());
    // principale is a local variable, so it has to stop being the main form before it is destroyed
    // at the end of the test.
    DefinirFormePrincipale(nullptr);
}

TEST_F(DialogueFichiers, LeCheminChoisiEstRendu) {
    const fs::path choix = FTmp / "sortie.csv";
    Repondre(choix.string());
    // The name offered differs from the one chosen, so the last check shows that the bare name was
    // replaced by the full chosen path.
    String nom = u"liste.csv";
    EXPECT_TRUE(TVXDialogueFichiers::ChoisirFichierPourSauvegarde(
        nom, u"Tableaux|*.csv", u".csv", U(FTmp.Chemin()), u"", u"", {}, nullptr));
    EXPECT_EQ(nom, U(choix));
}

// Without an answerer the dialog runs its own modal loop; closing it from
// the loop gives the typed name with the default extension added.
TEST(DialogueFichiersModal, LaBoucleModaleRendLeFichierAccepte) {
    tests::TDossierTemporaire tmp;
    // Posted before the dialog exists. The call below blocks in its own event loop, and this runs
    // from that loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The name is given without an extension; the expected "bilan.csv" shows that the default
        // suffix is added when the dialog accepts.
        d->selectFile(QString::fromStdString((tmp / "bilan").string()));
        // What the accept button does.
        QMetaObject::invokeMethod(d, "accept");
    });
    String nom;
    EXPECT_TRUE(TVXDialogueFichiers::ChoisirFichierPourSauvegarde(
        nom, u"Tableaux|*.csv", u".csv", U(tmp.Chemin()), u"", u"", {}, nullptr));
    EXPECT_EQ(nom, U(tmp / "bilan.csv"));
}

TEST_F(DialogueFichiers, EnregistrerSousDonneLeTypeEtLeTitreDuFormat) {
    const fs::path dossier = FTmp.Dossier("rapports");
    Repondre((dossier / "Releve mars.pdf").string());
    String repertoire = U(dossier);
    String fichier = u"Relevé: mars";
    EXPECT_TRUE(
        TVXDialogueFichiers::EnregistrerLeFichierSous(repertoire, fichier, true, u"pdf", u"pdf"));
    // The mask is a star followed directly by the extension as it was passed. "pdf" has no dot, so
    // the result is "*pdf" and not "*.pdf"; the title is built the same way.
    EXPECT_EQ(FVu.Filtres, QStringList({"Fichiers PDF (*pdf)"}));
    EXPECT_EQ(FVu.Titre, "Enregistrer les fichiers *pdf sous :");
    EXPECT_EQ(FVu.Suffixe, "pdf");
    EXPECT_EQ(FVu.Dossier, dossier.string());
    // The name offered is brought to plain characters a file name accepts
    // (the dialog adds the default extension to it).
    EXPECT_EQ(FVu.Nom, "Releve mars.pdf");
    EXPECT_TRUE(FVu.ConfirmeEcrasement);
    EXPECT_EQ(repertoire, U(dossier));
    // On success the folder and the file come back apart: the first string holds the folder, the
    // second the full path without its extension.
    EXPECT_EQ(fichier, U(dossier / "Releve mars"));
    // An existing folder is never removed.
    EXPECT_TRUE(fs::is_directory(dossier));
}

TEST_F(DialogueFichiers, UnDossierCreePourLeDialogueEstRetireSiInutile) {
    // The folder does not exist when a case starts. The call makes it so that the dialog can open
    // in it, and afterwards keeps it only if the chosen file lies in it or below it.
    const fs::path cree = FTmp / "nouveau";
    struct Cas {
        const char* Quoi;
        std::string Choix;
        bool Reste;
        std::string Repertoire;
        std::string Fichier;
    };
    // The columns are the label, the path chosen (empty for a cancel), whether the made folder
    // stays, and the folder and file given back. After a cancel the folder string is emptied, as
    // the folder it named is gone.
    const Cas cas[] = {
        {"annulation", "", false, "", ""},
        {"sous-dossier", (cree / "sous" / "a.pdf").string(), true, (cree / "sous").string(),
         (cree / "sous" / "a").string()},
        {"dossier lui-meme", (cree / "a.pdf").string(), true, cree.string(), (cree / "a").string()},
        // A sibling whose name only starts like the made folder is elsewhere.
        {"voisin", (FTmp / "nouveau2" / "a.pdf").string(), false, (FTmp / "nouveau2").string(),
         (FTmp / "nouveau2" / "a").string()},
        {"autre dossier", (FTmp / "a.pdf").string(), false, FTmp.Chemin().string(),
         (FTmp / "a").string()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Quoi);
        // The made folder is also passed as the one to watch, so DossierExistait shows that it was
        // there while the dialog was open, even in the cases that remove it later.
        Repondre(c.Choix, cree.string());
        String repertoire = U(cree);
        String fichier = u"a";
        EXPECT_EQ(TVXDialogueFichiers::EnregistrerLeFichierSous(repertoire, fichier, false, u"pdf",
                                                                u"pdf"),
                  !c.Choix.empty());
        EXPECT_TRUE(FVu.DossierExistait);
        EXPECT_EQ(FVu.Dossier, cree.string());
        EXPECT_EQ(fs::is_directory(cree), c.Reste);
        EXPECT_EQ(repertoire, Utf8VersUtf16(c.Repertoire));
        // For a cancel just the folder string is compared; the file name is left out.
        if (!c.Choix.empty()) {
            EXPECT_EQ(fichier, Utf8VersUtf16(c.Fichier));
        }
        // Some cases leave the folder behind, and the next one has to start without it or it would
        // count as an existing folder. The error code form reports a failed removal without
        // throwing.
        std::error_code e;
        fs::remove_all(cree, e);
    }
}

TEST_F(DialogueFichiers, UnDossierCreeQuiContientDesFichiersReste) {
    const fs::path cree = FTmp / "nouveau";
    ReglerEchange(&DefinirExecuteurDialogueFichier, ExecuteurDialogueFichier([&](QFileDialog&) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before the dialog returns.
        std::ofstream(cree / "deja.pdf") << "x";
        return int(QDialog::Rejected);
    }));
    String repertoire = U(cree);
    String fichier = u"a";
    EXPECT_FALSE(
        TVXDialogueFichiers::EnregistrerLeFichierSous(repertoire, fichier, false, u"pdf", u"pdf"));
    // Even after a cancel, a folder made for the dialog is removed only while it is empty. The
    // returned folder string is emptied all the same.
    EXPECT_TRUE(fs::exists(cree / "deja.pdf"));
    EXPECT_EQ(repertoire, u"");
}

TEST_F(DialogueFichiers, UneErreurPendantLeDialogueDonneFaux) {
    // The exception leaves the dialog's run in the middle of the call. It must not reach the
    // caller: the result is false, as for a cancel.
    ReglerEchange(
        &DefinirExecuteurDialogueFichier,
        ExecuteurDialogueFichier([](QFileDialog&) -> int { throw Exception(String(u"panne")); }));
    // A folder made for the dialog goes with the failure.
    const fs::path dossier = FTmp.Chemin() / "nouveau";
    String repertoire = U(dossier);
    String fichier = u"a";
    EXPECT_FALSE(
        TVXDialogueFichiers::EnregistrerLeFichierSous(repertoire, fichier, false, u"pdf", u"pdf"));
    EXPECT_FALSE(fs::exists(dossier));
}

// The application's data folders, under a test folder.
class TDossiersEssai : public Implements<TObjetInterfacable, IDossierSpecial> {
public:
    explicit TDossiersEssai(fs::path ARacine) : FRacine(std::move(ARacine)) {}
    // Keeps the arguments of the latest call for the tests to check, and answers with a path that
    // ends in a slash, which AssurerRepertoire has to drop from its result.
    String GetDossier(std::uint8_t ABase, TypeNiveauDossierSpecial ANiveau, std::uint8_t AOptions,
                      StringView ASousDossier) override {
        Base = ABase;
        Niveau = ANiveau;
        Options = AOptions;
        const fs::path p = FRacine / Utf16VersUtf8(ASousDossier);
        std::error_code e;
        // The folder is made only when the caller asks for it. A failure is left in the error code
        // and the path is returned anyway, so the caller has to find out for itself that the
        // folder is missing.
        if (AOptions & kDossierCreer) fs::create_directories(p, e);
        return U(p) + u"/";
    }
    String GetDossierNomme(StringView, std::uint8_t, TypeNiveauDossierSpecial, std::uint8_t,
                           StringView) override {
        return {};
    }
    String GetDossierContexte(IContexteExecution*) override { return {}; }
    String GetDossierApplication() override { return U(FRacine) + u"/"; }
    bool SetDossierApplication(StringView) override { return false; }

    // -1 lies outside what a std::uint8_t can hold, so a call that never came cannot be taken for
    // a recorded value.
    int Base = -1;
    int Niveau = -1;
    int Options = -1;

private:
    fs::path FRacine;
};

// Tests that need the data folders call Inscrire(); without it no such service is registered by
// the fixture, which is a case of its own.
class AssurerRepertoire : public ::testing::Test {
protected:
    // FDossiers holds a reference for as long as the service is registered, and gives the tests
    // access to the recorded arguments. The registry is shared by the whole process, so TearDown()
    // takes the entry out again, and does so only if this test put it in.
    void Inscrire(const fs::path& ARacine) {
        FDossiers = RefPtr<TDossiersEssai>(Creer<TDossiersEssai>(ARacine));
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IDossierSpecial::IID}, static_cast<IDossierSpecial*>(FDossiers.get()));
        FInscrit = true;
    }
    void TearDown() override {
        if (FInscrit) TSingletonDictionnaireExtensions::SupprimerExtension(IDossierSpecial::IID);
    }
    tests::TDossierTemporaire FTmp;
    RefPtr<TDossiersEssai> FDossiers;
    bool FInscrit = false;
};

TEST_F(AssurerRepertoire, UnDossierExistantNEstPasCree) {
    String repertoire = U(FTmp.Chemin());
    // The result tells whether the folder was made by this call, not whether it can be used: false
    // for one that exists, true for "a/b", whose two levels are both made.
    EXPECT_FALSE(TVXDialogueFichiers::AssurerRepertoire(repertoire, u"pdf"));
    EXPECT_EQ(repertoire, U(FTmp.Chemin()));
    repertoire = U(FTmp / "a" / "b");
    EXPECT_TRUE(TVXDialogueFichiers::AssurerRepertoire(repertoire, u"pdf"));
    EXPECT_TRUE(fs::is_directory(FTmp / "a" / "b"));
}

TEST_F(AssurerRepertoire, UnCheminImpossibleVaDansLeDossierDeLApplication) {
    const fs::path fichier = FTmp.Ecrire("fichier");
    Inscrire(FTmp / "donnees");
    // A folder cannot be made below a regular file, so this path fails whatever the rights of the
    // user running the test.
    String repertoire = U(fichier / "sous");
    EXPECT_TRUE(TVXDialogueFichiers::AssurerRepertoire(repertoire, u"pdf"));
    // The string passed in is rewritten to the fall-back folder, named after the second argument
    // and without a slash at its end.
    EXPECT_EQ(repertoire, U(FTmp / "donnees" / "pdf"));
    EXPECT_TRUE(fs::is_directory(FTmp / "donnees" / "pdf"));
    EXPECT_EQ(FDossiers->Base, kBaseDonneesCommunes);
    EXPECT_EQ(FDossiers->Niveau, NDS_AppliVersionnee);
    EXPECT_EQ(FDossiers->Options, 3);

    // A fall-back folder that already holds files was not made now.
    FTmp.Ecrire("donnees/pdf/ancien.pdf");
    // The earlier call rewrote the string, so the impossible path has to be set again to reach the
    // fall-back a second time.
    repertoire = U(fichier / "sous");
    // False here does not mean failure: the folder can be used, and the rewritten string says so.
    // Real failure is shown by an empty string, as in the next test.
    EXPECT_FALSE(TVXDialogueFichiers::AssurerRepertoire(repertoire, u"pdf"));
    EXPECT_EQ(repertoire, U(FTmp / "donnees" / "pdf"));
}

TEST_F(AssurerRepertoire, SansDossierPossibleLeCheminEstVide) {
    const fs::path fichier = FTmp.Ecrire("fichier");
    String repertoire = U(fichier / "sous");
    // No data folders known.
    EXPECT_FALSE(TVXDialogueFichiers::AssurerRepertoire(repertoire, u"pdf"));
    EXPECT_EQ(repertoire, u"");
    // Data folders that cannot be made either: no endless retry.
    Inscrire(fichier / "donnees");
    repertoire = U(fichier / "sous");
    // The service still answers with a path below a regular file, so the fall-back folder is
    // missing too; the call has to give up and empty the string.
    EXPECT_FALSE(TVXDialogueFichiers::AssurerRepertoire(repertoire, u"pdf"));
    EXPECT_EQ(repertoire, u"");
}

TEST_F(DialogueFichiers, SansDossierLeDialogueSOuvreALaRacine) {
    const fs::path fichier = FTmp.Ecrire("fichier");
    Repondre("");
    String repertoire = U(fichier / "sous");
    String nom = u"a";
    EXPECT_FALSE(
        TVXDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, false, u"pdf", u"pdf"));
    // The dialog still runs, and just once, although no folder could be made; it opens at the root
    // and the returned folder string stays empty.
    EXPECT_EQ(FAppels, 1);
    EXPECT_EQ(FVu.Dossier, "/");
    EXPECT_EQ(repertoire, u"");
}

TEST(SupprimerFichierExistant, SeulUnFichierPresentEstSupprime) {
    tests::TDossierTemporaire tmp;
    const fs::path fichier = tmp.Ecrire("a.pdf");
    const fs::path cible = tmp.Ecrire("cible.pdf");
    fs::create_symlink(cible, tmp / "lien.pdf");
    // A link whose target was never made, next to one whose target exists: the two behave
    // differently below.
    fs::create_symlink(tmp / "absent.pdf", tmp / "casse.pdf");
    tmp.Dossier("dossier");

    EXPECT_TRUE(TVXDialogueFichiers::SupprimerFichierExistant(U(fichier)));
    EXPECT_FALSE(fs::exists(fichier));
    // The second call on the same path finds nothing to delete and gives false without raising an
    // error.
    EXPECT_FALSE(TVXDialogueFichiers::SupprimerFichierExistant(U(fichier)));
    EXPECT_FALSE(TVXDialogueFichiers::SupprimerFichierExistant(U(tmp / "dossier")));
    EXPECT_TRUE(fs::is_directory(tmp / "dossier"));
    // A link is followed to see whether the file exists; the link goes.
    EXPECT_TRUE(TVXDialogueFichiers::SupprimerFichierExistant(U(tmp / "lien.pdf")));
    EXPECT_FALSE(fs::is_symlink(tmp / "lien.pdf"));
    EXPECT_TRUE(fs::exists(cible));
    EXPECT_FALSE(TVXDialogueFichiers::SupprimerFichierExistant(U(tmp / "casse.pdf")));
}

TEST(OuvertureExplorateur, LeDossierEstOuvertOuLEchecLeve) {
    tests::TDossierTemporaire tmp;
    const fs::path dossier = tmp.Dossier("rapports");
    {
        // Stands in for the desktop opener and keeps a list of what it was asked to open, one path
        // per line. The inner block ends its life before the second half sets up its own opener.
        tests::TOuvreurEnregistreur ouvreur;
        TVXDialogueFichiers::OuvertureExplorateur(U(dossier));
        EXPECT_EQ(ouvreur.Ouverts(), dossier.string() + "\n");
    }
    // No opener to run: the failure is raised, not swallowed.
    const auto absent =
        tests::ReglageTemporaire(&plateforme::DefinirProgrammeOuverture,
                                 &plateforme::ProgrammeOuverture, (tmp / "sans-ouvreur").string());
    try {
        TVXDialogueFichiers::OuvertureExplorateur(U(dossier));
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // rfind() with a start of 0 can match only at the beginning, so this checks the start of
        // the message and leaves the rest, such as a system reason, free.
        EXPECT_EQ(Utf16VersUtf8(e.Message()).rfind("Impossible de lancer " + dossier.string(), 0),
                  0u)
            << Utf16VersUtf8(e.Message());
    }
}

TEST_F(DialogueFichiers, LeChoixDeFichierDeLApplicationPasseParLeDialogue) {
    const fs::path doc = FTmp.Ecrire("docs/note.txt");
    // Puts the dialog in place as the application's file chooser and returns the one it replaces,
    // which is set back on the last line so that later tests find the chooser as it was.
    const auto ancien = InscrireChoixFichierDialogue();
    Repondre(doc.string());
    // This file does not exist. Its folder part decides where the dialog opens and its last part
    // is the name offered; the answer then replaces the whole path.
    String chemin = U(FTmp / "docs" / "autre.txt");
    EXPECT_TRUE(ChoixFichier()->ChoisirFichierAOuvrir(u"Ouvrir une note", u"Notes|*.txt", chemin));
    EXPECT_EQ(chemin, U(doc));
    EXPECT_EQ(FVu.Titre, "Ouvrir une note");
    EXPECT_EQ(FVu.Filtres, QStringList({"Notes (*.txt)"}));
    EXPECT_EQ(FVu.Dossier, (FTmp / "docs").string());
    EXPECT_EQ(FVu.Nom, "autre.txt");
    EXPECT_FALSE(FVu.Natif);

    Repondre("");
    // When the path is itself a folder, the dialog opens in it instead of in its parent. A cancel
    // leaves the string untouched.
    chemin = U(FTmp.Chemin());
    EXPECT_FALSE(ChoixFichier()->ChoisirFichierAOuvrir(u"", u"", chemin));
    EXPECT_EQ(FVu.Dossier, FTmp.Chemin().string());
    EXPECT_EQ(chemin, U(FTmp.Chemin()));
    DefinirChoixFichier(ancien);
}

}  // namespace
}  // namespace vx
