/*
 * Small objects that write themselves to a formatter and read themselves back, each made for one
 * situation: plain fields, nesting, a failure midway, a class that cannot be created, a choice of
 * forms. The formatter writes an object's class name and then calls its writing method; when
 * reading, it creates the object from the name and calls the reading method, which must take the
 * fields in the order they were written. Reading by name therefore needs DeclarerClassesEssai to
 * have run first. Objects made with Creer<T>(false) are held by raw pointer and ended with
 * Detruire.
 */
#pragma once
// Serialisable classes of the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Exception.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/formats/InterfacesFormats.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

namespace vx::essai {

// Two fields.
class TPointEssai : public TObjetSerialisable {
    VX_CLASSE(TPointEssai, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        AFormateur->WriteInteger(X);
        AFormateur->WriteString(Nom);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        // The fields carry no names or tags in these calls, so swapping two reads would take the
        // length of the string for X.
        X = AFormateur->ReadInteger();
        Nom = AFormateur->ReadString();
    }

    std::int32_t X = 0;
    String Nom;
};

// A chain of nodes, each owning the next: objects nested in objects.
class TNoeudEssai : public TObjetSerialisable {
    VX_CLASSE(TNoeudEssai, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        AFormateur->WriteInteger(Valeur);
        // This call comes back into Serialiser for the next node, in the same form, until a null
        // Suivant writes the end mark. Recursion is as deep as the chain is long.
        AFormateur->WriteObjet(Suivant, AFormat);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        Valeur = AFormateur->ReadInteger();
        // The next node is completely read, with all its followers, before this call returns. The
        // value of this node must therefore be taken first.
        TObject* suivant = AFormateur->ReadObjet(AFormat);
        Suivant = dynamic_cast<TNoeudEssai*>(suivant);
        // Tells the end of the chain from an object of another class: both leave Suivant null, but
        // only the second has something to delete. Nobody else holds that object, so it is freed
        // before the throw.
        if (suivant && !Suivant) {
            delete suivant;
            throw Exception(String(u"un nœud était attendu"));
        }
    }

    std::int32_t Valeur = 0;
    // Owned by this node; null in the last one.
    TNoeudEssai* Suivant = nullptr;

protected:
    // Protected, so code outside goes through Detruire. Each destructor runs inside that of the
    // previous node, so a long chain uses as much stack as it has nodes.
    ~TNoeudEssai() override {
        if (Suivant) Suivant->Detruire();
    }
};

// A chain of ANombre nodes valued 1..ANombre; the caller destroys the head.
inline TNoeudEssai* Chaine(int ANombre) {
    TNoeudEssai* tete = nullptr;
    // Built from the tail so that each node can point to one that already exists. For 3 it makes
    // node 3, then 2 pointing to 3, then 1 pointing to 2, and returns node 1. Zero or less gives
    // null.
    for (int i = ANombre; i >= 1; --i) {
        auto* n = Creer<TNoeudEssai>(false);
        n->Valeur = i;
        n->Suivant = tete;
        tete = n;
    }
    return tete;
}

// Reads one integer, then fails; counts its destructions.
class TEchecLectureEssai : public TObjetSerialisable {
    VX_CLASSE(TEchecLectureEssai, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
    // Not reset between tests; compare it with a value taken beforehand.
    static inline int Destructions = 0;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        AFormateur->WriteInteger(7);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        AFormateur->ReadInteger();
        // Thrown once the object exists and part of its data is consumed, which is the moment when
        // the reader has to clean up.
        throw Exception(String(u"échec voulu"));
    }

protected:
    ~TEchecLectureEssai() override { ++Destructions; }
};

// Writes one integer, then fails.
class TEchecEcritureEssai : public TObjetSerialisable {
    VX_CLASSE(TEchecEcritureEssai, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        AFormateur->WriteInteger(7);
        // The class name and the integer have already gone to the formatter at this point, so the
        // failure leaves a half-written object behind.
        throw Exception(String(u"échec voulu"));
    }
};

// Cannot be made: its virtual constructor is missing.
class TAbstraiteEssai : public TObjetSerialisable {
    VX_CLASSE(TAbstraiteEssai, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
    // Left pure so that the class can be declared by name but not instantiated.
    virtual void Faire() = 0;
};

// Writes the object it was given, in the form in force.
class TEnveloppeEssai : public TObjetSerialisable {
    VX_CLASSE(TEnveloppeEssai, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        AFormateur->WriteObjet(Contenu, AFormat);
    }
    TObject* Contenu = nullptr;  // not owned
};

// The forms an object of TObjetFormes offers.
enum FormeOfferte : unsigned {
    // One bit per form, so that a set of forms is a sum: fTout | fTrace is 3.
    fTout = 1,
    fTrace = 2,
    fV1 = 4,
    fSousParametre = 8,
    fElements = 16,
    fPersistance = 32,
    fRollback = 64,
    fCommandes = 128,
};

// Implements every form but answers only the interfaces of the forms it is
// given; records each call with the form received.
class TObjetFormes
    : public Implements<TObjetSerialisable, IFSPourTrace, IFSSerialisationGeneriqueV1,
                        IFSSerialisationGeneriqueV1SousParametre, IFSPersistanceParametresBase,
                        IFSRollbackTransaction, IFSFichierCommandes> {
    VX_CLASSE(TObjetFormes, TObjetSerialisable)

public:
    // AFormes is fixed for the life of the object, so its answers about a given interface do not
    // change between calls.
    explicit TObjetFormes(unsigned AFormes) : Implements(false), FFormes(AFormes) {}

    struct TAppel {
        std::string Methode;
        TypeClasseFormatSerialisation Format;
    };
    // In order of call, so a test can check which method the formatter chose, how often, and with
    // which form.
    std::vector<TAppel> Appels;

    void Serialiser(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("Serialiser", F);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation F) override {
        Noter("Deserialiser", F);
        // The only method of this class that uses its formatter. A stream for this form must hold
        // an integer; the other reading methods consume nothing.
        AFormateur->ReadInteger();
    }
    void SerialiserPourTrace(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("SerialiserPourTrace", F);
    }
    void SerialiserGeneriqueV1(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("SerialiserGeneriqueV1", F);
    }
    void DeserialiserGeneriqueV1(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("DeserialiserGeneriqueV1", F);
    }
    void SerialiserSousParametre(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("SerialiserSousParametre", F);
    }
    void DeserialiserSousParametre(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("DeserialiserSousParametre", F);
    }
    void SerialiserElements(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("SerialiserElements", F);
    }
    void DeserialiserElements(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("DeserialiserElements", F);
    }
    void DeserialiserPersistanceParametres(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("DeserialiserPersistanceParametres", F);
    }
    void SerialiserRollbackTransaction(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("SerialiserRollbackTransaction", F);
    }
    void DeserialiserRollbackTransaction(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("DeserialiserRollbackTransaction", F);
    }
    void SerialiserFichierCommandes(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("SerialiserFichierCommandes", F);
    }
    void DeserialiserFichierCommandes(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("DeserialiserFichierCommandes", F);
    }

protected:
    bool ObtenirInterface(const TGUID& AIid, void*& AObjet) override {
        // Ties each interface to the bit that enables it. A form added to the class needs a line
        // here, or it is offered whatever AFormes says.
        const std::pair<TGUID, unsigned> formes[] = {
            {IFSTout::IID, fTout},
            {IFSPourTrace::IID, fTrace},
            {IFSSerialisationGeneriqueV1::IID, fV1},
            {IFSSerialisationGeneriqueV1SousParametre::IID, fSousParametre},
            {IFSElements::IID, fElements},
            {IFSPersistanceParametresBase::IID, fPersistance},
            {IFSRollbackTransaction::IID, fRollback},
            {IFSFichierCommandes::IID, fCommandes},
        };
        // Hides an implemented interface whose bit is off. With AFormes = 2, IFSPourTrace passes
        // (2 & 2) and IFSTout is refused (2 & 1 is 0), leaving AObjet untouched. An interface
        // absent from the table goes straight to the inherited answer.
        for (const auto& [guid, forme] : formes)
            if (AIid == guid && !(FFormes & forme)) return false;
        return Implements::ObtenirInterface(AIid, AObjet);
    }

private:
    void Noter(const char* AMethode, TypeClasseFormatSerialisation AFormat) {
        Appels.push_back({AMethode, AFormat});
    }
    unsigned FFormes;
};

// The test classes that are read back by name.
inline void DeclarerClassesEssai() {
    // Each test that reads by name calls this for itself and so does not depend on the order of
    // the tests. The same classes are thus declared many times in one process.
    TObjetSerialisable::DeclarerMetaInfoClasse<TPointEssai>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TNoeudEssai>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TEchecLectureEssai>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TAbstraiteEssai>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TEnveloppeEssai>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TObjetFormes>();
}

}  // namespace vx::essai
