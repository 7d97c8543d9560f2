#pragma once
// Column-display utilities: an object that describes a screen's columns by
// name (titles, width, hint, flags), so that the columns can be made from
// it instead of each screen spelling them out.
//
// IUtilitaireAffichageColonneStr is what the client-graphic columns take;
// IUtilitaireAffichageColonneDynamique adds the columns a count decides
// (one per level chosen in the column chooser).

#include <cstdint>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class TGraphic;

class IUtilitaireAffichageColonneMinimal : public IInterface {
public:
    static constexpr TGUID IID = Guid("{7E0DE1FF-F664-4E80-AFF5-A6778648A128}");
    virtual String GetTitreLong(const String& ANom) = 0;
    virtual String GetTitreCourt(const String& ANom) = 0;
    // Not owned; nil when the title has no picture.
    virtual TGraphic* GetImage(const String& ANom) = 0;
    // Pixels at 96 DPI.
    virtual std::int32_t GetLargeur(const String& ANom) = 0;
    // A sample text the initial width is measured on (empty: none).
    virtual String GetChaineLargeurInitiale(const String& ANom) = 0;
    virtual String GetHintTitre(const String& ANom) = 0;
    virtual bool GetToujoursVisible(const String& ANom) = 0;
    virtual bool GetVisibleParDefaut(const String& ANom) = 0;
    virtual bool GetEditable(const String& ANom) = 0;
};

class IUtilitaireAffichageColonneBaseStr : public IUtilitaireAffichageColonneMinimal {
public:
    static constexpr TGUID IID = Guid("{B4DF0208-5885-431F-A614-FFD140B921FE}");
};

class IUtilitaireAffichageColonneStr : public IUtilitaireAffichageColonneBaseStr {
public:
    static constexpr TGUID IID = Guid("{038B8BCB-7667-4DF1-8759-094248CCA9D2}");
};

class IUtilitaireAffichageColonneStrFille : public IUtilitaireAffichageColonneMinimal {
public:
    static constexpr TGUID IID = Guid("{7A6ACAE2-2514-4B9A-B492-A526EBE7DA37}");
};

// Columns created on demand by a count (levels of grouping, periods...).
class IUtilitaireAffichageColonneDynamique : public IUtilitaireAffichageColonneStrFille {
public:
    static constexpr TGUID IID = Guid("{D2D70607-FA91-4868-9401-BC61C308D03A}");
    virtual std::int32_t GetValeurMax() = 0;
    virtual std::int32_t GetValeur() = 0;
    // The names of the columns value AValeur adds (or takes away, when it is
    // below the current value).
    virtual std::vector<String> GetNomsColonnes(std::int32_t AValeur) = 0;
    // Back to the state Memoriser kept.
    virtual void Annuler() = 0;
    virtual void Memoriser() = 0;
    // The caption of its combo box in the column chooser; empty: none.
    virtual String GetLibelleCombo() = 0;
};

}  // namespace vx
