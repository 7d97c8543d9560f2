#pragma once
// The users screens' modal dialogs against the test server's users
// database: the loop is Qt's, for the dialogs and the client's peer alike;
// message boxes are noted with their titles and questions answered
// Boites->Reponse. What the user does in a dialog is queued before the
// call that shows it, as steps run once the dialog is up:
//
//   Puis([&](TVXSelec& d) { Cliquer(d, 1); d.BoutonValider->Click(); });
//   EXPECT_TRUE(Executer([&] { return SaisirPays(B(), numero); }));
//
// A step that opens an in-place entry is queued with PuisOuvrant: the
// steps after it run inside that entry. A dialog still open after the last
// step is closed and noted in ResteOuvert.

#include <gtest/gtest.h>

#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/tests/SaisieEnPlaceEssai.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/selection/dialogue/VXSelec.h"
#include "ui/window/Fenetres.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/systeme/SystemeFenetresQt.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {

// The boxes noted with their titles; questions answered Reponse.
class TBoitesRepondues : public tests::TBoitesNotees {
public:
    int AfficherMessage(bool AModal, const String& AMessage, const String& ATitre,
                        TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                        TControl* AControle, bool A1, bool A2, std::uint8_t A3,
                        std::uint8_t A4) override {
        TBoitesNotees::AfficherMessage(AModal, AMessage, ATitre, AType, ABoutons, AControle, A1, A2,
                                       A3, A4);
        return AType == tmsConfirmation ? Reponse : kResultatOk;
    }
    int Reponse = kResultatOui;
};

// A click, or with ADouble a double click, in the middle of the grid's
// cell (ACol, ARow), Ctrl held to add the row to the choice. The clicks'
// times grow over the whole process (one counter for every test source):
// two clicks at one time and place are a double click to Qt, also across
// repeated tests. What the click opens (an in-place entry) runs before it
// returns.
inline void CliquerCellule(TVelmontListe* AGrille, std::int32_t ACol, std::int32_t ARow,
                           bool AAjouter = false, bool ADouble = false) {
    static std::uint64_t instant = 100000;
    const TRect r = AGrille->CellRect(ACol, ARow, true);
    const QPoint p{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    const Qt::KeyboardModifiers mod = AAjouter ? Qt::ControlModifier : Qt::NoModifier;
    QWidget* w = AGrille->Widget();
    tests::Souris(w, QEvent::MouseButtonPress, p, instant, Qt::LeftButton, mod);
    tests::Souris(w, QEvent::MouseButtonRelease, p, instant + 10, Qt::LeftButton, mod);
    if (ADouble) {
        tests::Souris(w, QEvent::MouseButtonDblClick, p, instant + 20, Qt::LeftButton, mod);
        tests::Souris(w, QEvent::MouseButtonRelease, p, instant + 30, Qt::LeftButton, mod);
    }
    instant += 2000;
    tests::Pomper();
}

// A click on row ALigne's cell in column AColonne (the first by default) of
// any list, Ctrl held to add the row to the choice.
inline void CliquerCellule(TListeSelec* AListe, std::int32_t ALigne, bool AAjouter = false,
                           std::int32_t AColonne = 0) {
    CliquerCellule(AListe->GetMoteurListe(), AListe->GetColonneGrille(AColonne),
                   AListe->GetLigneGrille(ALigne), AAjouter);
}

// The loop is Qt's (the dialogs are modal), for the client's peer too.
// TDialogue: the class of the dialog the steps act in.
template <class TDialogue>
class TestDialogueServeurUtilisateursDe : public TestServeurEssaiBaseUtilisateurs {
protected:
    TestDialogueServeurUtilisateursDe() {
        BoucleQt = Creer<TBoucleQt>();
        DefinirBouclePrincipale(RefPtr<IBouclePrincipale>(BoucleQt.get()));
        Attente = Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(BoucleQt.get()));
        FSystemeAvant = DefinirSystemeFenetres(CreerSystemeFenetresQt());
        FPile = Creer<TPileGestionMessageSimple>(Boites.get());
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(FPile.get()));
    }
    ~TestDialogueServeurUtilisateursDe() override {
        FEtapes.clear();
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        tests::Pomper();
        DefinirSystemeFenetres(FSystemeAvant);
    }
    std::uint32_t CreerUtilisateur(const String& ANom) {
        std::uint32_t n = 0;
        S<IServiceUtilisateur>()->Creer(u"M.", ANom, u"Jean",
                                        LoginEnEchange(TypeLoginChiffre::Create(ANom)),
                                        {FU_UtilisateurBase}, n);
        return n;
    }

    // AEtape runs in the dialog once the steps before it have returned.
    void Puis(std::function<void(TDialogue&)> AEtape) {
        FEtapes.push_back({std::move(AEtape), false});
    }
    // AEtape opens an entry: the steps after it run inside that entry.
    void PuisOuvrant(std::function<void(TDialogue&)> AEtape) {
        FEtapes.push_back({std::move(AEtape), true});
    }
    // AEtape runs once ACondition holds (looked at every turn, a few
    // seconds at most): a dialog closed by the step before goes away only
    // when its own loop next looks at it.
    void PuisQuand(std::function<bool()> ACondition, std::function<void(TDialogue&)> AEtape) {
        FEtapes.push_back({std::move(AEtape), false, std::move(ACondition)});
    }
    // Runs AChoix (SaisirPays...) with the steps queued; a dialog still
    // open after the last step is cancelled and noted in ResteOuvert.
    bool Executer(const std::function<bool()>& AChoix) {
        ResteOuvert = false;
        FAttentes = 0;
        ++FExecution;
        Prevoir();
        const bool r = AChoix();
        // What this run left scheduled does nothing in the next one.
        ++FExecution;
        FEtapes.clear();
        return r;
    }

    // --- Verbs (inside the dialog) -----------------------------------------------------
    static TDialogue* Dialogue() {
        for (TCustomForm* f : FormesVivantes())
            if (auto* d = dynamic_cast<TDialogue*>(f); d && d->Visible()) return d;
        return nullptr;
    }
    // The rows' texts of column AColonne.
    static std::vector<String> Textes(TDialogue& D, std::int32_t AColonne) {
        std::vector<String> t;
        for (std::int32_t i = 0; i < D.FListe->GetNbLignes(); ++i)
            t.push_back(D.FListe->GetContenu()->GetTexteCellule(D.FListe, AColonne, i));
        return t;
    }
    // A click on row ALigne's first cell, Ctrl held to add it to the choice.
    void Cliquer(TDialogue& D, std::int32_t ALigne, bool AAjouter = false) {
        CliquerCellule(D.FListe, ALigne, AAjouter);
    }
    // The row of the list that shows ANom in column AColonne.
    static std::int32_t Ligne(TDialogue& D, const String& ANom, std::int32_t AColonne = 1) {
        const std::vector<String> t = Textes(D, AColonne);
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i] == ANom) return static_cast<std::int32_t>(i);
        ADD_FAILURE() << "no row " << Utf16VersUtf8(ANom);
        return -1;
    }
    // The field of the entry in progress.
    static QWidget* Champ() {
        const auto champ = TSingletonGestionSaisies::ControleEnSaisie();
        IFenetreInscrite* fenetre = champ ? TrouverFenetre(champ->GetHandle()) : nullptr;
        return fenetre ? fenetre->WidgetFenetre() : nullptr;
    }
    // ATexte typed over the entry's text, then Enter: two steps.
    void Saisir(const QString& ATexte) {
        Puis([ATexte](TDialogue&) {
            QWidget* w = Champ();
            ASSERT_NE(w, nullptr) << "no entry open";
            if (auto* e = dynamic_cast<TEdit*>(TWinControl::ControleDeWidget(w))) e->SelectAll();
            if (ATexte.isEmpty())
                tests::Taper(w, Qt::Key_Delete, {});
            else
                tests::TaperTexte(w, ATexte);
        });
        Puis([](TDialogue&) {
            if (QWidget* w = Champ()) tests::Taper(w, Qt::Key_Return, QStringLiteral("\r"));
        });
    }
    // The boxes' titles and texts since the last call.
    std::vector<std::pair<std::string, std::string>> Vues() {
        std::vector<std::pair<std::string, std::string>> v;
        for (const auto& b : Boites->Boites) v.emplace_back(b.Titre, b.Texte);
        Boites->Boites.clear();
        return v;
    }

    RefPtr<TBoucleQt> BoucleQt;
    RefPtr<TBoitesRepondues> Boites = Creer<TBoitesRepondues>();
    bool ResteOuvert = false;

private:
    struct TEtape {
        std::function<void(TDialogue&)> Action;
        bool Ouvrante;
        std::function<bool()> Condition = {};
    };
    void Prevoir() {
        QTimer::singleShot(20, [this, execution = FExecution] {
            if (execution == FExecution) EtapeSuivante();
        });
    }
    void EtapeSuivante() {
        TDialogue* d = Dialogue();
        if (!d) {
            // Not up yet: looked for again, a few seconds at most.
            if (++FAttentes < 200) Prevoir();
            return;
        }
        if (!FEtapes.empty() && FEtapes.front().Condition && !FEtapes.front().Condition() &&
            ++FAttentes < 200) {
            Prevoir();
            return;
        }
        FAttentes = 0;
        if (FEtapes.empty()) {
            if (d->ModalResult() != mrNone) return;
            ResteOuvert = true;
            if (TSingletonGestionSaisies::EstEnSaisie())
                TSingletonGestionSaisies::SortirSiEnSaisie(true);
            d->Close();
            return;
        }
        TEtape etape = std::move(FEtapes.front());
        FEtapes.pop_front();
        // Laid out and painted before the user acts (a loaded machine may
        // show the dialog later than the first turn).
        tests::Pomper();
        if (etape.Ouvrante) Prevoir();
        etape.Action(*d);
        if (!etape.Ouvrante) Prevoir();
    }

    std::deque<TEtape> FEtapes;
    RefPtr<ISystemeFenetres> FSystemeAvant;
    RefPtr<TPileGestionMessageSimple> FPile;
    int FExecution = 0;
    int FAttentes = 0;
};

using TestDialogueServeurUtilisateurs = TestDialogueServeurUtilisateursDe<TVXSelec>;

}  // namespace vx::essai
