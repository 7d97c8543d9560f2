// The display settings of the controller entity's users screens: made,
// when the program registered their factory, over the entity, its users
// base and its settings file, owned by the entity as its extension, and
// their list's settings let go before anything else when the entity goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/parametresaffichage/I_FabriqueParametresAffichage.h"
#include "console/tests/ClientControleurEssai.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx::tests {
namespace {

// What a display-settings extension of the tests went through, kept by
// its factory (the extension goes with the entity).
struct TJournalParametresAffichage {
    std::vector<std::string> Evenements;
    // What the entity still held when the list's settings were let go:
    // its machine goes first in its own teardown, its store last in the
    // form's.
    bool MachineEncoreLa = false;
    bool StockageEncoreLa = false;
};

// Registers itself as the entity's extension, as the real one does, and
// notes its release and its end.
class TParametresAffichageNote : public Implements<TObjetInterfacable, IParametresAffichage> {
    VX_CLASSE(TParametresAffichageNote, TObjetInterfacable)

public:
    TParametresAffichageNote(TGestionServeurAdministreClientControleurServeurSecondaire* AEntite,
                             TJournalParametresAffichage& AJournal)
        : Implements(false), FEntite(AEntite), FJournal(AJournal) {
        AEntite->AjouterExtension(&ClasseStatique(), this, true, true, true);
    }
    ~TParametresAffichageNote() override { FJournal.Evenements.push_back("extension libérée"); }

    void LibererParametresListe() override {
        FJournal.Evenements.push_back("liste libérée");
        FJournal.MachineEncoreLa = FEntite->Machine() != nullptr;
        FJournal.StockageEncoreLa = FEntite->StockageParametres() != nullptr;
    }

private:
    TGestionServeurAdministreClientControleurServeurSecondaire* FEntite;
    TJournalParametresAffichage& FJournal;
};

class TFabriqueParametresAffichageNote
    : public Implements<TObjetInterfacable, IFabriqueParametresAffichage> {
public:
    RefPtr<IParametresAffichage> CreerParametresAffichage(
        TEntiteAdministrable* AEntite, const RefPtr<IGestionBaseUtilisateurs>& ABaseUtilisateurs,
        const RefPtr<IPersistanceParametresApplicatif>& APersistance) override {
        ++Appels;
        Entite = AEntite;
        Base = ABaseUtilisateurs.get();
        Persistance = APersistance.get();
        auto* controleur =
            dynamic_cast<TGestionServeurAdministreClientControleurServeurSecondaire*>(AEntite);
        if (!controleur) return nullptr;
        Fait = Creer<TParametresAffichageNote>(controleur, Journal);
        return RefPtr<IParametresAffichage>(Fait);
    }

    int Appels = 0;
    TEntiteAdministrable* Entite = nullptr;
    IGestionBaseUtilisateurs* Base = nullptr;
    IPersistanceParametresApplicatif* Persistance = nullptr;
    TParametresAffichageNote* Fait = nullptr;  // owned by the entity
    TJournalParametresAffichage Journal;
};

class ParametresAffichageControleur : public ClientControleurEssai {
protected:
    ~ParametresAffichageControleur() override {
        Entite = nullptr;
        TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueParametresAffichage::IID);
    }
    void Inscrire() {
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IFabriqueParametresAffichage::IID},
            static_cast<IFabriqueParametresAffichage*>(Fabrique.get()));
    }

    RefPtr<TFabriqueParametresAffichageNote> Fabrique = Creer<TFabriqueParametresAffichageNote>();
};

TEST_F(ParametresAffichageControleur, SansFabriqueInscritePasDExtension) {
    CreerEntite();
    EXPECT_EQ(Entite->ParametresAffichage(), nullptr);
    EXPECT_EQ(Entite->GetExtension<TParametresAffichageNote>(), nullptr);
    Entite = nullptr;
    EXPECT_EQ(Fabrique->Appels, 0);
}

TEST_F(ParametresAffichageControleur, FaiteAvecLEntiteSaBaseEtSonFichier) {
    Inscrire();
    CreerEntite();
    EXPECT_EQ(Fabrique->Appels, 1);
    ASSERT_NE(Fabrique->Fait, nullptr);
    EXPECT_EQ(Fabrique->Entite, static_cast<TEntiteAdministrable*>(Entite.get()));
    ASSERT_NE(Fabrique->Base, nullptr);
    EXPECT_EQ(Fabrique->Base, static_cast<IGestionBaseUtilisateurs*>(Entite->BaseUtilisateurs()));
    ASSERT_NE(Fabrique->Persistance, nullptr);
    EXPECT_EQ(Fabrique->Persistance,
              static_cast<IPersistanceParametresApplicatif*>(Persistance.get()));
    EXPECT_EQ(Entite->ParametresAffichage(), static_cast<IParametresAffichage*>(Fabrique->Fait));
    EXPECT_EQ(Entite->GetExtension<TParametresAffichageNote>(), Fabrique->Fait);
    EXPECT_TRUE(Fabrique->Journal.Evenements.empty());
}

TEST_F(ParametresAffichageControleur, SesReglagesDeListePartentAvantToutLeReste) {
    Inscrire();
    CreerEntite();
    Entite = nullptr;
    const TJournalParametresAffichage& j = Fabrique->Journal;
    // Released once, then freed with the entity's extensions.
    EXPECT_EQ(j.Evenements, (std::vector<std::string>{"liste libérée", "extension libérée"}));
    EXPECT_TRUE(j.MachineEncoreLa);
    EXPECT_TRUE(j.StockageEncoreLa);
}

}  // namespace
}  // namespace vx::tests
