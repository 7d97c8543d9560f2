#pragma once
// The error-report manager: it classifies the exceptions that escape to
// the application, gathers extra information from its providers and sends
// reports (ServiceRapportErreur.h). The graphic manager of the console
// derives from it and supplies RapporterErreur and TraiterException.
// Main thread.

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/DateTime.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

VX_RESOURCESTRING(GestionRapportErreur_RS_ApparueNFois_DS,
                  u"Cette erreur est apparue %d fois depuis le %s");

using TypeInformationsRapportErreur = std::map<String, String>;

class IFournisseurInformationsRapportErreur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D7CD4D6D-E507-472E-A3E6-D7ACBDB91C2F}");
    // Adds named texts; only "AffichageCourant" reaches the report.
    virtual void AjouterInformations(TypeInformationsRapportErreur& AInformations) = 0;
};

class IGestionRapportErreur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{7910B3FD-17AA-4BCD-8508-0893E635466F}");
    virtual void TraiterException(TObject* AEmetteur, const Exception& AException) = 0;
    // At the end, once (a provider already there is not added again).
    virtual void AjouterFournisseur(IFournisseurInformationsRapportErreur* AFournisseur) = 0;
    virtual void SupprimerFournisseur(IFournisseurInformationsRapportErreur* AFournisseur) = 0;
};

// A class of exceptions as a test on an exception (the class or a
// descendant): ClasseException<EAbort>().
using TClasseException = std::function<bool(const Exception&)>;
template <class E>
TClasseException ClasseException() {
    return
        [](const Exception& AException) { return dynamic_cast<const E*>(&AException) != nullptr; };
}

class TGestionRapportErreur : public Implements<TObjetInterfacable, IGestionRapportErreur> {
public:
    TGestionRapportErreur(RefPtr<IInformationApplication> AInformation,
                          std::vector<TClasseException> AClassesSilencieuses,
                          std::vector<TClasseException> AClassesMessageSimple);

    void AjouterFournisseur(IFournisseurInformationsRapportErreur* AFournisseur) override;
    void SupprimerFournisseur(IFournisseurInformationsRapportErreur* AFournisseur) override;

    // 1 for a simple-message class, else 2 for a silent class, else 0.
    int ClasserException(const Exception& AException) const;
    // Builds and posts a report; never raises (a failure is traced).
    void EnvoyerRapport(const String& AClasse, const String& AMessage, TDateTime APremiereDate,
                        TDateTime ADateErreur, std::int32_t ANombre, const String& ACommentaire);

    // The comment sent: as given below two occurrences, else the count and
    // the first date, after the comment when there is one.
    static String Commentaire(std::int32_t ANombre, TDateTime APremiereDate,
                              const String& ACommentaire);
    // Where the customer's identifier comes from (none by default).
    static void DefinirIdentifiantClient(std::function<String()> ASource);

protected:
    virtual void RapporterErreur(const Exception& AException, TDateTime ADate,
                                 const String& ACommentaire) = 0;

private:
    RefPtr<IInformationApplication> FInformation;
    std::vector<RefPtr<IFournisseurInformationsRapportErreur>> FFournisseurs;
    std::vector<TClasseException> FClassesSilencieuses;
    std::vector<TClasseException> FClassesMessageSimple;
};

}  // namespace vx
