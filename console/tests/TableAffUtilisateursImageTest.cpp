// The users table view in a selection list, grouped and expanded, at both
// resolutions: the headings with their counts, each user under each of his
// headings, "Sans rubrique" last; saved for review as
// <build>/console/sorties/TableAffUtilisateurs<dpi>.png.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "console/listeutilisateurs/TableAffOV_Utilisateurs.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/selection/contenu/ContenuSelecAff.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Fiche.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::tests {
namespace {

// The content given to the list: it passes the table to its base class and adds only the column
// titles and the answer to a validation.
class TContenuUtilisateursImage : public TContenuSelecAff<TypeAffUtilisateur> {
public:
    explicit TContenuUtilisateursImage(TTableAffUtilisateur* ATable) : TContenuSelecAff(ATable) {}
    String GetTitreColonne(TListeSelec*, std::int32_t AColonne, std::int32_t) override {
        // The list hands the column over as a plain integer, converted back to a column value
        // before its long title is looked up.
        return TitreLong(EntierEnColonne(AColonne));
    }
    bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override { return true; }
};

// A container that ignores each notification: the test reads the rows and the picture, never the
// events.
class TZoneImage : public Implements<TObjetInterfacable, IContainerListeSelec> {
public:
    void SurChangementSelection(IListeSelec*) override {}
    void SurValidation(IListeSelec*, TypeEtatValidation) override {}
    void SurModificationLigne(IListeSelec*, std::int32_t, std::int32_t) override {}
    void SurEdition(IListeSelec*, bool) override {}
    void SurRedimensionnement(IListeSelec*, std::int32_t, std::int32_t) override {}
};

class TableAffUtilisateursImage : public TestReglagesRestaures,
                                  public ::testing::WithParamInterface<int> {
protected:
    // Returns the new heading's number, which Placer and the table's set of expanded headings both
    // take.
    std::uint32_t Rubrique(std::uint32_t AFamille, const String& ANom) {
        TypeSousFamilleBU s;
        s.GUID = NouveauGuid();
        s.Nom = ANom;
        s.NumeroFamille = AFamille;
        return B.Base->SousFamilleBU->CreerArticleCS(s);
    }
    // Adds one relation per call, so two calls with different headings put the same user under
    // both.
    void Placer(std::uint32_t AFamille, std::uint32_t AUtilisateur, std::uint32_t ARubrique) {
        TypeRelationFamilleBU r;
        r.GenreElement = GFBU_Utilisateur;
        r.NumeroElement = AUtilisateur;
        r.NumeroFamille = AFamille;
        r.NumeroSousFamille = ARubrique;
        B.Base->RelationFamilleBU->CreerArticleCS(r);
    }

    TBaseUTIEssai B;
};

TEST_P(TableAffUtilisateursImage, LaListeRegroupeeSeDessine) {
    // Set before the form and the list are created, so that both are built at the resolution under
    // test.
    Regler(&DefinirDpi, &DpiDefini, GetParam());
    TypeFamilleBU f;
    f.GUID = NouveauGuid();
    f.Nom = u"Classes";
    f.GenresFamilles = {GFBU_Utilisateur};
    const std::uint32_t classes = B.Base->FamilleBU->CreerArticleCS(f);
    const std::uint32_t seconde = Rubrique(classes, u"Seconde A");
    const std::uint32_t terminale = Rubrique(classes, u"Terminale B");
    const std::uint32_t martin = B.CreerUtilisateur(u"Martin", u"emartin");
    const std::uint32_t bernard = B.CreerUtilisateur(u"Bernard", u"hbernard");
    // His number is not kept because he is placed nowhere: he is the one user counted under "Sans
    // rubrique (1)".
    B.CreerUtilisateur(u"Durand", u"ndurand");
    Placer(classes, martin, seconde);
    Placer(classes, martin, terminale);
    Placer(classes, bernard, terminale);

    auto* table = new TTableAffUtilisateur(RefPtr<IGestionBaseUtilisateurs>(B.Gestion), nullptr,
                                           ColUtilisateurIdentifiantConnexion);
    RefPtr<TContenuUtilisateursImage> contenu = Creer<TContenuUtilisateursImage>(table);
    // 0 expands the group of users without a heading; left out, that group would stay folded and
    // the "ndurand" row would be missing.
    table->FRubriquesDeployees = {0, seconde, terminale};
    table->Configurer(true, classes, classes);
    // Declared outside the block below, so it outlives the list, which is given only a raw pointer
    // to it.
    RefPtr<TZoneImage> zone = Creer<TZoneImage>();
    {
        TForm fiche(nullptr);
        fiche.SetBounds(0, 0, 520, 240);
        TListeSelec* liste = TListeSelec::Create(&fiche, zone.get());
        liste->SetParent(&fiche);
        liste->SetAlign(alClient);
        liste->DefinirColonnes({ColUtilisateurIdentifiantConnexion, ColUtilisateurNom,
                                ColUtilisateurPrenom, ColUtilisateurFamille},
                               {120, 110, 90, -150});
        liste->SetHauteursLignesTitre({1.0});
        liste->SetContenu(contenu.get(), {});
        liste->Actualiser(false);
        fiche.Show();
        QApplication::setActiveWindow(fiche.Widget());
        liste->SetFocus();
        // Lets the pending show, focus and paint events run before the rows are read and the
        // picture is taken.
        Pomper();

        // Three headings and four placements give seven rows: Martin counts once under "Seconde A"
        // and once among the two of "Terminale B".
        const std::vector<std::u16string> attendu = {
            u"Seconde A (1)", u"emartin",           u"Terminale B (2)", u"emartin",
            u"hbernard",      u"Sans rubrique (1)", u"ndurand"};
        // Stops here on a wrong count, so the loop never asks for a row the list does not have.
        ASSERT_EQ(liste->GetNbLignes(), static_cast<std::int32_t>(attendu.size()));
        for (std::size_t i = 0; i < attendu.size(); ++i)
            EXPECT_EQ(contenu->GetTexteCellule(liste, ColUtilisateurIdentifiantConnexion,
                                               static_cast<std::int32_t>(i)),
                      attendu[i])
                << i;
        // Row 1 is Martin under "Seconde A", yet its family column names both of his headings, not
        // just the one he is listed under.
        EXPECT_EQ(contenu->GetTexteCellule(liste, ColUtilisateurFamille, 1),
                  u"Seconde A, Terminale B");

        const QImage image = fiche.Widget()->grab().toImage();
        // QImage::save does not create missing folders, so the output folder is made first.
        QDir().mkpath(VX_DOSSIER_SORTIES);
        EXPECT_TRUE(image.save(QString(VX_DOSSIER_SORTIES) + "/TableAffUtilisateurs" +
                               QString::number(GetParam()) + ".png"));
        // The content is detached first, then the list deleted by hand while its parent form still
        // exists.
        liste->DetacherContenu();
        delete liste;
    }
}

// Each value is both the resolution set and part of the file name, so the two runs write
// TableAffUtilisateurs96.png and TableAffUtilisateurs192.png without overwriting each other.
INSTANTIATE_TEST_SUITE_P(Dpi, TableAffUtilisateursImage, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::tests
