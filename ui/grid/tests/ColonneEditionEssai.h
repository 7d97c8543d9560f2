#pragma once
// Columns whose in-place edit is scripted, for the tests of the creation
// sequence and of the editing loop: each edit notes the cell it was given
// (and what the grid showed meanwhile) and answers the next scripted pair
// (final key, go on); an exhausted script answers (tvAucune, cancel), so
// that no loop can run forever.

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx::tests {

struct TReponseEdition {
    TypeToucheDeValidation Touche = tvAucune;
    bool Continuer = false;
    bool Lever = false;  // the edit procedure raises instead of answering
};

// What one edit saw.
struct TEditionNotee {
    String Colonne;
    std::int32_t Col = -1, Row = -1;
    bool EnEdition = false;            // the grid's active-cell mark
    TListCoord CelluleEditee{-1, -1};  // the cell the mark names
    TListCoord Courante{-1, -1};       // the grid's current cell
    std::uint8_t ActionsEnAttente = 0;
    TRect RectEdition;
    std::int32_t LeftCol = -1;
};

// The script and the journal, shared by every column of a test.
struct TScriptEdition {
    TVelmontListe* Grille = nullptr;
    std::deque<TReponseEdition> Reponses;
    std::vector<TEditionNotee> Notes;
    // Called inside each edit, after the note is taken.
    std::function<void(const TEditionNotee&)> PendantEdition;

    // "Nom@col,row" for each edit, in order.
    std::vector<std::string> Cellules() const {
        std::vector<std::string> cellules;
        for (const TEditionNotee& note : Notes)
            cellules.push_back(std::string(note.Colonne.begin(), note.Colonne.end()) + "@" +
                               std::to_string(note.Col) + "," + std::to_string(note.Row));
        return cellules;
    }
};

class TColonneScriptee : public TInfoColonne {
public:
    TColonneScriptee(const String& ANom, TScriptEdition& AScript, bool AEditable = true)
        : TInfoColonne(ANom, 60, u""), FScript(AScript), FEditable(AEditable) {
        TitreCourt = ANom;
        TitreLong = ANom;
    }

    // A data row key's cell span (with a data source bound).
    std::map<std::uint32_t, std::int32_t> Spans;

    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        AInfos = TypeInfosCell::CreateStd(Nom, taLeftJustify, u"");
        const auto span = Spans.find(ANumero);
        if (span != Spans.end()) AInfos.ColSpan = span->second;
        return true;
    }
    bool EditableAvecProcedureEdition() override { return FEditable; }
    void SetEditableParProcedure(bool AValue) { FEditable = AValue; }

    void AppliquerProcedureEdition(std::int32_t ACol, std::int32_t ARow,
                                   TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override {
        TEditionNotee note;
        note.Colonne = Nom;
        note.Col = ACol;
        note.Row = ARow;
        if (TVelmontListe* g = FScript.Grille) {
            note.EnEdition = g->EnEdition();
            note.CelluleEditee = g->CelluleEditee();
            note.Courante = g->Current();
            note.ActionsEnAttente = g->ActionsEnAttente();
            note.RectEdition = g->RectEdition();
            note.LeftCol = g->LeftCol();
        }
        FScript.Notes.push_back(note);
        if (FScript.PendantEdition) FScript.PendantEdition(note);
        TReponseEdition reponse;
        if (!FScript.Reponses.empty()) {
            reponse = FScript.Reponses.front();
            FScript.Reponses.pop_front();
        }
        if (reponse.Lever) throw std::runtime_error("edit failed");
        AToucheFinale = reponse.Touche;
        AContinuerEdition = reponse.Continuer;
    }

private:
    TScriptEdition& FScript;
    bool FEditable;
};

}  // namespace vx::tests
