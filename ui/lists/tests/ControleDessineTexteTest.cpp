/*
 * Checks the text that a cell holding a drawn control gives for each kind of export. Two small
 * controls stand in for the real ones: one implements IEtatControleDessine and answers with the
 * state given to its constructor, the other has no such interface. TexteStat wraps a control in a
 * cell and asks for its statistics text, which is then compared with the control's state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/controls/dessines/I_EtatControleDessine.h"
#include "ui/lists/InfosCell.h"

namespace vx {
namespace {

// A drawn control that tells its state as the real ones do.
class TControleEtatEssai : public Implements<TDrawControl, IEtatControleDessine> {
public:
    // The state is fixed here and returned unchanged by the overrides. The base gets null
    // pointers, which is enough since these tests draw nothing.
    TControleEtatEssai(TypeGenre AGenre, bool ACoche, std::vector<String> AEnfonces = {},
                       String ATexte = {})
        : Implements(nullptr, nullptr, nullptr, false, 0),
          FGenre(AGenre),
          FCoche(ACoche),
          FEnfonces(std::move(AEnfonces)),
          FTexte(std::move(ATexte)) {}

    void Dessiner() override {}
    int MesurerLargeurNaturelle() override { return 10; }
    TypeGenre Genre() override { return FGenre; }
    bool EstCoche() override { return FCoche; }
    std::vector<String> CaptionsBoutonsEnfonces() override { return FEnfonces; }
    String TexteAffiche() override { return FTexte; }

private:
    TypeGenre FGenre;
    bool FCoche;
    std::vector<String> FEnfonces;
    String FTexte;
};

// Derives from TDrawControl alone, so a cell that looks for the state interface on it finds none.
class TControleMuetEssai : public TDrawControl {
public:
    TControleMuetEssai() : TDrawControl(nullptr, nullptr, nullptr, false, 0) {}
    void Dessiner() override {}
    int MesurerLargeurNaturelle() override { return 10; }
};

// The cell receives a bare pointer, so the control must outlive this call. The alignments have no
// bearing on the text.
String TexteStat(TDrawControl* AControle) {
    return TypeInfosCell::CreateDrawControl(AControle, taCenter, vaCenter).ToString(iceStat);
}

TEST(ToStringControleDessine, LesStatistiquesDisentLEtatDuControle) {
    using E = IEtatControleDessine;
    struct Cas {
        const char* Nom;
        TControleEtatEssai Controle;
        String Attendu;
    };
    // Each kind uses its own part of the state: the group joins its pressed captions in brackets,
    // boxes and radios turn the tick into a symbol, lists and switches give their text. The last
    // row has both a tick and a text and still gives nothing, because its kind is gcdAutre.
    Cas cas[] = {
        {"groupe", {E::gcdGroupeBoutons, false, {u"Lun", u"Mer"}}, u"[Lun][Mer]"},
        {"groupe sans bouton enfoncé", {E::gcdGroupeBoutons, false}, u""},
        // The check box's symbols are deliberately the reverse of what one
        // would guess: an open square for a ticked box.
        {"case cochée", {E::gcdCaseACocher, true}, u"\u25A1"},
        {"case vide", {E::gcdCaseACocher, false}, u"\u25A0"},
        {"radio choisi", {E::gcdBoutonRadio, true}, u"\u25CF"},
        {"radio libre", {E::gcdBoutonRadio, false}, u"\u25CB"},
        {"liste", {E::gcdListeDeroulante, false, {}, u"Choix 2"}, u"Choix 2"},
        {"interrupteur", {E::gcdInterrupteur, true, {}, u"Oui"}, u"Oui"},
        {"autre", {E::gcdAutre, true, {}, u"rien"}, u""},
    };
    // A non-const reference: the state methods are not const, and TexteStat takes the address of
    // the control held in the table.
    for (Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(TexteStat(&c.Controle), c.Attendu);
    }
}

TEST(ToStringControleDessine, SeulesLesStatistiquesOntUnTexte) {
    // A ticked box does give a symbol in the statistics, so the empty results below come from the
    // export kind and not from an empty state.
    TControleEtatEssai caseCochee(IEtatControleDessine::gcdCaseACocher, true);
    const TypeInfosCell cellule = TypeInfosCell::CreateDrawControl(&caseCochee, taCenter, vaCenter);
    EXPECT_EQ(cellule.ToString(iceDefault), u"");
    EXPECT_EQ(cellule.ToString(iceParseur), u"");
    EXPECT_EQ(cellule.ToString(iceCsv), u"");
}

TEST(ToStringControleDessine, UnControleSansEtatOuAbsentNeDonneRien) {
    TControleMuetEssai muet;
    EXPECT_EQ(TexteStat(&muet), u"");
    // A null control is accepted both when the cell is made and when its text is asked for.
    EXPECT_EQ(TexteStat(nullptr), u"");
}

}  // namespace
}  // namespace vx
