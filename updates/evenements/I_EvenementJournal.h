#pragma once
// An entry of a journal that writes and reads itself as the attributes of
// an XML element (the element of the entry, beside the "metainfo" attribute
// that names its class) and gives its message in the console's language.
// Writing is SerialiserDansXml and reading DeserialiserDepuisXml of
// IFSSerialisableXml; the message is built anew at each call from the
// console's own texts, never from the text stored beside the entry.

#include "serialisation/xml/SerialisationXml.h"

namespace vx {

class IEvenementJournal : public IFSSerialisableXml {
public:
    static constexpr TGUID IID = Guid("{F31F45F0-DE67-4F49-BD61-6D4B84B04619}");
    using Ancetre = IFSSerialisableXml;

    // Never raises on an event that was read.
    virtual String GetMessageEvenement() = 0;

protected:
    ~IEvenementJournal() = default;
};

}  // namespace vx
