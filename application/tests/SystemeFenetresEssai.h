/*
 * Stands in for real windows when code that closes them is tested. A test fills the public fields,
 * puts the windows in the lists of the system object, then reads what was done from the Actions
 * texts. The getters only read those fields, and the acting methods mostly just add a text, so a
 * window masked or cancelled here keeps its state. Each window and the system have their own
 * Actions, so order is known within one journal but not across them.
 */
#pragma once
// A window system for the tests: windows described by the test, and every
// closing action noted per window.

#include <string>
#include <vector>

#include "application/fenetres/SystemeFenetres.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx::tests {

class TFenetreEssai : public Implements<TObjetInterfacable, IFenetre> {
public:
    TFenetreEssai(THandleFenetre AHandle, String AClasse, bool AEstFiche = false)
        : Handle(AHandle), Classe(std::move(AClasse)), Fiche(AEstFiche) {}
    THandleFenetre GetHandle() override { return Handle; }
    String GetNomClasse() override { return Classe; }
    String GetTitre() override { return Titre; }
    bool EstFiche() override { return Fiche; }
    bool AUnParent() override { return Parent; }
    bool EstVisible() override { return Visible; }
    bool GetVisibleDeclare() override { return VisibleDeclare; }
    // Changes the declared visibility alone: Visible keeps its value, so the two can differ after
    // a call.
    void SetVisibleDeclare(bool AVisible) override {
        VisibleDeclare = AVisible;
        Actions.push_back(AVisible ? "Visible" : "Invisible");
    }
    THandleFenetre GetProprietaire() override { return Proprietaire; }
    bool EstFicheHabillee() override { return Habillee; }
    void SignalerFermetureForcee() override { Actions.push_back("FermetureForcee"); }
    void AnnulerMode() override { Actions.push_back("AnnulerMode"); }
    bool EstModale() override { return Modale; }
    void SetResultatModal(std::int32_t AResultat) override {
        Actions.push_back("ResultatModal " + std::to_string(AResultat));
    }
    void Masquer() override { Actions.push_back("Masquer"); }
    // Refuses, and notes nothing, unless the test has set Dialogue; with it set, a result of 2 is
    // noted as "EndDialog 2".
    bool TerminerDialogue(std::int32_t AResultat) override {
        if (!Dialogue) return false;
        Actions.push_back("EndDialog " + std::to_string(AResultat));
        return true;
    }
    // The last argument is dropped, so a test cannot check it: message 16 with a first argument of
    // 0 gives "Message 16 0".
    void PosterMessage(std::uint32_t AMessage, std::uintptr_t AWParam, std::intptr_t) override {
        Actions.push_back("Message " + std::to_string(AMessage) + " " + std::to_string(AWParam));
    }

    THandleFenetre Handle;
    String Classe;
    bool Fiche;
    String Titre;
    bool Parent = false;
    bool Visible = true;
    bool VisibleDeclare = true;
    THandleFenetre Proprietaire = 0;
    bool Habillee = false;
    bool Modale = false;
    bool Dialogue = false;
    std::vector<std::string> Actions;
};

class TSystemeFenetresEssai : public Implements<TObjetInterfacable, ISystemeFenetres> {
public:
    THandleFenetre GetFichePrincipale() override { return Principale; }
    THandleFenetre GetFenetreApplication() override { return FenetreApplication; }
    std::vector<RefPtr<IFenetre>> GetFiches() override { return Fiches; }
    std::vector<RefPtr<IFenetre>> GetFenetresThreadPrincipal() override { return Thread; }
    std::vector<RefPtr<IFenetre>> GetFenetresBureau() override { return Bureau; }
    void FermerMenus() override { Actions.push_back("EndMenu"); }
    void AnnulerBulle() override { Actions.push_back("CancelHint"); }
    // Noted here and not on the window, whose own AnnulerMode is not called; the handle tells
    // which form was meant.
    void AnnulerModeFiche(THandleFenetre AFiche) override {
        Actions.push_back("AnnulerMode " + std::to_string(AFiche));
    }
    bool FenetreModaleOuverte() override { return Modale; }
    bool ListeDeroulanteOuverte() override { return ListeDeroulante; }
    // Every call is noted, but only the first one after EnSaisie is set answers true: exchange
    // returns the old value and clears it.
    bool SortirSiEnSaisie() override {
        Actions.push_back("SortirSiEnSaisie");
        return std::exchange(EnSaisie, false);
    }

    THandleFenetre Principale = 0;
    THandleFenetre FenetreApplication = 0;
    std::vector<RefPtr<IFenetre>> Fiches;
    std::vector<RefPtr<IFenetre>> Thread;
    std::vector<RefPtr<IFenetre>> Bureau;
    bool Modale = false;
    bool ListeDeroulante = false;
    bool EnSaisie = false;
    std::vector<std::string> Actions;
};

}  // namespace vx::tests
