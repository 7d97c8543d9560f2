#pragma once
// A node of a tree list: where it stands in the tree (its parent and its
// ordered children), the display state the tree computes (rank, depth,
// visibility), its check mark and how that mark acts on its family, and
// the caller's own data.

#include <cstdint>

#include "foundation/containers/TypeListe.h"
#include "foundation/core/Types.h"
#include "foundation/types/TypeInfo.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Police.h"

namespace vx {

class THtmlDocument;
class TObject;

enum TypeNodeCheck : std::uint8_t { ncNone, ncRadio, ncCheck, ncToggle };

// How a node's check mark acts on its children and parents, as bits.
enum TypeChildCheckCtrl : std::uint8_t {
    // Clearing the node disables its descendants.
    ccDisableCascade = 1,
    // Checking or clearing the node does the same to its children; a parent
    // is checked while one of its children is.
    ccCheckedLink = 2,
};
using TypeChildCheckCtrls = std::uint8_t;

// What a drop on the node may do, as bits.
enum TypeActionDropElement : std::uint8_t { adDropIn = 1, adMovePos = 2 };
using TypeActionDrop = std::uint8_t;

enum TypeIndexDropIn : std::uint8_t { idiAppendLast, idiInsertFirst };

struct TypeTreeNode {
    // Computed by the tree: the rank in depth-first display order, whether
    // every ancestor is expanded, the depth (1 for a top-level node).
    std::int32_t ChampTri = 0;
    bool Visible = false;
    // 0: a top-level node.
    std::uint32_t NumeroPere = 0;
    bool EstDeploye = false;
    std::int32_t Level = 0;
    // The children in display order.
    TypeListe<std::uint32_t> NumerosFils;
    std::int32_t NombreLignes = 1;
    TFontStyles FontStyles;
    TColor FontColor = clBlack;
    String IdString;
    String ClassInfo;
    String ExtendedInfo;
    // The caller's object, not owned.
    TObject* Data = nullptr;
    std::int32_t Tag = 0;
    std::uint32_t NumeroData = 0;
    TypeListe<std::uint32_t> Numeros;
    std::int32_t CustomIdInteger = 0;
    // The key CustomSortNode orders children by.
    std::int32_t CustomSortIndex = -1;
    // The laid-out HTML caption. The tree frees it with the node: a record
    // read from the tree shares it, a copy never frees it.
    THtmlDocument* HtmlDocument = nullptr;
    String Caption;
    bool Checked = false;
    bool Enabled = true;
    // Propagation leaves the node's check mark and enabled state alone.
    bool LockEnableCheck = false;
    TypeNodeCheck CheckType = ncNone;
    TypeChildCheckCtrls CheckCtrls = 0;
    TypeNodeCheck AlignAsCheckType = ncNone;
    // The group of check boxes among siblings that keeps one checked; -1: none.
    std::int32_t GroupIndex = -1;
    TypeListe<std::int32_t> LeftImageIndex;
    TypeListe<std::int32_t> LeftImageIndexExpanded;
    TypeListe<std::int32_t> RightImageIndex;
    // The node has children even while none is loaded.
    bool HasChildren = false;
    TypeActionDrop ActionDrop = adMovePos;
    TypeIndexDropIn IndexDropIn = idiAppendLast;

    // A cleared node with this caption and data, enabled, one row high,
    // in no group, with the default sort key and drop action.
    static TypeTreeNode DefaultTreeNode(const String& ACaption, TObject* AData);
    // DefaultTreeNode ("", AData) with a new HTML document holding AHtml
    // (the tree owns it once the node is added).
    static TypeTreeNode DefaultHtmlTreeNode(const String& AHtml, TObject* AData);
    void SetCheckOpts(bool AChecked, TypeNodeCheck AType, TypeChildCheckCtrls ACheckCtrls,
                      std::int32_t AGroupIndex);
};

PTypeInfo TypeInfo_TypeTreeNode();
template <>
struct DescriptionType<TypeTreeNode> {
    static PTypeInfo Get() { return TypeInfo_TypeTreeNode(); }
};

}  // namespace vx
