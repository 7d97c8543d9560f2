// The program's factory of display settings on a real controller entity:
// the settings become the entity's extension over its users base and its
// settings file, and what the users list keeps reaches that file.

#include <gtest/gtest.h>

#include "console/parametresaffichage/GestionASParametresAffichages.h"
#include "console/tests/ClientControleurEssai.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx::tests {
namespace {

class FabriqueParametresAffichageOV : public ClientControleurEssai {
protected:
    ~FabriqueParametresAffichageOV() override {
        Entite = nullptr;
        TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueParametresAffichage::IID);
    }
    RefPtr<TFabriqueParametresAffichageOV> Fabrique =
        Creer<TFabriqueParametresAffichageOV>([] { return 96; });
};

TEST_F(FabriqueParametresAffichageOV, LExtensionDeLEntiteEcritSonFichier) {
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IFabriqueParametresAffichage::IID},
        static_cast<IFabriqueParametresAffichage*>(Fabrique.get()));
    CreerEntite();
    auto* parametres = Entite->GetExtension<TGestionASParametresAffichage>();
    ASSERT_NE(parametres, nullptr);
    EXPECT_EQ(Entite->ParametresAffichage(), static_cast<IParametresAffichage*>(parametres));
    ASSERT_NE(parametres->ParametresListe(), nullptr);

    parametres->ChargerSiNecessaire();
    parametres->ParametresListe()->SetAffichageParCumul(true);
    parametres->Sauver();
    Persistance->LireFichier();
    const RefPtr<IDOMNode> avec = Persistance->GetNodeRoot()->SelectSingleNode(
        u"ParamsAffListeUtilisateurs/FamilleAvecCumul");
    ASSERT_TRUE(avec);
    EXPECT_EQ(TXMLUtils::ValeurTexte(avec.get(), u"", u""), u"-1");

    // The entity lets the list's settings go first, then frees the rest.
    Entite = nullptr;
}

}  // namespace
}  // namespace vx::tests
