#pragma once
// Accumulating errors into one result: each call adds a detail (the
// source) to a group (a variable result) created, when nil, as a TErreur
// with the group's message. A nil source does nothing at all. The group's
// message names the whole group; the sources are its details.

#include "foundation/core/ArgFormat.h"
#include "invocation/erreurs/IResultat.h"

namespace vx {

// The source must support IResultat: EIntfCastError otherwise (the group
// may already have been created then).
void AccumulerErreur(IInterface* ASource, RefPtr<IResultat>& AResultat, const String& AMessage);
void AccumulerErreurResultat(IResultat* ASource, RefPtr<IResultat>& AResultat,
                             const String& AMessage);
// The group's message formatted only when the group is created.
void AccumulerErreurFmt(IInterface* ASource, RefPtr<IResultat>& AResultat, const String& AFormat,
                        ArgsFormat AArgs);
void AccumulerErreurResultatFmt(IResultat* ASource, RefPtr<IResultat>& AResultat,
                                const String& AFormat, ArgsFormat AArgs);

}  // namespace vx
