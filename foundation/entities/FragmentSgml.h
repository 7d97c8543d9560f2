#pragma once
// Texts put into XML and HTML, and texts read from HTML: mark-up characters
// escaped and unescaped, entities decoded, and characters that an encoding
// cannot hold written as entities.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/entities/EntiteSgml.h"
#include "foundation/entities/EntitesHtml.h"
#include "foundation/text/Encodage.h"

namespace vx {

VX_RESOURCESTRING(FragmentSgml_RS_EntiteNonTerminee_S,
                  u"Une entité n'est pas terminée dans la chaîne \"%0:s\".");
VX_RESOURCESTRING(FragmentSgml_RS_DifferenceNonTrouvee, u"Erreur de conversion UTF-16 vers UCS-4.");

namespace FragmentSgml {

// "&" becomes "&amp;", "<" "&lt;", ">" "&gt;", and with AAvecGuillemets the
// double quote "&quot;". The apostrophe is left alone.
String EchapperCaracteresXml(StringView ATexte, bool AAvecGuillemets);
// The inverse: "&quot;" (with AAvecGuillemets), "&gt;" and "&lt;" become
// their characters, "&amp;" becomes "&" last, so that "&amp;lt;" gives
// "&lt;".
String DesechapperCaracteresXml(StringView ATexte, bool AAvecGuillemets);
// Every CR LF becomes "<br>" followed by CR LF.
String SautsDeLigneEnBr(StringView ATexte);
// Plain text made into an HTML fragment: mark-up escaped (quotes kept),
// line breaks as "<br>".
String TexteEnHtml(StringView ATexte);

// Decodes the entities of the text ("&name;" or "&#decimal;") with the
// table. With ANonAsciiSeulement, entities of characters up to 127 (the
// mark-up ones, "&#65;"...) stay as written and only accented letters and
// symbols are decoded. "&amp;" (or "&#38;") gives "&" without decoding
// what follows: "&amp;lt;" gives "&lt;". Raises EConvertError "Une entité
// n'est pas terminée..." for an "&" without a later ";", and "L'entité '%s'
// est inconnue" for a name the table lacks or a malformed number.
String DecoderEntites(StringView ATexte, const TEntitesSgml& AEntites, bool ANonAsciiSeulement);

// The text with every character that the encoding cannot hold written as
// its entity: named when the table has the character ("&euro;"), numeric
// otherwise ("&#8239;"). Raises EConvertError "Erreur de conversion UTF-16
// vers UCS-4." when the text does not survive the encoding and no character
// can be blamed (a lone surrogate, an encoding that changes length).
String EncoderEntitesNonRepresentables(StringView ATexte, const TEncodage& AEncodage,
                                       const TEntitesHtml& AEntites);

}  // namespace FragmentSgml

}  // namespace vx
