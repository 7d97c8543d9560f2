#pragma once
// TSauvegardeurXML: a property tree stored as the children of a DOM node,
// one element per property, named after the value's kind:
//
//   <Integer nom="Largeur" val="5"/>
//   <Proprietes nom="Page"><Boolean nom="AvecPied" val="-1"/></Proprietes>
//   <String nom="Titre">text</String>
//
// Numbers, Booleans ("-1"/"0") and date-times go in "val"; texts, sets (64
// hexadecimal digits) and blobs (two digits per byte) in the element's
// text; a nested tree as the element's children. Options files and the
// dynamic options exchanged with servers use this form.
//
// Reading is strict: an element of unknown kind, any text or comment among
// the property elements, and any value that does not read back exactly
// (a Cardinal beyond 32 bits, an odd or non-hexadecimal blob or set text)
// raise instead of storing something else.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/proprietes/ExceptionsProprietes.h"
#include "serialisation/proprietes/Sauvegardeur.h"

namespace vx {

class EExceptionSauvegardeurXML : public EExceptionSauvegardeur {
public:
    using EExceptionSauvegardeur::EExceptionSauvegardeur;
};

VX_RESOURCESTRING(SauvegardeurXML_RS_TagInconnu_S, u"Tag de type inconnu : %s");
VX_RESOURCESTRING(SauvegardeurXML_RS_BooleenIncorrect_S,
                  u"'%s' n'est pas une valeur booléenne correcte");
VX_RESOURCESTRING(SauvegardeurXML_RS_CardinalIncorrect_S,
                  u"'%s' n'est pas une valeur Cardinal correcte (0 à 4294967295)");

class TSauvegardeurXML : public TSauvegardeur {
public:
    // The saver keeps a reference to ANode for its whole life.
    explicit TSauvegardeurXML(IDOMNode* ANode) : FNode(ANode) {}

    // Empties AProps and fills it from the children of the node; answers 0
    // (an unknown kind raises rather than being passed over). On a failure
    // AProps keeps what was read before it.
    std::int32_t Lire(TProprietes& AProps) override;
    // Appends one element per property to the node, keeping its existing
    // children; nothing for a null tree.
    void Ecrire(const TProprietes* AProps) override;
    // A node has no position to go back to.
    void Rewind() override {}

    static std::int32_t LireXML(TProprietes& AProps, IDOMNode* ANode);
    static void EcrireXML(const TProprietes* AProps, IDOMNode* ANode);

    // The Boolean texts of this form: "-1" and "0" on writing; on reading
    // any integer or real (non-zero is true) or "true"/"false" in any case.
    // Anything else raises EConvertError.
    static String TexteBooleen(bool AValeur);
    static bool LireBooleen(StringView ATexte);

private:
    RefPtr<IDOMNode> FNode;
};

}  // namespace vx
