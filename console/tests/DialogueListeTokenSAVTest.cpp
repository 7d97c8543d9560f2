// The support accesses' list: the rows the manager gives, sorted by the
// end of validity at first and by any column after a title click, the
// selected rows deleted and hidden, "Annuler" enabled once something was
// deleted, and the deletions handed back only on "Valider".

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "console/dialogues/FicheListeTokenSAV.h"
#include "console/tests/DialoguesEssai.h"
#include "foundation/text/Utf.h"
#include "foundation/time/DateFormat.h"
#include "platform/registre/Registre.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/forms/fiches/PositionFenetre.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/InfosCell.h"

namespace vx::tests {
namespace {

using Statut = TypeTokenSAV::TypeStatut;

TypeTokenSAV Token(std::uint32_t ANumero, const char16_t* AGenre, const char16_t* ANom,
                   const char16_t* APrenom, TDateTime AFin) {
    TypeTokenSAV t;
    t.Numero = ANumero;
    t.GenreRessource = AGenre;
    t.Nom = ANom;
    t.Prenom = APrenom;
    t.DateFinValidite = AFin;
    return t;
}

// A manager of three accesses (none once Vide is set) that notes what it
// was asked to apply.
class TGestionnaireEssai : public Implements<TObjetInterfacable, IGestionnaireListeTokenSAV> {
public:
    void RemplirListe(TTableTokenSAV& ATable) override {
        if (Vide) return ATable.clear();
        ATable = {Token(10, u"Professeur", u"Martin", u"Zoé", 46100),
                  Token(11, u"Élève", u"Bernard", u"Adam", 46050),
                  Token(12, u"Administratif", u"Durand", u"Léa", 46200)};
    }
    void AppliquerModifications(const TTableTokenSAV& ATable) override {
        ++Applications;
        Supprimes.clear();
        for (const TypeTokenSAV& t : ATable)
            if (t.Statut == Statut::supprime) Supprimes.push_back(t.Numero);
    }
    bool AAccesTemporaires() override {
        TTableTokenSAV t;
        RemplirListe(t);
        return !t.empty();
    }
    bool Vide = false;
    int Applications = 0;
    std::vector<std::uint32_t> Supprimes;
};

// The access numbers of the visible rows, in row order.
std::vector<std::uint32_t> Numeros(const TTableAffTokenSAV& ATable) {
    std::vector<std::uint32_t> r;
    for (std::int32_t l = 1; l <= ATable.NombreLignes(); ++l)
        r.push_back(ATable.Ligne(ATable.CleDeLigne(l))->Numero);
    return r;
}

TEST(TableAffTokenSAV, LaColonneEtLeSensOrdonnentLesLignesVisibles) {
    TTableAffTokenSAV table;
    RefPtr<TGestionnaireEssai> g = Creer<TGestionnaireEssai>();
    g->RemplirListe(table.Table());
    struct Cas {
        std::int32_t Colonne;
        std::int32_t Sens;
        std::vector<std::uint32_t> Ordre;
    } const cas[] = {
        {TTableAffTokenSAV::kColonneValidite, 1, {11, 10, 12}},
        {TTableAffTokenSAV::kColonneValidite, -1, {12, 10, 11}},
        {TTableAffTokenSAV::kColonneGenre, 1, {12, 11, 10}},  // "Élève" between A and P
        {TTableAffTokenSAV::kColonneNom, 1, {11, 12, 10}},
        {TTableAffTokenSAV::kColonnePrenom, -1, {10, 12, 11}},
    };
    EXPECT_EQ(table.ColonneTri(), TTableAffTokenSAV::kColonneValidite);
    for (const Cas& c : cas) {
        table.SetColonneTri(c.Colonne);
        table.SetSens(c.Sens);
        table.Trier();
        EXPECT_EQ(Numeros(table), c.Ordre) << "colonne " << c.Colonne << " sens " << c.Sens;
    }
    // The rank field follows the rows.
    EXPECT_EQ(table.Table()[0].ChampTri, 1);
    EXPECT_EQ(table.Table()[1].ChampTri, 3);
}

TEST(TableAffTokenSAV, UneLigneSupprimeeEstCacheeEtCompteeUneFois) {
    TTableAffTokenSAV table;
    RefPtr<TGestionnaireEssai>(Creer<TGestionnaireEssai>())->RemplirListe(table.Table());
    table.Trier();
    const std::uint32_t cles[] = {table.CleDeLigne(1), table.CleDeLigne(1), 99};
    table.Supprimer(cles);
    table.Trier();
    EXPECT_EQ(table.NombreSupprimes(), 1);
    EXPECT_EQ(Numeros(table), (std::vector<std::uint32_t>{10, 12}));
    EXPECT_EQ(table.Table()[1].Statut, Statut::supprime);
    EXPECT_FALSE(table.Table()[1].Visible);
    EXPECT_EQ(table.Table()[1].ChampTri, 0);
    EXPECT_EQ(table.LigneDeCle(2), 0);
}

class DialogueListeTokenSAV : public TestDialogues {
protected:
    DialogueListeTokenSAV() {
        Gestionnaire = Creer<TGestionnaireEssai>();
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionnaireListeTokenSAV::IID},
            static_cast<IGestionnaireListeTokenSAV*>(Gestionnaire.get()));
    }
    ~DialogueListeTokenSAV() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireListeTokenSAV::IID);
    }

    // The list opened over the registered manager, AAction run once it shows.
    void Ouvrir(std::function<void(TFicheListeTokenSAV&)> AAction) {
        std::unique_ptr<TFicheListeTokenSAV> fiche(CreerVXForm<TFicheListeTokenSAV>(nullptr));
        fiche->SetGestionnaire(Gestionnaire);
        TFicheListeTokenSAV& f = *fiche;
        if (Modal(f, [&] { AAction(f); }) == mrOk) f.Appliquer();
    }
    static void ToutSelectionner(TFicheListeTokenSAV& AFiche) {
        for (std::int32_t l = 1; l <= AFiche.TableAff().NombreLignes(); ++l)
            AFiche.ListeTokenSAV->SelectionnerLigne(l);
    }

    RefPtr<TGestionnaireEssai> Gestionnaire;
};

TEST_F(DialogueListeTokenSAV, LesAccesSontListesParFinDeValidite) {
    Ouvrir([this](TFicheListeTokenSAV& F) {
        EXPECT_EQ(F.Caption(),
                  u"Accès temporaires en cours donnés au services d'assistance d'VELMONT");
        EXPECT_EQ(F.ListeTokenSAV->RowCount() - 1, 3);
        EXPECT_EQ(F.ListeTokenSAV->GetNomColonneTri(1), u"colValidite");
        EXPECT_EQ(Numeros(F.TableAff()), (std::vector<std::uint32_t>{11, 10, 12}));
        EXPECT_FALSE(F.BtnAnnuler->Enabled());
        EXPECT_EQ(F.ActionSupprimerSelection->GetCaption(), u"Supprimer la sélection");
        Capturer(F, "ListeTokenSAV");
        F.BtnValider->Click();
    });
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(Gestionnaire->Applications, 1);
    EXPECT_TRUE(Gestionnaire->Supprimes.empty());
}

TEST_F(DialogueListeTokenSAV, SupprimerToutVideLaListeEtValiderRevoque) {
    Ouvrir([](TFicheListeTokenSAV& F) {
        F.ListeTokenSAV->SelectionnerLigne(2);
        F.ActionSupprimerSelection->Execute();
        EXPECT_EQ(Numeros(F.TableAff()), (std::vector<std::uint32_t>{11, 12}));
        EXPECT_TRUE(F.BtnAnnuler->Enabled());
        ToutSelectionner(F);
        F.ActionSupprimerSelection->Execute();
        EXPECT_EQ(F.TableAff().NombreLignes(), 0);
        EXPECT_EQ(F.ListeTokenSAV->RowCount() - 1, 0);
        EXPECT_EQ(F.TableAff().NombreSupprimes(), 3);
        F.BtnValider->Click();
    });
    std::vector<std::uint32_t> supprimes = Gestionnaire->Supprimes;
    std::sort(supprimes.begin(), supprimes.end());
    EXPECT_EQ(supprimes, (std::vector<std::uint32_t>{10, 11, 12}));
}

TEST_F(DialogueListeTokenSAV, UnClicSurUnTitreTrieSurSaColonne) {
    Ouvrir([](TFicheListeTokenSAV& F) {
        IInterfaceurListe* source = F.ListeTokenSAV->GetInterfaceur();
        // A click on another column's title sorts on it going up (Bernard,
        // Durand, Martin); the table takes the list's direction.
        F.ListeTokenSAV->Grille()->CliquerTitre(u"colNom", 10, 5);
        EXPECT_EQ(F.ListeTokenSAV->GetNomColonneTri(1), u"colNom");
        EXPECT_EQ(F.TableAff().ColonneTri(), TTableAffTokenSAV::kColonneNom);
        EXPECT_EQ(source->GetSensTri()[0], 1);
        EXPECT_EQ(F.TableAff().Sens(), 1);
        EXPECT_EQ(Numeros(F.TableAff()), (std::vector<std::uint32_t>{11, 12, 10}));
        // A second click on the same title turns the order round.
        F.ListeTokenSAV->Grille()->CliquerTitre(u"colNom", 10, 5);
        EXPECT_EQ(source->GetSensTri()[0], -1);
        EXPECT_EQ(F.TableAff().Sens(), -1);
        EXPECT_EQ(Numeros(F.TableAff()), (std::vector<std::uint32_t>{10, 12, 11}));
        F.BtnValider->Click();
    });
}

// Each column, by its name: the title it shows, the field its cells show,
// and the column a click on its title sorts on.
TEST_F(DialogueListeTokenSAV, ChaqueColonneMontreEtTrieSonChamp) {
    struct Cas {
        const char16_t* Nom;
        const char16_t* Titre;
        String Texte;  // of access 11
        std::int32_t Colonne;
    } const cas[] = {
        {u"colGenre", u"Genre", u"Élève", TTableAffTokenSAV::kColonneGenre},
        {u"colNom", u"Nom", u"Bernard", TTableAffTokenSAV::kColonneNom},
        {u"colPrenom", u"Prénom", u"Adam", TTableAffTokenSAV::kColonnePrenom},
        {u"colValidite", u"Validité", DateFormat::DateEnChaine(46050, DateFormat::kAnnee4Chiffres),
         TTableAffTokenSAV::kColonneValidite},
    };
    Ouvrir([&](TFicheListeTokenSAV& F) {
        const std::uint32_t cle = F.TableAff().CleDeLigne(1);
        ASSERT_EQ(F.TableAff().Ligne(cle)->Numero, 11u);
        for (const Cas& c : cas) {
            SCOPED_TRACE(Utf16VersUtf8(c.Nom));
            TAbstractInfoColonne* colonne = F.ListeTokenSAV->GetColonneParNom(c.Nom);
            ASSERT_NE(colonne, nullptr);
            EXPECT_EQ(colonne->TitreLong, c.Titre);
            TListKlxDrawState etat{};
            TypeInfosCell infos;
            ASSERT_TRUE(colonne->GetInfosCell(cle, etat, infos));
            EXPECT_EQ(infos.FTexte, c.Texte);
            F.ListeTokenSAV->Grille()->CliquerTitre(c.Nom, 10, 5);
            EXPECT_EQ(F.TableAff().ColonneTri(), c.Colonne);
        }
        F.BtnValider->Click();
    });
}

TEST_F(DialogueListeTokenSAV, AnnulerNAppliqueRien) {
    Ouvrir([](TFicheListeTokenSAV& F) {
        ToutSelectionner(F);
        F.ActionSupprimerSelection->Execute();
        ASSERT_TRUE(F.BtnAnnuler->Enabled());
        F.BtnAnnuler->Click();
    });
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(Gestionnaire->Applications, 0);
}

TEST_F(DialogueListeTokenSAV, AfficherPasseParLeGestionnaireRecense) {
    // The list opened from the dictionary's manager, one row deleted and
    // validated: the manager revokes that access only.
    bool vue = false;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TFicheListeTokenSAV*>(VXControlsUtils::GetFormePremierPlan());
        vue = f != nullptr;
        if (!f) return;
        f->ListeTokenSAV->SelectionnerLigne(1);  // 11, the first to end
        f->ActionSupprimerSelection->Execute();
        f->BtnValider->Click();
    });
    TFicheListeTokenSAV::Afficher(nullptr);
    ASSERT_TRUE(vue);
    EXPECT_EQ(Gestionnaire->Applications, 1);
    EXPECT_EQ(Gestionnaire->Supprimes, (std::vector<std::uint32_t>{11}));

    // Without a registered manager nothing opens.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireListeTokenSAV::IID);
    TFicheListeTokenSAV::Afficher(nullptr);
    EXPECT_EQ(Gestionnaire->Applications, 1);
}

// The support mail dialog asks the manager, through the interface it finds
// in the dictionary, whether there is anything to revoke.
TEST_F(DialogueListeTokenSAV, LeGestionnaireDitSIlADesAcces) {
    RefPtr<IGestionnaireListeTokenSAV> g;
    ASSERT_TRUE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(g));
    EXPECT_TRUE(g->AAccesTemporaires());
    Gestionnaire->Vide = true;
    EXPECT_FALSE(g->AAccesTemporaires());
}

// The placement saved at the last close comes back at the next show: the
// place as well as the size, which a centring at show would lose.
TEST_F(DialogueListeTokenSAV, LaPlaceEnregistreeRevientALOuverture) {
    TDossierTemporaire dossier;
    ReglerVers<std::string>(
        [](const std::string& d) {
            plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::UtilisateurCourant, d);
        },
        "", (dossier.Chemin() / "hkcu").string());
    RefPtr<IInformationApplication> info(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0));
    InitialiserRegistre(*info);
    struct Fin {
        ~Fin() { FinaliserRegistre(); }
    } fin;
    Registre()->EcrireUserClef(ClefPositions({}), u"TFicheListeTokenSAV", u"0;40;30;400;630");
    ASSERT_FALSE(Registre()->WasError());
    TRect vue{};
    Ouvrir([&](TFicheListeTokenSAV& F) {
        vue = F.BoundsRect();
        F.BtnValider->Click();
    });
    EXPECT_EQ(vue, (TRect{30, 40, 630, 400}));
    // Closing saves it again where it was read.
    EXPECT_EQ(Registre()->LireUserClef(ClefPositions({}), u"TFicheListeTokenSAV"),
              u"0;40;30;400;630");
}

}  // namespace
}  // namespace vx::tests
