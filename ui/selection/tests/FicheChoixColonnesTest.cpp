// The column chooser dialog on a real transfer list: its zones, its cumul
// group and combo, its help topic, the refusal of an impossible cumul
// number, what its cells show, the factory the start-up installs, and a
// selection list's key button running it to the end (validated or
// cancelled).

#include <gtest/gtest.h>

#include <QTimer>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/lists/ImplPersistanceColonnes.h"
#include "ui/lists/InfosCell.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"
#include "ui/selection/colonnes/FicheCP_ChoixColonne.h"
#include "ui/selection/colonnes/InfoColChoixColonne.h"
#include "ui/selection/colonnes/InstanciateurIFicheCPChoixColonne.h"
#include "ui/selection/tests/DialogueEssai.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

using Noms = std::vector<String>;
using Choix = std::vector<std::pair<String, bool>>;

// The information messages shown, with their titles; no box opens.
class TMessagesTitres : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    // Records the text and title, then answers 1 at once, so the code that raised the message
    // carries on without waiting for a user.
    int AfficherMessage(bool, const String& AMessage, const String& ATitre, TypeMessageSimple,
                        TypeBoutonsMessageSimple, TControl*, bool, bool, std::uint8_t,
                        std::uint8_t) override {
        Messages.emplace_back(AMessage, ATitre);
        return 1;
    }
    // Fills the same list as the other entry, so a test that counts messages sees them whichever
    // of the two was called.
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int,
                                 TypeMessageSimple, TypeBoutonsMessageSimple, bool, std::uint8_t,
                                 std::uint8_t) override {
        Messages.emplace_back(AMessage, ATitre);
        return 1;
    }
    int GetIdentifiant() override { return 1; }
    std::vector<std::pair<String, String>> Messages;
};

// Columns named by their letter, long title "Colonne <letter>", shown.
TypeDescriptifColonne Colonne(const String& ANom, bool AVisible = true, bool ACumulable = false) {
    // The name serves as the first two arguments, and the long title is built from it: "A" gives
    // "Colonne A". The tests compare with both forms.
    TypeDescriptifColonne d = TypeDescriptifColonne::Create(ANom, ANom, u"Colonne " + ANom, u"",
                                                            AVisible, false, false, 0, 0);
    // Create takes no such argument here, so the flag is set on the finished descriptor. The tests
    // do the same for Fixe, ToujoursVisible and Cachee.
    d.Cumulable = ACumulable;
    return d;
}

// Holds one dialog at a time and the message stack the dialog reports to. The test framework makes
// a new fixture for each test, so the message list starts empty and nothing carries over from one
// test to the next.
class FicheChoixColonnes : public tests::DialogueEssai {
protected:
    // Pile is built on the object held by Messages, so Messages must stay declared first: members
    // are initialised in declaration order, whatever the order written here.
    FicheChoixColonnes()
        : Messages(Creer<TMessagesTitres>()),
          Pile(Creer<TPileGestionMessageSimple>(Messages.get())) {
        // The stack is registered before a dialog exists, so a refusal raised while one is being
        // built or used ends up in Messages.
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(Pile.get()));
    }
    // This body runs before the members are released, so the registration is withdrawn while Pile
    // still holds its object. Then Fiche, Pile and Messages go, in the reverse of their
    // declaration.
    ~FicheChoixColonnes() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }

    // N is the number of cumuls asked for, AMax the highest allowed, and AAucunCumul says whether
    // zero may be chosen. AChoix and ATitresCourts come last here to have defaults, while
    // ConstruireAffichage takes AChoix second.
    TFicheCPChoixColonne& Construire(const std::vector<TypeDescriptifColonne>& AColonnes,
                                     bool AAucunCumul, std::int32_t N, std::int32_t AMax,
                                     std::int32_t AChoix = 0, bool ATitresCourts = false) {
        // The new form is made before reset deletes the previous one. A reference returned by an
        // earlier call is dangling after this line, so a test must finish with one dialog before
        // it builds the next.
        Fiche.reset(CreerVXForm<TFicheCPChoixColonne>(nullptr));
        Fiche->ConstruireAffichage(AColonnes, AChoix, u"Colonnes des élèves", AAucunCumul, N, AMax,
                                   ATitresCourts);
        return *Fiche;
    }
    // The names shown on one side, row after row.
    Noms Cote(TypeListeSelection AZone) const {
        // Rows are numbered from 1, and the first empty name ends the list, so no count is needed.
        // A column with an empty name would cut the result short.
        Noms noms;
        for (std::int32_t r = 1; !Fiche->GetNomColonne(AZone, r).empty(); ++r)
            noms.push_back(Fiche->GetNomColonne(AZone, r));
        return noms;
    }
    // Row numbers start at 1, as in Cote, and count within the one list given: row 1 of the hidden
    // side is not row 1 of the shown side.
    static void Selectionner(TVXSkinListe* AListe, std::initializer_list<std::uint32_t> ALignes) {
        AListe->Grille()->SetLignesSelectionnees(TypeEnsemble<std::uint32_t>(ALignes));
    }
    // A choice in the combo's list: the item, then its change notice.
    static void Choisir(TVXComboBox& ACombo, int AIndex) {
        // The index is set before the notice is sent, so the handler finds the new choice when it
        // reads the combo. The notice is called by hand, so a test does not rely on SetItemIndex
        // to send it.
        ACombo.SetItemIndex(AIndex);
        ACombo.OnChange(&ACombo);
    }
    static Noms TextesCombo(const TVXComboBox& ACombo) {
        Noms t;
        for (int i = 0; i < ACombo.Count(); ++i) t.push_back(ACombo.Item(i));
        return t;
    }
    // The cell column ANom of that side shows at data row ARow.
    TypeInfosCell Cellule(TypeListeSelection AZone, const String& ANom, std::int32_t ARow) {
        // A zone other than Destination is read from the origin list.
        TVXSkinTransfert* t = Fiche->Transfert();
        TVXSkinListe* liste =
            AZone == Destination ? t->SkinListeDestination() : t->SkinListeOrigine();
        // The cast gives null when the column is absent or of another type. The check is an EXPECT
        // because an ASSERT cannot be used in a function that returns a value; the caller then
        // gets a default cell and its own checks go on.
        auto* colonne = dynamic_cast<TInfoColonneChoixColonne*>(liste->GetColonneParNom(ANom));
        EXPECT_NE(colonne, nullptr) << Utf16VersUtf8(ANom);
        TypeInfosCell infos;
        if (!colonne) return infos;
        TListKlxDrawState etat;
        EXPECT_TRUE(colonne->GetInfosCell(static_cast<std::uint32_t>(ARow), etat, infos));
        return infos;
    }
    // Kind and text must both match, so a piece of plain text that happens to read "Sigma" does
    // not count as the picture.
    static bool AvecImage(const TElementInfos& AElements, const String& ANom) {
        for (const TElementInfo& e : AElements)
            if (e.FKind == pkPng && e.FText == ANom) return true;
        return false;
    }

    // Declaration order matters from here on: Pile is built from Messages, and Fiche, being last,
    // is destroyed first, while the message objects still exist.
    RefPtr<TMessagesTitres> Messages;
    RefPtr<TPileGestionMessageSimple> Pile;
    std::unique_ptr<TFicheCPChoixColonne> Fiche;
};

TEST_F(FicheChoixColonnes, LesZonesPortentLeursTitresEtLesColonnesLeurCote) {
    TFicheCPChoixColonne& f =
        Construire({Colonne(u"A"), Colonne(u"B", false), Colonne(u"C")}, true, 0, 0);
    EXPECT_EQ(f.Caption(), u"Colonnes des élèves");
    TVXSkinTransfert* t = f.Transfert();
    // Column "2" carries the long titles, and its heading doubles as the title of the side it
    // stands in.
    EXPECT_EQ(t->SkinListeDestination()->GetColonneParNom(u"2")->TitreLong, u"Colonnes affichées");
    EXPECT_EQ(t->SkinListeOrigine()->GetColonneParNom(u"2")->TitreLong, u"Colonnes cachées");
    // The two shown columns keep their given order although the hidden B stood between them.
    EXPECT_EQ(Cote(Destination), (Noms{u"A", u"C"}));
    EXPECT_EQ(Cote(Origine), (Noms{u"B"}));
    EXPECT_EQ(f.BtnFermer->Caption(), u"Valider");
    EXPECT_EQ(f.BtnAnnuler->Caption(), u"Annuler");
    // No default-layout action was given, so its button stays hidden. The factory test below gives
    // one and finds it visible.
    EXPECT_FALSE(f.BtnLargeursParDefaut->Visible());
}

TEST_F(FicheChoixColonnes, LesTitresLongsPrennentLaLargeurQueLesCourtsLaissent) {
    TFicheCPChoixColonne& f = Construire({Colonne(u"A"), Colonne(u"B", false)}, true, 0, 0, 0,
                                         /*ATitresCourts*/ true);
    // Shown and pumped first, so that the widths read below come from a form that has been laid
    // out.
    f.Show();
    tests::Pomper();
    // Goes from wide to narrow, so that both branches of the minimum can be met: the fixed 50
    // pixels and the half share.
    for (const int largeur : {900, 467, 200}) {
        SCOPED_TRACE(largeur);
        f.SetClientSize(largeur, 424);
        tests::Pomper();
        for (TVXSkinListe* cote :
             {f.Transfert()->SkinListeOrigine(), f.Transfert()->SkinListeDestination()}) {
            TVelmontListe* g = cote->Grille();
            // The shared width is taken as the sum of the two columns, so the rule holds without
            // knowing borders or scroll bars. A sum of 300 gives min(50, 150) = 50 and leaves 250;
            // a sum of 80 gives 40 and 40.
            const std::int32_t courts = g->GetLargeurColonneParNom(u"1");
            const std::int32_t longs = g->GetLargeurColonneParNom(u"2");
            // The short titles keep their 50 pixels, half the list at most;
            // the long titles have the rest of what the list shares.
            EXPECT_EQ(courts, std::min(50, (courts + longs) / 2));
            EXPECT_GE(longs, courts);
            // Together the two columns must fit in the client area, with no part pushed out of
            // sight.
            EXPECT_GE(g->ClientWidth(), courts + longs);
        }
    }
    // The last width tried was 200, so this also checks that the long titles grow back after
    // having been squeezed.
    f.SetClientSize(900, 424);
    TVelmontListe* affichees = f.Transfert()->SkinListeDestination()->Grille();
    // The transfer list lays its sides out once its resizes have settled.
    tests::PomperJusqua([&] { return affichees->GetLargeurColonneParNom(u"2") > 250; }, 2000);
    // The wait also ends when its limit runs out, so the width is checked again here rather than
    // taken as reached.
    EXPECT_GT(affichees->GetLargeurColonneParNom(u"2"), 250);
    // A column without a hint of its own shows its whole title in the hint.
    EXPECT_EQ(Cellule(Destination, u"2", 1).FHint, u"Colonne A");
}

TEST_F(FicheChoixColonnes, LeGroupeDesCumulsSAjusteASonExplication) {
    const TInscriptionCacheImages cache;
    // One cumul out of a maximum of 3 is enough to show the group; a maximum of 0 would hide it.
    TFicheCPChoixColonne& f = Construire({Colonne(u"A", true, true), Colonne(u"B")}, true, 1, 3);
    TVXHTMLViewer* v = f.HTMLViewerDefinitionCumuls;
    // The Sigma picture by its resource, then the explanation as text.
    EXPECT_NE(v->Document().FHTMLString.find(u"resourceid=\"Sigma\""), String::npos);
    EXPECT_NE(v->Document().FHTMLString.find(u"seules les colonnes marquées"), String::npos);
    f.Show();
    // Checked as soon as the size changed: the group follows its
    // explanation's width at once, not only when the form's resizes have
    // settled.
    const auto verifier = [&](const char* AQuoi) {
        SCOPED_TRACE(AQuoi);
        // Asks the viewer how tall its text is at the width it has now. The client height must be
        // exactly that: less would hide lines, more would leave a blank band.
        const int document = v->CalculerTailleDocument(v->ClientWidth()).Hauteur();
        EXPECT_GT(document, 0);
        EXPECT_EQ(v->ClientHeight(), document);
        // The label, then the combo beside it, under the explanation, all
        // inside the group box.
        EXPECT_GE(f.LabelNombreCumuls->Top(), v->Top() + v->Height());
        EXPECT_GE(f.CBNombresCumuls->Left(),
                  f.LabelNombreCumuls->Left() + f.LabelNombreCumuls->Width());
        // The combo's top is relative to its panel, so the panel's own top is added to get a
        // position within the group. A panel at 20 with a combo at 50 that is 24 high ends at 94,
        // which must not exceed the client height.
        EXPECT_LE(
            f.PanelDefinitionCumuls->Top() + f.CBNombresCumuls->Top() + f.CBNombresCumuls->Height(),
            f.GB_DefinitionCumul->ClientHeight());
        // Returned so that the caller can compare the heights found at two widths.
        return v->Height();
    };
    f.SetClientSize(700, 424);
    const int large = verifier("large");
    f.SetClientSize(300, 424);
    // Narrower, the explanation takes more lines and the group follows.
    EXPECT_GT(verifier("étroite"), large);
    // At twice the resolution the panel's rows and columns are measured
    // again at once: a form put in a window of another resolution is not
    // left laid out at the old one until its next resize.
    static_cast<TControl&>(f).ChangeScale(2, 1);
    // The height is not compared with the earlier ones, which were measured at another scale; the
    // checks inside are what matters here.
    verifier("192 DPI");
}

TEST_F(FicheChoixColonnes, UneColonneRemontreeReprendSaPlace) {
    TFicheCPChoixColonne& f =
        Construire({Colonne(u"A"), Colonne(u"B", false), Colonne(u"C"), Colonne(u"D")}, true, 0, 0);
    TVXSkinTransfert* t = f.Transfert();
    // B is the one hidden column, hence row 1 of the origin list.
    Selectionner(t->SkinListeOrigine(), {1});
    t->TransfererSelectionVersDestination();
    // B comes back between A and C, where it stood in the descriptors, and not at the end of the
    // shown columns.
    EXPECT_EQ(Cote(Destination), (Noms{u"A", u"B", u"C", u"D"}));
    Choix choix;
    EXPECT_EQ(f.GetResultat(choix), 4);
    EXPECT_EQ(choix, (Choix{{u"A", true}, {u"B", true}, {u"C", true}, {u"D", true}}));
}

TEST_F(FicheChoixColonnes, LeGroupeDesCumulsSuitLeMaximum) {
    // One row of the table: what is asked for, then what the dialog must make of it. Combo and
    // Index are compared only when Groupe is true.
    struct Cas {
        const char* Nom;
        bool AucunCumul;
        std::int32_t N, Max, Choix;
        bool Groupe;
        std::int32_t NAttendu;
        Noms Combo;
        int Index;
    };
    // Three cumulable columns lead the list, so a request for 2 cumuls is met as it stands and
    // just the limits in each case can change it. D, which is not cumulable, comes after them.
    const std::vector<TypeDescriptifColonne> colonnes = {Colonne(u"A", true, true),
                                                         Colonne(u"B", true, true),
                                                         Colonne(u"C", true, true), Colonne(u"D")};
    for (const Cas& c : {
             // A maximum of 0 overrides the 2 asked for and hides the group. When zero is refused,
             // a request for 0 becomes 1 and the list starts at "1", so index 0 means one cumul.
             // When zero is allowed, index and number agree. In the last case the list stops at 8,
             // below the maximum of 20.
             Cas{"maximum 0", true, 2, 0, 0, false, 0, {}, -1},
             Cas{"zéro refusé", false, 0, 3, 0, true, 1, {u"1", u"2", u"3"}, 0},
             Cas{"zéro permis", true, 2, 3, 0, true, 2, {u"0", u"1", u"2", u"3"}, 2},
             Cas{"12 choix",
                 true,
                 0,
                 20,
                 12,
                 true,
                 0,
                 {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8"},
                 0},
         }) {
        SCOPED_TRACE(c.Nom);
        // A fresh dialog for each case, so a number settled in one case cannot influence the next.
        TFicheCPChoixColonne& f = Construire(colonnes, c.AucunCumul, c.N, c.Max, c.Choix);
        EXPECT_EQ(f.GB_DefinitionCumul->Visible(), c.Groupe);
        EXPECT_EQ(f.GetNombreCumuls(), c.NAttendu);
        // With the group hidden there is no list to compare, and the -1 in that case is just a
        // filler.
        if (!c.Groupe) continue;
        EXPECT_EQ(TextesCombo(*f.CBNombresCumuls), c.Combo);
        EXPECT_EQ(f.CBNombresCumuls->ItemIndex(), c.Index);
    }
}

TEST_F(FicheChoixColonnes, UnOrdreFigeNeBougePasEtChangeLAide) {
    // Kept modifiable because the second half marks these same columns as fixed.
    std::vector<TypeDescriptifColonne> colonnes = {Colonne(u"A"), Colonne(u"B"), Colonne(u"C")};
    TFicheCPChoixColonne& libre = Construire(colonnes, true, 0, 0);
    EXPECT_EQ(libre.RubriqueAide(), u"MFichePersonnaliserLaListe");
    Selectionner(libre.Transfert()->SkinListeDestination(), {1});
    // A positive step moves the selection down: A changes places with B.
    libre.Transfert()->DeplacerSelection(1);
    EXPECT_EQ(Cote(Destination), (Noms{u"B", u"A", u"C"}));

    // The order counts as frozen here because each column is fixed; the next test has one fixed
    // column and the others still move.
    for (TypeDescriptifColonne& d : colonnes) d.Fixe = true;
    // Building this dialog deletes the first, so libre must not be used from here on.
    TFicheCPChoixColonne& fige = Construire(colonnes, true, 0, 0);
    EXPECT_TRUE(fige.GetOrdreFige());
    EXPECT_EQ(fige.RubriqueAide(), u"MFichePersoListeSaufOrdre");
    Selectionner(fige.Transfert()->SkinListeDestination(), {1});
    // The same gesture as above, now without effect. The result read below must show the original
    // order as well, not just the list on screen.
    fige.Transfert()->DeplacerSelection(1);
    EXPECT_EQ(Cote(Destination), (Noms{u"A", u"B", u"C"}));
    Choix choix;
    fige.GetResultat(choix);
    EXPECT_EQ(choix, (Choix{{u"A", true}, {u"B", true}, {u"C", true}}));
}

TEST_F(FicheChoixColonnes, LesFlechesSuiventLesColonnesFixes) {
    // One fixed column at the top, with two free ones below it.
    TypeDescriptifColonne fixe = Colonne(u"F");
    fixe.Fixe = true;
    TFicheCPChoixColonne& f = Construire({fixe, Colonne(u"A"), Colonne(u"B")}, true, 0, 0);
    TVXSkinListe* affichees = f.Transfert()->SkinListeDestination();
    struct Cas {
        std::uint32_t Ligne;
        bool Haut, Bas;
    };
    // F never moves, and nothing takes its place.
    for (const Cas& c : {Cas{1, false, false}, Cas{2, false, true}, Cas{3, true, false}}) {
        SCOPED_TRACE(c.Ligne);
        Selectionner(affichees, {c.Ligne});
        bool bas = false, haut = false;
        // The down state comes first in the arguments and the up state second. For row 2, up is
        // refused because F would have to give way; for row 3, down is refused because the list
        // ends there.
        ASSERT_TRUE(affichees->DoUpdateEtatBoutonsFleches(bas, haut));
        EXPECT_EQ(haut, c.Haut);
        EXPECT_EQ(bas, c.Bas);
    }
    Selectionner(affichees, {2});
    // Moving A up would put it in F's place, so nothing changes.
    f.Transfert()->DeplacerSelection(-1);
    EXPECT_EQ(Cote(Destination), (Noms{u"F", u"A", u"B"}));
    // Selected again, so that the second move does not depend on what the refused one left
    // selected.
    Selectionner(affichees, {2});
    f.Transfert()->DeplacerSelection(1);
    EXPECT_EQ(Cote(Destination), (Noms{u"F", u"B", u"A"}));
    Choix choix;
    f.GetResultat(choix);
    EXPECT_EQ(choix, (Choix{{u"F", true}, {u"B", true}, {u"A", true}}));
}

TEST_F(FicheChoixColonnes, UnDeuxiemeNonCumulableRameneLesCumulsAUn) {
    TFicheCPChoixColonne& f = Construire(
        {Colonne(u"A", true, true), Colonne(u"B"), Colonne(u"C", true, true)}, true, 2, 3);
    // Cumuls are taken from the top of the shown columns. Two would need A and B, and B is not
    // cumulable, so the number falls to 1 although C further down is cumulable.
    EXPECT_EQ(f.GetNombreCumuls(), 1);
    EXPECT_EQ(f.GetColonnesCumulees(), (Noms{u"A"}));
    // Zero is allowed, so the list starts at "0" and index 1 stands for one cumul.
    EXPECT_EQ(f.CBNombresCumuls->ItemIndex(), 1);
}

TEST_F(FicheChoixColonnes, UnNombreImpossibleEstRefuseAvecSonMessage) {
    TFicheCPChoixColonne& f = Construire(
        {Colonne(u"A", true, true), Colonne(u"B"), Colonne(u"C", true, true)}, true, 1, 3);
    // Two cumuls, as the user picks them in the list: B is not cumulable.
    Choisir(*f.CBNombresCumuls, 2);
    // A refusal must put back both the number and the combo; otherwise the list would go on
    // showing a 2 that the dialog does not apply.
    EXPECT_EQ(f.GetNombreCumuls(), 1);
    EXPECT_EQ(f.CBNombresCumuls->ItemIndex(), 1);
    // Stops the test here if no message came, because the next lines read the first entry.
    ASSERT_EQ(Messages->Messages.size(), 1u);
    EXPECT_EQ(Messages->Messages[0].first,
              u"Seules les colonnes marquées de (Σ) peuvent être cumulables");
    EXPECT_EQ(Messages->Messages[0].second, u"Modification impossible");

    Choisir(*f.CBNombresCumuls, 0);  // none: allowed
    EXPECT_EQ(f.GetNombreCumuls(), 0);
    // Still the one message from the refusal: an accepted number adds none.
    EXPECT_EQ(Messages->Messages.size(), 1u);
}

TEST_F(FicheChoixColonnes, LesCellulesDisentCouleurNiveauEtSigma) {
    // Both flags are needed for the red row tested below: always visible, yet hidden by the
    // screen.
    TypeDescriptifColonne rouge = Colonne(u"R");
    rouge.ToujoursVisible = true;
    rouge.Cachee = true;
    TFicheCPChoixColonne& f =
        Construire({Colonne(u"A", true, true), Colonne(u"B", true, true), rouge, Colonne(u"C")},
                   true, 2, 3, 0, /*ATitresCourts*/ true);
    // The checks below address cells by row number, so they hold only in this order: A is 1, B is
    // 2, R is 3 and C is 4. A different order ends the test.
    ASSERT_EQ(Cote(Destination), (Noms{u"A", u"B", u"R", u"C"}));
    // Always visible and hidden by the screen: red in "2", grey in "1".
    EXPECT_EQ(Cellule(Destination, u"2", 3).FFontColor, TColor(0x0000FF));
    EXPECT_EQ(Cellule(Destination, u"1", 3).FFontColor, TColor(0x808080));
    EXPECT_EQ(Cellule(Destination, u"2", 4).FFontColor, TColor(0));

    // With two cumuls, A and B are the cumulated columns. B therefore shows bold text, a level
    // picture on the right and the lit Sigma on the left.
    const TypeInfosCell deuxieme = Cellule(Destination, u"2", 2);
    EXPECT_EQ(deuxieme.FTexte, u"Colonne B");
    EXPECT_TRUE(deuxieme.FFontStyle.Contient(fsBold));
    ASSERT_EQ(deuxieme.FRightElementInfos.size(), 1u);
    // The first of the strip's six states.
    EXPECT_EQ(deuxieme.FRightElementInfos[0].FText, u"DeployerPourListe2_Etat1");
    EXPECT_TRUE(AvecImage(deuxieme.FLeftElementInfos, u"Sigma"));
    // Not cumulated: no level, no lit Sigma; not cumulable: no Sigma.
    const TypeInfosCell c = Cellule(Destination, u"2", 4);
    EXPECT_TRUE(c.FRightElementInfos.empty());
    EXPECT_FALSE(AvecImage(c.FLeftElementInfos, u"Sigma"));
    EXPECT_FALSE(c.FFontStyle.Contient(fsBold));

    // Without cumuls no row shows a Sigma, cumulable or not.
    Construire({Colonne(u"A", true, true), Colonne(u"B")}, true, 0, 0);
    // Row 1 is cumulable and row 2 is not; with a maximum of 0 neither may show the lit or the
    // inactive picture.
    for (const std::int32_t r : {1, 2}) {
        const TypeInfosCell sans = Cellule(Destination, u"2", r);
        EXPECT_FALSE(AvecImage(sans.FLeftElementInfos, u"Sigma"));
        EXPECT_FALSE(AvecImage(sans.FLeftElementInfos, u"SigmaInactif"));
    }
}

TEST_F(FicheChoixColonnes, UneColonneCacheeNestJamaisCumulee) {
    // A cumulated column hidden while the one after it can take its place.
    TFicheCPChoixColonne& f = Construire(
        {Colonne(u"A", true, true), Colonne(u"B", true, true), Colonne(u"C")}, true, 1, 3);
    // The starting point has to be A alone, or the passing of the cumul to B below would prove
    // nothing.
    ASSERT_EQ(f.GetColonnesCumulees(), (Noms{u"A"}));
    Selectionner(f.Transfert()->SkinListeDestination(), {1});
    f.Transfert()->TransfererSelectionVersOrigine();
    EXPECT_EQ(Cote(Origine), (Noms{u"A"}));
    // The number of cumuls stays at 1 and applies to whatever is now first among the shown
    // columns, which is B.
    EXPECT_EQ(f.GetColonnesCumulees(), (Noms{u"B"}));
    // Read on the hidden side, where A is now row 1: it has lost its level picture along with its
    // cumul.
    EXPECT_TRUE(Cellule(Origine, u"2", 1).FRightElementInfos.empty());

    // Hiding the only cumulated column when the next shown is not
    // cumulable is refused.
    TFicheCPChoixColonne& g = Construire({Colonne(u"A", true, true), Colonne(u"C")}, true, 1, 3);
    Selectionner(g.Transfert()->SkinListeDestination(), {1});
    g.Transfert()->TransfererSelectionVersOrigine();
    // Hiding A would bring C to the top with one cumul asked for. Although zero is allowed here,
    // the number is not lowered to let the move through: the transfer itself is dropped.
    EXPECT_EQ(Cote(Destination), (Noms{u"A", u"C"}));
}

TEST_F(FicheChoixColonnes, LeTexteGlisseEstEchappe) {
    TypeDescriptifColonne d = Colonne(u"A");
    // A title containing markup characters, to tell text that is shown as written from text that
    // is interpreted.
    d.LibelleLong = u"<b>Moyenne</b>";
    TFicheCPChoixColonne& f = Construire({d}, true, 0, 0);
    TVXSkinTransfert* t = f.Transfert();
    // The handler must be set before it is called on the next line.
    ASSERT_TRUE(t->SurInfoDragDestination);
    const String texte = t->SurInfoDragDestination(t, 0, 0);
    // "<b>" has to arrive as "&lt;b&gt;", so that the drag hint shows the characters themselves;
    // the raw tag must be absent, not merely accompanied by an escaped copy.
    EXPECT_NE(texte.find(u"&lt;b&gt;Moyenne"), String::npos) << Utf16VersUtf8(texte);
    EXPECT_EQ(texte.find(u"<b>"), String::npos);
}

TEST_F(FicheChoixColonnes, LaFabriqueTraduitLesParametresDeLaListe) {
    const RefPtr<TInstanciateurFicheCPColonne> fabrique(Creer<TInstanciateurFicheCPColonne>());

    // The list's count, value and option are N, the maximum and "no
    // cumul allowed"; its default-layout action shows the button.
    int parDefaut = 0;
    TypeParametresFicheCPColonne p;
    p.Descriptifs = {Colonne(u"A", true, true), Colonne(u"B", true, true)};
    p.Titre = u"Personnalisation";
    // An Option of 0 refuses zero cumuls, so the 0 given here is raised to 1, which is what the
    // form and the interface both report below.
    p.Nombre = 0;
    p.Valeur = 2;
    p.Option = 0;
    // Captures the counter by reference. The counter is declared before the dialog, so it outlives
    // the dialog and its button.
    p.ActionParDefaut = [&] { ++parDefaut; };
    const RefPtr<IFicheCPColonne> dialogue = fabrique->CreerFiche(nullptr, p);
    // Gets from the interface to the form behind it, to reach the buttons and limits that the test
    // checks directly.
    TFicheCPChoixColonne* f = TInstanciateurFicheCPColonne::Fiche(dialogue.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetNombreCumulsMax(), 2);
    EXPECT_EQ(f->GetNombreCumuls(), 1);
    EXPECT_EQ(dialogue->Nombre(), 1);
    EXPECT_TRUE(f->BtnLargeursParDefaut->Visible());
    f->BtnLargeursParDefaut->Click();
    EXPECT_EQ(parDefaut, 1);
}

// --- From a selection list's key button --------------------------------------------------

class ChoixColonnesDepuisListe : public FicheChoixColonnes {
protected:
    ChoixColonnesDepuisListe()
        : Forme(tests::OuvrirFormeEssai(96, {0, 0, 400, 600})),
          Contenu(Creer<tests::TContenuEssai>()),
          Stock(Creer<TImplPersistanceColonnes>()) {
        // The factory is global, not tied to this fixture, so it has to be in place before the key
        // button is clicked and taken away again in the destructor.
        InstanciateurFicheCPColonneGlobal() =
            RefPtr<IInstanciateurFicheCPColonne>(Creer<TInstanciateurFicheCPColonne>());
        Liste = TListeSelec::Create(Forme.get(), nullptr);
        Liste->SetParent(Forme.get());
        Liste->SetBounds(0, 0, 300, 400);
        // The columns are numbered 0 to 3 and named A to D, so an order of 1, 0, 2, 3 in the tests
        // reads B, A, C, D.
        Liste->DefinirColonnes({0, 1, 2, 3}, {80, 80, 80, 80}, {}, {u"A", u"B", u"C", u"D"});
        // With its layout store, the list shows the key button.
        Liste->SetPersistanceColonnes(RefPtr<IPersistanceColonnes>(Stock.get()), true, u"Colonnes",
                                      false);
        Contenu->NbLignes = 3;
        // An EXPECT, because an ASSERT cannot be used in a constructor.
        EXPECT_TRUE(Liste->SetContenu(Contenu.get(), {cSelecAvecColonnesManuelles}));
    }
    // Runs before the base destructor: the global factory is cleared first, then the form is
    // closed, and after that the base withdraws the message stack.
    ~ChoixColonnesDepuisListe() override {
        InstanciateurFicheCPColonneGlobal().reset();
        tests::FermerFormeEssai(Forme);
    }
    // Looks for a dialog that is visible, not merely alive, so one that has been closed but not
    // yet deleted is not taken for an open one.
    static TFicheCPChoixColonne* Ouverte() {
        for (TCustomForm* f : FormesVivantes())
            if (auto* c = dynamic_cast<TFicheCPChoixColonne*>(f); c && c->Visible()) return c;
        return nullptr;
    }
    // At the dialog: A moved below B, C hidden, then AFin's button.
    void Jouer(bool AValider) {
        // Must be set up before the button is clicked: that click does not return until the dialog
        // closes, so the gestures have to run from a timer inside the dialog's own event loop.
        QTimer::singleShot(0, [this, AValider] {
            TFicheCPChoixColonne* f = Ouverte();
            // Left false when no dialog is found, so a click that opened nothing makes the test
            // fail instead of passing unnoticed.
            Vue = f != nullptr;
            if (!f) return;
            TVXSkinTransfert* t = f->Transfert();
            Selectionner(t->SkinListeDestination(), {1});
            t->DeplacerSelection(1);
            // The first move has left B, A, C, D, so row 3 is C.
            Selectionner(t->SkinListeDestination(), {3});
            t->TransfererSelectionVersOrigine();
            (AValider ? f->BtnFermer : f->BtnAnnuler)->Click();
        });
        // If the gestures did not close the dialog, this does after two seconds. It captures
        // nothing from the fixture, and does nothing when no dialog is open.
        QTimer::singleShot(2000, [] {
            if (TFicheCPChoixColonne* f = Ouverte()) f->Close();  // never hang
        });
    }

    std::unique_ptr<TForm> Forme;
    RefPtr<tests::TContenuEssai> Contenu;
    RefPtr<TImplPersistanceColonnes> Stock;
    // Not deleted by the fixture: the list was created with Forme as its owner and parent.
    TListeSelec* Liste = nullptr;
    bool Vue = false;
};

TEST_F(ChoixColonnesDepuisListe, ValiderReordonneLesColonnes) {
    Jouer(true);
    // Returns once the dialog has been closed by the timer, so the checks that follow see the
    // final state.
    Liste->ListeChoix->GetBouton(bCle)->Click();
    EXPECT_TRUE(Vue);
    // The full order still includes C as number 2, while the displayed columns leave it out:
    // hiding a column does not remove it from the list.
    EXPECT_EQ(Liste->GetColonnes(), (std::vector<std::int32_t>{1, 0, 2, 3}));
    EXPECT_EQ(Liste->GetColonnesAffichees(), (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_FALSE(Liste->ListeChoix->EstColonneVisibleParNom(u"C"));
    // Ranks start at 1, so B is now the first column.
    EXPECT_EQ(Liste->ListeChoix->GetRangColonneParNom(u"B"), 1);
    // Validating also writes the layout to the store, which the cancelled run below must leave
    // empty.
    EXPECT_FALSE(Stock->EstVide());
    EXPECT_EQ(Ouverte(), nullptr);
}

TEST_F(ChoixColonnesDepuisListe, AnnulerNeChangeRien) {
    // The same gestures as in the validated run, so the button pressed is the one difference
    // between the two.
    Jouer(false);
    Liste->ListeChoix->GetBouton(bCle)->Click();
    EXPECT_TRUE(Vue);
    EXPECT_EQ(Liste->GetColonnes(), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Liste->GetColonnesAffichees(), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(Liste->ListeChoix->EstColonneVisibleParNom(u"C"));
    EXPECT_EQ(Liste->ListeChoix->GetRangColonneParNom(u"A"), 1);
    EXPECT_TRUE(Stock->EstVide()) << "nothing saved";
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// A decorator whose control it owns, and the notifications it received.
class TDecorateurEssai : public Implements<TObjetInterfacable, IDecorateurChoixColonne> {
public:
    // The panel is created without an owner and kept by the decorator, so a form that takes it in
    // must release it without deleting it. The alignment decides on which side of the lists it is
    // placed.
    TDecorateurEssai(TAlign AAlign, bool ANotification)
        : Controle(std::make_unique<TVXSkinPanel>(nullptr)), FNotification(ANotification) {
        Controle->SetAlign(AAlign);
        Controle->SetHeight(30);
    }
    TControl* GetControle() override { return Controle.get(); }
    bool AvecNotification() override { return FNotification; }
    void Notifier(std::span<const String> ANoms, std::int32_t ANombreCumuls) override {
        // The names are copied into a vector, because a span merely points at the caller's memory
        // and the tests read them later.
        Recus.emplace_back(Noms(ANoms.begin(), ANoms.end()), ANombreCumuls);
    }
    std::unique_ptr<TVXSkinPanel> Controle;
    std::vector<std::pair<Noms, std::int32_t>> Recus;

private:
    bool FNotification;
};

// Columns "<name>1" to "<name><max>", one per level; Memoriser and Annuler
// keep and give back the value.
class TUtilitaireNiveaux
    : public Implements<TObjetInterfacable, IUtilitaireAffichageColonneDynamique> {
public:
    TUtilitaireNiveaux(String ANom, String ALibelle, std::int32_t AMax, std::int32_t AValeur)
        : FNom(std::move(ANom)), FLibelle(std::move(ALibelle)), FMax(AMax), FValeur(AValeur) {}
    String GetTitreLong(const String& ANom) override { return u"Niveau " + ANom; }
    String GetTitreCourt(const String& ANom) override { return ANom; }
    TGraphic* GetImage(const String&) override { return nullptr; }
    std::int32_t GetLargeur(const String&) override { return 60; }
    String GetChaineLargeurInitiale(const String&) override { return {}; }
    String GetHintTitre(const String& ANom) override { return u"Bulle " + ANom; }
    bool GetToujoursVisible(const String&) override { return false; }
    bool GetVisibleParDefaut(const String&) override { return true; }
    bool GetEditable(const String&) override { return false; }
    std::int32_t GetValeurMax() override { return FMax; }
    std::int32_t GetValeur() override { return FValeur; }
    // Gives the levels between the old and new values, in either direction. From 1 to 3 it lists
    // levels 2 and 3; from 3 to 0 it lists 1, 2 and 3; an unchanged value gives none.
    std::vector<String> GetNomsColonnes(std::int32_t AValeur) override {
        std::vector<String> noms;
        for (std::int32_t n = std::min(AValeur, FValeur) + 1; n <= std::max(AValeur, FValeur); ++n)
            noms.push_back(FNom + Format(u"%d", {n}));
        // Stored after the loop, which still needs the old value to find the range.
        FValeur = AValeur;
        return noms;
    }
    // Memoriser must have been called before, or the value becomes the -1 that FMemorise starts
    // with.
    void Annuler() override { FValeur = FMemorise; }
    void Memoriser() override { FMemorise = FValeur; }
    String GetLibelleCombo() override { return FLibelle; }

private:
    String FNom, FLibelle;
    std::int32_t FMax, FValeur, FMemorise = -1;
};

TEST_F(FicheChoixColonnes, UnDecorateurEnBasSEmpileSurLePiedEtSuitLesChangements) {
    RefPtr<TDecorateurEssai> decorateur(Creer<TDecorateurEssai>(alBottom, true));
    Fiche.reset(CreerVXForm<TFicheCPChoixColonne>(nullptr));
    // Set before the display is built, so the decorator also hears about the initial state, which
    // is checked below before any gesture.
    Fiche->SetDecorateur(decorateur);
    TFicheCPChoixColonne& f = *Fiche;
    f.ConstruireAffichage(std::vector{Colonne(u"A", true, true), Colonne(u"B"), Colonne(u"C")}, 0,
                          u"", true, 1, 3, false);
    f.SetClientSize(467, 424);
    EXPECT_EQ(decorateur->Controle->Parent(), &f);
    // Over the footer, under the lists.
    EXPECT_EQ(decorateur->Controle->Top() + decorateur->Controle->Height(),
              f.PanelPiedDePage->Top());
    EXPECT_LE(f.Transfert()->Top() + f.Transfert()->Height(), decorateur->Controle->Top());
    ASSERT_FALSE(decorateur->Recus.empty());
    // The last notice is compared, not their number, so it does not matter how many were sent
    // while the form was being built.
    EXPECT_EQ(decorateur->Recus.back(), (std::pair{Noms{u"A", u"B", u"C"}, 1}));

    Selectionner(f.Transfert()->SkinListeDestination(), {2});
    f.Transfert()->TransfererSelectionVersOrigine();
    // The notice lists the names still shown, and the number of cumuls goes with it even when it
    // has not changed.
    EXPECT_EQ(decorateur->Recus.back(), (std::pair{Noms{u"A", u"C"}, 1}));

    // Taken out, the control leaves the form and nothing more is told.
    const std::size_t recus = decorateur->Recus.size();
    f.RetirerDecorateur();
    EXPECT_EQ(decorateur->Controle->Parent(), nullptr);
    // B is brought back after the removal: a change that would have sent a notice before.
    Selectionner(f.Transfert()->SkinListeOrigine(), {1});
    f.Transfert()->TransfererSelectionVersDestination();
    EXPECT_EQ(decorateur->Recus.size(), recus);
}

TEST_F(FicheChoixColonnes, UnDecorateurEnHautSousLesCumulsEtSansNotificationLaFicheSeule) {
    RefPtr<TDecorateurEssai> decorateur(Creer<TDecorateurEssai>(alTop, false));
    Fiche.reset(CreerVXForm<TFicheCPChoixColonne>(nullptr));
    int changements = 0;
    // Set before building, so changes made during construction count too. The counter is a local
    // captured by reference, and the form is destroyed before the test ends.
    Fiche->OnChangement = [&] { ++changements; };
    Fiche->SetDecorateur(decorateur);
    Fiche->ConstruireAffichage(std::vector{Colonne(u"A", true, true), Colonne(u"B")}, 0, u"", true,
                               1, 3, false);
    Fiche->SetClientSize(467, 424);
    EXPECT_EQ(decorateur->Controle->Top(),
              Fiche->GB_DefinitionCumul->Top() + Fiche->GB_DefinitionCumul->Height());
    // A decorator that declines notices receives none, while the form's own change event still
    // fires.
    EXPECT_TRUE(decorateur->Recus.empty());
    EXPECT_GT(changements, 0);
    // The form goes first: the decorator's control is not freed with it.
    Fiche.reset();
    // A parent pointer left behind would refer to a destroyed form; it must be null while the
    // panel itself lives on.
    EXPECT_EQ(decorateur->Controle->Parent(), nullptr);
}

TEST_F(FicheChoixColonnes, LesCombosDynamiquesAjoutentEtRetirentLeursColonnes) {
    // The first utility starts at 1 of 3 and has a label; the second has an empty one, which
    // leaves it without a combo.
    const std::vector<RefPtr<IUtilitaireAffichageColonneDynamique>> utilitaires{
        Creer<TUtilitaireNiveaux>(u"Niv", u"Niveaux de regroupement :", 3, 1),
        Creer<TUtilitaireNiveaux>(u"Sans", u"", 2, 0)};
    // Fiche takes ownership on the next line; this pointer is kept for the members that the base
    // type does not have.
    auto* dynamique = CreerVXForm<TFicheCPChoixColonneDynamique>(nullptr, utilitaires);
    Fiche.reset(dynamique);
    // Niv1 is among the given columns because the utility starts at 1: the two have to agree at
    // the start.
    dynamique->ConstruireAffichage(std::vector{Colonne(u"A"), Colonne(u"Niv1")}, 0, u"", true, 0, 0,
                                   false);
    // Only the utility with a label has a combo: 0 to its maximum, on its
    // value.
    ASSERT_EQ(dynamique->CombosDynamiques().size(), 1u);
    TVXComboBox& combo = *dynamique->CombosDynamiques()[0];
    EXPECT_EQ(TextesCombo(combo), (Noms{u"0", u"1", u"2", u"3"}));
    EXPECT_EQ(combo.ItemIndex(), 1);
    // Its caption before it.
    ASSERT_EQ(combo.Parent()->ControlCount(), 2);
    // The panel's two children may come in either order, so the caption is whichever one is not
    // the combo.
    const TControl* libelle = combo.Parent()->Controls(0) == &combo ? combo.Parent()->Controls(1)
                                                                    : combo.Parent()->Controls(0);
    EXPECT_EQ(libelle->Left() + libelle->Width() + libelle->Margins().Right, combo.Left());

    // From 1 to 3, two columns are added; Niv1 is already there and must not appear twice.
    Choisir(combo, 3);
    EXPECT_EQ(Cote(Destination), (Noms{u"A", u"Niv1", u"Niv2", u"Niv3"}));
    const TypeDescriptifColonne* d = dynamique->Modele().Descriptif(u"Niv3");
    ASSERT_NE(d, nullptr);
    // Title and hint come from the utility, which builds them from the name.
    EXPECT_EQ(d->LibelleLong, u"Niveau Niv3");
    EXPECT_EQ(d->Hint, u"Bulle Niv3");
    EXPECT_EQ(Cellule(Destination, u"2", 4).FTexte, u"Niveau Niv3");

    // From 3 to 0, the three levels go, including the one given at the start. They are removed
    // outright, not moved to the hidden side, so the result does not mention them either.
    Choisir(combo, 0);
    EXPECT_EQ(Cote(Destination), (Noms{u"A"}));
    EXPECT_TRUE(Cote(Origine).empty());
    Choix choix;
    dynamique->GetResultat(choix);
    EXPECT_EQ(choix, (Choix{{u"A", true}}));
    // Back to two: the first level returns with the second.
    Choisir(combo, 2);
    EXPECT_EQ(Cote(Destination), (Noms{u"A", u"Niv1", u"Niv2"}));

    // Cancelled, every utility is back at its value of the start.
    dynamique->BtnAnnuler->Click();
    // The combo was last set to 2, so a 1 here shows that the memorised value was given back.
    EXPECT_EQ(utilitaires[0]->GetValeur(), 1);
}

TEST(InstanciateurChoixColonnes, LaVarianteDynamiqueEstFaiteParLaFabrique) {
    const std::vector<RefPtr<IUtilitaireAffichageColonneDynamique>> utilitaires{
        Creer<TUtilitaireNiveaux>(u"Niv", u"Niveaux :", 2, 0)};
    RefPtr<TInstanciateurFicheCPColonne> fabrique(Creer<TInstanciateurFicheCPColonne>());
    TypeParametresFicheCPColonne p;
    p.Descriptifs = {Colonne(u"A")};
    RefPtr<IFicheCPColonne> dialogue = fabrique->CreerFicheDynamique(nullptr, p, utilitaires);
    // The factory hands back the base type; the cast gives null if the plain dialog was made
    // instead of the dynamic one.
    auto* fiche = dynamic_cast<TFicheCPChoixColonneDynamique*>(
        TInstanciateurFicheCPColonne::Fiche(dialogue.get()));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->CombosDynamiques().size(), 1u);
    // The utility stands at 0, so no level column joins A although its maximum is 2.
    EXPECT_EQ(fiche->GetNomsColonnesAffichees(), (Noms{u"A"}));
}

}  // namespace
}  // namespace vx
