#pragma once
// IClientSvcMaj: the update client the rest of the console sees. It works
// over a low-level client and adds the update policy (look for a newer
// version, download it, make sure the program may stop, have it
// installed), which each variant fills in: silently here
// (TClientSvcMajNonGraphique, for the update mode), with prompts in the
// window layer. It is also the journal source of the update service's
// journal.

#include "foundation/core/ChaineRessource.h"
#include "updates/client/I_ClientBasNiveauSvcMaj.h"
#include "updates/contrat/ParamClientSvcMaj.h"
#include "updates/journal/I_SourceJournalEvenements.h"

namespace vx {

VX_RESOURCESTRING(ClientSvcMaj_RS_ExtractionNonImplementee,
                  u"Extraction sur ce journal non implémentée");

class IClientSvcMaj : public ISourceJournalEvenements {
public:
    using Ancetre = ISourceJournalEvenements;
    static constexpr TGUID IID = Guid("{58DA1C67-183D-4814-A268-A8C518F3A919}");
    virtual bool EstConnecte() = 0;
    virtual bool ServiceTelechargementAccessible() = 0;
    virtual TypeParamClientSvcMaj GetParam() = 0;
    virtual void SetParam(const TypeParamClientSvcMaj& AParam) = 0;
    virtual RefPtr<IInformationApplication> GetInformationApplication() = 0;
    virtual TypeVersion GetMeilleureVersion() = 0;
    virtual void SetMeilleureVersion(const TypeVersion& AVersion) = 0;
    virtual void Demarrer() = 0;
    virtual void Connecter() = 0;
    // A manual search: the latest version when the settings follow it,
    // else the best version known. True when the program stops for it.
    virtual bool RechercherMiseAJour() = 0;
    virtual bool MajProgrammee(TypeProduitVelmont& AProduit, TypeGenreApplicationVelmont& AGenre,
                               TypeVersion& AVersion, std::int32_t& ANbSecondesAvantMaj,
                               TypeNatureDelaiAvantMaj& ANatureDelai) = 0;
    virtual void AjouterAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) = 0;
    virtual void EnleverAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) = 0;
    virtual RefPtr<IClientBasNiveauSvcMaj> GetClientBasNiveau() = 0;

protected:
    ~IClientSvcMaj() = default;
};

// A client of a program that connects to servers of possibly another
// version.
class IClientSvcMajSecondaire : public IClientSvcMaj {
public:
    using Ancetre = IClientSvcMaj;
    static constexpr TGUID IID = Guid("{C082FC95-59FE-437C-8CD9-1DE78707117F}");
    virtual bool ProposerMiseAJourVersVersion(const TypeVersion& AVersion, bool AConnexionPossible,
                                              bool AAutomatique) = 0;
    // Installs (or starts) the version a server of that version needs.
    virtual bool InstallerVersionCompatible(const TypeVersion& AVersion) = 0;

protected:
    ~IClientSvcMajSecondaire() = default;
};

class TClientSvcMaj : public Implements<TObjetInterfacable, IClientSvcMaj> {
public:
    explicit TClientSvcMaj(RefPtr<IClientBasNiveauSvcMaj> AClient);

    // The policy. Both answer whether the program stops for the update.
    virtual bool ProposerMiseAJour(bool AAutomatique);
    virtual bool ProposerMiseAJourVersVersion(const TypeVersion& AVersion, bool AConnexionPossible,
                                              bool AAutomatique);

    // ISourceJournalEvenements: the service's journal page, loaded from its
    // XML text; no extraction.
    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal& ACategories,
                                            std::int32_t AIndiceJournal) override;
    RefPtr<IDOMDocument> GetDocumentExtraction(const String& ADescripteur) override;

    // IClientSvcMaj
    bool EstConnecte() override { return FClient->EstConnecte(); }
    bool ServiceTelechargementAccessible() override;
    TypeParamClientSvcMaj GetParam() override { return FClient->GetParam(); }
    void SetParam(const TypeParamClientSvcMaj& AParam) override { FClient->SetParam(AParam); }
    RefPtr<IInformationApplication> GetInformationApplication() override {
        return FClient->GetInformationApplication();
    }
    TypeVersion GetMeilleureVersion() override { return FClient->GetMeilleureVersion(); }
    void SetMeilleureVersion(const TypeVersion& AVersion) override {
        FClient->SetMeilleureVersion(AVersion);
    }
    void Demarrer() override { FClient->Demarrer(); }
    void Connecter() override { FClient->Connecter(); }
    bool RechercherMiseAJour() override;
    bool MajProgrammee(TypeProduitVelmont& AProduit, TypeGenreApplicationVelmont& AGenre,
                       TypeVersion& AVersion, std::int32_t& ANbSecondesAvantMaj,
                       TypeNatureDelaiAvantMaj& ANatureDelai) override;
    void AjouterAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) override {
        FClient->AjouterAbonne(AAbonne);
    }
    void EnleverAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) override {
        FClient->EnleverAbonne(AAbonne);
    }
    RefPtr<IClientBasNiveauSvcMaj> GetClientBasNiveau() override { return FClient; }

protected:
    ~TClientSvcMaj() override = default;

    RefPtr<IClientBasNiveauSvcMaj> FClient;
};

// The silent policy: for the update mode, where nobody is asked.
class TClientSvcMajNonGraphique : public TClientSvcMaj {
public:
    using TClientSvcMaj::TClientSvcMaj;
    bool ProposerMiseAJour(bool AAutomatique) override;
    bool ProposerMiseAJourVersVersion(const TypeVersion& AVersion, bool AConnexionPossible,
                                      bool AAutomatique) override;
};

// A client of a program that connects to servers of another version, over
// an inner client of the same policy: the inner client's work, and
// InstallerVersionCompatible, which installs or starts no other version
// here. (Deriving from TClientSvcMaj would hold IClientSvcMaj twice.)
class TClientSvcMajSecondaireSur : public Implements<TObjetInterfacable, IClientSvcMajSecondaire> {
public:
    explicit TClientSvcMajSecondaireSur(RefPtr<TClientSvcMaj> AClient);

    // The inner client, whose policy this one follows.
    const RefPtr<TClientSvcMaj>& ClientInterne() const { return FClient; }

    // IClientSvcMajSecondaire
    bool ProposerMiseAJourVersVersion(const TypeVersion& AVersion, bool AConnexionPossible,
                                      bool AAutomatique) override {
        return FClient->ProposerMiseAJourVersVersion(AVersion, AConnexionPossible, AAutomatique);
    }
    bool InstallerVersionCompatible(const TypeVersion&) override { return false; }

    // ISourceJournalEvenements, IClientSvcMaj: the inner client's.
    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal& ACategories,
                                            std::int32_t AIndiceJournal) override {
        return FClient->GetDocumentJournal(ACategories, AIndiceJournal);
    }
    RefPtr<IDOMDocument> GetDocumentExtraction(const String& ADescripteur) override {
        return FClient->GetDocumentExtraction(ADescripteur);
    }
    bool EstConnecte() override { return FClient->EstConnecte(); }
    bool ServiceTelechargementAccessible() override {
        return FClient->ServiceTelechargementAccessible();
    }
    TypeParamClientSvcMaj GetParam() override { return FClient->GetParam(); }
    void SetParam(const TypeParamClientSvcMaj& AParam) override { FClient->SetParam(AParam); }
    RefPtr<IInformationApplication> GetInformationApplication() override {
        return FClient->GetInformationApplication();
    }
    TypeVersion GetMeilleureVersion() override { return FClient->GetMeilleureVersion(); }
    void SetMeilleureVersion(const TypeVersion& AVersion) override {
        FClient->SetMeilleureVersion(AVersion);
    }
    void Demarrer() override { FClient->Demarrer(); }
    void Connecter() override { FClient->Connecter(); }
    bool RechercherMiseAJour() override { return FClient->RechercherMiseAJour(); }
    bool MajProgrammee(TypeProduitVelmont& AProduit, TypeGenreApplicationVelmont& AGenre,
                       TypeVersion& AVersion, std::int32_t& ANbSecondesAvantMaj,
                       TypeNatureDelaiAvantMaj& ANatureDelai) override {
        return FClient->MajProgrammee(AProduit, AGenre, AVersion, ANbSecondesAvantMaj,
                                      ANatureDelai);
    }
    void AjouterAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) override {
        FClient->AjouterAbonne(AAbonne);
    }
    void EnleverAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) override {
        FClient->EnleverAbonne(AAbonne);
    }
    RefPtr<IClientBasNiveauSvcMaj> GetClientBasNiveau() override {
        return FClient->GetClientBasNiveau();
    }

protected:
    ~TClientSvcMajSecondaireSur() override = default;

    RefPtr<TClientSvcMaj> FClient;
};

// The silent client of such a program: it installs or starts no
// compatible version.
class TClientSvcMajNonGraphiqueSecondaire : public TClientSvcMajSecondaireSur {
public:
    explicit TClientSvcMajNonGraphiqueSecondaire(RefPtr<IClientBasNiveauSvcMaj> AClient);
};

}  // namespace vx
