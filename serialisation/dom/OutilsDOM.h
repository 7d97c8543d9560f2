#pragma once
// Operations on the DOM's documents that its interfaces do not offer, made
// straight on the library's tree: for readers and writers of large
// documents, where a wrapper per node or a text round trip costs more than
// the work itself.

#include "serialisation/dom/InterfacesDOM.h"

namespace vx {

// A new document holding a copy of ASource's tree (its properties and its
// detached nodes are not copied); the two evolve apart from then on.
RefPtr<IDOMDocument> CopierDocumentDOM(IDOMDocument* ASource);

// The values (GetNodeValue) of the children of the first, or with
// ADernier the last, child element of APere named ANom, end to end: the
// element's text when it holds only text. Empty when there is none.
String TexteElementEnfant(IDOMNode* APere, StringView ANom, bool ADernier = false);

}  // namespace vx
