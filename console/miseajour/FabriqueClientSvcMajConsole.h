#pragma once
// The console's update client, made in phase 1 of a remote-administration
// console: the graphical low-level client over the console's shared
// settings file, its link to the service's pipe (a wait window during each
// call), the HTTP settings followed, and the prompting secondary client
// over it, started at once. The program's main block registers the maker
// (RecenserClientSvcMajConsole).

#include "console/miseajour/ClientSvcMajGraphique.h"
#include "updates/client/LiaisonSvcMaj.h"

namespace vx {

class IAttente;
class IConfigClientsHttp;
class TApplicationAdminServeur;
class IPersistanceParametresApplicatif;

struct TypeElementsClientSvcMajConsole {
    RefPtr<IInformationApplication> Information;
    RefPtr<IAttente> Attente;
    RefPtr<IPersistanceParametresApplicatif> Parametres;
    // nil: the service is not told of the HTTP settings' changes.
    RefPtr<IConfigClientsHttp> ConfigHttp;
    TypeProcessusClientSvcMaj Processus;
    TypeConfianceSvcMaj Confiance;
    TypeReglagesLiaisonSvcMaj Liaison;
    // Settings written by a console older than it are not read (empty: all are).
    TypeVersion Reference;
};

// The running console's elements: its identity, waiter, shared settings
// file and HTTP sessions, the process, the install folder (the one above
// the executable's) and the machine's pipes with the service's account
// root.
TypeElementsClientSvcMajConsole ElementsClientSvcMajConsole(TApplicationAdminServeur& AApplication);

// Makes the client from AElements, links it and starts it.
RefPtr<TClientSvcMajGraphiqueSecondaire> CreerClientSvcMajConsole(
    const TypeElementsClientSvcMajConsole& AElements);

// RecensementApplicationConsole().CreerClientSvcMaj := the console's client.
void RecenserClientSvcMajConsole();

}  // namespace vx
