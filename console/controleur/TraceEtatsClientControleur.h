#pragma once
// The trace of the controller link's changes of state: the file
// <data folder>/Debug/Etats.traces, named "EtatsServeur", dated lines, two
// levels, off unless the machine's registry store gives it a level (the
// DWORD "EtatsServeur" under "Software\Velmont\Traces"). Every change is one
// line at level 1, "Passage de <old> à <new>", the states written by their
// identifiers.

#include <memory>

#include "console/controleur/I_MachineAEtatsClientControleurOV.vxd.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/traces/TraceSimple.h"

namespace vx {

VX_RESOURCESTRING(TraceEtatsClientControleur_RS_EnTete, u"Traces des changements d'état :");
VX_RESOURCESTRING(TraceEtatsClientControleur_RS_Passage_SS, u"Passage de %s à %s");

inline constexpr char16_t kNomTraceEtatsServeur[] = u"EtatsServeur";
inline constexpr char16_t kClefNiveauxTraces[] = u"Software\\Velmont\\Traces";
// Below the application's data folder.
inline constexpr char16_t kCheminTraceEtats[] = u"Debug/Etats.traces";

// The identifier of the state ("ECC_EnEdition").
String NomEtatClientControleur(TypeEtatClientControleurOV AEtat);

// The trace, its level read from the registry and its heading written (at
// level 1). Nil when no special-folders service is registered: there is
// then no data folder to write to.
std::unique_ptr<TTraceSimple> OuvrirTraceEtatsClientControleur();

// The line of a change, written at level 1; nothing for a nil trace.
void TracerPassageEtat(TTraceSimple* ATrace, TypeEtatClientControleurOV AAncien,
                       TypeEtatClientControleurOV ANouveau);

}  // namespace vx
