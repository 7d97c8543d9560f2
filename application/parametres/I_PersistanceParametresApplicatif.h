#pragma once
// A settings file (".xcfg"): an XML document with the root "ROOT", which
// carries the program's version in its attribute "VERSION", and one child
// section per user of the file, each with its own "VERSION" (1 when
// absent). Files are shared with the product's other programs.

#include <cstdint>

#include "application/dossiers/I_DossierSpecial.h"
#include "foundation/core/Interface.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/versions/Version.h"

namespace vx {

class IPersistanceParametresApplicatif : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3C7E1A52-94B0-4D6F-8E21-5A0B9C3D7F14}");

    virtual RefPtr<IDOMDocument> GetDocument() = 0;
    // ROOT's VERSION read back; a part that is not a number raises EConvertError.
    virtual TypeVersion GetVersion() = 0;
    // A corrupted copy of the file lies beside it (until EffacerCorruption).
    virtual bool GetCorrompu() = 0;
    virtual bool EcrireFichier() = 0;
    virtual void LireFichier() = 0;
    virtual RefPtr<IDOMElement> GetNodeRoot() = 0;
    virtual bool AtteindreNoeud(const String& aNom, RefPtr<IDOMNode>& aNoeud, bool& aModele,
                                std::int32_t& aVersion) = 0;
    virtual RefPtr<IDOMNode> AjouterNoeud(const String& aNom, std::int32_t aVersion,
                                          bool aRecreer) = 0;
    virtual void ReInitialiserDocument(bool AConserverAncienFichier) = 0;
    // A dated copy of the file as it is on disk, beside it; the copy's name,
    // empty when there is no file. Raises when the copy cannot be made.
    virtual String ConserverCopieDatee() = 0;
    virtual void EffacerCorruption() = 0;
    virtual TypeNiveauDossierSpecial GetNiveauDossierSpecial() = 0;
    // From the next write on, the file is readable and writable by its
    // owner only (0600), for a file that holds credentials. A later write,
    // by this object or by another program, keeps those rights. Otherwise a
    // new file is made 0644 and a rewritten one keeps its own rights.
    virtual void ReserverAuProprietaire() = 0;

protected:
    ~IPersistanceParametresApplicatif() = default;
};

// Told when the file changed on disk behind this program's back: at a
// write, which was then refused (AEcritureEnCours), or when the watcher
// noticed it.
class ITraitementModifExternePersistanceApplicatif : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8A4F2C19-6B3D-4E70-A5C8-2D1E9F0B6A37}");
    virtual void SurModificationExterne(IPersistanceParametresApplicatif* APersistance,
                                        bool AEcritureEnCours) = 0;

protected:
    ~ITraitementModifExternePersistanceApplicatif() = default;
};

class IPersistanceParametresApplicatifPartages : public IPersistanceParametresApplicatif {
public:
    using Ancetre = IPersistanceParametresApplicatif;
    static constexpr TGUID IID = Guid("{E2B95D07-1C4A-4F38-9B6E-70D3A8C1F529}");

    virtual RefPtr<ITraitementModifExternePersistanceApplicatif> GetTraitementModifExterne() = 0;
    virtual void SetTraitementModifExterne(ITraitementModifExternePersistanceApplicatif* A) = 0;
    virtual bool GetAvecServiceVelmontSurveillance() = 0;
    virtual void SetAvecServiceVelmontSurveillance(bool AAvecServiceVelmont) = 0;
    virtual void VerifierModifExterne() = 0;

protected:
    ~IPersistanceParametresApplicatifPartages() = default;
};

// A read-only document in which sections missing from the file are
// searched, told after each successful write.
class IModelePersistanceParametresApplicatif : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5D1C8E3A-7F26-4B90-A4E5-C93B0F2D6817}");
    virtual RefPtr<IDOMDocument> GetDocumentModele() = 0;
    virtual void SurEcriture(IDOMDocument* ADocument) = 0;

protected:
    ~IModelePersistanceParametresApplicatif() = default;
};

// The settings files of the application, one per special-folder level.
class IListePersistanceParametresApplicatif : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B4E7A1C2-3D58-4F9A-8C06-1E2F5A7B9D43}");
    // nullptr when none.
    virtual RefPtr<IPersistanceParametresApplicatif> GetPersistance(
        TypeNiveauDossierSpecial ANiveau) = 0;
    // Under its own level; a second file for a level raises.
    virtual void AjouterPersistance(IPersistanceParametresApplicatif* APersistance) = 0;

protected:
    ~IListePersistanceParametresApplicatif() = default;
};

}  // namespace vx
