// The identity a server's peer announces: what one side writes, the other
// reads back whole, and a document that does not say all of it is no
// identity.

#include <gtest/gtest.h>

#include "application/identite/IdentiteProtection.h"
#include "application/identite/InformationApplication.h"
#include "foundation/text/Utf.h"
#include "serialisation/dom/InterfacesDOM.h"

namespace vx::tests {
namespace {

RefPtr<IInformationApplication> Identite() {
    return Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_ServeurHttp,
                                          TypeVersion({2024, 1, 3, 7}), TypePlateforme::linux64,
                                          BELGIQUE, 0);
}

// The document after a trip through its bytes, as a peer carries it.
RefPtr<IDOMDocument> Transmis(IDOMDocument& ADocument) {
    RefPtr<IDOMDocument> recu = CreerDocumentDOM();
    recu->Load(ADocument.Save());
    return recu;
}

TEST(IdentiteProtection, LIdentiteEcriteSeRelitEntiere) {
    RefPtr<IDOMDocument> document = DocumentIdentiteApplication(*Identite());
    RefPtr<IInformationApplication> lue = LireIdentiteApplication(Transmis(*document).get());
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->GetNom(), u"ORVANNE");
    EXPECT_EQ(lue->GetProduit(), PZX_OV);
    EXPECT_EQ(lue->GetGenre(), GAI_ServeurHttp);
    EXPECT_EQ(lue->GetVersion(), TypeVersion({2024, 1, 3, 7}));
    EXPECT_EQ(lue->GetPlateforme(), TypePlateforme::linux64);
    EXPECT_EQ(lue->GetPaysDistribution(), BELGIQUE);
    EXPECT_TRUE(EstMemeApplication(lue.get(), Identite().get(), 4));
}

TEST(IdentiteProtection, UnDocumentIncompletOuHorsBornesNEstPasUneIdentite) {
    const struct {
        const char* Cas;
        const char16_t* Xml;
    } cas[] = {
        {"autre racine", u"<Autre><Nom>X</Nom></Autre>"},
        {"sans pays",
         u"<IdentiteApplication><Nom>X</Nom><Produit>4</Produit><Genre>4</Genre>"
         u"<TypeVersion><Numero>1</Numero></TypeVersion><Plateforme>3</Plateforme>"
         u"</IdentiteApplication>"},
        {"produit hors bornes",
         u"<IdentiteApplication><Nom>X</Nom><Produit>200</Produit><Genre>4</Genre>"
         u"<TypeVersion><Numero>1</Numero></TypeVersion><Plateforme>3</Plateforme>"
         u"<PaysDistribution>0</PaysDistribution></IdentiteApplication>"},
        {"genre illisible",
         u"<IdentiteApplication><Nom>X</Nom><Produit>4</Produit><Genre>web</Genre>"
         u"<TypeVersion><Numero>1</Numero></TypeVersion><Plateforme>3</Plateforme>"
         u"<PaysDistribution>0</PaysDistribution></IdentiteApplication>"},
        {"version illisible",
         u"<IdentiteApplication><Nom>X</Nom><Produit>4</Produit><Genre>4</Genre>"
         u"<TypeVersion><Numero>-1</Numero></TypeVersion><Plateforme>3</Plateforme>"
         u"<PaysDistribution>0</PaysDistribution></IdentiteApplication>"},
    };
    for (const auto& c : cas) {
        RefPtr<IDOMDocument> document = CreerDocumentDOM();
        document->LoadXML(c.Xml);
        EXPECT_FALSE(LireIdentiteApplication(document.get())) << c.Cas;
    }
    EXPECT_FALSE(LireIdentiteApplication(nullptr));
}

}  // namespace
}  // namespace vx::tests
