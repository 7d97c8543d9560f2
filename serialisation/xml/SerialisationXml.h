#pragma once
// The XML form of objects that carry their own XML layout: the element
// given receives the attribute "metainfo" (the class's meta-information
// name) and the object writes its content into that same element; reading
// makes an object of the class named there and lets it read the element.

#include "foundation/core/Exception.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/formats/InterfacesFormats.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "serialisation/metainfo/InterfacesMetaInfo.h"

namespace vx {

class IFSSerialisableXml : public IAvecMetaInfoClasse {
public:
    static constexpr TGUID IID = kGuidIFSSerialisableXml;
    using Ancetre = IAvecMetaInfoClasse;

    virtual void SerialiserDansXml(IDOMElement* ANoeud) = 0;
    virtual void DeserialiserDepuisXml(IDOMElement* ANoeud) = 0;
};

class TFSSerialisationXml {
public:
    TFSSerialisationXml() = delete;

    // Nil AInterface writes nothing. An object without IAvecMetaInfoClasse
    // or IFSSerialisableXml raises EIntfCastError.
    static void SerialiserDansXml(IDOMElement* ANoeudPere, IInterface* AInterface);
    // Nil when the element has no "metainfo"; a name that no registered
    // class answers raises the "incomplètes ou manquantes" error; a class
    // without factory or without IFSSerialisableXml raises EIntfCastError.
    static RefPtr<IInterface> DeserialiserDepuisXml(IDOMElement* ANoeudPere);
};

}  // namespace vx
