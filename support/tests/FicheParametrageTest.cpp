// The debug-options editor: its rows over registries of its own (groups
// by name, options by the sort column), tree and flat modes, the default
// values, the two name sets of the server mode against the local files,
// the immediate mode on the live library options, and its modal uses.

#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/EnvironnementOptions.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "serialisation/options/jeux/TestOptionsParametrables.h"
#include "support/options/VXFicParametrageVelmont.h"
#include "support/tests/OutilsSupportEssai.h"
#include "testing/DossierTemporaire.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/messagesskin/FrameDeSaisieDiverse.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/tests/EspionStructureEssai.h"
#include "ui/lists/InterfaceurListe.h"

namespace vx::tests {
namespace {

// A registry bound by hand: an integer, a text and a flag, the first
// AOptions of them; the text starts away from its default.
class TOptionsEssai : public TOptionsWrapper {
public:
    TOptionsEssai(const String& ANom, int AOptions) : FOptions(AOptions) { SetNomOptions(ANom); }
    void BindOptions(TypeModeLiaison AMode) override {
        if (FOptions > 0) Bind(u"Niveau", Niveau, FNiveauDef, u"Le niveau", AMode);
        if (FOptions > 1) Bind(u"Adresse", Adresse, FAdresseDef, u"L'adresse", AMode);
        if (FOptions > 2) Bind(u"Actif", Actif, FActifDef, u"Actif ou non", AMode);
    }
    std::int32_t Niveau = 1;
    String Adresse = u"ailleurs";
    bool Actif = false;

private:
    int FOptions;
    std::int32_t FNiveauDef = 1;
    String FAdresseDef = u"ici";
    bool FActifDef = false;
};

// The current value of a registry's Adresse (not its variable).
String Adresse(const TOptionsWrapper& AOptions) {
    return AOptions.ValeurOptions().GetAvecException(u"Adresse").VersString();
}

class FicheParametrage : public TestOutilsSupport {
protected:
    FicheParametrage() {
        ReglerVers<String>(&EnvironnementOptions::DefinirDossierOptions, u"",
                           Utf8VersUtf16(Dossier.Chemin().string()));
    }

    // The window over Zeta (3 options), Alpha (2) and Vide (none), built.
    std::unique_ptr<TVXFicheParametrageVelmont> Fiche(bool AModeServeur = false) {
        auto f =
            std::make_unique<TVXFicheParametrageVelmont>(nullptr, u"Options", true, AModeServeur);
        for (TOptionsWrapper* w : std::vector<TOptionsWrapper*>{&Zeta, &Alpha, &Vide})
            f->AjouterWrapper(w);
        f->Construire();
        return f;
    }
    // Each shown row: a group's name, or "  " and the option's identifier.
    static std::vector<std::string> Lignes(TTableAffOptions& ATable) {
        std::vector<std::string> r;
        for (std::int32_t l = 1; l <= ATable.NombreLignes(); ++l) {
            const std::uint32_t n = ATable.NumeroDeLigne(l);
            const TypeOption& o = *ATable.Article(n);
            r.push_back(ATable.EstGroupe(n) ? Utf16VersUtf8(o.FInfos[colDesc])
                                            : "  " + Utf16VersUtf8(o.FInfos[colProp]));
        }
        return r;
    }
    // The number of the group row named ANom.
    static std::uint32_t Groupe(TTableAffOptions& ATable, const String& ANom) {
        for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(ATable.NombreArticles()); ++n)
            if (ATable.EstGroupe(n) && ATable.Article(n)->FInfos[colDesc] == ANom) return n;
        return 0;
    }

    TDossierTemporaire Dossier;
    TOptionsEssai Zeta{u"Zeta", 3}, Alpha{u"Alpha", 2}, Vide{u"Vide", 0};
};

TEST_F(FicheParametrage, LesGroupesParNomPuisLesOptionsSelonLaColonneDeTri) {
    auto f = Fiche();
    EXPECT_EQ(f->Caption(), u"Options");
    EXPECT_EQ(f->ListeParam->GetNomColonneTri(1), u"colProp");
    // By identifier; the registry without options is its group row alone.
    EXPECT_EQ(Lignes(f->TableAff()),
              (std::vector<std::string>{"Alpha", "  Adresse", "  Niveau", "Vide", "Zeta", "  Actif",
                                        "  Adresse", "  Niveau"}));
    EXPECT_EQ(f->ListeParam->RowCount() - f->ListeParam->FixedRows(), 8);
    // Texts of an option row.
    const TypeOption& adresse = *f->TableAff().Article(f->TableAff().NumeroDeLigne(2));
    EXPECT_EQ(adresse.FInfos[colDesc], u"L'adresse");
    EXPECT_EQ(adresse.FInfos[colVal], u"ailleurs");
    EXPECT_FALSE(adresse.FDefault);
    // Options are numbered in the order of the registry's tree.
    EXPECT_EQ(adresse.FIdxWrapper, 0);
    // Descending on the identifier turns the options round, not the groups.
    f->TableAff().SetSigneTri(-1);
    f->TableAff().Recalculer();
    EXPECT_EQ(Lignes(f->TableAff()),
              (std::vector<std::string>{"Alpha", "  Niveau", "  Adresse", "Vide", "Zeta",
                                        "  Niveau", "  Adresse", "  Actif"}));
}

TEST_F(FicheParametrage, TrierSurDefautGardeLesValeursParDefautEnsembleDansChaqueGroupe) {
    auto f = Fiche();
    f->ListeParam->SetNomColonneTri(1, u"colDefault");
    f->ListeParam->SurTrierColonnes(nullptr, TypeTrisChanges{1});
    EXPECT_EQ(f->TableAff().ColonneTri(), colDefault);
    // Adresse differs from its default: first in each group, the others
    // together after it in option order; groups still by name.
    EXPECT_EQ(Lignes(f->TableAff()),
              (std::vector<std::string>{"Alpha", "  Adresse", "  Niveau", "Vide", "Zeta",
                                        "  Adresse", "  Actif", "  Niveau"}));
}

TEST_F(FicheParametrage, LeModePlatEtRetourGardeChaqueOptionSousSonGroupe) {
    auto f = Fiche();
    TTableAffOptions& t = f->TableAff();
    t.Deployer(Groupe(t, u"Alpha"), false);
    f->BasculerModeArbre();
    EXPECT_FALSE(t.ModeArbre());
    // Flat: every option, under the top row, one order; no group row.
    EXPECT_EQ(Lignes(t), (std::vector<std::string>{"  Actif", "  Adresse", "  Adresse", "  Niveau",
                                                   "  Niveau"}));
    EXPECT_FALSE(f->ListeParam->GetLibelleExtraction()->Visible());
    f->BasculerModeArbre();
    EXPECT_TRUE(t.ModeArbre());
    // Back in tree mode, each under its own group; the groups take the
    // expand-all state (not all were expanded: all collapsed).
    EXPECT_EQ(Lignes(t), (std::vector<std::string>{"Alpha", "Vide", "Zeta"}));
    for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(t.NombreArticles()); ++n)
        if (t.EstOption(n)) {
            EXPECT_EQ(t.Article(n)->FNumeroPere, t.Article(n)->FPereBackup);
        }
    f->DeployerTous(true);
    EXPECT_EQ(Lignes(t).size(), 8u);
    EXPECT_TRUE(f->ListeParam->GetLibelleExtraction()->Visible());
    // A group line's arrow goes through the list's source.
    IInterfaceurListe* source = f->ListeParam->GetInterfaceur();
    EXPECT_TRUE(source->EstToutDeploye());
    bool etat = false;
    TNumerosXi numeros;
    EXPECT_TRUE(source->ModifierDeploiement(Groupe(t, u"Zeta"), false, etat, numeros));
    EXPECT_FALSE(source->EstToutDeploye());
    EXPECT_EQ(Lignes(t),
              (std::vector<std::string>{"Alpha", "  Adresse", "  Niveau", "Vide", "Zeta"}));
    TypeInfoCumul cumul;
    ASSERT_TRUE(source->GetInfosCumul(Groupe(t, u"Zeta"), cumul));
    EXPECT_FALSE(cumul.FEstDeploye);
    EXPECT_EQ(cumul.Texte, u"Zeta");
    EXPECT_FALSE(source->GetInfosCumul(t.NumeroDeLigne(2), cumul));
    // Only option rows can be selected.
    const std::int32_t fixes = f->ListeParam->FixedRows();
    EXPECT_FALSE(f->ListeParam->RequeteSelection({1, fixes}));
    EXPECT_TRUE(f->ListeParam->RequeteSelection({1, fixes + 1}));
}

TEST_F(FicheParametrage, ReinitialiserNeTouchePasUnGroupeReplieEnArbre) {
    auto f = Fiche();
    TTableAffOptions& t = f->TableAff();
    t.Deployer(Groupe(t, u"Zeta"), false);
    f->ReinitialiserDeployes();
    EXPECT_EQ(Adresse(Alpha), u"ici");
    EXPECT_EQ(Adresse(Zeta), u"ailleurs");
    // Not in immediate mode: the variables wait.
    EXPECT_EQ(Alpha.Adresse, u"ailleurs");
    // Flat: every option.
    f->BasculerModeArbre();
    f->ReinitialiserDeployes();
    EXPECT_EQ(Adresse(Zeta), u"ici");
    for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(t.NombreArticles()); ++n)
        if (t.EstOption(n)) {
            EXPECT_TRUE(t.Article(n)->FDefault);
        }
}

TEST_F(FicheParametrage, ValeurParDefautPasseLesGroupesEtLeLibelleCompteLesOptions) {
    auto f = Fiche();
    f->Show();
    Pomper();
    TTableAffOptions& t = f->TableAff();
    // Group rows cannot be selected; the restore goes to the option rows.
    for (std::int32_t l = 1; l <= t.NombreLignes(); ++l) f->ListeParam->SelectionnerLigne(l);
    EXPECT_FALSE(t.RemettreDefaut(Groupe(t, u"Alpha")));
    const std::int32_t selection = f->ListeParam->GetNombreSelections();
    f->CmdValeurParDefaut->Click();
    EXPECT_EQ(Adresse(Alpha), u"ici");
    EXPECT_EQ(Adresse(Zeta), u"ici");
    EXPECT_EQ(f->CmdValeurParDefaut->Caption, u"Valeur par défaut");
    // "selected / options": five option rows in tree mode.
    EXPECT_EQ(f->ListeParam->GetLibelleSelection()->Caption(), IntToStr(selection) + u" / 5");
    Capturer(*f, "parametrage");
}

TEST_F(FicheParametrage, EnModeServeurLesNomsSontNotesEtAucunFichierTouche) {
    auto f = Fiche(true);
    f->BtnSave->Click();
    EXPECT_EQ(f->NomsASauver(), (std::vector<String>{u"Zeta", u"Alpha", u"Vide"}));
    f->BtnDelete->Click();
    EXPECT_TRUE(f->NomsASauver().empty());
    EXPECT_EQ(f->NomsASupprimer(), (std::vector<String>{u"Zeta", u"Alpha", u"Vide"}));
    EXPECT_TRUE(std::filesystem::is_empty(Dossier.Chemin()));
}

TEST_F(FicheParametrage, HorsServeurSauvegarderEcritEtSupprimerEfface) {
    auto f = Fiche();
    const std::filesystem::path fichier = Dossier.Chemin() / "Alpha.xml";
    f->BtnSave->Click();
    EXPECT_TRUE(std::filesystem::exists(fichier));
    EXPECT_TRUE(f->NomsASauver().empty());
    f->BtnDelete->Click();
    EXPECT_FALSE(std::filesystem::exists(fichier));
}

// Answers the value-entry box in front once the loop runs.
void RepondreSaisie(std::function<void(TFrameDeSaisieDiverse&)> AAction, TVXBDBouton ABouton) {
    QTimer::singleShot(0, [AAction, ABouton] {
        auto* boite =
            dynamic_cast<TVXBoiteDeDialogueGenerale*>(VXControlsUtils::GetFormePremierPlan());
        ASSERT_NE(boite, nullptr);
        auto* frame = dynamic_cast<TFrameDeSaisieDiverse*>(boite->Controle());
        ASSERT_NE(frame, nullptr);
        AAction(*frame);
        if (boite->ModalResult() == mrNone) boite->Bouton(ABouton)->Click();
    });
}

TEST_F(FicheParametrage, UneSaisieAnnuleeNeChangeRienUneSaisieValideeSAffiche) {
    auto f = Fiche();
    f->Show();
    Pomper();
    TTableAffOptions& t = f->TableAff();
    const std::uint32_t niveau = t.NumeroDeLigne(3);  // Alpha's Niveau
    ASSERT_EQ(t.Article(niveau)->FInfos[colProp], u"Niveau");
    RepondreSaisie([](TFrameDeSaisieDiverse& F) { F.EditNumerique()->SetValue(7); }, VXBCancel);
    f->EditerOption(niveau, colVal);
    EXPECT_EQ(Alpha.ValeurOptions().Get(u"Niveau", 0), 1);
    EXPECT_EQ(t.Article(niveau)->FInfos[colVal], u"1");
    EXPECT_TRUE(t.Article(niveau)->FDefault);
    RepondreSaisie([](TFrameDeSaisieDiverse& F) { F.EditNumerique()->SetValue(7); }, VXBOK);
    f->EditerOption(niveau, colVal);
    EXPECT_EQ(Alpha.ValeurOptions().Get(u"Niveau", 0), 7);
    EXPECT_EQ(t.Article(niveau)->FInfos[colVal], u"7");
    EXPECT_FALSE(t.Article(niveau)->FDefault);
    // Modal use: the variable waits for the caller.
    EXPECT_EQ(Alpha.Niveau, 1);
    // The "Défaut" cell gives the default back.
    f->EditerOption(niveau, colDefault);
    EXPECT_EQ(Alpha.ValeurOptions().Get(u"Niveau", 0), 1);
    EXPECT_TRUE(t.Article(niveau)->FDefault);
}

TEST_F(FicheParametrage, EnModeImmediatUneOptionDeLibrairieAgitSansSauvegarde) {
    TEspion espion(false);
    std::vector<std::unique_ptr<TOptionsWrapper>> wrappers;
    wrappers.push_back(std::make_unique<TOptionsWrapperLibrairies>());
    TVXFicheParametrageVelmont* f =
        OuvrirOptionsDynamiques(std::move(wrappers), u"Options dynamiques", true);
    Pomper();
    EXPECT_TRUE(f->Immediat());
    EXPECT_FALSE(f->BtnAnnuler->Visible());
    EXPECT_EQ(f->BtnFermer->Caption(), u"Fermer");
    TTableAffOptions& t = f->TableAff();
    std::uint32_t espionne = 0;
    for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(t.NombreArticles()); ++n)
        if (t.EstOption(n) &&
            t.Article(n)->FInfos[colProp].find(u"EspionStructureVelmont") != String::npos)
            espionne = n;
    ASSERT_NE(espionne, 0u);
    // A Boolean toggles at once; the live record follows.
    f->EditerOption(espionne, colVal);
    EXPECT_TRUE(OptionsLibrairies().EspionStructureVelmont);
    EXPECT_FALSE(t.Article(espionne)->FDefault);
    f->EditerOption(espionne, colDefault);
    EXPECT_FALSE(OptionsLibrairies().EspionStructureVelmont);
    EXPECT_TRUE(std::filesystem::is_empty(Dossier.Chemin()));
    // "Fermer" closes and frees the window with its registries.
    f->BtnFermer->Click();
    Pomper();
}

TEST_F(FicheParametrage, ExempleOuvreLesJeuxDeTestsSurLeRegistreTest) {
    auto f = Fiche();
    f->Show();
    Pomper();
    ASSERT_TRUE(f->BtnDemo->Visible());
    String titre, groupe;
    bool sansExemple = false;
    QTimer::singleShot(0, [&] {
        auto* test = dynamic_cast<TVXFicheParametrageVelmont*>(
            VXControlsUtils::GetFormePremierPlan(f.get()));
        ASSERT_NE(test, nullptr);
        titre = test->Caption();
        groupe = test->TableAff().Article(test->TableAff().NumeroDeLigne(1))->FInfos[colDesc];
        sansExemple = !test->BtnDemo->Visible();
        test->BtnAnnuler->Click();
    });
    f->BtnDemo->Click();
    EXPECT_EQ(titre, u"Jeux de tests");
    EXPECT_EQ(groupe, u"Test");
    EXPECT_TRUE(sansExemple);
}

TEST_F(FicheParametrage, ExempleValideLeRegistreTestSurOk) {
    const bool avant = TestOptionsParametrables().NotreBool;
    struct TRemise {
        bool Valeur;
        ~TRemise() { TestOptionsParametrables().NotreBool = Valeur; }
    } remise{avant};
    auto f = Fiche();
    f->Show();
    Pomper();
    QTimer::singleShot(0, [&] {
        auto* test = dynamic_cast<TVXFicheParametrageVelmont*>(
            VXControlsUtils::GetFormePremierPlan(f.get()));
        ASSERT_NE(test, nullptr);
        TTableAffOptions& t = test->TableAff();
        for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(t.NombreArticles()); ++n)
            if (t.EstOption(n) && t.Article(n)->FInfos[colProp] == u"NotreBool")
                test->EditerOption(n, colVal);
        // Not applied before the editor ends with OK.
        EXPECT_EQ(TestOptionsParametrables().NotreBool, avant);
        test->BtnFermer->Click();
    });
    f->BtnDemo->Click();
    EXPECT_EQ(TestOptionsParametrables().NotreBool, !avant);
}

TEST_F(FicheParametrage, EditerOptionsServeurRendLesNomsSurOkSeulement) {
    std::vector<TOptionsWrapper*> wrappers{&Zeta, &Alpha};
    std::vector<String> aSauver{u"reste"}, aSupprimer{u"reste"};
    QTimer::singleShot(0, [] {
        auto* f = dynamic_cast<TVXFicheParametrageVelmont*>(VXControlsUtils::GetFormePremierPlan());
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->ModeServeur());
        f->BtnSave->Click();
        f->BtnFermer->Click();
    });
    EXPECT_TRUE(
        EditerOptionsServeur(wrappers, u"Options dynamique du serveur", aSauver, aSupprimer));
    EXPECT_EQ(aSauver, (std::vector<String>{u"Zeta", u"Alpha"}));
    EXPECT_TRUE(aSupprimer.empty());
    // The registries are the caller's again.
    EXPECT_EQ(Zeta.OptionSaisiesDiverses(), nullptr);
    QTimer::singleShot(0, [] {
        auto* f = dynamic_cast<TVXFicheParametrageVelmont*>(VXControlsUtils::GetFormePremierPlan());
        ASSERT_NE(f, nullptr);
        f->BtnDelete->Click();
        f->BtnAnnuler->Click();
    });
    EXPECT_FALSE(
        EditerOptionsServeur(wrappers, u"Options dynamique du serveur", aSauver, aSupprimer));
    EXPECT_TRUE(aSauver.empty());
    EXPECT_TRUE(aSupprimer.empty());
    EXPECT_TRUE(std::filesystem::is_empty(Dossier.Chemin()));
}

}  // namespace
}  // namespace vx::tests
