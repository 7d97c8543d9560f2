// The users screens' display settings kept in the console's settings file:
// widths converted between resolutions, the saved sort column, the
// grouping settings, family columns only with a base, bad values taken as
// absent, and a file that does not grow when saved again.

#include <gtest/gtest.h>

#include <string>

#include "console/parametresaffichage/GestionASParametresAffichages.h"
#include "foundation/text/ConversionsTexte.h"
#include "users/tests/BaseUTIEssai.h"
#include "users/tests/FichierParametresEssai.h"

namespace vx::tests {
namespace {

// Puts XML in a settings file, builds the settings object over it at a chosen resolution, then
// checks what the column store and the list's grouping hold, or what saving puts back. Parametres
// is the path into the code: it reads the file and creates the object, so the XML must be written
// before it, and the columns are filled only once ChargerSiNecessaire is called on the result. The
// other helpers work on the last object built, at the resolution kept in FDPI. A test that builds
// a second object frees the first one itself; the destructor frees the last.
class GestionASParametresAffichages : public TestFichierParametres {
protected:
    // Creates a family open to users only and returns its number. The list settings take and give
    // this number, while the file and the column keys use the identifier that IdentFamille gets
    // from it.
    std::uint32_t FamilleUtilisateurs(const String& ANom) {
        TypeFamilleBU f;
        f.GUID = NouveauGuid();
        f.Nom = ANom;
        f.GenresFamilles = {GFBU_Utilisateur};
        return FBase.Base->FamilleBU->CreerArticleCS(f);
    }
    std::uint32_t IdentFamille(std::uint32_t ANumero) {
        return FBase.Base->FamilleBU->GetIdentDeNumero(ANumero);
    }

    // Settings over the test's base (or none) reading the file at ADPI.
    RefPtr<TGestionASParametresAffichage> Parametres(int ADPI, bool AAvecBase = true) {
        FDPI = ADPI;
        // The base is taken away before the settings are created, so they have none from their
        // first load on.
        if (!AAvecBase) FBase.Gestion->SansBase();
        FFichier = Ouvrir();
        // The content is read here, so an Ecrire made after this call does not reach these
        // settings.
        FFichier->LireFichier();
        // The lambda captures the fixture and returns FDPI as it stands when called, not a copy
        // taken now. The fixture must therefore outlive the settings.
        FParametres = Creer<TGestionASParametresAffichage>(
            nullptr, RefPtr<IGestionBaseUtilisateurs>(FBase.Gestion),
            RefPtr<IPersistanceParametresApplicatif>(FFichier), [this] { return FDPI; });
        return FParametres;
    }
    // Needs a prior call to Parametres: FParametres is null until then.
    IPersistanceColonnes& Colonnes() {
        return *FParametres->Personnalisations().Colonnes(kNomColonnesListeUtilisateurs);
    }
    // Asks for the width at the resolution of the last Parametres call, so the expected values are
    // in that screen's pixels. A column without a width fails the test and gives -1, which cannot
    // pass for a real width.
    std::int32_t Largeur(const String& ACle) {
        std::int32_t taille = -1;
        EXPECT_TRUE(Colonnes().GetTailleEnPX(ACle, taille, FDPI)) << Utf16VersUtf8(ACle);
        return taille;
    }
    // True only for the column whose sort number is 1. A column that is not sorted, or that comes
    // second in the sort, gives false; the direction is read but not compared.
    bool Trie(const String& ACle) {
        std::int32_t numero = 0;
        bool avecSens = false;
        std::int8_t sens = 0;
        return Colonnes().GetTri(ACle, numero, avecSens, sens) && numero == 1;
    }
    static std::size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
        std::size_t n = 0;
        // The search resumes one character after each match, so overlapping matches count too:
        // "aa" is found twice in "aaa".
        for (std::size_t p = ATexte.find(AMotif); p != std::string::npos;
             p = ATexte.find(AMotif, p + 1))
            ++n;
        return n;
    }

    // Runs before the members are destroyed, so the base, the file and FDPI still exist while the
    // settings are freed. The pointer is null in a test that never called Parametres.
    ~GestionASParametresAffichages() override {
        if (FParametres) FParametres->Liberer();
    }

    // Declared first, hence destroyed last: the base outlives the file and the settings built over
    // it.
    TBaseUTIEssai FBase;
    RefPtr<TPersistanceParametresApplicatif> FFichier;
    RefPtr<TGestionASParametresAffichage> FParametres;
    int FDPI = 96;
};

TEST_F(GestionASParametresAffichages, LargeursConvertiesDUneResolutionALautre) {
    Ecrire(
        "<ParamsAffListeUtilisateurs VERSION=\"1\"><DPI>96</DPI><ListeColonnes>"
        "<ColUtilisateurNom><Rang>3</Rang><Visibilite>0</Visibilite><Largeur>100</Largeur>"
        "</ColUtilisateurNom><ColUtilisateurPrenom/></ListeColonnes>"
        "</ParamsAffListeUtilisateurs>");
    Parametres(144)->ChargerSiNecessaire();
    // The stored 100 pixels at 96 DPI become 100 * 144 / 96 = 150.
    EXPECT_EQ(Largeur(u"ColUtilisateurNom"), 150);
    // Both variables start at the opposite of what is expected (0 against 3, true against false),
    // so a getter that wrote nothing would be caught.
    std::int32_t rang = 0;
    bool visible = true;
    EXPECT_TRUE(Colonnes().GetRang(u"ColUtilisateurNom", rang));
    EXPECT_EQ(rang, 3);
    EXPECT_TRUE(Colonnes().GetVisible(u"ColUtilisateurNom", visible));
    EXPECT_FALSE(visible);
    // An element without children: rank 0, visible, its default width
    // (80 at 96 DPI) at the screen's resolution.
    EXPECT_EQ(Largeur(u"ColUtilisateurPrenom"), 120);
    // The variable still holds false from the column before, so true can only come from this call.
    EXPECT_TRUE(Colonnes().GetVisible(u"ColUtilisateurPrenom", visible));
    EXPECT_TRUE(visible);
    // A column the file does not name is left alone.
    EXPECT_FALSE(Colonnes().ColonneExiste(u"ColUtilisateurEmail"));

    // Written back at 144 the width stays 150: converted once only.
    FParametres->Sauver();
    EXPECT_NE(Contenu().find("<Largeur>150</Largeur>"), std::string::npos) << Contenu();
    // The resolution has to change along with the width. If 150 were saved under 96 DPI, the next
    // load at 144 would convert it again, to 225.
    EXPECT_NE(Contenu().find("<DPI>144</DPI>"), std::string::npos);
}

// A readable width of 80 at 96 DPI gives 80 * 120 / 96 = 100. When the width or the resolution is
// missing, not a number or, for the resolution, 0, the default applies: 100 * 120 / 96 = 125. For
// visibility "false" hides the column, while "peut-etre" and "2" leave it visible.
TEST_F(GestionASParametresAffichages, ValeursIllisiblesPrisesPourAbsentes) {
    // Each case: the column's children, then the width and visibility read
    // at 120 DPI (default width of the name column: 100 at 96).
    const struct {
        // The content of the whole users section, without its outer element, which the loop adds.
        const char* Section;
        std::int32_t Largeur;
        bool Visible;
    } cas[] = {
        {"<DPI>96</DPI><ListeColonnes><ColUtilisateurNom><Largeur>80</Largeur>"
         "</ColUtilisateurNom></ListeColonnes>",
         100, true},
        // No resolution: stored widths are not read.
        {"<ListeColonnes><ColUtilisateurNom><Largeur>80</Largeur></ColUtilisateurNom>"
         "</ListeColonnes>",
         125, true},
        {"<DPI>96</DPI><ListeColonnes><ColUtilisateurNom><Largeur>abc</Largeur>"
         "</ColUtilisateurNom></ListeColonnes>",
         125, true},
        {"<DPI>grand</DPI><ListeColonnes><ColUtilisateurNom><Largeur>80</Largeur>"
         "</ColUtilisateurNom></ListeColonnes>",
         125, true},
        {"<DPI>0</DPI><ListeColonnes><ColUtilisateurNom><Largeur>80</Largeur>"
         "</ColUtilisateurNom></ListeColonnes>",
         125, true},
        {"<DPI>96</DPI><ListeColonnes><ColUtilisateurNom><Visibilite>peut-etre</Visibilite>"
         "</ColUtilisateurNom></ListeColonnes>",
         125, true},
        {"<DPI>96</DPI><ListeColonnes><ColUtilisateurNom><Visibilite>false</Visibilite>"
         "</ColUtilisateurNom></ListeColonnes>",
         125, false},
        {"<DPI>96</DPI><ListeColonnes><ColUtilisateurNom><Visibilite>2</Visibilite>"
         "</ColUtilisateurNom></ListeColonnes>",
         125, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Section);
        // The previous case's settings are freed before their file is replaced; in the first turn
        // there are none.
        if (FParametres) FParametres->Liberer();
        Ecrire(std::string("<ParamsAffListeUtilisateurs VERSION=\"1\">") + c.Section +
               "</ParamsAffListeUtilisateurs>");
        // A throw here ends the test, since the checks below need loaded columns.
        ASSERT_NO_THROW(Parametres(120)->ChargerSiNecessaire());
        EXPECT_EQ(Largeur(u"ColUtilisateurNom"), c.Largeur);
        // Starts at the opposite of the expected value, so the getter has to write it.
        bool visible = !c.Visible;
        EXPECT_TRUE(Colonnes().GetVisible(u"ColUtilisateurNom", visible));
        EXPECT_EQ(visible, c.Visible);
    }
}

TEST_F(GestionASParametresAffichages, ColonneDeTriEtReglagesDeLaListe) {
    const std::uint32_t niveaux = FamilleUtilisateurs(u"Niveaux");
    const std::uint32_t ident = IdentFamille(niveaux);
    // The file joins prefix and identifier directly, while the key in memory puts a slash between
    // them. A slash cannot stand in an XML element name, so loading and saving must translate
    // between the two forms.
    const std::string famille = "ColUtilisateurFamille" + std::to_string(ident);
    Ecrire("<ParamsAffListeUtilisateurs VERSION=\"1\"><DPI>96</DPI><ColonneTri>" + famille +
           "</ColonneTri><ListeColonnes><ColUtilisateurIdentifiantConnexion/><" + famille +
           "><Largeur>60</Largeur></" + famille + "></ListeColonnes><IdentFamilleUtiCumul>" +
           std::to_string(ident) + "</IdentFamilleUtiCumul><IdentFamilleUtiCourante>" +
           std::to_string(ident) +
           "</IdentFamilleUtiCourante><FamilleAvecCumul>-1</FamilleAvecCumul>"
           "</ParamsAffListeUtilisateurs>");
    Parametres(96)->ChargerSiNecessaire();
    const String cle = CleColonneFamille(ident);
    EXPECT_EQ(cle, u"ColUtilisateurFamille/" + UIntToStr(ident));
    EXPECT_TRUE(Trie(cle));
    // The login column is in the file too, but it takes the sort only when no sort column is
    // named.
    EXPECT_FALSE(Trie(u"ColUtilisateurIdentifiantConnexion"));
    EXPECT_EQ(Largeur(cle), 60);
    TParametresListeUtilisateurs* liste = FParametres->ParametresListe();
    // The file holds the identifier; the getter turns it back into the family's number through the
    // base.
    EXPECT_EQ(liste->GetNumeroFamilleCumul(), niveaux);
    EXPECT_EQ(liste->GetNumeroFamilleCourante(), niveaux);
    // The stored -1 is read as true; the test of two saves shows 0 written for false.
    EXPECT_TRUE(liste->GetAffichageParCumul());

    // Written back: the sort column by its file name, the grouping as -1.
    FParametres->Sauver();
    const std::string texte = Contenu();
    EXPECT_NE(texte.find("<ColonneTri>" + famille + "</ColonneTri>"), std::string::npos) << texte;
    EXPECT_NE(texte.find("<FamilleAvecCumul>-1</FamilleAvecCumul>"), std::string::npos);
    EXPECT_NE(texte.find("<" + famille + ">"), std::string::npos);
}

TEST_F(GestionASParametresAffichages, SansColonneDeTriLIdentifiantEstTrie) {
    Ecrire(
        "<ParamsAffListeUtilisateurs VERSION=\"1\"><DPI>96</DPI><ListeColonnes>"
        "<ColUtilisateurIdentifiantConnexion/><ColUtilisateurVille/></ListeColonnes>"
        "</ParamsAffListeUtilisateurs>");
    Parametres(96)->ChargerSiNecessaire();
    EXPECT_TRUE(Trie(u"ColUtilisateurIdentifiantConnexion"));
    // The file listed the town under its older key; the column is asked for here under its present
    // one.
    EXPECT_FALSE(Trie(u"ColUtilisateurVilleAdresse"));

    // The town's older key still names the town column.
    FParametres->Liberer();
    Ecrire(
        "<ParamsAffListeUtilisateurs VERSION=\"1\"><DPI>96</DPI>"
        "<ColonneTri>ColUtilisateurVille</ColonneTri><ListeColonnes>"
        "<ColUtilisateurIdentifiantConnexion/><ColUtilisateurVilleAdresse/></ListeColonnes>"
        "</ParamsAffListeUtilisateurs>");
    Parametres(96)->ChargerSiNecessaire();
    EXPECT_TRUE(Trie(u"ColUtilisateurVilleAdresse"));
    // The login column comes first in the list, yet the named column alone has the sort.
    EXPECT_FALSE(Trie(u"ColUtilisateurIdentifiantConnexion"));
}

TEST_F(GestionASParametresAffichages, SansBaseNiLuesNiEcritesLesColonnesDeFamilles) {
    // The family does exist in the test's base, so its column is left out because the settings
    // have no base, not because the identifier is unknown.
    const std::uint32_t ident = IdentFamille(FamilleUtilisateurs(u"Niveaux"));
    const std::string famille = "ColUtilisateurFamille" + std::to_string(ident);
    Ecrire(
        "<ParamsAffListeUtilisateurs VERSION=\"1\"><DPI>96</DPI><ListeColonnes>"
        "<ColUtilisateurNom><Largeur>90</Largeur></ColUtilisateurNom><" +
        famille + "><Largeur>60</Largeur></" + famille +
        "></ListeColonnes></ParamsAffListeUtilisateurs>");
    Parametres(96, false)->ChargerSiNecessaire();
    EXPECT_EQ(Largeur(u"ColUtilisateurNom"), 90);
    EXPECT_FALSE(Colonnes().ColonneExiste(CleColonneFamille(ident)));
    FParametres->Sauver();
    const std::string texte = Contenu();
    // The element was in the file before the save, so its absence shows that the section is
    // rewritten and not merged with its old content.
    EXPECT_EQ(texte.find(famille), std::string::npos) << texte;
    EXPECT_NE(texte.find("<ColUtilisateurPays"), std::string::npos);
}

TEST_F(GestionASParametresAffichages, SauverDeuxFoisDonneLesMemesSections) {
    // Starting from an empty file, both sections found below have to be created by the save
    // itself.
    Ecrire("");
    Parametres(96)->ChargerSiNecessaire();
    // As the list's grid leaves its layout: widths with their resolution.
    Colonnes().SetDPIMemorise(96);
    Colonnes().SetTailleEnPX(u"ColUtilisateurEmail", 140);
    // The sort number is 1, the one Trie looks for after the file is read back.
    Colonnes().SetTri(u"ColUtilisateurEmail", true, 1, false, 1);
    FParametres->ParametresListe()->SetAffichageParCumul(false);
    FParametres->Sauver();
    const std::string premiere = Contenu();
    // Nothing changes between the two saves, so a section added beside the old one, instead of
    // replacing it, would make the texts differ.
    FParametres->Sauver();
    const std::string seconde = Contenu();
    EXPECT_EQ(premiere, seconde);
    // Only opening tags can match, as a closing tag starts with "</". The count is thus the number
    // of sections.
    EXPECT_EQ(Occurrences(seconde, "<ParamsAffListeUtilisateurs VERSION=\"1\""), 1u) << seconde;
    EXPECT_EQ(Occurrences(seconde, "<ParamsAffListeSauvergardes VERSION=\"1\""), 1u);
    EXPECT_EQ(Occurrences(seconde, "<ColonneTri>"), 1u);
    EXPECT_NE(seconde.find("<ColonneTri>ColUtilisateurEmail</ColonneTri>"), std::string::npos);
    EXPECT_NE(seconde.find("<FamilleAvecCumul>0</FamilleAvecCumul>"), std::string::npos);
    // Every column is written, even with nothing to say: the 25 users
    // columns and the 37 of the backups list.
    EXPECT_NE(seconde.find("ColUtilisateurVilleAdresse"), std::string::npos);
    EXPECT_NE(seconde.find("ColSA_PanneauxLumineux"), std::string::npos);
    EXPECT_NE(seconde.find("ColSA_Type"), std::string::npos);
    // The section's children in their order.
    const std::size_t dpi = seconde.find("<DPI>");
    const std::size_t tri = seconde.find("<ColonneTri>");
    const std::size_t liste = seconde.find("<ListeColonnes>");
    const std::size_t cumul = seconde.find("<IdentFamilleUtiCumul>");
    const std::size_t courante = seconde.find("<IdentFamilleUtiCourante>");
    const std::size_t avec = seconde.find("<FamilleAvecCumul>");
    // A missing element has position npos, the largest value, and breaks the chain wherever it
    // stands on the left. The last one, only ever on the right, was already looked for above.
    EXPECT_LT(dpi, tri);
    EXPECT_LT(tri, liste);
    EXPECT_LT(liste, cumul);
    EXPECT_LT(cumul, courante);
    EXPECT_LT(courante, avec);

    // And read back by new settings.
    FParametres->Liberer();
    Parametres(96)->ChargerSiNecessaire();
    EXPECT_EQ(Largeur(u"ColUtilisateurEmail"), 140);
    EXPECT_TRUE(Trie(u"ColUtilisateurEmail"));
}

TEST_F(GestionASParametresAffichages, ListeDesSauvegardes) {
    Ecrire(
        "<ParamsAffListeSauvergardes VERSION=\"1\"><DPI>96</DPI><ListeColonnes>"
        "<ColSA_Type/><ColSA_Date/><ColSA_Notes><Largeur>50</Largeur></ColSA_Notes>"
        "</ListeColonnes></ParamsAffListeSauvergardes>");
    // At 192 DPI everything doubles: the defaults of 80 and 120 pixels become 160 and 240, the
    // stored 50 becomes 100.
    Parametres(192)->ChargerSiNecessaire();
    IPersistanceColonnes& sa =
        *FParametres->Personnalisations().Colonnes(kNomColonnesSauvegardesEtArchives);
    const struct {
        const char16_t* Nom;
        std::int32_t Largeur;
    } cas[] = {{u"ColSA_Type", 160}, {u"ColSA_Date", 240}, {u"ColSA_Notes", 100}};
    for (const auto& c : cas) {
        std::int32_t taille = 0;
        EXPECT_TRUE(sa.GetTailleEnPX(c.Nom, taille, 192)) << Utf16VersUtf8(c.Nom);
        EXPECT_EQ(taille, c.Largeur) << Utf16VersUtf8(c.Nom);
    }
    // The users list's section is absent: nothing of it is read.
    EXPECT_TRUE(Colonnes().EstVide());
}

TEST_F(GestionASParametresAffichages, LeFichierNEstLuQuUneFois) {
    Ecrire(
        "<ParamsAffListeUtilisateurs VERSION=\"1\"><DPI>96</DPI><ListeColonnes>"
        "<ColUtilisateurNom><Largeur>90</Largeur></ColUtilisateurNom></ListeColonnes>"
        "</ParamsAffListeUtilisateurs>");
    Parametres(96)->ChargerSiNecessaire();
    EXPECT_TRUE(FParametres->Charge());
    Colonnes().SetTailleEnPX(u"ColUtilisateurNom", 200);
    // The second call must do nothing. If it read the file again, the width of 200 set in memory
    // would fall back to 90.
    FParametres->ChargerSiNecessaire();
    EXPECT_EQ(Largeur(u"ColUtilisateurNom"), 200);
}

TEST_F(GestionASParametresAffichages, ReglagesDeLaListeParNumeroEtParIdent) {
    const std::uint32_t a = FamilleUtilisateurs(u"A");
    const std::uint32_t b = FamilleUtilisateurs(u"B");
    // Nothing is loaded here: the list settings exist as soon as the object is created.
    Parametres(96);
    TParametresListeUtilisateurs* liste = FParametres->ParametresListe();
    liste->SetNumeroFamilleCumul(a);
    liste->SetNumeroFamilleCourante(b);
    EXPECT_EQ(liste->IdentFamilleCumul(), IdentFamille(a));
    EXPECT_EQ(liste->IdentFamilleCourante(), IdentFamille(b));
    EXPECT_EQ(liste->GetNumeroFamilleCumul(), a);
    // A number without article stores no family.
    liste->SetNumeroFamilleCourante(9999);
    EXPECT_EQ(liste->IdentFamilleCourante(), 0u);
    EXPECT_EQ(liste->GetNumeroFamilleCourante(), 0u);
    // Without a base the families cannot be found.
    FBase.Gestion->SansBase();
    // The same call gave A's number above, so the number is looked up in the base each time and
    // not remembered.
    EXPECT_EQ(liste->GetNumeroFamilleCumul(), 0u);
    // Freed early: the settings write no grouping then.
    FParametres->LibererParametresListe();
    EXPECT_EQ(FParametres->ParametresListe(), nullptr);
    FParametres->Sauver();
    EXPECT_NE(Contenu().find("<IdentFamilleUtiCumul>0</IdentFamilleUtiCumul>"), std::string::npos);
}

TEST_F(GestionASParametresAffichages, SansFichierRienNEstLuNiEcrit) {
    // Built by hand because Parametres always supplies a file. FParametres stays null, so the
    // destructor frees nothing and the test has to call Liberer itself.
    auto parametres = Creer<TGestionASParametresAffichage>(
        nullptr, RefPtr<IGestionBaseUtilisateurs>(FBase.Gestion), nullptr, [] { return 96; });
    EXPECT_NO_THROW(parametres->ChargerSiNecessaire());
    EXPECT_NO_THROW(parametres->Sauver());
    EXPECT_TRUE(parametres->Personnalisations().Colonnes(kNomColonnesListeUtilisateurs)->EstVide());
    parametres->Liberer();
}

}  // namespace
}  // namespace vx::tests
