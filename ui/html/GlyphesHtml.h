/*
 * Ties the names used in ornafont mark-up to the enumeration values behind them. Each table is
 * read in both directions: the tag writer indexes it with a value to get the name, and the two
 * lookup functions search it for a name and cast the position back to a value. A name written from
 * a table therefore reads back as the same value, as long as table and enumeration keep the same
 * order. The tables are constants, so there is no set-up to run before a lookup.
 */
#pragma once
// Icon-font glyphs in mark-up: the names the ornasup and ornasupclr
// attributes write for a badge's kind and colour (the enumerations' value
// names, in their order), and the descriptor an ornafont node stands for.

#include "foundation/core/Types.h"
#include "ui/html/HTMLUtils.h"
#include "ui/icones/InfoChar.h"

namespace vx {

// The position of a name is the numeric value of its enumerator: u"fsDelete" stands at index 4, so
// it reads back as value 4, and value 4 is written as u"fsDelete". A new enumerator needs its name
// at the same position, and the size has to follow. A name inserted in the middle without the
// matching enumerator would shift the meaning of the names after it. The names are also what the
// mark-up holds, so renaming one stops existing mark-up that uses it from being recognised.
inline constexpr TableNoms<56> NomsSuperpositionsOrnafont{u"fsNone",
                                                          u"fsCheckNone",
                                                          u"fsCheckPartial",
                                                          u"fsCheckAll",
                                                          u"fsDelete",
                                                          u"fsLock",
                                                          u"fsUnlock",
                                                          u"fsAsterisk",
                                                          u"fsQuestion",
                                                          u"fsExclamation",
                                                          u"fsExclamationRond",
                                                          u"fsInformation",
                                                          u"fsMail",
                                                          u"fsPJ",
                                                          u"fsIndividu",
                                                          u"fsNet",
                                                          u"fsPastille",
                                                          u"fsNePasDeranger",
                                                          u"fsCircle",
                                                          u"fsAjouter",
                                                          u"fsLien",
                                                          u"fsEtoile",
                                                          u"fsRepeat",
                                                          u"fsRefresh",
                                                          u"fsResizeV",
                                                          u"fsResizeH",
                                                          u"fsArrowLeft",
                                                          u"fsArrowRight",
                                                          u"fsArrowUp",
                                                          u"fsArrowDown",
                                                          u"fsConfig",
                                                          u"fsVS",
                                                          u"fsHeure",
                                                          u"fsParam",
                                                          u"fsAbsent",
                                                          u"fsEntreprise",
                                                          u"fsReply",
                                                          u"fsEditer",
                                                          u"fsLoupe",
                                                          u"fsEleve",
                                                          u"fsSablier",
                                                          u"fsAlternance",
                                                          u"fsPourCent",
                                                          u"fsListe",
                                                          u"fsCloche",
                                                          u"fsLaurier",
                                                          u"fsPremierSecours",
                                                          u"fsSensInterdit",
                                                          u"fsFicheTVide",
                                                          u"fsFicheTPleine",
                                                          u"fsMegaphone",
                                                          u"fsJeuExterieur",
                                                          u"fsBulleVide",
                                                          u"fsDeploye",
                                                          u"fsReploye",
                                                          u"fsPartage"};
// Same rule as the table above: index and enumerator value are one, so u"fcGreen" at index 2 is
// value 2. The first entry has to stay the "none" colour, since an unknown name falls back to it
// and the tag writer leaves the attribute out for it.
inline constexpr TableNoms<8> NomsCouleursOrnafont{u"fcNone",   u"fcRed",       u"fcGreen",
                                                   u"fcBlue",   u"fcLightBlue", u"fcOrange",
                                                   u"fcGrayed", u"fcBaseColor"};

// The kind or colour of a name; a name that is none of them gives the
// first value (no badge, no colour).
TypeOrnafontSuperposition SuperpositionParNom(StringView ANom);
// An unknown name and u"fcNone" give the same result, so a caller that must tell them apart has to
// search the table itself.
TypeOrnafontColor CouleurOrnafontParNom(StringView ANom);

}  // namespace vx
