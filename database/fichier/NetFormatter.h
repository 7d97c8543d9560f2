#pragma once
// The formatters of database files. TNetFormatter is a binary formatter
// that knows a file's layout: header, data items, journal commands. A
// formatter class also answers at class level (its methods): its
// signature word, whether it accepts a file's first word, its product, and
// how to make a formatter of the class. TListeNetFormatterClass is the set
// of classes a database writes and reads with, and recognises files.

#include <cstdint>
#include <vector>

#include "database/fichier/SqueletteNetFichier.h"
#include "database/netbase/FichierNetBase.h"
#include "foundation/objects/Possede.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx {

class TNetBase;
class TCustomNetDonnee;
class TCommandeModification;
class TNetFormatter;

// Detection codes of a file.
inline constexpr std::int32_t kDetectionAcceptee = 1;
inline constexpr std::int32_t kDetectionFormatInconnu = -1;
inline constexpr std::int32_t kDetectionIllisible = -2;
inline constexpr std::int32_t kDetectionFichierAbsent = -3;
inline constexpr std::int32_t kDetectionSAVPerimee = -5;

// The class-level operations of a formatter class.
class TMethodesNetFormatter : public TMethodesClasse {
public:
    virtual const TEncodage& GetEncodage() const { return TEncodage::UTF8(); }
    virtual bool AccepteSignature(std::uint16_t /*ASignature*/, const String& /*ANom*/,
                                  IFormatter* /*AFormateur*/) const {
        return false;
    }
    virtual std::uint16_t Signature() const { return 0; }
    virtual std::int32_t OptionEcriture() const { return 0; }
    virtual std::uint8_t Produit() const = 0;
    // A formatter of the class over AFormateur's stream (not owned).
    virtual Possede<TNetFormatter> CreerSurFormateur(
        IFormatter* AFormateur, PGestionChiffrementAsym AChiffrement) const = 0;
    // A formatter of the class over the file object's open file.
    virtual Possede<TNetFormatter> CreerSurFichier(IFichierNetBase* AFichier,
                                                   PGestionChiffrementAsym AChiffrement) const = 0;
};

// The methods of a formatter class; nil when AClasse is no formatter class.
const TMethodesNetFormatter* MethodesNetFormatter(TClass AClasse);

class TNetFormatter : public TBinaryFormatter {
    VX_CLASSE(TNetFormatter, TBinaryFormatter)

public:
    // Over the file object's open file: its stream (not owned); the file
    // object gives the engine.
    TNetFormatter(IFichierNetBase* AFichier, PGestionChiffrementAsym AChiffrement);
    // Over another formatter's stream (not owned), without file object.
    TNetFormatter(IFormatter* AFormateur, PGestionChiffrementAsym AChiffrement);

    // The engine read into and written from: the file object's, unless set.
    TNetBase* GetNetBase() const;
    void SetNetBase(TNetBase* ANetBase) { FNetBase = ANetBase; }
    IFichierNetBase* GetFichier() const { return FFichier.get(); }
    const PGestionChiffrementAsym& GetGestionChiffrement() const { return FGestionChiffrement; }

    virtual void LireEntete(RefPtr<IResultat>& AResultat, std::uint8_t /*AMode*/) {
        AResultat = nullptr;
    }
    virtual bool DebutNetDonnee() { return false; }
    virtual void LireNetDonnee(RefPtr<IResultat>& AResultat, TCustomNetDonnee*& ADonnee) {
        AResultat = nullptr;
        ADonnee = nullptr;
    }
    virtual bool DebutCommande() { return false; }
    // The command read belongs to the caller.
    virtual void LireCommande(RefPtr<IResultat>& AResultat, TCommandeModification*& ACommande) {
        AResultat = nullptr;
        ACommande = nullptr;
    }
    virtual void EcrireEntete(RefPtr<IResultat>& AResultat, std::uint8_t /*AOption*/,
                              double /*ADate*/) {
        AResultat = nullptr;
    }
    virtual void EcrireNetDonnee(RefPtr<IResultat>& AResultat, TCustomNetDonnee*) {
        AResultat = nullptr;
    }
    virtual void EcrireCommande(RefPtr<IResultat>& AResultat, TCommandeModification*) {
        AResultat = nullptr;
    }
    virtual String TraduireNomNetDonnee(const String& ANom) { return ANom; }
    // 1 accepted, -1 unknown or damaged, -5 support access expired.
    virtual std::int32_t DetecterFormat(std::uint8_t AMode, TypeVersion& AVersion,
                                        std::uint8_t& AProduit, PGestionSecret& AGestionSecret) = 0;
    virtual bool GestionEnteteNetBase() { return false; }
    virtual TypeClasseFormatSerialisation ClasseFSCommandes();

private:
    RefPtr<IFichierNetBase> FFichier;
    PGestionChiffrementAsym FGestionChiffrement;
    TNetBase* FNetBase = nullptr;
};

class TListeNetFormatterClass : public Implements<TObjetInterfacable, IListeNetFormatterClass> {
public:
    // Frees itself on its last release; DeclarerClasses runs after construction.
    explicit TListeNetFormatterClass(PGestionChiffrementAsym AGestionChiffrement);

    TClass GetClasseEcriture() override { return FClasseEcriture; }
    TClass GetClasseLecture(IFichierNetBase* AFichier) override;
    TClass TrouverClasse(IFormatter* AFormateur, const String& ANom) override;
    // Never raises: every failure is a negative code.
    std::int32_t DetecterFichier(TypeModeOuvertureFichier AMode, const String& ANomFichier,
                                 TClass& AClasse, TypeVersion& AVersion, std::uint8_t& AProduit,
                                 PGestionSecret& AGestionSecret) override;
    std::int32_t DetecterFlux(TypeModeOuvertureFichier AMode, IFormatter* AFormateur,
                              const String& ANom, TClass& AClasse, TypeVersion& AVersion,
                              std::uint8_t& AProduit, PGestionSecret& AGestionSecret) override;
    RefPtr<IInterface> GetGestionChiffrement() override { return FGestionChiffrement; }
    const PGestionChiffrementAsym& GestionChiffrement() const { return FGestionChiffrement; }

protected:
    void AfterConstruction() override;
    // Sets the writing class and the reading classes (tried in order).
    virtual void DeclarerClasses() = 0;

    TClass FClasseEcriture = nullptr;
    std::vector<TClass> FClassesLecture;

private:
    PGestionChiffrementAsym FGestionChiffrement;
};

}  // namespace vx
