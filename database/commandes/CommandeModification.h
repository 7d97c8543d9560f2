#pragma once
// TCommandeModification: one change of a database as a serialisable object.
// A command names the item it changes and carries what changed; it is
// serialised once, when the change is made, and the same bytes go to the
// file's journal and to the processes that hold a copy of the base, which
// rebuild it and apply it to their own item (Executer).
//
// Every body starts with the name of the target item (string); the reader
// finds the item by that name in the formatter's serialisation context
// (nil when unknown). A command is designated by a two-letter alias
// ("MA", "SB", "MP", "NO") instead of its class name: see
// EcrireCommandeAliasee and LireCommandeAliasee. Bodies: docs/formats/.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/Possede.h"
#include "invocation/erreurs/IResultat.h"
#include "serialisation/formats/InterfacesFormats.h"
#include "serialisation/metainfo/InterfacesMetaInfo.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

namespace vx {

VX_RESOURCESTRING(CommandeModification_RS_PasUneCommande_S,
                  u"%s ne désigne pas une commande de modification");

class TCustomNetDonnee;

// What is done with a command: written into the file's journal, sent to
// the clients.
enum TypeActionCommandeSerialisee : std::uint8_t {
    ACS_EcritureDansFichier = 0,
    ACS_DiffusionClient = 1,
};
using TypeActionsCommandeSerialisee = std::uint8_t;  // bit per action
inline constexpr TypeActionsCommandeSerialisee kToutesActionsCommande = 0x3;

// A command as it leaves the process: its bytes and what to do with them.
struct TypeCommandeSerialisee {
    Octets Flux;
    TypeActionsCommandeSerialisee Actions = kToutesActionsCommande;
};

// The alias meta-information of a command class (on the class's own).
class IAvecAliasCommande : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6E2D48B1-9A07-4C3F-B5E8-1F04C7D92A36}");
    virtual RefPtr<IMetaInfo> GetMetaInfoAlias() = 0;
};

// The class meta-information an alias stands for (on the alias's).
class IAliasCommande : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F3A05C92-7B14-4E6D-8C29-D0B6E1A4F857}");
    virtual RefPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

class TCommandeModification : public Implements<TObjetSerialisable, IFSFichierCommandes> {
    VX_CLASSE(TCommandeModification, TObjetSerialisable)

public:
    explicit TCommandeModification(bool ALibererSurDernierRelease = true);
    TCommandeModification(TCustomNetDonnee* ANetDonnee, TypeActionsCommandeSerialisee AActions);

    TCustomNetDonnee* GetNetDonnee() const { return FNetDonnee; }
    TypeActionsCommandeSerialisee GetActions() const { return FActions; }
    // The target item decides what the command does.
    RefPtr<IResultat> Executer();

    virtual void EcrireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    virtual void LireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

    // IFSFichierCommandes, and the whole object: the body.
    void SerialiserFichierCommandes(IFormatter* AFormateur,
                                    TypeClasseFormatSerialisation AFormat) override {
        EcrireCommande(AFormateur, AFormat);
    }
    void DeserialiserFichierCommandes(IFormatter* AFormateur,
                                      TypeClasseFormatSerialisation AFormat) override {
        LireCommande(AFormateur, AFormat);
    }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        EcrireCommande(AFormateur, AFormat);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        LireCommande(AFormateur, AFormat);
    }

protected:
    TCustomNetDonnee* FNetDonnee = nullptr;
    TypeActionsCommandeSerialisee FActions = kToutesActionsCommande;
};

// The class's meta-information with its alias (AGuidAlias: the alias's
// registry key, ANomAlias: the two letters); a class declared twice keeps
// one alias.
RefPtr<IMetaInfoClasse> DeclarerMetaInfoCommande(TClass AClasse, const TGUID& AGuidAlias,
                                                 StringView ANomAlias);

// Writes a command as its alias followed by its body.
void EcrireCommandeAliasee(IFormatter* AFormateur, TCommandeModification* ACommande);
// Reads a command written so (empty for "NIL"). A name that designates no
// command class is refused before anything is made.
Possede<TCommandeModification> LireCommandeAliasee(IFormatter* AFormateur);

// Declares the four command classes with their aliases, in the order "MA",
// "SB", "MP", "NO", and the two alias interfaces. Idempotent.
void DeclarerCommandesModification();

}  // namespace vx
