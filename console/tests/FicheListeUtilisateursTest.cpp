// The users list screen and the users tab's frame over the console's copy
// of the test server's users base, the console logged in as a
// super-administrator and the server running each call as his session: the
// list's options and columns, the families' columns following the base,
// the grouping and its family, the context menu's password items and
// refreshes, the hidden import controls; the frame's pages, its message
// without a base, its refreshes. Each page drawn at 96 and 192 DPI.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "console/listeutilisateurs/FicheListeUtilisateurs.h"
#include "console/ongletutilisateurs/FicheOVUtilisateurs.h"
#include "console/tests/ConsoleBaseUtilisateursEssai.h"
#include "console/users/affectations/FicheAffectations.h"
#include "console/users/profils/FicheProfilsUtilisateurs.h"
#include "database/resultats/ResultatsBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "testing/PompeQt.h"
#include "testing/serveur_essai/clients/AffectationsEssai.h"
#include "testing/serveur_essai/clients/SessionsBaseUtilisateursEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/panneau/TypeBoutonInterne.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/lists/ImplPersistanceColonnes.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/actions/Actions.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Onglets.h"
#include "ui/window/menus/Menus.h"
#include "users/droits/GestionDroitsFonctionnelsAdmin.h"
#include "users/services/ServiceFamilleBU.vxd.h"
#include "users/services/ServiceRelationFamilleBU.vxd.h"
#include "users/services/ServiceSousFamilleBU.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"
#include "users/tables/TableUTI_FamilleBU.h"

namespace vx::essai {
namespace {

// Opens the users list, and the frame that holds it, in a form and checks rows, columns, menus and
// pages after each action. Changes are made through the services, Synchroniser brings them to the
// console's copy of the base, and a refresh then puts them on screen. Tests rely on the gap
// between those two steps to tell which action refreshed the list. FicheListeUtilisateurs prepares
// three users and the list screen; FicheOVUtilisateurs builds on it for the frame, and its image
// variant runs once per resolution.
const TGUID kIdSession = Guid("{0B6E2C91-7D35-4F8A-A1C4-5E92D3B7F064}");

class TZoneVide : public Implements<TObjetInterfacable, IContainerListeSelec> {
public:
    void SurChangementSelection(IListeSelec*) override {}
    void SurValidation(IListeSelec*, TypeEtatValidation) override {}
    void SurModificationLigne(IListeSelec*, std::int32_t, std::int32_t) override {}
    void SurEdition(IListeSelec*, bool) override {}
    void SurRedimensionnement(IListeSelec*, std::int32_t, std::int32_t) override {}
};

// A page that counts its refreshes, in place of the assignments page.
class TPageComptee : public TVXSkinFrame, public IActualisable {
public:
    using TVXSkinFrame::TVXSkinFrame;
    void Actualiser() override { ++Actualisations; }
    // Answers for IActualisable alone, which is how the frame can find that this page wants
    // refreshes. Any other identifier sets the result to null and returns E_NOINTERFACE.
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override {
        *AObjet = AIid == IActualisable::IID ? static_cast<IActualisable*>(this) : nullptr;
        return *AObjet ? S_OK : E_NOINTERFACE;
    }
    // No counting: the frame belongs to the component that owns it, so releasing an interface must
    // never destroy it.
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }
    int Actualisations = 0;
};

// Stacks the test layers: the server with its users base and sessions at the centre, then message
// boxes, assignments and the console around it. SetUp and TearDown must pass through
// AvecConsoleEssai so that the layers are prepared and undone.
class FicheListeUtilisateurs
    : public AvecConsoleEssai<
          AvecAffectationsEssai<AvecBoitesEssai<TestServeurEssaiBaseUtilisateursAvecSessions>>> {
protected:
    FicheListeUtilisateurs() : AvecConsoleEssai(kIdSession) {}
    void SetUp() override {
        DeclarerResultatsBase();
        AvecConsoleEssai::SetUp();
        // A fatal failure leaves only the function it occurs in. Without this test the users would
        // be created on a server that was not set up.
        if (HasFatalFailure()) return;
        // Three different profiles: Durand is the super-administrator whose session runs the
        // calls, Martin a potential administrator, Petit a plain user.
        Durand = Utilisateur(u"Durand", u"durand", {FU_SuperAdministrateur, FU_AdminBasePotentiel});
        Martin = Utilisateur(u"Martin", u"martin", {FU_AdminBasePotentiel});
        Petit = Utilisateur(u"Petit", u"petit", {FU_UtilisateurBase});
        // Comes after the creation because it needs Durand's number.
        OuvrirSessions(Durand);
    }
    void TearDown() override {
        // The screens go first, while the base and the services they show are still there.
        Fermer();
        // A test may have registered a factory that refers to its own local variables; left in
        // place, it would be called by a later test after those are gone.
        InscrirePageAffectationsUtilisateurs(nullptr);
        AvecConsoleEssai::TearDown();
    }
    // Creates a family of users and returns its number, already synchronised: the console's copy
    // knows it, but a screen already open does not show it before its next refresh.
    std::uint32_t Famille(const String& ANom) {
        std::uint32_t n = 0;
        S<IServiceFamilleBU>()->Creer(ANom, {GFBU_Utilisateur}, n);
        Synchroniser();
        return n;
    }
    // The identifier is distinct from the number used elsewhere in these tests; the names of the
    // families' columns are built on it.
    std::uint32_t IdentFamille(std::uint32_t ANumero) {
        return B().FamilleBU->Contenu(ANumero)->Ident;
    }

    // The screen shown in a form, over the base as it is now.
    void Ouvrir(RefPtr<IGestionParamsAffListeUtilisateurs> AParametres = nullptr) {
        // The users created by SetUp reach the console's copy here, before the list is built over
        // it.
        Synchroniser();
        Fiche = std::make_unique<TForm>(nullptr);
        Fiche->SetBounds(0, 0, 900, 360);
        // The null arguments are the services the console does not give, and 42 is an arbitrary
        // value that a test reads back through Donnees.
        Ecran = CreerCadre<TFicheListeUtilisateurs>(
            Fiche.get(), RefPtr<IGestionBaseUtilisateurs>(Gestion.get()), std::move(AParametres), 0,
            nullptr, nullptr, RefPtr<IPersistanceColonnes>(Colonnes.get()), 42);
        Ecran->SetParent(Fiche.get());
        Ecran->SetAlign(alClient);
        Fiche->Show();
        // Refreshed once shown, and the pending events are then processed, so tests start from a
        // settled list.
        Ecran->Actualiser();
        tests::Pomper();
    }
    void Fermer() {
        // The frame is deleted before the form that owns it. In the other order the form would
        // take the frame with it and this pointer would be left on freed memory. Deleting null
        // does nothing, so it does not matter which of the two frames was opened.
        delete Ecran;
        Ecran = nullptr;
        delete Cadre;
        Cadre = nullptr;
        Fiche.reset();
    }
    TListeSelec* L() const { return Ecran->Liste(); }
    // Finds a row by the login it displays, or returns -1. When the list is grouped, a user under
    // a collapsed heading has no row and is not found.
    std::int32_t Ligne(const String& ALogin) {
        for (std::int32_t i = 0; i < L()->GetNbLignes(); ++i)
            if (L()->GetContenu()->GetTexteCellule(L(), ColUtilisateurIdentifiantConnexion, i) ==
                ALogin)
                return i;
        return -1;
    }
    TVXFlatBoutonImage* BoutonGroupement() const {
        return L()->ListeChoix->GetBouton(bCumulEnListe);
    }
    // The context menu as the list builds it for these rows.
    TMenuItem& Menu(const TLignesSelec& ALignes) {
        // Calls the list's handler directly, with no click. One FMenu serves every call and its
        // items are rebuilt each time, so an item from an earlier call must not be used after a
        // new one.
        Ecran->SurMenuPopupListe(FMenu.get(), L(), ALignes);
        return FMenu->Items();
    }
    // Looks at the direct children only and wants the exact caption, so a submenu takes one call
    // per level. Null when nothing matches.
    static TMenuItem* Item(TMenuItem& AMenu, const String& ACaption) {
        for (int i = 0; i < AMenu.Count(); ++i)
            if (AMenu.Items(i)->Caption == ACaption) return AMenu.Items(i);
        return nullptr;
    }
    // Held by the fixture and handed to the list and to the frame alike, so a layout stored during
    // a test stays available while the screen rebuilds its columns.
    RefPtr<TImplPersistanceColonnes> Colonnes = Creer<TImplPersistanceColonnes>();
    std::unique_ptr<TForm> Fiche;
    TFicheListeUtilisateurs* Ecran = nullptr;
    TFicheOVUtilisateurs* Cadre = nullptr;
    std::uint32_t Durand = 0, Martin = 0, Petit = 0;

private:
    RefPtr<TVXPopupMenu> FMenu = Creer<TVXPopupMenu>();
};

// --- The list screen ------------------------------------------------------------------------

TEST_F(FicheListeUtilisateurs, LesOptionsEtLesColonnesStandard) {
    Ouvrir();
    const TypeOptionsListeSelec options = L()->GetOptions();
    std::uint64_t bits = 0;
    // Packs the option set into one number to compare it whole: byte 0 gives bits 0 to 7, byte 1
    // bits 8 to 15, and so on. The limit of 8 keeps the shift within 64 bits.
    for (std::uint32_t i = 0; i < TypeOptionsListeSelec::kTailleStockage && i < 8; ++i)
        bits |= static_cast<std::uint64_t>(options.Octets()[i]) << (8 * i);
    EXPECT_EQ(bits, 143000645u);
    for (std::int32_t c = 0; c < kNombreColonnesUtilisateurs; ++c) {
        // Twelve columns start hidden, 8 to 11 and 17 to 24. For instance 11 is hidden and 12 is
        // shown.
        const bool masquee = (c >= 8 && c <= 11) || (c >= 17 && c <= 24);
        EXPECT_EQ(L()->EstColonneAffichee(c), !masquee) << c;
        EXPECT_EQ(L()->GetLargeurDeclaree(c),
                  LargeurParDefaut(static_cast<TypeColonneUtilisateurs>(c)))
            << c;
        EXPECT_EQ(L()->GetNomColonne(c), CleColonne(static_cast<TypeColonneUtilisateurs>(c))) << c;
    }
    EXPECT_EQ(L()->GetColonneTri1(), ColUtilisateurIdentifiantConnexion);
    const std::int32_t martin = Ligne(u"martin");
    ASSERT_GE(martin, 0);
    // Same row, different columns: the refusal comes from the column and not from the user.
    EXPECT_FALSE(L()->EstCelluleEditable(ColUtilisateurIdentLDAP, martin));
    EXPECT_TRUE(L()->EstCelluleEditable(ColUtilisateurNom, martin));
    EXPECT_TRUE(L()->EstCelluleEditable(ColUtilisateurEmail, martin));
    // The creation line asks the login, the name and the first name.
    EXPECT_TRUE(L()->EstDerniereColonneCreation(ColUtilisateurPrenom));
    EXPECT_FALSE(L()->EstDerniereColonneCreation(ColUtilisateurNom));
    // The value given by Ouvrir must come back untouched.
    EXPECT_EQ(Ecran->Donnees(), 42);
}

// The console gives neither an import service nor a recovery object.
TEST_F(FicheListeUtilisateurs, SansImportNiRecuperationLesBoutonsSontCaches) {
    Ouvrir();
    EXPECT_FALSE(Ecran->BtnImporter->Visible());
    EXPECT_FALSE(Ecran->BtnImportAscii->Visible());
    EXPECT_FALSE(Ecran->PanelRecupererUtilisateurs->Visible());
    // The action works out its state on Update, so it is asked before the state is read.
    Ecran->ActionImportClipBoard->Update();
    EXPECT_FALSE(Ecran->ActionImportClipBoard->GetEnabled());
    EXPECT_EQ(Ecran->PanelTitre->Caption(), u"Utilisateurs ORVANNE");
    EXPECT_FALSE(Ecran->CBOrdonnerRubriques->Visible());
}

TEST_F(FicheListeUtilisateurs, SansFamilleNiColonneNiGroupement) {
    Ouvrir();
    EXPECT_TRUE(Ecran->FamillesColonnes().empty());
    const TLignesSelec colonnes = L()->GetColonnes();
    // The families' columns are numbered from kPremiereColonneFamille upwards, after the fixed
    // ones, so counting from there finds any that should not exist.
    EXPECT_EQ(std::count_if(colonnes.begin(), colonnes.end(),
                            [](std::int32_t c) { return c >= kPremiereColonneFamille; }),
              0);
    ASSERT_NE(BoutonGroupement(), nullptr);
    // With no family there is nothing to group by: the button is there but disabled.
    EXPECT_FALSE(BoutonGroupement()->Enabled());
    EXPECT_EQ(Ecran->CBOrdonnerRubriques->Count(), 0);
}

TEST_F(FicheListeUtilisateurs, UneColonneParFamilleDUtilisateurs) {
    const std::uint32_t beta = Famille(u"Beta");
    const std::uint32_t alpha = Famille(u"Alpha");
    Ouvrir();
    // Beta was made before Alpha, and the test does not assume an order: the columns must follow
    // the one the base gives.
    const std::vector<std::uint32_t> familles = B().FamilleBU->GetNumerosDuGenre(GFBU_Utilisateur);
    ASSERT_EQ(familles.size(), 2u);
    EXPECT_EQ(Ecran->FamillesColonnes(), familles);
    for (std::size_t n = 0; n < familles.size(); ++n) {
        // A family's column number is the first one plus its rank: rank 0 is
        // kPremiereColonneFamille itself, rank 1 the next.
        const std::int32_t c = kPremiereColonneFamille + static_cast<std::int32_t>(n);
        // The name carries the family's identifier and not its rank, so it still designates the
        // same family when another one changes the ranks.
        EXPECT_EQ(L()->GetNomColonne(c),
                  u"ColUtilisateurFamille/" + UIntToStr(IdentFamille(familles[n])));
        EXPECT_EQ(L()->GetLargeurDeclaree(c), 200);
        // A family's column exists from the start but is shown only on request.
        EXPECT_FALSE(L()->EstColonneAffichee(c));
        // The table needs this link to know which family a column number stands for; at() fails
        // the test if the entry is missing.
        EXPECT_EQ(Ecran->Table()->FNumeroFamilleColonne.at(static_cast<std::uint32_t>(c)),
                  familles[n]);
    }
    EXPECT_TRUE(std::find(familles.begin(), familles.end(), alpha) != familles.end());
    EXPECT_TRUE(std::find(familles.begin(), familles.end(), beta) != familles.end());
    EXPECT_TRUE(BoutonGroupement()->Enabled());
}

// A family made behind the screen gets its column at the next refresh;
// the width the user gave a column stays.
TEST_F(FicheListeUtilisateurs, UneFamilleAjouteeAjouteSaColonneEtGardeLaDisposition) {
    Ouvrir();
    L()->SetLargeurColonne(ColUtilisateurNom, 233, true);
    // Stores the width of 233 just set; it is this layout that must survive the columns being
    // rebuilt below.
    L()->EnregistrerDisposition();
    EXPECT_FALSE(BoutonGroupement()->Enabled());
    const std::uint32_t alpha = Famille(u"Alpha");
    // The family is already in the console's copy; this refresh is what creates its column and
    // enables the grouping.
    Ecran->Actualiser();
    EXPECT_EQ(Ecran->FamillesColonnes(), std::vector<std::uint32_t>{alpha});
    EXPECT_EQ(L()->GetNomColonne(kPremiereColonneFamille),
              u"ColUtilisateurFamille/" + UIntToStr(IdentFamille(alpha)));
    EXPECT_EQ(L()->GetLargeurCourante(ColUtilisateurNom), 233);
    EXPECT_TRUE(BoutonGroupement()->Enabled());
}

// Grouped by a family, then another chosen in "ordonnés par": the chosen
// users stay chosen, their headings in the new family expanded.
TEST_F(FicheListeUtilisateurs, LaFamilleChoisieGardeLaSelectionEtDeploieSesRubriques) {
    const std::uint32_t alpha = Famille(u"Alpha");
    const std::uint32_t beta = Famille(u"Beta");
    std::uint32_t rouge = 0, vert = 0;
    // Both headings belong to Beta, and only Rouge will hold Martin: Vert is there to show that a
    // heading without a chosen user stays closed.
    S<IServiceSousFamilleBU>()->Creer(u"Rouge", beta, rouge);
    S<IServiceSousFamilleBU>()->Creer(u"Vert", beta, vert);
    std::uint32_t relation = 0;
    S<IServiceRelationFamilleBU>()->Creer(GFBU_Utilisateur, Martin, rouge, relation);
    Synchroniser();
    Ouvrir();
    // "Sans rubrique" open, so that Martin's row there can be chosen.
    Ecran->Table()->FRubriquesDeployees.insert(0);
    // Clicking the button switches to the grouped view; the events are processed before anything
    // is read.
    BoutonGroupement()->Click();
    tests::Pomper();
    EXPECT_TRUE(Ecran->Table()->FAffichageParCumul);
    EXPECT_EQ(Ecran->PanelTitre->Caption(), u"Utilisateurs ORVANNE ordonnés par");
    EXPECT_TRUE(Ecran->CBOrdonnerRubriques->Visible());
    ASSERT_EQ(Ecran->CBOrdonnerRubriques->Count(), 2);
    // In a grouped view the rows have numbers of their own, and a user can have one under several
    // headings, hence a list instead of a single number.
    const auto martin = Ecran->Table()->NumerosArticlesDUtilisateurNumero(Martin);
    ASSERT_FALSE(martin.empty());
    Ecran->Contenu()->CocherNumeros(L(), martin);
    // The choice is read back as users, not rows: Martin counts once, by his own number, which
    // stays comparable after the grouping changes.
    ASSERT_EQ(Ecran->Contenu()->GetNumerosRefChoisis(), std::vector<std::uint32_t>{Martin});
    // The combo lists the families in the order of the columns, so the rank found here serves as
    // the index to select.
    const int positionBeta = static_cast<int>(
        std::find(Ecran->FamillesColonnes().begin(), Ecran->FamillesColonnes().end(), beta) -
        Ecran->FamillesColonnes().begin());
    // If the list were already grouped by Beta, the change below would prove nothing.
    ASSERT_NE(Ecran->Table()->FNumFamilleCumul, beta);
    Ecran->CBOrdonnerRubriques->SetItemIndex(positionBeta);
    // Setting the index is followed by the handler, called by hand as for a pick in the combo.
    Ecran->CBOrdonnerRubriquesChange();
    EXPECT_EQ(Ecran->Table()->FNumFamilleCumul, beta);
    EXPECT_EQ(Ecran->Contenu()->GetNumerosRefChoisis(), std::vector<std::uint32_t>{Martin});
    // Martin is under Rouge in Beta, so that heading opens to keep his row in sight.
    EXPECT_TRUE(Ecran->Table()->FRubriquesDeployees.contains(rouge));
    EXPECT_FALSE(Ecran->Table()->FRubriquesDeployees.contains(vert));
    const std::uint32_t heading = Ecran->Table()->NumeroArticleDeRubriqueNumero(rouge);
    // Zero means that the heading has no row in the view.
    ASSERT_NE(heading, 0u);
    EXPECT_TRUE(Ecran->Table()->XiAff()->Contenu(heading)->FDeployee);
    (void)alpha;
    // Ungrouped again: the plain title, the combo hidden.
    BoutonGroupement()->Click();
    tests::Pomper();
    EXPECT_EQ(Ecran->PanelTitre->Caption(), u"Utilisateurs ORVANNE");
    EXPECT_FALSE(Ecran->CBOrdonnerRubriques->Visible());
}

// The two password items need a selected row whose password cell can be
// edited: a heading row has none.
TEST_F(FicheListeUtilisateurs, LesDeuxElementsDeMotDePasseSuiventLesCellulesEditables) {
    // The grouping button stays disabled without a family, so one is needed to obtain a heading
    // row.
    Famille(u"Alpha");
    Ouvrir();
    // Opens the heading of users without a rubric, numbered 0; closed, it would hide Petit's row,
    // which is searched for below.
    Ecran->Table()->FRubriquesDeployees.insert(0);
    BoutonGroupement()->Click();
    tests::Pomper();
    const std::uint32_t sans = Ecran->Table()->NumeroArticleDeRubriqueNumero(0);
    ASSERT_NE(sans, 0u);
    std::int32_t ligneRubrique = -1;
    // Turns the heading's own number into its position in the list, which is what the menu
    // expects.
    ASSERT_TRUE(Ecran->Contenu()->NumeroEnLigne(sans, ligneRubrique));
    struct Cas {
        const char* Nom;
        TLignesSelec Lignes;
        bool Actifs;
    };
    const std::int32_t petit = Ligne(u"petit");
    ASSERT_GE(petit, 0);
    // The heading alone disables both items, the user alone enables them, and the two together
    // enable them as well: one editable row is enough.
    for (const Cas& c : {Cas{"rubrique", {ligneRubrique}, false}, Cas{"utilisateur", {petit}, true},
                         Cas{"les deux", {ligneRubrique, petit}, true}}) {
        TMenuItem* modifier = Item(Menu(c.Lignes), u"Modifier");
        ASSERT_NE(modifier, nullptr) << c.Nom;
        for (const char16_t* texte : {u"Réinitialiser le mot de passe...", u"Mot de passe..."}) {
            TMenuItem* item = Item(*modifier, texte);
            ASSERT_NE(item, nullptr) << c.Nom;
            EXPECT_EQ(item->Enabled, c.Actifs) << c.Nom;
        }
    }
    // The menu is built again for Petit alone. A count of 2, after the three builds above, also
    // shows that items do not pile up.
    TMenuItem& racine = Menu({petit});
    ASSERT_EQ(racine.Count(), 2);
    EXPECT_EQ(racine.Items(1)->Caption, u"Supprimer la sélection");
    TMenuItem* familles = Item(*Item(racine, u"Modifier"), u"Familles");
    ASSERT_NE(familles, nullptr);
    ASSERT_EQ(familles->Count(), 2);
    // The general item comes first, followed by one item per family, here Alpha alone.
    EXPECT_EQ(familles->Items(0)->Caption, u"Toutes les familles...");
    EXPECT_EQ(familles->Items(1)->Caption, u"Alpha");
}

// Answering No to the question, the command does nothing and answers
// False: the list is refreshed all the same (a user made behind it shows).
TEST_F(FicheListeUtilisateurs, EffacerLesIdentifiantsCASRafraichitMemeRefuse) {
    Ouvrir();
    const std::int32_t petit = Ligne(u"petit");
    ASSERT_GE(petit, 0);
    const std::int32_t avant = L()->GetNbLignes();
    Utilisateur(u"Neuf", u"neuf", {FU_UtilisateurBase});
    Synchroniser();
    // Even with the new user synchronised and the table configured again, the list still has its
    // former rows. The extra one seen at the end can therefore come only from the menu command.
    Ecran->Table()->Configurer(false, 0, 0);
    EXPECT_EQ(L()->GetNbLignes(), avant);
    // The answer is prepared before the click, as the question is asked during it.
    Boites->Reponse = kResultatNon;
    TMenuItem* cas = Item(*Item(Menu({petit}), u"Modifier"), u"Effacer les identifiants CAS");
    ASSERT_NE(cas, nullptr);
    cas->Click();
    EXPECT_EQ(Boites->Boites.size(), 1u) << "the question was not asked";
    // One row more although the answer was No: the refresh does not depend on the command's
    // result.
    EXPECT_EQ(L()->GetNbLignes(), avant + 1);
}

// --- The users tab's frame -------------------------------------------------------------------

class FicheOVUtilisateurs : public FicheListeUtilisateurs {
protected:
    // Opens the frame with the pages and the resolution asked. Unlike Ouvrir it does not call
    // Actualiser: the frame has to fill its first page by itself.
    void OuvrirCadre(std::uint32_t APages = kPagesUtilisateursControleur, int ADpi = 96) {
        Synchroniser();
        Fiche = tests::OuvrirFormeEssai(ADpi, {0, 0, 900, 480});
        // The form gets its window before the frame is created in it.
        Fiche->HandleNeeded();
        Droits =
            Creer<TGestionDroitsFonctionnelsAdmin>(RefPtr<IGestionBaseUtilisateurs>(Gestion.get()));
        Cadre = CreerCadre<TFicheOVUtilisateurs>(
            Fiche.get(), RefPtr<IGestionBaseUtilisateurs>(Gestion.get()),
            RefPtr<IGestionDroitsFonctionnelsAdmin>(Droits.get()), nullptr, APages, 0, nullptr,
            RefPtr<IPersistanceColonnes>(Colonnes.get()), 0);
        Cadre->SetParent(Fiche.get());
        Fiche->Show();
        tests::Pomper();
    }
    // Gives the captions of the visible tabs, in page order; a page hidden by its tab is left out.
    std::vector<String> Onglets() const {
        std::vector<String> t;
        for (int i = 0; i < Cadre->PageControlUtilisateurs->PageCount(); ++i)
            if (Cadre->PageControlUtilisateurs->Pages(i)->TabVisible())
                t.push_back(Cadre->PageControlUtilisateurs->Pages(i)->Caption());
        return t;
    }
    // Kept by the fixture, so the rights object lasts as long as the frame that uses it.
    RefPtr<TGestionDroitsFonctionnelsAdmin> Droits;
    TInscriptionCacheImages Cache;
};

TEST_F(FicheOVUtilisateurs, LesTroisPagesLaListeDAbord) {
    TPageComptee* page = nullptr;
    // Registered before the frame opens, since the frame calls the factory while building its
    // pages. It writes to a local of this test, so it must not outlive it; TearDown removes it.
    InscrirePageAffectationsUtilisateurs(
        [&](TComponent* AOwner, RefPtr<IGestionBaseUtilisateurs>, RefPtr<IInformationApplication>,
            std::uint32_t) -> TControl* { return page = CreerCadre<TPageComptee>(AOwner); });
    OuvrirCadre();
    EXPECT_EQ(Onglets(), (std::vector<String>{u"Liste des utilisateurs", u"Profils d'utilisation",
                                              u"Affectation dans les profils"}));
    EXPECT_EQ(Cadre->PageControlUtilisateurs->ActivePage(), Cadre->TabSheetListe);
    EXPECT_TRUE(Cadre->PageControlUtilisateurs->Visible());
    EXPECT_FALSE(Cadre->LblMessage->Visible());
    ASSERT_NE(Cadre->ListeUtilisateurs(), nullptr);
    ASSERT_NE(Cadre->Profils(), nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Cadre->Affectations(), page);
    EXPECT_GE(Cadre->ListeUtilisateurs()->Liste()->GetNbLignes(), 3);
    // The assignments page has been created but not shown, and it has not been refreshed for
    // nothing.
    EXPECT_EQ(page->Actualisations, 0);
    // A page made active is refreshed, and only it.
    Cadre->PageControlUtilisateurs->SetActivePageIndex(Cadre->TabSheetAffectations->PageIndex());
    // The handler is called by hand after the index is set, as if the user had changed tabs.
    Cadre->PageControlUtilisateursChange();
    EXPECT_EQ(page->Actualisations, 1);
    Cadre->PageControlUtilisateurs->SetActivePageIndex(Cadre->TabSheetProfils->PageIndex());
    Cadre->PageControlUtilisateursChange();
    // Still 1: going to another page must not refresh the one just left.
    EXPECT_EQ(page->Actualisations, 1);
}

// Each page opened, at both resolutions; saved for review as
// <build>/console/sorties/OngletUtilisateurs<page><dpi>.png. Without a
// registered factory the assignments page is there, empty.
class FicheOVUtilisateursImage : public FicheOVUtilisateurs,
                                 public ::testing::WithParamInterface<int> {};

TEST_P(FicheOVUtilisateursImage, ChaquePageOuverte) {
    // The fonts come before any window: the text and the icons in the images depend on them.
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    Famille(u"Alpha");
    // The console's own pages, the assignments one included.
    InscrireOngletUtilisateursControleur();
    OuvrirCadre(kPagesUtilisateursControleur, GetParam());
    // The pages are already built, so the registration can be withdrawn at once; the later tests
    // then start without it.
    InscrireOngletUtilisateursControleur(false);
    EXPECT_NE(dynamic_cast<TFicheListesAffectationUtilisateurs*>(Cadre->Affectations()), nullptr);
    EXPECT_TRUE(Cadre->TabSheetAffectations->TabVisible());
    QApplication::setActiveWindow(Fiche->Widget());
    // Saving an image does not create the folder, so it is made first, parents included.
    QDir().mkpath(QString(VX_DOSSIER_SORTIES));
    for (const auto& [page, nom] :
         {std::pair{Cadre->TabSheetListe, "Liste"}, std::pair{Cadre->TabSheetProfils, "Profils"},
          std::pair{Cadre->TabSheetAffectations, "Affectations"}}) {
        Cadre->PageControlUtilisateurs->SetActivePageIndex(page->PageIndex());
        Cadre->PageControlUtilisateursChange();
        // Lets the new page be laid out and painted before the image is taken.
        tests::Pomper();
        const QImage image = Fiche->Widget()->grab().toImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QString(VX_DOSSIER_SORTIES) + "/OngletUtilisateurs" + nom +
                               QString::number(GetParam()) + ".png"));
    }
}

// The parameter is the DPI passed to OuvrirCadre; it also ends the image's name, so the two runs
// do not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Resolutions, FicheOVUtilisateursImage, ::testing::Values(96, 192));

TEST_F(FicheOVUtilisateurs, SansBaseChargeeLeMessageEtAucunePage) {
    // Unloaded before the frame is created, so the frame never has a base to build its pages on.
    B().SetBaseChargee(false);
    OuvrirCadre();
    EXPECT_FALSE(Cadre->PageControlUtilisateurs->Visible());
    EXPECT_TRUE(Cadre->LblMessage->Visible());
    EXPECT_EQ(Cadre->LblMessage->Caption(),
              u"Vous devez être connecté au contrôleur pour accéder à ces informations.");
    EXPECT_EQ(Cadre->ListeUtilisateurs(), nullptr);
    EXPECT_EQ(Cadre->Profils(), nullptr);
    // A refresh while the base is still missing must neither fail on the absent pages nor bring
    // the page control back.
    Cadre->Actualiser();
    EXPECT_FALSE(Cadre->PageControlUtilisateurs->Visible());
}

// While an in-place entry is open anywhere, a refresh leaves the list as
// it was; once closed, the next refresh shows the change.
TEST_F(FicheOVUtilisateurs, UnRafraichissementPendantUneSaisieNeFaitRien) {
    OuvrirCadre();
    TListeSelec* liste = Cadre->ListeUtilisateurs()->Liste();
    const std::int32_t avant = liste->GetNbLignes();
    Utilisateur(u"Neuf", u"neuf", {FU_UtilisateurBase});
    Synchroniser();
    // Replaces the answer to "is an entry open?" by yes, which spares the test from opening a real
    // one.
    TSingletonGestionSaisies::DefinirTestEnSaisie([] { return true; });
    Cadre->Actualiser();
    // Null gives the real test back. The replacement is shared by the whole program, so it is
    // removed before any check that could leave the test early.
    TSingletonGestionSaisies::DefinirTestEnSaisie(nullptr);
    EXPECT_EQ(liste->GetNbLignes(), avant);
    ASSERT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
    Cadre->Actualiser();
    // The new user shows only now, which proves that the first refresh was skipped and that the
    // change was not lost.
    EXPECT_EQ(liste->GetNbLignes(), avant + 1);
}

}  // namespace
}  // namespace vx::essai
