#pragma once
// A whole users database as a stream, as a server sends it to a client
// that logs in and as the users-database manager writes and reads it: the
// engine's base, the run-time state of the servers, then a run of zero
// integers that closes the stream.

#include "foundation/streams/Stream.h"
#include "users/base/NetBaseUTI.h"

namespace vx {

// The base as its file last holds it; with AEtatEnMemoire, as its tables
// hold it now (an engine that keeps no file, a server's in memory).
void EcrireBaseUtilisateursDansFlux(TNetBaseUTI& AMoteur, TStream& AFlux,
                                    bool AEtatEnMemoire = false);
// Reads from the start of AFlux; raises EExceptionLectureStream when the
// base does not read.
void LireBaseUtilisateursDepuisFlux(TNetBaseUTI& AMoteur, TStream& AFlux);

}  // namespace vx
