/*
 * TBaseXiFuzz holds the table and TNetBaseFuzz the engine over it; the engine's factory binds the
 * two by making a TNetXiFuzz for the table class TXiFuzz. The fuzz programs create the TBaseXiFuzz
 * first and release the engine before it, since the engine is built on its plain pointer. Files,
 * streams and journal blocks then reach the records through the item named "FICHES".
 */
#pragma once
// The small base the database fuzz programs read into: one persistent
// table "FICHES" of test records under its engine, and the formatter list
// that writes the current file format.

#include <functional>
#include <span>

#include "database/fichier/NetDatabaseFormatter.h"
#include "database/fuzz/TypesFuzzBase.vxd.h"
#include "database/netbase/NetBase.h"
#include "database/netxi/NetXi.h"

namespace vx::fuzzbase {

class TXiFuzz : public TXiClientServeur<TypeFicheFuzzBase> {
protected:
    ~TXiFuzz() override = default;
};

class TBaseXiFuzz : public TBaseXi {
public:
    TBaseXiFuzz() : TBaseXi(0) {}

protected:
    void DeclarerTables() override { AjouterTable(CreerPossede<TXiFuzz>()); }
};

class TNetXiFuzz : public TNetXi {
public:
    TNetXiFuzz(TNetBase* ABase, TBaseXi* ABaseXi, TXiClientServeur_* ATable)
        : TNetXi(ABase, ABaseXi, ATable, u"FICHES", nullptr, {1}, 16, false, nullptr, false,
                 SD_Normale) {}
    RefPtr<ISerialisateurParametre> CreerSerialisateurArticle(const TypeInfosArticle&) override {
        return CustomNetTable::CreerSerialisateurEnregistrement(TypeInfoDe<TypeFicheFuzzBase>());
    }
    // Article and record share one type here, so both conversions are a plain content copy by the
    // table and leave a nil result.
    void ConvertirEnregistrementEnArticle(RefPtr<IResultat>& AResultat, const void* AEnregistrement,
                                          void* AArticle, std::int32_t) override {
        GetTable()->CopierContenu(AEnregistrement, AArticle);
        AResultat = nullptr;
    }
    void ConvertirArticleEnEnregistrement(RefPtr<IResultat>& AResultat, const void* AArticle,
                                          void* AEnregistrement, std::int32_t,
                                          std::uint32_t) override {
        GetTable()->CopierContenu(AArticle, AEnregistrement);
        AResultat = nullptr;
    }
    // Changes to this table leave no journal entry; a deletion returns an empty function, with
    // nothing to run later.
    void JournaliserCreation(std::uint32_t) override {}
    void JournaliserModification(std::uint32_t) override {}
    std::function<void()> JournaliserSuppression(std::span<const std::uint32_t>) override {
        return nullptr;
    }
};

class TNetBaseFuzz : public TNetBase {
public:
    explicit TNetBaseFuzz(TBaseXi* ABaseXi) : TNetBase(0, ABaseXi, 0, nullptr, nullptr) {}
    void CreerNetDonneesSpecifiques() override {
        // The typeid names the table class added by DeclarerTables. The factory ignores the
        // session and the cipher, which this item does not use.
        CreerNetDonnee(
            [](TNetBase* ABase, TBaseXi* ABaseXi, TXiClientServeur_* ATable,
               const RefPtr<ISessionDeTravail>&,
               const PChiffreurBase&) { return Creer<TNetXiFuzz>(ABase, ABaseXi, ATable); },
            &typeid(TXiFuzz), {1});
    }
};

class TListeFuzz : public TListeNetFormatterClass {
public:
    using TListeNetFormatterClass::TListeNetFormatterClass;

protected:
    void DeclarerClasses() override {
        // The writing class is set first because the reading list copies it; the same format is
        // thus written and recognised.
        FClasseEcriture = &TNetDatabaseFormatter::ClasseStatique();
        FClassesLecture = {FClasseEcriture};
    }
};

}  // namespace vx::fuzzbase
