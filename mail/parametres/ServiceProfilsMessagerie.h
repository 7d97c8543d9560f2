#pragma once
// IServiceProfilsMessagerie: the messaging profiles a server keeps, a
// service of the server reached through its proxies (declared in the .vxd
// beside this file).
#include "mail/parametres/ServiceApp_ProfilsMessagerie.vxd.h"
