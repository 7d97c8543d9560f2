/*
 * Gives every call of the secondary update client a fixed, harmless answer, so that a double
 * derived from it overrides just the calls it wants to note. Nothing is stored: settings and the
 * best version that are set cannot be read back, and subscribers are dropped, so they are not
 * notified.
 */
#pragma once
// An update client of the tests that is never connected and does nothing:
// the base of the doubles that note what the console asks of it.

#include "serialisation/dom/InterfacesDOM.h"
#include "updates/client/ClientSvcMaj.h"

namespace vx::tests {

class TClientSvcMajNeutre : public Implements<TObjetInterfacable, IClientSvcMajSecondaire> {
public:
    bool ProposerMiseAJourVersVersion(const TypeVersion&, bool, bool) override { return false; }
    bool InstallerVersionCompatible(const TypeVersion&) override { return false; }
    // A new document is returned at each call rather than null, so code that shows the journal has
    // something to read.
    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal&, std::int32_t) override {
        return CreerDocumentDOM();
    }
    RefPtr<IDOMDocument> GetDocumentExtraction(const String&) override {
        return CreerDocumentDOM();
    }
    bool EstConnecte() override { return false; }
    bool ServiceTelechargementAccessible() override { return false; }
    TypeParamClientSvcMaj GetParam() override { return ParamClientSvcMajParDefaut(); }
    void SetParam(const TypeParamClientSvcMaj&) override {}
    // Null here, as for GetClientBasNiveau: a double whose caller uses either object must override
    // the method.
    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    TypeVersion GetMeilleureVersion() override { return {}; }
    void SetMeilleureVersion(const TypeVersion&) override {}
    void Demarrer() override {}
    void Connecter() override {}
    bool RechercherMiseAJour() override { return false; }
    bool MajProgrammee(TypeProduitVelmont&, TypeGenreApplicationVelmont&, TypeVersion&,
                       std::int32_t&, TypeNatureDelaiAvantMaj&) override {
        return false;
    }
    void AjouterAbonne(const RefPtr<IAbonneClientSvcMaj>&) override {}
    void EnleverAbonne(const RefPtr<IAbonneClientSvcMaj>&) override {}
    RefPtr<IClientBasNiveauSvcMaj> GetClientBasNiveau() override { return nullptr; }
};

}  // namespace vx::tests
