#pragma once
// What a request makes of a URL's user and password: they travel only in
// the "Authorization: Basic" header, never in the URL given to the HTTP
// library nor in a trace.

#include "foundation/core/Types.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

// "Authorization: Basic " and the Base64 of user ":" password when the URL
// has a user; empty otherwise.
String EnteteAutorisationBasique(const TypeUrlDecomposee& AUrl);

// The URL again without its user and password: scheme, server, the port
// when it is not the scheme's own, path and extra information.
String UrlSansIdentification(const TypeUrlDecomposee& AUrl);

}  // namespace vx
