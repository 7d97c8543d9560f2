#include <gtest/gtest.h>

#include "serialisation/metainfo/ObjetSerialisable.h"
#include "serialisation/tests/ObjetsEssai.h"
#include "serialisation/xml/SerialisationXml.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {
namespace {

// An object with its own XML layout: one child element.
class TObjetXmlEssai : public Implements<TObjetSerialisable, IFSSerialisableXml> {
    VX_CLASSE(TObjetXmlEssai, TObjetSerialisable)

public:
    using Implements<TObjetSerialisable, IFSSerialisableXml>::Implements;
    RefPtr<IMetaInfoClasse> GetMetaInfoClasse() override {
        return TObjetSerialisable::GetMetaInfoClasse();
    }
    void SerialiserDansXml(IDOMElement* ANoeud) override {
        TXMLUtils::AjouterNoeudInt(ANoeud, u"x", X);
    }
    void DeserialiserDepuisXml(IDOMElement* ANoeud) override {
        X = TXMLUtils::ValeurInt(ANoeud, u"x", -1);
    }
    std::int32_t X = 0;
};

void Declarer() {
    TObjetSerialisable::DeclarerMetaInfoClasse<TObjetXmlEssai>();
    essai::DeclarerClassesEssai();
}

TEST(SerialisationXml, ObjectsWriteIntoTheGivenElementAndReadBack) {
    Declarer();
    auto d = TXMLUtils::NouveauDocumentAvecRacine(u"r");
    auto r = d->GetDocumentElement();
    auto* objet = Creer<TObjetXmlEssai>(true);
    objet->X = 42;
    RefPtr<IFSSerialisableXml> i(objet);
    TFSSerialisationXml::SerialiserDansXml(r.get(), i.get());
    EXPECT_EQ(d->GetXml(),
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r "
              u"metainfo=\"TOBJETXMLESSAI\"><x>42</x></r>\n");
    auto lu = Supports<IFSSerialisableXml>(TFSSerialisationXml::DeserialiserDepuisXml(r.get()));
    ASSERT_TRUE(lu);
    EXPECT_NE(lu.get(), i.get());
    EXPECT_EQ(static_cast<TObjetXmlEssai*>(lu.get())->X, 42);
}

TEST(SerialisationXml, NothingInNothingOut) {
    Declarer();
    auto d = TXMLUtils::NouveauDocumentAvecRacine(u"r");
    auto r = d->GetDocumentElement();
    TFSSerialisationXml::SerialiserDansXml(r.get(), nullptr);
    EXPECT_FALSE(r->HasAttribute(u"metainfo"));
    EXPECT_FALSE(TFSSerialisationXml::DeserialiserDepuisXml(r.get()));
    EXPECT_FALSE(TFSSerialisationXml::DeserialiserDepuisXml(nullptr));
}

TEST(SerialisationXml, RefusesObjectsWithoutTheXmlForm) {
    Declarer();
    auto d = TXMLUtils::NouveauDocumentAvecRacine(u"r");
    auto r = d->GetDocumentElement();
    RefPtr<IInterface> sansMetaInfo(static_cast<IAvecConteneur*>(Creer<TObjetInterfacable>()));
    EXPECT_THROW(TFSSerialisationXml::SerialiserDansXml(r.get(), sansMetaInfo.get()),
                 EIntfCastError);
    RefPtr<IFSTout> point(Creer<essai::TPointEssai>());
    EXPECT_THROW(TFSSerialisationXml::SerialiserDansXml(r.get(), point.get()), EIntfCastError);
    // A class without the XML form is made, refused and freed.
    r->SetAttribute(u"metainfo", u"TPOINTESSAI");
    EXPECT_THROW(TFSSerialisationXml::DeserialiserDepuisXml(r.get()), EIntfCastError);
    r->SetAttribute(u"metainfo", u"TINCONNUEXML");
    try {
        TFSSerialisationXml::DeserialiserDepuisXml(r.get());
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Les méta-informations de nom \"TINCONNUEXML\" sont incomplètes ou manquantes.");
    }
}

}  // namespace
}  // namespace vx
