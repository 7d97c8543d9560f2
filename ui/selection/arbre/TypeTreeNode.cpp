/*
 * Makes node records with their defaults and describes some of their fields by name, offset and
 * type, which is how the tree's indexes can name ChampTri and Visible.
 */
#include "ui/selection/arbre/TypeTreeNode.h"

#include <cstddef>

#include "foundation/types/DescriptionEnregistrement.h"
#include "ui/html/DrawHTML.h"

namespace vx {

TypeTreeNode TypeTreeNode::DefaultTreeNode(const String& ACaption, TObject* AData) {
    TypeTreeNode n;
    n.Caption = ACaption;
    n.Data = AData;
    return n;
}

TypeTreeNode TypeTreeNode::DefaultHtmlTreeNode(const String& AHtml, TObject* AData) {
    TypeTreeNode n = DefaultTreeNode(String(), AData);
    // The record holds a plain pointer, so copies of the node share this one document. Until a
    // tree accepts the node, the document stays with the caller.
    n.HtmlDocument = new THtmlDocument();
    n.HtmlDocument->SetHTMLString(AHtml);
    return n;
}

// Changes this record only. Effects on children, siblings and parents come from the tree's
// CocherNoeud, once the node is stored there.
void TypeTreeNode::SetCheckOpts(bool AChecked, TypeNodeCheck AType, TypeChildCheckCtrls ACheckCtrls,
                                std::int32_t AGroupIndex) {
    Checked = AChecked;
    CheckType = AType;
    CheckCtrls = ACheckCtrls;
    GroupIndex = AGroupIndex;
}

// The description is built on the first call and shared by later ones. It holds offsets into the
// record, so a renamed field has to be renamed here and wherever an index names it.
PTypeInfo TypeInfo_TypeTreeNode() {
    using T = TypeTreeNode;
    // The fields indexes and searches name; the others travel with the
    // record without a description.
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeTreeNode",
        {
            {u"ChampTri", offsetof(T, ChampTri), TypeInfoInteger(), {}},
            {u"Visible", offsetof(T, Visible), TypeInfoBoolean(), {}},
            {u"NumeroPere", offsetof(T, NumeroPere), TypeInfoCardinal(), {}},
            {u"EstDeploye", offsetof(T, EstDeploye), TypeInfoBoolean(), {}},
            {u"Level", offsetof(T, Level), TypeInfoInteger(), {}},
            {u"IdString", offsetof(T, IdString), TypeInfoString(), {}},
            {u"Tag", offsetof(T, Tag), TypeInfoInteger(), {}},
            {u"NumeroData", offsetof(T, NumeroData), TypeInfoCardinal(), {}},
            {u"CustomIdInteger", offsetof(T, CustomIdInteger), TypeInfoInteger(), {}},
            {u"CustomSortIndex", offsetof(T, CustomSortIndex), TypeInfoInteger(), {}},
            {u"Caption", offsetof(T, Caption), TypeInfoString(), {}},
            {u"Checked", offsetof(T, Checked), TypeInfoBoolean(), {}},
            {u"Enabled", offsetof(T, Enabled), TypeInfoBoolean(), {}},
        });
    return &t;
}

}  // namespace vx
