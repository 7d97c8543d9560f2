#pragma once
// ParcourirElementsXml: an XML file read element by element with the
// library's reader, without building its tree, for a reader that needs
// only a few texts of the first elements of a large file (and may stop
// there).
//
//   // Does the journal hold an entry of category HIST?
//   bool trouve = false;
//   const bool lu = ParcourirElementsXml(fichier, {u"ROOT", u"EVENTS", u"EVENT"}, u"CATEGORIE",
//       [&](const std::vector<String>& ATextes) {
//           trouve = std::find(ATextes.begin(), ATextes.end(), u"HIST") != ATextes.end();
//           return !trouve;  // stop at the first one
//       });
//
// The file is read as a load reads it (nothing fetched from outside, a
// document type declaration refused), and each text is what XPath's
// string value of the child gives once the file is loaded (its
// descendants' texts, without the layout blanks a load drops).

#include <functional>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

// For each element at AChemin (the names from the root element down, the
// last being the element's; names without namespace), in file order,
// AVisiteur gets the texts of the element's children named AEnfant, in
// order; it returns False to stop the reading there. False when the file
// cannot be read up to where the walk ended (missing, malformed, a
// document type declaration): the caller knows nothing from it.
bool ParcourirElementsXml(const String& AFichier, const std::vector<String>& AChemin,
                          StringView AEnfant,
                          const std::function<bool(const std::vector<String>&)>& AVisiteur);

}  // namespace vx
