#pragma once
// The node tree of the HTML engine: THtmlContent (every node), THtmlBlock
// (block elements), THtmlInLine (inline elements, text runs and inline
// controls) and THtmlDocument, the root that parses a source into the tree.
//
// The fields are public and keep their F names: the passes of the engine
// (parse, style application, layout, hit tests) and the debuggers all work
// on them directly, as on one data structure.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "foundation/text/Chaine.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/html/HTMLUtils.h"
#include "ui/html/HoteHtml.h"

namespace vx {

VX_RESOURCESTRING(VXDrawHTML_RS_ErrorNoeudInterdit, u"Ajout noeud interdit !");
VX_RESOURCESTRING(VXDrawHTML_RS_ErrorDocumentNil, u"Impossible d'affecter un document !");
VX_RESOURCESTRING(VXDrawHTML_RS_ErrorNullContent, u"Null content !");

class THtmlBlock;
class THtmlInLine;
class THtmlDocument;
class TTableManager;

// How a table's last layout fitted its columns: shrunk to the room,
// widened to the table's width, or at their natural widths.
enum TypeTableLayout : std::uint8_t { tlCollapsed, tlExpanded, tlFixed };

// One laid-out line of a block: its shift for right or centred alignment,
// the extra pixels per word gap when justified, the pixels still to give
// out one by one, and the working copy of the latter; the words of a
// justified line and the working count of those still to paint (the last
// one ends the line and gets no gap).
struct TypeLineInfo {
    int LineOffsetX = 0;
    int WordSpacingX = 0;
    int LineModulo = 0;
    int TmpLineModulo = 0;
    int WordsCount = 0;
    int TmpWordsCount = 0;
    friend constexpr bool operator==(const TypeLineInfo&, const TypeLineInfo&) = default;
};

enum TypeDrawOption : std::uint8_t {
    doCalcSize,
    doForceFontSize,
    doCompactMode,
    doPrintMode,
    doMultiPages,
    doViewerMode,
    doDoNotEraseBkg
};
using TypeDrawOptions = EnsembleEnum<TypeDrawOption>;
enum TypeDrawError : std::uint8_t { deNotFinished };
using TypeDrawErrors = EnsembleEnum<TypeDrawError>;

// The largest size of one box (margin, padding, border, width, height, line
// height) the layout works with, whatever the mark-up says: the sums of a
// walk as deep as the tree may go stay far inside the range of int.
inline constexpr double kTailleMaxNoeud = 1 << 20;
int TailleBornee(double AValeur);
// Coordinates of a drawing rect are held within this, so that a line added
// below its bottom still fits in an int.
inline constexpr int kCoordonneeMaxDessin = 1 << 30;
// Font sizes are held to this many points.
inline constexpr int kTaillePoliceMax = 2048;

class THtmlContent;
struct TRepriseNoeud;
struct TInstantaneMarche;

// What the drawings and the bottom checks of a stretch of the walk came
// to: the box covered (empty, or unbounded when a drawing's extent is not
// known), the smallest document bottom every passed check needs and the
// one from which a failed check would pass, and whether a size was taken
// from the rect's height itself.
struct TTraceMarche {
    TRect Encre;
    bool EncreVide = true;
    bool EncreIllimitee = false;
    std::int64_t BasMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t BasMax = std::numeric_limits<std::int64_t>::max();
    bool DependBas = false;

    void Ajouter(const TTraceMarche& AAutre);
};

// A layout routine of the document: lays the node out in ARect from the pen
// APos, raising AMaxX to the right edge it reached, and paints it unless
// the document only measures. False when the content did not fit. A plain
// function that calls the document's routine.
using TDrawNodeFunc = bool (*)(THtmlDocument& ADocument, THtmlContent& ANode, const TRect& ARect,
                               TPosHtml& APos, int& AMaxX);
enum TypeLineSpacing : std::uint8_t { lsTiny, lsNormal, lsLarge, lsMemo };

class THtmlContent {
public:
    THtmlContent();
    virtual ~THtmlContent();
    THtmlContent(const THtmlContent&) = delete;
    THtmlContent& operator=(const THtmlContent&) = delete;

    // --- tree ---
    THtmlContent* FParent = nullptr;
    THtmlDocument* FDocument = nullptr;
    std::vector<std::unique_ptr<THtmlContent>> FChildNodes;
    TypeBlockState FState = opened;
    // The document counts 0, its children 1.
    int FProfondeur = 0;

    // --- attributes ---
    bool FSelected = false;
    bool FHidden = false;
    // Added by the engine itself (the highlights of a word search).
    bool FInternalUse = false;
    int FBorderRadius = 0;
    bool FOverrideFtSize = false;
    bool FFullyVisible = false;
    bool FAttrDecoded = false;
    String FId, FResourceId, FClass, FOnClick, FOnMouseOver, FOnMouseOut;
    TypeVAlignment FVAlign = vaInherit;
    TypeHAlignment FHAlign = haInherit;
    int FTextAngle = 0;
    std::vector<TRect> FCalcRects;
    std::vector<TRect> FRects;
    TColorsArray FColors{clNone, clNone, clNone};
    TypeOlAttribute FOlAttribute = Numeric;
    TypeUlAttribute FUlAttribute = ulNone;
    TypeOverflowAttribute FOverflowAttribute = oaInherit;
    TypeTxtOverflowAttr FTxtOverflowAttribute = toaInherit;
    TypeWhiteSpace FWhiteSpace = whsInherit;
    bool FContentModified = false;
    bool FCumulDeltaFtSize = false;
    String FTitle;  // kept escaped
    String FURL;
    int FDeltaFtSize = 0;
    String FftName;
    int FftSize = 0;
    TypeParamUnit FFtUnit = puNotDefined;
    // A size in pixels as written (FftSize holds it at the density it was
    // read at): the layout scales it to the target it draws on, which may
    // be denser or less dense than the one the mark-up was read with.
    int FFtPixelsEcrits = 0;
    TFontStyles FftStyles;
    TypeTextDecos FTextDeco{tdInherit};
    TypeFontWeight FFontWeight = fwInherit;
    TypeFontStyle FFontStyle = ftsInherit;
    int FLineHeight = 0;
    int FLineHPerCent = 0;
    double FLineHFactor = 0;
    int FWidth = 0, FHeight = 0, FWidthPerCent = 0, FHeightPerCent = 0;
    THtmlContent* FRelativeHCHeight = nullptr;
    TBorderPixels FMarginPixels{0, 0, 0, 0};
    TRect FMarginPerCent;
    TBorderPixels FBorderPixels{0, 0, 0, 0};
    TBorderColors FBorderColors{clNone, clNone, clNone, clNone};
    TBorderStyles FBorderStyles{psClear, psClear, psClear, psClear};
    TBorderPixels FPaddingPixels{0, 0, 0, 0};
    TRect FPaddingPerCent;
    TypeOnOffNot FShadowText = NotDefined;
    TSizeHtml FShadowSize;
    TColor FShadowClr{0};
    bool FPreStyle = false;
    TBorderColors FOutlineColors{clNone, clNone, clNone, clNone};
    TBorderPixels FOutlinePixels{0, 0, 0, 0};
    TBorderStyles FOutlineStyles{psClear, psClear, psClear, psClear};
    std::int64_t FNodeTag = 0;
    // The object a host registered with the document and named in the
    // mark-up by its id; never owned.
    void* FNodeData = nullptr;
    void* FReserved = nullptr;

    // --- layout (written by each Draw) ---
    TDrawNodeFunc FDrawFunc = nullptr;
    // What the last painting that laid the node out whole kept to step
    // over it (ReprisePeinture.h); nil until then.
    std::unique_ptr<TRepriseNoeud> FReprise;
    TRect FDrawBorderRect;
    // The state a repaint of this node alone starts from.
    TPosHtml FBckUpTopLeftPos;
    TRect FBckUpDrawingRect;
    int FBckUpLineSize = 0;
    int FBckUpIncreaseLineInputTop = 0;
    int FBckUpIncreaseLineInputBottom = 0;
    TColor FBckUpBrushColor = clNone;
    bool FBckUpFirstOfTheLine = false;

    // --- tree operations ---
    // Binds FDrawFunc to the document routine of the node's kind.
    virtual void SetDrawFunc() = 0;
    // Raises "Ajout noeud interdit !" when the node takes no children.
    virtual THtmlInLine* AddInlineChild(TypeHtmlInLine AInLineType);
    void SetParent(THtmlContent* AParent);
    THtmlContent* GetParentBlock() const;
    virtual bool IsOpened() const;
    virtual String TypeToString() const = 0;

    // --- sizes ---
    int RealSize(int ASize) const;
    int RealDPISize(int ASize) const;
    int SizeOrPerCent(int APx, int APerCent, int ABase) const;
    int MarginLeft(int AWidth) const;
    int MarginRight(int AWidth) const;
    int MarginTop() const;
    int MarginBottom() const;
    virtual int PaddingLeft(int AWidth) const;
    virtual int PaddingRight(int AWidth) const;
    virtual int PaddingTop() const;
    virtual int PaddingBottom() const;
    virtual int BorderMaxSize() const;
    int LostBottom() const { return PaddingBottom() + BorderMaxSize() + MarginBottom(); }
    void SetBordersWidth(int AWidth);
    virtual TSizeHtml CalcSize(const TRect& ARect, bool AFill) const;
    // ADependance: a height taken from the rect is noted to the document
    // as a size that follows its bottom (NoterDependanceBas).
    TSizeHtml CalcSize(const TRect& ARect, bool AFill, bool ADependance) const;
    virtual int LineHeight(int ATextHeight, int ASpacing) const;
    bool IsAligned() const;
    bool IsClipped() const;
    virtual bool HasBorders() const;

    // --- borders ---
    // The rectangles the border is drawn on: the border box of a block, one
    // box per line of an inline's content.
    virtual bool GetBorderRects(std::vector<TRect>& ARects) const = 0;
    virtual void DrawBorders();

    // --- colours and texts ---
    TColor ColorBack() const { return FColors[fcsBkg]; }
    void SetColorFont(TColor AColor) { FColors[fcsFont] = AColor; }
    TColor GetColorFont() const;
    TColor GetColorFrame() const;
    String GetTitle() const;
    void SetTitle(StringView AValue);
    TRect GetZoneRect() const;

    // --- style application ---
    virtual void ApplyAttribute(StringView AStyleProp, std::uint8_t AAttr, StringView AValue);
    virtual bool ApplyStyleProperty(std::uint8_t AProp, const String& AValue);
    virtual void InheritParentStyles();
    virtual bool InheritsFontColor() const = 0;

    // Value parsers.
    static int ParseInteger(StringView AValue, int APerCentBase);
    static int ParseAbsInteger(StringView AValue);
    static TypeParamUnit ParseUnit(StringView AValue);
    TypeParamUnit ParseLength(StringView AValue, int& APx, int& APerCent, bool AAllowPlain) const;
    static double ParseFloat(StringView AValue);
    bool ParseBoxValues(StringView AValue, TBorderPixels& APixels, TRect& APerCent) const;
    static bool ParseBorderStyle(StringView AValue, TPenStyle& AStyle);
    bool ParseBorder(StringView AValue, int& AWidth, TPenStyle& AStyle, TColor& AColor) const;
    bool ParseBorderShorthand(StringView AValue, TBorderPixels& APixels, TBorderStyles& AStyles,
                              TBorderColors& AColors) const;

    // --- debug texts ---
    String GetDepth() const;
    virtual String DebugLine(bool AParentTree) const;
    virtual String InfosToString() const;

protected:
    double CnvsFontRatio() const;
    void AjouterEnfant(std::unique_ptr<THtmlContent> AEnfant);
};

class THtmlBlock : public THtmlContent {
public:
    explicit THtmlBlock(TypeHtmlBlock AType = hbDiv) : FBlockType(AType) {}

    TypeHtmlBlock FBlockType;
    int FRowSpan = 0, FColSpan = 0;
    int FCellPadding = 1;
    std::unique_ptr<std::vector<TypeLineInfo>> FLinesInfo;
    int FLinesIndex = 0;
    TRect FBkpLinesRect;
    bool FOffsetNextInline = false;
    int FWordsCount = 0;
    bool FEndingBlock = false;
    // How far right of its rect's left the measured lines reach: an aligned
    // block's painting moves its lines right, its width is the measured one.
    int FEtendueLignes = 0;
    // The right edge of the rect the block's lines are laid out in, set when
    // its children are: a line may be ended with the block's own rect
    // (its last line) or with the rect of its content.
    int FDroiteLignes = 0;
    // The grid and column widths of a table, built on its first layout.
    std::shared_ptr<TTableManager> FTM;
    // The border box a measure of the running Draw gave (Y from the top of
    // the margin box) and the left and right of the rect it was laid out
    // in: a background painted later at that place needs no second measure.
    bool FMesureValide = false;
    int FMesureGauche = 0;
    int FMesureDroite = 0;
    TRect FMesureBord;

    THtmlBlock* AddBlockChild(TypeHtmlBlock ABlockType);
    void SetDrawFunc() override;
    bool GetBorderRects(std::vector<TRect>& ARects) const override;
    void DrawBorders() override;
    // Paints the borders after the block's routine (only while painting).
    bool DrawNodeBorders();
    String TypeToString() const override;
    bool InheritsFontColor() const override { return true; }
    int PaddingLeft(int AWidth) const override;
    int PaddingRight(int AWidth) const override;
    int PaddingTop() const override;
    int PaddingBottom() const override;
    void ApplyAttribute(StringView AStyleProp, std::uint8_t AAttr, StringView AValue) override;
    bool ApplyStyleProperty(std::uint8_t AProp, const String& AValue) override;
    void InheritParentStyles() override;
    virtual TRect GetInnerRect(const TRect& ARect, TPosHtml APos) const;
    // The layout of the table's manager; tlFixed before the first layout.
    TypeTableLayout GetTableLayout() const;
    String DebugLine(bool AParentTree) const override;

    void InitLinesInfo();
    void ClearLinesInfo();
    void RewindLinesInfo();
    void AddLineInfo(const THtmlContent* AInline, TPosHtml APos);
    TypeLineInfo NextLineInfo();

private:
    bool EstCellule() const { return FBlockType == hbTd || FBlockType == hbTh; }
};

class THtmlInLine : public THtmlContent {
public:
    explicit THtmlInLine(TypeHtmlInLine AType = hiSpan) : FInLineType(AType) {}

    String FValue;
    String FClearText;
    std::vector<String> FTextArray;
    TypeHtmlInLine FInLineType;
    TypeInputAttribute FInputAttribute = iaText;
    TypeUrlType FUrlType = utDefault;
    bool FDown = false, FChecked = false, FDisabled = false;
    String FName;
    // The image of an img: decoded from a data URI or found among the
    // program's resources by the host.
    std::unique_ptr<TImageHtml> FImage;
    int FInputGraphicWidth = 0;
    int FRows = 0, FCols = 0;
    bool FReadOnly = false;
    // The limit of what the user may type; a value set by the program or
    // written in the mark-up is kept whole.
    int FMaxLength = 1024;
    int FInputSize = 0;
    // The icon-font glyph of an ornafont and its badge (a kind, or a text).
    Char FOrnaCode = 0;
    TypeOrnafontSuperposition FOrnaSuperPos = fsNone;
    TypeOrnafontColor FOrnaSupClr = fcNone;
    String FOrnaStateText;
    bool Over = false;

    THtmlInLine* AddInlineChild(TypeHtmlInLine AInLineType) override;
    void SetDrawFunc() override;
    bool HasBorders() const override;
    bool GetBorderRects(std::vector<TRect>& ARects) const override;
    // Paints the borders after the inline's routine and moves the pen past
    // them.
    bool DrawNodeBorders(TPosHtml& APos, int& AMaxX);
    bool IsOpened() const override;
    String TypeToString() const override;
    bool InheritsFontColor() const override;
    int BorderMaxSize() const override;
    TSizeHtml CalcSize(const TRect& ARect, bool AFill) const override;
    int LineHeight(int ATextHeight, int ASpacing) const override;
    void ApplyAttribute(StringView AStyleProp, std::uint8_t AAttr, StringView AValue) override;
    void InheritParentStyles() override;
    String DebugLine(bool AParentTree) const override;
    String InfosToString() const override;
    TRect GetInnerRect(const TRect& ARect, TPosHtml APos) const;

    String GetValue() const;
    void SetValue(StringView AValue);
    // What the user typed in the inline editor: cut to FMaxLength.
    void SetValueSaisie(StringView AValue);
    void SetChecked(bool AValue);
    void SetDown(bool AValue);
    void SetDisabled(bool AValue);
    bool GetDisabled() const;
    String GetClearText() const;
    // The glyph descriptor of an ornafont (or of an input's icon): its
    // badge colour and background when AState is 0 (normal), the control's
    // base colour and no background otherwise (disabled or pressed).
    TypeInfoChar GetOrnafontInfoChar(std::uint8_t AState) const;
    // The size the glyph with its badge takes in a box ASize.cy high, as
    // the host measures it.
    TSizeHtml MeasureOrnafontGlyph(const TypeInfoChar& AInfoChar, TSizeHtml ASize) const;
    void SetClearText(StringView AText);

private:
    void AppliquerStyleLienNoeud();
    void AppliquerDonneesImage(StringView AValue);
};

class THtmlDocument : public THtmlBlock {
public:
    explicit THtmlDocument(IHoteHtml* AHote = nullptr);
    ~THtmlDocument() override;

    IHoteHtml* FHote;
    std::vector<THtmlContent*> FFlatChildNodes;
    String FHTMLString;
    bool FVClEnabled = true;
    TColor FOverrideFtClr{0};
    bool FWordsSelected = false;
    bool FLoaded = false;
    float FZoomFactor = 1.0f;
    int FDocMargin = -1;
    double FCnvsFontRatio = 1.0;
    bool FCouleursAuto = true;
    TJeuxCouleurs FJeuCouleur = VXJeuxCouleurs::JeuNeutre();
    TypeUrlType FUrlType = utDefault;
    TypeDrawOptions FDrawOptions;
    TypeLineSpacing FLineSpacing = lsNormal;
    int FLineSpacingPx = 0;
    double FPrepareTime = 0;
    bool FFirstOfTheLine = false;
    std::function<void(const String&, THtmlContent*)> FOnDecodeClass;
    std::function<void(THtmlDocument*)> FOnDestroy;
    // Called by a painting Draw once the background is filled.
    std::function<void(THtmlDocument*, IHoteHtml*, const TRect&)> FOnBackgroundReady;

    // --- layout state of the running Draw ---
    // The font and text colour in use (what a canvas would hold), the
    // brush (clNone: clear) and the background under the node.
    TPoliceHtml FPolice;
    TColor FCouleurPolice = clBlack;
    TColor FBrushColor = clNone;
    TSizeHtml FCurrTxtSize;
    int FLineSize = 0;
    int FIncreaseLineInputTop = 0;
    int FIncreaseLineInputBottom = 0;
    bool FTextHappened = false;
    bool FIgnoreSpace = false;
    // The line a painting draw moved right by its alignment offset: its
    // rect's left, its Y and the offset. Until the pen passes left + offset
    // nothing is on that line, as the measure (which moves nothing) sees it.
    struct TLigneDecalee {
        int Gauche = 0;
        int Y = 0;
        int Decalage = 0;
    } FLigneDecalee;
    bool FSizeOverflow = false;
    // How many times the document set FSizeOverflow and the brush: a
    // cell's measure taken from memory (MesuresCellule.h) leaves them as
    // the measure did only where the measure set them.
    std::uint64_t FTestsDebordement = 0;
    std::uint64_t FChangementsFond = 0;
    // The pass of table layouts running (the outermost table's layout and
    // all it holds, see MesuresCellule.h), how many layouts are open in
    // it, and a count of the table and cell layouts, which orders them.
    std::uint64_t FPasseTables = 0;
    int FTablesEnCours = 0;
    std::uint64_t FSequenceTables = 0;
    THtmlContent* FCurrContent = nullptr;
    THtmlContent* FCurrInline = nullptr;
    // Text boxes being laid out: their text wraps inside the box, so its
    // lines are none of the enclosing block's aligned lines.
    int FZonesTexteOuvertes = 0;
    THtmlBlock* FCurrentUlOl = nullptr;
    THtmlBlock* FLastBlock = nullptr;
    int FLiCounter = 0;
    int FLiLeftSpace = 0;
    int FLiIndent = 0;
    bool FOlSequence = false;
    TRect FDestRect;
    // The bottom the caller's rect gives the walk under way (the document's
    // rect, or a cell's, laid out alone). A measure moves FDestRect's bottom
    // to the end of the coordinates; what fills the rect's height (a
    // textarea without rows) still stops here, as in a painting.
    int FBasDemande = 0;
    int FDefaultCharHeight = 0;
    int FComponentSpace = 0;
    int FButtonSpace = 0;
    int FInputPadding = 0;
    int FMinInputWidth = 0;
    int FMinButtonWidth = 0;
    // Seconds spent in the last Draw.
    double FDrawingTime = 0;

    // --- page state ---
    bool FPageBreak = false;
    int FLastPageY = 0;
    int FPageIndex = 0;
    int FPageSize = 0;
    int FSumTopPages = 0;
    std::vector<int> FPagesHeights;
    TypeDrawOptions FMPOptions;
    int FCurrentCut = 0;
    std::vector<int> FSuggestedCuts;
    void ClearPageState();
    // Pagination (PagesHtml.cpp and PagesHtml.h).
    std::vector<int> GetPagesHeights(const TRect& APage, TypeDrawOptions AOptions = {});
    const std::vector<int>& PagesHeights() const { return FPagesHeights; }
    std::vector<int> SuggestedCuts() const { return FSuggestedCuts; }
    int PageIndex() const { return FPageIndex; }
    int StartPages(int ATop);
    bool TestOverflowPages(int ATop, int ABottom);
    // Something that must not be split (a fieldset's legend) spanning
    // ATop..ABottom starts the next page when it does not fit in what is
    // left of this one; true when the page was cut before it (a painting
    // draw raises instead, like every page break).
    bool BreakPageBefore(int ATop, int ABottom);
    // The page being laid out: false when this draw cuts no page.
    bool LimitePage(int& ADebut, int& ALimite);
    void CouperPage(int AY);
    void BreakPage(int AY);

    void Reset();
    void SetHTMLString(StringView AValue);
    const String& HTMLString() const { return FHTMLString; }
    bool PrepareDocument();
    bool AppendDocument(StringView AHTML);
    bool EjectTableNode(THtmlContent* AHC);
    bool DocumentReady() const { return !FFlatChildNodes.empty(); }
    void SetDefaultFont(StringView AFontName, int AFontSize, TFontStyles AFontStyles);
    void SetZoomFactor(float AValue);
    int GetDocMargin() const;
    void SetCouleursAuto(bool AValue);
    // The skin's colour set the document's hosts paint their accents with
    // ("NEUTRE" until a skin gives its own).
    const TJeuxCouleurs& JeuCouleur() const { return FJeuCouleur; }
    void SetJeuCouleur(const TJeuxCouleurs& AJeu) { FJeuCouleur = AJeu; }
    String TypeToString() const override { return u"html"; }

    void SetDrawFunc() override { FDrawFunc = nullptr; }

    // Lays the document out in ARect and, unless doCalcSize, paints it
    // through the host; returns the rect used (ARect's left and top, the
    // widest line and the last line plus the margin). Content that does not
    // fit stops the walk with deNotFinished in AErrors. A measure (doCalcSize)
    // is bounded by ARect's width only: it lays the document out to its end
    // and returns its full height, however short ARect is.
    TRect Draw(const TRect& ARect, TypeDrawOptions AOptions, TypeDrawErrors& AErrors);
    // Repaints one node in place from the state of the last painting Draw.
    void ReDrawNode(THtmlContent* AHC);

    // --- stepping over what the target does not show ---
    // A painting Draw whose host tells the part of the target drawings
    // can reach (IHoteHtml::ZonePeinte) steps over the blocks and cell
    // contents the last paintings laid out whole and drew wholly outside
    // it, from the state they left (ReprisePeinture.h): they keep their
    // rects, and the walk costs what the shown part holds plus a look at
    // each block above it. Measures, options, the rect's width, a new
    // source, zoom and fonts forget what was kept; so do the setters of
    // inputs. Code that changes the layout of nodes through their fields
    // calls this before the next painting.
    void InvaliderReprises() { ++FGenerationReprise; }
    // How many blocks and cell contents the last painting Draw stepped over.
    int NoeudsRepris() const { return FNoeudsRepris; }
    // The top of the first thing the last Draw found no room for (the
    // largest int when it found room for everything): below it, a painting
    // cut by its rect's bottom did not draw all that a taller rect shows.
    int HautCoupure() const { return FHautCoupure; }
    // Something from ATop down found no room.
    void NoterCoupure(int ATop) { FHautCoupure = std::min(FHautCoupure, ATop); }
    // The services of the layout routines to what is kept: a block or a
    // cell's content (AContenu) walked by AParcours, or stepped over.
    template <class F>
    bool ParcourirReprise(THtmlContent& ANoeud, bool AContenu, const TRect& ARect, TPosHtml& APos,
                          int& AMaxX, F&& AParcours);
    // A check against a rect's bottom that passes when the document's
    // bottom is at least ABasRequis, and whether it passed.
    void NoterSeuilBas(std::int64_t ABasRequis, bool ARespecte) {
        if (!FReprisesActives) return;
        if (ARespecte)
            FTrace.BasMin = std::max(FTrace.BasMin, ABasRequis);
        else
            FTrace.BasMax = std::min(FTrace.BasMax, ABasRequis);
    }
    // The same for a check of ABas against ARect's bottom (ABas <= bottom).
    void NoterSeuilBas(std::int64_t ABas, const TRect& ARect) {
        if (FReprisesActives)
            NoterSeuilBas(ABas + FDestRect.Bottom - ARect.Bottom, ABas <= ARect.Bottom);
    }
    // A size or place was taken from a rect's bottom: what is kept holds
    // for the same bottom only.
    void NoterDependanceBas() {
        if (FReprisesActives) FTrace.DependBas = true;
    }
    // A drawing over ARect, AMarge pixels around it included; or one whose
    // extent is not known.
    void NoterEncre(const TRect& ARect, int AMarge);
    void NoterEncreIllimitee() { FTrace.EncreIllimitee = true; }
    // Outlines of blocks and inlines after a painting Draw, for debugging.
    void ShowDebugBorders(bool ABlocks, bool AInlines);
    // Writes the source to a file (UTF-8, a line end after the last line).
    void SaveToFile(const String& AFileName) const;
    bool IsPainting() const { return !FDrawOptions.Contient(doCalcSize); }
    // The height an element filling ARect takes: the rect's, and in a
    // measure no further than the caller's bottom.
    int HauteurRemplie(const TRect& ARect) const;
    bool UseGdiPlus() const { return !FDrawOptions.Contient(doPrintMode); }

    // Drawing primitives of borders and list bullets.
    void Ellipse(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau,
                 std::uint8_t AAlpha);
    void Line(TPosHtml APt1, TPosHtml APt2, const TPlumeHtml& APlume);
    void Rectangle(const TRect& ARect, const TPlumeHtml& APlume);
    void RoundRectangle(const TRect& ARect, int ARadius, const TPlumeHtml& APlume);
    int GetSpacingDPI() const { return RealDPISize(std::max(1, FLineSpacingPx)); }

    // Services of the layout routines.
    bool DrawChildren(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawNode(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX,
                  bool AReDraw);
    bool NewLine(const TRect& ARect, TPosHtml& APos, int& AMaxX);
    int GetLineHeight();
    bool TestOverflow(int ATop, int ABottom, const TRect& ARect);
    bool TestOverflow(int ATop, int ABottom) { return TestOverflow(ATop, ABottom, FDestRect); }
    void SelectNodeStyle(THtmlContent& ANode);
    int GetNodeFontSize(const THtmlContent& ANode) const;
    static void MoveX(TPosHtml& APos, int AX, int& AMaxX);
    static void UpdateMaxRight(const TRect& ARect, const TRect& AInner, int AInnerMax, int& AMaxX);
    bool EnsureLineStart(const TRect& ARect, TPosHtml& APos, int& AMaxX);
    // Nothing is on the pen's line yet (an aligned line's offset is no content).
    bool AuDebutDeLigne(const TRect& ARect, TPosHtml APos) const;
    void DecalerLigne(const TRect& ARect, TPosHtml& APos, int ADecalage);
    bool EndBlockLine(THtmlBlock& ABlock, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    void ResetLineState();
    void IncreaseLineInput(int ATop, int ABottom);
    void MarkNotFullyVisible(THtmlContent* ANode);
    void SetBrushColor(TColor AColor);

    // Block helpers.
    TRect InitBlockRects(THtmlBlock& ANode, const TRect& ARect, TPosHtml& APos);
    void CloseBlockRects(THtmlBlock& ANode, const TRect& ARect, const TRect& AInner,
                         TPosHtml& APos);
    // Children are measured first when the node has a background: True
    // then, and doCalcSize is set until PaintNodeBackground. APos is where
    // the children start. A block this Draw has already measured in the
    // same rect has its background painted at once (False).
    bool MustPaintBackground(THtmlBlock& ANode, const TRect& ARect, TPosHtml APos);
    // Fills the border box, then paints the children from AFirstChild
    // again; the right edge they reach counts, as when painted directly.
    void PaintNodeBackground(THtmlBlock& ANode, const TRect& ARect, const TRect& AInner,
                             std::size_t AFirstChild, int& AMaxX);
    bool ParagraphBreak(THtmlBlock& ANode, bool AStart, const TRect& ARect, TPosHtml& APos,
                        int& AMaxX);

    // The node routines.
    bool DrawHbDiv(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHbHeading(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHbBlockquote(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHbCaption(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHbFieldSet(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawLegende(THtmlBlock& ALegende, TRect ARect, bool AMesure, bool AEntiere, TPosHtml& APos,
                     int& AMaxX);
    bool DrawHbTable(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHbList(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHbListItem(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHiText(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHiBr(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHiHr(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHiContainer(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    // Inline controls, images and icon glyphs (DispositionEnLigne.cpp).
    bool DrawHiInput(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHiSelect(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHiTextArea(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHiImg(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawHiOrnafont(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    // The size of an input's face (a picture or icon glyph included) for
    // the text it shows; sets FInputGraphicWidth.
    TSizeHtml MeasureInput(THtmlInLine& ANode, const TRect& ARect, StringView ATexte);

    // --- hit tests, texts and search (on the rects of the last painting
    // Draw) ---
    // The node under the point: inputs and selects first, then text
    // areas, any inline, any block (inner ones before outer ones), then
    // the document itself.
    bool HitTest(int AX, int AY, THtmlContent*& AHtmlContent);
    // The innermost block (inline) of one of the types under the point;
    // the out value is left as it was when there is none.
    bool HitTestBlock(int AX, int AY, TypeHtmlsBlock ABlockTypes, THtmlBlock*& AHtmlBlock);
    bool HitTestInline(int AX, int AY, TypeHtmlsInLine AInlineTypes, THtmlInLine*& AHtmlInLine);
    // Every block and inline under the point, in creation order.
    void GetContentsAt(TPosHtml APt, std::vector<THtmlBlock*>& ABlocks,
                       std::vector<THtmlInLine*>& AInlines);
    // The link enclosing the node (the node itself when it is one), up to
    // its block; nullptr when there is none.
    static THtmlContent* GetAHrefParent(THtmlContent* AHC);
    // The texts under the node, depth first.
    static String GetNodeText(const THtmlContent* AHC);
    // Every text of the document, ASep between two that do not already
    // meet at one.
    String ToPlainText(StringView ASep);
    // Parses again and puts a highlight around each occurrence of each
    // word; returns the highlighted texts (owned by the document).
    std::vector<THtmlContent*> SearchWords(const std::vector<String>& AWords,
                                           Chaine::TypeSearchSensitives ASearchSensitives);

    static bool TestBlockType(const THtmlContent* AHC, TypeHtmlsBlock ATypes);
    static bool TestInLineType(const THtmlContent* AHC, TypeHtmlsInLine ATypes);

    TColor AutoColorWindow() const;
    TColor AutoColorDisabledFrame() const;
    TColor AutoColorDisabledText() const;
    TColor AutoColorText() const;
    TColor AutoColorChipsFrame() const;
    TColor AutoColorChipsBkg() const;
    TColor AutoColor(TColor AColor) const;

    // Objects the host lends to its mark-up: the id to write in a tobject
    // attribute. Mark-up can only name objects registered here, so a
    // forged id gives nothing rather than a forged reference. The table
    // survives new sources; OublierObjetsHote empties it.
    String InscrireObjetHote(void* AObjet);
    void* ObjetHote(StringView AId) const;
    void OublierObjetsHote();

    // Elements nest at most this deep; a start tag below is ignored like an
    // unknown one (its text still goes to the deepest element). Outside
    // text cannot make the tree deep enough to exhaust the stack of the
    // passes that walk it.
    static constexpr int kProfondeurMax = 256;

    // Reads the attribute area of a start tag and applies it to the node.
    static void ParseAttributes(THtmlContent* ANode, StringView AZone);

private:
    // A table lays its cells out with the walk, saving its state around
    // the measure that precedes a paint.
    friend class TTableManager;
    std::map<std::uint64_t, void*> FObjetsHote;
    // The nodes still open during a parse, in creation order: what the
    // scan asks for at every tag and text, without walking the whole flat
    // list each time.
    std::vector<THtmlContent*> FOuverts;
    std::uint64_t FProchainObjet = 1;

    // The walk's state a measure pass or a background repaint starts from
    // and gives back.
    struct TEtatMarche {
        TPosHtml Pos;
        THtmlBlock* LastBlock;
        THtmlBlock* CurrentUlOl;
        THtmlContent* CurrInline;
        int LiCounter, LiLeftSpace, LiIndent;
        bool OlSequence;
        int LineSize, IncreaseTop, IncreaseBottom;
        bool FirstOfTheLine, IgnoreSpace, TextHappened;
    };
    TEtatMarche SauverEtat(TPosHtml APos) const;
    void RestaurerEtat(const TEtatMarche& AEtat);

    // What is kept to step over blocks (ReprisePeinture.h): its generation
    // (what any change of the layout moves on), whether this Draw steps,
    // the part of the target its host shows, what the layout key of the
    // last stepping Draw was, and the trace of the stretch being walked.
    struct TCleReprise {
        int Gauche = 0, Haut = 0, Droite = 0;
        TypeDrawOptions Options;
        double Ratio = 0;
        float Zoom = 0;
        int Marge = 0;
        std::size_t Noeuds = 0;
        String Police;
        int Taille = 0;
        TFontStyles Styles;
        TypeLineSpacing Interligne = lsNormal;
        bool operator==(const TCleReprise&) const = default;
    };
    std::uint64_t FGenerationReprise = 1;
    bool FReprisesActives = false;
    TRect FZonePeinte;
    TCleReprise FCleReprise;
    TTraceMarche FTrace;
    int FNoeudsRepris = 0;
    // How many of the document's children the last Draw reached: those
    // after hold no marks, and the next layout's start has nothing to clear
    // in them.
    std::size_t FEnfantsAtteints = std::numeric_limits<std::size_t>::max();
    int FHautCoupure = std::numeric_limits<int>::max();
    void PreparerReprises(TypeDrawOptions AOptions);
    bool ReprisePermise(const THtmlContent& ANoeud, bool AContenu) const;
    bool RepriseCandidate(const TRepriseNoeud& AReprise) const;
    TInstantaneMarche Instantane(const TRect& ARect, TPosHtml APos, int AMaxX) const;
    void Reprendre(const TInstantaneMarche& AEtat, TPosHtml& APos, int& AMaxX);
    // What a layout's start clears of a node; of a subtree whose kept state
    // a walk does not take after all (the node too unless AContenu).
    static void ViderMarques(THtmlContent& ANoeud);
    void OublierSousArbre(THtmlContent& ANoeud, bool AContenu);
    // The block and inline branches of DrawNode.
    bool DrawBloc(THtmlBlock& ABloc, const TRect& ARect, TPosHtml& APos, int& AMaxX, bool AReDraw);
    bool DrawInline(THtmlInLine& AInline, const TRect& ARect, TPosHtml& APos, int& AMaxX,
                    bool AReDraw);
    // One entry per block whose background waits for its content's measure.
    std::vector<TEtatMarche> FFondsEnAttente;

    // The pieces of a text and the drawing of one of them.
    bool DrawText(THtmlInLine& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    bool DrawWord(THtmlInLine& ANode, StringView APiece, const TRect& ARect, TPosHtml& APos,
                  int& AMaxX, THtmlBlock* AJustify, bool& ANewLineAfter, bool& AStop);
    void DrawListMarker(THtmlBlock& AItem, const TRect& AInner, int ARight, int ASpace);
    // A text under transform: rotate(N), placed as one piece.
    bool DrawRotatedText(THtmlInLine& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX);
    void DrawInputCaption(const TRect& ARect, StringView ATexte);
    void DessinerLegendeCentree(const TRect& ARect, StringView ATexte);
    void StartLayout();

    void Vider();
    void RetirerDeLaListe(THtmlContent* ANode);
    THtmlContent* GetLastOpenedNode() const;
    THtmlBlock* GetLastOpenedBlock() const;
    THtmlContent* OpenTag(StringView AName);
    void CloseTag(StringView AName);
    void AddText(StringView AText);
};

// The tree as text, one line per node indented by depth: tag, attributes
// and the resolved style (inheritance applied), for tests and debuggers.
String DumpArbre(THtmlDocument& ADocument);

// The laid-out tree as text, after a Draw: one line per node indented by
// depth with its rectangles ("cut" when not fully visible), the line
// records of aligned blocks, then one line per drawn piece of a text with
// its rectangle (and its words when the Draw kept them, doViewerMode).
String DumpDisposition(const THtmlDocument& ADocument);

}  // namespace vx
