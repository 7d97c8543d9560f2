/*
 * Checks what a selection content answers when little or nothing is overridden, and how those
 * answers shape a list. The first tests call a content directly with a null list, so they cover
 * defaults that need no list state. The later ones take a list from CreerListe, set the content's
 * row count, initial states and callbacks, then hand it over with SetContenu, which must come
 * after that set-up. Options arrive with SetContenu or are swapped later with SetOptions, and the
 * content reads them back from the list passed to each call. The refusal message travels through a
 * registered message stack to a handler that records it.
 */
#include <gtest/gtest.h>

#include "foundation/text/ConversionsTexte.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/listviews/tests/ListeSelecEssai.h"

namespace vx::tests {
namespace {

using Options = TypeOptionsListeSelec;

// The defaults that need no list: what a content that overrides nothing
// answers.
TEST(ContenuSelecDefauts, UnContenuQuiNeDitRienPermetToutEtNeRemplitRien) {
    RefPtr<TContenuSelecSimple> contenu = Creer<TContenuSelecSimple>();
    TLignesSelec coches{1}, decoches;
    // Starts at 7 so that the check after Remplir shows the default leaves the caller's row count
    // alone instead of resetting it to 0.
    std::int32_t lignes = 7;
    EXPECT_TRUE(contenu->Remplir(nullptr, coches, decoches, lignes, false));
    EXPECT_EQ(lignes, 7);
    EXPECT_TRUE(contenu->Valider(nullptr, {}, {}));
    // Read-only and editable are separate answers: this base says true here and true again to
    // EstEditable below. TContenuMinimal, built on TContenuSelec, gets false for the same
    // question.
    EXPECT_TRUE(contenu->EstEnLectureSeule(nullptr, 0, 0));
    EXPECT_TRUE(contenu->EstEnLectureSeule(nullptr, -1, 3));

    EXPECT_TRUE(contenu->AvecCoche(5));
    EXPECT_TRUE(contenu->AvecCoche(-1));
    EXPECT_FALSE(contenu->AvecGrandeCoche(5));
    EXPECT_TRUE(contenu->EstCocheModifiable(5));
    EXPECT_EQ(contenu->GetEtatCocheInitial(nullptr, 5), cEtatDecoche);
    // A row is linked to itself by default, so the answer holds the row asked about and is not
    // empty.
    EXPECT_EQ(contenu->GetLignesLiees(4), (TLignesSelec{4}));
    EXPECT_TRUE(contenu->EstEditable(nullptr, 2, 1));
    EXPECT_TRUE(contenu->AutoriserCreation(nullptr));
    EXPECT_TRUE(contenu->SontCompatibles(nullptr, 1, 2));
    EXPECT_FALSE(contenu->Supprimer(nullptr, {1}));
    EXPECT_EQ(contenu->DeplacerLigne(nullptr, {0, 1}, {0, 2}), -1);
    EXPECT_EQ(contenu->GetLigneDeTexte(nullptr, u"a"), -2);
    EXPECT_EQ(contenu->GetInterfaceurListe(), nullptr);
    EXPECT_EQ(contenu->GetTexteCellule(nullptr, 0, 0), u"");
    EXPECT_FALSE(contenu->GererException(3, std::runtime_error("x")));
    std::uint32_t numero = 9;
    EXPECT_FALSE(contenu->LigneEnNumero(2, numero));
    // The output is reset even though the call answers false: 9 becomes 0, so a caller can't count
    // on its earlier value surviving.
    EXPECT_EQ(numero, 0u);
}

// A box may change when the row has one and it isn't locked. Row 0 meets both conditions, row 1
// fails for want of a box, and row 2 has a box but is locked.
TEST(ContenuSelecDefauts, UneCocheBloqueeOuAbsenteNeSeChangePas) {
    RefPtr<TContenuEssai> contenu = Creer<TContenuEssai>();
    contenu->SurAvecCoche = [](std::int32_t ALigne) { return ALigne != 1; };
    contenu->SurEstCocheBloquee = [](std::int32_t ALigne) { return ALigne == 2; };
    EXPECT_TRUE(contenu->EstCocheModifiable(0));
    EXPECT_FALSE(contenu->EstCocheModifiable(1));
    EXPECT_FALSE(contenu->EstCocheModifiable(2));
}

// The neighbours are plainly the row minus one and plus one. Row 0 gives -1 and 1, so the caller
// has to check both ends against its own row count.
TEST(ContenuSelecDefauts, LesVoisinsNeSontPasBornes) {
    RefPtr<TContenuSelecSimple> contenu = Creer<TContenuSelecSimple>();
    std::int32_t avant = 0, apres = 0;
    contenu->GetLignesVoisines(nullptr, 0, avant, apres);
    EXPECT_EQ(avant, -1);
    EXPECT_EQ(apres, 1);
}

TEST(ContenuSelecDefauts, EstModifieQuandUnDesDeuxEnsemblesNEstPasVide) {
    RefPtr<TContenuSelecSimple> contenu = Creer<TContenuSelecSimple>();
    EXPECT_FALSE(contenu->EstModifie(nullptr, {}, {}));
    EXPECT_TRUE(contenu->EstModifie(nullptr, {3}, {}));
    // Row 0 counts as a change: what matters is whether a set is empty, not the row numbers in it.
    EXPECT_TRUE(contenu->EstModifie(nullptr, {}, {0}));
}

// The default hint is the cell's text for a data row, the title for a title
// row, nothing for the check column; it never forces itself.
TEST(ContenuSelecDefauts, LaBulleEstLeTexteDeLaCelluleOuLeTitre) {
    RefPtr<TContenuEssai> contenu = Creer<TContenuEssai>();
    contenu->Textes[4] = {u"Alpha", u"Beta"};
    contenu->Titres[4] = u"Nom";
    struct Cas {
        std::int32_t Colonne, Ligne;
        String Attendu;
    };
    for (const Cas& c : {Cas{4, 1, u"Beta"}, Cas{4, -1, u"Nom"}, Cas{-1, 1, u""}}) {
        // Starts true so that the false expected below proves the call writes the flag, rather
        // than leaving it as it came.
        bool forcer = true;
        EXPECT_EQ(contenu->GetHintCellule(nullptr, c.Colonne, c.Ligne, forcer), c.Attendu)
            << c.Colonne << ", " << c.Ligne;
        EXPECT_FALSE(forcer);
    }
    EXPECT_EQ(contenu->GetTexteRecherche(nullptr, 4, 0), u"Alpha");
}

// --- Defaults asked with a list ----------------------------------------------------

// The least content a screen writes: it fills, validates and names its
// cells and titles, and answers nothing else.
class TContenuMinimal : public TContenuSelec {
public:
    bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override { return true; }
    bool Remplir(TListeSelec*, TLignesSelec&, TLignesSelec&, std::int32_t& ANbLignes,
                 bool) override {
        // This count is where rows 0, 1 and 2 of the list test come from, and what GetNbLignes
        // answers there. The false returned next doesn't make SetContenu fail.
        ANbLignes = 3;
        return false;
    }
    String GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t ALigne) override {
        return u"Ligne " + IntToStr(ALigne);
    }
    String GetTitreColonne(TListeSelec*, std::int32_t, std::int32_t) override { return u"Nom"; }
};

TEST_F(ListeSelecEssai, UnContenuMinimalDonneUneListeEnLectureSeule) {
    TListeSelec* liste = CreerListe();
    RefPtr<TContenuMinimal> contenu = Creer<TContenuMinimal>();
    ASSERT_TRUE(liste->SetContenu(contenu.get(), {cSelecAvecCheck}));
    // A box on every row, proposed unticked, that may be ticked.
    EXPECT_EQ(liste->GetLignesAvecCoche(), (TLignesSelec{0, 1, 2}));
    EXPECT_EQ(liste->GetLignesCochesEditables(), (TLignesSelec{0, 1, 2}));
    EXPECT_TRUE(liste->GetLignesCochees().empty());
    EXPECT_EQ(liste->GetEtatCoche(1), cEtatDecoche);
    // Nothing is deletable, nothing is read-only by the content's word.
    String message = u"x";
    // The list was given cSelecAvecCheck alone, with no deletion option, hence the refusal. The
    // message starts as "x" to show that it is emptied even then.
    EXPECT_FALSE(contenu->AutoriserSuppression(liste, {0}, message));
    EXPECT_EQ(message, u"");
    EXPECT_FALSE(contenu->Supprimer(liste, {0}));
    EXPECT_FALSE(contenu->EstEnLectureSeule(liste, 0, 0));
    // A hint that fits is the cell's own text, which the list shows only
    // when it does not fit.
    bool forcer = true;
    EXPECT_EQ(contenu->GetHintCellule(liste, 0, 2, forcer), u"Ligne 2");
    EXPECT_FALSE(forcer);
    EXPECT_EQ(contenu->GetHauteurLigne(liste, 0), liste->ListeChoix->DefaultRowHeight());
    EXPECT_EQ(contenu->GetNbLignes(liste), 3);
}

// A handler that shows nothing: it notes each message.
class TMessagesNotes : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    struct Message {
        String Texte, Titre;
        TypeMessageSimple Type;
    };
    std::vector<Message> Messages;

    int AfficherMessage(bool, const String& AMessage, const String& ATitre, TypeMessageSimple AType,
                        TypeBoutonsMessageSimple, TControl*, bool, bool, std::uint8_t,
                        std::uint8_t) override {
        Messages.push_back({AMessage, ATitre, AType});
        // Answers at once as if OK had been chosen, so a test that triggers a message never waits
        // for a user.
        return kResultatOk;
    }
    int AfficherMessageAvecDelai(const String&, const String&, int, TypeMessageSimple,
                                 TypeBoutonsMessageSimple, bool, std::uint8_t,
                                 std::uint8_t) override {
        return kResultatOk;
    }
    int GetIdentifiant() override { return 1; }
};

class ContenuSelecMessages : public ListeSelecEssai {
protected:
    // The handler is created first because the stack is built on it. The stack is then registered
    // under its interface identifier, where code that reports a message can find it.
    void SetUp() override {
        Notes = Creer<TMessagesNotes>();
        Pile = Creer<TPileGestionMessageSimple>(Notes.get());
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(Pile.get()));
    }
    // The registry outlives the fixture, so the entry is taken out here, while Pile and Notes
    // still exist; otherwise later tests would find this one's stack.
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }
    RefPtr<TMessagesNotes> Notes;
    RefPtr<TPileGestionMessageSimple> Pile;
};

TEST_F(ContenuSelecMessages, SansOptionDeSuppressionLaSuppressionEstRefuseeEtDite) {
    TListeSelec* liste = CreerListe();
    struct Cas {
        Options Donnees;
        bool Autorisee;
    };
    // Any one of the three deletion options is enough, while ticking and pencil editing don't
    // grant deletion. Each pass resets the message to "reste", so the empty text is proved for
    // refused and allowed cases alike.
    for (const Cas& c : {Cas{{}, false}, Cas{{cSelecAvecCheck, cSelecEditableCrayon}, false},
                         Cas{{cSelecSupprPoubelle}, true}, Cas{{cSelecSupprAvecInfoFantome}, true},
                         Cas{{cSelecSupprSansInfoFantome}, true}}) {
        liste->SetOptions(c.Donnees);
        String message = u"reste";
        EXPECT_EQ(Contenu->AutoriserSuppression(liste, {1}, message), c.Autorisee);
        EXPECT_EQ(message, u"");
    }
    Contenu->SignalerSuppressionImpossible(liste, {1});
    // Exactly one message also shows that the five AutoriserSuppression calls above reported
    // nothing themselves: refusing and telling the user are separate steps.
    ASSERT_EQ(Notes->Messages.size(), 1u);
    EXPECT_EQ(Notes->Messages[0].Texte, u"La sélection ne peut pas être supprimée.");
    EXPECT_EQ(Notes->Messages[0].Titre, u"Suppression impossible !");
    EXPECT_EQ(Notes->Messages[0].Type, tmsInformation);
}

// Being able to delete isn't enough to drag: cSelecSupprPoubelle allows deletion in the test
// above, yet dragging is refused here until cSelecSupprAvecInfoFantome replaces it.
TEST_F(ListeSelecEssai, GlisserNEstPermisQuAvecLaSuppressionParFantome) {
    TListeSelec* liste = CreerListe();
    liste->SetOptions({cSelecSupprPoubelle});
    EXPECT_FALSE(Contenu->AutoriserGlisser(liste, nullptr, {0, 0}));
    liste->SetOptions({cSelecSupprAvecInfoFantome});
    EXPECT_TRUE(Contenu->AutoriserGlisser(liste, nullptr, {0, 0}));
}

// The general box: unticked while nothing is ticked, ticked when every row
// with a box is, mixed otherwise.
TEST_F(ListeSelecEssai, LaCocheGeneraleResumeLesCoches) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 3;
    // Row 2 has no box and must stay out of the count: ticking 0 and 1 gives the ticked state
    // although the list has three rows, and ticking 0 alone gives the mixed one.
    Contenu->SurAvecCoche = [](std::int32_t ALigne) { return ALigne != 2; };
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck}));
    struct Cas {
        TLignesSelec Coches;
        TypeEtatCoche Attendu;
    };
    for (const Cas& c : {Cas{{}, cEtatDecoche}, Cas{{0}, cEtatMixte}, Cas{{0, 1}, cEtatCoche}}) {
        liste->SetCoches(c.Coches, {});
        EXPECT_EQ(Contenu->GetEtatCocheGeneral(liste), c.Attendu) << c.Coches.size();
    }
}

// Clicks on the general box cycle: nothing -> the content's proposal (or
// every row) -> every row -> the locked ticked rows.
TEST_F(ListeSelecEssai, LaCocheGeneraleProposeLesLignesDeSonCycle) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 4;
    // Row 2 is both proposed ticked and locked, so it appears in every step: alone as the
    // proposal, after the free rows 0, 1 and 3 when all are ticked, and alone again once the free
    // rows are released.
    Contenu->EtatsInitiaux = {cEtatDecoche, cEtatDecoche, cEtatCoche, cEtatDecoche};
    Contenu->SurEstCocheBloquee = [](std::int32_t ALigne) { return ALigne == 2; };
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck}));
    // Holds a row that doesn't exist, to show that the call replaces the contents instead of
    // adding to them.
    TLignesSelec lignes{9};
    ASSERT_TRUE(Contenu->GetLignesCocheGenerale(liste, cEtatDecoche, lignes));
    EXPECT_EQ(lignes, (TLignesSelec{2}));
    ASSERT_TRUE(Contenu->GetLignesCocheGenerale(liste, cEtatMixte, lignes));
    EXPECT_EQ(lignes, (TLignesSelec{0, 1, 3, 2}));
    ASSERT_TRUE(Contenu->GetLignesCocheGenerale(liste, cEtatCoche, lignes));
    EXPECT_EQ(lignes, (TLignesSelec{2}));

    // Without a proposal, every row that may change, then the locked ones.
    Contenu->EtatsInitiaux.clear();
    // The content is set again so that the list starts from the emptied states. Row 2 is still
    // locked but no longer ticked, so it drops out of the result: a locked row keeps its state,
    // whichever it is.
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck}));
    ASSERT_TRUE(Contenu->GetLignesCocheGenerale(liste, cEtatDecoche, lignes));
    EXPECT_EQ(lignes, (TLignesSelec{0, 1, 3}));

    // No general box: nothing proposed, the rows untouched.
    lignes = {7};
    liste->SetOptions({cSelecAvecCheck, cSelecSansCocheGenerale});
    EXPECT_FALSE(Contenu->GetLignesCocheGenerale(liste, cEtatDecoche, lignes));
    EXPECT_EQ(lignes, (TLignesSelec{7}));
}

TEST_F(ListeSelecEssai, CocherLignesPasseLesLignesRefusees) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 4;
    // One state for four rows: row 0 starts ticked and the rows past the end start unticked.
    Contenu->EtatsInitiaux = {cEtatCoche};
    Contenu->SurAutoriserEdition = [](TListeSelec*, std::int32_t ALigne, std::int32_t,
                                      bool& AAutorise) { AAutorise = ALigne != 1; };
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck}));
    // Ticking adds to what is already ticked, and a refused row is skipped without stopping the
    // rest. Row 0 stays from the start, row 1 is refused by the callback, row 3 is ticked, which
    // leaves {0, 3}.
    Contenu->CocherLignes(liste, cEtatCoche, {1, 3});
    EXPECT_EQ(liste->GetLignesCochees(), (TLignesSelec{0, 3}));
    Contenu->CocherLignes(liste, cEtatDecoche, {0, 3});
    EXPECT_TRUE(liste->GetLignesCochees().empty());
}

TEST_F(ListeSelecEssai, ReplierEnSelectionDeCellulesVideLesCellules) {
    TListeSelec* liste = CreerListe();
    Contenu->NbLignes = 3;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecSelectionCellule}));
    TVelmontListe::TGridCellsSelection cellules;
    cellules.push_back(TListCoord{0, 1});
    // Puts the selected cell back before each scenario, since a collapse may have emptied it and
    // the last check needs one cell to keep.
    auto remettre = [&] { liste->ListeChoix->Grille()->SetCellulesSelectionnees(cellules); };
    remettre();
    Contenu->SurDeploiement(liste, true);
    EXPECT_EQ(liste->ListeChoix->Grille()->CellulesSelectionnees().size(), 1u);
    // Expanding kept the cell; collapsing clears it, but just under cSelecSelectionCellule. With
    // the options emptied below, the same call leaves the one cell selected.
    Contenu->SurDeploiement(liste, false);
    EXPECT_TRUE(liste->ListeChoix->Grille()->CellulesSelectionnees().empty());
    liste->SetOptions({});
    remettre();
    Contenu->SurDeploiement(liste, false);
    EXPECT_EQ(liste->ListeChoix->Grille()->CellulesSelectionnees().size(), 1u);
}

}  // namespace
}  // namespace vx::tests
