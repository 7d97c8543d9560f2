#pragma once
// What a journal viewer shows of one entry (an EVENT element of a journal
// page): its message, its category, its date and its level. Every reader
// answers something for any element: a missing child gives an empty text.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "serialisation/dom/InterfacesDOM.h"

namespace vx {

VX_RESOURCESTRING(EntreeJournal_RS_Information, u"Information");
VX_RESOURCESTRING(EntreeJournal_RS_Avertissement, u"Avertissement");
VX_RESOURCESTRING(EntreeJournal_RS_Erreur, u"Erreur");

// The date shown for a DATE that cannot be read.
inline constexpr const char16_t* kDateJournalIllisible = u"???";

namespace EntreeJournal {

// The message rebuilt from the event object the entry carries (its class
// named by "metainfo"), so that it reads in the running program's words;
// the text of MESSAGE when the entry carries none or it cannot be rebuilt.
String Message(IDOMNode* AEntree);
// The message on one line: every CR LF becomes one blank.
String MessageSurUneLigne(const String& AMessage);
// The text of the last CATEGORIE.
String Categorie(IDOMNode* AEntree);
// DATE in local time, "ddddd hh:nn:ss"; empty for an empty DATE;
// kDateJournalIllisible when it cannot be read.
String Date(IDOMNode* AEntree);
// STATUT: 0 information, 1 warning, 2 error; -1 otherwise.
int Niveau(IDOMNode* AEntree);
// The image and the hint of a level; empty for -1.
String ImageNiveau(int ANiveau);
String HintNiveau(int ANiveau);

// An XML date-time, "yyyy-mm-ddThh:nn:ss", optional fraction, then "Z",
// "+hh:mm", "-hh:mm" or nothing (local time), as UTC milliseconds since
// 1970. False for anything else, or an impossible date or time.
bool LireDateHeureXml(StringView ATexte, std::int64_t& AUtcMs);

}  // namespace EntreeJournal

}  // namespace vx
