#pragma once
// One error report: the XML document "RapportErreur" describing the product,
// the machine, the exception and the user's comment, posted over HTTPS on
// the request thread (application/requetes/: through the process's HTTP
// sessions and proxies) without waiting for the answer. The end of the request
// is taken on the main thread's idle moments, where the thread is freed;
// the report is never retried and its outcome is never shown, but a
// failure is traced.
//
// Document (UTF-8, elements in this order):
//   <?xml version="1.0" encoding="UTF-8"?>
//   <RapportErreur version="1.0">
//     <IdentificationErreur>
//       <Produit NomProduit= NomComposant= PaysDistrib= Plateforme=>
//         <TypeVersion><Numero>2024</Numero>...</TypeVersion>
//         <AdresseErreur>module+offset, or 16 hexadecimal digits</AdresseErreur>
//       </Produit>
//     </IdentificationErreur>
//     <IdentificationClient><IdClient/><IdMachine/><Os/></IdentificationClient>
//     <ClassName/> <CauseTechnique/> <Commentaire/> <FormatDecimal/>
//     <DateMachine>yyyy-mm-ddThh:nn:ss.zzz+hh:mm (or Z)</DateMachine>
//     <AffichageCourant/> <Debug/> <DisqueDistant/> <Admin/>
//   </RapportErreur>

#include <cstdint>

#include "application/requetes/I_RequeteHttpThread.h"
#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"
#include "foundation/services/ServiceVelmont.h"
#include "serialisation/versions/Version.h"

namespace vx {

struct TypeContenuRapportErreur {
    String NomProduit;
    String NomComposant;
    String PaysDistrib;
    String Plateforme;  // "32bit" or "64bit"
    TypeVersion Version;
    String AdresseErreur;
    TDateTime DateErreur = 0;
    String IdClient;
    String IdMachine;
    String Os;
    String ClassName;
    String CauseTechnique;
    String Commentaire;  // as given: "<", ">" and "'" become blanks in the document
    Char FormatDecimal = u',';
    String AffichageCourant;
    bool Debug = false;
    bool DisqueDistant = false;
    bool Admin = false;
};

// The document's bytes.
Octets DocumentRapportErreur(const TypeContenuRapportErreur& AContenu);
// "yyyy-mm-ddThh:nn:ss.zzz" and the offset of the machine's zone at that
// local time ("+01:00"), or "Z" when it is 0.
String DateMachineXml(TDateTime ADate);
// Where reports go: the test address of the product options when it is on,
// else the maker's page.
String AdresseRapportErreur();

class TServiceRapportErreur : public Implements<TObjetInterfacable, IServiceVelmont> {
public:
    TServiceRapportErreur();
    ~TServiceRapportErreur() override;

    // Builds the document and starts its request; the service then waits
    // among the idle services for the request's end. A request that cannot
    // start is traced and the service ends at once.
    void Envoyer(const TypeContenuRapportErreur& AContenu);
    bool EstTermine() const { return FTermine; }

    bool EstActif() override { return true; }
    void SetActif(bool) override {}
    // Once the request has ended: its outcome is traced and dropped, the
    // request freed, the service unregistered.
    bool Executer() override;
    bool Entrer() override { return true; }
    void Sortir() override {}

private:
    RefPtr<IRequeteHttpThread> FRequete;
    bool FTermine = false;
};

}  // namespace vx
