#pragma once
// The converters an engine runs while it reads a file of an older version,
// by name: converters run once every item was read (IConvertisseurPostLecture,
// in the order of their registration), converters run after a given
// table was read (IConvertisseurPostTable), and number translators that
// map old values to new ones (ITranslateurCardinal).
//
// The dictionary owns its converters. A name registered twice keeps its
// first converter; a post-read name is listed each time it is registered,
// so its converter runs as many times.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "database/clientserveur/Referencement.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/erreurs/IResultat.h"
#include "serialisation/contexte/DictionnaireObjetParClasse.h"

namespace vx {

VX_RESOURCESTRING(DictionnaireConvertisseurs_RS_TitrePostLecture,
                  u"---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture");
VX_RESOURCESTRING(DictionnaireConvertisseurs_RS_Erreurs, u"Erreurs");
VX_RESOURCESTRING(DictionnaireConvertisseurs_RS_ConvertisseurInconnu_S,
                  u"Convertisseur inconnu : %s");

class IConvertisseurPostLecture : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2D7B0E54-A19C-4F83-9E26-C5F1D08A3B67}");
    virtual RefPtr<IErreur> ExecuterPostLecture() = 0;
};

class IConvertisseurPostTable : public IInterface {
public:
    static constexpr TGUID IID = Guid("{83E5C1A0-6F2D-4B94-A7D8-19B4E60C2F35}");
    virtual RefPtr<IResultat> ExecuterPostTable(TClassXiCS AXiClass) = 0;
};

class ITranslateurCardinal : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C49A7F12-0B3E-4D6C-85F1-E27D3A9B6C08}");
    // An old value already present raises EListError.
    virtual void AjouterTranslation(std::uint32_t AAncienneValeur,
                                    std::uint32_t ANouvelleValeur) = 0;
    // 0 for 0 and for an unknown old value.
    virtual std::uint32_t Translater(std::uint32_t AAncienneValeur) = 0;
};

// Lives in the dictionary, which frees it: not freed on its last release.
class TTranslateurCardinal : public Implements<TObjetInterfacable, ITranslateurCardinal> {
public:
    TTranslateurCardinal() : Implements(false) {}
    void AjouterTranslation(std::uint32_t AAncienneValeur, std::uint32_t ANouvelleValeur) override;
    std::uint32_t Translater(std::uint32_t AAncienneValeur) override;

private:
    std::map<std::uint32_t, std::uint32_t> FTranslations;
};

class TDictionnaireConvertisseurs {
public:
    TDictionnaireConvertisseurs() = default;
    ~TDictionnaireConvertisseurs();
    TDictionnaireConvertisseurs(const TDictionnaireConvertisseurs&) = delete;
    TDictionnaireConvertisseurs& operator=(const TDictionnaireConvertisseurs&) = delete;

    // The dictionary becomes the converter's owner; a converter whose name
    // is already taken is given up at once.
    void AjouterConvertisseur(const String& ANom, ObjetTenu AConvertisseur);
    void AjouterConvertisseurPostTable(const String& ANom, ObjetTenu ATranslateur,
                                       std::initializer_list<TClassXiCS> AExecuterApres);
    void AjouterTranslateurCardinal(const String& ANom);
    // The converter of ANom must exist (EListError otherwise).
    void AjouterTranslation(const String& ANom, std::uint32_t AAncienneValeur,
                            std::uint32_t ANouvelleValeur);
    std::uint32_t Translater(const String& ANom, std::uint32_t AAncienneValeur);
    bool ContainsKey(const String& ANom) const { return FDictionnaire.count(ANom) != 0; }
    void Supprimer(const String& ANom);
    TObject* GetConvertisseur(const String& ANom) const;

    // Failures are gathered, never raised.
    RefPtr<IErreur> TraiterPostLecture();
    // Failures of the converters propagate.
    RefPtr<IResultat> TraiterPostTable(TClassXiCS AXiClass);

private:
    TObject* Existant(const String& ANom) const;

    // An interfaced converter is also held by a counted reference, so that
    // asking it for its interfaces cannot free it. The members go in reverse
    // order: the owner's release first, the reference last.
    struct TEntree {
        RefPtr<IInterface> Reference;
        ObjetTenu Objet;
    };
    static TEntree Entree(ObjetTenu AObjet);

    std::map<String, TEntree> FDictionnaire;
    std::vector<String> FListeConvertisseursPostLecture;
    std::map<TClassXiCS, std::vector<RefPtr<IConvertisseurPostTable>>> FConvertisseursPostTable;
};

}  // namespace vx
