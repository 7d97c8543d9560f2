#pragma once
// TCustomNetDonnee: one named item of a database, written to and read from
// one section of its file (the persistent tables, the notifications and the
// base parameters). Writing runs a fixed sequence of four steps (before,
// header, data, after) and reading its mirror; every step runs, their
// failures are gathered, and the item fails once, at the end, with every
// failure as a detail. Modification commands reach the item through
// TraiterCommande.
//
// The engine owns its items (its registry frees them); an item holds the
// engine by a plain pointer. Subscribers of SurSuppression are told when
// the item goes.

#include <cstdint>
#include <initializer_list>

#include "database/netbase/InfosNetBase.h"
#include "database/netbase/NetEnvoiPartiel.h"
#include "foundation/core/ChaineRessource.h"
#include "invocation/erreurs/IResultat.h"
#include "invocation/multiples/InvocateurMultipleMethode.h"
#include "serialisation/metainfo/ObjetSerialisable.h"
#include "serialisation/versions/Version.h"

namespace vx {

VX_RESOURCESTRING(CustomNetDonnee_RS_ErreurSerialisation_S,
                  u"Erreur de sérialisation NetDonnee %s");
VX_RESOURCESTRING(CustomNetDonnee_RS_ErreurDeserialisation_S,
                  u"Erreur de désérialisation NetDonnee %s");

class TCommandeModification;
class TDictionnaireConvertisseurs;
class TCustomNetDonnee;

using TOnDeleteCustomNetDonnee = void(TCustomNetDonnee* ADonnee);
using TInvocateurSuppressionNetDonnee = TObjInvocateurMultiplePtrMethode<TOnDeleteCustomNetDonnee>;

class TCustomNetDonnee : public Implements<TObjetSerialisable, INetEnvoiPartiel> {
    VX_CLASSE(TCustomNetDonnee, TObjetSerialisable)

public:
    // ANetBase may be nil (an item outside any engine).
    TCustomNetDonnee(TNetBase* ANetBase, String ANom);

    void SetVersion(std::initializer_list<std::uint32_t> ANumeros);
    void SetVersion(const TypeVersion& AVersion) { FVersion = AVersion; }
    const TypeVersion& GetVersion() const { return FVersion; }
    const String& GetNom() const { return FNom; }
    TNetBase* GetNetBase() const { return FNetBase; }
    IInfosNetBase* GetInfosNetBase() const { return FInfosNetBase; }
    TInvocateurSuppressionNetDonnee& SurSuppression() { return *FSurSuppression; }

    // The converters of an older file while it is read (set by the engine).
    void SetConvertisseurs(TDictionnaireConvertisseurs* AConvertisseurs) {
        FConvertisseurs = AConvertisseurs;
    }
    TDictionnaireConvertisseurs* GetConvertisseurs() const { return FConvertisseurs; }

    // --- INetEnvoiPartiel ----------------------------------------------------------
    void DebuterEnvoiPartiel() override {}
    void TerminerEnvoiPartiel() override {}
    bool GetActif() override { return FActif; }
    // Nothing when unchanged; else starts or ends partial sending.
    void SetActif(bool AValeur) override;

    // --- The four steps, and the whole --------------------------------------------
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    virtual RefPtr<IResultat> LireEntete(IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation AFormat) = 0;
    virtual RefPtr<IResultat> LireDonnees(IFormatter* AFormateur,
                                          TypeClasseFormatSerialisation AFormat) = 0;
    virtual RefPtr<IResultat> AvantLecture() { return nullptr; }
    virtual RefPtr<IResultat> ApresLecture() { return nullptr; }
    virtual RefPtr<IResultat> EcrireEntete(IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation AFormat) = 0;
    virtual RefPtr<IResultat> EcrireDonnees(IFormatter* AFormateur,
                                            TypeClasseFormatSerialisation AFormat) = 0;
    virtual RefPtr<IResultat> AvantEcriture() { return nullptr; }
    virtual RefPtr<IResultat> ApresEcriture() { return nullptr; }
    virtual RefPtr<IInterface> GetInterfaceOptionnelle1() { return nullptr; }
    virtual RefPtr<IInterface> GetInterfaceOptionnelle2() { return nullptr; }
    virtual String GetNomClasseTable() { return {}; }
    // A modification command addressed to this item.
    virtual RefPtr<IResultat> TraiterCommande(TCommandeModification* ACommande);

protected:
    ~TCustomNetDonnee() override;

private:
    RefPtr<TInvocateurSuppressionNetDonnee> FSurSuppression;
    bool FActif = false;
    String FNom;
    TNetBase* FNetBase;
    IInfosNetBase* FInfosNetBase;
    TypeVersion FVersion;
    TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
};

// An item with no content of its own in the file: its four steps read and
// write nothing. It exists so that modification commands have a target.
class TNetDonneeSansContenu : public TCustomNetDonnee {
    VX_CLASSE(TNetDonneeSansContenu, TCustomNetDonnee)

public:
    using TCustomNetDonnee::TCustomNetDonnee;

    RefPtr<IResultat> LireEntete(IFormatter*, TypeClasseFormatSerialisation) override {
        return nullptr;
    }
    RefPtr<IResultat> LireDonnees(IFormatter*, TypeClasseFormatSerialisation) override {
        return nullptr;
    }
    RefPtr<IResultat> EcrireEntete(IFormatter*, TypeClasseFormatSerialisation) override {
        return nullptr;
    }
    RefPtr<IResultat> EcrireDonnees(IFormatter*, TypeClasseFormatSerialisation) override {
        return nullptr;
    }
};

}  // namespace vx
