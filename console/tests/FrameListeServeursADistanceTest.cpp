// The remote-servers screen over a real list and its settings file, shown
// offscreen: the rows and their order, a new server typed on the creation
// line (name, domain, port), the values refused there, the name already
// used, the deletion and its question, and "Administrer" with its menu.

#include <gtest/gtest.h>

#include <QDir>
#include <fstream>
#include <sstream>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "console/admindistance/ContenuServeursADistance.h"
#include "console/admindistance/EntiteListeServeursADistance.h"
#include "console/admindistance/FrameListeServeursADistance.h"
#include "console/onglets/OngletAS.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "testing/DossierTemporaire.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/contextuels/MenuContextuel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/tests/SaisieEnPlaceEssai.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx::tests {
namespace {

// Notes the servers the screen asks the main window to switch to.
class TAbonneBascule
    : public Implements<TObjetInterfacable, IAbonneDemandeActionSurEntiteAdministrable> {
public:
    // The identifiers are kept in call order, and the test compares the whole vector. A switch
    // asked twice would therefore fail it as surely as a switch to the wrong server.
    void BasculerVers(const String& AIdentifiantUnique) override {
        Bascules.push_back(AIdentifiantUnique);
    }
    void Actualiser(const String&) override {}
    std::vector<String> Bascules;
};

// The list of the test, refusing every new entry as a server refuses a
// name it already holds.
class TListeRefusantAjouts
    : public Implements<TObjetInterfacable, IListeServeursAdministresADistance> {
public:
    // The wrapped list is shared, not copied. A test can hand this object to the screen and still
    // read the real state through its own pointer to the inner list.
    explicit TListeRefusantAjouts(RefPtr<IListeServeursAdministresADistance> AListe)
        : FListe(std::move(AListe)) {}
    std::vector<TypeServeurAdministreADistance> GetServeurs() override {
        return FListe->GetServeurs();
    }
    TypeServeurAdministreADistance GetServeur(const String& A) override {
        return FListe->GetServeur(A);
    }
    // Throws before FListe is touched, so a refused entry leaves the inner list as it was. The
    // other methods forward, which lets the screen fill and subscribe as it would on the real
    // list.
    void AjouterServeur(String&, const TypeServeurAdministreADistance&) override {
        throw EResultatAnnulation();
    }
    void ModifierServeur(const String& A, const TypeServeurAdministreADistance& B) override {
        FListe->ModifierServeur(A, B);
    }
    void SupprimerServeur(const String& A) override { FListe->SupprimerServeur(A); }
    bool GetActive() override { return FListe->GetActive(); }
    void SetActive(bool A) override { FListe->SetActive(A); }
    std::vector<std::uint16_t> GetPortsInterdits() override { return FListe->GetPortsInterdits(); }
    TInvocateurMultiple<IAbonneListeServeursAdministresADistance> GetAbonnes() override {
        return FListe->GetAbonnes();
    }
    std::vector<String> GetEntreesIllisibles() override { return FListe->GetEntreesIllisibles(); }

private:
    RefPtr<IListeServeursAdministresADistance> FListe;
};

// The boxes noted, the questions answered AReponse.
class TBoitesRepondues : public TBoitesNotees {
public:
    // The box is noted first, then answered. The base's own answer is dropped: a confirmation gets
    // Reponse, any other type gets kResultatOk, so an error box never takes the Yes or No meant
    // for a question.
    int AfficherMessage(bool AModal, const String& AMessage, const String& ATitre,
                        TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                        TControl* AControle, bool A1, bool A2, std::uint8_t A3,
                        std::uint8_t A4) override {
        TBoitesNotees::AfficherMessage(AModal, AMessage, ATitre, AType, ABoutons, AControle, A1, A2,
                                       A3, A4);
        return AType == tmsConfirmation ? Reponse : kResultatOk;
    }
    // No by default, so a deletion goes through only in a test that sets kResultatOui itself.
    int Reponse = kResultatNon;
};

class FrameListeServeursADistance : public SaisieEnPlaceEssai {
protected:
    // The members declared below are built before this body runs, so Questions already exists
    // here. The extension registered under this IID is removed before the test's own is added, so
    // the screen's messages reach Questions.
    FrameListeServeursADistance() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        FPileRepondue = Creer<TPileGestionMessageSimple>(Questions.get());
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID},
            static_cast<IPileGestionMessageSimple*>(FPileRepondue.get()));
        Forme->SetBounds(0, 0, 720, 460);
    }
    // The frame is destroyed by hand, ahead of the members, so that the pumping after it handles
    // what its destruction queued while the list, the entity and the lock are still alive.
    ~FrameListeServeursADistance() override {
        Cadre.reset();
        Pomper();
    }

    // The list receives s.Identifiant by non-const reference along with s itself. The copy
    // returned thus carries the identifier the list gave, which the tests use later to find the
    // same server.
    TypeServeurAdministreADistance Ajouter(String ANom, std::uint16_t APort) {
        TypeServeurAdministreADistance s;
        s.Nom = std::move(ANom);
        s.AdresseServeur = u"127.0.0.1";
        s.PortServeur = APort;
        Liste->AjouterServeur(s.Identifiant, s);
        return s;
    }
    // Goes the way the console does: entity, first display of its collection, that tab's factory,
    // then the frame. Servers added before this call are there when the screen first fills. It
    // returns void because ASSERT_NE cannot be used in a function that returns a value.
    void Ouvrir(RefPtr<IListeServeursAdministresADistance> AListe = nullptr) {
        if (!AListe) AListe = RefPtr<IListeServeursAdministresADistance>(Liste.get());
        Entite = Creer<TEntiteAdministrableListeServeursADistance>(
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), std::move(AListe),
            TParametresEntiteListeServeursADistance{});
        Entite->AbonnesDemandeAction().Abonner(Abonne.get());
        auto* onglet =
            dynamic_cast<TAffichageAS*>(Entite->CollectionAffichage()->GetItemFromIndex(0));
        ASSERT_NE(onglet, nullptr);
        Cadre = onglet->Instanciateur->CreerFrame(Forme.get());
        // Ecran is a typed view of the object Cadre owns, so it must not be used once Cadre is
        // reset.
        Ecran = dynamic_cast<TFrameASListeServeursADistance*>(Cadre.get());
        ASSERT_NE(Ecran, nullptr);
        Ecran->SetParent(Forme.get());
        Pomper();
    }
    TListeSelec* L() const { return Ecran->Liste; }
    String Texte(std::int32_t AColonne, std::int32_t ALigne) {
        // Asks the content for the text, not the painted grid. Both indexes are the content's own,
        // with row 0 the first server and no heading counted.
        return Ecran->Contenu()->GetTexteCellule(L(), AColonne, ALigne);
    }
    std::int32_t NombreLignes() { return Ecran->Contenu()->GetNbLignes(L()); }
    // Reads the disk again at every call, so two calls compare what was really saved. A file that
    // does not exist yet reads as an empty string, which still serves as a "before" value.
    std::string Fichier() const {
        std::ifstream f(Dossier / "Console.xcfg");
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // A click on a data row's first cell.
    void Cliquer(std::int32_t ALigne) {
        // Data columns and rows are not the grid's own, so both are converted before CellRect is
        // asked. The click lands in the middle: a cell from 40 to 240 across and 24 to 44 down is
        // hit at (140, 34).
        TVelmontListe* g = L()->GetMoteurListe();
        const TRect r = g->CellRect(L()->GetColonneGrille(kColonneNomServeurADistance),
                                    L()->GetLigneGrille(ALigne), true);
        const QPoint p{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        Souris(g->Widget(), QEvent::MouseButtonPress, p, FInstant);
        Souris(g->Widget(), QEvent::MouseButtonRelease, p, FInstant + 10);
        // The first click is pressed at 100000 and released at 100010, and the next one starts at
        // 102000. The gap keeps two clicks in a row from passing for a double click.
        FInstant += 2000;
        Pomper();
    }
    // The creation line entered on its first column; the steps queued
    // before type in it.
    void SaisirNouvelleLigne() {
        L()->GetMoteurListe()->EntrerLigneCreation(
            L()->GetColonneGrille(kColonneNomServeurADistance));
        Pomper();
    }
    // Two steps: ATexte typed over the open entry's text, then Enter (the
    // entry takes the typing in before it sees the key).
    void Saisir(const QString& ATexte) {
        // The step runs after this method has returned, hence the copy of ATexte. Champ() is
        // likewise asked inside the step, because the entry is not open yet when the step is
        // queued.
        Puis([this, ATexte] {
            TEdit* champ = Champ();
            ASSERT_NE(champ, nullptr) << "no entry open";
            // Selecting first makes the typing replace the old text. An empty ATexte has no key to
            // type, so Delete clears the selection instead.
            champ->SelectAll();
            if (ATexte.isEmpty())
                Touche(Qt::Key_Delete);
            else
                TaperTexte(ATexte);
        });
        Puis([this] { Touche(Qt::Key_Return); });
    }
    // The captions of the context menu as it opens now.
    std::vector<String> Menu() {
        // The model is built again at each call so that the captions follow the current selection,
        // not the one of an earlier opening.
        TMenuContextuel* modele = L()->ListeChoix->GetMenuContextuel();
        modele->Construire();
        std::vector<String> captions;
        TVXPopupMenu* menu = modele->Popup();
        for (int i = 0; i < menu->Items().Count(); ++i)
            captions.push_back(menu->Items().Items(i)->Caption);
        return captions;
    }

    // Declaration order matters from here on: the settings file needs the folder, and the list
    // needs the settings and the deferred work. Destruction runs the other way, so the folder goes
    // after the objects that use its file.
    TDossierTemporaire Dossier;
    RefPtr<TPersistanceParametresApplicatif> Persistance =
        TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16((Dossier / "Console.xcfg").string()), nullptr, String(u"1"));
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    // The two ports given here are the forbidden ones.
    // PortRefuseLaisseLaLigneOuverteEtLeFichierIntact types the same two values, so change them
    // together.
    RefPtr<TListeServeursAdministresADistance> Liste = Creer<TListeServeursAdministresADistance>(
        RefPtr<IPersistanceParametresApplicatif>(Persistance.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), std::vector<std::uint16_t>{21200, 21201});
    RefPtr<TVerrouillageNote> Verrou = Creer<TVerrouillageNote>();
    RefPtr<TAbonneBascule> Abonne = Creer<TAbonneBascule>();
    RefPtr<TBoitesRepondues> Questions = Creer<TBoitesRepondues>();
    RefPtr<TEntiteAdministrableListeServeursADistance> Entite;
    std::unique_ptr<TControl> Cadre;
    TFrameASListeServeursADistance* Ecran = nullptr;

private:
    RefPtr<TPileGestionMessageSimple> FPileRepondue;
    std::uint64_t FInstant = 100000;
};

// The names are added out of order and in mixed case on purpose. A plain comparison of character
// codes would give Alpha, Gamma, beta, since capitals come before small letters; the order
// expected is Alpha, beta, Gamma.
TEST_F(FrameListeServeursADistance, LignesDeLaListeTrieesParNomSansCasse) {
    Ajouter(u"beta", 8301);
    Ajouter(u"Alpha", 8300);
    Ajouter(u"Gamma", 8302);
    Ouvrir();
    ASSERT_EQ(NombreLignes(), 3);
    EXPECT_EQ(Texte(kColonneNomServeurADistance, 0), u"Alpha");
    EXPECT_EQ(Texte(kColonneNomServeurADistance, 1), u"beta");
    EXPECT_EQ(Texte(kColonneNomServeurADistance, 2), u"Gamma");
    EXPECT_EQ(Texte(kColonnePortServeurADistance, 0), u"8300");
    EXPECT_EQ(Texte(kColonneNomDomaineServeurADistance, 0), u"127.0.0.1");
    EXPECT_EQ(Ecran->Contenu()->GetTitreColonne(L(), kColonneNomDomaineServeurADistance, -1),
              u"Nom domaine");
    EXPECT_EQ(L()->FLibelleCreationLong, u"Administrer un nouveau serveur");
}

TEST_F(FrameListeServeursADistance, NouveauServeurSaisiNomDomainePuisPort) {
    Ouvrir();
    String portPropose;
    // Five steps are queued before the line is entered: text and Enter for the name, the same for
    // the domain, then one that notes the proposed port and accepts it with Enter.
    Saisir("  Lyon ");
    Saisir("srv.lyon.invalid");
    Puis([&] {
        ASSERT_NE(Champ(), nullptr);
        portPropose = Champ()->Text();
        Touche(Qt::Key_Return);
    });
    SaisirNouvelleLigne();
    EXPECT_EQ(portPropose, u"8292") << "a new row starts with the default port";
    const auto serveurs = Liste->GetServeurs();
    ASSERT_EQ(serveurs.size(), 1u);
    EXPECT_EQ(serveurs[0].Nom, u"Lyon") << "trimmed";
    EXPECT_EQ(serveurs[0].AdresseServeur, u"srv.lyon.invalid");
    EXPECT_EQ(serveurs[0].PortServeur, 8292);
    EXPECT_NE(Fichier().find("srv.lyon.invalid"), std::string::npos) << "saved at once";
    ASSERT_EQ(NombreLignes(), 1);
    EXPECT_EQ(Texte(kColonneNomServeurADistance, 0), u"Lyon");
    // Ties the row to the stored server by identifier, which a matching name alone would not
    // prove.
    EXPECT_EQ(Ecran->Contenu()->IdentifiantDeLigne(0), serveurs[0].Identifiant);
}

TEST_F(FrameListeServeursADistance, PortRefuseLaisseLaLigneOuverteEtLeFichierIntact) {
    Ouvrir();
    const std::string avant = Fichier();
    // The first two are the list's forbidden ports. 70000 is over 65535 and would become 4464 if
    // merely cut to 16 bits; "abc" and the blank hold no number, and 0 is refused as well.
    for (const char* port : {"21200", "21201", "70000", "abc", "0", " "}) {
        SCOPED_TRACE(port);
        bool resteOuverte = false;
        Saisir("Lyon");
        Saisir("srv.lyon.invalid");
        Saisir(port);
        // Runs after the Enter on the port, when an accepted value would have closed the entry.
        // Escape then gives the line up, so the next value of the loop starts from a closed
        // creation line on the same screen.
        Puis([&] {
            resteOuverte = Champ() != nullptr;
            Touche(Qt::Key_Escape);
        });
        SaisirNouvelleLigne();
        EXPECT_TRUE(resteOuverte) << "a refused port opens the entry again";
        EXPECT_TRUE(Liste->GetServeurs().empty());
        EXPECT_EQ(Fichier(), avant);
        EXPECT_EQ(NombreLignes(), 0);
    }
}

TEST_F(FrameListeServeursADistance, NomDeCentUnCaracteresTronque) {
    Ouvrir();
    // One character over the limit: 101 typed, 100 stored. The entry is accepted and shortened,
    // not refused, and the check is on the stored name, whichever step cuts it.
    Saisir(QString(101, QChar('n')));
    Saisir("srv.lyon.invalid");
    Puis([&] { Touche(Qt::Key_Return); });
    SaisirNouvelleLigne();
    const auto serveurs = Liste->GetServeurs();
    ASSERT_EQ(serveurs.size(), 1u);
    EXPECT_EQ(serveurs[0].Nom, String(100, u'n'));
}

TEST_F(FrameListeServeursADistance, NomDejaUtiliseMontreEtRienNAjoute) {
    // The screen works on the refusing wrapper while the checks below read Liste directly, so an
    // entry slipping past the refusal would be seen.
    Ouvrir(RefPtr<IListeServeursAdministresADistance>(
        Creer<TListeRefusantAjouts>(RefPtr<IListeServeursAdministresADistance>(Liste.get()))));
    Saisir("Lyon");
    Saisir("srv.lyon.invalid");
    Puis([&] { Touche(Qt::Key_Return); });
    SaisirNouvelleLigne();
    ASSERT_EQ(Questions->Boites.size(), 1u);
    EXPECT_EQ(Questions->Boites[0].Texte, "Ce nom est déjà utilisé dans la liste !");
    EXPECT_EQ(Questions->Boites[0].Titre, "Création impossible !");
    EXPECT_EQ(Questions->Boites[0].Type, tmsErreur);
    EXPECT_TRUE(Liste->GetServeurs().empty());
    EXPECT_EQ(NombreLignes(), 0);
    // Any other failure is not the screen's to swallow.
    EXPECT_FALSE(Ecran->Contenu()->GererException(2, Exception(u"autre")));
}

TEST_F(FrameListeServeursADistance, SuppressionDemandeeNonLaisseLeFichier) {
    Ajouter(u"Alpha", 8300);
    const TypeServeurAdministreADistance beta = Ajouter(u"Beta", 8301);
    Ouvrir();
    // Row 1 is Beta, by the name order. This one click serves both deletions below: the No answer
    // has to leave the row selected for the second SupprimerLignes to find it.
    Cliquer(1);
    ASSERT_EQ(L()->GetLignesSelectionnees(), TLignesSelec{1});
    const std::string avant = Fichier();
    Questions->Reponse = kResultatNon;
    L()->SupprimerLignes();
    ASSERT_EQ(Questions->Boites.size(), 1u);
    EXPECT_EQ(Questions->Boites[0].Texte,
              "Confirmez-vous la suppression de l'administration à distance de ce serveur ?");
    EXPECT_EQ(Fichier(), avant);
    EXPECT_EQ(Liste->GetServeurs().size(), 2u);
    EXPECT_EQ(NombreLignes(), 2);

    Questions->Reponse = kResultatOui;
    L()->SupprimerLignes();
    const auto restants = Liste->GetServeurs();
    ASSERT_EQ(restants.size(), 1u);
    EXPECT_EQ(restants[0].Nom, u"Alpha");
    // Port 8301 was given to Beta alone, so its absence from the text shows that the entry left
    // the file and not just the list in memory.
    EXPECT_EQ(Fichier().find("8301"), std::string::npos);
    ASSERT_EQ(NombreLignes(), 1) << "the grid filled again from the list";
    EXPECT_EQ(Texte(kColonneNomServeurADistance, 0), u"Alpha");
    (void)beta;
}

TEST_F(FrameListeServeursADistance, AdministrerLaLigneSelectionnee) {
    Ajouter(u"Alpha", 8300);
    const TypeServeurAdministreADistance beta = Ajouter(u"Beta", 8301);
    Ouvrir();
    // No selection: the button is off, the menu empty and the click idle.
    EXPECT_FALSE(Ecran->BtnAdministrer->Enabled());
    EXPECT_TRUE(Menu().empty());
    // Calls the handler itself, not the button's Click, so the handler's own behaviour without a
    // selection is tested even though the button is disabled.
    Ecran->BtnAdministrerClick();
    EXPECT_TRUE(Abonne->Bascules.empty());

    Cliquer(1);
    EXPECT_TRUE(Ecran->BtnAdministrer->Enabled());
    Ecran->BtnAdministrer->Click();
    EXPECT_EQ(Abonne->Bascules, std::vector<String>{beta.Identifiant});
    EXPECT_EQ(Menu(),
              (std::vector<String>{u"Administrer", u"Supprimer l'administration à distance"}));
}

TEST_F(FrameListeServeursADistance, CelluleModifieeEnPlace) {
    // Written out instead of calling Ajouter because that helper sets no description, and the test
    // needs one to empty.
    const TypeServeurAdministreADistance alpha = [&] {
        TypeServeurAdministreADistance s;
        s.Nom = u"Alpha";
        s.AdresseServeur = u"127.0.0.1";
        s.PortServeur = 8300;
        s.Description = u"Salle B";
        Liste->AjouterServeur(s.Identifiant, s);
        return s;
    }();
    Ouvrir();
    // A description may be emptied; the name is changed in place, under
    // the same identifier.
    for (const auto& [colonne, texte] :
         {std::pair<std::int32_t, QString>{kColonneDescriptionServeurADistance, ""},
          {kColonneNomServeurADistance, "Alpha 2"}}) {
        Saisir(texte);
        std::int32_t ligne = 0;
        EXPECT_TRUE(L()->ModifierCellule(ligne, colonne, true));
    }
    const TypeServeurAdministreADistance lu = Liste->GetServeur(alpha.Identifiant);
    EXPECT_EQ(lu.Nom, u"Alpha 2");
    EXPECT_EQ(lu.Description, u"");
    EXPECT_EQ(Texte(kColonneNomServeurADistance, 0), u"Alpha 2");
    EXPECT_NE(Fichier().find("Alpha 2"), std::string::npos);

    // The name may not be emptied: the row keeps it.
    Puis([&] {
        // Three steps for one refused edit: clear the name, press Enter, then press Escape if an
        // entry is still open. Without the last one, an entry opened again would be left waiting
        // for input.
        ASSERT_NE(Champ(), nullptr);
        Champ()->SelectAll();
        Touche(Qt::Key_Delete);
    });
    Puis([&] { Touche(Qt::Key_Return); });
    Puis([&] {
        if (Champ()) Touche(Qt::Key_Escape);
    });
    std::int32_t ligne = 0;
    EXPECT_FALSE(L()->ModifierCellule(ligne, kColonneNomServeurADistance, true));
    EXPECT_EQ(Liste->GetServeur(alpha.Identifiant).Nom, u"Alpha 2");
}

TEST_F(FrameListeServeursADistance, LaGrilleTientDansUnePagePlusPetite) {
    // Laid out at its design size first, then placed in a smaller page, as
    // under the main window's banner.
    Forme->SetBounds(0, 0, 720, 360);
    Ajouter(u"Grenoble", 8300);
    Ouvrir();
    Forme->Show();
    Pomper();
    // A condition for the two checks below: unless the frame really shrank, a list that fits would
    // prove nothing about the smaller page.
    ASSERT_LT(Ecran->Height(), 420);
    EXPECT_LE(Ecran->Liste->Top() + Ecran->Liste->Height(), Ecran->PanelListe->Height());
    // Keeps the previous check honest, since a list squeezed to almost no height would also fit
    // its panel.
    EXPECT_GT(Ecran->Liste->Height(), 100);
}

TEST_F(FrameListeServeursADistance, CaptureHorsEcran) {
    Ajouter(u"Lyon - rectorat", 8292);
    Ajouter(u"Grenoble", 8300);
    Ouvrir();
    Forme->Show();
    Cliquer(0);
    Pomper();
    const QImage image = Forme->Widget()->grab().toImage();
    // QImage::save does not create folders, so the output folder is made first. The row clicked
    // above is Grenoble, which sorts ahead of Lyon although it was added second.
    QDir().mkpath(VX_DOSSIER_SORTIES);
    EXPECT_TRUE(image.save(QString(VX_DOSSIER_SORTIES) + "/ListeServeursADistance.png"));
}

}  // namespace
}  // namespace vx::tests
